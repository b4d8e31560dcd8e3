#pragma once
// Where Windows' private-profile functions do not exist, our own INI reader and
// writer stand in for them under the same names and contracts, so that the
// settings code is the same on every platform. A file is parsed once per
// change (of its size, times or inode, or of its bytes while those are too
// fresh to tell) and read from memory until the next.
#include <cstdint>

#ifdef _WIN32
#include "host/platform.h"
#else
// Copies the key's value (matching quotes around it removed) into the buffer,
// cut to size - 1 characters and terminated; the default, less its trailing
// spaces, when the file, the section or the key is missing. Lines end at CR,
// LF or CR LF. Returns the number of characters copied.
// A null section lists the sections' names, a null key the section's keys,
// each name terminated and the list ending with a second terminator.
std::uint32_t GetPrivateProfileStringA(const char* section, const char* key, const char* defaultText,
                                       char* buffer, std::uint32_t size, const char* path);
// The key's value (its first 29 characters) read as an integer (blanks, sign,
// lower-case 0x/0o/0b prefixes, stops at the first unfit character, 32-bit
// wrap-around); the default when the value is missing or empty.
std::uint32_t GetPrivateProfileIntA(const char* section, const char* key, int defaultValue, const char* path);
// Sets the key's value, creating the file, the section and the key as needed and
// replacing an existing value in place; the rest of the file is kept as written.
// The new file replaces the old one whole (a symbolic link's target, for a
// link). Returns nonzero on success.
int WritePrivateProfileStringA(const char* section, const char* key, const char* value, const char* path);
#endif
