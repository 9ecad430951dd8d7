#pragma once
// The desk as its windows see it: the fight to render, the one way in, and the notice of what
// each command changed. MainForm is the desk; a window holds only this (the main window the
// MainDesk below).

#include <functional>
#include <string>
#include <vector>

#include "core/settings.h"
#include "core/window_placement.h"
#include "desk/action.h"
#include "desk/fight.h"
#include "desk/history.h"
#include "state/gm_log.h"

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

struct SkillLevelForm;
class Roller;

// The desk as the main window sees it: the entry point and, beside the fight, what the window
// opens and closes with, the settings its Options dialog and boards show, the GM log and the
// steps whose names the Edit menu shows.
class MainDesk : public DeskEntry {
public:
    // The main window's load (observers told, no command); where and how large it opens.
    virtual Placement Load() = 0;
    // The main window's close: the position is stored unless minimised.
    virtual void Close(const Placement& current, bool minimised) = 0;
    // The settings in use; an Options OK that wrote them is then Act::OptionsApplied.
    virtual Settings& Options() = 0;
    virtual GMDesk& GMLog() = 0;
    virtual const History& Steps() const = 0;
    // The Information window's lines (tarnwick.txt of the program folder).
    virtual std::vector<std::string> InformationText() const = 0;
    // The roller's engine, loaded at its first use (the main window's load asks for it).
    virtual Roller& RollerEngine() = 0;
    // The windows a command opens: the roller, the Skill Level Select dialog (modal).
    virtual void ConnectWindows(std::function<void()> showRoller,
                                std::function<void(SkillLevelForm&)> skillLevel) = 0;
};

}  // namespace tw
