#pragma once
// The About box both programs share.

#include <QDialog>

class QLabel;

namespace tw {

class AboutDialog : public QDialog {
    Q_OBJECT
public:
    // programTitle fills lblTitle ("Tarnwick" or "Marrowfen"); caption is the window caption.
    AboutDialog(const QString& programTitle, const QString& caption, QWidget* parent = nullptr);
};

}  // namespace tw
