#pragma once
// The Qt side of the engine's seams.

#include <QApplication>
#include <QSettings>
#include <QString>
#include <map>
#include <memory>
#include <string>

#include "core/seams.h"

class QWidget;

namespace tw {

// Message boxes carry the program title; dialogs are parented to the window set here.
class QtPrompter : public Prompter {
public:
    explicit QtPrompter(QString title, QWidget* parent = nullptr)
        : title_(std::move(title)), parent_(parent) {}
    void SetParent(QWidget* parent) { parent_ = parent; }
    QWidget* Parent() const { return parent_; }
    void Message(const std::string& text) override;
    void InformationMessage(const std::string& text) override;
    std::string Input(const std::string& prompt, const std::string& defaultText = {}) override;
    std::string OpenFile(const FileDialogRequest& request) override;
    FilePick OpenFiles(const FileDialogRequest& request) override;
    std::string SaveFile(const FileDialogRequest& request) override;
    void Beep() override;
    SaveAnswer AskSave(const std::string& text) override;
    bool OpenDocument(const std::string& path) override;
    bool AskYesNo(const std::string& question) override;
    int AskChoice(const std::string& question, const std::vector<std::string>& buttons) override;

private:
    QString title_;
    QWidget* parent_;
};

// Per-user settings through QSettings: organisation = application, group = section. Each
// application's file is found and read at its first use and kept for the run; every Set writes
// it at once, merged with what another run wrote there since. After a failed write the next use
// reads the file again, as it is.
class QtUserSettings : public UserSettings {
public:
    std::string Get(const std::string& app, const std::string& section,
                    const std::string& key) override;
    bool Has(const std::string& app, const std::string& section, const std::string& key) override;
    void Set(const std::string& app, const std::string& section, const std::string& key,
             const std::string& value) override;
    bool Written(std::string* file, std::string* why) override;

private:
    QSettings& For(const std::string& app);

    std::map<std::string, std::unique_ptr<QSettings>> open_;
    // The first write that failed since the last Written.
    std::string failedFile_, failure_;
};

// The application object of both programs. Qt hands the desktop's locale to the C library;
// numbers keep "." there, so LC_NUMERIC goes back to "C" at once. An exception that an event
// handler lets through is shown as a message and the program goes on.
class GuardedApplication : public QApplication {
public:
    GuardedApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// "Name (*.ext)|*.ext" filters as the engine writes them, in Qt's form.
QString QtFilter(const std::string& filter);

}  // namespace tw
