/*
 * Asks modally which of two ratings applies and leaves the answer in the caller's SkillLevelForm.
 * The constructor copies the label and button texts only once, so SkillString must have prepared
 * the form beforehand. Run then blocks until a button is pressed or the window is closed.
 */
#include "combat/skill_level_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "combat/combat_names.h"
#include "combat/skills.h"
#include "qt/qt_accessible.h"
#include "qt/qt_text.h"

namespace tw {

SkillLevelDialog::SkillLevelDialog(SkillLevelForm& form, QWidget* parent)
    : QDialog(parent), form_(form) {
    setObjectName("frmSelSkillLevel");
    setWindowTitle(SkillLevelForm::kCaption);
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(FromBytes(form.lblSkill), this);
    label->setObjectName("lblSkill");
    layout->addWidget(label);
    auto* buttons = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
        auto* b = new QPushButton(FromBytes(form.cmdSkillSelect[static_cast<size_t>(i)]), this);
        b->setObjectName(QString("cmdSkillSelect_%1").arg(i));
        // Keeps the Enter key from pressing a button, so a rating is not picked by accident.
        b->setAutoDefault(false);
        buttons->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, i] {
            // The choice is stored before the dialog closes, so the form is complete when exec
            // returns.
            form_.Select(i);
            accept();  // hiding ends the modal wait
        });
    }
    layout->addLayout(buttons);
    ApplyAccessibleNames(this, SkillLevelNames());
    // Wide enough that the title bar shows the whole caption beside its buttons.
    setMinimumWidth(CaptionWidth(*this));
}

int SkillLevelDialog::CaptionWidth(const QWidget& window) {
    // Room for four title-bar buttons plus 48 pixels to spare: a 120-pixel caption with 20-pixel
    // buttons needs 120 + 80 + 48 = 248.
    const int buttons = 4 * window.style()->pixelMetric(QStyle::PM_TitleBarButtonSize);
    return window.fontMetrics().horizontalAdvance(window.windowTitle()) + buttons + 48;
}

void SkillLevelDialog::Run(SkillLevelForm& form, QWidget* parent) {
    SkillLevelDialog dialog(form, parent);
    dialog.exec();
}

}  // namespace tw
