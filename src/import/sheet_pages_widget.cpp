/*
 * Builds the Qt widgets for the eight character-sheet pages and copies the form data into them.
 * Each page widget makes its child controls once in its constructor, then Render writes the form's
 * texts, rows, marks and selections into them, at the end of the constructor and through the
 * callback given to PaneView. Input runs the other way: clicks and selections become desk.Do
 * actions, and the handlers here do not change the forms themselves. SheetListWidget keeps the two
 * directions apart by staying silent while it renders. MakeSheetPages creates the pages in tab
 * order, an order the name, caption and pane numbers share.
 */
#include "import/sheet_pages_widget.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "combat/damage_widget.h"
#include "desk/desk_entry.h"
#include "desk/pane_view_widget.h"
#include "qt/qt_tab_stops.h"
#include "qt/qt_text.h"

namespace tw {

namespace {

constexpr int kDefaultStop = 32;  // dialog units between stops past the list's own

// The parent deletes the label, so the pages keep plain pointers to it. Without a text the label
// stays blank until Render fills it.
QLabel* Named(const QString& name, QWidget* parent, const QString& text = {}) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

QLabel* Heading(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

// The tool tip is a general one; a page may replace it afterwards, as the attributes page does for
// cmdArInfo.
QPushButton* InfoButton(const QString& name, QWidget* parent) {
    auto* button = new QPushButton("?", parent);
    button->setObjectName(name);
    button->setToolTip("Information");
    button->setFixedSize(24, 22);
    return button;
}

QVBoxLayout* PageLayout(QWidget* page) {
    // Giving the page to the constructor installs this as the page's own layout. A widget takes
    // just one, so each page calls this once and nests its other layouts inside the result.
    auto* l = new QVBoxLayout(page);
    l->setContentsMargins(4, 3, 4, 3);
    l->setSpacing(2);
    return l;
}

// A list under its column headings; `columns` as ColumnHeadings takes them.
QWidget* WithHeadings(SheetListWidget* list, const QStringList& headings, QWidget* parent,
                      std::vector<int> columns = {}) {
    auto* box = new QWidget(parent);
    auto* l = new QVBoxLayout(box);
    // ColumnHeadings paints at x positions measured from the list's left edge. With no margins the
    // two widgets share that edge; a margin on only one of them would shift headings off their
    // columns.
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    l->addWidget(new ColumnHeadings(list, headings, box, std::move(columns)));
    l->addWidget(list, 1);
    return box;
}

// The page of a one-list page.
int PaneOf(SheetListId id) {
    // The offset is the page's place in SheetPageNames: Magic 3, Augments 5, Contacts 6. The
    // default branch takes every other id, so a further one-list page needs its own case or it
    // would get the contacts pane.
    switch (id) {
        case SheetListId::Magic:
            return kPaneSheetFirst + 3;
        case SheetListId::Augments:
            return kPaneSheetFirst + 5;
        default:
            return kPaneSheetFirst + 6;  // contacts
    }
}

// A list's selection and, for a check list, its marks reach the desk as actions.
void ConnectList(SheetListWidget* list, SheetListId id, DeskEntry& desk) {
    // The action carries the list as a plain number, so whoever handles it has to read it back as
    // a SheetListId. The lambdas hold desk by reference; it must outlive the list.
    const int which = static_cast<int>(id);
    QObject::connect(list, &SheetListWidget::RowSelected, list, [&desk, which](int row) {
        desk.Do({Act::SelectRow, which, row});
    });
    QObject::connect(list, &SheetListWidget::RowClicked, list,
                     [&desk, which](int row, bool checked) {
                         // The mark travels as text: "1" for checked, an empty string for
                         // unchecked. A click in a plain list is sent too, as unchecked, because
                         // its items carry no check state.
                         desk.Do({Act::CheckRow, which, row, checked ? "1" : ""});
                     });
}

// Stops of the lists that the record table gives none: chosen so the fields line up. A
// weapon row is name, damage, concealability, an empty field, ammunition and weight; they
// all fit the list at the page's width, the name cut short in its column; so do a gear row's
// name and weight.
const std::vector<int> kWeaponStops{72, 106, 132, 134, 162};
const std::vector<int> kGearStops{96};
// Four stops part the five fields of an armor row: the name runs up to 110, concealability starts
// at 110, ballistic at 152, impact at 178 and weight at 204. The headings are placed from the same
// numbers, so a changed stop moves both.
const std::vector<int> kArmorStops{110, 152, 178, 204};

}  // namespace

// ---------------------------------------------------------------- list

SheetListWidget::SheetListWidget(const QString& name, std::vector<int> tabStops, bool checkable,
                                 QWidget* parent, bool clipFields)
    : QListWidget(parent), stops_(std::move(tabStops)), checkable_(checkable) {
    setObjectName(name);
    // The delegate draws the fields at stops_, and ColumnStarts works from stops_ as well, which
    // is what keeps rows and headings in line.
    setItemDelegate(new TabStopDelegate({stops_, kDefaultStop, true, true, 28, clipFields}, this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setUniformItemSizes(true);
    // Qt sends itemChanged for any change to an item's data, including the check states Render
    // sets. Without the rendering_ test, displaying a form would come back to the desk as user
    // input.
    connect(this, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        if (rendering_ || !checkable_) return;
        emit RowClicked(row(item), item->checkState() == Qt::Checked);
    });
    // Reports clicks that leave the mark alone, such as one on the row's text, with the state the
    // box has at that moment. Plain lists report through here as well, since checkable_ is not
    // tested.
    connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        if (rendering_) return;
        emit RowClicked(row(item), item->checkState() == Qt::Checked);
    });
    // The row is -1 when no row is current any more, the same value SheetList uses for no
    // selection.
    connect(this, &QListWidget::currentRowChanged, this, [this](int r) {
        if (!rendering_) emit RowSelected(r);
    });
}

void SheetListWidget::Render(const SheetList& list) {
    // Both guards are set before the first change: the blocker stops this widget's own signals,
    // and rendering_ makes the constructor's handlers return early. The view still repaints,
    // because its model's signals are not blocked. The flag has to be cleared on every way out, so
    // an early return added here would leave the list mute.
    rendering_ = true;
    QSignalBlocker block(this);
    // Items are rebuilt only when the texts differ. A change of marks or selection alone keeps the
    // existing items, and with them the scroll position.
    if (shown_ != list.rows) {
        clear();
        for (const std::string& row : list.rows) {
            auto* item = new QListWidgetItem(FromBytes(row));
            // The tip gives the row's text with two blanks for each TAB, so a name cut short in
            // its column can still be read in full.
            item->setToolTip(TrimFieldEnds(item->text()).replace('\t', "  "));
            // The flag lets the user toggle the box; a plain list's items never get it.
            if (checkable_) item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            addItem(item);
        }
        shown_ = list.rows;
    }
    // Marks are written on every call, outside the rebuild, because they can change while the rows
    // stay the same. Rows past the end of list.checked count as unchecked: three rows with checked
    // = {true} give one checked and two unchecked.
    if (checkable_) {
        for (int i = 0; i < count(); ++i) {
            const bool on = i < static_cast<int>(list.checked.size()) && list.checked[i];
            item(i)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
        }
    }
    // Rebuilding has reset the current row to -1, so the form's selection is put back here, after
    // the items exist. A selected value of -1 clears the current row.
    if (currentRow() != list.selected) setCurrentRow(list.selected);
    rendering_ = false;
}

// Pixel positions where the fields of a row begin, for ColumnHeadings. The result has one entry
// more than stops_, the first field's start, so it is never empty.
std::vector<int> SheetListWidget::ColumnStarts() const {
    // The text of a row starts after the frame, the item margin and, in a check list, the box.
    int left = frameWidth() + 3;
    if (checkable_) left += style()->pixelMetric(QStyle::PM_IndicatorWidth) + 4;
    std::vector<int> starts{left};
    // Measured with the list's own font, not the bold one of the headings, because the stops have
    // to match the rows.
    const QFontMetrics metrics(font());
    for (int s : stops_) starts.push_back(left + static_cast<int>(DialogUnitsToPixels(metrics, s)));
    return starts;
}

ColumnHeadings::ColumnHeadings(const SheetListWidget* list, QStringList headings, QWidget* parent,
                               std::vector<int> columns)
    : QWidget(parent), list_(list), headings_(std::move(headings)), columns_(std::move(columns)) {
    // Reads the list's object name, so the list must be named before its headings are made; the
    // SheetListWidget constructor sees to that.
    setObjectName(list->objectName() + "Headings");
    // Headings without a given column stand over the column of their own index: seven headings and
    // no columns give 0 to 6. Afterwards columns_ has at least one entry per heading, which
    // HeadingLeft relies on when it indexes.
    for (int i = static_cast<int>(columns_.size()); i < headings_.size(); ++i)
        columns_.push_back(i);
    // Set on the widget itself, so that fontMetrics() measures with the same bold font the painter
    // draws with.
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
    setAccessibleName(headings_.join(", "));
    setToolTip(headings_.join(" | "));
}

// The height is one line of the bold font plus 2 pixels. The width is only a hint; the layout
// stretches the widget to the box.
QSize ColumnHeadings::sizeHint() const { return {100, fontMetrics().height() + 2}; }

// Left edge of heading i. On the armor page the columns are {0, 0, 1, 2, 3}: "ARMOR" starts at
// starts[0], "Type" shares column 0 and so moves right by the width of "ARMOR ", and "Conceal"
// starts at starts[1].
int ColumnHeadings::HeadingLeft(int i) const {
    const std::vector<int> starts = list_->ColumnStarts();
    const int column = columns_[static_cast<size_t>(i)];
    // A column past the list's stops falls back to the last known start instead of reading beyond
    // the vector.
    int x = column < static_cast<int>(starts.size()) ? starts[column] : starts.back();
    // After the headings before it over the same column.
    for (int j = 0; j < i; ++j)
        if (columns_[static_cast<size_t>(j)] == column)
            x += fontMetrics().horizontalAdvance(headings_[j] + " ");
    return x;
}

int ColumnHeadings::HeadingRight(int i) const {
    // Leaves 4 pixels free before the next heading; the last heading may run to the widget's edge.
    return i + 1 < headings_.size() ? HeadingLeft(i + 1) - 4 : width();
}

void ColumnHeadings::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    for (int i = 0; i < headings_.size(); ++i) {
        // Positions are worked out afresh at each paint, so they follow the list's current font
        // and style without being stored.
        const int x = HeadingLeft(i);
        const int end = HeadingRight(i);
        // A heading wider than its column is cut short; the tool tip has them all.
        const QString text =
            fontMetrics().elidedText(headings_[i], Qt::ElideRight, std::max(0, end - x));
        painter.drawText(QRect(x, 0, std::max(0, end - x), height()),
                         Qt::AlignLeft | Qt::AlignVCenter, text);
    }
}

