// Dustveil.asi as a Windows binary: a PE32+ x86-64 DLL that imports from
// ScriptHookRDR2.dll exactly the host operations the trainer uses, under their
// decorated names, otherwise only from Windows' own DLLs and the C runtime,
// and exports nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "wine_run.h"

namespace {

// A non-zero exit fails the test without stopping it, so callers still search whatever text came
// out.
std::string Objdump(const std::filesystem::path& file) {
    const wine::Result r = wine::Run({DUSTVEIL_OBJDUMP, "-p", file.string()}, file.parent_path(), false);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    return r.out;
}

std::string Lower(std::string s) {
    // The lambda takes an unsigned char because std::tolower is undefined for negative values,
    // which a plain char can hold.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// DLL name (lower case) -> the names imported from it.
std::map<std::string, std::set<std::string>> Imports(const std::string& dump) {
    // The scan keeps one piece of state, the DLL whose table it is in: a "DLL Name: " line opens a
    // table, a blank line closes it, and rows outside a table are ignored.
    std::map<std::string, std::set<std::string>> imports;
    std::istringstream in(dump);
    std::string line, dll;
    while (std::getline(in, line)) {
        if (const auto at = line.find("DLL Name: "); at != std::string::npos) {
            dll = Lower(line.substr(at + 10));
            // Makes the entry even if no names follow, so a DLL with an empty table is still
            // checked against the allowed ones.
            imports[dll];
            continue;
        }
        if (dll.empty()) continue;
        std::istringstream fields(line);
        std::string vma, hint, name;
        // The column heading also splits into three fields, so it is told apart by its first word,
        // "vma:". A short line that is not blank is skipped and leaves the table open.
        if (!(fields >> vma >> hint >> name) || vma == "vma:") {
            if (line.find_first_not_of(" \t") == std::string::npos) dll.clear();  // end of the table
            continue;
        }
        imports[dll].insert(name);
    }
    return imports;
}

// Our GNU names -> the host's decorated names, from the import library's definition.
std::map<std::string, std::string> HostNames() {
    std::map<std::string, std::string> names;
    std::istringstream in(wine::ReadFile(std::filesystem::path(DUSTVEIL_SOURCE) / "src/host/ScriptHookRDR2.def"));
    std::string line;
    while (std::getline(in, line)) {
        // The text on each side of the arrow is taken untrimmed, so the GNU name has to start its
        // line to match what nm prints. The arrow is four characters long, hence the + 4.
        const auto arrow = line.find(" == ");
        if (arrow != std::string::npos) names[line.substr(0, arrow)] = line.substr(arrow + 4);
    }
    return names;
}

// The host operations the trainer's object files refer to, by decorated name.
std::set<std::string> HostOperationsUsed() {
    const auto hostNames = HostNames();
    // Guards the comparison built on this map: names lost in parsing would silently drop out of
    // the set of used operations.
    EXPECT_EQ(hostNames.size(), 11u);
    std::set<std::string> used;
    const auto objects = wine::WindowsBuild() / "src" / "CMakeFiles" / "dustveil_trainer.dir";
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(objects)) {
        if (entry.path().extension() != ".obj") continue;
        ++files;
        // With -u, nm lists the symbols an object refers to but does not define, as pairs of a
        // kind letter and a name. Names that are not in the host's table are dropped.
        const wine::Result r = wine::Run({DUSTVEIL_NM, "-u", entry.path().string()}, objects, false);
        std::istringstream in(r.out);
        std::string kind, symbol;
        while (in >> kind >> symbol)
            if (const auto it = hostNames.find(symbol); it != hostNames.end()) used.insert(it->second);
    }
    // Fails when the folder holds too few objects, so that a moved build directory shows up here
    // and not just as a puzzling difference in names.
    EXPECT_GT(files, 5);
    return used;
}

// Expects the name in lower case, as Imports gives it. The rfind from position 0 matches a prefix
// only, so api-ms-win-crt-runtime-l1-1-0.dll passes.
bool WindowsOwnOrCRuntime(const std::string& dll) {
    static const std::set<std::string> system = {"kernel32.dll", "user32.dll", "advapi32.dll", "ntdll.dll",
                                                 "msvcrt.dll",   "ucrtbase.dll"};
    return system.count(dll) != 0 || dll.rfind("api-ms-win-crt-", 0) == 0;
}

TEST(PluginBinary, IsA64BitWindowsDll) {
    const std::string dump = Objdump(wine::Plugin());
    EXPECT_NE(dump.find("file format pei-x86-64"), std::string::npos);
    EXPECT_NE(dump.find("(PE32+)"), std::string::npos);
    // The leading line break keeps the search from stopping inside "DllCharacteristics". The
    // pattern is 19 characters long, and stoul stops at the first character that is no hex digit:
    // "2226" followed by a line break gives 0x2226, whose 0x2000 bit is set.
    const auto at = dump.find("\nCharacteristics 0x");
    ASSERT_NE(at, std::string::npos);
    const unsigned long characteristics = std::stoul(dump.substr(at + 19, 8), nullptr, 16);
    EXPECT_NE(characteristics & 0x2000u, 0u) << "IMAGE_FILE_DLL";
}

TEST(PluginBinary, ImportsTheHostOperationsItUsesAndOtherwiseOnlyWindowsAndTheCRuntime) {
    const auto imports = Imports(Objdump(wine::Plugin()));
    const auto host = imports.find("scripthookrdr2.dll");
    ASSERT_NE(host, imports.end());
    const std::set<std::string> used = HostOperationsUsed();
    EXPECT_GE(used.size(), 8u) << "registration, waiting and natives at least";
    // Set equality works both ways: an import no object file refers to fails, and so does a used
    // operation missing from the import table.
    EXPECT_EQ(host->second, used);
    for (const auto& [dll, names] : imports) {
        if (dll == "scripthookrdr2.dll") continue;
        EXPECT_TRUE(WindowsOwnOrCRuntime(dll)) << "imports from " << dll;
    }
}

TEST(PluginBinary, ExportsNothing) {
    const std::string dump = Objdump(wine::Plugin());
    const auto table = dump.find("The Export Tables");
    if (table == std::string::npos) return;  // no export table at all
    // If no function table follows, npos minus the start is still larger than the rest of the
    // text, so substr runs to the end.
    const std::string exports = dump.substr(table, dump.find("The Function Table") - table);
    // The address table has to be empty as well as the name table, since a function exported by
    // ordinal alone has no name entry.
    EXPECT_NE(exports.find("Export Address Table \t\t00000000"), std::string::npos) << exports;
    EXPECT_NE(exports.find("[Name Pointer/Ordinal] Table\t00000000"), std::string::npos) << exports;
}

// The stand-in host offers the real host's decorated names, all eleven.
TEST(StandInHostBinary, ExportsTheElevenOperationsUnderTheirDecoratedNames) {
    const std::string dump = Objdump(wine::StandInHost());
    // The bracket before and the line break after pin down the whole name, so one that merely
    // begins or ends with it does not count.
    for (const auto& [gnu, decorated] : HostNames()) EXPECT_NE(dump.find("] " + decorated + "\n"), std::string::npos) << decorated;
}

}  // namespace
