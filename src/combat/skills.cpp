/*
 * Splits the bracketed rating of a skill line into base and specialization and records which one
 * is picked. SkillString runs first; if it leaves valid true, SelValue keeps its former value
 * until Select sets it.
 */
#include "combat/skills.h"

#include "core/numbers.h"

namespace tw {

void SkillLevelForm::SkillString(const std::string& text) {
    valid = true;
    lblSkill = text;
    size_t open = text.find('[');
    // The search starts at the "[", so a stray "]" earlier in the line is ignored. Without a "[",
    // close becomes npos too, and one test covers both cases.
    size_t close = open == std::string::npos ? open : text.find(']', open);
    if (close == std::string::npos) {
        SelValue = 0;
        valid = false;
        return;
    }
    std::string inner = text.substr(open + 1, close - open - 1);
    size_t slash = inner.find('/');
    if (slash == std::string::npos) {
        // A single rating such as "[5]" leaves nothing to ask, so it is selected at once.
        base = spec = SelValue = TextToInt16Clamped(inner);
        valid = false;
        return;
    }
    // "[4/6]" gives base 4 and specialization 6, and the buttons read "Base : 4" and "Spec : 6".
    base = TextToInt16Clamped(std::string_view(inner).substr(0, slash));
    spec = TextToInt16Clamped(std::string_view(inner).substr(slash + 1));
    cmdSkillSelect[0] = "Base : " + PlainDecimal(base);
    cmdSkillSelect[1] = "Spec : " + PlainDecimal(spec);
}

void SkillLevelForm::Select(int element) {
    // Any element other than 1 selects the base.
    SelValue = element == 1 ? spec : base;
    hidden = true;
}

std::string SkillSlotText(const std::string& line) { return ReplaceAll(line, "\t", "      "); }

bool IsUnarmedSkillLine(const std::string& line) {
    std::string lower = ToLower(line);
    for (const char* mark : {"unarmed", "ma:", "cyber"})
        if (lower.find(mark) != std::string::npos) return true;
    return false;
}

}  // namespace tw
