// The main window's commands through its engine form, on a full roster of 100 combatants
// sharing 50 character sheets.

#include <benchmark/benchmark.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <filesystem>
#include <map>
#include <memory>
#include <tuple>

#include "core/files.h"
#include "core/paths.h"
#include "core/random.h"
#include "desk/desk_insides.h"
#include "desk/fight_file.h"
#include "desk/history.h"
#include "desk/main_form.h"
#include "full_fight.h"
#include "quiet_prompter.h"

namespace {

using namespace tw;

struct Desk {
    tw::bench::QuietPrompter prompter{"1"};  // one copy per Multiply
    ClockUniformSource random{12345};
    tw::bench::NoStore store;
    MainForm form{prompter, random, store};

    Desk() {
        Fight f = form.Current();
        tw::bench::FillFullFight(f);
        form.Replace(f);
        form.Run(MainCommand::TurnReRoll);
    }
};

void BM_WholeTurnOfNext(benchmark::State& state) {
    Desk desk;
    for (auto _ : state) {
        desk.form.Run(MainCommand::TurnReset);
        int steps = 0;
        while (Insides(desk.form).table.lblPhase != "End of turn!" && steps < 1000) {
            desk.form.Run(MainCommand::TurnNext);
            ++steps;
        }
        benchmark::DoNotOptimize(steps);
    }
}
BENCHMARK(BM_WholeTurnOfNext)->Unit(benchmark::kMicrosecond);

void BM_SingleNext(benchmark::State& state) {
    Desk desk;
    desk.form.Run(MainCommand::TurnReset);
    for (auto _ : state) {
        if (Insides(desk.form).table.lblPhase == "End of turn!")
            desk.form.Run(MainCommand::TurnReset);
        desk.form.Run(MainCommand::TurnNext);
    }
}
BENCHMARK(BM_SingleNext)->Unit(benchmark::kMicrosecond);

void BM_ReRoll(benchmark::State& state) {
    Desk desk;
    for (auto _ : state) desk.form.Run(MainCommand::TurnReRoll);
}
BENCHMARK(BM_ReRoll)->Unit(benchmark::kMicrosecond);

void BM_GridClick(benchmark::State& state) {
    Desk desk;
    int row = 1;
    for (auto _ : state) {
        Insides(desk.form).table.GridClick(row);
        row = row % kMaxSlot + 1;
    }
}
BENCHMARK(BM_GridClick)->Unit(benchmark::kMicrosecond);

void BM_MultiplyAndRemove(benchmark::State& state) {
    Desk desk;
    for (auto _ : state) {
        state.PauseTiming();
        Insides(desk.form).table.GridClick(1);
        state.ResumeTiming();
        desk.form.Run(MainCommand::PlayerRemove);  // frees a slot
        state.PauseTiming();
        Insides(desk.form).table.GridClick(1);
        state.ResumeTiming();
        desk.form.Run(MainCommand::PlayerMultiply);  // fills it again with one copy
    }
}
BENCHMARK(BM_MultiplyAndRemove)->Unit(benchmark::kMicrosecond);

// A damage button on the engine alone, called directly and through the entry point (the
// copy of the fight, the command, the comparison, the notice); and the copy and the
// comparison alone.
void BM_DamageDirect(benchmark::State& state) {
    Desk desk;
    Insides(desk.form).table.GridClick(1);
    int k = 0;
    // The row's handler: the command without the entry point around it.
    const ActionRow& damage = *RowOf(Action(Act::Damage));
    for (auto _ : state)
        damage.run(
            desk.form,
            {Act::Damage, static_cast<int>(k++ % 2 ? DamageButton::Reduce : DamageButton::Increase),
             kPhysicalTrack});
}
BENCHMARK(BM_DamageDirect)->Unit(benchmark::kMicrosecond);

void BM_DamageThroughDo(benchmark::State& state) {
    Desk desk;
    Insides(desk.form).table.GridClick(1);
    int k = 0;
    for (auto _ : state) {
        const auto button = k++ % 2 ? DamageButton::Reduce : DamageButton::Increase;
        desk.form.Do({Act::Damage, static_cast<int>(button), kPhysicalTrack});
    }
}
BENCHMARK(BM_DamageThroughDo)->Unit(benchmark::kMicrosecond);

void BM_CopyAndCompareTheFight(benchmark::State& state) {
    Desk desk;
    Insides(desk.form).table.GridClick(1);
    for (auto _ : state) {
        Fight copy = desk.form.Current();
        benchmark::DoNotOptimize(Compare(copy, desk.form.Current()));
    }
}
BENCHMARK(BM_CopyAndCompareTheFight)->Unit(benchmark::kMicrosecond);

// ---------------------------------------------------------------- undo and the autosave

// The copy of the fight every command makes before it runs, alone: a step adds what
// BM_CopyAndStep measures beyond it.
void BM_CopyTheFight(benchmark::State& state) {
    Desk desk;
    Insides(desk.form).table.GridClick(1);
    for (auto _ : state) {
        Fight copy = desk.form.Current();
        benchmark::DoNotOptimize(copy);
    }
}
BENCHMARK(BM_CopyTheFight)->Unit(benchmark::kMicrosecond);

// The copy, then what Do adds for a step: whether it is one, its name, the level pushed
// (each record compared with the level below and shared when equal).
void BM_CopyAndStep(benchmark::State& state) {
    Desk desk;
    Insides(desk.form).table.GridClick(1);
    History history;
    const Action damage{Act::Damage, static_cast<int>(DamageButton::L), kPhysicalTrack};
    Changes changes;
    changes.roster = true;
    for (auto _ : state) {
        Fight copy = desk.form.Current();
        if (IsStep(damage, copy, desk.form.Current(), changes))
            history.Step(std::move(copy), StepName(damage));
    }
}
BENCHMARK(BM_CopyAndStep)->Unit(benchmark::kMicrosecond);

// A grid click: a selection, a step only when the store wrote a record; the check compares
// the records.
void BM_IsStepOfAGridClick(benchmark::State& state) {
    Desk desk;
    Insides(desk.form).table.GridClick(1);
    const Fight before = desk.form.Current();
    Insides(desk.form).table.GridClick(2);
    const Fight& after = desk.form.Current();
    const Changes changes = Compare(before, after);
    const Action click{Act::GridClick, 2, 0};
    for (auto _ : state) benchmark::DoNotOptimize(IsStep(click, before, after, changes));
}
BENCHMARK(BM_IsStepOfAGridClick)->Unit(benchmark::kMicrosecond);

void BM_UndoAndRedo(benchmark::State& state) {
    Desk desk;
    Insides(desk.form).table.GridClick(1);
    desk.form.Do({Act::Damage, static_cast<int>(DamageButton::L), kPhysicalTrack});
    const Action undo{Act::Menu, static_cast<int>(MainCommand::EditUndo)};
    const Action redo{Act::Menu, static_cast<int>(MainCommand::EditRedo)};
    for (auto _ : state) {
        desk.form.Do(undo);
        desk.form.Do(redo);
    }
}
BENCHMARK(BM_UndoAndRedo)->Unit(benchmark::kMicrosecond);

// The heap 100 levels hold at 100 combatants from 50 sheets, each step a damage button or a
// Next (glibc's count of the bytes in use).
void BM_HundredLevelsOfSteps(benchmark::State& state) {
    for (auto _ : state) {
        Desk desk;
        Insides(desk.form).table.GridClick(1);
        desk.form.Steps().Clear();
#if defined(__GLIBC__)
        const size_t before = mallinfo2().uordblks;
#endif
        for (int i = 0; i < static_cast<int>(kUndoLevels); ++i) {
            if (i % 2)
                desk.form.Do({Act::Menu, static_cast<int>(MainCommand::TurnNext)});
            else
                desk.form.Do({Act::Damage, static_cast<int>(DamageButton::L), i % 4 / 2});
        }
#if defined(__GLIBC__)
        const double bytes = static_cast<double>(mallinfo2().uordblks - before);
        state.counters["MB_total"] = bytes / 1e6;
        state.counters["bytes_per_level"] = bytes / static_cast<double>(kUndoLevels);
#endif
        state.counters["levels"] = static_cast<double>(desk.form.Steps().UndoCount());
    }
}
BENCHMARK(BM_HundredLevelsOfSteps)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_FightText(benchmark::State& state) {
    Desk desk;
    Insides(desk.form).table.GridClick(1);
    size_t bytes = 0;
    for (auto _ : state) bytes = FightText(desk.form.Current()).size();
    state.counters["file_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_FightText)->Unit(benchmark::kMillisecond);

// What the autosave's timer runs, off the click's path: the text and its atomic write.
void BM_WriteTheAutosave(benchmark::State& state) {
    Desk desk;
    Insides(desk.form).table.GridClick(1);
    const std::string path =
        (std::filesystem::temp_directory_path() / "tarnwick-bench-autosave.fight").string();
    for (auto _ : state) benchmark::DoNotOptimize(WriteFightFile(path, desk.form.Current()));
    std::error_code ec;
    std::filesystem::remove(path, ec);
}
BENCHMARK(BM_WriteTheAutosave)->Unit(benchmark::kMillisecond);

void BM_ReadTheAutosave(benchmark::State& state) {
    Desk desk;
    Insides(desk.form).table.GridClick(1);
    const std::string path =
        (std::filesystem::temp_directory_path() / "tarnwick-bench-read.fight").string();
    WriteFightFile(path, desk.form.Current());
    for (auto _ : state) {
        Fight read;
        benchmark::DoNotOptimize(ReadFightFile(path, read));
    }
    std::error_code ec;
    std::filesystem::remove(path, ec);
}
BENCHMARK(BM_ReadTheAutosave)->Unit(benchmark::kMillisecond);

}  // namespace
