#pragma once
// The "Base Stats" page of the detail panes: the combatant's name and the pool boxes.

#include <string>

#include "core/page_form.h"

namespace tw {

struct BaseStatsPageForm : PageForm {
    // The combat-pool box as the roller's write-back (CP) left it.
    std::string txtCP;

    // The name into the record as it is shown.
    bool Store(Player& player, Prompter& prompter) override;
};

}  // namespace tw
