// Plays the game's part for the stand-in host: loads ScriptHookRDR2.dll from
// the game folder (the working directory), which then loads Dustveil.asi, runs
// the scripted session and unloads the plugin; then unloads the host.
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <cstdio>
#include <filesystem>

int main(int argc, char** argv) {
    const std::filesystem::path hostPath = std::filesystem::current_path() / "ScriptHookRDR2.dll";
    HMODULE host = LoadLibraryW(hostPath.wstring().c_str());
    if (host == nullptr) {
        std::fprintf(stderr, "dustveil-loader: cannot load %s (error %lu)\n", hostPath.string().c_str(), GetLastError());
        return 2;
    }
    using RunFn = int (*)(int, char**);
    auto run = reinterpret_cast<RunFn>(reinterpret_cast<void*>(GetProcAddress(host, "DustveilStandInRun")));
    if (run == nullptr) {
        std::fprintf(stderr, "dustveil-loader: %s is not the stand-in host\n", hostPath.string().c_str());
        FreeLibrary(host);
        return 2;
    }
    const int result = run(argc, argv);
    std::fflush(stdout);
    FreeLibrary(host);
    return result;
}
