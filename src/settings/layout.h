/*
 * Holds the settings file's layout as compile-time data. A Setting joins a section and key to a
 * kind and has one default slot per type; four helper functions fill the slot that fits the kind
 * and leave the others neutral. IniReader picks the slot by the variable's type, and Binding
 * checks during the build that kind and type agree. Colours live in a table of their own, indexed
 * by ColourId, with two further arrays that give the order for loading and for saving. The
 * constants are inline, so every includer shares the same objects.
 */
#pragma once
// Every section and key of Dustveil.ini with its type and default, in one place.
// Feature areas read and write through these entries; the release package's
// commented settings file is generated from the same table.
#include <cstddef>
#include <cstdint>
#include <span>

namespace section {
// These strings are looked up in the user's file. Renaming one leaves the values stored under the
// old name unread, and the defaults come back.
inline constexpr const char* Toggles = "Toggles";
inline constexpr const char* Numbers = "Integers & Floats";
inline constexpr const char* PlayerStats = "Player Stats";
inline constexpr const char* HorseStats = "Horse Stats";
inline constexpr const char* Hotkeys = "Hotkeys";
// Section lookup ignores ASCII letter case, so both spellings reach the same section. Code that
// groups entries by section has to compare the names the same way, or it will see two sections.
inline constexpr const char* HotKeys = "HotKeys";  // the same section, as some polls spell it
inline constexpr const char* MenuPosition = "Menu Position";
// No Setting below uses this section, because its keys are made of page and row labels instead of
// fixed names.
inline constexpr const char* RowHotkeys = "Row Hotkeys";  // "Page : Row label=KEY", written by "Menu Bind"
}  // namespace section

// Tells which default slot of a Setting counts. Binding ties the kinds to bool, float,
// std::int32_t and, for Hotkey, std::uint32_t. A new kind needs a helper function below, a Binding
// constructor and a branch in Binding's Load, Save and variable.
enum class SettingKind { Bool, Float, Int, Hotkey };

// The helper functions below fill this by position, so reordering the fields means reordering
// their braces. The pointers own nothing; the entries here point at string literals, which last
// for the whole run.
struct Setting {
    SettingKind kind;
    const char* section;
    // The whole text left of the equals sign, inner spaces and colon included, as in "Horse :
    // Scale". It cannot contain '=', because a line is split at the first one.
    const char* key;
    // Default as the program passes it: bools and numbers in their value, hotkeys as text.
    bool boolDefault;
    // Passes through "%f" text on every read, so a default with more than six decimals would come
    // back rounded.
    float floatDefault;
    // Handed to the platform call as a number, with no detour through text.
    std::int32_t intDefault;
    // Null for every kind but Hotkey, so check the kind before using it as a string.
    const char* textDefault;
    // Ranges given here are words only. ReadInt returns a stored 99 as 99, so keeping to "0 to 7"
    // is up to the code that owns the variable.
    const char* help;  // what it does and which values it takes
};

// HorseGodMode, for example, becomes kind Bool with boolDefault false, both number slots zero and
// no text.
constexpr Setting BoolSetting(const char* sec, const char* key, bool def, const char* help) {
    return {SettingKind::Bool, sec, key, def, 0.0f, 0, nullptr, help};
}
// Only floatDefault counts for this kind. PlayerScale has 1.0f there and 0 in intDefault, so
// reading it through the integer overload would give 0 instead of the normal size.
constexpr Setting FloatSetting(const char* sec, const char* key, float def, const char* help) {
    return {SettingKind::Float, sec, key, false, def, 0, nullptr, help};
}
// WorldMsPerMinute puts 2000 in intDefault while floatDefault stays 0, so its variable must be a
// std::int32_t to select the right read.
constexpr Setting IntSetting(const char* sec, const char* key, std::int32_t def, const char* help) {
    return {SettingKind::Int, sec, key, false, 0.0f, def, nullptr, help};
}
// The default is text so that it takes the same route as a value from the file: with the key
// absent, ReadHotkey sends "114" through HotkeyFromText and gets 114. It must not be null, since
// DefaultHotkey reads it unchecked.
constexpr Setting HotkeySetting(const char* sec, const char* key, const char* def, const char* help) {
    return {SettingKind::Hotkey, sec, key, false, 0.0f, 0, def, help};
}

