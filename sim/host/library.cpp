#include "library.h"

#ifdef _WIN32
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace sim {

#ifdef _WIN32
void* LoadLibraryFile(const std::filesystem::path& path, std::string& error) {
    HMODULE module = LoadLibraryW(path.wstring().c_str());
    if (module == nullptr) error = "error " + std::to_string(GetLastError());
    return reinterpret_cast<void*>(module);
}
void* LibrarySymbol(void* library, const char* name) {
    return reinterpret_cast<void*>(GetProcAddress(reinterpret_cast<HMODULE>(library), name));
}
void FreeLibraryFile(void* library) { FreeLibrary(reinterpret_cast<HMODULE>(library)); }
bool LibraryStillMapped(const std::filesystem::path& path) {
    return GetModuleHandleW(path.wstring().c_str()) != nullptr;
}
#else
void* LoadLibraryFile(const std::filesystem::path& path, std::string& error) {
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) error = dlerror();
    return handle;
}
void* LibrarySymbol(void* library, const char* name) { return dlsym(library, name); }
void FreeLibraryFile(void* library) { dlclose(library); }
bool LibraryStillMapped(const std::filesystem::path& path) {
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (handle == nullptr) return false;
    dlclose(handle);
    return true;
}
#endif

}  // namespace sim
