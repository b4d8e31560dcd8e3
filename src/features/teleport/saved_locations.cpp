#include "features/teleport/saved_locations.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "host/natives/entity.h"
#include "host/natives/ped.h"
#include "host/natives/player.h"
#include "menu/page_pass.h"
#include "menu/rows.h"
#include "menu/text.h"
#include "settings/ini.h"

namespace {
// Fixed tables: reading and drawing the list allocates nothing.
SavedPlace Places[kMaxSavedPlaces];
std::size_t PlaceCount = 0;
// Room for every key of a hand-edited section: 100 places and as many other lines.
char KeyList[2 * kMaxSavedPlaces * (kPlaceNameMax + 1) * 2];

constexpr IniReader Reader(SettingsPath);
constexpr IniWriter Writer(SettingsPath);

// The blanks the settings file drops around a key (Ctrl-Z among them).
bool Blank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\x1a'; }

void TrimEnd(char* text) {
    std::size_t n = std::strlen(text);
    while (n > 0 && Blank(text[n - 1])) text[--n] = '\0';
}

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Keys are the same in any letter case, as the file's readers match them.
bool SameName(const char* a, const char* b) {
    for (; *a != '\0' && *b != '\0'; ++a, ++b)
        if (Lower(*a) != Lower(*b)) return false;
    return *a == *b;
}

bool InTable(const char* name) {
    for (std::size_t i = 0; i < PlaceCount; ++i)
        if (SameName(Places[i].name, name)) return true;
    return false;
}

// Taken by a place, or by a line of the section that is no place (a hand edit
// kept as it was written).
bool NameTaken(const char* name) {
    if (InTable(name)) return true;
    for (const char* key = KeyList; *key != '\0'; key += std::strlen(key) + 1)
        if (SameName(key, name)) return true;
    return false;
}

// The name, or the first of "name (2)", "name (3)"... that nothing holds; the
// base is cut so that the whole stays within 40 bytes.
void MakeUnique(char (&name)[kPlaceNameMax + 1]) {
    Reader.ReadKeyNames(kSavedLocationsSection, KeyList, sizeof KeyList);
    if (!NameTaken(name)) return;
    char base[kPlaceNameMax + 1];
    std::memcpy(base, name, sizeof base);
    for (int n = 2;; ++n) {
        char suffix[16];
        const int suffixLength = std::snprintf(suffix, sizeof suffix, " (%d)", n);
        CopyText(name, sizeof name - static_cast<std::size_t>(suffixLength), base);
        TrimEnd(name);
        std::memcpy(name + std::strlen(name), suffix, static_cast<std::size_t>(suffixLength) + 1);
        if (!NameTaken(name)) return;
    }
}

bool Store(const SavedPlace& place) {
    char value[kIniBufferSize];
    std::snprintf(value, sizeof value, "%.6f, %.6f, %.6f, %.6f", static_cast<double>(place.x),
                  static_cast<double>(place.y), static_cast<double>(place.z), static_cast<double>(place.heading));
    return Writer.WriteString(kSavedLocationsSection, place.name, value);
}
}  // namespace

std::span<const SavedPlace> SavedPlaces() { return {Places, PlaceCount}; }

bool ParsePlaceValue(const char* text, float (&numbers)[4]) {
    const char* at = text;
    for (int i = 0; i < 4; ++i) {
        while (Blank(*at)) ++at;
        if (i > 0) {
            if (*at != ',') return false;
            ++at;
        }
        char* end = nullptr;
        const double value = std::strtod(at, &end);
        if (end == at) return false;
        numbers[i] = static_cast<float>(value);
        if (!std::isfinite(numbers[i])) return false;
        at = end;
    }
    while (Blank(*at)) ++at;
    return *at == '\0';
}

