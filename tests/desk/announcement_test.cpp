// What a screen reader hears after each command, through the desk's entry point: the sentence
// the notice carries for the roll, damage and healing, the turn commands, Delay, Inactive,
// Remove, Undo and Redo, and the silence of a command with nothing to say.

#include "desk/announcement.h"

#include <gtest/gtest.h>

#include <functional>
#include <regex>

#include "core/paths.h"
#include "core/random.h"
#include "desk/desk_insides.h"
#include "desk/main_form.h"
#include "initiative/fight_status.h"
#include "support/demo_desk.h"
#include "support/scripted_seams.h"

namespace tw {
namespace {

using testing::Demo;
using testing::LoadDemoDesk;
using C = MainCommand;

// Sends actions to the main form and compares the sentence it leaves in LastChanges with the one
// expected. Menu and Damage build the actions, and Said runs one and returns what was spoken. The
// form tests import two combatants first, because many of the sentences name whoever is shown
// after the command. The roll and network board wordings are also checked directly on the
// functions that produce them, without a desk.
Action Menu(MainCommand command) { return {Act::Menu, static_cast<int>(command)}; }
Action Damage(DamageButton button, int track) {
    return {Act::Damage, static_cast<int>(button), track};
}

// The members are public because the table of cases holds lambdas that reach them through a plain
// AnnouncementTest reference. Protected members could not be reached that way from a test class
// derived from this one.
class AnnouncementTest : public ::testing::Test {
public:
    void SetUp() override {
        LoadDemoDesk(form);
        // Answers the skill level dialog in place of a user by selecting entry 1, so an import can
        // run unattended.
        Insides(form).onSkillLevel = [](SkillLevelForm& dialog) { dialog.Select(1); };
    }
    // The ASSERT leaves only this helper when it fails; the calling test goes on. The message text
    // is read only on failure, so front is not called on an empty list.
    void ImportTwo() {
        form.Do({Act::Drop, 0, 0, "", {Demo("brekka_stone.sr3"), Demo("vesna_kroll.sr3")}});
        ASSERT_TRUE(prompter.messages.empty()) << prompter.messages.front();
    }
    // The sentence belongs to the latest action, so it is read straight after Do, before another
    // action can run.
    std::string Said(const Action& action) {
        form.Do(action);
        return form.LastChanges().spoken;
    }
    std::string Shown() const { return form.Current().roster.Current().Name; }
    // Holds only while the two demo combatants are the whole fight: whoever is shown, the answer
    // is the other of this pair.
    std::string Other() const { return Shown() == "Brekka Stone" ? "Vesna Kroll" : "Brekka Stone"; }
    // The shown combatant holds the action.
    void ToOwnAction() {
        // Presses Next only while the shown combatant cannot act, so it may press it zero times.
        // The limit of six keeps a broken turn loop from hanging the test, and the ASSERT below
        // tells success from running out of tries.
        for (int i = 0; i < 6 && !Insides(form).table.CanAct(); ++i) form.Do(Menu(C::TurnNext));
        ASSERT_TRUE(Insides(form).table.CanAct());
    }

