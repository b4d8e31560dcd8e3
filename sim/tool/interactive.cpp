#include "interactive.h"

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "host/key_names.h"
#include "host/keys.h"
#include "menu_view.h"
#include "settings/ini.h"

#ifndef _WIN32
#include <poll.h>
#include <termios.h>
#include <unistd.h>
#endif

namespace simtool {

namespace {

// A key as the terminal sends it, escape sequences read whole.
struct TermKey {
    enum Kind { End, Char, Enter, Backspace, Escape, Up, Down, Left, Right, PageUp, PageDown, Function, Other } kind;
    int value = 0;  // the character, or the function key's number
};

// Raw key reading while a terminal is attached (restored on the way out);
// from a pipe, bytes as they come.
class Input {
public:
    Input() {
#ifndef _WIN32
        tty_ = isatty(STDIN_FILENO) != 0;
        if (tty_ && tcgetattr(STDIN_FILENO, &saved_) == 0) {
            termios raw = saved_;
            raw.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
            raw.c_cc[VMIN] = 1;
            raw.c_cc[VTIME] = 0;
            tcsetattr(STDIN_FILENO, TCSANOW, &raw);
        }
#endif
    }
    ~Input() {
#ifndef _WIN32
        if (tty_) tcsetattr(STDIN_FILENO, TCSANOW, &saved_);
#endif
    }
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    bool tty() const { return tty_; }

    // Whether a key comes within the time (a terminal's only: a pipe's next
    // key is always there, or its end).
    bool Wait(int ms) {
        if (!pending_.empty() || !tty_) return true;
#ifndef _WIN32
        pollfd fd{STDIN_FILENO, POLLIN, 0};
        return poll(&fd, 1, ms) != 0;
#else
        (void)ms;
        return true;
#endif
    }

    TermKey Next() {
        const int c = Byte(true);
        if (c < 0) return {TermKey::End};
        if (c == 0x1B) return AfterEscape();
        if (c == '\r') {
            if (Peek() == '\n') Byte(true);  // CR LF is one Enter
            return {TermKey::Enter};
        }
        if (c == '\n') return {TermKey::Enter};
        if (c == 127 || c == 8) return {TermKey::Backspace};
        return {TermKey::Char, c};
    }

private:
    // The next byte; -1 at the end. Without block, -2 when none is at hand
    // now (a terminal sends an escape sequence at once, a lone Escape alone).
    int Byte(bool block) {
        if (pending_.empty() && !Fill(block)) return end_ ? -1 : -2;
        const int c = pending_.front();
        pending_.pop_front();
        return c;
    }
    int Peek() {
        if (pending_.empty() && !Fill(!tty_)) return -1;
        return pending_.front();
    }
    bool Fill(bool block) {
        if (end_) return false;
#ifndef _WIN32
        if (!block && tty_) {
            pollfd fd{STDIN_FILENO, POLLIN, 0};
            if (poll(&fd, 1, 0) <= 0) return false;
        }
        unsigned char buffer[256];
        const ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer);
        if (n <= 0) {
            end_ = true;
            return false;
        }
        pending_.insert(pending_.end(), buffer, buffer + n);
        return true;
#else
        (void)block;
        const int c = std::getchar();
        if (c == EOF) {
            end_ = true;
            return false;
        }
        pending_.push_back(static_cast<unsigned char>(c));
        return true;
#endif
    }

    // ESC [ ... or ESC O x is a key of its own; an Escape followed by anything
    // else (or by nothing at hand on a terminal) is an Escape, and what follows
    // is read as the next key.
    TermKey AfterEscape() {
        const int next = tty_ ? Byte(false) : Peek();
        if (next != '[' && next != 'O') {
            if (next >= 0 && tty_) pending_.push_front(static_cast<unsigned char>(next));
            return {TermKey::Escape};
        }
        if (!tty_) Byte(true);
        if (next == 'O') {
            const int c = Byte(true);
            if (c >= 'A' && c <= 'D') return Arrow(c);
            if (c >= 'P' && c <= 'S') return {TermKey::Function, c - 'P' + 1};
            if (c == 'M') return {TermKey::Enter};
            return {TermKey::Other};
        }
        // Parameters, then one final byte.
        std::string params;
        int c = Byte(true);
        if (c == '[') {  // the Linux console's F1 to F5
            c = Byte(true);
            return c >= 'A' && c <= 'E' ? TermKey{TermKey::Function, c - 'A' + 1} : TermKey{TermKey::Other};
        }
        while (c >= 0x20 && c <= 0x3F) {
            params += static_cast<char>(c);
            c = Byte(true);
        }
        if (c >= 'A' && c <= 'D') return Arrow(c);
        if (c >= 'P' && c <= 'S') return {TermKey::Function, c - 'P' + 1};
        if (c != '~') return {TermKey::Other};
        const int number = std::atoi(params.c_str());
        if (number == 5) return {TermKey::PageUp};
        if (number == 6) return {TermKey::PageDown};
        if (number >= 11 && number <= 15) return {TermKey::Function, number - 10};
        if (number >= 17 && number <= 21) return {TermKey::Function, number - 11};
        if (number >= 23 && number <= 24) return {TermKey::Function, number - 12};
        return {TermKey::Other};
    }
    static TermKey Arrow(int c) {
        switch (c) {
            case 'A': return {TermKey::Up};
            case 'B': return {TermKey::Down};
            case 'C': return {TermKey::Right};
            default: return {TermKey::Left};
        }
    }

