#pragma once
// A main window stand-in for the roller, and dice faces for the roller's face formula.

#include <cstdint>
#include <string>
#include <vector>

#include "core/player.h"
#include "roller/roller_host.h"
#include "support/scripted_seams.h"

namespace tw::testing {

class FakeRollerHost : public RollerHost {
public:
    Player player;
    bool hasCombatant = true;
    int16_t ambidexterity = 0;
    std::string body;
    std::vector<int16_t> cpCalls;  // every CP(n) the roller made

    const Player* SelectedCombatant() override { return hasCombatant ? &player : nullptr; }
    void CP(int16_t n) override {
        cpCalls.push_back(n);
        player.CP = n;
    }
    int16_t CheckPCAmbidexterity() override { return ambidexterity; }
    std::string SelectedBody() override { return body; }
};

}  // namespace tw::testing
