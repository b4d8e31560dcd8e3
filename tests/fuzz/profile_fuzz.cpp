// libFuzzer target: any bytes as Dustveil.ini. Every key of the layout is read
// through every read function, then a few of them are written and read back.
// Nothing may crash or touch memory it should not (AddressSanitizer), each
// answer must keep the functions' contracts, a value written must read back,
// no other key may change, and the file must change only where the value
// goes.
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "settings/layout.h"
#include "settings/private_profile.h"

namespace {

constexpr std::uint32_t kValueSize = 255;  // the trainer's buffers

struct Key {
    const char* section;
    const char* key;
};

std::vector<Key> LayoutKeys() {
    std::vector<Key> keys;
    for (const Setting& s : AllSettings()) keys.push_back({s.section, s.key});
    for (const ColourSection& c : kColourSections) {
        for (const char* key : {"Red", "Green", "Blue", "Opacity"}) keys.push_back({c.section, key});
    }
    return keys;
}

void Require(bool ok, const char* what, const Key& key = {"", ""}) {
    if (ok) return;
    std::fprintf(stderr, "profile_fuzz: %s ([%s] %s)\n", what, key.section, key.key);
    std::abort();
}

// The file lives in a folder of its own, in memory where there is one,
// removed when the fuzzer exits; the folders of fuzzers that stopped on a
// failure are removed by the next one. The working folder stays libFuzzer's:
// it names its corpus folders from there.
std::filesystem::path WorkFolder;
std::string ProfileFile;  // the native path
std::string ProfilePath;  // the same, the Windows way

void MakeWorkFolder() {
    namespace fs = std::filesystem;
    const fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    const std::string prefix = "dustveil-fuzz-";
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(base, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(prefix, 0) != 0) continue;
        const long pid = std::strtol(name.c_str() + prefix.size(), nullptr, 10);
        if (pid > 0 && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) fs::remove_all(entry.path(), ec);
    }
    WorkFolder = base / (prefix + std::to_string(::getpid()));
    fs::create_directories(WorkFolder);
    ProfileFile = (WorkFolder / "Dustveil.ini").string();
    ProfilePath = WorkFolder.string() + "\\Dustveil.ini";
    std::atexit([] {
        std::error_code ec;
        fs::remove_all(WorkFolder, ec);
    });
}

void WriteFile(const std::uint8_t* data, std::size_t size) {
    const int fd = ::open(ProfileFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    Require(fd >= 0, "cannot create the file");
    Require(size == 0 || ::write(fd, data, size) == static_cast<ssize_t>(size), "cannot write the file");
    ::close(fd);
}

std::string ReadFile() {
    std::string text;
    if (std::FILE* file = std::fopen(ProfileFile.c_str(), "rb")) {
        char chunk[4096];
        for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, file)) > 0;) text.append(chunk, n);
        std::fclose(file);
    }
    return text;
}

// The default the reads pass: no value can hold a line end, so this text
// means the key is missing.
constexpr const char* kMissing = "\r";

// A read into a buffer with guard bytes past its size: the count, the
// terminator and the guard are checked. Gives the text read.
std::string Read(const Key& key, std::uint32_t size) {
    constexpr char kGuard = '\x5A';
    char buffer[kValueSize + 16];
    std::memset(buffer, kGuard, sizeof buffer);
    const std::uint32_t n = GetPrivateProfileStringA(key.section, key.key, kMissing, buffer, size, ProfilePath.c_str());
    Require(n < size, "count not below the buffer size", key);
    Require(buffer[n] == '\0', "no terminator after the count", key);
    for (std::size_t i = size; i < sizeof buffer; ++i) Require(buffer[i] == kGuard, "wrote past the buffer", key);
    return std::string(buffer, n);
}

// Everything the read functions say about one key: its text with a full
// buffer, the same cut by a small one, and its integer reading, which is the
// default when the key is missing or empty.
std::string ReadEveryWay(const Key& key, std::uint32_t smallSize) {
    const std::string text = Read(key, kValueSize);
    Require(Read(key, smallSize) == text.substr(0, smallSize - 1), "a small buffer gives more than a prefix", key);
    const std::uint32_t number = GetPrivateProfileIntA(key.section, key.key, 7, ProfilePath.c_str());
    if (text == kMissing || text.empty()) Require(number == 7, "no value, yet not the integer default", key);
    return text;
}

// A list of names, each terminated, the list ending with one more terminator
// inside the buffer.
void CheckList(const char* section) {
    constexpr std::uint32_t kSize = 4096;
    static char buffer[kSize + 16];
    std::memset(buffer, '\x5A', sizeof buffer);
    const std::uint32_t n = GetPrivateProfileStringA(section, nullptr, "", buffer, kSize, ProfilePath.c_str());
    Require(n + 1 < kSize || n == 0, "list longer than its buffer");
    Require(buffer[n] == '\0' && (n == 0 || buffer[n - 1] == '\0'), "list not ended by two terminators");
    for (std::size_t i = kSize; i < sizeof buffer; ++i) Require(buffer[i] == '\x5A', "list wrote past the buffer");
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r' || c == '\n' || c == '\x1a';
}

