#pragma once
// Escape closes a window of its own (the roller, the GM log, the boards), wherever in it the
// keyboard focus is.

#include <functional>

class QWidget;

namespace tw {

// Escape in `window`, or in a control of it that does not take Escape itself, runs `close`;
// without one the window is closed.
void CloseOnEscape(QWidget* window, std::function<void()> close = {});

}  // namespace tw
