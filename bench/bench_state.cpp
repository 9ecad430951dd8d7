// Saving and loading a fight of 100 combatants imported from 50 character files (the demo
// characters copied under 50 names, each imported twice), with a note file for every tenth.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "byte_floor.h"
#include "core/files.h"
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

// Only ClearSheet does anything here: it passes the request on to the shared sheets, so `sheets`
// must point at them before the table can ask for a clear. The pointer does not own them.
struct Hooks : TurnHooks {
    SharedSheets* sheets = nullptr;
    void StorePC() override {}
    void XFerPC(int) override {}
    void RefreshPools() override {}
    void AddLog(const std::string&) override {}
    // The full qualification is needed because this member hides the free function of the same
    // name.
    void ClearSheet(int index) override { ::tw::ClearSheet(sheets->Edit(), index); }
};

// Table and state are built from the members above them, so the declaration order matters.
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
        // A random suffix keeps two runs at the same time out of each other's folder, which the
        // destructor deletes.
        folder = fs::temp_directory_path() / ("tarnwick-bench-state-" + std::to_string(rd()));
        fs::create_directories(folder / "sr3");
        hooks.sheets = &sheets;
        LoadGearTypes(tables.Gear, TARNWICK_EXAMPLES "/data", prompter);
        // The imports below pass bare names such as fighter0.sr3, so the folder has to be set
        // before them.
        settings.SR3Dir = (folder / "sr3").string();
        std::vector<fs::path> examples;
        for (const auto& e : fs::directory_iterator(TARNWICK_EXAMPLES "/sr3"))
            if (e.path().extension() == ".sr3") examples.push_back(e.path());
        // Directory order is unspecified; sorting gives each fighter number the same character on
        // every run.
        std::sort(examples.begin(), examples.end());
        // The examples are dealt out in turn: with 4 of them, fighter0 and fighter4 would be the
        // same character. At least one must exist, since their count is the divisor.
        for (int i = 0; i < 50; ++i)
            fs::copy_file(examples[i % examples.size()],
                          folder / "sr3" / ("fighter" + std::to_string(i) + ".sr3"));
        // Two rounds of 50 give 100 imports, the second repeating the names of the first.
        for (int round = 0; round < 2; ++round)
            for (int i = 0; i < 50; ++i)
                ImportCharacter(roster, table.Order, sheets.Edit(), tables, settings,
                                "fighter" + std::to_string(i) + ".sr3", prompter, random);
        // Slots 10, 20 and so on up to 100 get a note and weapon fields, so the saved text has
        // more than imported data in it.
        for (int slot = 10; slot <= kMaxSlot; slot += 10) {
            std::string note = (folder / ("note" + std::to_string(slot) + ".txt")).string();
            WriteNoteFile(note, "Line one\r\nLine\ttwo", nullptr);
            roster.Players[slot].NoteFileName = note;
            roster.Players[slot].PrimHand = "Heavy Pistol";
            roster.Players[slot].TBTTPrim = "2";
        }
        // The save comes last so that fight.srt, which LoadBench reads, holds the finished roster
        // at a reset turn.
        table.Reset();
        SaveStateFile(state, (folder / "fight.srt").string());
    }
    ~Desk() {
        // The error code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
};

