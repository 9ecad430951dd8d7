// The fight file and the undo levels, each beside its floor, on a full roster of 100
// combatants sharing 50 character sheets:
//   - reading the fight's text beside writing it (floor: the write; target x_write <= 1.5);
//   - the file of an empty desk (floor: 10 KB);
//   - the heap one undo level takes, for each kind of command (floor: 50 KB), the largest
//     first and then each command's.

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
#include "quiet_prompter.h"

namespace {

using namespace tw;

struct Desk {
    tw::bench::QuietPrompter prompter{"1"};
    ClockUniformSource random{12345};
    tw::bench::NoStore store;
    MainForm form{prompter, random, store};

    Desk() {
        for (int slot = 1; slot <= kMaxSlot; ++slot) {
            Player& p = form.roster.Players[slot];
            p.Name = "Fighter " + std::to_string(slot);
            p.SheetIndex = static_cast<int16_t>((slot - 1) % kMaxSheet + 1);
            p.CurReactNatural = static_cast<int16_t>(3 + slot % 4);
            p.CurReactAugmented = static_cast<int16_t>(p.CurReactNatural + slot % 3);
            p.CurInitNatural = 1;
            p.CurInitAugmented = static_cast<int16_t>(1 + slot % 3);
            p.DamCode = "00";
            p.ArmorList = {"Armor Jacket", "Secure Helmet"};
            p.NotesText = "Street samurai; owes Brekka a favour.";
            AddToOrder(form.table.Order, slot);
        }
        for (int s = 1; s <= kMaxSheet; ++s) {
            CharacterSheet& sheet = form.sheets.Edit().Sheets[s];
            sheet.Path = "sheet" + std::to_string(s);
            sheet.CombatPool = "6";
            sheet.SpellPool = "2";
            sheet.EdgeList = {"Toughness", "Ambidexterity-4"};
        }
        form.sheets.Edit().SheetCount = kMaxSheet;
        form.Run(MainCommand::TurnReRoll);
        form.GridClick(1);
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
// The heap the desk holds more after the command: the level it pushed, and what the command
// added to the fight itself (a log line).
double LevelBytes(const Action& action, const std::function<void(Desk&)>& setUp) {
    Desk desk;
    if (setUp) setUp(desk);
    desk.form.Steps().Clear();
    // A step before, so the level has a neighbour to share with, as in play.
    desk.form.Do({Act::Damage, static_cast<int>(DamageButton::L), kPhysicalTrack});
    const size_t levels = desk.form.Steps().UndoCount();
    malloc_trim(0);
    const size_t before = mallinfo2().uordblks;
    desk.form.Do(action);
    const size_t after = mallinfo2().uordblks;
    if (desk.form.Steps().UndoCount() == levels) return -1;  // no step
    return static_cast<double>(after) - static_cast<double>(before);
}

void BM_UndoLevelBytes(benchmark::State& s) {
    using C = MainCommand;
    const auto menu = [](C c) { return Action{Act::Menu, static_cast<int>(c)}; };
    const std::vector<std::pair<const char*, Action>> commands = {
        {"ReRoll", menu(C::TurnReRoll)},
        {"Next", menu(C::TurnNext)},
        {"Previous", menu(C::TurnPrevious)},
        {"ResetToTop", menu(C::TurnReset)},
        {"ClearEvents", menu(C::TurnClear)},
        {"New", menu(C::FileNew)},
        {"Damage", {Act::Damage, static_cast<int>(DamageButton::S), kStunTrack}},
        {"Delay", menu(C::PlayerDelay)},
        {"Inactive", menu(C::PlayerInactive)},
        {"Multiply", menu(C::PlayerMultiply)},
        {"Remove", menu(C::PlayerRemove)},
        {"Grenade", menu(C::PlayerGrenade)},
    };
    std::vector<double> bytes(commands.size());
    for (auto _ : s)
        for (size_t i = 0; i < commands.size(); ++i)
            bytes[i] = LevelBytes(commands[i].second, nullptr);
    s.counters["largest_KB"] = *std::max_element(bytes.begin(), bytes.end()) / 1024;
    s.counters["floor_KB"] = 50;
    for (size_t i = 0; i < commands.size(); ++i)
        s.counters[std::string(commands[i].first) + "_KB"] = bytes[i] / 1024;
}
BENCHMARK(BM_UndoLevelBytes)->Unit(benchmark::kMillisecond)->Iterations(1);
#endif

}  // namespace
