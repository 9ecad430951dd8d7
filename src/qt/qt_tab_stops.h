#pragma once
// List rows with TAB-separated fields drawn at tab stops given in dialog units, as both
// programs' lists show them.

#include <QFontMetrics>
#include <QList>
#include <QString>
#include <QStyledItemDelegate>
#include <vector>

namespace tw {

// Dialog units across are a quarter of the average character width.
qreal DialogUnitsToPixels(const QFontMetrics& metrics, int units);

// Blanks that pad a field would push the next column out of sight; the columns come from
// the tab stops.
QString TrimFieldEnds(const QString& row);

class TabStopDelegate : public QStyledItemDelegate {
public:
    struct Layout {
        std::vector<int> stops;    // the list's own stops, in dialog units
        int every = 32;            // then a stop every so many dialog units
        bool trimFields = false;   // padding blanks at field ends trimmed on screen
        bool compactRows = false;  // rows one line of text high
        int extraWidth = 8;        // pixels beyond the text a row asks for
        // Each field kept inside its column (cut short with "..." at the next stop) and the
        // runs of padding blanks inside it shown as one, so that a long name never pushes
        // the fields after it to later stops.
        bool clipFields = false;
    };
    TabStopDelegate(Layout layout, QObject* parent);

    QList<qreal> Tabs(const QFontMetrics& metrics) const;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // Where each field of a row starts, in pixels from the text's left edge.
    std::vector<qreal> FieldStarts(const QFontMetrics& metrics, const QStringList& fields) const;

private:
    QString Shown(const QString& row) const;
    Layout layout_;
};

}  // namespace tw
