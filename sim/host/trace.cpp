/*
 * Formats one recorded native call as a trace line: TraceLine looks the hash up once, for both the
 * name and the pointer slots, and QuoteText escapes recorded texts so that no raw tab or newline
 * in them can split the line.
 */
#include "trace.h"

#include <cstdio>

#include "native_table.h"

namespace sim {

std::string QuoteText(const std::string& text) {
    std::string out = "\"";
    for (const char ch : text) {
        // Where char is signed, 0xC3 would reach %o as a negative int and print far more than
        // three digits; unsigned, it gives \303.
        const auto byte = static_cast<unsigned char>(ch);
        switch (ch) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (byte < 0x20 || byte >= 0x7F) {
                    char octal[8];
                    // Padding to three digits, the most a C octal escape takes, keeps a following
                    // digit apart: byte 1 before '2' gives \0012.
                    std::snprintf(octal, sizeof octal, "\\%03o", byte);
                    out += octal;
                } else {
                    out += ch;
                }
        }
    }
    return out + "\"";
}

std::string TraceLine(const RecordedCall& call) {
    const NativeInfo* info = FindNative(call.hash);
    char head[64];
    std::snprintf(head, sizeof head, "%llu\t0x%016llX\t", static_cast<unsigned long long>(call.frame),
                  static_cast<unsigned long long>(call.hash));
    std::string line = head;
    line += info != nullptr && info->name != "?" ? info->name : "-";
    line += '\t';
    for (std::size_t i = 0; i < call.args.size(); ++i) {
        if (i > 0) line += ' ';
        // A recorded text wins over the pointer mark, and a null pointer falls through to print
        // 0x0.
        if (i < call.texts.size() && call.texts[i]) {
            line += QuoteText(*call.texts[i]);
        } else if (info != nullptr && i < info->pointerParams.size() && info->pointerParams[i] && call.args[i] != 0) {
            line += '&';
        } else {
            char slot[24];
            std::snprintf(slot, sizeof slot, "0x%llX", static_cast<unsigned long long>(call.args[i]));
            line += slot;
        }
    }
    return line;
}

}  // namespace sim
