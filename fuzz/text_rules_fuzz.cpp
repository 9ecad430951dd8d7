// The weapon and skill text rules: any text as a weapon line, an ammunition label, a skill
// line and the text a skill conversion searches.

#include <string>

#include "combat/skills.h"
#include "combat/weapons.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text = tw::fuzz::Text(data, size);
    // The part after the first TAB stands for a second text (the rounds fired).
    size_t tab = text.find('\t');
    std::string_view first = text.substr(0, tab);
    std::string_view second = tab == std::string_view::npos ? "" : text.substr(tab + 1);
    tw::ClassTag(text);
    tw::IsHeavyWeapon(text);
    tw::HasSmart(text);
    tw::HasLaser(text);
    tw::RecoilComp(text);
    tw::IsMeleeClass(text);
    tw::AmmoLeft(first, second);
    for (int16_t n :
         {int16_t(-32768), int16_t(-1), int16_t(0), int16_t(2), int16_t(3), int16_t(32767)})
        tw::RecoilCount(n, !second.empty());
    std::string line(text);
    tw::SkillLevelForm form;
    form.SkillString(line);
    form.Select(0);
    form.Select(1);
    tw::SkillSlotText(line);
    tw::IsUnarmedSkillLine(line);
    return 0;
}
