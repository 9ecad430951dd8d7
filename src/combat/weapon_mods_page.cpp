#include "combat/weapon_mods_page.h"

#include "core/boxes.h"
#include "core/numbers.h"

namespace tw {

void WeaponModsPageForm::Fill(const Player& p, const CharacterSheet* sheet) {
    PageForm::Fill(p, sheet);
    txtTBTT = {p.TBTTPrim, p.TBTTSec};
    txtRC = {p.RCPrim, p.RCSec};
    txtGyro = {p.GyroPrim, p.GyroSec};
    txtURC = {p.URCPrim, p.URCSec};
    chkSmL = {p.SmLPrim, p.SmLSec};
    chkLaserSight = {p.LaserPrim, p.LaserSec};
    chkSmtGoggles = {p.SmtGogPrim, p.SmtGogSec};
    chkTwoGuns = p.TwoGuns;
    txtPainResistance = PlainDecimal(p.PainResistance);
}

bool WeaponModsPageForm::Store(Player& p, Prompter& prompter) {
    p.TBTTPrim = txtTBTT[0];
    p.TBTTSec = txtTBTT[1];
    p.RCPrim = txtRC[0];
    p.RCSec = txtRC[1];
    p.GyroPrim = txtGyro[0];
    p.GyroSec = txtGyro[1];
    p.URCPrim = txtURC[0];
    p.URCSec = txtURC[1];
    auto check = [](int v) { return static_cast<int16_t>(v); };
    p.SmLPrim = check(chkSmL[0]);
    p.SmLSec = check(chkSmL[1]);
    p.LaserPrim = check(chkLaserSight[0]);
    p.LaserSec = check(chkLaserSight[1]);
    p.SmtGogPrim = check(chkSmtGoggles[0]);
    p.SmtGogSec = check(chkSmtGoggles[1]);
    p.TwoGuns = check(chkTwoGuns);
    return StoreBox16(txtPainResistance, "Pain Resistance", p.PainResistance, prompter);
}

}  // namespace tw
