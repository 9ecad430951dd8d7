/*
 * Checks that a fight saved to a state file comes back the same, and that bad files and failed
 * saves do no harm to what is there already. A typical test fills one Desk from the example
 * characters, saves it or takes its text from StateFileText() and edits that, then loads the
 * result into a second Desk over the same folder. It then compares the roster, the sheets, the
 * files on disk and the messages. The prompter is scripted: answers to file dialogs are queued
 * before the call, and the dialogs and messages it recorded are read afterwards.
 */
#include "state/state_file.h"

#include <gtest/gtest.h>
#ifndef _WIN32
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>
#endif

#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "core/dialog_folders.h"
#include "core/escaping.h"
#include "core/files.h"
#include "core/paths.h"
#include "state/notes.h"
#include "state/notes_page.h"
#include "state_desk.h"

namespace tw::testing {
namespace {

namespace fs = std::filesystem;

// Holds @DESK@ where the desk folder's path belongs, since that path differs from run to run.
const char* kFixture = TARNWICK_FIXTURES "/state/five_combatants.srt";
// Contains a tab, double blanks and a line break, the characters that the encoding has to carry
// through a one-line value.
const std::string kNotes = "Watch the\tdoor,  twice.\r\nSecond paragraph, two  blanks";

// Five combatants from six files (the third removed before saving): slot 1 hurt, slot 2 with
// notes in a note file, slot 4 inactive, slot 5 with both weapons set and fired; three steps
// taken, slot 6 selected.
void BuildFight(Desk& d, const std::string& notesFile) {
    // ASSERT_NE returns from this helper only, not from the test that called it.
    for (const std::string& name : ExampleCharacters()) ASSERT_NE(d.Import(name), 0) << name;
    // Slots count from 1, so the first entry is a filler and slot 1 gets 14.
    const int16_t rolls[] = {0, 14, 9, 22, 7, 18, 11};
    for (int slot = 1; slot <= 6; ++slot) {
        d.P(slot).RRSLT = rolls[slot];
        // Fixed values from 111 to 666 take the place of whatever the import set, so the written
        // text can be compared with a stored file.
        d.P(slot).Random = static_cast<int16_t>(slot * 111);
    }
    d.table.Reset();
    // Leaves a gap: slots 1, 2, 4, 5 and 6 remain in use. The file numbers its sections without
    // the gap, so slot 4 here comes back as slot 3 and slot 6 as slot 5.
    d.table.RemovePlayer(3);

    Player& hurt = d.P(1);
    hurt.CurDamPhysical = 3;
    hurt.CurDamStun = 2;
    hurt.TNDamMod = 1;
    hurt.Name = "Brekka_Stone";  // an underscore comes back as a blank

    Player& writer = d.P(2);
    NotesPageForm notes;
    notes.txtNotes = kNotes;
    notes.txtNoteFileName = notesFile;
    // Save() writes the note file on disk. The text in the record is set by hand on the next line,
    // as no pane is here to store it.
    EXPECT_TRUE(notes.Save(&writer, d.prompter));
    writer.NotesText = kNotes;

    d.P(4).inactive = true;
    d.P(4).RRSLT = 0;

    Player& gun = d.P(5);
    // Paired fields of the two weapons hold different values, so a mix-up of primary and secondary
    // shows in the written text.
    gun.PrimHand = "Heavy Pistol";
    gun.PrimAmmo = "3";
    gun.SecHand = "Light SMG";
    gun.SecAmmo = "6";
    gun.PrimWeapStatDamage = "9M";
    gun.PrimWeapStatCclrch = "5";
    gun.PrimWeapStatRng1 = "5";
    gun.PrimWeapStatRng2 = "20";
    gun.PrimWeapStatRng3 = "40";
    gun.PrimWeapStatRng4 = "60";
    gun.PrimWeapStatAmmo = "12(c)";
    gun.SecWeapStatDamage = "6M";
    gun.SecWeapStatCclrch = "6";
    gun.SecWeapStatRng1 = "10";
    gun.SecWeapStatRng2 = "40";
    gun.SecWeapStatRng3 = "80";
    gun.SecWeapStatRng4 = "150";
    gun.SecWeapStatAmmo = "30(c)";
    gun.TBTTPrim = "1";
    gun.TBTTSec = "3";
    gun.RCPrim = "1";
    gun.RCSec = "2";
    gun.GyroPrim = "0";
    gun.GyroSec = "2";
    gun.URCPrim = "0";
    gun.URCSec = "1";
    gun.SmLPrim = 1;
    gun.LaserSec = 1;
    gun.SmtGogPrim = 1;
    gun.TwoGuns = 1;
    gun.Fired = true;
    gun.SkillPrimaryName = "Pistols";
    gun.SkillPrimaryValue = 5;
    gun.SkillSecondaryName = "Submachine Guns (Light SMG)";
    gun.SkillSecondaryValue = 4;
    gun.SkillLastName = "Submachine Guns";
    gun.SkillLastValue = 4;
    gun.SkillWeapType = 2;
    gun.Skill = "Submachine Guns 4";
    gun.LastWeight = "12.50";
    gun.PainResistance = 2;

    d.table.SortInitiative();
    for (int i = 0; i < 3; ++i) d.table.Next();
    // The last slot in use, which becomes slot 5 of the file; the loads below expect the combatant
    // shown at the end to be this one.
    d.roster.CurrentPCpointer = 6;
    d.table.State.TurnNum = 3;  // carry the three steps into the file
    d.table.State.CurGreen = 2;
    d.roster.InitPhase = 2;
}

// A file that cannot be read gives an empty string, the same as an empty file, so a test that
// depends on the content has to rule that out itself.
std::string ReadFile(const std::string& path) { return ReadAll(path).value_or(""); }

// "key=value" lines of a file by section, without the keys a load resets.
std::vector<std::string> WithoutResetKeys(const std::string& text) {
    static const std::set<std::string> reset = {"RoundCount", "CurrentPCpointer", "PhaseCnt",
                                                "SeqNum",     "TurnNum",          "InfoCnt",
                                                "Delay",      "TurnDone"};
    std::vector<std::string> kept;
    for (const std::string& line : SplitAt(text, '\n')) {
        // A line without "=" gives the whole line as its key, so section headers are kept and
        // still take part in the comparison.
        std::string key = line.substr(0, line.find('='));
        // The two prefixes cover the numbered keys, such as Turn0 and 2Turn0, which the set cannot
        // list one by one.
        if (reset.count(key) || StartsWith(key, "Turn") || StartsWith(key, "2Turn")) continue;
        kept.push_back(line);
    }
    return kept;
}

// Each test gets its own folder with fresh copies of the character files, so it may change, move
// or lock them without touching another test.
class StateFileTest : public ::testing::Test {
protected:
    DeskFolder folder;
    std::string Path(const std::string& name) { return folder.path + "/" + name; }
};

TEST_F(StateFileTest, FightOfFiveIsWrittenExactlyAsTheFixture) {
    Desk d(folder.path);
    BuildFight(d, Path("notes/writer.txt"));
    ASSERT_TRUE(SaveStateFile(d.state, Path("fight.srt")));
    EXPECT_EQ(d.stores, 1);  // the panes are stored back before the write
    EXPECT_EQ(d.roster.NumPlayers, 5);
    // The import joins the character folder and the file name with the platform's separator.
    std::string expected =
        ReplaceAll(ReplaceAll(ReadFile(kFixture), "@DESK@/sr3/", JoinPath(Path("sr3"), "")),
                   "@DESK@", folder.path);
    std::string actual = ReadFile(Path("fight.srt"));
    // Without this, a fixture that cannot be read would look like a difference in the whole text.
    ASSERT_FALSE(expected.empty());
    // On a mismatch the text is left in the temporary folder with @DESK@ put back, so it can be
    // compared directly with the fixture.
    if (actual != expected)
        WriteAllAtomic((fs::temp_directory_path() / "five_combatants.actual.srt").string(),
                       ReplaceAll(actual, folder.path, "@DESK@"));
    EXPECT_EQ(actual, expected);
    EXPECT_EQ(ReadFile(Path("notes/writer.txt")), EncodeSR3(kNotes) + "\r\n");
}

TEST_F(StateFileTest, SaveFileNewLoadGivesBackTheSameFight) {
    Desk d(folder.path);
    BuildFight(d, Path("notes/writer.txt"));
    ASSERT_TRUE(SaveStateFile(d.state, Path("fight.srt")));
    // Kept because the load ends at the beginning of a turn, one round past the saved one.
    const int16_t savedRound = d.roster.RoundCount;
    std::vector<Player> before;
    for (int slot : d.roster.UsedSlots()) before.push_back(d.P(slot));
    // Taken by name and not by slot, since the slots change on the way: Order gives the slot at
    // position LTurn, and the slot gives the name.
    const std::string greenName = d.P(d.table.Order.Order[d.table.State.LTurn]).Name;

    d.table.FileNew();
    // Drops what was said before, so that the check for silence below is about the load alone.
    d.prompter.messages.clear();
    StateLoadResult r = LoadStateFile(d.state, Path("fight.srt"));
    ASSERT_TRUE(r.read);
    EXPECT_TRUE(r.problems.empty()) << r.problems.front();
    EXPECT_TRUE(d.prompter.messages.empty());
    // The entry at index k is the slot that received the file's slot k+1. The roster was emptied
    // first, so here the two agree.
    EXPECT_EQ(r.slotOf, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(d.table.lblPhase, "Beginning of turn: Phase 0");
    EXPECT_EQ(d.roster.RoundCount, savedRound + 1);
    EXPECT_EQ(d.xfers.back(), 5);  // show slot N

    ASSERT_EQ(d.roster.UsedSlots().size(), before.size());
    for (size_t k = 0; k < before.size(); ++k) {
        const Player& was = before[k];
        // UsedSlots() gave the old slots in the order in which the file lists them, so before[2],
        // once slot 4, is compared with slot 3.
        const Player& is = d.P(static_cast<int>(k + 1));
        EXPECT_EQ(is.Name, ReplaceAll(was.Name, "_", " "));
        EXPECT_EQ(is.CurDamPhysical, was.CurDamPhysical);
        EXPECT_EQ(is.CurDamStun, was.CurDamStun);
        EXPECT_EQ(is.inactive, was.inactive);
        EXPECT_EQ(is.PrimHand, was.PrimHand);
        EXPECT_EQ(is.SecWeapStatAmmo, was.SecWeapStatAmmo);
        EXPECT_EQ(is.URCSec, was.URCSec);
        EXPECT_EQ(is.SkillSecondaryName, was.SkillSecondaryName);
        EXPECT_EQ(is.CP, was.CP);
        EXPECT_EQ(is.NotesText, was.NotesText);
        EXPECT_FALSE(is.Delay);
        EXPECT_FALSE(is.TurnDone);
    }
    // The saved LTurn marks the same combatant again.
    EXPECT_TRUE(d.P(d.table.Order.Order[d.table.State.LTurn]).SetGreen);
    EXPECT_EQ(d.P(d.table.Order.Order[d.table.State.LTurn]).Name, ReplaceAll(greenName, "_", " "));

    // File New kept the old sheets counted, so the imports went after them; nothing in use
    // lies above SheetCount.
    for (int slot : d.roster.UsedSlots()) EXPECT_LE(d.P(slot).SheetIndex, d.sheets->SheetCount);

    ASSERT_TRUE(SaveStateFile(d.state, Path("again.srt")));
    // A second save must give the same text apart from the keys a load resets. The one other
    // difference is the name, whose underscore was read as a blank and is now written as one.
    EXPECT_EQ(
        WithoutResetKeys(ReadFile(Path("again.srt"))),
        WithoutResetKeys(ReplaceAll(ReadFile(Path("fight.srt")), "Brekka_Stone", "Brekka Stone")));
}

// Two combatants already hold slots 1 and 2, so the file's five move to 3 to 7, and whatever the
// file says by slot number has to be moved with them.
TEST_F(StateFileTest, LoadIntoAFilledRosterMapsTheFilesSlots) {
    Desk saver(folder.path);
    BuildFight(saver, Path("notes/writer.txt"));
    ASSERT_TRUE(SaveStateFile(saver.state, Path("fight.srt")));
    const std::string greenName =
        ReplaceAll(saver.P(saver.table.Order.Order[saver.table.State.LTurn]).Name, "_", " ");

    Desk d(folder.path);
    ASSERT_EQ(d.Import("ilse_marrow.sr3"), 1);
    ASSERT_EQ(d.Import("jory_fenn.sr3"), 2);
    d.table.Reset();
    StateLoadResult r = LoadStateFile(d.state, Path("fight.srt"));
    ASSERT_TRUE(r.read);
    EXPECT_EQ(r.slotOf, (std::vector<int>{3, 4, 5, 6, 7}));
    EXPECT_EQ(d.roster.UsedSlots().size(), 7u);
    EXPECT_EQ(d.xfers.back(), 7);       // the file's slot 5
    EXPECT_EQ(d.roster.NumPlayers, 5);  // as read from the file
    // The file points at its slot 5, which is slot 7 here.
    EXPECT_EQ(d.roster.CurrentPCpointer, 7);
    int green = 0;
    // SetGreen adds 1 for a marked combatant, so the sum shows that the load leaves exactly one
    // mark in the whole roster.
    for (int slot : d.roster.UsedSlots()) green += d.P(slot).SetGreen;
    EXPECT_EQ(green, 1);
    EXPECT_EQ(d.P(d.table.Order.Order[d.table.State.LTurn]).Name, greenName);
    EXPECT_TRUE(d.P(d.table.Order.Order[d.table.State.LTurn]).SetGreen);

    // Sheets: every combatant's sheet is counted, and a new file gets a sheet of its own.
    std::set<int> inUse;
    for (int slot : d.roster.UsedSlots()) {
        EXPECT_LE(d.P(slot).SheetIndex, d.sheets->SheetCount);
        // Collected before the imports below, to show that a file not read before does not get a
        // sheet somebody already uses.
        inUse.insert(d.P(slot).SheetIndex);
    }
    EXPECT_EQ(d.roster.InfoCnt, d.sheets->SheetCount);
    int fresh = d.Import("ilse_marrow.sr3");  // already read: shares its sheet
    ASSERT_NE(fresh, 0);
    EXPECT_EQ(d.P(fresh).SheetIndex, d.P(1).SheetIndex);
    // The same content under another name counts as another character file.
    fs::copy_file(Path("sr3/vesna_kroll.sr3"), Path("sr3/newcomer.sr3"));
    fresh = d.Import("newcomer.sr3");
    ASSERT_NE(fresh, 0);
    EXPECT_EQ(inUse.count(d.P(fresh).SheetIndex), 0u);
}

// A saved combatant without a name keeps the imported one, numbered after every combatant of
// its file the roster already holds, those loaded before it included.
TEST_F(StateFileTest, NamelessCombatantsAreNumberedAfterTheirFilesOthers) {
    Desk saver(folder.path);
    for (const char* name : {"brekka_stone.sr3", "cadmus_reel.sr3", "brekka_stone.sr3"})
        ASSERT_NE(saver.Import(name), 0) << name;
    std::string text = StateFileText(saver.roster, saver.table, *saver.sheets);
    // The line end is part of the pattern, so only a line that stops right after this name
    // matches, not one where more follows it.
    for (int slot = 1; slot <= 3; ++slot)
        text = ReplaceAll(text, "Name=" + saver.P(slot).Name + "\r\n", "Name=\r\n");
    ASSERT_TRUE(WriteAllAtomic(Path("nameless.srt"), text));

    Desk d(folder.path);
    ASSERT_EQ(d.Import("brekka_stone.sr3"), 1);
    const std::string brekka = d.P(1).Name, cadmus = saver.P(2).Name;
    ASSERT_TRUE(LoadStateFile(d.state, Path("nameless.srt")).read);
    // The roster already holds one combatant from the Brekka file, so the file's first becomes ::1
    // and its third ::2, while Cadmus is the first of his file and gets no number.
    EXPECT_EQ(d.Names(),
              (std::vector<std::string>{brekka, brekka + "::1", cadmus, brekka + "::2"}));
    ASSERT_EQ(d.prompter.messages.size(), 1u);
    EXPECT_NE(d.prompter.messages[0].find("Slot3: Name is empty"), std::string::npos);

    // A second load counts what the first one added.
    d.prompter.messages.clear();
    // The roster now holds three from the Brekka file and one from the Cadmus file, so the new
    // ones in slots 5 to 7 are numbered ::3, ::1 and ::4.
    ASSERT_TRUE(LoadStateFile(d.state, Path("nameless.srt")).read);
    EXPECT_EQ(d.P(5).Name, brekka + "::3");
    EXPECT_EQ(d.P(6).Name, cadmus + "::1");
    EXPECT_EQ(d.P(7).Name, brekka + "::4");
    EXPECT_EQ(d.prompter.messages.size(), 1u);
}

// A load reads a character file again once it changed on disk since the last load, whether
// the change shows in its time or only in its size; while it is unchanged, the desks that
// loaded it hold one sheet, and a change to one desk's sheet shows in no other.
TEST_F(StateFileTest, LoadsFollowChangedCharacterFilesAndKeepEachDesksSheetItsOwn) {
    Desk saver(folder.path);
    ASSERT_EQ(saver.Import("brekka_stone.sr3"), 1);
    ASSERT_TRUE(SaveStateFile(saver.state, Path("one.srt")));
    const std::string character = Path("sr3/brekka_stone.sr3");
    const std::string original = ReadFile(character);
    // Makes sure there is a race to replace further down; otherwise the rewritten files would all
    // be equal to the original.
    ASSERT_NE(original.find("\r\nRaceName=Ork\r\n"), std::string::npos);

    auto sheetOf = [](Desk& d) { return d.P(d.roster.UsedSlots().front()).SheetIndex; };
    // Empties the desk, loads the file again and returns the sheet of its first combatant. The
    // hook's pointer is set here because Import() sets it otherwise, and not all of these desks
    // import anything.
    auto loaded = [&](Desk& d) -> const CharacterSheet& {
        d.hooks.sheets = &d.sheets;
        d.table.FileNew();
        EXPECT_TRUE(LoadStateFile(d.state, Path("one.srt")).read);
        return SheetAt(*d.sheets, sheetOf(d));
    };
    Desk first(folder.path), second(folder.path);
    EXPECT_EQ(loaded(first).RaceName, "Ork");
    EXPECT_EQ(loaded(second).RaceName, "Ork");
    // Compares addresses and not content: two desks that load the same unchanged file must refer
    // to one sheet in memory.
    EXPECT_EQ(&loaded(first), &loaded(second));  // one sheet, not two copies

    // A change to one desk's sheet stays in that desk, and a later load gets the file's.
    first.sheets.Edit().Sheets[sheetOf(first)].RaceName = "Troll";
    EXPECT_EQ(SheetAt(*first.sheets, sheetOf(first)).RaceName, "Troll");
    EXPECT_EQ(SheetAt(*second.sheets, sheetOf(second)).RaceName, "Ork");
    Desk third(folder.path);
    EXPECT_EQ(loaded(third).RaceName, "Ork");

    // Each version dated two seconds after the first: the first change shows in the time (the
    // size is the same), the others only in the size.
    namespace fs = std::filesystem;
    const fs::path file = FsPath(character);
    const auto later = fs::last_write_time(file) + std::chrono::seconds(2);
    // "Elf" is as long as "Ork", so only the time tells them apart. "Dwarf" makes the file two
    // bytes longer and the last "Ork" two bytes shorter, both at an unchanged time.
    for (const char* race : {"Elf", "Dwarf", "Ork"}) {
        SCOPED_TRACE(race);
        ASSERT_TRUE(WriteAllAtomic(
            character, ReplaceAll(original, "RaceName=Ork", std::string("RaceName=") + race)));
        // Has to come after the write, which gives the file the current time.
        fs::last_write_time(file, later);
        EXPECT_EQ(loaded(second).RaceName, race);
    }
}

TEST_F(StateFileTest, DialogsCarryTitleCharacterFolderAndFilter) {
    // The remembered folders outlive a desk, so they are cleared before the test and again at its
    // end, to keep one test's folders out of the next.
    ForgetDialogFolders();
    Program().programDir = folder.path;  // the settings' folder: never where a dialog starts
    SetDialogCharacterFolder(Path("sr3"));
    Desk d(folder.path);
    // An empty answer stands for Cancel; one is queued for the save dialog and one for the load
    // dialog.
    d.prompter.files = {"", ""};
    EXPECT_FALSE(FileSave(d.state));
    EXPECT_FALSE(FileLoad(d.state));
    ASSERT_EQ(d.prompter.dialogs.size(), 2u);
    EXPECT_EQ(d.prompter.dialogs[0].title, "Save State File");
    EXPECT_EQ(d.prompter.dialogs[1].title, "Open State File");
    for (const auto& dialog : d.prompter.dialogs) {
        EXPECT_EQ(dialog.startFolder, Path("sr3"));
        EXPECT_EQ(dialog.filter, "State File (*.srt)|*.srt");
    }
    EXPECT_TRUE(d.prompter.messages.empty());
    EXPECT_EQ(d.roster.RoundCount, 1);  // a cancelled load does not even reset
    EXPECT_TRUE(fs::is_empty(folder.path + "/notes"));
    ForgetDialogFolders();
}

TEST_F(StateFileTest, DialogsStartWhereTheirKindWasLastPicked) {
    ForgetDialogFolders();
    SetDialogCharacterFolder(Path("sr3"));
    Desk d(folder.path);
    ASSERT_EQ(d.Import("brekka_stone.sr3"), 1);
    fs::create_directories(FsPath(Path("fights")));
    // The save picks a file in "fights" and the load is cancelled, yet the load dialog must
    // already start there: both belong to one kind.
    d.prompter.files = {Path("fights/one.srt"), ""};
    EXPECT_TRUE(FileSave(d.state));
    EXPECT_FALSE(FileLoad(d.state));
    ASSERT_EQ(d.prompter.dialogs.size(), 2u);
    EXPECT_EQ(d.prompter.dialogs[0].startFolder, Path("sr3"));
    EXPECT_EQ(d.prompter.dialogs[1].startFolder, Path("fights"));
    // The note dialogs keep their own folder.
    NotesPageForm notes;
    // The name box of the new form is empty, so Save() has to ask for a file.
    d.prompter.files = {Path("notes/a.txt"), ""};
    EXPECT_TRUE(notes.Save(nullptr, d.prompter));
    // With the name cleared, Load() has to ask as well.
    notes.txtNoteFileName.clear();
    EXPECT_FALSE(notes.Load(nullptr, d.prompter));
    ASSERT_EQ(d.prompter.dialogs.size(), 4u);
    EXPECT_EQ(d.prompter.dialogs[2].startFolder, Path("sr3"));
    EXPECT_EQ(d.prompter.dialogs[3].startFolder, Path("notes"));
    // Asked again after a note file was picked in "notes", to show that the note dialogs did not
    // move the folder of the state files.
    EXPECT_EQ(StateFileDialog(true).startFolder, Path("fights"));
    ForgetDialogFolders();
}

TEST_F(StateFileTest, WritesKeysInTheirForms) {
    Desk d(folder.path);
    ASSERT_EQ(d.Import("cadmus_reel.sr3"), 1);
    d.P(1).CurDamPhysical = -1;
    d.P(1).inactive = true;
    // Holds a blank, a tab, a CR and an LF, which are written as _, ~, ^ and ` in the line checked
    // below.
    d.P(1).Skill = "Two words\tand\r\nmore";
    std::string text = StateFileText(d.roster, d.table, *d.sheets);
    // Numbers are written with a blank in front and one behind. A minus sign takes the place of
    // the front blank, as in "-1 ", and flags are a bare 0 or 1.
    EXPECT_NE(text.find("[SystemState]\r\nNumPlayers= 1 \r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\nCurDamPhysical=-1 \r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\ninactive=1\r\nSetGreen=0\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\nSkill=Two_words~and^`more\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\nTurn0= 0 \r\n2Turn0= 0 \r\nCurGreen= 0 \r\n"), std::string::npos);
    // Only slots in use get a section.
    EXPECT_EQ(text.find("[Slot2]"), std::string::npos);
}

// Save failures: a message naming the file, the old file untouched.
class SaveFailureTest : public StateFileTest {
protected:
    // Expects exactly one message, so the caller has to clear earlier ones before a second call on
    // the same desk.
    void ExpectRefused(Desk& d, const std::string& path) {
        EXPECT_FALSE(SaveStateFile(d.state, path));
        ASSERT_EQ(d.prompter.messages.size(), 1u);
        EXPECT_NE(d.prompter.messages[0].find("The state file " + path + " could not be written"),
                  std::string::npos)
            << d.prompter.messages[0];
    }
};

TEST_F(SaveFailureTest, PathThatIsAFolder) {
    Desk d(folder.path);
    ASSERT_NE(d.Import("jory_fenn.sr3"), 0);
    // A folder already has the name of the file to be written, and it must still be a folder
    // afterwards.
    fs::create_directories(Path("taken.srt"));
    ExpectRefused(d, Path("taken.srt"));
    EXPECT_TRUE(fs::is_directory(Path("taken.srt")));
}

TEST_F(SaveFailureTest, FolderThatCannotBeWritten) {
    Desk d(folder.path);
    ASSERT_NE(d.Import("jory_fenn.sr3"), 0);
    // The parent folder does not exist, so the save must be refused instead of creating it.
    ExpectRefused(d, Path("no such folder/fight.srt"));
#ifndef _WIN32
    d.prompter.messages.clear();
    // /proc takes no new files, not even from root.
    ExpectRefused(d, "/proc/tarnwick-fight.srt");
    if (geteuid() == 0) return;  // root writes into a folder without write permission
    d.prompter.messages.clear();
    fs::create_directories(Path("locked"));
    WriteAllAtomic(Path("locked/old.srt"), "old\r\n");
    // Read and search permission are left, write permission is taken away: the old file can still
    // be found and read, but no new file can be put beside it.
    fs::permissions(Path("locked"), fs::perms::owner_read | fs::perms::owner_exec);
    ExpectRefused(d, Path("locked/old.srt"));
    // Given back before the checks, and so that the temporary folder can be removed at the end.
    fs::permissions(Path("locked"), fs::perms::owner_all);
    EXPECT_EQ(ReadFile(Path("locked/old.srt")), "old\r\n");
    EXPECT_EQ(fs::directory_iterator(Path("locked"))->path().filename(), "old.srt");
#endif
}

TEST_F(SaveFailureTest, FullDiskSimulatedByAFileSizeLimit) {
#ifdef _WIN32
    GTEST_SKIP() << "the file size limit that stands in for a full disk is POSIX";
#else
    Desk d(folder.path);
    ASSERT_NE(d.Import("jory_fenn.sr3"), 0);
    WriteAllAtomic(Path("old.srt"), "old\r\n");
    // Writes past the limit fail as on a full disk (EFBIG instead of ENOSPC).
    struct sigaction ignore {
    }, previous{};
    // By default this signal ends the process when a write passes the limit. Ignoring it makes the
    // write return an error, which the save can then report.
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGXFSZ, &ignore, &previous);
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit small = old;
    // Only the soft limit is lowered. The hard limit stays, so the old value can be set again
    // without special rights. The state file is longer than 64 bytes, so its write must fail.
    small.rlim_cur = 64;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    // The result is only stored here and checked after the limit and the signal handler are
    // restored, since the limit holds for all files this process writes, a test report included.
    const bool written = SaveStateFile(d.state, Path("old.srt"));
    setrlimit(RLIMIT_FSIZE, &old);
    sigaction(SIGXFSZ, &previous, nullptr);
    EXPECT_FALSE(written);
    ASSERT_EQ(d.prompter.messages.size(), 1u);
    EXPECT_NE(d.prompter.messages[0].find(Path("old.srt")), std::string::npos);
    EXPECT_EQ(ReadFile(Path("old.srt")), "old\r\n");
    size_t files = 0;
    for ([[maybe_unused]] auto& e : fs::directory_iterator(folder.path)) ++files;
    EXPECT_EQ(files, 3u);  // sr3, notes, old.srt: no temporary left behind
#endif
}

// Broken state files: what loads, what is said.
struct BrokenCase {
    // Printed for a failing case and turned into the test's name, so it has to stay unique once
    // other characters become underscores.
    const char* what;
    std::vector<std::pair<std::string, std::string>> replace;  // in the written file
    std::vector<std::string> names;                            // combatants after the load
    std::vector<std::string> said;                             // pieces of the one message
    std::vector<std::string> answers = {};                     // of the file dialogs asked
};

// GoogleTest finds this overload by the argument's type and prints the label in place of the raw
// bytes of the struct.
void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.what; }

class BrokenFileTest : public StateFileTest, public ::testing::WithParamInterface<BrokenCase> {};

// Writes a good file of three combatants, spoils it with the case's replacements and loads it into
// an empty desk. The load still counts as read; what could not be used is told in a single
// message.
TEST_P(BrokenFileTest, LoadsWhatCanBeLoadedAndSaysWhatNot) {
    const BrokenCase& c = GetParam();
    Desk saver(folder.path);
    for (const char* name : {"brekka_stone.sr3", "cadmus_reel.sr3", "ilse_marrow.sr3"})
        ASSERT_NE(saver.Import(name), 0);
    saver.P(2).KP = 3;
    saver.P(2).NoteFileName = Path("notes/cadmus.txt");
    // The note file really exists, so only the case that renames it may complain about notes.
    ASSERT_TRUE(WriteNoteFile(Path("notes/cadmus.txt"), "Cadmus notes", nullptr));
    std::string text = StateFileText(saver.roster, saver.table, *saver.sheets);
    for (const auto& [from, to] : c.replace) {
        // A pattern that no longer occurs would leave the file intact, and the case would test
        // nothing.
        ASSERT_NE(text.find(from), std::string::npos) << from;
        // Replaces all occurrences. The case of the missing strict field counts on that: its
        // pattern has an empty NoteFileName, so it hits slots 1 and 3 but not slot 2, which names
        // a note file.
        text = ReplaceAll(text, from, to);
    }
    ASSERT_TRUE(WriteAllAtomic(Path("broken.srt"), text));

    Desk d(folder.path);
    for (const std::string& answer : c.answers) d.prompter.files.push_back(answer);
    StateLoadResult r = LoadStateFile(d.state, Path("broken.srt"));
    EXPECT_TRUE(r.read);
    // An answer left over would mean that the load did not open the dialog the case expects.
    EXPECT_TRUE(d.prompter.files.empty());
    EXPECT_EQ(d.Names(), c.names);
    ASSERT_EQ(d.prompter.messages.size(), 1u);
    const std::string& message = d.prompter.messages[0];
    EXPECT_NE(message.find(Path("broken.srt")), std::string::npos) << message;
    for (const std::string& piece : c.said)
        EXPECT_NE(message.find(piece), std::string::npos) << piece << " not in " << message;
    for (int slot : d.roster.UsedSlots()) EXPECT_FALSE(d.P(slot).Name.empty());
    EXPECT_EQ(d.table.lblPhase, "Beginning of turn: Phase 0");
}

// A bad value, a lost note file or a cancelled search for a character file still keeps the
// combatant. One is dropped when its section names no character file or names a file that exists
// but holds no character, which raises no dialog.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenFileTest,
    ::testing::Values(
        BrokenCase{"strict field not a number",
                   {{"[Slot2]", "[Slot2]\r\nKP=lots"}},  // the first KP of the section wins
                   {"Brekka Stone", "Cadmus Reel", "Ilse Marrow"},
                   {"Slot2: KP is not a number (lots)", "3 of 3 combatants"}},
        BrokenCase{"strict field missing",
                   {{"SkillWeapType= 0 \r\nNoteFileName=\r\n", "NoteFileName=\r\n"}},
                   {"Brekka Stone", "Cadmus Reel", "Ilse Marrow"},
                   {"Slot1: SkillWeapType is missing", "Slot3: SkillWeapType is missing"}},
        BrokenCase{"character file gone and not found",
                   {{"cadmus_reel.sr3", "gone.sr3"}},
                   {"Brekka Stone", "Cadmus Reel", "Ilse Marrow"},
                   {"Slot2: the character file ", "gone.sr3 is missing; the combatant comes back",
                    "3 of 3 combatants"},
                   {""}},
        BrokenCase{"character file that is no character",
                   {{"cadmus_reel.sr3", "../notes/cadmus.txt"}},
                   {"Brekka Stone", "Ilse Marrow"},
                   {"Slot2: Cannot import ", "cadmus.txt", "2 of 3 combatants"}},
        BrokenCase{
            "no character file named",
            {{"[Slot3]\r\nName=Ilse Marrow\r\nFilename=", "[Slot3]\r\nName=Ilse Marrow\r\nX="}},
            {"Brekka Stone", "Cadmus Reel"},
            {"Slot3: no character file (Filename is missing)"}},
        BrokenCase{"empty name keeps the imported one",
                   {{"Name=Ilse Marrow", "Name="}},
                   {"Brekka Stone", "Cadmus Reel", "Ilse Marrow"},
                   {"Slot3: Name is empty"}},
        BrokenCase{"note file gone",
                   {{"notes/cadmus.txt", "notes/nowhere.txt"}},
                   {"Brekka Stone", "Cadmus Reel", "Ilse Marrow"},
                   {"Slot2: the note file ", "nowhere.txt cannot be read"}},
        BrokenCase{"more sections announced than written",
                   {{"NumPlayers= 3 ", "NumPlayers= 4 "}},
                   {"Brekka Stone", "Cadmus Reel", "Ilse Marrow"},
                   {"Slot4: no character file (Filename is missing)", "3 of 4 combatants"}}),
    [](const auto& info) {
        std::string name;
        // Test names may hold only letters, digits and underscores, so "note file gone" becomes
        // note_file_gone.
        for (const char* p = info.param.what; *p; ++p) name += std::isalnum(*p) ? *p : '_';
        return name;
    });

