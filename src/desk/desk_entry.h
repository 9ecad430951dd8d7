#pragma once
// The desk as its windows see it: the fight to render, the one way in, and the notice of what
// each command changed. MainForm is the desk; a window holds only this.

#include <functional>

#include "desk/action.h"
#include "desk/fight.h"

namespace tw {

class DeskEntry {
public:
    virtual ~DeskEntry() = default;
    virtual const Fight& Current() const = 0;
    // Runs one user action as one command; the observers hear of it before this returns.
    virtual void Do(const Action& action) = 0;
    // An observer is told once after each command, with what it changed. Returns its key.
    virtual int Observe(std::function<void(const Changes&)> observer) = 0;
    virtual void Unobserve(int key) = 0;
};

}  // namespace tw
