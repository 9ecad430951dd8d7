/*
 * Checks how the visibility table is read from a data folder and how a combatant's vision picks a
 * value from an entry. Most loading tests write visability.dat into a fresh temporary folder, call
 * LoadVisibilityTable and look at both the entries kept and the messages collected by the scripted
 * prompter. Trouble must show as a single message beside a table that is still usable, if perhaps
 * empty. The lookup is tested on hand-made entries, without a file.
 */
#include "roller/visibility.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/player.h"
#include "support/named_pipe.h"
#include "support/scripted_seams.h"
#include "support/temp_dir.h"

namespace tw {
namespace {

using testing::ScriptedPrompter;
using testing::TempDir;

// Builds a file with a "!" header comment, CRLF line ends and rows named Cond0, Cond1 and so on,
// whose first column repeats the index.
std::string Entries(int count) {
    std::string text = "! condition|normal|aug low-light|nat low-light|aug thermo|nat thermo\r\n";
    for (int i = 0; i < count; ++i)
        text += "Cond" + std::to_string(i) + "|" + std::to_string(i) + "|1|2|3|4\r\n";
    return text;
}

TEST(VisibilityTable, ElevenEntriesAtMost) {
    // Exactly 11 entries already bring the message although all are kept; 10 do not. Beyond that
    // the first 11 stay, so the last name is Cond10.
    struct Case {
        int entries;
        size_t loaded;
        bool message;
    } cases[] = {{10, 10, false}, {11, 11, true}, {12, 11, true}, {15, 11, true}};
    for (const auto& c : cases) {
        TempDir dir;
        dir.Write("visability.dat", Entries(c.entries));
        ScriptedPrompter prompter;
        VisibilityTable t = LoadVisibilityTable(dir.Path(), prompter);
        EXPECT_EQ(t.entries.size(), c.loaded) << c.entries;
        if (c.message) {
            EXPECT_EQ(prompter.messages,
                      std::vector<std::string>{"Error loading : visability.dat"});
        } else {
            EXPECT_TRUE(prompter.messages.empty());
        }
        EXPECT_EQ(t.entries.back().name, "Cond" + std::to_string(c.loaded - 1));
    }
}

TEST(VisibilityTable, ReadsFieldsInFileOrderAndSkipsComments) {
    TempDir dir;
    // Blank lines, lines of spaces and "!" lines are passed over silently. "+3" reads as 3, and
    // the field after the fifth number is ignored.
    dir.Write("visability.dat",
              "!comment first\n\nNormal|0|0|0|0|0\n  \n! a comment between\n"
              "Mist|1|-2|+3|4|5|extra\nThermal Smoke|9|9|9|9|9\n");
    ScriptedPrompter prompter;
    VisibilityTable t = LoadVisibilityTable(dir.Path(), prompter);
    EXPECT_TRUE(prompter.messages.empty());
    ASSERT_EQ(t.entries.size(), 3u);
    EXPECT_EQ(t.entries[1].name, "Mist");
    EXPECT_EQ(t.entries[1].columns, (std::array<int16_t, 5>{1, -2, 3, 4, 5}));
    EXPECT_EQ(t.entries[2].name, "Thermal Smoke");
}

TEST(VisibilityTable, MissingFileGivesOneMessageAndAnEmptyTable) {
    TempDir dir;
    ScriptedPrompter prompter;
    VisibilityTable t = LoadVisibilityTable(dir.Path(), prompter);
    EXPECT_TRUE(t.entries.empty());
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_NE(prompter.messages[0].find("visability.dat"), std::string::npos);
    EXPECT_NE(prompter.messages[0].find("Cannot read"), std::string::npos);
}

TEST(VisibilityTable, MalformedLinesAreSkippedAndNamedInOneMessage) {
    TempDir dir;
    // The bad lines fail in different ways: too few columns, a word for a number, and 99999, which
    // does not fit an int16_t. Lines count from 1, which gives 2, 3, 4, and Dusk after them still
    // loads.
    dir.Write("visability.dat",
              "Normal|0|0|0|0|0\nShort|1|2\nWords|1|two|3|4|5\nHuge|1|2|3|4|99999\n"
              "Dusk|1|1|0|0|0\n");
    ScriptedPrompter prompter;
    VisibilityTable t = LoadVisibilityTable(dir.Path(), prompter);
    ASSERT_EQ(t.entries.size(), 2u);
    EXPECT_EQ(t.entries[1].name, "Dusk");
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_NE(prompter.messages[0].find("lines 2, 3, 4 skipped"), std::string::npos)
        << prompter.messages[0];
}

TEST(VisibilityTable, FolderPipeOrLoneCarriageReturns) {
    {
        TempDir dir;
        std::filesystem::create_directory(dir.File("visability.dat"));
        ScriptedPrompter prompter;
        EXPECT_TRUE(LoadVisibilityTable(dir.Path(), prompter).entries.empty());
        ASSERT_EQ(prompter.messages.size(), 1u);
        EXPECT_NE(prompter.messages[0].find("Cannot read"), std::string::npos);
    }
    // Opening a pipe for reading can block until a writer appears, and none does here, so the
    // loader must turn it down without waiting.
    if (testing::kHaveNamedPipes) {
        TempDir dir;
        ASSERT_TRUE(testing::MakeNamedPipe(dir.File("visability.dat")));
        ScriptedPrompter prompter;
        EXPECT_TRUE(LoadVisibilityTable(dir.Path(), prompter).entries.empty());
        ASSERT_EQ(prompter.messages.size(), 1u);
        EXPECT_NE(prompter.messages[0].find("Cannot read"), std::string::npos);
    }
    {
        TempDir dir;
        // A lone carriage return must end a line. Otherwise the text would be one long line
        // starting with "!" and be skipped as a comment.
        dir.Write("visability.dat", "! comment\rNormal|0|0|0|0|0\rDusk|1|1|0|0|0\r");
        ScriptedPrompter prompter;
        VisibilityTable t = LoadVisibilityTable(dir.Path(), prompter);
        ASSERT_EQ(t.entries.size(), 2u);
        EXPECT_EQ(t.entries[1].name, "Dusk");
        EXPECT_TRUE(prompter.messages.empty());
    }
}

// Thousands of bad lines make one short message: the first ten and a count of the rest.
TEST(VisibilityTable, SkippedLinesMessageNamesTheFirstTen) {
    TempDir dir;
    std::string text = "Normal|0|0|0|0|0\n";
    // The bad lines are 2 to 5001: ten are named and 5000 - 10 = 4990 are counted.
    for (int i = 0; i < 5000; ++i) text += "broken\n";
    dir.Write("visability.dat", text);
    ScriptedPrompter prompter;
    LoadVisibilityTable(dir.Path(), prompter);
    ASSERT_EQ(prompter.messages.size(), 1u);
    const std::string& m = prompter.messages[0];
    EXPECT_NE(m.find("lines 2, 3, 4, 5, 6, 7, 8, 9, 10, 11 and 4990 more skipped"),
              std::string::npos)
        << m;
    EXPECT_LT(m.size(), 200u);
}

TEST(VisibilityTable, ColumnByVisionAndThermalSmoke) {
    // Each column holds its own position, so the value returned tells which column was picked.
    VisibilityEntry mist{"Mist", {1, 2, 3, 4, 5}};
    VisibilityEntry smoke{"Thermal Smoke", {1, 2, 3, 4, 5}};
    VisibilityEntry smokeLower{"thermal smoke", {1, 2, 3, 4, 5}};
    // For Mist, natural thermographic vision wins, then augmented thermographic ahead of augmented
    // low-light. Thermal Smoke ignores its columns: it gives +4, or +8 in the rows where both
    // augmented flags are set.
    struct Case {
        bool natTh, augTh, natLL, augLL;
        const char* mist;
        const char* smoke;
    } cases[] = {
        {false, false, false, false, "1", "+4"}, {false, false, false, true, "2", "+4"},
        {false, false, true, false, "3", "+4"},  {false, true, false, false, "4", "+4"},
        {true, false, false, false, "5", "+4"},  {true, false, true, false, "5", "+4"},
        {false, true, false, true, "4", "+8"},   {true, true, true, true, "5", "+8"},
    };
    for (const auto& c : cases) {
        Player p;
        p.natThermographic = c.natTh;
        p.augThermographic = c.augTh;
        p.natLowLight = c.natLL;
        p.augLowLight = c.augLL;
        EXPECT_EQ(VisibilityValue(mist, p), c.mist);
        EXPECT_EQ(VisibilityValue(smoke, p), c.smoke);
        // The special entry is matched with its letter case.
        EXPECT_EQ(VisibilityValue(smokeLower, p), c.mist);
    }
}

TEST(VisibilityTable, DemoDataFolderLoadsSilentlyWithThermalSmoke) {
    ScriptedPrompter prompter;
    VisibilityTable t = LoadVisibilityTable(std::string(TARNWICK_EXAMPLES) + "/data", prompter);
    EXPECT_TRUE(prompter.messages.empty());
    EXPECT_GE(t.entries.size(), 2u);
    // Ten is the largest table that loads without a message, since 11 entries already bring one.
    EXPECT_LE(t.entries.size(), 10u);
    bool smoke = false;
    for (const auto& e : t.entries) smoke = smoke || e.name == kThermalSmoke;
    EXPECT_TRUE(smoke);
}

}  // namespace
}  // namespace tw
