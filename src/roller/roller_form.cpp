/*
 * Holds the rules behind the dice roller's window, working on a RollerState instead of on widgets.
 * Actions open a Command and change the form's texts; when the outermost Command ends, the odds
 * are recomputed and the listener is told. Modifier boxes change through SetModifier, which
 * refreshes the totals, and a total is written only while its own tab is active, so tabTest must
 * be set before a tab is loaded. tabTest_Click clears the test and loads the selected combatant's
 * values. PressRoll reads the boxes, rolls, writes the results and passes the remaining pool to
 * the host.
 */
#include "roller/roller_form.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/boxes.h"
#include "core/numbers.h"
#include "core/player.h"
#include "core/seams.h"
#include "roller/damage_code.h"

namespace tw {

const std::array<const char*, kRollerTabCount> kRollerTabTitles = {"Ranged", "Melee",  "Damage",
                                                                   "Skill",  "Percep", "Magic"};
const std::array<const char*, 5> kPercepTabTitles = {"Sight", "Sound", "Smell", "Touch", "Taste"};

// The number is the index into txtRVar. Boxes 2, 6, 13, 17 and 24 have no entry: 2 and 17 are
// filled by ChooseVisibility and 6 by ChooseAttackerMove.
const std::vector<ModifierCaption> kModifierCaptions = {
    {0, "", "Uncomp. Recoil"},
    {1, "Label7", "Cover Blind +8/ Partial +4"},
    {3, "Label6", "+2 Multiple Targets"},
    {4, "lblTarRun", "Target +2 Running/-1 Stationary"},
    {5, "Label5", "Attacker in Melee +2/Opponet"},
    {7, "", "Attacker Wounded"},
    {8, "", "Smartlink/Goggle/Laser"},
    {9, "", "Two Gun / Ambidexterity"},
    {10, "Label4", "Aimed Shots mod -1/simple action"},
    {11, "Label3", "Called Shot"},
    {12, "", "Range"},
    {14, "Label8", "Called Shot +4"},
    {15, "Label9", "Character has friends in melee -1"},
    {16, "Label10", "Opponent has friends in melee +1"},
    {18, "", "Attacker Wounded"},
    {19, "Label11", "Char.'s weapon has longer reach  -1"},
    {20, "Label15", "Char.'s weapon has inferior reach +1"},
    {21, "Label16", "Character attacking multiple targets +2"},
    {22, "Label18", "Character has superior position -1"},
    {23, "Label19", "Opponent prone -2"},
    {25, "lblBurstMod", "+1 per 3 round Burst"},
    {26, "lblShotgunMod", "+1 per meter shotgun spread"},
};

// The second text goes into box 6 as it stands. The first entry must stay the one worth "0",
// because Load, ClearTest and PressZero choose index 0 as the neutral move.
const std::array<AttackerMove, 5> kAttackerMoves = {{
    {"Attacker Stationary", "0"},
    {"Attacker Running (Diff. Ground)", "+6"},
    {"Attacker Running", "+4"},
    {"Attacker Walking (Diff. Ground)", "+2"},
    {"Attacker Walking", "+1"},
}};

// A range counts as its lower end: "6-7" sets the target number 6 and "10+" sets 10.
const std::array<Difficulty, 8> kDifficulties = {{
    {"2 = Simple", "2"},
    {"3 = Routine", "3"},
    {"4 = Average", "4"},
    {"5 = Challenging", "5"},
    {"6-7 = Difficult", "6"},
    {"8 = Strenuous", "8"},
    {"9 = Extreme", "9"},
    {"10+ = Nearly Impossible", "10"},
}};

// These are the boxes ClickCaption has a case for; a box added to one switch belongs in the other
// too.
bool CaptionClickable(int box) {
    switch (box) {
        case 1:
        case 3:
        case 4:
        case 5:
        case 10:
        case 11:
        case 14:
        case 15:
        case 16:
        case 19:
        case 20:
        case 21:
        case 22:
        case 23:
        case 25:
        case 26:
            return true;
        default:
            return false;
    }
}

// Halves go to the even neighbour: "2.5" becomes "2" and "3.5" becomes "4". Infinity and NaN
// become "0", and the test for zero also catches a negative zero, which could otherwise be printed
// with its sign.
std::string NormalizeDiceText(const std::string& text) {
    double n = RoundHalfEven(LeadingNumber(text));
    if (!std::isfinite(n)) return "0";
    // Whole numbers of any size in plain digits, so a second reading gives the same number.
    return n == 0 ? "0" : FixedDecimal(n, 0);
}

namespace {

constexpr const char* kNoRoll = "no roll was made";

// Stands in when no combatant is selected, so the loading code needs no null checks.
const Player& BlankPlayer() {
    static const Player blank;
    return blank;
}

// The texts a cycling caption steps through; any other text leaves the box alone.
std::string NextInCycle(const std::string& text, std::initializer_list<const char*> cycle) {
    // With the steps "0", "+4", "+8", the text "+4" gives "+8", and "+8" wraps round to "0". The
    // match is on the exact text, so a typed "4" stays as it is.
    std::vector<const char*> steps(cycle);
    for (size_t i = 0; i < steps.size(); ++i)
        if (text == steps[i]) return steps[(i + 1) % steps.size()];
    return text;
}

// Boxes 3 and 5 show a leading "+"; a negative sum is written plainly, since "+-2" would read
// as 0 in the totals.
std::string Signed(double value) {
    // Zero counts as positive: a box at "-2" raised by 2 shows "+0".
    return value >= 0 ? "+" + PlainDecimal(value) : PlainDecimal(value);
}

}  // namespace

// Notifies the listener once the outermost command is done.
class Roller::Command {
public:
    // Commands nest because actions call one another: SelectTab, tabTest_Click and ClearTest each
    // open one, which makes depth_ 3 inside ClearTest. Only the last to close brings it back to 0,
    // so the listener sees the finished form and not the steps between.
    explicit Command(Roller& r) : r_(r) { ++r_.depth_; }
    ~Command() {
        if (--r_.depth_ != 0) return;
        // Every change of either box, by any step, ends inside a command.
        r_.state_.form.odds = RollerOdds(r_.state_.form.txtNumDice, r_.state_.form.txtTargetNum);
        // depth_ is already 0 here, so an action started by the listener is an outermost one again
        // and notifies in its turn.
        if (r_.listener_) r_.listener_();
    }
    // A copy would lower depth_ twice for one raise.
    Command(const Command&) = delete;
    Command& operator=(const Command&) = delete;

private:
    Roller& r_;
};

// Without a state from outside the roller makes and owns one; a state passed in stays the caller's
// and must outlive the roller. state_ binds to *own_, so own_ has to be declared before it in the
// class.
Roller::Roller(RollerHost& host, Prompter& prompter, UniformSource& random, RollerState* state)
    : own_(state ? nullptr : std::make_unique<RollerState>()),
      state_(state ? *state : *own_),
      host_(host),
      prompter_(prompter),
      random_(random) {}

// Asks the host afresh on each call, so a change of selection takes effect with the next action.
const Player& Roller::Selected() {
    const Player* p = host_.SelectedCombatant();
    return p ? *p : BlankPlayer();
}

double Roller::BoxValue(int box) const {
    return LeadingNumber(state_.form.txtRVar[static_cast<size_t>(box)]);
}

// Every change of a modifier box recomputes the totals and the burst modifier at once. A text
// set to what the box already holds is no change.
void Roller::SetModifier(int box, const std::string& text) {
    // The test for an equal text also ends a recursion: UpdateBurstModifier sets box 25 through
    // this method, which calls UpdateBurstModifier again.
    if (!RVarExists(box) || Box(box) == text) return;
    Box(box) = text;
    UpdateRangedTotal();
    UpdateMeleeTotal();
    UpdateBurstModifier();
}

void Roller::SetNumDice(const std::string& text) {
    state_.form.txtNumDice = NormalizeDiceText(text);
}

// The power always follows the text the box ends up with, even when an assignment repeats it:
// a staged power whose code has no level ("101S") must not outlive the staging.
void Roller::SetDamCode(const std::string& text) {
    // Staging "99M" by three rounds gives the power 99 + 3 - 1 = 101 and the level S. In "101S"
    // the letter is the fourth character, beyond the three that are searched, so the power ends as
    // 0.
    state_.form.txtDamCode = text;
    state_.damagePower = 0;
    DamageLevel l = FindDamageLevel(text);
    if (l.level >= 0) state_.damagePower = l.power;
}

void Roller::Load(const std::string& datDir) {
    Command c(*this);
    visibility_ = LoadVisibilityTable(datDir, prompter_);
    state_.form.cmbVisability.clear();
    for (const auto& e : visibility_.entries) state_.form.cmbVisability.push_back(e.name);
    state_.form.cmbAttackerMove.clear();
    for (const auto& m : kAttackerMoves) state_.form.cmbAttackerMove.push_back(m.item);
    // Only after the list is filled: ChooseAttackerMove checks the index against the list and
    // would ignore 0 while it is empty.
    ChooseAttackerMove(0);
    if (!visibility_.entries.empty()) ChooseVisibility(0, 0);
}

void Roller::SetvNumDice(int16_t value) {
    Command c(*this);
    state_.vNumDice = value;
    SetNumDice(PlainDecimal(value));
}

// Only switches the tab: nothing is cleared or loaded, unlike in SelectTab. A number outside the
// tabs is ignored.
void Roller::SetActiveTab(int tab) {
    Command c(*this);
    if (tab >= 0 && tab < kRollerTabCount) state_.form.tabTest = tab;
}

void Roller::SetSkillCaption(const std::string& caption) {
    Command c(*this);
    state_.form.lblSkill = caption;
}

void Roller::SelectTab(int tab) {
    Command c(*this);
    // Choosing the tab already shown does nothing, so what was typed there is kept.
    if (tab < 0 || tab >= kRollerTabCount || tab == state_.form.tabTest) return;
    int previous = state_.form.tabTest;
    state_.form.tabTest = tab;
    tabTest_Click(previous);
}

// Loads whatever tab state_.form.tabTest names; the argument is not used, so callers may pass any
// number.
void Roller::tabTest_Click(int /*previousTab*/) {
    Command c(*this);
    state_.form.txtResult.clear();
    // PressRoll later compares this name with the selected combatant to decide whose pool the roll
    // may change.
    state_.form.lblName = Selected().Name;
    // Clearing comes before loading, or it would wipe the values just loaded. It already depends
    // on the new tab, through DamageCodePreset.
    ClearTest();
    switch (state_.form.tabTest) {
        case kRangedTab:
            LoadRangedModifiers();
            // Needed although SetModifier also updates the total: when no box changed its text,
            // the target number left by another tab would still stand.
            UpdateRangedTotal();
            break;
        case kMeleeTab:
            LoadMeleeModifiers();
            UpdateMeleeTotal();
            break;
        case kDamageTab:
            LoadDamageTab();
            UpdateBurstModifier();
            break;
        case kSkillTab:
            LoadSkillTab();
            break;
        default:
            // Every test starts from its own combatant's pool, never the last test's.
            state_.form.txtCPx = PlainDecimal(Selected().CP);
            break;
    }
}

void Roller::LoadSkillTab() {
    Command c(*this);
    state_.form.txtCPx = PlainDecimal(Selected().CP);
    // The target number of the difficulty chosen, not what the last test left in the box.
    const int d = state_.form.optDifficulty;
    // Without a valid choice the target number stays as it is.
    if (d >= 0 && d < static_cast<int>(kDifficulties.size()))
        state_.form.txtTargetNum = kDifficulties[static_cast<size_t>(d)].target;
}

void Roller::OpenFromMenu() {
    Command c(*this);
    SetActiveTab(kDamageTab);
    // Called directly because SelectTab would do nothing when the Damage tab is already the
    // current one.
    tabTest_Click(kRangedTab);
}

bool Roller::SelectsAllOnFocus(RollerText box) {
    return box == RollerText::NumDice || box == RollerText::TargetNum;
}

void Roller::ClearTest() {
    Command c(*this);
    // Box 0 is left to LoadRangedModifiers, and boxes 2 and 17 keep the visibility chosen, which
    // holds from one test to the next.
    for (int box = 1; box < kRVarCount; ++box)
        if (box != 2 && box != 17) SetModifier(box, "0");
    ChooseAttackerMove(0);
    DamageCodePreset();
    state_.form.txtSuccess = "0";
    state_.form.txtHighNumber = "0";
}

// The code shown depends on the tab. With rounds fired it is staged, but the Ranged tab shows "0"
// when the count is 0, and the Melee tab takes the plain code whatever the count.
void Roller::DamageCodePreset() {
    SetDamCode(state_.bulletCount < 1 ? state_.damageCode : StageDamage(state_.damageCode));
    if (state_.form.tabTest == kRangedTab && state_.bulletCount == 0) SetDamCode("0");
    if (state_.form.tabTest == kMeleeTab) SetDamCode(state_.damageCode);
}

std::string Roller::StageDamage(const std::string& code) {
    StagedDamage staged = StageDamageCode(code, state_.bulletCount);
    // "9M" with four rounds gives the power 9 + 4 - 1 = 12 and moves the level up by 4 / 3 = 1,
    // from M to S.
    state_.damagePower = staged.power;
    return staged.code;
}

void Roller::LoadRangedModifiers() {
    Command c(*this);
    const Player& p = Selected();
    state_.form.txtCPx = PlainDecimal(p.CP);
    const int weapon = p.SkillWeapType;
    // SkillWeapType 1 takes the primary weapon's values and 2 the secondary's. With any other
    // value box 0 keeps its text, and boxes 8 and 9 are not loaded.
    if (weapon == 1) SetModifier(0, PlainDecimal(state_.urcPrimary));
    if (weapon == 2) SetModifier(0, PlainDecimal(state_.urcSecondary));

    // Sighting aids: a laser or smart goggles on the same weapon override a smartlink.
    int aidPrim = 0, aidSec = 0;
    // The order of these tests is the rule: each later one overwrites the earlier value and
    // nothing is added up, so a smartlink with a laser gives -1, not -3.
    if (p.SmLPrim == 1) aidPrim = -2;
    if (p.SmLSec == 1) aidSec = -2;
    if (p.LaserPrim == 1) aidPrim = -1;
    if (p.LaserSec == 1) aidSec = -1;
    if (p.SmtGogPrim == 1) aidPrim = -1;
    if (p.SmtGogSec == 1) aidSec = -1;

    int twoPrim = 0, twoSec = 0;
    if (p.TwoGuns == 1) {
        twoPrim = 2;
        twoSec = 2;
        // Starts from +2 for both weapons; the host's answer lowers that step by step as
        // primary/secondary: 1 gives 1/2, 2 gives 1/1, 3 gives 0/1 and 4 gives 0/0. Any other
        // answer leaves 2/2.
        switch (host_.CheckPCAmbidexterity()) {
            case 1:
                twoPrim = 1;
                break;
            case 2:
                twoPrim = 1;
                twoSec = 1;
                break;
            case 3:
                twoPrim = 0;
                twoSec = 1;
                break;
            case 4:
                twoPrim = 0;
                twoSec = 0;
                break;
            default:
                break;
        }
    }
    if (weapon == 1 || weapon == 2) {
        SetModifier(8, PlainDecimal(weapon == 1 ? aidPrim : aidSec));
        SetModifier(9, PlainDecimal(weapon == 1 ? twoPrim : twoSec));
    }
    SetModifier(7, PlainDecimal(p.TNDamMod));
    static const char* const kRange[4] = {"4", "5", "6", "9"};
    // The text is the base target number of the range, picked by RangeSel from 0 to 3; any other
    // value leaves box 12 alone.
    if (p.RangeSel >= 0 && p.RangeSel <= 3) SetModifier(12, kRange[p.RangeSel]);
}

void Roller::LoadMeleeModifiers() {
    Command c(*this);
    const Player& p = Selected();
    state_.form.txtCPx = PlainDecimal(p.CP);
    SetModifier(18, PlainDecimal(p.TNDamMod));
    UpdateMeleeTotal();
}

void Roller::UpdateRangedTotal() {
    Command c(*this);
    // SetModifier calls this for each changed box on any tab; without the test a melee or damage
    // change would overwrite the target number.
    if (state_.form.tabTest != kRangedTab) return;
    double total = 0;
    // Rounds after each box, not once at the end: two boxes of 0.5 give 0, because 0.5 goes to 0
    // both times. A range of "5" and an aid of "-2" with the rest at 0 give 3.
    for (int box = 0; box <= 12; ++box) total = RoundHalfEven(total + BoxValue(box));
    state_.form.txtRangeTargetNumber = PlainDecimal(total);
    state_.form.txtTargetNum = state_.form.txtRangeTargetNumber;
}

void Roller::UpdateMeleeTotal() {
    Command c(*this);
    if (state_.form.tabTest != kMeleeTab) return;
    // Melee starts from 4, where the ranged base comes from box 12. A "+4" in box 14 and a "-1" in
    // box 22 make 4 + 4 - 1 = 7.
    double total = 4;
    for (int box = 14; box <= 23; ++box) total = RoundHalfEven(total + BoxValue(box));
    state_.form.txtMeleeNumber = PlainDecimal(total);
    state_.form.txtTargetNum = state_.form.txtMeleeNumber;
}

void Roller::UpdateBurstModifier() {
    Command c(*this);
    if (state_.form.tabTest != kDamageTab) return;
    // Seven rounds give 2. SetModifier calls back into this method, and the second pass stops
    // because the box already holds the text.
    SetModifier(25, PlainDecimal(FloorDiv3(state_.bulletCount)));
}

void Roller::LoadDamageTab() {
    Command c(*this);
    const Player& p = Selected();
    SetNumDice("0");
    state_.form.txtCPx = PlainDecimal(p.CP);
    state_.form.lblSkill = "Dodge";
    state_.form.lblArmorIMP = "IMP = " + PlainDecimal(p.ArmorIMP);
    state_.form.lblArmorBAL = "BAL = " + PlainDecimal(p.ArmorBAL);
    state_.form.lblBody = "BOD = " + host_.SelectedBody();
    // The burst box first: otherwise the dodge preset would miss the rounds whenever no other
    // box happened to change while the tab was cleared.
    UpdateBurstModifier();
    PressDodgeSet();
}

void Roller::PressDodgeSet() {
    Command c(*this);
    SetNumDice("0");
    // The base is 4. Seven rounds put 2 in box 25, so with "0" in box 26 the target number is 6.
    state_.form.txtTargetNum = PlainDecimal(BoxValue(25) + 4 + BoxValue(26));
    state_.form.lblSkill = "Dodge Test";
}

void Roller::PressBodySet() {
    Command c(*this);
    const Player& p = Selected();
    state_.form.lblSkill = state_.form.lblBody;
    const std::string& caption = state_.form.lblBody;
    // The number after a bracket wins over the one after "=": "BOD = 4 (6)" rolls 6 dice. The
    // closing bracket does no harm, as only the leading number is read.
    size_t paren = caption.find('(');
    if (paren != std::string::npos) {
        SetNumDice(caption.substr(paren + 1));
    } else {
        size_t eq = caption.find('=');
        SetNumDice(eq == std::string::npos ? caption : caption.substr(eq + 1));
    }
    int32_t armor = state_.form.optArmorBAL ? p.ArmorBAL : p.ArmorIMP;
    // A damage power of 11 against armor 5 leaves the target number 6. The result has no lower
    // limit; against 1 or less every die succeeds.
    state_.form.txtTargetNum = PlainDecimal(state_.damagePower - armor);
}

void Roller::ChooseArmor(bool ballistic) {
    Command c(*this);
    state_.form.optArmorBAL = ballistic;
}

void Roller::TypeText(RollerText box, const std::string& text) {
    Command c(*this);
    switch (box) {
        case RollerText::NumDice:
            SetNumDice(text);
            break;
        case RollerText::TargetNum:
            state_.form.txtTargetNum = text;
            break;
        case RollerText::CPx:
            state_.form.txtCPx = text;
            break;
        case RollerText::Result:
            state_.form.txtResult = text;
            break;
        case RollerText::Success:
            state_.form.txtSuccess = text;
            break;
        case RollerText::HighNumber:
            state_.form.txtHighNumber = text;
            break;
        case RollerText::LastSuccesses:
            state_.form.txtLastSuccesses = text;
            break;
        case RollerText::DamCode:
            // Goes through SetDamCode so that the damage power follows the typed code; setting the
            // text alone would leave the old power for PressBodySet.
            SetDamCode(text);
            break;
        case RollerText::RangeTargetNumber:
            state_.form.txtRangeTargetNumber = text;
            break;
        case RollerText::MeleeNumber:
            state_.form.txtMeleeNumber = text;
            break;
    }
}

void Roller::TypeModifier(int box, const std::string& text) {
    Command c(*this);
    SetModifier(box, text);
}

// Box 15 with 16 and box 19 with 20: the clicked box steps towards its limit, the partner
// becomes "0" and, while the clicked box is not "0", its caption is struck through.
void Roller::ClickPaired(int box, int partner, int step, int limit) {
    double v = BoxValue(box) + step;
    // Stops at the limit in the direction of the step: from -4 a step of -1 gives -5 and is held
    // at -4. A number typed beyond the limit is pulled back to it by the next click.
    v = step < 0 ? std::max<double>(v, limit) : std::min<double>(v, limit);
    SetModifier(box, PlainDecimal(v));
    SetModifier(partner, "0");
    // Tested after the step, because a typed value of the other sign can land on "0"; the
    // partner's caption then keeps the look it had.
    if (Box(box) != "0") state_.form.captionStruck[static_cast<size_t>(partner)] = true;
    state_.form.captionStruck[static_cast<size_t>(box)] = false;
}

void Roller::ClickCaption(int box) {
    Command c(*this);
    switch (box) {
        case 1:
            SetModifier(1, NextInCycle(Box(1), {"0", "+4", "+8"}));
            break;
        case 3:
            // Grows by 2 with each click and has no upper limit: "0", "+2", "+4" and so on.
            SetModifier(3, Signed(BoxValue(3) + 2));
            break;
        case 4:
            SetModifier(4, NextInCycle(Box(4), {"0", "+2", "-1"}));
            break;
        case 5:
            SetModifier(5, Signed(BoxValue(5) + 2));
            break;
        case 10:
            // Falls by 1 with each click, without a lower limit here.
            SetModifier(10, PlainDecimal(BoxValue(10) - 1));
            break;
        case 11:
            SetModifier(11, NextInCycle(Box(11), {"0", "+4"}));
            break;
        case 14:
            SetModifier(14, NextInCycle(Box(14), {"0", "+4"}));
            break;
        case 15:
            ClickPaired(15, 16, -1, -4);
            break;
        case 16:
            ClickPaired(16, 15, +1, 4);
            break;
        case 19:
            ClickPaired(19, 20, -1, -4);
            break;
        case 20:
            ClickPaired(20, 19, +1, 4);
            break;
        case 21:
            SetModifier(21, PlainDecimal(BoxValue(21) + 2));
            break;
        case 22:
            SetModifier(22, NextInCycle(Box(22), {"0", "-1"}));
            break;
        case 23:
            SetModifier(23, NextInCycle(Box(23), {"0", "-2"}));
            break;
        case 25:
            SetModifier(25, PlainDecimal(BoxValue(25) + 1));
            break;
        case 26:
            SetModifier(26, PlainDecimal(BoxValue(26) + 1));
            break;
        default:
            break;
    }
}

void Roller::ChooseVisibility(int list, int index) {
    Command c(*this);
    if (index < 0 || index >= static_cast<int>(visibility_.entries.size())) return;
    // Worked out for the combatant selected at this moment and stored as text in the boxes.
    std::string value =
        VisibilityValue(visibility_.entries[static_cast<size_t>(index)], Selected());
    (list == 0 ? state_.form.cmbVisabilityIndex : state_.form.cmbVisability2Index) = index;
    // Ranged and melee share one visibility: box 2 counts in the ranged total and box 17 in the
    // melee total, and both lists end at the same index whichever was used.
    SetModifier(2, value);
    SetModifier(17, value);
    (list == 0 ? state_.form.cmbVisability2Index : state_.form.cmbVisabilityIndex) = index;
}

void Roller::ChooseAttackerMove(int index) {
    Command c(*this);
    if (index < 0 || index >= static_cast<int>(state_.form.cmbAttackerMove.size())) return;
    state_.form.cmbAttackerMoveIndex = index;
    // The same index serves the list and kAttackerMoves, which works because Load fills the list
    // from that array in order.
    SetModifier(6, kAttackerMoves[static_cast<size_t>(index)].box6);
}

// True when PressRoll would accept both numbers. It repeats the two range checks made there, so a
// change to one has to be made in the other.
bool RollTakes(const RollerForm& form) {
    return ToInt16(RoundHalfEven(LeadingNumber(form.txtNumDice))) &&
           ToInt16(LeadingNumber(form.txtCPx));
}

void Roller::PressRoll() {
    Command c(*this);
    // Both numbers are checked before any die is rolled: a refused roll leaves the last result in
    // place and draws no random numbers.
    auto n = ToInt16(RoundHalfEven(LeadingNumber(state_.form.txtNumDice)));
    if (!n) {
        prompter_.Message(OutOfRangeMessage("Number of Dice", state_.form.txtNumDice, kNoRoll));
        return;
    }
    auto pool = ToInt16(LeadingNumber(state_.form.txtCPx));
    if (!pool) {
        prompter_.Message(OutOfRangeMessage("CP Adjust", state_.form.txtCPx, kNoRoll));
        return;
    }
    // The target number is not rounded. A die's total is whole, so 4.5 is reached from 5 on.
    const double tn = LeadingNumber(state_.form.txtTargetNum);
    TestResult result = RollTest(*n, tn, random_);
    state_.form.txtResult = FormatTotals(result.totals);
    state_.form.txtSuccess = PlainDecimal(result.successes);
    state_.form.txtHighNumber = PlainDecimal(result.high);
    state_.form.lblRuleOfOneVisible = result.allOnes;
    // The pool dice not moved into the roll are what the test's combatant has left; when the
    // grid has since moved on to another combatant, that one's pool is not touched. A roller
    // that has loaded no test yet still shows its caption: its test is the selected one's.
    const bool testsSelected =
        state_.form.lblName == RollerForm().lblName || Selected().Name == state_.form.lblName;
    // The check is on the name, so two combatants with the same name count as one here. Without a
    // selected combatant there is no pool to write to.
    if (host_.SelectedCombatant() && testsSelected) host_.CP(*pool);
    // Kept apart from txtSuccess, which ClearTest sets to "0", so the ranged successes can still
    // be read after a change of tab.
    if (state_.form.tabTest == kRangedTab) state_.form.txtLastSuccesses = state_.form.txtSuccess;
    prompter_.Beep();
}

void Roller::PressDicePlusMinus(int index) {
    Command c(*this);
    double v = LeadingNumber(state_.form.txtNumDice);
    if (index == 0) {
        SetNumDice(PlainDecimal(v + 1));
    } else {
        SetNumDice(PlainDecimal(v - 1));
        // Anything below one die becomes "0", so a negative number typed before also ends at "0"
        // and not one lower.
        if (LeadingNumber(state_.form.txtNumDice) < 1) SetNumDice("0");
    }
}

void Roller::PressTargetPlusMinus(int index) {
    Command c(*this);
    double v = LeadingNumber(state_.form.txtTargetNum);
    if (index == 0) {
        state_.form.txtTargetNum = PlainDecimal(v + 1);
    } else {
        state_.form.txtTargetNum = PlainDecimal(v - 1);
        // A fraction survives until it falls below 1: 2.5 goes to 1.5, and the next press gives
        // 0.5 and so "0".
        if (LeadingNumber(state_.form.txtTargetNum) < 1) state_.form.txtTargetNum = "0";
    }
}

void Roller::PressCPplusMinus(int index) {
    Command c(*this);
    double pool = LeadingNumber(state_.form.txtCPx);
    double dice = LeadingNumber(state_.form.txtNumDice);
    if (index == 0) {
        // Index 0 moves one die from the pool into the roll, any other index moves one back. An
        // empty pool has none to give.
        if (pool <= 0) return;
        SetNumDice(PlainDecimal(dice + 1));
        state_.form.txtCPx = PlainDecimal(pool - 1);
    } else {
        // The pool never grows past the combatant's own CP by this button. Without a selected
        // combatant the limit is that of the blank player.
        if (pool >= Selected().CP) return;
        state_.form.txtCPx = PlainDecimal(pool + 1);
        SetNumDice(PlainDecimal(dice - 1));
    }
}

void Roller::ChooseDifficulty(int index) {
    Command c(*this);
    if (index < 0 || index >= static_cast<int>(kDifficulties.size())) return;
    state_.form.optDifficulty = index;
    // Writes straight into the target number, whatever tab is active; LoadSkillTab sets it again
    // from the stored choice.
    state_.form.txtTargetNum = kDifficulties[static_cast<size_t>(index)].target;
}

void Roller::PressZero(int index) {
    Command c(*this);
    if (index == 0) {
        // Clears more than tabTest_Click would, since ClearTest leaves boxes 0 and 2 alone. The
        // reload at the end can fill box 0 again from the combatant's weapon.
        for (int box = 0; box <= 6; ++box) SetModifier(box, "0");
        ChooseAttackerMove(0);
        SetModifier(10, "0");
        SetModifier(11, "0");
        tabTest_Click(0);
    } else if (index == 1) {
        // Box 17 is left out and keeps the visibility. Box 18 is left out too: the reload clears
        // it and, on the Melee tab, fills it again from the combatant's TNDamMod.
        for (int box : {14, 15, 16, 19, 20, 21, 22, 23}) SetModifier(box, "0");
        tabTest_Click(0);
    }
}

}  // namespace tw
