#pragma once
// The spoken names of the main window's controls (the roster, the toolbar and every page of both
// tab sets) and of the Options dialog's.

#include "core/accessible_names.h"

namespace tw {

const AccessibleNames& MainWindowNames();
const AccessibleNames& OptionsNames();
// The Information list (frmDisplay).
const AccessibleNames& DisplayNames();

}  // namespace tw
