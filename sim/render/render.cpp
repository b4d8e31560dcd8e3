#include "render.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <png.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace sim {

namespace {
// The offset of pixel (x, y) in a row-major buffer with the given row length.
std::size_t Index(int x, int y, int width) {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
}
}  // namespace

Rgba Picture::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) {
        throw std::out_of_range("pixel " + std::to_string(x) + "," + std::to_string(y) + " outside a " +
                                std::to_string(width) + "x" + std::to_string(height) + " picture");
    }
    const std::size_t at = Index(x, y, width) * 4;
    return {rgba.at(at), rgba.at(at + 1), rgba.at(at + 2), rgba.at(at + 3)};
}

namespace {

constexpr double kPi = 3.14159265358979323846;
// Font em in pixels per unit of text scale and pixel of picture height.
constexpr double kEmPerScale = 0.07;
// Samples per pixel side for the sprite shapes' edges.
constexpr int kSamples = 4;

int Channel(int value) { return std::clamp(value, 0, 255); }

class Canvas {
public:
    explicit Canvas(Picture& picture) : p_(picture) {}
    int Width() const { return p_.width; }
    int Height() const { return p_.height; }

    // Source-over with the colour's alpha scaled by how much of the pixel is covered.
    void Blend(int x, int y, const Rgba& colour, double coverage) {
        if (x < 0 || y < 0 || x >= p_.width || y >= p_.height) return;
        const double a = Channel(colour.a) / 255.0 * std::clamp(coverage, 0.0, 1.0);
        if (a <= 0.0) return;
        std::uint8_t* px = &p_.rgba[Index(x, y, p_.width) * 4];
        const double da = px[3] / 255.0;
        const double oa = a + da * (1.0 - a);
        const int source[3] = {Channel(colour.r), Channel(colour.g), Channel(colour.b)};
        for (int c = 0; c < 3; ++c) {
            const double v = (source[c] * a + px[c] * da * (1.0 - a)) / oa;
            px[c] = static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0, 255.0)));
        }
        px[3] = static_cast<std::uint8_t>(std::lround(oa * 255.0));
    }

    // The pixel columns (or rows) that a span from lo to hi touches, kept inside [0, limit).
    static std::pair<int, int> Span(double lo, double hi, int limit) {
        const double first = std::clamp(std::floor(lo), 0.0, static_cast<double>(limit));
        const double end = std::clamp(std::ceil(hi), 0.0, static_cast<double>(limit));
        return {static_cast<int>(first), static_cast<int>(end)};
    }

private:
    Picture& p_;
};

bool Finite(std::initializer_list<float> values) {
    return std::all_of(values.begin(), values.end(), [](float v) { return std::isfinite(v); });
}

// Rectangles: the edges' partial pixels get their share, so a rect lands
// where its screen units say even between pixels.
void Draw(Canvas& canvas, const DrawnRect& r) {
    if (!Finite({r.x, r.y, r.width, r.height})) return;
    const double w = canvas.Width(), h = canvas.Height();
    const double x0 = (r.x - std::abs(r.width) / 2.0) * w, x1 = (r.x + std::abs(r.width) / 2.0) * w;
    const double y0 = (r.y - std::abs(r.height) / 2.0) * h, y1 = (r.y + std::abs(r.height) / 2.0) * h;
    const auto [xs, xe] = Canvas::Span(x0, x1, canvas.Width());
    const auto [ys, ye] = Canvas::Span(y0, y1, canvas.Height());
    for (int y = ys; y < ye; ++y) {
        const double cy = std::min<double>(y + 1, y1) - std::max<double>(y, y0);
        for (int x = xs; x < xe; ++x) {
            const double cx = std::min<double>(x + 1, x1) - std::max<double>(x, x0);
            canvas.Blend(x, y, r.colour, cx * cy);
        }
    }
}

// --- Sprites: the textures are not at hand, so each known one is drawn as a
// shape that reads the same at a glance.

enum class Shape { Arrow, Tick, Cross, Box, Outline };

