/*
 * Drives the options form through its methods, with no one at a dialog: a test builds it on a
 * Settings value and a scripted prompter, calls Load to fill the boxes, changes them and then
 * applies or confirms. Results are read from the shared settings, from tarnwick.ini in a temporary
 * folder and from the prompter's messages. The program folder set by the fixture decides where
 * that file is looked for. Profile reads are cached, so tests that need the file's present text
 * clear the cache first.
 */
#include "desk/options_form.h"

#include <gtest/gtest.h>

#include "core/files.h"
#include "core/paths.h"
#include "core/profile.h"
#include "core/program_start.h"
#include "support/native_path.h"
#include "support/program_folder.h"
#include "support/scripted_seams.h"
#include "support/temp_dir.h"

namespace tw {
namespace {

using testing::kRoot;

// GoogleTest builds a new fixture for each test, so folder, settings and messages start fresh.
class OptionsFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        program.Set(dir.Path(), "");
        // The two flags differ, so the load test would notice if they were swapped.
        settings = {kRoot + "/chars", kRoot + "/dat", false, true};
    }

    testing::TempDir dir;
    // Declared after dir and so destroyed before the folder it points to.
    testing::ScopedProgramFolder program;
    testing::ScriptedPrompter prompter;
    // The form works on this very object, which is how the tests see what it applied.
    Settings settings;
};

TEST_F(OptionsFormTest, LoadShowsTheSettingsAndOkWritesTheFile) {
    OptionsForm form(settings, prompter);
    form.Load();
    EXPECT_EQ(form.DirListLocate, kRoot + "/chars");
    EXPECT_EQ(form.Dir2List, kRoot + "/dat");
    EXPECT_FALSE(form.chkCloneInit);
    EXPECT_TRUE(form.chkDisableSRDR);
    form.SetSR3Folder(kRoot + "/new chars");
    form.ClickDisableSRDR(false);
    ASSERT_TRUE(form.Ok());
    EXPECT_EQ(settings.SR3Dir, kRoot + "/new chars");
    EXPECT_FALSE(settings.DisableSRDR);
    // The whole file is compared: CRLF line ends, this order of keys, and flags written as a
    // number with a space on either side.
    EXPECT_EQ(dir.Read("tarnwick.ini"), "[Tarnwick]\r\nSR3Dir=" + kRoot +
                                            "/new chars\r\nDatDir=" + kRoot +
                                            "/dat\r\nCloneInit= 0 \r\n"
                                            "DisableSRDR= 0 \r\n");
    EXPECT_TRUE(prompter.messages.empty());
}

TEST_F(OptionsFormTest, ApplyAndTheCloneBoxActWithoutWritingTheFile) {
    OptionsForm form(settings, prompter);
    form.Load();
    form.SetSR3Folder(kRoot + "/applied");
    form.SetDatFolder(kRoot + "/applied data");
    form.Apply();
    // The clone box takes effect at the click, before any OK or Cancel.
    form.ClickCloneInit(true);
    EXPECT_TRUE(settings.CloneInit);
    // Cancel is closing the dialog without OK: the applied values stay, no file appears.
    EXPECT_EQ(settings.SR3Dir, kRoot + "/applied");
    EXPECT_EQ(settings.DatDir, kRoot + "/applied data");
    EXPECT_FALSE(FileExists(dir.File("tarnwick.ini")));
}

// A folder typed relative is written as typed and used, this run already, as the next start
// will read it: from the settings file's folder.
TEST_F(OptionsFormTest, RelativeFoldersAreWrittenAsTypedAndUsedFromTheSettingsFolder) {
    OptionsForm form(settings, prompter);
    form.Load();
    form.SetSR3Folder("sr3");
    form.SetDatFolder("data");
    ASSERT_TRUE(form.Ok());
    EXPECT_NE(dir.Read("tarnwick.ini").find("SR3Dir=sr3\r\nDatDir=data\r\n"), std::string::npos);
    // The file keeps "sr3" while the running program gets the full path below the settings folder.
    EXPECT_EQ(settings.SR3Dir, dir.File("sr3"));
    EXPECT_EQ(settings.DatDir, dir.File("data"));
    // Without this the next read could be answered from memory and not from the file just written.
    ClearProfileCache();
    EXPECT_EQ(ReadSR3Dir(), settings.SR3Dir);
}

// Folders the file names relative to itself come back as the file holds them, so an OK that
// changes only a flag writes them back unchanged; a folder the run has moved since shows as the
// run holds it.
TEST_F(OptionsFormTest, AnOkThatChangesAFlagKeepsTheFilesRelativeFolders) {
    dir.Write("tarnwick.ini", "[Tarnwick]\r\nSR3Dir=sr3\r\nDatDir=data\r\n");
    ClearProfileCache();
    // The character folder is read on its own first; the call after it fills in the rest, the data
    // folder included.
    settings.SR3Dir = ReadSR3Dir();
    LoadSettingsAfterSR3Dir(settings);
    ASSERT_EQ(settings.DatDir, testing::Native(dir.File("data")));
    OptionsForm form(settings, prompter);
    form.Load();
    // The run's folder is what the file's "sr3" resolves to, so the box shows the file's own text.
    EXPECT_EQ(form.DirListLocate, "sr3");
    EXPECT_EQ(form.Dir2List, "data");
    form.ClickDisableSRDR(true);
    ASSERT_TRUE(form.Ok());
    EXPECT_NE(dir.Read("tarnwick.ini").find("SR3Dir=sr3\r\nDatDir=data\r\n"), std::string::npos);
    EXPECT_EQ(settings.DatDir, testing::Native(dir.File("data")));
    // Now the run and the file disagree on this folder only, so its box shows the run's path while
    // the other still shows "data".
    settings.SR3Dir = kRoot + "/picked in the loader";
    ClearProfileCache();
    form.Load();
    EXPECT_EQ(form.DirListLocate, kRoot + "/picked in the loader");
    EXPECT_EQ(form.Dir2List, "data");
    // Leaves no values from this test's folder in the cache for the next test.
    ClearProfileCache();
}

