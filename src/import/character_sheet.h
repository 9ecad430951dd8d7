#pragma once
// The character sheet read from one character file, the sheet table shared by the roster,
// and the armor computation of worn rows.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

struct Player;

constexpr int kMaxSheet = 50;

struct CharacterSheet {
    std::string Path;
    // A combatant's sheet whose file could not be found: it holds only the path, and no
    // import reuses it for that path.
    bool Missing = false;
    std::string Body, Quickness, Strength, Charisma, Intelligence, Willpower, Essence, Magic,
        Reaction, Initiative;
    std::string RunMult;
    std::string CombatPool, ControlPool, HackingPool, SpellPool, TaskPool, CombatPoolMod;
    std::string AstralPool;
    std::string KarmaPool;
    std::vector<std::string> SkillList;  // name TAB rating
    std::vector<std::string> MagicList;  // "SPL: ", "ADP: ", "GEA: " entries
    std::vector<std::string> EdgeList;
    std::string RaceName;
    std::string Attacks;                   // critter files only
    std::vector<std::string> ImplantList;  // "BIO: " then "CYB: " entries
    std::vector<std::string> GearList;     // gear rows
    std::vector<std::string> WeaponList;   // weapon rows, the unarmed row first
    std::vector<std::string> ContactList;
    std::vector<std::string> RaceDescList;
    bool operator==(const CharacterSheet&) const = default;
};

// The sheet entries of a table, each a sheet as its own value. A sheet put in with Share is
// held with whoever else holds it (the last good read of its file, other tables), so a load
// copies no sheet; the first changeable reference to an entry gives it a sheet of its own.
// Once a changeable reference to an entry has been handed out, a copy of the table copies
// that entry, so a change through that reference shows in no other table.
class SheetSlots {
public:
    using value_type = CharacterSheet;
    static constexpr size_t size() { return kMaxSheet + 1; }

    SheetSlots() = default;
    SheetSlots(const SheetSlots& other) { *this = other; }
    SheetSlots& operator=(const SheetSlots& other) {
        if (this == &other) return *this;
        for (size_t i = 0; i < size(); ++i) {
            const Entry& e = other.entries_[i];
            entries_[i] = {e.own && e.sheet ? std::make_shared<CharacterSheet>(*e.sheet) : e.sheet,
                           false};
        }
        return *this;
    }
    SheetSlots(SheetSlots&&) = default;
    SheetSlots& operator=(SheetSlots&&) = default;

    const CharacterSheet& operator[](size_t i) const;
    // The entry to change: a shared one is copied first.
    CharacterSheet& operator[](size_t i);
    // Puts in a sheet held elsewhere too, unchanged while anyone holds it.
    void Share(size_t i, std::shared_ptr<const CharacterSheet> sheet) {
        entries_[i] = {std::move(sheet), false};
    }
    // Empties an entry.
    void Reset(size_t i) { entries_[i] = {}; }
    // Whether two tables hold the very same sheet at `i` (not only equal ones).
    bool SameSheet(const SheetSlots& other, size_t i) const {
        return entries_[i].sheet && entries_[i].sheet == other.entries_[i].sheet;
    }
    bool operator==(const SheetSlots& other) const {
        for (size_t i = 0; i < size(); ++i)
            if (entries_[i].sheet != other.entries_[i].sheet && !((*this)[i] == other[i]))
                return false;
        return true;
    }

private:
    struct Entry {
        std::shared_ptr<const CharacterSheet> sheet;  // empty: an empty sheet
        bool own = false;  // a changeable reference may be out: never shared
    };
    std::array<Entry, kMaxSheet + 1> entries_{};
};

// Sheets 0..50; 0 is never filled. SheetCount is the highest index in use (the roster's
// InfoCnt mirrors it).
struct SheetTable {
    SheetSlots Sheets{};
    int16_t SheetCount = 0;
    bool operator==(const SheetTable&) const = default;
};

// The sheet of an index 1..50; nullptr for any other index (sheet 0 is never filled).
const CharacterSheet* SheetFor(const SheetTable& sheets, int index);
// The sheet shown for a combatant that has none.
const CharacterSheet& EmptySheet();
// The sheet of an index, or the empty sheet.
const CharacterSheet& SheetAt(const SheetTable& sheets, int index);

// The sheet table as a fight holds it: copies of a fight share one table, and the first
// change after a copy makes the changing fight its own. Sheets are large and change only at
// import, load and removal, so copies of a fight stay cheap. A reference read through it is
// good until the next Edit.
class SharedSheets {
public:
    SharedSheets() : table_(std::make_shared<SheetTable>()) {}
    const SheetTable& operator*() const { return *table_; }
    const SheetTable* operator->() const { return table_.get(); }
    SheetTable& Edit() {
        if (table_.use_count() > 1) table_ = std::make_shared<SheetTable>(*table_);
        return *table_;
    }
    // Whether two fights share the table itself (not only equal contents).
    bool SharedWith(const SharedSheets& other) const { return table_ == other.table_; }
    bool operator==(const SharedSheets& other) const {
        return table_ == other.table_ || *table_ == *other.table_;
    }

private:
    std::shared_ptr<SheetTable> table_;
};

// Empties a sheet (path and every list), so that a later import reads its file again.
void ClearSheet(SheetTable& table, int index);

// Display text of an attribute value "f0|f1|f2|f3...": f4 as it stands for exactly five
// fields; else the natural value f0+f1+f2, followed by "(" augmented ")" when f3 is not 0.
std::string FormatAttribute(std::string_view value);
// The value of a displayed attribute: the augmented value of "4(6)", else the whole text;
// empty counts as 0.
double AttributeValue(std::string_view display);

// Check marks of the armor, weapon and gear lists on display; position i is row i + 1.
struct WornMarks {
    std::vector<bool> armor, weapons, gear;
};
// The marks that showing a combatant sets: armor rows with "X:" or "Bone Lace" worn, weapon
// and gear rows with "X:" carried.
WornMarks DefaultWornMarks(const std::vector<std::string>& armorRows, const CharacterSheet& sheet);

struct ArmorTotals {
    int16_t BAL = 0, IMP = 0, CPmod = 0, QCKmod = 0;
    double Weight = 0.0;
};
// Armor ratings, penalties and carried weight from the worn rows. Only positions that exist
// both in the marks and in the rows are visited. Empty when a total leaves -32768..32767.
std::optional<ArmorTotals> ComputeArmor(const std::vector<std::string>& armorRows,
                                        const CharacterSheet& sheet, const WornMarks& marks);
// The same, written into the combatant's ArmorBAL, ArmorIMP, ArmorCPmod, ArmorQCKmod.
// Returns the totals, or empty (record unchanged) on a 16-bit overflow.
std::optional<ArmorTotals> UpdateArmor(Player& player, const CharacterSheet& sheet,
                                       const WornMarks& marks);

// "#####.00" / "####.00": two decimals, no digit before the point for 0 ("." "00").
std::string WeightText(double weight);

}  // namespace tw
