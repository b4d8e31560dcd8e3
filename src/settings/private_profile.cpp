// INI reading and writing for platforms without kernel32. Wine's behaviour is
// the model, so a Dustveil.ini edited on one platform reads the same on the
// other; writes touch only the line they change so hand edits survive.
#ifndef _WIN32

#include "settings/private_profile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// What Wine trims around names and values: the C blanks and Ctrl-Z.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r' || c == '\n' || c == '\x1a';
}

// CR, LF and CR LF each end a line, in any mix, as Wine reads them.
bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Names compare like Windows does for INI files: ASCII letters without case,
// surrounding blanks ignored. No locale, so the result never depends on the host.
bool SameName(std::string_view a, std::string_view b) {
    a = Trim(a);
    b = Trim(b);
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
    }
    return true;
}

// The trainer hands us Windows paths such as ".\Dustveil.ini".
std::string NativePath(const char* path) {
    std::string result(path);
    std::replace(result.begin(), result.end(), '\\', '/');
    return result;
}

enum class FileState { Missing, Read, Failed };

FileState ReadWholeFile(const std::string& path, std::string& content, struct stat& info) {
    if (::stat(path.c_str(), &info) != 0) return errno == ENOENT ? FileState::Missing : FileState::Failed;
    // A directory or device under the settings name is not a settings file;
    // reading one would only produce garbage or an error later.
    if (!S_ISREG(info.st_mode)) return FileState::Failed;
    std::ifstream in(path, std::ios::binary);
    if (!in) return FileState::Failed;
    content.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) return FileState::Failed;
    return FileState::Read;
}

enum class LineKind { Blank, Section, Key, Other };

// One line of the file, kept as offsets into the original text so that an edit
// can splice the text around it without reformatting anything.
struct Line {
    LineKind kind = LineKind::Other;
    std::size_t begin = 0;       // first byte of the line
    std::size_t contentEnd = 0;  // end of the text, before its line end
    std::size_t next = 0;        // start of the following line
    std::string_view name;       // section or key name, blanks around it removed
    std::size_t valueBegin = 0;  // key lines: where the trimmed value starts
    std::size_t valueEnd = 0;    // key lines: where the trimmed value ends
};

std::vector<Line> ParseLines(std::string_view content) {
    std::vector<Line> lines;
    std::size_t pos = 0;
    while (pos < content.size()) {
        Line line;
        line.begin = pos;
        std::size_t end = pos;
        while (end < content.size() && !IsLineEnd(content[end])) ++end;
        line.contentEnd = line.next = end;
        if (end < content.size()) {
            line.next += (content[end] == '\r' && end + 1 < content.size() && content[end + 1] == '\n') ? 2 : 1;
        }
        pos = line.next;

        std::size_t textBegin = line.begin;
        // Notepad may save with a UTF-8 byte-order mark; it is not part of the first line.
        if (textBegin == 0 && content.substr(0, 3) == "\xEF\xBB\xBF") textBegin = 3;
        std::string_view raw = content.substr(textBegin, line.contentEnd - textBegin);
        std::string_view text = Trim(raw);

        if (text.empty()) {
            line.kind = LineKind::Blank;
        } else if (std::size_t close = text.rfind(']'); text.front() == '[' && close != std::string_view::npos) {
            line.kind = LineKind::Section;
            line.name = Trim(text.substr(1, close - 1));
        } else if (std::size_t equals = text.find('='); equals != std::string_view::npos) {
            line.kind = LineKind::Key;
            line.name = Trim(text.substr(0, equals));
            std::size_t textOffset = static_cast<std::size_t>(text.data() - content.data());
            std::string_view value = text.substr(equals + 1);
            while (!value.empty() && IsBlank(value.front())) value.remove_prefix(1);
            if (value.empty()) {
                // Nothing to replace: a new value goes after the spacing the user left.
                line.valueBegin = line.valueEnd = line.contentEnd;
            } else {
                line.valueBegin = static_cast<std::size_t>(value.data() - content.data());
                line.valueEnd = textOffset + text.size();
            }
        }
        lines.push_back(line);
    }
    return lines;
}

// Lines [headerIndex, end) of the first section with the wanted name; the
// header is at headerIndex. Later sections of the same name are never used.
struct SectionRange {
    std::size_t header;
    std::size_t end;
};

std::optional<SectionRange> FindSection(const std::vector<Line>& lines, std::string_view name) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].kind != LineKind::Section || !SameName(lines[i].name, name)) continue;
        std::size_t end = i + 1;
        while (end < lines.size() && lines[end].kind != LineKind::Section) ++end;
        return SectionRange{i, end};
    }
    return std::nullopt;
}

