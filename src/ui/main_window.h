#pragma once
// frmMain: the roster grid, the detail panes, the phase label, menus, toolbar and status bar.
// It hands every event to the desk's entry point as an action and, told what a command
// changed, redraws only that: the changed grid rows, the phase, the check marks. Each page
// observes the desk itself (desk/pane_view_widget.h).

#include <QMainWindow>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "desk/actions_table.h"
#include "desk/desk_entry.h"
#include "desk/main_placement.h"
#include "initiative/grid_marks.h"

class QAction;
class QLabel;
class QTabWidget;
class QTableWidget;

namespace tw {

class BaseStatsWidget;
class BoardWindow;
class NetBoardWindow;
class GMScreens;
class InitPageWidget;
class NotesWidget;
class SheetPageWidget;
class WeaponModsWidget;
class Announcer;
class RosterGridWidget;
class RollerWindow;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow(MainDesk& desk, Prompter& prompter, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The load routine: the form's load, then the stored position at the fixed size.
    void LoadWindow();
    // Draws everything from the form.
    void Render();
    // Draws what a command changed.
    void Render(const Changes& changes);
    // The dice roller, created hidden at its first use (its engine is loaded with the window).
    RollerWindow* Roller();
    // The GM window's owner: the window is created hidden with the main window, shown by
    // GM Screens, discarded by its close box and created again, empty, at the next use.
    GMScreens& GM() { return *gm_; }

    // Runs a menu or toolbar command and renders again.
    void RunCommand(MainCommand command);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void BuildMenus();
    void BuildToolbar();
    void BuildStatusBar();
    void RenderGrid(const Changes& changes);
    void RenderGridCursor();
    // Edit's captions and enabled items follow the steps.
    void RenderEdit();
    void RenderGridRow(int row, const std::vector<GridRowMarks>& marks);
    double Dpi() const;
    // A page of the detail panes is built in its tab's placeholder when the tab is first
    // shown; until then the placeholder carries the page's name.
    void AddPage(QTabWidget* tabs, const std::string& caption, const char* name,
                 std::function<QWidget*(QWidget*)> build);
    void BuildPage(QTabWidget* tabs, int page);

    MainDesk& form_;
    Prompter& prompter_;
    std::map<MainCommand, QAction*> actions_;
    RosterGridWidget* grid_ = nullptr;
    QLabel* phase_ = nullptr;
    QLabel* status_ = nullptr;         // pnlStatus: where the fight stands
    Announcer* turnNotice_ = nullptr;  // the phase and who acts, for a screen reader
    QTabWidget* tabPlayer_ = nullptr;
    QTabWidget* tabInfo_ = nullptr;
    // One widget per page, in the order of MainForm::Pages(); null until built.
    BaseStatsWidget* basePage_ = nullptr;
    InitPageWidget* initPage_ = nullptr;
    WeaponModsWidget* weaponModsPage_ = nullptr;
    NotesWidget* notesPage_ = nullptr;
    std::vector<SheetPageWidget*> sheetPages_;                       // the eight TabInfo pages
    std::map<QWidget*, std::function<QWidget*(QWidget*)>> unbuilt_;  // by placeholder
    RollerWindow* roller_ = nullptr;
    std::unique_ptr<GMScreens> gm_;
    // The players' boards, made at their first opening; each observes the desk itself.
    BoardWindow* board_ = nullptr;
    NetBoardWindow* netBoard_ = nullptr;
    bool rendering_ = false;
    int observer_ = 0;
};

}  // namespace tw
