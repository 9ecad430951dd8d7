#pragma once
// The roster grid GridX as a screen reader follows it.

#include <QAccessible>
#include <QTableWidget>

#include "initiative/grid_model.h"

namespace tw {

// A table whose row of the combatant on display is the selected row, and whose accessible
// focus lands on a row's name cell (the cell that says whose row it is and its state) while the
// current cell, where typing goes, stays where the desk puts it (the Roll or PM cell). Only
// the window selects: clicks and keys move the current cell alone.
class RosterGridWidget : public QTableWidget {
    Q_OBJECT
public:
    explicit RosterGridWidget(QWidget* parent);
    // The row on display (0-based; -1: none) becomes the one selected row.
    void SelectShownRow(int row);
    // A cell in its row's colours: the background and the text colour that goes with it, so
    // that no palette puts its own text colour on a row's fixed background.
    static void ShowColours(QTableWidgetItem* item, const GridCell& cell);

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QList<int>& roles) override;
    void focusInEvent(QFocusEvent* event) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;

private:
    void SendCellEvent(int row, int column, QAccessible::Event type);
};

}  // namespace tw