SheetPageWidget::SheetPageWidget(DeskEntry& desk, const QString& name, int pane, QWidget* parent)
    : QWidget(parent), desk_(desk) {
    setObjectName(name);
    // The callback calls the virtual Render, which writes to child widgets the derived constructor
    // has yet to make. Each page therefore calls Render itself as the last step of its
    // constructor.
    new PaneView(this, desk_, pane, [this] { Render(); });
}

// ---------------------------------------------------------------- At/Pls/Hlth

AttrPageWidget::AttrPageWidget(const AttrPageForm& form, const DamagePageForm& damage,
                               DeskEntry& desk, QWidget* parent)
    : SheetPageWidget(desk, SheetPageNames()[0], kPaneSheetFirst + 0, parent), form_(form) {
    auto* l = PageLayout(this);
    auto* top = new QHBoxLayout;
    name_ = Named("lblName2", this);
    QFont bold = name_->font();
    bold.setBold(true);
    name_->setFont(bold);
    top->addWidget(name_);
    top->addStretch();
    runMult_ = Named("lblRunMult", this, "Run Mult:");
    top->addWidget(runMult_);
    auto* arInfo = InfoButton("cmdArInfo", this);
    arInfo->setToolTip("Information on the selected armor");
    connect(arInfo, &QPushButton::clicked, this, [this] {
        // This button sits on the attributes page but sends the Armor list's id, as the armor list
        // itself is on another page.
        desk_.Do({Act::InfoButton, static_cast<int>(SheetListId::Armor)});
    });
    top->addWidget(arInfo);
    l->addLayout(top);

    auto* attrs = new QGridLayout;
    attrs->setHorizontalSpacing(4);
    attrs->setVerticalSpacing(0);
    // Two rows of ten: i / 10 is the row and i % 10 the column. Label 3 is an abbreviation in row
    // 0, and label 13, its value, lands right below it in row 1, column 3. Only the first ten are
    // bold.
    for (int i = 0; i < 20; ++i) {
        attr_[i] = Named("lblAttr_" + QString::number(i), this);
        attr_[i]->setAlignment(Qt::AlignCenter);
        if (i < 10) {
            QFont f = attr_[i]->font();
            f.setBold(true);
            attr_[i]->setFont(f);
        }
        attrs->addWidget(attr_[i], i / 10, i % 10);
    }
    l->addLayout(attrs);

    auto* pools = new QHBoxLayout;
    pools->setSpacing(12);
    for (int i = 0; i < 8; ++i) {
        pool_[i] = Named("lblPool_" + QString::number(i), this);
        pools->addWidget(pool_[i]);
    }
    pools->addStretch();
    l->addLayout(pools);

    // Takes the damage form, not the attributes form, and must exist before Render below, which
    // calls monitor_->Render().
    monitor_ = new DamageMonitorWidget(damage, desk, this);
    l->addWidget(monitor_);
    auto* tests = new QHBoxLayout;
    auto* body = new QPushButton("Dodge/Body Test", this);
    body->setObjectName("cmdBody");
    body->setToolTip("Dodge / Body Test");
    connect(body, &QPushButton::clicked, this, [this] { desk_.Do({Act::BodyTest}); });
    tests->addWidget(body);
    auto* perception = new QPushButton("Perception Test", this);
    perception->setObjectName("cmdPerception");
    connect(perception, &QPushButton::clicked, this, [this] { desk_.Do({Act::PerceptionTest}); });
    tests->addWidget(perception);
    tests->addStretch();
    l->addLayout(tests);
    l->addStretch();
    Render();
}

