#include "interactive.h"

#include <cstdio>
#include <string>

#include "menu_view.h"

#ifndef _WIN32
#include <termios.h>
#include <unistd.h>
#endif

namespace simtool {

namespace {

constexpr std::uint32_t kNum0 = 0x60, kNum2 = 0x62, kNum4 = 0x64, kNum5 = 0x65, kNum6 = 0x66, kNum8 = 0x68;
constexpr std::uint32_t kF3 = 0x72;

// Raw key reading while a terminal is attached; restored on the way out.
class Terminal {
public:
    Terminal() {
#ifndef _WIN32
        tty_ = isatty(STDIN_FILENO) != 0;
        if (tty_ && tcgetattr(STDIN_FILENO, &saved_) == 0) {
            termios raw = saved_;
            raw.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
            tcsetattr(STDIN_FILENO, TCSANOW, &raw);
        }
#endif
    }
    ~Terminal() {
#ifndef _WIN32
        if (tty_) tcsetattr(STDIN_FILENO, TCSANOW, &saved_);
#endif
    }
    bool tty() const { return tty_; }

private:
    bool tty_ = false;
#ifndef _WIN32
    termios saved_{};
#endif
};

// The next key as a virtual-key code; 0 to ignore it, -1 to quit.
long NextKey() {
    const int c = std::getchar();
    switch (c) {
        case EOF: case 'q': case 'Q': return -1;
        case 'w': case '8': return kNum8;
        case 's': case '2': return kNum2;
        case 'a': case '4': return kNum4;
        case 'd': case '6': return kNum6;
        case '\n': case '\r': case 'e': case '5': return kNum5;
        case 127: case 8: case 'b': case '0': return kNum0;
        case 'o': return kF3;
        case 0x1B: {
            // Escape sequences: arrows "ESC [ A".."D", F3 "ESC O R".
            const int a = std::getchar();
            const int b = std::getchar();
            if (a == '[') {
                if (b == 'A') return kNum8;
                if (b == 'B') return kNum2;
                if (b == 'C') return kNum6;
                if (b == 'D') return kNum4;
            }
            if (a == 'O' && b == 'R') return kF3;
            return 0;
        }
        default: return 0;
    }
}

void Show(Session& session, bool tty, bool showNatives) {
    std::string screen;
    if (tty) screen += "\x1b[2J\x1b[H";
    screen += sim::MenuText(sim::ReadMenu(session.hud().Drawn()));
    const auto& notes = session.hud().Notifications();
    for (std::size_t i = notes.size() > 3 ? notes.size() - 3 : 0; i < notes.size(); ++i)
        screen += "notification: " + sim::Plain(notes[i].text) + "\n";
    if (showNatives) {
        const auto& tail = session.TraceTail();
        screen += "-- last natives --\n";
        for (std::size_t i = tail.size() > 6 ? tail.size() - 6 : 0; i < tail.size(); ++i) screen += tail[i] + "\n";
    }
    screen += "keys: arrows/wasd move, enter select, b back, o open/close, q quit\n";
    std::fputs(screen.c_str(), stdout);
    std::fflush(stdout);
}

}  // namespace

void RunInteractive(Session& session, bool showNatives) {
    Terminal terminal;
    Show(session, terminal.tty(), showNatives);
    for (;;) {
        const long key = NextKey();
        if (key < 0) break;
        if (key == 0) continue;
        session.Tap(static_cast<std::uint32_t>(key));
        // The frame that acts on the release, then one drawn with the new
        // page's own row count: what the player sees a moment later.
        session.Frames(2);
        Show(session, terminal.tty(), showNatives);
    }
}

}  // namespace simtool
