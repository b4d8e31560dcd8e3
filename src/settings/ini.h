#pragma once
// Typed reads and writes of the settings file through the platform's
// private-profile functions. There is no in-memory copy: every call goes to the
// file, so a value written by one area is seen by the next read of any other.
#include <cstddef>
#include <cstdint>

#include "settings/layout.h"

inline constexpr const char* SettingsPath = ".\\Dustveil.ini";
inline constexpr std::size_t kIniBufferSize = 255;

// A value read as text, held by value so that reading allocates nothing.
struct IniText {
    char text[kIniBufferSize] = {};
};

// Copies a path into a zero-filled field; constant so that the readers and
// writers kept as globals are ready before any other static data is built.
struct IniPath {
    char text[kIniBufferSize] = {};
    constexpr explicit IniPath(const char* path) {
        for (std::size_t i = 0; path != nullptr && path[i] != '\0' && i + 1 < kIniBufferSize; ++i) text[i] = path[i];
    }
};

class IniReader {
public:
    constexpr explicit IniReader(const char* path) : path_(path) {}
    bool ReadBool(const char* section, const char* key, bool defaultValue) const;
    float ReadFloat(const char* section, const char* key, float defaultValue) const;
    std::int32_t ReadInt(const char* section, const char* key, std::int32_t defaultValue) const;
    IniText ReadString(const char* section, const char* key, const char* defaultValue) const;
    // The names of a section's keys in file order, each terminated, the list
    // ending with a second terminator; cut to the buffer, as Windows cuts it.
    // Returns the characters copied.
    std::size_t ReadKeyNames(const char* section, char* buffer, std::size_t size) const;

    // A key of the layout, under its own section, key and default.
    bool Read(const Setting& s, bool) const { return ReadBool(s.section, s.key, s.boolDefault); }
    float Read(const Setting& s, float) const { return ReadFloat(s.section, s.key, s.floatDefault); }
    std::int32_t Read(const Setting& s, std::int32_t) const { return ReadInt(s.section, s.key, s.intDefault); }
    // A hotkey of the layout as its key code (0 for no key).
    std::uint32_t ReadHotkey(const Setting& s) const;

private:
    IniPath path_;
};

class IniWriter {
public:
    constexpr explicit IniWriter(const char* path) : path_(path) {}
    void WriteBool(const char* section, const char* key, bool value) const;
    void WriteFloat(const char* section, const char* key, float value) const;
    void WriteInt(const char* section, const char* key, std::int32_t value) const;
    bool WriteString(const char* section, const char* key, const char* text) const;
    // Takes the key and its line out of the file.
    bool DeleteKey(const char* section, const char* key) const;

    // A key of the layout, under its own section and key.
    void Write(const Setting& s, bool value) const { WriteBool(s.section, s.key, value); }
    void Write(const Setting& s, float value) const { WriteFloat(s.section, s.key, value); }
    void Write(const Setting& s, std::int32_t value) const { WriteInt(s.section, s.key, value); }

private:
    // Every write goes through here: a failure is noted, to be told once.
    bool Put(const char* section, const char* key, const char* value) const;

    IniPath path_;
};

// Hotkey text: a key name of host/key_names.h in any letter case ("F4",
// "num5"), or else read the way integer literals are (decimal, 0x hexadecimal,
// leading-0 octal, stopping at the first unfit character), in 64 bits so that
// every platform agrees. Anything but a code from 1 to 254 is 0, "no key".
std::uint32_t HotkeyFromText(const char* text);

// Reads a stored setting into its variable, with the layout's default.
template <typename T>
void LoadSetting(const IniReader& reader, const Setting& s, T& variable) {
    variable = reader.Read(s, T{});
}

// A row action that writes one stored setting with its variable's value.
template <const IniWriter& W, const Setting& S, auto& V>
void SaveSetting() {
    W.Write(S, V);
}
