/*
 * Draws list rows whose text is split into columns by tabs, with the columns measured in the
 * font's average character width. paint and sizeHint both pass the text through Shown, so blanks
 * removed on screen are not counted in the width. With clipFields, FieldStarts places the fields
 * and each is drawn in its own rectangle; otherwise Qt's text layout expands the tabs and
 * FieldStarts serves the width alone.
 */
#include "qt/qt_tab_stops.h"

#include <QApplication>
#include <QPainter>
#include <QStringList>
#include <QStyle>
#include <QTextOption>
#include <cmath>

namespace tw {

qreal DialogUnitsToPixels(const QFontMetrics& metrics, int units) {
    // With an average width of 6 pixels, 5 units are 5 * 6 / 4.0 = 7.5; the real divisor keeps the
    // half.
    return units * metrics.averageCharWidth() / 4.0;
}

QString TrimFieldEnds(const QString& row) {
    QStringList fields = row.split('\t');
    for (QString& f : fields) {
        while (f.endsWith(' ')) f.chop(1);
    }
    return fields.join('\t');
}

TabStopDelegate::TabStopDelegate(Layout layout, QObject* parent)
    : QStyledItemDelegate(parent), layout_(std::move(layout)) {}

QList<qreal> TabStopDelegate::Tabs(const QFontMetrics& metrics) const {
    QList<qreal> tabs;
    for (int s : layout_.stops) tabs.append(DialogUnitsToPixels(metrics, s));
    return tabs;
}

QString TabStopDelegate::Shown(const QString& row) const {
    QString shown = layout_.trimFields ? TrimFieldEnds(row) : row;
    if (layout_.clipFields) {
        QStringList fields = shown.split('\t');
        for (QString& f : fields) {
            f = f.trimmed();
            // One blank goes at a time and the search resumes at the same place, so three blanks
            // shrink to one.
            for (int i = f.indexOf("  "); i >= 0; i = f.indexOf("  ", i)) f.remove(i, 1);
        }
        shown = fields.join('\t');
    }
    return shown;
}

std::vector<qreal> TabStopDelegate::FieldStarts(const QFontMetrics& metrics,
                                                const QStringList& fields) const {
    const QList<qreal> tabs = Tabs(metrics);
    // The field every must be above 0, since the step divides below.
    const qreal step = DialogUnitsToPixels(metrics, layout_.every);
    std::vector<qreal> starts;
    qreal x = 0;
    for (int i = 0; i < fields.size(); ++i) {
        if (i > 0) {
            // A clipped field ends at its column; a free one where its text ends.
            const qreal from = layout_.clipFields ? starts.back() : x;
            qreal next = -1;
            // The first stop beyond the text is taken, so the stops must be in rising order; a
            // stop exactly where the text ends is passed over.
            for (qreal t : tabs)
                if (t > from) {
                    next = t;
                    break;
                }
            // Past the last stop, multiples of the step count from the left edge: from 100 with a
            // step of 48 the next is (2 + 1) * 48 = 144.
            x = next >= 0 ? next : (std::floor(from / step) + 1) * step;
            if (!layout_.clipFields) x = std::max(x, from);
        }
        starts.push_back(x);
        x += metrics.horizontalAdvance(fields[i]);
    }
    return starts;
}

void TabStopDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const {
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    const QString text = Shown(opt.text);
    // With the text gone, the style draws the rest of the item, such as background and selection,
    // and the row is not written twice.
    opt.text.clear();
    QStyle* style = opt.widget ? opt.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
    QRect area = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, opt.widget);
    painter->save();
    painter->setFont(opt.font);
    painter->setPen(opt.palette.color(opt.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                         : QPalette::Text));
    if (layout_.clipFields) {
        const QStringList fields = text.split('\t');
        const std::vector<qreal> starts = FieldStarts(opt.fontMetrics, fields);
        for (int i = 0; i < fields.size(); ++i) {
            const qreal left = area.left() + starts[i];
            // Four pixels stay free before the next column; the last field runs to the edge of the
            // area, and its width is never negative.
            const qreal right = i + 1 < fields.size() ? area.left() + starts[i + 1] - 4
                                                      : std::max<qreal>(area.right(), left);
            const QString shown = opt.fontMetrics.elidedText(
                fields[i], Qt::ElideRight, static_cast<int>(std::max<qreal>(0, right - left)));
            painter->drawText(QRectF(left, area.top(), right - left, area.height()),
                              Qt::AlignLeft | Qt::AlignVCenter, shown);
        }
        painter->restore();
        return;
    }
    QTextOption textLayout;
    textLayout.setTabArray(Tabs(opt.fontMetrics));
    textLayout.setTabStopDistance(DialogUnitsToPixels(opt.fontMetrics, layout_.every));
    textLayout.setWrapMode(QTextOption::NoWrap);
    textLayout.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    painter->drawText(QRectF(area), text, textLayout);
    painter->restore();
}

QSize TabStopDelegate::sizeHint(const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    const QFontMetrics& metrics = option.fontMetrics;
    const QStringList fields = Shown(index.data().toString()).split('\t');
    const std::vector<qreal> starts = FieldStarts(metrics, fields);
    // split gives at least one field even for an empty text, so back() is valid.
    const qreal x = starts.back() + metrics.horizontalAdvance(fields.back());
    size.setWidth(static_cast<int>(std::ceil(x)) + layout_.extraWidth);
    if (layout_.compactRows) size.setHeight(metrics.height() + 2);
    return size;
}

}  // namespace tw
