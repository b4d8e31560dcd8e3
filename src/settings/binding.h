#pragma once
// A stored setting of the layout with the program-wide variable it fills. The
// area that owns the variable names the pair once; loading, polling, the row
// that changes the value and saving all go through it.
#include <cstdint>
#include <span>

#include "settings/ini.h"
#include "settings/layout.h"

class Binding {
public:
    // A mismatch between the key's kind and the variable's type stops the build:
    // every binding table is constant-initialised, where a throw cannot compile.
    constexpr Binding(const Setting& s, bool& v) : setting_(&s), bool_(&v) { Expect(SettingKind::Bool); }
    constexpr Binding(const Setting& s, float& v) : setting_(&s), float_(&v) { Expect(SettingKind::Float); }
    constexpr Binding(const Setting& s, std::int32_t& v) : setting_(&s), int_(&v) { Expect(SettingKind::Int); }
    constexpr Binding(const Setting& s, std::uint32_t& v) : setting_(&s), hotkey_(&v) { Expect(SettingKind::Hotkey); }

    constexpr const Setting& setting() const { return *setting_; }
    bool* boolVariable() const { return bool_; }
    float* floatVariable() const { return float_; }
    std::int32_t* intVariable() const { return int_; }
    std::uint32_t* hotkeyVariable() const { return hotkey_; }
    // The address of the variable, whatever its type, to tell bindings apart.
    const void* variable() const;

    // Reads the key into the variable, with the layout's default.
    void Load() const;
    // A hotkey's text as the file holds it (its default where it holds none).
    IniText HotkeyText() const;
    // Writes the variable's value under the key; hotkeys are never written.
    void Save() const;

private:
    constexpr void Expect(SettingKind kind) const {
        if (setting_->kind != kind) throw "the variable's type does not match the setting's kind";
    }

    const Setting* setting_;
    bool* bool_ = nullptr;
    float* float_ = nullptr;
    std::int32_t* int_ = nullptr;
    std::uint32_t* hotkey_ = nullptr;
};

using Bindings = std::span<const Binding* const>;

inline void LoadBindings(Bindings bindings) {
    for (const Binding* b : bindings) b->Load();
}
