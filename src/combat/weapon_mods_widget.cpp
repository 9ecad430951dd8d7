#include "combat/weapon_mods_widget.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "combat/combat_desk.h"
#include "ui/qt_text.h"

namespace tw {

namespace {

QString Indexed(const char* name, int index) { return QString("%1_%2").arg(name).arg(index); }

void ShowText(QLineEdit* edit, const std::string& text) {
    QString t = FromBytes(text);
    if (edit->text() == t) return;
    QSignalBlocker block(edit);
    edit->setText(t);
}

}  // namespace

WeaponModsWidget::WeaponModsWidget(CombatDesk& desk, QWidget* parent)
    : QWidget(parent), desk_(desk) {
    setObjectName("WeaponMods");
    auto* layout = new QVBoxLayout(this);
    static const char* const kFrames[2] = {"Primary Weapon", "Secondary Weapon 1/2 skill"};
    static const char* const kAidNames[3] = {"chkSmL", "chkLaserSight", "chkSmtGoggles"};
    static const char* const kAidCaptions[3] = {"SmartLink", "Laser Sight", "Smart Goggles"};
    for (int s = 0; s < 2; ++s) {
        auto* frame = new QGroupBox(kFrames[s], this);
        frame->setObjectName(s == 0 ? "fraPrimaryWeapon" : "fraSecondaryWeapon");
        auto* grid = new QGridLayout(frame);
        Row& row = rows_[static_cast<size_t>(s)];
        auto box = [&](const char* name, const char* tip, int column) {
            auto* e = new QLineEdit("0", frame);
            e->setObjectName(Indexed(name, s));
            e->setToolTip(tip);
            grid->addWidget(e, 0, column);
            return e;
        };
        auto sign = [&](const char* text, int column) {
            grid->addWidget(new QLabel(text, frame), 0, column);
        };
        row.txtTBTT = box("txtTBTT", "Recoil Number", 0);
        sign("-", 1);
        row.txtRC = box("txtRC", "Recoil Comp", 2);
        sign("-", 3);
        row.txtGyro = box("txtGyro", "Gyro Stabilization", 4);
        sign("=", 5);
        row.txtURC = box("txtURC", "Uncompensated Recoil", 6);
        row.txtURC->setReadOnly(true);  // a result: no change handler of its own
        for (int a = 0; a < 3; ++a) {
            auto* chk = new QCheckBox(kAidCaptions[a], frame);
            chk->setObjectName(Indexed(kAidNames[a], s));
            grid->addWidget(chk, 1, a * 2, 1, 2);
            row.aids[static_cast<size_t>(a)] = chk;
            connect(chk, &QCheckBox::clicked, this, [this, a, s] {
                desk_.ClickAid(static_cast<SightingAid>(a), s);
                emit Changed();
            });
        }
        connect(row.txtTBTT, &QLineEdit::textEdited, this, [this, s](const QString& t) {
            desk_.SetTBTT(s, ToBytes(t));
            emit Changed();
        });
        connect(row.txtRC, &QLineEdit::textEdited, this, [this, s](const QString& t) {
            desk_.SetRC(s, ToBytes(t));
            emit Changed();
        });
        connect(row.txtGyro, &QLineEdit::textEdited, this, [this, s](const QString& t) {
            desk_.SetGyro(s, ToBytes(t));
            emit Changed();
        });
        layout->addWidget(frame);
    }
    chkTwoGuns_ = new QCheckBox("Firing Two Guns this Turn", this);
    chkTwoGuns_->setObjectName("chkTwoGuns");
    connect(chkTwoGuns_, &QCheckBox::clicked, this, [this] {
        desk_.ClickTwoGuns();
        emit Changed();
    });
    layout->addWidget(chkTwoGuns_);
    auto* mods = new QHBoxLayout;
    mods->addWidget(new QLabel("Primary", this));
    lblWPrim_ = new QLabel(this);
    lblWPrim_->setObjectName("lblWPrim");
    mods->addWidget(lblWPrim_);
    mods->addWidget(new QLabel("Secondary", this));
    lblWSec_ = new QLabel(this);
    lblWSec_->setObjectName("lblWSec");
    mods->addWidget(lblWSec_);
    layout->addLayout(mods);
    Render();
}

void WeaponModsWidget::Render() {
    const WeaponModsForm& f = desk_.mods;
    for (size_t s = 0; s < 2; ++s) {
        const RecoilRowForm& r = f.row[s];
        Row& w = rows_[s];
        ShowText(w.txtTBTT, r.txtTBTT);
        ShowText(w.txtRC, r.txtRC);
        ShowText(w.txtGyro, r.txtGyro);
        ShowText(w.txtURC, r.txtURC);
        for (size_t a = 0; a < 3; ++a) {
            QCheckBox* chk = w.aids[a];
            QSignalBlocker block(chk);
            chk->setChecked(r.chk[a] != 0);
            chk->setEnabled(f.sightingEnabled);
            QFont font = chk->font();
            font.setStrikeOut(!f.sightingEnabled);
            chk->setFont(font);
        }
    }
    {
        QSignalBlocker block(chkTwoGuns_);
        chkTwoGuns_->setChecked(f.chkTwoGuns != 0);
    }
    lblWPrim_->setText(FromBytes(f.lblWPrim));
    lblWSec_->setText(FromBytes(f.lblWSec));
}

}  // namespace tw