std::optional<std::size_t> FindKey(const std::vector<Line>& lines, SectionRange section, std::string_view key) {
    for (std::size_t i = section.header + 1; i < section.end; ++i) {
        if (lines[i].kind == LineKind::Key && SameName(lines[i].name, key)) return i;
    }
    return std::nullopt;
}

std::optional<std::string> LookUp(const char* section, const char* key, const char* path) {
    if (path == nullptr) return std::nullopt;
    std::string content;
    struct stat info {};
    if (ReadWholeFile(NativePath(path), content, info) != FileState::Read) return std::nullopt;
    std::vector<Line> lines = ParseLines(content);
    std::optional<SectionRange> range = FindSection(lines, section);
    if (!range) return std::nullopt;
    std::optional<std::size_t> index = FindKey(lines, *range, key);
    if (!index) return std::nullopt;
    const Line& line = lines[*index];
    std::string value = content.substr(line.valueBegin, line.valueEnd - line.valueBegin);
    if (value.size() > 1 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
        value = value.substr(1, value.size() - 2);
    }
    return value;
}

// The file's own line-ending style, so inserted lines match the rest. A file
// without any line break yet gets Windows' CRLF, like a new one.
std::string_view LineEnding(std::string_view content) {
    const std::size_t end = content.find_first_of("\r\n");
    if (end == std::string_view::npos) return "\r\n";
    if (content[end] == '\n') return "\n";
    return content.substr(end + 1, 1) == "\n" ? "\r\n" : "\r";
}

// Writes beside the target and renames over it, so a crash mid-write leaves
// either the old file or the new one, never a torn one.
bool ReplaceFile(const std::string& path, const std::string& content, const struct stat* original) {
    std::string temp = path + ".tmp";
    std::FILE* file = std::fopen(temp.c_str(), "wb");
    if (file == nullptr) return false;
    bool ok = std::fwrite(content.data(), 1, content.size(), file) == content.size();
    ok = std::fflush(file) == 0 && ok;
    // Keep the permissions the user gave the settings file.
    if (ok && original != nullptr) ok = ::fchmod(::fileno(file), original->st_mode & 07777) == 0;
    ok = ok && ::fsync(::fileno(file)) == 0;
    ok = std::fclose(file) == 0 && ok;
    ok = ok && std::rename(temp.c_str(), path.c_str()) == 0;
    if (!ok) std::remove(temp.c_str());
    return ok;
}

// The whole new file text for a write; nullopt when the file stays as it is.
std::optional<std::string> Edit(const std::string& content, std::string_view section, const char* key,
                                const char* value) {
    std::vector<Line> lines = ParseLines(content);
    std::optional<SectionRange> range = FindSection(lines, section);

    if (key == nullptr) {
        if (!range) return std::nullopt;
        std::size_t from = lines[range->header].begin;
        std::size_t to = range->end < lines.size() ? lines[range->end].begin : content.size();
        return content.substr(0, from) + content.substr(to);
    }

    std::optional<std::size_t> index;
    if (range) index = FindKey(lines, *range, key);

    if (value == nullptr) {
        if (!index) return std::nullopt;
        const Line& line = lines[*index];
        return content.substr(0, line.begin) + content.substr(line.next);
    }

    // Leading blanks would be lost on the next read anyway; Wine drops them too.
    std::string_view newValue(value);
    while (!newValue.empty() && IsBlank(newValue.front())) newValue.remove_prefix(1);

    if (index) {
        const Line& line = lines[*index];
        std::string result = content.substr(0, line.valueBegin);
        result += newValue;
        result += content.substr(line.valueEnd);
        return result;
    }

    std::string_view eol = LineEnding(content);
    std::string keyLine = std::string(Trim(key)) + "=" + std::string(newValue);
    if (range) {
        // After the section's last non-blank line, so the blank lines that set
        // it apart from the next section stay where they are.
        std::size_t last = range->header;
        for (std::size_t i = range->header + 1; i < range->end; ++i) {
            if (lines[i].kind != LineKind::Blank) last = i;
        }
        const Line& line = lines[last];
        std::string result = content.substr(0, line.next);
        if (line.next == line.contentEnd) result += eol;  // last line had no line break
        result += keyLine;
        result += eol;
        result += content.substr(line.next);
        return result;
    }

    std::string result = content;
    if (!result.empty() && !IsLineEnd(result.back())) result += eol;
    result += "[";
    result += Trim(section);
    result += "]";
    result += eol;
    result += keyLine;
    result += eol;
    return result;
}

