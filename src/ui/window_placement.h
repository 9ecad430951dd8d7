#pragma once
// Where the main window opens and what it leaves behind, in twips, through the per-user store.

#include <string>

namespace tw {

class UserSettings;

constexpr const char* kProgramTitle = "Tarnwick";
constexpr double kTwipsPerInch = 1440.0;
// The main window always opens at this size; only the stored position lasts.
constexpr double kMainWidthTwips = 11730.0;
constexpr double kMainHeightTwips = 8505.0;

struct Placement {
    double Left = 1000.0;
    double Top = 1000.0;
    double Width = 6500.0;
    double Height = 6500.0;
};

// Stored values; a missing key or a value that is not a number keeps its default.
Placement LoadMainPlacement(UserSettings& store);
// The window as it opens: the stored position at the fixed size.
Placement OpeningPlacement(UserSettings& store);
// Stores position and size unless the window is minimised (then the last normal position
// survives).
void StoreMainPlacement(UserSettings& store, const Placement& placement, bool minimised);

int TwipsToPixels(double twips, double dpi);
double PixelsToTwips(int pixels, double dpi);

}  // namespace tw
