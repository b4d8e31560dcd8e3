// INI reading and writing for platforms without kernel32. Wine's behaviour is
// the model, so a Dustveil.ini edited on one platform reads the same on the
// other; writes touch only the line they change so hand edits survive.
#ifndef _WIN32

#include "settings/private_profile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <mutex>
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

// A hash under which names that SameName calls equal collide.
std::uint64_t NameHash(std::string_view name, std::uint64_t seed = 0) {
    std::uint64_t hash = 14695981039346656037ull ^ (seed * 0x9E3779B97F4A7C15ull);
    for (char c : Trim(name)) hash = (hash ^ static_cast<unsigned char>(AsciiLower(c))) * 1099511628211ull;
    return hash;
}

enum class LineKind { Blank, Section, Key, Other };

// One line of the file, kept as offsets into the original text so that an edit
// can splice the text around it without reformatting anything.
struct Line {
    LineKind kind = LineKind::Other;
    std::size_t begin = 0;       // first byte of the line
    std::size_t contentEnd = 0;  // end of the text, before its line end
    std::size_t next = 0;        // start of the following line
    std::size_t nameBegin = 0;   // section or key name, blanks around it removed
    std::size_t nameEnd = 0;
    std::size_t valueBegin = 0;  // key lines: where the trimmed value starts
    std::size_t valueEnd = 0;    // key lines: where the trimmed value ends
};

// Sections and keys found by the hash of their name, then confirmed by name;
// entries of equal hash stay in file order so that the first one wins.
struct NameEntry {
    std::uint64_t hash;
    std::size_t line;
    std::size_t end;  // sections: the line after the section's last
    bool operator<(const NameEntry& other) const { return hash != other.hash ? hash < other.hash : line < other.line; }
};

// Lines [header, end) of a section; the header is at header.
struct SectionRange {
    std::size_t header;
    std::size_t end;
};

// A file's text with its lines and the indexes of its sections and keys.
class Parsed {
public:
    std::string content;
    std::vector<Line> lines;

    std::string_view Name(const Line& line) const {
        return std::string_view(content).substr(line.nameBegin, line.nameEnd - line.nameBegin);
    }
    std::string_view Value(const Line& line) const {
        return std::string_view(content).substr(line.valueBegin, line.valueEnd - line.valueBegin);
    }

    // Splits the content into lines and indexes them; the containers keep
    // their storage, so parsing a file of the same size again allocates nothing.
    void Parse() {
        lines.clear();
        sections_.clear();
        keys_.clear();
        std::size_t header = 0;
        bool inSection = false;
        std::size_t pos = 0;
        while (pos < content.size()) {
            Line line = ParseLine(pos);
            pos = line.next;
            if (line.kind == LineKind::Section) {
                if (inSection) sections_.back().end = lines.size();
                header = lines.size();
                inSection = true;
                sections_.push_back({NameHash(Name(line)), header, 0});
            } else if (line.kind == LineKind::Key && inSection) {
                keys_.push_back({NameHash(Name(line), header), lines.size(), 0});
            }
            lines.push_back(line);
        }
        if (inSection) sections_.back().end = lines.size();
        std::sort(sections_.begin(), sections_.end());
        std::sort(keys_.begin(), keys_.end());
    }

    // The first section with the wanted name; later sections of the same name
    // are never used. A section without a name (a "[]" line) is never found,
    // as by Windows' own functions.
    std::optional<SectionRange> FindSection(std::string_view name) const {
        if (Trim(name).empty()) return std::nullopt;
        const std::uint64_t hash = NameHash(name);
        auto it = std::lower_bound(sections_.begin(), sections_.end(), NameEntry{hash, 0, 0});
        for (; it != sections_.end() && it->hash == hash; ++it) {
            if (SameName(Name(lines[it->line]), name)) return SectionRange{it->line, it->end};
        }
        return std::nullopt;
    }