    // Members are constructed in the order they are declared, so these three must stay above the
    // form that receives them.
    testing::ScriptedPrompter prompter;
    ClockUniformSource random{20261221};
    testing::MemorySettings store;
    MainForm form{prompter, random, store};
};

TEST_F(AnnouncementTest, EveryResultIsOneSentenceNamingTheCombatant) {
    ImportTwo();
    EXPECT_EQ(form.LastChanges().spoken, "Brekka Stone and Vesna Kroll imported");
    struct Case {
        // Brings the fight to the state the case needs. Sentences spoken during it are not
        // checked; only the one for the action counts.
        std::function<void(AnnouncementTest&)> setUp;
        Action action;
        // The sentence, with "@" for the combatant shown after the command and "%" for the
        // other one.
        const char* said;
    };
    auto none = [](AnnouncementTest&) {};
    auto ownAction = [](AnnouncementTest& t) { t.ToOwnAction(); };
    // A moderate wound on track 0 gives the later commands something to work on: Reduce brings it
    // down to light, Zero heals it, and Undo takes it back.
    auto damaged = [](AnnouncementTest& t) { t.form.Do(Damage(DamageButton::M, 0)); };
    const Case cases[] = {
        {none, Menu(C::TurnNext), "New phase 1. Acting: @"},
        {none, Damage(DamageButton::L, kPhysicalTrack), "@: light physical damage"},
        {none, Damage(DamageButton::M, kPhysicalTrack), "@: moderate physical damage"},
        {none, Damage(DamageButton::S, kPhysicalTrack), "@: serious physical damage"},
        {none, Damage(DamageButton::D, kPhysicalTrack), "@: dying"},
        {none, Damage(DamageButton::S, kStunTrack), "@: serious stun damage"},
        {none, Damage(DamageButton::D, kStunTrack), "@: unconscious"},
        // Stun past its track's end shows on the physical track, and is heard there too.
        {[](AnnouncementTest& t) { t.form.Do(Damage(DamageButton::D, kStunTrack)); },
         Damage(DamageButton::M, kStunTrack), "@: unconscious, moderate physical damage"},
        {damaged, Damage(DamageButton::Reduce, kPhysicalTrack), "@: light physical damage"},
        {damaged, Damage(DamageButton::Zero, kPhysicalTrack), "@: physical healed"},
        {[](AnnouncementTest& t) { t.form.Do(Damage(DamageButton::L, kStunTrack)); },
         Damage(DamageButton::Zero, kStunTrack), "@: stun healed"},
        {damaged, Menu(C::EditUndo), "Undid Apply Damage: @"},
        {[](AnnouncementTest& t) {
             // Redo needs a step that was undone, so the damage is applied and taken back before
             // the command under test.
             t.form.Do(Damage(DamageButton::M, 0));
             t.form.Do(Menu(C::EditUndo));
         },
         Menu(C::EditRedo), "Redid Apply Damage: @"},
        {none, Menu(C::EditUndo), "Nothing to undo"},
        {none, Menu(C::EditRedo), "Nothing to redo"},
        {[](AnnouncementTest& t) { t.form.Do(Menu(C::TurnNext)); }, Menu(C::EditUndo),
         "Undid Next. Beginning of turn"},
        {ownAction, Menu(C::PlayerDelay), "@ delays"},
        {[](AnnouncementTest& t) {
             // The first Delay sets the combatant delaying, and the Delay under test lifts it
             // again. The same command therefore has two sentences, depending on the state before
             // it.
             t.ToOwnAction();
             t.form.Do(Menu(C::PlayerDelay));
         },
         Menu(C::PlayerDelay), "@ no longer delays. Acting: @"},
        {none, Menu(C::PlayerInactive), "@ inactive"},
        {[](AnnouncementTest& t) { t.form.Do(Menu(C::PlayerInactive)); }, Menu(C::PlayerInactive),
         "@ active again"},
        {none, Menu(C::PlayerHideBoard), "@ hidden from the board"},
        {[](AnnouncementTest& t) {
             // Typing 0 fixes the starting value, so one press of the plus button must announce 1.
             // The next case types 4 and expects 3 after one press of minus.
             t.form.Do({Act::TypePool, 4, 0, "0"});
         },
         {Act::Pool, static_cast<int>(PoolButton::KPplus)},
         "@: karma pool 1"},
        {[](AnnouncementTest& t) {
             t.form.Do({Act::TypePool, 0, 0, "4"});
         },
         {Act::Pool, static_cast<int>(PoolButton::CPnegative)},
         "@: combat pool 3"},
        {ownAction, {Act::Reload, 0}, "@: primary weapon reloaded"},
        // A typed box and a page tab say nothing.
        {none, {Act::TypeNotes, 0, 0, "noted"}, ""},
        {none, {Act::PlayerPage, 2}, ""},
    };
    for (const Case& c : cases) {
        // Each case starts from an empty fight with the same two combatants. The steps are cleared
        // after the import, or the cases that expect nothing to undo would find steps left from
        // the setup.
        form.Replace(Fight{});
        ImportTwo();
        form.Steps().Clear();
        c.setUp(*this);
        // The command runs before the names are read, because a command such as Next can change
        // which combatant is shown.
        const std::string said = Said(c.action);
        std::string expected = c.said;
        const std::string shown = Shown(), other = Other();
        expected = std::regex_replace(expected, std::regex("@"), shown);
        expected = std::regex_replace(expected, std::regex("%"), other);
        EXPECT_EQ(said, expected) << c.said;
        // Refuses hyphens and line breaks in what is spoken, for every case.
        EXPECT_EQ(said.find_first_of("-\r\n"), std::string::npos) << said;
    }
}

TEST_F(AnnouncementTest, TurnCommandsSayTheTurnAndWhoActs) {
    ImportTwo();
    // A ReRoll before anyone acted starts no new turn: the turn stays the first.
    const int turn = CombatTurn(form.Current().roster);
    const std::string reroll = Said(Menu(C::TurnReRoll));
    // rfind with position 0 returns 0 only when the text begins with the given prefix, so the name
    // after it stays free.
    EXPECT_EQ(reroll.rfind("Combat turn " + std::to_string(turn) + ". First: ", 0), 0u) << reroll;
    // The 7 skips the length of "First: ", leaving the bare name to the end of the sentence. The 8
    // used below does the same for "Acting: ".
    const std::string first = reroll.substr(reroll.find("First: ") + 7);
    // The first in order acts at the first Next; the next Next hands the action on.
    EXPECT_EQ(Said(Menu(C::TurnNext)), "New phase 1. Acting: " + first);
    const std::string second = Said(Menu(C::TurnNext));
    EXPECT_EQ(second.rfind("New phase 1. Acting: ", 0), 0u) << second;
    // With two combatants the action must pass to the other one, so the first name may not turn up
    // again.
    EXPECT_EQ(second.find(first), std::string::npos) << second;
    // Remove names who left, then who acts.
    const std::string acting = second.substr(second.find("Acting: ") + 8);
    EXPECT_EQ(Said(Menu(C::PlayerRemove)), acting + " removed");
    // Clicks the first row so that the remaining combatant is the one shown and the next Remove
    // applies to it.
    form.Do({Act::GridClick, 1, 0});
    EXPECT_EQ(Said(Menu(C::PlayerRemove)), first + " removed");
    // The fight is empty from here on, and the commands must answer with a sentence of their own:
    // Next speaks of the whole fight, Damage and Delay of the combatant shown.
    EXPECT_EQ(Said(Menu(C::TurnNext)), "No combatants");
    EXPECT_EQ(Said(Damage(DamageButton::L, kPhysicalTrack)), "No combatant shown");
    EXPECT_EQ(Said(Menu(C::PlayerDelay)), "No combatant shown");
    ASSERT_EQ(prompter.messages.size(), 1u);  // the refusal is said by the message as well
    prompter.messages.clear();
}

TEST_F(AnnouncementTest, ARollIsHeardAsSuccessesAndTheHighestDie) {
    ImportTwo();
    form.Do({Act::RollerText, static_cast<int>(RollerText::NumDice), 0, "6"});
    const std::string said = Said({Act::RollerRoll});
    const RollerForm& roller = form.Current().roller.form;
    EXPECT_FALSE(roller.txtResult.empty());
    // The dice decide the numbers, so only the shape of the whole sentence is checked here. The
    // exact wording, singular included, is fixed by the table at the end of the test.
    EXPECT_TRUE(std::regex_match(said, std::regex("(1 success|[0-9]+ successes), highest [0-9]+|"
                                                  "Rule of One!")))
        << said;
    // Ties the sentence to the form: it must hold the highest die on show, or the word One when
    // the Rule of One label is visible.
    EXPECT_NE(said.find(roller.lblRuleOfOneVisible ? "One" : roller.txtHighNumber),
              std::string::npos);

    // A roll refused says so in its message and is not heard as the last roll again.
    form.Do({Act::RollerText, static_cast<int>(RollerText::NumDice), 0, "99999"});
    // The earlier roll succeeded and left a sentence, so an empty one here shows that a refused
    // roll does not repeat it.
    EXPECT_EQ(Said({Act::RollerRoll}), "");
    ASSERT_EQ(prompter.messages.size(), 1u);
    prompter.messages.clear();

    const struct {
        const char* successes;
        const char* high;
        bool ruleOfOne;
        const char* said;
    } cases[] = {
        {"3", "14", false, "3 successes, highest 14"},
        {"1", "6", false, "1 success, highest 6"},
        {"0", "3", false, "0 successes, highest 3"},
        {"0", "1", true, "Rule of One!"},
    };
    // Filling a form by hand reaches results that a roll would give only by chance: the singular
    // for 1, the plural for 0, and the Rule of One replacing the counts altogether.
    for (const auto& c : cases) {
        RollerForm f;
        f.txtSuccess = c.successes;
        f.txtHighNumber = c.high;
        f.lblRuleOfOneVisible = c.ruleOfOne;
        EXPECT_EQ(RollAnnouncement(f), c.said);
    }
}

// The address closes the sentence exactly as it was passed, query included, while the sentence for
// a stopped board has no address in it.
TEST(NetBoardAnnouncementTest, StartedSaysTheAddressStoppedSaysSo) {
    EXPECT_EQ(NetBoardAnnouncement(true, "http://192.168.1.20:8080/?code=4711"),
              "The players' board is on the network at http://192.168.1.20:8080/?code=4711");
    EXPECT_EQ(NetBoardAnnouncement(false, ""), "The players' board on the network is stopped");
}

}  // namespace
}  // namespace tw
