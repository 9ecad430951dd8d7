/*
 * Fills the pages of the character sheet from a combatant and its sheet, and turns clicks on their
 * lists into new armor totals. Each Fill copies texts into the page's labels and lists, with the
 * empty sheet standing in for a null one. The check marks of the armor, weapon and gear lists are
 * the state the totals are computed from, so these pages have to be filled for a combatant before
 * ShowCharacterSheet runs. A click changes a mark first and then recomputes; armor clicks also
 * write the marks back into the combatant's record.
 */
#include "import/sheet_pages.h"

#include "core/numbers.h"
#include "core/player.h"
#include "core/seams.h"
#include "import/info_table.h"

namespace tw {

namespace {

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// A row with too few fields gives an empty text instead of a read past the end.
std::string FieldOf(std::string_view row, size_t index) {
    std::vector<std::string> fields = SplitAt(row, '\t');
    return index < fields.size() ? fields[index] : std::string();
}

// A check-list row as showing a combatant adds it: "X:" rows lose their first two
// characters and are checked.
void AddMarked(SheetList& list, const std::string& row, bool boneLaceWorn) {
    // Tested before "X:", so a bone lace row keeps its text whole even when it carries the mark.
    // WriteWorn relies on this when it puts such a row back unchanged.
    if (boneLaceWorn && Contains(row, "Bone Lace")) {
        list.rows.push_back(row);
        list.checked.push_back(true);
    } else if (Contains(row, "X:")) {
        list.rows.push_back(row.size() >= 2 ? row.substr(2) : std::string());
        list.checked.push_back(true);
    } else {
        list.rows.push_back(row);
        list.checked.push_back(false);
    }
}

void FillMarked(SheetList& list, const std::vector<std::string>& rows, bool boneLaceWorn) {
    // Rows and marks grow together, one mark for each row, because Marks and Toggle go by
    // position.
    list.Clear();
    list.rows.reserve(rows.size());
    list.checked.reserve(rows.size());
    for (const std::string& row : rows) AddMarked(list, row, boneLaceWorn);
}

void Toggle(SheetList& list, int row, bool checked) {
    // A row outside the list changes neither mark nor selection. The click methods compare `row`
    // with the selection afterwards to see whether the click took effect.
    if (row < 0 || row >= static_cast<int>(list.checked.size())) return;
    list.checked[row] = checked;
    list.selected = row;
}

// A "?" button on a list: the info table's answer on the selected row's name, if any.
void InfoOnSelected(const SheetList& list, const Info& info, Prompter& prompter) {
    if (!list.HasSelection()) return;
    // The first field is the item's name. It need not equal a key of the info table: ReplyInfo
    // accepts a key that occurs anywhere in it.
    const std::string answer = info.ReplyInfo(Trim(FieldOf(list.rows[list.selected], 0)));
    if (!answer.empty()) prompter.Message(answer);
}

// The empty sheet, shown for a combatant without one.
const CharacterSheet& Shown(const CharacterSheet* sheet) { return sheet ? *sheet : EmptySheet(); }

// Same order as the values in AttrPageForm::Fill, which pairs the two by index.
const char* const kAbbreviations[10] = {"BOD", "QCK", "STR", "CHA", "INT",
                                        "WIL", "ESS", "MAG", "RCT", "INI"};

}  // namespace

const std::vector<ListTabStops>& InitTabs() {
    // Built once and kept for the whole run, so the references that TabStopsOf returns stay valid.
    static const std::vector<ListTabStops> stops = {
        {"lstMagic", {120, 140, 180, 200, 240, 280}},
        {"lstAugments", {160, 220, 300, 320, 360, 400}},
        {"lstActive", {152}},
        {"lstOther", {152}},
        {"lstContacts", {120, 220, 260}},
        {"lstEdges", {152}},
    };
    return stops;
}

const std::vector<int>& TabStopsOf(std::string_view list) {
    // Static because a reference to it is returned for a list without stops.
    static const std::vector<int> none;
    for (const ListTabStops& entry : InitTabs())
        if (list == entry.list) return entry.stops;
    return none;
}

std::string CleanItemName(std::string_view text) {
    std::string name(text);
    // Each pass takes one blank out of the first pair, so a run of three shrinks to one in two
    // passes; every pass shortens the text, which ends the loop.
    size_t at;
    while ((at = name.find("  ")) != std::string::npos) name.erase(at, 1);
    return ReplaceAll(name, "X:", "");
}

std::string PoolLabel(const CharacterSheet& sheet, int i) {
    static const char* const names[8] = {"Combat", "Control", "Hacking", "Spell",
                                         "Task",   "",        "Astral",  "Karma"};
    // Entry 5 is the combat pool modifier and has no name, so a value of "2" there shows as " 2",
    // while entry 0 with "7" shows as "Combat 7".
    const std::string* values[8] = {&sheet.CombatPool, &sheet.ControlPool, &sheet.HackingPool,
                                    &sheet.SpellPool,  &sheet.TaskPool,    &sheet.CombatPoolMod,
                                    &sheet.AstralPool, &sheet.KarmaPool};
    if (i < 0 || i > 7) return {};
    const std::string& value = *values[i];
    // A pool that is empty or exactly "0" gets no label at all.
    if (value.empty() || value == "0") return {};
    return std::string(names[i]) + " " + value;
}

std::string ContactRow(std::string_view entry) {
    std::vector<std::string> fields = SplitAt(entry, '\t');
    auto field = [&](size_t i) { return i < fields.size() ? fields[i] : std::string(); };
    // Fields a to f come out as a, e, f, c. A missing field leaves its column empty, but the three
    // TABs are always there, so the columns stay in line.
    return field(0) + "\t" + field(4) + "\t" + field(5) + "\t" + field(2);
}

void AttrPageForm::Fill(const Player& player, const CharacterSheet* sheet) {
    PageForm::Fill(player, sheet);
    const CharacterSheet& s = Shown(sheet);
    const std::string* values[10] = {&s.Body,         &s.Quickness, &s.Strength, &s.Charisma,
                                     &s.Intelligence, &s.Willpower, &s.Essence,  &s.Magic,
                                     &s.Reaction,     &s.Initiative};
    // Labels 0 to 9 hold the abbreviations and 10 to 19 the values: for i = 4, label 4 is "INT"
    // and label 14 the intelligence.
    for (int i = 0; i < 10; ++i) {
        lblAttr[i] = kAbbreviations[i];
        lblAttr[10 + i] = *values[i];
    }
    for (int i = 0; i < 8; ++i) lblPool[i] = PoolLabel(s, i);
    lblRunMult = "Run Mult:" + s.RunMult;
}

void GearPageForm::Fill(const Player& player, const CharacterSheet* shown) {
    PageForm::Fill(player, shown);
    const CharacterSheet& sheet = Shown(shown);
    // The marks start from the "X:" rows of the sheet, and later clicks change only the lists.
    // Filling the page again therefore brings the sheet's own marks back.
    FillMarked(lstGear, sheet.GearList, false);
    FillMarked(lstWeapon, sheet.WeaponList, false);
    lblTitle.clear();  // the title of an item of this combatant's, once one is clicked
}

void SkillsPageForm::Fill(const Player& player, const CharacterSheet* shown) {
    PageForm::Fill(player, shown);
    const CharacterSheet& sheet = Shown(shown);
    lstOther.Clear();
    lstActive.Clear();
    for (const std::string& entry : sheet.SkillList) {
        // Entries with either tag go to the other list and the rest to the active one; both keep
        // the sheet's order and the full text.
        if (Contains(entry, "(KNO)") || Contains(entry, "(LAN)"))
            lstOther.rows.push_back(entry);
        else
            lstActive.rows.push_back(entry);
    }
}

void EdgeRacePageForm::Fill(const Player& player, const CharacterSheet* shown) {
    PageForm::Fill(player, shown);
    const CharacterSheet& sheet = Shown(shown);
    lstEdges.Clear();
    // A copy, so the page does not depend on the sheet after a later edit of the table.
    lstEdges.rows = sheet.EdgeList;
    lstRace.Clear();
    lstRace.rows = sheet.RaceDescList;
    lblrace = sheet.RaceName;
}

void ContactsPageForm::Fill(const Player& player, const CharacterSheet* shown) {
    PageForm::Fill(player, shown);
    const CharacterSheet& sheet = Shown(shown);
    lstContacts.Clear();
    for (const std::string& entry : sheet.ContactList)
        lstContacts.rows.push_back(ContactRow(entry));
}

void MagicPageForm::Fill(const Player& player, const CharacterSheet* sheet) {
    PageForm::Fill(player, sheet);
    lstMagic.Clear();
    // The entries stay whole, TABs and prefix included, because MInfo splits the selected row
    // again to find its name and notes.
    lstMagic.rows = Shown(sheet).MagicList;
}

void AugmentsPageForm::Fill(const Player& player, const CharacterSheet* sheet) {
    PageForm::Fill(player, sheet);
    lstAugments.Clear();
    lstAugments.rows = Shown(sheet).ImplantList;
}

void ArmorPageForm::Fill(const Player& p, const CharacterSheet* sheet) {
    PageForm::Fill(p, sheet);
    // These captions come from the ratings stored in the record and stand until UpdateArmor next
    // succeeds. A penalty of 0 is shown here, whereas UpdateArmor leaves its label empty.
    lblBAL = "BAL=" + PlainDecimal(p.ArmorBAL);
    lblIMP = "IMP=" + PlainDecimal(p.ArmorIMP);
    lblQCKmod = "-QCK=" + PlainDecimal(p.ArmorQCKmod);
    lblCPmod = "-CPmod=" + PlainDecimal(p.ArmorCPmod);
    FillMarked(lstArmor, p.ArmorList, true);
}

void ArmorPageForm::WriteWorn(Player& player) const {
    // Undoes what FillMarked did to the rows: "X:Vest" is listed as a checked "Vest" and goes back
    // as "X:Vest", or as "Vest" once unchecked. Count and order do not change, so positions in the
    // record still match the marks.
    player.ArmorList.clear();
    player.ArmorList.reserve(lstArmor.rows.size());
    for (size_t i = 0; i < lstArmor.rows.size(); ++i) {
        const std::string& line = lstArmor.rows[i];
        // A row without a mark of its own counts as not worn.
        const bool worn = i < lstArmor.checked.size() && lstArmor.checked[i];
        // Bone lace rows were listed with their text untouched, so a prefix here would add another
        // "X:" at every click.
        player.ArmorList.push_back(worn && !Contains(line, "Bone Lace") ? "X:" + line : line);
    }
}

std::vector<PageForm*> SheetPages::All() {
    // Pointers to this object's own members: they are not to be deleted and are good only while it
    // lives.
    return {&attr, &gear, &skills, &magic, &edgeRace, &augments, &contacts, &armor};
}

bool SheetPages::ShowCharacterSheet(Player& player, const SheetTable& sheets, int sheetIndex,
                                    Prompter& prompter) {
    const CharacterSheet& sheet = SheetAt(sheets, sheetIndex);
    // An index outside the table is recorded as 0, the sheet that is never filled. CurrentSheet
    // changes even when the armor update below fails and false is returned.
    CurrentSheet =
        static_cast<int16_t>(sheetIndex >= 0 && sheetIndex <= kMaxSheet ? sheetIndex : 0);
    return UpdateArmor(player, sheet, prompter);
}

WornMarks SheetPages::Marks() const {
    // The order must follow the fields of WornMarks: armor, weapons, gear. All three have the same
    // type, so a swap would compile and count the wrong rows.
    return WornMarks{armor.lstArmor.checked, gear.lstWeapon.checked, gear.lstGear.checked};
}

bool SheetPages::UpdateArmor(Player& player, const CharacterSheet& sheet, Prompter& prompter) {
    // The qualifier is needed because this method hides the free function of the same name.
    std::optional<ArmorTotals> totals = ::tw::UpdateArmor(player, sheet, Marks());
    // On overflow the method leaves before any label is written, so captions and record both keep
    // the earlier totals.
    if (!totals) {
        prompter.Message(player.Name +
                         ": the armor totals would leave -32768..32767; the old values are kept.");
        return false;
    }
    armor.lblBAL = "BAL=" + PlainDecimal(totals->BAL);
    armor.lblIMP = "IMP=" + PlainDecimal(totals->IMP);
    // A penalty below 1 clears its label instead of showing a zero.
    armor.lblCPmod = totals->CPmod >= 1 ? "- CPmod = " + PlainDecimal(totals->CPmod) : "";
    armor.lblQCKmod = totals->QCKmod >= 1 ? "-QCK=" + PlainDecimal(totals->QCKmod) : "";
    // One text serves all three captions, so they cannot disagree: 12.5 gives "Total Weight:
    // 12.50" twice and "Wgt:12.50".
    const std::string weight = WeightText(totals->Weight);
    gear.lblWeight = "Total Weight: " + weight;
    armor.lblWeight2 = gear.lblWeight;
    lblLWght = "Wgt:" + weight;
    player.LastWeight = lblLWght;  // the record keeps the caption: the panes draw it from there
    return true;
}

void SheetPages::ClickArmor(int row, bool checked, Player& player, const CharacterSheet& sheet,
                            Prompter& prompter) {
    // Unchecking a bone lace row first clears its mark and then sets it again below, while the row
    // still becomes the selected one for ArInfo.
    Toggle(armor.lstArmor, row, checked);
    // The bone lacing is always worn.
    if (armor.lstArmor.HasSelection() && row == armor.lstArmor.selected &&
        Contains(armor.lstArmor.rows[row], "Bone Lace"))
        armor.lstArmor.checked[row] = true;
    // Comes after the bone lace correction and before the update, so that the record passed on
    // already holds the final marks.
    armor.WriteWorn(player);
    UpdateArmor(player, sheet, prompter);
}

void SheetPages::ClickGear(int row, bool checked, Player& player, const CharacterSheet& sheet,
                           Prompter& prompter) {
    Toggle(gear.lstGear, row, checked);
    // Only a row that exists names the title; an earlier selection does not stand in for it.
    if (gear.lstGear.HasSelection() && row == gear.lstGear.selected)
        gear.lblTitle = FieldOf(gear.lstGear.rows[row], 0);
    // Recomputed because the marks decide what is carried; the sheet itself is const and keeps its
    // rows.
    UpdateArmor(player, sheet, prompter);
}

void SheetPages::ClickWeapon(int row, bool checked, Player& player, const CharacterSheet& sheet,
                             Prompter& prompter) {
    Toggle(gear.lstWeapon, row, checked);
    if (gear.lstWeapon.HasSelection() && row == gear.lstWeapon.selected)
        gear.lblTitle = CleanItemName(FieldOf(gear.lstWeapon.rows[row], 0));
    UpdateArmor(player, sheet, prompter);
}

void SheetPages::AInfo(const Info& info, Prompter& prompter) const {
    InfoOnSelected(augments.lstAugments, info, prompter);
}

void SheetPages::ArInfo(const Info& info, Prompter& prompter) const {
    InfoOnSelected(armor.lstArmor, info, prompter);
}

void SheetPages::GInfo(const Info& info, Prompter& prompter) const {
    // The weapon row when one is selected, else the gear row.
    InfoOnSelected(gear.lstWeapon.HasSelection() ? gear.lstWeapon : gear.lstGear, info, prompter);
}

void SheetPages::MInfo(const Info& info, Prompter& prompter) const {
    if (!magic.lstMagic.HasSelection()) return;
    const std::string& entry = magic.lstMagic.rows[magic.lstMagic.selected];
    std::vector<std::string> fields = SplitAt(entry, '\t');
    // Only an entry of exactly ten fields has notes, in its last one; other entries give none.
    std::string notes = fields.size() == 10 ? fields[9] : std::string();
    std::string text = notes + "/" + info.ReplyInfo(Trim(fields[0]));
    // The "/" is always there, so a length of 1 means that neither notes nor description was found
    // and no message appears. Notes alone show as "Notes:abc/".
    if (text.size() > 1) prompter.Message("Notes:" + text);
}

void SheetPages::EInfo(const Info& info, Prompter& prompter) const {
    if (!edgeRace.lstEdges.HasSelection()) return;
    const std::string& entry = edgeRace.lstEdges.rows[edgeRace.lstEdges.selected];
    std::vector<std::string> fields = SplitAt(entry, '\t');
    // The notes of an edge are its second field from the end: of four fields, fields[2].
    std::string notes = fields.size() >= 2 ? fields[fields.size() - 2] : std::string();
    std::string text = notes + "/" + info.ReplyInfo(Trim(fields[0]));
    // As in MInfo, a lone "/" shows nothing.
    if (text.size() > 1) prompter.Message("Notes:" + text);
}

void SheetPages::Inventory(Prompter& prompter) {
    prompter.Message("Not implemented yet.  Inventory control");
}

}  // namespace tw