// OK checks the data folder before anything is applied or written.
TEST_F(OptionsFormTest, OkNamesTheTablesTheDataFolderLacksAndKeepsEverything) {
    dir.Write("data/gear.dat", "");
    OptionsForm form(settings, prompter);
    form.Load();
    form.SetSR3Folder(kRoot + "/chosen");
    form.SetDatFolder("data");  // relative to the settings file, as the run will use it
    // The check for tables belongs to PressOk; the tests above call Ok directly and save without
    // having any tables in place.
    EXPECT_FALSE(form.PressOk());
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(prompter.messages[0], "The data folder " + dir.File("data") +
                                        " holds no range.dat, skilconv.dat, info.dat. Choose "
                                        "the folder of the data files (*.dat); the settings are "
                                        "not saved yet.");
    // Even the character folder, which was not at fault, is not applied.
    EXPECT_EQ(settings.SR3Dir, kRoot + "/chars");
    EXPECT_FALSE(FileExists(dir.File("tarnwick.ini")));
    // Empty files are enough, as their presence is what counts. The same form then succeeds with
    // its boxes as they were.
    for (const char* table : {"range.dat", "skilconv.dat", "info.dat"})
        dir.Write(std::string("data/") + table, "");
    EXPECT_TRUE(form.PressOk());
    EXPECT_EQ(settings.SR3Dir, kRoot + "/chosen");
    EXPECT_EQ(settings.DatDir, dir.File("data"));
    EXPECT_TRUE(FileExists(dir.File("tarnwick.ini")));
}

TEST_F(OptionsFormTest, FailedWriteKeepsTheOldFileAndReportsFailure) {
    dir.Write("tarnwick.ini", "old");
    // A folder that does not exist makes the write fail for any user, where a read-only file would
    // not stop root.
    program.Set(dir.File("no such folder"), "");
    OptionsForm form(settings, prompter);
    form.Load();
    EXPECT_FALSE(form.Ok());
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_NE(prompter.messages[0].find("could not be saved"), std::string::npos);
    EXPECT_EQ(dir.Read("tarnwick.ini"), "old");
}

TEST_F(OptionsFormTest, FolderChooserStartsInAnExistingBoxFolderElseTheProgramFolder) {
    std::string chars = dir.Write("chars/readme.txt", "x");
    OptionsForm form(settings, prompter);
    form.Load();
    // What the two boxes hold, then where the chooser should open for each. An empty box, a
    // missing folder and a path to a file all fall back to the program folder.
    struct Case {
        std::string sr3, dat, sr3Start, datStart;
    } cases[] = {
        {FolderPart(chars), "", FolderPart(chars), dir.Path()},
        {"", FolderPart(chars), dir.Path(), FolderPart(chars)},
        {JoinPath(dir.Path(), "missing"), chars, dir.Path(), dir.Path()},  // a file is no folder
    };
    for (const Case& c : cases) {
        form.SetSR3Folder(c.sr3);
        form.SetDatFolder(c.dat);
        // True asks for the character folder's box, false for the data folder's.
        EXPECT_EQ(form.BrowseStart(true), c.sr3Start) << c.sr3;
        EXPECT_EQ(form.BrowseStart(false), c.datStart) << c.dat;
    }
}

TEST_F(OptionsFormTest, InstalledTheFolderChooserStartsOnTheDemoDesk) {
    // Writing a file also creates the demo folders the chooser must find.
    dir.Write("share/demo/sr3/a.sr3", "x");
    dir.Write("share/demo/data/gear.dat", "x");
    // Shared by the whole process, so it is cleared again at the end; otherwise later tests would
    // start in the demo folders too.
    ProgramDataDir() = JoinPath(dir.Path(), "share");
    OptionsForm form(settings, prompter);
    form.Load();
    form.SetSR3Folder("");
    form.SetDatFolder(JoinPath(dir.Path(), "missing"));
    std::string demo = JoinPath(JoinPath(dir.Path(), "share"), "demo");
    EXPECT_EQ(form.BrowseStart(true), JoinPath(demo, "sr3"));
    EXPECT_EQ(form.BrowseStart(false), JoinPath(demo, "data"));
    ProgramDataDir().clear();
}

TEST_F(OptionsFormTest, TabKeysWrapAtBothEnds) {
    OptionsForm form(settings, prompter);
    form.Load();
    struct Step {
        bool next;
        int tab;
    };
    // With two tabs, starting at 0: next gives 1, next wraps to 0, previous wraps to 1, previous
    // gives 0.
    for (Step s : {Step{true, 1}, Step{true, 0}, Step{false, 1}, Step{false, 0}}) {
        if (s.next)
            form.NextTab();
        else
            form.PreviousTab();
        EXPECT_EQ(form.tbsOptions, s.tab);
    }
    // A number out of range is ignored and the current tab stays.
    form.SelectTab(7);  // no such tab
    EXPECT_EQ(form.tbsOptions, 0);
}

}  // namespace
}  // namespace tw
