#pragma once
// The dice roller: its form (every box, caption, list and check the window shows) and the
// rules behind each control. The window renders the form and forwards events here; every
// setter runs the box's change handling at once, before the step that changed it goes on.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "roller/dice.h"
#include "roller/odds.h"
#include "roller/roller_host.h"
#include "roller/visibility.h"

namespace tw {

class Prompter;
class UniformSource;

enum RollerTab : int {
    kRangedTab = 0,
    kMeleeTab = 1,
    kDamageTab = 2,
    kSkillTab = 3,
    kPercepTab = 4,
    kMagicTab = 5,
};
constexpr int kRollerTabCount = 6;
extern const std::array<const char*, kRollerTabCount> kRollerTabTitles;
extern const std::array<const char*, 5> kPercepTabTitles;

// Modifier boxes txtRVar 0..26: 0..12 Ranged, 14..23 Melee, 25 and 26 Damage.
constexpr int kRVarCount = 27;
constexpr bool RVarExists(int box) {
    return box >= 0 && box < kRVarCount && box != 13 && box != 24;
}

// The caption beside a modifier box; `control` is empty where the caption has no name of its
// own. Boxes 2, 6 and 17 stand beside lists instead.
struct ModifierCaption {
    int box;
    const char* control;
    const char* caption;
};
extern const std::vector<ModifierCaption> kModifierCaptions;
// Whether a click on the caption of the box changes anything.
bool CaptionClickable(int box);

struct AttackerMove {
    const char* item;
    const char* box6;
};
extern const std::array<AttackerMove, 5> kAttackerMoves;

struct Difficulty {
    const char* caption;
    const char* target;
};
extern const std::array<Difficulty, 8> kDifficulties;

struct RollerForm {
    int tabTest = kRangedTab;
    std::string lblName = "Name";
    std::string lblSkill = "Skill";

    std::string txtNumDice = "4";
    std::string txtTargetNum = "4";
    std::string txtCPx = "0";
    std::string txtResult;
    std::string txtSuccess = "0";
    std::string txtHighNumber = "0";
    bool lblRuleOfOneVisible = false;
    // The odds of the two boxes above; the roller brings them up to date as each command ends.
    OddsForm odds = RollerOdds(txtNumDice, txtTargetNum);

    std::array<std::string, kRVarCount> txtRVar = InitialBoxes();
    std::array<bool, kRVarCount> captionStruck{};  // boxes 15, 16, 19, 20 only
    std::string txtRangeTargetNumber = "0";
    std::string txtMeleeNumber = "0";

    std::vector<std::string> cmbVisability;  // both visibility lists hold these names
    int cmbVisabilityIndex = -1;             // Ranged list, -1 when nothing is chosen
    int cmbVisability2Index = -1;            // Melee list
    std::vector<std::string> cmbAttackerMove;
    int cmbAttackerMoveIndex = -1;

    int optDifficulty = 2;  // "4 = Average"

    std::string txtDamCode = "0";
    std::string txtLastSuccesses = "0";
    bool optArmorBAL = true;  // false: "IMP Armor"
    std::string lblArmorBAL = "BAL";
    std::string lblArmorIMP = "IMP";
    std::string lblBody = "Body";

    static std::array<std::string, kRVarCount> InitialBoxes() {
        std::array<std::string, kRVarCount> boxes;
        for (int i = 0; i < kRVarCount; ++i)
            if (RVarExists(i)) boxes[static_cast<size_t>(i)] = "0";
        return boxes;
    }
    bool operator==(const RollerForm&) const = default;
};

// The text boxes other than the modifier boxes.
enum class RollerText {
    NumDice,
    TargetNum,
    CPx,
    Result,
    Success,
    HighNumber,
    LastSuccesses,
    DamCode,
    RangeTargetNumber,
    MeleeNumber,
};

// Whether Roll rolls on the form's boxes: a number of dice and a CP adjust that fit 16 bits
// (else Roll says so and rolls nothing).
bool RollTakes(const RollerForm& form);

// The roller's part of a fight: its form and the members the main window sets.
struct RollerState {
    RollerForm form;
    std::string damageCode;
    int16_t bulletCount = 0;
    int16_t urcPrimary = 0;
    int16_t urcSecondary = 0;
    int16_t vNumDice = 0;
    int32_t damagePower = 0;

