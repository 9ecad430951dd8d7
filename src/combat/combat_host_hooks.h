#pragma once
// A CombatHost made of functions, for a main window whose roller, dialog and sheet lists live
// in different places: each hook is set once where its owner is known. An unset hook answers
// "no" (no action, no weapon selected) and does nothing.

#include <functional>

#include "combat/combat_desk.h"

namespace tw {

class CombatHostHooks : public CombatHost {
public:
    std::function<bool()> canAct;
    std::function<bool()> disableSRDR;
    std::function<int16_t()> currentSheet;
    std::function<int()> selectedWeapon;
    std::function<void(int)> markWeaponCarried;
    std::function<void()> updateArmor;
    std::function<void()> storePC;
    std::function<Roller&()> rollerEngine;  // must be set before the desk is used
    std::function<void()> showRoller;
    std::function<void(SkillLevelForm&)> showSkillLevel;

    bool CanAct() override { return canAct && canAct(); }
    bool DisableSRDR() override { return disableSRDR && disableSRDR(); }
    int16_t CurrentSheet() override { return currentSheet ? currentSheet() : int16_t{0}; }
    int SelectedWeapon() override { return selectedWeapon ? selectedWeapon() : -1; }
    void MarkWeaponCarried(int position) override {
        if (markWeaponCarried) markWeaponCarried(position);
    }
    void UpdateArmor() override {
        if (updateArmor) updateArmor();
    }
    void StorePC() override {
        if (storePC) storePC();
    }
    Roller& RollerEngine() override { return rollerEngine(); }
    void ShowRoller() override {
        if (showRoller) showRoller();
    }
    void ShowSkillLevel(SkillLevelForm& dialog) override {
        if (showSkillLevel) showSkillLevel(dialog);
    }
};

}  // namespace tw
