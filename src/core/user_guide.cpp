/*
 * Works out where the guide page lies among the program's data files and has the prompter open it,
 * reporting a failure as a message.
 */
#include "core/user_guide.h"

#include "core/files.h"
#include "core/paths.h"
#include "core/program_start.h"
#include "core/seams.h"

namespace tw {

std::string UserGuidePath() {
    return JoinPath(JoinPath(ProgramDataFolder(), "guide"), "guide.html");
}

void ShowUserGuide(Prompter& prompter) {
    const std::string path = UserGuidePath();
    // Tested before opening, so a missing guide is not reported as a missing viewer.
    if (!FileExists(path)) {
        prompter.Message("The user guide " + MessageText(path) +
                         " is not there; it comes with the program. Reinstalling puts it back.");
        return;
    }
    if (!prompter.OpenDocument(path))
        prompter.Message("The user guide " + MessageText(path) +
                         " could not be opened: no program to show web pages was found.");
}

}  // namespace tw
