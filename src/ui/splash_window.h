#pragma once
// The splash shown while the main window loads.

#include <QWidget>

namespace tw {

class SplashWindow : public QWidget {
    Q_OBJECT
public:
    explicit SplashWindow(QWidget* parent = nullptr);
};

}  // namespace tw
