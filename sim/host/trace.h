#pragma once
// The native trace, one call a line, four tab-separated fields: the frame, the
// hash (0x and 16 upper-case hex digits), the native's public name or "-", and
// the argument slots separated by single spaces. A slot is 0x and upper-case
// hex without leading zeros; a text argument is a double-quoted, C-escaped
// string; any other pointer is "&". So a trace never holds a memory address,
// and a session gives the same trace on every run and platform.
#include <string>

#include "sim_host.h"

namespace sim {

std::string TraceLine(const RecordedCall& call);
std::string QuoteText(const std::string& text);

}  // namespace sim
