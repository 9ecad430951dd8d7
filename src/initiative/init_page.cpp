/*
 * Carries a combatant's initiative figures between the record and the text boxes, in both
 * directions. Store writes box by box, while Apply and ReRollMe read all the boxes they use before
 * they write, so a refusal leaves the record as it was. The roll box must follow the record's
 * roll: after a change made elsewhere, ShowRoll has to run before the next Store, or the old
 * figure goes back.
 */
#include "initiative/init_page.h"

#include "core/numbers.h"
#include "initiative/combat_table.h"
#include "initiative/effects.h"
#include "initiative/initiative.h"

namespace tw {

namespace {

constexpr const char* kNaturalReaction = "Natural Reaction";
constexpr const char* kAugmentedReaction = "Augmented Reaction";
constexpr const char* kNaturalDice = "Natural Initiative Dice";
constexpr const char* kAugmentedDice = "Augmented Initiative Dice";
constexpr const char* kRolledResult = "Rolled Result";

// The two augmented boxes, read as Apply and Reroll me read them; both or neither.
bool ReadAugmented(const InitPageForm& form, const Player& player, Prompter& prompter,
                   int16_t& dice, int16_t& react) {
    // The first box refused ends the reading, and the out parameters are set only once both have
    // been read.
    auto d = ReadBox16(form.txtInit[1], kAugmentedDice, player.CurInitAugmented, prompter);
    if (!d) return false;
    auto r = ReadBox16(form.txtReac[1], kAugmentedReaction, player.CurReactAugmented, prompter);
    if (!r) return false;
    dice = *d;
    react = *r;
    return true;
}

}  // namespace

void InitPageForm::Fill(const Player& player, const CharacterSheet* sheet) {
    PageForm::Fill(player, sheet);
    txtReac[0] = PlainDecimal(player.CurReactNatural);
    txtReac[1] = PlainDecimal(player.CurReactAugmented);
    txtInit[0] = PlainDecimal(player.CurInitNatural);
    txtInit[1] = PlainDecimal(player.CurInitAugmented);
    ShowRoll(player);
    optInitMode = player.CurInitMode == 0 ? 0 : 1;
    // Cleared before ShowEffects, which only limits the index and would otherwise keep the
    // previous combatant's selection.
    lstEffectsIndex = -1;
    ShowEffects(player);
}

void InitPageForm::ShowEffects(const Player& player) {
    lstEffects = player.Used() ? EffectLines(player) : std::vector<std::string>{};
    // The size is cast because -1 compared with an unsigned size would count as huge. With index 3
    // and three lines left the selection moves to 2; an empty list gives -1.
    if (lstEffectsIndex >= static_cast<int>(lstEffects.size()))
        lstEffectsIndex = static_cast<int>(lstEffects.size()) - 1;
}

bool InitPageForm::RemoveSelectedEffect(Player& player) {
    if (!player.Used() || !RemoveEffect(player, lstEffectsIndex)) return false;
    ShowEffects(player);
    return true;
}

bool InitPageForm::Store(Player& player, Prompter& prompter) {
    // Every box is tried, so each one that does not fit says so.
    bool stored = StoreBox16(txtReac[0], kNaturalReaction, player.CurReactNatural, prompter);
    // Unlike &&, &= still runs its right side once stored is false.
    stored &= StoreBox16(txtReac[1], kAugmentedReaction, player.CurReactAugmented, prompter);
    stored &= StoreBox16(txtInit[0], kNaturalDice, player.CurInitNatural, prompter);
    stored &= StoreBox16(txtInit[1], kAugmentedDice, player.CurInitAugmented, prompter);
    // An inactive combatant's roll stays 0 whatever the box still holds.
    if (!player.inactive) stored &= StoreBox16(txtRRSLT, kRolledResult, player.RRSLT, prompter);
    return stored;
}

bool InitPageForm::Apply(Player& player, Prompter& prompter, CombatTable& table) {
    int16_t dice = 0, react = 0;
    if (!ReadAugmented(*this, player, prompter, dice, react)) return false;
    auto rolled = ReadBox16(txtRRSLT, kRolledResult, player.RRSLT, prompter);
    if (!rolled) return false;
    player.CurInitAugmented = dice;
    player.CurReactAugmented = react;
    player.RRSLT = *rolled;
    // Sorted last, since the order depends on the roll and the augmented reaction just stored.
    table.SortInitiative();
    return true;
}

void InitPageForm::ShowRoll(const Player& player) { txtRRSLT = PlainDecimal(player.RRSLT); }

// The null sheet goes straight to PageForm::Fill, which has to accept it.
void InitPageForm::Cancel(const Player& player) { Fill(player, nullptr); }

bool InitPageForm::ReRollMe(Player& player, UniformSource& random, Prompter& prompter) {
    int16_t dice = 0, react = 0;
    if (!ReadAugmented(*this, player, prompter, dice, react)) return false;
    // Stored before the roll, because RollInitiative takes its figures from the record.
    player.CurInitAugmented = dice;
    player.CurReactAugmented = react;
    player.RRSLT = RollInitiative(player, random);
    ShowRoll(player);
    return true;
}

void InitPageForm::ClickInitMode(int element, Player& player) {
    optInitMode = element == 0 ? 0 : 1;
    player.CurInitMode = optInitMode;
}

}  // namespace tw
