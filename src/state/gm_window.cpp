#include "state/gm_window.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "qt/qt_accessible.h"
#include "qt/qt_text.h"
#include "state/gm_names.h"

namespace tw {

namespace {

// A plain widget is a filler to a screen reader: this one is a window of its own.
QAccessibleInterface* GMWindowFactory(const QString& className, QObject* object) {
    if (!object || !object->isWidgetType() ||
        className != QLatin1String(GMWindow::staticMetaObject.className()))
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
}

}  // namespace

GMWindow::GMWindow(GMDesk& desk, Prompter& prompter, QWidget* owner)
    : QWidget(nullptr), desk_(desk), prompter_(prompter) {
    static const bool installed = [] {
        QAccessible::installFactory(GMWindowFactory);
        return true;
    }();
    (void)installed;
    // Owned only now: an interface asked for from here on is the window's.
    setParent(owner, Qt::Window);
    setObjectName("frmGM");
    setWindowTitle(FromBytes(kGMCaption));
    lstGMinfo_ = new QListWidget(this);
    lstGMinfo_->setObjectName("lstGMinfo");
    cmdAddNote_ = new QPushButton("Add Note", this);
    cmdAddNote_->setObjectName("cmdAddNote");
    cmdPrint_ = new QPushButton("Print to File", this);
    cmdPrint_->setObjectName("cmdPrint");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lstGMinfo_, 1);
    auto* row = new QHBoxLayout;
    row->addWidget(cmdAddNote_);
    row->addWidget(cmdPrint_);
    row->addStretch();
    layout->addLayout(row);
    // Through the desk when there is one: its observers hear of the new line.
    connect(cmdAddNote_, &QPushButton::clicked, this, [this] {
        if (entry_) return entry_->Do({Act::GMAddNote});
        desk_.AddNote(prompter_);
        Render();
    });
    connect(cmdPrint_, &QPushButton::clicked, this, [this] {
        if (entry_) return entry_->Do({Act::GMPrint});
        desk_.Print(prompter_);
    });
    desk_.Use();
    Render();
    ApplyAccessibleNames(this, GMWindowNames());
}

void GMWindow::closeEvent(QCloseEvent* event) {
    // The close box hides the window; its log stays for the rest of the run.
    event->ignore();
    hide();
}

void GMWindow::Render() {
    const QSignalBlocker block(lstGMinfo_);
    const auto& lines = desk_.Use().lstGMinfo;
    if (lstGMinfo_->count() > static_cast<int>(lines.size())) lstGMinfo_->clear();
    for (int i = lstGMinfo_->count(); i < static_cast<int>(lines.size()); ++i)
        lstGMinfo_->addItem(FromBytes(lines[i]));
}

GMWindow* GMScreens::Create() {
    if (!window_) {
        window_ = new GMWindow(desk_, prompter_, owner_);
        window_->Enter(followed_);
    }
    return window_;
}

void GMScreens::Show() {
    GMWindow* w = Create();
    w->show();
    w->raise();
    w->activateWindow();
}

GMScreens::~GMScreens() {
    // The callback captures this object, so it must be removed first; the followed desk must
    // therefore outlive it.
    if (followed_) followed_->Unobserve(observer_);
}

void GMScreens::Follow(DeskEntry& desk) {
    if (followed_) followed_->Unobserve(observer_);
    followed_ = &desk;
    if (window_) window_->Enter(&desk);
    observer_ = desk.Observe([this](const Changes& changes) {
        if (changes.gmLog) Sync();
    });
}

void GMScreens::Sync() {
    // Without this test Create would bring a log into being where none was used.
    if (desk_.Exists()) Create()->Render();
}

void GMScreens::AddLog(const std::string& line) {
    desk_.AddLine(line);
    Sync();
}

}  // namespace tw