void AttrPageWidget::Render() {
    const AttrPageForm& form = form_;
    name_->setText(FromBytes(form.lblName));
    for (int i = 0; i < 20; ++i) attr_[i]->setText(FromBytes(form.lblAttr[i]));
    for (int i = 0; i < 8; ++i) {
        pool_[i]->setText(FromBytes(form.lblPool[i]));
        // Hidden widgets give up their place in the layout, so the remaining pools move together.
        // The text comes back into view once the form has a value for it.
        pool_[i]->setVisible(!form.lblPool[i].empty());  // an empty pool takes no room
    }
    runMult_->setText(FromBytes(form.lblRunMult));
    // The monitor draws from its own form, so a refresh of this page has to pass the call on to
    // it.
    monitor_->Render();
}

// ---------------------------------------------------------------- Gear/Wpn.

GearPageWidget::GearPageWidget(const GearPageForm& form, DeskEntry& desk, QWidget* parent)
    : SheetPageWidget(desk, SheetPageNames()[1], kPaneSheetFirst + 1, parent), form_(form) {
    auto* l = PageLayout(this);
    auto* lists = new QHBoxLayout;
    // The last argument turns on field clipping, which keeps a long name inside its column on
    // these two narrow lists. The other pages' lists leave it at the default.
    weapons_ = new SheetListWidget("lstWeapon", kWeaponStops, true, this, true);
    gear_ = new SheetListWidget("lstGear", kGearStops, true, this, true);
    lists->addWidget(weapons_, 3);
    lists->addWidget(gear_, 2);
    l->addLayout(lists, 1);
    ConnectList(weapons_, SheetListId::Weapon, desk_);
    ConnectList(gear_, SheetListId::Gear, desk_);

    auto* slotRow = new QHBoxLayout;
    struct SlotButton {
        const char* name;
        const char* caption;
        Act command;
    };
    const SlotButton slotButtons[3] = {{"cmdSetPrim", "Set Primary", Act::SetPrimary},
                                       {"cmdSetSecond", "Set Secon.", Act::SetSecondary},
                                       {"cmdDisarm", "Disarm", Act::Disarm}};
    for (const SlotButton& b : slotButtons) {
        auto* button = new QPushButton(b.caption, this);
        button->setObjectName(b.name);
        // Copied so the lambda can hold it by value: b refers into slotButtons, which is gone once
        // the constructor returns, long before a click.
        const Act command = b.command;
        connect(button, &QPushButton::clicked, this, [this, command] { desk_.Do({command}); });
        slotRow->addWidget(button);
    }
    slotRow->addStretch();
    l->addLayout(slotRow);

    auto* bottom = new QHBoxLayout;
    title_ = Named("lblTitle", this);
    QFont bold = title_->font();
    bold.setBold(true);
    title_->setFont(bold);
    bottom->addWidget(title_, 1);
    auto* gInfo = InfoButton("cmdGInfo", this);
    connect(gInfo, &QPushButton::clicked, this, [this] {
        // The page has one "?" button for its two lists, and the action names the Weapon list.
        desk_.Do({Act::InfoButton, static_cast<int>(SheetListId::Weapon)});
    });
    bottom->addWidget(gInfo);
    // Both buttons send the same Inventory action with no argument, so the receiver cannot tell
    // "+" from "-".
    for (auto [name, caption] : {std::pair{"Command5", "+"}, std::pair{"Command6", "-"}}) {
        auto* button = new QPushButton(caption, this);
        button->setObjectName(name);
        button->setFixedSize(24, 22);
        connect(button, &QPushButton::clicked, this, [this] { desk_.Do({Act::Inventory}); });
        bottom->addWidget(button);
    }
    bottom->addWidget(Named("Label10", this, "Carried Gear is checked!"));
    weight_ = Named("lblWeight", this);
    bottom->addWidget(weight_);
    l->addLayout(bottom);
    Render();
}

