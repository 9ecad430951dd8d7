#pragma once
// frmLoader: picks one or more character files. Tarnwick's prompter shows it for every
// multi-file pick, so the engine's Open command reaches it through the Prompter seam.

#include <QDialog>
#include <string>
#include <vector>

#include "core/seams.h"
#include "qt/qt_services.h"

class QFileDialog;

namespace tw {

class LoaderDialog : public QDialog {
    Q_OBJECT
public:
    LoaderDialog(const FileDialogRequest& request, QWidget* parent = nullptr);
    // The full paths of the picked files, in list order; none after Cancel.
    std::vector<std::string> Picked() const;
    // The folder on display, however the dialog was closed.
    std::string Directory() const;

private:
    QFileDialog* files_;
};

// Tarnwick's prompter: QtPrompter, with multi-file picks in frmLoader. The pick carries the
// folder on display when the loader closes (Load or Cancel); the engine decides what it means.
class LoaderPrompter : public QtPrompter {
public:
    using QtPrompter::QtPrompter;
    FilePick OpenFiles(const FileDialogRequest& request) override;
};

}  // namespace tw
