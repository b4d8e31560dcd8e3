// Our private-profile reader and writer against Windows' own (Wine 8's): one
// table of cases, run through ours here and through kernel32's by the probe
// program under Wine; every answer, and what each file holds after the
// writes, must agree.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "ini_cases.h"
#include "wine_run.h"

namespace {

// Report lines grouped by case, in order.
std::map<std::string, std::vector<std::string>> ByCase(const std::string& report) {
    std::map<std::string, std::vector<std::string>> cases;
    std::istringstream in(report);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        cases[line.substr(0, line.find('|'))].push_back(line);
    }
    return cases;
}

TEST(SettingsFileFunctions, OursAgreeWithWindows) {
    TempFolder folder;  // our cases run here, in the working directory
    const std::string ours = RunIniCases();
    const wine::Result windows = wine::Run({wine::IniProbe().string()}, folder.Path(), true);
    ASSERT_EQ(windows.exitCode, 0) << windows.err;

    const auto expected = ByCase(windows.out);
    const auto actual = ByCase(ours);
    ASSERT_GE(expected.size(), 10u) << windows.out;
    for (const auto& [name, lines] : expected) {
        SCOPED_TRACE(name);
        const auto found = actual.find(name);
        ASSERT_NE(found, actual.end());
        const std::vector<std::string>& mine = found->second;
        for (std::size_t i = 0; i < std::max(lines.size(), mine.size()); ++i) {
            EXPECT_EQ(i < mine.size() ? mine[i] : "(nothing)", i < lines.size() ? lines[i] : "(nothing)")
                << "ours (left) against Windows (right)";
        }
    }
    EXPECT_EQ(actual.size(), expected.size());
}

}  // namespace
