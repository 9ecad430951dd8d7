#pragma once
// The "Notes" page of the player tabs, as far as the record goes: the name label lblNameZ and
// the notes box. Saving and loading note files belong to the notes rules.

#include <string>

#include "core/page_form.h"

namespace tw {

struct NotesPageForm : PageForm {
    std::string txtNotes;

    void Fill(const Player& player, const CharacterSheet* sheet) override {
        PageForm::Fill(player, sheet);
        txtNotes = player.NotesText;
    }
    bool Store(Player& player, Prompter&) override {
        player.NotesText = txtNotes;
        return true;
    }
};

}  // namespace tw
