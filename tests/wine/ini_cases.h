#pragma once
// One table of settings-file cases, run through whichever private-profile
// functions the program is built with: our own on Linux, kernel32's on Windows
// (under Wine). Both print the same report, which the Linux test compares.
#include <string>

// Runs every case in the working directory (it creates and removes
// "case.ini" there) and reports, one line each, "CASE|WHAT|RESULT".
std::string RunIniCases();
