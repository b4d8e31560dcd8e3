#pragma once
// The script language of dustveil-sim: one step per line (or separated by ';'
// inline), '#' starts a comment.
//   press KEY        key down, one frame, key up, one frame
//   down KEY / up KEY
//   hold KEY MS      key-down events every frame for MS simulated ms, then key up
//   control HASH [N] a gamepad control down for N frames (1); several before a wait act together
//   wait N           N frames
//   type TEXT        the answer to the next on-screen keyboard, after one frame of typing
//   typekeys KEY...  the next on-screen keyboard's answer typed on these keys, ENTER last
//   cancel           the next on-screen keyboard is cancelled
//   shot FILE.png    a picture of the frame
//   show             the menu as text on standard output
#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace simtool {

struct Step {
    enum Kind { Press, Down, Up, Hold, Control, Wait, Type, TypeKeys, Cancel, Shot, Show } kind;
    std::uint32_t key = 0;  // virtual-key code, or control hash
    std::uint64_t count = 0;  // milliseconds, frames
    std::string text;         // typed text, picture file
    int line = 0;
    std::string where;  // the step's place, for messages: "step 3" of a --run, "FILE:12" of a --script
    std::vector<std::uint32_t> keys;  // the keys a typed answer is typed on
};

struct ScriptError {
    int line;
    std::string message;
};

// Key names, any letter case: those of the settings file (host/key_names.h) and 0-9.
std::optional<std::uint32_t> KeyCode(const std::string& name);

// The text keys type into the on-screen keyboard: digits (the row's and the
// keypad's), letters (upper case), the keypad's . - + * /; BACKSPACE takes the
// last character back; other keys type nothing.
std::string TypedText(const std::vector<std::uint32_t>& keys);

// Steps from inline text (';' separates steps) or a file's text (one a line).
std::vector<Step> ParseScript(const std::string& text, bool inlineSteps, std::optional<ScriptError>& error);

// The steps of a "--run" (inline text) or "--script" (a file name) option; on
// a problem, error names it (the step or file and line) and no steps come back.
std::vector<Step> StepsOfOption(const std::string& option, const std::string& value, std::string& error);

// The key names the steps take, for --help: every name of the settings file's
// table (runs such as F1-F24 shortened), then the digit row, wrapped to lines
// that start with `indent`.
std::string KeyNamesText(const std::string& indent);

// A "--frames" count: digits only.
std::optional<std::uint64_t> FrameCount(const std::string& text);

}  // namespace simtool
