#pragma once
// frmMain: the roster grid, the detail panes, the phase label, menus, toolbar and status bar.
// It renders the MainForm after every command and forwards every event to it.

#include <QMainWindow>
#include <array>
#include <map>

#include "ui/main_form.h"

class QAction;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTabWidget;
class QTableWidget;
class QTimer;

namespace tw {

class RollerWindow;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow(MainForm& form, Prompter& prompter, QWidget* parent = nullptr);

    // The load routine: the form's load, then the stored position at the fixed size.
    void LoadWindow();
    // Draws everything from the form.
    void Render();
    MainForm& Form() { return form_; }
    // The dice roller, loaded hidden with the main window.
    RollerWindow* Roller() { return roller_; }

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
    QWidget* BuildInitPage();
    void RenderGrid();
    double Dpi() const;

    MainForm& form_;
    Prompter& prompter_;
    std::map<MainCommand, QAction*> actions_;
    QTableWidget* grid_ = nullptr;
    QLabel* phase_ = nullptr;
    QTabWidget* tabPlayer_ = nullptr;
    QTabWidget* tabInfo_ = nullptr;
    std::array<QLabel*, 5> names_{};
    std::array<QLineEdit*, 2> reac_{};
    std::array<QLineEdit*, 2> init_{};
    QLineEdit* rrslt_ = nullptr;
    std::array<QRadioButton*, 2> mode_{};
    RollerWindow* roller_ = nullptr;
    bool rendering_ = false;
};

}  // namespace tw
