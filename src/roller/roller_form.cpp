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

const std::array<AttackerMove, 5> kAttackerMoves = {{
    {"Attacker Stationary", "0"},
    {"Attacker Running (Diff. Ground)", "+6"},
    {"Attacker Running", "+4"},
    {"Attacker Walking (Diff. Ground)", "+2"},
    {"Attacker Walking", "+1"},
}};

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

std::string NormalizeDiceText(const std::string& text) {
    double n = RoundHalfEven(LeadingNumber(text));
    if (!std::isfinite(n)) return "0";
    // Whole numbers of any size in plain digits, so a second reading gives the same number.
    return n == 0 ? "0" : FixedDecimal(n, 0);
}

namespace {

constexpr const char* kNoRoll = "no roll was made";

const Player& BlankPlayer() {
    static const Player blank;
    return blank;
}

// The texts a cycling caption steps through; any other text leaves the box alone.
std::string NextInCycle(const std::string& text, std::initializer_list<const char*> cycle) {
    std::vector<const char*> steps(cycle);
    for (size_t i = 0; i < steps.size(); ++i)
        if (text == steps[i]) return steps[(i + 1) % steps.size()];
    return text;
}

// Boxes 3 and 5 show a leading "+"; a negative sum is written plainly, since "+-2" would read
// as 0 in the totals.
std::string Signed(double value) {
    return value >= 0 ? "+" + PlainDecimal(value) : PlainDecimal(value);
}

}  // namespace

// Notifies the listener once the outermost command is done.
class Roller::Command {
public:
    explicit Command(Roller& r) : r_(r) { ++r_.depth_; }
    ~Command() {
        if (--r_.depth_ != 0) return;
        // Every change of either box, by any step, ends inside a command.
        r_.form_.odds = RollerOdds(r_.form_.txtNumDice, r_.form_.txtTargetNum);
        if (r_.listener_) r_.listener_();
    }
    Command(const Command&) = delete;
    Command& operator=(const Command&) = delete;

private:
    Roller& r_;
};

Roller::Roller(RollerHost& host, Prompter& prompter, UniformSource& random)
    : host_(host), prompter_(prompter), random_(random) {}

const Player& Roller::Selected() {
    const Player* p = host_.SelectedCombatant();
    return p ? *p : BlankPlayer();
}

double Roller::BoxValue(int box) const {
    return LeadingNumber(form_.txtRVar[static_cast<size_t>(box)]);
}

// Every change of a modifier box recomputes the totals and the burst modifier at once. A text
// set to what the box already holds is no change.
void Roller::SetModifier(int box, const std::string& text) {
    if (!RVarExists(box) || Box(box) == text) return;
    Box(box) = text;
    UpdateRangedTotal();
    UpdateMeleeTotal();
    UpdateBurstModifier();
}

void Roller::SetNumDice(const std::string& text) { form_.txtNumDice = NormalizeDiceText(text); }

// The power always follows the text the box ends up with, even when an assignment repeats it:
// a staged power whose code has no level ("101S") must not outlive the staging.
void Roller::SetDamCode(const std::string& text) {
    form_.txtDamCode = text;
    damagePower_ = 0;
    DamageLevel l = FindDamageLevel(text);
    if (l.level >= 0) damagePower_ = l.power;
}

void Roller::Load(const std::string& datDir) {
    Command c(*this);
    visibility_ = LoadVisibilityTable(datDir, prompter_);
    form_.cmbVisability.clear();
    for (const auto& e : visibility_.entries) form_.cmbVisability.push_back(e.name);
    form_.cmbAttackerMove.clear();
    for (const auto& m : kAttackerMoves) form_.cmbAttackerMove.push_back(m.item);
    ChooseAttackerMove(0);
    if (!visibility_.entries.empty()) ChooseVisibility(0, 0);
}

void Roller::SetvNumDice(int16_t value) {
    Command c(*this);
    vNumDice_ = value;
    SetNumDice(PlainDecimal(value));
}

void Roller::SetActiveTab(int tab) {
    Command c(*this);
    if (tab >= 0 && tab < kRollerTabCount) form_.tabTest = tab;
}

void Roller::SetSkillCaption(const std::string& caption) {
    Command c(*this);
    form_.lblSkill = caption;
}

void Roller::SelectTab(int tab) {
    Command c(*this);
    if (tab < 0 || tab >= kRollerTabCount || tab == form_.tabTest) return;
    int previous = form_.tabTest;
    form_.tabTest = tab;
    tabTest_Click(previous);
}

void Roller::tabTest_Click(int /*previousTab*/) {
    Command c(*this);
    form_.txtResult.clear();
    form_.lblName = Selected().Name;
    ClearTest();
    switch (form_.tabTest) {
        case kRangedTab:
            LoadRangedModifiers();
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
        default:
            break;
    }
}

void Roller::OpenFromMenu() {
    Command c(*this);
    SetActiveTab(kDamageTab);
    tabTest_Click(kRangedTab);
}

bool Roller::SelectsAllOnFocus(RollerText box) {
    return box == RollerText::NumDice || box == RollerText::TargetNum;
}

