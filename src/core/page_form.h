#pragma once
// One page of the detail panes (TabPlayer, TabInfo) as an engine form. The pattern:
//
//   - Each page is a struct in the folder of its subsystem (initiative/init_page,
//     combat/base_stats_page, ...) deriving from PageForm, with its boxes as text fields
//     named as the controls are.
//   - Fill shows a combatant: the boxes from the record and, where the page shows sheet
//     values, from its character sheet (nullptr when the combatant has none).
//   - Store writes the boxes back into the record; a box that does not fit is refused through
//     the prompter (ReadBox16) and its field kept. Store tries every box and answers whether
//     all were stored.
//   - The page's own buttons are its member functions, given what they change.
//   - MainForm lists its pages once, in order (MainForm::Pages); XFerPC walks them with Fill
//     and StorePC with Store. A widget class per page (*_widget) renders the form.
//
// A page with no boxes yet is a plain PageForm: it shows the combatant's name only.

#include <string>

#include "core/boxes.h"
#include "core/player.h"
#include "core/seams.h"

namespace tw {

struct CharacterSheet;

struct PageForm {
    virtual ~PageForm() = default;
    // The page's own name label (lblName, lblName2, lblNameX, ...).
    std::string lblName;

    virtual void Fill(const Player& player, const CharacterSheet* /*sheet*/) {
        lblName = player.Name;
    }
    virtual bool Store(Player& /*player*/, Prompter& /*prompter*/) { return true; }
    bool operator==(const PageForm&) const = default;
};

}  // namespace tw
