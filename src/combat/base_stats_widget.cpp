/*
 * Builds the controls of the page once, in the constructor, and refills them from the forms in
 * Render. User input goes the other way: each click or keystroke becomes an action passed to
 * desk_.Do, and the widget changes no form itself. Slot 0 is the primary weapon and slot 1 the
 * secondary; that index runs through the widget arrays, the object names and the actions. Render
 * must not look like user input, so the handlers listen to signals that a programmed change does
 * not send.
 */
#include "combat/base_stats_widget.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "combat/weapon_forms.h"
#include "desk/desk_entry.h"
#include "desk/pane_view_widget.h"
#include "qt/qt_text.h"

namespace tw {

namespace {

// The label starts without text, since Render supplies it; the object name lets findChild reach
// it.
QLabel* MakeLabel(const QString& name, QWidget* parent, const QString& tip = {}) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    if (!tip.isEmpty()) label->setToolTip(tip);
    return label;
}

// A fixed bold caption that Render does not touch. The font is changed in a copy and set back,
// because font() gives read-only access.
QLabel* Heading(const QString& text, QWidget* parent, const QString& tip = {}) {
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    if (!tip.isEmpty()) label->setToolTip(tip);
    return label;
}

// Short forms for the narrow columns; the tooltip shows the entry of kRangeCaptions with the same
// index.
const char* const kRangeHeadings[4] = {"Short", "Med.", "Long", "Extr."};

struct PoolSpec {
    const char* box;
    const char* caption;
    const char* tip;
    const char* plusName;
    const char* minusName;
    PoolButton plus, minus;
};
// The row number is the pool index sent with Act::TypePool and passed to PoolText in Render, so
// changing the order here alone would show and store a pool in the wrong box.
const PoolSpec kPools[5] = {
    {"txtCP", "CP:", "Combat Pool", "cmdCPplus", "cmdCPnegative", PoolButton::CPplus,
     PoolButton::CPnegative},
    {"txtSP", "SP:", "Spell Pool", "cmdSPplus", "cmdSPnegative", PoolButton::SPplus,
     PoolButton::SPnegative},
    {"txtSD", "SD", "Spell Defense", "cmdSDplus", "cmdSDnegative", PoolButton::SDplus,
     PoolButton::SDnegative},
    {"txtAS", "AS:", "Astral Pool", "cmdADplus", "cmdASnegative", PoolButton::ADplus,
     PoolButton::ASnegative},
    {"txtKP", "KP:", "Karma Pool", "cmdKPplus", "cmdKPnegative", PoolButton::KPplus,
     PoolButton::KPnegative},
};

}  // namespace

// The base class handles the press first, then a left press emits clicked at once, without waiting
// for the release. Other buttons emit nothing.
void ClickLabel::mousePressEvent(QMouseEvent* event) {
    QLabel::mousePressEvent(event);
    if (event->button() == Qt::LeftButton) emit clicked();
}

