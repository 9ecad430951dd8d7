/*
 * Checks how the power and weakness catalogues are read and how their entries become rows. A
 * loader turns bar-separated lines into tab-separated entries and fills a column table from the
 * header lines; the helpers then find columns by name, cut out fields and build the rows. Most
 * input is written to temporary folders, and errors are read from a scripted prompter.
 */
#include "critters/reference_list.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/named_pipe.h"
#include "support/scripted_seams.h"
#include "support/temp_dir.h"

namespace tw {
namespace {

using testing::ScriptedPrompter;
using testing::TempDir;

TEST(ReferenceList, ReadsHeadersAndItemsInFileOrder) {
    TempDir dir;
    // A header gives a type number, a name, a column count and the column names; comment and blank
    // lines are passed over. The first field of an item loses one trailing digit: "1" becomes
    // empty and "Armor 11" becomes "Armor 1".
    dir.Write("cpowers.dat",
              "! comment line|with|bars\r\n"
              "0-1|Critter Powers|3|Type|Range|Notes\r\n"
              "\r\n"
              "Web|P|LOS|Sticky\r\n"
              "0-4|Other|0\r\n"
              "1|Old Style|M|Self\r\n"
              "Armor 11|P|Self\r\n");
    ScriptedPrompter prompter;
    ReferenceList list = LoadPowerList(dir.Path(), prompter);
    EXPECT_TRUE(prompter.messages.empty());
    EXPECT_EQ(list.entries, (std::vector<std::string>{"Web\tP\tLOS\tSticky", "\tOld Style\tM\tSelf",
                                                      "Armor 1\tP\tSelf"}));
    EXPECT_EQ(list.columns[1].name, "Critter Powers");
    EXPECT_EQ(list.columns[1].count, 3);
    EXPECT_EQ(list.columns[1].columns[3], "Notes");
    EXPECT_EQ(list.columns[4].name, "Other");
    // Column positions start at 1, so Range is 2 among Type, Range and Notes. Case matters, and an
    // unknown name gives -1.
    EXPECT_EQ(FindColumn(list.columns, "Range"), 2);
    EXPECT_EQ(FindColumn(list.columns, "range"), -1);
    EXPECT_EQ(FindColumn(list.columns, "Action"), -1);
}

TEST(ReferenceList, AFaultyFileEndsTheReadingWithItsMessage) {
    struct Case {
        const char* line;  // the bad line, after one good item
    } cases[] = {
        {"0-11|Too High|0"}, {"0-1|Wide|31|"}, {"0-1|Short|3|A|B"},
        {"0-1|No count"},    {"0|No dash|0"},
    };
    // The faults are a type above 10, a count above 30, fewer names than the count, no count, and
    // a type without a dash. Reading stops at the bad line: "First" is kept and "Never" is not
    // reached.
    for (const Case& c : cases) {
        for (bool powers : {true, false}) {
            TempDir dir;
            std::string text =
                std::string("0-1|P|1|Type\r\nFirst|P\r\n") + c.line + "\r\nNever|P\r\n";
            dir.Write(powers ? "cpowers.dat" : "cweak.dat", text);
            ScriptedPrompter prompter;
            ReferenceList list = powers ? LoadPowerList(dir.Path(), prompter)
                                        : LoadWeaknessList(dir.Path(), prompter);
            EXPECT_EQ(
                prompter.messages,
                std::vector<std::string>{powers ? "Missing CPower file not DATA Directory"
                                                : "Missing CWEAK.DAT file not in DATA directory"})
                << c.line;
            EXPECT_EQ(list.entries, std::vector<std::string>{"First\tP"}) << c.line;
        }
    }
    TempDir empty;
    ScriptedPrompter prompter;
    EXPECT_TRUE(LoadWeaknessList(empty.Path(), prompter).entries.empty());
    EXPECT_EQ(prompter.messages,
              std::vector<std::string>{"Missing CWEAK.DAT file not in DATA directory"});
}

TEST(ReferenceList, FolderPipeOrLoneCarriageReturnsInPlaceOfEachCatalogue) {
    for (bool powers : {true, false}) {
        const char* file = powers ? "cpowers.dat" : "cweak.dat";
        auto load = [&](const std::string& folder, ScriptedPrompter& prompter) {
            return powers ? LoadPowerList(folder, prompter) : LoadWeaknessList(folder, prompter);
        };
        // An empty folder supplies the message for a missing catalogue, which a folder or pipe of
        // that name must then match exactly.
        const std::string missing = [&] {
            TempDir dir;
            ScriptedPrompter prompter;
            load(dir.Path(), prompter);
            return prompter.messages.empty() ? std::string() : prompter.messages[0];
        }();
        ASSERT_FALSE(missing.empty());
        for (bool pipe : {false, true}) {
            // Opening a named pipe for reading normally waits for a writer, and there is none
            // here, so a loader that simply opened the path would hang.
            if (pipe && !testing::kHaveNamedPipes) continue;
            SCOPED_TRACE(std::string(file) + (pipe ? " as a pipe" : " as a folder"));
            TempDir dir;
            if (pipe)
                ASSERT_TRUE(testing::MakeNamedPipe(dir.File(file)));
            else
                std::filesystem::create_directory(dir.File(file));
            ScriptedPrompter prompter;
            EXPECT_TRUE(load(dir.Path(), prompter).entries.empty());
            EXPECT_EQ(prompter.messages, std::vector<std::string>{missing});
        }
        TempDir dir;
        // A lone carriage return ends a line too. Otherwise the whole text would be one long
        // comment starting with "!" and no item would load.
        dir.Write(file, "! comment\r0-1|Critter Powers|1|Type\rWeb|P\rArmor|P\r");
        ScriptedPrompter prompter;
        EXPECT_EQ(load(dir.Path(), prompter).entries,
                  (std::vector<std::string>{"Web\tP", "Armor\tP"}));
        EXPECT_TRUE(prompter.messages.empty());
    }
}

TEST(ReferenceList, ThirtyColumnsAndTypeTenAreAllowed) {
    TempDir dir;
    // Ten and thirty are the highest values allowed, just below the 11 and 31 refused above. The
    // last name sits at index 30, and an item that fills only two of the columns still loads.
    std::string header = "0-10|Wide|30";
    for (int j = 1; j <= 30; ++j) header += "|C" + std::to_string(j);
    dir.Write("cweak.dat", header + "\r\nItem|a|b\r\n");
    ScriptedPrompter prompter;
    ReferenceList list = LoadWeaknessList(dir.Path(), prompter);
    EXPECT_TRUE(prompter.messages.empty());
    EXPECT_EQ(list.columns[10].count, 30);
    EXPECT_EQ(list.columns[10].columns[30], "C30");
    EXPECT_EQ(list.entries.size(), 1u);
}

// An empty field and a negative index give an empty text, while an index past the last field gives
// nullopt. The -1 from FindColumn therefore reads as empty.
TEST(ReferenceList, ItemField) {
    EXPECT_EQ(ItemField("a\tb\t\tc", 0), "a");
    EXPECT_EQ(ItemField("a\tb\t\tc", 2), "");
    EXPECT_EQ(ItemField("a\tb\t\tc", 3), "c");
    EXPECT_EQ(ItemField("a\tb", -1), "");
    EXPECT_EQ(ItemField("a\tb", 2), std::nullopt);
}

TEST(ReferenceList, PowerAndWeaknessRows) {
    ColumnTable table{};
    table[1].count = 5;
    table[1].columns = {"", "Type", "Action", "Range", "Duration", "Notes"};
    // Columns are matched by name, not by place: "Touch" is field 3 of the entry but field 4 of
    // the row, after the duration, and the notes go to field 9.
    EXPECT_EQ(PowerRow("Bite\tP\tComplex\tTouch\tInstant\tVenom", table),
              "Bite\tP\t\tInstant\tTouch\tComplex\t\t\t\tVenom");
    // A column the entry does not reach: no row.
    EXPECT_EQ(PowerRow("Bite\tP\tComplex", table), std::nullopt);
    // A column the table does not name reads empty.
    table[1].columns[5] = "Remarks";
    EXPECT_EQ(PowerRow("Bite\tP\tComplex\tTouch\tInstant", table),
              "Bite\tP\t\tInstant\tTouch\tComplex\t\t\t\t");

    // No column table is needed here: field 2 of the entry moves to field 4 of the row, and
    // without it there is no row.
    EXPECT_EQ(WeaknessRow("Allergy\tSevere\tHurts"), "Allergy\t\t\t\tHurts\t");
    EXPECT_EQ(WeaknessRow("Allergy\tSevere"), std::nullopt);
    // Both arrows take the same text, and an empty one still leaves its brackets.
    EXPECT_EQ(FillArrow("Immunity to ->, or ->", "Fire"), "Immunity to (Fire), or (Fire)");
    EXPECT_EQ(FillArrow("Allergy ->", ""), "Allergy ()");
}

TEST(ReferenceList, DemoCataloguesLoadAndEveryEntryGivesARow) {
    ScriptedPrompter prompter;
    std::string data = std::string(TARNWICK_EXAMPLES) + "/data";
    ReferenceList powers = LoadPowerList(data, prompter);
    ReferenceList weaknesses = LoadWeaknessList(data, prompter);
    EXPECT_TRUE(prompter.messages.empty());
    ASSERT_GE(powers.entries.size(), 5u);
    ASSERT_GE(weaknesses.entries.size(), 5u);
    bool arrow = false;
    for (const std::string& e : powers.entries) {
        std::optional<std::string> row = PowerRow(e, powers.columns);
        ASSERT_TRUE(row) << e;
        EXPECT_FALSE(ItemField(*row, 0)->empty()) << e;  // the power's name
        EXPECT_FALSE(ItemField(*row, 9)->empty()) << e;  // its notes
        arrow = arrow || HasArrow(e);
    }
    EXPECT_TRUE(arrow);
    for (const std::string& e : weaknesses.entries) EXPECT_TRUE(WeaknessRow(e)) << e;
}

}  // namespace
}  // namespace tw
