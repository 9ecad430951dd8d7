#pragma once
// frmOptions: the folders of the character and data files and the two flags.

#include <QDialog>

#include "desk/options_form.h"

class QCheckBox;
class QLineEdit;
class QTabBar;
class QWidget;

namespace tw {

class OptionsDialog : public QDialog {
    Q_OBJECT
public:
    // A folder chooser starts in the folder of its box, or in the program folder.
    OptionsDialog(Settings& settings, Prompter& prompter, QWidget* parent = nullptr);
    OptionsForm& Form() { return form_; }
    // Whether the settings file was written (OK succeeded).
    bool Written() const { return written_; }

private:
    void Render();
    void Browse(bool sr3);

    OptionsForm form_;
    bool written_ = false;
    QTabBar* tabs_;
    QWidget* pages_[4];
    QLineEdit* sr3Box_;
    QLineEdit* datBox_;
    QCheckBox* clone_;
    QCheckBox* roller_;
};

}  // namespace tw
