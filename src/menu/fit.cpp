#include "menu/fit.h"

#include <cstdint>
#include <cstring>

namespace fit {

namespace {

// Advance widths of the printable ASCII characters (space to '~') in
// thousandths of an em, those of DejaVu Sans (the simulator's pictures draw
// with it) rounded up: a wide sans, so the game's own face comes out
// narrower. The hyphen carries the most any pair with it kerns apart.
constexpr std::uint16_t kRegular[95] = {
    318, 401, 460, 838, 637, 951, 780, 275, 391, 391, 500, 838, 318, 451, 318, 337,
    637, 637, 637, 637, 637, 637, 637, 637, 637, 637, 337, 337, 838, 838, 838, 531,
    1000, 685, 687, 699, 771, 632, 576, 775, 752, 295, 295, 656, 558, 863, 749, 788,
    604, 788, 695, 635, 611, 732, 685, 989, 686, 611, 686, 391, 337, 391, 838, 500,
    500, 613, 635, 550, 635, 616, 353, 635, 634, 278, 278, 580, 278, 975, 634, 612,
    635, 635, 412, 521, 393, 634, 592, 818, 592, 592, 525, 637, 337, 637, 838,
};
constexpr std::uint16_t kBold[95] = {
    349, 457, 521, 838, 696, 1002, 873, 307, 458, 458, 523, 838, 380, 506, 380, 366,
    696, 696, 696, 696, 696, 696, 696, 696, 696, 696, 400, 400, 838, 838, 838, 581,
    1000, 774, 763, 734, 831, 684, 684, 821, 837, 373, 373, 775, 638, 996, 837, 851,
    733, 851, 771, 721, 683, 813, 774, 1104, 771, 725, 726, 458, 366, 458, 838, 500,
    500, 675, 716, 593, 716, 679, 436, 716, 712, 343, 343, 666, 343, 1042, 712, 688,
    716, 716, 494, 596, 479, 712, 652, 924, 646, 652, 583, 712, 366, 712, 838,
};
// Any other character (accented letters, symbols, a byte that starts no
// character) is taken as wider than the widest above.
constexpr std::uint32_t kOther = 1200;
// Each glyph 5% wider than the table (the other pairs' kerning, rounding),
// and the last one's ink may reach past its advance (a slanted heading).
constexpr std::uint32_t kMarginPercent = 105;
constexpr std::uint32_t kTail = 250;

bool Continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// The bytes of the character at `text` (1 for a stray byte) and its width.
std::size_t Character(const char* text, Face face, std::uint32_t& width) {
    const auto c = static_cast<unsigned char>(text[0]);
    if (c >= 0x20 && c < 0x7F) {
        width = (face == Face::Bold ? kBold : kRegular)[c - 0x20];
        return 1;
    }
    width = kOther;
    if (c < 0xC0) return 1;
    std::size_t n = 1;
    while (n < 4 && Continuation(static_cast<unsigned char>(text[n]))) ++n;
    return n;
}

// Thousandths of an em, with the margin, for a run of characters of `raw` thousandths.
std::uint64_t WithMargin(std::uint64_t raw) { return raw * kMarginPercent / 100 + kTail; }

// The space, in thousandths of an em, that `space` screen units hold at `scale`.
std::uint64_t Budget(float scale, float space) {
    const float ems = space / (scale * kEmPerScale);
    if (!(ems > 0.0f)) return 0;
    return ems > 1e9f ? std::uint64_t{1000000000000} : static_cast<std::uint64_t>(ems * 1000.0f);
}

std::uint64_t RawWidth(const char* text, Face face) {
    std::uint64_t total = 0;
    for (std::size_t i = 0; text[i] != '\0';) {
        std::uint32_t w = 0;
        i += Character(text + i, face, w);
        total += w;
    }
    return total;
}

}  // namespace

float TextWidth(const char* text, float scale, Face face) {
    if (text == nullptr || text[0] == '\0') return 0.0f;
    return static_cast<float>(WithMargin(RawWidth(text, face))) / 1000.0f * scale * kEmPerScale;
}

bool FitText(char* out, std::size_t size, const char* text, float scale, float space, Face face) {
    if (size == 0) return text != nullptr && text[0] != '\0';
    if (text == nullptr) text = "";
    const std::size_t length = std::strlen(text);
    const std::uint64_t budget = Budget(scale, space);
    if (length < size && (length == 0 || WithMargin(RawWidth(text, face)) <= budget)) {
        std::memcpy(out, text, length + 1);
        return false;
    }
    const std::size_t dots = std::strlen(kEllipsis);
    const std::uint64_t dotsWidth = RawWidth(kEllipsis, face);
    // The longest start whose width with the dots fits the space, and whose bytes with them fit the buffer.
    std::size_t keep = 0;
    std::uint64_t width = 0;
    for (std::size_t i = 0; i < length;) {
        std::uint32_t w = 0;
        const std::size_t n = Character(text + i, face, w);
        if (i + n > length || i + n + dots + 1 > size || WithMargin(width + w + dotsWidth) > budget) break;
        i += n;
        width += w;
        keep = i;
    }
    if (dots + 1 > size || WithMargin(dotsWidth) > budget) {
        out[0] = '\0';  // not even the dots fit
        return true;
    }
    std::memcpy(out, text, keep);
    std::memcpy(out + keep, kEllipsis, dots + 1);
    return true;
}

std::size_t LineLength(const char* text, float scale, float space, Face face) {
    if (text == nullptr) return 0;
    const std::uint64_t budget = Budget(scale, space);
    std::size_t fits = 0, lastBreak = 0;
    std::uint64_t width = 0;
    for (std::size_t i = 0; text[i] != '\0';) {
        std::uint32_t w = 0;
        const std::size_t n = Character(text + i, face, w);
        if (fits > 0 && WithMargin(width + w) > budget) return lastBreak > 0 ? lastBreak : fits;
        const char c = text[i];
        i += n;
        width += w;
        fits = i;
        if (c == ' ' || c == '_' || c == '-') lastBreak = i;
    }
    return fits;
}

}  // namespace fit