void Roller::ClearTest() {
    Command c(*this);
    for (int box = 1; box < kRVarCount; ++box)
        if (box != 2 && box != 17) SetModifier(box, "0");
    ChooseAttackerMove(0);
    DamageCodePreset();
    form_.txtSuccess = "0";
    form_.txtHighNumber = "0";
}

void Roller::DamageCodePreset() {
    SetDamCode(bulletCount_ < 1 ? damageCode_ : StageDamage(damageCode_));
    if (form_.tabTest == kRangedTab && bulletCount_ == 0) SetDamCode("0");
    if (form_.tabTest == kMeleeTab) SetDamCode(damageCode_);
}

std::string Roller::StageDamage(const std::string& code) {
    StagedDamage staged = StageDamageCode(code, bulletCount_);
    damagePower_ = staged.power;
    return staged.code;
}

void Roller::LoadRangedModifiers() {
    Command c(*this);
    const Player& p = Selected();
    form_.txtCPx = PlainDecimal(p.CP);
    const int weapon = p.SkillWeapType;
    if (weapon == 1) SetModifier(0, PlainDecimal(urcPrimary_));
    if (weapon == 2) SetModifier(0, PlainDecimal(urcSecondary_));

    // Sighting aids: a laser or smart goggles on the same weapon override a smartlink.
    int aidPrim = 0, aidSec = 0;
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
    if (p.RangeSel >= 0 && p.RangeSel <= 3) SetModifier(12, kRange[p.RangeSel]);
}

void Roller::LoadMeleeModifiers() {
    Command c(*this);
    const Player& p = Selected();
    form_.txtCPx = PlainDecimal(p.CP);
    SetModifier(18, PlainDecimal(p.TNDamMod));
    UpdateMeleeTotal();
}

void Roller::UpdateRangedTotal() {
    Command c(*this);
    if (form_.tabTest != kRangedTab) return;
    double total = 0;
    for (int box = 0; box <= 12; ++box) total = RoundHalfEven(total + BoxValue(box));
    form_.txtRangeTargetNumber = PlainDecimal(total);
    form_.txtTargetNum = form_.txtRangeTargetNumber;
}

void Roller::UpdateMeleeTotal() {
    Command c(*this);
    if (form_.tabTest != kMeleeTab) return;
    double total = 4;
    for (int box = 14; box <= 23; ++box) total = RoundHalfEven(total + BoxValue(box));
    form_.txtMeleeNumber = PlainDecimal(total);
    form_.txtTargetNum = form_.txtMeleeNumber;
}

void Roller::UpdateBurstModifier() {
    Command c(*this);
    if (form_.tabTest != kDamageTab) return;
    SetModifier(25, PlainDecimal(FloorDiv3(bulletCount_)));
}

void Roller::LoadDamageTab() {
    Command c(*this);
    const Player& p = Selected();
    SetNumDice("0");
    form_.txtCPx = PlainDecimal(p.CP);
    form_.lblSkill = "Dodge";
    form_.lblArmorIMP = "IMP = " + PlainDecimal(p.ArmorIMP);
    form_.lblArmorBAL = "BAL = " + PlainDecimal(p.ArmorBAL);
    form_.lblBody = "BOD = " + host_.SelectedBody();
    // The burst box first: otherwise the dodge preset would miss the rounds whenever no other
    // box happened to change while the tab was cleared.
    UpdateBurstModifier();
    PressDodgeSet();
}

void Roller::PressDodgeSet() {
    Command c(*this);
    SetNumDice("0");
    form_.txtTargetNum = PlainDecimal(BoxValue(25) + 4 + BoxValue(26));
    form_.lblSkill = "Dodge Test";
}

void Roller::PressBodySet() {
    Command c(*this);
    const Player& p = Selected();
    form_.lblSkill = form_.lblBody;
    const std::string& caption = form_.lblBody;
    size_t paren = caption.find('(');
    if (paren != std::string::npos) {
        SetNumDice(caption.substr(paren + 1));
    } else {
        size_t eq = caption.find('=');
        SetNumDice(eq == std::string::npos ? caption : caption.substr(eq + 1));
    }
    int32_t armor = form_.optArmorBAL ? p.ArmorBAL : p.ArmorIMP;
    form_.txtTargetNum = PlainDecimal(damagePower_ - armor);
}

void Roller::ChooseArmor(bool ballistic) {
    Command c(*this);
    form_.optArmorBAL = ballistic;
}