TEST_F(StateFileTest, WhatIsNoStateFileChangesNothing) {
    Desk d(folder.path);
    ASSERT_EQ(d.Import("brekka_stone.sr3"), 1);
    const std::string garbage = Path("garbage.srt");
    // Has a section and a key, so it is laid out like a state file but lacks the sections of one.
    WriteAllAtomic(garbage, "just some text\r\n[Other]\r\nKey=1\r\n");
    fs::create_directories(Path("folder.srt"));
    for (const std::string& path : {garbage, Path("folder.srt"), Path("missing.srt")}) {
        d.prompter.messages.clear();
        StateLoadResult r = LoadStateFile(d.state, path);
        EXPECT_FALSE(r.read) << path;
        ASSERT_EQ(d.prompter.messages.size(), 1u);
        EXPECT_NE(d.prompter.messages[0].find(path), std::string::npos);
        EXPECT_NE(d.prompter.messages[0].find("the roster is unchanged"), std::string::npos);
        EXPECT_EQ(d.Names(), std::vector<std::string>{"Brekka Stone"});
        // A load that goes through moves the round on, so a count still at 1 shows that the turn
        // was not touched either.
        EXPECT_EQ(d.roster.RoundCount, 1);
    }
}

TEST_F(StateFileTest, ReaderRulesForFlagsNumbersNamesAndCase) {
    Desk saver(folder.path);
    ASSERT_NE(saver.Import("ilse_marrow.sr3"), 0);
    std::string text = StateFileText(saver.roster, saver.table, *saver.sheets);
    text = ReplaceAll(text, "[Slot1]", "[slot1]");
    // The key is matched in any case; in the value the underscore is read as a blank and the tilde
    // as a tab.
    text = ReplaceAll(text, "Name=Ilse Marrow", "NAME=Ilse_Marrow~X");
    // Blanks around the 1 do not matter, but the -1 on the next line does not count as set.
    text = ReplaceAll(text, "inactive=0", "inactive= 1 ");
    text = ReplaceAll(text, "natLowLight=0", "natLowLight=-1");
    // Halves go to the even number: 4.5 gives 4 and, on the next line, 5.5 gives 6, with the word
    // after it ignored.
    text = ReplaceAll(text, "CurDamStun= 0 ", "CurDamStun=4.5");
    text = ReplaceAll(text, "CurDamPhysical= 0 ", "CurDamPhysical=5.5 boxes");
    // Text without a number gives 0 in this field, and nothing is said about it.
    text = ReplaceAll(text, "TNDamMod= 0 ", "TNDamMod=none");
    // The new line goes in front and the old value ends up under X, a key of no meaning. 99999
    // does not fit in 16 bits, and this is the only one of these edits that raises a message.
    text = ReplaceAll(text, "RRSLT=", "RRSLT= 99999 \r\nX=");
    WriteAllAtomic(Path("rules.srt"), text);
    Desk d(folder.path);
    ASSERT_TRUE(LoadStateFile(d.state, Path("rules.srt")).read);
    const Player& p = d.P(1);
    EXPECT_EQ(p.Name, "Ilse Marrow\tX");
    EXPECT_TRUE(p.inactive);
    EXPECT_FALSE(p.natLowLight);
    EXPECT_EQ(p.CurDamStun, 4);
    EXPECT_EQ(p.CurDamPhysical, 6);
    EXPECT_EQ(p.TNDamMod, 0);
    ASSERT_EQ(d.prompter.messages.size(), 1u);
    EXPECT_NE(d.prompter.messages[0].find("Slot1: RRSLT is outside -32768..32767 (99999)"),
              std::string::npos)
        << d.prompter.messages[0];
}

