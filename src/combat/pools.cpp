/*
 * Changes pool numbers along two separate routes. The page's buttons work on box texts, parsing
 * the leading number and writing a plain decimal back, and of the five pools only the combat pool
 * also reaches the record that way. CP and RefreshPools write records directly and touch no box,
 * so the page has to be updated from their results separately.
 */
#include "combat/pools.h"

#include "core/numbers.h"
#include "core/seams.h"
#include "import/character_sheet.h"
#include "import/sheet_pages.h"

namespace tw {

std::string* PoolText(PoolBoxes& boxes, int i) {
    std::string* texts[5] = {&boxes.CP, &boxes.SP, &boxes.SD, &boxes.AS, &boxes.KP};
    return i >= 0 && i < 5 ? texts[i] : nullptr;
}

// Casting const away is harmless here: the other overload only picks an address, and the result is
// const again.
const std::string* PoolText(const PoolBoxes& boxes, int i) {
    return PoolText(const_cast<PoolBoxes&>(boxes), i);
}

std::string PlusOne(std::string_view text) { return PlainDecimal(LeadingNumber(text) + 1.0); }

// The rounded value decides, but the exact one is reduced: 1.5 rounds to 2 and gives 0.5, while
// 0.5 rounds half-even to 0 and gives "0". Negative values also end at "0".
std::string MinusOne(std::string_view text) {
    double value = LeadingNumber(text);
    if (RoundHalfEven(value) >= 1.0) return PlainDecimal(value - 1.0);
    return "0";
}

namespace {

const char* kPoolRange = "The combat pool must stay between -32768 and 32767.";

// The combat pool box changed: the record follows at once.
bool StoreCombatPool(PoolBoxes& boxes, const std::string& text, Player& player,
                     Prompter& prompter) {
    // Conversion precedes both writes, so pressing "+" at 32767 leaves box and record in
    // agreement.
    auto value = TextToInt16(text);
    if (!value) {
        prompter.Message(kPoolRange);
        return false;
    }
    boxes.CP = text;
    player.CP = *value;
    return true;
}

}  // namespace

bool PressPoolButton(PoolBoxes& boxes, PoolButton button, Player& player, Prompter& prompter) {
    switch (button) {
        case PoolButton::CPplus:
            return StoreCombatPool(boxes, PlusOne(boxes.CP), player, prompter);
        case PoolButton::CPnegative:
            return StoreCombatPool(boxes, MinusOne(boxes.CP), player, prompter);
        // From here on only box texts change; the record is not written and no range is checked.
        case PoolButton::SPplus:
            boxes.SP = PlusOne(boxes.SP);
            return true;
        case PoolButton::SPnegative:
            boxes.SP = MinusOne(boxes.SP);
            return true;
        case PoolButton::ADplus:
            boxes.AS = PlusOne(boxes.AS);
            return true;
        case PoolButton::ASnegative:
            boxes.AS = MinusOne(boxes.AS);
            return true;
        case PoolButton::KPplus:
            boxes.KP = PlusOne(boxes.KP);
            return true;
        case PoolButton::KPnegative:
            boxes.KP = MinusOne(boxes.KP);
            return true;
        case PoolButton::SDplus:
            // A die for spell defense comes out of the spell pool.
            if (LeadingNumber(boxes.SP) <= 0.0) return false;
            // Both boxes change together so the die is moved, not created: 5 spell dice and 2
            // defense dice become 4 and 3.
            boxes.SD = PlusOne(boxes.SD);
            boxes.SP = MinusOne(boxes.SP);
            return true;
        case PoolButton::SDnegative:
            if (LeadingNumber(boxes.SD) <= 0.0) return false;
            boxes.SD = MinusOne(boxes.SD);
            boxes.SP = PlusOne(boxes.SP);
            return true;
    }
    return false;
}

std::string CP(Roster& roster, int16_t n) {
    // A pointer beyond the roster (say from a damaged state file) selects nobody.
    if (roster.CurrentPCpointer >= 0 && roster.CurrentPCpointer <= kMaxSlot)
        roster.Current().CP = n;
    // The text comes back even when the pointer selected nobody and no record took the number.
    return PlainDecimal(n);
}

void RefreshPools(Roster& roster, const SheetTable& sheets, Prompter& prompter) {
    for (int slot : roster.UsedSlots()) {
        Player& player = roster.Players[slot];
        const CharacterSheet& sheet = SheetAt(sheets, player.SheetIndex);
        // A sheet pool of 8 with an ArmorCPmod of 2 refills to 6. There is no floor at zero: 3
        // with a modifier of 5 gives -2.
        auto cp = ToInt16(LeadingNumber(sheet.CombatPool) - player.ArmorCPmod);
        auto sp = ToInt16(LeadingNumber(sheet.SpellPool) - player.SD);
        auto as = ToInt16(LeadingNumber(sheet.AstralPool));
        // All three results are tested before the first write, so one bad pool leaves the whole
        // slot alone, recoil counts included, and the loop goes on to the next slot.
        if (!cp || !sp || !as) {
            prompter.Message(player.Name +
                             ": the pools would leave -32768..32767 and were not refilled.");
            continue;
        }
        player.CP = *cp;
        player.SP = *sp;
        player.AS = *as;
        // WeaponModsForm::Fill loads these two texts as the recoil counts, so clearing them
        // restarts recoil for the new turn.
        player.TBTTPrim = "0";
        player.TBTTSec = "0";
    }
}

}  // namespace tw
