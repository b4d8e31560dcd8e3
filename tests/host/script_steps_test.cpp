// The simulator's script steps: the text a typekeys step's keys type.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/key_names.h"
#include "script.h"

namespace {

std::vector<std::uint32_t> Keys(std::initializer_list<const char*> names) {
    std::vector<std::uint32_t> keys;
    for (const char* name : names) keys.push_back(KeyCodeOfName(name));
    return keys;
}

TEST(ScriptSteps, TypekeysTypeTheSignsOfTheirKeys) {
    const struct {
        std::vector<std::uint32_t> keys;
        std::string typed;
    } cases[] = {
        {Keys({"D1", "PERIOD", "D5"}), "1.5"},
        {Keys({"MINUS", "D0", "COMMA", "D9"}), "-0,9"},
        {Keys({"W", "SPACE", "S"}), "W S"},
        {Keys({"NUM1", "NUM.", "NUM5", "NUM-"}), "1.5-"},
        // PLUS prints "=" on some layouts and "+" on others; the keys that print nothing type nothing.
        {Keys({"D2", "PLUS", "ESCAPE", "TAB", "HOME", "END", "INSERT", "DELETE", "D3"}), "23"},
        {Keys({"D4", "BACKSPACE", "SPACE", "BACKSPACE", "D7"}), "7"},
    };
    for (const auto& c : cases) EXPECT_EQ(simtool::TypedText(c.keys), c.typed) << c.typed;
}

}  // namespace