    std::optional<std::size_t> FindKey(SectionRange section, std::string_view key) const {
        const std::uint64_t hash = NameHash(key, section.header);
        auto it = std::lower_bound(keys_.begin(), keys_.end(), NameEntry{hash, 0, 0});
        for (; it != keys_.end() && it->hash == hash; ++it) {
            if (it->line > section.header && it->line < section.end && SameName(Name(lines[it->line]), key)) {
                return it->line;
            }
        }
        return std::nullopt;
    }

private:
    std::vector<NameEntry> sections_;
    std::vector<NameEntry> keys_;

    Line ParseLine(std::size_t pos) const {
        const std::string_view text(content);
        Line line;
        line.begin = pos;
        std::size_t end = pos;
        while (end < text.size() && !IsLineEnd(text[end])) ++end;
        line.contentEnd = end;
        line.next = end;
        if (line.next < text.size()) {
            line.next += (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ? 2 : 1;
        }

        std::size_t textBegin = line.begin;
        // Notepad may save with a UTF-8 byte-order mark; it is not part of the first line.
        if (textBegin == 0 && text.substr(0, 3) == "\xEF\xBB\xBF") textBegin = 3;
        const std::string_view trimmed = Trim(text.substr(textBegin, line.contentEnd - textBegin));
        const auto offset = [&](std::string_view part) { return static_cast<std::size_t>(part.data() - text.data()); };
        const auto setName = [&](std::string_view name) {
            name = Trim(name);
            line.nameBegin = offset(name);
            line.nameEnd = line.nameBegin + name.size();
        };

        if (trimmed.empty()) {
            line.kind = LineKind::Blank;
        } else if (std::size_t close = trimmed.rfind(']'); trimmed.front() == '[' && close != std::string_view::npos) {
            line.kind = LineKind::Section;
            setName(trimmed.substr(1, close - 1));
        } else if (std::size_t equals = trimmed.find('='); equals != std::string_view::npos) {
            line.kind = LineKind::Key;
            setName(trimmed.substr(0, equals));
            std::string_view value = trimmed.substr(equals + 1);
            while (!value.empty() && IsBlank(value.front())) value.remove_prefix(1);
            if (value.empty()) {
                // Nothing to replace: a new value goes after the spacing the user left.
                line.valueBegin = line.valueEnd = line.contentEnd;
            } else {
                line.valueBegin = offset(value);
                line.valueEnd = offset(trimmed) + trimmed.size();
            }
        }
        return line;
    }
};

// ------------------------------------------------------------------ the cache

// What identifies one version of a file: a rewrite in place changes the
// times, a replacement the inode.
struct Stamp {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    std::int64_t modified = 0;  // nanoseconds
    std::int64_t changed = 0;
    bool operator==(const Stamp&) const = default;
};

std::int64_t Nanoseconds(const timespec& t) { return static_cast<std::int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec; }

Stamp StampOf(const struct stat& info) {
    return {info.st_dev, info.st_ino, info.st_size, Nanoseconds(info.st_mtim), Nanoseconds(info.st_ctim)};
}

// The clock file times are taken from: a change made at or after a moment of
// it gets a time no earlier than that moment.
std::int64_t Now() {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME_COARSE, &now);
    return Nanoseconds(now);
}

// A rewrite of the same size within one tick of the file clock keeps the
// whole stamp. So a stamp is trusted only once the clock has passed it since
// its content was read; until then each read compares the bytes. File
// systems that keep times to the millisecond or coarser (FAT's two seconds)
// are given two seconds.
constexpr std::int64_t kCoarseTimesMargin = 2'000'000'000;

enum class FileState { Missing, Read, Failed };

// The last file read, parsed once per change: reads are answered from it for
// as long as the file's stamp stays the same.
struct Cache {
    std::mutex lock;
    std::string path;  // native path the content came from; empty: nothing cached
    Stamp stamp;
    std::int64_t checkedAt = 0;  // the content was the file's at this time
    Parsed parsed;
    std::string scratch;  // the file read again, to compare

