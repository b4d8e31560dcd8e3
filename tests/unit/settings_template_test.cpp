// The release package's Dustveil.ini, generated from the settings table: read
// back through the trainer's own reader, every key gives its default, and every
// key carries its comment.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "ini_template.h"
#include "settings/ini.h"
#include "settings/layout.h"
#include "temp_folder.h"

namespace {

// The reader is constructed before SetUp writes the file, so these tests depend on it opening the
// file at each read and not in its constructor. Text is kept as a member because some tests search
// it directly instead of going through the reader.
struct SettingsTemplateTest : ::testing::Test {
    TempFolder game;
    std::string text = SettingsFileTemplate("9.8.7");
    IniReader reader{SettingsPath};
    void SetUp() override { game.Write("Dustveil.ini", text); }
};

TEST_F(SettingsTemplateTest, EveryKeyReadsBackAsItsDefault) {
    // With an empty table the loop below would check nothing and still pass.
    ASSERT_FALSE(AllSettings().empty());
    for (const Setting& s : AllSettings()) {
        SCOPED_TRACE(s.key);
        // Each read is given a default other than the real one, so only the file can supply it.
        switch (s.kind) {
            case SettingKind::Bool: EXPECT_EQ(reader.ReadBool(s.section, s.key, !s.boolDefault), s.boolDefault); break;
            case SettingKind::Float:
                // A default of 1.0 is read with a fallback of 8.0, so a missing or unreadable key
                // gives 8.0 and fails.
                EXPECT_FLOAT_EQ(reader.ReadFloat(s.section, s.key, s.floatDefault + 7.0f), s.floatDefault);
                break;
            case SettingKind::Int: EXPECT_EQ(reader.ReadInt(s.section, s.key, s.intDefault + 7), s.intDefault); break;
            case SettingKind::Hotkey:
                EXPECT_STREQ(reader.ReadString(s.section, s.key, "not in the file").text, s.textDefault);
                break;
        }
    }
}

TEST_F(SettingsTemplateTest, EveryColourSectionReadsBackAsItsDefault) {
    for (const ColourId id : kColourLoadOrder) {
        const ColourSection& c = kColourSections[id];
        SCOPED_TRACE(c.section);
        // A missing channel comes back as -1 and no longer matches the table.
        EXPECT_EQ(reader.ReadInt(c.section, "Red", -1), c.red);
        EXPECT_EQ(reader.ReadInt(c.section, "Green", -1), c.green);
        EXPECT_EQ(reader.ReadInt(c.section, "Blue", -1), c.blue);
        EXPECT_EQ(reader.ReadInt(c.section, "Opacity", -1), c.opacity);
    }
}

TEST_F(SettingsTemplateTest, EveryKeyIsCommentedWithWhatItDoesAndTheValuesItTakes) {
    for (const Setting& s : AllSettings()) {
        // The leading line break and the trailing "=" tie the match to a whole key at the start of
        // a line, so a key named inside a comment or at the end of a longer key is not taken for
        // it.
        const std::string keyLine = "\n" + std::string(s.key) + "=";
        const auto at = text.find(keyLine);
        ASSERT_NE(at, std::string::npos) << s.key;
        // Searching backwards from just before the key finds the last comment line above it. The
        // help text must therefore stand whole after that line's "; "; help wrapped onto a second
        // comment line would not be found.
        const auto commentStart = text.rfind("\n; ", at - 1);
        ASSERT_NE(commentStart, std::string::npos);
        const std::string comment = text.substr(commentStart, at - commentStart);
        EXPECT_NE(comment.find(s.help), std::string::npos) << s.key << ": " << comment;
    }
    EXPECT_NE(text.find("; Dustveil 9.8.7 settings"), std::string::npos);
    // Hotkeys are explained with their names and codes and a layout without a
    // keypad; the statistics switches as file-only.
    EXPECT_NE(text.find("F1 to F12: 112 to 123"), std::string::npos);
    EXPECT_NE(text.find("Names, in any letter case: F1 to F24, NUM0 to NUM9"), std::string::npos);
    EXPECT_NE(text.find("Menu Up=UP, Menu Down=DOWN"), std::string::npos);
    // The expected text includes the line break and the next comment marker, so wrapping this
    // paragraph differently fails the test even if the words stay the same.
    EXPECT_NE(text.find("\"Save Player Stats\" is\n; True, which can only be set here"), std::string::npos);
    EXPECT_NE(text.find("\"Save Horse Stats\" is\n; True, which can only be set here"), std::string::npos);
}

TEST_F(SettingsTemplateTest, EachSectionAppearsOnce) {
    for (const char* name : {"[Toggles]", "[Integers & Floats]", "[Player Stats]", "[Horse Stats]", "[Hotkeys]",
                             "[Menu Position]", "[Title Box Background]", "[Option Count Box]"}) {
        const auto first = text.find(name);
        ASSERT_NE(first, std::string::npos) << name;
        // The second search starts one character past the first hit, otherwise it would find the
        // same heading again.
        EXPECT_EQ(text.find(name, first + 1), std::string::npos) << name;
    }
    // This search is case-sensitive, unlike the reader's section lookup, so it can tell the two
    // spellings apart.
    EXPECT_EQ(text.find("[HotKeys]"), std::string::npos) << "one section, however the trainer spells it";
}

}  // namespace
