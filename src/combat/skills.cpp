#include "combat/skills.h"

#include <algorithm>
#include <cmath>

#include "core/numbers.h"
#include "import/character_sheet.h"

namespace tw {

namespace {

// A rating of the file's text; held within the 16-bit range.
int16_t Rating(std::string_view text) {
    double v = RoundHalfEven(LeadingNumber(text));
    if (std::isnan(v)) return 0;
    return static_cast<int16_t>(std::clamp(v, -32768.0, 32767.0));
}

}  // namespace

void SkillLevelForm::SkillString(const std::string& text) {
    valid = true;
    lblSkill = text;
    size_t open = text.find('[');
    size_t close = open == std::string::npos ? open : text.find(']', open);
    if (close == std::string::npos) {
        SelValue = 0;
        valid = false;
        return;
    }
    std::string inner = text.substr(open + 1, close - open - 1);
    size_t slash = inner.find('/');
    if (slash == std::string::npos) {
        base = spec = SelValue = Rating(inner);
        valid = false;
        return;
    }
    base = Rating(std::string_view(inner).substr(0, slash));
    spec = Rating(std::string_view(inner).substr(slash + 1));
    cmdSkillSelect[0] = "Base : " + PlainDecimal(base);
    cmdSkillSelect[1] = "Spec : " + PlainDecimal(spec);
}

void SkillLevelForm::Select(int element) {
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
