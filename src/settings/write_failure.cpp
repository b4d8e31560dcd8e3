/*
 * Turns the first failed settings write into a single notice for the player. NoteWriteFailure
 * latches the failure and its cause, and TakeWriteFailureNotice later formats them into the
 * caller's buffer. The state they share is never reset here.
 */
#include "settings/write_failure.h"

#include <cstdio>

#ifdef _WIN32
#include "host/platform.h"
#else
#include <cerrno>
#endif

namespace {
bool Failed = false;
bool Told = false;
// Points only at string literals, so nothing is freed; it must not be null, since its first
// character is tested.
const char* Cause = "";
}  // namespace

const char* WriteFailureCause(int systemError) {
#ifdef _WIN32
    switch (systemError) {
    // Windows answers the same for a read-only file, one another program
    // holds open and a folder under the file's name.
    case ERROR_ACCESS_DENIED: return "read-only, in use or not a file";
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION: return "in use by another program";
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return "the disk is full";
    case ERROR_WRITE_PROTECT: return "the disk is write-protected";
    default: return "";
    }
#else
    switch (systemError) {
    case EACCES:
    case EPERM: return "read-only";
    case EISDIR: return "a folder has its name";
    case ENOSPC:
    case EDQUOT: return "the disk is full";
    case EROFS: return "the disk is read-only";
    default: return "";
    }
#endif
}

// Call it before anything else that may replace the system's error code.
void NoteWriteFailure() {
#ifdef _WIN32
    const int error = static_cast<int>(GetLastError());
#else
    const int error = errno;
#endif
    if (Failed) return;
    Failed = true;
    Cause = WriteFailureCause(error);
}

const char* TakeWriteFailureNotice(char* buffer, std::size_t size) {
    // A zero size returns before Told is set, so the notice stays available for a later call.
    if (!Failed || Told || size == 0) return nullptr;
    Told = true;
    // Text too long for the buffer is cut but still terminated.
    if (Cause[0] == '\0') std::snprintf(buffer, size, "Settings could not be saved to Dustveil.ini");
    else std::snprintf(buffer, size, "Settings could not be saved to Dustveil.ini: %s", Cause);
    return buffer;
}
