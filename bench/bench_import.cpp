// Importing a full desk: 100 combatants from 50 generated character files of realistic size.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "byte_floor.h"
#include "core/escaping.h"
#include "core/profile.h"
#include "core/random.h"
#include "core/seams.h"
#include "core/settings.h"
#include "import/character_file.h"
#include "initiative/initiative.h"
#include "quiet_prompter.h"

namespace {

namespace fs = std::filesystem;

// Measures a full import against the plain cost of reading the same files. The fixture writes a
// gear.dat and 50 generated character files to a temporary folder, loads the gear types from there
// and points the settings at it. Every round then clears the profile cache, makes empty tables,
// reads the files' bytes as the floor and imports 100 combatants. The gear types have to be loaded
// before the first import, since the imports are handed those tables.
const char* kGearDat =
    "0-1|Melee|6|Concealability|Reach|Damage|Weight|Availability|Cost\r\n"
    "0-3|Firearms|8|Concealability|Ammunition|Mode|Damage|Weight|Availability|Cost|"
    "Accessories\r\n"
    "0-8|Armor|6|Concealability|Ballistic|Impact|Weight|Availability|Cost\r\n"
    "0-30|Electronics|4|Rating|Weight|Availability|Cost\r\n";

// One generated character: attributes, pools, 60 gear entries, 40 skills, spells, implants,
// contacts and notes, well over 150 keys.
std::string CharacterText(int n) {
    std::string t;
    // Appends to t, so a key belongs to whichever section header was written last; moving a call
    // moves its key to another section.
    auto kv = [&](const std::string& k, const std::string& v) { t += k + "=" + v + "\r\n"; };
    t += "[General]\r\n";
    kv("CharName", "Generated Runner " + std::to_string(n));
    t += "[System]\r\n";
    kv("Finalize", "True");
    t += "[Attributes]\r\n";
    // The first figure runs from 3 to 6 with the file number: n = 5 gives "4|1|0|1".
    for (const char* key : {"Body", "Quickness", "Strength", "Charisma", "Intelligence",
                            "Willpower", "Essence", "Magic", "Reaction"})
        kv(key, std::to_string(3 + n % 4) + "|1|0|1");
    kv("Initiative", "1|0|0|2");
    kv("e_armor_impactArmorMod", "1");
    kv("e_armor_ballisticArmorMod", "1");
    t += "[Race]\r\n";
    kv("RaceName", "Human");
    kv("RunMult", "x3");
    for (int i = 1; i <= 4; ++i)
        kv("RaceDesc" + std::to_string(i), tw::EncodeSR3("Line of lore " + std::to_string(i)));
    t += "[Pools]\r\n";
    for (const char* key : {"Combat", "Control", "Hacking", "Spell", "Task", "CombatPoolMod"})
        kv(key, "6");
    t += "[Karma]\r\n";
    kv("KarmaPool", "3");
    t += "[Magic]\r\n";
    kv("DicePoolSpell", "5");
    kv("DicePoolAstral", "5");
    for (int i = 0; i < 8; ++i)
        kv("Spell" + std::to_string(i),
           tw::EncodeSR3("Spell " + std::to_string(i) +
                         "\tCombat\tWillpower\tI\tLOS\t(F/2)M\t4\t\t\tnone"));
    t += "[Gear]\r\n";
    // The first figure is a type number from kGearDat, and the values after it must be as many as
    // that type declares: type 3 declares 8, and eight values follow the 3 here.
    static const char* kinds[] = {"1|8|1|(STR+1)L|.5|3/24hrs|40",
                                  "3|5|12(c)|SA|9M|1.5|3/36hrs|650|Smartlink",
                                  "8|8|4|2|2|2/36hrs|700", "30|4|.1|3/24hrs|3000"};
    // Every third item gets the "X:" prefix, 20 of the 60, while the four kinds take turns, so
    // each kind occurs with and without it.
    for (int i = 0; i < 60; ++i)
        kv("Gear" + std::to_string(i),
           tw::EncodeSR3((i % 3 == 0 ? "X:" : "") + std::string("Item number ") +
                         std::to_string(i) + " (Cls)\t" + kinds[i % 4]));
    t += "[Skills]\r\n";
    // For i = 10 the text is "Skill 10 (KNO)", a tab, then "[5]=Active|5|notes"; ratings run from
    // 1 to 6.
    for (int i = 0; i < 40; ++i)
        kv("Skill" + std::to_string(i),
           tw::EncodeSR3("Skill " + std::to_string(i) + (i % 5 == 0 ? " (KNO)" : "") + "\t[" +
                         std::to_string(1 + i % 6) + "]=Active|5|notes"));
    t += "[Edges]\r\n";
    for (int i = 0; i < 4; ++i)
        kv("Edge" + std::to_string(i),
           tw::EncodeSR3("Edge " + std::to_string(i) + "\tEdge\t2\tnote\t"));
    t += "[Cyberware]\r\n";
    kv("Cyber0", tw::EncodeSR3("Bone Lace (Plastic)\tStandard\t.5"));
    kv("Cyber1", tw::EncodeSR3("Low-Light Eyes\tStandard\t.2"));
    t += "[Contacts]\r\n";
    for (int i = 0; i < 6; ++i)
        kv("Contact" + std::to_string(i),
           tw::EncodeSR3("Contact " + std::to_string(i) + "\tContact\tFixer\t\tBar Owner\t2"));
    t += "[Notes]\r\n";
    for (int i = 0; i < 20; ++i)
        kv("Note" + std::to_string(i),
           tw::EncodeSR3("A line of notes that nobody reads " + std::to_string(i)));
    return t;
}

struct Desk {
    fs::path folder;
    tw::ReferenceTables tables;
    tw::Settings settings;