Shape ShapeOf(const std::string& name) {
    if (name == "selection_arrow_right") return Shape::Arrow;
    if (name == "scoretimer_generic_tick") return Shape::Tick;
    if (name == "scoretimer_generic_cross") return Shape::Cross;
    if (name == "selection_box_bg_1d") return Shape::Box;
    return Shape::Outline;
}

struct Point {
    double x, y;
};

double SegmentDistance(Point p, Point a, Point b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double length2 = dx * dx + dy * dy;
    const double t = length2 > 0.0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length2, 0.0, 1.0) : 0.0;
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

double Cross(Point o, Point a, Point b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Whether a point in the sprite's own frame (pixels from its centre, before
// rotation) is inside the shape; hw and hh are the half width and height.
bool Inside(Shape shape, Point p, double hw, double hh) {
    const auto at = [&](double u, double v) { return Point{u * hw, v * hh}; };
    const double stroke = 0.18 * std::min(hw, hh);  // half the stroke of the tick and the cross
    switch (shape) {
    case Shape::Arrow: {
        const Point a = at(-1, -1), b = at(1, 0), c = at(-1, 1);
        const double d1 = Cross(a, b, p), d2 = Cross(b, c, p), d3 = Cross(c, a, p);
        return (d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0);
    }
    case Shape::Tick:
        return std::min(SegmentDistance(p, at(-0.75, 0.05), at(-0.25, 0.55)),
                        SegmentDistance(p, at(-0.25, 0.55), at(0.75, -0.55))) <= stroke;
    case Shape::Cross:
        return std::min(SegmentDistance(p, at(-0.65, -0.65), at(0.65, 0.65)),
                        SegmentDistance(p, at(-0.65, 0.65), at(0.65, -0.65))) <= stroke;
    case Shape::Box:
        return std::abs(p.x) <= hw && std::abs(p.y) <= hh;
    case Shape::Outline: {
        const double border = std::max(1.0, 0.12 * std::min(hw, hh) * 2.0);
        const bool outer = std::abs(p.x) <= hw && std::abs(p.y) <= hh;
        const bool inner = std::abs(p.x) < hw - border && std::abs(p.y) < hh - border;
        return outer && !inner;
    }
    }
    return false;
}

void Draw(Canvas& canvas, const DrawnSprite& s) {
    if (!Finite({s.x, s.y, s.width, s.height, s.rotation})) return;
    const Shape shape = ShapeOf(s.name);
    const double cx = s.x * canvas.Width(), cy = s.y * canvas.Height();
    const double hw = std::abs(s.width) * canvas.Width() / 2.0, hh = std::abs(s.height) * canvas.Height() / 2.0;
    // Degrees clockwise on a screen whose y grows downwards.
    const double angle = std::fmod(static_cast<double>(s.rotation), 360.0) * kPi / 180.0;
    const double cosA = std::cos(angle), sinA = std::sin(angle);
    const double ex = std::abs(hw * cosA) + std::abs(hh * sinA), ey = std::abs(hw * sinA) + std::abs(hh * cosA);
    const auto [xs, xe] = Canvas::Span(cx - ex, cx + ex, canvas.Width());
    const auto [ys, ye] = Canvas::Span(cy - ey, cy + ey, canvas.Height());
    for (int y = ys; y < ye; ++y) {
        for (int x = xs; x < xe; ++x) {
            int hits = 0;
            for (int j = 0; j < kSamples; ++j) {
                for (int i = 0; i < kSamples; ++i) {
                    const double dx = x + (i + 0.5) / kSamples - cx, dy = y + (j + 0.5) / kSamples - cy;
                    // Back into the sprite's own frame: the inverse rotation.
                    const Point local{dx * cosA + dy * sinA, -dx * sinA + dy * cosA};
                    hits += Inside(shape, local, hw, hh) ? 1 : 0;
                }
            }
            if (hits > 0) canvas.Blend(x, y, s.colour, static_cast<double>(hits) / (kSamples * kSamples));
        }
    }
}

// --- Text.

// One character to lay out, with the face switches in force; '\n' breaks the line.
struct Letter {
    char32_t code;
    bool italic;
};

// Reads one UTF-8 character at i and moves past it; a broken sequence reads
// as the replacement character, one byte at a time.
char32_t NextCodePoint(std::string_view s, std::size_t& i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char lead = byte(i);
    int extra = 0;
    char32_t code = 0;
    if (lead < 0x80) {
        ++i;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1, code = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, code = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, code = lead & 0x07;
    } else {
        ++i;
        return 0xFFFD;
    }
    if (i + static_cast<std::size_t>(extra) >= s.size()) {
        ++i;
        return 0xFFFD;
    }
    for (int k = 1; k <= extra; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        code = (code << 6) | (byte(i + k) & 0x3F);
    }
    i += static_cast<std::size_t>(extra) + 1;
    return code;
}

bool IsAsciiAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsTokenChar(char c) { return IsAsciiAlpha(c) || (c >= '0' && c <= '9') || c == '_'; }

// The game's markup is shown the way the game shows it, never as raw text:
// tags such as <FONT ...> and </FONT> are dropped, ~italic~ turns to the
// italic face for the rest, ~n~ breaks the line, and any other ~name~ (colours,
// button icons) is left out. A '<' or '~' that starts no such token is text.
std::vector<Letter> ParseMarkup(std::string_view text) {
    std::vector<Letter> letters;
    bool italic = false;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '<') {
            std::size_t j = i + 1;
            if (j < text.size() && text[j] == '/') ++j;
            const std::size_t close = text.find('>', j);
            if (j < text.size() && IsAsciiAlpha(text[j]) && close != std::string_view::npos) {
                i = close + 1;
                continue;
            }
        } else if (c == '~') {
            const std::size_t close = text.find('~', i + 1);
            if (close != std::string_view::npos && close > i + 1) {
                const std::string_view name = text.substr(i + 1, close - i - 1);
                if (std::all_of(name.begin(), name.end(), IsTokenChar)) {
                    if (name == "italic") italic = true;
                    if (name == "n") letters.push_back({U'\n', italic});
                    i = close + 1;
                    continue;
                }
            }
        }
        letters.push_back({NextCodePoint(text, i), italic});
    }
    return letters;
}

