#pragma once
// The set-up and helpers the click-to-paint benchmarks share: a full roster in its first turn,
// its actor armed, the commands through the desk's entry point, medians of single runs.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "combat/damage.h"
#include "combat/pools.h"
#include "detail_panes_desk.h"

// For the timed calls a profile splits by function: never inlined nor folded together
// (clang has no noipa).
#if defined(__clang__)
#define NoInline __attribute__((noinline, optnone))
#else
#define NoInline [[gnu::noipa]]
#endif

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
    if (form.Current().table.lblPhase.rfind("End of turn", 0) == 0)
        Menu(form, tw::MainCommand::TurnReset);
    Menu(form, tw::MainCommand::TurnNext);
}

// The eight commands both click-to-paint benchmarks time, by the name each registers under
// (after its prefix), with what runs untimed before each (a reload before a burst).
struct ClickCommand {
    const char* name;
    Step command;
    Step prepare;
};
inline const std::vector<ClickCommand>& ClickCommands() {
    static const std::vector<ClickCommand> commands = {
        {"Next", [](tw::MainForm& f, int) { NextAction(f); }, {}},
        {"Previous", [](tw::MainForm& f, int) { Menu(f, tw::MainCommand::TurnPrevious); },
         [](tw::MainForm& f, int) { NextAction(f); }},
        {"Reroll", [](tw::MainForm& f, int) { Menu(f, tw::MainCommand::TurnReRoll); }, {}},
        {"GridClick",
         [](tw::MainForm& form, int k) {
             form.Do({tw::Act::GridClick, 1 + (k + 1) % tw::kMaxSlot, 1});
         },
         {}},
        {"Damage",
         [](tw::MainForm& form, int k) {
             const auto button = k % 2 ? tw::DamageButton::Reduce : tw::DamageButton::Increase;
             form.Do({tw::Act::Damage, static_cast<int>(button), tw::kPhysicalTrack});
         },
         {}},
        {"Pool",
         [](tw::MainForm& form, int k) {
             const auto button = k % 2 ? tw::PoolButton::CPnegative : tw::PoolButton::CPplus;
             form.Do({tw::Act::Pool, static_cast<int>(button)});
         },
         {}},
        {"Burst",
         [](tw::MainForm& form, int) {
             form.Do({tw::Act::FireThree, 0});
         },
         [](tw::MainForm& form, int) {
             // The actor shown again and armed (arming stores the panes, which may sort the
             // order anew).
             for (int i = 0; i < 3 && !Insides(form).table.CanAct(); ++i) {
                 form.Do({tw::Act::GridClick, Insides(form).table.State.LTurn, 0});
                 ArmTheActor(form);
             }
             form.Do({tw::Act::Reload, 0});
         }},
        {"HealCompletely",
         [](tw::MainForm& form, int) {
             form.Do(
                 {tw::Act::Damage, static_cast<int>(tw::DamageButton::Zero), tw::kPhysicalTrack});
         },
         [](tw::MainForm& form, int) {
             form.Do({tw::Act::Damage, static_cast<int>(tw::DamageButton::M), tw::kPhysicalTrack});
         }},
    };
    return commands;
}

// Registers each of the eight as `prefix` + its name, timed by `run` (command, prepare).
inline void RegisterClickCommands(const std::string& prefix,
                                  void (*run)(benchmark::State&, const Step& command,
                                              const Step& prepare)) {
    for (const ClickCommand& c : ClickCommands())
        benchmark::RegisterBenchmark(
            (prefix + c.name).c_str(),
            [run, &c](benchmark::State& state) { run(state, c.command, c.prepare); })
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
}

}  // namespace tw::bench
