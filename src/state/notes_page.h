#pragma once
// The "Notes" page of the player tabs, as far as the record goes: the name label and the
// notes box. Saving and loading note files belong to the notes rules.

#include <string>

#include "core/player.h"

namespace tw {

struct NotesPageForm {
    std::string lblNameZ;
    std::string txtNotes;

    void Fill(const Player& player) {
        lblNameZ = player.Name;
        txtNotes = player.NotesText;
    }
    void Store(Player& player) const { player.NotesText = txtNotes; }
};

}  // namespace tw
