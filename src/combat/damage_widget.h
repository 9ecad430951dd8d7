#pragma once
// The two damage monitors of the health page: a gauge, the box count, the condition text and
// the L, M, S, D, <, >, << buttons per track, and the overflow count.

#include <QWidget>
#include <array>

class QLabel;
class QProgressBar;

namespace tw {

class MainForm;

class DamageMonitorWidget : public QWidget {
    Q_OBJECT
public:
    explicit DamageMonitorWidget(MainForm& desk, QWidget* parent = nullptr);
    void Render();

signals:
    // A button changed the record: the roster may have been re-ordered.
    void Changed();

private:
    MainForm& desk_;
    std::array<QProgressBar*, 2> gauges_{};
    std::array<QLabel*, 2> counts_{};
    std::array<QLabel*, 2> conditions_{};
    QLabel* over_ = nullptr;
};

}  // namespace tw