void ReadSavedPlaces() {
    Reader.ReadKeyNames(kSavedLocationsSection, KeyList, sizeof KeyList);
    PlaceCount = 0;
    for (const char* key = KeyList; *key != '\0' && PlaceCount < kMaxSavedPlaces; key += std::strlen(key) + 1) {
        // The first of two lines under one name is the one the file's readers give.
        if (std::strlen(key) > kPlaceNameMax || InTable(key)) continue;
        float numbers[4];
        if (!ParsePlaceValue(Reader.ReadString(kSavedLocationsSection, key, "").text, numbers)) continue;
        SavedPlace& place = Places[PlaceCount++];
        std::memcpy(place.name, key, std::strlen(key) + 1);
        place.x = numbers[0];
        place.y = numbers[1];
        place.z = numbers[2];
        place.heading = numbers[3];
    }
}

bool CleanPlaceName(const char* typed, char (&name)[kPlaceNameMax + 1]) {
    name[0] = '\0';
    if (typed == nullptr) return false;
    while (Blank(*typed)) ++typed;
    CopyText(name, sizeof name, typed);
    TrimEnd(name);
    for (char* c = name; *c != '\0'; ++c)
        if (*c == '=' || *c == '[' || *c == ']' || *c == '\r' || *c == '\n' || (c == name && *c == ';')) *c = '_';
    return name[0] != '\0';
}

SaveOutcome SavePlace(const char* typed, float x, float y, float z, float heading) {
    if (PlaceCount >= kMaxSavedPlaces) return SaveOutcome::Full;
    SavedPlace place{};
    if (!CleanPlaceName(typed, place.name)) return SaveOutcome::NoName;
    MakeUnique(place.name);
    place.x = x;
    place.y = y;
    place.z = z;
    place.heading = heading;
    Places[PlaceCount++] = place;
    Store(place);
    return SaveOutcome::Saved;
}

bool DeletePlace(std::size_t index) {
    if (index >= PlaceCount) return false;
    Writer.DeleteKey(kSavedLocationsSection, Places[index].name);
    for (std::size_t i = index + 1; i < PlaceCount; ++i) Places[i - 1] = Places[i];
    --PlaceCount;
    return true;
}

void SaveCurrentLocation() {
    if (PlaceCount >= kMaxSavedPlaces) {
        Notify("~italic~~t8~Saved Locations is full: delete one to save another");
        return;
    }
    // Where the location rows would put him back: his mount or his vehicle
    // when he rides or drives, taken before the keyboard opens.
    const Ped ped = PlayerPed();
    Entity carrier = ped;
    if (IsPedOnMount(ped)) carrier = MountOf(ped);
    else if (IsPedInAnyVehicle(ped, 1)) carrier = VehiclePedIsUsing(ped);
    const Vector3 at = EntityCoords(carrier, 1, 1);
    const float heading = EntityHeading(carrier);
    const char* typed = KeyboardEntry("FMMC_KEY_TIP8", "", static_cast<int>(kPlaceNameMax), "Location name");
    if (SavePlace(typed, at.x, at.y, at.z, heading) != SaveOutcome::Saved) return;
    char notice[kPlaceNameMax + 64];
    std::snprintf(notice, sizeof notice, "~italic~~t8~Location Saved: %s", Places[PlaceCount - 1].name);
    Notify(notice);
}

void SavedLocationsPage() {
    Subtitle("Saved Locations");
    Option("Save Current Location", &OptionPressed, SaveCurrentLocation, kNoTarget);
    SubmenuOption("Delete Saved Location", DeleteSavedLocation);
    BreakOption("Saved");
    const std::span<const SavedPlace> places = SavedPlaces();
    ClippedRows(places.size(), [&](std::size_t i) {
        const SavedPlace& place = places[i];
        TeleportOption(place.name, place.x, place.y, place.z, place.heading);
    });
}

void DeleteSavedLocationPage() {
    Subtitle("Delete Saved Location");
    const std::span<const SavedPlace> places = SavedPlaces();
    std::size_t chosen = places.size();
    ClippedRows(places.size(), [&](std::size_t i) {
        if (ChosenOption(places[i].name)) chosen = i;
    });
    // After the rows, so that none of them moves under the loop.
    if (chosen == places.size() || InPagePass()) return;
    char notice[kPlaceNameMax + 64];
    std::snprintf(notice, sizeof notice, "~italic~~t8~Location Deleted: %s", places[chosen].name);
    DeletePlace(chosen);
    Notify(notice);
}
