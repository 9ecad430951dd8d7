// One of the seven tables of the data folder, chosen when the target is built (DAT_TABLE):
// any bytes as that file, read by its loader, then looked up as the desk looks it up.

#include <string>

#include "core/player.h"
#include "critters/reference_list.h"
#include "fuzz_support.h"
#include "import/info_table.h"
#include "import/reference_tables.h"
#include "roller/visibility.h"

namespace {

// Saves the input under the file name of the table that DAT_TABLE selects, loads it with that
// table's reader and runs lookups on the result. Info is given the full path, while the other
// loaders get only the folder, which is why the input must carry the table's own file name. Each
// run starts from a new table.
enum Table { Gear, Range, SkillConversion, Info, Visibility, Powers, Weaknesses };

// Indexed by Table, so both lists must keep the same order: Visibility is 4 and picks
// "visability.dat".
constexpr const char* kFileNames[] = {"gear.dat",       "range.dat",   "skilconv.dat", "info.dat",
                                      "visability.dat", "cpowers.dat", "cweak.dat"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string folder = tw::fuzz::ScratchFolder().string();
    const std::string path = tw::fuzz::WriteInput(kFileNames[DAT_TABLE], data, size);
    tw::fuzz::QuietPrompter prompter;
    switch (DAT_TABLE) {
        case Gear: {
            tw::GearTypeTable table;
            tw::LoadGearTypes(table, folder, prompter);
            // The types include a negative one, zero and larger ones, so lookups also cover types
            // the file may not define.
            for (int type : {-1, 0, 1, 7, 64, 65}) tw::ColumnIndex(table, type, "Weight");
            break;
        }
        case Range: {
            tw::RangeTable table;
            tw::LoadRanges(table, folder, prompter);
            break;
        }
        case SkillConversion: {
            tw::SkillConversionTable table;
            tw::LoadSkillConversions(table, folder, prompter);
            tw::SkillConversion(table, "Pistols (Pistl)");
            tw::SkillConversion(table, "");
            break;
        }
        case Info: {
            tw::Info table;
            table.Init(path, prompter);
            // Looks up each entry by its own key, then a fixed name that the input may not
            // contain.
            for (int i = 0; i < table.EntryCount(); ++i) table.ReplyInfo(table.InfoKey(i));
            table.ReplyInfo("Armor Jacket");
            break;
        }
        case Visibility: {
            tw::VisibilityTable table = tw::LoadVisibilityTable(folder, prompter);
            tw::Player player;
            // The player is otherwise left at its defaults, so each entry is valued for someone
            // with this one trait set.
            player.natThermographic = true;
            for (const tw::VisibilityEntry& entry : table.entries)
                tw::VisibilityValue(entry, player);
            break;
        }
        case Powers:
        case Weaknesses: {
            // Both tables share this branch and differ only in the loader; every entry then goes
            // through both row parsers, whichever file it came from.
            tw::ReferenceList list = DAT_TABLE == Powers ? tw::LoadPowerList(folder, prompter)
                                                         : tw::LoadWeaknessList(folder, prompter);
            tw::FindColumn(list.columns, "Type");
            for (const std::string& entry : list.entries) {
                tw::PowerRow(entry, list.columns);
                tw::WeaknessRow(entry);
                if (tw::HasArrow(entry)) tw::FillArrow(entry, "answer");
                // Asks for fields -1 to 11, so an entry with few fields is also read before its
                // first and past its last.
                for (int n = -1; n < 12; ++n) tw::ItemField(entry, n);
            }
            break;
        }
    }
    return 0;
}
