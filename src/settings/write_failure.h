#pragma once
// A write of the settings file that fails is said once a session, with its
// cause where the system tells it apart; the change stays in memory.
#include <cstddef>

// Notes the failure of the write just made, reading the system's error at once
// (errno here, GetLastError on Windows). Only the session's first is kept.
void NoteWriteFailure();
// The words for a system error, "" for one that says nothing a player can act on.
const char* WriteFailureCause(int systemError);
// The notice for the first failed write, once: null before any write failed
// and after the notice was taken.
const char* TakeWriteFailureNotice(char* buffer, std::size_t size);
