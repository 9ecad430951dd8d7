#include "state/gm_log.h"

namespace tw {

const char* const kGMCaption = "GM Information";
const char* const kAddNotePrompt = " Enter your note";

GMLogForm& GMDesk::Use() {
    if (!form_) form_.emplace();
    return *form_;
}

void GMDesk::AddNote(Prompter& prompter) { AddLine(prompter.Input(kAddNotePrompt, "")); }

}  // namespace tw
