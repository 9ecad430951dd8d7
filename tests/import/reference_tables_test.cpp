/*
 * Small data files are written to a temporary folder, loaded into tables, and then checked through
 * the lookups that the tables feed. The three reference loaders take the folder, while Info takes
 * the path of its own file and must be given it through Init before a lookup. Errors do not come
 * back as exceptions here: they reach a scripted prompter, whose message list shows which loaders
 * failed and in what order. A lookup after a failed load is still expected to answer, with an
 * empty text or "Not Found".
 */
#include "import/reference_tables.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "import/info_table.h"
#include "support/named_pipe.h"
#include "support/scripted_seams.h"
#include "support/temp_dir.h"

namespace tw {
namespace {

using testing::ScriptedPrompter;
using testing::TempDir;

// The lone \r in the middle and the \r\n at the end are part of the expected text; the messages
// are compared byte for byte, so changing either line end fails the test.
const std::string kBreaks =
    "Invalid location for DATA directory\rDelete your tarnwick.ini file,then restart program\r\n";

// Spelling and letter case of the file names belong to the messages, and differ from the
// lower-case names the tests write to disk.
TEST(ReferenceTables, LoaderMessagesNameTheirFile) {
    EXPECT_EQ(kGearLoadMessage, kBreaks + "Error Loading: Gear.DAT");
    EXPECT_EQ(kRangeLoadMessage, kBreaks + "Error loading: Range.dat");
    EXPECT_EQ(kConversionLoadMessage, kBreaks + "Error loading: Skillconv.dat");
}

// A failed loader does not stop the ones after it. One call reports gear, ranges and conversions
// in that order, and Info, which is initialised separately, adds the fourth message.
TEST(ReferenceTables, WrongDataFolderGivesFourMessagesInOrder) {
    TempDir dir;
    ScriptedPrompter prompter;
    ReferenceTables tables;
    LoadReferenceTables(tables, dir.File("nowhere"), prompter);
    Info info;
    info.Init(dir.File("nowhere/info.dat"), prompter);
    EXPECT_EQ(prompter.messages,
              (std::vector<std::string>{kGearLoadMessage, kRangeLoadMessage, kConversionLoadMessage,
                                        "Error opening: Info.dat"}));
    // A failed Init leaves an Info that can still be asked: it has no entries, so a lookup gives
    // an empty text.
    EXPECT_EQ(info.EntryCount(), 0);
    EXPECT_EQ(info.ReplyInfo("anything"), "");
    // The conversion table stays at row 0, which is empty: nothing matches.
    EXPECT_EQ(SkillConversion(tables.Conversions, "Vesper (HPist)"), "Not Found");
}

// Each bad file ends its loader with its message; the next loader is not disturbed.
struct BadFile {
    // The name does two jobs: it selects which of the valid files is replaced by the bad text, and
    // which message is expected.
    const char* file;
    const char* text;
};

TEST(ReferenceTables, EveryReadErrorEndsItsLoaderWithItsMessage) {
    const BadFile cases[] = {
        {"gear.dat", "0-3|Firearms|2|Damage|Weight\r\nbroken header\r\n"},  // no "-"
        {"gear.dat", "0-65|Beyond|1|Weight\r\n"},                           // type > 64
        {"gear.dat", "0-x|Letters|1|Weight\r\n"},                           // type not a number
        {"gear.dat", "0-3|Firearms|31|A\r\n"},                              // count > 30
        {"gear.dat", "0-3|Firearms|3|Damage|Weight\r\n"},                   // too few names
        {"gear.dat", "0-3|Firearms\r\n"},                                   // no count
        {"range.dat", "1|(HPist)|5|20|40|60\r\n\r\n"},                      // empty line
        {"range.dat", "1|(HPist)|5|20|40\r\n"},                             // too few fields
        {"range.dat", "1|(HPist)|5|twenty|40|60\r\n"},                      // not a number
        {"range.dat", "1|(HPist)|5|20|40|99999\r\n"},                       // beyond 16 bits
        {"skilconv.dat", "Pistols|(HPist)\r\nno separator\r\n"},            // too few fields
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + ": " + c.text);
        TempDir dir;
        // Three valid files come first, and the bad text then replaces one of them. Any further
        // message would therefore come from a loader that should have succeeded.
        dir.Write("gear.dat", "0-1|Melee|1|Weight\r\n");
        dir.Write("range.dat", "1|(LPist)|5|15|30|50\r\n");
        dir.Write("skilconv.dat", "Pistols|(LPist)\r\n");
        dir.Write(c.file, c.text);
        ScriptedPrompter prompter;
        ReferenceTables tables;
        LoadReferenceTables(tables, dir.Path(), prompter);
        // A std::string makes the comparisons below compare characters; two const char pointers
        // would compare addresses.
        const std::string file = c.file;
        const char* expected = file == "gear.dat"    ? kGearLoadMessage
                               : file == "range.dat" ? kRangeLoadMessage
                                                     : kConversionLoadMessage;
        // The whole list is compared, so a second message fails the case as surely as a missing
        // one: a loader reports once and stops at its first bad line.
        EXPECT_EQ(prompter.messages, std::vector<std::string>{expected});
    }
}

// A folder or a pipe in place of a data file is the missing file's message, at once.
TEST(ReferenceTables, FolderOrPipeInPlaceOfEachFileIsAMissingFile) {
    const char* files[] = {"gear.dat", "range.dat", "skilconv.dat", "info.dat"};
    for (const char* file : files) {
        for (bool pipe : {false, true}) {
            // Platforms without named pipes still run the folder half of the test.
            if (pipe && !testing::kHaveNamedPipes) continue;
            SCOPED_TRACE(std::string(file) + (pipe ? " as a pipe" : " as a folder"));
            TempDir dir;
            dir.Write("gear.dat", "0-1|Melee|1|Weight\r\n");
            dir.Write("range.dat", "1|(LPist)|5|15|30|50\r\n");
            dir.Write("skilconv.dat", "Pistols|(LPist)\r\n");
            dir.Write("info.dat", "Ares|Ares Predator\r\n");
            // The valid file has to go first, because a folder or pipe cannot be created under a
            // name already in use.
            std::filesystem::remove(dir.File(file));
            if (pipe)
                ASSERT_TRUE(testing::MakeNamedPipe(dir.File(file)));
            else
                std::filesystem::create_directory(dir.File(file));
            ScriptedPrompter prompter;
            ReferenceTables tables;
            // On POSIX systems, opening a pipe for plain reading waits for a writer. No writer
            // exists here, so a loader that simply opened the path would hang the test instead of
            // failing it.
            LoadReferenceTables(tables, dir.Path(), prompter);
            Info info;
            info.Init(dir.File("info.dat"), prompter);
            const std::string name = file;
            const char* expected = name == "gear.dat"       ? kGearLoadMessage
                                   : name == "range.dat"    ? kRangeLoadMessage
                                   : name == "skilconv.dat" ? kConversionLoadMessage
                                                            : kInfoOpenMessage;
            // Info is initialised in every round, so one message also proves that the other three
            // files loaded normally.
            EXPECT_EQ(prompter.messages, std::vector<std::string>{expected});
        }
    }
}

// Files of lone CR line ends read line by line, as their CR LF twins do.
TEST(ReferenceTables, LoneCarriageReturnFilesReadLikeCrLfFiles) {
    // If a lone CR did not end a line, each file would be a single line starting with "!", a
    // comment, and the tables would stay empty without a message.
    TempDir dir;
    dir.Write("gear.dat", "! types\r0-3|Firearms|2|Damage|Weight\r1|Ares|9M|2\r");
    dir.Write("range.dat", "! ranges\r1|(HPist)|5|20|40|60\r");
    dir.Write("skilconv.dat", "! skills\rPistols|(HPist)\r");
    dir.Write("info.dat", "! info\rAres|Ares Predator\rVesper|Vesper pistol\r");
    ScriptedPrompter prompter;
    ReferenceTables tables;
    LoadReferenceTables(tables, dir.Path(), prompter);
    Info info;
    info.Init(dir.File("info.dat"), prompter);
    EXPECT_TRUE(prompter.messages.empty());
    // Types is indexed by the number in the header: "0-3" fills entry 3, not the first free one.
    EXPECT_EQ(tables.Gear.Types[3].TypeName, "Firearms");
    // The comment line uses up no row, so the first range lands in row 0.
    EXPECT_EQ(tables.Ranges.Rows[0].ShortRange, 5);
    EXPECT_EQ(SkillConversion(tables.Conversions, "Ares (HPist)"), "Pistols");
    EXPECT_EQ(info.EntryCount(), 2);
    EXPECT_EQ(info.ReplyInfo("Vesper"), "Vesper pistol");
}

TEST(ReferenceTables, TooManyRowsIsAnError) {
    TempDir dir;
    std::string ranges, conversions;
    // Names run from R0 to R51 and S0 to S65, so the number in a name is also the index of the row
    // it would fill.
    for (int i = 0; i < 52; ++i) ranges += "1|R" + std::to_string(i) + "|1|2|3|4\r\n";
    for (int i = 0; i < 66; ++i)
        conversions += "S" + std::to_string(i) + "|(P" + std::to_string(i) + ")\r\n";
    dir.Write("range.dat", ranges);
    dir.Write("skilconv.dat", conversions);
    ScriptedPrompter prompter;
    ReferenceTables tables;
    // The loaders are called directly here because their return values matter, and
    // LoadReferenceTables is not used for a result in these tests.
    EXPECT_FALSE(LoadRanges(tables.Ranges, dir.Path(), prompter));
    EXPECT_FALSE(LoadSkillConversions(tables.Conversions, dir.Path(), prompter));
    EXPECT_EQ(prompter.messages,
              (std::vector<std::string>{kRangeLoadMessage, kConversionLoadMessage}));
    // What was read before the error stays; the conversion count stays 0.
    EXPECT_EQ(tables.Ranges.Rows[50].RangeName, FitRangeName("R50"));
    // ConvCount is the index of the last row, not the number of rows. At 0 the lookup still
    // searches row 0, which is why "(P0)" is found below, while "(P1)" in row 1 is out of reach
    // although its line was read before the error.
    EXPECT_EQ(tables.Conversions.ConvCount, 0);
    EXPECT_EQ(SkillConversion(tables.Conversions, "(P0)"), "S0");
    EXPECT_EQ(SkillConversion(tables.Conversions, "(P1)"), "Not Found");
}

// A header starts with "0-" and the type number. Comments, empty lines, item lines such as
// "3|0-5|..." and the "9-9" line are passed over without an error.
TEST(GearTypes, HeadersSetColumnsAndItemLinesAreSkipped) {
    TempDir dir;
    dir.Write("gear.dat",
              "! catalogue\r\n"
              "\r\n"
              "0-3|Firearms|2|Damage|Weight\r\n"
              "3|0-5|Thrown|1|Weight\r\n"  // an item line: never a header
              "9-9|Odd|1|Weight\r\n"
              "0-5|Thrown|2|Concealability|Damage\r\n"
              "0-3|Firearms|1|Concealability\r\n");  // overwrites type 3
    ScriptedPrompter prompter;
    GearTypeTable table;
    ASSERT_TRUE(LoadGearTypes(table, dir.Path(), prompter));
    EXPECT_TRUE(prompter.messages.empty());
    EXPECT_EQ(table.Types[3].TypeName, "Firearms");
    EXPECT_EQ(table.Types[3].ColumnCount, 1);
    // Column numbers start at 1, which leaves 0 free for the answer that type 0 gives and -1 for a
    // column that is not found.
    EXPECT_EQ(ColumnIndex(table, 3, "Concealability"), 1);
    EXPECT_EQ(ColumnIndex(table, 3, "Weight"), -1);  // kept in the table, no longer counted
    // The second header for type 3 writes its one name over "Damage" and lowers the count to 1.
    // "Weight" from the first header remains in slot 2, so code that reads ColumnName directly
    // must respect ColumnCount.
    EXPECT_EQ(table.Types[3].ColumnName[2], "Weight");
    EXPECT_EQ(ColumnIndex(table, 5, "Damage"), 2);
    EXPECT_EQ(ColumnIndex(table, 5, "damage"), -1);  // case matters
    EXPECT_EQ(ColumnIndex(table, 0, "anything"), 0);
    EXPECT_EQ(ColumnIndex(table, 9, "Weight"), -1);  // no header for type 9
    // Type 65 lies just past the highest type a header may declare, 64; the lookup has to refuse
    // it before indexing the table.
    EXPECT_EQ(ColumnIndex(table, 65, "Weight"), -1);
}

// The columns are as many as the headers of a type name: none, then more, then all thirty.
TEST(GearTypes, ALaterHeaderWithMoreColumnsCountsThemAll) {
    // Thirty is the highest count a header may have; 31 is one of the read errors tested above.
    std::string thirty = "0-12|Full|30";
    for (int j = 1; j <= 30; ++j) thirty += "|c" + std::to_string(j);
    TempDir dir;
    dir.Write("gear.dat",
              "0-7|Armour|0\r\n"
              "0-7|Armour|3|Ballistic|Impact|Weight\r\n"
              "0-8|Empty|0\r\n" +
                  thirty + "\r\n");
    ScriptedPrompter prompter;
    GearTypeTable table;
    ASSERT_TRUE(LoadGearTypes(table, dir.Path(), prompter));
    EXPECT_TRUE(prompter.messages.empty());
    // The first header for type 7 declares no columns. The second raises the count to 3, so
    // "Weight" is found at 3; a count kept from the first header would give -1.
    EXPECT_EQ(ColumnIndex(table, 7, "Ballistic"), 1);
    EXPECT_EQ(ColumnIndex(table, 7, "Weight"), 3);
    EXPECT_EQ(ColumnIndex(table, 8, ""), -1);  // no column, not even an empty name
    EXPECT_EQ(ColumnIndex(table, 12, "c1"), 1);
    // As numbering starts at 1, the thirtieth name needs index 30 to exist in the name array.
    EXPECT_EQ(ColumnIndex(table, 12, "c30"), 30);
    EXPECT_EQ(ColumnIndex(table, 11, ""), -1);  // never declared
}

TEST(GearTypes, DemoCatalogueLoads) {
    ScriptedPrompter prompter;
    GearTypeTable table;
    ASSERT_TRUE(LoadGearTypes(table, TARNWICK_EXAMPLES "/data", prompter));
    EXPECT_TRUE(prompter.messages.empty());
    // These numbers depend on the column order in the example catalogue, so reordering its headers
    // means changing them here too.
    EXPECT_EQ(ColumnIndex(table, 3, "Accessories"), 8);
    EXPECT_EQ(ColumnIndex(table, 8, "Ballistic"), 2);
}

// A range name is held at exactly ten characters: "Hold" gets six spaces, and the twelve
// characters of "Twelve-Chars" lose their last two. Code comparing names has to fit its own text
// the same way.
TEST(Ranges, NamesFitTenCharactersAndLimitsRound) {
    TempDir dir;
    dir.Write("range.dat",
              "! class bands\r\n"
              "1|Hold|5|15|30|50\r\n"
              "2|Twelve-Chars|2.5|3.5|4.4|-1\r\n");
    ScriptedPrompter prompter;
    RangeTable table;
    ASSERT_TRUE(LoadRanges(table, dir.Path(), prompter));
    EXPECT_EQ(table.Rows[0].RangeName, "Hold      ");
    EXPECT_EQ(table.Rows[1].RangeName, "Twelve-Cha");
    EXPECT_EQ(table.Rows[0].ExtremeRange, 50);
    // Limits may be fractions in the file but are stored whole: 2.5 becomes 2, 3.5 becomes 4 and
    // 4.4 becomes 4. A negative limit is accepted as it stands.
    EXPECT_EQ(table.Rows[1].ShortRange, 2);  // halves to even
    EXPECT_EQ(table.Rows[1].MediumRange, 4);
    EXPECT_EQ(table.Rows[1].LongRange, 4);
    EXPECT_EQ(table.Rows[1].ExtremeRange, -1);
    // An unused row holds ten NUL characters, not ten spaces, so it differs from a row whose name
    // was padded.
    EXPECT_EQ(table.Rows[2].RangeName, std::string(10, '\0'));  // unfilled
    EXPECT_EQ(table.Rows[2].ShortRange, 0);
}

// The search goes through the rows, and within a row through its comma-separated patterns, looking
// for a pattern that occurs in the text. Position in the text does not count: "(Rifle)" comes
// first in the first case, yet the Pistols row wins.
TEST(SkillConversions, FirstRowThenFirstPatternWins) {
    TempDir dir;
    dir.Write("skilconv.dat",
              "! skill|patterns\r\n"
              "Pistols|(HPist),(LPist)\r\n"
              "Rifles|(Rifle),(HPist)\r\n"
              "Anything|,(none)\r\n");
    ScriptedPrompter prompter;
    SkillConversionTable table;
    ASSERT_TRUE(LoadSkillConversions(table, dir.Path(), prompter));
    // Three rows were read, so the last index is 2.
    EXPECT_EQ(table.ConvCount, 2);
    struct Case {
        const char* text;
        const char* result;
    } cases[] = {
        {"(Rifle) and (HPist)", "Pistols"},  // both rows match: the earlier row wins
        {"(LPist)", "Pistols"},
        {"(Rifle)", "Rifles"},
        {"(hpist)", "Anything"},  // no case folding; the empty pattern matches any text
        {"", "Not Found"},
    };
    // The empty text is the exception to the empty pattern: it gives "Not Found" although row 2
    // would match any other text.
    for (const auto& c : cases) EXPECT_EQ(SkillConversion(table, c.text), c.result) << c.text;

    // The same table is loaded again with one row. If the old Anything row were still searched,
    // its empty pattern would match "(SMG)".
    dir.Write("skilconv.dat", "Pistols|(HPist)\r\n");
    ASSERT_TRUE(LoadSkillConversions(table, dir.Path(), prompter));
    EXPECT_EQ(SkillConversion(table, "(SMG)"), "Not Found");
}

// The X closes the number. Keys are searched as parts of the name, so without it "Key1" would
// already match a lookup of "Key199".
std::string InfoEntries(int count) {
    std::string text = "! descriptions\r\n";
    for (int i = 0; i < count; ++i)
        text += "Key" + std::to_string(i) + "X|Text " + std::to_string(i) + "\r\n";
    return text;
}

// The limit is 200 entries, but the entry that breaks it is still kept. Files of 201 and 205
// entries therefore both end with 201 and the same message.
TEST(InfoTable, TheTwoHundredFirstEntryStopsTheReading) {
    TempDir dir;
    for (int count : {200, 201, 205}) {
        SCOPED_TRACE(count);
        dir.Write("info.dat", InfoEntries(count));
        ScriptedPrompter prompter;
        Info info;
        info.Init(dir.File("info.dat"), prompter);
        EXPECT_EQ(info.EntryCount(), std::min(count, 201));
        EXPECT_EQ(prompter.messages, count > 200
                                         ? std::vector<std::string>{"Error opening: Info.dat"}
                                         : std::vector<std::string>{});
        EXPECT_EQ(info.ReplyInfo("Key199X"), "Text 199");
        // Keys count from 0, so Key200X is the 201st entry: absent from the file of 200, and kept
        // in the two longer ones.
        EXPECT_EQ(info.ReplyInfo("Key200X"), count > 200 ? "Text 200" : "");
        EXPECT_EQ(info.ReplyInfo("Key201X"), "");
    }
}

TEST(InfoTable, FirstKeyInFileOrderThatOccursInTheName) {
    TempDir dir;
    dir.Write("info.dat",
              "! comment\r\n"
              "\r\n"
              "Coat|Any coat.|ignored after a second bar\r\n"
              "Padded Coat|A padded coat.\r\n"
              "Bare key without text\r\n"
              "Visor|A visor.\r\n");
    ScriptedPrompter prompter;
    Info info;
    info.Init(dir.File("info.dat"), prompter);
    EXPECT_TRUE(prompter.messages.empty());
    // The checks below use entry indexes up to 3, so the test stops here if there are fewer.
    ASSERT_EQ(info.EntryCount(), 4);
    EXPECT_EQ(info.InfoLine(0), 3);  // comments and empty lines are counted
    EXPECT_EQ(info.InfoLine(3), 6);
    EXPECT_EQ(info.ReplyInfo("Padded Coat (long)"), "Any coat.");  // "Coat" comes first
    EXPECT_EQ(info.ReplyInfo("Visor"), "A visor.");
    EXPECT_EQ(info.ReplyInfo("Coa"), "");  // the key is searched in the name, not the reverse
    // A line without a bar still counts as an entry; it has a key but an empty text.
    EXPECT_EQ(info.ReplyInfo("Bare key without text"), "");
    // The texts come from the file at each lookup.
    dir.Write("info.dat", "! comment\r\n\r\nCoat|Rewritten.\r\n");
    EXPECT_EQ(info.ReplyInfo("Coat"), "Rewritten.");
}

TEST(InfoTable, InformationLinesKeepEmptyLines) {
    TempDir dir;
    // A folder without tarnwick.txt gives an empty list, not an error.
    EXPECT_TRUE(InformationLines(dir.Path()).empty());
    dir.Write("tarnwick.txt", "First\r\n\r\nThird\r\n");
    // The empty middle line is kept, while the line end after "Third" does not produce a fourth
    // line.
    EXPECT_EQ(InformationLines(dir.Path()), (std::vector<std::string>{"First", "", "Third"}));
    EXPECT_FALSE(InformationLines(TARNWICK_EXAMPLES).empty());
}

TEST(InfoTable, DemoInfoAnswersDemoItems) {
    ScriptedPrompter prompter;
    Info info;
    info.Init(TARNWICK_EXAMPLES "/data/info.dat", prompter);
    EXPECT_TRUE(prompter.messages.empty());
    // A lower bound, so that entries can be added to the example file without changing the test.
    EXPECT_GT(info.EntryCount(), 24);
    EXPECT_NE(info.ReplyInfo("Cyber:Bone Lace"), "");
}

}  // namespace
}  // namespace tw
