#pragma once
// The two damage monitors of the health page: a gauge, the box count, the condition text and
// the L, M, S, D, <, >, << buttons per track, and the overflow count.

#include <QWidget>
#include <array>

class QLabel;
class QProgressBar;

namespace tw {

class DeskEntry;
struct DamagePageForm;

class DamageMonitorWidget : public QWidget {
    Q_OBJECT
public:
    DamageMonitorWidget(const DamagePageForm& form, DeskEntry& desk, QWidget* parent = nullptr);
    void Render();

private:
    const DamagePageForm& form_;
    DeskEntry& desk_;
    std::array<QProgressBar*, 2> gauges_{};
    std::array<QLabel*, 2> counts_{};
    std::array<QLabel*, 2> conditions_{};
    QLabel* over_ = nullptr;
};

}  // namespace tw
