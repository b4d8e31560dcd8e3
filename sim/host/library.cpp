/*
 * Wraps the platform's dynamic loader, once for Windows and once for systems with dlopen. The
 * handle from LoadLibraryFile is what LibrarySymbol and, on Windows, RedirectImport work on, until
 * FreeLibraryFile gives back the reference it holds. LibraryStillMapped asks by path instead, so
 * it can be called after the handle is gone.
 */
#include "library.h"

#include <cstring>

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
    // This lookup adds no reference, so there is nothing to release.
    return GetModuleHandleW(path.wstring().c_str()) != nullptr;
}
int RedirectImport(void* library, const char* function, void* to) {
    // A module handle is the image's base address, from which the header offsets below count.
    auto* const base = static_cast<unsigned char*>(library);
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    if (dos->e_magic != IMAGE_DOS_SIGNATURE) return 0;
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    if (nt->Signature != IMAGE_NT_SIGNATURE) return 0;
    const IMAGE_DATA_DIRECTORY& imports = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    if (imports.VirtualAddress == 0) return 0;
    int changed = 0;
    for (auto* d = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress); d->Name != 0; ++d) {
        if (d->OriginalFirstThunk == 0) continue;  // no names kept: nothing to match
        // The loader overwrites the FirstThunk slots with addresses, so names come from the
        // parallel array: entry i names slot i.
        const auto* names = reinterpret_cast<const IMAGE_THUNK_DATA*>(base + d->OriginalFirstThunk);
        auto* slots = reinterpret_cast<IMAGE_THUNK_DATA*>(base + d->FirstThunk);
        for (; names->u1.AddressOfData != 0; ++names, ++slots) {
            // An import by ordinal holds a number here, not the offset of a name to follow.
            if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal)) continue;
            const auto* byName = reinterpret_cast<const IMAGE_IMPORT_BY_NAME*>(base + names->u1.AddressOfData);
            if (std::strcmp(reinterpret_cast<const char*>(byName->Name), function) != 0) continue;
            // The import table is read-only once the loader has filled it.
            DWORD was = 0;
            if (!VirtualProtect(&slots->u1.Function, sizeof slots->u1.Function, PAGE_READWRITE, &was)) continue;
            slots->u1.Function = reinterpret_cast<ULONGLONG>(to);
            // Puts the former protection back; the scan goes on, as another descriptor may import
            // the same name.
            VirtualProtect(&slots->u1.Function, sizeof slots->u1.Function, was, &was);
            ++changed;
        }
    }
    return changed;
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
    // RTLD_NOLOAD loads nothing, but a hit adds a reference; without the dlclose below, asking
    // would itself keep the library mapped.
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (handle == nullptr) return false;
    dlclose(handle);
    return true;
}
#endif

}  // namespace sim
