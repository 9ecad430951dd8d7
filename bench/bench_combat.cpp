// The weapon commands on full tables: SetWeapon with every range and conversion row filled and
// a long sheet, and CalcTNMods with two guns, ambidexterity and sighting aids.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "combat/combat_desk.h"
#include "combat/weapons.h"
#include "core/player.h"
#include "core/random.h"
#include "import/character_sheet.h"
#include "import/reference_tables.h"
#include "quiet_prompter.h"
#include "roller/roller_form.h"

namespace {

// Times two weapon commands on a CombatDesk that has no window. The desk fixture fills a roster
// slot, its sheet and the reference tables, then hands them to the CombatDesk together with a host
// that answers from fixed values or from that same roster and sheet. Each benchmark builds its own
// fixture and arms it with SetWeapon before its loop starts, so the filling stays outside the
// measured time.
class BenchHost : public tw::CombatHost, public tw::RollerHost {
public:
    BenchHost(tw::Roster& roster, tw::SheetTable& sheets, tw::Prompter& prompter)
        : roster_(roster), sheets_(sheets), prompter_(prompter), random_(7) {}
    int selected = 0;
    bool CanAct() override { return true; }
    bool DisableSRDR() override { return true; }
    int16_t CurrentSheet() override { return 1; }
    int SelectedWeapon() override { return selected; }
    void MarkWeaponCarried(int) override {}
    void UpdateArmor() override {}
    void StorePC() override {}
    tw::Roller& RollerEngine() override {
        // Built on the first request and kept, so a benchmark that never asks for the roller
        // doesn't pay for one, and later calls get the same object.
        if (!roller_) roller_ = std::make_unique<tw::Roller>(*this, prompter_, random_);
        return *roller_;
    }
    void ShowRoller() override {}
    // Picks choice 1 at once, so a command that asks for a skill level goes on without waiting for
    // a user.
    void ShowSkillLevel(tw::SkillLevelForm& dialog) override { dialog.Select(1); }
    void AddLog(const std::string&) override {}
    const tw::Player* SelectedCombatant() override { return &roster_.Current(); }
    void CP(int16_t n) override { roster_.Current().CP = n; }
    int16_t CheckPCAmbidexterity() override { return tw::CheckPCAmbidexterity(roster_, sheets_); }
    std::string SelectedBody() override { return "4(6)"; }

private:
    tw::Roster& roster_;
    tw::SheetTable& sheets_;
    tw::Prompter& prompter_;
    tw::ClockUniformSource random_;
    // Declared after random_, which the roller is built from, so it is destroyed first.
    std::unique_ptr<tw::Roller> roller_;
};

struct Desk {
    Desk() {
        tw::Player& p = roster.Players[1];
        p.Name = "Bench Runner";
        p.SheetIndex = 1;
        roster.CurrentPCpointer = 1;
        tw::CharacterSheet& s = sheets.Sheets[1];
        // Row i holds eight patterns numbered from i * 8, then a closing one: row 2 gets (C16) to
        // (C23) and (None). The weapon added below carries (Last), which only the final row has.
        for (int i = 0; i < tw::kConversionRows; ++i) {
            std::string patterns;
            for (int j = 0; j < 8; ++j) patterns += "(C" + std::to_string(i * 8 + j) + "),";
            // Only the last row knows the weapon's class, so every pattern is tried first.
            bool last = i == tw::kConversionRows - 1;
            tables.Conversions.Rows[static_cast<size_t>(i)] = {
                "Skill " + std::to_string(i), patterns + (last ? "(Last)" : "(None)")};
        }
        // Holds the index of the last filled row, not the number of rows.
        tables.Conversions.ConvCount = tw::kConversionRows - 1;
        for (int i = 0; i < tw::kRangeRows; ++i)
            tables.Ranges.Rows[static_cast<size_t>(i)] = {
                tw::FitRangeName("(R" + std::to_string(i) + ")"), 5, 20, 40, 60};
        for (int i = 0; i < 200; ++i) {
            s.SkillList.push_back("Skill Line " + std::to_string(i) + "\t[4/6]");
            s.GearList.push_back("Gear item " + std::to_string(i) + "\t1");
            s.ImplantList.push_back("CYB: Implant " + std::to_string(i));
        }
        // Stands behind the 200 filler implants, so a scan from the front reaches it last.
        s.ImplantList.push_back("CYB: Smartlink");
        s.EdgeList = {"Tough", "Ambidexterity-6\t3"};
        // The weapon matches the last conversion pattern and the last range row.
        s.WeaponList.push_back("X:Smart Long  Gun  (Last) RC:2 Recoil 1 (R50)" +
                               std::string(80, ' ') + "\t9M\t5\tSA/BF\t30(c)\t4");
        skills.Fill(roster.Players[1], &s);
    }
    tw::Roster roster;
    tw::SheetTable sheets;
    tw::ReferenceTables tables;
    tw::bench::QuietPrompter prompter;
    // Members are built in the order they are declared, so the host and the CombatDesk come after
    // the tables and forms they are given.
    BenchHost host{roster, sheets, prompter};
    // The page forms the main window holds.
    tw::WeaponSlotsForm weaponSlots;
    tw::FiringForm firing;
    tw::WeaponModsForm mods;
    tw::SkillsPageForm skills;
    tw::CombatDesk desk{roster,   sheets, tables,
                        prompter, host,   {weaponSlots, firing, mods, skills}};
};

void BM_SetWeapon(benchmark::State& state) {
    Desk d;
    // The name must match the "Skill " plus index of the last conversion row. The skills page was
    // filled in the constructor, so it is filled again after this change.
    d.sheets.Sheets[1].SkillList.back() = "Skill 64\t[4/6]";
    d.skills.Fill(d.roster.Players[1], &d.sheets.Sheets[1]);
    d.desk.SetWeapon(0);
    // Proves the whole lookup worked before timing it: 6 is the second figure of [4/6], and "5" is
    // the first distance of a range row.
    if (d.roster.Players[1].SkillPrimaryValue != 6 || d.desk.weaponSlots.slot[0].lblRng[0] != "5") {
        state.SkipWithError("the weapon did not reach its skill and range row");
        return;
    }
    int slot = 0;
    for (auto _ : state) {
        d.desk.SetWeapon(slot);
        slot = 1 - slot;  // alternate so the skill is chosen again each time
        d.roster.Players[1].SkillPrimaryName.clear();
        d.roster.Players[1].SkillSecondaryName.clear();
        benchmark::DoNotOptimize(d.desk.weaponSlots.lblTNMod.data());
    }
}
BENCHMARK(BM_SetWeapon)->Unit(benchmark::kMicrosecond);

void BM_CalcTNMods(benchmark::State& state) {
    Desk d;
    d.desk.SetWeapon(0);
    d.desk.SetWeapon(1);
    // Both slots are armed before two guns are chosen, and the sheet's Ambidexterity edge is there
    // for the host's check to find.
    d.desk.ClickTwoGuns();
    d.desk.SetTBTT(0, "6");
    d.desk.SetTBTT(1, "3");
    for (auto _ : state) {
        d.desk.CalcTNMods();
        benchmark::DoNotOptimize(d.desk.weaponSlots.lblTNMod.data());
    }
}
BENCHMARK(BM_CalcTNMods)->Unit(benchmark::kMicrosecond);

}  // namespace
