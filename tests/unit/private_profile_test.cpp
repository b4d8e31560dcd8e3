// The Linux INI functions must read and write Dustveil.ini exactly as kernel32
// does on Windows, and must never spoil a file the user edited by hand.
#include "settings/private_profile.h"

#include "temp_folder.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The trainer always passes the settings path the Windows way.
constexpr const char* kPath = ".\\Dustveil.ini";
// The same file as kPath in the spelling that Linux file calls need. To them a backslash is an
// ordinary character in a name, so a test that writes through kPath and reads through kFile also
// proves that the path was translated.
constexpr const char* kFile = "Dustveil.ini";

// Each test runs in a fresh, empty folder of its own as the working directory.
class ProfileTest : public ::testing::Test {
protected:
    // Google Test builds a new fixture for each test, so this member is set up before the test
    // body runs and torn down after it. The helpers below use names relative to the working folder
    // and depend on that.
    TempFolder folder_;

    // Creates the file or empties and refills an existing one in place, which keeps its inode.
    // Binary mode and the matching one in ReadText pass CR and LF through unchanged. A failed
    // ASSERT here leaves this helper but not the calling test, which goes on with the failure
    // recorded.
    static void WriteText(const std::string& name, const std::string& text) {
        std::ofstream out(name, std::ios::binary);
        out << text;
        ASSERT_TRUE(out.good()) << name;
    }

    // A file that can't be opened gives an empty string and no failure of its own. Comparing the
    // result with non-empty text therefore also proves that the file exists.
    static std::string ReadText(const std::string& name) {
        std::ifstream in(name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // Names in the working folder, sorted; shows stray temporary files too.
    static std::vector<std::string> FolderEntries() {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(".")) {
            names.push_back(entry.path().filename().string());
        }
        // A directory iterator gives entries in no set order, so they are sorted before tests
        // compare the whole list with an expected one.
        std::sort(names.begin(), names.end());
        return names;
    }

    // Reads through the API under test, so after a write it also shows whether stale text is
    // served from memory. The buffer holds 255 characters and the terminator. The length check
    // would fail for name lists, whose inner terminators end strlen early, so those tests call the
    // function directly.
    static std::string GetString(const char* section, const char* key, const char* fallback) {
        char buffer[256];
        std::uint32_t count = GetPrivateProfileStringA(section, key, fallback, buffer, sizeof buffer, kPath);
        EXPECT_EQ(count, std::strlen(buffer));
        return buffer;
    }

};

// Works for any case struct that has a name member. Google Test requires these names to be unique
// within one instantiation and made of letters, digits or underscores, so a case name with a blank
// or a hyphen breaks the run.
template <typename Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
    return info.param.name;
}

// ---------------------------------------------------------------- reading text

struct ReadCase {
    const char* name;
    const char* file;  // nullptr: no file at all
    const char* section;
    const char* key;
    // Passed straight to the function, so it may be nullptr; the case NullDefaultIsEmpty expects
    // that to read as empty text.
    const char* fallback;
    const char* expected;
};

// Google Test prints the parameter with this operator when a test fails. Without it the report
// would show the raw bytes of the struct, which here are mostly pointers.
std::ostream& operator<<(std::ostream& out, const ReadCase& c) { return out << c.name; }

// Takes the folder and helpers from ProfileTest and GetParam from the interface. TestWithParam
// would not do as the second base, since it derives from Test itself and the class would then hold
// two Test bases.
class ProfileRead : public ProfileTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(ProfileRead, GivesValueOrDefault) {
    const ReadCase& c = GetParam();
    if (c.file != nullptr) WriteText(kFile, c.file);
    char buffer[256];
    // Filled with a visible character so that a terminator the function forgot can't be hidden by
    // a zero that happened to be in the array.
    std::memset(buffer, '#', sizeof buffer);
    std::uint32_t count = GetPrivateProfileStringA(c.section, c.key, c.fallback, buffer, sizeof buffer, kPath);
    EXPECT_STREQ(buffer, c.expected);
    // The returned count leaves out the terminator: the default "800" must give 3.
    EXPECT_EQ(count, std::strlen(c.expected));
}

// Each case must end in the default. The default is not trimmed like a value: trailing spaces go,
// but a tab stops the trimming, so "abc\t " becomes "abc\t", and leading blanks stay. A section
// with an empty or blank name can't be found, not even by asking for that same name.
const ReadCase kMissingParts[] = {
    {"NoFile", nullptr, "General", "Width", "800", "800"},
    {"EmptyFile", "", "General", "Width", "800", "800"},
    {"NoSection", "[Other]\nWidth=1\n", "General", "Width", "800", "800"},
    {"NoKey", "[General]\nHeight=1\n", "General", "Width", "800", "800"},
    {"KeyOnlyInOtherSection", "[Other]\nWidth=1\n[General]\nHeight=2\n", "General", "Width", "800", "800"},
    {"KeyBeforeAnySection", "Width=1\n[General]\n", "General", "Width", "800", "800"},
    {"KeyInLaterSection", "[General]\n[Other]\nWidth=1\n", "General", "Width", "800", "800"},
    {"SectionWithoutAName", "[]\nWidth=1\n", "", "Width", "800", "800"},
    {"SectionOfBlanksOnly", "[ ]\nWidth=1\n", " ", "Width", "800", "800"},
    {"SectionNamePrefix", "[Gen]\nWidth=1\n", "General", "Width", "800", "800"},
    {"SectionNameLonger", "[General2]\nWidth=1\n", "General", "Width", "800", "800"},
    {"KeyNamePrefix", "[General]\nWidt=1\n", "General", "Width", "800", "800"},
    {"NullDefaultIsEmpty", "[General]\n", "General", "Width", nullptr, ""},
    {"DefaultTrailingSpacesDropped", nullptr, "General", "Width", "abc  ", "abc"},
    {"DefaultTrailingTabKept", nullptr, "General", "Width", "abc\t ", "abc\t"},
    {"DefaultLeadingBlanksKept", nullptr, "General", "Width", "  abc", "  abc"},
};
// Turns each array entry into a test of its own, named like
// MissingParts/ProfileRead.GivesValueOrDefault/NoFile. A new case needs just a new row; a new
// array needs a line like this one or its cases never run.
INSTANTIATE_TEST_SUITE_P(MissingParts, ProfileRead, ::testing::ValuesIn(kMissingParts), CaseName<ReadCase>);

