/*
 * Carries a window's place between runs and fits it to a screen. Loading starts from the defaults
 * and lets each usable stored number replace its own; storing writes the same four keys back. The
 * stored numbers are twips, while the fitting works on whole pixels, so the two converters stand
 * between them.
 */
#include "core/window_placement.h"

#include <algorithm>
#include <cmath>

#include "core/numbers.h"
#include "core/paths.h"
#include "core/seams.h"

namespace tw {

namespace {

constexpr const char* kSection = "Settings";

// Leaves `value` alone unless the text is a number, which is how the caller's default survives.
void ReadValue(UserSettings& store, const std::string& program, const char* key, double& value) {
    std::string text = store.Get(program, kSection, key);
    if (IsNumeric(text)) value = LeadingNumber(text);
}

// Stored as the decimal text of a single-precision number.
std::string SingleText(double value) { return PlainDecimal(static_cast<float>(value)); }

}  // namespace

Placement LoadPlacement(UserSettings& store, const std::string& program) {
    Placement p;
    ReadValue(store, program, "MainLeft", p.Left);
    ReadValue(store, program, "MainTop", p.Top);
    ReadValue(store, program, "MainWidth", p.Width);
    ReadValue(store, program, "MainHeight", p.Height);
    return p;
}

Placement OpeningPlacement(UserSettings& store, const std::string& program, double width,
                           double height) {
    Placement p = LoadPlacement(store, program);
    p.Width = width;
    p.Height = height;
    return p;
}

void StorePlacement(UserSettings& store, const std::string& program, const Placement& p,
                    bool minimised, Prompter* prompter) {
    // Returns before the first Set, so none of the four values is touched.
    if (minimised) return;
    store.Set(program, kSection, "MainLeft", SingleText(p.Left));
    store.Set(program, kSection, "MainTop", SingleText(p.Top));
    store.Set(program, kSection, "MainWidth", SingleText(p.Width));
    store.Set(program, kSection, "MainHeight", SingleText(p.Height));
    std::string file, why;
    // Asked once after the four Sets, since the answer covers all of them. Without a prompter a
    // failure passes silently.
    if (!store.Written(&file, &why) && prompter)
        prompter->Message("The window position could not be saved to " + MessageText(file) + " (" +
                          MessageText(why) + "); the previous one is kept.");
}

ScreenRect FitInside(const ScreenRect& frame, const ScreenRect& area) {
    ScreenRect fitted = frame;
    fitted.Width = std::min(frame.Width, area.Width);
    fitted.Height = std::min(frame.Height, area.Height);
    // The upper bound must not lie below `from`, or std::clamp is undefined; shrinking the size
    // first sees to that. A frame 400 wide at 1800 on an area from 0 to 1920 moves to 1520.
    auto place = [](int at, int size, int from, int room) {
        return std::clamp(at, from, from + room - size);
    };
    fitted.Left = place(frame.Left, fitted.Width, area.Left, area.Width);
    fitted.Top = place(frame.Top, fitted.Height, area.Top, area.Height);
    return fitted;
}

// Rounds to the nearest pixel, so a round trip is not exact: 1000 twips at 96 dpi give 67 pixels,
// which are 1005 twips.
int TwipsToPixels(double twips, double dpi) {
    return static_cast<int>(std::lround(twips * dpi / kTwipsPerInch));
}

double PixelsToTwips(int pixels, double dpi) { return pixels * kTwipsPerInch / dpi; }

}  // namespace tw
