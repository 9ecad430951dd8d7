// The combat log: a line per step with its stamp, undone steps shown until replaced, the jump
// back to a step as one step of its own, the lines beyond the history's reach kept as text,
// and the log saved as UTF-8.

#include "desk/combat_log.h"

#include <gtest/gtest.h>

#include "core/files.h"
#include "core/paths.h"
#include "desk/desk_insides.h"
#include "desk/main_form.h"
#include "support/demo_desk.h"
#include "support/scripted_seams.h"
#include "support/temp_dir.h"

namespace tw {
namespace {

using testing::Demo;
using testing::LoadDemoDesk;

Action Menu(MainCommand command) { return {Act::Menu, static_cast<int>(command)}; }

const std::string kDot = " \xB7 ";

class CombatLogTest : public ::testing::Test {
protected:
    void SetUp() override {
        random.PushFaces(4000, 4);
        LoadDemoDesk(form);
        form.Do({Act::Drop, 0, 0, "", {Demo("vesna_kroll.sr3"), Demo("brekka_stone.sr3")}});
        ASSERT_TRUE(prompter.messages.empty()) << prompter.messages.front();
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const CombatLog::Row& row : form.LogRows()) texts.push_back(row.text);
        return texts;
    }
    // The rows' reach is Locate's, row by row.
    void ExpectReachAsLocated() const {
        const std::vector<CombatLog::Row> rows = form.LogRows();
        CombatLog::Place place;
        for (size_t i = 0; i < rows.size(); ++i)
            EXPECT_EQ(rows[i].reachable,
                      form.Log().Locate(static_cast<int>(i), form.Steps(), place))
                << i;
    }
    std::string Turn() const { return "Turn " + std::to_string(form.Current().roster.RoundCount); }
    std::string ShownName() const { return form.Current().roster.Current().Name; }

