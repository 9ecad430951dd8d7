#pragma once
// Where a program's main window opens and what it leaves behind: position and size in twips
// under the program's title, section "Settings", in the per-user store. Both programs use it.

#include <string>

namespace tw {

class Prompter;
class UserSettings;

constexpr double kTwipsPerInch = 1440.0;

struct Placement {
    double Left = 1000.0;
    double Top = 1000.0;
    double Width = 6500.0;
    double Height = 6500.0;
};

// Stored values; a missing key or a value that is not a number keeps its default.
Placement LoadPlacement(UserSettings& store, const std::string& program);
// The window as it opens: the stored position at the program's fixed size.
Placement OpeningPlacement(UserSettings& store, const std::string& program, double width,
                           double height);
// Stores position and size unless the window is minimised (then the last normal position
// survives). A store that could not write its file says so through `prompter`, naming it.
void StorePlacement(UserSettings& store, const std::string& program, const Placement& placement,
                    bool minimised, Prompter* prompter = nullptr);

// A window's outer frame, or a screen's area, in logical pixels.
struct ScreenRect {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    bool operator==(const ScreenRect&) const = default;
};
// Where a frame goes on a screen of `area`: kept as it is where it lies inside; otherwise shrunk
// to the area where it is larger, then moved the least that brings it inside.
ScreenRect FitInside(const ScreenRect& frame, const ScreenRect& area);

// Twips at 1440 per inch of the screen's logical resolution.
int TwipsToPixels(double twips, double dpi);
double PixelsToTwips(int pixels, double dpi);

}  // namespace tw
