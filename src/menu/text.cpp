#include "menu/text.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

#include "host/wait.h"
#include "host/keys.h"
#include "menu/drawing.h"
#include "menu/fit.h"
#include "menu/page_pass.h"
#include "host/natives/audio.h"
#include "host/natives/graphics.h"
#include "host/natives/hud.h"
#include "host/natives/misc.h"
#include "host/natives/uilog.h"

namespace {

// Chunks of text storage reused frame after frame: a frame allocates only
// when it needs more than any frame before it.
class TextPool {
public:
    char* Copy(const char* a, const char* b, const char* c) {
        const std::size_t la = std::strlen(a), lb = std::strlen(b), lc = std::strlen(c);
        char* out = Allocate(la + lb + lc + 1);
        std::memcpy(out, a, la);
        std::memcpy(out + la, b, lb);
        std::memcpy(out + la + lb, c, lc);
        out[la + lb + lc] = '\0';
        return out;
    }
    void Reset() {
        chunk_ = 0;
        used_ = 0;
    }
    std::size_t Capacity() const {
        std::size_t total = 0;
        for (const Chunk& c : chunks_) total += c.size;
        return total;
    }

private:
    static constexpr std::size_t kChunkSize = 8192;
    struct Chunk {
        std::unique_ptr<char[]> data;
        std::size_t size;
    };
    char* Allocate(std::size_t n) {
        while (chunk_ < chunks_.size() && used_ + n > chunks_[chunk_].size) {
            ++chunk_;
            used_ = 0;
        }
        if (chunk_ == chunks_.size()) {
            const std::size_t size = n > kChunkSize ? n : kChunkSize;
            chunks_.push_back({std::make_unique<char[]>(size), size});
        }
        char* out = chunks_[chunk_].data.get() + used_;
        used_ += n;
        return out;
    }
    std::vector<Chunk> chunks_;
    std::size_t chunk_ = 0;
    std::size_t used_ = 0;
};

TextPool Pool;

constexpr const char* kFontOpen = "<FONT FACE='$title' COLOR='#%04X'>";  // game markup, not a format
constexpr const char* kFontClose = "</FONT>";

}  // namespace

void BeginTextFrame() { Pool.Reset(); }

std::size_t TextPoolCapacity() { return Pool.Capacity(); }

// The menu's text and its style go to the game only while the menu may draw.
void ResetTextStyle() {
    if (!MenuDrawOpen()) return;
    SetTextCentreNative(0);
    SetTextColourNative(255, 255, 255, 255);
    SetTextScaleNative(style::kTextScale, style::kTextScale);
}

void SetTextColour(const MenuColour& colour) {
    if (!MenuDrawOpen()) return;
    SetTextColourNative(colour.Red, colour.Green, colour.Blue, colour.Opacity);
}

void SetTextCentred(bool on) {
    if (MenuDrawOpen()) SetTextCentreNative(on ? 1 : 0);
}

void SetTextScale(float x, float y) {
    if (MenuDrawOpen()) SetTextScaleNative(x, y);
}

void DrawText(const char* text, float x, float y) {
    if (!MenuDrawOpen()) return;
    // The game may read the text after this call returns: it lives until the next frame's drawing.
    const char* copy = Pool.Copy(kFontOpen, text != nullptr ? text : "", kFontClose);
    const char* literal = LiteralGameString(copy);
    DisplayText(ColourGameString(literal), x, y);
}

void DrawTitleText(const char* text, float x, float y) {
    if (!MenuDrawOpen()) return;
    SetTitleTextEffect();
    DrawText(text, x, y);
}

void Notify(const char* message) {
    SetCachedObjective(LiteralGameString(message));
    PrintCachedObjective();
    ClearCachedObjective();
}

void PlayFrontendSound(const char* name, const char* set) { PlaySoundFrontend(name, set, 0, 0); }

