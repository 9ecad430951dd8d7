#pragma once
// The spoken names of Marrowfen's editor controls, on every tab.

#include "core/accessible_names.h"

namespace tw {

const AccessibleNames& CritterWindowNames();

}  // namespace tw
