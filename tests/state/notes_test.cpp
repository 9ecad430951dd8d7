/*
 * Checks the notes page and the game master's log without a window, while a ScriptedPrompter gives
 * the answers and records dialogs, prompts and messages. The page tests take text from the box
 * through an encoded file and back, and into a Player record; the log tests add lines, ask for
 * notes and print to a text file. Scripted answers are used up in order, so the calls in a test
 * must follow the order of its lists.
 */
#include "state/notes.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/dialog_folders.h"
#include "core/escaping.h"
#include "core/files.h"
#include "state/gm_log.h"
#include "state/notes_page.h"
#include "support/scripted_seams.h"
#include "support/temp_dir.h"

namespace tw::testing {
namespace {

namespace fs = std::filesystem;

TEST(NotesPage, TwoParagraphsComeBackThroughTheFile) {
    TempDir dir;
    ScriptedPrompter prompter;
    Player p;
    NotesPageForm page;
    page.txtNotes = "First paragraph\twith a TAB.\r\n\r\nSecond  one.";
    page.txtNoteFileName = dir.File("n.txt");
    ASSERT_TRUE(page.Save(&p, prompter));  // the box is filled: no dialog
    EXPECT_TRUE(prompter.dialogs.empty());
    // Encoding puts both paragraphs on one line: a blank becomes _, a TAB becomes ~ and a CR LF
    // becomes ^`. The two blanks in the second paragraph give two underscores, so the spacing
    // survives the way back.
    EXPECT_EQ(dir.Read("n.txt"), "First_paragraph~with_a_TAB.^`^`Second__one.\r\n");
    EXPECT_EQ(p.NoteFileName, dir.File("n.txt"));
    // Overwrites the box, so the last check can pass only if Load brought the text back from the
    // file.
    page.txtNotes = "changed";
    ASSERT_TRUE(page.Load(&p, prompter));
    EXPECT_EQ(page.txtNotes, "First paragraph\twith a TAB.\r\n\r\nSecond  one.");
}

TEST(NotesPage, EmptyBoxAsksWithTheTextFileDialog) {
    TempDir dir;
    ScriptedPrompter prompter;
    NotesPageForm page;
    page.txtNotes = "x";
    // The empty answer is Cancel for the first Save; the second Save gets a real path.
    prompter.files = {"", dir.File("chosen.txt")};
    EXPECT_FALSE(page.Save(nullptr, prompter));  // Cancel ends the command
    EXPECT_TRUE(page.txtNoteFileName.empty());
    EXPECT_TRUE(page.Save(nullptr, prompter));
    EXPECT_EQ(page.txtNoteFileName, dir.File("chosen.txt"));
    ASSERT_EQ(prompter.dialogs.size(), 2u);
    EXPECT_EQ(prompter.dialogs[1].filter, "Text Files (*.txt)|*.txt");
    EXPECT_EQ(prompter.dialogs[1].defaultExtension, "txt");
    EXPECT_TRUE(prompter.messages.empty());
}

TEST(NotesPage, LoadDecodesTheFirstLineAndFailsSilently) {
    TempDir dir;
    ScriptedPrompter prompter;
    NotesPageForm page;
    dir.Write("u.txt", "under_score\r\nsecond line ignored\r\n");
    page.txtNotes = "kept";
    // Neither a missing file nor a folder can be read as notes. Load returns false for both and
    // must leave the box as it was.
    for (std::string name : {"missing.txt", "folder"}) {
        fs::create_directories(dir.File("folder"));
        page.txtNoteFileName = dir.File(name);
        EXPECT_FALSE(page.Load(nullptr, prompter));
        EXPECT_EQ(page.txtNotes, "kept");
    }
    // With the name box empty Load has to ask, and this empty answer cancels it.
    prompter.files = {""};
    page.txtNoteFileName.clear();
    EXPECT_FALSE(page.Load(nullptr, prompter));
    EXPECT_EQ(page.txtNotes, "kept");
    page.txtNoteFileName = dir.File("u.txt");
    EXPECT_TRUE(page.Load(nullptr, prompter));
    EXPECT_EQ(page.txtNotes, "under score");
    EXPECT_TRUE(prompter.messages.empty());
}

TEST(NotesPage, FailedSaveNamesTheFileAndKeepsTheOldOne) {
    TempDir dir;
    ScriptedPrompter prompter;
    Player p;
    NotesPageForm page;
    page.txtNotes = "new";
    fs::create_directories(dir.File("folder.txt"));
    page.txtNoteFileName = dir.File("folder.txt");
    EXPECT_FALSE(page.Save(&p, prompter));
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_NE(prompter.messages[0].find("The note file " + dir.File("folder.txt")),
              std::string::npos);
    // The record takes a file name only from a save that worked, so it is still empty here.
    EXPECT_TRUE(p.NoteFileName.empty());
    page.txtNoteFileName = dir.File("nowhere/n.txt");
    EXPECT_FALSE(page.Save(&p, prompter));
    // The count runs on from the first failure, as the messages are not cleared in between.
    EXPECT_EQ(prompter.messages.size(), 2u);
}

TEST(NotesPage, FillShowsTheCombatantsOwnNoteFileAndTheViewSpeaksLF) {
    Player a;
    a.Name = "Ana";
    a.NotesText = "one\r\ntwo";
    NotesPageForm page;
    page.txtNoteFileName = "shared.txt";
    page.Fill(a, nullptr);
    EXPECT_EQ(page.lblName, "Ana");
    EXPECT_EQ(page.NotesViewText(), "one\ntwo");
    // Ana has no note file: the box is empty, so a Save asks instead of writing another's file.
    EXPECT_EQ(page.txtNoteFileName, "");
    a.NoteFileName = "ana.txt";
    page.Fill(a, nullptr);
    EXPECT_EQ(page.txtNoteFileName, "ana.txt");
    // Mixed line ends on purpose: the lone LF gains a CR, while the CR LF must not gain a second
    // one.
    page.EditNotes("three\nfour\r\nfive");
    Player b;
    ScriptedPrompter prompter;
    EXPECT_TRUE(page.Store(b, prompter));
    EXPECT_EQ(b.NotesText, "three\r\nfour\r\nfive");
}

TEST(GMLog, AddNoteAddsTheAnswerAlsoWhenEmpty) {
    ScriptedPrompter prompter;
    GMDesk gm;
    // The log comes into being with its first line, not with the GMDesk object.
    EXPECT_FALSE(gm.Exists());
    gm.AddLine("Ana expended a grenade.");
    EXPECT_TRUE(gm.Exists());
    prompter.inputs = {"Ambush at the bridge", ""};
    gm.AddNote(prompter);
    gm.AddNote(prompter);  // Cancel answers the empty text
    EXPECT_EQ(prompter.prompts, (std::vector<std::string>{" Enter your note", " Enter your note"}));
    EXPECT_EQ(gm.Use().lstGMinfo,
              (std::vector<std::string>{"Ana expended a grenade.", "Ambush at the bridge", ""}));
}

TEST(GMLog, PrintWritesTheLogToTheTextFileTheGameMasterPicks) {
    TempDir dir;
    // Dialog folders are remembered outside the test's own objects, so they are cleared here and
    // again at the end. Otherwise the start folder checked below could depend on an earlier test.
    ForgetDialogFolders();
    SetDialogCharacterFolder(dir.Path());
    ScriptedPrompter prompter;
    GMDesk gm;
    gm.AddLine("Ana expended a grenade.");
    gm.AddLine("");
    gm.AddLine("Reload:Kestrel\t9M");
    prompter.files = {"", dir.File("log.txt")};
    EXPECT_FALSE(gm.Print(prompter));  // Cancel writes nothing
    EXPECT_TRUE(fs::is_empty(dir.Path()));
    EXPECT_TRUE(gm.Print(prompter));
    // Unlike a note file, the printed log is not encoded: the empty line, the blanks and the TAB
    // stand as they are.
    EXPECT_EQ(dir.Read("log.txt"), "Ana expended a grenade.\r\n\r\nReload:Kestrel\t9M\r\n");
    ASSERT_EQ(prompter.dialogs.size(), 2u);
    EXPECT_EQ(prompter.dialogs[0].title, "Print to File");
    EXPECT_EQ(prompter.dialogs[0].filter, "Text Files (*.txt)|*.txt");
    EXPECT_EQ(prompter.dialogs[0].defaultExtension, "txt");
    EXPECT_EQ(prompter.dialogs[0].startFolder, dir.Path());
    EXPECT_TRUE(prompter.messages.empty());

    // A path that cannot be written says so and leaves what is there.
    fs::create_directories(dir.File("folder.txt"));
    prompter.files = {dir.File("folder.txt")};
    EXPECT_FALSE(gm.Print(prompter));
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_NE(prompter.messages[0].find("could not be written to " + dir.File("folder.txt")),
              std::string::npos)
        << prompter.messages[0];
    EXPECT_TRUE(fs::is_directory(dir.File("folder.txt")));
    ForgetDialogFolders();
}

}  // namespace
}  // namespace tw::testing
