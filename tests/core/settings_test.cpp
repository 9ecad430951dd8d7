#include "core/settings.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/paths.h"
#include "core/profile.h"
#include "support/program_folder.h"
#include "support/scripted_seams.h"
#include "support/temp_dir.h"

namespace tw {
namespace {

TEST(Settings, FlagRule) {
    EXPECT_FALSE(FlagIsOn(""));
    EXPECT_FALSE(FlagIsOn("0"));
    EXPECT_TRUE(FlagIsOn("1"));
    EXPECT_TRUE(FlagIsOn(" 1 "));
    EXPECT_TRUE(FlagIsOn("yes"));
}

TEST(Settings, WritesExactlyFiveLinesAndReadsThemBack) {
    testing::TempDir dir;
    testing::ScopedProgramFolder program(dir.Path(), "");
    testing::ScriptedPrompter prompter;
    ASSERT_TRUE(WriteSettingsFile("/sr3 folder", "/data", true, false, prompter));
    EXPECT_EQ(dir.Read("tarnwick.ini"),
              "[Tarnwick]\r\nSR3Dir=/sr3 folder\r\nDatDir=/data\r\nCloneInit= 1 \r\n"
              "DisableSRDR= 0 \r\n");
    EXPECT_TRUE(prompter.messages.empty());
    EXPECT_EQ(ReadSR3Dir(), "/sr3 folder");
    Settings s;
    LoadSettingsAfterSR3Dir(s);
    EXPECT_EQ(s.DatDir, "/data");
    EXPECT_TRUE(s.CloneInit);
    EXPECT_FALSE(s.DisableSRDR);
}

TEST(Settings, CommandLineFileIsReadButTheProgramFolderIsWritten) {
    testing::TempDir dir;
    const std::string named = "[Tarnwick]\r\nSR3Dir=/from the argument\r\n";
    std::string other = dir.Write("elsewhere/other desk.ini", named);
    testing::ScopedProgramFolder program(dir.Path(), other);
    EXPECT_EQ(ReadSR3Dir(), "/from the argument");
    testing::ScriptedPrompter prompter;
    ASSERT_TRUE(WriteSettingsFile("/chosen", "/data", false, true, prompter));
    EXPECT_EQ(dir.Read("tarnwick.ini"),
              "[Tarnwick]\r\nSR3Dir=/chosen\r\nDatDir=/data\r\nCloneInit= 0 \r\n"
              "DisableSRDR= 1 \r\n");
    EXPECT_EQ(dir.Read("elsewhere/other desk.ini"), named);
}

TEST(Settings, MissingKeysTakeTheDefaults) {
    testing::TempDir dir;
    testing::ScopedProgramFolder program(dir.Path(), "");
    EXPECT_EQ(ReadSR3Dir(), "");
    Settings s;
    LoadSettingsAfterSR3Dir(s);
    EXPECT_EQ(s.DatDir, GeneratorFolder("DATA"));
    EXPECT_FALSE(s.CloneInit);
    Settings c = LoadCritterSettings();
    EXPECT_EQ(c.SR3Dir, GeneratorFolder("SR3"));
    EXPECT_EQ(c.DatDir, GeneratorFolder("Data"));
}

TEST(Settings, FailedWriteSaysSoAndKeepsTheOldFile) {
    testing::TempDir dir;
    dir.Write("tarnwick.ini", "old");
    // A folder in place of the temporary file's folder makes the write fail.
    testing::ScopedProgramFolder program(dir.File("missing-folder"), "");
    testing::ScriptedPrompter prompter;
    EXPECT_FALSE(WriteSettingsFile("a", "b", false, false, prompter));
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_NE(prompter.messages[0].find("could not be saved"), std::string::npos);
    EXPECT_EQ(dir.Read("tarnwick.ini"), "old");
}

}  // namespace
}  // namespace tw
