#pragma once
// The "Base Stats" page: name, race, the two weapon slots with damage, concealability, range
// and ammunition labels and shots-fired boxes, the range options, the skill, weight, modifier
// captions, the firing buttons of both slots, "Unarmed Combat" and the five pool boxes with
// their "+" and "-" buttons.

#include <QLabel>
#include <QWidget>
#include <array>

class QButtonGroup;
class QLineEdit;
class QRadioButton;

namespace tw {

class DeskEntry;
struct BaseStatsPageForm;
struct DamagePageForm;
struct SheetPages;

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

class BaseStatsWidget : public QWidget {
    Q_OBJECT
public:
    // The page, lblDamMod of the damage form and lblLWght of the sheet pages.
    BaseStatsWidget(const BaseStatsPageForm& form, const DamagePageForm& damage,
                    const SheetPages& sheets, DeskEntry& desk, QWidget* parent = nullptr);
    void Render();

private:
    const BaseStatsPageForm& form_;
    const DamagePageForm& damageForm_;
    const SheetPages& sheets_;
    DeskEntry& desk_;
    QLabel *name_ = nullptr, *race_ = nullptr, *skill_ = nullptr, *weight_ = nullptr,
           *damMod_ = nullptr, *tnMod_ = nullptr;
    std::array<ClickLabel*, 2> hand_{};
    std::array<QLabel*, 2> damage_{}, conceal_{}, ammo_{};
    std::array<std::array<QLabel*, 4>, 2> range_{};
    std::array<QLineEdit*, 2> shots_{};
    std::array<QRadioButton*, 4> rangeSel_{};
    QButtonGroup* rangeGroup_ = nullptr;
    std::array<QLineEdit*, 5> pools_{};  // CP, SP, SD, AS, KP
};

}  // namespace tw