    Desk() {
        // The random number keeps runs at the same time from sharing a folder, which the
        // destructor of one would delete under the other.
        folder = fs::temp_directory_path() /
                 ("tarnwick-bench-import-" + std::to_string(std::random_device{}()));
        fs::create_directories(folder);
        // The temporary stream closes at the end of the statement, so the file is complete before
        // LoadGearTypes reads it. Binary mode keeps the \r\n endings as written on every platform.
        std::ofstream(folder / "gear.dat", std::ios::binary) << kGearDat;
        for (int i = 0; i < 50; ++i)
            std::ofstream(folder / ("c" + std::to_string(i) + ".sr3"), std::ios::binary)
                << CharacterText(i);
        tw::bench::QuietPrompter prompter;
        tw::LoadGearTypes(tables.Gear, folder.string(), prompter);
        // The imports pass bare names such as "c0.sr3", so the folder has to come from here.
        settings.SR3Dir = folder.string();
    }
    ~Desk() {
        // With an error code remove_all reports a failure instead of throwing, which would end the
        // program if it left a destructor.
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
};

// Beside the floor: the 50 files' bytes read once each, timed in the same loop.
void BM_Import100From50Files(benchmark::State& state) {
    Desk desk;
    tw::ClockUniformSource random(7);
    tw::bench::QuietPrompter prompter;
    double importSeconds = 0, floorSeconds = 0;
    size_t floorBytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        tw::ClearProfileCache();  // every file is read from disk, as at a fresh start
        // New tables each round, so every import starts from an empty roster. They are freed at
        // the end of the loop body with the timer running, which the benchmark's own time includes
        // and importSeconds does not.
        auto roster = std::make_unique<tw::Roster>();
        auto sheets = std::make_unique<tw::SheetTable>();
        tw::OrderTable order;
        floorSeconds += tw::bench::Seconds([&] {
            // Reset each round, so the counter shows the bytes of one pass over the files and not
            // a sum over all rounds.
            floorBytes = 0;
            for (int i = 0; i < 50; ++i)
                floorBytes +=
                    tw::bench::ReadBytes(desk.folder / ("c" + std::to_string(i) + ".sr3"));
        });
        state.ResumeTiming();
        importSeconds += tw::bench::Seconds([&] {
            // Each file is imported twice, c0.sr3 at i = 0 and again at i = 50, with no clearing
            // of the cache in between.
            for (int i = 0; i < 100; ++i)
                tw::ImportCharacter(*roster, order, *sheets, desk.tables, desk.settings,
                                    "c" + std::to_string(i % 50) + ".sr3", prompter, random);
        });
        benchmark::DoNotOptimize(roster->Players[100].Name);
    }
    // A refused import would do less work and make the figures look better, so any message marks
    // the run as failed.
    if (prompter.messages) state.SkipWithError("an import was refused");
    const double n = static_cast<double>(state.iterations());
    state.counters["bytes"] = static_cast<double>(floorBytes);
    // Mean per round in milliseconds: 0.004 s over 2 rounds gives 2. The ratio below needs no such
    // division, as both sums cover the same rounds.
    state.counters["floor_ms"] = floorSeconds / n * 1e3;
    state.counters["x_floor"] = importSeconds / floorSeconds;
}
BENCHMARK(BM_Import100From50Files)->Unit(benchmark::kMillisecond);

}  // namespace
