// The "Initiative / Mods" page: Apply, Cancel, Reroll me and the mode option.

#include "initiative/init_page.h"

#include <gtest/gtest.h>

#include "table_fixture.h"

namespace tw::testing {
namespace {

// Types text into the boxes for B, the selected combatant, and checks what reaches the record, the
// prompter and the sort. SetUp ranks A at 12 above B at 9, so B moving to the first row shows that
// a sort ran. The four reaction and dice values all differ, so a box tied to the wrong field shows
// up; in each pair of boxes index 0 is natural and index 1 augmented.
class InitPageTest : public TableTest {
protected:
    InitPageForm form;
    int a = 0, b = 0;
    void SetUp() override {
        a = Add("A", 12);
        b = Add("B", 9);
        P(b).CurReactNatural = 3;
        P(b).CurReactAugmented = 5;
        P(b).CurInitNatural = 1;
        P(b).CurInitAugmented = 2;
        P(b).CurInitMode = 1;
        table.SortInitiative();
        Select(b);
        form.Fill(P(b), nullptr);
    }
};

TEST_F(InitPageTest, FillAndCancelShowTheRecord) {
    EXPECT_EQ(form.txtReac, (std::array<std::string, 2>{"3", "5"}));
    EXPECT_EQ(form.txtInit, (std::array<std::string, 2>{"1", "2"}));
    EXPECT_EQ(form.txtRRSLT, "9");
    EXPECT_EQ(form.optInitMode, 1);
    form.txtReac = {"x", "y"};
    form.txtInit[1] = "8";
    form.txtRRSLT = "40";
    form.Cancel(P(b));
    EXPECT_EQ(form.txtReac, (std::array<std::string, 2>{"3", "5"}));
    EXPECT_EQ(form.txtInit[1], "2");
    EXPECT_EQ(form.txtRRSLT, "9");
    EXPECT_EQ(P(b).RRSLT, 9) << "Cancel stores nothing";
}

TEST_F(InitPageTest, ApplyStoresTheAugmentedBoxesAndTheRollThenSorts) {
    const struct {
        const char* dice;
        const char* react;
        const char* rolled;
        int expDice, expReact, expRolled;
    } cases[] = {
        {"3", "6", "20", 3, 6, 20},
        {"2.5", "4.5", "13.5", 2, 4, 14},  // halves to even
        {"+4", " 7", "15 points", 4, 7, 15},
        {"abc", "", "none", 0, 0, 0},  // no number: 0
    };
    // B's record carries over from case to case, so each case has to overwrite all three values.
    // A's 12 stays the mark to beat: 20, 14 and 15 put B first, and the 0 from a text without a
    // number drops B back to second.
    for (const auto& c : cases) {
        form.txtReac[0] = "99";  // the natural boxes are not read
        form.txtInit[0] = "99";
        form.txtInit[1] = c.dice;
        form.txtReac[1] = c.react;
        form.txtRRSLT = c.rolled;
        EXPECT_TRUE(form.Apply(roster.Current(), prompter, table));
        EXPECT_EQ(P(b).CurInitAugmented, c.expDice) << c.dice;
        EXPECT_EQ(P(b).CurReactAugmented, c.expReact) << c.react;
        EXPECT_EQ(P(b).RRSLT, c.expRolled) << c.rolled;
        EXPECT_EQ(P(b).CurReactNatural, 3);
        EXPECT_EQ(P(b).CurInitNatural, 1);
        EXPECT_EQ(NameAt(1), c.expRolled > 12 ? "B" : "A") << "sorted by the new roll";
    }
    EXPECT_TRUE(prompter.messages.empty());
}

TEST_F(InitPageTest, AValueOutsideSixteenBitsIsRefusedAndNothingStored) {
    const struct {
        int box;
        const char* text;
        const char* message;
    } cases[] = {
        {0, "40000",
         "Augmented Initiative Dice: 40000 is outside -32768 to 32767; the old value 2 is kept."},
        {1, "-32769",
         "Augmented Reaction: -32769 is outside -32768 to 32767; the old value 5 is kept."},
        {2, "99999999999999999999",
         "Rolled Result: 99999999999999999999 is outside -32768 to 32767; the old value 9 is "
         "kept."},
    };
    for (const auto& c : cases) {
        form.Fill(P(b), nullptr);
        // The boxes that stay in range get new values too, so the unchanged record shows that one
        // refused box holds back all three. A stored 30 would also have lifted B above A's 12.
        form.txtInit[1] = "4";
        form.txtReac[1] = "6";
        form.txtRRSLT = "30";
        (c.box == 0 ? form.txtInit[1] : c.box == 1 ? form.txtReac[1] : form.txtRRSLT) = c.text;
        prompter.messages.clear();
        EXPECT_FALSE(form.Apply(roster.Current(), prompter, table));
        // The message quotes the typed text as it stands, even twenty digits that no 64-bit
        // integer can hold.
        EXPECT_EQ(prompter.messages, std::vector<std::string>{c.message});
        EXPECT_EQ(P(b).CurInitAugmented, 2);
        EXPECT_EQ(P(b).CurReactAugmented, 5);
        EXPECT_EQ(P(b).RRSLT, 9);
        EXPECT_EQ(NameAt(1), "A") << "no sort";
    }
}

// Store takes the boxes one by one, unlike Apply: the two refused ones keep 5 and 1 while 4, 3 and
// 17 go in. False means that at least one box was refused, not that nothing was stored.
TEST_F(InitPageTest, StoreTriesEveryBoxAndKeepsEachThatDoesNotFit) {
    form.txtReac = {"4", "70000"};
    form.txtInit = {"-40000", "3"};
    form.txtRRSLT = "17 and change";
    EXPECT_FALSE(form.Store(P(b), prompter));
    EXPECT_EQ(prompter.messages,
              (std::vector<std::string>{
                  "Augmented Reaction: 70000 is outside -32768 to 32767; the old value 5 is kept.",
                  "Natural Initiative Dice: -40000 is outside -32768 to 32767; the old value 1 is "
                  "kept."}));
    EXPECT_EQ(P(b).CurReactNatural, 4);
    EXPECT_EQ(P(b).CurReactAugmented, 5);
    EXPECT_EQ(P(b).CurInitNatural, 1);
    EXPECT_EQ(P(b).CurInitAugmented, 3);
    EXPECT_EQ(P(b).RRSLT, 17);  // the leading number
    prompter.messages.clear();
    form.Fill(P(b), nullptr);
    EXPECT_TRUE(form.Store(P(b), prompter));
    EXPECT_TRUE(prompter.messages.empty());
}

TEST_F(InitPageTest, RerollMeShowsAFreshRollButKeepsTheOrderUntilApply) {
    form.ClickInitMode(0, P(b));  // Physical: augmented dice and reaction
    EXPECT_EQ(P(b).CurInitMode, 0);
    // The boxes are stored before the roll: dice of 6 and 5 plus the typed reaction 6 make 17,
    // where the old reaction 5 would give 16.
    form.txtInit[1] = "2";
    form.txtReac[1] = "6";
    random.Push(DieDraw(6));
    random.Push(DieDraw(5));
    EXPECT_TRUE(form.ReRollMe(P(b), random, prompter));
    EXPECT_EQ(P(b).CurReactAugmented, 6);
    EXPECT_EQ(P(b).RRSLT, 17);
    EXPECT_EQ(form.txtRRSLT, "17");
    EXPECT_EQ(NameAt(1), "A");
    EXPECT_EQ(table.Grid.Text(1, 0), "A");
    EXPECT_TRUE(form.Apply(roster.Current(), prompter, table));
    EXPECT_EQ(NameAt(1), "B");

    // A refused box ends the reroll with the old 17 in both the record and the box. The value kept
    // is now 6, stored by the first reroll, not the 5 from SetUp.
    form.txtReac[1] = "70000";
    EXPECT_FALSE(form.ReRollMe(P(b), random, prompter));
    EXPECT_EQ(P(b).RRSLT, 17);
    EXPECT_EQ(form.txtRRSLT, "17");
    EXPECT_EQ(prompter.LastMessage(),
              "Augmented Reaction: 70000 is outside -32768 to 32767; the old value 6 is kept.");
}

TEST_F(InitPageTest, TheModeOptionSetsTheModeWithoutRolling) {
    form.ClickInitMode(1, P(b));
    EXPECT_EQ(P(b).CurInitMode, 1);
    EXPECT_EQ(form.optInitMode, 1);
    form.ClickInitMode(0, P(b));
    EXPECT_EQ(P(b).CurInitMode, 0);
    EXPECT_EQ(P(b).RRSLT, 9);
    EXPECT_EQ(random.Left(), 0u);
}

}  // namespace
}  // namespace tw::testing
