/*
 * Reads and writes the main window's position and size as text under one section of the per-user
 * store, and converts between twips and pixels.
 */
#include "ui/window_placement.h"

#include <cmath>

#include "core/numbers.h"
#include "core/seams.h"

namespace tw {

namespace {

constexpr const char* kSection = "Settings";

void ReadValue(UserSettings& store, const char* key, double& value) {
    std::string text = store.Get(kProgramTitle, kSection, key);
    // Anything else leaves value untouched, which is how the defaults in Placement survive.
    if (IsNumeric(text)) value = LeadingNumber(text);
}

// Narrowed to float, so digits beyond single precision are not stored.
std::string SingleText(double value) { return PlainDecimal(static_cast<float>(value)); }

}  // namespace

Placement LoadMainPlacement(UserSettings& store) {
    Placement p;
    ReadValue(store, "MainLeft", p.Left);
    ReadValue(store, "MainTop", p.Top);
    ReadValue(store, "MainWidth", p.Width);
    ReadValue(store, "MainHeight", p.Height);
    return p;
}

Placement OpeningPlacement(UserSettings& store) {
    Placement p = LoadMainPlacement(store);
    p.Height = kMainHeightTwips;
    p.Width = kMainWidthTwips;
    return p;
}

void StoreMainPlacement(UserSettings& store, const Placement& p, bool minimised) {
    if (minimised) return;
    store.Set(kProgramTitle, kSection, "MainLeft", SingleText(p.Left));
    store.Set(kProgramTitle, kSection, "MainTop", SingleText(p.Top));
    store.Set(kProgramTitle, kSection, "MainWidth", SingleText(p.Width));
    store.Set(kProgramTitle, kSection, "MainHeight", SingleText(p.Height));
}

// Rounds to the nearest pixel: at 96 dpi a pixel is 15 twips, so the opening width of 11730
// becomes 782.
int TwipsToPixels(double twips, double dpi) {
    return static_cast<int>(std::lround(twips * dpi / kTwipsPerInch));
}

double PixelsToTwips(int pixels, double dpi) { return pixels * kTwipsPerInch / dpi; }

}  // namespace tw
