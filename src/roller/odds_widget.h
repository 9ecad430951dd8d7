#pragma once
// picOdds: the roller's bar chart of the chance of exactly 0, 1, 2, ... successes. It draws the
// bars it is given, the tallest at full height, with the first and last count beneath.

#include <QWidget>
#include <vector>

namespace tw {

class OddsWidget : public QWidget {
    Q_OBJECT
public:
    explicit OddsWidget(QWidget* parent = nullptr);

    // One chance per count of successes; empty draws an empty chart.
    void SetBars(const std::vector<double>& bars);
    const std::vector<double>& Bars() const { return bars_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<double> bars_;
};

}  // namespace tw
