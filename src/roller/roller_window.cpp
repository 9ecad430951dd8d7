/*
 * Builds the dice roller's window once, then keeps it in step with the roller form held behind the
 * desk. Changes to the roller travel one way round: a widget's signal becomes an Act passed to
 * desk_.Do, the desk reports changes to the observer set in the constructor, and Render copies the
 * form back into the widgets. The widgets are therefore only a picture of the form, and Render
 * must be able to set them without causing new Acts. Build has to finish before the first Render,
 * because Render uses the widget pointers that Build stores. While the window is hidden, changes
 * only set stale_, and the next show redraws. Except at program exit, closing the window only
 * hides it.
 */
#include "roller/roller_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <functional>
#include <vector>

#include "qt/about_dialog.h"
#include "qt/qt_accessible.h"
#include "qt/qt_escape.h"
#include "qt/qt_text.h"
#include "roller/odds_widget.h"
#include "roller/roller_names.h"

namespace tw {

namespace {

// Width in pixels of the modifier boxes and the small text boxes; the damage code box takes twice
// this.
constexpr int kBoxWidth = 44;

// Joins a base name and an index, so Name("txtRVar", 5) gives "txtRVar_5".
QString Name(const char* base, int index) { return QString("%1_%2").arg(base).arg(index); }

// Sets a line edit's text only when it differs, so the cursor of the box being typed in stays.
void Show(QLineEdit* edit, const std::string& text) {
    QString t = FromBytes(text);
    // setText emits textChanged but not textEdited, and the boxes are connected to textEdited, so
    // text drawn from the form is not sent back to the desk as typing.
    if (edit->text() != t) edit->setText(t);
}

void Show(QLabel* label, const std::string& text) { label->setText(FromBytes(text)); }

// Rebuilds the list only when its entries differ from the form's, then sets the choice in either
// case. The choice comes last because adding the first item to an empty combo box selects it: with
// three new names and index -1, the first addItem makes item 0 current and the final
// setCurrentIndex(-1) clears it again.
void ShowItems(QComboBox* combo, const std::vector<std::string>& items, int index) {
    bool same = combo->count() == static_cast<int>(items.size());
    // The counts were compared first, so items[i] stays in range; the loop ends at the first name
    // that differs.
    for (int i = 0; same && i < combo->count(); ++i)
        same = combo->itemText(i) == FromBytes(items[static_cast<size_t>(i)]);
    if (!same) {
        combo->clear();
        for (const auto& item : items) combo->addItem(FromBytes(item));
    }
    combo->setCurrentIndex(index);
}

void ReadOnlyOutput(QPlainTextEdit* box) {
    box->setReadOnly(true);
    box->setTabChangesFocus(true);
    // Has to follow setReadOnly, which sets the interaction flags itself and would replace these.
    box->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
}

// Scrolls only where the screen is too small for the whole roller: it asks for all its
// contents' room.
class WholeScrollArea : public QScrollArea {
public:
    using QScrollArea::QScrollArea;
    // QScrollArea limits its own hint to a size based on the font, which would open the roller
    // with scroll bars. This one returns the content's full hint plus the frame on both sides:
    // content of 300 by 200 with a frame of 1 gives 302 by 202.
    QSize sizeHint() const override {
        const int frame = 2 * frameWidth();
        return (widget() ? widget()->sizeHint() : QSize()) + QSize(frame, frame);
    }
};

QPushButton* Button(const QString& caption, const QString& name, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

}  // namespace

// The desk is kept by reference and used again in the destructor, so it must outlive the window.
RollerWindow::RollerWindow(DeskEntry& desk, QWidget* parent) : QMainWindow(parent), desk_(desk) {
    setObjectName("srdr");
    setWindowTitle("SR Dice Roller");
    // A title bar without minimise or maximise. Its close box does what "Done" does, so that a
    // screen too small for the whole window can still leave it.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                   Qt::WindowCloseButtonHint);
    // Comes before the observer and the first Render, since both lead to widget pointers that are
    // filled here.
    Build();
    CloseOnEscape(this, [this] { hide(); });  // as Done
    observer_ = desk_.Observe([this](const Changes& changes) {
        if (!changes.DrawRoller()) return;
        // Hidden, the window waits: the recoil of every combatant shown reaches the roller.
        if (isVisible())
            Render();
        else
            stale_ = true;
    });
    // The observer hears only of later changes, so the present form is drawn here. It also goes
    // before the resize, because the texts and list entries count towards the size hint.
    Render();
    // Opens at the size its contents ask for; smaller (a small screen, a large scale) it scrolls.
    resize(sizeHint());
    ApplyAccessibleNames(this, RollerNames());
}

// Creates the menu, the tab pages and the right column, and connects them. Pages are made without
// a parent, as addTab takes ownership of them; in the same way the scroll area takes over the
// central widget.
void RollerWindow::Build() {
    auto* menu = menuBar()->addMenu("&Shortcuts");
    menu->setObjectName("mnuShortcuts");
    auto* numDice = menu->addAction("&Number of Dice");
    numDice->setObjectName("NumDice");
    numDice->setShortcut(QKeySequence("Ctrl+N"));
    auto* targNum = menu->addAction("&Target Number");
    targNum->setObjectName("TargNum");
    targNum->setShortcut(QKeySequence("Ctrl+T"));
    auto* roll = menu->addAction("&Roll");
    roll->setObjectName("mnuRoll");
    roll->setShortcut(QKeySequence("Ctrl+R"));
    auto* about = menu->addAction("&About");
    about->setObjectName("mnuAbout");

    auto* central = new QWidget(this);
    central->setObjectName("srdrClient");
    auto* outer = new QVBoxLayout(central);
    auto* top = new QHBoxLayout;
    lblName_ = new QLabel(central);
    lblName_->setObjectName("lblName");
    lblSkill_ = new QLabel(central);
    lblSkill_->setObjectName("lblSkill");
    QFont bold = lblName_->font();
    bold.setBold(true);
    lblName_->setFont(bold);
    lblSkill_->setFont(bold);
    top->addWidget(lblName_, 1);
    top->addWidget(lblSkill_, 1);
    outer->addLayout(top);

    auto* body = new QHBoxLayout;
    tabTest_ = new QTabWidget(central);
    tabTest_->setObjectName("tabTest");
    tabTest_->setUsesScrollButtons(false);  // all six tabs in sight
    // The order of the addTab calls must match RollerTab, because the tab index is sent to the
    // desk as it is and the form's tabTest is used as an index in Render. The damage page, for
    // example, is added third and so has index 2, which is kDamageTab.
    tabTest_->addTab(BuildRangedPage(), kRollerTabTitles[0]);
    tabTest_->addTab(BuildMeleePage(), kRollerTabTitles[1]);
    tabTest_->addTab(BuildDamagePage(), kRollerTabTitles[2]);
    tabTest_->addTab(BuildSkillPage(), kRollerTabTitles[3]);
    tabTest_->addTab(BuildPercepPage(), kRollerTabTitles[4]);
    auto* magic = new QWidget;
    magic->setObjectName("pageMagic");
    tabTest_->addTab(magic, kRollerTabTitles[5]);
    body->addWidget(tabTest_, 1);
    body->addWidget(BuildRightColumn());
    outer->addLayout(body);
    auto* scroll = new WholeScrollArea(this);
    scroll->setObjectName("srdrScroll");
    scroll->setFrameShape(QFrame::NoFrame);
    // Lets the contents grow when the window is made larger; without it they would keep their own
    // size and leave the rest empty.
    scroll->setWidgetResizable(true);
    scroll->setWidget(central);
    setCentralWidget(scroll);

    // Connected only after the tabs are added: the first addTab makes tab 0 current and emits
    // currentChanged, which would otherwise reach the desk as a tab chosen by the user. Unlike the
    // signals used for the other controls, this one also fires when code changes the tab, so
    // Render has to block it.
    connect(tabTest_, &QTabWidget::currentChanged, this, [this](int i) {
        desk_.Do({Act::RollerTab, i});
    });
    // Moving the focus this way raises FocusIn like a click does, so a box that selects its text
    // on focus does so here too and typing replaces the old number.
    connect(numDice, &QAction::triggered, this, [this] { txtNumDice_->setFocus(); });
    connect(targNum, &QAction::triggered, this, [this] { txtTargetNum_->setFocus(); });
    connect(roll, &QAction::triggered, this, [this] { desk_.Do({Act::RollerRoll}); });
    connect(about, &QAction::triggered, this, [this] {
        AboutDialog box("Tarnwick", "About Tarnwick", this);
        box.exec();
    });
}

// Only registers the box; the selecting is done in eventFilter when FocusIn arrives.
void RollerWindow::SelectAllOnFocus(QLineEdit* edit) { edit->installEventFilter(this); }

// Makes the box for one modifier and stores it under its number, where Render looks it up. Render
// uses the pointer of every box for which RVarExists holds without testing it, so one of the pages
// must create each of them: 0 to 12 on Ranged, 14 to 23 on Melee, 25 and 26 on Damage.
QLineEdit* RollerWindow::ModifierBox(int box, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(Name("txtRVar", box));
    edit->setFixedWidth(kBoxWidth);
    edit->setAlignment(Qt::AlignRight);
    txtRVar_[static_cast<size_t>(box)] = edit;
    SelectAllOnFocus(edit);
    connect(edit, &QLineEdit::textEdited, this, [this, box](const QString& t) {
        desk_.Do({Act::RollerModifier, box, 0, ToBytes(t)});
    });
    return edit;
}

// Makes the caption for a box from its row in kModifierCaptions, or returns nullptr if it has no
// row. The page builders lay out the result without testing it, so each box they ask for needs a
// row there.
QLabel* RollerWindow::CaptionFor(int box, QWidget* parent) {
    for (const auto& c : kModifierCaptions) {
        if (c.box != box) continue;
        auto* label = new QLabel(c.caption, parent);
        // Tests the first character, so a caption without its own name must hold an empty string,
        // not a null pointer. It is then named by number, such as "lblRVar_4" for box 4.
        label->setObjectName(*c.control ? QString(c.control) : Name("lblRVar", box));
        // Only clickable captions get the event filter, so a press on another caption never
        // reaches the code that sends RollerCaption.
        if (CaptionClickable(box)) {
            label->setCursor(Qt::PointingHandCursor);
            label->installEventFilter(this);
        }
        // Stored for captions that cannot be clicked as well, because Render sets the strike-out
        // through this array.
        captions_[static_cast<size_t>(box)] = label;
        return label;
    }
    return nullptr;
}

// Makes a text box that reports each edit under its RollerText value, sent as an int. The result
// box is a different widget made in BuildRightColumn, so RollerText::Result is not sent from here.
QLineEdit* RollerWindow::TextBox(const char* name, RollerText which, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setFixedWidth(kBoxWidth);
    edit->setAlignment(Qt::AlignRight);
    if (Roller::SelectsAllOnFocus(which)) SelectAllOnFocus(edit);
    connect(edit, &QLineEdit::textEdited, this, [this, which](const QString& t) {
        desk_.Do({Act::RollerText, static_cast<int>(which), 0, ToBytes(t)});
    });
    return edit;
}

QWidget* RollerWindow::BuildRangedPage() {
    auto* page = new QWidget;
    page->setObjectName("pageRanged");
    auto* grid = new QGridLayout(page);
    int row = 0;
    // Box n stands in row n, with lists in place of captions at rows 2 and 6. The loop leaves row
    // at 13, so the total takes row 13, the Zero button row 14, and the stretch goes to row 15 to
    // keep everything at the top.
    for (int box = 0; box <= 12; ++box, ++row) {
        QWidget* left = nullptr;
        if (box == 2) {
            cmbVisability_ = new QComboBox(page);
            cmbVisability_->setObjectName("cmbVisability");
            // activated fires only when the user picks an entry, even the one already chosen, and
            // not when Render sets the index. The 0 sent with it means the Ranged list.
            connect(cmbVisability_, &QComboBox::activated, this, [this](int i) {
                desk_.Do({Act::RollerVisibility, 0, i});
            });
            left = cmbVisability_;
        } else if (box == 6) {
            cmbAttackerMove_ = new QComboBox(page);
            cmbAttackerMove_->setObjectName("cmbAttackerMove");
            connect(cmbAttackerMove_, &QComboBox::activated, this, [this](int i) {
                desk_.Do({Act::RollerAttackerMove, i});
            });
            left = cmbAttackerMove_;
        } else {
            left = CaptionFor(box, page);
        }
        grid->addWidget(left, row, 0);
        grid->addWidget(ModifierBox(box, page), row, 1);
    }
    auto* total = new QLabel("Total", page);
    total->setObjectName("lblRangeTotal");
    total->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtRangeTargetNumber_ = TextBox("txtRangeTargetNumber", RollerText::RangeTargetNumber, page);
    grid->addWidget(total, row, 0);
    grid->addWidget(txtRangeTargetNumber_, row++, 1);
    auto* zero = Button("Zero", Name("cmdZero", 0), page);
    // The number tells the three Zero buttons apart: 0 on Ranged, 1 on Melee, 2 on Damage.
    connect(zero, &QPushButton::clicked, this, [this] { desk_.Do({Act::RollerZero, 0}); });
    grid->addWidget(zero, row, 0, 1, 2, Qt::AlignLeft);
    grid->setRowStretch(row + 1, 1);
    return page;
}

QWidget* RollerWindow::BuildMeleePage() {
    auto* page = new QWidget;
    page->setObjectName("pageMelee");
    auto* grid = new QGridLayout(page);
    int row = 0;
    // Ten boxes fill rows 0 to 9, so the row is the box number less 14 and the list for box 17
    // stands in row 3. The total then takes row 10 and the Zero button row 11.
    for (int box = 14; box <= 23; ++box, ++row) {
        QWidget* left = nullptr;
        if (box == 17) {
            cmbVisability2_ = new QComboBox(page);
            cmbVisability2_->setObjectName("cmbVisability2");
            connect(cmbVisability2_, &QComboBox::activated, this, [this](int i) {
                // The same Act as the Ranged list, with 1 for Melee. Both lists show the same
                // names, but the form keeps a separate choice for each.
                desk_.Do({Act::RollerVisibility, 1, i});
            });
            left = cmbVisability2_;
        } else {
            left = CaptionFor(box, page);
        }
        grid->addWidget(left, row, 0);
        grid->addWidget(ModifierBox(box, page), row, 1);
    }
    auto* total = new QLabel("TOTAL", page);
    total->setObjectName("lblMeleeTotal");
    total->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtMeleeNumber_ = TextBox("txtMeleeNumber", RollerText::MeleeNumber, page);
    grid->addWidget(total, row, 0);
    grid->addWidget(txtMeleeNumber_, row++, 1);
    auto* zero = Button("Zero", Name("cmdZero", 1), page);
    connect(zero, &QPushButton::clicked, this, [this] { desk_.Do({Act::RollerZero, 1}); });
    grid->addWidget(zero, row, 0, 1, 2, Qt::AlignLeft);
    grid->setRowStretch(row + 1, 1);
    return page;
}

QWidget* RollerWindow::BuildDamagePage() {
    auto* page = new QWidget;
    page->setObjectName("pageDamage");
    auto* layout = new QVBoxLayout(page);

    auto* codes = new QGridLayout;
    auto* damLabel = new QLabel("Damage Code", page);
    damLabel->setObjectName("lblDamCode");
    txtDamCode_ = TextBox("txtDamCode", RollerText::DamCode, page);
    // Replaces the width that TextBox has just set.
    txtDamCode_->setFixedWidth(kBoxWidth * 2);
    auto* lastLabel = new QLabel("Last Num of Succ.", page);
    lastLabel->setObjectName("lblLastSuccesses");
    txtLastSuccesses_ = TextBox("txtLastSuccesses", RollerText::LastSuccesses, page);
    codes->addWidget(damLabel, 0, 0);
    codes->addWidget(lastLabel, 0, 1);
    codes->addWidget(txtDamCode_, 1, 0);
    codes->addWidget(txtLastSuccesses_, 1, 1);
    layout->addLayout(codes);

    auto* dodge = new QGroupBox("Dodge", page);
    dodge->setObjectName("frmDodge");
    auto* dg = new QGridLayout(dodge);
    dg->addWidget(CaptionFor(25, dodge), 0, 0);
    dg->addWidget(ModifierBox(25, dodge), 0, 1);
    dg->addWidget(CaptionFor(26, dodge), 1, 0);
    dg->addWidget(ModifierBox(26, dodge), 1, 1);
    auto* dodgeSet = Button("Set ->", "cmdDodgeSet", dodge);
    connect(dodgeSet, &QPushButton::clicked, this, [this] { desk_.Do({Act::RollerDodgeSet}); });
    dg->addWidget(dodgeSet, 2, 1);
    layout->addWidget(dodge);

    auto* bodyTest = new QGroupBox("Body Test", page);
    bodyTest->setObjectName("frmBodyTest");
    auto* bg = new QGridLayout(bodyTest);
    // Radio buttons with the same parent exclude each other, so both armor buttons must be
    // children of this group box. Their clicks send 1 for BAL and 0 for IMP, matching optArmorBAL
    // in the form.
    optArmorBAL_ = new QRadioButton("BAL Armor", bodyTest);
    optArmorBAL_->setObjectName("optArmorBAL");
    optArmorIMP_ = new QRadioButton("IMP Armor", bodyTest);
    optArmorIMP_->setObjectName("optArmorIMP");
    connect(optArmorBAL_, &QRadioButton::clicked, this, [this] {
        desk_.Do({Act::RollerArmor, 1});
    });
    connect(optArmorIMP_, &QRadioButton::clicked, this, [this] {
        desk_.Do({Act::RollerArmor, 0});
    });
    lblArmorBAL_ = new QLabel(bodyTest);
    lblArmorBAL_->setObjectName("lblArmorBAL");
    lblArmorIMP_ = new QLabel(bodyTest);
    lblArmorIMP_->setObjectName("lblArmorIMP");
    lblBody_ = new QLabel(bodyTest);
    lblBody_->setObjectName("lblBody");
    auto* bodySet = Button("Set ->", "cmdBodySet", bodyTest);
    connect(bodySet, &QPushButton::clicked, this, [this] { desk_.Do({Act::RollerBodySet}); });
    bg->addWidget(optArmorBAL_, 0, 0);
    bg->addWidget(lblArmorBAL_, 0, 1);
    bg->addWidget(optArmorIMP_, 1, 0);
    bg->addWidget(lblArmorIMP_, 1, 1);
    bg->addWidget(lblBody_, 2, 1);
    bg->addWidget(bodySet, 3, 1);
    layout->addWidget(bodyTest);

    auto* zero = Button("Zero", Name("cmdZero", 2), page);
    connect(zero, &QPushButton::clicked, this, [this] { desk_.Do({Act::RollerZero, 2}); });
    layout->addWidget(zero, 0, Qt::AlignLeft);
    layout->addStretch(1);
    return page;
}

QWidget* RollerWindow::BuildSkillPage() {
    auto* page = new QWidget;
    page->setObjectName("pageSkill");
    auto* layout = new QVBoxLayout(page);
    auto* table = new QGroupBox("Difficulty Number Table", page);
    table->setObjectName("frmSkillSet");
    auto* tl = new QVBoxLayout(table);
    // Button i stands for row i of kDifficulties; the same number goes to the desk on a click and
    // comes back as optDifficulty in Render. The form's starting value 2 therefore checks the
    // third button.
    for (int i = 0; i < static_cast<int>(kDifficulties.size()); ++i) {
        auto* opt = new QRadioButton(kDifficulties[static_cast<size_t>(i)].caption, table);
        opt->setObjectName(Name("optDifficulty", i));
        connect(opt, &QRadioButton::clicked, this, [this, i] {
            desk_.Do({Act::RollerDifficulty, i});
        });
        optDifficulty_[static_cast<size_t>(i)] = opt;
        tl->addWidget(opt);
    }
    layout->addWidget(table);

    auto* legend = new QGridLayout;
    const char* const rows[4][3] = {{"Default to:", "Target Num Mod", "Dice Pool"},
                                    {"SPEC", "+3", "=1/2 Spec. Base Skill"},
                                    {"SKILL", "+2", "=1/2 Base Skill"},
                                    {"ATTR", "+4", "No Pool Dice"}};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c) {
            auto* l = new QLabel(rows[r][c], page);
            // Numbers the cells row by row, three to a row: the "+2" beside "SKILL" is in row 2,
            // column 1, and becomes "lblDefault_7".
            l->setObjectName(QString("lblDefault_%1").arg(r * 3 + c));
            legend->addWidget(l, r, c);
        }
    layout->addLayout(legend);
    layout->addStretch(1);
    return page;
}

QWidget* RollerWindow::BuildPercepPage() {
    auto* page = new QWidget;
    page->setObjectName("pagePercep");
    auto* layout = new QVBoxLayout(page);
    auto* senses = new QTabWidget(page);
    senses->setObjectName("tabPercep");
    for (const char* title : kPercepTabTitles) {
        auto* sense = new QWidget;
        sense->setObjectName(QString("pagePercep%1").arg(title));
        senses->addTab(sense, title);
    }
    auto* list = new QComboBox(page);
    list->setObjectName("cmbPercep");
    layout->addWidget(senses, 1);
    layout->addWidget(list);
    return page;
}

QWidget* RollerWindow::BuildRightColumn() {
    auto* column = new QWidget;
    column->setObjectName("srdrRoll");
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);

