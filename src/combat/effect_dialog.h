#pragma once
// frmEffect, "Add Effect": the name, the count and its unit, and whether the players' board
// shows it. A view of EffectForm.

#include <QDialog>
#include <array>

class QCheckBox;
class QLineEdit;
class QRadioButton;

namespace tw {

struct EffectForm;

class EffectDialog : public QDialog {
    Q_OBJECT
public:
    EffectDialog(EffectForm& form, QWidget* parent = nullptr);
    // Shows the form modally; whether OK closed it (the boxes are then in the form).
    static bool Run(EffectForm& form, QWidget* parent);

private:
    void Take();

    EffectForm& form_;
    QLineEdit* name_ = nullptr;
    QLineEdit* count_ = nullptr;
    std::array<QRadioButton*, 2> unit_{};
    QCheckBox* board_ = nullptr;
};

}  // namespace tw
