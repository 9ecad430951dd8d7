#pragma once
// Windows that open on the screen, whatever its size and scale.

class QWidget;

namespace tw {

// Moves a top-level window, and shrinks it where it is larger, so that its whole frame lies
// inside the available area of the screen it is on (the primary screen when it is on none);
// a window that lies inside already stays exactly where it is.
void FitOnScreen(QWidget* window);

// From now on every window and dialog of the program is fitted so each time it is shown
// (not while maximised, full screen or minimised): a stored or first placement that fits stays,
// one that does not is brought onto the screen. Installed once, however often it is called.
void KeepWindowsOnScreen();

}  // namespace tw
