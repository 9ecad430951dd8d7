#pragma once
// The set-up and helpers the click-to-paint benchmarks share: a full roster in its first turn,
// its actor armed, the commands through the desk's entry point, medians of single runs.

#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

#include "combat/damage.h"
#include "combat/pools.h"
#include "detail_panes_desk.h"

namespace tw::bench {

using Step = std::function<void(tw::MainForm&, int)>;

inline double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

inline double Seconds(const std::function<void()>& f) {
    const auto t0 = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

inline void Menu(tw::MainForm& form, tw::MainCommand command) {
    form.Do({tw::Act::Menu, static_cast<int>(command)});
}

// The combatant shown takes the first weapon of the sheet in the primary slot.
inline void ArmTheActor(tw::MainForm& form) {
    form.Do({tw::Act::SelectRow, static_cast<int>(tw::SheetListId::Weapon), 1});
    form.Do({tw::Act::SetPrimary});
}

// Reactions and initiative dice for every combatant, rolled; then the first action of the
// turn, its combatant shown with a weapon in the primary slot.
inline void StartTheTurn(PanesDesk& desk) {
    tw::Fight f = desk.Current();
    for (int slot = 1; slot <= tw::kMaxSlot; ++slot) {
        tw::Player& p = f.roster.Players[slot];
        p.CurReactNatural = static_cast<int16_t>(3 + slot % 4);
        p.CurReactAugmented = static_cast<int16_t>(p.CurReactNatural + slot % 3);
        p.CurInitNatural = 1;
        p.CurInitAugmented = static_cast<int16_t>(1 + slot % 3);
    }
    desk.desk.Replace(f);
    // The sheets' weapons shoot: a pistol class for the firing commands.
    tw::ConversionRow& pistols = Insides(desk.desk).tables.Conversions.Rows[0];
    pistols.ConvResult = "HPist";
    pistols.ConvPatterns = "Weapon";
    Menu(desk.desk, tw::MainCommand::TurnReRoll);
    Menu(desk.desk, tw::MainCommand::TurnReset);
    Menu(desk.desk, tw::MainCommand::TurnNext);
    ArmTheActor(desk.desk);
}

// Next, from the top again once the turn is over.
inline void NextAction(tw::MainForm& form) {
    if (Insides(form).table.lblPhase.rfind("End of turn", 0) == 0)
        Menu(form, tw::MainCommand::TurnReset);
    Menu(form, tw::MainCommand::TurnNext);
}

}  // namespace tw::bench