    bool operator==(const RollerState&) const = default;
};

class Roller {
    // The state when no fight holds it (a roller on its own).
    std::unique_ptr<RollerState> own_;
    RollerState& state_;

public:
    // Works on `state`, a fight's; without one the roller keeps its own.
    Roller(RollerHost& host, Prompter& prompter, UniformSource& random,
           RollerState* state = nullptr);
    Roller(const Roller&) = delete;
    Roller& operator=(const Roller&) = delete;

    const RollerForm& Form() const { return state_.form; }
    // Runs after every command that came from outside, once it is complete.
    void SetChangedListener(std::function<void()> listener) { listener_ = std::move(listener); }

    // Loading the window: the visibility table from `datDir`, the attacker list at its first
    // item, the first visibility entry applied for the combatant selected now.
    void Load(const std::string& datDir);
    const VisibilityTable& Visibility() const { return visibility_; }

    // Members the main window sets.
    const std::string& DamageCode() const { return state_.damageCode; }
    void SetDamageCode(const std::string& code) { state_.damageCode = code; }
    int16_t BulletCount() const { return state_.bulletCount; }
    void SetBulletCount(int16_t count) { state_.bulletCount = count; }
    void SetURCprimary(int16_t value) { state_.urcPrimary = value; }
    void SetURCsecondary(int16_t value) { state_.urcSecondary = value; }
    void SetvNumDice(int16_t value);
    int16_t vNumDice() const { return state_.vNumDice; }
    int32_t DamagePower() const { return state_.damagePower; }
    // The main window picks the tab that fits the test; it calls tabTest_Click afterwards.
    void SetActiveTab(int tab);
    void SetSkillCaption(const std::string& caption);
    // The tab handler for the tab that is active now; the argument is not used.
    void tabTest_Click(int previousTab);
    // The main window's own Show Roller command: the Damage tab, then its tab handler.
    void OpenFromMenu();
    // Whether a text box selects its whole text when it gets the focus (the modifier boxes do
    // as well).
    static bool SelectsAllOnFocus(RollerText box);

    // User events.
    void SelectTab(int tab);  // a click on the tab strip: a change runs the tab handler
    void TypeText(RollerText box, const std::string& text);
    void TypeModifier(int box, const std::string& text);
    void ClickCaption(int box);
    void ChooseVisibility(int list, int index);  // list 0 Ranged, 1 Melee
    void ChooseAttackerMove(int index);
    void PressRoll();
    void PressDicePlusMinus(int index);  // 0 "+", 1 "-"
    void PressTargetPlusMinus(int index);
    void PressCPplusMinus(int index);
    void ChooseDifficulty(int index);
    void PressZero(int index);
    void PressDodgeSet();
    void PressBodySet();
    void ChooseArmor(bool ballistic);

    // Panel steps, also run by the commands above.
    void ClearTest();
    void LoadRangedModifiers();
    void LoadMeleeModifiers();
    void LoadDamageTab();
    // The Skill tab: the combatant's pool and the target number of the difficulty chosen.
    void LoadSkillTab();
    void UpdateRangedTotal();
    void UpdateMeleeTotal();
    void UpdateBurstModifier();
    // Stages a code by BulletCount and sets DamagePower.
    std::string StageDamage(const std::string& code);

private:
    class Command;

    const Player& Selected();
    void SetModifier(int box, const std::string& text);
    void SetNumDice(const std::string& text);
    void SetDamCode(const std::string& text);
    std::string& Box(int box) { return state_.form.txtRVar[static_cast<size_t>(box)]; }
    double BoxValue(int box) const;
    void ClickPaired(int box, int partner, int step, int limit);
    void DamageCodePreset();

    RollerHost& host_;
    Prompter& prompter_;
    UniformSource& random_;
    VisibilityTable visibility_;
    std::function<void()> listener_;
    int depth_ = 0;
};

// The number-of-dice box keeps only the whole number its text denotes ("2.5" gives "2").
std::string NormalizeDiceText(const std::string& text);

}  // namespace tw
