/*
 * Builds the page's controls once and then keeps them in step with a form it only reads. User
 * input does not touch that form: each edit or click becomes a message to the desk, and Render
 * copies the form's current values back into the controls. Render runs once at the end of
 * construction and is also handed to the pane view as its callback. The messages hang on signals
 * that Qt emits for user action only, so a refresh does not send the desk another message.
 */
#include "combat/weapon_mods_widget.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "desk/desk_entry.h"
#include "desk/pane_view_widget.h"
#include "qt/qt_text.h"

namespace tw {

namespace {

// Text that already matches is left alone because setText moves the cursor to the end, which would
// disturb someone typing in the middle of the box.
void SetBox(QLineEdit* box, const std::string& text) {
    QSignalBlocker block(box);
    const QString shown = FromBytes(text);
    if (box->text() != shown) box->setText(shown);
}

void SetCheck(QCheckBox* box, int value) {
    QSignalBlocker block(box);
    box->setChecked(value != 0);
}

}  // namespace

// The form and the desk are kept as references, so both must outlive the widget.
WeaponModsWidget::WeaponModsWidget(const WeaponModsPageForm& form, DeskEntry& desk, QWidget* parent)
    : QWidget(parent), form_(form), desk_(desk) {
    setObjectName("pageWeaponMods");
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(6, 4, 6, 4);
    outer->setSpacing(3);
    name_ = new QLabel(this);
    name_->setObjectName("lblNameY");
    QFont bold = name_->font();
    bold.setBold(true);
    name_->setFont(bold);
    outer->addWidget(name_);

    auto* frames = new QHBoxLayout;
    for (int s = 0; s < 2; ++s) {
        // Both frames use the same base names, so the suffix tells them apart: txtRC_0 is in the
        // primary frame, txtRC_1 in the secondary.
        const QString index = "_" + QString::number(s);
        auto* frame = new QGroupBox(s == 0 ? "Primary Weapon" : "Secondary Weapon 1/2 skill", this);
        frame->setObjectName(s == 0 ? "framePrimary" : "frameSecondary");
        auto* fl = new QGridLayout(frame);
        fl->setContentsMargins(4, 2, 4, 2);
        fl->setSpacing(2);
        auto box = [&](const QString& name, const QString& tip, Act setter, bool edits) {
            auto* edit = new QLineEdit("0", frame);
            edit->setObjectName(name + index);
            edit->setToolTip(tip);
            edit->setFixedWidth(34);
            edit->setAlignment(Qt::AlignRight);
            // Every change of a recoil, compensation or gyro box recomputes the modifiers.
            if (edits)
                connect(edit, &QLineEdit::textEdited, this, [this, s, setter](const QString& text) {
                    // The raw text is sent, without a check here. The handler captures s and
                    // setter by value because it runs long after this loop and lambda have ended.
                    desk_.Do({setter, s, 0, ToBytes(text)});
                });
            return edit;
        };
        tbtt_[s] = box("txtTBTT", "Recoil Number", Act::TypeTBTT, true);
        rc_[s] = box("txtRC", "Recoil Comp", Act::TypeRC, true);
        gyro_[s] = box("txtGyro", "Gyro Stabilization", Act::TypeGyro, true);
        // With edits false no signal is connected, so the act passed here is never sent.
        urc_[s] = box("txtURC", "Uncompensated Recoil", Act::TypeTBTT, false);
        urc_[s]->setReadOnly(true);  // the result of the row
        // The recoil row reads as a sum.
        fl->addWidget(tbtt_[s], 0, 0);
        fl->addWidget(new QLabel("-", frame), 0, 1, Qt::AlignCenter);
        fl->addWidget(rc_[s], 0, 2);
        fl->addWidget(new QLabel("-", frame), 0, 3, Qt::AlignCenter);
        fl->addWidget(gyro_[s], 0, 4);
        fl->addWidget(new QLabel("=", frame), 0, 5, Qt::AlignCenter);
        fl->addWidget(urc_[s], 0, 6);
        auto check = [&](const QString& name, const QString& caption, SightingAid aid) {
            auto* c = new QCheckBox(caption, frame);
            c->setObjectName(name + index);
            connect(c, &QCheckBox::clicked, this, [this, s, aid] {
                // The aid comes before the frame number, whereas the text boxes send the frame
                // number first. The new check state is not sent, only which aid was clicked.
                desk_.Do({Act::Aid, static_cast<int>(aid), s});
            });
            return c;
        };
        smL_[s] = check("chkSmL", "SmartLink", SightingAid::SmartLink);
        laser_[s] = check("chkLaserSight", "Laser Sight", SightingAid::LaserSight);
        goggles_[s] = check("chkSmtGoggles", "Smart Goggles", SightingAid::SmartGoggles);
        // Each aid spans all seven columns of the sum above, so its caption does not widen the
        // narrow box columns.
        fl->addWidget(smL_[s], 1, 0, 1, 7);
        fl->addWidget(laser_[s], 2, 0, 1, 7);
        fl->addWidget(goggles_[s], 3, 0, 1, 7);
        frames->addWidget(frame);
    }
    outer->addLayout(frames);

    auto* bottom = new QGridLayout;
    bottom->setHorizontalSpacing(6);
    bottom->setVerticalSpacing(2);
    twoGuns_ = new QCheckBox("Firing Two Guns this Turn", this);
    twoGuns_->setObjectName("chkTwoGuns");
    connect(twoGuns_, &QCheckBox::clicked, this, [this] { desk_.Do({Act::TwoGuns}); });
    bottom->addWidget(twoGuns_, 0, 0, 1, 2);
    bottom->addWidget(new QLabel("Pain Resistance", this), 1, 0);
    pain_ = new QLineEdit("0", this);
    pain_->setObjectName("txtPainResistance");
    pain_->setToolTip("Pain Resistance");
    pain_->setFixedWidth(34);
    pain_->setAlignment(Qt::AlignRight);
    connect(pain_, &QLineEdit::textEdited, this, [this](const QString& text) {
        desk_.Do({Act::TypePainResistance, 0, 0, ToBytes(text)});
    });
    bottom->addWidget(pain_, 1, 1, Qt::AlignLeft);
    bottom->addWidget(new QLabel("Primary", this), 0, 2, Qt::AlignRight);
    wPrim_ = new QLabel(this);
    wPrim_->setObjectName("lblWPrim");
    wPrim_->setMinimumWidth(30);
    bottom->addWidget(wPrim_, 0, 3);
    bottom->addWidget(new QLabel("Secondary", this), 1, 2, Qt::AlignRight);
    wSec_ = new QLabel(this);
    wSec_->setObjectName("lblWSec");
    wSec_->setMinimumWidth(30);
    bottom->addWidget(wSec_, 1, 3);
    auto* modInfo = new QPushButton("Mod Info", this);
    modInfo->setObjectName("cmdModDisplay");
    connect(modInfo, &QPushButton::clicked, this, &WeaponModsWidget::ModInfoClicked);
    // The button spans both rows in the one column that stretches, which keeps the other controls
    // packed to the left.
    bottom->addWidget(modInfo, 0, 4, 2, 1, Qt::AlignRight | Qt::AlignVCenter);
    bottom->setColumnStretch(4, 1);
    outer->addLayout(bottom);
    outer->addStretch();
    new PaneView(this, desk_, kPaneWeaponMods, [this] { Render(); });
    // This call must follow the creation of all controls, since Render uses their pointers without
    // a null test.
    Render();
}

void WeaponModsWidget::Render() {
    const WeaponModsPageForm& page = form_;
    const WeaponModsForm& form = page.mods;
    name_->setText(FromBytes(page.lblName));
    wPrim_->setText(FromBytes(form.lblWPrim));
    wSec_->setText(FromBytes(form.lblWSec));
    for (int s = 0; s < 2; ++s) {
        const RecoilRowForm& row = form.row[s];
        SetBox(tbtt_[s], row.txtTBTT);
        SetBox(rc_[s], row.txtRC);
        SetBox(gyro_[s], row.txtGyro);
        SetBox(urc_[s], row.txtURC);
        // The order of chk is fixed: 0 is SmartLink, 1 the laser sight, 2 the smart goggles.
        SetCheck(smL_[s], row.chk[0]);
        SetCheck(laser_[s], row.chk[1]);
        SetCheck(goggles_[s], row.chk[2]);
        // Two guns: the aids keep their checks, disabled and struck through.
        for (QCheckBox* aid : {smL_[s], laser_[s], goggles_[s]}) {
            // One flag covers both frames, so all six aids are enabled or struck through together.
            aid->setEnabled(form.sightingEnabled);
            QFont font = aid->font();
            font.setStrikeOut(!form.sightingEnabled);
            aid->setFont(font);
        }
    }
    SetCheck(twoGuns_, form.chkTwoGuns);
    SetBox(pain_, page.txtPainResistance);
}

}  // namespace tw
