// The character file and the sheet built from it: any bytes as a character file, imported as
// a combatant, then every sheet page filled and the armor totals worked out as on display.

#include <string>

#include "core/player.h"
#include "core/profile.h"
#include "core/settings.h"
#include "example_tables.h"
#include "fuzz_support.h"
#include "import/character_file.h"
#include "import/character_sheet.h"
#include "import/info_table.h"
#include "import/reference_tables.h"
#include "import/sheet_pages.h"
#include "initiative/initiative.h"

// Imports the input as a combatant into an empty roster, then takes the sheet pages through a
// session: fill, show, click rows, ask for information, store back into the player. Roster, order,
// sheets and pages are new for each input, while the reference and info tables are loaded once and
// kept. No result is compared here.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Each input reuses the same path, so profile data cached from the previous one must not
    // answer for it.
    tw::ClearProfileCache();
    std::string path = tw::fuzz::WriteInput("input.sr3", data, size);
    tw::Roster roster;
    tw::OrderTable order;
    tw::SheetTable sheets;
    tw::Settings settings;
    settings.SR3Dir = tw::fuzz::ScratchFolder().string();
    tw::fuzz::QuietPrompter prompter;
    tw::fuzz::FixedUniform random;
    int slot = tw::ImportCharacter(roster, order, sheets, tw::fuzz::ExampleTables(), settings,
                                   "input.sr3", prompter, random);
    // Slot 0 means nothing was imported; real slots start at 1.
    if (slot == 0) return 0;
    tw::Player& player = roster.Players[slot];
    tw::SheetPages pages;
    const tw::CharacterSheet* sheet = &sheets.Sheets[player.SheetIndex];
    for (tw::PageForm* page : pages.All()) page->Fill(player, sheet);
    pages.ShowCharacterSheet(player, sheets, player.SheetIndex, prompter);
    // Marks are taken once before the clicks, so each row is set to the opposite of its starting
    // mark: true, false is clicked as false, true.
    tw::WornMarks marks = pages.Marks();
    for (size_t row = 0; row < marks.armor.size(); ++row)
        pages.ClickArmor(static_cast<int>(row), !marks.armor[row], player, *sheet, prompter);
    for (size_t row = 0; row < marks.weapons.size(); ++row)
        pages.ClickWeapon(static_cast<int>(row), !marks.weapons[row], player, *sheet, prompter);
    for (size_t row = 0; row < marks.gear.size(); ++row)
        pages.ClickGear(static_cast<int>(row), !marks.gear[row], player, *sheet, prompter);
    static const tw::Info info = [] {
        tw::Info table;
        tw::fuzz::QuietPrompter quiet;
        table.Init(TARNWICK_EXAMPLES "/data/info.dat", quiet);
        return table;
    }();
    pages.AInfo(info, prompter);
    pages.ArInfo(info, prompter);
    pages.GInfo(info, prompter);
    pages.MInfo(info, prompter);
    pages.EInfo(info, prompter);
    // Storing comes last so that it runs on pages already changed by the clicks.
    for (tw::PageForm* page : pages.All()) page->Store(player, prompter);
    return 0;
}