// The key code a hotkey's default text names (the defaults are plain decimal).
constexpr std::uint32_t DefaultHotkey(const Setting& s) {
    std::uint32_t code = 0;
    // "114" builds up as 1, 11, 114. The loop stops at the first character that is no digit, so
    // "0x72" would give 0 here although HotkeyFromText reads it as 114; defaults must therefore
    // stay plain decimal.
    for (const char* c = s.textDefault; *c >= '0' && *c <= '9'; ++c) code = code * 10 + static_cast<std::uint32_t>(*c - '0');
    return code;
}

namespace settings {
// Toggles
inline constexpr Setting HorseGodMode = BoolSetting(section::Toggles, "Horse : God Mode", false, "Your horse takes no damage.");
inline constexpr Setting HorseInfiniteStamina = BoolSetting(section::Toggles, "Horse : Infinite Stamina", false, "Your horse never tires.");
inline constexpr Setting HorseInfiniteCores = BoolSetting(section::Toggles, "Horse : Infinite Cores", false, "Your horse's cores stay full.");
inline constexpr Setting HorseNoRagdoll = BoolSetting(section::Toggles, "Horse : No Ragdoll", false, "Your horse does not fall over.");
inline constexpr Setting HorseAutoClean = BoolSetting(section::Toggles, "Horse : Auto Clean", false, "Your horse is kept clean.");
inline constexpr Setting MenuHideLoadNotice = BoolSetting(section::Toggles, "Menu : Hide Load Notice", false, "True hides the message Dustveil shows once when the game has loaded it; only set here, no menu row.");
inline constexpr Setting MenuAlwaysOpenOnMainPage = BoolSetting(section::Toggles, "Menu : Always Open On Main Page", false, "True opens the menu on the main page, row 1, each time; False opens it where it was left. Only set here, no menu row.");
inline constexpr Setting PlayerGodMode = BoolSetting(section::Toggles, "Player : God Mode", false, "You take no damage.");
inline constexpr Setting PlayerInfiniteStamina = BoolSetting(section::Toggles, "Player : Infinite Stamina", false, "Your stamina stays full.");
inline constexpr Setting PlayerInfiniteDeadEye = BoolSetting(section::Toggles, "Player : Infinite Dead Eye", false, "Your dead eye stays full.");
inline constexpr Setting PlayerClearDeadEye = BoolSetting(section::Toggles, "Player : Clear Dead Eye", false, "Dead eye without its screen tint.");
inline constexpr Setting PlayerInfiniteCores = BoolSetting(section::Toggles, "Player : Infinite Cores", false, "Your cores stay full.");
inline constexpr Setting PlayerSuperJump = BoolSetting(section::Toggles, "Player : Super Jump", false, "Jump much higher.");
inline constexpr Setting PlayerNoRagdoll = BoolSetting(section::Toggles, "Player : No Ragdoll", false, "You do not fall over.");
inline constexpr Setting PlayerNoiseless = BoolSetting(section::Toggles, "Player : Noiseless", false, "You make no noise.");
inline constexpr Setting PlayerAutoClean = BoolSetting(section::Toggles, "Player : Auto Clean", false, "You are kept clean.");
// The stored key and the menu's row label differ, as the help text notes. Only the key is matched
// in the file, so relabelling the row does not affect stored values.
inline constexpr Setting PlayerIgnoredByEveryone = BoolSetting(section::Toggles, "Player : Ignored By Everyone", false, "Nobody reacts to you (row \"Everyone Ignore\").");
inline constexpr Setting PlayerInfiniteEagleEye = BoolSetting(section::Toggles, "Player : Infinite Eagle Eye", false, "Eagle eye never runs out.");
inline constexpr Setting PlayerNoScent = BoolSetting(section::Toggles, "Player : No Scent", false, "Animals cannot smell you.");
inline constexpr Setting PlayerFastSkin = BoolSetting(section::Toggles, "Player : Fast Skin", false, "Skin animals quickly.");
inline constexpr Setting PlayerFastLoot = BoolSetting(section::Toggles, "Player : Fast Loot", false, "Loot bodies quickly.");
inline constexpr Setting PlayerInfiniteFastSkin = BoolSetting(section::Toggles, "Player : Infinite Fast Skin", false, "Every animal nearby can be skinned quickly.");
inline constexpr Setting PlayerInfiniteFastLoot = BoolSetting(section::Toggles, "Player : Infinite Fast Loot", false, "Every body nearby can be looted quickly.");
inline constexpr Setting TeleportAutoWaypoint = BoolSetting(section::Toggles, "Teleport : Auto Teleport To Waypoint", false, "Teleport as soon as a map waypoint is set.");
inline constexpr Setting WantedNeverWanted = BoolSetting(section::Toggles, "Wanted : Never Wanted", false, "The law never comes after you.");
inline constexpr Setting WantedNoBounty = BoolSetting(section::Toggles, "Wanted : No Bounty", false, "Your bounty stays at zero.");
inline constexpr Setting WeaponsInfiniteAmmo = BoolSetting(section::Toggles, "Weapons : Infinite Ammo", false, "Ammunition never runs out.");
inline constexpr Setting WeaponsNoReload = BoolSetting(section::Toggles, "Weapons : No Reload", false, "Never reload.");
// "Duel" is part of the stored key. Spelling it differently would stop existing files from being
// matched.
inline constexpr Setting WeaponsDisableDuelWield = BoolSetting(section::Toggles, "Weapons : Disable Duel Wield", false, "Hold one gun instead of two.");
inline constexpr Setting WeaponsInfiniteCondition = BoolSetting(section::Toggles, "Weapons : Infinite Condition", false, "Weapons never wear (row \"Infinite Weapon Condition\").");
inline constexpr Setting WorldAlwaysPerfectPelts = BoolSetting(section::Toggles, "World : Always Perfect Pelts", false, "Every pelt is perfect.");
inline constexpr Setting WorldDisableNaInvisibleSniper = BoolSetting(section::Toggles, "World : Disable NA Invisible Sniper", false, "No invisible sniper in New Austin.");

// Integers & Floats
inline constexpr Setting HorseRunSprintSpeed = FloatSetting(section::Numbers, "Horse : Run/Sprint Speed", 0.0f, "Extra horse speed; 0 is normal.");
// Scales and multipliers are neutral at 1, while the speed entries add to the normal speed and are
// neutral at 0. The default has to be the neutral value, or a file without the key would alter the
// game.
inline constexpr Setting HorseScale = FloatSetting(section::Numbers, "Horse : Scale", 1.0f, "Size of your horse; 1 is normal.");
inline constexpr Setting PlayerHealthRecharge = FloatSetting(section::Numbers, "Player : Health Recharge Multiplier", 1.0f, "How fast health comes back; 1 is normal.");
inline constexpr Setting PlayerWalkSpeed = FloatSetting(section::Numbers, "Player : Walk Speed", 0.0f, "Extra walking speed; 0 is normal.");
inline constexpr Setting PlayerRunSprintSpeed = FloatSetting(section::Numbers, "Player : Run/Sprint Speed", 0.0f, "Extra running speed; 0 is normal.");
inline constexpr Setting PlayerScale = FloatSetting(section::Numbers, "Player : Scale", 1.0f, "Your size; 1 is normal.");
inline constexpr Setting WeaponsWeaponDamage = FloatSetting(section::Numbers, "Weapons : Weapon Damage Modifier", 1.0f, "Weapon damage multiplier; 1 is normal.");
inline constexpr Setting WeaponsMeleeDamage = FloatSetting(section::Numbers, "Weapons : Melee Damage Modifier", 1.0f, "Melee damage multiplier; 1 is normal.");
// An integer among floats: a stored "1500.7" is read up to the point and gives 1500. At 2000
// milliseconds per game minute, a game hour lasts 120 seconds and a game day 48 minutes.
inline constexpr Setting WorldMsPerMinute = IntSetting(section::Numbers, "World : Milliseconds Per Minute", 2000, "Real milliseconds per game minute; 2000 is normal.");

// Player Stats: the switch is only ever turned on by editing the file.
inline constexpr Setting SavePlayerStats = BoolSetting(section::PlayerStats, "Save Player Stats", false, "True to keep the levels below and show them on \"Player Options\"; only set here.");
inline constexpr Setting PlayerHealthLevel = IntSetting(section::PlayerStats, "Health Level", 0, "0 to 7.");
inline constexpr Setting PlayerStaminaLevel = IntSetting(section::PlayerStats, "Stamina Level", 0, "0 to 7.");
inline constexpr Setting PlayerDeadEyeLevel = IntSetting(section::PlayerStats, "Dead Eye Level", 0, "0 to 7.");
// The range starts at 1, so the default does too; 0, as the other levels have, would lie outside
// it.
inline constexpr Setting PlayerDeadEyeAbilityLevel = IntSetting(section::PlayerStats, "Dead Eye Ability Level", 1, "1 to 5.");

// Horse Stats: the switch is only ever turned on by editing the file.
inline constexpr Setting SaveHorseStats = BoolSetting(section::HorseStats, "Save Horse Stats", false, "True to keep the values below and show them on \"Player Horse Options\"; only set here.");
// Like the ability level, this counts from 1, so a default of 0 would be out of range.
inline constexpr Setting HorseBondingLevel = IntSetting(section::HorseStats, "Bonding Level", 1, "1 to 4.");
inline constexpr Setting HorseSpeed = IntSetting(section::HorseStats, "Speed", 1, "0 to 9.");
inline constexpr Setting HorseAcceleration = IntSetting(section::HorseStats, "Acceleration", 1, "0 to 9.");
// The values are 0, 2, 4 and 6. The default must be one of them, or it would fall between two
// steps.
inline constexpr Setting HorseHandling = IntSetting(section::HorseStats, "Handling", 2, "0 to 6 in steps of 2.");
// Steps of 10 from 0 to 100 make eleven values, and the default is the lowest.
inline constexpr Setting HorseWeight = IntSetting(section::HorseStats, "Weight", 0, "0 to 100 in steps of 10.");

// Hotkeys: key names (host/key_names.h) or Windows virtual-key codes, decimal or 0x hexadecimal.
inline constexpr Setting OpenCloseTrainer = HotkeySetting(section::Hotkeys, "Open/Close Trainer", "114", "Opens and closes the menu. 114 = F3.");
// Stored under the other spelling of the section name, which still finds a key the user wrote
// under "Hotkeys".
inline constexpr Setting TeleportToWaypoint = HotkeySetting(section::HotKeys, "Teleport To Waypoint", "123", "Teleports to the map waypoint. 123 = F12.");
inline constexpr Setting NoClip = HotkeySetting(section::HotKeys, "No Clip", "121", "Starts no-clip flight. 121 = F10.");
inline constexpr Setting WorldChanges = HotkeySetting(section::Hotkeys, "World Changes", "122", "Turns the world changes on and off. 122 = F11.");
inline constexpr Setting PlayNearestScenario = HotkeySetting(section::Hotkeys, "Play Nearest Scenario", "33", "Plays the nearest scenario. 33 = Page Up.");
inline constexpr Setting StopNearestScenario = HotkeySetting(section::Hotkeys, "Stop Playing Nearest Scenario", "34", "Stops it. 34 = Page Down.");
// The menu's own keys while it is open; the gamepad's d-pad and buttons work besides.
inline constexpr Setting MenuUp = HotkeySetting(section::Hotkeys, "Menu Up", "104", "Moves up in the menu. 104 = keypad 8.");
// Virtual-key codes of the keypad digits are 96 plus the digit: 96 + 2 = 98 here, 96 + 4 = 100 for
// left, and 96 itself for the 0 of "Menu Back".
inline constexpr Setting MenuDown = HotkeySetting(section::Hotkeys, "Menu Down", "98", "Moves down in the menu. 98 = keypad 2.");
inline constexpr Setting MenuLeft = HotkeySetting(section::Hotkeys, "Menu Left", "100", "Lowers a value or changes a choice. 100 = keypad 4.");
inline constexpr Setting MenuRight = HotkeySetting(section::Hotkeys, "Menu Right", "102", "Raises a value or changes a choice. 102 = keypad 6.");
inline constexpr Setting MenuSelect = HotkeySetting(section::Hotkeys, "Menu Select", "101", "Selects the current row. 101 = keypad 5.");
inline constexpr Setting MenuBack = HotkeySetting(section::Hotkeys, "Menu Back", "96", "Goes back a page; on the main page closes the menu. 96 = keypad 0.");
// The keypad's operators come after its digits, which end at 105: 106 is multiply and 107, used by
// "Menu Bind", is add.
inline constexpr Setting MenuSearch = HotkeySetting(section::Hotkeys, "Menu Search", "106", "On a long list, shows only the rows holding a typed text. 106 = keypad *.");
inline constexpr Setting MenuBind = HotkeySetting(section::Hotkeys, "Menu Bind", "107", "On a switch, an action or a page link, asks for a key that selects the row with the menu closed (on a row with a key, removes it). 107 = keypad +.");

// Menu position, in screen units (0 to 1).
inline constexpr Setting MenuPositionX = FloatSetting(section::MenuPosition, "Position X", 0.03f, "Menu offset from the left, 0 to 1.");
// A fraction and not pixels, so it holds at any resolution: 0.04 of a screen 1080 pixels high is
// about 43 pixels.
inline constexpr Setting MenuPositionY = FloatSetting(section::MenuPosition, "Position Y", 0.04f, "Menu offset from the top, 0 to 1.");
}  // namespace settings

