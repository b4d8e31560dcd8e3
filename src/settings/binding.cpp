/*
 * Moves values between the settings file and the variables that bindings point at. A binding's
 * constructor sets exactly one of the four pointers, so the first non-null one decides which typed
 * read or write runs, and a hotkey is what remains once the other three are null.
 */
#include "settings/binding.h"

#include "settings/ini.h"

namespace {
constinit const IniReader Reader(SettingsPath);
constinit const IniWriter Writer(SettingsPath);
}  // namespace

const void* Binding::variable() const {
    if (bool_ != nullptr) return bool_;
    if (float_ != nullptr) return float_;
    if (int_ != nullptr) return int_;
    return hotkey_;
}

void Binding::Load() const {
    if (bool_ != nullptr) LoadSetting(Reader, *setting_, *bool_);
    else if (float_ != nullptr) LoadSetting(Reader, *setting_, *float_);
    else if (int_ != nullptr) LoadSetting(Reader, *setting_, *int_);
    else *hotkey_ = Reader.ReadHotkey(*setting_);
}

IniText Binding::HotkeyText() const { return Reader.ReadString(setting_->section, setting_->key, setting_->textDefault); }

void Binding::Save() const {
    // A hotkey binding matches no branch and falls through without touching the file.
    if (bool_ != nullptr) Writer.Write(*setting_, *bool_);
    else if (float_ != nullptr) Writer.Write(*setting_, *float_);
    else if (int_ != nullptr) Writer.Write(*setting_, *int_);
}
