// The tables of spoken names: every entry says something, a control array's elements are told
// apart, and the tables that follow a caption table cover all of it.

#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "combat/combat_names.h"
#include "desk/desk_names.h"
#include "roller/roller_form.h"
#include "roller/roller_names.h"
#include "state/gm_names.h"

using namespace tw;

namespace {

// Checks the tables that give window controls a spoken name and description. Letters counts the
// alphabetic characters of a name, so the first test can refuse one made up of digits or
// punctuation. Table ties a window label, used only in failure messages, to that window's names.
// The later tests look up elements of control arrays under the key ElementName makes from a
// control name and an index.
int Letters(const std::string& text) {
    int n = 0;
    // isalpha is defined only for unsigned char values and EOF, so the bytes are taken as
    // unsigned; a negative char would be undefined behaviour.
    for (unsigned char c : text)
        if (std::isalpha(c)) ++n;
    return n;
}

struct Table {
    const char* window;
    const AccessibleNames& names;
};

}  // namespace

TEST(AccessibleNames, EveryEntryGivesANameOfThreeLettersOrADescription) {
    const Table tables[] = {{"main window", MainWindowNames()},
                            {"options", OptionsNames()},
                            {"roller", RollerNames()},
                            {"GM window", GMWindowNames()},
                            {"skill level", SkillLevelNames()},
                            {"information", DisplayNames()},
                            {"about", AboutNames()}};
    for (const Table& t : tables) {
        // An empty table would pass the loop below without a single check.
        EXPECT_FALSE(t.names.empty()) << t.window;
        for (const auto& [control, text] : t.names) {
            SCOPED_TRACE(std::string(t.window) + ": " + control);
            // An entry may have a description alone, so the three-letter rule applies only when
            // there is a name.
            EXPECT_FALSE(text.name.empty() && text.description.empty());
            if (!text.name.empty()) {
                EXPECT_GE(Letters(text.name), 3) << text.name;
            }
            EXPECT_EQ(text.name.find('%'), std::string::npos) << text.name;
            EXPECT_EQ(text.description.find('%'), std::string::npos) << text.description;
        }
    }
}

TEST(AccessibleNames, BothTracksAndBothWeaponSlotsAreToldApart) {
    const AccessibleNames& names = MainWindowNames();
    const char* arrays[] = {"cmdLDam",    "cmdMDam",       "cmdSDam",      "cmdDDam",
                            "cmdDamZero", "cmdReduce",     "cmdIncrease",  "cmdShots1",
                            "cmdShots3",  "cmdShotsFA",    "cmdShotsZ",    "txtShots",
                            "txtTBTT",    "txtRC",         "txtGyro",      "txtURC",
                            "chkSmL",     "chkLaserSight", "chkSmtGoggles"};
    for (const char* control : arrays) {
        SCOPED_TRACE(control);
        auto first = names.find(ElementName(control, 0));
        auto second = names.find(ElementName(control, 1));
        // Both lookups must succeed before the iterators are dereferenced, so a missing element
        // ends the test here.
        ASSERT_NE(first, names.end());
        ASSERT_NE(second, names.end());
        EXPECT_NE(first->second.name, second->second.name);
    }
    // at throws when the key is missing, which fails the test as a wrong name does.
    EXPECT_EQ(names.at("cmdLDam_0").name, "Light physical damage");
    EXPECT_EQ(names.at("cmdLDam_1").name, "Light stun damage");
    EXPECT_EQ(names.at("cmdReduce_1").name, "Stun damage: one box less");
    EXPECT_EQ(names.at("cmdShotsZ_1").name, "Reload secondary weapon");
    EXPECT_EQ(names.at("optRangeSel_3").name, "Extreme range");
}

TEST(AccessibleNames, EveryModifierBoxOfTheRollerIsNamedByItsCaption) {
    const AccessibleNames& names = RollerNames();
    for (int box = 0; box < kRVarCount; ++box) {
        SCOPED_TRACE(box);
        auto it = names.find(ElementName("txtRVar", box));
        // A box number that does not exist must have no entry either, so the table may hold no
        // name for a gap in the numbering.
        if (!RVarExists(box)) {
            EXPECT_EQ(it, names.end());
            continue;
        }
        ASSERT_NE(it, names.end());
        EXPECT_GE(Letters(it->second.name), 3);
    }
    for (const ModifierCaption& c : kModifierCaptions)
        EXPECT_EQ(names.at(ElementName("txtRVar", c.box)).name, c.caption);
}
