#include "app/desk_autosave.h"

#include <QDateTime>
#include <QDir>
#include <chrono>
#include <filesystem>
#include <system_error>

#include "core/files.h"
#include "core/fs_path.h"
#include "core/paths.h"
#include "desk/fight_file.h"
#include "qt/qt_paths.h"
#include "qt/qt_text.h"

namespace tw {

namespace {

// Long enough to gather a burst of clicks into one write, short enough to lose none of them.
constexpr int kAutosaveDelayMs = 300;
// How often a write in progress is looked at: its outcome is told without waiting for it.
constexpr int kPollMs = 50;

// Why nothing can be written in `folder`: the reason of a small write there, "" when it can.
std::string WhyNotWritable(const std::string& folder) {
    const std::string probe = JoinPath(folder, ".tarnwick-write-test");
    std::string why;
    if (!WriteAllAtomic(probe, "", &why)) return why.empty() ? "it cannot be written" : why;
    std::error_code ec;
    std::filesystem::remove(FsPath(probe), ec);
    return {};
}

}  // namespace

DeskAutosave::DeskAutosave(std::string folder) : folder_(std::move(folder)), watch_(folder_) {
    if (!QDir().mkpath(PathToQt(folder_))) {
        offReason_ = DirectoryExists(folder_) ? "it cannot be written" : "it cannot be made";
    } else {
        for (int place = 1; place <= kAutosavePlaces; ++place) {
            auto lock = std::make_unique<QLockFile>(PathToQt(AutosaveLockPath(folder_, place)));
            // A place is free when no live process holds it, however old its lock file.
            lock->setStaleLockTime(0);
            if (lock->tryLock(0)) {
                lock_ = std::move(lock);
                place_ = place;
                break;
            }
            // Not held by another run: no lock file can be made, so no autosave either.
            if (lock->error() != QLockFile::LockFailedError) {
                offReason_ = WhyNotWritable(folder_);
                if (offReason_.empty()) offReason_ = "its lock file cannot be made";
                break;
            }
        }
    }
    timer_.setSingleShot(true);
    timer_.setInterval(kAutosaveDelayMs);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Write(); });
    poll_.setInterval(kPollMs);
    QObject::connect(&poll_, &QTimer::timeout, [this] { Collect(true); });
}

DeskAutosave::~DeskAutosave() {
    if (form_) form_->Unobserve(observer_);
    if (writing_.valid()) writing_.wait();
}

std::string DeskAutosave::AutosaveFile() const {
    return place_ > 0 ? AutosavePath(folder_, place_) : std::string();
}

std::string DeskAutosave::LastFightFile() const { return LastFightPath(folder_); }

std::string DeskAutosave::OfferedAutosave() const {
    if (HasPlace()) return AutosaveFile();
    if (offReason_.empty()) return {};  // every place is another live run's
    for (int place = 1; place <= kAutosavePlaces; ++place)
        if (FileExists(AutosavePath(folder_, place))) return AutosavePath(folder_, place);
    return {};
}

void DeskAutosave::Watch(MainForm& form) {
    form_ = &form;
    if (!HasPlace()) return;
    observer_ = form.Observe([this](const Changes& changes) {
        // Until the first step (or a restore) the run holds nothing a game master did: a page
        // opened or a combatant shown is no fight to offer back after a crash.
        const History& steps = form_->Steps();
        if (!restored_ && !steps.CanUndo() && !steps.CanRedo()) return;
        if ((changes.Any() || deferred_) && !timer_.isActive()) timer_.start();
        deferred_ = false;
    });
}

void DeskAutosave::Write() {
    if (!form_ || !HasPlace()) return;
    // A command's question runs a nested event loop, and the timer can fire there: the fight is
    // half-way through the command. It is written once the command has ended.
    if (form_->InCommand()) {
        deferred_ = true;
        return;
    }
    // One write at a time, in order; a failed write keeps the last good autosave and the next
    // change tries again.
    Collect(true);
    if (writing_.valid()) writing_.wait();
    Collect(true);
    writing_ =
        std::async(std::launch::async, [path = AutosaveFile(), text = FightText(form_->Current())] {
            Outcome outcome;
            outcome.ok = WriteAllAtomic(path, text, &outcome.why);
            return outcome;
        });
    poll_.start();
}

void DeskAutosave::Collect(bool tell) {
    if (!writing_.valid() ||
        writing_.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return;
    poll_.stop();
    const Outcome outcome = writing_.get();
    const std::string notice = watch_.Written(outcome.ok, outcome.why);
    if (tell && !notice.empty() && onNotice) onNotice(notice);
}

void DeskAutosave::CleanExit(Prompter& prompter) {
    timer_.stop();
    if (writing_.valid()) writing_.wait();
    Collect(false);
    if (!form_) return;
    const History& steps = form_->Steps();
    const bool changed = restored_ || steps.CanUndo() || steps.CanRedo();
    if (!HasPlace()) {
        // Off: whatever this run did is in no file.
        if (changed && !offReason_.empty())
            OfferSaveElsewhere(form_->Current(), folder_, offReason_, prompter);
        return;
    }
    if (!changed) {
        DropAutosave(AutosaveFile());
        return;
    }
    std::string error;
    if (KeepLastFight(AutosaveFile(), LastFightFile(), form_->Current(), &error)) return;
    // The autosave holds the fight only when it is written now; an older one never counts.
    std::string why;
    if (WriteFightFile(AutosaveFile(), form_->Current(), &why)) {
        prompter.Message("The last fight could not be written to " + LastFightFile() + " (" +
                         error + "). The autosave " + AutosaveFile() +
                         " holds it and is offered again at the next start.");
        return;
    }
    OfferSaveElsewhere(form_->Current(), folder_, why, prompter);
}

std::string KeepAsideStamp() {
    return ToBytes(QDateTime::currentDateTime().toString("yyyy-MM-dd HHmmss"));
}

}  // namespace tw