void GearPageWidget::Render() {
    const GearPageForm& form = form_;
    // The two check lists take rows, marks and selection from the form in one call each; a mark
    // the desk did not accept is set back here to what the form holds.
    weapons_->Render(form.lstWeapon);
    gear_->Render(form.lstGear);
    weight_->setText(FromBytes(form.lblWeight));
    title_->setText(FromBytes(form.lblTitle));
}

// ---------------------------------------------------------------- Skills

SkillsPageWidget::SkillsPageWidget(const SkillsPageForm& form, DeskEntry& desk, QWidget* parent)
    : SheetPageWidget(desk, SheetPageNames()[2], kPaneSheetFirst + 2, parent), form_(form) {
    auto* l = PageLayout(this);
    auto* lists = new QHBoxLayout;
    // The control name is also the key to the list's tab stops, so the name here has to match the
    // one in the InitTabs table.
    active_ = new SheetListWidget("lstActive", TabStopsOf("lstActive"), false, this);
    other_ = new SheetListWidget("lstOther", TabStopsOf("lstOther"), false, this);
    lists->addWidget(active_);
    lists->addWidget(other_);
    l->addLayout(lists, 1);
    auto* bottom = new QHBoxLayout;
    struct SkillButton {
        const char* name;
        const char* caption;
        Act command;
    };
    const SkillButton skillButtons[3] = {{"cmdSkillPrimary", "PrimWeapSkill", Act::SkillPrimary},
                                         {"cmdSkillSecondary", "SecWeapSkill", Act::SkillSecondary},
                                         {"cmdMeleeSkill", "Unarmed Skill", Act::MeleeSkill}};
    for (const SkillButton& b : skillButtons) {
        auto* button = new QPushButton(b.caption, this);
        button->setObjectName(b.name);
        button->setToolTip("Set combat skill");
        const Act command = b.command;
        connect(button, &QPushButton::clicked, this, [this, command] { desk_.Do({command}); });
        bottom->addWidget(button);
    }
    bottom->addStretch();
    bottom->addWidget(Named("lblSkillHint", this, "Double Click fo Skill Test"));
    l->addLayout(bottom);
    ConnectList(active_, SheetListId::Active, desk_);
    ConnectList(other_, SheetListId::Other, desk_);
    // A skill test: a double-click in the active list, a click in the other list.
    connect(active_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        desk_.Do({Act::ActiveSkillTest, active_->row(item)});
    });
    // Qt calls handlers in the order they were connected. A click here therefore first sends
    // CheckRow, by way of RowClicked from the list's constructor, and then the skill test.
    connect(other_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        desk_.Do({Act::OtherSkillTest, other_->row(item)});
    });
    Render();
}

