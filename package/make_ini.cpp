// Writes the release package's commented Dustveil.ini (Windows line ends), or
// prints the version the package is named after.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "ini_template.h"

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("%s\n", DUSTVEIL_VERSION);
        return 0;
    }
    if (argc != 2) {
        std::fprintf(stderr, "usage: dustveil-ini FILE | --version\n");
        return 2;
    }
    std::string text;
    for (const char c : SettingsFileTemplate(DUSTVEIL_VERSION)) {
        if (c == '\n') text += '\r';
        text += c;
    }
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out) {
        std::fprintf(stderr, "dustveil-ini: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