// Names match without regard to case and after blanks are trimmed from both the stored and the
// requested name. A header runs to the last closing bracket on its line, so "[a]b]" names the
// section "a]b", and text behind that bracket is ignored.
const ReadCase kNames[] = {
    {"SectionCase", "[GENERAL]\nWidth=1\n", "general", "Width", "x", "1"},
    {"KeyCase", "[General]\nWIDTH=1\n", "General", "width", "x", "1"},
    {"BlanksInsideBrackets", "[  General \t]\nWidth=1\n", "General", "Width", "x", "1"},
    {"BlanksAroundRequestedSection", "[General]\nWidth=1\n", " \tGeneral ", "Width", "x", "1"},
    {"BlanksAroundStoredKey", "[General]\n  Width \t = 1\n", "General", "Width", "x", "1"},
    {"BlanksAroundRequestedKey", "[General]\nWidth=1\n", "General", " Width\t", "x", "1"},
    {"IndentedHeader", "  \t[General]  \nWidth=1\n", "General", "Width", "x", "1"},
    {"TextAfterHeader", "[General] ; main\nWidth=1\n", "General", "Width", "x", "1"},
    {"NameEndsAtLastBracket", "[a]b]\nWidth=1\n", "a]b", "Width", "x", "1"},
    {"CrLfLines", "[General]\r\nWidth=1\r\n", "General", "Width", "x", "1"},
    {"LastLineWithoutNewline", "[General]\nWidth=1", "General", "Width", "x", "1"},
    {"Utf8ByteOrderMark", "\xEF\xBB\xBF[General]\nWidth=1\n", "General", "Width", "x", "1"},
    {"SecondSection", "[A]\nWidth=1\n[General]\nWidth=2\n", "General", "Width", "x", "2"},
};
INSTANTIATE_TEST_SUITE_P(Names, ProfileRead, ::testing::ValuesIn(kNames), CaseName<ReadCase>);

// Blanks are trimmed first, then one pair of equal quotes is taken off, and what was inside is
// left alone: "\" a \"" gives " a " with its blanks, and "\"\"x\"\"" gives "\"x\"". A single quote
// character is not a pair with itself and stays. An empty value counts as found, so the default is
// not used.
const ReadCase kValues[] = {
    {"BlanksAroundValueDropped", "[S]\nk = \t value \t \r\n", "S", "k", "x", "value"},
    {"InnerBlanksKept", "[S]\nk=a  b\n", "S", "k", "x", "a  b"},
    {"EmptyValueIsNotDefault", "[S]\nk=\n", "S", "k", "x", ""},
    {"BlankValueIsNotDefault", "[S]\nk=  \t\n", "S", "k", "x", ""},
    {"SemicolonIsPartOfValue", "[S]\nk=value ; note\n", "S", "k", "x", "value ; note"},
    {"EqualsIsPartOfValue", "[S]\nk=a=b\n", "S", "k", "x", "a=b"},
    {"DoubleQuotesRemoved", "[S]\nk=\"a b\"\n", "S", "k", "x", "a b"},
    {"SingleQuotesRemoved", "[S]\nk='a b'\n", "S", "k", "x", "a b"},
    {"BlanksInsideQuotesKept", "[S]\nk=\" a \"\n", "S", "k", "x", " a "},
    {"EmptyQuotes", "[S]\nk=\"\"\n", "S", "k", "x", ""},
    {"LoneQuoteKept", "[S]\nk=\"\n", "S", "k", "x", "\""},
    {"MismatchedQuotesKept", "[S]\nk=\"a'\n", "S", "k", "x", "\"a'"},
    {"QuoteOnlyAtStartKept", "[S]\nk=\"abc\n", "S", "k", "x", "\"abc"},
    {"QuoteOnlyAtEndKept", "[S]\nk=abc\"\n", "S", "k", "x", "abc\""},
    {"InnerQuotesKept", "[S]\nk=a\"b\"\n", "S", "k", "x", "a\"b\""},
    {"OnlyOuterQuotesRemoved", "[S]\nk=\"\"x\"\"\n", "S", "k", "x", "\"x\""},
};
INSTANTIATE_TEST_SUITE_P(Values, ProfileRead, ::testing::ValuesIn(kValues), CaseName<ReadCase>);

// A line counts as a key only if it has an equals sign and does not start with a semicolon or
// hash. The search covers the first section of that name and stops at the next header: with "[S]
// a=1 [s] b=2", asking for b gives the default although a later twin holds it.
const ReadCase kLineKinds[] = {
    {"BareWordIsNoValue", "[S]\nWidth\n", "S", "Width", "x", "x"},
    {"BareWordDoesNotHideLaterValue", "[S]\nWidth\nWidth=5\n", "S", "Width", "x", "5"},
    {"SemicolonCommentHidesKey", "[S]\n; Width=5\n", "S", "Width", "x", "x"},
    {"SemicolonCommentIsNoKey", "[S]\n; note\n", "S", "; note", "x", "x"},
    {"HashCommentHidesKey", "[S]\n# Width=5\n", "S", "Width", "x", "x"},
    {"HashCommentIsNoKey", "[S]\n#note\n", "S", "#note", "x", "x"},
    {"DuplicateKeyFirstWins", "[S]\nk=1\n K = 2\n", "S", "k", "x", "1"},
    {"DuplicateSectionFirstOnly", "[S]\na=1\n[s]\nb=2\n", "S", "b", "x", "x"},
    {"DuplicateSectionFirstIsRead", "[S]\na=1\n[s]\na=2\n", "S", "a", "x", "1"},
    {"UnclosedBracketIsNoHeader", "[S]\n[T\nk=1\n", "S", "k", "x", "1"},
};
INSTANTIATE_TEST_SUITE_P(LineKinds, ProfileRead, ::testing::ValuesIn(kLineKinds), CaseName<ReadCase>);

