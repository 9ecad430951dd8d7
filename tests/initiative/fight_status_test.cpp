// The status bar's line: where the fight stands, from the first start to the end of a turn.

#include "initiative/fight_status.h"

#include <gtest/gtest.h>

#include "table_fixture.h"

namespace tw::testing {
namespace {

class FightStatusTest : public TableTest {
protected:
    std::string Status() { return FightStatus(roster, table.Data); }
};

// The parts are joined by a middle dot (Windows-1252 0xB7).
std::string Line(const std::string& a, const std::string& b, const std::string& c = "") {
    return a + " \xB7 " + b + (c.empty() ? "" : " \xB7 " + c);
}

TEST_F(FightStatusTest, FromTheFirstStartThroughATurnToItsEnd) {
    roster.RoundCount = 1;
    EXPECT_EQ(Status(), "No combatants yet");

    Add("Brekka Stone", 14);
    Add("Vesna Kroll", 8);
    table.Reset();  // the turn an import starts
    EXPECT_EQ(Status(), Line("Turn 1", "Beginning of turn"));

    table.Next();
    EXPECT_EQ(Status(), Line("Turn 1", "Pass 1", "Brekka Stone acts"));
    table.Next();
    EXPECT_EQ(Status(), Line("Turn 1", "Pass 1", "Vesna Kroll acts"));
    table.Next();
    EXPECT_EQ(Status(), Line("Turn 1", "Pass 2", "Brekka Stone acts"));
    // Browsing back: the pass of the step on display, not the pass the search stands in.
    table.Previous();
    EXPECT_EQ(Status(), Line("Turn 1", "Pass 1", "Vesna Kroll acts"));
    table.Next();
    table.Next();
    EXPECT_EQ(table.lblPhase, "End of turn!");
    EXPECT_EQ(Status(), Line("Turn 1", "End of turn"));

    table.Reset();
    EXPECT_EQ(Status(), Line("Turn 2", "Beginning of turn"));
}

TEST_F(FightStatusTest, ADelayingActorAndAStepNobodyHolds) {
    roster.RoundCount = 4;
    const int brekka = Add("Brekka Stone", 14);
    Add("Vesna Kroll", 8);
    table.Reset();
    table.Next();
    Select(brekka);
    ASSERT_TRUE(table.Delay(false));
    EXPECT_EQ(Status(), Line("Turn 4", "Pass 1", "Brekka Stone delays"));
    // A step taken whose actor carries no mark: the pass stands, nobody holds it.
    for (int slot : roster.UsedSlots()) P(slot).SetGreen = false;
    EXPECT_EQ(Status(), Line("Turn 4", "Pass 1", "nobody acts"));
}

}  // namespace
}  // namespace tw::testing
