/*
 * Adds, words, removes and counts down the timed effects kept in a combatant's record. AddEffect
 * checks the dialog's boxes and appends to the Effects list; the line functions turn that list
 * into text through EffectLine, so the wording agrees everywhere. EndPassEffects and
 * EndTurnEffects share one countdown over the roster. The pass countdown reads TurnDone, so it has
 * to run before that flag is cleared.
 */
#include "initiative/effects.h"

#include "core/numbers.h"

namespace tw {

namespace {

constexpr int kMaxEffectCount = 99;

// Counts down the effects of one kind on one combatant, keeping the ended ones' lines.
void CountDown(Player& p, bool turns, std::vector<std::string>& ended) {
    // The survivors are gathered into a new list in their old order, so nothing is erased while
    // the loop runs. A count of 1 drops to 0 here and yields its ended line; a count of 2 stays as
    // 1.
    std::vector<Effect> kept;
    for (Effect& e : p.Effects) {
        if (e.Turns == turns) --e.Count;
        if (e.Count > 0)
            kept.push_back(std::move(e));
        else
            ended.push_back(p.Name + ": " + e.Name + " ends");
    }
    p.Effects = std::move(kept);
}

std::vector<std::string> EndEffects(Roster& roster, bool turns) {
    std::vector<std::string> ended;
    for (int slot = 1; slot <= kMaxSlot; ++slot) {
        Player& p = roster.Players[slot];
        if (!p.Used() || p.Effects.empty()) continue;
        if (!turns && !p.TurnDone) continue;  // no action in this pass
        CountDown(p, turns, ended);
    }
    return ended;
}

}  // namespace

bool AddEffect(const EffectForm& form, Player& player, Prompter& prompter) {
    if (!player.Used()) {
        prompter.Message("Must click on PC first");
        return false;
    }
    const std::string name = Trim(form.txtEffectName);
    if (name.empty()) {
        prompter.Message("The effect needs a name.");
        return false;
    }
    const std::string countText = Trim(form.txtEffectCount);
    const double count = LeadingNumber(countText);
    // Rounding changes any fraction, so 2.5 is refused; the range test also keeps the cast to
    // int16_t below exact.
    if (!IsNumeric(countText) || count != RoundHalfEven(count) || count < 1 ||
        count > kMaxEffectCount) {
        prompter.Message("The count of an effect is a whole number 1...99.");
        return false;
    }
    Effect e;
    // One line of a record: a line break typed into the name cannot split the files.
    for (char c : name) e.Name += c == '\r' || c == '\n' ? ' ' : c;
    e.Count = static_cast<int16_t>(count);
    e.Turns = form.optEffectUnit == 1;
    e.Board = form.chkEffectBoard;
    // An equal name is not looked for, so the same effect added twice gives two entries that count
    // down separately.
    player.Effects.push_back(std::move(e));
    return true;
}

std::string EffectLine(const Effect& effect) {
    std::string unit = effect.Turns ? "turn" : "pass";
    if (effect.Count != 1) unit += effect.Turns ? "s" : "es";
    return effect.Name + ", " + std::to_string(effect.Count) + " " + unit;
}

std::vector<std::string> EffectLines(const Player& player) {
    std::vector<std::string> lines;
    for (const Effect& e : player.Effects) lines.push_back(EffectLine(e));
    return lines;
}

bool RemoveEffect(Player& player, int index) {
    if (index < 0 || index >= static_cast<int>(player.Effects.size())) return false;
    player.Effects.erase(player.Effects.begin() + index);
    return true;
}

std::vector<std::string> BoardEffectLines(const Player& player) {
    std::vector<std::string> lines;
    for (const Effect& e : player.Effects)
        if (e.Board) lines.push_back(EffectLine(e));
    return lines;
}

std::string EffectWords(const Player& player) {
    std::string words;
    // The semicolon sets the effects apart because each line already holds a comma.
    for (const Effect& e : player.Effects) {
        if (!words.empty()) words += "; ";
        words += EffectLine(e);
    }
    return words;
}

std::vector<std::string> EndPassEffects(Roster& roster) { return EndEffects(roster, false); }

std::vector<std::string> EndTurnEffects(Roster& roster) { return EndEffects(roster, true); }

}  // namespace tw
