// The fight file and the autosave: a fight read back is equal field for field, a file that is
// not a whole fight is refused and kept aside, and the start-up question and the clean exit.

#include "desk/fight_file.h"

#include <gtest/gtest.h>

#include "core/dialog_folders.h"
#include "core/files.h"
#include "core/paths.h"
#include "core/random.h"
#include "desk/autosave.h"
#include "desk/main_form.h"
#include "desk/start_script.h"
#include "support/demo_desk.h"
#include "support/scripted_seams.h"
#include "support/temp_dir.h"

namespace tw {
namespace {

using testing::Demo;

class FightFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        form.Options().SR3Dir = JoinPath(TARNWICK_EXAMPLES, "sr3");
        form.Options().DatDir = JoinPath(TARNWICK_EXAMPLES, "data");
        form.Load();
        form.Do({Act::Drop,
                 0,
                 0,
                 "",
                 {Demo("vesna_kroll.sr3"), Demo("Bog Lurker.sr3"), Demo("orrin_talmadge.sr3")}});
        // A fight in the middle of a turn: damage, a grenade pending, typed notes not stored,
        // a roll in the roller, a rocket for the end of the turn, bytes of every kind.
        form.Do({Act::Menu, static_cast<int>(MainCommand::TurnNext)});
        form.Do({Act::Menu, static_cast<int>(MainCommand::PlayerGrenade)});
        form.Do({Act::Menu, static_cast<int>(MainCommand::PlayerRocket)});
        form.Do({Act::Damage, static_cast<int>(DamageButton::S), kStunTrack});
        form.Do({Act::Menu, static_cast<int>(MainCommand::TurnNext)});
        form.Do({Act::TypeNotes, 0, 0, "Back\\slash \xe9t\xe9\nsecond line\ttab"});
        form.Do({Act::RollerRoll});
        form.Do({Act::Menu, static_cast<int>(MainCommand::PlayerHideBoard)});  // off the board
        prompter.messages.clear();
    }

    testing::ScriptedPrompter prompter;
    ClockUniformSource random{7};
    testing::MemorySettings store;
    MainForm form{prompter, random, store};
    testing::TempDir dir;
};

TEST_F(FightFileTest, AFightReadBackIsEqualFieldForField) {
    const std::string text = FightText(form.Current());
    EXPECT_EQ(text.rfind(std::string(kFightFileHeader) + "\r\n", 0), 0u);
    Fight read;
    std::string error;
    ASSERT_TRUE(ParseFight(text, read, &error)) << error;
    EXPECT_TRUE(read == form.Current());
    EXPECT_EQ(read.table.State.SeqNum, form.Current().table.State.SeqNum);
    EXPECT_EQ(FightText(read), text);

    const std::string path = dir.File("fight.fight");
    ASSERT_TRUE(WriteFightFile(path, form.Current(), &error)) << error;
    Fight fromFile;
    ASSERT_TRUE(ReadFightFile(path, fromFile, &error)) << error;
    EXPECT_TRUE(fromFile == form.Current());
}

TEST_F(FightFileTest, AFileFromBeforeHideConditionsReadsWithNobodysConditionsHidden) {
    form.Do({Act::Menu, static_cast<int>(MainCommand::PlayerHideConditions)});
    ASSERT_TRUE(form.Current().mnuPHideConditions);
    const std::string text = FightText(form.Current());
    Fight read;
    std::string error;
    ASSERT_TRUE(ParseFight(text, read, &error)) << error;
    EXPECT_TRUE(read == form.Current());

    // The same fight as a file of the first version writes it: without the added lines.
    std::string older;
    size_t lines = 0, dropped = 0;
    for (size_t at = 0; at < text.size();) {
        const size_t end = text.find('\n', at) + 1;
        const std::string line = text.substr(at, end - at);
        ++lines;
        if (line.find(".HideConditions=") != std::string::npos ||
            line.rfind("mnuPHideConditions=", 0) == 0)
            ++dropped;
        else
            older += line;
        at = end;
    }
    ASSERT_EQ(dropped, static_cast<size_t>(kMaxSlot + 1 + 1));  // every slot, the check mark
    ASSERT_LT(dropped, lines);
    Fight old;
    ASSERT_TRUE(ParseFight(older, old, &error)) << error;
    Fight expected = form.Current();
    for (Player& p : expected.roster.Players) p.HideConditions = false;
    expected.mnuPHideConditions = false;
    EXPECT_TRUE(old == expected);
    EXPECT_FALSE(old == form.Current());

    // Only the added fields may be missing: any other line missing is still refused.
    const size_t hideBoard = older.find("roster.Players[1].HideBoard=");
    ASSERT_NE(hideBoard, std::string::npos);
    const std::string cut =
        older.substr(0, hideBoard) + older.substr(older.find('\n', hideBoard) + 1);
    EXPECT_FALSE(ParseFight(cut, old, &error));
    EXPECT_EQ(error.rfind("line ", 0), 0u) << error;
}

