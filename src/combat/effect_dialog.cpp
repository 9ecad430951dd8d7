/*
 * Shows an effect form as a modal dialog and writes the entries back only when OK is pressed. The
 * constructor fills the controls from the form, Take copies them back, and Run wraps both around a
 * modal wait. Texts pass through as typed, with no check of the count here.
 */
#include "combat/effect_dialog.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "combat/combat_names.h"
#include "initiative/effects.h"
#include "qt/qt_accessible.h"
#include "qt/qt_text.h"

namespace tw {

EffectDialog::EffectDialog(EffectForm& form, QWidget* parent) : QDialog(parent), form_(form) {
    setObjectName("frmEffect");
    setWindowTitle("Add Effect");
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    auto* boxes = new QFormLayout;
    name_ = new QLineEdit(FromBytes(form.txtEffectName), this);
    name_->setObjectName("txtEffectName");
    count_ = new QLineEdit(FromBytes(form.txtEffectCount), this);
    count_->setObjectName("txtEffectCount");
    boxes->addRow("&Effect:", name_);
    boxes->addRow("&Count:", count_);
    auto* units = new QHBoxLayout;
    const char* captions[2] = {"&Passes", "&Turns"};
    for (int i = 0; i < 2; ++i) {
        unit_[static_cast<size_t>(i)] = new QRadioButton(captions[i], this);
        unit_[static_cast<size_t>(i)]->setObjectName(QString("optEffectUnit_%1").arg(i));
        // A unit other than 0 or 1 leaves both buttons off, and Take then stores 0, passes, unless
        // the user picks one.
        unit_[static_cast<size_t>(i)]->setChecked(form.optEffectUnit == i);
        units->addWidget(unit_[static_cast<size_t>(i)]);
    }
    boxes->addRow("Counted in:", units);
    layout->addLayout(boxes);
    board_ = new QCheckBox("Show on the players' board", this);
    board_->setObjectName("chkEffectBoard");
    board_->setChecked(form.chkEffectBoard);
    layout->addWidget(board_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("cmdEffectOK");
    ok->setDefault(true);
    auto* cancel = new QPushButton("Cancel", this);
    cancel->setObjectName("cmdEffectCancel");
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    // Take runs before accept, so the form already holds the entries when Run returns true. Cancel
    // skips it and leaves the form as it was.
    connect(ok, &QPushButton::clicked, this, [this] {
        Take();
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // The table is keyed by object names, so it is applied after the controls have been named.
    ApplyAccessibleNames(this, EffectDialogNames());
}

void EffectDialog::Take() {
    form_.txtEffectName = ToBytes(name_->text());
    form_.txtEffectCount = ToBytes(count_->text());
    form_.optEffectUnit = unit_[1]->isChecked() ? 1 : 0;
    form_.chkEffectBoard = board_->isChecked();
}

// The wait ends before this returns, so the dialog's reference to the form is needed only during
// the call.
bool EffectDialog::Run(EffectForm& form, QWidget* parent) {
    EffectDialog dialog(form, parent);
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace tw
