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
using testing::LoadDemoDesk;

class FightFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        LoadDemoDesk(form);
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
    // GoogleTest builds a new fixture for each test, so no test sees another's files.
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
    // Writing the read fight again must give the same bytes, which would also show a written field
    // that equality does not compare.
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
    // every combatant's slot, the check mark
    ASSERT_EQ(dropped, form.Current().roster.UsedSlots().size() + 1);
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

// What is there is written: the empty places of the roster's slots and the sheets are not, so
// the file of an empty desk is a few kilobytes; lines of a later version (keys this one does
// not know) are passed over; a file of the first version, which wrote every place, still reads.
TEST_F(FightFileTest, OnlyWhatIsThereIsWrittenAndOtherVersionsRead) {
    const std::string text = FightText(form.Current());
    EXPECT_NE(text.find("roster.Players[1].Name=Vesna Kroll\r\n"), std::string::npos);
    EXPECT_EQ(text.find("roster.Players[4]."), std::string::npos);  // three combatants
    EXPECT_EQ(text.find("roster.Players[100]."), std::string::npos);
    EXPECT_LT(FightText(Fight()).size(), 10u * 1024u);

    std::string later = text;
    const std::string hide = "roster.Players[1].HideBoard=";
    const size_t after = later.find("\r\n", later.find(hide)) + 2;
    later.insert(after, "roster.Players[1].Aura#=1\r\nroster.Players[1].Aura[0].Name=Glowing\r\n");
    later.insert(later.rfind("end\r\n"), "boardTheme=dark\r\n");
    Fight read;
    std::string error;
    ASSERT_TRUE(ParseFight(later, read, &error)) << error;
    EXPECT_TRUE(read == form.Current());

    Fight first;
    ASSERT_TRUE(
        ReadFightFile(JoinPath(TARNWICK_FIXTURES, "fight/first_version.fight"), first, &error))
        << error;
    EXPECT_EQ(first.roster.Players[1].Name, "Vesna Kroll");
    EXPECT_EQ(first.roster.Players[2].Name, "Brekka Stone");
    EXPECT_FALSE(first.roster.Players[3].Used());
    EXPECT_EQ(first.table.State.SeqNum, 2);
    EXPECT_TRUE(first.gmLog.lstGMinfo.empty());
    Fight again;
    ASSERT_TRUE(ParseFight(FightText(first), again, &error)) << error;
    EXPECT_TRUE(again == first);
}

// The packed form the undo levels keep: a fight (but its sheets) and each record read back
// equal, negative numbers, every byte and an empty record included; a cut piece is refused.
TEST_F(FightFileTest, APackedFightAndRecordReadBackEqual) {
    Fight fight = form.Current();
    fight.roster.Players[2].CurDamStun = -32768;
    fight.roster.Players[2].NotesText = std::string("\0\x01\xff\\=\r\n", 8);
    fight.roller.damagePower = -7;
    Fight back;
    back.sheets = fight.sheets;
    ASSERT_TRUE(UnpackFight(PackedFight(fight), back));
    EXPECT_TRUE(back == fight);
    for (const Player& record : {fight.roster.Players[2], Player()}) {
        Player read;
        read.Name = "left over";
        ASSERT_TRUE(UnpackRecord(PackedRecord(record), read));
        EXPECT_TRUE(read == record);
    }
    const std::string packed = PackedRecord(fight.roster.Players[2]);
    Player cut;
    EXPECT_FALSE(UnpackRecord(std::string_view(packed).substr(0, packed.size() / 2), cut));
}

TEST_F(FightFileTest, ATextThatIsNotAWholeFightIsRefusedAndNothingIsKept) {
    const std::string text = FightText(form.Current());
    // Cut points for the spoiled texts: substr up to one of them keeps a valid beginning, so the
    // parser gets as far as the chosen field before it fails. Were the name missing, npos would
    // keep the whole text and nothing would be cut.
    const size_t name = text.find("roster.Players[1].Name=");
    const size_t phase = text.find("table.State.PhaseCnt=");
    ASSERT_NE(name, std::string::npos);
    // The error is compared by its beginning, because the rest can hold a line number that depends
    // on the fight. The huge list count must be refused although no rows follow it, and one extra
    // line after a complete fight is refused too.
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
        // The spoiled texts are made from this same fight, so values half read from them would
        // look unchanged; a different TabInfo makes a reset or overwritten target visible.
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
    form.GMLog().AddLine("Reload:Kestrel\t9M");
    prompter.inputs = {"The docks"};
    form.GMLog().AddNote(prompter);
    ASSERT_TRUE(WriteFightFile(autosave, form.Current()));
    const Fight last = form.Current();
    ASSERT_TRUE(KeepLastFight(autosave, LastFightPath(folder), last));
    EXPECT_FALSE(FileExists(autosave));

    form.SetLastFightPath(LastFightPath(folder));
    form.Do({Act::Menu, static_cast<int>(MainCommand::FileNew)});
    ASSERT_FALSE(form.Current() == last);
    prompter.inputs = {"A new fight"};
    form.GMLog().AddNote(prompter);
    const Fight empty = form.Current();
    form.Do({Act::Menu, static_cast<int>(MainCommand::FileReopen)});
    EXPECT_TRUE(form.Current() == last);
    // The log comes back with the fight, the note still the game master's.
    const std::vector<std::string>& log = form.GMLog().Use().lstGMinfo;
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(log.end() - 2, log.end()),
              (std::vector<std::string>{"Reload:Kestrel\t9M", "The docks"}));
    EXPECT_EQ(form.GMLog().Use().kept.back(), true);
    EXPECT_EQ(form.GMLog().Use().kept[log.size() - 2], false);
    EXPECT_TRUE(form.LastChanges().gmLog);
    EXPECT_TRUE(prompter.messages.empty());
    EXPECT_EQ(form.Steps().UndoName(), "Reopen Last Fight");
    form.Do({Act::Menu, static_cast<int>(MainCommand::EditUndo)});
    EXPECT_TRUE(form.Current() == empty);

    form.SetLastFightPath(JoinPath(folder, "none.fight"));
    form.Do({Act::Menu, static_cast<int>(MainCommand::FileReopen)});
    EXPECT_EQ(prompter.messages, std::vector<std::string>{"There is no last fight to reopen."});
    EXPECT_TRUE(form.Current() == empty);
}

