/*
 * Turns the text of --run and --script into a list of steps, and prints the key names those steps
 * may use. StepsOfOption fetches the text, ParseScript cuts it into lines and checks each one, and
 * StepsOfOption then marks each step with its place for later messages. Parsing stops at the first
 * error and gives no steps, so a caller must look at the error and not at whether the list is
 * empty. Nothing here runs a step or keeps state between calls.
 */
#include "script.h"

#include <cctype>
#include <filesystem>
#include <sstream>
#include <utility>

#include "host/key_names.h"

namespace simtool {

namespace {
// The cast to unsigned char is needed because toupper is undefined for negative values, which
// bytes outside ASCII can be.
std::string Upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// Trimming '\r' as well lets script files with CR LF line ends parse. " wait 5\r" has its first
// kept character at 1 and its last at 6, so 6 characters remain: "wait 5".
std::string Trim(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

// The whole text has to be the number. stoull alone would read "12x" as 12 and wrap "-1" round to
// a huge value, so both are refused here; text that is no number or too large throws and also
// gives nothing.
std::optional<std::uint64_t> Number(const std::string& text, int base = 10) {
    if (text.empty()) return std::nullopt;
    std::size_t used = 0;
    try {
        const auto value = std::stoull(text, &used, base);
        if (used != text.size() || text[0] == '-') return std::nullopt;
        return value;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}
}  // namespace

std::optional<std::uint32_t> KeyCode(const std::string& name) {
    // Code 0 means the name is not known, so this function never returns it.
    if (const std::uint32_t code = KeyCodeOfName(name); code != 0) return code;
    // The digit row, which the settings file cannot name: there "8" is a code.
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') return static_cast<std::uint32_t>(name[0]);
    return std::nullopt;
}

// Gives the text an on-screen keyboard would hold after these keys. Letters come out as capitals,
// since a letter's key code is its capital; the codes for H, I, BACKSPACE, 5 give "H5". BACKSPACE
// on empty text does nothing, and a key matched by no branch, such as ENTER, adds nothing.
std::string TypedText(const std::vector<std::uint32_t>& keys) {
    std::string text;
    for (const std::uint32_t key : keys) {
        if (key == KeyCodeOfName("BACKSPACE")) {
            if (!text.empty()) text.pop_back();
        } else if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z')) {
            text += static_cast<char>(key);
        } else if (key >= KeyCodeOfName("NUM0") && key <= KeyCodeOfName("NUM9")) {
            // Counts on NUM0 to NUM9 having consecutive codes: NUM7 is 7 above NUM0 and gives '7'.
            text += static_cast<char>('0' + (key - KeyCodeOfName("NUM0")));
        } else if (key == KeyCodeOfName("SPACE")) {
            text += ' ';
        } else {
            for (const char sign : {'.', '-', '+', '*', '/'})
                if (key == KeyCodeOfName(std::string("NUM") + sign)) text += sign;
            // PLUS is left out: it prints "=" on some layouts and "+" on others.
            for (const auto& [name, sign] : {std::pair{"MINUS", '-'}, {"COMMA", ','}, {"PERIOD", '.'}})
                if (key == KeyCodeOfName(name)) text += sign;
        }
    }
    return text;
}

std::vector<Step> ParseScript(const std::string& text, bool inlineSteps, std::optional<ScriptError>& error) {
    std::vector<Step> steps;
    std::vector<std::string> lines;
    std::string piece;
    std::istringstream in(text);
    while (std::getline(in, piece, inlineSteps ? ';' : '\n')) lines.push_back(piece);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Counted before blank lines are skipped, so numbers match the file as an editor shows it.
        // In "press F3;;wait 5" the wait is step 3.
        const int lineNo = static_cast<int>(i) + 1;
        std::string line = lines[i];
        // The cut applies anywhere in a file's line, the text after TYPE included. Inline steps
        // keep '#' but cannot contain ';', which has already split them.
        if (!inlineSteps) {
            if (const auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        }
        line = Trim(line);
        if (line.empty()) continue;
        const auto space = line.find_first_of(" \t");
        // With no space found, substr runs to the end of the line and the verb is the whole line.
        const std::string verb = Upper(line.substr(0, space));
        // Kept beside the split args because TYPE needs its text with letter case and inner spaces
        // unchanged.
        const std::string rest = space == std::string::npos ? "" : Trim(line.substr(space));
        std::istringstream words(rest);
        std::vector<std::string> args;
        for (std::string w; words >> w;) args.push_back(w);
        // Returning its result leaves the parser at once and drops the steps already read.
        const auto fail = [&](const std::string& message) {
            error = ScriptError{lineNo, message + " in '" + line + "'"};
            return std::vector<Step>{};
        };
        // Wait is only a starting value; every verb below sets its own kind or fails.
        Step step{Step::Wait, 0, 0, {}, 0, {}, {}};
        step.line = lineNo;
        if (verb == "PRESS" || verb == "DOWN" || verb == "UP" || verb == "HOLD") {
            const std::size_t wanted = verb == "HOLD" ? 2 : 1;
            if (args.size() != wanted) return fail(verb == "HOLD" ? "hold takes a key and milliseconds" : std::string("this step takes one key"));
            const auto key = KeyCode(args[0]);
            if (!key) return fail("unknown key name '" + args[0] + "'");
            step.key = *key;
            step.kind = verb == "PRESS" ? Step::Press : verb == "DOWN" ? Step::Down : verb == "UP" ? Step::Up : Step::Hold;
            if (step.kind == Step::Hold) {
                const auto ms = Number(args[1]);
                if (!ms) return fail("hold takes milliseconds, not '" + args[1] + "'");
                step.count = *ms;
            }
        } else if (verb == "CONTROL") {
            if (args.empty() || args.size() > 2) return fail("control takes a 0x hash and an optional frame count");
            const std::string h = Upper(args[0]);
            // Without the 0x prefix the hash is refused, not read as decimal. "0x1F" loses its
            // prefix and gives 31. The limit on the next line keeps the cast to 32 bits from
            // losing anything.
            const auto hash = h.rfind("0X", 0) == 0 ? Number(h.substr(2), 16) : std::nullopt;
            if (!hash || *hash > 0xFFFFFFFFull) return fail("control takes a 0x hash, not '" + args[0] + "'");
            step.kind = Step::Control;
            step.key = static_cast<std::uint32_t>(*hash);
            step.count = 1;
            if (args.size() == 2) {
                const auto frames = Number(args[1]);
                // Zero is refused here, while WAIT accepts it.
                if (!frames || *frames == 0) return fail("control takes a positive frame count, not '" + args[1] + "'");
                step.count = *frames;
            }
        } else if (verb == "WAIT") {
            if (args.size() != 1) return fail("wait takes a frame count");
            const auto frames = Number(args[0]);
            if (!frames) return fail("wait takes a frame count, not '" + args[0] + "'");
            step.kind = Step::Wait;
            step.count = *frames;
        } else if (verb == "TYPE") {
            // Not checked for being empty: TYPE alone answers with an empty text.
            step.kind = Step::Type;
            step.text = rest;
        } else if (verb == "TYPEKEYS") {
            if (args.empty()) return fail("typekeys takes the keys typed, ENTER last");
            for (const std::string& name : args) {
                const auto key = KeyCode(name);
                if (!key) return fail("unknown key name '" + name + "'");
                step.keys.push_back(*key);
            }
            const std::uint32_t enter = KeyCodeOfName("ENTER");
            // back() is valid because args was checked above and each name added one key.
            if (step.keys.back() != enter) return fail("typekeys ends with ENTER, which confirms the answer");
            for (std::size_t k = 0; k + 1 < step.keys.size(); ++k)
                if (step.keys[k] == enter) return fail("typekeys takes ENTER only last");
            step.kind = Step::TypeKeys;
            step.text = TypedText(step.keys);
        } else if (verb == "CANCEL") {
            if (!args.empty()) return fail("cancel takes nothing");
            step.kind = Step::Cancel;
        } else if (verb == "SHOT") {
            // Arguments are split at blanks, so a picture's name cannot contain one.
            if (args.size() != 1) return fail("shot takes one file name");
            step.kind = Step::Shot;
            step.text = args[0];
        } else if (verb == "SHOW") {
            if (!args.empty()) return fail("show takes nothing");
            step.kind = Step::Show;
        } else {
            return fail("unknown step '" + verb + "'");
        }
        steps.push_back(step);
    }
    return steps;
}

// On failure, error is filled and the list is empty. Any option other than --run is taken as
// naming a file.
std::vector<Step> StepsOfOption(const std::string& option, const std::string& value, std::string& error) {
    const bool inlineSteps = option == "--run";
    std::string text = value;
    if (!inlineSteps) {
        // A folder opens as a stream on Linux, and reading it then throws.
        std::error_code ec;
        // The error code form does not throw for a path that is missing; that case goes on to the
        // failed open and its message below.
        if (std::filesystem::is_directory(value, ec)) {
            error = "the script file '" + value + "' is a folder";
            return {};
        }
        std::ifstream in(value);
        if (in) {
            try {
                text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            } catch (const std::exception&) {
                // Marks the stream as failed so that the single check below reports both a file
                // that did not open and one that broke off while being read.
                in.setstate(std::ios::badbit);
            }
        }
        if (!in || in.bad()) {
            error = "cannot read the script file '" + value + "'";
            return {};
        }
    }
    const auto where = [&](int line) { return (inlineSteps ? "step " : value + ":") + std::to_string(line); };
    std::optional<ScriptError> problem;
    auto steps = ParseScript(text, inlineSteps, problem);
    if (problem) {
        error = where(problem->line) + ": " + problem->message;
        return {};
    }
    // main joins the steps of several options into one list, so each step has to carry its own
    // origin.
    for (Step& step : steps) step.where = where(step.line);
    return steps;
}

namespace {
// Whether `next` follows `name` in a run: the same prefix and the number after
// (F1, F2), or the letter after (A, B).
bool Follows(std::string_view name, std::string_view next) {
    if (name.size() == 1 && next.size() == 1 && std::isalpha(static_cast<unsigned char>(name[0])))
        return next[0] == name[0] + 1;
    const auto digits = [](std::string_view s) {
        std::size_t at = s.size();
        while (at > 0 && std::isdigit(static_cast<unsigned char>(s[at - 1]))) --at;
        // The index where the trailing digits begin: 1 for "F12", and the full length when there
        // are none.
        return at;
    };
    const std::size_t a = digits(name), b = digits(next);
    // Both names need a number and the same text before it, so F2 and NUM3 do not make a run.
    if (a == name.size() || b == next.size() || name.substr(0, a) != next.substr(0, b)) return false;
    // Compared as numbers, not characters, so F10 follows F9.
    return std::stoi(std::string(next.substr(b))) == std::stoi(std::string(name.substr(a))) + 1;
}
}  // namespace

// Walks the key table twice over in effect: first it folds runs of names into items, then it sets
// the items into lines of at most 78 columns where they fit.
std::string KeyNamesText(const std::string& indent) {
    std::vector<std::string> items;
    constexpr std::size_t count = std::size(kKeyNames);
    // No step in the loop header: each branch below moves i past what it has listed.
    for (std::size_t i = 0; i < count;) {
        std::size_t last = i;
        while (last + 1 < count && Follows(kKeyNames[last].name, kKeyNames[last + 1].name)) ++last;
        // Only three or more names are folded. F1 to F12 becomes "F1-F12", while a run of two is
        // listed name by name, as a range would save nothing.
        if (last >= i + 2) {
            items.push_back(std::string(kKeyNames[i].name) + "-" + kKeyNames[last].name);
            i = last + 1;
        } else {
            items.push_back(kKeyNames[i++].name);
        }
    }
    // Added by hand because KeyCode accepts the digits without their being in the table.
    items.push_back("0-9 (the digit row)");
    std::string out = indent;
    std::size_t lineLength = indent.size();
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::string item = items[i] + (i + 1 < items.size() ? "," : "");
        // With 70 columns used, an item of 7 makes 78 and stays; one of 8 makes 79 and wraps. The
        // first test keeps an item too long for any line from leaving an empty line before it.
        if (lineLength > indent.size() && lineLength + 1 + item.size() > 78) {
            out += '\n';
            out.append(indent.size(), ' ');
            lineLength = indent.size();
        } else if (lineLength > indent.size()) {
            out += ' ';
            ++lineLength;
        }
        out += item;
        lineLength += item.size();
    }
    return out + "\n";
}

// Stricter than Number, which lets a leading plus or blank through stoull: "+5" and " 5" are
// refused here. A value too large for 64 bits still gives nothing, through Number.
std::optional<std::uint64_t> FrameCount(const std::string& text) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    return Number(text);
}

}  // namespace simtool
