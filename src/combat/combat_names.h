#pragma once
// The spoken names of the Skill Level Select dialog's controls.

#include "core/accessible_names.h"

namespace tw {

const AccessibleNames& SkillLevelNames();
// frmEffect's.
const AccessibleNames& EffectDialogNames();

}  // namespace tw
