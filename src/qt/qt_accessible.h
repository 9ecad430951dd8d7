#pragma once
// Hands a window's table of spoken names to its controls.

#include "core/accessible_names.h"

class QWidget;

namespace tw {

// Gives every control under `root` (root too, windows of their own not) the name and description
// the table holds for its object name, ties it to the label its entry names (QLabel::setBuddy,
// so a screen reader reads the box as labelled by it) and gives each tab the name its page's
// entry holds. Runs again at no cost worth counting, on a whole window or on a page built later:
// what is already set is left alone.
void ApplyAccessibleNames(QWidget* root, const AccessibleNames& names);

}  // namespace tw
