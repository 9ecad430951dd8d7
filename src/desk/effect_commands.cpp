// The effects' commands of the desk: Player, Add Effect, and the list of the
// "Initiative / Mods" page.

#include "desk/main_form.h"

namespace tw {

void MainForm::AddEffectCommand() {
    if (roster.CurrentPCpointer < 1 || !roster.Current().Used()) {
        prompter_.Message("Must click on PC first");
        return;
    }
    EffectForm dialog;
    if (!onEffectDialog || !onEffectDialog(dialog)) return;  // Cancel
    if (AddEffect(dialog, roster.Current(), prompter_)) initPage.ShowEffects(roster.Current());
}

void MainForm::SelectEffect(int row) {
    if (row >= -1 && row < static_cast<int>(initPage.lstEffects.size()))
        initPage.lstEffectsIndex = row;
}

void MainForm::RemoveEffectCommand() {
    if (roster.CurrentPCpointer < 1) return;
    initPage.RemoveSelectedEffect(roster.Current());
}

}  // namespace tw
