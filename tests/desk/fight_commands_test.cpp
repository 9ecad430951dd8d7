// Open Fight, Save Fight and Save Fight As on the desk: a mid-turn fight comes back whole, a
// file that is not a whole fight is refused with the desk as it was, the title bar names the
// open fight; and Load State File's Replace or Add on a desk with combatants.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "core/dialog_folders.h"
#include "core/files.h"
#include "core/paths.h"
#include "core/random.h"
#include "desk/desk_insides.h"
#include "desk/fight_file.h"
#include "desk/main_form.h"
#include "support/demo_desk.h"
#include "support/scripted_seams.h"
#include "support/temp_dir.h"

namespace tw {
namespace {

using testing::Demo;
using testing::LoadDemoDesk;
using C = MainCommand;

class FightCommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ForgetDialogFolders();
        LoadDemoDesk(form);
        form.Do({Act::Drop,
                 0,
                 0,
                 "",
                 {Demo("vesna_kroll.sr3"), Demo("Bog Lurker.sr3"), Demo("orrin_talmadge.sr3")}});
        // Mid-turn: a pass under way, damage, a grenade pending, notes typed, a page on show.
        Menu(C::TurnNext);
        Menu(C::PlayerGrenade);
        form.Do({Act::Damage, static_cast<int>(DamageButton::S), kStunTrack});
        Menu(C::TurnNext);
        form.Do({Act::TypeNotes, 0, 0, "Watch the door\nsecond line"});
        form.Do({Act::InfoPage, 2});
        form.Do({Act::PlayerPage, 3});
        prompter.messages.clear();
    }
    void Menu(C command) { form.Do({Act::Menu, static_cast<int>(command)}); }
    // The fight file's lines: a difference shows as the fields that differ.
    static std::vector<std::string> Lines(const Fight& fight) {
        std::vector<std::string> lines;
        std::istringstream in(FightText(fight));
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    static std::string Title(const std::string& name, bool marked) {
        return (marked ? "*" : "") + name + " \x97 Tarnwick";
    }

    testing::ScriptedPrompter prompter;
    ClockUniformSource random{11};
    testing::MemorySettings store;
    MainForm form{prompter, random, store};
    testing::TempDir dir;
};

TEST_F(FightCommandsTest, AMidTurnFightWithNotesComesBackFieldForField) {
    EXPECT_EQ(form.WindowTitle(), "Tarnwick");
    EXPECT_TRUE(form.FightModified());
    const std::string path = dir.File("Ambush at the Docks.fight");
    const size_t steps = form.Steps().UndoCount();
    const Fight beforeSave = form.Current();
    prompter.files = {dir.File("Ambush at the Docks")};  // typed without the extension
    Menu(C::FileSaveFight);                              // no file yet: as Save Fight As
    ASSERT_EQ(prompter.dialogs.size(), 1u);
    EXPECT_EQ(prompter.dialogs[0].filter, "Tarnwick Fight (*.fight)|*.fight");
    EXPECT_EQ(prompter.dialogs[0].defaultExtension, "fight");
    ASSERT_TRUE(FileExists(path));
    EXPECT_EQ(form.FightPath(), path);
    EXPECT_EQ(form.WindowTitle(), Title("Ambush at the Docks", false));
    EXPECT_EQ(form.Steps().UndoCount(), steps) << "a save is no step";
    EXPECT_TRUE(form.Current() == beforeSave) << "a save changes nothing on the desk";
    const Fight saved = form.Current();
    ASSERT_EQ(saved.notesPage.txtNotes, "Watch the door\r\nsecond line");
    ASSERT_GE(saved.table.State.SeqNum, 2);

    Menu(C::FileNew);
    EXPECT_EQ(form.WindowTitle(), Title("Ambush at the Docks", true));
    prompter.saveAnswers = {SaveAnswer::Discard};
    prompter.files = {path};
    Menu(C::FileOpenFight);
    EXPECT_EQ(prompter.questions, std::vector<std::string>{"Save the fight on the desk first?"});
    EXPECT_EQ(prompter.dialogs.back().title, "Open Fight");
    EXPECT_EQ(prompter.dialogs.back().startFolder, dir.Path()) << "where it was saved";
    EXPECT_EQ(Lines(form.Current()), Lines(saved));
    EXPECT_TRUE(form.Current() == saved);
    EXPECT_EQ(Insides(form).table.lblPhase, saved.table.lblPhase);
    EXPECT_EQ(form.WindowTitle(), Title("Ambush at the Docks", false));
    EXPECT_FALSE(form.FightModified());

    // One step: Undo gives back the desk it replaced, Redo the fight again.
    EXPECT_EQ(form.Steps().UndoName(), "Open Fight");
    Menu(C::EditUndo);
    EXPECT_EQ(form.Current().roster.UsedSlots().size(), 0u);
    EXPECT_TRUE(form.FightModified());
    Menu(C::EditRedo);
    EXPECT_TRUE(form.Current() == saved);

    // Save Fight writes to the file last opened, without a dialog.
    const size_t dialogs = prompter.dialogs.size();
    Menu(C::TurnNext);
    EXPECT_EQ(form.WindowTitle(), Title("Ambush at the Docks", true));
    Menu(C::FileSaveFight);
    EXPECT_EQ(prompter.dialogs.size(), dialogs);
    EXPECT_EQ(form.WindowTitle(), Title("Ambush at the Docks", false));
    Fight reread;
    ASSERT_TRUE(ReadFightFile(path, reread));
    EXPECT_TRUE(reread == form.Current());
    EXPECT_TRUE(prompter.messages.empty());
}

TEST_F(FightCommandsTest, ABrokenOrOtherVersionFileIsRefusedByNameAndLineTheDeskAsItWas) {
    prompter.files = {dir.File("good.fight")};
    Menu(C::FileSaveFightAs);
    ASSERT_TRUE(FileExists(dir.File("good.fight")));
    std::string text = FightText(form.Current());
    // The roster's places made a value of the wrong kind; the header of another version.
    const size_t places = text.find("roster.Players[]=");
    ASSERT_NE(places, std::string::npos);
    const std::string broken = text.substr(0, places) + "roster.Players[]=many\r\n" +
                               text.substr(text.find("\r\n", places) + 2);
    size_t placesLine = 1;
    for (size_t at = text.find("\r\n"); at < places; at = text.find("\r\n", at + 2)) ++placesLine;
    const std::string otherVersion = "Tarnwick fight 999" + text.substr(text.find("\r\n"));
    struct Case {
        std::string file, bytes, line;
    };
    for (const Case& c :
         {Case{"broken.fight", broken, "line " + std::to_string(placesLine) + ":"},
          Case{"newer.fight", otherVersion, "line 1"}, Case{"empty.fight", "", "line 1"}}) {
        SCOPED_TRACE(c.file);
        const std::string path = dir.Write(c.file, c.bytes);
        Menu(C::TurnNext);  // an unsaved change: the question comes first
        const Fight before = form.Current();
        const size_t steps = form.Steps().UndoCount();
        prompter.saveAnswers = {SaveAnswer::Discard};
        prompter.files = {path};
        Menu(C::FileOpenFight);
        ASSERT_EQ(prompter.messages.size(), 1u);
        const std::string& m = prompter.messages[0];
        EXPECT_NE(m.find(path), std::string::npos) << m;
        EXPECT_NE(m.find(c.line), std::string::npos) << m;
        EXPECT_TRUE(form.Current() == before);
        EXPECT_EQ(form.Steps().UndoCount(), steps);
        EXPECT_EQ(form.FightPath(), dir.File("good.fight"));
        EXPECT_EQ(form.WindowTitle(), Title("good", true));
        prompter.messages.clear();
    }
}

TEST_F(FightCommandsTest, TheSaveFirstQuestionCancelsOrSavesBeforeOpening) {
    prompter.files = {dir.File("first.fight")};
    Menu(C::FileSaveFightAs);
    const Fight first = form.Current();
    Menu(C::FileNew);
    Insides(form).ImportFiles({Demo("brekka_stone.sr3")});
    const Fight second = form.Current();
    ASSERT_EQ(second.roster.UsedSlots().size(), 1u);

    // Cancel: no dialog, nothing changes.
    const size_t dialogs = prompter.dialogs.size();
    prompter.saveAnswers = {SaveAnswer::Cancel};
    Menu(C::FileOpenFight);
    EXPECT_EQ(prompter.dialogs.size(), dialogs);
    EXPECT_TRUE(form.Current() == second);

    // Save: the desk goes to its file first (the one last saved), then the other opens.
    prompter.saveAnswers = {SaveAnswer::Save};
    prompter.files = {dir.File("first.fight")};
    Menu(C::FileOpenFight);
    EXPECT_EQ(prompter.dialogs.size(), dialogs + 1) << "Save wrote without a dialog";
    // The second fight was saved over the first, and is what opened.
    Fight inFile;
    ASSERT_TRUE(ReadFightFile(dir.File("first.fight"), inFile));
    EXPECT_EQ(Lines(form.Current()), Lines(inFile));
    ASSERT_EQ(form.Current().roster.UsedSlots().size(), 1u);
    EXPECT_EQ(form.Current().roster.Current().Name, "Brekka Stone");
    // No unsaved change: no question.
    prompter.files = {dir.File("first.fight")};
    Menu(C::FileOpenFight);
    EXPECT_EQ(prompter.questions.size(), 2u);
    EXPECT_FALSE(form.Current() == first);
    EXPECT_TRUE(prompter.messages.empty());
}

TEST_F(FightCommandsTest, LoadStateFileOnADeskWithCombatantsAsksReplaceOrAdd) {
    const std::string state = dir.File("docks.srt");
    prompter.files = {state};
    Menu(C::FileSave);
    ASSERT_TRUE(FileExists(state));
    const Fight before = form.Current();
    const std::string question =
        "Replace the combatants on the desk with the saved ones, or add them to the fight? "
        "[Replace] [Add] [Cancel]";

    prompter.files = {state};
    prompter.choices = {2};  // Cancel
    Menu(C::FileLoad);
    EXPECT_EQ(prompter.questions, std::vector<std::string>{question});
    EXPECT_TRUE(form.Current() == before);

    prompter.files = {state};
    prompter.choices = {1, 1};  // Add: beside the three on the desk, in a new turn
    Menu(C::FileLoad);
    EXPECT_EQ(prompter.questions.back(),
              "Add them to the turn in progress? [Join] [New Turn] [Cancel]");
    EXPECT_EQ(form.Current().roster.UsedSlots().size(), 6u);

    prompter.files = {state};
    prompter.choices = {0};  // Replace: File New, then the load
    Menu(C::FileLoad);
    ASSERT_EQ(form.Current().roster.UsedSlots().size(), 3u);
    std::vector<std::string> names;
    for (int slot : form.Current().roster.UsedSlots())
        names.push_back(form.Current().roster.Players[slot].Name);
    std::vector<std::string> saved;
    for (int slot : before.roster.UsedSlots()) saved.push_back(before.roster.Players[slot].Name);
    std::sort(names.begin(), names.end());
    std::sort(saved.begin(), saved.end());
    EXPECT_EQ(names, saved);
    EXPECT_EQ(form.Steps().UndoName(), "Load State File");

    // An empty desk takes the file without a question.
    Menu(C::FileNew);
    prompter.files = {state};
    Menu(C::FileLoad);
    EXPECT_EQ(form.Current().roster.UsedSlots().size(), 3u);
    EXPECT_EQ(prompter.questions.size(), 4u);
    EXPECT_TRUE(prompter.messages.empty());
}

}  // namespace
}  // namespace tw
