#pragma once
// Loading the trainer library the way the platform's loader does.
#include <filesystem>
#include <string>

namespace sim {
void* LoadLibraryFile(const std::filesystem::path& path, std::string& error);
void* LibrarySymbol(void* library, const char* name);
void FreeLibraryFile(void* library);
bool LibraryStillMapped(const std::filesystem::path& path);
#ifdef _WIN32
// Points the loaded library's import of `function` (by name, from whichever
// DLL) at `to`, through its import descriptors; returns the slots changed.
int RedirectImport(void* library, const char* function, void* to);
#endif
}  // namespace sim
