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
    constexpr const char* kUsage = "usage: dustveil-ini FILE | --version | --help\n";
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    // Any other option is a mistake, not a file to write.
    if (argc != 2 || argv[1][0] == '-') {
        std::fputs(kUsage, stderr);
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
