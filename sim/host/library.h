#pragma once
// Loading the trainer library the way the platform's loader does.
#include <filesystem>
#include <string>

namespace sim {
void* LoadLibraryFile(const std::filesystem::path& path, std::string& error);
void* LibrarySymbol(void* library, const char* name);
void FreeLibraryFile(void* library);
bool LibraryStillMapped(const std::filesystem::path& path);
}  // namespace sim
