#pragma once
// A desk for the state-file tests: the example characters copied under a folder with
// non-ASCII letters, the example gear table, a seeded generator and recording hooks.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/fs_path.h"
#include "core/numbers.h"
#include "core/paths.h"
#include "core/random.h"
#include "core/settings.h"
#include "import/character_file.h"
#include "import/character_sheet.h"
#include "import/reference_tables.h"
#include "initiative/combat_table.h"
#include "initiative/table_fixture.h"
#include "state/state_file.h"
#include "support/scripted_seams.h"
#include "support/temp_dir.h"

namespace tw::testing {

inline const std::vector<std::string>& ExampleCharacters() {
    static const std::vector<std::string> names = {"brekka_stone.sr3",   "cadmus_reel.sr3",
                                                   "ilse_marrow.sr3",    "jory_fenn.sr3",
                                                   "orrin_talmadge.sr3", "vesna_kroll.sr3"};
    return names;
}

// One run of the program over a shared folder.
struct Desk {
    explicit Desk(const std::string& folder) : folder(folder) {
        ScriptedPrompter quiet;
        EXPECT_TRUE(LoadGearTypes(tables.Gear, TARNWICK_EXAMPLES "/data", quiet));
        settings.SR3Dir = folder + "/sr3";
    }
    std::string folder;
    Roster roster;
    SharedSheets sheets;
    ReferenceTables tables;
    Settings settings;
    ScriptedPrompter prompter;
    ClockUniformSource random{4242};
    struct Hooks : RecordingHooks {
        SharedSheets* sheets = nullptr;
        void ClearSheet(int index) override {
            RecordingHooks::ClearSheet(index);
            ::tw::ClearSheet(sheets->Edit(), index);
        }
    } hooks;
    CombatTable table{roster, prompter, random, settings, hooks};
    std::vector<int> xfers;
    int stores = 0;
    StateDesk state{roster,
                    table,
                    sheets,
                    tables,
                    settings,
                    prompter,
                    random,
                    [this] { ++stores; },
                    [this](int slot) { xfers.push_back(slot); }};

    int Import(const std::string& name) {
        hooks.sheets = &sheets;
        return ImportCharacter(roster, table.Order, sheets.Edit(), tables, settings, name, prompter,
                               random);
    }
    Player& P(int slot) { return roster.Players[slot]; }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (int slot : roster.UsedSlots()) names.push_back(roster.Players[slot].Name);
        return names;
    }
};

// A temporary folder holding a desk folder whose name has non-ASCII letters, with the
// example characters in its sr3 folder.
struct DeskFolder {
    TempDir temp;
#ifdef _WIN32
    std::string path = JoinPath(temp.Path(), "Spieltisch-J\xF6rg");  // the ANSI code page
#else
    std::string path = JoinPath(temp.Path(), "Spieltisch-J\xC3\xB6rg");
#endif
    DeskFolder() {
        namespace fs = std::filesystem;
        fs::create_directories(FsPath(path) / "sr3");
        fs::create_directories(FsPath(path) / "notes");
        for (const std::string& name : ExampleCharacters())
            fs::copy_file(fs::path(TARNWICK_EXAMPLES "/sr3") / name, FsPath(path) / "sr3" / name);
    }
};

}  // namespace tw::testing
