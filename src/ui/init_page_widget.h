#pragma once
// The "Initiative / Mods" page: renders its form and hands its edits and buttons to the desk.

#include <QWidget>
#include <array>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace tw {

class DeskEntry;
struct InitPageForm;

class InitPageWidget : public QWidget {
    Q_OBJECT
public:
    InitPageWidget(const InitPageForm& form, DeskEntry& desk, QWidget* parent = nullptr);
    void Render();

private:
    const InitPageForm& form_;
    DeskEntry& desk_;
    QLabel* name_ = nullptr;
    std::array<QLineEdit*, 2> reac_{};
    std::array<QLineEdit*, 2> init_{};
    QLineEdit* rrslt_ = nullptr;
    std::array<QRadioButton*, 2> mode_{};
    QListWidget* effects_ = nullptr;
    QPushButton* removeEffect_ = nullptr;
};

}  // namespace tw
