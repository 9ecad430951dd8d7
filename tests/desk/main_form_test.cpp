/*
 * Drives the main window's form without a window: commands go in through Run and Do, and the
 * results are read back from Current(), the turn table, the Options and what the scripted prompter
 * recorded. Answers to dialogs must be queued on the prompter before the command that asks for
 * them, since the command runs to its end inside the call. Dice come from a queue of sixes, so
 * initiative results can be worked out by hand. Settings and notes are written to a temporary
 * folder whose files are compared byte for byte. The last tests do without the fixture and check
 * how the window position is stored and read back.
 */
#include "desk/main_form.h"

#include <gtest/gtest.h>

#include "core/files.h"
#include "core/numbers.h"
#include "core/paths.h"
#include "core/profile.h"
#include "core/program_start.h"
#include "core/user_guide.h"
#include "desk/desk_insides.h"
#include "desk/main_placement.h"
#include "desk/options_form.h"
#include "support/demo_desk.h"
#include "support/native_path.h"
#include "support/program_folder.h"
#include "support/scripted_seams.h"
#include "support/temp_dir.h"

namespace tw {
namespace {

using testing::kRoot;

using testing::Demo;

// Gives each test a fresh form on an empty program folder. The form starts without data tables; a
// test that needs combatants calls LoadDemoDesk first and then Open.
class MainFormTest : public ::testing::Test {
protected:
    // The program folder must be set before LoadSettings runs, because that is where tarnwick.ini
    // is looked for when no file is named. The empty second argument means that no settings file
    // came from the command line.
    void SetUp() override {
        program.Set(dir.Path(), "");
        random.PushFaces(200, 6);  // every die shows 6
    }
    // The profile cache is not a member of the fixture, so it would outlive the test; clearing it
    // keeps one test's settings from being seen by the next.
    void TearDown() override { ClearProfileCache(); }
    // The demo desk loaded as the main window's load does.
    void LoadDemoDesk() {
        // The qualification is needed: inside the class the plain name finds this member, which
        // takes no argument, and hides the function from the support header.
        testing::LoadDemoDesk(form);
        // A failed ASSERT leaves this helper only, and the calling test runs on.
        ASSERT_TRUE(prompter.messages.empty()) << prompter.messages.front();
    }
    // Queues the answer to the file dialog and then runs the command that shows it. An empty list
    // plays a cancelled dialog.
    void Open(std::vector<std::string> files) {
        prompter.fileLists.push_back(std::move(files));
        form.Run(MainCommand::FileOpen);
    }
    // Row 0 is the heading, so combatants start at row 1. Column 0 holds the name and column 1 the
    // initiative result.
    std::string GridName(int row) { return Insides(form).table.Grid.Text(row, 0); }
    // A toolbar button by its key: the command it sends, run; false for a key not on the bar.
    bool ToolbarClick(const std::string& key) {
        // The lookup gives an empty optional for an unknown key, which separates a missing button
        // from a command that ran and refused.
        const std::optional<MainCommand> command = ToolbarCommand(key);
        if (!command) return false;
        form.Do({Act::Menu, static_cast<int>(*command)});
        // True says only that the key was found; the outcome of the command has to be checked on
        // the form or the prompter.
        return true;
    }