// Every mix of CR and LF ends lines, as Wine reads them; blank lines between
// are nothing.
const ReadCase kLineEnds[] = {
    {"CrOnly", "[A]\rk=1\r[S]\rj=0\rk=2\r", "S", "k", "x", "2"},
    {"CrOnlyNoEndAtLast", "[S]\rk=2", "S", "k", "x", "2"},
    {"LfCr", "[S]\n\rj=0\n\rk=2\n\r", "S", "k", "x", "2"},
    {"CrCrLf", "[S]\r\r\nj=0\r\r\nk=2\r\r\n", "S", "k", "x", "2"},
    {"MixedInOneFile", "[A]\nk=1\r[S]\r\nj=0\n\n\r\rk=2", "S", "k", "x", "2"},
    {"CrEndsValue", "[S]\rk= a b \rnext=1", "S", "k", "x", "a b"},
    {"CrBeforeFirstLine", "\r[S]\nk=2\n", "S", "k", "x", "2"},
    {"ByteOrderMarkThenCr", "\xEF\xBB\xBF\r[S]\rk=2", "S", "k", "x", "2"},
    {"ByteOrderMarkThenCrIsNoSection", "\xEF\xBB\xBF\rk=2\r[S]\r", "S", "k", "x", "x"},
    {"OtherBlanksTrimmed", "[\vS\f]\n\x1a k\t=\v 2 \f\x1a\n", "S", "k", "x", "2"},
};
// CR, LF and CR LF each end one line, so "\n\r" is a line end followed by an empty line. The byte
// order mark is skipped even when a CR follows it, and skipping it opens no section: the "k=2"
// right behind it still belongs to none. Vertical tab, form feed and the character 0x1A are
// trimmed like blanks.
INSTANTIATE_TEST_SUITE_P(LineEnds, ProfileRead, ::testing::ValuesIn(kLineEnds), CaseName<ReadCase>);

// ------------------------------------------------------------- buffer limits

struct BufferCase {
    const char* name;
    std::size_t valueLength;
    bool fromDefault;  // the text comes from the default instead of the file
    // The size told to the function, in bytes and with the terminator included.
    std::uint32_t size;
    // The count without the terminator: the smaller of valueLength and size - 1, or 0 when size is
    // 0. A length of 5 with size 5 gives 4.
    std::uint32_t expected;
};

std::ostream& operator<<(std::ostream& out, const BufferCase& c) { return out << c.name; }

class ProfileBuffer : public ProfileTest, public ::testing::WithParamInterface<BufferCase> {};

TEST_P(ProfileBuffer, CutsToSizeAndStaysInside) {
    const BufferCase& c = GetParam();
    std::string text;
    // The running alphabet makes a shifted or repeated piece visible in the comparison, which a
    // single repeated letter would not. It also holds no blanks or quotes that reading would
    // strip, so the length stays valueLength.
    for (std::size_t i = 0; i < c.valueLength; ++i) text += static_cast<char>('a' + i % 26);
    if (!c.fromDefault) WriteText(kFile, "[S]\nk=" + text + "\n");

    // Spare bytes behind the size the function is told about. They catch an overrun without
    // undefined behaviour, as long as it is no longer than this.
    constexpr std::size_t kGuard = 32;
    std::vector<char> buffer(c.size + kGuard, '#');
    std::uint32_t count =
        GetPrivateProfileStringA("S", "k", c.fromDefault ? text.c_str() : "", buffer.data(), c.size, kPath);

    EXPECT_EQ(count, c.expected);
    // With any room at all the text is cut and terminated, so reading it as a C string is valid.
    // With size 0 not even a terminator may be written, so the first byte must still be the
    // filler; the guard bytes make buffer[0] exist in that case.
    if (c.size > 0) {
        EXPECT_EQ(std::string(buffer.data()), text.substr(0, c.expected));
    } else {
        EXPECT_EQ(buffer[0], '#');
    }
    // Starts at c.size and not at the end of the text, because bytes between the terminator and
    // the size belong to the caller's buffer and may be overwritten.
    EXPECT_TRUE(std::all_of(buffer.begin() + c.size, buffer.end(), [](char b) { return b == '#'; }))
        << "wrote past the buffer";
}

// The cases sit on both sides of each limit: 254 characters just fit into 255 bytes, while 300 are
// cut to the same 254. The last case shows that a default is cut in the same way as a value from
// the file.
const BufferCase kBufferCases[] = {
    {"FitsExactly", 254, false, 255, 254},
    {"CutToSizeLessOne", 300, false, 255, 254},
    {"ShortValue", 5, false, 6, 5},
    {"OneTooLong", 5, false, 5, 4},
    {"RoomForTerminatorOnly", 5, false, 1, 0},
    {"SizeZeroTouchesNothing", 5, false, 0, 0},
    {"DefaultCutToo", 300, true, 255, 254},
};
INSTANTIATE_TEST_SUITE_P(Sizes, ProfileBuffer, ::testing::ValuesIn(kBufferCases), CaseName<BufferCase>);

// As on Windows: without a section, the sections' names; without a key, the
// section's keys; each name terminated, the list ending with a second one.
TEST_F(ProfileTest, NullNamesListWhatTheFileHolds) {
    // The file mixes in what a list must leave out: a commented key, a bare word and a section
    // without a name. The key j has an empty value and the section T has no keys, yet both are
    // listed.
    WriteText(kFile, "[S]\nk=1\n;c=2\nbare\nj=\n[]\nx=1\n[T]\n");
    struct NullCase {
        const char* section;
        const char* key;
        std::string list;
    };
    // The explicit length 4 is needed, because a string built from the literal alone would end at
    // the first terminator and hold just "S". With no section given the key is ignored, so the
    // first and third cases expect the same list.
    const NullCase cases[] = {{nullptr, "k", std::string("S\0T\0", 4)},
                              {"S", nullptr, std::string("k\0j\0", 4)},
                              {nullptr, nullptr, std::string("S\0T\0", 4)},
                              {"missing", nullptr, ""},
                              {"", nullptr, ""}};  // a section without a name is neither listed nor found
    for (const NullCase& c : cases) {
        char buffer[16];
        std::memset(buffer, '#', sizeof buffer);
        const auto n = GetPrivateProfileStringA(c.section, c.key, "d", buffer, sizeof buffer, kPath);
        // The count takes in the terminator after each name but not the one that closes the list:
        // "S" and "T" give 4, and the closing one is buffer[4]. A list that finds nothing has
        // count 0 and does not fall back to the default "d".
        EXPECT_EQ(std::string(buffer, n), c.list);
        EXPECT_EQ(buffer[n], '\0') << "the list's own terminator";
    }
    // No buffer means nothing to write to, whatever size is claimed: the call must return 0 and
    // not crash.
    EXPECT_EQ(GetPrivateProfileStringA("S", "k", "d", nullptr, 16, kPath), 0u);
}

TEST_F(ProfileTest, BackslashesSeparateFolders) {
    fs::create_directory("sub");
    WriteText("sub/Dustveil.ini", "[S]\nk=inner\n");
    char buffer[32];
    EXPECT_EQ(GetPrivateProfileStringA("S", "k", "d", buffer, sizeof buffer, ".\\sub\\Dustveil.ini"), 5u);
    EXPECT_STREQ(buffer, "inner");
}