    bool Trusted(const Stamp& now) const {
        if (!(now == stamp)) return false;
        const bool coarse = stamp.modified % 1'000'000 == 0 && stamp.changed % 1'000'000 == 0;
        return std::max(stamp.modified, stamp.changed) + (coarse ? kCoarseTimesMargin : 0) < checkedAt;
    }
};

Cache& TheCache() {
    static Cache cache;
    return cache;
}

// The trainer hands us Windows paths such as ".\Dustveil.ini".
void NativePath(const char* path, std::string& out) {
    out.assign(path);
    std::replace(out.begin(), out.end(), '\\', '/');
}

// The whole file, into storage that is kept from one read to the next; its
// size as last seen is only a hint, the file may grow while being read.
bool ReadAll(int fd, std::size_t sizeHint, std::string& out) {
    out.resize(sizeHint + 1);
    std::size_t used = 0;
    for (;;) {
        if (used == out.size()) out.resize(used + 65536);
        const ssize_t n = ::read(fd, out.data() + used, out.size() - used);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) break;
        used += static_cast<std::size_t>(n);
    }
    out.resize(used);
    return true;
}

// Brings the cache up to the file at the path: parses only when its content
// changed. Holds the cache's lock.
FileState Refresh(Cache& cache, const char* path, std::string& native, struct stat& info) {
    NativePath(path, native);
    const std::int64_t before = Now();
    if (::stat(native.c_str(), &info) != 0) {
        cache.path.clear();
        return errno == ENOENT ? FileState::Missing : FileState::Failed;
    }
    // A directory or device under the settings name is not a settings file;
    // reading one would only produce garbage or an error later.
    if (!S_ISREG(info.st_mode)) {
        cache.path.clear();
        errno = S_ISDIR(info.st_mode) ? EISDIR : EINVAL;  // why a write fails, for its notice
        return FileState::Failed;
    }
    const bool samePath = cache.path == native;
    if (samePath && cache.Trusted(StampOf(info))) return FileState::Read;

    const int fd = ::open(native.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 || ::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) ||
        !ReadAll(fd, static_cast<std::size_t>(info.st_size), cache.scratch)) {
        if (fd >= 0) ::close(fd);
        cache.path.clear();
        return FileState::Failed;
    }
    ::close(fd);
    cache.stamp = StampOf(info);
    cache.checkedAt = before;
    if (samePath && cache.scratch == cache.parsed.content) return FileState::Read;
    cache.path = native;
    cache.parsed.content.swap(cache.scratch);
    cache.parsed.Parse();
    return FileState::Read;
}

// ---------------------------------------------------------------- reading

// The key's value with matching quotes around it removed.
std::optional<std::string_view> LookUp(const Parsed& file, const char* section, const char* key) {
    std::optional<SectionRange> range = file.FindSection(section);
    if (!range) return std::nullopt;
    std::optional<std::size_t> index = file.FindKey(*range, key);
    if (!index) return std::nullopt;
    std::string_view value = file.Value(file.lines[*index]);
    if (value.size() > 1 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
        value = value.substr(1, value.size() - 2);
    }
    return value;
}

// Without a section: every section's name; without a key: the names of the
// section's keys that have a value, comments (";") left out. Each name is
// terminated, and the list ends with one more terminator. Returns the
// characters copied, the last terminator not counted.
std::uint32_t ListNames(const Parsed* file, const char* section, char* buffer, std::uint32_t size) {
    if (size < 2) return 0;
    buffer[1] = '\0';
    std::uint32_t used = 0;
    bool full = false;
    const auto add = [&](std::string_view name) {
        // Room for the name, its terminator and the list's.
        if (full || used + name.size() + 2 > size) {
            full = true;
            return;
        }
        std::memcpy(buffer + used, name.data(), name.size());
        used += static_cast<std::uint32_t>(name.size());
        buffer[used++] = '\0';
    };
    if (file != nullptr && section == nullptr) {
        for (const Line& line : file->lines)
            if (line.kind == LineKind::Section && !file->Name(line).empty()) add(file->Name(line));
    } else if (file != nullptr) {
        if (std::optional<SectionRange> range = file->FindSection(section)) {
            for (std::size_t i = range->header + 1; i < range->end; ++i) {
                const Line& line = file->lines[i];
                if (line.kind == LineKind::Key && file->Name(line).substr(0, 1) != ";") add(file->Name(line));
            }
        }
    }
    buffer[used] = '\0';
    return used;
}

