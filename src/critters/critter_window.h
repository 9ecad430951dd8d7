#pragma once
// Marrowfen's editor window: renders the editor's form and forwards every event to it.

#include <QMainWindow>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "critters/critter_editor.h"

class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTimer;
class QToolBar;
class QStatusBar;
class QWidget;

namespace tw {

class Prompter;
class UserSettings;

class CritterWindow : public QMainWindow {
    Q_OBJECT
public:
    // Loads the window: the stored position at the editor's fixed size, both catalogues,
    // the Attributes tab.
    CritterWindow(Settings settings, Prompter& prompter, UserSettings& userSettings,
                  QWidget* parent = nullptr);
    ~CritterWindow() override;

    CritterEditor& Editor() { return editor_; }
    // Shows the form as it is now; signals are blocked meanwhile.
    void Render();
    // No bar menu of its own: the View marks alone decide which bars are shown.
    QMenu* createPopupMenu() override { return nullptr; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void BuildMenus();
    void BuildAttributesPage(QWidget* page);
    void BuildPowersPage(QWidget* page);
    void BuildWeaknessPage(QWidget* page);
    void BuildNotesPage(QWidget* page);
    QLineEdit* Box(CritterBox box, const QString& name, QWidget* parent);
    // A command of the editor, then the render. A plain function, not a pointer to a member:
    // the sanitized GCC build miscalls those from inside a click handler.
    void Run(const std::function<void(CritterEditor&)>& command);
    void ShowAbout();

    CritterEditor editor_;
    Prompter& prompter_;
    UserSettings& userSettings_;

    std::array<QWidget*, kCritterBoxCount> boxes_{};
    QLineEdit* key_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    QListWidget* powers_ = nullptr;
    QListWidget* ownPowers_ = nullptr;
    QListWidget* weaknesses_ = nullptr;
    QListWidget* ownWeaknesses_ = nullptr;
    QToolBar* toolBar_ = nullptr;
    QStatusBar* statusBar_ = nullptr;
    QLabel* statusText_ = nullptr;
    QAction* viewToolbar_ = nullptr;
    QAction* viewStatusBar_ = nullptr;
    // The rows each list showed at the last render: lstPowers, lstSelPowers, lstWeakness,
    // lstSelWeakness.
    std::array<std::vector<std::string>, 4> shownRows_{};
};

}  // namespace tw