    bool tty_ = false;
    bool end_ = false;
    std::deque<unsigned char> pending_;
#ifndef _WIN32
    termios saved_{};
#endif
};

// A key the trainer reads, with the terminal keys that stand for it.
struct Role {
    const Setting& hotkey;
    const char* terminalKeys;  // as the map line shows them
    bool (*matches)(const TermKey&);
};

bool IsChar(const TermKey& k, const char* chars) {
    if (k.kind != TermKey::Char) return false;
    for (const char* c = chars; *c != '\0'; ++c)
        if (k.value == *c) return true;
    return false;
}

const Role kRoles[] = {
    {settings::MenuUp, "w,\u2191", [](const TermKey& k) { return k.kind == TermKey::Up || IsChar(k, "w8"); }},
    {settings::MenuDown, "s,\u2193", [](const TermKey& k) { return k.kind == TermKey::Down || IsChar(k, "s2"); }},
    {settings::MenuLeft, "a,\u2190", [](const TermKey& k) { return k.kind == TermKey::Left || IsChar(k, "a4"); }},
    {settings::MenuRight, "d,\u2192", [](const TermKey& k) { return k.kind == TermKey::Right || IsChar(k, "d6"); }},
    {settings::MenuSelect, "e,Enter", [](const TermKey& k) { return k.kind == TermKey::Enter || IsChar(k, "e5"); }},
    {settings::MenuBack, "b,Bksp", [](const TermKey& k) { return k.kind == TermKey::Backspace || IsChar(k, "b0"); }},
    {settings::MenuSearch, "*,/", [](const TermKey& k) { return IsChar(k, "*/"); }},
    {settings::OpenCloseTrainer, "o,F3",
     [](const TermKey& k) { return (k.kind == TermKey::Function && k.value == 3) || IsChar(k, "o"); }},
    {settings::NoClip, "n,F10",
     [](const TermKey& k) { return (k.kind == TermKey::Function && k.value == 10) || IsChar(k, "n"); }},
    {settings::WorldChanges, "c,F11",
     [](const TermKey& k) { return (k.kind == TermKey::Function && k.value == 11) || IsChar(k, "c"); }},
    {settings::TeleportToWaypoint, "t,F12",
     [](const TermKey& k) { return (k.kind == TermKey::Function && k.value == 12) || IsChar(k, "t"); }},
    {settings::PlayNearestScenario, "p,PgUp", [](const TermKey& k) { return k.kind == TermKey::PageUp || IsChar(k, "p"); }},
    {settings::StopNearestScenario, "x,PgDn",
     [](const TermKey& k) { return k.kind == TermKey::PageDown || IsChar(k, "x"); }},
};

// A press a player makes: down this many frames, then up.
constexpr std::uint64_t kHeldFrames = 3;

// The key a character typed into the on-screen keyboard goes down on, or 0.
std::uint32_t TypedKey(char c) {
    if (c >= 'a' && c <= 'z') return static_cast<std::uint32_t>(c - 'a' + 'A');
    if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ') return static_cast<std::uint32_t>(c);
    return 0;
}

class Player {
public:
    Player(Session& session, Input& input, bool showNatives)
        : session_(session), input_(input), showNatives_(showNatives) {
        session_.hud().SetKeyboardWaitsForPlayer(true);
        // The frame a keyboard opens in still shows the menu; the frames while
        // it is open draw none, so the prompt names what that frame showed.
        session_.afterEachFrame = [this] {
            const sim::KeyboardRequest* asked = session_.hud().KeyboardWaitingForPlayer();
            if (asked == nullptr || prompt_) return;
            const auto& drawn = session_.hud().Drawn(asked->frame);
            prompt_ = Prompt{asked->initialText, sim::MenuText(sim::ReadMenu(drawn)), What(drawn), asked->maxLength};
        };
    }
    ~Player() {
        session_.afterEachFrame = nullptr;
        session_.hud().SetKeyboardWaitsForPlayer(false);
    }
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    void Run() {
        Show();
        for (;;) {
            // A terminal's clock runs while no key comes; a pipe's only with its keys.
            if (!input_.Wait(static_cast<int>(session_.host().Options().frameMs))) {
                session_.Frames(1);
                Show();
                continue;
            }
            const TermKey key = input_.Next();
            if (key.kind == TermKey::End) break;
            note_.clear();
            if (prompt_) {
                Type(key);
                continue;
            }
            if (IsChar(key, "qQ")) break;
            for (const Role& role : kRoles) {
                if (!role.matches(key)) continue;
                Press(role);
                break;
            }
        }
        if (input_.tty()) std::fputs("\n", stdout);
    }

private:
    struct Prompt {
        std::string text;
        std::string menu;  // the menu as the keyboard's opening frame showed it
        std::string what;
        int maxLength;
    };

