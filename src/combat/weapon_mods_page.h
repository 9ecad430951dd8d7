#pragma once
// The "Weapon Mods" page of the player tabs: the recoil, compensation, gyro and uncompensated
// recoil boxes and the sighting-aid checks of both slots, the two-gun box and the
// pain-resistance box. Their rules belong to the weapon setup; this form only transfers them.

#include <array>
#include <string>

#include "core/page_form.h"

namespace tw {

// Its name label is lblNameY.
struct WeaponModsPageForm : PageForm {
    std::string lblWPrim, lblWSec;  // the weapon modifier notes of each slot
    std::array<std::string, 2> txtTBTT, txtRC, txtGyro, txtURC;     // 0 primary, 1 secondary
    std::array<int, 2> chkSmL{}, chkLaserSight{}, chkSmtGoggles{};  // check values 0 or 1
    int chkTwoGuns = 0;
    std::string txtPainResistance = "0";

    void Fill(const Player& player, const CharacterSheet* sheet) override;
    // Check values are stored unchanged; the pain-resistance box is stored rounded, or refused
    // with a message (old value kept) when it leaves 16 bits. Returns whether all was stored.
    bool Store(Player& player, Prompter& prompter) override;
};

}  // namespace tw