class Fonts {
public:
    Fonts() = default;
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;
    ~Fonts() {
        for (FT_Face face : faces_) {
            if (face != nullptr) FT_Done_Face(face);
        }
        if (library_ != nullptr) FT_Done_FreeType(library_);
    }

    // Loaded on first use, so a frame without text needs no font.
    FT_Face Face(bool bold, bool italic) {
        static constexpr std::array<const char*, 4> kFiles = {
            "DejaVuSans.ttf", "DejaVuSans-Oblique.ttf", "DejaVuSans-Bold.ttf", "DejaVuSans-BoldOblique.ttf"};
        // Debian ships the upright faces in one package and the slanted ones in another.
        static constexpr std::array<const char*, 4> kPackages = {"fonts-dejavu-core", "fonts-dejavu-extra",
                                                                 "fonts-dejavu-core", "fonts-dejavu-extra"};
        const std::size_t which = (bold ? 2 : 0) + (italic ? 1 : 0);
        if (faces_[which] != nullptr) return faces_[which];
        if (library_ == nullptr) {
            if (const FT_Error error = FT_Init_FreeType(&library_)) {
                library_ = nullptr;
                throw std::runtime_error("cannot start FreeType (error " + std::to_string(error) + ")");
            }
        }
        const std::filesystem::path file = std::filesystem::path(DUSTVEIL_FONT_DIR) / kFiles[which];
        if (const FT_Error error = FT_New_Face(library_, file.string().c_str(), 0, &faces_[which])) {
            faces_[which] = nullptr;
            throw std::runtime_error("cannot load font " + file.string() + " (FreeType error " +
                                     std::to_string(error) + "); install " + kPackages[which]);
        }
        return faces_[which];
    }

private:
    FT_Library library_ = nullptr;
    std::array<FT_Face, 4> faces_{};
};

