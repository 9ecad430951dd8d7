/*
 * Translates an Action into a single call on the roller, chosen by its kind, with its numbers and
 * text passed on as the arguments.
 */
#include "desk/action.h"

#include "roller/roller_form.h"

namespace tw {

void RunRollerAction(Roller& r, const Action& x) {
    switch (x.act) {
        case Act::RollerTab:
            r.SelectTab(x.a);
            return;
        case Act::RollerText:
            // The cast checks no range, so whoever builds the Action must supply a number that is
            // a RollerText value.
            r.TypeText(static_cast<RollerText>(x.a), x.text);
            return;
        case Act::RollerModifier:
            r.TypeModifier(x.a, x.text);
            return;
        case Act::RollerCaption:
            r.ClickCaption(x.a);
            return;
        case Act::RollerVisibility:
            r.ChooseVisibility(x.a, x.b);
            return;
        case Act::RollerAttackerMove:
            r.ChooseAttackerMove(x.a);
            return;
        case Act::RollerRoll:
            r.PressRoll();
            return;
        case Act::RollerDice:
            r.PressDicePlusMinus(x.a);
            return;
        case Act::RollerTarget:
            r.PressTargetPlusMinus(x.a);
            return;
        case Act::RollerCP:
            r.PressCPplusMinus(x.a);
            return;
        case Act::RollerDifficulty:
            r.ChooseDifficulty(x.a);
            return;
        case Act::RollerZero:
            r.PressZero(x.a);
            return;
        case Act::RollerDodgeSet:
            r.PressDodgeSet();
            return;
        case Act::RollerBodySet:
            r.PressBodySet();
            return;
        case Act::RollerArmor:
            // Any nonzero number selects the same armor as 1.
            r.ChooseArmor(x.a != 0);
            return;
        // Kinds that belong to the main window end here without effect. A new roller kind needs
        // its own case above, since this default would swallow it silently.
        default:
            return;
    }
}

}  // namespace tw