void Roller::TypeText(RollerText box, const std::string& text) {
    Command c(*this);
    switch (box) {
        case RollerText::NumDice:
            SetNumDice(text);
            break;
        case RollerText::TargetNum:
            form_.txtTargetNum = text;
            break;
        case RollerText::CPx:
            form_.txtCPx = text;
            break;
        case RollerText::Result:
            form_.txtResult = text;
            break;
        case RollerText::Success:
            form_.txtSuccess = text;
            break;
        case RollerText::HighNumber:
            form_.txtHighNumber = text;
            break;
        case RollerText::LastSuccesses:
            form_.txtLastSuccesses = text;
            break;
        case RollerText::DamCode:
            SetDamCode(text);
            break;
        case RollerText::RangeTargetNumber:
            form_.txtRangeTargetNumber = text;
            break;
        case RollerText::MeleeNumber:
            form_.txtMeleeNumber = text;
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
    v = step < 0 ? std::max<double>(v, limit) : std::min<double>(v, limit);
    SetModifier(box, PlainDecimal(v));
    SetModifier(partner, "0");
    if (Box(box) != "0") form_.captionStruck[static_cast<size_t>(partner)] = true;
    form_.captionStruck[static_cast<size_t>(box)] = false;
}

void Roller::ClickCaption(int box) {
    Command c(*this);
    switch (box) {
        case 1:
            SetModifier(1, NextInCycle(Box(1), {"0", "+4", "+8"}));
            break;
        case 3:
            SetModifier(3, Signed(BoxValue(3) + 2));
            break;
        case 4:
            SetModifier(4, NextInCycle(Box(4), {"0", "+2", "-1"}));
            break;
        case 5:
            SetModifier(5, Signed(BoxValue(5) + 2));
            break;
        case 10:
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
    std::string value =
        VisibilityValue(visibility_.entries[static_cast<size_t>(index)], Selected());
    (list == 0 ? form_.cmbVisabilityIndex : form_.cmbVisability2Index) = index;
    SetModifier(2, value);
    SetModifier(17, value);
    (list == 0 ? form_.cmbVisability2Index : form_.cmbVisabilityIndex) = index;
}

void Roller::ChooseAttackerMove(int index) {
    Command c(*this);
    if (index < 0 || index >= static_cast<int>(form_.cmbAttackerMove.size())) return;
    form_.cmbAttackerMoveIndex = index;
    SetModifier(6, kAttackerMoves[static_cast<size_t>(index)].box6);
}

void Roller::PressRoll() {
    Command c(*this);
    auto n = ToInt16(RoundHalfEven(LeadingNumber(form_.txtNumDice)));
    if (!n) {
        prompter_.Message(OutOfRangeMessage("Number of Dice", form_.txtNumDice, kNoRoll));
        return;
    }
    auto pool = ToInt16(LeadingNumber(form_.txtCPx));
    if (!pool) {
        prompter_.Message(OutOfRangeMessage("CP Adjust", form_.txtCPx, kNoRoll));
        return;
    }
    const double tn = LeadingNumber(form_.txtTargetNum);
    TestResult result = RollTest(*n, tn, random_);
    form_.txtResult = FormatTotals(result.totals);
    form_.txtSuccess = PlainDecimal(result.successes);
    form_.txtHighNumber = PlainDecimal(result.high);
    form_.lblRuleOfOneVisible = result.allOnes;
    // The pool dice not moved into the roll are what the combatant has left.
    host_.CP(*pool);
    if (form_.tabTest == kRangedTab) form_.txtLastSuccesses = form_.txtSuccess;
    prompter_.Beep();
}

void Roller::PressDicePlusMinus(int index) {
    Command c(*this);
    double v = LeadingNumber(form_.txtNumDice);
    if (index == 0) {
        SetNumDice(PlainDecimal(v + 1));
    } else {
        SetNumDice(PlainDecimal(v - 1));
        if (LeadingNumber(form_.txtNumDice) < 1) SetNumDice("0");
    }
}

void Roller::PressTargetPlusMinus(int index) {
    Command c(*this);
    double v = LeadingNumber(form_.txtTargetNum);
    if (index == 0) {
        form_.txtTargetNum = PlainDecimal(v + 1);
    } else {
        form_.txtTargetNum = PlainDecimal(v - 1);
        if (LeadingNumber(form_.txtTargetNum) < 1) form_.txtTargetNum = "0";
    }
}

void Roller::PressCPplusMinus(int index) {
    Command c(*this);
    double pool = LeadingNumber(form_.txtCPx);
    double dice = LeadingNumber(form_.txtNumDice);
    if (index == 0) {
        if (pool <= 0) return;
        SetNumDice(PlainDecimal(dice + 1));
        form_.txtCPx = PlainDecimal(pool - 1);
    } else {
        if (pool >= Selected().CP) return;
        form_.txtCPx = PlainDecimal(pool + 1);
        SetNumDice(PlainDecimal(dice - 1));
    }
}

void Roller::ChooseDifficulty(int index) {
    Command c(*this);
    if (index < 0 || index >= static_cast<int>(kDifficulties.size())) return;
    form_.optDifficulty = index;
    form_.txtTargetNum = kDifficulties[static_cast<size_t>(index)].target;
}

void Roller::PressZero(int index) {
    Command c(*this);
    if (index == 0) {
        for (int box = 0; box <= 6; ++box) SetModifier(box, "0");
        ChooseAttackerMove(0);
        SetModifier(10, "0");
        SetModifier(11, "0");
        tabTest_Click(0);
    } else if (index == 1) {
        for (int box : {14, 15, 16, 19, 20, 21, 22, 23}) SetModifier(box, "0");
        tabTest_Click(0);
    }
}

}  // namespace tw