// A file as the program writes it is read in one pass; laid out any other way (edited by
// hand, other line ends, a key twice, other case) it goes through the general reader, which
// must give the same fight.
TEST_F(StateFileTest, AnyLayoutOfTheSameKeysGivesTheSameFight) {
    Desk saver(folder.path);
    BuildFight(saver, Path("notes/writer.txt"));
    const std::vector<int> used = saver.roster.UsedSlots();
    ASSERT_GE(used.size(), 3u);
    // Effects and the two hide flags are set by hand, as BuildFight() gives nobody any; they have
    // to survive both ways of reading.
    saver.P(used[0]).Effects = {{"Blinded", 3, true, false}, {"Stunned", 1, false, true}};
    saver.P(used[1]).HideBoard = true;
    saver.P(used[2]).HideConditions = true;
    saver.P(used[2]).Effects = {{"Burning", 2, false, false}};
    const std::string written = StateFileText(saver.roster, saver.table, *saver.sheets);

    // The fight a text loads into a fresh desk, as written again.
    auto loaded = [&](const std::string& text) {
        EXPECT_TRUE(WriteAllAtomic(Path("variant.srt"), text));
        Desk d(folder.path);
        StateLoadResult r = LoadStateFile(d.state, Path("variant.srt"));
        EXPECT_TRUE(r.read);
        EXPECT_TRUE(r.problems.empty()) << r.problems.front();
        EXPECT_TRUE(SaveStateFile(d.state, Path("again.srt")));
        return ReadFile(Path("again.srt"));
    };
    // The fight as loaded from the program's own layout; the variants are measured against this
    // text and not against the one first written, since a load resets some keys.
    const std::string fight = loaded(written);
    // Were these keys lost in the baseline, the comparisons would still agree as long as the other
    // reader lost them too.
    ASSERT_NE(fight.find("Effect2Name=Stunned"), std::string::npos);
    ASSERT_NE(fight.find("HideBoard=1"), std::string::npos);
    ASSERT_NE(fight.find("HideConditions=1"), std::string::npos);

    // Inserts text before the first occurrence of a line. Put before "[Slot2]", a key lands at the
    // end of the Slot1 section, after the one that is already there.
    auto before = [&](const std::string& line, const std::string& insert) {
        std::string text = written;
        const size_t at = text.find(line);
        EXPECT_NE(at, std::string::npos) << line;
        return text.insert(at, insert);
    };
    const std::pair<const char*, std::string> variants[] = {
        {"a comment on top", "; saved by hand\r\n" + written},
        {"LF line ends", ReplaceAll(written, "\r\n", "\n")},
        {"blanks around a key", ReplaceAll(written, "\r\nCurDamStun=", "\r\n  CurDamStun = ")},
        {"a key twice, the first counts", before("[Slot2]", "CurDamPhysical= 9 \r\n")},
        {"a section twice, the first counts", written + "[Slot1]\r\nCurDamPhysical= 9 \r\n"},
        {"a key in other case", ReplaceAll(written, "CurDamPhysical=", "curdamphysical=")},
        {"an empty line", before("[Slot3]", "\r\n")},
        {"a key of no meaning", before("[Slot2]", "Remark=kept out\r\n")},
    };
    for (const auto& [what, text] : variants) {
        SCOPED_TRACE(what);
        EXPECT_EQ(loaded(text), fight);
    }

    // The values themselves, read back the same both ways.
    const std::string changed = ReplaceAll(written, "CurDamPhysical= 0 ", "CurDamPhysical= 4 ");
    ASSERT_NE(changed, written);
    // The empty line on top is enough to leave the program's own layout, so the two calls take
    // different readers.
    EXPECT_EQ(loaded("\r\n" + changed), loaded(changed));
    // Two readers that both ignored the 4 would agree as well, so the result must also differ from
    // the unchanged fight.
    EXPECT_NE(loaded(changed), fight);
}

