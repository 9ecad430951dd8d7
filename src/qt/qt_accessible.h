#pragma once
// Hands a window's table of spoken names to its controls.

#include "core/accessible_names.h"

class QWidget;

namespace tw {

// Gives every control under `root` (root too, windows of their own not) the name and description
// the table holds for its object name, and each tab the name its page's entry holds. Runs again
// at no cost worth counting, on a whole window or on a page built later: texts already set are
// left alone.
void ApplyAccessibleNames(QWidget* root, const AccessibleNames& names);

}  // namespace tw
