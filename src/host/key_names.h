#pragma once
// Key names with their Windows virtual-key codes: what a player may write for a
// hotkey in the settings file, and what dustveil-sim's script steps name. A
// constant table, so that reading a name allocates nothing.
#include <cstdint>
#include <cstdio>
#include <string_view>

struct KeyName {
    const char* name;  // upper case; matched in any letter case
    std::uint32_t code;
};

inline constexpr KeyName kKeyNames[] = {
    {"F1", 0x70},  {"F2", 0x71},  {"F3", 0x72},  {"F4", 0x73},  {"F5", 0x74},  {"F6", 0x75},
    {"F7", 0x76},  {"F8", 0x77},  {"F9", 0x78},  {"F10", 0x79}, {"F11", 0x7A}, {"F12", 0x7B},
    {"F13", 0x7C}, {"F14", 0x7D}, {"F15", 0x7E}, {"F16", 0x7F}, {"F17", 0x80}, {"F18", 0x81},
    {"F19", 0x82}, {"F20", 0x83}, {"F21", 0x84}, {"F22", 0x85}, {"F23", 0x86}, {"F24", 0x87},
    {"NUM0", 0x60}, {"NUM1", 0x61}, {"NUM2", 0x62}, {"NUM3", 0x63}, {"NUM4", 0x64},
    {"NUM5", 0x65}, {"NUM6", 0x66}, {"NUM7", 0x67}, {"NUM8", 0x68}, {"NUM9", 0x69},
    {"NUM*", 0x6A}, {"NUM+", 0x6B}, {"NUM-", 0x6D}, {"NUM.", 0x6E}, {"NUM/", 0x6F},
    {"PAGEUP", 0x21}, {"PAGEDOWN", 0x22},
    {"LEFT", 0x25}, {"UP", 0x26}, {"RIGHT", 0x27}, {"DOWN", 0x28},
    {"ENTER", 0x0D}, {"BACKSPACE", 0x08},
    {"INSERT", 0x2D}, {"DELETE", 0x2E}, {"HOME", 0x24}, {"END", 0x23},
    {"SPACE", 0x20}, {"TAB", 0x09}, {"ESCAPE", 0x1B},
    // The digit row: a bare digit is a code ("8" is Backspace), so these take a D.
    {"D0", 0x30}, {"D1", 0x31}, {"D2", 0x32}, {"D3", 0x33}, {"D4", 0x34},
    {"D5", 0x35}, {"D6", 0x36}, {"D7", 0x37}, {"D8", 0x38}, {"D9", 0x39},
    // The punctuation keys every layout has, whatever each prints on them.
    {"PLUS", 0xBB}, {"MINUS", 0xBD}, {"COMMA", 0xBC}, {"PERIOD", 0xBE},
    {"A", 0x41}, {"B", 0x42}, {"C", 0x43}, {"D", 0x44}, {"E", 0x45}, {"F", 0x46}, {"G", 0x47},
    {"H", 0x48}, {"I", 0x49}, {"J", 0x4A}, {"K", 0x4B}, {"L", 0x4C}, {"M", 0x4D}, {"N", 0x4E},
    {"O", 0x4F}, {"P", 0x50}, {"Q", 0x51}, {"R", 0x52}, {"S", 0x53}, {"T", 0x54}, {"U", 0x55},
    {"V", 0x56}, {"W", 0x57}, {"X", 0x58}, {"Y", 0x59}, {"Z", 0x5A},
};

// The code a name stands for, in any letter case; 0 when the table has no such name.
constexpr std::uint32_t KeyCodeOfName(std::string_view text) {
    const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
    for (const KeyName& key : kKeyNames) {
        const std::string_view name = key.name;
        if (name.size() != text.size()) continue;
        bool same = true;
        for (std::size_t i = 0; same && i < name.size(); ++i) same = upper(text[i]) == name[i];
        if (same) return key.code;
    }
    return 0;
}

// The table's name of a code; null for a code it does not name.
constexpr const char* KeyNameOfCode(std::uint32_t code) {
    for (const KeyName& key : kKeyNames)
        if (key.code == code) return key.name;
    return nullptr;
}

// A key as the player reads it: the table's name, or else its code in decimal
// after `codePrefix` ("key 200" in a notice, "200" where the file takes it).
struct KeyText {
    char text[16];
};
inline KeyText KeyTextOf(std::uint32_t code, const char* codePrefix = "") {
    KeyText name{};
    if (const char* known = KeyNameOfCode(code)) std::snprintf(name.text, sizeof name.text, "%s", known);
    else std::snprintf(name.text, sizeof name.text, "%.5s%u", codePrefix, code);
    return name;
}