BaseStatsWidget::BaseStatsWidget(const BaseStatsPageForm& form, const DamagePageForm& damage,
                                 const SheetPages& sheets, DeskEntry& desk, QWidget* parent)
    : QWidget(parent), form_(form), damageForm_(damage), sheets_(sheets), desk_(desk) {
    setObjectName("pageBaseStats");
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(6, 4, 6, 4);
    outer->setSpacing(3);

    auto* top = new QHBoxLayout;
    name_ = MakeLabel("lblName", this);
    QFont bold = name_->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() + 1);
    name_->setFont(bold);
    top->addWidget(name_);
    race_ = MakeLabel("lblRace2", this, "Race");
    top->addWidget(race_);
    top->addStretch();
    weight_ = MakeLabel("lblLWght", this, "Carried weight");
    top->addWidget(weight_);
    damMod_ = MakeLabel("lblDamMod", this, "Damage modifier");
    top->addWidget(damMod_);
    tnMod_ = MakeLabel("lblTNMod", this, "Target number modifiers");
    top->addWidget(tnMod_);
    outer->addLayout(top);

    // Row 0 holds the headings and rows 1 and 2 the slots. Columns: 0 weapon, 1 damage, 2
    // concealment, 3 to 6 the range bands, 7 ammunition. Band r = 2 of slot s = 1 therefore lands
    // in row 2, column 5.
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(1);
    grid->addWidget(Heading("Weapon", this), 0, 0);
    grid->addWidget(Heading(kDamageCaption, this), 0, 1);
    grid->addWidget(Heading("Conc.", this, kConcealToolTip), 0, 2);
    // Each radio button sits in a heading widget of its own, and Qt makes only siblings exclusive
    // by themselves. The group joins the four, with the band number as id.
    auto* group = rangeGroup_ = new QButtonGroup(this);
    for (int r = 0; r < 4; ++r) {
        auto* heading = new QWidget(this);
        auto* hl = new QHBoxLayout(heading);
        hl->setContentsMargins(0, 0, 0, 0);
        hl->setSpacing(2);
        auto* option = new QRadioButton(heading);
        option->setObjectName("optRangeSel_" + QString::number(r));
        option->setToolTip(kRangeCaptions[r]);
        group->addButton(option, r);
        rangeSel_[r] = option;
        hl->addWidget(option);
        hl->addWidget(Heading(kRangeHeadings[r], heading, kRangeCaptions[r]));
        grid->addWidget(heading, 0, 3 + r);
        // clicked comes from the user and not from setChecked, so Render can move the mark without
        // sending an action. r is captured by value because the loop variable is gone by then.
        connect(option, &QRadioButton::clicked, this, [this, r] { desk_.Do({Act::RangeSel, r}); });
    }
    grid->addWidget(Heading("Ammo", this), 0, 7);
    // The firing controls of both slots, under the caption "Shots Fired", beside the skill.
    auto* fireGrid = new QGridLayout;
    fireGrid->setHorizontalSpacing(2);
    fireGrid->setVerticalSpacing(1);
    QLabel* shotsFired = Heading("Shots Fired", this);
    shotsFired->setObjectName("lblShotsFired");
    // Spans the five columns below it: the three fire buttons, the shots box and the "Z" button.
    fireGrid->addWidget(shotsFired, 0, 0, 1, 5);
    for (int s = 0; s < 2; ++s) {
        const QString index = "_" + QString::number(s);
        hand_[s] = new ClickLabel(this);
        hand_[s]->setObjectName(s == 0 ? "lblPrimary" : "lblSecondary");
        // A click shows the slot's skill in "Skill Used".
        connect(hand_[s], &ClickLabel::clicked, this, [this, s] {
            desk_.Do({Act::WeaponLabel, s});
        });
        // A long weapon text takes the room that is left, not more.
        hand_[s]->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        // The Ignored policy sets the text's own width aside, so without this minimum a narrow
        // window could squeeze the label to nothing. Render puts the full text in the tooltip.
        hand_[s]->setMinimumWidth(110);
        grid->addWidget(hand_[s], 1 + s, 0);
        damage_[s] = MakeLabel("lblDamage" + index, this, kDamageCaption);
        grid->addWidget(damage_[s], 1 + s, 1);
        conceal_[s] = MakeLabel("lblConceal" + index, this, kConcealToolTip);
        grid->addWidget(conceal_[s], 1 + s, 2);
        for (int r = 0; r < 4; ++r) {
            range_[s][r] = MakeLabel((s == 0 ? "lblPRng_" : "lblSRng_") + QString::number(r), this,
                                     kRangeCaptions[r]);
            grid->addWidget(range_[s][r], 1 + s, 3 + r);
        }
        ammo_[s] = MakeLabel("lblAmmo" + index, this, "Ammunition");
        grid->addWidget(ammo_[s], 1 + s, 7);
        shots_[s] = new QLineEdit("0", this);
        shots_[s]->setObjectName("txtShots" + index);
        shots_[s]->setFixedWidth(40);
        // textEdited follows typing but not setText, so a refill by Render sends nothing back. The
        // text goes out raw at each keystroke, even when empty or half typed.
        connect(shots_[s], &QLineEdit::textEdited, this, [this, s](const QString& text) {
            desk_.Do({Act::TypeShots, s, 0, ToBytes(text)});
        });
        struct Fire {
            const char* name;
            const char* caption;
            Act command;
        };
        const Fire fire[3] = {{"cmdShots1", "1", Act::FireOne},
                              {"cmdShots3", "3", Act::FireThree},
                              {"cmdShotsFA", "FA", Act::FireFull}};
        for (int f = 0; f < 3; ++f) {
            auto* button = new QPushButton(fire[f].caption, this);
            button->setObjectName(fire[f].name + index);
            button->setFixedSize(26, 20);
            // Copied out because the fire table is a local that no longer exists when the button
            // is clicked.
            const Act command = fire[f].command;
            connect(button, &QPushButton::clicked, this, [this, s, command] {
                desk_.Do({command, s});
            });
            fireGrid->addWidget(button, 1 + s, f);
        }
        fireGrid->addWidget(shots_[s], 1 + s, 3);
        auto* reload = new QPushButton("Z", this);
        reload->setObjectName("cmdShotsZ" + index);
        reload->setToolTip("Reset to bullet count to zero");
        reload->setFixedSize(22, 20);
        connect(reload, &QPushButton::clicked, this, [this, s] { desk_.Do({Act::Reload, s}); });
        fireGrid->addWidget(reload, 1 + s, 4);
    }
    grid->setColumnStretch(0, 1);
    outer->addLayout(grid);

    auto* lower = new QHBoxLayout;
    lower->addLayout(fireGrid);
    lower->addSpacing(8);
    auto* skillColumn = new QVBoxLayout;
    skillColumn->setSpacing(1);
    auto* skillRow = new QHBoxLayout;
    skillRow->addWidget(new QLabel("Skill Used:", this));
    skill_ = MakeLabel("lblSkill", this, "Skill Used");
    // As with the weapon labels, a long skill text must not widen the page.
    skill_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    skillRow->addWidget(skill_, 1);
    skillColumn->addLayout(skillRow);
    auto* unarmed = new QPushButton("Unarmed Combat", this);
    unarmed->setObjectName("cmdUnarmed");
    connect(unarmed, &QPushButton::clicked, this, [this] { desk_.Do({Act::Unarmed}); });
    skillColumn->addWidget(unarmed, 0, Qt::AlignLeft);
    lower->addLayout(skillColumn, 1);
    outer->addLayout(lower);
    outer->addStretch();

    auto* poolRow = new QHBoxLayout;
    poolRow->setSpacing(2);
    for (int i = 0; i < 5; ++i) {
        const PoolSpec& spec = kPools[i];
        auto* caption = new QLabel(spec.caption, this);
        caption->setToolTip(spec.tip);
        poolRow->addWidget(caption);
        auto* box = new QLineEdit("0", this);
        box->setObjectName(spec.box);
        box->setToolTip(spec.tip);
        box->setFixedWidth(30);
        box->setAlignment(Qt::AlignRight);
        pools_[i] = box;
        connect(box, &QLineEdit::textEdited, this, [this, i](const QString& text) {
            desk_.Do({Act::TypePool, i, 0, ToBytes(text)});
        });
        poolRow->addWidget(box);
        // k = 0 makes the "+" button and k = 1 the "-" button. For i = 1 these are cmdSPplus and
        // cmdSPnegative, which send SPplus and SPnegative as the action's number.
        for (int k = 0; k < 2; ++k) {
            auto* button = new QPushButton(k == 0 ? "+" : "-", this);
            button->setObjectName(k == 0 ? spec.plusName : spec.minusName);
            button->setFixedSize(18, 20);
            const PoolButton which = k == 0 ? spec.plus : spec.minus;
            connect(button, &QPushButton::clicked, this, [this, which] {
                desk_.Do({Act::Pool, static_cast<int>(which)});
            });
            poolRow->addWidget(button);
        }
        if (i < 4) poolRow->addSpacing(4);
    }
    poolRow->addStretch();
    outer->addLayout(poolRow);
    // Comes after all the controls are made, because the callback runs Render, which uses every
    // stored pointer.
    new PaneView(this, desk_, kPaneBaseStats, [this] { Render(); });
    Render();
}