TEST_F(ProfileTest, FolderInPlaceOfFileReadsAsMissing) {
    // On Linux, opening a folder for reading can succeed and just the later read fails. A
    // successful open is thus no proof of a readable file, and the default must still come back.
    fs::create_directory(kFile);
    EXPECT_EQ(GetString("S", "k", "d"), "d");
}

// ------------------------------------------------------------ reading numbers

struct IntCase {
    const char* name;
    const char* line;  // nullptr: the key is missing
    int fallback;
    // Unsigned like the function's result, so negative numbers appear modulo 2^32: -7 is expected
    // as 4294967289.
    std::uint32_t expected;
};

std::ostream& operator<<(std::ostream& out, const IntCase& c) { return out << c.name; }

class ProfileInt : public ProfileTest, public ::testing::WithParamInterface<IntCase> {};

TEST_P(ProfileInt, ConvertsLikeWindows) {
    const IntCase& c = GetParam();
    // The case supplies the whole line and not just the value, which lets it describe a bare "k"
    // without an equals sign. A missing key still gets a file with the section in it, so the
    // default comes from the key's absence alone.
    WriteText(kFile, std::string("[S]\n") + (c.line != nullptr ? c.line : "other=1") + "\n");
    EXPECT_EQ(GetPrivateProfileIntA("S", "k", c.fallback, kPath), c.expected);
}

// Digits are read up to the first one that does not fit the base: "0o18" gives 1 and "0b1021"
// gives binary 10, which is 2. The prefixes must be lower case; "0X1f" stops at the X and gives 0.
// Too large numbers wrap, so 4294967297, which is 2^32 + 1, gives 1. Text without digits gives 0,
// while an empty value gives the default.
const IntCase kIntCases[] = {
    {"Decimal", "k=123", 99, 123u},
    {"StopsAtLetters", "k=12abc", 99, 12u},
    {"StopsAtBlank", "k=12 34", 99, 12u},
    {"StopsAtNote", "k=5 ; five", 99, 5u},
    {"NoExponent", "k=1e3", 99, 1u},
    {"Negative", "k=-7", 99, static_cast<std::uint32_t>(-7)},
    {"Plus", "k=+1", 99, 1u},
    {"SignOnly", "k=-", 99, 0u},
    {"TwoSigns", "k=--5", 99, 0u},
    {"Letters", "k=abc", 99, 0u},
    {"Zero", "k=0", 99, 0u},
    {"LeadingZeroIsDecimal", "k=010", 99, 10u},
    {"Hex", "k=0x10", 99, 16u},
    {"UpperXIsNoPrefix", "k=0X1f", 99, 0u},  // as Windows reads it
    {"HexUpperDigits", "k=0xFF", 99, 255u},
    {"HexWithoutDigits", "k=0x", 99, 0u},
    {"NegativeHex", "k=-0x10", 99, 0xFFFFFFF0u},
    {"Octal", "k=0o17", 99, 15u},
    {"OctalStopsAtEight", "k=0o18", 99, 1u},
    {"UpperOIsNoPrefix", "k=0O17", 99, 0u},
    {"Binary", "k=0b101", 99, 5u},
    {"BinaryStopsAtTwo", "k=0b1021", 99, 2u},
    {"LargestUnsigned", "k=4294967295", 99, 4294967295u},
    {"PastIntMax", "k=2147483648", 99, 2147483648u},
    {"WrapsAround", "k=4294967297", 99, 1u},
    {"BlanksInsideQuotesSkipped", "k=\" 42\"", 99, 42u},
    {"Quoted", "k='7'", 99, 7u},
    {"EmptyGivesDefault", "k=", 99, 99u},
    {"EmptyQuotesGiveDefault", "k=\"\"", 99, 99u},
    {"BareWordGivesDefault", "k", 99, 99u},
    {"MissingGivesDefault", nullptr, -5, static_cast<std::uint32_t>(-5)},
};
INSTANTIATE_TEST_SUITE_P(Conversions, ProfileInt, ::testing::ValuesIn(kIntCases), CaseName<IntCase>);

// -------------------------------------------------------------------- writing

TEST_F(ProfileTest, WriteCreatesFileWithCrLf) {
    // The write functions report success as any non-zero number, so tests compare with 0 and never
    // with 1.
    EXPECT_NE(WritePrivateProfileStringA("General", "Width", "800", kPath), 0);
    EXPECT_EQ(ReadText(kFile), "[General]\r\nWidth=800\r\n");
    // Also proves ".\" meant the working folder and no temporary file was left.
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{kFile});
}

struct EditCase {
    const char* name;
    const char* before;
    const char* section;
    const char* key;    // nullptr: remove the section
    const char* value;  // nullptr: remove the key
    // The complete file, byte for byte, so a change to line ends or blanks elsewhere in it fails
    // the case too.
    const char* after;
    const char* readBack;  // the key's value afterwards; nullptr: the key is gone
};

std::ostream& operator<<(std::ostream& out, const EditCase& c) { return out << c.name; }

class ProfileEdit : public ProfileTest, public ::testing::WithParamInterface<EditCase> {};

TEST_P(ProfileEdit, ChangesOnlyWhatItMust) {
    const EditCase& c = GetParam();
    WriteText(kFile, c.before);
    EXPECT_NE(WritePrivateProfileStringA(c.section, c.key, c.value, kPath), 0);
    EXPECT_EQ(ReadText(kFile), c.after);
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{kFile});
    if (c.key != nullptr) {
        // The placeholder default tells a removed key from one with an empty value. A nullptr in
        // readBack must not reach the comparison as a string, hence the choice here. Reading right
        // after writing also checks that the reader does not keep the old text.
        EXPECT_EQ(GetString(c.section, c.key, "<none>"), c.readBack != nullptr ? c.readBack : "<none>");
    }
}

// EOL must be a string literal, since the pieces are joined by the compiler. The text holds decoys
// for a careless search: a Width inside a comment and another one in the section keys. The uneven
// blanks around 800 must outlive an edit.
#define HAND_EDITED(EOL)                                                                               \
    "; Dustveil settings" EOL EOL "[General]" EOL "  Width   =  800   " EOL "height=600" EOL           \
    "; Width = commented out" EOL EOL "[keys]" EOL "Toggle = F4" EOL "Width=1" EOL
// The same text with just the value exchanged. A change to either macro must be made in the other
// as well, or the edit cases compare against a file that was never written.
#define HAND_EDITED_WIDTH(EOL, WIDTH)                                                                  \
    "; Dustveil settings" EOL EOL "[General]" EOL "  Width   =  " WIDTH "   " EOL "height=600" EOL     \
    "; Width = commented out" EOL EOL "[keys]" EOL "Toggle = F4" EOL "Width=1" EOL