// ---------------------------------------------------------------- writing

// The file's own line-ending style, so inserted lines match the rest. A file
// without any line break yet gets Windows' CRLF, like a new one.
std::string_view LineEnding(std::string_view content) {
    const std::size_t end = content.find_first_of("\r\n");
    if (end == std::string_view::npos) return "\r\n";
    if (content[end] == '\n') return "\n";
    return content.substr(end + 1, 1) == "\n" ? "\r\n" : "\r";
}

// The whole new file text for a write; nullopt when the file stays as it is.
std::optional<std::string> Edit(const Parsed& file, std::string_view section, const char* key, const char* value) {
    const std::string& content = file.content;
    const std::vector<Line>& lines = file.lines;
    std::optional<SectionRange> range = file.FindSection(section);

    if (key == nullptr) {
        if (!range) return std::nullopt;
        std::size_t from = lines[range->header].begin;
        std::size_t to = range->end < lines.size() ? lines[range->end].begin : content.size();
        return content.substr(0, from) + content.substr(to);
    }

    std::optional<std::size_t> index;
    if (range) index = file.FindKey(*range, key);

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

// The file a path names once its symbolic links are followed, so that a
// linked settings file is written where it lives. A dangling link names the
// file to create.
std::string FollowLinks(std::string path) {
    for (int hops = 0; hops < 40; ++hops) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) break;
        std::string target(static_cast<std::size_t>(info.st_size > 0 ? info.st_size : 255) + 1, '\0');
        const ssize_t n = ::readlink(path.c_str(), target.data(), target.size());
        if (n <= 0 || static_cast<std::size_t>(n) >= target.size()) break;
        target.resize(static_cast<std::size_t>(n));
        if (target.front() != '/') {
            const std::size_t slash = path.rfind('/');
            if (slash != std::string::npos) target = path.substr(0, slash + 1) + target;
        }
        path = std::move(target);
    }
    return path;
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string BaseName(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Temporary files are named "<file>.tmp.<letters>", made new for each write
// and locked while written. One whose lock is free was left by a write that
// never finished (its process is gone, and the lock with it): removed.
// Folders, links and files of other names are left alone.
void RemoveLeftovers(const std::string& folder, const std::string& base) {
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) return;
    const std::string prefix = base + ".tmp";
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name(entry->d_name);
        if (name.substr(0, prefix.size()) != prefix) continue;
        if (name.size() != prefix.size() && name[prefix.size()] != '.') continue;
        const int fd = ::openat(::dirfd(dir), entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat info {};
        if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            ::unlinkat(::dirfd(dir), entry->d_name, 0);
        }
        ::close(fd);
    }
    ::closedir(dir);
}

// A new temporary file beside the target, created (never an existing file or
// link followed) and locked; -1 when none can be made.
int CreateTemp(const std::string& target, std::string& temp) {
    static std::uint64_t counter = 0;
    constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::uint64_t seed = static_cast<std::uint64_t>(Now()) ^ (static_cast<std::uint64_t>(::getpid()) << 32) ^
                             (++counter * 0x9E3779B97F4A7C15ull);
        temp = target + ".tmp.";
        for (int i = 0; i < 8; ++i, seed /= 36) temp += kLetters[seed % 36];
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            return -1;
        }
        // Another write's clean-up may have taken it between creating and locking.
        struct stat info {};
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &info) == 0 && info.st_nlink > 0) return fd;
        ::close(fd);
    }
    return -1;
}

