/*
 * Lays out the settings dialog and keeps its controls and form_ in step. User edits reach the form
 * through the signal connections, and Render copies the form back into the controls, so the form
 * holds the state and the widgets show it. The constructor builds the controls, connects them,
 * loads the form and renders, in that order. Code that changes the form other than through the
 * matching control calls Render afterwards, as the tab shortcuts and Browse do.
 */
#include "ui/options_dialog.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTabBar>
#include <QVBoxLayout>

#include "desk/desk_names.h"
#include "qt/qt_accessible.h"
#include "qt/qt_paths.h"
#include "qt/qt_text.h"

namespace tw {

OptionsDialog::OptionsDialog(Settings& settings, Prompter& prompter, QWidget* parent)
    : QDialog(parent), form_(settings, prompter) {
    setObjectName("frmOptions");
    setWindowTitle("Options");
    setModal(true);

    auto* layout = new QVBoxLayout(this);
    // A QTabBar draws the tabs but holds no pages, so Render has to show the page that matches the
    // index.
    tabs_ = new QTabBar(this);
    tabs_->setObjectName("tbsOptions");
    tabs_->addTab("Directory Locations");
    tabs_->addTab("Undefined");
    layout->addWidget(tabs_);

    // Page 0: the folders and the flags.
    auto* page0 = new QWidget(this);
    page0->setObjectName("picOptions_0");
    auto* grid = new QGridLayout(page0);
    auto* label1 = new QLabel("SR3 Directory", page0);
    label1->setObjectName("Label1");
    sr3Box_ = new QLineEdit(page0);
    sr3Box_->setObjectName("DirListLocate");
    auto* browse1 = new QPushButton("...", page0);
    browse1->setObjectName("cmdBrowseSR3");
    browse1->setToolTip("Choose the folder of the character files");
    browse1->setFixedWidth(36);
    auto* label2 = new QLabel("DAT  Directory", page0);
    label2->setObjectName("Label2");
    datBox_ = new QLineEdit(page0);
    datBox_->setObjectName("Dir2List");
    auto* browse2 = new QPushButton("...", page0);
    browse2->setObjectName("cmdBrowseDat");
    browse2->setToolTip("Choose the folder of the data files");
    browse2->setFixedWidth(36);
    auto* label3 =
        new QLabel("Set the correct directories for both and click on the OK button", page0);
    label3->setObjectName("Label3");
    clone_ = new QCheckBox("Enable Same Initiatives for CLONES", page0);
    clone_->setObjectName("chkCloneInit");
    roller_ = new QCheckBox("Disable Auto Dice Roller", page0);
    roller_->setObjectName("chkDisableSRDR");
    grid->addWidget(label1, 0, 0);
    grid->addWidget(sr3Box_, 1, 0);
    grid->addWidget(browse1, 1, 1);
    grid->addWidget(label2, 2, 0);
    grid->addWidget(datBox_, 3, 0);
    grid->addWidget(browse2, 3, 1);
    grid->addWidget(label3, 4, 0, 1, 2);
    grid->addWidget(clone_, 5, 0, 1, 2);
    grid->addWidget(roller_, 6, 0, 1, 2);
    pages_[0] = page0;
    layout->addWidget(page0);
    // Four pages stand behind two tabs: i = 1 makes picOptions_1 with the frame "Sample 2", shown
    // at tab index 1.
    for (int i = 1; i < 4; ++i) {
        auto* page = new QWidget(this);
        page->setObjectName(QString("picOptions_%1").arg(i));
        auto* pageLayout = new QVBoxLayout(page);
        auto* frame = new QGroupBox(QString("Sample %1").arg(i + 1), page);
        pageLayout->addWidget(frame);
        pages_[i] = page;
        layout->addWidget(page);
    }

    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("cmdOK");
    ok->setDefault(true);
    auto* cancel = new QPushButton("Cancel", this);
    cancel->setObjectName("cmdCancel");
    auto* apply = new QPushButton("&Apply", this);
    apply->setObjectName("cmdApply");
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addWidget(apply);
    layout->addLayout(buttons);
    // The dialog takes its size from the layout and cannot be resized by hand; it adjusts when
    // Render swaps pages.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Connected after the tabs are added, since the first addTab already emits currentChanged and
    // form_ is not loaded yet.
    connect(tabs_, &QTabBar::currentChanged, this, [this](int i) {
        form_.SelectTab(i);
        Render();
    });
    // textEdited fires for typing, not for setText. No Render follows, as setting the text again
    // would move the cursor to the end.
    connect(sr3Box_, &QLineEdit::textEdited, this,
            [this](const QString& t) { form_.SetSR3Folder(PathFromQt(t)); });
    connect(datBox_, &QLineEdit::textEdited, this,
            [this](const QString& t) { form_.SetDatFolder(PathFromQt(t)); });
    connect(browse1, &QPushButton::clicked, this, [this] { Browse(true); });
    connect(browse2, &QPushButton::clicked, this, [this] { Browse(false); });
    connect(clone_, &QCheckBox::toggled, this, [this](bool on) { form_.ClickCloneInit(on); });
    connect(roller_, &QCheckBox::toggled, this, [this](bool on) { form_.ClickDisableSRDR(on); });
    connect(apply, &QPushButton::clicked, this, [this] { form_.Apply(); });
    // When PressOk returns false the dialog stays open and Render shows what the form then holds.
    // written_ is set here alone, before accept() closes the dialog.
    connect(ok, &QPushButton::clicked, this, [this] {
        if (form_.PressOk()) {
            written_ = true;
            accept();
        }
        Render();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* next = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), this);
    connect(next, &QShortcut::activated, this, [this] {
        form_.NextTab();
        Render();
    });
    // Qt reports Tab with Shift held as Key_Backtab, so the shortcut names that key.
    auto* previous = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), this);
    connect(previous, &QShortcut::activated, this, [this] {
        form_.PreviousTab();
        Render();
    });

    // Loading waits until the controls exist, because Render writes to them; this first Render
    // also hides the pages not chosen.
    form_.Load();
    Render();
    ApplyAccessibleNames(this, OptionsNames());
}

// The blockers keep the setters from signalling back: without them setCurrentIndex would run
// SelectTab and a nested Render, and setChecked would call the form's click handlers as if the
// user had clicked.
void OptionsDialog::Render() {
    QSignalBlocker b1(tabs_), b2(sr3Box_), b3(datBox_), b4(clone_), b5(roller_);
    tabs_->setCurrentIndex(form_.tbsOptions);
    for (int i = 0; i < 4; ++i) {
        bool shown = i == form_.tbsOptions;
        pages_[i]->setVisible(shown);
        pages_[i]->setEnabled(shown);
    }
    sr3Box_->setText(PathToQt(form_.DirListLocate));
    datBox_->setText(PathToQt(form_.Dir2List));
    clone_->setChecked(form_.chkCloneInit);
    roller_->setChecked(form_.chkDisableSRDR);
}

void OptionsDialog::Browse(bool sr3) {
    QString start = PathToQt(form_.BrowseStart(sr3));
    QString folder =
        QFileDialog::getExistingDirectory(this, sr3 ? "SR3 Directory" : "DAT  Directory", start);
    // A cancelled chooser returns an empty string, and the form keeps its folder.
    if (folder.isEmpty()) return;
    folder = QDir::toNativeSeparators(folder);
    if (sr3)
        form_.SetSR3Folder(PathFromQt(folder));
    else
        form_.SetDatFolder(PathFromQt(folder));
    Render();
}

}  // namespace tw
