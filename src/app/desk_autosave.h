#pragma once
// The autosave of a running Tarnwick (desk/autosave.h): its place in the per-user data folder,
// held by a lock file, and a short single-shot timer that writes the fight after a change,
// so that a burst of clicks costs one write and no click waits for one: the timer lays out the
// text (under a millisecond at 100 combatants) and a worker thread writes it. A write falls
// only between commands, never inside one that has a question open.

#include <QLockFile>
#include <QTimer>
#include <future>
#include <memory>
#include <string>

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
    // From now on every change of the desk's fight is written a moment later.
    void Watch(MainForm& form);
    // The fight restored at start is this run's: a clean exit keeps it.
    void Restored() { restored_ = true; }
    // A clean exit: the last fight is kept and the autosave removed; a run that took no step
    // and restored nothing leaves the last fight as it was (DropAutosave).
    void CleanExit(Prompter& prompter);

private:
    void Write();

    std::string folder_;
    int place_ = 0;
    std::unique_ptr<QLockFile> lock_;
    QTimer timer_;
    std::future<void> writing_;
    MainForm* form_ = nullptr;
    int observer_ = 0;
    bool restored_ = false;
    bool deferred_ = false;  // a write came due inside a command
};

// The dated part of a file kept aside, in the local time of now.
std::string KeepAsideStamp();

}  // namespace tw
