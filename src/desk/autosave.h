#pragma once
// The autosave: the running fight kept in a file of the per-user data folder, so that a run
// that dies loses nothing, and the last fight a clean exit keeps.
//
//   - Each running Tarnwick holds one numbered place in the folder (its lock file says which
//     process holds it; the program takes the first place no live process holds), so two
//     runs never write the same autosave.
//   - The program writes the fight to its place's autosave a short moment after each change,
//     never on the click's path. A clean exit moves the fight to the last fight and removes
//     the autosave; an autosave found at start is what a run left that did not exit cleanly.
//   - Files are fight files (desk/fight_file.h), written atomically.

#include <string>

#include "core/seams.h"
#include "desk/fight.h"

namespace tw {

extern const char* const kRestoreQuestion;
constexpr int kAutosavePlaces = 9;

// The files of place 1..kAutosavePlaces in the data folder.
std::string AutosavePath(const std::string& folder, int place);
std::string AutosaveLockPath(const std::string& folder, int place);
// The one last fight of the folder, shared by every place.
std::string LastFightPath(const std::string& folder);

// Renames the file beside itself under a dated name ("autosave kept 2026-12-21 0930.fight",
// with " (2)" and on when that is taken); the new path, "" when it could not be renamed.
std::string KeepAside(const std::string& path, const std::string& stamp);

enum class Restore {
    None,        // no autosave was left
    Restored,    // asked, Yes: `fight` holds the fight that was running
    Declined,    // asked, No: the autosave was kept aside
    Unreadable,  // a message said so; the autosave was kept aside
};
// What No to the restore question says: where the fight was kept and that Open Fight reads it.
std::string KeptAsideText(const std::string& aside);
// At start, with the autosave of this run's place. `stamp` dates a file kept aside.
Restore OfferRestore(const std::string& autosave, const std::string& stamp, Prompter& prompter,
                     Fight& fight);

// A clean exit: the fight becomes the last fight and the autosave goes. When the last fight
// cannot be written the autosave stays, to be offered at the next start; false then.
bool KeepLastFight(const std::string& autosave, const std::string& lastFight, const Fight& fight,
                   std::string* error = nullptr);
// What the game master is told of the autosave's writes, without a box that stops play: a
// failure once (the folder, the reason, that the fight is kept in memory), however many writes
// fail after it, until one succeeds again, which is told too.
std::string AutosaveFailedNotice(const std::string& folder, const std::string& why);
std::string AutosaveBackNotice(const std::string& folder);
// A data folder that cannot be written at start: no autosave for this run.
std::string AutosaveOffNotice(const std::string& folder, const std::string& why);

class AutosaveWatch {
public:
    explicit AutosaveWatch(std::string folder) : folder_(std::move(folder)) {}
    // After each write: the notice to show, "" when there is nothing new to say.
    std::string Written(bool ok, const std::string& why);
    bool Failing() const { return failing_; }
    const std::string& Reason() const { return why_; }

private:
    std::string folder_;
    bool failing_ = false;
    std::string why_;
};

// A clean exit while the fight is in no file (the autosave cannot be written, or is off):
// says so and offers Save Fight As through the prompter until a file is written or the game
// master cancels, which is said too. Never names a stale file as holding the fight. Whether
// the fight was saved.
extern const char* const kSaveFightAsTitle;  // "Save Fight As"
extern const char* const kFightFilter;       // "Tarnwick Fight (*.fight)|*.fight"
bool OfferSaveElsewhere(const Fight& fight, const std::string& folder, const std::string& why,
                        Prompter& prompter);

// A clean exit of a run that took no step and restored nothing: the autosave goes, and the last
// fight stays as an earlier run kept it, so a start and an Exit by mistake lose nothing either.
void DropAutosave(const std::string& autosave);

}  // namespace tw
