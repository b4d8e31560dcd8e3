/*
 * Replays a fixed table of small settings files against the private-profile functions and turns
 * each answer into a line of text, so that two implementations can be compared by their reports.
 * For each case RunIniCases puts the file down byte for byte, runs the operations in order, and
 * lets Contents read back what the file then holds. The operations of a case share case.ini in the
 * working directory, so a read sees the writes before it and their order matters. The file is
 * removed before each case, which keeps one case from affecting the next.
 */
#include "ini_cases.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#ifdef _WIN32
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#else
#include "settings/private_profile.h"
#endif

namespace {

// The leading ".\" is needed: Windows looks for a bare file name in its own directory, not in the
// working directory. The streams and filesystem calls use the plain name, because on Linux a
// backslash would be part of it.
constexpr const char* kPath = ".\\case.ini";
constexpr const char* kFile = "case.ini";

// One operation of a case; the kind decides which of the later fields count, and the helpers below
// fill in the rest.
struct Op {
    enum Kind { Text, Int, Write } kind;
    const char* section;
    const char* key;
    const char* text = nullptr;  // default text, or the value written
    int number = 0;              // default number
    // The size includes the terminating zero, so 255 holds 254 characters and the 10 used in one
    // case holds nine.
    unsigned size = 255;         // buffer size for Text
};

struct Case {
    // Starts each report line. The differential test groups lines by the text before the first
    // bar, so names must be unique and contain no bar.
    const char* name;
    // A borrowed pointer, as in Op: the text has to outlive the table, as literals and kLongValues
    // do.
    const char* file;  // null: no file
    std::vector<Op> ops;
};

Op Text(const char* s, const char* k, const char* def, unsigned size = 255) { return {Op::Text, s, k, def, 0, size}; }
Op Int(const char* s, const char* k, int def) { return {Op::Int, s, k, nullptr, def}; }
Op Write(const char* s, const char* k, const char* value) { return {Op::Write, s, k, value}; }

// 254 characters just fill the default buffer along with the zero, while 300 do not fit. Both
// strings must stand above kLongValues, since globals in one file are initialised in order.
const std::string k254(254, 'a');
const std::string k300(300, 'b');
const std::string kLongValues = "[Long]\r\nv254=" + k254 + "\r\nv300=" + k300 + "\r\nn300=" + std::string(300, '7') + "\r\n";

const std::vector<Case>& Cases() {
    // Built on the first call, when kLongValues must already exist because its c_str() is stored
    // here. Some files end without a line break on purpose, so that a write has to cope with an
    // unfinished last line. The blank in "\x1a c=3" ends the hex escape, which would otherwise
    // swallow the c as a further digit.
    static const std::vector<Case> cases = {
        {"names ignore letter case and blanks", "[Hotkeys]\r\n  Open/Close Trainer  =  114  \r\n[ Menu Position ]\r\nPosition X=0.5\r\n",
         {Text("Hotkeys", "Open/Close Trainer", "d"), Text("hotkeys", "OPEN/CLOSE TRAINER", "d"),
          Text("  HotKeys ", " open/close trainer\t", "d"), Int("HOTKEYS", "open/close trainer", 0),
          Text("Menu Position", "position x", "d"), Text("menu position", "Position X", "d")}},
        {"missing file", nullptr,
         {Text("S", "k", "default"), Text("S", "k", "padded   "), Text("S", "k", ""), Int("S", "k", 150), Int("S", "k", -3)}},
        {"missing section and key", "[S]\r\nk=v\r\n",
         {Text("T", "k", "no section"), Text("S", "x", "no key"), Int("T", "k", 5), Int("S", "x", 6)}},
        {"empty values", "[S]\r\nempty=\r\nblank=   \r\n",
         {Text("S", "empty", "d"), Text("S", "blank", "d"), Int("S", "empty", 7), Int("S", "blank", 8)}},
        {"a key line without equals", "[S]\r\nlonely\r\nk=v\r\n",
         {Text("S", "lonely", "d"), Int("S", "lonely", 9), Text("S", "k", "d")}},
        {"quoted values", "[S]\r\ndouble=\"quoted text\"\r\nsingle='single'\r\nopen=\"open\r\nmixed=\"mixed'\r\ninner=a\"b\"c\r\nlone=\"\r\nnum=\"42\"\r\n",
         {Text("S", "double", "d"), Text("S", "single", "d"), Text("S", "open", "d"), Text("S", "mixed", "d"),
          Text("S", "inner", "d"), Text("S", "lone", "d"), Int("S", "num", 1)}},
        {"comment lines", "; top comment\r\n[S]\r\n;k=1\r\n#h=2\r\nk=3\r\n; note\r\n# hash\r\n",
         {Text("S", ";k", "d"), Text("S", "#h", "d"), Text("S", "k", "d"), Text("S", "; note", "d"),
          Text("S", "# hash", "d")}},
        {"values of 254 and 300 characters", kLongValues.c_str(),
         {Text("Long", "v254", "d"), Text("Long", "v300", "d"), Text("Long", "v300", "d", 10), Int("Long", "n300", 4)}},
        {"duplicate keys", "[S]\r\nk=first\r\nk=second\r\n",
         {Text("S", "k", "d"), Write("S", "k", "third"), Text("S", "k", "d")}},
        {"a section that appears twice", "[S]\r\na=1\r\n[T]\r\nb=2\r\n[s]\r\na=3\r\nc=4\r\n",
         {Text("S", "a", "d"), Text("S", "c", "d"), Write("S", "c", "5"), Write("S", "a", "6"), Text("S", "c", "d"),
          Text("S", "a", "d")}},
        {"a new key into an existing section", "[S]\r\na=1\r\n\r\n[T]\r\nb=2\r\n",
         {Write("S", "new", "fresh"), Write(" s ", " Other ", "x"), Text("S", "new", "d"), Text("S", "other", "d")}},
        {"replacing a value", "[S]\r\na=1\r\nb = spaced \r\n",
         {Write("S", "A", "changed"), Write("S", "b", "  leading"), Write("S", "c", "trailing  "), Text("S", "a", "d"),
          Text("S", "b", "d"), Text("S", "c", "d")}},
        {"writing a missing file and section", nullptr,
         {Write("Menu Position", "Position X", "0.030000"), Write("Red", "Red", "255"),
          Text("Menu Position", "Position X", "d")}},
        {"lines ended by CR alone", "[S]\ra=1\rb = two \r\r[T]\rc=3\r",
         {Text("S", "a", "d"), Text("S", "b", "d"), Text("T", "c", "d"), Int("T", "c", 0), Write("S", "a", "9"),
          Write("S", "new", "n"), Write("U", "u", "x"), Text("S", "a", "d"), Text("S", "new", "d")}},
        {"lines ended by LF CR and by CR CR LF", "[S]\n\ra=1\n\rb=2\r\r\n[T]\r\r\nc=3",
         {Text("S", "a", "d"), Text("S", "b", "d"), Text("T", "c", "d"), Write("T", "c", "4"), Write("S", "z", "5"),
          Text("T", "c", "d")}},
        {"line ends mixed in one file", "[S]\na=1\rb=2\r\nc=3\n\n\r\rd=4\r[T]\ne=5",
         {Text("S", "a", "d"), Text("S", "b", "d"), Text("S", "c", "d"), Text("S", "d", "d"), Text("T", "e", "d"),
          Write("S", "b", "20"), Write("T", "f", "6")}},
        {"a CR before the first line and at the end", "\r[S]\r\nk=v\r\n\r",
         {Text("S", "k", "d"), Write("S", "k", "w"), Write("S", "j", "x")}},
        {"blanks Wine trims", "[S]\n\va=1\v\n\fb=2\f\n\x1a c=3\x1a\n\x1a[\vT\f]\x1a\nd = 4 \x1a\n",
         {Text("S", "a", "d"), Text("S", "b", "d"), Text("S", "c", "d"), Text("T", "d", "d"), Text("S", "x", "tab\t "),
          Text("S", "x", "vt\v "), Text("S", "x", "spaces   ")}},
        {"a section without a name", "[]\r\nk=under empty\r\n[ ]\r\nb=under blank\r\n[S]\r\nk=v\r\n",
         {Text("", "k", "d"), Text(" ", "b", "d"), Int("", "k", 5), Text("S", "k", "d")}},
        {"integer reading", "[I]\r\na=12abc\r\nb=-7\r\nc=0x10\r\nd= 42\r\ne=+1\r\nf=abc\r\ng=4294967297\r\nh=0X1f\r\ni=010\r\nj=-0x10\r\n",
         {Int("I", "a", 99), Int("I", "b", 99), Int("I", "c", 99), Int("I", "d", 99), Int("I", "e", 99), Int("I", "f", 99),
          Int("I", "g", 99), Int("I", "h", 99), Int("I", "i", 99), Int("I", "j", 99)}},
    };
    return cases;
}

// Keeps a value on one line and free of the bar that separates fields: a tab becomes \x09 and a
// bar \x7C. The length is passed in so that zeros within it are shown and do not end the text.
std::string Escape(const char* text, std::size_t length) {
    std::string out;
    for (std::size_t i = 0; i < length; ++i) {
        // Without the unsigned type a byte such as 0xE9 could be negative and print as more than
        // two hex digits.
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '\0') {
            out += "\\0";
        } else if (c < 0x20 || c >= 0x7F || c == '\\' || c == '|') {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            out += hex;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

// The names in a double-zero-terminated list.
std::vector<std::string> Names(const char* list, std::size_t length) {
    std::vector<std::string> names;
    // Each step passes a name and its zero, so "S", zero, "T", zero gives two names whether the
    // length is 3 or 4. Stopping by length and not at an empty string lets a nameless section
    // through.
    for (std::size_t i = 0; i < length;) {
        std::string name(list + i);
        i += name.size() + 1;
        names.push_back(name);
    }
    return names;
}

// What the file holds, read back through the same functions.
void Contents(const Case& c, std::string& report) {
    std::vector<char> list(8192);
    // A null section asks for the names of the sections, and the null key further down for the
    // keys within one.
    const auto sectionsLength = GetPrivateProfileStringA(nullptr, nullptr, "", list.data(), 8192, kPath);
    for (const std::string& section : Names(list.data(), sectionsLength)) {
        std::vector<char> keys(8192);
        const auto keysLength = GetPrivateProfileStringA(section.c_str(), nullptr, "", keys.data(), 8192, kPath);
        std::string line = std::string(c.name) + "|holds [" + section + "]|";
        for (const std::string& key : Names(keys.data(), keysLength)) {
            char value[255] = {};
            // The "?" default shows a key that is listed but not found by its name, as distinct
            // from one with an empty value. Values longer than 254 characters appear cut.
            const auto n = GetPrivateProfileStringA(section.c_str(), key.c_str(), "?", value, sizeof value, kPath);
            line += key + "=" + Escape(value, n) + ";";
        }
        report += line + "\n";
    }
}

}  // namespace

std::string RunIniCases() {
    std::string report;
    for (const Case& c : Cases()) {
        std::error_code ec;
        // The error_code overload does not throw. The removal matters most for cases without a
        // file, which must not find the one left by the case before.
        std::filesystem::remove(kFile, ec);
        if (c.file != nullptr) {
            // Binary mode stops Windows from turning each LF into CR LF, which would spoil the
            // cases about line ends. The stream closes with this block, before the first operation
            // opens the file.
            std::ofstream out(kFile, std::ios::binary | std::ios::trunc);
            out << c.file;
        }
        int index = 0;
        bool wrote = false;
        for (const Op& op : c.ops) {
            std::string line = std::string(c.name) + "|" + std::to_string(++index) + " ";
            switch (op.kind) {
                case Op::Text: {
                    // The 16 extra bytes take up a small overrun of the stated size. The '#'
                    // filling would show in the report if the function returned a count reaching
                    // past what it wrote.
                    std::vector<char> buffer(op.size + 16, '#');
                    const auto n = GetPrivateProfileStringA(op.section, op.key, op.text, buffer.data(), op.size, kPath);
                    line += std::string("text [") + op.section + "] " + op.key + "|" + std::to_string(n) + " \"" +
                            Escape(buffer.data(), n) + "\"";
                    break;
                }
                case Op::Int: {
                    const auto v = GetPrivateProfileIntA(op.section, op.key, op.number, kPath);
                    // The cast makes results print alike whatever integer type the function
                    // returns: Windows' is unsigned, and would print -3 as 4294967293.
                    line += std::string("int [") + op.section + "] " + op.key + "|" +
                            std::to_string(static_cast<std::int32_t>(v));
                    break;
                }
                case Op::Write: {
                    const auto ok = WritePrivateProfileStringA(op.section, op.key, op.text, kPath);
                    // The value is appended as a string, so a Write must not carry a null text.
                    line += std::string("write [") + op.section + "] " + op.key + "=" + op.text + "|" +
                            (ok ? "ok" : "failed");
                    wrote = true;
                    break;
                }
            }
            report += line + "\n";
        }
        // Skipped only when the case began without a file and wrote nothing, as there is nothing
        // to list.
        if (wrote || c.file != nullptr) Contents(c, report);
    }
    std::error_code ec;
    std::filesystem::remove(kFile, ec);
    return report;
}