// Names as the game master typed them: none adds a line or a key, each comes back as it was
// shown, and the save says which it had to change.
struct NameCase {
    const char* what;
    std::string name;
    std::string back;  // the name after save and load
    bool said;         // the save names it in a message
};

void PrintTo(const NameCase& c, std::ostream* os) { *os << c.what; }

class NameTest : public StateFileTest, public ::testing::WithParamInterface<NameCase> {};

// The name is saved and loaded once, and the file is also searched for stray lines, since a name
// that broke its line could pass as further keys of the section.
TEST_P(NameTest, ComesBackAsShownAndAddsNoKey) {
    const NameCase& c = GetParam();
    Desk saver(folder.path);
    ASSERT_EQ(saver.Import("brekka_stone.sr3"), 1);
    ASSERT_EQ(saver.Import("cadmus_reel.sr3"), 2);
    saver.P(1).Name = c.name;
    // One of the names contains "KP=9"; the 4 read back shows that it was not taken for a key.
    saver.P(1).KP = 4;
    ASSERT_TRUE(SaveStateFile(saver.state, Path("names.srt")));
    if (c.said) {
        ASSERT_EQ(saver.prompter.messages.size(), 1u);
        const std::string& m = saver.prompter.messages[0];
        EXPECT_NE(m.find("\"" + c.name + "\" is saved as \"" + c.back + "\""), std::string::npos)
            << m;
        EXPECT_NE(m.find(Path("names.srt")), std::string::npos) << m;
    } else {
        EXPECT_TRUE(saver.prompter.messages.empty());
    }
    const std::string text = ReadFile(Path("names.srt"));
    size_t names = 0, files = 0;
    for (const std::string& line : SplitAt(ReplaceAll(text, "\r\n", "\n"), '\n')) {
        // Pairs of CR and LF were joined first, so a CR found here would come from inside a value.
        EXPECT_EQ(line.find('\r'), std::string::npos);
        names += StartsWith(line, "Name=");
        files += StartsWith(line, "Filename=");
    }
    // One for each combatant, so the name typed into slot 1 added neither a name nor a file.
    EXPECT_EQ(names, 2u);
    EXPECT_EQ(files, 2u);

    Desk d(folder.path);
    ASSERT_TRUE(LoadStateFile(d.state, Path("names.srt")).read);
    EXPECT_TRUE(d.prompter.messages.empty());
    ASSERT_EQ(d.roster.UsedSlots().size(), 2u);
    EXPECT_EQ(d.P(1).Name, c.back);
    EXPECT_EQ(d.P(1).KP, 4);
    EXPECT_EQ(d.P(1).Filename, saver.P(1).Filename);
    EXPECT_EQ(d.P(2).Name, "Cadmus Reel");
}

