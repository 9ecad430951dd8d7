#include "combat/base_stats_page.h"

namespace tw {

bool BaseStatsPageForm::Store(Player& player, Prompter& prompter) {
    player.Name = lblName;
    return true;
}

}  // namespace tw
