/*
 * Gives access to the table of character sheets and works out what a combatant's worn armor adds
 * up to. Sheet reads fall back to one shared empty sheet, while writes first give the slot a sheet
 * of its own. For armor, DefaultWornMarks turns the text rows into flags, ComputeArmor totals the
 * flagged rows against the sheet's Strength, and UpdateArmor stores the result in the player. The
 * flags are matched to rows by position, so they must be rebuilt when rows are added, removed or
 * reordered.
 */
#include "import/character_sheet.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/numbers.h"
#include "core/player.h"
#include "core/saturate.h"
#include "import/fields.h"

namespace tw {

// Slot 0 is outside the range and gives null, like any index above kMaxSheet. A non-null result
// may still be the shared empty sheet, so it does not prove that the slot is filled. Don't keep
// the pointer across a write to the slot, which can replace the sheet behind it.
const CharacterSheet* SheetFor(const SheetTable& sheets, int index) {
    return index >= 1 && index <= kMaxSheet ? &sheets.Sheets[static_cast<size_t>(index)] : nullptr;
}

const CharacterSheet& EmptySheet() {
    static const CharacterSheet kNoSheet;
    return kNoSheet;
}

const CharacterSheet& SheetAt(const SheetTable& sheets, int index) {
    const CharacterSheet* sheet = SheetFor(sheets, index);
    return sheet ? *sheet : EmptySheet();
}

const CharacterSheet& SheetSlots::operator[](size_t i) const {
    const Entry& e = entries_[i];
    return e.sheet ? *e.sheet : EmptySheet();
}

// On a non-const table this overload is chosen even for a plain read and may copy the whole sheet;
// read through a const reference to avoid that.
CharacterSheet& SheetSlots::operator[](size_t i) {
    Entry& e = entries_[i];
    if (!e.own) {
        // Nobody else may see the change: the entry gets a sheet of its own, made here.
        e.sheet = e.sheet ? std::make_shared<CharacterSheet>(*e.sheet)
                          : std::make_shared<CharacterSheet>();
        e.own = true;
    }
    // Made changeable above, and held by this entry alone: a copy of the table copies it.
    return const_cast<CharacterSheet&>(*e.sheet);
}

void ClearSheet(SheetTable& table, int index) {
    if (index < 1 || index > kMaxSheet) return;
    table.Sheets.Reset(static_cast<size_t>(index));
}

// The first three fields add up to the natural value and the fourth is the bonus: "3|1|0|2" gives
// "4(6)", and with a bonus of 0 just "4". Missing fields count as 0.
std::string FormatAttribute(std::string_view value) {
    auto fields = SplitAt(value, '|');
    if (fields.size() == 5) return fields[4];  // the critter form carries its value last
    auto field = [&](size_t i) { return i < fields.size() ? LeadingNumber(fields[i]) : 0.0; };
    double natural = field(0) + field(1) + field(2);
    double bonus = field(3);
    if (bonus == 0.0) return PlainDecimal(natural);
    return PlainDecimal(natural) + "(" + PlainDecimal(natural + bonus) + ")";
}

// Reads back what FormatAttribute wrote, preferring the value with the bonus: "4(6)" gives 6, "4"
// gives 4.
double AttributeValue(std::string_view display) {
    if (display.empty()) return 0.0;
    size_t open = display.find('(');
    if (open == std::string_view::npos) return RoundHalfEven(LeadingNumber(display));
    // "4(6)": the text after the first "(", without the last character.
    std::string_view inner = display.substr(open + 1);
    if (!inner.empty()) inner.remove_suffix(1);
    return RoundHalfEven(LeadingNumber(inner));
}

namespace {

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// A row is worn when it contains "X:". Bone lacing needs no such mark, but only in the armor list.
std::vector<bool> Marks(const std::vector<std::string>& rows, bool boneLaceWorn) {
    std::vector<bool> marks;
    marks.reserve(rows.size());
    for (const std::string& row : rows)
        marks.push_back(Contains(row, "X:") || (boneLaceWorn && Contains(row, "Bone Lace")));
    return marks;
}

// Columns are separated by tabs and counted from 0; a row with too few columns gives 0.
double Field(const std::string& row, size_t index) {
    size_t start = 0;
    for (size_t i = 0; i < index; ++i) {
        start = row.find('\t', start);
        if (start == std::string::npos) return 0.0;
        ++start;
    }
    return LeadingNumber(std::string_view(row).substr(start));
}

}  // namespace

WornMarks DefaultWornMarks(const std::vector<std::string>& armorRows, const CharacterSheet& sheet) {
    return WornMarks{Marks(armorRows, true), Marks(sheet.WeaponList, false),
                     Marks(sheet.GearList, false)};
}

std::optional<ArmorTotals> ComputeArmor(const std::vector<std::string>& armorRows,
                                        const CharacterSheet& sheet, const WornMarks& marks) {
    const size_t armorCount = std::min(armorRows.size(), marks.armor.size());
    auto worn = [&](size_t i) { return marks.armor[i]; };
    auto isLace = [&](size_t i) { return Contains(armorRows[i], "Bone Lace"); };

    // The primary armor is the first worn row with the highest ballistic value; it and the
    // bone lacing count in full, every other worn armor counts half.
    size_t primary = 0;
    double best = 0.0;
    for (size_t i = 0; i < armorCount; ++i) {
        if (!worn(i) || isLace(i)) continue;
        double ballistic = Field(armorRows[i], 2);
        // Strictly greater, so on a tie the earlier row stays primary.
        if (ballistic > best) {
            best = ballistic;
            primary = i;
        }
    }

    // Example: worn rows of 6/4 and 4/2 give BAL 6 + 2 = 8 and IMP 4 + 1 = 5, while fullBallistic
    // is 10 because it takes no halves.
    double bal = 0.0, imp = 0.0, fullBallistic = 0.0, weight = 0.0;
    for (size_t i = 0; i < armorCount; ++i) {
        if (!worn(i)) continue;
        const std::string& row = armorRows[i];
        double ballistic = Field(row, 2), impact = Field(row, 3);
        weight += Field(row, 4);
        if (!isLace(i) && i != primary) {
            bal += RoundHalfEven(ballistic / 2.0);
            imp += RoundHalfEven(impact / 2.0);
        } else {
            bal += RoundHalfEven(ballistic);
            imp += RoundHalfEven(impact);
        }
        fullBallistic = RoundHalfEven(fullBallistic + ballistic);
    }

    const double strength = AttributeValue(sheet.Strength);
    // The first modifier uses the halved totals, the second the unhalved ballistic sum. With the
    // example above and Strength 4 they are (8 - 4) / 2 = 2 and 10 - 4 = 6; neither drops below 0.
    const double cpMod = std::max(0.0, std::floor((std::max(bal, imp) - strength) / 2.0));
    const double qckMod = std::max(0.0, fullBallistic - strength);

    for (size_t i = 0; i < std::min(sheet.WeaponList.size(), marks.weapons.size()); ++i)
        if (marks.weapons[i]) weight += Field(sheet.WeaponList[i], 5);
    for (size_t i = 0; i < std::min(sheet.GearList.size(), marks.gear.size()); ++i)
        if (marks.gear[i]) weight += Field(sheet.GearList[i], 1);

    // Must come before the casts, since converting a double that does not fit int16_t is
    // undefined. Weight stays a double and needs no check.
    if (!Fits16(bal) || !Fits16(imp) || !Fits16(cpMod) || !Fits16(qckMod)) return std::nullopt;
    ArmorTotals totals;
    totals.BAL = static_cast<int16_t>(bal);
    totals.IMP = static_cast<int16_t>(imp);
    totals.CPmod = static_cast<int16_t>(cpMod);
    totals.QCKmod = static_cast<int16_t>(qckMod);
    totals.Weight = weight;
    return totals;
}

std::optional<ArmorTotals> UpdateArmor(Player& player, const CharacterSheet& sheet,
                                       const WornMarks& marks) {
    auto totals = ComputeArmor(player.ArmorList, sheet, marks);
    // Leaves before the first assignment, so the player keeps the old totals as a set. The weight
    // is not stored in the player; callers get it from the result.
    if (!totals) return std::nullopt;
    player.ArmorBAL = totals->BAL;
    player.ArmorIMP = totals->IMP;
    player.ArmorCPmod = totals->CPmod;
    player.ArmorQCKmod = totals->QCKmod;
    return totals;
}

std::string WeightText(double weight) {
    std::string text = FixedDecimal(weight, 2);
    // The format has no digit before the point when the whole part is 0.
    if (StartsWith(text, "0.")) text.erase(0, 1);
    if (StartsWith(text, "-0.")) text.erase(1, 1);
    return text;
}

}  // namespace tw
