#pragma once
// A desk holding only a roller, for the roller window on its own: the fight's roller part is
// the engine's state, every action runs on it, and each outside command of the engine (the
// tab handler the main window would run) is told to the observers as a roller change.

#include <map>

#include "desk/desk_entry.h"
#include "roller/roller_form.h"

namespace tw::testing {

class RollerDesk : public DeskEntry {
public:
    RollerDesk(RollerHost& host, Prompter& prompter, UniformSource& random)
        : engine(host, prompter, random, &fight_.roller) {
        engine.SetChangedListener([this] {
            Changes changes;
            changes.roller = true;
            for (const auto& [key, observer] : observers_) observer(changes);
        });
    }
    const Fight& Current() const override { return fight_; }
    void Do(const Action& action) override {
        ++commands;
        RunRollerAction(engine, action);
    }
    int Observe(std::function<void(const Changes&)> observer) override {
        observers_[next_] = std::move(observer);
        return next_++;
    }
    void Unobserve(int key) override { observers_.erase(key); }

    long commands = 0;

private:
    Fight fight_;
    std::map<int, std::function<void(const Changes&)>> observers_;
    int next_ = 1;

public:
    Roller engine;  // after the fight it works on
};

}  // namespace tw::testing
