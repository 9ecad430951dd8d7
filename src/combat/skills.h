#pragma once
// The engine form of the "Skill Level Select" dialog, which asks whether a skill's base rating
// or specialization applies, and the texts of the skill slots.

#include <array>
#include <cstdint>
#include <string>

namespace tw {

// frmSelSkillLevel.
struct SkillLevelForm {
    static constexpr const char* kCaption = "Skill Level Select";

    std::string lblSkill;
    std::array<std::string, 2> cmdSkillSelect{"Base : ", "Spec : "};
    bool valid = false;    // read-only for callers: the user must choose
    int16_t SelValue = 0;  // the chosen rating
    int16_t base = 0;
    int16_t spec = 0;
    bool hidden = false;  // a choice hid the dialog, ending the modal wait

    // Analyses the skill text: the rating in its first square brackets, one number or base
    // "/" specialization. A line with "[" but no "]" after it counts as having no rating.
    void SkillString(const std::string& text);
    // cmdSkillSelect(i): 0 the base, 1 the specialization; hides the dialog.
    void Select(int element);
};

// A skill line as a skill slot names it: every TAB replaced by six blanks.
std::string SkillSlotText(const std::string& line);

// cmdMeleeSkill takes only lines that, in lower case, hold "unarmed", "ma:" or "cyber".
bool IsUnarmedSkillLine(const std::string& line);

}  // namespace tw
