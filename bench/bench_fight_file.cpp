// The fight file and the undo levels, each beside its floor, on a full roster of 100
// combatants sharing 50 character sheets:
//   - reading the fight's text beside writing it (floor: the write; target x_write <= 1.5);
//   - the file of an empty desk (floor: 10 KB);
//   - the heap one undo level holds, for each kind of command as the first step of a run and
//     as the step after the same command (floor: 50 KB), the largest and then each one.

#include <benchmark/benchmark.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "byte_floor.h"
#include "core/random.h"
#include "desk/fight_file.h"
#include "desk/history.h"
#include "desk/main_form.h"
#include "full_fight.h"
#include "quiet_prompter.h"

namespace {

using namespace tw;

struct Desk {
    tw::bench::QuietPrompter prompter{"1"};
    ClockUniformSource random{12345};
    tw::bench::NoStore store;
    MainForm form{prompter, random, store};

    Desk() {
        Fight f = form.Current();
        tw::bench::FillFullFight(f);
        for (int slot = 1; slot <= kMaxSlot; ++slot) {
            Player& p = f.roster.Players[slot];
            p.ArmorList = {"Armor Jacket", "Secure Helmet"};
            p.NotesText = "Street samurai; owes Brekka a favour.";
        }
        form.Replace(f);
        form.Do({Act::Menu, static_cast<int>(MainCommand::TurnReRoll)});
        form.Do({Act::GridClick, 1, 0});
    }
};

void BM_FightFileReadBesideWrite(benchmark::State& s) {
    Desk desk;
    const Fight& fight = desk.form.Current();
    const std::string text = FightText(fight);
    double readSeconds = 0, writeSeconds = 0;
    for (auto _ : s) {
        readSeconds += bench::Seconds([&] {
            Fight read;
            benchmark::DoNotOptimize(ParseFight(text, read));
        });
        s.PauseTiming();
        writeSeconds += bench::Seconds([&] { benchmark::DoNotOptimize(FightText(fight)); });
        s.ResumeTiming();
    }
    const double n = static_cast<double>(s.iterations());
    s.counters["bytes"] = static_cast<double>(text.size());
    s.counters["write_ms"] = writeSeconds / n * 1e3;
    s.counters["read_ms"] = readSeconds / n * 1e3;
    s.counters["x_write"] = readSeconds / writeSeconds;
    s.counters["floor_x"] = 1.5;
}
BENCHMARK(BM_FightFileReadBesideWrite)->Unit(benchmark::kMillisecond);

// The file of a desk that holds nothing, as the autosave of a fresh start writes it.
void BM_EmptyDeskFightFile(benchmark::State& s) {
    tw::bench::QuietPrompter prompter{"1"};
    ClockUniformSource random{1};
    tw::bench::NoStore store;
    MainForm form{prompter, random, store};
    size_t bytes = 0;
    for (auto _ : s) bytes = FightText(form.Current()).size();
    s.counters["bytes"] = static_cast<double>(bytes);
    s.counters["floor_bytes"] = 10 * 1024;
}
BENCHMARK(BM_EmptyDeskFightFile)->Unit(benchmark::kMicrosecond);

#if defined(__GLIBC__)
// The heap one level holds, pushed as the desk pushes it: the fight before the command, shared
// with the level below where it can be (`after` a step: the fight before that step is the
// level below; else the first step of a run, with none). -1 when the command is no step.
double LevelBytes(const Action& action, bool after) {
    Desk desk;
    desk.form.Steps().Clear();
    const Fight prior = desk.form.Current();
    if (after) desk.form.Do(action);  // the same command before, as in a run of ReRolls
    const Fight before = desk.form.Current();
    const size_t levels = desk.form.Steps().UndoCount();
    desk.form.Do(action);
    if (desk.form.Steps().UndoCount() == levels) return -1;
    History history;
    if (after) history.Step(Fight(prior), "below");
    malloc_trim(0);
    const size_t start = mallinfo2().uordblks;
    history.Step(Fight(before), "level");
    const size_t end = mallinfo2().uordblks;
    return static_cast<double>(end) - static_cast<double>(start);
}

void BM_UndoLevelBytes(benchmark::State& s) {
    using C = MainCommand;
    const auto menu = [](C c) { return Action{Act::Menu, static_cast<int>(c)}; };
    const std::vector<std::pair<const char*, Action>> commands = {
        {"ReRoll", menu(C::TurnReRoll)},
        {"Next", menu(C::TurnNext)},
        {"ResetToTop", menu(C::TurnReset)},
        {"New", menu(C::FileNew)},
        {"Damage", {Act::Damage, static_cast<int>(DamageButton::S), kStunTrack}},
        {"Inactive", menu(C::PlayerInactive)},
        {"Multiply", menu(C::PlayerMultiply)},
        {"Remove", menu(C::PlayerRemove)},
    };
    std::vector<double> first(commands.size()), again(commands.size());
    for (auto _ : s)
        for (size_t i = 0; i < commands.size(); ++i) {
            first[i] = LevelBytes(commands[i].second, false);
            again[i] = LevelBytes(commands[i].second, true);
        }
    double largest = 0;
    for (size_t i = 0; i < commands.size(); ++i) {
        largest = std::max({largest, first[i], again[i]});
        s.counters[std::string(commands[i].first) + "_first_KB"] = first[i] / 1024;
        s.counters[std::string(commands[i].first) + "_again_KB"] = again[i] / 1024;
    }
    s.counters["largest_KB"] = largest / 1024;
    s.counters["floor_KB"] = 50;
}
BENCHMARK(BM_UndoLevelBytes)->Unit(benchmark::kMillisecond)->Iterations(1);
#endif

}  // namespace
