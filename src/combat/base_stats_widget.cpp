#include "combat/base_stats_widget.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "combat/combat_desk.h"
#include "ui/qt_text.h"

namespace tw {

namespace {

void Show(QLabel* label, const std::string& text) {
    QString t = FromBytes(text);
    if (label->text() != t) label->setText(t);
}

QString Indexed(const char* name, int index) { return QString("%1_%2").arg(name).arg(index); }

}  // namespace

void ClickLabel::mousePressEvent(QMouseEvent* event) {
    QLabel::mousePressEvent(event);
    if (event->button() == Qt::LeftButton) emit clicked();
}

WeaponSlotWidget::WeaponSlotWidget(CombatDesk& desk, int slot, QWidget* parent)
    : QWidget(parent), desk_(desk), slot_(slot) {
    setObjectName(slot == 0 ? "WeaponSlot_0" : "WeaponSlot_1");
    auto* grid = new QGridLayout(this);
    lblWeapon_ = new ClickLabel(this);
    lblWeapon_->setObjectName(slot == 0 ? "lblPrimary" : "lblSecondary");
    lblWeapon_->setFrameShape(QFrame::Panel);
    lblWeapon_->setFrameShadow(QFrame::Sunken);
    lblDamage_ = new QLabel(this);
    lblDamage_->setObjectName(Indexed("lblDamage", slot));
    lblConceal_ = new QLabel(this);
    lblConceal_->setObjectName(Indexed("lblConceal", slot));
    lblConceal_->setToolTip(kConcealToolTip);
    lblAmmo_ = new QLabel(this);
    lblAmmo_->setObjectName(Indexed("lblAmmo", slot));
    grid->addWidget(lblWeapon_, 0, 0, 1, 4);
    grid->addWidget(lblDamage_, 1, 0);
    grid->addWidget(lblConceal_, 1, 1);
    grid->addWidget(lblAmmo_, 1, 2);
    for (int i = 0; i < 4; ++i) {
        auto* r = new QLabel(this);
        r->setObjectName(Indexed(slot == 0 ? "lblPRng" : "lblSRng", i));
        lblRng_[static_cast<size_t>(i)] = r;
        grid->addWidget(r, 2, i);
    }
    connect(lblWeapon_, &ClickLabel::clicked, this, [this] {
        desk_.ClickWeaponLabel(slot_);
        emit Changed();
    });
    Render();
}

void WeaponSlotWidget::Render() {
    const WeaponSlotForm& w = desk_.weaponSlots.slot[static_cast<size_t>(slot_)];
    Show(lblWeapon_, w.lblWeapon);
    Show(lblDamage_, w.lblDamage);
    Show(lblConceal_, w.lblConceal);
    Show(lblAmmo_, w.lblAmmo);
    for (size_t i = 0; i < 4; ++i) Show(lblRng_[i], w.lblRng[i]);
}

FiringControlsWidget::FiringControlsWidget(CombatDesk& desk, QWidget* parent)
    : QWidget(parent), desk_(desk) {
    setObjectName("FiringControls");
    auto* layout = new QVBoxLayout(this);
    auto* caption = new QLabel("Shots Fired", this);
    caption->setObjectName("lblShotsFired");
    layout->addWidget(caption);
    for (int s = 0; s < 2; ++s) {
        auto* row = new QHBoxLayout;
        auto button = [&](const char* name, const char* text) {
            auto* b = new QPushButton(text, this);
            b->setObjectName(Indexed(name, s));
            row->addWidget(b);
            return b;
        };
        QPushButton* one = button("cmdShots1", "1");
        QPushButton* three = button("cmdShots3", "3");
        QPushButton* fullAuto = button("cmdShotsFA", "FA");
        auto* shots = new QLineEdit("0", this);
        shots->setObjectName(Indexed("txtShots", s));
        row->addWidget(shots);
        txtShots_[static_cast<size_t>(s)] = shots;
        QPushButton* reload = button("cmdShotsZ", "Z");
        reload->setToolTip("Reset to bullet count to zero");
        connect(one, &QPushButton::clicked, this, [this, s] {
            desk_.cmdShots1(s);
            emit Changed();
        });
        connect(three, &QPushButton::clicked, this, [this, s] {
            desk_.cmdShots3(s);
            emit Changed();
        });
        connect(fullAuto, &QPushButton::clicked, this, [this, s] {
            desk_.cmdShotsFA(s);
            emit Changed();
        });
        connect(reload, &QPushButton::clicked, this, [this, s] {
            desk_.cmdShotsZ(s);
            emit Changed();
        });
        connect(shots, &QLineEdit::textEdited, this, [this, s](const QString& text) {
            desk_.SetShots(s, ToBytes(text));
            emit Changed();
        });
        layout->addLayout(row);
    }
    // The range bands: four option buttons without captions.
    auto* ranges = new QGroupBox(this);
    ranges->setObjectName("fraRangeSel");
    auto* rangeRow = new QHBoxLayout(ranges);
    for (int i = 0; i < 4; ++i) {
        auto* opt = new QRadioButton(ranges);
        opt->setObjectName(Indexed("optRangeSel", i));
        opt->setToolTip(kRangeCaptions[static_cast<size_t>(i)]);
        optRangeSel_[static_cast<size_t>(i)] = opt;
        rangeRow->addWidget(opt);
        connect(opt, &QRadioButton::clicked, this, [this, i] {
            desk_.ClickRange(i);
            emit Changed();
        });
    }
    layout->addWidget(ranges);
    lblSkill_ = new QLabel(this);
    lblSkill_->setObjectName("lblSkill");
    lblTNMod_ = new QLabel(this);
    lblTNMod_->setObjectName("lblTNMod");
    auto* unarmed = new QPushButton("Unarmed Combat", this);
    unarmed->setObjectName("cmdUnarmed");
    connect(unarmed, &QPushButton::clicked, this, [this] {
        desk_.cmdUnarmed();
        emit Changed();
    });
    layout->addWidget(lblSkill_);
    layout->addWidget(lblTNMod_);
    layout->addWidget(unarmed);
    Render();
}

void FiringControlsWidget::Render() {
    for (size_t s = 0; s < 2; ++s) {
        QString t = FromBytes(desk_.firing.txtShots[s]);
        if (txtShots_[s]->text() != t) {
            QSignalBlocker block(txtShots_[s]);
            txtShots_[s]->setText(t);
        }
    }
    // All four off, then the one of RangeSel on.
    for (QRadioButton* opt : optRangeSel_) {
        QSignalBlocker block(opt);
        opt->setAutoExclusive(false);
        opt->setChecked(false);
    }
    int sel = desk_.weaponSlots.optRangeSel;
    if (sel >= 0 && sel < 4) optRangeSel_[static_cast<size_t>(sel)]->setChecked(true);
    for (QRadioButton* opt : optRangeSel_) opt->setAutoExclusive(true);
    Show(lblSkill_, desk_.weaponSlots.lblSkill);
    Show(lblTNMod_, desk_.weaponSlots.lblTNMod);
}

}  // namespace tw