// The autosave's notices: a failure said once however many writes fail, the first write that
// succeeds after it said too, nothing while all is well.
TEST(AutosaveWatchTest, AFailureIsSaidOnceAndTheWriteThatSucceedsAgainIsSaid) {
    AutosaveWatch watch("/home/j\xf6rg/.local/share/Tarnwick");
    EXPECT_EQ(watch.Written(true, ""), "");
    const std::string failed = watch.Written(false, "No space left on device");
    EXPECT_EQ(failed,
              "The autosave cannot be written to /home/j\xf6rg/.local/share/Tarnwick (No space "
              "left on device); your fight is kept in memory. Tarnwick tries again at the next "
              "change.");
    EXPECT_TRUE(watch.Failing());
    EXPECT_EQ(watch.Written(false, "No space left on device"), "");
    EXPECT_EQ(watch.Written(false, "File too large"), "");
    EXPECT_EQ(watch.Reason(), "File too large");
    EXPECT_EQ(watch.Written(true, ""),
              "The autosave is written to /home/j\xf6rg/.local/share/Tarnwick again.");
    EXPECT_FALSE(watch.Failing());
    EXPECT_EQ(watch.Written(true, ""), "");
    EXPECT_EQ(watch.Written(false, "Read-only file system"),
              AutosaveFailedNotice("/home/j\xf6rg/.local/share/Tarnwick", "Read-only file system"));
}

// At an exit while the fight is in no file: it says why and offers Save Fight As until a file
// is written (a folder or a file that cannot be written asks again) or Cancel, which is said.
TEST_F(FightFileTest, AnExitWithoutAutosaveOffersSaveFightAsUntilWrittenOrCancelled) {
    const std::string folder = dir.File("data");
    prompter.files = {dir.Path(), dir.File("missing/fight.fight"), dir.File("rescued.fight")};
    EXPECT_TRUE(OfferSaveElsewhere(form.Current(), folder, "No space left on device", prompter));
    ASSERT_EQ(prompter.dialogs.size(), 3u);
    EXPECT_EQ(prompter.dialogs[0].title, "Save Fight As");
    EXPECT_EQ(prompter.dialogs[0].filter, "Tarnwick Fight (*.fight)|*.fight");
    ASSERT_EQ(prompter.messages.size(), 3u);
    EXPECT_EQ(prompter.messages[0], "The autosave cannot be written to " + folder +
                                        " (No space left on device), so the fight on the desk is "
                                        "in no file. Choose another folder to save it in.");
    EXPECT_EQ(prompter.messages[1], "The fight could not be written to " + dir.Path() +
                                        " (it is a folder). Choose another file or folder.");
    EXPECT_EQ(prompter.messages[2].rfind(
                  "The fight could not be written to " + dir.File("missing/fight.fight") + " (", 0),
              0u);
    Fight rescued;
    ASSERT_TRUE(ReadFightFile(dir.File("rescued.fight"), rescued));
    EXPECT_TRUE(rescued == form.Current());

    prompter.messages.clear();
    prompter.files = {""};  // Cancel
    EXPECT_FALSE(OfferSaveElsewhere(form.Current(), folder, "Read-only file system", prompter));
    ASSERT_EQ(prompter.messages.size(), 2u);
    EXPECT_EQ(prompter.messages[1], "The fight was not saved.");
}

TEST(StartScriptTest, ReadsAnswersActionsAndTheDumpAndRefusesAnythingElse) {
    testing::TempDir dir;
    const std::string path = dir.File("script.txt");
    ASSERT_TRUE(WriteLinesAtomic(
        path, {"yes", "Drop /x/a b.sr3", "", "Menu mnuTNext", "Toolbar Next", "Grid 2",
               "Damage 1 0", "Dump /x/out.fight", "Quit", "File /x/saved.fight", "Wait 1500"}));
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
    EXPECT_EQ(script.files, std::deque<std::string>{"/x/saved.fight"});
    EXPECT_EQ(script.quitAfterMs, 1500);
    for (const char* bad : {"Menu mnuNothing", "Toolbar next", "Grid x", "Damage 1", "rm -rf /",
                            "Wait -1", "Wait 60001", "File"}) {
        ASSERT_TRUE(WriteLinesAtomic(path, {bad}));
        StartScript refused;
        EXPECT_FALSE(ReadStartScript(path, refused, &error)) << bad;
        EXPECT_EQ(error, path + ", line 1: not understood");
    }
}

}  // namespace
}  // namespace tw
