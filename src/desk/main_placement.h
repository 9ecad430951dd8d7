#pragma once
// Where Tarnwick's main window opens and what it leaves behind.

#include "core/window_placement.h"

namespace tw {

constexpr const char* kProgramTitle = "Tarnwick";
// The main window always opens at this size; only the stored position lasts.
constexpr double kMainWidthTwips = 11730.0;
constexpr double kMainHeightTwips = 8505.0;

inline Placement LoadMainPlacement(UserSettings& store) {
    return LoadPlacement(store, kProgramTitle);
}
inline Placement OpeningPlacement(UserSettings& store) {
    return OpeningPlacement(store, kProgramTitle, kMainWidthTwips, kMainHeightTwips);
}
inline void StoreMainPlacement(UserSettings& store, const Placement& placement, bool minimised,
                               Prompter* prompter = nullptr) {
    StorePlacement(store, kProgramTitle, placement, minimised, prompter);
}

}  // namespace tw