// Just the span of the value is exchanged, so blanks on both sides, the key's spelling and the
// line end stay. Quotes belong to the span: "k=\"old\"" becomes "k=new". An unfinished last line
// stays unfinished, because no line is added. Leading blanks of the new value are dropped, as
// reading would drop them anyway.
const EditCase kReplaceCases[] = {
    {"HandEditedLf", HAND_EDITED("\n"), "General", "Width", "1024", HAND_EDITED_WIDTH("\n", "1024"), "1024"},
    {"HandEditedCrLf", HAND_EDITED("\r\n"), "General", "Width", "1024", HAND_EDITED_WIDTH("\r\n", "1024"),
     "1024"},
    {"KeyCaseAndBlanks", HAND_EDITED("\n"), "General", " WIDTH\t", "5", HAND_EDITED_WIDTH("\n", "5"), "5"},
    {"SectionCaseAndBlanks", HAND_EDITED("\n"), " general ", "Width", "5", HAND_EDITED_WIDTH("\n", "5"), "5"},
    {"EmptyValueFilled", "[S]\nk = \nx=1\n", "S", "k", "v", "[S]\nk = v\nx=1\n", "v"},
    {"QuotedValueReplacedWhole", "[S]\nk=\"old\"\n", "S", "k", "new", "[S]\nk=new\n", "new"},
    {"LongerValue", "[S]\nk=1\nx=2\n", "S", "k", "123456", "[S]\nk=123456\nx=2\n", "123456"},
    {"ShorterValue", "[S]\nk=123456\nx=2\n", "S", "k", "1", "[S]\nk=1\nx=2\n", "1"},
    {"FirstDuplicateOnly", "[S]\nk=1\nk=2\n", "S", "k", "9", "[S]\nk=9\nk=2\n", "9"},
    {"FirstSectionCopyOnly", "[S]\nk=1\n[S]\nk=2\n", "S", "k", "9", "[S]\nk=9\n[S]\nk=2\n", "9"},
    {"LastLineWithoutNewline", "[S]\nk=1", "S", "k", "22", "[S]\nk=22", "22"},
    {"ValueLeadingBlanksDropped", "[S]\nk=1\n", "S", "k", "  7", "[S]\nk=7\n", "7"},
    {"SameValueKeepsFile", "[S]\n k = 1 \n", "S", "k", "1", "[S]\n k = 1 \n", "1"},
};
INSTANTIATE_TEST_SUITE_P(Replace, ProfileEdit, ::testing::ValuesIn(kReplaceCases), CaseName<EditCase>);

// A new key goes behind the last line of its section that is not blank, comments included, so the
// blank lines before the next header stay where they are. If that line has no end, it gets one
// first: "[A]\nx=1" becomes "[A]\nx=1\nz=3\n". A bare word of the same name is no key and is not
// replaced.
const EditCase kAddKeyCases[] = {
    {"AfterLastNonBlankLine", "[A]\nx=1\n; note\n\n\n[B]\ny=2\n", "A", "z", "3",
     "[A]\nx=1\n; note\nz=3\n\n\n[B]\ny=2\n", "3"},
    {"LastSectionWithTrailingBlank", "[A]\nx=1\n\n", "A", "z", "3", "[A]\nx=1\nz=3\n\n", "3"},
    {"EmptySection", "[A]\n\n[B]\n", "A", "z", "3", "[A]\nz=3\n\n[B]\n", "3"},
    {"UsesFileCrLf", "[A]\r\nx=1\r\n\r\n[B]\r\n", "A", "z", "3", "[A]\r\nx=1\r\nz=3\r\n\r\n[B]\r\n", "3"},
    {"LastLineWithoutNewline", "[A]\nx=1", "A", "z", "3", "[A]\nx=1\nz=3\n", "3"},
    {"IntoFirstOfTwinSections", "[A]\nx=1\n[a]\nz=2\n", "A", "z", "3", "[A]\nx=1\nz=3\n[a]\nz=2\n", "3"},
    {"BareWordStays", "[A]\nz\n", "A", "z", "3", "[A]\nz\nz=3\n", "3"},
    {"KeyNameBlanksDropped", "[A]\n", "A", " z ", "3", "[A]\nz=3\n", "3"},
    {"KeyBeforeSectionsIgnored", "k=1\n[A]\n", "A", "k", "2", "k=1\n[A]\nk=2\n", "2"},
};
INSTANTIATE_TEST_SUITE_P(AddKey, ProfileEdit, ::testing::ValuesIn(kAddKeyCases), CaseName<EditCase>);

// A new section goes to the very end without a blank line of its own before it. Line ends follow
// the file; an empty file has none to copy, so it gets CR LF like a newly created one.
const EditCase kAddSectionCases[] = {
    {"Appended", "[A]\nx=1\n", "B", "y", "2", "[A]\nx=1\n[B]\ny=2\n", "2"},
    {"AfterMissingNewline", "[A]\nx=1", "B", "y", "2", "[A]\nx=1\n[B]\ny=2\n", "2"},
    {"UsesFileCrLf", "[A]\r\nx=1\r\n", "B", "y", "2", "[A]\r\nx=1\r\n[B]\r\ny=2\r\n", "2"},
    {"EmptyFile", "", "B", "y", "2", "[B]\r\ny=2\r\n", "2"},
    {"CommentsKept", "; top\n\n[A]\nx=1\n\n", "B", "y", "2", "; top\n\n[A]\nx=1\n\n[B]\ny=2\n", "2"},
    {"NameBlanksDropped", "[A]\n", " B ", "y", "2", "[A]\n[B]\ny=2\n", "2"},
};
INSTANTIATE_TEST_SUITE_P(AddSection, ProfileEdit, ::testing::ValuesIn(kAddSectionCases), CaseName<EditCase>);

