/*
 * Builds the frameless splash: the logo on the left and a column of texts on the right, inside a
 * box frame. The constructor does all the work, and showing and closing the window is left to its
 * user.
 */
#include "ui/splash_window.h"

#include <QFont>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "core/program_info.h"
#include "desk/main_placement.h"
#include "qt/qt_icons.h"
#include "qt/qt_text.h"

namespace tw {

SplashWindow::SplashWindow(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName("frmSplash");
    setWindowTitle(kProgramTitle);
    auto* outer = new QVBoxLayout(this);
    auto* frame = new QFrame(this);
    frame->setObjectName("Frame1");
    frame->setFrameShape(QFrame::Box);
    frame->setLineWidth(2);
    outer->addWidget(frame);
    auto* row = new QHBoxLayout(frame);
    auto* logo = new QLabel(frame);
    logo->setObjectName("imgLogo");
    logo->setPixmap(LogoPixmap(128));
    row->addWidget(logo);
    auto* texts = new QVBoxLayout;
    auto* product = new QLabel(kProgramTitle, frame);
    product->setObjectName("lblProductName");
    QFont big = product->font();
    // Scaled from the default font, so the title follows the desktop's setting: 9 points become
    // 22.
    big.setPointSize(big.pointSize() * 2 + 4);
    big.setBold(true);
    product->setFont(big);
    auto* tagline = new QLabel("Combat desk for the game master", frame);
    tagline->setObjectName("lblCompanyProduct");
    auto* version = new QLabel(FromBytes(VersionLine()), frame);
    version->setObjectName("lblVersion");
    auto* platform = new QLabel("Loading the desk...", frame);
    platform->setObjectName("lblLoading");
    // The stretches above and below centre the three title lines and push the loading line to the
    // bottom.
    texts->addStretch();
    texts->addWidget(product);
    texts->addWidget(tagline);
    texts->addWidget(version);
    texts->addStretch();
    texts->addWidget(platform);
    row->addLayout(texts);
}

}  // namespace tw
