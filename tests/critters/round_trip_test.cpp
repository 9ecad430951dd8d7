// A critter saved by the editor enters Tarnwick's roster through its own character reader.

#include <gtest/gtest.h>

#include "core/player.h"
#include "core/random.h"
#include "core/settings.h"
#include "critters/critter_editor.h"
#include "import/character_file.h"
#include "initiative/initiative.h"
#include "support/scripted_seams.h"
#include "support/temp_dir.h"

namespace tw {
namespace {

using testing::ScriptedPrompter;
using testing::TempDir;

// The two halves share nothing but the settings and the disk: FileSave writes the critter, and
// ImportCharacter finds it again by its type name plus ".sr3". A change to the format on one side
// alone therefore fails here.
TEST(CritterRoundTrip, TarnwickImportsWhatMarrowfenSaved) {
    TempDir dir;
    // The number after the title counts the column names that follow it, five here and two in the
    // weakness table below. Each row gives its own name and then that many fields.
    dir.Write("data/cpowers.dat",
              "0-1|Critter Powers|5|Type|Action|Range|Duration|Notes\r\n"
              "Venom Bite|P|Exclusive|Touch|Instant|Paralysing venom\r\n"
              "Elemental Strike ->|P|Complex|LOS|Instant|Choose the element\r\n");
    dir.Write("data/cweak.dat",
              "0-1|Critter Weaknesses|2|Severity|Effect\r\n"
              "Light Sensitivity|Moderate|+2 in bright light\r\n");
    dir.Write("sr3/readme.txt", "");
    Settings settings;
    settings.SR3Dir = dir.File("sr3");
    settings.DatDir = dir.File("data");

    ScriptedPrompter editorPrompts;
    CritterEditor editor(settings, editorPrompts);
    editor.Init();
    editor.SetText(CritterBox::Type, "Giant Spider");
    // Given in box order. The checks on the sheet show index 0 as Body, 1 as Quickness, 3 as
    // Charisma and 5 as Willpower.
    const char* attributes[kAttributeCount] = {"6", "5", "5", "1", "2", "3"};
    // Stepping through the boxes by number needs the attribute boxes to stay consecutive in
    // CritterBox, starting at Attr0.
    for (int i = 0; i < kAttributeCount; ++i)
        editor.SetText(static_cast<CritterBox>(static_cast<int>(CritterBox::Attr0) + i),
                       attributes[i]);
    editor.SetText(CritterBox::Essence, "6");
    editor.SetText(CritterBox::Reaction0, "4");
    // Differs from the 4 in Reaction0 so that a mix-up of natural and augmented reaction shows
    // after the import.
    editor.SetText(CritterBox::Reaction1, "6");
    editor.SetText(CritterBox::Initiative, "2");
    editor.SetText(CritterBox::Karma, "2");
    editor.SetText(CritterBox::RunMult, "3");
    editor.SetText(CritterBox::Attacks, "Bite 6M, venom");
    editor.SetText(CritterBox::Notes, "Eight legs.\r\nWaits in its web.");
    // The answer must be queued before the second AddPower. A power name ending in "->" asks for a
    // choice, and the answer replaces the arrow: "Elemental Strike (Fire)".
    editorPrompts.inputs = {"Fire"};
    editor.SelectPower(0);
    editor.AddPower();
    editor.SelectPower(1);
    editor.AddPower();
    editor.SelectWeakness(0);
    editor.AddWeakness();
    ASSERT_TRUE(editor.FileSave());
    ASSERT_TRUE(editorPrompts.messages.empty());
    // No pool was typed in; the editor worked these out from the attributes. Division drops the
    // remainder, so the spell pool's 11 / 3 gives 3.
    const Critter& saved = editor.Form().critter;
    ASSERT_EQ(saved.Combat, "5");          // (5 + 2 + 3) / 2
    ASSERT_EQ(saved.DicePoolAstral, "3");  // (2 + 3 + 1) / 2
    ASSERT_EQ(saved.DicePoolSpell, "3");   // (2 + 3 + 6) / 3

    Roster roster;
    OrderTable order;
    SheetTable sheets;
    ReferenceTables tables;
    ScriptedPrompter tarnwickPrompts;
    ClockUniformSource random(7);
    int16_t slot = ImportCharacter(roster, order, sheets, tables, settings, "Giant Spider.sr3",
                                   tarnwickPrompts, random);
    // Must stop the test on failure, because the slot indexes the roster next and p is read all
    // the way down.
    ASSERT_GT(slot, 0);
    EXPECT_TRUE(tarnwickPrompts.messages.empty());

    const Player& p = roster.Players[slot];
    EXPECT_EQ(p.Name, "Giant Spider");
    EXPECT_EQ(p.CurReactNatural, 4);
    EXPECT_EQ(p.CurReactAugmented, 6);
    EXPECT_EQ(p.CurInitNatural, 2);
    EXPECT_EQ(p.CurInitAugmented, 2);
    EXPECT_EQ(p.CP, 5);
    EXPECT_EQ(p.AS, 3);
    EXPECT_EQ(p.KP, 2);

    const CharacterSheet& sheet = sheets.Sheets[p.SheetIndex];
    EXPECT_EQ(sheet.Body, "6");
    EXPECT_EQ(sheet.Quickness, "5");
    EXPECT_EQ(sheet.Charisma, "1");
    EXPECT_EQ(sheet.Willpower, "3");
    EXPECT_EQ(sheet.Essence, "6");
    EXPECT_EQ(sheet.Magic, "0");
    // The sheet has one reaction and takes the augmented 6, not the natural 4.
    EXPECT_EQ(sheet.Reaction, "6");
    EXPECT_EQ(sheet.Initiative, "2");
    EXPECT_EQ(sheet.CombatPool, "5");
    EXPECT_EQ(sheet.AstralPool, "3");
    EXPECT_EQ(sheet.SpellPool, "3");
    EXPECT_EQ(sheet.KarmaPool, "2");
    EXPECT_EQ(sheet.RunMult, "3");
    EXPECT_EQ(sheet.RaceName, "Giant Spider");
    EXPECT_EQ(sheet.Attacks, "Bite 6M, venom");
    // The reader's field order is not the data file's: after the name come type, an empty field,
    // duration, range, action, three empty fields and the notes.
    EXPECT_EQ(sheet.MagicList,
              (std::vector<std::string>{
                  "SPL: Venom Bite\tP\t\tInstant\tTouch\tExclusive\t\t\t\tParalysing venom",
                  "SPL: Elemental Strike (Fire)\tP\t\tInstant\tLOS\tComplex\t\t\t\tChoose the "
                  "element"}));
    // The effect arrives after three empty fields; the severity "Moderate" is not carried over.
    EXPECT_EQ(sheet.EdgeList,
              std::vector<std::string>{"Light Sensitivity\t\t\t\t+2 in bright light\t"});
    // The line break in the notes comes back as ">", which keeps both lines in one list entry.
    EXPECT_EQ(sheet.RaceDescList, (std::vector<std::string>{"Eight legs.>Waits in its web."}));
}

}  // namespace
}  // namespace tw