    // Adds a "+" and a "-" button in columns 1 and 2, between the text box in column 0 and the
    // caption in column 3. The index sent is 0 for "+" and 1 for "-", as the roller's plus and
    // minus commands expect. The inner lambda copies press and i because it runs long after this
    // function has returned.
    auto plusMinus = [this](QGridLayout* g, int row, const char* base, QWidget* parent, Act press) {
        for (int i = 0; i < 2; ++i) {
            auto* b = Button(i == 0 ? "+" : "-", Name(base, i), parent);
            b->setFixedWidth(28);
            connect(b, &QPushButton::clicked, this, [this, press, i] { desk_.Do({press, i}); });
            g->addWidget(b, row, 1 + i);
        }
    };

    // The ampersand gives Alt+N, which moves the focus into this group; the menu's Ctrl+N goes
    // straight to the number box.
    auto* dice = new QGroupBox("&Number of Dice", column);
    dice->setObjectName("frmNumDice");
    auto* dg = new QGridLayout(dice);
    txtNumDice_ = TextBox("txtNumDice", RollerText::NumDice, dice);
    dg->addWidget(txtNumDice_, 0, 0);
    plusMinus(dg, 0, "cmdDicePlusMinus", dice, Act::RollerDice);
    auto* gm1 = new QLabel("GM Adjust", dice);
    gm1->setObjectName("lblGMAdjustDice");
    dg->addWidget(gm1, 0, 3);
    txtCPx_ = TextBox("txtCPx", RollerText::CPx, dice);
    txtCPx_->setToolTip("Combat Pool Adjustment");
    dg->addWidget(txtCPx_, 1, 0);
    plusMinus(dg, 1, "cmdCPplusMinus", dice, Act::RollerCP);
    auto* cpLabel = new QLabel("CP Adjust", dice);
    cpLabel->setObjectName("lblCPAdjust");
    cpLabel->setToolTip("Combat Pool Adjustment");
    dg->addWidget(cpLabel, 1, 3);
    layout->addWidget(dice);