// A glyph rendered to coverage, placed relative to the text's origin.
struct Glyph {
    int left, top;  // bitmap's top-left, in pixels from the line's pen origin and baseline
    int width, rows;
    double pen;  // the pen's x on its line
    int line;
    std::vector<std::uint8_t> coverage;
};

Glyph Rasterise(FT_Face face, FT_UInt index, double pen, int line) {
    Glyph g{0, 0, 0, 0, pen, line, {}};
    if (FT_Load_Glyph(face, index, FT_LOAD_RENDER) != 0) return g;
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    g.left = slot->bitmap_left;
    g.top = slot->bitmap_top;
    g.width = static_cast<int>(bitmap.width);
    g.rows = static_cast<int>(bitmap.rows);
    g.coverage.resize(static_cast<std::size_t>(g.width) * static_cast<std::size_t>(g.rows));
    const int pitch = std::abs(bitmap.pitch);
    for (int r = 0; r < g.rows; ++r) {
        // A negative pitch stores the bottom row first.
        const int stored = bitmap.pitch < 0 ? g.rows - 1 - r : r;
        const unsigned char* row = bitmap.buffer + static_cast<std::ptrdiff_t>(stored) * pitch;
        for (int c = 0; c < g.width; ++c) {
            std::uint8_t v = 0;
            if (bitmap.pixel_mode == FT_PIXEL_MODE_GRAY) {
                v = row[c];
            } else if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO) {
                v = (row[c >> 3] >> (7 - (c & 7))) & 1 ? 255 : 0;
            }
            g.coverage[Index(c, r, g.width)] = v;
        }
    }
    return g;
}

void Draw(Canvas& canvas, Fonts& fonts, const DrawnText& t) {
    if (!Finite({t.x, t.y, t.style.scaleX, t.style.scaleY})) return;
    const float scale = t.style.scaleY != 0.0f ? t.style.scaleY : t.style.scaleX;
    // Bigger than twice the picture is nothing anyone reads, and costly to rasterise.
    const double em = std::min(std::abs(static_cast<double>(scale)) * canvas.Height() * kEmPerScale,
                               2.0 * canvas.Height());
    if (em < 1.0) return;
    const std::vector<Letter> letters = ParseMarkup(t.text);
    if (letters.empty()) return;

    const bool bold = t.style.titleEffect;
    const auto face = [&](bool italic) {
        FT_Face f = fonts.Face(bold, italic);
        FT_Set_Char_Size(f, 0, static_cast<FT_F26Dot6>(std::lround(em * 64.0)), 72, 72);
        return f;
    };

    std::vector<Glyph> glyphs;
    std::vector<double> lineWidths{0.0};
    FT_Face previousFace = nullptr;
    FT_UInt previous = 0;
    for (const Letter& letter : letters) {
        if (letter.code == U'\n') {
            lineWidths.push_back(0.0);
            previousFace = nullptr;
            continue;
        }
        FT_Face f = face(letter.italic);
        const FT_UInt index = FT_Get_Char_Index(f, letter.code);
        double& pen = lineWidths.back();
        if (f == previousFace && FT_HAS_KERNING(f)) {
            FT_Vector kern{};
            if (FT_Get_Kerning(f, previous, index, FT_KERNING_UNFITTED, &kern) == 0) pen += kern.x / 64.0;
        }
        glyphs.push_back(Rasterise(f, index, pen, static_cast<int>(lineWidths.size()) - 1));
        pen += f->glyph->advance.x / 64.0;
        previousFace = f;
        previous = index;
    }

    // Lines stand on the upright face's metrics, so an italic switch does not shift them.
    FT_Face upright = face(false);
    const double ascender = upright->size->metrics.ascender / 64.0;
    const double lineHeight = upright->size->metrics.height / 64.0;
    const double originX = static_cast<double>(t.x) * canvas.Width();
    const double originY = static_cast<double>(t.y) * canvas.Height() + ascender;

    const auto paint = [&](const Rgba& colour, int offset) {
        for (const Glyph& g : glyphs) {
            const double lineWidth = lineWidths[static_cast<std::size_t>(g.line)];
            const double lineLeft = t.style.centred ? originX - lineWidth / 2.0 : originX;
            const long x0 = std::lround(lineLeft + g.pen) + g.left + offset;
            const long y0 = std::lround(originY + g.line * lineHeight) - g.top + offset;
            for (int r = 0; r < g.rows; ++r) {
                for (int c = 0; c < g.width; ++c) {
                    const std::uint8_t v = g.coverage[Index(c, r, g.width)];
                    if (v == 0) continue;
                    const long x = x0 + c, y = y0 + r;
                    if (x < 0 || y < 0 || x >= canvas.Width() || y >= canvas.Height()) continue;
                    canvas.Blend(static_cast<int>(x), static_cast<int>(y), colour, v / 255.0);
                }
            }
        }
    };
    if (t.style.titleEffect) {
        // A soft dark drop shadow under the whole title, drawn before any of its letters.
        const Rgba shadow{0, 0, 0, Channel(t.style.colour.a) * 3 / 5};
        paint(shadow, std::max(1, static_cast<int>(std::lround(em * 0.04))));
    }
    paint(t.style.colour, 0);
}

}  // namespace