    // The order of these members matters: they are constructed from top to bottom and destroyed in
    // reverse, so the prompter, dice and store that form is built from exist before it and outlast
    // it.
    testing::TempDir dir;
    testing::ScopedProgramFolder program;
    testing::ScriptedPrompter prompter;
    testing::ScriptedUniform random;
    testing::MemorySettings store;
    MainForm form{prompter, random, store};
};

TEST_F(MainFormTest, StartUpWithoutSettingsFileOpensOptionsAndUsesTheChosenFolders) {
    int opened = 0;
    // The callback stands for the modal options dialog. It runs inside LoadSettings, and what it
    // writes with Ok() is read before LoadSettings returns.
    form.LoadSettings([&] {
        ++opened;
        OptionsForm options(form.Options(), prompter);
        options.Load();
        EXPECT_EQ(options.DirListLocate, "");
        options.SetSR3Folder(kRoot + "/desk/sr3");
        options.SetDatFolder(kRoot + "/desk/data");
        options.ClickCloneInit(true);
        EXPECT_TRUE(options.Ok());
    });
    EXPECT_EQ(opened, 1);
    // The exact bytes matter here: CRLF line ends, folders written bare, and flags written as 1 or
    // 0 with a space on both sides.
    EXPECT_EQ(dir.Read("tarnwick.ini"), "[Tarnwick]\r\nSR3Dir=" + kRoot +
                                            "/desk/sr3\r\nDatDir=" + kRoot +
                                            "/desk/data\r\nCloneInit= 1 \r\n"
                                            "DisableSRDR= 0 \r\n");
    // The data folder and the flags are read after the dialog, from the file it wrote.
    EXPECT_EQ(form.Options().SR3Dir, kRoot + "/desk/sr3");
    EXPECT_EQ(form.Options().DatDir, kRoot + "/desk/data");
    EXPECT_TRUE(form.Options().CloneInit);
    EXPECT_FALSE(form.Options().DisableSRDR);
}

TEST_F(MainFormTest, StartUpWithAFolderSetSkipsTheDialogAndReadsTheCommandLineFile) {
    // The file lies outside the program folder, so its values can only arrive through the path
    // given to Set. Section and keys are in other letter case than the program writes, and the
    // flag is a padded "yes", which must still read as true.
    std::string ini = dir.Write("elsewhere/desk.ini", "[tarnwick]\r\nsr3dir=" + kRoot +
                                                          "/c\r\nDatDir=\r\nCloneInit= yes \r\n");
    program.Set(dir.Path(), ini);
    bool opened = false;
    form.LoadSettings([&] { opened = true; });
    // A non-empty SR3Dir is enough to skip the dialog, even though DatDir is empty.
    EXPECT_FALSE(opened);
    EXPECT_EQ(form.Options().SR3Dir, kRoot + "/c");
    // An empty DatDir falls back to the generator's DATA folder and does not stay empty.
    EXPECT_EQ(form.Options().DatDir, GeneratorFolder("DATA"));
    EXPECT_TRUE(form.Options().CloneInit);
}

TEST_F(MainFormTest, FirstStartDialogShowsTheDataFolderAndFlagsTheFileHolds) {
    // SR3Dir is empty, which alone brings up the dialog, while the other entries are set. They
    // must reach the dialog's controls, or its OK would overwrite them with defaults.
    dir.Write("tarnwick.ini",
              "[Tarnwick]\r\nSR3Dir=\r\nDatDir=" + kRoot + "/kept data\r\nDisableSRDR= 1 \r\n");
    form.LoadSettings([&] {
        OptionsForm options(form.Options(), prompter);
        options.Load();
        EXPECT_EQ(options.DirListLocate, "");
        EXPECT_EQ(options.Dir2List, kRoot + "/kept data");
        EXPECT_TRUE(options.chkDisableSRDR);
        options.SetSR3Folder(kRoot + "/desk/sr3");
        EXPECT_TRUE(options.Ok());
    });
    // OK writes the whole section: the untouched data folder and flag come back unchanged, and
    // CloneInit, absent from the file before, is now written as 0.
    EXPECT_EQ(dir.Read("tarnwick.ini"), "[Tarnwick]\r\nSR3Dir=" + kRoot +
                                            "/desk/sr3\r\nDatDir=" + kRoot +
                                            "/kept data\r\nCloneInit= 0 \r\n"
                                            "DisableSRDR= 1 \r\n");
    EXPECT_EQ(form.Options().DatDir, kRoot + "/kept data");
    EXPECT_TRUE(form.Options().DisableSRDR);
}

// After an Options OK the tables are read again at once: a folder without them is named, with
// where to mend it, instead of the start-up advice to delete the settings file and restart.
TEST_F(MainFormTest, AReloadAfterOptionsSaysWhatIsWrongAndWhereToSetIt) {
    // Nothing is created under this name, so each table fails to open and gives its own message.
    form.Options().DatDir = dir.File("nowhere");
    form.Do({Act::OptionsApplied});
    ASSERT_EQ(prompter.messages.size(), 4u);
    const std::vector<std::string> files = {"Gear.DAT", "Range.dat", "Skilconv.dat"};
    for (size_t i = 0; i < files.size(); ++i) {
        const std::string& m = prompter.messages[i];
        // The first check pins the text to DataFileMessage. The searches below test the wording
        // itself, which a comparison with the program's own function could not do.
        EXPECT_EQ(m, DataFileMessage(dir.File("nowhere"), files[i].c_str()));
        EXPECT_NE(m.find(files[i]), std::string::npos) << m;
        EXPECT_NE(m.find(dir.File("nowhere")), std::string::npos) << m;
        EXPECT_NE(m.find("Options can set the data folder."), std::string::npos) << m;
        EXPECT_EQ(m.find("tarnwick.ini"), std::string::npos) << m;
        EXPECT_EQ(m.find("restart"), std::string::npos) << m;
    }
    // Info.dat is reported in a shorter form without the folder, so it stands outside the loop.
    EXPECT_EQ(prompter.messages[3], "Error opening: Info.dat");
}

TEST_F(MainFormTest, CancelledFirstStartLeavesTheFolderEmpty) {
    // The callback returns without calling Ok(). The chosen folder then lives only in the dialog
    // object and is lost with it, so neither the options nor the disk change.
    form.LoadSettings([&] {
        OptionsForm options(form.Options(), prompter);
        options.Load();
        options.SetSR3Folder(kRoot + "/typed but cancelled");
    });
    EXPECT_EQ(form.Options().SR3Dir, "");
    EXPECT_FALSE(FileExists(dir.File("tarnwick.ini")));
}

TEST_F(MainFormTest, LoadResetsTheCountersAndAWrongDataFolderGivesFourMessages) {
    // The fight is changed by editing a copy and handing it back through Replace. The odd counter
    // values make the reset by Load visible.
    Fight counted = form.Current();
    counted.roster.RoundCount = 9;
    counted.roster.NumPlayers = 4;
    form.Replace(counted);
    form.Options().DatDir = dir.File("nowhere");
    form.Load();
    EXPECT_EQ(form.Current().roster.RoundCount, 1);
    // Load leaves NumPlayers at -1, not 0.
    EXPECT_EQ(form.Current().roster.NumPlayers, -1);
    EXPECT_EQ(form.Current().roster.InfoCnt, 0);
    ASSERT_EQ(prompter.messages.size(), 4u);
    EXPECT_NE(prompter.messages[0].find("Gear.DAT"), std::string::npos);
    EXPECT_NE(prompter.messages[1].find("Range.dat"), std::string::npos);
    EXPECT_NE(prompter.messages[2].find("Skillconv.dat"), std::string::npos);
    EXPECT_EQ(prompter.messages[3], "Error opening: Info.dat");
    // The failed tables do not stop Load: the phase label and the grid headings are still set up
    // after them.
    EXPECT_EQ(Insides(form).table.lblPhase, "Phase");
    EXPECT_EQ(Insides(form).table.Grid.Text(0, 0), "Name");
}

TEST_F(MainFormTest, StatusBarToggleAndHelpOpensTheGuide) {
    EXPECT_TRUE(form.Current().mnuViewStatusBar);
    form.Run(MainCommand::ViewStatusBar);
    EXPECT_FALSE(form.Current().mnuViewStatusBar);
    form.Run(MainCommand::ViewStatusBar);
    EXPECT_TRUE(form.Current().mnuViewStatusBar);

    testing::TempDir data;
    // ProgramDataDir() returns a reference to a setting shared by the whole process. The old value
    // is kept here and put back on the last line, or later tests would look for their data in a
    // deleted folder.
    const std::string saved = ProgramDataDir();
    ProgramDataDir() = data.Path();
    ASSERT_TRUE(MakeFolders(JoinPath(data.Path(), "guide")));
    ASSERT_TRUE(WriteAllAtomic(UserGuidePath(), "<html></html>"));
    form.Run(MainCommand::HelpContents);
    form.Run(MainCommand::HelpSearch);
    // Contents and Search open the same guide file, so its path appears twice.
    EXPECT_EQ(prompter.documents, (std::vector<std::string>{UserGuidePath(), UserGuidePath()}));
    EXPECT_TRUE(prompter.messages.empty());
    ProgramDataDir() = saved;
}

TEST_F(MainFormTest, CheckMarksFollowTheirFlagsOnly) {
    // Every checkable menu item has its flag; the others never show a mark.
    for (const Menu& menu : MainMenus())
        for (const MenuItem& item : menu.Items) {
            if (item.Checkable) continue;
            EXPECT_FALSE(MenuChecked(form.Current(), item.Command)) << item.Name;
        }
    EXPECT_TRUE(MenuChecked(form.Current(), MainCommand::ViewStatusBar));
    form.Run(MainCommand::ViewStatusBar);
    EXPECT_FALSE(MenuChecked(form.Current(), MainCommand::ViewStatusBar));
    // The four combinations of the two flags. A mark tied to the wrong flag would pass when both
    // are equal and fail for {true, false} and {false, true}.
    struct Case {
        bool delay, inactive;
    } cases[] = {{false, false}, {true, false}, {false, true}, {true, true}};
    for (const Case& c : cases) {
        Fight marked = form.Current();
        marked.mnuPDelay = c.delay;
        marked.mnuPInactive = c.inactive;
        form.Replace(marked);
        EXPECT_EQ(MenuChecked(form.Current(), MainCommand::PlayerDelay), c.delay);
        EXPECT_EQ(MenuChecked(form.Current(), MainCommand::PlayerInactive), c.inactive);
        // The status bar was switched off above and must stay unmarked whatever the other two
        // flags are.
        EXPECT_FALSE(MenuChecked(form.Current(), MainCommand::ViewStatusBar));
    }
}

TEST_F(MainFormTest, OpenImportsThePickedFilesAndPlaysAWholeTurn) {
    LoadDemoDesk();
    Open({Demo("vesna_kroll.sr3"), Demo("brekka_stone.sr3"), Demo("cadmus_reel.sr3")});
    ASSERT_TRUE(prompter.messages.empty()) << prompter.messages.front();
    ASSERT_EQ(prompter.dialogs.size(), 1u);
    EXPECT_EQ(prompter.dialogs[0].title, "Load SR3 Files");
    // LoaderResult holds the bare file names, each followed by a bar, the last one too.
    EXPECT_EQ(Insides(form).LoaderResult, "vesna_kroll.sr3|brekka_stone.sr3|cadmus_reel.sr3|");
    EXPECT_EQ(form.Options().SR3Dir, JoinPath(TARNWICK_EXAMPLES, "sr3"));
    // All dice show 6: Vesna 7 + 3 x 6, Brekka 6 + 2 x 6, Cadmus 5 + 6.
    EXPECT_EQ(GridName(1), "Vesna Kroll");
    // Rows run from the highest result to the lowest: 25, 18, 11.
    EXPECT_EQ(Insides(form).table.Grid.Text(1, 1), "25");
    EXPECT_EQ(GridName(2), "Brekka Stone");
    EXPECT_EQ(Insides(form).table.Grid.Text(2, 1), "18");
    EXPECT_EQ(GridName(3), "Cadmus Reel");
    EXPECT_EQ(Insides(form).table.Grid.Text(3, 1), "11");
    // The last import is shown, the turn reset.
    EXPECT_EQ(form.Current().basePage.lblName, "Cadmus Reel");
    EXPECT_EQ(form.Current().initPage.txtRRSLT, "11");
    EXPECT_EQ(Insides(form).table.lblPhase, "Beginning of turn: Phase 0");
    EXPECT_EQ(form.Current().roster.RoundCount,
              1);  // an import before anyone acted starts no new turn

    // What the desk must show after one click on Next: whose pages are up and what the phase label
    // reads.
    struct Step {
        std::string actor;
        std::string phase;
    };
    // The list fits 10 being taken off in each phase: Vesna has 25, 15, 5 and acts three times,
    // Brekka 18, 8 and Cadmus 11, 1 act twice. The eighth click finds nobody left, ends the turn
    // and leaves Vesna on display.
    const std::vector<Step> steps = {
        {"Vesna Kroll", "NEW-Phase: 1"},  {"Brekka Stone", "NEW-Phase: 1"},
        {"Cadmus Reel", "NEW-Phase: 1"},  {"Vesna Kroll", "NEW-Phase: 2"},
        {"Brekka Stone", "NEW-Phase: 2"}, {"Cadmus Reel", "NEW-Phase: 2"},
        {"Vesna Kroll", "NEW-Phase: 3"},  {"Vesna Kroll", "End of turn!"},
    };
    for (const Step& step : steps) {
        ToolbarClick("Next");
        EXPECT_EQ(Insides(form).table.lblPhase, step.phase);
        EXPECT_EQ(form.Current().basePage.lblName, step.actor) << step.phase;
    }
    EXPECT_EQ(prompter.beeps, 0);
    // Previous browses the history.
    form.Run(MainCommand::TurnPrevious);
    // The last action was Vesna's in phase 3, so one step back lands on an action of phase 2.
    EXPECT_EQ(Insides(form).table.lblPhase, "History-Phase: 2");
}

TEST_F(MainFormTest, OpenCancelledOrRefusedChangesNothing) {
    LoadDemoDesk();
    Open({});
    // A cancelled dialog leaves LoaderResult empty.
    EXPECT_EQ(Insides(form).LoaderResult, "");
    EXPECT_EQ(form.Current().roster.RoundCount, 1);
    // The file has a name but nothing else of a character, which is enough to be refused.
    std::string bad = dir.Write("broken.sr3", "[General]\r\nCharName=Nobody\r\n");
    Open({bad});
    EXPECT_EQ(prompter.messages.size(), 1u);  // the import names the file and the fault
    EXPECT_EQ(CountPlayers(form.Current().roster), 0);
    EXPECT_EQ(form.Current().roster.RoundCount, 1);  // no turn reset for nothing imported
    // The label is still the one from loading the desk. A turn reset would have changed it to
    // "Beginning of turn: Phase 0".
    EXPECT_EQ(Insides(form).table.lblPhase, "Phase");
}

TEST_F(MainFormTest, TheLoadersFolderOnDisplayBecomesSR3DirAlsoAfterCancel) {
    LoadDemoDesk();
    std::string party = dir.File("party");
    // Cancel in another folder: nothing imported, but the next loader opens there.
    prompter.pickFolders.push_back(party);
    Open({});
    EXPECT_EQ(form.Options().SR3Dir, party);
    EXPECT_EQ(Insides(form).LoaderResult, "");
    EXPECT_EQ(CountPlayers(form.Current().roster), 0);
    EXPECT_TRUE(prompter.messages.empty());
    // Load: the folder on display wins over the folder of the picked files.
    prompter.pickFolders.push_back(JoinPath(TARNWICK_EXAMPLES, "sr3"));
    Open({Demo("vesna_kroll.sr3")});
    ASSERT_EQ(prompter.dialogs.size(), 2u);
    // The dialog is given the folder in the platform's own path form, so the expected value is
    // converted as well.
    EXPECT_EQ(prompter.dialogs[1].startFolder, NativePath(party));
    EXPECT_EQ(form.Options().SR3Dir, JoinPath(TARNWICK_EXAMPLES, "sr3"));
    EXPECT_EQ(CountPlayers(form.Current().roster), 1);
    // A prompter that cannot tell the folder leaves the one of the picked files.
    form.Options().SR3Dir = party;
    // No folder is queued this time, so the prompter has none to report.
    Open({Demo("brekka_stone.sr3")});
    EXPECT_EQ(form.Options().SR3Dir, JoinPath(TARNWICK_EXAMPLES, "sr3"));
}

TEST_F(MainFormTest, GridClickStoresThePanesAndShowsTheRow) {
    LoadDemoDesk();
    Open({Demo("vesna_kroll.sr3"), Demo("brekka_stone.sr3")});
    Insides(form).table.GridClick(1);
    EXPECT_EQ(form.Current().basePage.lblName, "Vesna Kroll");
    // Index 1 is the augmented reaction, index 0 the natural one.
    EXPECT_EQ(form.Current().initPage.txtReac[1], "7");
    form.Do({Act::InfoPage, 3});
    form.Do({Act::TypeRRSLT, 0, 0, "40000"});  // outside 16 bits: refused when stored
    form.Do({Act::TypeReac, 1, 0, "9"});
    // The click first stores the panes into Vesna, who is still shown, and then fills them from
    // Brekka. In the other order Vesna's edits would end up in Brekka's record.
    Insides(form).table.GridClick(2);
    EXPECT_EQ(form.Current().basePage.lblName, "Brekka Stone");
    // The open page is kept per combatant: Vesna was left on page 3, while Brekka has her own,
    // page 0.
    EXPECT_EQ(form.Current().TabInfo, 0);
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_NE(prompter.messages[0].find("40000"), std::string::npos);
    // Players is indexed by import slot, starting at 1, and not by grid row; the two agree here
    // because Vesna also has the highest result.
    const Player& vesna = form.Current().roster.Players[1];
    // The refused box keeps its old 25, while the reaction typed beside it is stored as 9: one bad
    // value does not discard the others.
    EXPECT_EQ(vesna.RRSLT, 25);
    EXPECT_EQ(vesna.CurReactAugmented, 9);
    Insides(form).table.GridClick(1);
    EXPECT_EQ(form.Current().TabInfo, 3);  // reopens on the page last stored
    EXPECT_EQ(form.Current().initPage.txtReac[1], "9");
}

TEST_F(MainFormTest, XFerPCFillsEveryPageAndStorePCStoresThemAll) {
    LoadDemoDesk();
    Open({Demo("vesna_kroll.sr3"), Demo("brekka_stone.sr3")});
    Insides(form).table.GridClick(1);
    ASSERT_EQ(Insides(form).Pages().size(),
              13u);  // four TabPlayer pages, the damage monitors, eight TabInfo pages
    for (PageForm* page : Insides(form).Pages()) EXPECT_EQ(page->lblName, "Vesna Kroll");
    // The roller's write-back lands in the base page's pool box.
    static_cast<RollerHost&>(form).CP(3);
    EXPECT_EQ(form.Current().basePage.pools.CP, "3");
    // Every page is stored, also after one refused a box.
    const int16_t natural = form.Current().roster.Players[1].CurReactNatural;
    // 70000 is more than the 32767 an int16_t can hold. The valid 4 typed next shows whether
    // storing goes on after the refusal.
    form.Do({Act::TypeReac, 0, 0, "70000"});
    form.Do({Act::TypeInit, 1, 0, "4"});
    Insides(form).table.GridClick(2);
    // Comparing the whole list also proves that the bad box is reported once and that no other
    // page complains.
    EXPECT_EQ(prompter.messages,
              (std::vector<std::string>{"Natural Reaction: 70000 is outside -32768 to 32767; the "
                                        "old value " +
                                        std::to_string(natural) + " is kept."}));
    const Player& vesna = form.Current().roster.Players[1];
    EXPECT_EQ(vesna.CurReactNatural, natural);
    EXPECT_EQ(vesna.CurInitAugmented, 4);
    EXPECT_EQ(vesna.Name, "Vesna Kroll");
    for (PageForm* page : Insides(form).Pages()) EXPECT_EQ(page->lblName, "Brekka Stone");
}

// The state file and the Notes page's buttons run from the desk; the GM log keeps its lines.
TEST_F(MainFormTest, StateFileAndNoteCommandsRunFromTheDesk) {
    LoadDemoDesk();
    Open({Demo("vesna_kroll.sr3"), Demo("brekka_stone.sr3")});
    // Makes Vesna the acting combatant. The grenade command below is refused unless it is the
    // shown character's own turn.
    form.Run(MainCommand::TurnNext);
    ASSERT_EQ(form.Current().notesPage.lblName, "Vesna Kroll");
    form.Do({Act::TypeNotes, 0, 0, "Keep\nlow"});
    form.Do({Act::TypeNoteFileName, 0, 0, dir.File("vesna.txt")});
    form.Do({Act::NoteSave});
    ASSERT_TRUE(prompter.messages.empty());
    // A note takes one line in the file, so the line break inside it is written as the two
    // characters ^` and the line itself ends in CRLF.
    EXPECT_EQ(dir.Read("vesna.txt"), "Keep^`low\r\n");
    EXPECT_EQ(form.Current().roster.Players[1].NoteFileName, dir.File("vesna.txt"));
    form.Run(MainCommand::PlayerGrenade);
    EXPECT_EQ(form.GMLog().Use().lstGMinfo,
              std::vector<std::string>{"Vesna Kroll expended a grenade."});

    prompter.files = {dir.File("fight.srt")};
    EXPECT_TRUE(form.Run(MainCommand::FileSave));
    // The pane held a bare line feed; the roster has the break as CRLF after storing.
    EXPECT_EQ(form.Current().roster.Players[1].NotesText, "Keep\r\nlow");  // the panes were stored
    EXPECT_TRUE(StartsWith(dir.Read("fight.srt"), "[SystemState]\r\nNumPlayers= 2 \r\n"));
    form.Run(MainCommand::FileNew);
    EXPECT_EQ(CountPlayers(form.Current().roster), 0);
    prompter.files = {dir.File("fight.srt")};
    EXPECT_TRUE(form.Run(MainCommand::FileLoad));
    // The three dialogs are the import, the save and the load.
    ASSERT_EQ(prompter.dialogs.size(), 3u);
    EXPECT_EQ(prompter.dialogs[1].title, "Save State File");
    EXPECT_EQ(prompter.dialogs[2].title, "Open State File");
    EXPECT_EQ(CountPlayers(form.Current().roster), 2);
    EXPECT_EQ(Insides(form).table.lblPhase, "Beginning of turn: Phase 0");
    // After a load the last combatant is on display, as after an import of several files.
    for (PageForm* page : Insides(form).Pages()) EXPECT_EQ(page->lblName, "Brekka Stone");
    Insides(form).table.GridClick(1);
    EXPECT_EQ(form.Current().notesPage.lblName, "Vesna Kroll");
    // The ^` in the file has been turned back into a line break.
    EXPECT_EQ(form.Current().notesPage.txtNotes, "Keep\r\nlow");  // from her note file
    EXPECT_EQ(form.GMLog().Use().lstGMinfo,
              std::vector<std::string>{"Vesna Kroll expended a grenade."});
    EXPECT_TRUE(prompter.messages.empty());
}

// Inactive in the middle of a turn: the page shows 0 at once, the next Next's store-back
// keeps it, and the combatant does not act again this turn.
TEST_F(MainFormTest, InactiveMidTurnShowsTheZeroAndNeverActsAgain) {
    LoadDemoDesk();
    Open({Demo("vesna_kroll.sr3"), Demo("brekka_stone.sr3")});
    form.Run(MainCommand::TurnNext);
    ASSERT_EQ(form.Current().basePage.lblName, "Vesna Kroll");
    ASSERT_EQ(form.Current().initPage.txtRRSLT, "25");
    form.Do({Act::TypeReac, 1, 0, "8"});  // an edit in the panes survives the command
    form.Run(MainCommand::PlayerInactive);
    EXPECT_TRUE(form.Current().mnuPInactive);
    EXPECT_EQ(form.Current().initPage.txtRRSLT, "0");
    EXPECT_EQ(form.Current().initPage.txtReac[1], "8");
    // A reference into the live roster, not a copy, so the checks below see what each command
    // leaves there.
    const Player& vesna = form.Current().roster.Players[1];
    std::vector<std::string> actors;
    // The limit of 10 ends the loop if the end of the turn never comes, so a failure shows up as a
    // wrong list and not as a hang.
    for (int i = 0; i < 10 && Insides(form).table.lblPhase != "End of turn!"; ++i) {
        form.Run(MainCommand::TurnNext);
        actors.push_back(form.Current().basePage.lblName);
        // Each Next stores the panes before moving on. Had the page still shown 25, this would
        // write it back and let Vesna act again.
        EXPECT_EQ(vesna.RRSLT, 0);
    }
    // Brekka acts on 18 and on 8. The third entry is the click that ends the turn and leaves her
    // on display.
    EXPECT_EQ(actors, (std::vector<std::string>{"Brekka Stone", "Brekka Stone", "Brekka Stone"}));
    EXPECT_EQ(vesna.CurReactAugmented, 8);
    // Active again: a fresh roll, shown at once and kept by the next store-back.
    Insides(form).table.GridClick(FindOrderPos(Insides(form).table.Order, 1));
    // The same command toggles, so a second run brings the combatant back.
    form.Run(MainCommand::PlayerInactive);
    EXPECT_FALSE(form.Current().mnuPInactive);
    EXPECT_EQ(form.Current().initPage.txtRRSLT, PlainDecimal(vesna.RRSLT));
    EXPECT_GT(vesna.RRSLT, 0);
}

TEST_F(MainFormTest, PlayerCommandsFollowTheSelectedCombatant) {
    LoadDemoDesk();
    Open({Demo("vesna_kroll.sr3"), Demo("brekka_stone.sr3")});
    form.Run(MainCommand::TurnNext);   // Vesna acts
    Insides(form).table.GridClick(2);  // Brekka shown, not acting
    form.Run(MainCommand::PlayerDelay);
    // A refused command must leave the flag alone as well as give the message.
    EXPECT_FALSE(form.Current().mnuPDelay);
    EXPECT_EQ(prompter.LastMessage(), "Can only delay on that player's turn");
    // Unlike Delay, this works on whoever is shown, acting or not.
    form.Run(MainCommand::PlayerInactive);
    EXPECT_TRUE(form.Current().mnuPInactive);
    EXPECT_EQ(Insides(form).table.Grid.Colour(2), kRed);
    Insides(form).table.GridClick(1);
    // The menu flags belong to the combatant on display: Brekka is still inactive, but the mark
    // goes when Vesna is shown.
    EXPECT_FALSE(form.Current().mnuPInactive);
    form.Run(MainCommand::PlayerDelay);  // Vesna holds the action
    EXPECT_TRUE(form.Current().mnuPDelay);
    EXPECT_EQ(Insides(form).table.Grid.Colour(1), kYellow);

    // The command asks twice, first for a number and then for a choice, so both answers are queued
    // beforehand. Choice 0 is the first button, Join.
    prompter.inputs.push_back("2");
    prompter.choices.push_back(0);  // the copies join the turn in progress
    form.Run(MainCommand::PlayerMultiply);
    EXPECT_EQ(prompter.prompts.back(), " Enter number of additional copies needed");
    EXPECT_EQ(prompter.questions.back(),
              "Add them to the turn in progress? [Join] [New Turn] [Cancel]");
    // Two combatants plus two copies.
    EXPECT_EQ(CountPlayers(form.Current().roster), 4);
    // The copies share her roll and join right after her, before Brekka.
    EXPECT_EQ(GridName(3), "Vesna Kroll::2");

    form.Run(MainCommand::PlayerRemove);
    EXPECT_EQ(CountPlayers(form.Current().roster), 3);
    // 0 means that nobody is selected, since the import slots start at 1. The pages are blanked to
    // match.
    EXPECT_EQ(form.Current().roster.CurrentPCpointer, 0);
    EXPECT_EQ(form.Current().basePage.lblName, "");
    form.Run(MainCommand::FileNew);
    EXPECT_EQ(CountPlayers(form.Current().roster), 0);
    EXPECT_EQ(GridName(1), "");
}

TEST_F(MainFormTest, ToolbarKeysAndDisabledCommands) {
    LoadDemoDesk();
    EXPECT_FALSE(ToolbarClick("Bogus"));
    EXPECT_FALSE(ToolbarClick("next"));  // keys match exactly
    EXPECT_TRUE(ToolbarClick("Reset"));
    EXPECT_EQ(Insides(form).table.lblPhase, "Beginning of turn: Phase 0");
    // GM Screens opens a window: the window's own command.
    EXPECT_FALSE(form.Run(MainCommand::ViewGM));
    // Every toolbar key reaches a command.
    for (const ToolbarButton& button : MainToolbar()) {
        // The empty list cancels the loader. Nobody is imported, so the buttons that follow still
        // meet an empty desk, which the messages below depend on.
        if (std::string(button.Key) == "Open") prompter.fileLists.push_back({});
        if (std::string(button.Key) == "Multiply") continue;  // needs a combatant
        EXPECT_TRUE(ToolbarClick(button.Key)) << button.Key;
    }
    // With nobody selected the player buttons say why they do nothing.
    EXPECT_EQ(
        prompter.messages,
        (std::vector<std::string>{"Can only delay on that player's turn", "Must click on PC first",
                                  "Grenade attacks can only occur on that character's turn",
                                  "Grenade attacks can only occur on that character's turn",
                                  "Must click on PC first"}));
}

// A store whose file cannot be written, as the per-user settings are when their folder is
// read-only, a folder stands in their place, or the disk is full.
class UnwritableSettings : public testing::MemorySettings {
public:
    // Reports failure through the return value and hands the file and the reason back through the
    // pointers; both parts reappear in the message shown by Close.
    bool Written(std::string* file, std::string* why) override {
        *file = "/home/gm/.config/Tarnwick/Settings.conf";
        *why = "the file cannot be written";
        return false;
    }
};

TEST(WindowPlacement, AStoreThatCannotWriteItsFileSaysSoAtClose) {
    testing::ScriptedPrompter prompter;
    testing::ScriptedUniform random;
    UnwritableSettings store;
    MainForm form{prompter, random, store};
    // The placement is left, top, width and height in twips, and the flag tells whether the window
    // is minimised.
    form.Close({1440, 720, 9000, 7000}, false);
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(prompter.messages[0],
              "The window position could not be saved to "
              "/home/gm/.config/Tarnwick/Settings.conf (the file cannot be written); the previous "
              "one is kept.");
    form.Close({1, 2, 3, 4}, true);  // minimised: nothing is stored, nothing to say
    EXPECT_EQ(prompter.messages.size(), 1u);
}

TEST(WindowPlacement, StoredPositionFixedSizeAndMinimisedClose) {
    testing::MemorySettings store;
    // With an empty store the built-in placement is used.
    Placement first = OpeningPlacement(store);
    EXPECT_EQ(first.Left, 1000);
    EXPECT_EQ(first.Top, 1000);
    EXPECT_EQ(first.Width, 11730);
    EXPECT_EQ(first.Height, 8505);

    // The half twip checks that positions are kept as fractions and written with a decimal point.
    StoreMainPlacement(store, {1440, 720.5, 9000, 7000}, false);
    EXPECT_EQ(store.Get("Tarnwick", "Settings", "MainLeft"), "1440");
    EXPECT_EQ(store.Get("Tarnwick", "Settings", "MainTop"), "720.5");
    Placement back = OpeningPlacement(store);
    EXPECT_EQ(back.Left, 1440);
    EXPECT_EQ(back.Top, 720.5);
    EXPECT_EQ(back.Width, 11730);  // the stored size is ignored
    // The size is stored all the same, and LoadMainPlacement returns it; the fixed size comes from
    // OpeningPlacement.
    EXPECT_EQ(LoadMainPlacement(store).Width, 9000);

    StoreMainPlacement(store, {5, 5, 5, 5}, true);  // minimised: nothing stored
    EXPECT_EQ(LoadMainPlacement(store).Left, 1440);

    // Text that is no number and an empty entry both count as missing, so each coordinate falls
    // back to its default of 1000.
    store.Set("Tarnwick", "Settings", "MainLeft", "far left");
    store.Set("Tarnwick", "Settings", "MainTop", "");
    Placement odd = LoadMainPlacement(store);
    EXPECT_EQ(odd.Left, 1000);
    EXPECT_EQ(odd.Top, 1000);

    // An inch has 1440 twips, so at 96 pixels per inch one pixel is 15 twips: 1440 / 15 = 96 and
    // 11730 / 15 = 782.
    EXPECT_EQ(TwipsToPixels(1440, 96), 96);
    EXPECT_EQ(TwipsToPixels(11730, 96), 782);
    EXPECT_DOUBLE_EQ(PixelsToTwips(96, 96), 1440);
}

}  // namespace
}  // namespace tw