    testing::ScriptedPrompter prompter;
    testing::ScriptedUniform random;
    testing::MemorySettings store;
    MainForm form{prompter, random, store};
};

TEST_F(CombatLogTest, EveryStepIsALineStampedWithWhereTheFightStood) {
    ASSERT_EQ(Texts().size(), 1u);
    EXPECT_EQ(Texts()[0],
              Turn() + kDot + "Beginning of turn" + kDot + "Import: Vesna Kroll, Brekka Stone");
    form.Do(Menu(MainCommand::TurnNext));
    const std::string actor = ShownName();
    EXPECT_EQ(Texts().back(), Turn() + kDot + "Pass 1" + kDot + "Next: " + actor + " acts");
    form.Do({Act::Damage, static_cast<int>(DamageButton::S), kPhysicalTrack});
    EXPECT_EQ(Texts().back(),
              Turn() + kDot + "Pass 1" + kDot + "Apply Damage: " + actor + " (serious physical)");
    form.Do(Menu(MainCommand::PlayerGrenade));
    EXPECT_EQ(Texts().back(), Turn() + kDot + "Pass 1" + kDot + "Grenade: " + actor);
    // Views, saves and windows are no steps: no line.
    const size_t lines = Texts().size();
    form.Do(Menu(MainCommand::ViewStatusBar));
    form.Do(Menu(MainCommand::ViewLog));
    EXPECT_EQ(Texts().size(), lines);

    // The grenade lands in the next turn, on the line of the Next that sets it off; an effect
    // that ends is named too.
    form.Do(Menu(MainCommand::TurnReset));
    EffectForm stunned{"Stunned", "1", 1, false};
    Insides(form).onEffectDialog = [&](EffectForm& dialog) {
        dialog = stunned;
        return true;
    };
    form.Do(Menu(MainCommand::PlayerAddEffect));
    const std::string stunnedOne = ShownName();
    EXPECT_EQ(Texts().back(), Turn() + kDot + "Beginning of turn" + kDot +
                                  "Add Effect: " + stunnedOne + ", Stunned");
    form.Do(Menu(MainCommand::TurnNext));
    EXPECT_NE(Texts().back().find("; " + actor + ":Grenade toss/fired explodes.#1"),
              std::string::npos)
        << Texts().back();
    prompter.messages.clear();  // the grenade's own message
    for (int i = 0; i < 12 && form.Current().table.Ended.empty(); ++i)
        form.Do(Menu(MainCommand::TurnNext));
    EXPECT_EQ(Texts().back(), Turn() + kDot + "End of turn" + kDot + "Next: end of turn; " +
                                  stunnedOne + ": Stunned ends");
}

TEST_F(CombatLogTest, TypingIsOneLineLikeItsStepAndTypedBackLeavesNone) {
    form.Do({Act::TypePainResistance, 0, 0, "5"});
    form.Do({Act::RangeSel, 1});  // another control: the next typing is a run of its own
    const std::vector<std::string> before = Texts();
    form.Do({Act::TypePainResistance, 0, 0, "7"});
    form.Do({Act::TypePainResistance, 0, 0, "75"});
    ASSERT_EQ(Texts().size(), before.size() + 1);
    EXPECT_EQ(Texts().back(), Turn() + kDot + "Beginning of turn" + kDot +
                                  "Typing in Pain Resistance: " + ShownName());
    EXPECT_EQ(form.Steps().UndoName(), "Typing in Pain Resistance: " + ShownName());
    ExpectReachAsLocated();
    // Typed back to where it began: no step, and no line for it.
    const size_t levels = form.Steps().UndoCount();
    form.Do({Act::TypePainResistance, 0, 0, "5"});
    EXPECT_EQ(form.Steps().UndoCount(), levels - 1);
    EXPECT_EQ(Texts(), before);
    ExpectReachAsLocated();
}

TEST_F(CombatLogTest, ARollIsALineInItsPlaceReachedAsTheStepBeforeIt) {
    form.Do(Menu(MainCommand::TurnNext));
    form.Do({Act::RollerRoll});  // this first roll stores into the record: a step
    EXPECT_EQ(form.Steps().UndoName(), "Roll: " + ShownName());
    form.Do({Act::Damage, static_cast<int>(DamageButton::L), kStunTrack});
    const Fight afterDamage = form.Current();
    const size_t steps = form.Steps().UndoCount();
    form.Do({Act::RollerRoll});
    ASSERT_EQ(form.Steps().UndoCount(), steps) << "a roll that stores nothing is no step";
    const RollerForm& r = form.Current().roller.form;
    const std::string successes = r.txtSuccess;
    ASSERT_EQ(Texts().size(), 5u);
    EXPECT_EQ(Texts()[4], Turn() + kDot + "Pass 1" + kDot + "Roll: " + ShownName() + ", " +
                              r.lblSkill + ", " + successes +
                              (successes == "1" ? " success" : " successes"));
    form.Do(Menu(MainCommand::TurnNext));
    const std::vector<std::string> lines = Texts();
    // Undo takes back the step after the roll; the roll's line stays where it happened.
    form.Do(Menu(MainCommand::EditUndo));
    EXPECT_EQ(Texts(), (std::vector<std::string>{lines[0], lines[1], lines[2], lines[3], lines[4],
                                                 "Undone: " + lines[5]}));
    form.Do(Menu(MainCommand::EditRedo));
    const Fight now = form.Current();
    // A jump to the roll's line puts back the fight of the step before it.
    form.Do({Act::LogJump, 4});
    EXPECT_TRUE(form.Current() == afterDamage);
    form.Do(Menu(MainCommand::EditUndo));
    EXPECT_TRUE(form.Current() == now);
}

TEST_F(CombatLogTest, UndoneStepsShowUntilANewStepReplacesThem) {
    form.Do(Menu(MainCommand::TurnNext));
    form.Do(Menu(MainCommand::TurnNext));
    const std::vector<std::string> three = Texts();
    ASSERT_EQ(three.size(), 3u);
    form.Do(Menu(MainCommand::EditUndo));
    form.Do(Menu(MainCommand::EditUndo));
    EXPECT_EQ(Texts(),
              (std::vector<std::string>{three[0], "Undone: " + three[1], "Undone: " + three[2]}));
    const std::vector<CombatLog::Row> rows = form.LogRows();
    EXPECT_FALSE(rows[0].undone);
    EXPECT_TRUE(rows[1].undone && rows[2].undone);
    form.Do(Menu(MainCommand::EditRedo));
    EXPECT_EQ(Texts(), (std::vector<std::string>{three[0], three[1], "Undone: " + three[2]}));
    form.Do({Act::Damage, static_cast<int>(DamageButton::L), kStunTrack});
    ASSERT_EQ(Texts().size(), 3u);
    EXPECT_EQ(Texts()[1], three[1]);
    EXPECT_EQ(Texts()[2].find("Undone"), std::string::npos);
    // A cleared history leaves no redo: its undone lines go too.
    form.Do(Menu(MainCommand::EditUndo));
    form.Steps().Clear();
    form.Do(Menu(MainCommand::ViewStatusBar));
    EXPECT_EQ(Texts().size(), 2u);
    // Only the last line stays reachable: it is where the fight stands.
    EXPECT_FALSE(form.LogRows()[0].reachable);
    EXPECT_TRUE(form.LogRows()[1].reachable);
}

TEST_F(CombatLogTest, AJumpPutsTheFightBackAfterThatStepAsOneStep) {
    std::vector<Fight> after = {form.Current()};  // just after each line's step
    form.Do(Menu(MainCommand::TurnNext));
    after.push_back(form.Current());
    form.Do({Act::Damage, static_cast<int>(DamageButton::M), kStunTrack});
    after.push_back(form.Current());
    form.Do(Menu(MainCommand::TurnNext));
    after.push_back(form.Current());
    const Fight now = form.Current();
    const std::vector<std::string> lines = Texts();
    ASSERT_EQ(lines.size(), 4u);

    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(row);
        form.Do({Act::LogJump, row});
        EXPECT_TRUE(form.Current() == after[static_cast<size_t>(row)]);
        EXPECT_EQ(form.Steps().UndoName(), "Go Back to: " + lines[static_cast<size_t>(row)]);
        EXPECT_EQ(Texts().back(), LogStamp(form.Current()) + kDot +
                                      "Go Back to: " + lines[static_cast<size_t>(row)]);
        form.Do(Menu(MainCommand::EditUndo));
        EXPECT_TRUE(form.Current() == now);
    }
    // The last line is where the fight stands: no step.
    const size_t steps = form.Steps().UndoCount();
    form.Do({Act::LogJump, 3});
    EXPECT_EQ(form.Steps().UndoCount(), steps);
    form.Do({Act::LogJump, 99});  // no such row
    EXPECT_EQ(form.Steps().UndoCount(), steps);

