/*
 * Builds a stamp from a file's metadata without reading its contents, and compares the settings
 * file's stamp with the one kept from the previous call. That memory is shared by all callers, so
 * a change is reported once: whoever asks next gets false until the file changes again.
 */
#include "settings/file_watch.h"

#include <cstring>

#include "settings/ini.h"

#ifdef _WIN32
#include "host/platform.h"
#else
#include <sys/stat.h>
#endif

FileStamp StampOf(const char* path) {
    // Stays at its defaults when the lookup fails, so deleting the file and putting it back each
    // count as a change.
    FileStamp stamp;
#ifdef _WIN32
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (GetFileAttributesExA(path, GetFileExInfoStandard, &data)) {
        stamp.exists = true;
        // High and low halves join into 64 bits: high 1, low 5 gives 4294967301.
        stamp.size = (static_cast<std::uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
        stamp.modified = (static_cast<std::uint64_t>(data.ftLastWriteTime.dwHighDateTime) << 32) |
                         data.ftLastWriteTime.dwLowDateTime;
        stamp.identity = (static_cast<std::uint64_t>(data.ftCreationTime.dwHighDateTime) << 32) |
                         data.ftCreationTime.dwLowDateTime;
    }
#else
    // Windows-style path, as the settings functions take it.
    char local[kIniBufferSize] = {};
    // Copying one byte less than the buffer keeps the final zero from the initialiser.
    std::strncpy(local, path, sizeof local - 1);
    for (char& c : local)
        if (c == '\\') c = '/';
    struct stat info;
    if (stat(local, &info) == 0) {
        stamp.exists = true;
        stamp.size = static_cast<std::uint64_t>(info.st_size);
        stamp.modified = static_cast<std::uint64_t>(info.st_mtim.tv_sec) * 1000000000ull +
                         static_cast<std::uint64_t>(info.st_mtim.tv_nsec);
        stamp.identity = static_cast<std::uint64_t>(info.st_ino) ^
                         (static_cast<std::uint64_t>(info.st_ctim.tv_nsec) << 20);
    }
#endif
    return stamp;
}

namespace {
FileStamp LastStamp;
bool Seen = false;
}  // namespace

bool SettingsFileChanged() {
    const FileStamp now = StampOf(SettingsPath);
    const bool changed = !Seen || !(now == LastStamp);
    Seen = true;
    LastStamp = now;
    return changed;
}
