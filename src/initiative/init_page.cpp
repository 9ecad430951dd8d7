#include "initiative/init_page.h"

#include <optional>

#include "core/numbers.h"
#include "initiative/combat_table.h"
#include "initiative/initiative.h"

namespace tw {

namespace {

std::optional<int16_t> ReadBox(const std::string& text, const char* what, Prompter& prompter) {
    std::optional<int16_t> value = TextToInt16(text);
    if (!value)
        prompter.Message(std::string(what) +
                         " must be a number from -32768 to 32767; the old value is kept.");
    return value;
}

// The two augmented boxes, read as Apply and Reroll me read them; both or neither.
bool ReadAugmented(const InitPageForm& form, Prompter& prompter, int16_t& dice, int16_t& react) {
    auto d = ReadBox(form.txtInit[1], "Augmented Initiative Dice", prompter);
    if (!d) return false;
    auto r = ReadBox(form.txtReac[1], "Augmented Reaction", prompter);
    if (!r) return false;
    dice = *d;
    react = *r;
    return true;
}

}  // namespace

void InitPageForm::Fill(const Player& player) {
    txtReac[0] = PlainDecimal(player.CurReactNatural);
    txtReac[1] = PlainDecimal(player.CurReactAugmented);
    txtInit[0] = PlainDecimal(player.CurInitNatural);
    txtInit[1] = PlainDecimal(player.CurInitAugmented);
    txtRRSLT = PlainDecimal(player.RRSLT);
    optInitMode = player.CurInitMode == 0 ? 0 : 1;
}

bool InitPageForm::Apply(CombatTable& table) {
    Prompter& prompter = table.GetPrompter();
    int16_t dice = 0, react = 0;
    if (!ReadAugmented(*this, prompter, dice, react)) return false;
    auto rolled = ReadBox(txtRRSLT, "Rolled Result", prompter);
    if (!rolled) return false;
    Player& player = table.GetRoster().Current();
    player.CurInitAugmented = dice;
    player.CurReactAugmented = react;
    player.RRSLT = *rolled;
    table.SortInitiative();
    return true;
}

void InitPageForm::Cancel(const Player& player) { Fill(player); }

bool InitPageForm::ReRollMe(Player& player, UniformSource& random, Prompter& prompter) {
    int16_t dice = 0, react = 0;
    if (!ReadAugmented(*this, prompter, dice, react)) return false;
    player.CurInitAugmented = dice;
    player.CurReactAugmented = react;
    player.RRSLT = RollInitiative(player, random);
    txtRRSLT = PlainDecimal(player.RRSLT);
    return true;
}

void InitPageForm::ClickInitMode(int element, Player& player) {
    optInitMode = element == 0 ? 0 : 1;
    player.CurInitMode = optInitMode;
}

}  // namespace tw