void SkillsPageWidget::Render() {
    active_->Render(form_.lstActive);
    other_->Render(form_.lstOther);
}

// ---------------------------------------------------------------- Edge/Race

EdgeRacePageWidget::EdgeRacePageWidget(const EdgeRacePageForm& form, DeskEntry& desk,
                                       QWidget* parent)
    : SheetPageWidget(desk, SheetPageNames()[4], kPaneSheetFirst + 4, parent), form_(form) {
    auto* l = PageLayout(this);
    auto* cols = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    auto* edgeHead = new QHBoxLayout;
    edgeHead->addWidget(Heading("Edges/Flaws", this), 1);
    auto* info = InfoButton("cmdEInfo", this);
    connect(info, &QPushButton::clicked, this, [this] {
        // The button belongs to the Edges list alone; the race list beside it has none.
        desk_.Do({Act::InfoButton, static_cast<int>(SheetListId::Edges)});
    });
    edgeHead->addWidget(info);
    left->addLayout(edgeHead);
    edges_ = new SheetListWidget("lstEdges", TabStopsOf("lstEdges"), false, this);
    left->addWidget(edges_, 1);
    auto* right = new QVBoxLayout;
    auto* raceHead = new QHBoxLayout;
    raceHead->addWidget(Heading("Racial Description", this), 1);
    raceName_ = Named("lblrace", this);
    raceHead->addWidget(raceName_);
    right->addLayout(raceHead);
    // Race rows get no stops of their own, so only the delegate's default spacing applies.
    race_ = new SheetListWidget("lstRace", {}, false, this);
    right->addWidget(race_, 1);
    cols->addLayout(left, 1);
    cols->addLayout(right, 1);
    l->addLayout(cols, 1);
    ConnectList(edges_, SheetListId::Edges, desk_);
    ConnectList(race_, SheetListId::Race, desk_);
    Render();
}

