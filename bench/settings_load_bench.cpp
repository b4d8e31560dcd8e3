// Loading the settings: every key of the layout read from Dustveil.ini, as the
// trainer does at start, for the packaged file, a 10 MB one and one of
// 100,000 sections. Each load follows a change of the file, so it reads and
// parses it once; the game folder alternates between two copies that differ
// in their last byte. Reports time, file opens and allocations per load.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "counters.h"
#include "ini_template.h"
#include "settings/ini.h"
#include "settings/layout.h"
#include "temp_folder.h"

namespace {

// What a load reads: the layout's keys and the colour sections.
void ReadEveryKey() {
    const IniReader reader(SettingsPath);
    for (const Setting& s : AllSettings()) {
        switch (s.kind) {
            case SettingKind::Bool:
                benchmark::DoNotOptimize(reader.Read(s, bool{}));
                break;
            case SettingKind::Float:
                benchmark::DoNotOptimize(reader.Read(s, float{}));
                break;
            case SettingKind::Int:
                benchmark::DoNotOptimize(reader.Read(s, std::int32_t{}));
                break;
            case SettingKind::Hotkey:
                benchmark::DoNotOptimize(reader.ReadHotkey(s));
                break;
        }
    }
    for (const ColourSection& c : kColourSections) {
        for (const char* key : {"Red", "Green", "Blue", "Opacity"})
            benchmark::DoNotOptimize(reader.ReadInt(c.section, key, c.red));
    }
}

// The packaged file, with what a file of the kind adds before or after it.
std::string NormalFile() { return SettingsFileTemplate("bench"); }

std::string TenMegabyteFile() {
    // Long notes the user keeps in sections of their own, after the settings.
    std::string text = NormalFile();
    const std::string note(100, 'n');
    for (int section = 0; text.size() < 10'000'000; ++section) {
        text += "[Notes " + std::to_string(section) + "]\r\n";
        for (int key = 0; key < 40; ++key) text += "Note " + std::to_string(key) + "=" + note + "\r\n";
    }
    return text;
}

std::string HundredThousandSectionFile() {
    // The settings come last, behind every other section.
    std::string text;
    for (int section = 0; section < 100'000; ++section) {
        text += "[Section " + std::to_string(section) + "]\r\nKey=" + std::to_string(section) + "\r\n";
    }
    return text + NormalFile();
}

void Load(benchmark::State& state, std::string (*make)()) {
    TempFolder folder;
    const std::string text = make();
    for (const char* copy : {"a", "b"}) {
        std::filesystem::create_directory(copy);
        folder.Write(std::string(copy) + "/Dustveil.ini", text + "; " + copy + "\r\n");
    }
    const std::filesystem::path copies[] = {folder.Path() / "a", folder.Path() / "b"};
    std::size_t turn = 0;
    const auto load = [&] {
        std::filesystem::current_path(copies[turn++ % 2]);
        ReadEveryKey();
    };
    for (auto _ : state) load();
    // Counted over loads of their own, after the timed ones.
    constexpr int kCounted = 10;
    const auto opens = counters::FileOpens();
    const auto allocations = counters::Allocations();
    for (int i = 0; i < kCounted; ++i) load();
    state.counters["opens/load"] = static_cast<double>(counters::FileOpens() - opens) / kCounted;
    state.counters["allocs/load"] = static_cast<double>(counters::Allocations() - allocations) / kCounted;
    state.counters["bytes"] = static_cast<double>(text.size());
    std::filesystem::current_path(folder.Path());
}

BENCHMARK_CAPTURE(Load, PackagedFile, NormalFile)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Load, TenMegabytes, TenMegabyteFile)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Load, HundredThousandSections, HundredThousandSectionFile)->Unit(benchmark::kMillisecond);

}  // namespace
