#pragma once
// Says, once a session, that a change could not be written to the settings
// file; the change itself holds until the game closes.
void WriteFailureNoticeTick();