// Windows' RtlUnicodeStringToInteger with base 0, which GetPrivateProfileInt
// uses: note that a bare leading zero does not mean octal.
std::uint32_t ParseInteger(const char* text) {
    while (*text != '\0' && static_cast<unsigned char>(*text) <= ' ') ++text;
    bool negative = false;
    if (*text == '+' || *text == '-') {
        negative = *text == '-';
        ++text;
    }
    std::uint32_t base = 10;
    if (text[0] == '0') {
        // Lower-case prefixes only: "0X1f" reads as 0.
        if (text[1] == 'x') {
            base = 16;
        } else if (text[1] == 'o') {
            base = 8;
        } else if (text[1] == 'b') {
            base = 2;
        }
        if (base != 10) text += 2;
    }
    std::uint32_t result = 0;
    for (;; ++text) {
        char c = *text;
        std::uint32_t digit;
        if (c >= '0' && c <= '9') {
            digit = static_cast<std::uint32_t>(c - '0');
        } else if (c >= 'a' && c <= 'f') {
            digit = static_cast<std::uint32_t>(c - 'a' + 10);
        } else if (c >= 'A' && c <= 'F') {
            digit = static_cast<std::uint32_t>(c - 'A' + 10);
        } else {
            break;
        }
        if (digit >= base) break;
        result = result * base + digit;
    }
    return negative ? 0u - result : result;
}

// Without a section: every section's name; without a key: the names of the
// section's keys that have a value, comments (";") left out. Each name is
// terminated, and the list ends with one more terminator. Returns the
// characters copied, the last terminator not counted.
std::uint32_t ListNames(const char* section, char* buffer, std::uint32_t size, const char* path) {
    if (size < 2) return 0;
    buffer[1] = '\0';
    std::string content;
    struct stat info {};
    if (path == nullptr || ReadWholeFile(NativePath(path), content, info) != FileState::Read) return 0;
    std::vector<Line> lines = ParseLines(content);
    std::vector<std::string_view> names;
    if (section == nullptr) {
        for (const Line& line : lines)
            if (line.kind == LineKind::Section) names.push_back(line.name);
    } else if (std::optional<SectionRange> range = FindSection(lines, section)) {
        for (std::size_t i = range->header + 1; i < range->end; ++i)
            if (lines[i].kind == LineKind::Key && lines[i].name.substr(0, 1) != ";") names.push_back(lines[i].name);
    }
    std::uint32_t used = 0;
    for (std::string_view name : names) {
        // Room for the name, its terminator and the list's.
        if (used + name.size() + 2 > size) break;
        std::memcpy(buffer + used, name.data(), name.size());
        used += static_cast<std::uint32_t>(name.size());
        buffer[used++] = '\0';
    }
    buffer[used] = '\0';
    return used;
}

}  // namespace

std::uint32_t GetPrivateProfileStringA(const char* section, const char* key, const char* defaultText,
                                       char* buffer, std::uint32_t size, const char* path) {
    if (buffer == nullptr || size == 0) return 0;
    buffer[0] = '\0';
    if (section == nullptr || key == nullptr) return ListNames(section, buffer, size, path);

    std::optional<std::string> value = LookUp(section, key, path);
    std::string text;
    if (value) {
        text = std::move(*value);
    } else if (defaultText != nullptr) {
        // Wine drops the default's trailing spaces, and only those.
        std::string_view fallback(defaultText);
        while (!fallback.empty() && fallback.back() == ' ') fallback.remove_suffix(1);
        text = fallback;
    }
    std::size_t count = std::min<std::size_t>(text.size(), size - 1);
    std::memcpy(buffer, text.data(), count);
    buffer[count] = '\0';
    return static_cast<std::uint32_t>(count);
}

std::uint32_t GetPrivateProfileIntA(const char* section, const char* key, int defaultValue, const char* path) {
    // Windows reads at most 29 characters of the value before converting it.
    char buffer[30];
    if (GetPrivateProfileStringA(section, key, "", buffer, sizeof buffer, path) == 0) {
        return static_cast<std::uint32_t>(defaultValue);
    }
    return ParseInteger(buffer);
}

int WritePrivateProfileStringA(const char* section, const char* key, const char* value, const char* path) {
    if (section == nullptr || path == nullptr) return 0;
    std::string target = NativePath(path);
    std::string content;
    struct stat original {};
    FileState state = ReadWholeFile(target, content, original);
    if (state == FileState::Failed) return 0;
    // Removing something from a file that does not exist changes nothing.
    if (state == FileState::Missing && (key == nullptr || value == nullptr)) return 1;

    std::optional<std::string> updated = Edit(content, section, key, value);
    if (!updated || (state == FileState::Read && *updated == content)) return 1;
    return ReplaceFile(target, *updated, state == FileState::Read ? &original : nullptr) ? 1 : 0;
}

#endif  // _WIN32
