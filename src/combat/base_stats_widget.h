#pragma once
// The weapon part of "Base Stats": a weapon slot's labels (WeaponSlotWidget) and the firing
// controls of both slots with the range options, "Skill Used", the modifier summary and
// "Unarmed Combat" (FiringControlsWidget). Views of the combat desk's forms: every event goes
// to the desk, then `Changed` asks the window to render every page again.

#include <QLabel>
#include <QWidget>
#include <array>

class QLineEdit;
class QRadioButton;

namespace tw {

class CombatDesk;

// A label that reports a click, for lblPrimary and lblSecondary.
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

class WeaponSlotWidget : public QWidget {
    Q_OBJECT
public:
    WeaponSlotWidget(CombatDesk& desk, int slot, QWidget* parent = nullptr);
    void Render();
signals:
    void Changed();

private:
    CombatDesk& desk_;
    int slot_;
    ClickLabel* lblWeapon_;
    QLabel* lblDamage_;
    QLabel* lblConceal_;
    QLabel* lblAmmo_;
    std::array<QLabel*, 4> lblRng_{};
};

class FiringControlsWidget : public QWidget {
    Q_OBJECT
public:
    explicit FiringControlsWidget(CombatDesk& desk, QWidget* parent = nullptr);
    void Render();
signals:
    void Changed();

private:
    CombatDesk& desk_;
    std::array<QLineEdit*, 2> txtShots_{};
    std::array<QRadioButton*, 4> optRangeSel_{};
    QLabel* lblSkill_;
    QLabel* lblTNMod_;
};

}  // namespace tw