Picture RenderFrame(const std::vector<DrawItem>& items, int width, int height) {
    if (width <= 0 || height <= 0) {
        throw std::invalid_argument("picture size must be positive, not " + std::to_string(width) + "x" +
                                    std::to_string(height));
    }
    Picture picture;
    picture.width = width;
    picture.height = height;
    picture.rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    for (std::size_t i = 0; i < picture.rgba.size(); i += 4) {
        picture.rgba[i] = static_cast<std::uint8_t>(kRenderBackground.r);
        picture.rgba[i + 1] = static_cast<std::uint8_t>(kRenderBackground.g);
        picture.rgba[i + 2] = static_cast<std::uint8_t>(kRenderBackground.b);
        picture.rgba[i + 3] = static_cast<std::uint8_t>(kRenderBackground.a);
    }
    Canvas canvas(picture);
    Fonts fonts;
    for (const DrawItem& item : items) {
        std::visit(
            [&](const auto& drawn) {
                if constexpr (std::is_same_v<std::decay_t<decltype(drawn)>, DrawnText>) {
                    Draw(canvas, fonts, drawn);
                } else {
                    Draw(canvas, drawn);
                }
            },
            item);
    }
    return picture;
}

std::vector<DrawItem> WithNotification(std::vector<DrawItem> items, const std::optional<Notification>& showing) {
    if (!showing || showing->text.empty()) return items;
    items.push_back(DrawnRect{kFeedX, kFeedY, kFeedWidth, kFeedHeight, Rgba{0, 0, 0, 150}});
    TextStyle style;
    style.centred = true;
    style.scaleX = style.scaleY = kFeedTextScale;
    // The text's top so that its line sits in the middle of the band.
    const float top = kFeedY - kFeedTextScale * 0.07f * 0.6f;
    items.push_back(DrawnText{showing->text, showing->text, kFeedX, top, style});
    return items;
}

void WritePng(const Picture& picture, const std::filesystem::path& file) {
    const std::string name = file.string();
    if (picture.width <= 0 || picture.height <= 0 ||
        picture.rgba.size() != static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height) * 4) {
        throw std::runtime_error("cannot write PNG " + name + ": the picture's pixels do not match its " +
                                 std::to_string(picture.width) + "x" + std::to_string(picture.height) + " size");
    }
    // libpng's simplified interface reports errors in the image, not by longjmp through our frames.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(picture.width);
    image.height = static_cast<png_uint_32>(picture.height);
    image.format = PNG_FORMAT_RGBA;
    if (png_image_write_to_file(&image, name.c_str(), 0, picture.rgba.data(), 0, nullptr) == 0) {
        const std::string why = image.message;
        png_image_free(&image);
        throw std::runtime_error("cannot write PNG " + name + ": " + why);
    }
}

}  // namespace sim
