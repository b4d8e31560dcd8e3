/*
 * Shows a pending write-failure notice; a null answer shows nothing.
 */
#include "host/write_notice.h"

#include "menu/text.h"
#include "settings/write_failure.h"

void WriteFailureNoticeTick() {
    char text[128];
    if (const char* notice = TakeWriteFailureNotice(text, sizeof text)) Notify(notice);
}