void EdgeRacePageWidget::Render() {
    const EdgeRacePageForm& form = form_;
    edges_->Render(form.lstEdges);
    race_->Render(form.lstRace);
    raceName_->setText(FromBytes(form.lblrace));
}

// ---------------------------------------------------------------- Magic, Augments, Contacts

ListPageWidget::ListPageWidget(const Layout& layout, const SheetList& form, SheetListId id,
                               DeskEntry& desk, QWidget* parent)
    : SheetPageWidget(desk, layout.page, PaneOf(id), parent), form_(form) {
    auto* l = PageLayout(this);
    // layout is a local of MakeSheetPage and ends right after construction. Its fields may be used
    // while building, but nothing that runs later may refer to them.
    list_ = new SheetListWidget(layout.list, TabStopsOf(layout.list), false, this);
    // With headings, the list moves into a box below them and the box takes the stretch; without,
    // the list goes straight onto the page. Augments takes the second way.
    if (layout.headings.isEmpty())
        l->addWidget(list_, 1);
    else
        l->addWidget(WithHeadings(list_, layout.headings, this), 1);
    // The contacts layout names no button, and then the whole row is left out.
    if (layout.infoButton) {
        auto* row = new QHBoxLayout;
        row->addStretch();
        auto* info = InfoButton(layout.infoButton, this);
        // Holds id by value, so one class can serve several pages and each button still names its
        // own list.
        connect(info, &QPushButton::clicked, this, [this, id] {
            desk_.Do({Act::InfoButton, static_cast<int>(id)});
        });
        row->addWidget(info);
        l->addLayout(row);
    }
    ConnectList(list_, id, desk_);
    Render();
}

void ListPageWidget::Render() { list_->Render(form_); }

// ---------------------------------------------------------------- Armor

ArmorPageWidget::ArmorPageWidget(const ArmorPageForm& form, DeskEntry& desk, QWidget* parent)
    : SheetPageWidget(desk, SheetPageNames()[7], kPaneSheetFirst + 7, parent), form_(form) {
    auto* l = PageLayout(this);
    auto* cols = new QHBoxLayout;
    armor_ = new SheetListWidget("lstArmor", kArmorStops, true, this);
    // A row is name, concealability, ballistic, impact and weight: "ARMOR" and "Type" both
    // stand over the name.
    cols->addWidget(
        WithHeadings(armor_, {"ARMOR", "Type", "Conceal", "BAL", "IMP"}, this, {0, 0, 1, 2, 3}), 1);
    auto* totals = new QVBoxLayout;
    totals->setSpacing(2);
    bal_ = Named("lblBAL", this);
    imp_ = Named("lblIMP", this);
    cpMod_ = Named("lblCPmod", this);
    qckMod_ = Named("lblQCKmod", this);
    QFont bold = bal_->font();
    bold.setBold(true);
    for (QLabel* label : {bal_, imp_, cpMod_, qckMod_}) {
        label->setFont(bold);
        // Two of the labels, lblCPmod and lblQCKmod, start out empty. The minimum width keeps the
        // column from shrinking and the list from changing width as texts come and go.
        label->setMinimumWidth(90);
        totals->addWidget(label);
    }
    totals->addStretch();
    cols->addLayout(totals);
    l->addLayout(cols, 1);
    weight_ = Named("lblWeight2", this);
    l->addWidget(weight_);
    ConnectList(armor_, SheetListId::Armor, desk_);
    Render();
}

