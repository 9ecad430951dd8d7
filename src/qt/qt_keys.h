#pragma once
// The one key-code table of both programs' windows (core/key_codes.h).

class QKeyEvent;

namespace tw {

// Return and Enter as kKeyEnter, Backspace as kKeyBackspace, a printable character typed
// without Ctrl or Alt as its Windows-1252 byte; kKeyNone for every other key.
int KeyCode(const QKeyEvent& event);

}  // namespace tw
