#pragma once
// The "Initiative / Mods" page: renders MainForm::initPage and forwards its edits and
// buttons to the main form. Changed() asks the main window to render again.

#include <QWidget>
#include <array>

class QLabel;
class QLineEdit;
class QRadioButton;

namespace tw {

class MainForm;

class InitPageWidget : public QWidget {
    Q_OBJECT
public:
    explicit InitPageWidget(MainForm& form, QWidget* parent = nullptr);
    void Render();

signals:
    void Changed();

private:
    MainForm& form_;
    QLabel* name_ = nullptr;
    std::array<QLineEdit*, 2> reac_{};
    std::array<QLineEdit*, 2> init_{};
    QLineEdit* rrslt_ = nullptr;
    std::array<QRadioButton*, 2> mode_{};
};

}  // namespace tw