    auto* target = new QGroupBox("&Target Number", column);
    target->setObjectName("frmTargetNum");
    auto* tg = new QGridLayout(target);
    txtTargetNum_ = TextBox("txtTargetNum", RollerText::TargetNum, target);
    tg->addWidget(txtTargetNum_, 0, 0);
    plusMinus(tg, 0, "cmdTargetPlusMinus", target, Act::RollerTarget);
    auto* gm2 = new QLabel("GM Adjust", target);
    gm2->setObjectName("lblGMAdjustTarget");
    tg->addWidget(gm2, 0, 3);
    layout->addWidget(target);

    // The odds of the two boxes, before the roll.
    auto oddsLabel = [layout, column](QLabel*& label, const char* name) {
        // label refers to the window's own member, so this assignment is what gives Render its
        // pointer.
        label = new QLabel(column);
        label->setObjectName(name);
        layout->addWidget(label);
    };
    oddsLabel(lblOddsAny_, "lblOddsAny");
    oddsLabel(lblOddsMean_, "lblOddsMean");
    oddsLabel(lblOddsOne_, "lblOddsOne");
    picOdds_ = new OddsWidget(column);
    layout->addWidget(picOdds_);

    txtResult_ = new QPlainTextEdit(column);
    txtResult_->setObjectName("txtResult");
    // Always on, so the width left for the text does not change when a longer result needs
    // scrolling.
    txtResult_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtResult_->setFixedHeight(90);
    // The roll's output: read and selected by keyboard, never typed into, and Tab leaves it.
    ReadOnlyOutput(txtResult_);
    layout->addWidget(txtResult_);