    std::string What(const std::vector<sim::DrawItem>& drawn) const {
        const sim::MenuView view = sim::ReadMenu(drawn);
        if (lastRole_ == &settings::MenuSearch) return "a search of \"" + sim::Plain(view.subtitle) + "\"";
        const std::string row = sim::CurrentName(drawn);
        return row.empty() ? std::string("a text") : "\"" + sim::Plain(row) + "\"";
    }

    static std::uint32_t HotkeyOf(const Role& role) {
        // Read as the trainer reads it, from the game folder (the working directory).
        static constexpr IniReader reader(SettingsPath);
        return reader.ReadHotkey(role.hotkey);
    }

    void Press(const Role& role) {
        lastRole_ = &role.hotkey;
        const std::uint32_t code = HotkeyOf(role);
        if (code == 0) {
            note_ = std::string("no key is set for \"") + role.hotkey.key + "\" in [Hotkeys]";
            Show();
            return;
        }
        sim::Host& host = session_.host();
        host.KeyDown(code);
        session_.Frames(kHeldFrames);
        host.KeyUp(code);
        PassReleaseWindow();
        Show();
    }

    // Frames until the last release no longer reads as just released, so the
    // next key is a press of its own: one the trainer did not take meanwhile
    // (a menu key with the menu closed) is gone before the next acts.
    void PassReleaseWindow() {
        const std::uint64_t released = session_.host().NowMs();
        do {
            session_.Frames(1);
        } while (session_.host().NowMs() <= released + kKeyReleasedMs);
    }

    void Type(const TermKey& key) {
        std::string& text = prompt_->text;
        switch (key.kind) {
            case TermKey::Enter: Answer(text); return;
            case TermKey::Escape: Answer(std::nullopt); return;
            case TermKey::Backspace:
                while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80) text.pop_back();
                if (!text.empty()) text.pop_back();
                break;
            case TermKey::Char:
                if (key.value == 0x15) {  // Ctrl-U, as a terminal's line clears
                    text.clear();
                } else if (key.value >= 0x20 &&
                           (prompt_->maxLength <= 0 || text.size() < static_cast<std::size_t>(prompt_->maxLength))) {
                    text += static_cast<char>(key.value);
                }
                break;
            default: return;
        }
        if (input_.tty()) Show();
    }

    void Answer(std::optional<std::string> text) {
        // The keys typed reach the trainer's keyboard handler too, as in the game.
        std::vector<std::uint32_t> keys;
        if (text) {
            for (const char c : *text)
                if (const std::uint32_t k = TypedKey(c); k != 0) keys.push_back(k);
            keys.push_back(KeyCodeOfName("ENTER"));
        } else {
            keys.push_back(0x1B);  // Escape
        }
        note_ = text ? "keyboard answered \"" + *text + "\"" : std::string("keyboard cancelled");
        prompt_.reset();
        session_.hud().AnswerKeyboard(std::move(text), std::move(keys));
        PassReleaseWindow();
        Show();
    }

    std::string KeyMap() const {
        std::string line = "keys:";
        for (const Role& role : kRoles) {
            const std::uint32_t code = HotkeyOf(role);
            const char* name = KeyNameOfCode(code);
            char number[16];
            std::snprintf(number, sizeof number, "0x%02X", code);
            line += std::string(" ") + role.terminalKeys + "=" + (code == 0 ? "none" : name != nullptr ? name : number);
        }
        return line + " q=quit\n";
    }

    void Show() {
        std::string screen = KeyMap();
        if (prompt_) {
            screen += prompt_->menu;
        } else {
            screen += sim::MenuText(sim::ReadMenu(session_.hud().Drawn()));
        }
        if (const auto note = session_.hud().NotificationShowing())
            screen += "notification: " + sim::Plain(note->text) + "\n";
        if (!note_.empty()) screen += "(" + note_ + ")\n";
        if (showNatives_) {
            const auto& tail = session_.TraceTail();
            screen += "-- last natives --\n";
            for (std::size_t i = tail.size() > 6 ? tail.size() - 6 : 0; i < tail.size(); ++i) screen += tail[i] + "\n";
        }
        if (prompt_) {
            screen += "keyboard for " + prompt_->what;
            if (prompt_->maxLength > 0) screen += " (up to " + std::to_string(prompt_->maxLength) + " characters)";
            screen += ", Enter answers, Escape cancels: " + prompt_->text;
            if (!input_.tty()) screen += "\n";
        }
        // A terminal is redrawn only when what it shows changes.
        if (input_.tty()) {
            if (screen == shown_) return;
            shown_ = screen;
            screen = "\x1b[2J\x1b[H" + screen;
        }
        std::fputs(screen.c_str(), stdout);
        std::fflush(stdout);
    }

    Session& session_;
    Input& input_;
    bool showNatives_;
    std::optional<Prompt> prompt_;
    const Setting* lastRole_ = nullptr;
    std::string note_;   // under the menu until the next key
    std::string shown_;  // what the terminal shows
};

}  // namespace

void RunInteractive(Session& session, bool showNatives) {
    Input input;
    Player player(session, input, showNatives);
    player.Run();
}

}  // namespace simtool