// The nine colour sections, each with "Red", "Green", "Blue" and "Opacity" (0 to 255),
// in the order of the rows of the "Menu Colours" page.
struct ColourSection {
    // Name used in the file. It differs from the row label for the title box, "Title Box
    // Background" against "Title Box", so the two fields cannot stand in for each other.
    const char* section;
    const char* row;  // the row of "Menu Colours" that edits it
    // Defaults for the four keys, kept as std::int32_t like other integer settings. An opacity of
    // 255 is solid; the Background's 150 is about 59 percent.
    std::int32_t red, green, blue, opacity;
};
namespace colour {
// A plain enum, so an id serves as an array index without a cast, while the namespace keeps names
// such as Background from spilling into global scope.
enum Id : std::uint8_t {
    // The position is the index into kColourSections: TitleBox is 0, Background 3, OptionCountBox
    // 8. Reordering the ids without the table's rows would give colours each other's names and
    // defaults.
    TitleBox, SubtitleBox, SubtitleText, Background, MainText, SelectedText, Scroller, OptionBreak, OptionCountBox,
    // Has to stay last, where its value is the number of ids before it, 9. It is not a colour
    // itself, and using it as an index would run past the table.
    Count
};
}  // namespace colour
using ColourId = colour::Id;
// Sizes the table and both order arrays. Extend all three together with the enum: an id added
// alone still compiles, but its table row would be zeros with null names, and each order array
// would end in a second TitleBox, whose value is 0.
inline constexpr std::size_t ColourCount = colour::Count;
// Rows stand in the order of ColourId, so kColourSections[colour::Background] is the fourth row,
// black at opacity 150.
inline constexpr ColourSection kColourSections[ColourCount] = {
    {"Title Box Background", "Title Box", 0, 0, 0, 255},
    {"Subtitle Box", "Subtitle Box", 255, 0, 0, 255},
    {"Subtitle Text", "Subtitle Text", 255, 255, 255, 255},
    {"Background", "Background", 0, 0, 0, 150},
    {"Main Text", "Main Text", 255, 255, 255, 255},
    {"Selected Text", "Selected Text", 0, 0, 0, 255},
    {"Scroller", "Scroller", 255, 255, 255, 255},
    {"Option Break", "Option Break", 255, 255, 255, 240},
    {"Option Count Box", "Option Count Box", 0, 0, 0, 255},
};
// The order they are read in at load (and listed in the packaged file)...
inline constexpr ColourId kColourLoadOrder[ColourCount] = {
    colour::TitleBox, colour::Background, colour::MainText, colour::SelectedText, colour::Scroller, colour::OptionBreak, colour::SubtitleBox, colour::OptionCountBox, colour::SubtitleText,
};
// ...and the order "Save Settings" writes them in.
inline constexpr ColourId kColourSaveOrder[ColourCount] = {
    colour::TitleBox, colour::Background, colour::MainText, colour::SelectedText, colour::Scroller, colour::OptionBreak, colour::SubtitleText, colour::SubtitleBox, colour::OptionCountBox,
};

// Every key of the file but the colours, section by section.
std::span<const Setting> AllSettings();
