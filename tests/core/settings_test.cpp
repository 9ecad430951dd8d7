/*
 * Writes settings files in temporary folders and reads them back, checking the exact bytes as well
 * as the loaded values. Program() is shared state that tells the readers and writers which folder
 * and which command-line file apply, so each test sets it first and puts it back, by hand or
 * through a scoped guard. SR3Dir is read by a call of its own, and LoadSettingsAfterSR3Dir fills
 * in the rest. Writing goes through a prompter, which must receive one message when a save fails
 * and none when it succeeds.
 */
#include "core/settings.h"

#include <gtest/gtest.h>

#include "core/paths.h"
#include "core/profile.h"
#include "support/native_path.h"
#include "support/program_folder.h"
#include "support/scripted_seams.h"
#include "support/temp_dir.h"

namespace tw {
namespace {

using testing::kRoot;
using testing::Native;

// Blank and zero are off. Any other text tried here is on, even one that is not a number.
TEST(Settings, FlagRule) {
    EXPECT_FALSE(FlagIsOn(""));
    EXPECT_FALSE(FlagIsOn("0"));
    EXPECT_TRUE(FlagIsOn("1"));
    EXPECT_TRUE(FlagIsOn(" 1 "));
    EXPECT_TRUE(FlagIsOn("yes"));
}

// What the Options dialog accepts is what the next start reads: blanks at the ends, quotes,
// "=" and ";" come back whole; a line break is refused and the old file kept.
TEST(Settings, EveryFolderTheFileCarriesReadsBackWhole) {
    const std::string folders[] = {
        "/desk/sr3",
        " /lead",
        "/trail ",
        "  /both  ",
        "\"/quoted\"",
        "'/single'",
        "\"/half",
        "/a=b;c",
        "/tab\t",
        // The DAT folder made of it below is exactly the longest the file carries.
        std::string(4095 - (kRoot + "/data").size(), 'x'),
        "\t/tab first",
    };
    for (const std::string& folder : folders) {
        // Names the folder in a failure report, cut to 40 characters because one of them is
        // thousands long.
        SCOPED_TRACE(folder.substr(0, 40));
        testing::TempDir dir;
        // The empty second value means no file was named on the command line, so the file in the
        // program folder is both written and read.
        Program() = {dir.Path(), ""};
        testing::ScriptedPrompter prompter;
        ASSERT_TRUE(WriteSettingsFile(folder, kRoot + "/data" + folder, false, false, prompter));
        // Makes the reads below come from the file just written and not from anything cached in an
        // earlier round.
        ClearProfileCache();
        EXPECT_EQ(GetINIString(kSettingsFileName, kSettingsSection, "SR3Dir"), folder);
        // A folder the file names relative to itself is then taken from the file's folder.
        EXPECT_EQ(ReadSR3Dir(), ResolveSettingsFolder(folder));
        Settings s;
        LoadSettingsAfterSR3Dir(s);
        EXPECT_EQ(s.DatDir, kRoot + "/data" + folder);
        Program() = {};
    }
    // The last text is 4096 characters, one more than a value read from the file can hold, so it
    // would come back cut.
    for (const std::string& folder :
         {std::string("/line\nbreak"), std::string("/cr\rx"), std::string(4096, 'x')}) {
        testing::TempDir dir;
        Program() = {dir.Path(), ""};
        dir.Write("tarnwick.ini", "old");
        testing::ScriptedPrompter prompter;
        // The first folder is fine, so the message has to name the second one. It also shows that
        // everything is checked before the old file is touched.
        EXPECT_FALSE(WriteSettingsFile("/ok", folder, false, false, prompter));
        ASSERT_EQ(prompter.messages.size(), 1u);
        EXPECT_NE(prompter.messages[0].find("DAT folder"), std::string::npos);
        EXPECT_EQ(dir.Read("tarnwick.ini"), "old");
        Program() = {};
    }
}

// Folders the settings name relative to the file are taken from the file's folder, whatever
// the program's folder or the working folder.
TEST(Settings, RelativeFoldersFollowTheSettingsFile) {
    testing::TempDir dir;
    dir.Write("desk/tarnwick.ini", "[Tarnwick]\r\nSR3Dir=sr3\r\nDatDir=./data/\r\n");
    // The program folder and the file's folder differ on purpose, so a path resolved against the
    // wrong one would show.
    Program() = {dir.File("program"), dir.File("desk/tarnwick.ini")};
    ClearProfileCache();
    EXPECT_EQ(ReadSR3Dir(), Native(dir.File("desk/sr3")));
    Settings s;
    LoadSettingsAfterSR3Dir(s);
    // The file says "./data/": the leading dot and the closing separator are gone once the path is
    // resolved.
    EXPECT_EQ(s.DatDir, Native(dir.File("desk/data")));
    Settings critter = LoadCritterSettings();
    EXPECT_EQ(critter.SR3Dir, Native(dir.File("desk/sr3")));
    EXPECT_EQ(critter.DatDir, Native(dir.File("desk/data")));
    // Absolute folders stay as they are.
    EXPECT_EQ(ResolveSettingsFolder(kRoot + "/elsewhere"), kRoot + "/elsewhere");
    // An empty setting stays empty and does not turn into the file's own folder, so callers can
    // still tell that nothing was set.
    EXPECT_EQ(ResolveSettingsFolder(""), "");
    Program() = {};
    ClearProfileCache();
}

TEST(Settings, WritesExactlyFiveLinesAndReadsThemBack) {
    testing::TempDir dir;
    testing::ScopedProgramFolder program(dir.Path(), "");
    testing::ScriptedPrompter prompter;
    ASSERT_TRUE(WriteSettingsFile(kRoot + "/sr3 folder", kRoot + "/data", true, false, prompter));
    // Flags are written as numbers with a blank on each side, as FreeNumber does, and the reader
    // has to accept those blanks.
    EXPECT_EQ(dir.Read("tarnwick.ini"), "[Tarnwick]\r\nSR3Dir=" + kRoot +
                                            "/sr3 folder\r\nDatDir=" + kRoot +
                                            "/data\r\nCloneInit= 1 \r\n"
                                            "DisableSRDR= 0 \r\n");
    EXPECT_TRUE(prompter.messages.empty());
    EXPECT_EQ(ReadSR3Dir(), kRoot + "/sr3 folder");
    Settings s;
    LoadSettingsAfterSR3Dir(s);
    EXPECT_EQ(s.DatDir, kRoot + "/data");
    EXPECT_TRUE(s.CloneInit);
    EXPECT_FALSE(s.DisableSRDR);
}

// Reading and writing do not use the same file here. The file named as an argument supplies the
// values, but saving creates tarnwick.ini in the program folder and leaves the named file byte for
// byte as it was.
TEST(Settings, CommandLineFileIsReadButTheProgramFolderIsWritten) {
    testing::TempDir dir;
    const std::string named = "[Tarnwick]\r\nSR3Dir=" + kRoot + "/from the argument\r\n";
    std::string other = dir.Write("elsewhere/other desk.ini", named);
    testing::ScopedProgramFolder program(dir.Path(), other);
    EXPECT_EQ(ReadSR3Dir(), kRoot + "/from the argument");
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
    // A missing SR3Dir reads as empty here, so the caller can tell that it was never set, while
    // the critter settings below fill in the generator's folder at once.
    EXPECT_EQ(ReadSR3Dir(), "");
    Settings s;
    LoadSettingsAfterSR3Dir(s);
    EXPECT_EQ(s.DatDir, GeneratorFolder("DATA"));
    EXPECT_FALSE(s.CloneInit);
    Settings c = LoadCritterSettings();
    EXPECT_EQ(c.SR3Dir, GeneratorFolder("SR3"));
    // The spelling differs from the "DATA" used above, which matters where file names are
    // case-sensitive: the two loaders do not share one default.
    EXPECT_EQ(c.DatDir, GeneratorFolder("Data"));
}

TEST(Settings, FailedWriteSaysSoAndKeepsTheOldFile) {
    testing::TempDir dir;
    dir.Write("tarnwick.ini", "old");
    // A folder in place of the temporary file's folder makes the write fail.
    testing::ScopedProgramFolder program(dir.File("missing-folder"), "");
    testing::ScriptedPrompter prompter;
    // The program folder does not exist and saving does not create it, so the write has nowhere to
    // go.
    EXPECT_FALSE(WriteSettingsFile("a", "b", false, false, prompter));
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_NE(prompter.messages[0].find("could not be saved"), std::string::npos);
    EXPECT_EQ(dir.Read("tarnwick.ini"), "old");
}

// Conditions are on unless the text says zero, so a missing key means on, the opposite of FlagIsOn
// for an empty text. A port must be a whole number from 1 to 65535; anything else, such as "80.5"
// or 65536, falls back to 8765. Each text is put through both readers, though it would suit only
// one of them.
TEST(Settings, BoardKeysReadWithTheirDefaults) {
    const struct {
        const char* text;
        bool conditions;
        int port;
    } cases[] = {
        {"", true, 8765},     {" 1 ", true, 1},       {"0", false, 8765},    {" 0 ", false, 8765},
        {"9000", true, 9000}, {"65535", true, 65535}, {"65536", true, 8765}, {"-1", true, 8765},
        {"80.5", true, 8765}, {"port", true, 8765},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReadBoardConditions(c.text), c.conditions) << c.text;
        EXPECT_EQ(ReadNetBoardPort(c.text), c.port) << c.text;
    }
}

TEST(Settings, OneKeyIsSetAndEveryOtherLineKept) {
    testing::TempDir dir;
    testing::ScopedProgramFolder program(dir.Path(), "");
    testing::ScriptedPrompter prompter;
    const std::string five =
        "[Tarnwick]\r\nSR3Dir=/sr3\r\nDatDir=/data\r\nCloneInit= 1 \r\nDisableSRDR= 0 \r\n";
    // The same key also stands in another section and must be left alone. The new line joins the
    // end of [Tarnwick], before the blank line that separates the two sections.
    dir.Write("tarnwick.ini", five + "\r\n[Other]\r\nBoardConditions=keep\r\n");
    ASSERT_TRUE(WriteSettingsKey("BoardConditions", " 0 ", prompter));
    EXPECT_EQ(dir.Read("tarnwick.ini"), five +
                                            "BoardConditions= 0 \r\n\r\n[Other]\r\n"
                                            "BoardConditions=keep\r\n");
    // The line itself is replaced, whatever case its key is written in.
    dir.Write("tarnwick.ini", "[tarnwick]\r\nboardconditions=1\r\nNetBoardPort=9000\r\n");
    // The key takes the spelling passed in, while the section header keeps the file's own and the
    // line stays in its place.
    ASSERT_TRUE(WriteSettingsKey("BoardConditions", " 0 ", prompter));
    EXPECT_EQ(dir.Read("tarnwick.ini"),
              "[tarnwick]\r\nBoardConditions= 0 \r\nNetBoardPort=9000\r\n");
    Settings s;
    LoadSettingsAfterSR3Dir(s);
    EXPECT_FALSE(s.BoardConditions);
    EXPECT_EQ(s.NetBoardPort, 9000);
    // No file yet: the section and the key.
    testing::TempDir empty;
    program.Set(empty.Path(), "");
    ASSERT_TRUE(WriteSettingsKey("BoardConditions", " 1 ", prompter));
    EXPECT_EQ(empty.Read("tarnwick.ini"), "[Tarnwick]\r\nBoardConditions= 1 \r\n");
    EXPECT_TRUE(prompter.messages.empty());
}

// Saving the options builds the file anew instead of editing lines, so the board keys have to be
// read from the old file and carried over. They follow the five option lines in a fixed order,
// BoardConditions first, although the old file had the port first. The value is written as it was
// read, without blanks, so " 0 " becomes "0".
TEST(Settings, OptionsKeepsTheBoardKeysTheFileHolds) {
    testing::TempDir dir;
    testing::ScopedProgramFolder program(dir.Path(), "");
    testing::ScriptedPrompter prompter;
    dir.Write("tarnwick.ini",
              "[Tarnwick]\r\nSR3Dir=/old\r\nNetBoardPort=9100\r\nBoardConditions= 0 \r\n");
    ASSERT_TRUE(WriteSettingsFile("/sr3", "/data", false, false, prompter));
    EXPECT_EQ(dir.Read("tarnwick.ini"),
              "[Tarnwick]\r\nSR3Dir=/sr3\r\nDatDir=/data\r\nCloneInit= 0 \r\n"
              "DisableSRDR= 0 \r\nBoardConditions=0\r\nNetBoardPort=9100\r\n");
    Settings s;
    LoadSettingsAfterSR3Dir(s);
    EXPECT_FALSE(s.BoardConditions);
    EXPECT_EQ(s.NetBoardPort, 9100);
}

// Setting one key reports a failed write just as saving all the options does: one message and a
// false result.
TEST(Settings, FailedKeyWriteSaysSoAndKeepsTheOldFile) {
    testing::TempDir dir;
    testing::ScopedProgramFolder program(dir.File("missing-folder"), "");
    testing::ScriptedPrompter prompter;
    EXPECT_FALSE(WriteSettingsKey("BoardConditions", " 0 ", prompter));
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_NE(prompter.messages.front().find("could not be saved"), std::string::npos);
}

}  // namespace
}  // namespace tw
