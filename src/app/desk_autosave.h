#pragma once
// The autosave of a running Tarnwick (desk/autosave.h): its place in the per-user data folder,
// held by a lock file, and a short single-shot timer that writes the fight after a change,
// so that a burst of clicks costs one write and no click waits for one: the timer lays out the
// text (under a millisecond at 100 combatants) and a worker thread writes it. A write falls
// only between commands, never inside one that has a question open.
//
// A write that fails is told once through `onNotice` (the status bar and the GM log) and tried
// again at the next change; the first that succeeds after it is told too. A folder that cannot
// be written at start turns the autosave off, which OffNotice says.

#include <QLockFile>
#include <QTimer>
#include <functional>
#include <future>
#include <memory>
#include <string>

#include "desk/autosave.h"
#include "desk/main_form.h"

namespace tw {

class DeskAutosave {
public:
    // Takes the first free place of `folder` (created when missing); none free: no autosave.
    explicit DeskAutosave(std::string folder);
    ~DeskAutosave();
    DeskAutosave(const DeskAutosave&) = delete;
    DeskAutosave& operator=(const DeskAutosave&) = delete;

    bool HasPlace() const { return place_ > 0; }
    std::string AutosaveFile() const;
    std::string LastFightFile() const;
    // The autosave to offer at start: this run's place's, or with no place because the folder
    // cannot be written, the first one an earlier run left there ("" when none).
    std::string OfferedAutosave() const;
    // Why the autosave is off, "" when it is on or every place is held by another run.
    const std::string& OffReason() const { return offReason_; }
    std::string OffNotice() const { return AutosaveOffNotice(folder_, offReason_); }
    // Told, on the event loop's thread, what the game master should hear of the writes.
    std::function<void(const std::string&)> onNotice;
    // From now on every change of the desk's fight is written a moment later.
    void Watch(MainForm& form);
    // The fight restored at start is this run's: a clean exit keeps it.
    void Restored() { restored_ = true; }
    // A clean exit: the last fight is kept and the autosave removed; a run that took no step
    // and restored nothing leaves the last fight as it was (DropAutosave). When the fight is in
    // no file (the last fight and the autosave cannot be written, or the autosave is off), it
    // offers Save Fight As (OfferSaveElsewhere).
    void CleanExit(Prompter& prompter);

private:
    struct Outcome {
        bool ok = true;
        std::string why;
    };
    void Write();
    // The outcome of the write in progress, once it has ended; told when `tell`.
    void Collect(bool tell);

    std::string folder_;
    int place_ = 0;
    std::string offReason_;
    std::unique_ptr<QLockFile> lock_;
    QTimer timer_;
    QTimer poll_;  // collects the outcome of a write on the event loop's thread
    std::future<Outcome> writing_;
    AutosaveWatch watch_;
    MainForm* form_ = nullptr;
    int observer_ = 0;
    bool restored_ = false;
    bool deferred_ = false;  // a write came due inside a command
};

// The dated part of a file kept aside, in the local time of now.
std::string KeepAsideStamp();

}  // namespace tw
