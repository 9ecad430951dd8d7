#include "ui/roster_grid_widget.h"

#include <QAccessibleTableInterface>
#include <QFocusEvent>
#include <QItemSelection>

namespace tw {

namespace {

QColor ToQColor(Rgb c) { return QColor(c.R, c.G, c.B); }

// The text colour of a plain row, the grid's own: a cell whose row colour takes it needs no
// colour of its own (which would cost a palette copy at every paint of the cell).
const Rgb kPlainText = TextColourOn(kWhite);

}  // namespace

RosterGridWidget::RosterGridWidget(QWidget* parent) : QTableWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    // Only the text colour is the grid's; the rest follows the desktop's palette as it changes.
    QPalette own = palette();
    own.setColor(QPalette::Text, ToQColor(kPlainText));
    setPalette(own);
}

void RosterGridWidget::SelectShownRow(int row) {
    QItemSelectionModel* selection = selectionModel();
    if (row < 0 || row >= rowCount()) {
        if (selection->hasSelection()) selection->clearSelection();
        return;
    }
    const QModelIndex first = model()->index(row, 0);
    const QModelIndex last = model()->index(row, columnCount() - 1);
    if (selection->isRowSelected(row) && selection->selectedIndexes().size() == columnCount())
        return;
    selection->select(QItemSelection(first, last), QItemSelectionModel::ClearAndSelect);
}

void RosterGridWidget::ShowColours(QTableWidgetItem* item, const GridCell& cell) {
    const QColor back = ToQColor(cell.Back);
    if (item->background().color() != back || item->background().style() == Qt::NoBrush)
        item->setBackground(back);
    const Rgb fore = cell.Fore();
    if (fore == kPlainText) {
        if (item->foreground().style() != Qt::NoBrush) item->setData(Qt::ForegroundRole, {});
    } else if (item->foreground().color() != ToQColor(fore)) {
        item->setForeground(ToQColor(fore));
    }
}

void RosterGridWidget::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    // QTableView's own would send the focus to the current cell even while the keyboard is
    // elsewhere (a turn command moves the current cell): only a grid with the focus says it, a
    // new row by its name cell, a move along the row by the cell reached.
    QAbstractItemView::currentChanged(current, previous);
    if (!current.isValid() || !hasFocus()) return;
    SendCellEvent(current.row(), current.row() != previous.row() ? 0 : current.column(),
                  QAccessible::Focus);
}

void RosterGridWidget::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                   const QList<int>& roles) {
    QTableWidget::dataChanged(topLeft, bottomRight, roles);
    // A cell's spoken name is its accessible text, else its text: a change of either is a
    // change of name (colours and fonts are not).
    if (!roles.isEmpty() && !roles.contains(Qt::DisplayRole) &&
        !roles.contains(Qt::AccessibleTextRole))
        return;
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row)
        for (int column = topLeft.column(); column <= bottomRight.column(); ++column)
            SendCellEvent(row, column, QAccessible::NameChanged);
}

void RosterGridWidget::focusInEvent(QFocusEvent* event) {
    QTableWidget::focusInEvent(event);
    // After the focus event Qt sends for the table itself, or the table would keep it.
    QMetaObject::invokeMethod(
        this,
        [this] {
            const QModelIndex current = currentIndex();
            if (hasFocus() && current.isValid())
                SendCellEvent(current.row(), 0, QAccessible::Focus);
        },
        Qt::QueuedConnection);
}

QItemSelectionModel::SelectionFlags RosterGridWidget::selectionCommand(const QModelIndex&,
                                                                       const QEvent*) const {
    return QItemSelectionModel::NoUpdate;
}

void RosterGridWidget::SendCellEvent(int row, int column, QAccessible::Event type) {
    if (!QAccessible::isActive()) return;
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(this);
    QAccessibleTableInterface* cells = table ? table->tableInterface() : nullptr;
    QAccessibleInterface* cell = cells ? cells->cellAt(row, column) : nullptr;
    if (!cell) return;
    QAccessibleEvent event(this, type);
    event.setChild(table->indexOfChild(cell));
    QAccessible::updateAccessibility(&event);
}

}  // namespace tw