// Refills every changing control from the current forms, whatever changed, so it can be run again
// at any time.
void BaseStatsWidget::Render() {
    const BaseStatsPageForm& form = form_;
    const WeaponSlotsForm& weapons = form.weapons;
    name_->setText(FromBytes(form.lblName));
    race_->setText(FromBytes(form.lblRace2));
    skill_->setText(FromBytes(weapons.lblSkill));
    // The weight comes from the sheet pages and the damage modifier from the damage form; the
    // other texts are from this page's own form.
    weight_->setText(FromBytes(sheets_.lblLWght));
    damMod_->setText(FromBytes(damageForm_.lblDamMod));
    tnMod_->setText(FromBytes(weapons.lblTNMod));
    for (int s = 0; s < 2; ++s) {
        const WeaponSlotForm& slot = weapons.slot[s];
        hand_[s]->setText(FromBytes(slot.lblWeapon));
        hand_[s]->setToolTip(FromBytes(slot.lblWeapon));
        damage_[s]->setText(FromBytes(slot.lblDamage));
        conceal_[s]->setText(FromBytes(slot.lblConceal));
        ammo_[s]->setText(FromBytes(slot.lblAmmo));
        for (int r = 0; r < 4; ++r) range_[s][r]->setText(FromBytes(slot.lblRng[r]));
        QSignalBlocker block(shots_[s]);
        // setText moves the cursor to the end, so equal text is left alone. Someone who types 5
        // inside "12" to get "152" keeps the cursor in place when the form holds "152" too.
        if (shots_[s]->text() != FromBytes(form.firing.txtShots[s]))
            shots_[s]->setText(FromBytes(form.firing.txtShots[s]));
    }
    // All four options off, then the record's band on (none for a band outside 0..3).
    rangeGroup_->setExclusive(false);
    for (int r = 0; r < 4; ++r) {
        QSignalBlocker block(rangeSel_[r]);
        // An exclusive group ignores setChecked(false) on its checked button, so the old mark
        // would stay for a band such as -1. With exclusivity off, band 2 checks r = 2 and clears
        // the others.
        rangeSel_[r]->setChecked(weapons.optRangeSel == r);
    }
    // Back on, so that the user's next click clears the earlier choice.
    rangeGroup_->setExclusive(true);
    const PoolBoxes& boxes = form.pools;
    for (int i = 0; i < 5; ++i) {
        QSignalBlocker block(pools_[i]);
        // PoolText takes the same index as kPools; as with the shots boxes, only differing text is
        // written, to keep the cursor.
        const QString text = FromBytes(*PoolText(boxes, i));
        if (pools_[i]->text() != text) pools_[i]->setText(text);
    }
}

}  // namespace tw
