// Runs the settings-file cases through Windows' own private-profile functions
// and prints the report for the Linux test to compare with ours.
#include <cstdio>

#include "ini_cases.h"

int main() {
    const std::string report = RunIniCases();
    std::fwrite(report.data(), 1, report.size(), stdout);
    return 0;
}