// Beside two floors of the same bytes: a plain write, and the durable one every save of the
// desk makes (temporary file, sync, rename); `text_ms` is the state file's text alone.
void BM_SaveStateFile(benchmark::State& s) {
    Desk desk;
    const std::string path = (desk.folder / "save.srt").string();
    // The text is made once, before the loop, so both floors write the same bytes in every
    // iteration.
    const std::string bytes = StateFileText(desk.roster, desk.table, *desk.sheets);
    const fs::path plain = desk.folder / "plain.bytes";
    const std::string durable = (desk.folder / "durable.bytes").string();
    double saveSeconds = 0, textSeconds = 0, plainSeconds = 0, durableSeconds = 0;
    for (auto _ : s) {
        saveSeconds +=
            bench::Seconds([&] { benchmark::DoNotOptimize(SaveStateFile(desk.state, path)); });
        // The text and the two floors run with the benchmark's clock stopped, so its reported time
        // is the save's alone. They are measured in the same iteration as the save so that a slow
        // spell of the disk tends to affect all of them.
        s.PauseTiming();
        textSeconds += bench::Seconds([&] {
            benchmark::DoNotOptimize(StateFileText(desk.roster, desk.table, *desk.sheets));
        });
        plainSeconds +=
            bench::Seconds([&] { benchmark::DoNotOptimize(bench::WriteBytes(plain, bytes)); });
        durableSeconds +=
            bench::Seconds([&] { benchmark::DoNotOptimize(WriteAllAtomic(durable, bytes)); });
        s.ResumeTiming();
    }
    const double n = static_cast<double>(s.iterations());
    s.counters["combatants"] = desk.roster.UsedSlots().size();
    s.counters["bytes"] = static_cast<double>(bytes.size());
    s.counters["text_ms"] = textSeconds / n * 1e3;
    s.counters["write_ms"] = plainSeconds / n * 1e3;
    // A ratio of two sums needs no division by n: saves of 30 ms in all against writes of 10 ms
    // give 3.
    s.counters["x_write"] = saveSeconds / plainSeconds;
    s.counters["durable_ms"] = durableSeconds / n * 1e3;
    s.counters["x_durable"] = saveSeconds / durableSeconds;
}
BENCHMARK(BM_SaveStateFile)->Unit(benchmark::kMillisecond);

// File New, then the load, beside reading the bytes it needs once: the state file's, and when
// `cold` (the profile cache dropped first, so all 50 character files are parsed again as after
// a start of the program) the character files' too.
void LoadBench(benchmark::State& s, bool cold) {
    Desk desk;
    const fs::path path = desk.folder / "fight.srt";
    // A warm load is set against one file, a cold one against 51.
    std::vector<fs::path> needed{path};
    if (cold)
        for (int i = 0; i < 50; ++i)
            needed.push_back(desk.folder / "sr3" / ("fighter" + std::to_string(i) + ".sr3"));
    size_t loaded = 0, bytes = 0;
    double loadSeconds = 0, floorSeconds = 0;
    for (auto _ : s) {
        s.PauseTiming();
        // Each load starts from a cleared table; clearing it is not timed.
        desk.table.FileNew();
        if (cold) ClearProfileCache();
        // The floor reads the files just before the load does, so the load will usually find them
        // in the system's file cache. Cold therefore means parsed again, not read from a cold
        // disk.
        floorSeconds += bench::Seconds([&] {
            // Starting again from zero leaves the size of one pass rather than the sum over all
            // iterations.
            bytes = 0;
            for (const fs::path& p : needed) bytes += bench::ReadBytes(p);
        });
        s.ResumeTiming();
        loadSeconds += bench::Seconds([&] {
            StateLoadResult r = LoadStateFile(desk.state, path.string());
            benchmark::DoNotOptimize(r);
        });
        loaded = desk.roster.UsedSlots().size();
    }
    const double n = static_cast<double>(s.iterations());
    s.counters["combatants"] = static_cast<double>(loaded);
    // The same prompter served the desk's set-up and every iteration, so this figure is not per
    // load.
    s.counters["messages"] = desk.prompter.messages;
    s.counters["bytes"] = static_cast<double>(bytes);
    s.counters["read_ms"] = floorSeconds / n * 1e3;
    s.counters["x_read"] = loadSeconds / floorSeconds;
}
void BM_LoadStateFileCold(benchmark::State& s) { LoadBench(s, true); }
// Warm leaves the profile cache as the desk's imports and earlier loads left it.
void BM_LoadStateFileWarm(benchmark::State& s) { LoadBench(s, false); }
BENCHMARK(BM_LoadStateFileCold)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadStateFileWarm)->Unit(benchmark::kMillisecond);

}  // namespace