TEST_F(FightFileTest, ATextThatIsNotAWholeFightIsRefusedAndNothingIsKept) {
    const std::string text = FightText(form.Current());
    const size_t name = text.find("roster.Players[1].Name=");
    const size_t phase = text.find("table.State.PhaseCnt=");
    ASSERT_NE(name, std::string::npos);
    struct Case {
        const char* what;
        std::string text;
        const char* error;  // the start of the error
    } cases[] = {
        {"empty", "", "not a fight file"},
        {"another version", "Tarnwick fight 0\r\n" + text.substr(text.find('\n') + 1),
         "not a fight file"},
        {"cut short", text.substr(0, name), "the file ends before roster.Players[1].Name"},
        {"a field out of order", text.substr(0, name) + "roster.Players[1].Delay=0\r\n", "line "},
        {"a number out of range", text.substr(0, phase) + "table.State.PhaseCnt=70000\r\n",
         "line "},
        {"a word for a number", text.substr(0, phase) + "table.State.PhaseCnt=two\r\n", "line "},
        {"a bad escape", text.substr(0, name) + "roster.Players[1].Name=a\\q\r\n", "line "},
        {"a list longer than the file",
         text.substr(0, text.find("roster.Players[1].ArmorList#=")) +
             "roster.Players[1].ArmorList#=999999999\r\n",
         "line "},
        {"more after the end", text + "extra\r\n", "line "},
    };
    for (const Case& c : cases) {
        Fight read = form.Current();
        read.TabInfo = 5;
        const Fight kept = read;
        std::string error;
        EXPECT_FALSE(ParseFight(c.text, read, &error)) << c.what;
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.what << ": " << error;
        EXPECT_TRUE(read == kept) << c.what;
    }
    Fight read;
    std::string error;
    EXPECT_FALSE(ReadFightFile(dir.Path(), read, &error));  // a folder
    EXPECT_EQ(error, ReadFailureText(ReadFailure::NotAFile));
}

TEST_F(FightFileTest, TheRestoreQuestionBringsBackTheFightOrKeepsTheFileAside) {
    const std::string folder = dir.Path();
    const std::string autosave = AutosavePath(folder, 1);
    Fight fight;
    // Nothing left: no question.
    EXPECT_EQ(OfferRestore(autosave, "2026-12-21 093000", prompter, fight), Restore::None);
    EXPECT_TRUE(prompter.questions.empty());

    ASSERT_TRUE(WriteFightFile(autosave, form.Current()));
    prompter.yesNo = {true};
    EXPECT_EQ(OfferRestore(autosave, "2026-12-21 093000", prompter, fight), Restore::Restored);
    EXPECT_EQ(
        prompter.questions,
        std::vector<std::string>{"Restore the fight that was running when Tarnwick last closed?"});
    EXPECT_TRUE(fight == form.Current());
    EXPECT_TRUE(FileExists(autosave));  // until this run writes its own

    prompter.yesNo = {false};
    Fight untouched;
    EXPECT_EQ(OfferRestore(autosave, "2026-12-21 093000", prompter, untouched), Restore::Declined);
    EXPECT_FALSE(FileExists(autosave));
    const std::string aside = JoinPath(folder, "autosave kept 2026-12-21 093000.fight");
    EXPECT_TRUE(FileExists(aside));
    EXPECT_TRUE(untouched == Fight());
    // The No says where the fight went and how it comes back.
    ASSERT_EQ(prompter.messages, std::vector<std::string>{KeptAsideText(aside)});
    EXPECT_NE(prompter.messages[0].find(aside), std::string::npos);
    EXPECT_NE(prompter.messages[0].find("Open Fight"), std::string::npos);
    EXPECT_EQ(DialogStartFolder(FileKind::Fight), folder);
    prompter.messages.clear();

    // Unreadable: one message naming the file, kept aside beside the first, no question.
    ASSERT_TRUE(WriteAllAtomic(autosave, "Tarnwick fight 1\r\nroster=?\r\n"));
    EXPECT_EQ(OfferRestore(autosave, "2026-12-21 093000", prompter, untouched),
              Restore::Unreadable);
    ASSERT_EQ(prompter.messages.size(), 1u);
    const std::string second = JoinPath(folder, "autosave kept 2026-12-21 093000 (2).fight");
    EXPECT_EQ(prompter.messages[0], "The autosave " + autosave +
                                        " cannot be read (line 2: expected "
                                        "roster.Players[0].Name). It was kept as " +
                                        second + ". Tarnwick starts with an empty fight.");
    EXPECT_TRUE(FileExists(second));
    EXPECT_EQ(prompter.questions.size(), 2u);
}

