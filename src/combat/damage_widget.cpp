/*
 * Draws the two damage tracks and turns button clicks into desk actions. The widget only reads the
 * form: a click goes to the desk as an action with the button and the track, and the new state
 * appears at the next call of Render. The constructor builds both tracks in one loop, track 0
 * physical and track 1 stun, and keeps pointers to the parts that change. The form and the desk
 * are held by reference and have to outlive the widget.
 */
#include "combat/damage_widget.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <algorithm>

#include "desk/desk_entry.h"
#include "qt/qt_text.h"

namespace tw {

namespace {

// Light blue (192, 192, 255) running to red across the filled part.
const char* kGaugeStyle =
    "QProgressBar { border: 1px solid #808080; background: white; }"
    "QProgressBar::chunk { background: qlineargradient(x1:0, y1:0, x2:1, y2:0,"
    " stop:0 rgb(192,192,255), stop:1 rgb(255,0,0)); }";

struct ButtonSpec {
    const char* name;
    const char* caption;
    DamageButton button;
    const char* tip;
};
// The order here is the order on the page, left to right, not that of the enum: Zero sits in
// column 4 although its enum value is 6. The constructor's loop runs over exactly seven entries,
// so one more button needs that bound raised and the count and condition columns moved.
const ButtonSpec kButtons[] = {
    {"cmdLDam", "&L", DamageButton::L, "Light"},
    {"cmdMDam", "&M", DamageButton::M, "Moderate"},
    {"cmdSDam", "&S", DamageButton::S, "Serious"},
    {"cmdDDam", "&D", DamageButton::D, "Deadly"},
    {"cmdDamZero", "<<", DamageButton::Zero, "Heal Completely"},
    {"cmdReduce", "<", DamageButton::Reduce, "One box less"},
    {"cmdIncrease", ">", DamageButton::Increase, "One box more"},
};

}  // namespace

DamageMonitorWidget::DamageMonitorWidget(const DamagePageForm& form, DeskEntry& desk,
                                         QWidget* parent)
    : QWidget(parent), form_(form), desk_(desk) {
    setObjectName("DamageMonitor");
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(3);
    grid->setVerticalSpacing(1);
    const char* trackNames[2] = {"Physical", "Stun"};
    const char* conditionNames[2] = {"lblPhysical", "lblStun"};
    const char* countNames[2] = {"lblPDam", "lblSDam"};
    for (int track = 0; track < 2; ++track) {
        const QString index = "_" + QString::number(track);
        // Each track takes two grid rows, the gauge above its buttons: physical 0 and 1, stun 2
        // and 3.
        const int row = track * 2;
        auto* gauge = new QProgressBar(this);
        gauge->setObjectName("arPBDamage" + index);
        gauge->setRange(0, kTrackBoxes);
        gauge->setTextVisible(false);
        gauge->setStyleSheet(kGaugeStyle);
        gauge->setFixedHeight(14);
        gauge->setAccessibleName(QString(trackNames[track]) + " damage");
        gauge->setToolTip(QString(trackNames[track]) + " damage");
        gauges_[track] = gauge;
        auto* caption = new QLabel(trackNames[track], this);
        caption->setBuddy(gauge);
        grid->addWidget(caption, row, 0, 1, 2);
        grid->addWidget(gauge, row, 2, 1, 5);
        auto* count = new QLabel("0", this);
        count->setObjectName(countNames[track]);
        count->setMinimumWidth(20);
        counts_[track] = count;
        grid->addWidget(count, row, 7);
        auto* condition = new QLabel(track == 0 ? "Damage Physical" : "Damage Stun", this);
        condition->setObjectName(conditionNames[track]);
        // As wide as the widest condition from the start: a new condition repaints the label
        // alone instead of laying out the page again. The advance rounds a text's width where
        // the label rounds it up: one pixel more.
        const QFontMetrics metrics(condition->font());
        const auto width = [&](const QString& text) { return metrics.horizontalAdvance(text) + 1; };
        int widest = width(condition->text());
        const char* previous = nullptr;
        for (int level = 0; level <= kTrackBoxes; ++level) {
            const Condition& c = ConditionOf(level);
            const char* text = track == 0 ? c.physical : c.stun;
            // Compares addresses, not characters, which is enough here: equal texts at different
            // addresses would only be measured twice.
            if (text == previous) continue;  // a condition holds for several levels
            previous = text;
            widest = std::max(widest, width(QString::fromLatin1(text)));
        }
        // The text is drawn inside the contents margins and the label's own margin, so both sides
        // of each count towards the minimum.
        const QMargins margins = condition->contentsMargins();
        condition->setMinimumWidth(widest + margins.left() + margins.right() +
                                   2 * condition->margin());
        conditions_[track] = condition;
        grid->addWidget(condition, row + 1, 7, 1, 2);
        for (int b = 0; b < 7; ++b) {
            const ButtonSpec& spec = kButtons[b];
            auto* button = new QPushButton(spec.caption, this);
            button->setObjectName(QString(spec.name) + index);
            button->setToolTip(spec.tip);
            button->setFixedSize(26, 20);
            // Captured by value along with the track, since a click comes long after the loop
            // variables are gone.
            const DamageButton which = spec.button;
            connect(button, &QPushButton::clicked, this, [this, which, track] {
                desk_.Do({Act::Damage, static_cast<int>(which), track});
            });
            grid->addWidget(button, row + 1, b);
        }
    }
    auto* overCaption = new QLabel("OVER", this);
    grid->addWidget(overCaption, 0, 8, Qt::AlignRight);
    over_ = new QLabel("0", this);
    over_->setObjectName("lblOverDamage");
    over_->setMinimumWidth(20);
    grid->addWidget(over_, 0, 9);
    grid->setColumnStretch(8, 1);
    // Comes last because Render uses the gauge and label pointers set above.
    Render();
}

// Copies the form's present state into the widgets and may be called any number of times; it
// neither writes to the form nor calls the desk.
void DamageMonitorWidget::Render() {
    const DamagePageForm& form = form_;
    for (int track = 0; track < 2; ++track) {
        QProgressBar* gauge = gauges_[track];
        if (gauge->value() != form.arPBDamage[track]) {
            // A bar paints itself at once on a new value, in a pass of its own: with updates
            // held it joins the window's next paint with the labels beside it.
            gauge->setUpdatesEnabled(false);
            gauge->setValue(form.arPBDamage[track]);
            gauge->setUpdatesEnabled(true);
        }
        // The bar shows no text, so its count is given to screen readers here: level 3 reads "3 of
        // 10 boxes".
        const QString boxes = QString::number(form.arPBDamage[track]) + " of " +
                              QString::number(kTrackBoxes) + " boxes";
        if (gauge->accessibleDescription() != boxes) gauge->setAccessibleDescription(boxes);
    }
    counts_[0]->setText(FromBytes(form.lblPDam));
    counts_[1]->setText(FromBytes(form.lblSDam));
    conditions_[0]->setText(FromBytes(form.lblPhysical));
    conditions_[1]->setText(FromBytes(form.lblStun));
    over_->setText(FromBytes(form.lblOverDamage));
}

}  // namespace tw
