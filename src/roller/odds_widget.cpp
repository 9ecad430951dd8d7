/*
 * Paints one bar for each chance it holds, scaled against the largest, inside a framed box.
 * SetBars stores the values and asks for a repaint; painting changes no state and stops after the
 * empty frame when there is nothing to show.
 */
#include "roller/odds_widget.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

namespace tw {

OddsWidget::OddsWidget(QWidget* parent) : QWidget(parent) {
    setObjectName("picOdds");
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void OddsWidget::SetBars(const std::vector<double>& bars) {
    if (bars == bars_) return;
    bars_ = bars;
    update();
}

QSize OddsWidget::sizeHint() const { return {120, 64}; }

QSize OddsWidget::minimumSizeHint() const { return {60, 64}; }

void OddsWidget::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const QPalette& pal = palette();
    // One pixel less each way, because drawRect with a one-pixel pen reaches one pixel beyond the
    // given size.
    QRect frame = rect().adjusted(0, 0, -1, -1);
    painter.fillRect(frame, pal.base());
    painter.setPen(pal.color(QPalette::Mid));
    painter.drawRect(frame);
    if (bars_.empty()) return;

    // The counts beneath the bars, the bars above them.
    const QFontMetrics fm(font());
    const int textHeight = fm.height();
    const QRect plot = frame.adjusted(2, 2, -1, -textHeight - 1);
    const double tallest = *std::max_element(bars_.begin(), bars_.end());
    // The negated test also refuses NaN, and a tallest of 0 would be a divisor below.
    if (plot.width() <= 0 || plot.height() <= 0 || !(tallest > 0)) return;

    const int count = static_cast<int>(bars_.size());
    const double slot = static_cast<double>(plot.width()) / count;
    painter.setPen(Qt::NoPen);
    painter.setBrush(pal.color(QPalette::Highlight));
    for (int i = 0; i < count; ++i) {
        // Adding 0.5 rounds to the nearest pixel, so a bar under half a pixel is skipped.
        const int height =
            static_cast<int>(plot.height() * (bars_[static_cast<size_t>(i)] / tallest) + 0.5);
        if (height <= 0) continue;
        // Both edges come from the unrounded slot, so rounding does not add up: 3 bars over 100
        // pixels start at 0, 33 and 66.
        const int left = plot.left() + static_cast<int>(i * slot);
        const int right = plot.left() + static_cast<int>((i + 1) * slot);
        // A gap between bars while there is room for one.
        const int width = std::max(1, right - left - (slot >= 4 ? 1 : 0));
        painter.drawRect(left, plot.bottom() + 1 - height, width, height);
    }

    painter.setPen(pal.color(QPalette::Text));
    const QRect labels(plot.left(), plot.bottom() + 1, plot.width(), textHeight);
    painter.drawText(labels, Qt::AlignLeft | Qt::AlignVCenter, "0");
    if (count > 1)
        painter.drawText(labels, Qt::AlignRight | Qt::AlignVCenter, QString::number(count - 1));
}

}  // namespace tw