namespace {
// The prompt line: centred above the game's keyboard, on a dark band.
constexpr float kPromptX = 0.5f;
constexpr float kPromptY = 0.3f;
constexpr float kPromptScale = 0.42f;
constexpr float kPromptBandHeight = 0.045f;
constexpr float kPromptBandMargin = 0.02f;

// Formed once per keyboard, so the frames of waiting copy nothing.
struct PromptLine {
    char text[320];
    float width = 0.0f;
};
PromptLine Prompt;

void PreparePrompt(const char* prompt) {
    char shown[256];
    fit::FitText(shown, sizeof shown, prompt != nullptr ? prompt : "", kPromptScale, 0.9f);
    std::snprintf(Prompt.text, sizeof Prompt.text, "%s%s%s", kFontOpen, shown, kFontClose);
    Prompt.width = fit::TextWidth(shown, kPromptScale);
}

// Drawn with the text natives themselves: while the keyboard is open the
// menu's own drawing is shut (its frame is gone).
void DrawPrompt() {
    DrawRectangle(kPromptX, kPromptY + kPromptBandHeight / 2.0f, Prompt.width + 2.0f * kPromptBandMargin,
                  kPromptBandHeight, 0, 0, 0, 190);
    SetTextCentreNative(1);
    SetTextColourNative(255, 255, 255, 255);
    SetTextScaleNative(0.0f, kPromptScale);
    DisplayText(ColourGameString(LiteralGameString(Prompt.text)), kPromptX, kPromptY + 0.008f);
}
}  // namespace

const char* KeyboardEntry(const char* title, const char* initialText, int maxLength, const char* prompt) {
    DisplayOnscreenKeyboard(1, title, "", initialText, "", "", "", maxLength);
    PreparePrompt(prompt);
    while (UpdateOnscreenKeyboard() == 0) {
        DrawPrompt();
        FrameWait(0);
    }
    // The keys typed into the keyboard, its confirming Enter or a keypad digit
    // included, are the keyboard's: none of them acts on the menu or a hotkey.
    FenceKeys();
    return OnscreenKeyboardResult();
}

std::size_t CopyText(char* to, std::size_t size, const char* from) {
    if (size == 0) return 0;
    std::size_t n = 0;
    while (n + 1 < size && from != nullptr && from[n] != '\0') ++n;
    // Cut short before a continuation byte: the character it belongs to goes whole.
    if (from != nullptr && from[n] != '\0')
        while (n > 0 && (static_cast<unsigned char>(from[n]) & 0xC0) == 0x80) --n;
    if (n > 0) std::memcpy(to, from, n);
    to[n] = '\0';
    return n;
}

void CountText(char* to, std::size_t size, const char* label, std::size_t count) {
    char digits[24];
    std::size_t d = sizeof digits;
    digits[--d] = '\0';
    do {
        digits[--d] = static_cast<char>('0' + count % 10);
        count /= 10;
    } while (count != 0);
    const std::size_t n = CopyText(to, size, label);
    CopyText(to + n, size - n, digits + d);
}

namespace {
// A bound as the prompt shows it: two decimals at most, one at least for a float row.
void FormatBound(char* to, std::size_t size, double value, bool integer) {
    if (integer) {
        std::snprintf(to, size, "%.0f", value);
        return;
    }
    std::snprintf(to, size, "%.2f", value);
    const std::size_t length = std::strlen(to);
    if (length >= 2 && to[length - 1] == '0' && to[length - 2] != '.') to[length - 1] = '\0';
}
}  // namespace

float NumberEntry(const char* label, double min, double max, bool integer) {
    char low[48];
    char high[48];
    FormatBound(low, sizeof low, min, integer);
    FormatBound(high, sizeof high, max, integer);
    char prompt[256];
    std::snprintf(prompt, sizeof prompt, "%s (%s to %s)", label, low, high);
    const char* text = KeyboardEntry("", "", 20, prompt);
    // A cancelled keyboard, or a text the conversion takes nothing from ("",
    // "-", "abc"), is no number: the row keeps its value rather than taking 0.
    if (text == nullptr) return std::numeric_limits<float>::quiet_NaN();
    char* end = nullptr;
    const double value = std::strtod(text, &end);
    if (end == text) return std::numeric_limits<float>::quiet_NaN();
    return static_cast<float>(value);
}