    auto* rollButton = Button("&Roll", "cmdRoll", column);
    connect(rollButton, &QPushButton::clicked, this, [this] { desk_.Do({Act::RollerRoll}); });
    layout->addWidget(rollButton);

    auto* results = new QGridLayout;
    auto* highLabel = new QLabel("High Number", column);
    highLabel->setObjectName("lblHighNumber");
    auto* successLabel = new QLabel("Successes", column);
    successLabel->setObjectName("lblSuccess");
    txtHighNumber_ = TextBox("txtHighNumber", RollerText::HighNumber, column);
    txtSuccess_ = TextBox("txtSuccess", RollerText::Success, column);
    // Read-only boxes emit no textEdited, so the connection made in TextBox stays silent for these
    // two; only Render changes them.
    txtHighNumber_->setReadOnly(true);
    txtSuccess_->setReadOnly(true);
    results->addWidget(highLabel, 0, 0);
    results->addWidget(successLabel, 0, 1);
    results->addWidget(txtHighNumber_, 1, 0);
    results->addWidget(txtSuccess_, 1, 1);
    layout->addLayout(results);

    lblRuleOfOne_ = new QLabel("Rule of One!", column);
    lblRuleOfOne_->setObjectName("lblRuleOfOne");
    lblRuleOfOne_->setStyleSheet("color: rgb(255, 0, 0); font-weight: bold;");
    // Hidden while it does not apply, without the column changing its size.
    QSizePolicy keep = lblRuleOfOne_->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    lblRuleOfOne_->setSizePolicy(keep);
    layout->addWidget(lblRuleOfOne_);

