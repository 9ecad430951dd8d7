#pragma once
// frmSelSkillLevel, "Skill Level Select": the modal question whether a skill's base rating or
// its specialization applies. A view of SkillLevelForm.

#include <QDialog>
#include <array>

class QLabel;
class QPushButton;

namespace tw {

struct SkillLevelForm;

class SkillLevelDialog : public QDialog {
    Q_OBJECT
public:
    SkillLevelDialog(SkillLevelForm& form, QWidget* parent = nullptr);
    // Shows the form modally; a button's choice is in form.SelValue, closing leaves it.
    static void Run(SkillLevelForm& form, QWidget* parent);
    // The width a window needs for its whole caption and the title bar's buttons.
    static int CaptionWidth(const QWidget& window);

private:
    SkillLevelForm& form_;
};

}  // namespace tw
