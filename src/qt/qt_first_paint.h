#pragma once
// The start-up benchmarks time a program from its start to its main window's first paint.

class QWidget;

namespace tw {

// The variable only the start-up benchmarks set.
inline constexpr const char* kQuitAtFirstPaintVariable = "TARNWICK_QUIT_AT_FIRST_PAINT";

// With that variable set (non-empty), the event loop ends with status 0 once the window's first
// paint is done, without a close: nothing is asked and nothing is saved. Unset, it does nothing.
void QuitAtFirstPaintIfAsked(QWidget& window);

}  // namespace tw