    // An undone line: the fight as that step left it.
    form.Do(Menu(MainCommand::EditUndo));  // the last Next, after the undone jump
    const std::vector<std::string> withUndone = Texts();
    ASSERT_EQ(withUndone.size(), 5u);
    EXPECT_EQ(withUndone[3], "Undone: " + lines[3]) << "the next to redo comes first";
    EXPECT_EQ(withUndone[4], "Undone: " + LogStamp(after[2]) + kDot + "Go Back to: " + lines[2]);
    form.Do({Act::LogJump, 3});
    EXPECT_TRUE(form.Current() == now);
    EXPECT_EQ(Texts().size(), 4u) << "the jump is a new step: nothing is undone any more";
    EXPECT_EQ(Texts()[3].find("Undone"), std::string::npos);
    EXPECT_TRUE(prompter.messages.empty());
}

TEST_F(CombatLogTest, LinesBeyondTheHistoryStayAsTextAndCannotBeJumpedTo) {
    // 110 steps, each leaving a fight of its own: an effect more each time.
    int added = 0;
    Insides(form).onEffectDialog = [&added](EffectForm& dialog) {
        dialog.txtEffectName = "Mark " + std::to_string(++added);
        return true;
    };
    for (int i = 0; i < 110; ++i) form.Do(Menu(MainCommand::PlayerAddEffect));
    const std::vector<CombatLog::Row> rows = form.LogRows();
    ASSERT_EQ(rows.size(), 111u);
    EXPECT_EQ(form.Steps().UndoCount(), kUndoLevels);
    // The hundred steps the history holds, and the one before the oldest of them: the fight
    // after it is the oldest level.
    for (size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i].reachable, i + 1 >= rows.size() - kUndoLevels) << i;
    const Fight now = form.Current();
    form.Do({Act::LogJump, 5});
    EXPECT_TRUE(form.Current() == now);
    EXPECT_EQ(prompter.messages,
              std::vector<std::string>{"That step is older than the undo history: the fight can go "
                                       "back 100 steps."});
    // The oldest line in reach: the fight after it is the one before the next line.
    const Fight afterTenth = form.Steps().UndoLevel(0);
    const Fight afterEleventh = form.Steps().UndoLevel(1);
    form.Do({Act::LogJump, 10});
    EXPECT_TRUE(form.Current() == afterTenth);
    EXPECT_EQ(form.Current().roster.Current().Effects.size(), 10u);
    // That jump was a step: the history let its oldest level go, and reaches one line less.
    form.Do(Menu(MainCommand::EditUndo));
    EXPECT_FALSE(form.LogRows()[10].reachable);
    form.Do({Act::RollerRoll});  // a roll at the end, then one more undone
    form.Do(Menu(MainCommand::EditUndo));
    ExpectReachAsLocated();
    form.Do(Menu(MainCommand::EditRedo));
    form.Do({Act::LogJump, 11});
    EXPECT_TRUE(form.Current() == afterEleventh);
}

TEST_F(CombatLogTest, SaveLogWritesUtf8LinesAndSaysWhenItCannot) {
    form.Do(Menu(MainCommand::TurnNext));
    testing::TempDir dir;
    const std::string path = dir.File("log \xC3\xB6.txt");
    prompter.files.push_back(path);
    form.Do({Act::LogSave});
    EXPECT_EQ(prompter.dialogs.back().title, "Save Log");
    const std::optional<std::string> text = ReadAll(path);
    ASSERT_TRUE(text);
    std::string expected;
    for (const std::string& line : Texts()) {
        std::string utf8;
        for (char c : line) utf8 += c == '\xB7' ? std::string("\xC2\xB7") : std::string(1, c);
        expected += utf8 + "\r\n";
    }
    EXPECT_EQ(*text, expected);
    EXPECT_EQ(form.Steps().UndoName(), "Next") << "a save is no step";

    prompter.files.push_back(dir.Path());  // a folder
    form.Do({Act::LogSave});
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(prompter.messages[0].rfind("The log cannot be written to ", 0), 0u);
    prompter.files.push_back("");  // Cancel
    form.Do({Act::LogSave});
}

}  // namespace
}  // namespace tw
