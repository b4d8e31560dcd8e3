/*
 * Follows settings from text in the ini file to the values the trainer uses. The first tests write
 * small files into a temporary folder and read them through SettingsPath, fixing which text counts
 * as a value and which gives the caller's fallback. The next ones cover the conversion of hotkey
 * text to key codes and the consistency of the settings table. The last test drives PollSettings
 * through a missing, changed and removed file and watches the shared OpenKey and NavKeys, which
 * are refreshed only by a poll.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <set>
#include <string>

#include "host/composition.h"
#include "menu/menu_state.h"
#include "settings/file_watch.h"
#include "settings/ini.h"
#include "settings/layout.h"
#include "temp_folder.h"

namespace {

TEST(IniValues, DefaultsWithoutAFile) {
    TempFolder folder;
    const IniReader reader(SettingsPath);
    // Both fallbacks are tried, so a reader that returned a fixed value could not pass.
    EXPECT_TRUE(reader.ReadBool("S", "K", true));
    EXPECT_FALSE(reader.ReadBool("S", "K", false));
    EXPECT_FLOAT_EQ(reader.ReadFloat("S", "K", 0.04f), 0.04f);
    EXPECT_EQ(reader.ReadInt("S", "K", 150), 150);
    EXPECT_STREQ(reader.ReadString("S", "K", "114").text, "114");
    EXPECT_FALSE(folder.Exists("Dustveil.ini")) << "reading never creates the file";
}

// The fallback is true throughout, so the false rows show that a key which is present but holds
// other text, even none, reads as false and does not take the fallback. Only "True" and "true"
// count; "TRUE" does not.
TEST(IniValues, BoolText) {
    TempFolder folder;
    const IniReader reader(SettingsPath);
    const struct {
        const char* stored;
        bool value;
    } cases[] = {{"True", true}, {"true", true}, {"TRUE", false}, {"1", false},
                 {"yes", false}, {"", false},    {"False", false}};
    for (const auto& c : cases) {
        folder.Write("Dustveil.ini", std::string("[Toggles]\nK=") + c.stored + "\n");
        EXPECT_EQ(reader.ReadBool("Toggles", "K", true), c.value) << '"' << c.stored << '"';
    }
}

// A leading number is used and the text after it ignored, so "1.5abc" gives 1.5. Text without a
// number, an empty value, nan, infinities and numbers too large for a float, such as 1e39, all
// give the fallback of 7. This differs from booleans, where an empty value is false.
TEST(IniValues, FloatText) {
    TempFolder folder;
    const IniReader reader(SettingsPath);
    const struct {
        const char* stored;
        float value;
    } cases[] = {{"1.5abc", 1.5f}, {"abc", 7.0f}, {"", 7.0f},      {" 2.25", 2.25f}, {"-3", -3.0f},
                 {"nan", 7.0f},    {"inf", 7.0f}, {"-INF", 7.0f}, {"1e39", 7.0f},   {"0.030000", 0.03f}};
    for (const auto& c : cases) {
        folder.Write("Dustveil.ini", std::string("[F]\nK=") + c.stored + "\n");
        EXPECT_FLOAT_EQ(reader.ReadFloat("F", "K", 7.0f), c.value) << '"' << c.stored << '"';
    }
}

TEST(IniValues, WrittenFormsReadBack) {
    TempFolder folder;
    const IniWriter writer(SettingsPath);
    const IniReader reader(SettingsPath);
    writer.WriteBool("Toggles", "Player : God Mode", true);
    writer.WriteFloat("Integers & Floats", "Player : Scale", 2.5f);
    // Floats are stored with six decimals, so this value rounds to 0.000000 and its size is lost.
    writer.WriteFloat("Integers & Floats", "Tiny", 0.0000004f);
    writer.WriteInt("Integers & Floats", "World : Milliseconds Per Minute", -2000);
    // A value that is not a number is not written at all: the expected file below has no "Bad"
    // line.
    writer.WriteFloat("Integers & Floats", "Bad", NAN);
    EXPECT_EQ(folder.Read("Dustveil.ini"),
              "[Toggles]\r\nPlayer : God Mode=True\r\n"
              "[Integers & Floats]\r\nPlayer : Scale=2.500000\r\nTiny=0.000000\r\n"
              "World : Milliseconds Per Minute=-2000\r\n");
    EXPECT_TRUE(reader.ReadBool("Toggles", "Player : God Mode", false));
    // Writing the key again must replace the stored value; the opposite fallback in the next read
    // shows that the False comes from the file.
    writer.WriteBool("Toggles", "Player : God Mode", false);
    EXPECT_FALSE(reader.ReadBool("Toggles", "Player : God Mode", true));
    EXPECT_FLOAT_EQ(reader.ReadFloat("Integers & Floats", "Player : Scale", 1.0f), 2.5f);
    EXPECT_EQ(reader.ReadInt("Integers & Floats", "World : Milliseconds Per Minute", 0), -2000);
}

TEST(IniValues, StringIsCutTo254Characters) {
    TempFolder folder;
    folder.Write("Dustveil.ini", "[S]\nK=" + std::string(300, 'x') + "\n");
    // The text is copied into a string within the same expression, before the temporary reader and
    // its result are destroyed.
    EXPECT_EQ(std::string(IniReader(SettingsPath).ReadString("S", "K", "").text), std::string(254, 'x'));
}

// Names are tried first, then the text is read as a C-style integer: 0x marks hexadecimal and a
// leading 0 octal, so "0171" is 64 + 56 + 1 = 121 and "08" stops at its 0. Only codes 1 to 254 are
// kept; anything else gives 0, meaning no key. A bare "8" is therefore code 8, while the digit key
// is written "D8".
TEST(Hotkeys, TextIsAKeyNameOrAnIntegerLiteral) {
    const struct {
        const char* text;
        std::uint32_t code;
    } cases[] = {
        // names, in any letter case
        {"F4", 0x73}, {"f4", 0x73}, {"F24", 0x87}, {"NUM5", 0x65}, {"num*", 0x6A}, {"PageUp", 0x21},
        {"ENTER", 0x0D}, {"backspace", 0x08}, {"Up", 0x26}, {"z", 0x5A}, {" F4 ", 0x73},
        {"SPACE", 0x20}, {"insert", 0x2D}, {"Home", 0x24}, {"END", 0x23}, {"Delete", 0x2E}, {"tab", 0x09},
        {"ESCAPE", 0x1B}, {"D8", 0x38}, {"d0", 0x30}, {"PLUS", 0xBB}, {"minus", 0xBD}, {"COMMA", 0xBC},
        {"Period", 0xBE},
        // not names: the integer reading, which gives no key for these
        {"F25", 0}, {"F0", 0}, {"NUM", 0}, {"NUM10", 0}, {"F 4", 0}, {"abc", 0}, {"PAGE UP", 0}, {"SPACEBAR", 0}, {"D10", 0},
        // numbers, read as before names were allowed
        {"115", 115}, {"0x73", 115}, {"113", 113}, {"0x71", 113}, {"0X7B", 123}, {"0171", 121}, {"08", 0},
        {"8", 8}, {"", 0}, {"-1", 0}, {"0x", 0}, {"0", 0}, {"254", 254}, {"255", 0}, {"4294967295", 0},
        {"4294967409", 0},  // 2^32 + 113 would be F2 in 32 bits
        {"99999999999999999999999", 0}, {" 33", 33}, {"34abc", 34},
    };
    for (const auto& c : cases) EXPECT_EQ(HotkeyFromText(c.text), c.code) << '"' << c.text << '"';
}

// Here the table's own default is passed as the fallback, so this shows that each reading method
// hands it back unchanged when there is no file.
TEST(Layout, FreshRunGivesEveryDefault) {
    TempFolder folder;
    const IniReader reader(SettingsPath);
    for (const Setting& s : AllSettings()) {
        switch (s.kind) {
            case SettingKind::Bool:
                EXPECT_EQ(reader.ReadBool(s.section, s.key, s.boolDefault), s.boolDefault) << s.key;
                break;
            case SettingKind::Float:
                EXPECT_FLOAT_EQ(reader.ReadFloat(s.section, s.key, s.floatDefault), s.floatDefault) << s.key;
                break;
            case SettingKind::Int:
                EXPECT_EQ(reader.ReadInt(s.section, s.key, s.intDefault), s.intDefault) << s.key;
                break;
            case SettingKind::Hotkey:
                EXPECT_STREQ(reader.ReadString(s.section, s.key, s.textDefault).text, s.textDefault) << s.key;
                break;
        }
    }
    for (const ColourSection& c : kColourSections)
        EXPECT_EQ(reader.ReadInt(c.section, "Opacity", c.opacity), c.opacity) << c.section;
}

TEST(Layout, KeysAreUniqueAndHotkeysDefaultToTheirKeys) {
    std::set<std::string> seen;
    for (const Setting& s : AllSettings()) {
        std::string id = std::string(s.section) + "/" + s.key;
        // Lower-casing makes entries that differ only in letter case collide, since the file's
        // section names match in any case. The cast to unsigned char is needed because tolower is
        // undefined for negative char values.
        for (char& ch : id) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        EXPECT_TRUE(seen.insert(id).second) << id;
    }
    const struct {
        const Setting& key;
        std::uint32_t code;
    } hotkeys[] = {{settings::OpenCloseTrainer, 0x72},    {settings::TeleportToWaypoint, 0x7B},
                   {settings::NoClip, 0x79},              {settings::WorldChanges, 0x7A},
                   {settings::PlayNearestScenario, 0x21}, {settings::StopNearestScenario, 0x22},
                   {settings::MenuUp, 0x68},              {settings::MenuDown, 0x62},
                   {settings::MenuLeft, 0x64},            {settings::MenuRight, 0x66},
                   {settings::MenuSelect, 0x65},          {settings::MenuBack, 0x60}};
    // The default goes through the same conversion as text from the file, so it may be written as
    // a name or a number as long as the code agrees.
    for (const auto& h : hotkeys) EXPECT_EQ(HotkeyFromText(h.key.textDefault), h.code) << h.key.key;
}

TEST(SettingsPoll, RereadsOnlyWhenTheFileChanges) {
    TempFolder folder;
    // With no file yet, this poll loads the defaults and records that the file is absent, so the
    // check after it reports no change.
    PollSettings();  // first look
    EXPECT_EQ(OpenKey, 114u);
    EXPECT_FALSE(SettingsFileChanged());

    // The spaces around "=" are accepted, and 0x71 is 113.
    folder.Write("Dustveil.ini", "[HotKeys]\nOpen/Close Trainer = 0x71\n");
    PollSettings();
    EXPECT_EQ(OpenKey, 113u) << "the section name matches in any letter case";
    EXPECT_FALSE(SettingsFileChanged());

    // "abc" is present but is no key, so the trainer key becomes 0 and does not return to its
    // default of 114. Only a key left out of the file, like Menu Down here, takes its default.
    folder.Write("Dustveil.ini", "[Hotkeys]\nOpen/Close Trainer=abc\nMenu Up=up\nMenu Back=46\n");
    PollSettings();
    EXPECT_EQ(OpenKey, 0u);
    EXPECT_EQ(NavKeys[NavUp], 0x26u);
    EXPECT_EQ(NavKeys[NavBack], 46u);
    EXPECT_EQ(NavKeys[NavDown], 98u) << "a menu key the file leaves out stays on the keypad";

    // Removal counts as a change too; without that the keys from the last file would stay in
    // force.
    std::filesystem::remove(folder.Path() / "Dustveil.ini");
    PollSettings();
    EXPECT_EQ(OpenKey, 114u) << "a removed file gives the default again";
    EXPECT_EQ(NavKeys[NavUp], 104u);
    EXPECT_EQ(NavKeys[NavBack], 96u);
}

}  // namespace
