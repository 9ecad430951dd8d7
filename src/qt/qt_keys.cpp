/*
 * Reduces a key press to one engine key code, testing the named keys before the modifiers, so
 * Ctrl+Enter still counts as Enter.
 */
#include "qt/qt_keys.h"

#include <QKeyEvent>

#include "core/key_codes.h"
#include "qt/qt_text.h"

namespace tw {

int KeyCode(const QKeyEvent& event) {
    if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) return kKeyEnter;
    if (event.key() == Qt::Key_Backspace) return kKeyBackspace;
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return kKeyNone;
    QString text = event.text();
    // Unsigned, so bytes above 127 stay positive: é is 233, not -23.
    if (text.size() == 1 && text[0].isPrint()) return static_cast<unsigned char>(ToBytes(text)[0]);
    return kKeyNone;
}

}  // namespace tw
