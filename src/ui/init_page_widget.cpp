/*
 * Builds the initiative page of the detail panes and keeps it in step with the page form. Data
 * runs in a loop: a user's edit, click or selection goes to the desk as an action, and Render
 * copies the form's values back into the controls. The widget makes no rule decisions and changes
 * nothing in the form itself. Render must therefore not trigger the handlers that send actions,
 * which is why it works behind signal blockers.
 */
#include "ui/init_page_widget.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include "desk/desk_entry.h"
#include "desk/pane_view_widget.h"
#include "qt/qt_text.h"
#include "ui/name_page_widget.h"

namespace tw {

namespace {

// Writes only when the text differs, because setText moves the cursor to the end and drops the
// selection, which would disturb someone typing in the middle of the box.
void SetText(QLineEdit* box, const std::string& text) {
    QString value = FromBytes(text);
    if (box->text() != value) box->setText(value);
}

}  // namespace

InitPageWidget::InitPageWidget(const InitPageForm& form, DeskEntry& desk, QWidget* parent)
    : QWidget(parent), form_(form), desk_(desk) {
    auto* l = new QGridLayout(this);
    name_ = NameLabel("lblNameX", this);
    l->addWidget(name_, 0, 0, 1, 3);
    auto heading = [this](const char* text) { return new QLabel(text, this); };
    l->addWidget(heading("Natural"), 1, 1);
    l->addWidget(heading("Augmented"), 1, 2);
    l->addWidget(heading("Reaction"), 2, 0);
    l->addWidget(heading("Initiative Dice"), 3, 0);
    // Index 0 is the Natural column and 1 the Augmented one; the same index travels in the action,
    // so typing in txtReac_1 sends TypeReac with 1.
    for (int i = 0; i < 2; ++i) {
        reac_[i] = new QLineEdit(this);
        reac_[i]->setObjectName(QString("txtReac_%1").arg(i));
        init_[i] = new QLineEdit(this);
        init_[i]->setObjectName(QString("txtInit_%1").arg(i));
        l->addWidget(reac_[i], 2, 1 + i);
        l->addWidget(init_[i], 3, 1 + i);
        // textEdited fires for user input only, not for setText, so a refresh is not sent back as
        // typing.
        connect(reac_[i], &QLineEdit::textEdited, this, [this, i](const QString& t) {
            desk_.Do({Act::TypeReac, i, 0, ToBytes(t)});
        });
        connect(init_[i], &QLineEdit::textEdited, this, [this, i](const QString& t) {
            desk_.Do({Act::TypeInit, i, 0, ToBytes(t)});
        });
    }
    l->addWidget(heading("Rolled Result (No Modifiers)"), 4, 0);
    rrslt_ = new QLineEdit(this);
    rrslt_->setObjectName("txtRRSLT");
    l->addWidget(rrslt_, 4, 1);
    connect(rrslt_, &QLineEdit::textEdited, this, [this](const QString& t) {
        desk_.Do({Act::TypeRRSLT, 0, 0, ToBytes(t)});
    });
    auto* modes = new QHBoxLayout;
    const char* modeNames[2] = {"Physical", "Astral"};
    for (int i = 0; i < 2; ++i) {
        mode_[i] = new QRadioButton(modeNames[i], this);
        mode_[i]->setObjectName(QString("optInitMode_%1").arg(i));
        modes->addWidget(mode_[i]);
        // clicked, unlike toggled, is not emitted by setChecked, so showing the mode sends no
        // action.
        connect(mode_[i], &QRadioButton::clicked, this, [this, i] {
            desk_.Do({Act::InitMode, i});
        });
    }
    l->addLayout(modes, 5, 0, 1, 3);
    auto* buttons = new QHBoxLayout;
    auto* apply = new QPushButton("Apply", this);
    apply->setObjectName("cmdApply");
    auto* cancel = new QPushButton("Cancel", this);
    cancel->setObjectName("cmdCancel");
    auto* reroll = new QPushButton("Reroll me", this);
    reroll->setObjectName("cmdReRoll");
    for (QPushButton* b : {apply, cancel, reroll}) buttons->addWidget(b);
    connect(apply, &QPushButton::clicked, this, [this] { desk_.Do({Act::InitApply}); });
    connect(cancel, &QPushButton::clicked, this, [this] { desk_.Do({Act::InitCancel}); });
    connect(reroll, &QPushButton::clicked, this, [this] { desk_.Do({Act::InitReRollMe}); });
    l->addLayout(buttons, 6, 0, 1, 3);
    auto* physical = new QLabel("Physical = Augmented Initiative (D6) + Augmented Reaction", this);
    physical->setObjectName("lblPhysicalNote");
    auto* astral = new QLabel("Astral = Natural Initiative (D6) + Natural Reaction + 20", this);
    astral->setObjectName("lblAstralNote");
    l->addWidget(physical, 7, 0, 1, 3);
    l->addWidget(astral, 8, 0, 1, 3);
    auto* effectsLabel = new QLabel("Effects", this);
    l->addWidget(effectsLabel, 9, 0);
    effects_ = new QListWidget(this);
    effects_->setObjectName("lstEffects");
    // Caps the list at five text lines, e.g. 80 pixels for a font height of 16; longer lists
    // scroll.
    effects_->setMaximumHeight(effects_->fontMetrics().height() * 5);
    effectsLabel->setBuddy(effects_);
    l->addWidget(effects_, 10, 0, 1, 2);
    connect(effects_, &QListWidget::currentRowChanged, this, [this](int row) {
        desk_.Do({Act::SelectEffect, row});
    });
    removeEffect_ = new QPushButton("Remove", this);
    removeEffect_->setObjectName("cmdRemoveEffect");
    l->addWidget(removeEffect_, 10, 2, Qt::AlignTop);
    // Carries no row, so the effect meant has to be known from the earlier SelectEffect.
    connect(removeEffect_, &QPushButton::clicked, this, [this] { desk_.Do({Act::RemoveEffect}); });
    l->setRowStretch(11, 1);
    // Comes last because Render dereferences every control stored above.
    new PaneView(this, desk_, kPaneInitiative, [this] { Render(); });
}

void InitPageWidget::Render() {
    const InitPageForm& page = form_;
    name_->setText(FromBytes(page.lblName));
    {
        QSignalBlocker b0(reac_[0]), b1(reac_[1]), b2(init_[0]), b3(init_[1]), b4(rrslt_);
        for (int i = 0; i < 2; ++i) {
            SetText(reac_[i], page.txtReac[i]);
            SetText(init_[i], page.txtInit[i]);
        }
        SetText(rrslt_, page.txtRRSLT);
    }
    for (int i = 0; i < 2; ++i) {
        QSignalBlocker b(mode_[i]);
        // Buttons under one parent exclude each other, and Qt ignores unchecking the checked one.
        // Going from 0 to 1, the first pass has no effect and the second checks button 1, which
        // releases button 0.
        mode_[i]->setChecked(page.optInitMode == i);
    }
    {
        // Both clear and setCurrentRow can emit currentRowChanged, which would send SelectEffect
        // in the middle of a refresh.
        QSignalBlocker b(effects_);
        QStringList rows;
        for (const std::string& line : page.lstEffects) rows << FromBytes(line);
        QStringList shown;
        for (int i = 0; i < effects_->count(); ++i) shown << effects_->item(i)->text();
        // Rebuilds only when the lines or their order changed, so an unchanged list keeps its
        // items and scroll position.
        if (shown != rows) {
            effects_->clear();
            effects_->addItems(rows);
        }
        // Must follow the rebuild, since clear loses the current row; an index of -1 leaves no row
        // current.
        if (effects_->currentRow() != page.lstEffectsIndex)
            effects_->setCurrentRow(page.lstEffectsIndex);
    }
    removeEffect_->setEnabled(page.lstEffectsIndex >= 0);
}

}  // namespace tw
