/*
 * Drives a CritterEditor the way its window would: text goes in through SetText, list rows are
 * selected by index, and menu or toolbar actions are called. Results are read back from Form(),
 * from the files written and from what the ScriptedPrompter recorded. Answers to questions and
 * dialogs must be queued on the prompter before the call that asks for them. The Desk fixture
 * gives a test its own character and data folders with small catalogues. The program folder, the
 * data folder and the profile cache are shared by the whole process, so a test that changes one
 * sets it back at its end.
 */
#include "critters/critter_editor.h"

#include <gtest/gtest.h>

#include "core/files.h"
#include "core/paths.h"
#include "core/profile.h"
#include "core/program_start.h"
#include "core/settings.h"
#include "core/user_guide.h"
#include "support/comma_locale.h"
#include "support/native_path.h"
#include "support/scripted_seams.h"
#include "support/temp_dir.h"

namespace tw {
namespace {

using testing::MemorySettings;
using testing::Native;
using testing::ScriptedPrompter;
using testing::TempDir;

// Three rows follow the heading. The first is complete, the second carries the arrow that makes
// the editor ask for a specific form, and the third has three fields where the others have six.
// The tests select them by index 0, 1 and 2, so their order matters.
constexpr const char* kPowers =
    "0-1|Critter Powers|5|Type|Action|Range|Duration|Notes\r\n"
    "Venom Bite|P|Exclusive|Touch|Instant|Paralysing venom\r\n"
    "Elemental Strike (->)|P|Complex|LOS|Instant|Choose the element\r\n"
    "Broken|P|Complex\r\n";
// The arrow stands here without brackets, unlike the one in the powers, which is why the two
// answers come out with different brackets.
constexpr const char* kWeaknesses =
    "0-1|Critter Weaknesses|2|Severity|Effect\r\n"
    "Allergy ->|Severe|Takes damage\r\n"
    "Short|Mild\r\n";

// An editor on a character folder and a data folder of its own.
struct Desk {
    // The order of these members matters: they are built from top to bottom, and the editor takes
    // the path of dir and the prompter when it is constructed.
    TempDir dir;
    ScriptedPrompter prompter;
    CritterEditor editor;