// Removing a key takes its whole line with the line end; the end of the line before stays, so
// "x=1\ny=2" becomes "x=1\n". Removing a section takes everything from its header up to the next
// header, comments and blank lines included. When there is nothing to remove, the call still
// succeeds and the file is unchanged.
const EditCase kRemoveCases[] = {
    {"Key", "[A]\nx=1\n Y = 2 \nz=3\n", "a", "y", nullptr, "[A]\nx=1\nz=3\n", nullptr},
    {"KeyFirstDuplicateOnly", "[A]\ny=1\ny=2\n", "A", "y", nullptr, "[A]\ny=2\n", "2"},
    {"KeyOnLastLine", "[A]\nx=1\ny=2", "A", "y", nullptr, "[A]\nx=1\n", nullptr},
    {"KeyCrLf", "[A]\r\ny=2\r\nx=1\r\n", "A", "y", nullptr, "[A]\r\nx=1\r\n", nullptr},
    {"MissingKeyKeepsFile", "[A]\nx=1\n", "A", "y", nullptr, "[A]\nx=1\n", nullptr},
    {"KeyOfOtherSectionKept", "[A]\nx=1\n[B]\ny=2\n", "A", "y", nullptr, "[A]\nx=1\n[B]\ny=2\n", nullptr},
    {"Section", "; top\n[A]\nx=1\n; about\n\n[B]\ny=2\n", " a ", nullptr, nullptr, "; top\n[B]\ny=2\n",
     nullptr},
    {"LastSection", "[A]\nx=1\n[B]\ny=2", "B", nullptr, nullptr, "[A]\nx=1\n", nullptr},
    {"FirstOfTwinSections", "[A]\nx=1\n[A]\nx=2\n", "A", nullptr, nullptr, "[A]\nx=2\n", nullptr},
    {"MissingSectionKeepsFile", "[A]\nx=1\n", "B", nullptr, nullptr, "[A]\nx=1\n", nullptr},
};
INSTANTIATE_TEST_SUITE_P(Remove, ProfileEdit, ::testing::ValuesIn(kRemoveCases), CaseName<EditCase>);

// Lines ended by CR alone (or by a mix) are lines like any other: a value is
// replaced where it stands and new lines take the file's first line end.
const EditCase kLineEndEditCases[] = {
    {"CrReplaceInPlace", "[S]\rk=1\rx=2\r", "S", "k", "22", "[S]\rk=22\rx=2\r", "22"},
    {"CrReplaceInLaterSection", "[A]\ry=1\r\r[S]\rk=1", "S", "k", "3", "[A]\ry=1\r\r[S]\rk=3", "3"},
    {"CrAddKey", "[A]\rx=1\r\r[B]\r", "A", "z", "3", "[A]\rx=1\rz=3\r\r[B]\r", "3"},
    {"CrAddKeyAfterLastLineWithoutEnd", "[A]\rx=1", "A", "z", "3", "[A]\rx=1\rz=3\r", "3"},
    {"CrAddSection", "[A]\rx=1\r", "B", "y", "2", "[A]\rx=1\r[B]\ry=2\r", "2"},
    {"CrAddSectionAfterLastLineWithoutEnd", "[A]\rx=1", "B", "y", "2", "[A]\rx=1\r[B]\ry=2\r", "2"},
    {"CrRemoveKey", "[A]\rx=1\ry=2\r", "A", "y", nullptr, "[A]\rx=1\r", nullptr},
    {"CrRemoveSection", "[A]\rx=1\r[B]\ry=2\r", "A", nullptr, nullptr, "[B]\ry=2\r", nullptr},
    {"LfCrAddKey", "[A]\n\rx=1\n\r", "A", "z", "3", "[A]\n\rx=1\nz=3\n\r", "3"},
    {"CrCrLfAddKey", "[A]\r\r\nx=1\r\r\n", "A", "z", "3", "[A]\r\r\nx=1\rz=3\r\r\n", "3"},
    {"MixedReplaceKeepsEveryEnd", "[A]\nx=1\r\ny=2\rz=3\n\r", "A", "y", "20", "[A]\nx=1\r\ny=20\rz=3\n\r",
     "20"},
};
// In "[A]\n\rx=1\n\r" the first line end is the LF, and each CR ends an empty line. The new key
// therefore goes between the two characters behind x=1 and brings its own LF: "x=1\nz=3\n\r". With
// CR CR LF the first end is the lone CR, so "z=3\r" is put before the remaining CR LF.
INSTANTIATE_TEST_SUITE_P(LineEnds, ProfileEdit, ::testing::ValuesIn(kLineEndEditCases), CaseName<EditCase>);

TEST_F(ProfileTest, RemovingFromMissingFileCreatesNothing) {
    struct RemoveCase {
        const char* key;
        const char* value;
    };
    // The first case removes a key and the second, without a key, a whole section. Both succeed,
    // since what was to go is already absent, and neither may leave an empty file behind.
    const RemoveCase cases[] = {{"k", nullptr}, {nullptr, nullptr}};
    for (const RemoveCase& c : cases) {
        EXPECT_NE(WritePrivateProfileStringA("S", c.key, c.value, kPath), 0);
        EXPECT_TRUE(FolderEntries().empty());
    }
}

TEST_F(ProfileTest, RejectedWritesCreateNothing) {
    struct RejectCase {
        const char* section;
        const char* path;
    };
    // Three reasons to refuse: no section, no path, and a folder that does not exist. The last one
    // must not be created on the way.
    const RejectCase cases[] = {
        {nullptr, kPath},
        {"S", nullptr},
        {"S", ".\\missing\\Dustveil.ini"},
    };
    for (const RejectCase& c : cases) {
        EXPECT_EQ(WritePrivateProfileStringA(c.section, "k", "v", c.path), 0);
        EXPECT_TRUE(FolderEntries().empty());
    }
}

TEST_F(ProfileTest, WriteOntoFolderFailsAndLeavesNothing) {
    fs::create_directory(kFile);
    EXPECT_EQ(WritePrivateProfileStringA("S", "k", "v", kPath), 0);
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{kFile});
    EXPECT_TRUE(fs::is_directory(kFile));
    // Together with the entry list above, this shows that no temporary file was left beside the
    // folder or inside it.
    EXPECT_TRUE(fs::is_empty(kFile));
}

