#include "menu_view.h"

#include <algorithm>
#include <cmath>

namespace sim {

namespace {
bool Near(float a, float b, float tolerance = 0.002f) { return std::fabs(a - b) < tolerance; }
// The text scale of the keyboard's prompt line, which no menu text uses.
constexpr float kPromptScale = 0.42f;
}  // namespace

std::string Plain(const std::string& text) {
    // Markup the game interprets: "~italic~" and the like.
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '~') {
            const auto end = text.find('~', i + 1);
            if (end != std::string::npos) {
                i = end;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

MenuView ReadMenu(const std::vector<DrawItem>& frame) {
    MenuView view;
    std::vector<DrawnText> labels, values;
    std::vector<DrawnSprite> sprites;
    float scrollerY = -1;
    for (const DrawItem& item : frame) {
        if (const auto* t = std::get_if<DrawnText>(&item)) {
            if (t->style.scaleY == kPromptScale) {
                view.prompt = Plain(t->text);
                continue;
            }
            if (t->style.scaleY == 0.37f) view.subtitle = Plain(t->text);
            else if (t->style.scaleY == 0.27f) view.counter = t->text;
            else if (t->style.scaleY == 0.29f) view.wholeName += t->text;
            else if (t->style.scaleY == 0.314f || (t->style.scaleY == 0.32f && t->style.titleEffect)) labels.push_back(*t);
            else if (t->style.centred && !t->text.empty() && t->text.front() == '[') values.push_back(*t);
        } else if (const auto* s = std::get_if<DrawnSprite>(&item)) {
            if (s->name == "selection_box_bg_1d") scrollerY = s->y;
            else sprites.push_back(*s);
        }
        view.open = true;
    }
    // Frames that wait for the keyboard draw its prompt (and its band) alone.
    if (!view.prompt.empty() && view.subtitle.empty() && labels.empty()) view.open = false;
    std::sort(labels.begin(), labels.end(), [](const DrawnText& a, const DrawnText& b) { return a.y < b.y; });
    for (const DrawnText& label : labels) {
        MenuRow row;
        row.heading = label.style.scaleY == 0.32f;
        row.label = Plain(label.text);
        // Row text sits at the top of its band; the scroller is centred on it.
        // A heading is current only in the frame the cursor passes over it.
        row.current = scrollerY >= 0 && Near(label.y + 0.0115f, scrollerY, 0.01f);
        for (const DrawnText& v : values)
            if (Near(v.y, label.y)) row.value = v.text;
        for (const DrawnSprite& s : sprites) {
            if (!Near(s.y, label.y + 0.01f)) continue;
            // Built whole and moved in: MinGW's GCC 12 misreads assigning a literal here as an overlapping copy.
            if (s.name == "scoretimer_generic_tick") row.value = std::string("on");
            else if (s.name == "scoretimer_generic_cross") row.value = std::string("off");
            else if (s.name == "selection_arrow_right" && s.width < 0.01f && s.height > 0.015f) row.value = std::string(">");
        }
        view.rows.push_back(row);
    }
    return view;
}

std::string CurrentName(const std::vector<DrawItem>& frame) {
    const MenuView view = ReadMenu(frame);
    std::string label;
    for (const MenuRow& row : view.rows)
        if (row.current) label = row.label;
    // Rows drawn without the scroller (a page alone): the label in the default selected-text colour.
    if (label.empty())
        for (const DrawItem& item : frame)
            if (const auto* t = std::get_if<DrawnText>(&item);
                t != nullptr && t->style.scaleY == 0.314f && t->style.colour == Rgba{0, 0, 0, 255})
                label = t->text;
    const bool cut = label.size() >= 3 && label.compare(label.size() - 3, 3, "...") == 0;
    return cut && view.wholeName.rfind(label.substr(0, label.size() - 3), 0) == 0 ? view.wholeName : label;
}

std::string MenuText(const MenuView& view) {
    const std::string keyboard = view.prompt.empty() ? "" : "(keyboard) " + view.prompt + "\n";
    if (!view.open) return keyboard.empty() ? "(menu closed)\n" : keyboard;
    std::string out = keyboard + "Dustveil: " + view.subtitle + "\n";
    for (const MenuRow& row : view.rows) {
        std::string line = (row.current ? "> " : "  ") + (row.heading ? "-- " + row.label + " --" : row.label);
        if (!row.value.empty()) {
            if (line.size() < 40) line.resize(40, ' ');
            line += " " + row.value;
        }
        out += line + "\n";
    }
    out += "  " + view.counter + "\n";
    if (!view.wholeName.empty()) out += "  (" + view.wholeName + ")\n";
    return out;
}

}  // namespace sim
