/*
 * Writes small character files with a builder, imports them through ImportCharacter, and compares
 * the resulting combatant record, sheet, order entry and messages with exact values. The fixture
 * keeps one roster, order table, sheet table, prompter and number source for a whole test, so
 * later imports in a test build on the earlier ones. A file's first read fills a sheet entry and
 * the record's armor rows and vision flags; a further import of the same file shares that sheet.
 * The armor tests at the middle work on rows and marks directly, with no file. Refusals are judged
 * by the message text and by state that must stay as it was.
 */
#include "import/character_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <set>
#include <utility>

#include "character_builder.h"
#include "core/escaping.h"
#include "core/numbers.h"
#include "core/profile.h"
#include "core/settings.h"
#include "initiative/combat_table.h"
#include "initiative/initiative.h"
#include "support/scripted_seams.h"
#include "support/temp_dir.h"

namespace tw {
namespace {

using testing::CharacterBuilder;
using testing::ScriptedPrompter;
using testing::ScriptedUniform;
using testing::TempDir;

// Gear and weapon rows carry the name, 80 blanks and then the first TAB, so the expected rows
// below are built with this same filler.
const std::string kBlanks80(80, ' ');

// A record with every field away from its default, as an earlier combatant leaves a slot.
Player FilledPlayer() {
    // The values only need to differ from the defaults, so that a field the import forgets to
    // reset shows up when whole records are compared. A field added to Player has to be added here
    // by hand too.
    Player p;
    p.Name = "left over";
    p.Delay = true;
    p.inactive = true;
    p.SetGreen = true;
    p.PendingEvents = "left over";
    p.roundcnt = 7;
    p.CurInitMode = 1;
    p.CurInitNatural = 7;
    p.CurInitAugmented = 7;
    p.CurReactNatural = 7;
    p.CurReactAugmented = 7;
    p.CurDamPhysical = 7;
    p.CurDamOver = 7;
    p.CurDamStun = 7;
    p.DamCode = "left over";
    p.TNDamMod = 7;
    p.PrimHand = "left over";
    p.SecHand = "left over";
    p.PrimAmmo = "left over";
    p.SecAmmo = "left over";
    p.PrimWeapStatDamage = "left over";
    p.PrimWeapStatCclrch = "left over";
    p.PrimWeapStatRng1 = "left over";
    p.PrimWeapStatRng2 = "left over";
    p.PrimWeapStatRng3 = "left over";
    p.PrimWeapStatRng4 = "left over";
    p.PrimWeapStatAmmo = "left over";
    p.SecWeapStatDamage = "left over";
    p.SecWeapStatCclrch = "left over";
    p.SecWeapStatRng1 = "left over";
    p.SecWeapStatRng2 = "left over";
    p.SecWeapStatRng3 = "left over";
    p.SecWeapStatRng4 = "left over";
    p.SecWeapStatAmmo = "left over";
    p.RRSLT = 7;
    p.FRSLT = 7;
    p.Random = 7;
    p.PhaseNum = 7;
    p.Filename = "left over";
    p.SheetIndex = 7;
    p.lastTab = 7;
    p.Skill = "left over";
    p.LastWeight = "left over";
    p.TurnDone = true;
    p.Race = "left over";
    p.TBTTPrim = "left over";
    p.TBTTSec = "left over";
    p.RCPrim = "left over";
    p.RCSec = "left over";
    p.GyroPrim = "left over";
    p.GyroSec = "left over";
    p.URCPrim = "left over";
    p.URCSec = "left over";
    p.SmLPrim = 7;
    p.SmLSec = 7;
    p.LaserPrim = 7;
    p.LaserSec = 7;
    p.SmtGogPrim = 7;
    p.SmtGogSec = 7;
    p.TwoGuns = 7;
    p.PainResistance = 7;
    p.Fired = true;
    p.ArmorList = {"left over"};
    p.ArmorCPmod = 7;
    p.ArmorQCKmod = 7;
    p.ArmorBAL = 7;
    p.ArmorIMP = 7;
    p.SkillPrimaryName = "left over";
    p.SkillPrimaryValue = 7;
    p.SkillSecondaryName = "left over";
    p.SkillSecondaryValue = 7;
    p.SkillUnarmedName = "left over";
    p.SkillUnarmedValue = 7;
    p.SkillLastName = "left over";
    p.SkillLastValue = 7;
    p.SkillWeapType = 7;
    p.NotesText = "left over";
    p.NoteFileName = "left over";
    p.natThermographic = true;
    p.natLowLight = true;
    p.augThermographic = true;
    p.augLowLight = true;
    p.RangeSel = 7;
    p.CP = 7;
    p.SP = 7;
    p.SD = 7;
    p.AS = 7;
    p.KP = 7;
    // This passes as soon as one field differs, so it does not notice a field missing from the
    // list above.
    EXPECT_NE(p, Player{});
    return p;
}

// GoogleTest builds a new fixture object for each test, so slots, sheets and order numbers start
// from 1 again in each test that uses it.
class ImportTest : public ::testing::Test {
protected:
    ImportTest() {
        // The gear table is loaded with a prompter of its own, because Imported() expects the
        // fixture's prompter to hold no message at all.
        ScriptedPrompter quiet;
        EXPECT_TRUE(LoadGearTypes(tables.Gear, TARNWICK_FIXTURES "/import", quiet));
        settings.SR3Dir = dir.Path();
        // One constant value makes the rolls depend on the record alone, not on how many draws
        // came before. The stock must cover the longest test, which imports more than fifty
        // combatants.
        for (int i = 0; i < 400; ++i) random.Push(0.37f);
    }
    // Returns the full path on disk. The imports are usually given the bare name instead, and
    // refusal messages are expected to show the full path.
    std::string Write(const std::string& name, const CharacterBuilder& c) {
        return dir.Write(name, c.Text());
    }
    // Gives the slot taken, counted from 1, or 0 when the import is refused; the reason then
    // stands in the prompter.
    int16_t Import(const std::string& name) {
        return ImportCharacter(roster, order, sheets, tables, settings, name, prompter, random);
    }
    // Imports and expects no message.
    const Player& Imported(const std::string& name) {
        // Messages pile up over a test, so one that has provoked a refusal must clear
        // prompter.messages before calling this. A function with a return value cannot use ASSERT,
        // so a refused import records a failure and goes on with Players[0].
        int16_t slot = Import(name);
        EXPECT_GT(slot, 0) << prompter.LastMessage();
        EXPECT_TRUE(prompter.messages.empty()) << prompter.LastMessage();
        return roster.Players[slot];
    }
    // This indexes the table through a changeable reference, which can give the table a sheet of
    // its own. The test on shared sheets therefore reads through a const table instead.
    const CharacterSheet& SheetOf(const Player& p) { return sheets.Sheets[p.SheetIndex]; }