TEST_F(ProfileTest, WriteKeepsFilePermissions) {
    WriteText(kFile, "[S]\nk=1\n");
    // These permissions, 0640, differ from the 0644 a new file gets under a umask of 022. If the
    // write replaces the file with a new one, it has to carry the old mode over.
    fs::permissions(kFile, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_NE(WritePrivateProfileStringA("S", "k", "2", kPath), 0);
    EXPECT_EQ(fs::status(kFile).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(ReadText(kFile), "[S]\nk=2\n");
}

// A read-only file (no write permission for its owner) is kept as it is, as
// Windows keeps a file with its read-only attribute, even for root.
TEST_F(ProfileTest, ReadOnlyFileIsNotWrittenAndStillRead) {
    WriteText(kFile, "[S]\nk=1\n");
    // Replacing a file by a rename needs write permission on the folder and not on the file, and
    // root passes permission checks anyway. The refusal must therefore come from looking at the
    // file's mode itself. Changing a key and adding a section are both tried.
    fs::permissions(kFile, fs::perms::owner_read | fs::perms::group_read);
    EXPECT_EQ(WritePrivateProfileStringA("S", "k", "2", kPath), 0);
    EXPECT_EQ(WritePrivateProfileStringA("T", "new", "3", kPath), 0);
    EXPECT_EQ(ReadText(kFile), "[S]\nk=1\n");
    EXPECT_EQ(fs::status(kFile).permissions(), fs::perms::owner_read | fs::perms::group_read);
    EXPECT_EQ(GetPrivateProfileIntA("S", "k", 0, kPath), 1u);
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{kFile}) << "no temporary file left";
}

TEST_F(ProfileTest, WrittenSettingsReadBack) {
    ASSERT_NE(WritePrivateProfileStringA("General", "Width", "1920", kPath), 0);
    ASSERT_NE(WritePrivateProfileStringA("General", "Speed", "-3", kPath), 0);
    ASSERT_NE(WritePrivateProfileStringA("Keys", "Toggle", "0x73", kPath), 0);
    ASSERT_NE(WritePrivateProfileStringA("General", "Width", "1280", kPath), 0);
    // The second Width replaces the first where it stands, so it remains above Speed. Speed was
    // added to General before Keys existed, and Keys follows at the end without a blank line
    // between.
    EXPECT_EQ(ReadText(kFile), "[General]\r\nWidth=1280\r\nSpeed=-3\r\n[Keys]\r\nToggle=0x73\r\n");
    EXPECT_EQ(GetPrivateProfileIntA("General", "Width", 0, kPath), 1280u);
    EXPECT_EQ(GetPrivateProfileIntA("General", "Speed", 0, kPath), static_cast<std::uint32_t>(-3));
    EXPECT_EQ(GetPrivateProfileIntA("Keys", "Toggle", 0, kPath), 0x73u);
}

// ------------------------------------------------------ changes between reads

// Reads come from memory until the file changes; every way of changing it,
// however quickly and whatever its size, is seen by the next read.
TEST_F(ProfileTest, EveryChangeToTheFileIsSeenByTheNextRead) {
    struct ChangeCase {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing; kFile is a
        // constant at namespace scope. They return void, which the ASSERT macros inside them
        // require.
        void (*change)(const std::string& text);
    };
    const ChangeCase cases[] = {
        {"rewritten in place", [](const std::string& text) { WriteText(kFile, text); }},
        {"rewritten in place, modification time put back",
         [](const std::string& text) {
             // After this change the size, the inode and the modification time are all as before.
             // The status change time can't be set by a program and moves on by itself, so a check
             // of size and modification time alone would miss the new text.
             struct stat before {};
             ASSERT_EQ(::stat(kFile, &before), 0);
             WriteText(kFile, text);
             const timespec times[2] = {before.st_atim, before.st_mtim};
             ASSERT_EQ(::utimensat(AT_FDCWD, kFile, times, 0), 0);
         }},
        {"replaced by a rename",
         [](const std::string& text) {
             WriteText("other.ini", text);
             // The rename puts another inode under the same name, so a handle or a status kept
             // from the old file says nothing about the new one.
             fs::rename("other.ini", kFile);
         }},
        {"removed and made again",
         [](const std::string& text) {
             // A file system may give the new file the inode number just freed, so an equal number
             // does not prove that it is the same file.
             fs::remove(kFile);
             WriteText(kFile, text);
         }},
    };
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        WriteText(kFile, "[S]\nk=0\n");
        // This read brings the text into memory; without it the first change would not meet a
        // remembered copy that could be stale.
        ASSERT_EQ(GetString("S", "k", "d"), "0");
        // The same size every time, one change right after the other.
        for (char digit = '1'; digit <= '9'; ++digit) {
            // Each text is 8 bytes long, so the size never gives a change away. The loop can also
            // run faster than the clock behind file times ticks, so two changes in a row may carry
            // equal times.
            c.change(std::string("[S]\nk=") + digit + "\n");
            EXPECT_EQ(GetString("S", "k", "d"), std::string(1, digit));
        }
    }
}

TEST_F(ProfileTest, SamePathInAnotherFolderIsAnotherFile) {
    for (const char* name : {"a", "b"}) {
        fs::create_directory(name);
        WriteText(std::string(name) + "/" + kFile, std::string("[S]\nk=") + name + "\n");
    }
    // The path string is the same in both folders, so text remembered by that string alone would
    // mix the files up. The second round returns to each folder after the other was read and
    // written; it writes the same j again, which must not add a second line.
    for (int round = 0; round < 2; ++round) {
        for (const char* name : {"a", "b"}) {
            fs::current_path(name);
            EXPECT_EQ(GetString("S", "k", "d"), name);
            EXPECT_NE(WritePrivateProfileStringA("S", "j", name, kPath), 0);
            fs::current_path("..");
        }
    }
    EXPECT_EQ(ReadText("a/Dustveil.ini"), "[S]\nk=a\nj=a\n");
    EXPECT_EQ(ReadText("b/Dustveil.ini"), "[S]\nk=b\nj=b\n");
}

TEST_F(ProfileTest, WritesAndReadsOfTwoFilesInTurnKeepApart) {
    for (int i = 0; i < 3; ++i) {
        const std::string value = std::to_string(i);
        ASSERT_NE(WritePrivateProfileStringA("S", "first", value.c_str(), ".\\one.ini"), 0);
        ASSERT_NE(WritePrivateProfileStringA("S", "second", value.c_str(), ".\\two.ini"), 0);
        char buffer[16];
        EXPECT_EQ(GetPrivateProfileStringA("S", "first", "d", buffer, sizeof buffer, ".\\one.ini"), 1u);
        EXPECT_EQ(buffer, value);
        // Asks two.ini for a key that just one.ini has. The expected 1 is the length of the
        // default "d"; text left in memory from the other file would give the digit instead, with
        // the same count, so the content is compared as well.
        EXPECT_EQ(GetPrivateProfileStringA("S", "first", "d", buffer, sizeof buffer, ".\\two.ini"), 1u);
        EXPECT_STREQ(buffer, "d");
    }
    EXPECT_EQ(ReadText("one.ini"), "[S]\r\nfirst=2\r\n");
    EXPECT_EQ(ReadText("two.ini"), "[S]\r\nsecond=2\r\n");
}

// ---------------------------------------------------- what the user set up