// A caret and a grave accent are kept as they are and a tab survives, all without a message. A
// line break turns into one blank, and a tilde into "-", because a tilde in the file is read as a
// tab; those two changes are reported.
INSTANTIATE_TEST_SUITE_P(
    Cases, NameTest,
    ::testing::Values(
        NameCase{"grave accent", "Sean O`Brien", "Sean O`Brien", false},
        NameCase{"caret then a key", "Ann^Filename=x.sr3^KP=9", "Ann^Filename=x.sr3^KP=9", false},
        NameCase{"tab", "Ann\tBee", "Ann\tBee", false},
        NameCase{"line break then a key", "Ann\r\nFilename=x.sr3", "Ann Filename=x.sr3", true},
        NameCase{"lone line feed", "Ann\nBee", "Ann Bee", true},
        NameCase{"tilde", "Wave~Rider", "Wave-Rider", true}),
    [](const auto& info) {
        std::string name;
        for (const char* p = info.param.what; *p; ++p) name += std::isalnum(*p) ? *p : '_';
        return name;
    });

TEST_F(StateFileTest, OldFilesKeepCaretAndGraveAccentInNames) {
    Desk saver(folder.path);
    ASSERT_NE(saver.Import("ilse_marrow.sr3"), 0);
    std::string text = StateFileText(saver.roster, saver.table, *saver.sheets);
    // In other values these two characters stand for the halves of a line break, but a name has to
    // keep them as they are.
    text = ReplaceAll(text, "Name=Ilse Marrow", "Name=Ilse O`Marrow^2");
    WriteAllAtomic(Path("old.srt"), text);
    Desk d(folder.path);
    ASSERT_TRUE(LoadStateFile(d.state, Path("old.srt")).read);
    EXPECT_EQ(d.P(1).Name, "Ilse O`Marrow^2");
}

