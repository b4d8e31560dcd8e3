// The player's saved places as the file holds them: names cleaned into keys
// the file can hold, values of four finite numbers, and the words a failed
// write of the file is told with.
#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <string>

#include "features/teleport/saved_locations.h"
#include "settings/write_failure.h"

namespace {

// Three tables of cases drive CleanPlaceName, ParsePlaceValue and WriteFailureCause, one table per
// test. The first two functions return whether the input is usable and write their result into a
// buffer the caller owns, so each loop fills that buffer with a marker before the call. The third
// maps an errno value straight to text. The tests share no state, and a new case is just another
// row.
TEST(SavedPlaceNames, BecomeKeysTheFileCanHold) {
    const std::string sixty(60, 'a'), forty(40, 'a'), a39(39, 'a');
    // The two bytes of the accented letter are the 40th and 41st, so a plain cut at 40 would split
    // it. Its hex escape ends at the x because x is not a hex digit; a letter from a to f there
    // would be read into the escape.
    const std::string twoByteLetterAt40 = a39 + "\xc3\xa9xyz", blankAt40 = a39 + " bc";
    const struct {
        const char* typed;  // null: the keyboard was cancelled
        const char* stored;  // null: nothing to save
    } cases[] = {
        {nullptr, nullptr},
        {"", nullptr},
        {"   \t ", nullptr},
        {"  Camp by the river \t", "Camp by the river"},
        {"a=b", "a_b"},
        {"[x]", "_x_"},
        {"[Toggles]", "_Toggles_"},
        {";comment", "_comment"},
        {"not;a comment", "not;a comment"},
        {" ;after blanks", "_after blanks"},
        {"two\r\nlines\nor\rthree", "two__lines_or_three"},
        {sixty.c_str(), forty.c_str()},
        // Cut at 40 bytes before a letter of two; a blank the cut leaves last dropped.
        {twoByteLetterAt40.c_str(), a39.c_str()},
        {blankAt40.c_str(), a39.c_str()},
        {"Saint Denis \xc3\xa9glise", "Saint Denis \xc3\xa9glise"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed == nullptr ? "(cancelled)" : c.typed);
        char name[kPlaceNameMax + 1];
        // With no zero byte left in the buffer, a terminator can only come from CleanPlaceName.
        std::memset(name, 'X', sizeof name);
        const bool kept = CleanPlaceName(c.typed, name);
        EXPECT_EQ(kept, c.stored != nullptr);
        if (c.stored != nullptr) {
            EXPECT_EQ(std::string(name), c.stored);
        }
        // This also runs for refused names, so CleanPlaceName must leave a terminated string even
        // when it returns false; otherwise strlen would read past the array.
        EXPECT_LE(std::strlen(name), kPlaceNameMax);
    }
}

TEST(SavedPlaceValues, AreFourFiniteNumbers) {
    const struct {
        const char* text;
        bool place;
        float x, y, z, heading;
    } cases[] = {
        {"1.500000, -2.250000, 30.000000, 90.000000", true, 1.5f, -2.25f, 30.0f, 90.0f},
        {" 1 ,2,  3 ,\t4 ", true, 1, 2, 3, 4},
        {"-213.152496, 691.802979, 112.371002, 359.999994", true, -213.152496f, 691.802979f, 112.371002f, 359.999994f},
        {"", false, 0, 0, 0, 0},
        {"1, 2, 3", false, 0, 0, 0, 0},
        {"1, 2, 3, 4, 5", false, 0, 0, 0, 0},
        {"1, 2, 3, 4,", false, 0, 0, 0, 0},
        {"1 2 3 4", false, 0, 0, 0, 0},
        {"1, 2, x, 4", false, 0, 0, 0, 0},
        {"1, 2, 3, 4 metres", false, 0, 0, 0, 0},
        {"nan, 2, 3, 4", false, 0, 0, 0, 0},
        {"1, inf, 3, 4", false, 0, 0, 0, 0},
        {"1, 2, 1e39, 4", false, 0, 0, 0, 0},
        {"1,, 3, 4", false, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // No row expects -7, so a number the parser left unwritten shows up as a mismatch.
        float numbers[4] = {-7, -7, -7, -7};
        // Finite means finite as a float: 1e39 fits a double but exceeds the float maximum of
        // about 3.4e38, so that row is refused.
        ASSERT_EQ(ParsePlaceValue(c.text, numbers), c.place);
        if (!c.place) continue;
        EXPECT_FLOAT_EQ(numbers[0], c.x);
        EXPECT_FLOAT_EQ(numbers[1], c.y);
        EXPECT_FLOAT_EQ(numbers[2], c.z);
        EXPECT_FLOAT_EQ(numbers[3], c.heading);
    }
}

TEST(WriteFailureCause, NamesWhatThePlayerCanActOn) {
    const struct {
        int error;
        const char* cause;
    } cases[] = {
        {EACCES, "read-only"}, {EPERM, "read-only"},          {EISDIR, "a folder has its name"},
        {ENOSPC, "the disk is full"}, {EDQUOT, "the disk is full"}, {EROFS, "the disk is read-only"},
        {EIO, ""},             {EXDEV, ""},                   {0, ""},
    };
    // EXPECT_STREQ tells null from empty text, so an error without a known cause must give "", not
    // null.
    for (const auto& c : cases) EXPECT_STREQ(WriteFailureCause(c.error), c.cause) << c.error;
}

}  // namespace
