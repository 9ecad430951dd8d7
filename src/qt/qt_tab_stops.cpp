#include "qt/qt_tab_stops.h"

#include <QApplication>
#include <QPainter>
#include <QStringList>
#include <QStyle>
#include <QTextOption>
#include <cmath>

namespace tw {

qreal DialogUnitsToPixels(const QFontMetrics& metrics, int units) {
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
    return layout_.trimFields ? TrimFieldEnds(row) : row;
}

void TabStopDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const {
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    const QString text = Shown(opt.text);
    opt.text.clear();
    QStyle* style = opt.widget ? opt.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
    QRect area = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, opt.widget);
    painter->save();
    painter->setFont(opt.font);
    painter->setPen(opt.palette.color(opt.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                         : QPalette::Text));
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
    const QList<qreal> tabs = Tabs(metrics);
    const qreal step = DialogUnitsToPixels(metrics, layout_.every);
    qreal x = 0;
    const QStringList fields = Shown(index.data().toString()).split('\t');
    for (int i = 0; i < fields.size(); ++i) {
        if (i > 0) {
            qreal next = -1;
            for (qreal t : tabs)
                if (t > x) {
                    next = t;
                    break;
                }
            x = next >= 0 ? next : (std::floor(x / step) + 1) * step;
        }
        x += metrics.horizontalAdvance(fields[i]);
    }
    size.setWidth(static_cast<int>(std::ceil(x)) + layout_.extraWidth);
    if (layout_.compactRows) size.setHeight(metrics.height() + 2);
    return size;
}

}  // namespace tw