    auto* done = Button("Done", "cmdHide", column);
    connect(done, &QPushButton::clicked, this, [this] { hide(); });
    layout->addWidget(done);
    layout->addStretch(1);
    return column;
}

// Copies the whole form into the widgets, whatever part of it has changed. Where rewriting equal
// content would disturb the user or cost a new layout, the value is compared first.
void RollerWindow::Render() {
    if (!tabTest_) return;
    stale_ = false;
    const RollerForm& f = Form();
    std::vector<QObject*> widgets = {tabTest_,   cmbVisability_, cmbVisability2_, cmbAttackerMove_,
                                     txtResult_, optArmorBAL_,   optArmorIMP_};
    // Each blocker silences its widget until this function returns. The tab widget needs it most:
    // if the form moves from tab 0 to 2, setCurrentIndex would emit currentChanged(2) and send
    // RollerTab to the desk from inside the drawing. The page still switches, because the tab
    // widget's inner parts are not blocked.
    std::vector<QSignalBlocker> blockers;
    blockers.reserve(widgets.size());
    for (QObject* w : widgets) blockers.emplace_back(w);

    Show(lblName_, f.lblName);
    Show(lblSkill_, f.lblSkill);
    tabTest_->setCurrentIndex(f.tabTest);

    for (int box = 0; box < kRVarCount; ++box) {
        // Numbers 13 and 24 have no box, so their entries in txtRVar_ are never filled.
        if (!RVarExists(box)) continue;
        Show(txtRVar_[static_cast<size_t>(box)], f.txtRVar[static_cast<size_t>(box)]);
        // Boxes 2, 6 and 17 have a list beside them and no caption, so their pointer is null here.
        if (QLabel* caption = captions_[static_cast<size_t>(box)]) {
            QFont font = caption->font();
            // Setting a font makes the label lay itself out again, so it is done only when the
            // strike-out really changes.
            if (font.strikeOut() != f.captionStruck[static_cast<size_t>(box)]) {
                font.setStrikeOut(f.captionStruck[static_cast<size_t>(box)]);
                caption->setFont(font);
            }
        }
    }
    Show(txtRangeTargetNumber_, f.txtRangeTargetNumber);
    Show(txtMeleeNumber_, f.txtMeleeNumber);
    ShowItems(cmbVisability_, f.cmbVisability, f.cmbVisabilityIndex);
    ShowItems(cmbVisability2_, f.cmbVisability, f.cmbVisability2Index);
    ShowItems(cmbAttackerMove_, f.cmbAttackerMove, f.cmbAttackerMoveIndex);

    Show(txtDamCode_, f.txtDamCode);
    Show(txtLastSuccesses_, f.txtLastSuccesses);
    // Both calls are needed. Qt ignores unchecking the checked button of an exclusive pair, so in
    // a change from BAL to IMP the first call does nothing and the second checks IMP, which
    // unchecks BAL. In the other direction the first call does all the work.
    optArmorBAL_->setChecked(f.optArmorBAL);
    optArmorIMP_->setChecked(!f.optArmorBAL);
    Show(lblArmorBAL_, f.lblArmorBAL);
    Show(lblArmorIMP_, f.lblArmorIMP);
    Show(lblBody_, f.lblBody);
    // Checking one button unchecks the others in the group. An index outside the table leaves the
    // buttons as they are.
    if (f.optDifficulty >= 0 && f.optDifficulty < static_cast<int>(optDifficulty_.size()))
        optDifficulty_[static_cast<size_t>(f.optDifficulty)]->setChecked(true);

    Show(txtNumDice_, f.txtNumDice);
    Show(txtTargetNum_, f.txtTargetNum);
    Show(lblOddsAny_, f.odds.lblOddsAny);
    Show(lblOddsMean_, f.odds.lblOddsMean);
    Show(lblOddsOne_, f.odds.lblOddsOne);
    picOdds_->SetBars(f.odds.picOdds);
    Show(txtCPx_, f.txtCPx);
    // setPlainText drops the selection and returns to the top, so an unchanged result is left
    // alone while the user reads or copies it.
    if (txtResult_->toPlainText() != FromBytes(f.txtResult))
        txtResult_->setPlainText(FromBytes(f.txtResult));
    Show(txtSuccess_, f.txtSuccess);
    Show(txtHighNumber_, f.txtHighNumber);
    lblRuleOfOne_->setVisible(f.lblRuleOfOneVisible);
}

