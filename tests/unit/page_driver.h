#pragma once
// What the tests that call an area's functions and pages directly share: the
// simulated game, the calls of the current frame, one frame of a page with the
// cursor on a row, the labels it drew and a key as the settings file holds it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "host/keys.h"
#include "hud.h"
#include "menu/menu_state.h"
#include "menu/text.h"
#include "settings/ini.h"
#include "sim_host.h"
#include "world.h"

struct PageDriver {
    sim::Host host;
    sim::Hud hud{host};
    sim::World world{host};

    // A native called with the wrong argument count fails the test.
    PageDriver() { host.SetStrictNatives(true); }

    // The calls of the current frame; those to one native; the hashes of those
    // to any of the given natives. All in call order.
    std::vector<sim::RecordedCall> FrameCalls() const {
        std::vector<sim::RecordedCall> out;
        for (const auto& c : host.Calls())
            if (c.frame == host.Frame()) out.push_back(c);
        return out;
    }
    std::vector<sim::RecordedCall> FrameCallsTo(std::uint64_t hash) const {
        std::vector<sim::RecordedCall> out;
        for (const auto& c : FrameCalls())
            if (c.hash == hash) out.push_back(c);
        return out;
    }
    std::vector<std::uint64_t> FrameCalls(const std::vector<std::uint64_t>& of) const {
        std::vector<std::uint64_t> out;
        for (const auto& c : FrameCalls())
            if (std::find(of.begin(), of.end(), c.hash) != of.end()) out.push_back(c.hash);
        return out;
    }

    // The page's rows with the cursor on `row` and a key let go just before,
    // then the navigation step: the menu's part of a frame (the caller moves
    // the frame on first).
    template <typename Page>
    void PageRows(Page&& page, std::uint32_t row, std::optional<std::uint32_t> key = std::nullopt) {
        CurrentOption = row;
        if (key) KeyboardHandler(*key, 1, 0, 0, 0, 1, 1);
        BeginTextFrame();
        RowCounter = 0;
        page();
        MenuNavigation();
    }
    // The row labels drawn so far, in order.
    std::vector<std::string> Labels() const {
        std::vector<std::string> out;
        for (const auto& t : hud.Texts())
            if (t.style.scaleY == 0.314f) out.push_back(t.text);
        return out;
    }
    // A key as the settings file holds it; "absent" when it holds none.
    static std::string Stored(const char* section, const char* key) {
        return IniReader(SettingsPath).ReadString(section, key, "absent").text;
    }
};
