#include "app/desk_autosave.h"

#include <QDateTime>
#include <QDir>

#include "core/files.h"
#include "desk/autosave.h"
#include "desk/fight_file.h"
#include "qt/qt_paths.h"
#include "qt/qt_text.h"

namespace tw {

namespace {

// Long enough to gather a burst of clicks into one write, short enough to lose none of them.
constexpr int kAutosaveDelayMs = 300;

}  // namespace

DeskAutosave::DeskAutosave(std::string folder) : folder_(std::move(folder)) {
    QDir().mkpath(PathToQt(folder_));
    for (int place = 1; place <= kAutosavePlaces; ++place) {
        auto lock = std::make_unique<QLockFile>(PathToQt(AutosaveLockPath(folder_, place)));
        // A place is free when no live process holds it, however old its lock file.
        lock->setStaleLockTime(0);
        if (lock->tryLock(0)) {
            lock_ = std::move(lock);
            place_ = place;
            break;
        }
    }
    timer_.setSingleShot(true);
    timer_.setInterval(kAutosaveDelayMs);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Write(); });
}

DeskAutosave::~DeskAutosave() {
    if (form_) form_->Unobserve(observer_);
    if (writing_.valid()) writing_.wait();
}

std::string DeskAutosave::AutosaveFile() const {
    return place_ > 0 ? AutosavePath(folder_, place_) : std::string();
}

std::string DeskAutosave::LastFightFile() const { return LastFightPath(folder_); }

void DeskAutosave::Watch(MainForm& form) {
    form_ = &form;
    if (!HasPlace()) return;
    observer_ = form.Observe([this](const Changes& changes) {
        if (changes.Any() && !timer_.isActive()) timer_.start();
    });
}

void DeskAutosave::Write() {
    if (!form_ || !HasPlace()) return;
    // One write at a time, in order; a failed write keeps the last good autosave and the next
    // change tries again.
    if (writing_.valid()) writing_.wait();
    writing_ =
        std::async(std::launch::async, [path = AutosaveFile(), text = FightText(form_->Current())] {
            WriteAllAtomic(path, text);
        });
}

void DeskAutosave::CleanExit(Prompter& prompter) {
    timer_.stop();
    if (writing_.valid()) writing_.wait();
    if (!form_ || !HasPlace()) return;
    const History& steps = form_->Steps();
    if (!restored_ && !steps.CanUndo() && !steps.CanRedo()) {
        DropAutosave(AutosaveFile());
        return;
    }
    std::string error;
    if (!KeepLastFight(AutosaveFile(), LastFightFile(), form_->Current(), &error)) {
        Write();
        prompter.Message("The last fight could not be written to " + LastFightFile() + " (" +
                         error + "). It is offered again at the next start.");
    }
}

std::string KeepAsideStamp() {
    return ToBytes(QDateTime::currentDateTime().toString("yyyy-MM-dd HHmmss"));
}

}  // namespace tw
