/*
 * Builds the buttons and skill lists of the sheet pages and turns each click into one call on the
 * combat desk. The widgets keep no combat state of their own: a handler runs the desk command and
 * then emits Changed, so that the owner can redraw what the command touched. The list selection
 * also lives in the desk, so row changes are passed to it at once and Render copies it back.
 */
#include "combat/combat_buttons_widget.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "combat/combat_desk.h"
#include "ui/qt_text.h"

namespace tw {

namespace {

// Signals stay blocked for the whole refresh, because clear() and setCurrentRow() would otherwise
// report row changes and overwrite the desk's selection halfway. Items are rebuilt only when a
// count or text differs. A selected value of -1 leaves no current row.
void ShowRows(QListWidget* list, const std::vector<std::string>& rows, int selected) {
    QSignalBlocker block(list);
    bool same = list->count() == static_cast<int>(rows.size());
    for (int i = 0; same && i < list->count(); ++i)
        same = list->item(i)->text() == FromBytes(rows[static_cast<size_t>(i)]);
    if (!same) {
        list->clear();
        for (const auto& r : rows) list->addItem(FromBytes(r));
    }
    list->setCurrentRow(selected);
}

}  // namespace

WeaponButtonsWidget::WeaponButtonsWidget(CombatDesk& desk, QWidget* parent)
    : QWidget(parent), desk_(desk) {
    setObjectName("WeaponButtons");
    auto* layout = new QVBoxLayout(this);
    auto add = [&](const char* name, const char* caption, auto run) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        layout->addWidget(b);
        // The command is captured by value, since the click comes long after this constructor has
        // returned.
        connect(b, &QPushButton::clicked, this, [this, run] {
            run(desk_);
            emit Changed();
        });
    };
    add("cmdSetPrim", "Set Primary", [](CombatDesk& d) { d.SetWeapon(0); });
    add("cmdSetSecond", "Set Secon.", [](CombatDesk& d) { d.SetWeapon(1); });
    add("cmdDisarm", "Disarm", [](CombatDesk& d) { d.cmdDisarm(); });
}

SkillsPageWidget::SkillsPageWidget(CombatDesk& desk, QWidget* parent)
    : QWidget(parent), desk_(desk) {
    setObjectName("SkillsPage");
    auto* grid = new QGridLayout(this);
    lstActive_ = new QListWidget(this);
    lstActive_->setObjectName("lstActive");
    lstOther_ = new QListWidget(this);
    lstOther_->setObjectName("lstOther");
    grid->addWidget(lstActive_, 0, 0);
    grid->addWidget(lstOther_, 0, 1);
    auto* buttons = new QHBoxLayout;
    auto add = [&](const char* name, const char* caption, auto run) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        b->setToolTip("Set combat skill");
        buttons->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, run] {
            run(desk_);
            emit Changed();
        });
    };
    add("cmdSkillPrimary", "PrimWeapSkill", [](CombatDesk& d) { d.cmdSkillPrimary(); });
    add("cmdSkillSecondary", "SecWeapSkill", [](CombatDesk& d) { d.cmdSkillSecondary(); });
    add("cmdMeleeSkill", "Unarmed Skill", [](CombatDesk& d) { d.cmdMeleeSkill(); });
    grid->addLayout(buttons, 1, 0);
    auto* hint = new QLabel(SkillsForm::kHint, this);
    hint->setObjectName("lblSkillHint");
    grid->addWidget(hint, 1, 1);

    connect(lstActive_, &QListWidget::currentRowChanged, this,
            [this](int row) { desk_.SelectActive(row); });
    connect(lstOther_, &QListWidget::currentRowChanged, this,
            [this](int row) { desk_.SelectOther(row); });
    // The row is handed over first, because the desk command works on its own selected index and
    // takes no row.
    connect(lstActive_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        desk_.SelectActive(lstActive_->row(item));
        desk_.ActiveDoubleClick();
        emit Changed();
    });
    // A click on the row that is already current gives no currentRowChanged, so itemClicked is
    // what lets the same skill be tested twice in a row.
    connect(lstOther_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        desk_.SelectOther(lstOther_->row(item));
        desk_.OtherClick();
        emit Changed();
    });
    Render();
}

void SkillsPageWidget::Render() {
    ShowRows(lstActive_, desk_.skills.lstActive, desk_.skills.lstActiveIndex);
    ShowRows(lstOther_, desk_.skills.lstOther, desk_.skills.lstOtherIndex);
}

BodyTestButton::BodyTestButton(CombatDesk& desk, QWidget* parent)
    : QPushButton("Dodge/Body Test", parent), desk_(desk) {
    setObjectName("cmdBody");
    setToolTip("Dodge / Body Test");
    // Changed is emitted even when the desk refuses the test, as cmdBody returns no result.
    connect(this, &QPushButton::clicked, this, [this] {
        desk_.cmdBody();
        emit Changed();
    });
}

}  // namespace tw
