#pragma once
// The "Weapon Mods" page: the recoil sums and sighting aids of both weapon frames, the two-gun
// box, the pain-resistance box, the two modifiers and "Mod Info".

#include <QWidget>
#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;

namespace tw {

class DeskEntry;
struct WeaponModsPageForm;

class WeaponModsWidget : public QWidget {
    Q_OBJECT
public:
    WeaponModsWidget(const WeaponModsPageForm& form, DeskEntry& desk, QWidget* parent = nullptr);
    void Render();

signals:
    // "Mod Info" (cmdModDisplay): the main window shows its information window.
    void ModInfoClicked();

private:
    const WeaponModsPageForm& form_;
    DeskEntry& desk_;
    QLabel *name_ = nullptr, *wPrim_ = nullptr, *wSec_ = nullptr;
    std::array<QLineEdit*, 2> tbtt_{}, rc_{}, gyro_{}, urc_{};
    std::array<QCheckBox*, 2> smL_{}, laser_{}, goggles_{};
    QCheckBox* twoGuns_ = nullptr;
    QLineEdit* pain_ = nullptr;
};

}  // namespace tw
