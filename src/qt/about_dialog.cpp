/*
 * Builds the About dialog and starts the Windows system information tool from it. The constructor
 * lays out the icon, texts and buttons and connects the System Info button to StartSystemInfo.
 * That method asks locator_ for the tool's path and shows a message when there is none or the
 * start fails. SystemInfoToolPath looks such a path up in the registry.
 */
#include "qt/about_dialog.h"

#include <QApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QStyle>
#include <QVBoxLayout>

#include "core/program_info.h"
#include "core/seams.h"
#include "qt/qt_accessible.h"
#include "qt/qt_text.h"

namespace tw {

QString SystemInfoToolPath() {
#ifdef _WIN32
    // The tool's own entry first, then the shared tools folder it usually lives in.
    QSettings tool(R"(HKEY_LOCAL_MACHINE\SOFTWARE\Microsoft\Shared Tools\MSInfo)",
                   QSettings::NativeFormat);
    // A registry entry can outlive the file it names, so a path counts only if the file exists.
    // Otherwise the search goes on to the second key.
    QString path = tool.value("Path").toString();
    if (!path.isEmpty() && QFileInfo::exists(path)) return path;
    QSettings shared(R"(HKEY_LOCAL_MACHINE\SOFTWARE\Microsoft\Shared Tools Location)",
                     QSettings::NativeFormat);
    QString folder = shared.value("MSInfo").toString();
    if (!folder.isEmpty()) {
        path = folder + "\\MSINFO32.EXE";
        if (QFileInfo::exists(path)) return path;
    }
#endif
    // Reached when neither key leads to an existing file, and on platforms other than Windows,
    // where the lookup is not compiled in. The empty string is what StartSystemInfo takes as "no
    // tool".
    return {};
}

AboutDialog::AboutDialog(const QString& programTitle, const QString& caption, QWidget* parent)
    : QDialog(parent), programTitle_(programTitle) {
    setObjectName("frmAbout");
    setWindowTitle(caption);

    auto* layout = new QVBoxLayout(this);
    // Created without a parent, since addLayout hands it to the outer layout later. The labels and
    // buttons get the dialog as parent, which deletes them with itself.
    auto* top = new QHBoxLayout;
    auto* icon = new QLabel(this);
    icon->setObjectName("picIcon");
    QIcon programIcon = QApplication::windowIcon();
    // An application without a window icon would leave the label blank, so the style's computer
    // icon stands in.
    if (programIcon.isNull()) programIcon = style()->standardIcon(QStyle::SP_ComputerIcon);
    icon->setPixmap(programIcon.pixmap(48, 48));
    icon->setAlignment(Qt::AlignTop);
    top->addWidget(icon);

    auto* texts = new QVBoxLayout;
    auto* title = new QLabel(programTitle, this);
    title->setObjectName("lblTitle");
    QFont big = title->font();
    big.setPointSizeF(big.pointSizeF() * 1.5);
    big.setBold(true);
    title->setFont(big);
    auto* version = new QLabel(FromBytes(VersionLine()), this);
    version->setObjectName("lblVersion");
    auto* description = new QLabel(
        "Desk tools for the game master: running fights, rolling tests and keeping the "
        "creatures of a campaign.",
        this);
    description->setObjectName("lblDescription");
    description->setWordWrap(true);
    texts->addWidget(title);
    texts->addWidget(version);
    texts->addWidget(description);
    // The stretch factor gives the texts the spare width, so the icon column stays narrow when the
    // dialog is widened.
    top->addLayout(texts, 1);
    layout->addLayout(top);

    auto* disclaimer = new QLabel(
        "Warning: this program is provided as it stands, without any warranty. Keep copies of "
        "your character, critter and state files.",
        this);
    disclaimer->setObjectName("lblDisclaimer");
    disclaimer->setWordWrap(true);
    layout->addWidget(disclaimer);

    auto* buttons = new QHBoxLayout;
    // The stretch comes before the buttons and pushes them to the right edge.
    buttons->addStretch(1);
    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("cmdOK");
    // Makes Enter press OK rather than System Info.
    ok->setDefault(true);
    auto* sysInfo = new QPushButton("&System Info...", this);
    sysInfo->setObjectName("cmdSysInfo");
    buttons->addWidget(ok);
    buttons->addWidget(sysInfo);
    layout->addLayout(buttons);

    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(sysInfo, &QPushButton::clicked, this, &AboutDialog::StartSystemInfo);
    setMinimumWidth(380);
    // Called last, when all the child widgets exist and carry their object names.
    ApplyAccessibleNames(this, AboutNames());
}

void AboutDialog::StartSystemInfo() {
    // An unset locator_ gives an empty path and so ends in the same message as a tool that was not
    // found.
    QString tool = locator_ ? locator_() : QString();
    // The tool is started directly, never through a shell.
    if (!tool.isEmpty() && QProcess::startDetached(tool, {})) return;
    // A prompter, when set, takes the message in place of the dialog's own box, so no modal window
    // is opened here.
    if (prompter_) {
        prompter_->Message(kSystemInfoUnavailable);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, programTitle_, kSystemInfoUnavailable, QMessageBox::Ok,
                    this);
    box.exec();
}

}  // namespace tw