// A settings file that is a link (to a file kept elsewhere, a dotfiles
// folder, another drive) stays a link: its target takes the new text.
TEST_F(ProfileTest, WritesGoThroughSymbolicLinksToTheirTarget) {
    struct LinkCase {
        const char* name;
        // In the order the links are made. A relative target counts from the folder of the link
        // itself: "real.ini" in "kept/link.ini" means "kept/real.ini", not a file in the working
        // folder.
        std::vector<std::pair<std::string, std::string>> links;  // link, what it points to
        std::string target;
        const char* before;  // nullptr: the target does not exist yet
        const char* after;
    };
    const LinkCase cases[] = {
        {"relative, into another folder", {{kFile, "kept/real.ini"}}, "kept/real.ini", "[S]\rk=1\r", "[S]\rk=2\r"},
        {"a chain of two", {{kFile, "middle.ini"}, {"middle.ini", "kept/real.ini"}}, "kept/real.ini", "[S]\nk=1\n",
         "[S]\nk=2\n"},
        {"relative to the link's own folder", {{kFile, "kept/link.ini"}, {"kept/link.ini", "real.ini"}},
         "kept/real.ini", "; mine\n[S]\nk=1\n", "; mine\n[S]\nk=2\n"},
        {"dangling: the target is made", {{kFile, "kept/new.ini"}}, "kept/new.ini", nullptr, "[S]\r\nk=2\r\n"},
    };
    for (const LinkCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder inner;  // a fresh working folder for each case
        fs::create_directory("kept");
        if (c.before != nullptr) WriteText(c.target, c.before);
        // create_symlink takes the target first and the link second, the reverse of the pairs'
        // order. The target need not exist, which the dangling case relies on.
        for (const auto& [link, to] : c.links) fs::create_symlink(to, link);

        ASSERT_NE(WritePrivateProfileStringA("S", "k", "2", kPath), 0);
        EXPECT_EQ(ReadText(c.target), c.after);
        for (const auto& [link, to] : c.links) {
            // A rename onto the link's own name would replace the link with a regular file; the
            // new text would read back correctly, but this check would fail. Comparing the stored
            // target also catches a link that was made anew with another path.
            EXPECT_TRUE(fs::is_symlink(link)) << link;
            EXPECT_EQ(fs::read_symlink(link), to) << link;
        }
        EXPECT_EQ(GetString("S", "k", "d"), "2");
        // No temporary file left beside the link or the target.
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(".")) {
            EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
        }
    }
}

TEST_F(ProfileTest, WriteThroughALinkKeepsTheTargetsPermissions) {
    fs::create_directory("kept");
    WriteText("kept/real.ini", "[S]\nk=1\n");
    fs::permissions("kept/real.ini", fs::perms::owner_read | fs::perms::owner_write);
    fs::create_symlink("kept/real.ini", kFile);
    ASSERT_NE(WritePrivateProfileStringA("S", "k", "2", kPath), 0);
    // status follows links, so the file is checked by its own name to leave no doubt whose mode is
    // meant. Access for the owner alone must not widen when the text is replaced.
    EXPECT_EQ(fs::status("kept/real.ini").permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

// A write that never finished (the game closed mid-write) leaves its
// temporary file; the next write removes it, and nothing else.
TEST_F(ProfileTest, LeftoverTemporaryFilesAreRemovedByTheNextWrite) {
    WriteText(kFile, "[S]\nk=1\n");
    // One name with a random-looking ending and the plain one without: both count as leftovers.
    // The cut text "k=hal" written to them must not end up in the settings.
    const std::vector<std::string> leftovers = {"Dustveil.ini.tmp.x7k2m9qa", "Dustveil.ini.tmp"};
    for (const std::string& name : leftovers) WriteText(name, "[S]\nk=hal");
    // Not leftovers of ours: other names, a folder, a link, and the temporary
    // file of a write still going on (its writer holds the lock).
    const std::vector<std::string> others = {"Dustveil.ini.bak", "Dustveil.ini.tmpfile", "Other.ini.tmp.x7k2m9qa",
                                             "Dustveil.ini.tmp.folder", "Dustveil.ini.tmp.link",
                                             "Dustveil.ini.tmp.busy", "victim.txt"};
    WriteText("Dustveil.ini.bak", "b");
    WriteText("Dustveil.ini.tmpfile", "t");
    WriteText("Other.ini.tmp.x7k2m9qa", "o");
    fs::create_directory("Dustveil.ini.tmp.folder");
    WriteText("victim.txt", "untouched");
    // The link's name fits the pattern, but it is not a regular file. Both the link and the file
    // it points to must be there afterwards.
    fs::create_symlink("victim.txt", "Dustveil.ini.tmp.link");
    WriteText("Dustveil.ini.tmp.busy", "in progress");
    // A flock lock belongs to this open of the file, so a second open in the same process meets it
    // as another program would. The descriptor has to stay open until after the write, since
    // closing it drops the lock and would turn the file into a leftover. Read access is enough for
    // an exclusive flock.
    const int busy = ::open("Dustveil.ini.tmp.busy", O_RDONLY);
    ASSERT_GE(busy, 0);
    ASSERT_EQ(::flock(busy, LOCK_EX), 0);

    ASSERT_NE(WritePrivateProfileStringA("S", "k", "2", kPath), 0);
    ::close(busy);

    // The two leftovers are missing from this list on purpose, so one comparison proves both that
    // they went and that everything else stayed.
    std::vector<std::string> expected = others;
    expected.push_back(kFile);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(FolderEntries(), expected);
    EXPECT_EQ(ReadText(kFile), "[S]\nk=2\n");
    EXPECT_EQ(ReadText("victim.txt"), "untouched");
    EXPECT_EQ(ReadText("Dustveil.ini.tmp.busy"), "in progress");
}

TEST_F(ProfileTest, LeftoversDoNotStandInTheWay) {
    // Whatever sits under the old fixed temporary name, the write goes on.
    WriteText(kFile, "[S]\nk=1\n");
    // A folder takes the plain temporary name and a dangling link another one that fits the
    // pattern. Neither can be opened as a normal file, yet the write must find a free name and
    // succeed. What becomes of the two is not checked here.
    fs::create_directory("Dustveil.ini.tmp");
    fs::create_symlink("/nonexistent/elsewhere", "Dustveil.ini.tmp.aaaaaaaa");
    EXPECT_NE(WritePrivateProfileStringA("S", "k", "2", kPath), 0);
    EXPECT_EQ(ReadText(kFile), "[S]\nk=2\n");
}

}  // namespace
