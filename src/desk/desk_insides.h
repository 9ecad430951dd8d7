#pragma once
// The desk's parts that tests and benchmarks set up and look into: the grid's table, the
// combat desk, the reference and info tables, the loader's answer, the windows a command
// opens, the pages and the turn hooks. No window uses them; windows read Current() and act through
// Do.

#include <functional>
#include <string>
#include <vector>

#include "desk/main_form.h"

namespace tw {

class DeskInsides {
public:
    explicit DeskInsides(MainForm& form)
        : table(form.table_),
          combat(form.combat_),
          tables(form.tables_),
          info(form.info_),
          LoaderResult(form.loaderResult_),
          onShowRoller(form.onShowRoller_),
          onSkillLevel(form.onSkillLevel_),
          onEffectDialog(form.onEffectDialog_),
          form_(form) {}
    // What a test set up through the insides, outside any command, is part of the fight the
    // next command starts from.
    ~DeskInsides() { form_.unsettled_ = true; }
    DeskInsides(const DeskInsides&) = delete;
    DeskInsides& operator=(const DeskInsides&) = delete;

    CombatTable& table;
    CombatDesk& combat;
    ReferenceTables& tables;
    Info& info;
    const std::string& LoaderResult;
    // The windows a command opens, as the main window connects them.
    std::function<void()>& onShowRoller;
    std::function<void(SkillLevelForm&)>& onSkillLevel;
    std::function<bool(EffectForm&)>& onEffectDialog;

    std::vector<PageForm*> Pages() { return form_.Pages(); }
    StateDesk State() { return form_.State(); }
    void ImportFiles(const std::vector<std::string>& paths) { form_.ImportFiles(paths); }
    void XFerPC(int slot) { form_.XFerPC(slot); }
    void StorePC() { form_.StorePC(); }
    bool StoreAll() { return form_.StoreAll(); }

private:
    MainForm& form_;
};

inline DeskInsides Insides(MainForm& form) { return DeskInsides(form); }

}  // namespace tw
