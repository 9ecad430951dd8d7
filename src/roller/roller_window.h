#pragma once
// srdr, the dice roller window: renders the roller's form and forwards every event to it. It is
// created hidden at its first use, shown modeless, hidden by "Done" and closed only at exit.

#include <QMainWindow>
#include <array>
#include <cstdint>
#include <string>

#include "desk/desk_entry.h"
#include "roller/roller_form.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace tw {

class OddsWidget;

class RollerWindow : public QMainWindow {
    Q_OBJECT
public:
    // A window over the roller of a desk's fight (its engine already loaded): it renders the
    // fight's roller form and hands every event to the desk.
    explicit RollerWindow(DeskEntry& desk, QWidget* parent = nullptr);
    ~RollerWindow() override;

    const RollerForm& Form() const { return desk_.Current().roller.form; }

    // Shows the window modeless (centred on the screen the first time) and raises it.
    void ShowRoller();

    // What the main window set before it ran the tab handler.
    const std::string& DamageCode() const { return desk_.Current().roller.damageCode; }
    int16_t BulletCount() const { return desk_.Current().roller.bulletCount; }
    int ActiveTab() const { return Form().tabTest; }

    // The program is ending: from now on the window may close.
    void CloseForExit();

    void Render();

protected:
    void closeEvent(QCloseEvent* event) override;
    // A roller changed while hidden is drawn when it is shown.
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Build();
    QWidget* BuildRangedPage();
    QWidget* BuildMeleePage();
    QWidget* BuildDamagePage();
    QWidget* BuildSkillPage();
    QWidget* BuildPercepPage();
    QWidget* BuildRightColumn();
    QLineEdit* ModifierBox(int box, QWidget* parent);
    QLabel* CaptionFor(int box, QWidget* parent);
    QLineEdit* TextBox(const char* name, RollerText which, QWidget* parent);
    void SelectAllOnFocus(QLineEdit* edit);

    DeskEntry& desk_;
    int observer_ = 0;
    bool stale_ = false;
    bool exiting_ = false;
    bool shownOnce_ = false;

    QLabel* lblName_ = nullptr;
    QLabel* lblSkill_ = nullptr;
    QTabWidget* tabTest_ = nullptr;
    std::array<QLineEdit*, kRVarCount> txtRVar_{};
    std::array<QLabel*, kRVarCount> captions_{};
    QLineEdit* txtRangeTargetNumber_ = nullptr;
    QLineEdit* txtMeleeNumber_ = nullptr;
    QComboBox* cmbVisability_ = nullptr;
    QComboBox* cmbVisability2_ = nullptr;
    QComboBox* cmbAttackerMove_ = nullptr;
    QLineEdit* txtDamCode_ = nullptr;
    QLineEdit* txtLastSuccesses_ = nullptr;
    QRadioButton* optArmorBAL_ = nullptr;
    QRadioButton* optArmorIMP_ = nullptr;
    QLabel* lblArmorBAL_ = nullptr;
    QLabel* lblArmorIMP_ = nullptr;
    QLabel* lblBody_ = nullptr;
    std::array<QRadioButton*, 8> optDifficulty_{};
    QLineEdit* txtNumDice_ = nullptr;
    QLineEdit* txtTargetNum_ = nullptr;
    QLineEdit* txtCPx_ = nullptr;
    QPlainTextEdit* txtResult_ = nullptr;
    QLineEdit* txtSuccess_ = nullptr;
    QLineEdit* txtHighNumber_ = nullptr;
    QLabel* lblRuleOfOne_ = nullptr;
    QLabel* lblOddsAny_ = nullptr;
    QLabel* lblOddsMean_ = nullptr;
    QLabel* lblOddsOne_ = nullptr;
    OddsWidget* picOdds_ = nullptr;
};

}  // namespace tw
