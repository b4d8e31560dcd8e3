/*
 * Builds the text of a settings file from the settings table: a heading with the version, a block
 * for each section, and the menu colours at the end. The table is walked once to collect the
 * distinct section names, then again for each name to gather its keys, so keys of one section may
 * lie apart in the table. Lines end in a bare line feed; a caller that wants Windows line ends has
 * to add the carriage returns.
 */
#include "ini_template.h"

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "settings/layout.h"

namespace {

// Folds only the ASCII letters, so the answer does not depend on the locale. Names of different
// length are unequal at once, which also keeps the index within both.
bool SameSection(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// Gives a default in the spelling the file uses. A float gets six decimals, so 1.5 becomes
// "1.500000"; even the largest float, with 39 digits before the point, fits the 64 bytes. The
// buffer is copied into the returned string, so it does not outlive the call.
std::string DefaultText(const Setting& s) {
    char text[64];
    switch (s.kind) {
        case SettingKind::Bool: return s.boolDefault ? "True" : "False";
        case SettingKind::Float: std::snprintf(text, sizeof text, "%f", static_cast<double>(s.floatDefault)); return text;
        case SettingKind::Int: std::snprintf(text, sizeof text, "%d", s.intDefault); return text;
        case SettingKind::Hotkey: return s.textDefault;
    }
    return "";
}

// The sentence follows the setting's help on the same comment line. The hotkey text points to the
// top of the section, so it relies on the note SectionNote gives for the hotkeys.
const char* ValuesTaken(SettingKind kind) {
    switch (kind) {
        case SettingKind::Bool: return "True or False.";
        case SettingKind::Float: return "A number such as 1.5.";
        case SettingKind::Int: return "A whole number.";
        case SettingKind::Hotkey: return "A key name or code (see the top of this section).";
    }
    return "";
}

// Texts for the section headers that need more than their keys' comments.
const char* SectionNote(std::string_view section) {
    // The notes go straight into the file below the section header, so each of their lines needs
    // its own ';' and line end. Comparing without case lets a section have its note whichever
    // spelling came first in the table.
    if (SameSection(section, section::Toggles))
        return "; Feature switches, kept as you change them in the menu. Only True or true\n"
               "; switch a feature on.\n";
    if (SameSection(section, section::Numbers)) return "; Feature values, kept as you change them in the menu.\n";
    if (SameSection(section, section::PlayerStats))
        return "; Saved player statistics. They are used only when \"Save Player Stats\" is\n"
               "; True, which can only be set here, in the file.\n";
    if (SameSection(section, section::HorseStats))
        return "; Saved horse statistics. They are used only when \"Save Horse Stats\" is\n"
               "; True, which can only be set here, in the file.\n";
    if (SameSection(section, section::Hotkeys))
        return "; A key name or a Windows virtual-key code (decimal or 0x hexadecimal); any\n"
               "; other value means no key. Changes take effect at once, even while the game\n"
               "; runs. Give each hotkey a key of its own: of two on one key, only one acts.\n"
               "; Names, in any letter case: F1 to F24, NUM0 to NUM9, NUM* NUM+ NUM- NUM/ NUM.\n"
               "; (the keypad's operators), PAGEUP, PAGEDOWN, UP, DOWN, LEFT, RIGHT, ENTER,\n"
               "; BACKSPACE, A to Z. Codes for keys without a name, and the usual ones:\n"
               ";   F1 to F12: 112 to 123 (F3 114, F10 121, F11 122, F12 123)\n"
               ";   Page Up 33, Page Down 34, Insert 45, Delete 46, Home 36, End 35\n"
               ";   numeric keypad 0 to 9: 96 to 105; letters A to Z: 65 to 90;\n"
               ";   digits 0 to 9: 48 to 57 (a digit alone, such as 8, is a code)\n"
               "; The menu keys use the numeric keypad, with Num Lock on. Without a keypad\n"
               "; (a laptop), for instance:\n"
               ";   Menu Up=UP, Menu Down=DOWN, Menu Left=LEFT, Menu Right=RIGHT,\n"
               ";   Menu Select=ENTER, Menu Back=BACKSPACE\n";
    if (SameSection(section, section::MenuPosition))
        return "; Where the menu sits on the screen, written by \"Save Settings\".\n";
    // An empty text rather than null, because the caller appends the result to a string without a
    // check.
    return "";
}

}  // namespace

std::string SettingsFileTemplate(const char* version) {
    std::string out;
    out += "; Dustveil ";
    out += version;
    out += " settings. Put this file next to RDR2.exe, beside Dustveil.asi.\n"
           "; Every key is listed with its default value. Lines starting with ';' are\n"
           "; comments. A missing key or file means the default; the trainer adds what\n"
           "; you change in the menu.\n";

    // Sections in the order of their first key; "Hotkeys" and "HotKeys" are one.
    std::vector<const char*> sections;
    // The first spelling met becomes the header; later ones that differ only in case add no
    // section.
    for (const Setting& s : AllSettings()) {
        bool known = false;
        for (const char* name : sections) known = known || SameSection(name, s.section);
        if (!known) sections.push_back(s.section);
    }
    for (const char* name : sections) {
        out += "\n[";
        out += name;
        out += "]\n";
        out += SectionNote(name);
        // Keys keep their table order within a section.
        for (const Setting& s : AllSettings()) {
            if (!SameSection(name, s.section)) continue;
            out += "; ";
            // Help has to be a single line: after a line break the rest would stand outside the
            // comment.
            out += s.help;
            out += ' ';
            out += ValuesTaken(s.kind);
            out += '\n';
            out += s.key;
            out += '=';
            out += DefaultText(s);
            out += '\n';
        }
    }
    // The ids index kColourSections, so the blocks follow the load order and not the order of that
    // array.
    for (const ColourId id : kColourLoadOrder) {
        const ColourSection& c = kColourSections[id];
        out += "\n[";
        out += c.section;
        out += "]\n; Menu colour, each part 0 to 255; written by \"Save Settings\".\n";
        char text[160];
        // Four ints of at most 11 characters and 27 characters of labels and line ends make 71,
        // well within the buffer.
        std::snprintf(text, sizeof text, "Red=%d\nGreen=%d\nBlue=%d\nOpacity=%d\n", c.red, c.green, c.blue, c.opacity);
        out += text;
    }
    return out;
}
