#pragma once
// The spoken names of the GM window's controls.

#include "core/accessible_names.h"

namespace tw {

const AccessibleNames& GMWindowNames();

}  // namespace tw
