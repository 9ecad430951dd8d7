/*
 * Shows a Qt file dialog embedded in a window of its own and hands the picked paths and the
 * displayed folder back to the caller. The inner dialog's accepted and rejected signals close the
 * outer one, whose result then decides whether Picked returns anything. LoaderPrompter runs the
 * whole exchange in one blocking call.
 */
#include "import/loader_dialog.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "qt/qt_paths.h"
#include "qt/qt_text.h"

namespace tw {

LoaderDialog::LoaderDialog(const FileDialogRequest& request, QWidget* parent) : QDialog(parent) {
    setObjectName("frmLoader");
    setWindowTitle(FromBytes(request.title));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    auto* hint = new QLabel("Multi Select Possible, Use Ctrl & Shift Selections", this);
    hint->setObjectName("Label1");
    QFont tahoma("Tahoma");
    hint->setFont(tahoma);
    layout->addWidget(hint);

    QString start = PathToQt(request.startFolder);
    // An empty or vanished start folder falls back to the current directory.
    if (start.isEmpty() || !QDir(start).exists()) start = QDir::currentPath();
    files_ = new QFileDialog(this, QString(), start, QtFilter(request.filter));
    files_->setObjectName("filesXML");
    // A QFileDialog is a top-level window by default; the Qt::Widget flag makes it an ordinary
    // child that the layout can place.
    files_->setWindowFlags(Qt::Widget);
    // A native dialog could not be embedded, and would have no Qt button box for the search below
    // to find.
    files_->setOption(QFileDialog::DontUseNativeDialog, true);
    files_->setFileMode(QFileDialog::ExistingFiles);
    files_->setAcceptMode(QFileDialog::AcceptOpen);
    files_->setLabelText(QFileDialog::LookIn, "  Directory");
    files_->setLabelText(QFileDialog::FileName, "   Files");
    files_->setLabelText(QFileDialog::Accept, "Load");
    files_->setLabelText(QFileDialog::Reject, "Cancel");
    if (auto* box = files_->findChild<QDialogButtonBox*>()) {
        for (QAbstractButton* b : box->buttons()) {
            QDialogButtonBox::ButtonRole role = box->buttonRole(b);
            if (role == QDialogButtonBox::AcceptRole) b->setObjectName("cmdLoad");
            if (role == QDialogButtonBox::RejectRole) b->setObjectName("cmdCancel");
            b->setFont(tahoma);
        }
    }
    layout->addWidget(files_);
    connect(files_, &QFileDialog::accepted, this, &QDialog::accept);
    connect(files_, &QFileDialog::rejected, this, &QDialog::reject);
    resize(640, 440);
}

std::vector<std::string> LoaderDialog::Picked() const {
    std::vector<std::string> picked;
    // The inner dialog can still have files selected after Cancel, so the outer result is asked
    // first.
    if (result() != QDialog::Accepted) return picked;
    for (const QString& file : files_->selectedFiles())
        picked.push_back(PathFromQt(QDir::toNativeSeparators(file)));
    return picked;
}

std::string LoaderDialog::Directory() const {
    return PathFromQt(QDir::toNativeSeparators(files_->directory().absolutePath()));
}

FilePick LoaderPrompter::OpenFiles(const FileDialogRequest& request) {
    LoaderDialog dialog(request, Parent());
    dialog.exec();
    // Both values are copied out here, before the local dialog is destroyed.
    return {dialog.Picked(), dialog.Directory()};
}

}  // namespace tw
