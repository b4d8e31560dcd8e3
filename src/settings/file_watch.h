#pragma once
// One cheap look per frame at the settings file (size and modification time),
// so that the per-frame rereads run only when the file has changed.
#include <cstdint>

struct FileStamp {
    bool exists = false;
    std::uint64_t size = 0;
    std::uint64_t modified = 0;  // platform ticks; only compared for equality
    std::uint64_t identity = 0;  // changes when the file is replaced whole
    bool operator==(const FileStamp&) const = default;
};

FileStamp StampOf(const char* path);

// True on the first call and whenever the file's stamp differs from the last call's.
bool SettingsFileChanged();
