/*
 * Builds a dialog with the title, the version line and an OK button in one column. The widgets are
 * children of the dialog, so Qt deletes them together with it.
 */
#include "ui/about_dialog.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/program_info.h"
#include "ui/qt_text.h"

namespace tw {

AboutDialog::AboutDialog(const QString& programTitle, const QString& caption, QWidget* parent)
    : QDialog(parent) {
    setObjectName("frmAbout");
    setWindowTitle(caption);
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(programTitle, this);
    title->setObjectName("lblTitle");
    auto* version = new QLabel(FromBytes(VersionLine()), this);
    version->setObjectName("lblVersion");
    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("cmdOK");
    // accept closes the dialog with the result Accepted.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(title);
    layout->addWidget(version);
    layout->addWidget(ok);
}

}  // namespace tw