// What a written value reads back as, by the functions' contract: blanks
// around it dropped, then one pair of matching quotes, then cut to the buffer.
std::string ReadsBackAs(std::string_view value) {
    while (!value.empty() && IsBlank(value.front())) value.remove_prefix(1);
    while (!value.empty() && IsBlank(value.back())) value.remove_suffix(1);
    if (value.size() > 1 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
        value = value.substr(1, value.size() - 2);
    }
    return std::string(value.substr(0, kValueSize - 1));
}

// Values to write: the trainer's own forms, hostile ones, and bytes of the
// input itself (a value written through these functions holds no line end).
std::string ValueFor(std::uint64_t choice, const std::uint8_t* data, std::size_t size) {
    static const char* const kValues[] = {"True",      "False",  "0.030000", "-7",         "0x71",        "",
                                          "   ",       "  lead", "trail \t", "\"quoted\"", "'q'",         "\"",
                                          "[Toggles]", "a=b",    "; note",   "\x1a\v\f",   "\xEF\xBB\xBF"};
    constexpr std::size_t kFixed = sizeof kValues / sizeof kValues[0];
    if (choice % 4 != 0) return kValues[(choice / 4) % kFixed];
    std::string value;
    const std::size_t from = size == 0 ? 0 : (choice / 4) % size;
    const std::size_t length = (choice & 0x100) != 0 ? 300 : 40;
    for (std::size_t i = from; i < size && value.size() < length; ++i) {
        const char c = static_cast<char>(data[i]);
        if (c != '\r' && c != '\n' && c != '\0') value += c;
    }
    return value;
}

std::uint64_t Hash(const std::uint8_t* data, std::size_t size) {
    std::uint64_t hash = 14695981039346656037ull;
    for (std::size_t i = 0; i < size; ++i) hash = (hash ^ data[i]) * 1099511628211ull;
    return hash;
}

// Line ends as the functions count them: CR LF, CR and LF one each.
std::size_t LineEnds(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'))) ++count;
    }
    return count;
}

// The file after a write is the file before with one stretch replaced: the
// new stretch no longer than what was written with its key, its section and
// their line ends, the old one within one line. At most two lines are added
// (a section and its key), and one more line end where the file had none at
// its end.
void CheckOnlyOneStretchChanged(const std::string& before, const std::string& after, const Key& key,
                                const std::string& value) {
    std::size_t prefix = 0;
    while (prefix < before.size() && prefix < after.size() && before[prefix] == after[prefix]) ++prefix;
    std::size_t suffix = 0;
    while (suffix < before.size() - prefix && suffix < after.size() - prefix &&
           before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix]) {
        ++suffix;
    }
    const std::string_view removed = std::string_view(before).substr(prefix, before.size() - prefix - suffix);
    const std::size_t added = after.size() - prefix - suffix;
    Require(added <= std::strlen(key.section) + std::strlen(key.key) + value.size() + 9, "more text changed", key);
    Require(removed.find_first_of("\r\n") == std::string_view::npos, "a line end was removed", key);
    const bool endless = !before.empty() && before.back() != '\r' && before.back() != '\n';
    Require(LineEnds(after) <= LineEnds(before) + 2 + (endless ? 1 : 0), "more lines added", key);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool made = (MakeWorkFolder(), true);
    static const std::vector<Key> keys = LayoutKeys();
    (void)made;
    const std::uint64_t hash = Hash(data, size);
    WriteFile(data, size);

    std::vector<std::string> values;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        values.push_back(ReadEveryWay(keys[i], 1 + static_cast<std::uint32_t>((hash >> (i % 60)) % 12)));
    }
    CheckList(nullptr);
    for (const ColourSection& c : kColourSections) CheckList(c.section);
    for (const char* section : {section::Toggles, section::Numbers, section::Hotkeys, section::MenuPosition}) {
        CheckList(section);
    }

    for (int write = 0; write < 3; ++write) {
        const std::uint64_t choice = hash >> (write * 20);
        const Key& key = keys[choice % keys.size()];
        const std::string value = ValueFor(choice >> 7, data, size);
        const std::string before = ReadFile();
        Require(WritePrivateProfileStringA(key.section, key.key, value.c_str(), ProfilePath.c_str()) != 0,
                "write failed", key);
        const std::string after = ReadFile();
        CheckOnlyOneStretchChanged(before, after, key, value);
        Require(Read(key, kValueSize) == ReadsBackAs(value), "the value written reads back otherwise", key);
        for (std::size_t i = 0; i < keys.size(); ++i) {
            if (std::strcmp(keys[i].section, key.section) == 0 && std::strcmp(keys[i].key, key.key) == 0) {
                values[i] = ReadsBackAs(value);
            }
        }
    }
    for (std::size_t i = 0; i < keys.size(); ++i) {
        Require(Read(keys[i], kValueSize) == values[i], "a key changed that was not written", keys[i]);
    }
    return 0;
}
