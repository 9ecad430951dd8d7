// The effects' commands of the desk: Player, Add Effect, and the list of the
// "Initiative / Mods" page.

#include "desk/main_form.h"

namespace tw {

void MainForm::AddEffectCommand() {
    if (fight_.roster.CurrentPCpointer < 1 || !fight_.roster.Current().Used()) {
        prompter_.Message("Must click on PC first");
        return;
    }
    EffectForm dialog;
    if (!onEffectDialog_ || !onEffectDialog_(dialog)) return;  // Cancel
    if (AddEffect(dialog, fight_.roster.Current(), prompter_))
        fight_.initPage.ShowEffects(fight_.roster.Current());
}

void MainForm::SelectEffect(int row) {
    if (row >= -1 && row < static_cast<int>(fight_.initPage.lstEffects.size()))
        fight_.initPage.lstEffectsIndex = row;
}

void MainForm::RemoveEffectCommand() {
    if (fight_.roster.CurrentPCpointer < 1) return;
    fight_.initPage.RemoveSelectedEffect(fight_.roster.Current());
}

}  // namespace tw
