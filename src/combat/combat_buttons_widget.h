#pragma once
// The combat controls that stand on the sheet pages: "Set Primary", "Set Secon." and "Disarm"
// beside the weapon list (WeaponButtonsWidget), the "Skills" page with its two lists and the
// three set-skill buttons (SkillsPageWidget), and "Dodge/Body Test" (BodyTestButton). Views of
// the combat desk.

#include <QPushButton>
#include <QWidget>

class QListWidget;

namespace tw {

class CombatDesk;

class WeaponButtonsWidget : public QWidget {
    Q_OBJECT
public:
    explicit WeaponButtonsWidget(CombatDesk& desk, QWidget* parent = nullptr);
signals:
    void Changed();

private:
    CombatDesk& desk_;
};

class SkillsPageWidget : public QWidget {
    Q_OBJECT
public:
    explicit SkillsPageWidget(CombatDesk& desk, QWidget* parent = nullptr);
    void Render();
signals:
    void Changed();

private:
    CombatDesk& desk_;
    QListWidget* lstActive_;
    QListWidget* lstOther_;
};

class BodyTestButton : public QPushButton {
    Q_OBJECT
public:
    explicit BodyTestButton(CombatDesk& desk, QWidget* parent = nullptr);
signals:
    void Changed();

private:
    CombatDesk& desk_;
};

}  // namespace tw
