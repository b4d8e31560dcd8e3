#pragma once
// The trainer library loaded under the simulated host, with the game's screen
// and input, and the moves a player makes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hud.h"
#include "menu_view.h"
#include "sim_host.h"
#include "temp_folder.h"

namespace vk {
constexpr std::uint32_t F2 = 0x71, F3 = 0x72;
constexpr std::uint32_t Num0 = 96, Num2 = 98, Num4 = 100, Num5 = 101, Num6 = 102, Num8 = 104;
constexpr std::uint32_t Left = 0x25, Up = 0x26, Right = 0x27, Down = 0x28, Enter = 0x0D, Backspace = 0x08;
}  // namespace vk

namespace control {
constexpr std::uint32_t Up = 0x6319DB71, Down = 0x05CA7C52, Left = 0xA65EBAB4, Right = 0xDEB34313;
constexpr std::uint32_t Back = 0x5B48F938, Select = 0xC7B5340A, OpenHold = 0x17BEC168;
}  // namespace control

struct TrainerSession {
    TempFolder game;
    sim::Host host;
    sim::Hud hud{host};

    // A native called with the wrong argument count fails the test.
    TrainerSession() { host.SetStrictNatives(true); }

    // Loads the trainer (settings read now) and runs its first frame.
    void Start(const std::string& settings = "") {
        if (!settings.empty()) game.Write("Dustveil.ini", settings);
        host.Load(DUSTVEIL_TRAINER, game.Path());
        ASSERT_TRUE(host.Attach());
        host.RunFrames(1);
    }
    // A key tapped: down for a frame, then up; the trainer acts on the release in
    // the frame after, and the frame after that shows the result.
    void Tap(std::uint32_t key) {
        host.KeyDown(key);
        host.RunFrames(1);
        host.KeyUp(key);
        host.RunFrames(2);
    }
    void Taps(std::uint32_t key, int times) {
        for (int i = 0; i < times; ++i) Tap(key);
    }
    // The menu opened, and one more frame for the tests that count from there.
    void OpenMenu() {
        Tap(vk::F3);
        host.RunFrames(1);
    }

    // What the last frame showed.
    std::vector<sim::DrawnText> TextsScaled(float scaleY) const {
        std::vector<sim::DrawnText> out;
        for (const auto& t : hud.Texts())
            if (t.style.scaleY == scaleY) out.push_back(t);
        return out;
    }
    std::string SubtitleShown() const {
        const auto texts = TextsScaled(0.37f);
        return texts.empty() ? "" : texts.front().text;
    }
    std::vector<std::string> RowLabels() const {
        std::vector<std::string> labels;
        for (const auto& t : TextsScaled(0.314f)) labels.push_back(t.text);
        return labels;
    }
    // Whether a label as drawn is `name`: whole, or cut to the box and ended with "...".
    static bool DrawnAs(const std::string& drawn, const std::string& name) {
        if (drawn == name) return true;
        const bool cut = drawn.size() >= 3 && drawn.compare(drawn.size() - 3, 3, "...") == 0;
        return cut && drawn.size() - 3 < name.size() && name.rfind(drawn.substr(0, drawn.size() - 3), 0) == 0;
    }
    // The label drawn in the selected-text colour (black by default); when it
    // is drawn cut, the whole name shown under the counter.
    std::string CurrentRow() const {
        for (const auto& t : TextsScaled(0.314f)) {
            if (!(t.style.colour == sim::Rgba{0, 0, 0, 255})) continue;
            const std::string whole = sim::ReadMenu(hud.Drawn()).wholeName;
            const bool cut = t.text.size() >= 3 && t.text.compare(t.text.size() - 3, 3, "...") == 0;
            return cut && whole.rfind(t.text.substr(0, t.text.size() - 3), 0) == 0 ? whole : t.text;
        }
        return "";
    }
    std::string Counter() const {
        const auto texts = TextsScaled(0.27f);
        return texts.empty() ? "" : texts.front().text;
    }
    bool MenuShown() const { return !hud.Drawn().empty(); }
    // What the features said: every notification but the load notice that
    // each session shows on its second frame.
    std::vector<std::string> FeatureNotifications() const {
        std::vector<std::string> out;
        for (const auto& n : hud.Notifications())
            if (n.text.rfind("Dustveil ", 0) != 0) out.push_back(n.text);
        return out;
    }
    std::vector<std::string> SoundsSince(std::size_t from) const {
        std::vector<std::string> names;
        for (std::size_t i = from; i < hud.Sounds().size(); ++i) names.push_back(hud.Sounds()[i].name);
        return names;
    }
};

// A test with one session.
struct TrainerTest : ::testing::Test, TrainerSession {};