void ArmorPageWidget::Render() {
    // The labels show the form's finished texts; no total is worked out here. UpdateArmor writes
    // them, so it has to run before this for new marks to show in the totals.
    const ArmorPageForm& form = form_;
    armor_->Render(form.lstArmor);
    bal_->setText(FromBytes(form.lblBAL));
    imp_->setText(FromBytes(form.lblIMP));
    cpMod_->setText(FromBytes(form.lblCPmod));
    qckMod_->setText(FromBytes(form.lblQCKmod));
    weight_->setText(FromBytes(form.lblWeight2));
}

// ---------------------------------------------------------------- all pages

const std::array<const char*, 8>& SheetPageCaptions() {
    // Same order as SheetPageNames, the cases of MakeSheetPage and the pane offsets from
    // kPaneSheetFirst. Moving a page means changing all of them together.
    static const std::array<const char*, 8> captions = {"At/Pls/Hlth", "Gear/Wpn.", "Skills",
                                                        "Magic",       "Edge/Race", "Augments",
                                                        "Contacts",    "Armor"};
    return captions;
}

const std::array<const char*, 8>& SheetPageNames() {
    static const std::array<const char*, 8> names = {
        "pageAttributes", "pageGear",     "pageSkills",   "pageMagic",
        "pageEdgeRace",   "pageAugments", "pageContacts", "pageArmor"};
    return names;
}

// Makes one page by its tab index, 0 to 7; any other index gives nullptr. The page belongs to
// parent.
SheetPageWidget* MakeSheetPage(size_t page, const SheetPages& forms, const DamagePageForm& damage,
                               DeskEntry& desk, QWidget* parent) {
    const auto& names = SheetPageNames();
    switch (page) {
        case 0:
            return new AttrPageWidget(forms.attr, damage, desk, parent);
        case 1:
            return new GearPageWidget(forms.gear, desk, parent);
        case 2:
            return new SkillsPageWidget(forms.skills, desk, parent);
        // The braces give the layout its own scope. Without them the later case labels would jump
        // past its initialization, which C++ does not allow.
        case 3: {
            const ListPageWidget::Layout magic{
                names[3],
                "lstMagic",
                {"Name", "Type", "Target", "Dur.", "Range", "Drain", "Power"},
                "cmdMInfo"};
            return new ListPageWidget(magic, forms.magic.lstMagic, SheetListId::Magic, desk,
                                      parent);
        }
        case 4:
            return new EdgeRacePageWidget(forms.edgeRace, desk, parent);
        case 5: {
            // The empty list of headings makes ListPageWidget leave out the heading bar.
            const ListPageWidget::Layout augments{names[5], "lstAugments", {}, "cmdAInfo"};
            return new ListPageWidget(augments, forms.augments.lstAugments, SheetListId::Augments,
                                      desk, parent);
        }
        case 6: {
            // Four headings match the four TAB-separated fields that ContactRow joins. No info
            // button follows them.
            const ListPageWidget::Layout contacts{
                names[6],
                "lstContacts",
                {"Name", "Occupation", "1-Contact 2-Buddy 3-Friend for Life", "Archetype"}};
            return new ListPageWidget(contacts, forms.contacts.lstContacts, SheetListId::Contacts,
                                      desk, parent);
        }
        case 7:
            return new ArmorPageWidget(forms.armor, desk, parent);
        default:
            return nullptr;
    }
}

std::vector<SheetPageWidget*> MakeSheetPages(const SheetPages& forms, const DamagePageForm& damage,
                                             DeskEntry& desk, QWidget* parent) {
    std::vector<SheetPageWidget*> pages;
    // The loop ends at the size of the name table, which matches the cases above, so no nullptr
    // gets into the result and pages[i] is the page of tab i.
    for (size_t i = 0; i < SheetPageNames().size(); ++i)
        pages.push_back(MakeSheetPage(i, forms, damage, desk, parent));
    return pages;
}

}  // namespace tw
