/*
 * Builds, once, the table that gives the dice roller's controls their spoken names. The keys are
 * the object names the window sets; a value holds the name, a description and, for some controls,
 * the object name of the label beside them. The entries written out by hand go in first, then the
 * captioned modifier boxes are added from kModifierCaptions, so their names follow the text on
 * screen.
 */
#include "roller/roller_names.h"

#include "roller/roller_form.h"

namespace tw {

namespace {

AccessibleNames MakeRollerNames() {
    AccessibleNames names = {
        // The boxes beside lists are named by the list.
        {"txtRVar_2", {"Visibility modifier", "Ranged target number modifier"}},
        {"txtRVar_6", {"Attacker movement modifier", "Ranged target number modifier"}},
        {"txtRVar_17", {"Visibility modifier", "Melee target number modifier"}},
        // On Linux a drop-down list is read by its current item: the description says what it is.
        {"cmbVisability", {"Visibility", "Visibility: sets the ranged visibility modifier"}},
        {"cmbVisability2", {"Visibility", "Visibility: sets the melee visibility modifier"}},
        {"cmbAttackerMove",
         {"Attacker movement", "Attacker movement: sets the attacker movement modifier"}},
        {"txtRangeTargetNumber", {"Total, ranged target number", "", "lblRangeTotal"}},
        {"txtMeleeNumber", {"Total, melee target number", "", "lblMeleeTotal"}},
        {"cmdZero_0", {"Zero the ranged modifiers", ""}},
        {"cmdZero_1", {"Zero the melee modifiers", ""}},
        // Damage
        {"txtDamCode", {"Damage Code", "", "lblDamCode"}},
        {"txtLastSuccesses",
         {"Last number of successes", "Of the last ranged roll", "lblLastSuccesses"}},
        {"cmdDodgeSet", {"Set dodge test", "Presets the dodge test"}},
        {"cmdBodySet", {"Set body test", "Presets the body test"}},
        // Percep
        {"pagePercep", {"Perception", ""}},
        {"cmbPercep", {"Perception", "Perception: no choices yet"}},
        // The right column.
        {"cmdDicePlusMinus_0", {"Number of dice: one more", ""}},
        {"cmdDicePlusMinus_1", {"Number of dice: one less", ""}},
        {"txtCPx",
         {"Combat pool adjustment", "Combat pool dice left for this roll", "lblCPAdjust"}},
        {"cmdCPplusMinus_0",
         {"Add a combat pool die", "Moves one die from the combat pool into the roll"}},
        {"cmdCPplusMinus_1",
         {"Return a combat pool die", "Moves one die from the roll back to the combat pool"}},
        {"cmdTargetPlusMinus_0", {"Target number: one more", ""}},
        {"cmdTargetPlusMinus_1", {"Target number: one less", ""}},
        {"txtResult", {"Roll results", "The total of each die, in roll order"}},
        {"txtHighNumber", {"High Number", "", "lblHighNumber"}},
        {"txtSuccess", {"Successes", "", "lblSuccess"}},
        {"cmdHide", {"Done", "Hides the dice roller"}},
    };
    // Every other modifier box is named by its caption, the label beside it.
    for (const ModifierCaption& c : kModifierCaptions) {
        // The first test that holds decides, so upper bounds are enough: box 9 is Ranged, box 20
        // fails <= 12 but passes <= 23 and is Melee, 25 and 26 fall through to Dodge.
        const char* panel = c.box <= 12 ? "Ranged" : c.box <= 23 ? "Melee" : "Dodge";
        // CaptionFor in the window names the label by the same test; if the two rules drift apart,
        // this entry points at a label that does not exist.
        const std::string label = *c.control ? c.control : ElementName("lblRVar", c.box);
        // Assignment replaces an entry already under the key, so a caption for box 2, 6 or 17
        // would overwrite the one written out above.
        names[ElementName("txtRVar", c.box)] = {
            c.caption, std::string(panel) + " target number modifier", label};
    }
    return names;
}

}  // namespace

const AccessibleNames& RollerNames() {
    // Built at the first call and shared afterwards, so the reference stays good until the program
    // ends.
    static const AccessibleNames names = MakeRollerNames();
    return names;
}

}  // namespace tw
