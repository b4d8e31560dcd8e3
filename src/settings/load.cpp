// Each area's stored settings are read once, when the library is loaded and
// before the host starts the script, in one fixed order.
#include "menu/drawing.h"

namespace {
struct LoadAtStart {
    LoadAtStart() {
        LoadMenuSettings();
    }
};
const LoadAtStart Loaded;
}  // namespace