    explicit Desk(bool withWeaknesses = true)
        : editor(Settings{JoinPath(dir.Path(), "sr3"), JoinPath(dir.Path(), "data")}, prompter) {
        // Written for the folder's sake: it makes sr3 exist before something is saved there.
        dir.Write("sr3/readme.txt", "");
        dir.Write("data/cpowers.dat", kPowers);
        if (withWeaknesses) dir.Write("data/cweak.dat", kWeaknesses);
        // Must come after the writes. The editor is constructed before the data files exist, so
        // Init is the step that reads the catalogues.
        editor.Init();
    }
    // Refers to the editor's live form, so it shows each later edit. Copy the critter to keep an
    // earlier state.
    const Critter& critter() const { return editor.Form().critter; }
};

TEST(CritterEditor, StartsClearWithBothCatalogues) {
    Desk desk;
    const CritterForm& form = desk.editor.Form();
    EXPECT_TRUE(desk.prompter.messages.empty());
    // A cleared critter isn't blank: its Type is the word "Type" and its Combat is "0". Later
    // tests therefore compare with Critter{} to see that the editor was cleared.
    EXPECT_EQ(form.critter, Critter{});
    EXPECT_EQ(form.critter.Type, "Type");
    EXPECT_EQ(form.critter.Attacks, "");
    EXPECT_EQ(form.critter.Combat, "0");
    // The short third row is counted as well; it is refused only when it is to be added.
    EXPECT_EQ(form.powerCatalogue.size(), 3u);
    EXPECT_EQ(form.weaknessCatalogue.size(), 2u);
    EXPECT_EQ(form.tab, CritterTab::Attributes);
    EXPECT_EQ(form.caption, "Marrowfen");
    EXPECT_TRUE(form.toolbarVisible && form.statusBarVisible);
}

TEST(CritterEditor, MissingWeaknessFileSaysSoOnceAndThePowersStillLoad) {
    // Desk's constructor calls Init, so the message is already recorded when the test begins.
    Desk desk(false);
    EXPECT_EQ(desk.prompter.messages,
              std::vector<std::string>{"Missing CWEAK.DAT file not in DATA directory"});
    EXPECT_EQ(desk.editor.Form().powerCatalogue.size(), 3u);
    EXPECT_TRUE(desk.editor.Form().weaknessCatalogue.empty());
}

TEST(CritterEditor, PoolsFollowTheAttributes) {
    Desk desk;
    CritterEditor& e = desk.editor;
    e.SetText(CritterBox::Attr1, "5");  // QCK
    e.SetText(CritterBox::Attr4, "4");  // INT
    e.SetText(CritterBox::Attr5, "4");  // WIL
    // The combat pool is half of QCK + INT + WIL, rounded down: (5 + 4 + 4) / 2 = 6.5 gives 6.
    // With INT raised to 5 below, it is 14 / 2 = 7.
    EXPECT_EQ(desk.critter().Combat, "6");
    e.SetText(CritterBox::Attr4, "5");
    EXPECT_EQ(desk.critter().Combat, "7");
    e.SetText(CritterBox::Attr3, "3");  // CHA
    // Half of INT + WIL + CHA: (5 + 4 + 3) / 2 = 6.
    EXPECT_EQ(desk.critter().DicePoolAstral, "6");
    e.SetText(CritterBox::Essence, "6");
    // A third of INT + WIL + essence: (5 + 4 + 6) / 3 = 5.
    EXPECT_EQ(desk.critter().DicePoolSpell, "5");

    // Typed pools stand until the next attribute change; karma is never derived.
    e.SetText(CritterBox::Combat, "12");
    e.SetText(CritterBox::Karma, "3");
    EXPECT_EQ(desk.critter().Combat, "12");
    e.SetText(CritterBox::Attr0, "9");  // BOD takes no part, but is an attribute change
    // One attribute change derives all the pools again, so the typed 12 gives way to (5 + 5 + 4) /
    // 2 = 7.
    EXPECT_EQ(desk.critter().Combat, "7");
    EXPECT_EQ(desk.critter().KarmaPool, "3");
}

TEST(CritterEditor, PoolsRoundDown) {
    // Rounding goes down, not towards zero: in the second row combat is -1 / 2 = -0.5, which gives
    // -1, and spell is -1 / 3, also -1. In the third row "x" and "abc" count as 0, so combat is
    // (2.6 + 0 + 0.5) / 2 = 1.55, which gives 1.
    struct Case {
        const char *qck, *intel, *wil, *cha, *essence, *combat, *astral, *spell;
    } cases[] = {
        {"1", "1", "1", "1", "1", "1", "1", "1"},
        {"-1", "0", "0", "0", "-1", "-1", "0", "-1"},
        {"2.6", "x", "0.5", "abc", "5.9", "1", "0", "2"},
    };
    for (const Case& c : cases) {
        Critter critter;
        critter.Quickness = c.qck;
        critter.Intelligence = c.intel;
        critter.Willpower = c.wil;
        critter.Charisma = c.cha;
        critter.Essence = c.essence;
        RecalcPools(critter);
        EXPECT_EQ(critter.Combat, c.combat) << c.qck;
        EXPECT_EQ(critter.DicePoolAstral, c.astral) << c.qck;
        EXPECT_EQ(critter.DicePoolSpell, c.spell) << c.qck;
    }
}

TEST(CritterEditor, IntegerBoxesNormalise) {
    // Text that isn't a number as a whole becomes 0, though blanks around it are allowed. Halves
    // go to the even neighbour: 3.5 gives 4 and 2.5 gives 2. The result must lie between -32768
    // and 32767, else it is 0 and not the nearest limit: -32768.6 rounds to -32769 and so shows 0.
    struct Case {
        const char *typed, *shown;
    } cases[] = {
        {"4x", "0"},  {"3.5", "4"},         {"2.5", "2"},       {"-2.5", "-2"}, {"", "0"},
        {" 7 ", "7"}, {"+3", "3"},          {"32767", "32767"}, {"32768", "0"}, {"-", "0"},
        {"x4", "0"},  {"-32768", "-32768"}, {"-32768.6", "0"},
    };
    for (CritterBox box : {CritterBox::Reaction0, CritterBox::Reaction1, CritterBox::Initiative,
                           CritterBox::RunMult}) {
        for (const Case& c : cases) {
            Desk desk;
            // Starts Initiative at a value other than 0, so that a 0 shown in that box comes from
            // the text typed next and not from what stood there.
            desk.editor.SetText(CritterBox::Initiative, "1");
            desk.editor.SetText(box, c.typed);
            EXPECT_EQ(BoxText(desk.critter(), box), c.shown) << c.typed;
        }
    }
    // Other boxes keep what was typed.
    Desk desk;
    desk.editor.SetText(CritterBox::Attr0, "4x");
    desk.editor.SetText(CritterBox::Type, "3.5");
    EXPECT_EQ(desk.critter().Body, "4x");
    EXPECT_EQ(desk.critter().Type, "3.5");
}

TEST(CritterEditor, MultiLineBoxesHoldCrLf) {
    Desk desk;
    desk.editor.SetText(CritterBox::Notes, "ab\ncd\r\nef\rg");
    // A lone LF and a lone CR each become CR LF, while the CR LF already there isn't doubled.
    EXPECT_EQ(desk.critter().Description, "ab\r\ncd\r\nef\r\ng");
    desk.editor.SetText(CritterBox::Attacks, "Bite\nClaw");
    EXPECT_EQ(desk.critter().Attacks, "Bite\r\nClaw");
}

TEST(CritterEditor, FileNewClearsTheCritterButNotTheCatalogues) {
    Desk desk;
    CritterEditor& e = desk.editor;
    e.SetText(CritterBox::Type, "Wolf");
    e.SetText(CritterBox::Attr1, "5");
    e.SetText(CritterBox::Notes, "Howls");
    e.SelectPower(0);
    e.AddPower();
    e.SelectOwnPower(0);
    // The edits above make FileNew ask about saving, so the answer that lets it go on must be
    // queued first.
    desk.prompter.saveAnswers = {SaveAnswer::Discard};
    e.FileNew();
    EXPECT_EQ(desk.critter(), Critter{});
    // The selected row went with the list, so the index is reset to -1, which stands for no
    // selection.
    EXPECT_EQ(e.Form().selectedOwnPower, -1);
    EXPECT_EQ(e.Form().powerCatalogue.size(), 3u);
    // The critter is unchanged since the last New, so no answer is queued for this one.
    e.ToolbarButton("New");
    EXPECT_EQ(desk.critter(), Critter{});
}

TEST(CritterEditor, AddPowerBuildsTheTenFieldRow) {
    Desk desk;
    CritterEditor& e = desk.editor;
    e.SelectPower(0);
    e.AddPower();
    ASSERT_EQ(desk.critter().Powers.size(), 1u);
    // The catalogue gives action, range and duration; the row holds them the other way round, as
    // Instant, Touch, Exclusive in fields 3 to 5. The name, type and notes go to fields 0, 1 and
    // 9, and the rest stay empty.
    EXPECT_EQ(desk.critter().Powers[0],
              "Venom Bite\tP\t\tInstant\tTouch\tExclusive\t\t\t\tParalysing venom");
    EXPECT_TRUE(desk.prompter.prompts.empty());
}

TEST(CritterEditor, ArrowAsksForTheSpecificForm) {
    Desk desk;
    CritterEditor& e = desk.editor;
    // The second answer is empty and still adds the power, with nothing between the brackets.
    desk.prompter.inputs = {"Fire", ""};
    e.SelectPower(1);
    e.AddPower();
    e.AddPower();
    EXPECT_EQ(desk.prompter.prompts,
              (std::vector<std::string>{" Enter specifically", " Enter specifically"}));
    ASSERT_EQ(desk.critter().Powers.size(), 2u);
    // The answer replaces the arrow and brings its own brackets. The catalogue name already has a
    // pair around the arrow, hence the double ones; "Allergy ->" has none and becomes "Allergy
    // (Silver)".
    EXPECT_EQ(*ItemField(desk.critter().Powers[0], 0), "Elemental Strike ((Fire))");
    EXPECT_EQ(*ItemField(desk.critter().Powers[1], 0), "Elemental Strike (())");

    desk.prompter.inputs = {"Silver"};
    e.SelectWeakness(0);
    e.AddWeakness();
    // A weakness row has six fields, with the effect in field 4. The severity from the catalogue,
    // "Severe", isn't carried over.
    EXPECT_EQ(desk.critter().Weaknesses,
              std::vector<std::string>{"Allergy (Silver)\t\t\t\tTakes damage\t"});
}

TEST(CritterEditor, NothingSelectedDoesNothing) {
    Desk desk;
    CritterEditor& e = desk.editor;
    // No row is selected after Init, and each of these calls must return quietly, without a
    // message or a prompt.
    e.AddPower();
    e.AddWeakness();
    e.RemovePower();
    e.RemoveWeakness();
    EXPECT_EQ(desk.critter(), Critter{});
    EXPECT_TRUE(desk.prompter.messages.empty());
    EXPECT_TRUE(desk.prompter.prompts.empty());
    // A row past the list is no selection either.
    e.SelectWeakness(7);
    e.AddWeakness();
    EXPECT_TRUE(desk.critter().Weaknesses.empty());
}

TEST(CritterEditor, EntriesTooShortAreBadEntries) {
    Desk desk;
    CritterEditor& e = desk.editor;
    // Power row 2 has three fields and weakness row 1 has two. Each is refused with a message, and
    // no partly filled entry is added.
    e.SelectPower(2);
    e.AddPower();
    e.SelectWeakness(1);
    e.AddWeakness();
    EXPECT_EQ(desk.prompter.messages, (std::vector<std::string>{"Bad Entry", "Bad Entry"}));
    EXPECT_TRUE(desk.critter().Powers.empty());
    EXPECT_TRUE(desk.critter().Weaknesses.empty());
}

TEST(CritterEditor, DeleteRemovesTheSelectedEntry) {
    Desk desk;
    CritterEditor& e = desk.editor;
    // One answer is enough: only the power in row 1 has the arrow, so the first AddPower doesn't
    // ask.
    desk.prompter.inputs = {"Frost"};
    e.SelectPower(0);
    e.AddPower();
    e.SelectPower(1);
    e.AddPower();
    e.SelectOwnPower(0);
    e.RemovePower();
    ASSERT_EQ(desk.critter().Powers.size(), 1u);
    EXPECT_EQ(*ItemField(desk.critter().Powers[0], 0), "Elemental Strike ((Frost))");
    // Removing also drops the selection. Otherwise the row that moved up would still be selected
    // and a second delete would take it as well.
    EXPECT_EQ(e.Form().selectedOwnPower, -1);
    e.RemovePower();  // nothing selected any more
    EXPECT_EQ(desk.critter().Powers.size(), 1u);
}

TEST(CritterEditor, TypingInThePowerListingFillsTheKey) {
    Desk desk;
    CritterEditor& e = desk.editor;
    // Each step continues from the key the one before it left. Code 8 removes the last character
    // and is harmless on an empty key, '.' and 13 clear the key, 9 and 31 leave it alone, and 0xE9
    // is added as a single byte.
    struct Step {
        int code;
        const char* key;
    } steps[] = {{'V', "V"}, {'e', "Ve"}, {' ', "Ve "}, {8, "Ve"}, {8, "V"},
                 {8, ""},    {8, ""},     {'a', "a"},   {'.', ""}, {'b', "b"},
                 {13, ""},   {'c', "c"},  {9, "c"},     {31, "c"}, {0xE9, "c\xE9"}};
    for (const Step& s : steps) {
        e.KeyInPowers(s.code);
        EXPECT_EQ(e.Form().key, s.key) << s.code;
    }
    e.ClearKey();
    EXPECT_EQ(e.Form().key, "");
    // ClearKey sends the focus back to the power listing. TakeFocusRequest hands a request over
    // once, so the second call finds nothing.
    EXPECT_EQ(e.TakeFocusRequest(), "lstPowers");
    EXPECT_EQ(e.TakeFocusRequest(), "");
}

TEST(CritterEditor, FileSaveWritesWithoutAskingTheToolbarSaveAsks) {
    Desk desk;
    CritterEditor& e = desk.editor;
    e.SetText(CritterBox::Type, "Giant Spider");
    // The file is named after the critter's Type and goes into the character folder from the
    // settings.
    EXPECT_TRUE(e.FileSave());
    EXPECT_TRUE(desk.prompter.dialogs.empty());
    EXPECT_TRUE(FileExists(desk.dir.File("sr3/Giant Spider.sr3")));
    // No dialog named the file: the status bar says where it went.
    EXPECT_EQ(e.Form().statusText,
              "Saved to " + MessageText(CritterFilePath(desk.dir.File("sr3"), "Giant Spider")));

    // The next file dialog answers with this path, which lies outside the character folder, so the
    // choice made in the dialog must win over the suggested name.
    desk.prompter.files = {desk.dir.File("elsewhere.sr3")};
    e.ToolbarButton("Save");
    ASSERT_EQ(desk.prompter.dialogs.size(), 1u);
    const FileDialogRequest& r = desk.prompter.dialogs[0];
    EXPECT_EQ(r.title, "Save As");
    EXPECT_EQ(r.filter, "SR3 Files (*.sr3)|*.sr3");
    EXPECT_EQ(r.startFolder, JoinPath(desk.dir.Path(), "sr3"));
    EXPECT_EQ(r.fileName, JoinPath(JoinPath(desk.dir.Path(), "sr3"), "Giant Spider.sr3"));
    EXPECT_TRUE(FileExists(desk.dir.File("elsewhere.sr3")));
    EXPECT_EQ(e.Form().statusText, "Saved to " + MessageText(desk.dir.File("elsewhere.sr3")));

    // Cancelling writes nothing; an unknown key does nothing.
    desk.prompter.files = {""};
    EXPECT_FALSE(e.FileSaveAs());
    e.ToolbarButton("Print");
    // The second dialog is the cancelled Save As; the unknown toolbar key opened none.
    EXPECT_EQ(desk.prompter.dialogs.size(), 2u);
    EXPECT_TRUE(desk.prompter.messages.empty());
}

// The demo desk's settings name sr3 relative to themselves: the first Save writes into the
// desk's sr3, whatever the working folder, and Save As is offered the same absolute file.
TEST(CritterEditor, FirstSaveOnADeskWithRelativeFoldersWritesIntoTheDesk) {
    TempDir desk;
    auto demo = ReadAll(JoinPath(TARNWICK_EXAMPLES, "tarnwick.ini"));
    ASSERT_TRUE(demo);
    // Guards the point of the test: if the example named an absolute folder, saving wouldn't show
    // how a relative one is resolved.
    ASSERT_NE(demo->find("SR3Dir=sr3"), std::string::npos);
    desk.Write("tarnwick.ini", *demo);
    desk.Write("sr3/readme.txt", "");
    desk.Write("data/cpowers.dat", kPowers);
    desk.Write("data/cweak.dat", kWeaknesses);
    // Makes the desk the program folder, with no settings file named on the command line. This
    // must be done before LoadCritterSettings looks for tarnwick.ini.
    Program() = {desk.Path(), ""};
    // Drops parses kept from earlier reads, so the settings come from the file just written.
    ClearProfileCache();
    ScriptedPrompter prompter;
    CritterEditor e(LoadCritterSettings(), prompter);
    e.Init();
    EXPECT_TRUE(prompter.messages.empty());
    EXPECT_EQ(e.Form().powerCatalogue.size(), 3u);  // read from the desk's data
    e.SetText(CritterBox::Type, "Bog Lurker");
    EXPECT_TRUE(e.FileSave()) << prompter.LastMessage();
    EXPECT_TRUE(FileExists(desk.File("sr3/Bog Lurker.sr3")));
    prompter.files = {""};
    e.FileSaveAs();
    ASSERT_EQ(prompter.dialogs.size(), 1u);
    // The settings say just "sr3"; the dialog must be given the absolute folder on the desk.
    EXPECT_EQ(prompter.dialogs[0].startFolder, desk.File("sr3"));
    EXPECT_EQ(prompter.dialogs[0].fileName, Native(desk.File("sr3/Bog Lurker.sr3")));
    Program() = {};
    ClearProfileCache();
}

// A desktop with a comma-decimal locale changes no number of the saved file.
TEST(CritterEditor, SaveUnderACommaDecimalLocaleKeepsThePoint) {
    testing::CommaLocale locale;
    TW_REQUIRE_COMMA_LOCALE(locale);
    Desk desk;
    CritterEditor& e = desk.editor;
    e.SetText(CritterBox::Type, "Marsh Hound");
    e.SetText(CritterBox::Essence, "5.5");
    e.SetText(CritterBox::Reaction0, "4.5");  // a whole-number box: 4
    e.SetText(CritterBox::Reaction1, "6");
    // The attribute boxes follow each other in the enum, so Attr0 + 1 is Attr1, the quickness.
    e.SetText(static_cast<CritterBox>(static_cast<int>(CritterBox::Attr0) + 1), "5");
    ASSERT_TRUE(e.FileSave()) << desk.prompter.LastMessage();
    std::string file = desk.dir.Read("sr3/Marsh Hound.sr3");
    // The box value is the last of the five parts. Written by the rules of the locale it would
    // read 5,5.
    EXPECT_NE(file.find("Essence=0|0|0|0|5.5\r\n"), std::string::npos) << file;
    EXPECT_NE(file.find("Reaction=4|0|0|2|6\r\n"), std::string::npos) << file;
    // No comma may appear anywhere in the file, which also covers the values not checked above.
    EXPECT_EQ(file.find(','), std::string::npos) << file;
}

TEST(CritterEditor, UnsafeTypeIsRefusedBySaveAndSuggestsNoNameInSaveAs) {
    Desk desk;
    CritterEditor& e = desk.editor;
    // Put behind the character folder, this name would lead out of it, to Spider.sr3 one level up.
    // That is the place checked below.
    e.SetText(CritterBox::Type, "../Spider");
    EXPECT_FALSE(e.FileSave());
    ASSERT_EQ(desk.prompter.messages.size(), 1u);
    EXPECT_FALSE(FileExists(desk.dir.File("Spider.sr3")));
    desk.prompter.files = {desk.dir.File("sr3/chosen.sr3")};
    // Save As still works because the user picks the file; only the suggested name is left empty.
    EXPECT_TRUE(e.FileSaveAs());
    EXPECT_EQ(desk.prompter.dialogs.back().fileName, "");
    EXPECT_TRUE(FileExists(desk.dir.File("sr3/chosen.sr3")));
}

TEST(CritterEditor, OpenReadsThroughTheBoxRules) {
    Desk desk;
    CritterEditor& e = desk.editor;
    // The last part of a five-part value fills the box. Reaction fills two: its first part is the
    // natural value and its last the augmented one. The values pass the same rules as typed text,
    // so 4x becomes 0, Initiative 2.5 becomes 2 and RunMult 1.5 becomes 2.
    std::string path = desk.dir.Write(
        "sr3/hand.sr3",
        "[System]\r\nGenerator=Critters\r\n[General]\r\nCharName=Bog Lurker\r\n"
        "[Attributes]\r\nQuickness=0|0|0|0|5\r\nIntelligence=0|0|0|0|4\r\n"
        "Willpower=0|0|0|0|4\r\nInitiative=2.5\r\nReaction=3|0|0|0|4x\r\n"
        "[Pools]\r\nCombat=2\r\n[Race]\r\nRunMult=1.5\r\nRaceDesc1=Lurks>in_reeds\r\n");
    // Leaves a value that the file doesn't have. It must be empty afterwards, so opening replaces
    // the whole critter and doesn't merge into it.
    e.SetText(CritterBox::Karma, "9");
    desk.prompter.files = {path};
    desk.prompter.saveAnswers = {SaveAnswer::Discard};
    e.FileOpen();
    ASSERT_EQ(desk.prompter.dialogs.size(), 1u);
    EXPECT_EQ(desk.prompter.dialogs[0].title, "Open");
    EXPECT_EQ(desk.prompter.dialogs[0].startFolder, JoinPath(desk.dir.Path(), "sr3"));
    const Critter& c = desk.critter();
    EXPECT_EQ(c.Type, "Bog Lurker");
    EXPECT_EQ(c.Quickness, "5");
    EXPECT_EQ(c.InitiativeDice, "2");
    EXPECT_EQ(c.ReactionNatural, "3");
    EXPECT_EQ(c.ReactionAugmented, "0");
    EXPECT_EQ(c.RunMult, "2");
    EXPECT_EQ(c.Combat, "2");         // the stored pool stands, not the derived 6
    EXPECT_EQ(c.DicePoolAstral, "");  // missing keys read empty
    EXPECT_EQ(c.KarmaPool, "");
    // An underscore in the file stands for a blank, while the > is kept as it is.
    EXPECT_EQ(c.Description, "Lurks>in reeds");
    EXPECT_TRUE(desk.prompter.messages.empty());

    // Cancel changes nothing; an invalid file leaves the editor cleared.
    desk.prompter.files = {""};
    e.FileOpen();
    EXPECT_EQ(desk.critter().Type, "Bog Lurker");
    // The Generator under [System] must be Critters; any other file gets the message.
    desk.prompter.files = {desk.dir.Write("sr3/other.sr3", "[System]\r\nGenerator=Other\r\n")};
    e.ToolbarButton("Open");
    EXPECT_EQ(desk.prompter.messages, std::vector<std::string>{"Invalid Critters file"});
    EXPECT_EQ(desk.critter(), Critter{});
}

// New, Open and a drop ask before unsaved changes go: Save saves as File, Save does, Discard
// goes on, Cancel leaves everything as it was.
TEST(CritterEditor, UnsavedChangesAreAskedAboutBeforeTheyGo) {
    Desk desk;
    CritterEditor& e = desk.editor;
    EXPECT_FALSE(e.Modified());
    EXPECT_TRUE(e.MayDiscard());  // nothing to lose: no question
    e.SetText(CritterBox::Type, "Fen Toad");
    e.SetText(CritterBox::Attr0, "4");
    EXPECT_TRUE(e.Modified());

    // Cancel: New, Open and a drop change nothing and open no dialog.
    const std::string other = desk.dir.Write("sr3/other.sr3",
                                             "[System]\r\nGenerator=Critters\r\n[General]\r\n"
                                             "CharName=Bog Lurker\r\n");
    // One answer for each of the three actions that follow, taken in order.
    desk.prompter.saveAnswers = {SaveAnswer::Cancel, SaveAnswer::Cancel, SaveAnswer::Cancel};
    e.FileNew();
    e.FileOpen();
    EXPECT_FALSE(e.DropFiles({other}));
    // The question names the critter by its current Type, and each action asks exactly once.
    EXPECT_EQ(desk.prompter.questions, std::vector<std::string>(3, "Save changes to Fen Toad?"));
    EXPECT_TRUE(desk.prompter.dialogs.empty());
    EXPECT_EQ(desk.critter().Type, "Fen Toad");
    EXPECT_EQ(desk.critter().Body, "4");

    // Save writes the file where File, Save does, then New goes on; nothing is left to ask.
    desk.prompter.saveAnswers = {SaveAnswer::Save};
    // FileNew saves first and clears afterwards; the other way round the file would hold an empty
    // critter.
    e.FileNew();
    EXPECT_TRUE(FileExists(JoinPath(JoinPath(desk.dir.Path(), "sr3"), "Fen Toad.sr3")));
    EXPECT_EQ(desk.critter(), Critter{});
    EXPECT_FALSE(e.Modified());

    // Opened, saved and started new, the critter is unchanged until an edit.
    desk.prompter.files = {other};
    // No answer is queued: the critter has just been cleared, so there is nothing to ask about.
    e.FileOpen();
    EXPECT_EQ(desk.critter().Type, "Bog Lurker");
    EXPECT_FALSE(e.Modified());
    e.SetText(CritterBox::Attr2, "6");
    desk.prompter.saveAnswers = {SaveAnswer::Discard};
    EXPECT_TRUE(e.MayDiscard());
    EXPECT_EQ(desk.prompter.questions.back(), "Save changes to Bog Lurker?");
    EXPECT_TRUE(e.FileSave());
    EXPECT_FALSE(e.Modified());

    // A save that fails keeps the critter and says no.
    e.SetText(CritterBox::Type, "Bad/Name");
    desk.prompter.saveAnswers = {SaveAnswer::Save};
    // The slash makes the name unusable for a file, so the save chosen here fails. MayDiscard must
    // then say no, or its caller would go on and the edits would be lost.
    EXPECT_FALSE(e.MayDiscard());
    EXPECT_EQ(desk.prompter.messages.size(), 1u);
    EXPECT_EQ(desk.critter().Type, "Bad/Name");
}

TEST(CritterEditor, SavedAndOpenedAgainIsTheSameCritter) {
    Desk desk;
    CritterEditor& e = desk.editor;
    e.SetText(CritterBox::Type, "Giant Spider");
    // Every attribute gets a number of its own, i + 2, so two that changed places in the file
    // would be noticed.
    for (int i = 0; i < kAttributeCount; ++i)
        e.SetText(static_cast<CritterBox>(static_cast<int>(CritterBox::Attr0) + i),
                  std::to_string(i + 2));
    e.SetText(CritterBox::Reaction0, "4");
    e.SetText(CritterBox::Reaction1, "6");
    // Comes after the attributes, since setting one of them later would derive the pool again. The
    // 11 is not the derived value (3 + 6 + 7) / 2 = 8, so a load that recalculated the pools would
    // fail the comparison.
    e.SetText(CritterBox::Combat, "11");
    e.SetText(CritterBox::Attacks, "Bite");
    desk.prompter.inputs = {"Fire"};
    e.SelectPower(1);
    e.AddPower();
    // A copy, not a reference: FileNew clears the live critter before the comparison.
    Critter before = desk.critter();
    ASSERT_TRUE(e.FileSave());
    e.FileNew();
    // Loads by path, with no file dialog in between.
    ASSERT_TRUE(e.LoadSR3(desk.dir.File("sr3/Giant Spider.sr3")));
    EXPECT_EQ(desk.critter(), before);
}

TEST(CritterEditor, ViewTogglesAndHelp) {
    Desk desk;
    CritterEditor& e = desk.editor;
    e.ToggleToolbar();
    EXPECT_FALSE(e.Form().toolbarVisible);
    EXPECT_TRUE(e.Form().statusBarVisible);
    e.ToggleStatusBar();
    e.ToggleToolbar();
    EXPECT_TRUE(e.Form().toolbarVisible);
    EXPECT_FALSE(e.Form().statusBarVisible);
    testing::TempDir data;
    // The data folder is shared by the process, so the old value is kept and put back at the end.
    const std::string saved = ProgramDataDir();
    ProgramDataDir() = data.Path();
    ASSERT_TRUE(MakeFolders(JoinPath(data.Path(), "guide")));
    // UserGuidePath depends on the data folder, so it gives the right path only once
    // ProgramDataDir has been set.
    ASSERT_TRUE(WriteAllAtomic(UserGuidePath(), "<html></html>"));
    e.HelpContents();
    EXPECT_EQ(desk.prompter.documents, std::vector<std::string>{UserGuidePath()});
    EXPECT_TRUE(desk.prompter.messages.empty());
    ProgramDataDir() = saved;
}

TEST(CritterEditor, WindowPlacement) {
    MemorySettings store;
    // Nothing is stored yet, so these are the defaults.
    Placement p = LoadCritterPlacement(store);
    EXPECT_EQ(p.Left, 1000);
    EXPECT_EQ(p.Top, 1000);
    EXPECT_EQ(p.Width, 8475);
    EXPECT_EQ(p.Height, 6285);

    StoreCritterPlacement(store, {1500, 2250.5, 9000, 7000}, false);
    EXPECT_EQ(store.Get("Marrowfen", "Settings", "MainLeft"), "1500");
    // Fractions are stored with a decimal point and must come back unchanged.
    EXPECT_EQ(store.Get("Marrowfen", "Settings", "MainTop"), "2250.5");
    EXPECT_EQ(store.Get("Marrowfen", "Settings", "MainWidth"), "9000");
    p = LoadCritterPlacement(store);
    EXPECT_EQ(p.Left, 1500);
    EXPECT_EQ(p.Top, 2250.5);
    EXPECT_EQ(p.Width, 8475);  // the stored size never takes effect

    StoreCritterPlacement(store, {1, 2, 3, 4}, true);  // minimised: nothing stored
    EXPECT_EQ(store.Get("Marrowfen", "Settings", "MainLeft"), "1500");

    store.Set("Marrowfen", "Settings", "MainLeft", "left");
    // Text that isn't a number falls back to the default, just as a missing value does.
    EXPECT_EQ(LoadCritterPlacement(store).Left, 1000);
}

}  // namespace
}  // namespace tw
