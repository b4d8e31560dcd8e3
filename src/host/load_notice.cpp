#include "host/load_notice.h"

#include <cstdio>
#include <cstring>

#include "host/key_names.h"
#include "settings/ini.h"
#include "menu/row_hotkeys.h"
#include "menu/text.h"

bool HideLoadNotice = false;

namespace {

constexpr const char* kGamepadWayIn = "Gamepad: hold RB (R1), press d-pad down";

enum class Notice { Waiting, Due, Done };
Notice State = Notice::Waiting;
// The areas whose hotkeys the notice names, as the first read handed them.
std::span<const FeatureArea* const> NoticeAreas;

// Calls f(binding, position) for every hotkey binding of the areas, in order.
template <typename F>
void EachHotkey(std::span<const FeatureArea* const> areas, F f) {
    int position = 0;
    for (const FeatureArea* area : areas)
        for (const Bindings list : {area->loaded, area->polled})
            for (const Binding* b : list)
                if (b->setting().kind == SettingKind::Hotkey) f(*b, position++);
}

KeyText NameOf(std::uint32_t code) { return KeyTextOf(code, "key "); }

// A hotkey whose text is not blank yet names no key ("SPACEBAR", "255"): the
// player meant a key, so the notice names it rather than dropping it silently.
// An empty text is the way to say "no key" and stays silent.
struct UnreadableKey {
    const Binding* binding = nullptr;
    IniText text;
};
bool IsUnreadable(const Binding& b, UnreadableKey& found) {
    if (*b.hotkeyVariable() != 0) return false;
    found.text = b.HotkeyText();
    const char* t = found.text.text;
    while (*t == ' ' || *t == '\t') ++t;
    if (*t == '\0' || HotkeyFromText(t) != 0) return false;
    found.binding = &b;
    return true;
}
// At most this much of an unreadable text is shown: the notice must keep its ending.
constexpr int kShownTextLength = 32;

const char* KeysNotice(std::span<const FeatureArea* const> areas, char* buffer, std::size_t size);

}  // namespace

const char* LoadNoticeText(std::span<const FeatureArea* const> areas, char* buffer, std::size_t size) {
    KeysNotice(areas, buffer, size);
    // Row hotkeys the menu cannot find follow, named as the file has them.
    const std::size_t used = std::strlen(buffer);
    if (used + 1 < size) RowHotkeyProblems(buffer + used, size - used);
    return buffer;
}

namespace {
const char* KeysNotice(std::span<const FeatureArea* const> areas, char* buffer, std::size_t size) {
    const Binding* open = nullptr;
    EachHotkey(areas, [&](const Binding& b, int) {
        if (&b.setting() == &settings::OpenCloseTrainer) open = &b;
    });
    const std::uint32_t openKey = open != nullptr ? *open->hotkeyVariable() : 0;
    UnreadableKey unreadable;
    if (open != nullptr && IsUnreadable(*open, unreadable)) {
        std::snprintf(buffer, size,
                      "Dustveil %s loaded, but %s=%.*s is not a key, so no key opens the menu: change it in "
                      "Dustveil.ini. %s",
                      DUSTVEIL_VERSION, open->setting().key, kShownTextLength, unreadable.text.text, kGamepadWayIn);
        return buffer;
    }
    if (openKey == 0) {
        std::snprintf(buffer, size, "Dustveil %s loaded, but no key opens the menu: see %s in Dustveil.ini. %s",
                      DUSTVEIL_VERSION, settings::OpenCloseTrainer.key, kGamepadWayIn);
        return buffer;
    }
    const KeyText openName = NameOf(openKey);
    // Two hotkeys on one key: the first to look takes the release from the
    // other, so an open key shared with a hotkey of the frame's features never
    // opens the menu. A pair with the open key is named before any other.
    const Binding* partner = nullptr;
    EachHotkey(areas, [&](const Binding& b, int) {
        if (partner == nullptr && &b != open && *b.hotkeyVariable() == openKey) partner = &b;
    });
    if (partner != nullptr) {
        std::snprintf(buffer, size, "Dustveil %s loaded, but %s and %s share %s: change one in Dustveil.ini. %s",
                      DUSTVEIL_VERSION, open->setting().key, partner->setting().key, openName.text, kGamepadWayIn);
        return buffer;
    }
    EachHotkey(areas, [&](const Binding& b, int) {
        if (unreadable.binding == nullptr) IsUnreadable(b, unreadable);
    });
    if (unreadable.binding != nullptr) {
        std::snprintf(buffer, size, "Dustveil %s loaded: %s opens the menu, but %s=%.*s is not a key: change it in "
                      "Dustveil.ini. %s",
                      DUSTVEIL_VERSION, openName.text, unreadable.binding->setting().key, kShownTextLength,
                      unreadable.text.text, kGamepadWayIn);
        return buffer;
    }
    const Binding* first = nullptr;
    const Binding* second = nullptr;
    EachHotkey(areas, [&](const Binding& a, int i) {
        EachHotkey(areas, [&](const Binding& b, int j) {
            const std::uint32_t code = *a.hotkeyVariable();
            if (first == nullptr && j > i && code != 0 && code == *b.hotkeyVariable()) {
                first = &a;
                second = &b;
            }
        });
    });
    if (first == nullptr)
        std::snprintf(buffer, size, "Dustveil %s loaded: %s opens the menu", DUSTVEIL_VERSION, openName.text);
    else
        std::snprintf(buffer, size,
                      "Dustveil %s loaded: %s opens the menu, but %s and %s share %s: change one in Dustveil.ini. %s",
                      DUSTVEIL_VERSION, openName.text, first->setting().key, second->setting().key,
                      NameOf(*first->hotkeyVariable()).text, kGamepadWayIn);
    return buffer;
}
}  // namespace

void ArmLoadNotice(std::span<const FeatureArea* const> areas) {
    if (State != Notice::Waiting) return;
    NoticeAreas = areas;
    State = Notice::Due;
}

void LoadNoticeTick() {
    if (State != Notice::Due) return;
    State = Notice::Done;
    if (HideLoadNotice) return;
    static char text[1024];
    Notify(LoadNoticeText(NoticeAreas, text, sizeof text));
}
