// Saving and loading a fight of 100 combatants imported from 50 character files (the demo
// characters copied under 50 names, each imported twice), with a note file for every tenth.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "core/profile.h"
#include "core/random.h"
#include "core/settings.h"
#include "import/character_file.h"
#include "import/character_sheet.h"
#include "import/reference_tables.h"
#include "initiative/combat_table.h"
#include "quiet_prompter.h"
#include "state/notes.h"
#include "state/state_file.h"

namespace {

using namespace tw;
namespace fs = std::filesystem;

struct Hooks : TurnHooks {
    SharedSheets* sheets = nullptr;
    void StorePC() override {}
    void XFerPC(int) override {}
    void RefreshPools() override {}
    void AddLog(const std::string&) override {}
    void ClearSheet(int index) override { ::tw::ClearSheet(sheets->Edit(), index); }
};

struct Desk {
    fs::path folder;
    Roster roster;
    SharedSheets sheets;
    ReferenceTables tables;
    Settings settings;
    tw::bench::QuietPrompter prompter;
    ClockUniformSource random{777};
    Hooks hooks;
    CombatTable table{roster, prompter, random, settings, hooks};
    StateDesk state{roster, table, sheets, tables, settings, prompter, random, {}, {}};

    Desk() {
        std::random_device rd;
        folder = fs::temp_directory_path() / ("tarnwick-bench-state-" + std::to_string(rd()));
        fs::create_directories(folder / "sr3");
        hooks.sheets = &sheets;
        LoadGearTypes(tables.Gear, TARNWICK_EXAMPLES "/data", prompter);
        settings.SR3Dir = (folder / "sr3").string();
        std::vector<fs::path> examples;
        for (const auto& e : fs::directory_iterator(TARNWICK_EXAMPLES "/sr3"))
            if (e.path().extension() == ".sr3") examples.push_back(e.path());
        std::sort(examples.begin(), examples.end());
        for (int i = 0; i < 50; ++i)
            fs::copy_file(examples[i % examples.size()],
                          folder / "sr3" / ("fighter" + std::to_string(i) + ".sr3"));
        for (int round = 0; round < 2; ++round)
            for (int i = 0; i < 50; ++i)
                ImportCharacter(roster, table.Order, sheets.Edit(), tables, settings,
                                "fighter" + std::to_string(i) + ".sr3", prompter, random);
        for (int slot = 10; slot <= kMaxSlot; slot += 10) {
            std::string note = (folder / ("note" + std::to_string(slot) + ".txt")).string();
            WriteNoteFile(note, "Line one\r\nLine\ttwo", nullptr);
            roster.Players[slot].NoteFileName = note;
            roster.Players[slot].PrimHand = "Heavy Pistol";
            roster.Players[slot].TBTTPrim = "2";
        }
        table.Reset();
        SaveStateFile(state, (folder / "fight.srt").string());
    }
    ~Desk() {
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
};

void BM_SaveStateFile(benchmark::State& s) {
    Desk desk;
    const std::string path = (desk.folder / "save.srt").string();
    for (auto _ : s) benchmark::DoNotOptimize(SaveStateFile(desk.state, path));
    s.counters["combatants"] = desk.roster.UsedSlots().size();
}
BENCHMARK(BM_SaveStateFile)->Unit(benchmark::kMillisecond);

// File New, then the load; `cold` drops the profile cache first, so all 50 character files
// are parsed again as after a start of the program.
void LoadBench(benchmark::State& s, bool cold) {
    Desk desk;
    const std::string path = (desk.folder / "fight.srt").string();
    size_t loaded = 0;
    for (auto _ : s) {
        s.PauseTiming();
        desk.table.FileNew();
        if (cold) ClearProfileCache();
        s.ResumeTiming();
        StateLoadResult r = LoadStateFile(desk.state, path);
        loaded = desk.roster.UsedSlots().size();
        benchmark::DoNotOptimize(r);
    }
    s.counters["combatants"] = static_cast<double>(loaded);
    s.counters["messages"] = desk.prompter.messages;
}
void BM_LoadStateFileCold(benchmark::State& s) { LoadBench(s, true); }
void BM_LoadStateFileWarm(benchmark::State& s) { LoadBench(s, false); }
BENCHMARK(BM_LoadStateFileCold)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadStateFileWarm)->Unit(benchmark::kMillisecond);

}  // namespace