TEST_F(FightFileTest, ACleanExitKeepsTheLastFightWhichReopenBringsBackAsOneStep) {
    const std::string folder = dir.Path();
    const std::string autosave = AutosavePath(folder, 2);
    EXPECT_EQ(autosave, JoinPath(folder, "autosave-2.fight"));
    EXPECT_EQ(AutosaveLockPath(folder, 1), JoinPath(folder, "tarnwick.lock"));
    ASSERT_TRUE(WriteFightFile(autosave, form.Current()));
    const Fight last = form.Current();
    ASSERT_TRUE(KeepLastFight(autosave, LastFightPath(folder), last));
    EXPECT_FALSE(FileExists(autosave));

    form.SetLastFightPath(LastFightPath(folder));
    form.Do({Act::Menu, static_cast<int>(MainCommand::FileNew)});
    ASSERT_FALSE(form.Current() == last);
    const Fight empty = form.Current();
    form.Do({Act::Menu, static_cast<int>(MainCommand::FileReopen)});
    EXPECT_TRUE(form.Current() == last);
    EXPECT_TRUE(prompter.messages.empty());
    EXPECT_EQ(form.Steps().UndoName(), "Reopen Last Fight");
    form.Do({Act::Menu, static_cast<int>(MainCommand::EditUndo)});
    EXPECT_TRUE(form.Current() == empty);

    form.SetLastFightPath(JoinPath(folder, "none.fight"));
    form.Do({Act::Menu, static_cast<int>(MainCommand::FileReopen)});
    EXPECT_EQ(prompter.messages, std::vector<std::string>{"There is no last fight to reopen."});
    EXPECT_TRUE(form.Current() == empty);
}

TEST(StartScriptTest, ReadsAnswersActionsAndTheDumpAndRefusesAnythingElse) {
    testing::TempDir dir;
    const std::string path = dir.File("script.txt");
    ASSERT_TRUE(
        WriteLinesAtomic(path, {"yes", "Drop /x/a b.sr3", "", "Menu mnuTNext", "Toolbar Next",
                                "Grid 2", "Damage 1 0", "Dump /x/out.fight", "Quit"}));
    StartScript script;
    std::string error;
    ASSERT_TRUE(ReadStartScript(path, script, &error)) << error;
    EXPECT_EQ(script.answers, std::deque<bool>{true});
    ASSERT_EQ(script.actions.size(), 5u);
    EXPECT_EQ(script.actions[0].paths, std::vector<std::string>{"/x/a b.sr3"});
    EXPECT_EQ(script.actions[1].a, static_cast<int>(MainCommand::TurnNext));
    // The toolbar's key names the command its button sends.
    EXPECT_EQ(script.actions[2].act, Act::Menu);
    EXPECT_EQ(script.actions[2].a, static_cast<int>(MainCommand::TurnNext));
    EXPECT_EQ(script.actions[3].a, 2);
    EXPECT_EQ(script.actions[4].b, 0);
    EXPECT_EQ(script.dumpPath, "/x/out.fight");
    EXPECT_TRUE(script.quit);
    for (const char* bad : {"Menu mnuNothing", "Toolbar next", "Grid x", "Damage 1", "rm -rf /"}) {
        ASSERT_TRUE(WriteLinesAtomic(path, {bad}));
        StartScript refused;
        EXPECT_FALSE(ReadStartScript(path, refused, &error)) << bad;
        EXPECT_EQ(error, path + ", line 1: not understood");
    }
}

}  // namespace
}  // namespace tw
