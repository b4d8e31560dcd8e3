#pragma once
// The player's own places: saved from where he stands (or where his mount or
// vehicle stands), listed on "Saved Locations" and kept in the settings file,
// section [Saved Locations], one line a place: "Name=x, y, z, heading".
#include <cstddef>
#include <span>

inline constexpr const char* kSavedLocationsSection = "Saved Locations";
inline constexpr std::size_t kMaxSavedPlaces = 100;
// Bytes of a name, a " (2)" that tells it from another included.
inline constexpr std::size_t kPlaceNameMax = 40;

struct SavedPlace {
    char name[kPlaceNameMax + 1];
    float x, y, z, heading;
};

// In the order saved, as the file lists them (at most 100).
std::span<const SavedPlace> SavedPlaces();
// Reads the section again, at the first frame and whenever the file changed.
// A line whose value is not four finite numbers, or whose name is longer than
// a name can be, is skipped and left in the file.
void ReadSavedPlaces();

// "x, y, z, heading": four finite numbers, blanks around each; false for
// anything else.
bool ParsePlaceValue(const char* text, float (&numbers)[4]);
// The typed name as a key of the file holds it: blanks around it dropped, the
// characters a key cannot hold ('=', '[', ']', ';' first, line ends) made '_',
// cut to 40 bytes before a character that would not fit whole. False when
// nothing is left.
bool CleanPlaceName(const char* typed, char (&name)[kPlaceNameMax + 1]);

enum class SaveOutcome { Saved, NoName, Full };
// Saves a place under the cleaned name, made unique (in any letter case, among
// the places and the file's other lines) with " (2)", " (3)"... The place is
// kept for the session even when the file cannot be written.
SaveOutcome SavePlace(const char* typed, float x, float y, float z, float heading);
// Forgets a place and removes its line; false for a position past the list.
bool DeletePlace(std::size_t index);

// Row actions and pages
void SaveCurrentLocation();
void SavedLocationsPage();
void DeleteSavedLocationPage();