    TempDir dir;
    ReferenceTables tables;
    Settings settings;
    Roster roster;
    OrderTable order;
    SheetTable sheets;
    ScriptedPrompter prompter;
    ScriptedUniform random;
};

// The natural value is the sum of the first three fields, and the augmented value adds the fourth:
// Initiative 1|0|0|2.5 gives 1 and 3.5, Reaction 4|1|0.5|2 gives 5.5 and 7.5. The sums are rounded
// only at the end.
TEST_F(ImportTest, RecordFieldsFromTheFile) {
    Write("kit.sr3", CharacterBuilder()
                         .Set("General", "CharName", "Kit Varro")
                         .Set("Attributes", "Initiative", "1|0|0|2.5")
                         .Set("Attributes", "Reaction", "4|1|0.5|2")
                         .Set("Pools", "Combat", "7")
                         .Set("Pools", "Spell", "99")
                         .Set("Magic", "DicePoolSpell", "5")
                         .Set("Magic", "DicePoolAstral", "4.5")
                         .Set("Karma", "KarmaPool", "3"));
    // A second generator with the same stock as the fixture's, used to work out the expected roll
    // and to count how many numbers the import drew.
    ScriptedUniform replay;
    for (int i = 0; i < 400; ++i) replay.Push(0.37f);

    const Player& p = Imported("kit.sr3");
    EXPECT_EQ(p.Name, "Kit Varro");
    EXPECT_EQ(p.Filename, dir.File("kit.sr3"));
    EXPECT_EQ(p.CurInitMode, 0);
    EXPECT_EQ(p.CurInitNatural, 1);
    EXPECT_EQ(p.CurInitAugmented, 4);   // 3.5 rounds to the even 4
    EXPECT_EQ(p.CurReactNatural, 6);    // 5.5 rounds to 6
    EXPECT_EQ(p.CurReactAugmented, 8);  // 7.5 rounds to 8
    EXPECT_EQ(p.DamCode, "00");
    EXPECT_EQ(p.NotesText, "Notes");
    EXPECT_EQ(p.CP, 7);
    EXPECT_EQ(p.SP, 5);  // the Magic spell pool replaces the Pools one
    // 4.5 becomes 4, where rounding halves up would give 5. The halves above (3.5, 5.5, 7.5) come
    // out the same either way, so this is the line that tells the two apart. The sheet keeps the
    // text "4.5" unrounded.
    EXPECT_EQ(p.AS, 4);
    EXPECT_EQ(p.KP, 3);
    EXPECT_EQ(SheetOf(p).SpellPool, "5");
    EXPECT_EQ(SheetOf(p).AstralPool, "4.5");
    // The roll comes first, then the tie-break number, from the same generator.
    Player probe = p;
    EXPECT_EQ(p.RRSLT, RollInitiative(probe, replay));
    EXPECT_EQ(p.Random, RandomInt(1000, replay));
    // Equal remainders show that the import draws for the roll and the tie-break and for nothing
    // else; one more draw would shift the rolls of later combatants.
    EXPECT_EQ(random.Left(), replay.Left());

    EXPECT_EQ(roster.CurrentPCpointer, 1);
    EXPECT_EQ(order.Order[1], 1);
    EXPECT_EQ(sheets.SheetCount, 1);
    EXPECT_EQ(roster.InfoCnt, 1);
}

// A slot an earlier combatant held gives the next import nothing of it, whether the slot was
// cleared by the table or merely left with a record and no name.
TEST_F(ImportTest, ANewCombatantStartsBlank) {
    Write("kit.sr3", CharacterBuilder().Set("General", "CharName", "Kit Varro"));
    // Each run has its own roster, sheet table and generator, so the file is read anew and the
    // roll and tie-break come out alike. That lets the three records be compared whole.
    auto importInto = [&](bool filled, bool cleared) {
        Roster r;
        OrderTable o;
        SheetTable sh;
        ScriptedPrompter pr;
        ScriptedUniform rnd;
        for (int i = 0; i < 40; ++i) rnd.Push(0.37f);
        if (filled) {
            r.Players[1] = FilledPlayer();
            if (cleared) {
                // RemovePlayer works through a CombatTable, which needs hooks. These do nothing,
                // so the record the import finds is what the table itself left behind.
                struct QuietHooks : TurnHooks {
                    void StorePC() override {}
                    void XFerPC(int) override {}
                    void RefreshPools() override {}
                    void AddLog(const std::string&) override {}
                    void ClearSheet(int) override {}
                } hooks;
                // The slot is put in the order first, as it would stand after an import, so that
                // RemovePlayer meets a combatant in play.
                AddToOrder(o, 1);
                CombatTable table(r, pr, rnd, settings, hooks);
                table.RemovePlayer(1);
            } else {
                // Free (no name, no sheet), the rest left as it was.
                r.Players[1].Name.clear();
                r.Players[1].SheetIndex = 0;
            }
        }
        int16_t slot = ImportCharacter(r, o, sh, tables, settings, "kit.sr3", pr, rnd);
        // Slot 1 is expected in every run. Had the import passed over the dirtied slot and taken
        // the next one, the comparison below would prove nothing.
        EXPECT_EQ(slot, 1) << pr.LastMessage();
        return r.Players[1];
    };
    const Player fresh = importInto(false, false);
    EXPECT_EQ(fresh.Name, "Kit Varro");
    EXPECT_TRUE(importInto(true, true) == fresh);
    const Player leftOver = importInto(true, false);
    EXPECT_TRUE(leftOver == fresh);
    // The whole-record comparison above yields a bare true or false; these lines name some fields
    // whose leftovers would matter.
    EXPECT_FALSE(leftOver.inactive);
    EXPECT_FALSE(leftOver.Delay);
    EXPECT_TRUE(leftOver.PendingEvents.empty());
    EXPECT_EQ(leftOver.SD, 0);
}

// The first import reads the file and the next two find its sheet by path, hence one sheet and the
// names Dara, Dara::1 and Dara::2. Armor rows and vision flags live in the record, not in the
// sheet, and are filled only when the file is read, so the later two start without them.
TEST_F(ImportTest, RepeatedImportsShareTheSheetAndAreNumbered) {
    Write("twin.sr3", CharacterBuilder()
                          .Set("General", "CharName", "Dara")
                          .List("Gear", "Gear", 0, {"X:Vest\t8|10|3|1|2|200"})
                          .List("Race", "RaceDesc", 1, {"Low Light Vision"}));
    const Player& first = Imported("twin.sr3");
    const Player& second = Imported("twin.sr3");
    const Player& third = Imported("twin.sr3");
    EXPECT_EQ(first.Name, "Dara");
    EXPECT_EQ(second.Name, "Dara::1");
    EXPECT_EQ(third.Name, "Dara::2");
    EXPECT_EQ(first.SheetIndex, 1);
    EXPECT_EQ(second.SheetIndex, 1);
    EXPECT_EQ(third.SheetIndex, 1);
    EXPECT_EQ(sheets.SheetCount, 1);
    EXPECT_EQ(first.ArmorList.size(), 1u);
    EXPECT_TRUE(first.natLowLight);
    EXPECT_EQ(first.ArmorBAL, 3);
    for (const Player* later : {&second, &third}) {
        EXPECT_TRUE(later->ArmorList.empty());
        EXPECT_FALSE(later->natLowLight);
        EXPECT_EQ(later->ArmorBAL, 0);
    }
    // Order is filled from index 1 in the order of import, and the newest combatant becomes the
    // current one.
    EXPECT_EQ((std::vector<int>{order.Order[1], order.Order[2], order.Order[3]}),
              (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(roster.CurrentPCpointer, 3);
}

// The second import takes its combat pool from the shared sheet, so it gets 6 although the file
// now says 9. A changed file is picked up only after its sheet has been cleared.
TEST_F(ImportTest, TheSheetOfAFileIsReadOnce) {
    std::string path = Write("once.sr3", CharacterBuilder().Set("Pools", "Combat", "6"));
    Imported("once.sr3");
    // Rewritten on disk: the shared sheet stays as first read.
    dir.Write("once.sr3", CharacterBuilder().Set("Pools", "Combat", "9").Text());
    const Player& again = Imported("once.sr3");
    EXPECT_EQ(SheetOf(again).CombatPool, "6");
    EXPECT_EQ(again.CP, 6);
    Player scratch;
    std::string error;
    // Asked directly for the same full path, the parser hands back the existing entry 1 and takes
    // no new one.
    EXPECT_EQ(ParseCharacter(sheets, tables.Gear, path, scratch, &error), 1);
}

// The comparison is exact and heeds case: "true" and a missing key both earn the (NF) mark, just
// as "False" does.
TEST_F(ImportTest, NotFinalisedUnlessExactlyTrue) {
    struct Case {
        const char* value;  // nullptr: key missing
        const char* name;
    } cases[] = {
        {"True", "Nell"}, {"true", "Nell(NF)"}, {"False", "Nell(NF)"}, {nullptr, "Nell(NF)"}};
    int n = 0;
    for (const auto& c : cases) {
        CharacterBuilder b;
        b.Set("General", "CharName", "Nell");
        if (c.value)
            b.Set("System", "Finalize", c.value);
        else
            b.Remove("System", "Finalize");
        // Each case gets a file name of its own; under one name the later cases would share the
        // first one's sheet and its name. It also shows that the "::" number goes with the file,
        // not with the name: three files give a plain "Nell(NF)".
        std::string file = "nell" + std::to_string(n++) + ".sr3";
        Write(file, b);
        EXPECT_EQ(Imported(file).Name, c.name) << (c.value ? c.value : "(missing)");
    }
    // A second combatant from a non-finalised file carries both marks.
    EXPECT_EQ(Imported("nell1.sr3").Name, "Nell(NF)::1");
}

TEST_F(ImportTest, PathsWithDriveOrRootStandAndBareNamesGoToSR3Dir) {
    TempDir other;
    std::string absolute = other.Write("far.sr3", CharacterBuilder().Text());
    // The drive letter is recognised from the text alone, so this holds on systems without drives
    // as well.
    EXPECT_EQ(CharacterPath("c:\\chars", "d:\\other\\b.sr3"), "d:\\other\\b.sr3");
    EXPECT_EQ(CharacterPath(dir.Path(), absolute), absolute);
    EXPECT_EQ(CharacterPath(dir.Path(), "near.sr3"), dir.File("near.sr3"));

    Write("near.sr3", CharacterBuilder());
    EXPECT_EQ(Imported("near.sr3").Filename, dir.File("near.sr3"));
    EXPECT_EQ(Imported(absolute).Filename, absolute);
    // A drive-letter name is used as it stands: here it names no readable file.
    EXPECT_EQ(Import("q:\\nowhere\\x.sr3"), 0);
    EXPECT_EQ(prompter.LastMessage(), "Cannot import q:\\nowhere\\x.sr3: the file cannot be read.");
}

// With exactly five fields the last one is shown untouched. Otherwise the first three are summed,
// and the sum with the fourth follows in brackets when it differs: 3|1|0|2 gives 4 and 6, shown
// "4(6)", while 3|1|0|0 gives just "4". For 6|0|0|-3.85 the bracket holds 6 - 3.85 = 2.15.
TEST_F(ImportTest, AttributeDisplayTexts) {
    struct Case {
        const char* value;
        const char* shown;
    } cases[] = {
        {"0|0|0|0|5", "5"},         {"3|1|0|2", "4(6)"}, {"3|1|0|0", "4"},
        {"6|0|0|-3.85", "6(2.15)"}, {"02|0|0|0", "2"},   {"0|0|0|0|0", "0"},
        {"4|0|0|1|x|y", "4(5)"},  // six fields: the generator form
        {"5|0|0|1|", ""},         // five fields with an empty last field: shown as it stands
    };
    for (const auto& c : cases) EXPECT_EQ(FormatAttribute(c.value), c.shown) << c.value;

    Write("attrs.sr3", CharacterBuilder()
                           .Set("Attributes", "Body", "0|0|0|0|5")
                           .Set("Attributes", "Strength", "3|1|0|2")
                           .Set("Attributes", "Initiative", "3|1|0|0"));
    const CharacterSheet& s = SheetOf(Imported("attrs.sr3"));
    EXPECT_EQ(s.Body, "5");
    EXPECT_EQ(s.Strength, "4(6)");
    EXPECT_EQ(s.Initiative, "4");
    // Reaction is not set in this test; the text comes from the builder's own default value.
    EXPECT_EQ(s.Reaction, "5(7)");
}

// An entry is a name, a TAB, the type number and that type's fields parted by bars. Types 1 to 6
// become weapon rows, type 8 armor rows, and the others here gear rows, except type 26, which
// makes none.
TEST_F(ImportTest, RowsOfEveryGearKind) {
    Write(
        "kit.sr3",
        CharacterBuilder().List(
            "Gear", "Gear", 0,
            {" X:Blade \t1|4|1|5M|1.5|2/24hrs|100", "Longbow\t2|3|4|6M|2|400",
             "X:Vesper (HPist)\t3|5|12(c)|SA|9M|1.5|650|Smartlink", "Grenade\t4|0|-1/m|1D6|10S|.25",
             "Star\t5|8|(STR)L|.25", "Turret Gun\t6|Pintle|2|3|10", "Long Coat\t8|8|4|2|2|700",
             "X:Vest\t8|10|2|1|1|200", "A Very Long Name For A Coat Of Steel Plates\t8|9|5|3|3|850",
             "Explosive Rounds\t7|8|+1|.25", "Middle Lifestyle\t26|5000", "X:Radio\t30|4|.1|3000",
             "Rope\t12|9|3"}));
    const CharacterSheet& s = SheetOf(Imported("kit.sr3"));
    // A weapon row holds name, damage, a joined pair, an empty column, ammunition or the like, and
    // weight. The Vesper's 5|12(c)|SA|9M|1.5 becomes 9M, 5/SA, 12(c) and 1.5, its price is
    // dropped, and its accessory goes behind the blanks. The Star has no second half for the pair,
    // so it shows 8 without a slash. The Unarmed row is put in front by the import.
    EXPECT_EQ(s.WeaponList,
              (std::vector<std::string>{
                  "Unarmed" + kBlanks80 + "\t(STR)M Stun\t\t\t\t",
                  "X:Blade" + kBlanks80 + "\t5M\t4/1\t\t\t1.5",
                  "Longbow" + kBlanks80 + "\t6M\t3/4\t\t\t2",
                  "X:Vesper (HPist)" + kBlanks80 + " Smartlink\t9M\t5/SA\t\t12(c)\t1.5",
                  "Grenade" + kBlanks80 + "\t10S\t0/-1/m\t\t1D6\t.25",
                  "Star" + kBlanks80 + "\t(STR)L\t8\t\t\t.25",
                  "Turret Gun" + kBlanks80 + "\tPintle\t2/3\t\t\t10",
              }));
    const Player& p = roster.Players[1];
    // The type and the price are dropped and the other four fields kept. The blanks fill to two
    // different widths here: the plain name to 37 places (9 + 28), the one with "X:" to 40 (6 +
    // 34).
    EXPECT_EQ(
        p.ArmorList,
        (std::vector<std::string>{
            "Long Coat" + std::string(28, ' ') + "\t8\t4\t2\t2",
            "X:Vest" + std::string(34, ' ') + "\t10\t2\t1\t1",
            "A Very Long Name For A Coat Of Steel Plates\t9\t5\t3\t3",  // longer than 37: kept
        }));
    // Type 26 is in no list; 7, 30 and any other type are gear rows; a column the type
    // lacks (type 12 has none here) reads empty.
    EXPECT_EQ(s.GearList, (std::vector<std::string>{"Explosive Rounds" + kBlanks80 + "\t.25",
                                                    "X:Radio" + kBlanks80 + "\t.1",
                                                    "Rope" + kBlanks80 + "\t"}));
}

// Reading counts up and stops at the first missing number: with no Gear3, Gear4 is lost even
// though it is in the file, and Edge2 likewise. Race descriptions, like geasa, start at 1, so
// RaceDesc0 is passed over.
TEST_F(ImportTest, AGapEndsEveryList) {
    CharacterBuilder b;
    b.List("Gear", "Gear", 0, {"A\t30|1|1|1", "B\t30|1|1|1", "C\t30|1|1|1"})
        .Set("Gear", "Gear4", "E~30|1|1|1")
        .List("Edges", "Edge", 0, {"Quick"})
        .Set("Edges", "Edge2", "Lost")
        .Set("Magic", "Geas0", "Never_read")  // geasa count from 1
        .List("Magic", "Geas", 1, {"Vow of silence"})
        .Set("Race", "RaceDesc0", "Never_read")
        .List("Race", "RaceDesc", 1, {"Tall"});
    Write("gaps.sr3", b);
    const CharacterSheet& s = SheetOf(Imported("gaps.sr3"));
    EXPECT_EQ(s.GearList.size(), 3u);
    EXPECT_EQ(s.EdgeList, std::vector<std::string>{"Quick"});
    EXPECT_EQ(s.MagicList, std::vector<std::string>{"GEA: Vow of silence"});
    EXPECT_EQ(s.RaceDescList, std::vector<std::string>{"Tall"});
}

TEST_F(ImportTest, SkillsMagicImplantsAndContacts) {
    Write("mage.sr3",
          CharacterBuilder()
              .Set("System", "Generator", "Critters")
              .Set("Attributes", "Attacks", "Claws_(STR)M")
              .List("Skills", "Skill", 0, {"Sorcery (Combat)\t[5/7]=Active|5", "Lore (KNO)\t[3]"})
              .List("Magic", "Spell", 0, {"Mind Spike\tCombat"})
              .List("Magic", "Power", 0,
                    {"Heightened Reflex Response Training\t2\t3",  // 35 characters
                     "Exactly Twenty-Seven Chars!\t1",             // 27: not split
                     "Quick Strike"})
              .List("Magic", "Geas", 1, {"Chant aloud"})
              .List("Bioware", "Bio", 0, {"Fibre Toner 1"})
              .List("Cyberware", "Cyber", 0, {"Data Socket"})
              .List("Contacts", "Contact", 0, {"Mags\tContact\tFixer\t\tBar Owner\t2"}));
    const CharacterSheet& s = SheetOf(Imported("mage.sr3"));
    // What follows the "=" in a skill is cut off, so "[5/7]=Active|5" leaves "[5/7]".
    EXPECT_EQ(s.SkillList,
              (std::vector<std::string>{"Sorcery (Combat)\t[5/7]", "Lore (KNO)\t[3]"}));
    // Spells come first, then powers, then geasa, each with its own prefix. A power name longer
    // than 27 characters is split: the first 27, here ending in a blank, keep the columns after
    // the name, and the remaining "Training" gets a row of its own behind four blanks.
    EXPECT_EQ(s.MagicList, (std::vector<std::string>{
                               "SPL: Mind Spike\tCombat",
                               "ADP: Heightened Reflex Response \t2\t3",
                               "    Training",
                               "ADP: Exactly Twenty-Seven Chars!\t1",
                               "ADP: Quick Strike",
                               "GEA: Chant aloud",
                           }));
    // Bioware is listed before cyberware, whatever their order in the file.
    EXPECT_EQ(s.ImplantList, (std::vector<std::string>{"BIO: Fibre Toner 1", "CYB: Data Socket"}));
    EXPECT_EQ(s.ContactList, std::vector<std::string>{"Mags\tContact\tFixer\t\tBar Owner\t2"});
    EXPECT_EQ(s.Attacks, "Claws_(STR)M");  // a plain value, not escaped

    Write("plain.sr3", CharacterBuilder().Set("Attributes", "Attacks", "Bite"));
    EXPECT_EQ(SheetOf(Imported("plain.sr3")).Attacks, "");  // only critter files carry attacks
}

// Critter attributes have a fifth field, which the sheet shows, while the record is still worked
// out from the first four. Reaction 5|0|0|2|7 gives the record 5 natural and 5 + 2 = 7 augmented,
// and the sheet the text "7".
TEST_F(ImportTest, CritterFileReadsWithTheSameRules) {
    CharacterBuilder critter;
    critter.Set("General", "CharName", "Cave Spider")
        .Set("System", "Generator", "Critters")
        .Set("Race", "RaceName", "Cave Spider")
        .Set("Attributes", "Body", "0|0|0|0|6")
        .Set("Attributes", "Magic", "0|0|0|0|0")
        .Set("Attributes", "Reaction", "5|0|0|2|7")
        .Set("Attributes", "Initiative", "2|0|0|0|2")
        .Set("Attributes", "Attacks", "8S, -1 Reach")
        .Set("Pools", "Combat", "4")
        .List("Magic", "Spell", 0, {"Venom"})
        .List("Edges", "Edge", 0, {"Allergy (Fire)"});
    Write("spider.sr3", critter);
    const Player& p = Imported("spider.sr3");
    const CharacterSheet& s = SheetOf(p);
    EXPECT_EQ(p.Name, "Cave Spider");
    EXPECT_EQ(p.CurReactNatural, 5);
    EXPECT_EQ(p.CurReactAugmented, 7);
    EXPECT_EQ(p.CurInitNatural, 2);
    EXPECT_EQ(p.CurInitAugmented, 2);
    EXPECT_EQ(p.CP, 4);
    EXPECT_EQ(s.Body, "6");
    EXPECT_EQ(s.Reaction, "7");
    EXPECT_EQ(s.Attacks, "8S, -1 Reach");
    EXPECT_EQ(s.MagicList, std::vector<std::string>{"SPL: Venom"});
    EXPECT_EQ(s.EdgeList, std::vector<std::string>{"Allergy (Fire)"});
}

// The sources are applied in turn and a later one can undo an earlier one. Cat's Eyes set natural
// low light, but Low-Light Eyes then clear it and set the augmented flag instead. The match heeds
// case, so the lower-case entries of the last case set nothing.
TEST_F(ImportTest, VisionFlagsFollowRaceBiowareThenCyberware) {
    struct Case {
        std::vector<std::string> race, bio, cyber;
        bool natThermo, natLow, augThermo, augLow;
    } cases[] = {
        {{"Low Light Vision"}, {}, {}, false, true, false, false},
        {{"Thermographic Vision"}, {}, {}, true, false, false, false},
        {{}, {"Cat's Eyes"}, {}, false, true, false, false},
        {{}, {"Cat's Eyes"}, {"Low-Light Eyes"}, false, false, false, true},
        {{"Thermographic Vision"}, {}, {"Thermographic Eyes"}, false, false, true, false},
        {{"low light vision"}, {"cat's eyes"}, {"low-light"}, false, false, false, false},
    };
    int n = 0;
    for (const auto& c : cases) {
        // The flags are filled only when a file is read, so each case needs a file that has not
        // been imported before.
        std::string file = "eyes" + std::to_string(n++) + ".sr3";
        Write(file, CharacterBuilder()
                        .List("Race", "RaceDesc", 1, c.race)
                        .List("Bioware", "Bio", 0, c.bio)
                        .List("Cyberware", "Cyber", 0, c.cyber));
        const Player& p = Imported(file);
        SCOPED_TRACE(file);
        EXPECT_EQ(p.natThermographic, c.natThermo);
        EXPECT_EQ(p.natLowLight, c.natLow);
        EXPECT_EQ(p.augThermographic, c.augThermo);
        EXPECT_EQ(p.augLowLight, c.augLow);
    }
}

// The row depends on the two modifiers, not on a bone lace entry: one of them must round to
// something other than 0. So 0.4 with 0 gives no row, while 0.6 with -1 gives one even without
// cyberware, and there the text 0.6 is kept unrounded. The material decides just the last column.
TEST_F(ImportTest, BoneLacingRowByMaterial) {
    const std::string lace = " Cyber:Bone Lace" + std::string(25, ' ');
    // Impact comes before ballistic in this table, but the row has ballistic first: "1" and "0"
    // give "\t0\t1".
    struct Case {
        const char* cyber;  // nullptr: none
        const char* impact;
        const char* ballistic;
        const char* row;  // nullptr: no row
    } cases[] = {
        {"Bone Lace (Plastic)", "1", "0", "\t-\t0\t1\t5"},
        {"Bone Lace (Ceramic)", "2", "1", "\t-\t1\t2\t15"},
        {"Bone Lace (Titanium)", "3", "2", "\t-\t2\t3\t15"},
        {"Bone Lace (Aluminium)", "1", "1", "\t-\t1\t1\t10"},
        {"Bone Lace (Kevlar)", "1", "0", "\t-\t0\t1\t5"},
        {"Bone Lace (Ceramic over Kevlar)", "2", "1", "\t-\t1\t2\t5"},  // the later test wins
        {"Plastic Bone Frame", "1", "0", "\t-\t0\t1\t0"},               // no "Bone Lace": kind 0
        {nullptr, "0", "0.4", nullptr},                                 // rounds to 0 and no impact
        {nullptr, "-1", "0.6", "\t-\t0.6\t-1\t0"},
    };
    int n = 0;
    for (const auto& c : cases) {
        std::string file = "lace" + std::to_string(n++) + ".sr3";
        CharacterBuilder b;
        b.Set("Attributes", "e_armor_impactArmorMod", c.impact)
            .Set("Attributes", "e_armor_ballisticArmorMod", c.ballistic);
        if (c.cyber) b.List("Cyberware", "Cyber", 0, {c.cyber});
        Write(file, b);
        const Player& p = Imported(file);
        SCOPED_TRACE(file);
        if (c.row) {
            EXPECT_EQ(p.ArmorList, std::vector<std::string>{lace + c.row});
        } else {
            EXPECT_TRUE(p.ArmorList.empty());
        }
    }
}

TEST_F(ImportTest, ArmorOfTheNewCombatantFromWornRows) {
    Write("tank.sr3", CharacterBuilder()
                          .Set("Attributes", "Strength", "3|1|0|0")
                          .Set("Attributes", "e_armor_impactArmorMod", "2")
                          .Set("Attributes", "e_armor_ballisticArmorMod", "1")
                          .List("Cyberware", "Cyber", 0, {"Bone Lace (Plastic)"})
                          .List("Gear", "Gear", 0,
                                {"X:Heavy Coat\t8|8|5|3|3|0", "X:Vest\t8|10|3|1|1|0",
                                 "Spare Jacket\t8|9|6|4|2|0"}));
    // Each half is rounded to even before it is added: the vest's 3 and 1 become 1.5 and 0.5, then
    // 2 and 0. That gives ballistic 5 + 2 + 1 = 8 and impact 3 + 0 + 2 = 5.
    const Player& p = Imported("tank.sr3");
    // Coat 5/3 in full, vest halved 2/0, lacing 1/2 in full; the spare jacket is not worn.
    EXPECT_EQ(p.ArmorBAL, 8);
    EXPECT_EQ(p.ArmorIMP, 5);
    EXPECT_EQ(p.ArmorCPmod, 2);   // (8 - 4) / 2
    // The quickness modifier adds up the ballistic values before halving, unlike the pool modifier
    // above, which starts from the halved total of 8.
    EXPECT_EQ(p.ArmorQCKmod, 5);  // 5 + 3 + 1 - 4
}

// Rows have the form the import builds: name, one column, ballistic, impact, weight. The marks in
// worn go by row position, and strength is the display text of a sheet, not a number.
struct ArmorCase {
    const char* what;
    std::vector<std::string> rows;
    std::vector<bool> worn;
    const char* strength;
    int bal, imp, cpMod, qckMod;
};

// The worn row with the highest ballistic value counts in full, and other armor by half. In the
// first case 5 + 2 = 7 ballistic and 3 + 0 = 3 impact; the pool modifier is (7 - 4) / 2 = 1.5, cut
// to 1, and the quickness modifier 5 + 3 - 4 = 4. The pool modifier goes by the larger of the two
// totals: with ballistic 0 and impact 5 it is 5 / 2, cut to 2. Neither modifier drops below 0, as
// the lacing case with strength 9 shows.
TEST(ArmorComputation, PrimaryArmorHalvesTheRest) {
    const std::string lace = " Cyber:Bone Lace" + std::string(25, ' ');
    const ArmorCase cases[] = {
        {"two armors", {"A\t8\t5\t3\t2", "B\t8\t3\t1\t1"}, {true, true}, "4", 7, 3, 1, 4},
        {"equal ballistic: the first is primary",
         {"A\t8\t4\t1\t1", "B\t8\t4\t3\t1"},
         {true, true},
         "0",
         6,
         3,
         3,
         8},
        {"bone lacing adds in full",
         {"A\t8\t4\t2\t1", lace + "\t-\t0\t2\t5"},
         {true, true},
         "9",
         4,
         4,
         0,
         0},
        {"strength 3(5) counts 5", {"A\t8\t9\t1\t1"}, {true}, "3(5)", 9, 1, 2, 4},
        {"nothing worn", {"A\t8\t9\t1\t1"}, {false}, "2", 0, 0, 0, 0},
        {"no ballistic: position 0 is primary",
         {"A\t8\t0\t3\t1", "B\t8\t0\t3\t1"},
         {true, true},
         "",
         0,
         5,
         2,
         0},
        {"more marks than rows", {"A\t8\t2\t2\t1"}, {true, true, true}, "0", 2, 2, 1, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CharacterSheet sheet;
        sheet.Strength = c.strength;
        // The third mark of the last case has no row behind it and must be ignored, not looked up.
        WornMarks marks;
        marks.armor = c.worn;
        auto totals = ComputeArmor(c.rows, sheet, marks);
        // An overflow yields no totals, and the lines below read through the result, so the test
        // has to stop here.
        ASSERT_TRUE(totals);
        EXPECT_EQ(totals->BAL, c.bal);
        EXPECT_EQ(totals->IMP, c.imp);
        EXPECT_EQ(totals->CPmod, c.cpMod);
        EXPECT_EQ(totals->QCKmod, c.qckMod);
    }
}

TEST(ArmorComputation, WeightOfWornArmorCarriedWeaponsAndGear) {
    CharacterSheet sheet;
    sheet.WeaponList = {"Unarmed\t(STR)M Stun\t\t\t\t", "Gun\t9M\t5/SA\t\t12\t1.5"};
    sheet.GearList = {"X:Radio\t.25", "Rope\t3"};
    std::vector<std::string> armor = {"X:Vest\t10\t2\t1\t1", "Coat\t8\t4\t2\t2"};
    // Rows whose name starts with "X:" are marked from the outset. Neither weapon here has that
    // prefix, so the gun is marked by hand below.
    WornMarks marks = DefaultWornMarks(armor, sheet);
    EXPECT_EQ(marks.armor, (std::vector<bool>{true, false}));
    EXPECT_EQ(marks.weapons, (std::vector<bool>{false, false}));
    EXPECT_EQ(marks.gear, (std::vector<bool>{true, false}));
    marks.weapons[1] = true;
    Player p;
    p.ArmorList = armor;
    auto totals = UpdateArmor(p, sheet, marks);
    ASSERT_TRUE(totals);
    // Only marked rows weigh in: vest 1, gun 1.5 and radio .25 make 2.75, while the coat and the
    // rope stay out.
    EXPECT_DOUBLE_EQ(totals->Weight, 2.75);
    EXPECT_EQ(p.ArmorBAL, 2);
    EXPECT_EQ(WeightText(totals->Weight), "2.75");
    // Two decimals are shown throughout, and a value below 1 has no leading zero.
    EXPECT_EQ(WeightText(0), ".00");
    EXPECT_EQ(WeightText(0.5), ".50");
    EXPECT_EQ(WeightText(12), "12.00");
}

// 40000 does not fit the record's 16-bit field. The update then returns nothing and must leave the
// old value of 3 in place instead of storing a wrapped number.
TEST(ArmorComputation, OverflowKeepsTheRecord) {
    CharacterSheet sheet;
    Player p;
    p.ArmorBAL = 3;
    p.ArmorList = {"X:Wall\t1\t40000\t1\t1"};
    EXPECT_FALSE(UpdateArmor(p, sheet, DefaultWornMarks(p.ArmorList, sheet)));
    EXPECT_EQ(p.ArmorBAL, 3);
}

// A file that is not a character: one message, and nothing changes.
TEST_F(ImportTest, MalformedFilesAreRefusedAndChangeNothing) {
    // One good import comes first, so that there is a combatant, an order entry and a sheet that a
    // refused file could disturb.
    Write("good.sr3", CharacterBuilder().List("Gear", "Gear", 0, {"X:Vest\t8|10|2|1|1|0"}));
    Imported("good.sr3");
    struct Case {
        const char* what;
        CharacterBuilder file;
        const char* reason;
        bool sheetReadable = false;  // refused by the import, though the sheet reads
    };
    // Some reasons take a second look. In "Thing\t\t8|1" the type field ends at the second TAB, so
    // it is empty and reads as 0, not 8. Reaction 4|0|0|32767 has fields that fit one by one, but
    // the augmented sum 32771 does not.
    std::vector<Case> cases = {
        {"missing attribute", CharacterBuilder().Remove("Attributes", "Willpower"),
         "attribute Willpower is missing"},
        {"short attribute", CharacterBuilder().Set("Attributes", "Essence", "6|0|0"),
         "attribute Essence has fewer than four fields"},
        {"short initiative", CharacterBuilder().Set("Attributes", "Initiative", "1"),
         "attribute Initiative has fewer than four fields"},
        {"gear without TAB", CharacterBuilder().List("Gear", "Gear", 0, {"A\t30|1", "Loose 30|1"}),
         "gear entry Gear1 has no TAB"},
        {"gear type 0", CharacterBuilder().List("Gear", "Gear", 0, {"Thing\t0|1"}),
         "gear entry Gear0 has type 0, outside 1 to 64"},
        {"gear type 65", CharacterBuilder().List("Gear", "Gear", 0, {"Thing\t65|1"}),
         "gear entry Gear0 has type 65, outside 1 to 64"},
        {"gear type without a bar", CharacterBuilder().List("Gear", "Gear", 0, {"Thing\t65"}),
         "gear entry Gear0 has type 65, outside 1 to 64"},
        {"gear type field ended by a second TAB",
         CharacterBuilder().List("Gear", "Gear", 0, {"Thing\t\t8|1"}),
         "gear entry Gear0 has type 0, outside 1 to 64"},
        {"skill without TAB", CharacterBuilder().List("Skills", "Skill", 0, {"Pistols [4]=x"}),
         "skill entry Skill0 has no TAB"},
        {"skill with = first",
         CharacterBuilder().List("Skills", "Skill", 0, {"Guns\t[3]", "Odd=Name\t[4]"}),
         "skill entry Skill1 has \"=\" before its TAB"},
        {"initiative beyond 16 bits",
         CharacterBuilder().Set("Attributes", "Initiative", "40000|0|0|0"),
         "attribute Initiative is outside -32768..32767"},
        {"reaction beyond 16 bits", CharacterBuilder().Set("Attributes", "Reaction", "4|0|0|32767"),
         "attribute Reaction is outside -32768..32767"},
        {"pool beyond 16 bits", CharacterBuilder().Set("Pools", "Combat", "70000"),
         "Combat pool 70000 is outside -32768..32767"},
        {"no name", CharacterBuilder().Remove("General", "CharName"),
         "the file names no character (CharName is empty)", true},
        {"armor beyond 16 bits",
         CharacterBuilder().List("Gear", "Gear", 0, {"X:Wall\t8|1|40000|1|1|0"}),
         "the worn armor adds up to a value outside -32768..32767"},
    };
    const Roster rosterBefore = roster;
    const OrderTable orderBefore = order;
    const int16_t countBefore = sheets.SheetCount;
    const std::string sheetPathBefore = sheets.Sheets[1].Path;
    int n = 0;
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string file = "bad" + std::to_string(n++) + ".sr3";
        std::string path = Write(file, c.file);
        prompter.messages.clear();
        // A refused import must draw no number, or a bad file would change the rolls of combatants
        // imported after it.
        size_t randomBefore = random.Left();
        EXPECT_EQ(Import(file), 0);
        EXPECT_EQ(prompter.messages,
                  std::vector<std::string>{"Cannot import " + path + ": " + c.reason + "."});
        EXPECT_EQ(random.Left(), randomBefore);
        EXPECT_EQ(roster.UsedSlots(), rosterBefore.UsedSlots());
        // Slot 2 and, further down, sheet 2 are the next free entries, where a half-finished
        // import would leave its traces.
        EXPECT_EQ(roster.Players[2].SheetIndex, 0);
        EXPECT_EQ(roster.CurrentPCpointer, rosterBefore.CurrentPCpointer);
        EXPECT_EQ(roster.InfoCnt, rosterBefore.InfoCnt);
        EXPECT_EQ(order.Order, orderBefore.Order);
        EXPECT_EQ(sheets.SheetCount, countBefore);
        EXPECT_EQ(sheets.Sheets[1].Path, sheetPathBefore);
        EXPECT_EQ(sheets.Sheets[2].Path, "");
        // For these files the parser alone would succeed and take a sheet entry, which would upset
        // the counts checked for the cases that follow.
        if (c.sheetReadable) continue;
        Player scratch;
        std::string error;
        EXPECT_EQ(ParseCharacter(sheets, tables.Gear, path, scratch, &error), 0);
        // The parser gives the bare reason; the import wraps it with the path and a full stop to
        // make the message checked above.
        EXPECT_EQ(error, c.reason);
    }
    // A skill without "=" is kept whole.
    prompter.messages.clear();
    Write("odd.sr3", CharacterBuilder().List("Skills", "Skill", 0, {"Guns\t[3]"}));
    EXPECT_EQ(SheetOf(Imported("odd.sr3")).SkillList, std::vector<std::string>{"Guns\t[3]"});
}

TEST_F(ImportTest, FullRosterIsRefused) {
    for (int i = 1; i <= kMaxSlot; ++i) {
        // Name and sheet number are both set so that the slot counts as used; sheet 1 itself stays
        // empty in this test.
        roster.Players[i].Name = "Filler " + std::to_string(i);
        roster.Players[i].SheetIndex = 1;
    }
    std::string path = Write("late.sr3", CharacterBuilder());
    EXPECT_EQ(Import("late.sr3"), 0);
    EXPECT_EQ(prompter.messages,
              std::vector<std::string>{"Cannot import " + path +
                                       ": the roster is full (100 combatants)."});
    // A full roster must not cost a sheet entry: the count stays 0, so nothing of the file is
    // kept.
    EXPECT_EQ(sheets.SheetCount, 0);
    EXPECT_EQ(order.Order[1], 0);
    EXPECT_EQ(roster.CurrentPCpointer, 0);
}

// The sheet table runs out at 50 while the roster still has room for 50 more, so the refusal can
// come only from the sheets.
TEST_F(ImportTest, FullSheetTableRefusesOnlyNewFiles) {
    for (int i = 1; i <= kMaxSheet; ++i) {
        std::string file = "c" + std::to_string(i) + ".sr3";
        Write(file, CharacterBuilder());
        Imported(file);
    }
    EXPECT_EQ(sheets.SheetCount, 50);
    std::string path = Write("c51.sr3", CharacterBuilder());
    EXPECT_EQ(Import("c51.sr3"), 0);
    EXPECT_EQ(prompter.messages, std::vector<std::string>{"Cannot import " + path +
                                                          ": all 50 character sheets are in use."});
    EXPECT_EQ(roster.UsedSlots().size(), 50u);
    EXPECT_EQ(order.Order[51], 0);
    // Imported() expects no messages, so the refusal just checked has to be cleared away first.
    prompter.messages.clear();
    // A file already read still imports: it shares its sheet.
    const Player& again = Imported("c7.sr3");
    EXPECT_EQ(again.SheetIndex, 7);
    EXPECT_EQ(again.Name, "Test Runner::1");
    // Once the last combatant of a sheet has left, a new file takes that entry.
    roster.Players[3].Name.clear();
    // The slot is freed by hand and its sheet cleared after it, so no combatant refers to entry 3
    // when the new file takes it.
    roster.Players[3].SheetIndex = 0;
    ClearSheet(sheets, 3);
    const Player& late = Imported("c51.sr3");
    EXPECT_EQ(late.SheetIndex, 3);
    EXPECT_EQ(sheets.Sheets[3].Path, path);
    // Reusing a cleared entry does not raise the count, which stays at the table's limit.
    EXPECT_EQ(sheets.SheetCount, 50);
}

// Clearing the sheet also drops its path, so the next import finds no match and reads the file
// again. It goes into entry 2 here, although entry 1 is empty; the first combatant's record still
// names entry 1.
TEST_F(ImportTest, AFreedSheetIsReadAgainIntoANewEntry) {
    Write("back.sr3", CharacterBuilder());
    const Player& p = Imported("back.sr3");
    ClearSheet(sheets, p.SheetIndex);
    EXPECT_TRUE(sheets.Sheets[1].WeaponList.empty());
    EXPECT_EQ(Imported("back.sr3").SheetIndex, 2);
}

// A sheet read again comes from the file and the gear table as they are now: the same as
// before while neither changed, the new columns or values once one did.
TEST_F(ImportTest, ASheetReadAgainFollowsTheFileAndTheGearTable) {
    // The coat varies between the calls while the thrown weapon stays the same, so a change in the
    // file and a change in the gear table can be told apart.
    auto kit = [](const std::string& coat) {
        return CharacterBuilder().List("Gear", "Gear", 0, {coat, "Star\t5|8|(STR)L|.25"});
    };
    Write("kit.sr3", kit("Long Coat\t8|8|4|2|2|700"));
    const Player& first = Imported("kit.sr3");
    // A copy, not a reference: ClearSheet empties the table's entry, and a reference would then
    // compare against the emptied sheet.
    const CharacterSheet firstSheet = SheetOf(first);
    const std::vector<std::string> firstArmor = first.ArmorList;
    // Without clearing, the next import would share the sheet instead of reading the file, and its
    // armor list would be empty.
    ClearSheet(sheets, first.SheetIndex);
    const Player& again = Imported("kit.sr3");
    EXPECT_EQ(SheetOf(again), firstSheet);
    EXPECT_EQ(again.ArmorList, firstArmor);

    // Thrown weapons: damage and weight trade places in the table.
    GearType& thrown = tables.Gear.Types[5];
    // Fields find their place in a row by the column names of the gear table. With the names
    // swapped, the unchanged file puts .25 under damage and (STR)L under weight. A result kept
    // from an earlier read may therefore be reused only if the table matches as well as the file.
    std::swap(thrown.ColumnName[2], thrown.ColumnName[3]);
    ClearSheet(sheets, again.SheetIndex);
    const Player& swapped = Imported("kit.sr3");
    EXPECT_EQ(SheetOf(swapped).WeaponList.back(), "Star" + kBlanks80 + "\t.25\t8\t\t\t(STR)L");
    EXPECT_EQ(swapped.ArmorList, firstArmor);

    // The same size as before: a file system with coarse times (as on Windows) could give the
    // same time too, so the change is dated a little later, as a later save would be.
    const std::string changed = Write("kit.sr3", kit("Long Coat\t8|8|6|2|2|700"));
    std::filesystem::last_write_time(
        changed, std::filesystem::last_write_time(changed) + std::chrono::seconds(2));
    ClearSheet(sheets, swapped.SheetIndex);
    EXPECT_EQ(Imported("kit.sr3").ArmorList,
              (std::vector<std::string>{"Long Coat" + std::string(28, ' ') + "\t8\t6\t2\t2"}));
}

// Tables share the sheets a read put in; a change through any changeable reference, taken
// before or after a copy of the table, shows in that table alone.
TEST_F(ImportTest, ACopiedTableSharesSheetsButNoChange) {
    Write("kit.sr3", CharacterBuilder().Set("Race", "RaceName", "Elf"));
    const int16_t index = Imported("kit.sr3").SheetIndex;
    // Looking a sheet up through a const table does not separate it from its copies. Plain
    // indexing of a changeable table can, which would spoil the address comparison below; hence
    // this reference and the std::as_const calls.
    const SheetTable& read = sheets;
    SheetTable copy = sheets;
    EXPECT_EQ(&std::as_const(copy).Sheets[index], &read.Sheets[index]);  // the same sheet
    EXPECT_EQ(copy, sheets);

    // Asking for a changeable reference is enough to part the two tables, before anything is
    // written through it.
    CharacterSheet& before = copy.Sheets[index];  // the copy gets a sheet of its own
    EXPECT_NE(&before, &read.Sheets[index]);
    // This copy is made while the changeable reference is still held. It must not share that
    // sheet, or the write on the next line would show in it too.
    const SheetTable later = copy;
    before.RaceName = "Troll";
    EXPECT_EQ(read.Sheets[index].RaceName, "Elf");
    EXPECT_EQ(later.Sheets[index].RaceName, "Elf");
    EXPECT_EQ(std::as_const(copy).Sheets[index].RaceName, "Troll");
    EXPECT_FALSE(copy == later);

    // An import of the same file elsewhere gets the file's sheet, not a changed one.
    SheetTable other;
    Player p;
    ASSERT_NE(ParseCharacter(other, tables.Gear, read.Sheets[index].Path, p, nullptr), 0);
    // The write to "Troll" must not reach whatever a read keeps for later use, so a fresh table
    // still gets "Elf" from the file.
    EXPECT_EQ(std::as_const(other).Sheets[1].RaceName, "Elf");
    // Clearing counts as a change like the others: it empties the sheet in this table and leaves
    // the one it was copied from alone.
    ClearSheet(copy, index);
    EXPECT_EQ(std::as_const(copy).Sheets[index], CharacterSheet{});
    EXPECT_EQ(read.Sheets[index].RaceName, "Elf");
}

TEST_F(ImportTest, EveryDemoCharacterImportsWithoutMessage) {
    ScriptedPrompter quiet;
    // The demo files are read with the gear table that belongs to them, in place of the fixture's.
    ASSERT_TRUE(LoadGearTypes(tables.Gear, TARNWICK_EXAMPLES "/data", quiet));
    settings.SR3Dir = TARNWICK_EXAMPLES "/sr3";
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(settings.SR3Dir))
        if (entry.path().extension() == ".sr3") names.push_back(entry.path().filename().string());
    // A directory is listed in no fixed order. Sorting gives the files the same slots on each run.
    std::sort(names.begin(), names.end());
    ASSERT_GE(names.size(), 6u);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const Player& p = Imported(name);
        EXPECT_FALSE(p.Name.empty());
        // Critters bring their attack text; characters bring weapons and skills.
        if (OpenProfile(p.Filename)->Get("System", "Generator") == "Critters") {
            EXPECT_FALSE(SheetOf(p).Attacks.empty());
        } else {
            // More than one row is asked for, because the import adds the Unarmed row even to a
            // character without weapons.
            EXPECT_GT(SheetOf(p).WeaponList.size(), 1u);
            EXPECT_FALSE(SheetOf(p).SkillList.empty());
        }
    }
    // Together they show every kind of row and flag.
    bool laced = false, worn = false, unworn = false, nf = false, split = false, ambi = false;
    bool natLow = false, augLow = false, natThermo = false, augThermo = false;
    bool spell = false, geas = false, knowledge = false, specialised = false, contact = false;
    bool bio = false, cyber = false;
    std::set<int> gearTypes;
    for (int slot : roster.UsedSlots()) {
        const Player& p = roster.Players[slot];
        const CharacterSheet& s = SheetOf(p);
        for (const auto& row : p.ArmorList) {
            if (row.find("Bone Lace") != std::string::npos)
                laced = true;  // worn whatever its mark: neither kind of armor row
            else
                (row.find("X:") == 0 ? worn : unworn) = true;
        }
        nf |= p.Name.find("(NF)") != std::string::npos;
        for (const auto& m : s.MagicList) {
            // A row starting with four blanks is the second half of a split power name.
            split |= m.rfind("    ", 0) == 0;
            spell |= m.rfind("SPL: ", 0) == 0;
            geas |= m.rfind("GEA: ", 0) == 0;
        }
        for (const auto& e : s.EdgeList) ambi |= e.find("Ambidexterity-4") != std::string::npos;
        for (const auto& skill : s.SkillList) {
            knowledge |= skill.find("(KNO)") != std::string::npos;
            specialised |= skill.find('/') != std::string::npos;  // rating "[5/7]"
        }
        contact |= !s.ContactList.empty();
        for (const auto& i : s.ImplantList) {
            bio |= i.rfind("BIO: ", 0) == 0;
            cyber |= i.rfind("CYB: ", 0) == 0;
        }
        natLow |= p.natLowLight;
        augLow |= p.augLowLight;
        natThermo |= p.natThermographic;
        augThermo |= p.augThermographic;
        // The type numbers are taken from the files again, since the finished rows no longer hold
        // them and type 26 leaves no row at all.
        auto file = OpenProfile(p.Filename);
        for (int n = 0;; ++n) {
            std::string entry = DecodeSR3(file->Get("Gear", "Gear" + std::to_string(n)));
            // The count stops at the first missing entry, as the import's own does, so gear behind
            // a gap is not credited here either.
            if (entry.empty()) break;
            // The type is the number right after the TAB; reading it ends at the bar that follows.
            gearTypes.insert(static_cast<int>(LeadingNumber(entry.substr(entry.find('\t') + 1))));
        }
    }
    EXPECT_TRUE(laced && worn && unworn && nf && split && ambi);
    EXPECT_TRUE(spell && geas && knowledge && specialised && contact && bio && cyber);
    EXPECT_TRUE(natLow && augLow && natThermo && augThermo);
    for (int type : {1, 2, 3, 4, 5, 6, 7, 8, 26, 30}) EXPECT_TRUE(gearTypes.count(type)) << type;
}

}  // namespace
}  // namespace tw
