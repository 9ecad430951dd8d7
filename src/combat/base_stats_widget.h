#pragma once
// The "Base Stats" page: name, race, the two weapon slots with damage, concealability, range
// and ammunition labels and shots-fired boxes, the range options, the skill, weight, modifier
// captions and the five pool boxes with their "+" and "-" buttons.

#include <QWidget>
#include <array>

class QLabel;
class QLineEdit;
class QRadioButton;

namespace tw {

class MainForm;

class BaseStatsWidget : public QWidget {
    Q_OBJECT
public:
    explicit BaseStatsWidget(MainForm& desk, QWidget* parent = nullptr);
    void Render();

signals:
    // A command changed the record (a pool button, a range option).
    void Changed();

private:
    MainForm& desk_;
    QLabel *name_ = nullptr, *race_ = nullptr, *skill_ = nullptr, *weight_ = nullptr,
           *damMod_ = nullptr, *tnMod_ = nullptr;
    std::array<QLabel*, 2> hand_{}, damage_{}, conceal_{}, ammo_{};
    std::array<std::array<QLabel*, 4>, 2> range_{};
    std::array<QLineEdit*, 2> shots_{};
    std::array<QRadioButton*, 4> rangeSel_{};
    std::array<QLineEdit*, 5> pools_{};  // CP, SP, SD, AS, KP
};

}  // namespace tw
