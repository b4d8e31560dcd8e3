/*
 * Converts settings to the file's text and back. Booleans, floats and hotkeys are fetched as text
 * with the default passed along as text too, so an absent key takes the same conversion as a
 * stored one; integers are converted by the platform call. Writes format the value and end in Put,
 * the one place that sees whether the platform accepted it.
 */
#include "settings/ini.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "host/key_names.h"
#include "settings/private_profile.h"
#include "settings/write_failure.h"

bool IniReader::ReadBool(const char* section, const char* key, bool defaultValue) const {
    char szDefault[kIniBufferSize];
    char szResult[kIniBufferSize];
    std::snprintf(szDefault, sizeof szDefault, "%s", defaultValue ? "True" : "False");
    GetPrivateProfileStringA(section, key, szDefault, szResult, sizeof szResult, path_.text);
    // Only these two spellings are true. "TRUE", "1" or an empty value give false, even where the
    // default is true.
    return std::strcmp(szResult, "True") == 0 || std::strcmp(szResult, "true") == 0;
}

float IniReader::ReadFloat(const char* section, const char* key, float defaultValue) const {
    char szDefault[kIniBufferSize];
    char szResult[kIniBufferSize];
    // "%f" keeps six decimals, so a default of 0.03 comes back from the text as 0.030000.
    std::snprintf(szDefault, sizeof szDefault, "%f", static_cast<double>(defaultValue));
    GetPrivateProfileStringA(section, key, szDefault, szResult, sizeof szResult, path_.text);
    char* end = nullptr;
    const float value = static_cast<float>(std::strtod(szResult, &end));
    // A hand edit that holds no number ("abc", nothing) is the default, not 0; one
    // such as "nan", "inf" or 1e999 must never reach the game.
    if (end == szResult) return defaultValue;
    return std::isfinite(value) ? value : defaultValue;
}

std::int32_t IniReader::ReadInt(const char* section, const char* key, std::int32_t defaultValue) const {
    // The platform call returns an unsigned number; the cast restores the sign, so a stored -5
    // arrives as 4294967291 and becomes -5 again.
    return static_cast<std::int32_t>(GetPrivateProfileIntA(section, key, defaultValue, path_.text));
}

IniText IniReader::ReadString(const char* section, const char* key, const char* defaultValue) const {
    IniText result;
    GetPrivateProfileStringA(section, key, defaultValue, result.text, sizeof result.text, path_.text);
    return result;
}

std::size_t IniReader::ReadKeyNames(const char* section, char* buffer, std::size_t size) const {
    // Two terminators need two bytes, and capacity - 2 below would wrap around for a smaller
    // buffer.
    if (size < 2) return 0;
    const std::uint32_t capacity = static_cast<std::uint32_t>(std::min<std::size_t>(size, 0xFFFFFFFFu));
    // A null key asks for the list of key names instead of a value.
    const std::uint32_t used = GetPrivateProfileStringA(section, nullptr, "", buffer, capacity, path_.text);
    // Both terminators, whatever the list's length.
    buffer[used < capacity - 1 ? used : capacity - 2] = '\0';
    // With capacity 10, a list of 4 characters gets its zeros at 4 and 5; a cut list of 8 gets
    // them at 8 and 9, the last two bytes.
    buffer[used + 1 < capacity ? used + 1 : capacity - 1] = '\0';
    return used;
}

void IniWriter::WriteBool(const char* section, const char* key, bool value) const {
    char szValue[kIniBufferSize];
    std::snprintf(szValue, sizeof szValue, "%s", value ? "True" : "False");
    Put(section, key, szValue);
}

void IniWriter::WriteFloat(const char* section, const char* key, float value) const {
    if (!std::isfinite(value)) return;  // never store a value that would not read back
    char szValue[kIniBufferSize];
    std::snprintf(szValue, sizeof szValue, "%f", static_cast<double>(value));
    Put(section, key, szValue);
}

void IniWriter::WriteInt(const char* section, const char* key, std::int32_t value) const {
    char szValue[kIniBufferSize];
    std::snprintf(szValue, sizeof szValue, "%d", value);
    Put(section, key, szValue);
}

bool IniWriter::WriteString(const char* section, const char* key, const char* text) const {
    return Put(section, key, text);
}

// A null value tells the platform call to remove the key.
bool IniWriter::DeleteKey(const char* section, const char* key) const { return Put(section, key, nullptr); }

bool IniWriter::Put(const char* section, const char* key, const char* value) const {
    if (WritePrivateProfileStringA(section, key, value, path_.text) != 0) return true;
    NoteWriteFailure();
    return false;
}

std::uint32_t IniReader::ReadHotkey(const Setting& s) const {
    // The temporary IniText lives until the full expression ends, so its text is still valid while
    // HotkeyFromText reads it.
    return HotkeyFromText(ReadString(s.section, s.key, s.textDefault).text);
}

std::uint32_t HotkeyFromText(const char* text) {
    if (text == nullptr) return 0;
    // No name starts with a digit, a sign or a space, so every text read as a
    // number before names were allowed still reads as the same number.
    std::string_view trimmed = text;
    while (!trimmed.empty() && (trimmed.front() == ' ' || trimmed.front() == '\t')) trimmed.remove_prefix(1);
    while (!trimmed.empty() && (trimmed.back() == ' ' || trimmed.back() == '\t')) trimmed.remove_suffix(1);
    if (const std::uint32_t named = KeyCodeOfName(trimmed); named != 0) return named;
    const long long code = std::strtoll(text, nullptr, 0);
    // "0x70" gives 112, while "300", "-1" and text without a number give 0. An overflowing number
    // is clamped by strtoll to the largest long long and fails the range check too.
    return code >= 1 && code <= 254 ? static_cast<std::uint32_t>(code) : 0;
}
