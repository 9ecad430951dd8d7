#pragma once
// The "Weapon Mods" page: the recoil rows and sighting aids of both weapons, "Firing Two Guns
// this Turn" and the two target-number modifiers. A view of the desk's WeaponModsForm.

#include <QWidget>
#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;

namespace tw {

class CombatDesk;

class WeaponModsWidget : public QWidget {
    Q_OBJECT
public:
    explicit WeaponModsWidget(CombatDesk& desk, QWidget* parent = nullptr);
    void Render();
signals:
    void Changed();

private:
    struct Row {
        QLineEdit* txtTBTT;
        QLineEdit* txtRC;
        QLineEdit* txtGyro;
        QLineEdit* txtURC;
        std::array<QCheckBox*, 3> aids;  // chkSmL, chkLaserSight, chkSmtGoggles
    };
    CombatDesk& desk_;
    std::array<Row, 2> rows_{};
    QCheckBox* chkTwoGuns_;
    QLabel* lblWPrim_;
    QLabel* lblWSec_;
};

}  // namespace tw
