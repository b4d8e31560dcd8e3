/*
 * Turns the open/close hotkey's settings text into the key code held in OpenKey.
 */
#include "menu/open_key.h"

#include "settings/ini.h"
#include "settings/layout.h"

std::uint32_t OpenKey = 114;  // F3

void ReadOpenKey() {
    const IniReader reader(SettingsPath);
    const auto& key = settings::OpenCloseTrainer;
    // Each call overwrites the previous key, so nothing of it is kept.
    OpenKey = HotkeyFromText(reader.ReadString(key.section, key.key, key.textDefault).text);
}
