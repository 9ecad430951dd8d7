#pragma once
// The key codes the engine receives from both programs' windows: a printable character as its
// Windows-1252 byte, or one of these. The windows translate keys with qt/qt_keys.h.

namespace tw {

constexpr int kKeyNone = 0;  // a key the engine does not see
constexpr int kKeyBackspace = 8;
constexpr int kKeyEnter = 13;

}  // namespace tw
