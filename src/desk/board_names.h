#pragma once
// The spoken names of the players' board windows' controls.

#include "core/accessible_names.h"

namespace tw {

const AccessibleNames& BoardWindowNames();     // frmBoard
const AccessibleNames& NetBoardWindowNames();  // frmNetBoard

}  // namespace tw
