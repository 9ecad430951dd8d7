// The state file: any bytes as a saved fight, loaded into a roster whose character files are
// present (the example characters), then written out again as a save would.

#include <filesystem>
#include <string>

#include "core/player.h"
#include "core/profile.h"
#include "core/settings.h"
#include "example_tables.h"
#include "fuzz_support.h"
#include "import/character_sheet.h"
#include "import/reference_tables.h"
#include "initiative/combat_table.h"
#include "state/state_file.h"

namespace {

namespace fs = std::filesystem;

struct QuietHooks : tw::TurnHooks {
    tw::SharedSheets* sheets = nullptr;
    void StorePC() override {}
    void XFerPC(int) override {}
    void RefreshPools() override {}
    void AddLog(const std::string&) override {}
    void ClearSheet(int index) override { tw::ClearSheet(sheets->Edit(), index); }
};

// The character folder, once per process: every example character file, and beside it the
// note file the fixture names.
const std::string& CharacterFolder() {
    static const std::string folder = [] {
        fs::path sr3 = tw::fuzz::ScratchFolder() / "sr3";
        fs::create_directories(sr3);
        fs::create_directories(tw::fuzz::ScratchFolder() / "notes");
        const char note[] = "Owes_Brekka_a_favour.";
        tw::fuzz::WriteInput("writer.txt", reinterpret_cast<const uint8_t*>(note), sizeof note - 1,
                             tw::fuzz::ScratchFolder() / "notes");
        for (const auto& entry : fs::directory_iterator(TARNWICK_EXAMPLES "/sr3"))
            fs::copy_file(entry.path(), sr3 / entry.path().filename());
        return sr3.string();
    }();
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    tw::ClearProfileCache();
    tw::Settings settings;
    settings.SR3Dir = CharacterFolder();  // the "sr3" folder of the desk folder
    // "@DESK@" stands for the desk folder, as in the test fixtures the corpus starts from.
    std::string bytes(tw::fuzz::Text(data, size));
    const std::string deskFolder = tw::fuzz::ScratchFolder().string();
    for (size_t at = bytes.find("@DESK@"); at != std::string::npos;
         at = bytes.find("@DESK@", at + deskFolder.size()))
        bytes.replace(at, 6, deskFolder);
    std::string path = tw::fuzz::WriteInput(
        "input.srt", reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    tw::Roster roster;
    tw::SharedSheets sheets;
    tw::fuzz::QuietPrompter prompter;
    tw::fuzz::FixedUniform random;
    QuietHooks hooks;
    hooks.sheets = &sheets;
    tw::CombatTable table{roster, prompter, random, settings, hooks};
    tw::StateDesk desk{roster, table, sheets, tw::fuzz::ExampleTables(), settings, prompter,
                       random, {},    {}};
    tw::StateLoadResult result = tw::LoadStateFile(desk, path);
    if (result.read) tw::StateFileText(roster, table, *sheets);
    return 0;
}
