#pragma once
// The spoken names of the dice roller's controls, on every tab.

#include "core/accessible_names.h"

namespace tw {

const AccessibleNames& RollerNames();

}  // namespace tw