// The observer's callback holds this pointer, so it must be withdrawn before the window is gone.
RollerWindow::~RollerWindow() { desk_.Unobserve(observer_); }

void RollerWindow::showEvent(QShowEvent* event) {
    // Catches up on changes reported while the window was hidden, before it is seen.
    if (stale_) Render();
    QMainWindow::showEvent(event);
}

// Centres the window the first time only, so later calls leave it where the user moved it. If it
// is already open, raise and activateWindow bring it to the front.
void RollerWindow::ShowRoller() {
    if (!shownOnce_) {
        shownOnce_ = true;
        if (QScreen* s = screen()) {
            QRect area = s->availableGeometry();
            // Works from the size set in the constructor. A window of 600 by 500 on a free area of
            // 1920 by 1040 starting at 0,0 has its centre at 959,519 and so goes to 659,269.
            move(area.center() - QPoint(width() / 2, height() / 2));
        }
    }
    show();
    raise();
    activateWindow();
}

void RollerWindow::CloseForExit() {
    // Must be set before close, which runs closeEvent before it returns; otherwise the window
    // would only hide and refuse to close.
    exiting_ = true;
    close();
}

void RollerWindow::closeEvent(QCloseEvent* event) {
    if (exiting_) {
        event->accept();
    } else {
        // A close box the window manager draws anyway does what "Done" does.
        event->ignore();
        hide();
    }
}

// Serves two kinds of watched widget: line edits that select their text on focus, and captions
// that act as buttons. Focus events are passed on after the selection is scheduled, so the box
// still handles them normally.
bool RollerWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        if (auto* edit = qobject_cast<QLineEdit*>(watched)) {
            // After the click that gave the focus has placed its cursor.
            QTimer::singleShot(0, edit, [edit] { edit->selectAll(); });
        }
    } else if (event->type() == QEvent::MouseButtonPress) {
        // Finds the box number by comparing pointers. Entries without a caption are null and never
        // match, and a press in a line edit runs through the loop without a match and goes on as
        // usual.
        for (int box = 0; box < kRVarCount; ++box) {
            if (captions_[static_cast<size_t>(box)] == watched) {
                if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
                    desk_.Do({Act::RollerCaption, box});
                // A press on a caption ends here whichever button was used, but only the left one
                // sends the Act.
                return true;
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

}  // namespace tw