// A character file that has moved: the load asks where it is; Cancel still brings the
// combatant back with every value of the file.
class MovedFileTest : public StateFileTest {
protected:
    void SaveWithMovedCadmus() {
        Desk saver(folder.path);
        ASSERT_EQ(saver.Import("brekka_stone.sr3"), 1);
        ASSERT_EQ(saver.Import("cadmus_reel.sr3"), 2);
        Player& p = saver.P(2);
        p.KP = 3;
        p.CurDamPhysical = 4;
        p.RRSLT = 17;
        p.inactive = true;
        p.PrimHand = "Heavy Pistol";
        p.SkillPrimaryName = "Pistols";
        p.SkillPrimaryValue = 5;
        ASSERT_TRUE(SaveStateFile(saver.state, Path("moved.srt")));
        fs::create_directories(FsPath(Path("elsewhere")));
        // Moved only after the save, so the state file names a path where nothing is any more.
        fs::rename(FsPath(Path("sr3/cadmus_reel.sr3")), FsPath(Path("elsewhere/cadmus_reel.sr3")));
    }
};

TEST_F(MovedFileTest, CancelKeepsEveryValueOfTheStateFile) {
    SaveWithMovedCadmus();
    Desk d(folder.path);
    // The empty answer cancels the question of where the file is.
    d.prompter.files.push_back("");
    StateLoadResult r = LoadStateFile(d.state, Path("moved.srt"));
    ASSERT_TRUE(r.read);
    ASSERT_EQ(d.prompter.dialogs.size(), 1u);
    EXPECT_EQ(d.prompter.dialogs[0].title, "Where is cadmus_reel.sr3?");
    EXPECT_EQ(d.prompter.dialogs[0].fileName, "cadmus_reel.sr3");
    EXPECT_EQ(d.Names(), (std::vector<std::string>{"Brekka Stone", "Cadmus Reel"}));
    // slotOf counts from 0, so this is the slot that received the file's slot 2.
    const Player& p = d.P(r.slotOf[1]);
    EXPECT_EQ(p.KP, 3);
    EXPECT_EQ(p.CurDamPhysical, 4);
    EXPECT_TRUE(p.inactive);
    EXPECT_EQ(p.PrimHand, "Heavy Pistol");
    EXPECT_EQ(p.SkillPrimaryValue, 5);
    // The path stays the one from the state file, although nothing is there, so that a later save
    // does not lose it.
    EXPECT_EQ(p.Filename, JoinPath(Path("sr3"), "cadmus_reel.sr3"));
    // The combatant gets a sheet of its own and does not share the one of the combatant loaded
    // before it.
    EXPECT_NE(p.SheetIndex, d.P(r.slotOf[0]).SheetIndex);
    ASSERT_EQ(d.prompter.messages.size(), 1u);
    EXPECT_NE(d.prompter.messages[0].find("Slot2: the character file "), std::string::npos);
    EXPECT_NE(d.prompter.messages[0].find("cadmus_reel.sr3 is missing; the combatant comes back "
                                          "from the state file alone"),
              std::string::npos)
        << d.prompter.messages[0];

    // Saved again, the file still names where the character belongs.
    ASSERT_TRUE(SaveStateFile(d.state, Path("again.srt")));
    EXPECT_NE(
        ReadFile(Path("again.srt")).find("Filename=" + JoinPath(Path("sr3"), "cadmus_reel.sr3")),
        std::string::npos);
    // Once the file is back, an import reads it rather than the empty sheet.
    fs::rename(FsPath(Path("elsewhere/cadmus_reel.sr3")), FsPath(Path("sr3/cadmus_reel.sr3")));
    const int again = d.Import("cadmus_reel.sr3");
    ASSERT_NE(again, 0);
    // The sheet made without a file has no skills, so a filled list shows that the file itself was
    // read.
    EXPECT_FALSE(d.sheets->Sheets[d.P(again).SheetIndex].SkillList.empty());
}

TEST_F(MovedFileTest, APickedFileIsImportedInItsPlace) {
    SaveWithMovedCadmus();
    Desk d(folder.path);
    d.prompter.files.push_back(Path("elsewhere/cadmus_reel.sr3"));
    StateLoadResult r = LoadStateFile(d.state, Path("moved.srt"));
    ASSERT_TRUE(r.read);
    EXPECT_EQ(d.Names(), (std::vector<std::string>{"Brekka Stone", "Cadmus Reel"}));
    const Player& p = d.P(r.slotOf[1]);
    // The picked path replaces the old one in the record, while the values still come from the
    // state file, such as the 3 below.
    EXPECT_EQ(p.Filename, Path("elsewhere/cadmus_reel.sr3"));
    EXPECT_EQ(p.KP, 3);
    EXPECT_FALSE(d.sheets->Sheets[p.SheetIndex].SkillList.empty());
    // A message is given here too, as the character was read from another place than the state
    // file names.
    ASSERT_EQ(d.prompter.messages.size(), 1u);
    EXPECT_NE(d.prompter.messages[0].find("read from "), std::string::npos)
        << d.prompter.messages[0];
}

}  // namespace
}  // namespace tw::testing
