/*
 * Parses the tab-separated native list built into the program and answers lookups by hash or name.
 * The first lookup builds one constant table, which the later ones share, so the pointers handed
 * out stay valid while the program runs normally. A second, hand-written list is kept apart and is
 * searched only through its own functions.
 */
#include "native_table.h"

#include <sstream>
#include <unordered_map>

namespace sim {
extern const char* const kNativesTsv;  // generated from data/natives.tsv

namespace {
// Carriage returns count as blanks, so a list with CRLF line ends leaves none in the last column.
std::string Trim(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    const auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

std::vector<std::string> Split(const std::string& s, char sep) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(s);
    while (std::getline(in, part, sep)) parts.push_back(part);
    // getline reports no empty part after a final separator, so it is added here: "a;b;" gives
    // "a", "b" and "". A row whose last column is empty thus keeps its column count.
    if (!s.empty() && s.back() == sep) parts.emplace_back();
    return parts;
}

struct Table {
    std::vector<NativeInfo> natives;
    // Both maps hold indexes into natives, since pointers would break as the vector grows.
    std::unordered_map<std::uint64_t, std::size_t> byHash;
    std::unordered_map<std::string, std::size_t> byName;

    Table() {
        std::istringstream in(kNativesTsv);
        std::string line;
        bool header = true;
        while (std::getline(in, line)) {
            if (line.empty() || line[0] == '#') continue;
            if (header) {  // the column names
                header = false;
                continue;
            }
            const auto cols = Split(line, '\t');
            if (cols.size() < 6) continue;
            NativeInfo info;
            info.hash = std::stoull(cols[0], nullptr, 16);
            info.space = cols[1];
            info.name = cols[2];
            // The count has its own column, so -1 can stand beside a filled parameter list.
            info.paramCount = cols[3] == "?" ? -1 : std::stoi(cols[3]);
            if (!Trim(cols[4]).empty() && cols[4] != "?") {
                for (const auto& p : Split(cols[4], ';')) {
                    const std::string param = Trim(p);
                    // Tests the start only: "const char* text" is text, "int* out" is a pointer,
                    // "int p0" is neither.
                    const bool text = param.rfind("const char*", 0) == 0;
                    info.textParams.push_back(text);
                    info.pointerParams.push_back(!text && param.find('*') != std::string::npos);
                    info.paramTypes.push_back(param);
                }
            }
            info.returns = Trim(cols[5]);
            // Runs before the push_back, so size() is the new entry's index. emplace keeps the
            // first entry when a hash or name repeats.
            byHash.emplace(info.hash, natives.size());
            byName.emplace(info.name, natives.size());
            natives.push_back(std::move(info));
        }
    }
};

const Table& TheTable() {
    static const Table table;
    return table;
}
}  // namespace

const NativeInfo* FindNative(std::uint64_t hash) {
    const auto& t = TheTable();
    const auto it = t.byHash.find(hash);
    return it == t.byHash.end() ? nullptr : &t.natives[it->second];
}

const NativeInfo* FindNativeByName(std::string_view name) {
    const auto& t = TheTable();
    const auto it = t.byName.find(std::string(name));
    return it == t.byName.end() ? nullptr : &t.natives[it->second];
}

const std::vector<NativeInfo>& AllNatives() { return TheTable().natives; }

const std::vector<NativeInfo>& UnlistedNatives() {
    static const std::vector<NativeInfo> natives = [] {
        const auto native = [](std::uint64_t hash, const char* name, std::vector<std::string> params) {
            NativeInfo info;
            info.hash = hash;
            info.space = "HUD";
            info.name = name;
            info.paramCount = static_cast<int>(params.size());
            // One flag per parameter, all false, as none of the types below is a pointer.
            info.textParams.assign(params.size(), false);
            info.pointerParams.assign(params.size(), false);
            info.paramTypes = std::move(params);
            info.returns = "void";
            return info;
        };
        return std::vector<NativeInfo>{
            native(0xBE5261939FBECB8C, "text centre", {"BOOL centre"}),
            native(0x4170B650590B3B00, "text scale", {"float scaleX", "float scaleY"}),
            // The menu's title look: the first argument 1, the rest 0.
            native(0x1BE39DBAA7263CA5, "title text effect", {"int p0", "int p1", "int p2", "int p3", "int p4"}),
        };
    }();
    return natives;
}

const NativeInfo* FindUnlistedNative(std::uint64_t hash) {
    for (const NativeInfo& info : UnlistedNatives())
        if (info.hash == hash) return &info;
    return nullptr;
}

}  // namespace sim
