#include "ui/roster_grid_widget.h"

#include <QAccessibleTableInterface>
#include <QFocusEvent>
#include <QItemSelection>

namespace tw {

RosterGridWidget::RosterGridWidget(QWidget* parent) : QTableWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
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
    const Rgb fore = cell.Fore();
    const QColor back(cell.Back.R, cell.Back.G, cell.Back.B);
    const QColor text(fore.R, fore.G, fore.B);
    if (item->background().color() != back || item->background().style() == Qt::NoBrush)
        item->setBackground(back);
    if (item->foreground().color() != text || item->foreground().style() == Qt::NoBrush)
        item->setForeground(text);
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
