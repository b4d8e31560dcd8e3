#pragma once
// Fitting text into the menu's box. The game has no native that measures
// text, so widths are estimated from a glyph-width table of our own, taken on
// the wide side: a text estimated to fit is never drawn wider than the
// estimate, and one that does not is cut, at a whole UTF-8 character, and
// ended with "...". Only what is drawn is cut; the cut is formed in the
// caller's buffer.
#include <cstddef>

namespace fit {

enum class Face : unsigned char { Regular, Bold };  // bold: title and heading text (the title effect)

inline constexpr const char* kEllipsis = "...";  // plain dots: every font of the game has them

// Screen units across that one em of text takes per unit of text scale: an em
// is 0.07 of the screen's height per unit of scale, on a 16:9 screen.
inline constexpr float kEmPerScale = 0.07f * 9.0f / 16.0f;

// The estimated width of a UTF-8 text drawn at text scale `scale`, in screen units.
float TextWidth(const char* text, float scale, Face face = Face::Regular);

// Copies `text` into `out` (`size` bytes, the terminator included): whole when
// it is at most `space` wide at `scale` and fits the buffer, else the longest
// start that fits with "..." after it. Returns true when the text was cut.
bool FitText(char* out, std::size_t size, const char* text, float scale, float space, Face face = Face::Regular);

// The bytes of `text` that go on a line `space` wide: all of it when it fits,
// else the longest start that fits, taken back to just after its last space,
// underscore or hyphen when there is one. At least one character (when the
// text has one), and never inside a character.
std::size_t LineLength(const char* text, float scale, float space, Face face = Face::Regular);

}  // namespace fit
