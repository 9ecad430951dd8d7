#pragma once
// The start-up benchmarks time a program from its start to its main window's first paint; what
// a start can leave until after that paint runs just after it.

#include <functional>

class QWidget;

namespace tw {

// The variable only the start-up benchmarks set.
inline constexpr const char* kQuitAtFirstPaintVariable = "TARNWICK_QUIT_AT_FIRST_PAINT";

// With that variable set (non-empty), the event loop ends with status 0 once the window's first
// paint is done, without a close: nothing is asked and nothing is saved. Unset, it does nothing.
// True when the run ends so.
bool QuitAtFirstPaintIfAsked(QWidget& window);

// How long a start waits for the first paint before it runs what comes after it anyway.
inline constexpr int kFirstPaintWaitMs = 500;

// Runs `then` once from the event loop, just after the window's first paint has ended (every
// widget of that pass painted), or kFirstPaintWaitMs after this call when no paint comes, as
// for a window started minimized.
void AfterFirstPaint(QWidget& window, std::function<void()> then);

}  // namespace tw
