/*
 * Two labels on a status bar are refilled with the current local date and time by a one-second
 * timer that the clock object owns.
 */
#include "qt/qt_status_clock.h"

#include <QDate>
#include <QLabel>
#include <QLocale>
#include <QStatusBar>
#include <QTime>
#include <QTimer>

namespace tw {

StatusClock::StatusClock(QStatusBar* bar, const QString& dateName, const QString& timeName)
    : QObject(bar), date_(new QLabel(bar)), time_(new QLabel(bar)) {
    date_->setObjectName(dateName);
    time_->setObjectName(timeName);
    bar->addPermanentWidget(date_);
    bar->addPermanentWidget(time_);
    auto* timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, [this] { Update(); });
    timer->start(1000);
    // Fills the labels at once, since the timer's first timeout comes only after a full second.
    Update();
}

void StatusClock::Update() {
    QLocale locale;
    date_->setText(locale.toString(QDate::currentDate(), QLocale::ShortFormat));
    time_->setText(locale.toString(QTime::currentTime(), QLocale::ShortFormat));
}

}  // namespace tw
