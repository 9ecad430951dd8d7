#pragma once
// The eight character-sheet pages of the information tabs, each its own page form, filled
// from the combatant's sheet (the empty sheet when it has none) and armor rows with the worn
// marks of the three check lists; SheetPages holds them with the armor totals, the carried
// weight and the "?" buttons.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/page_form.h"
#include "import/character_sheet.h"

namespace tw {

class Info;

// The rows of a list on display, the check marks of a check list (one per row; empty for a
// plain list) and the selected position (-1 for none).
struct SheetList {
    std::vector<std::string> rows;
    std::vector<bool> checked;
    int selected = -1;

    void Clear() {
        rows.clear();
        checked.clear();
        selected = -1;
    }
    bool HasSelection() const { return selected >= 0 && selected < static_cast<int>(rows.size()); }
    bool operator==(const SheetList&) const = default;
};

// Tab stops of the TAB-separated lists, in dialog units (InitTabs).
struct ListTabStops {
    const char* list;
    std::vector<int> stops;
};
const std::vector<ListTabStops>& InitTabs();
// The stops of one list by its control name; none for a list without stops.
const std::vector<int>& TabStopsOf(std::string_view list);

// Two blanks in a row become one, repeated until none is left; then every "X:" goes.
std::string CleanItemName(std::string_view text);
// lblPool(i): name, a blank, the value; empty when the value is empty or "0".
std::string PoolLabel(const CharacterSheet& sheet, int i);
// A contact row: fields 0, 4, 5 and 2 of the entry joined with TAB (missing fields empty).
std::string ContactRow(std::string_view entry);

// "At/Pls/Hlth" (the damage monitors on it are the damage form's). Its name label is lblName2.
struct AttrPageForm : PageForm {
    std::array<std::string, 20> lblAttr;  // 0..9 abbreviations, 10..19 the sheet's values
    std::array<std::string, 8> lblPool;
    std::string lblRunMult = "Run Mult:";
    void Fill(const Player& player, const CharacterSheet* sheet) override;
    bool operator==(const AttrPageForm&) const = default;
};

// "Gear/Wpn."
struct GearPageForm : PageForm {
    SheetList lstWeapon, lstGear;
    std::string lblWeight = "Total Weight: .00";
    std::string lblTitle;
    void Fill(const Player& player, const CharacterSheet* sheet) override;
    bool operator==(const GearPageForm&) const = default;
};

// "Skills": lstActive and lstOther (entries with "(KNO)" or "(LAN)").
struct SkillsPageForm : PageForm {
    SheetList lstActive, lstOther;
    void Fill(const Player& player, const CharacterSheet* sheet) override;
    bool operator==(const SkillsPageForm&) const = default;
};

struct MagicPageForm : PageForm {
    SheetList lstMagic;
    void Fill(const Player& player, const CharacterSheet* sheet) override;
    bool operator==(const MagicPageForm&) const = default;
};

struct EdgeRacePageForm : PageForm {
    SheetList lstEdges, lstRace;
    std::string lblrace;
    void Fill(const Player& player, const CharacterSheet* sheet) override;
    bool operator==(const EdgeRacePageForm&) const = default;
};

struct AugmentsPageForm : PageForm {
    SheetList lstAugments;
    void Fill(const Player& player, const CharacterSheet* sheet) override;
    bool operator==(const AugmentsPageForm&) const = default;
};

struct ContactsPageForm : PageForm {
    SheetList lstContacts;
    void Fill(const Player& player, const CharacterSheet* sheet) override;
    bool operator==(const ContactsPageForm&) const = default;
};

// "Armor": the combatant's armor rows with their worn marks, the totals and the weight.
struct ArmorPageForm : PageForm {
    SheetList lstArmor;
    std::string lblBAL = "BAL=0", lblIMP = "IMP=0", lblCPmod, lblQCKmod;
    std::string lblWeight2 = "Total Weight: .00";
    // XFerPC: the four labels from the record's armor fields (UpdateArmor writes them again
    // once the sheet is shown), the record's armor rows with their worn marks. The worn marks
    // live in the record's ArmorList: a click writes them there (WriteWorn), so StorePC has
    // nothing of this page to store.
    void Fill(const Player& player, const CharacterSheet* sheet) override;
    // The record's ArmorList rebuilt from the lines, worn lines other than the bone lacing
    // with "X:" in front.
    void WriteWorn(Player& player) const;
    bool operator==(const ArmorPageForm&) const = default;
};

// The eight pages together, with the sheet on display and the weight caption lblLWght of the
// base-statistics page that UpdateArmor writes.
struct SheetPages {
    int16_t CurrentSheet = 0;
    AttrPageForm attr;
    GearPageForm gear;
    SkillsPageForm skills;
    MagicPageForm magic;
    EdgeRacePageForm edgeRace;
    AugmentsPageForm augments;
    ContactsPageForm contacts;
    ArmorPageForm armor;
    std::string lblLWght = "Wgt:.00";

    // The eight pages in the order of the information tabs.
    std::vector<PageForm*> All();
    // ShowCharacterSheet(sheet index) for the combatant `player`, once the page walk has
    // filled the eight pages from that sheet: the sheet on display, then UpdateArmor on the
    // worn marks just set. A sheet index outside 0..50 shows the empty sheet. Returns whether
    // UpdateArmor took the totals (false: refused, the weights are not this combatant's).
    bool ShowCharacterSheet(Player& player, const SheetTable& sheets, int sheetIndex,
                            Prompter& prompter);
    // The worn marks of the three lists on display.
    WornMarks Marks() const;
    // UpdateArmor: the record's armor fields and carried weight (LastWeight, the caption
    // lblLWght shows), the armor labels and both weights. Totals that
    // would leave 16 bits are refused with a message; record and labels keep their values.
    bool UpdateArmor(Player& player, const CharacterSheet& sheet, Prompter& prompter);

    // Clicks on a row of a check list, after the click has toggled its mark (`checked`); an
    // armor click writes the worn marks into the record.
    void ClickArmor(int row, bool checked, Player& player, const CharacterSheet& sheet,
                    Prompter& prompter);
    void ClickGear(int row, bool checked, Player& player, const CharacterSheet& sheet,
                   Prompter& prompter);
    void ClickWeapon(int row, bool checked, Player& player, const CharacterSheet& sheet,
                     Prompter& prompter);

    // The "?" buttons on the selected rows: the answer of the info table in a message.
    void AInfo(const Info& info, Prompter& prompter) const;   // cmdAInfo
    void ArInfo(const Info& info, Prompter& prompter) const;  // cmdArInfo
    void GInfo(const Info& info, Prompter& prompter) const;   // cmdGInfo
    void MInfo(const Info& info, Prompter& prompter) const;   // cmdMInfo
    void EInfo(const Info& info, Prompter& prompter) const;   // cmdEInfo
    // Command5 "+" and Command6 "-" of the gear page.
    static void Inventory(Prompter& prompter);
    bool operator==(const SheetPages&) const = default;
};

}  // namespace tw