bool WriteAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Writes beside the target and renames over it, so a crash mid-write leaves
// either the old file or the new one, never a torn one. The folder is synced
// after the rename so that the new name survives a power cut too. Gives the
// stamp of the file written.
std::optional<Stamp> ReplaceFile(const std::string& path, const std::string& content, const struct stat* original) {
    const std::string target = FollowLinks(path);
    const std::string folder = FolderOf(target);
    RemoveLeftovers(folder, BaseName(target));
    std::string temp;
    const int fd = CreateTemp(target, temp);
    if (fd < 0) return std::nullopt;
    bool ok = WriteAll(fd, content);
    // Keep the permissions the user gave the settings file.
    if (ok && original != nullptr) ok = ::fchmod(fd, original->st_mode & 07777) == 0;
    ok = ok && ::fsync(fd) == 0;
    ok = ok && ::rename(temp.c_str(), target.c_str()) == 0;
    if (!ok) {
        // The write's own error, not the clean-up's, tells the player why.
        const int error = errno;
        ::unlink(temp.c_str());
        ::close(fd);
        errno = error;
        return std::nullopt;
    }
    // The new file is whole and in place whatever this gives: a folder that
    // cannot be synced (some file systems refuse) does not undo the write.
    if (const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    struct stat info {};
    const bool stamped = ::fstat(fd, &info) == 0;
    ::close(fd);
    if (!stamped) return Stamp{};
    return StampOf(info);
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

}  // namespace

std::uint32_t GetPrivateProfileStringA(const char* section, const char* key, const char* defaultText,
                                       char* buffer, std::uint32_t size, const char* path) {
    if (buffer == nullptr || size == 0) return 0;
    buffer[0] = '\0';
    Cache& cache = TheCache();
    std::lock_guard<std::mutex> hold(cache.lock);
    static std::string native;
    struct stat info {};
    const bool read = path != nullptr && Refresh(cache, path, native, info) == FileState::Read;
    if (section == nullptr || key == nullptr) return ListNames(read ? &cache.parsed : nullptr, section, buffer, size);

    std::optional<std::string_view> value;
    if (read) value = LookUp(cache.parsed, section, key);
    std::string_view text;
    if (value) {
        text = *value;
    } else if (defaultText != nullptr) {
        // Wine drops the default's trailing spaces, and only those.
        text = defaultText;
        while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    }
    std::size_t count = std::min<std::size_t>(text.size(), size - 1);
    if (count > 0) std::memcpy(buffer, text.data(), count);  // a null default has no data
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
    Cache& cache = TheCache();
    std::lock_guard<std::mutex> hold(cache.lock);
    std::string native;
    struct stat original {};
    const FileState state = Refresh(cache, path, native, original);
    if (state == FileState::Failed) return 0;
    // Removing something from a file that does not exist changes nothing.
    if (state == FileState::Missing && (key == nullptr || value == nullptr)) return 1;
    // A file its owner may not write is read-only, as Windows' read-only
    // attribute: it stays as the player set it and the write fails. Judged by
    // the permission bits, not by access(), which lets root write anything.
    if (state == FileState::Read && (original.st_mode & S_IWUSR) == 0) {
        errno = EACCES;
        return 0;
    }
    if (state == FileState::Missing) {
        cache.parsed.content.clear();
        cache.parsed.Parse();
    }

    std::optional<std::string> updated = Edit(cache.parsed, section, key, value);
    if (!updated || *updated == cache.parsed.content) return 1;
    const std::int64_t before = Now();
    std::optional<Stamp> written = ReplaceFile(native, *updated, state == FileState::Read ? &original : nullptr);
    if (!written) return 0;
    // Our own write is the file's new text: parsed now, not read back.
    cache.path = native;
    cache.stamp = *written;
    cache.checkedAt = before;
    cache.parsed.content = std::move(*updated);
    cache.parsed.Parse();
    return 1;
}

#endif  // _WIN32
