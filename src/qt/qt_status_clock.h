#pragma once
// The date and time panels at the right of a status bar, kept current as a clock is.

#include <QObject>
#include <QString>

class QLabel;
class QStatusBar;

namespace tw {

class StatusClock : public QObject {
public:
    // Adds the two panels, named as given, to the bar; the clock belongs to the bar.
    StatusClock(QStatusBar* bar, const QString& dateName, const QString& timeName);

private:
    void Update();
    QLabel* date_;
    QLabel* time_;
};

}  // namespace tw
