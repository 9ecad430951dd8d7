#pragma once
// The About box both programs share.

#include <QDialog>
#include <QString>

class QLabel;

namespace tw {

class Prompter;

inline constexpr const char* kSystemInfoUnavailable =
    "System Information Is Unavailable At This Time";

// Where the platform keeps its system-information tool: on Windows the tool the system's
// settings store names, when that file exists; elsewhere there is none (empty).
QString SystemInfoToolPath();

class AboutDialog : public QDialog {
    Q_OBJECT
public:
    // programTitle fills lblTitle ("Tarnwick" or "Marrowfen"); caption is the window caption.
    AboutDialog(const QString& programTitle, const QString& caption, QWidget* parent = nullptr);

    // Messages of the box go through this prompter; without one a plain message box with the
    // program title is shown.
    void SetPrompter(Prompter* prompter) { prompter_ = prompter; }
    // Replaces the lookup of the system-information tool (empty: none).
    void SetSystemInfoLocator(QString (*locator)()) { locator_ = locator; }

    // "&System Info...": starts the tool, or says it is not there.
    void StartSystemInfo();

private:
    QString programTitle_;
    Prompter* prompter_ = nullptr;
    QString (*locator_)() = &SystemInfoToolPath;
};

}  // namespace tw
