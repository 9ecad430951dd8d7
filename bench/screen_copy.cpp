/*
 * Turns a main window into one block of bytes and builds a look-alike window of plain Qt widgets
 * from it. CopyScreen lets a Writer stream the menus, tool bars, status bar and central widget,
 * and BuildScreen lets a Builder read them back in that order. The stream carries no field names,
 * so a field added, dropped or moved in a Writer method needs the same change in its Builder
 * counterpart. Both sides also number shared item values as they meet them, which works only while
 * they visit the items in the same order. DescribeTree separately lists widgets as text.
 */
#include "screen_copy.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDataStream>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QIODevice>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMetaProperty>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSizeGrip>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextBrowser>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <cstring>
#include <functional>
#include <memory>
#include <typeinfo>

namespace tw::bench {

namespace {

// First value in a copy. BuildScreen compares it before it touches the window, so bytes of another
// kind are refused with the window unchanged.
constexpr quint32 kMagic = 0x7477'7331;  // "tws1"

using Make = std::function<QWidget*(QWidget*)>;

// The Qt classes a copied screen may hold, by name.
const QHash<QString, Make>& Classes() {
    // The keys must match QMetaObject::className() letter for letter, since the Writer stores that
    // name and the Builder looks it up here. An unlisted name yields an empty function, which both
    // sides test for. To support another class, add it here and, if it has content of its own, to
    // both Special methods.
    static const QHash<QString, Make> classes = {
        {"QWidget", [](QWidget* p) { return new QWidget(p); }},
        {"QFrame", [](QWidget* p) { return new QFrame(p); }},
        {"QLabel", [](QWidget* p) { return new QLabel(p); }},
        {"QPushButton", [](QWidget* p) { return new QPushButton(p); }},
        {"QToolButton", [](QWidget* p) { return new QToolButton(p); }},
        {"QCheckBox", [](QWidget* p) { return new QCheckBox(p); }},
        {"QRadioButton", [](QWidget* p) { return new QRadioButton(p); }},
        {"QLineEdit", [](QWidget* p) { return new QLineEdit(p); }},
        {"QComboBox", [](QWidget* p) { return new QComboBox(p); }},
        {"QSpinBox", [](QWidget* p) { return new QSpinBox(p); }},
        {"QDoubleSpinBox", [](QWidget* p) { return new QDoubleSpinBox(p); }},
        {"QPlainTextEdit", [](QWidget* p) { return new QPlainTextEdit(p); }},
        {"QTextEdit", [](QWidget* p) { return new QTextEdit(p); }},
        {"QTextBrowser", [](QWidget* p) { return new QTextBrowser(p); }},
        {"QListWidget", [](QWidget* p) { return new QListWidget(p); }},
        {"QTableWidget", [](QWidget* p) { return new QTableWidget(p); }},
        {"QTabWidget", [](QWidget* p) { return new QTabWidget(p); }},
        {"QStackedWidget", [](QWidget* p) { return new QStackedWidget(p); }},
        {"QScrollArea", [](QWidget* p) { return new QScrollArea(p); }},
        {"QGroupBox", [](QWidget* p) { return new QGroupBox(p); }},
        {"QProgressBar", [](QWidget* p) { return new QProgressBar(p); }},
        {"QSlider", [](QWidget* p) { return new QSlider(p); }},
        {"QScrollBar", [](QWidget* p) { return new QScrollBar(p); }},
    };
    return classes;
}

// The nearest class of the toolkit's own: the program's classes are in a namespace.
const QMetaObject* QtClass(const QWidget& w) {
    // Climbs from the object's real class until a name has no "::" in it, so a namespaced subclass
    // of QTableWidget comes out as QTableWidget. The climb ends at QObject at the latest.
    const QMetaObject* m = w.metaObject();
    while (m && QByteArray(m->className()).contains("::")) m = m->superClass();
    return m;
}

// Properties the floor sets itself, or that follow from others.
bool Skipped(const QByteArray& name) {
    // Node writes name, geometry, font, palette and enabled state itself, and Special writes
    // texts, values and current indexes after the properties. Taking one of those names off the
    // list would store it twice and could set it too early.
    static const QList<QByteArray> skipped = {"objectName",
                                              "geometry",
                                              "frameGeometry",
                                              "normalGeometry",
                                              "pos",
                                              "size",
                                              "x",
                                              "y",
                                              "width",
                                              "height",
                                              "rect",
                                              "visible",
                                              "windowIcon",
                                              "pixmap",
                                              "icon",
                                              "font",
                                              "palette",
                                              "currentIndex",
                                              "currentRow",
                                              "count",
                                              "text",
                                              "plainText",
                                              "html",
                                              "markdown",
                                              "document",
                                              "value",
                                              "locale",
                                              "cursor",
                                              "windowFilePath",
                                              "tabOrder",
                                              "enabled"};
    return skipped.contains(name);
}

// ARGB32 uses four bytes a pixel, so a row is exactly width * 4 bytes with no padding. WriteImage
// and ReadImage both count on that.
QImage Pixels(const QImage& from) { return from.convertToFormat(QImage::Format_ARGB32); }

// A null image goes out as 0 by 0 with no bytes. The same fields are thus present whether or not
// there is a picture, and the reader needs no flag.
void WriteImage(QDataStream& out, const QImage& image) {
    const QImage raw = Pixels(image);
    out << qint32(raw.width()) << qint32(raw.height()) << raw.devicePixelRatio();
    out << QByteArray(reinterpret_cast<const char*>(raw.constBits()),
                      static_cast<int>(raw.sizeInBytes()));
}

QImage ReadImage(QDataStream& in) {
    qint32 w = 0, h = 0;
    qreal ratio = 1;
    QByteArray bytes;
    in >> w >> h >> ratio >> bytes;
    // The byte count must fit the size: 16 by 16 needs 1024 bytes. Multiplying as qsizetype keeps
    // large sizes from overflowing 32 bits. All four fields are read by now, so the stream stands
    // at the next field even when the image is refused.
    if (w <= 0 || h <= 0 || bytes.size() != qsizetype(w) * h * 4) return {};
    QImage image(w, h, QImage::Format_ARGB32);
    // One copy of the whole block will do because source and target have the same row length,
    // width * 4.
    std::memcpy(image.bits(), bytes.constData(), static_cast<size_t>(bytes.size()));
    image.setDevicePixelRatio(ratio);
    return image;
}

// An item's alignment as a plain number: a reader without the flags' type registered reads it.
QVariant Alignment(const QVariant& v) {
    // An invalid value stays invalid, so Roles sees that the item has no alignment and leaves its
    // bit clear. Turning it into 0 would store an alignment the item never had.
    if (!v.isValid()) return v;
    if (v.metaType() == QMetaType::fromType<Qt::Alignment>()) return int(v.value<Qt::Alignment>());
    if (v.metaType() == QMetaType::fromType<Qt::AlignmentFlag>())
        return int(v.value<Qt::AlignmentFlag>());
    return v.toInt();
}

QImage IconImage(const QIcon& icon) {
    if (icon.isNull()) return {};
    // Takes the last size the icon lists, or asks for 32 by 32 when it lists none. A null icon has
    // already gone back as a null image, which the Builder reads as no icon.
    const QList<QSize> sizes = icon.availableSizes();
    return icon.pixmap(sizes.isEmpty() ? QSize(32, 32) : sizes.last()).toImage();
}

QIcon ImageIcon(const QImage& image) {
    return image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image));
}

// A widget of the program's own that paints itself: its own picture, without its children.
class PictureWidget : public QWidget {
public:
    // There is no Q_OBJECT here, so the meta object is QWidget's own. Property indexes recorded
    // for a QWidget therefore fit this class too, which Builder::Node relies on when it swaps one
    // in.
    PictureWidget(QImage picture, QWidget* parent)
        : QWidget(parent), picture_(std::move(picture)) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        // Drawn unscaled at the origin. The children are real widgets and paint themselves over
        // it.
        p.drawImage(0, 0, picture_);
    }

private:
    QImage picture_;
};

// Cells drawn without the current cell's and the selection's marks.
class UnmarkedCells : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        // The option comes in const, so the two state flags are cleared in a copy. The base class
        // then draws text, colours and font from the index as usual.
        QStyleOptionViewItem plain(option);
        plain.state &= ~(QStyle::State_HasFocus | QStyle::State_Selected);
        QStyledItemDelegate::paint(painter, plain, index);
    }
};

// The tab bar's own horizontal margin, where the window narrowed it.
class TabSpaceStyle : public QProxyStyle {
public:
    // QWidget::setStyle does not take ownership, so the style is made a child of its owner and
    // goes when the owner goes.
    TabSpaceStyle(int space, QObject* owner) : space_(space) { setParent(owner); }
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        // One metric is answered here; the others pass on to the underlying style, so the tabs
        // otherwise look unchanged.
        if (metric == PM_TabBarTabHSpace) return space_;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

private:
    int space_;
};

// ---------------------------------------------------------------- copying

class Writer {
public:
    // The focus pointer may be null when the window has no focus widget. Then the comparison in
    // Node is false for every widget and the Builder's focus stays null.
    explicit Writer(QDataStream& out, const QWidget* focus) : out_(out), focus_(focus) {}

    // One widget's record: identity and state, font, palette, properties, special content, own
    // picture, children, layout. Builder::Node reads exactly this sequence, and the children are
    // records of the same form inside it.
    void Node(const QWidget& w) {
        const QMetaObject* qt = QtClass(w);
        // isHidden() tells whether the widget itself is hidden. A child that is unseen merely
        // because its parent is hidden gives false here, so the Builder will not hide it on its
        // own account.
        out_ << QString(qt->className()) << w.objectName() << w.geometry() << w.isHidden()
             << w.isEnabled() << (focus_ == &w);
        // The flag tells the reader whether a font follows. A widget without a font of its own is
        // left to inherit one in the built window, as it does here; the palette below works the
        // same way.
        out_ << w.testAttribute(Qt::WA_SetFont);
        if (w.testAttribute(Qt::WA_SetFont)) out_ << w.font();
        out_ << w.testAttribute(Qt::WA_SetPalette);
        if (w.testAttribute(Qt::WA_SetPalette)) out_ << w.palette();
        Properties(w, *qt);
        Special(w);
        // A widget of the program's own deriving straight from QWidget may paint itself.
        QImage own;
        // All three must hold: the nearest Qt class is plain QWidget, the real class is another
        // one, and the widget is on screen. A subclass of QLabel, say, is rebuilt as a label and
        // needs no picture.
        if (qt == &QWidget::staticMetaObject && w.metaObject() != qt && w.isVisible()) {
            QImage image(w.size(), QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            // The empty render flags leave out both the children and the window background, so the
            // image holds just what the widget paints. The children get records of their own and
            // would otherwise appear twice. render() is not const, hence the cast.
            const_cast<QWidget&>(w).render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
            // The search ends at the first pixel that is not fully transparent. If there is none,
            // the widget is a mere container: no picture is stored and the floor keeps a plain
            // QWidget.
            bool blank = true;
            for (int y = 0; y < image.height() && blank; ++y)
                for (int x = 0; x < image.width() && blank; ++x)
                    blank = qAlpha(image.pixel(x, y)) == 0;
            if (!blank) own = image;
        }
        out_ << !own.isNull();
        if (!own.isNull()) WriteImage(out_, own);
        // The order of this list matters beyond the records themselves, because layout items name
        // their widgets by position in it.
        const QList<const QWidget*> children = Children(w);
        out_ << qint32(children.size());
        for (const QWidget* c : children) Node(*c);
        // The window's own layouts place the children as they place them there.
        const QLayout* layout = qobject_cast<const QTabWidget*>(&w) ? nullptr : w.layout();
        // Written after the children so that the Builder has them all made before it reads which
        // one goes where. A tab widget passes null and is stored as having no layout, since it
        // places its pages itself.
        Layout(layout, children);
    }

    // Goes one level deep: the bar's menus and the actions in each. A bar action without a menu
    // still gets a menu name, empty, and an item count of 0, so the reader finds the same fields
    // either way.
    void Menus(const QMenuBar& bar) {
        out_ << bar.objectName();
        const QList<QAction*> menus = bar.actions();
        out_ << qint32(menus.size());
        for (QAction* m : menus) {
            QMenu* menu = m->menu();
            out_ << m->text() << (menu ? menu->objectName() : QString());
            const QList<QAction*> items = menu ? menu->actions() : QList<QAction*>();
            out_ << qint32(items.size());
            for (QAction* a : items) Action(*a);
        }
    }

    // Used for menu items and tool bar buttons alike. The icon is written even when it is null, as
    // a 0 by 0 image, so the record's shape does not vary.
    void Action(const QAction& a) {
        out_ << a.isSeparator() << a.objectName() << a.text() << a.toolTip() << a.shortcuts()
             << a.isCheckable() << a.isChecked() << a.isEnabled() << a.isVisible();
        WriteImage(out_, IconImage(a.icon()));
    }

    void Tools(const QToolBar& bar) {
        out_ << bar.objectName() << bar.windowTitle() << bar.isMovable() << bar.iconSize()
             << bar.isHidden();
        const QList<QAction*> actions = bar.actions();
        out_ << qint32(actions.size());
        for (QAction* a : actions) {
            Action(*a);
            QWidget* button = bar.widgetForAction(a);
            // The button's name follows its action because the bar creates the button when the
            // action is added. Without a button an empty name holds the place.
            out_ << (button ? button->objectName() : QString());
        }
    }

    void Status(const QStatusBar& bar) {
        out_ << bar.objectName() << bar.isHidden();
        // Its items in order: the normal ones with their stretch, then the permanent ones
        // after the layout's stretch.
        QList<std::tuple<const QWidget*, bool, int>> items;
        // A std::function, because the lambda has to call itself by name for layouts inside
        // layouts.
        std::function<void(QLayout*)> walk = [&](QLayout* layout) {
            auto* box = qobject_cast<QBoxLayout*>(layout);
            // Kept per layout level: a nested layout starts again with normal items and watches
            // for its own stretch.
            bool permanent = false;
            for (int i = 0; layout && i < layout->count(); ++i) {
                QLayoutItem* item = layout->itemAt(i);
                if (item->layout()) {
                    walk(item->layout());
                } else if (item->widget() && !qobject_cast<QSizeGrip*>(item->widget())) {
                    // Size grips are passed over, as a QStatusBar supplies its own. In a layout of
                    // label with stretch 1, expanding spacer, label with stretch 0, the list
                    // becomes (normal, 1), (permanent, 0).
                    items.append({item->widget(), permanent, box ? box->stretch(i) : 0});
                } else if (item->spacerItem() &&
                           (item->spacerItem()->expandingDirections() & Qt::Horizontal)) {
                    // Only a spacer that expands sideways marks the change; a fixed gap between
                    // two items does not.
                    permanent = true;
                }
            }
        };
        walk(bar.layout());
        out_ << qint32(items.size());
        for (const auto& [w, permanent, stretch] : items) {
            // Placement comes before the widget's record, so the Builder knows how to add the
            // widget as soon as it is made.
            out_ << permanent << qint32(stretch);
            Node(*w);
        }
    }

private:
    // These numbers go into the stream, and Builder repeats both enums. The two pairs must keep
    // the same order, or a box would be read as a grid.
    enum LayoutKind : qint32 { kNoLayout, kBox, kGrid };
    enum ItemKind : qint32 { kWidgetItem, kLayoutItem, kSpacerItem, kOtherItem };

    void Layout(const QLayout* layout, const QList<const QWidget*>& children) {
        auto* box = qobject_cast<const QBoxLayout*>(layout);
        auto* grid = qobject_cast<const QGridLayout*>(layout);
        // Layouts of other kinds, and null, are stored as none. Their widgets then stand where the
        // geometry in their own records puts them.
        if (!box && !grid) {
            out_ << qint32(kNoLayout);
            return;
        }
        out_ << qint32(box ? kBox : kGrid) << layout->contentsMargins()
             << qint32(layout->sizeConstraint());
        if (box) {
            // The count closes the box's head so the reader knows how many item and stretch pairs
            // follow.
            out_ << qint32(box->direction()) << qint32(box->spacing()) << qint32(box->count());
            for (int i = 0; i < box->count(); ++i) {
                Item(*box->itemAt(i), children);
                out_ << qint32(box->stretch(i));
            }
            return;
        }
        out_ << qint32(grid->horizontalSpacing()) << qint32(grid->verticalSpacing())
             << qint32(grid->rowCount()) << qint32(grid->columnCount());
        // Sizes go by rowCount() and columnCount(), not by the items, so an empty row that has a
        // stretch or a minimum height keeps its space.
        for (int r = 0; r < grid->rowCount(); ++r)
            out_ << qint32(grid->rowStretch(r)) << qint32(grid->rowMinimumHeight(r));
        for (int c = 0; c < grid->columnCount(); ++c)
            out_ << qint32(grid->columnStretch(c)) << qint32(grid->columnMinimumWidth(c));
        out_ << qint32(grid->count());
        for (int i = 0; i < grid->count(); ++i) {
            Item(*grid->itemAt(i), children);
            int row = 0, column = 0, rows = 1, columns = 1;
            // An item's place is asked for by its index. A widget across two columns from row 1,
            // column 0 is stored as 1, 0, 1, 2.
            grid->getItemPosition(i, &row, &column, &rows, &columns);
            out_ << qint32(row) << qint32(column) << qint32(rows) << qint32(columns);
        }
    }

    // Alignment and kind come first, then what that kind needs. Nested layouts get the same list
    // of children, because their widgets are still children of the widget that owns the outermost
    // layout.
    void Item(QLayoutItem& item, const QList<const QWidget*>& children) {
        out_ << qint32(item.alignment());
        if (item.widget()) {
            // A widget that Children left out gives index -1, and the Builder refuses the copy
            // when it meets that.
            out_ << qint32(kWidgetItem) << qint32(children.indexOf(item.widget()));
        } else if (item.layout()) {
            out_ << qint32(kLayoutItem);
            Layout(item.layout(), children);
        } else if (QSpacerItem* spacer = item.spacerItem()) {
            // Size hint and the two policies are what the QSpacerItem constructor takes, so the
            // Builder can make an equal one.
            out_ << qint32(kSpacerItem) << spacer->sizeHint()
                 << qint32(spacer->sizePolicy().horizontalPolicy())
                 << qint32(spacer->sizePolicy().verticalPolicy());
        } else {
            out_ << qint32(kOtherItem);
        }
    }

    void Properties(const QWidget& w, const QMetaObject& qt) {
        // Only what differs from a new widget of the same class.
        static QHash<const QMetaObject*, std::shared_ptr<QWidget>> plain;
        const Make make = Classes().value(qt.className());
        if (!make) {
            // The floor cannot build it: the copy says so by the class alone.
            qWarning("screen copy: no floor for a %s (%s)", qt.className(),
                     qPrintable(w.objectName()));
            // A count of 0 keeps the record readable up to this point. The Builder finds the class
            // name missing from Classes() too, and gives up there.
            out_ << qint32(0);
            return;
        }
        // One untouched widget per class is made on first use and kept, so a window with hundreds
        // of labels compares them all with the same fresh label.
        std::shared_ptr<QWidget>& fresh = plain[&qt];
        if (!fresh) fresh.reset(make(nullptr));
        // By index: the floor makes a widget of the same class with the same toolkit.
        QList<QPair<qint32, QVariant>> changed;
        for (int i = 0; i < qt.propertyCount(); ++i) {
            const QMetaProperty p = qt.property(i);
            // Leaves out what cannot be set back, what is not meant for design, and what Node or
            // Special carries.
            if (!p.isWritable() || !p.isDesignable() || Skipped(p.name())) continue;
            QVariant value = p.read(&w);
            // Equal to the fresh widget's value means the Builder's new widget has it already, so
            // nothing needs storing.
            if (value == p.read(fresh.get())) continue;
            // Enums and flags travel as plain integers, which QMetaProperty::write accepts for
            // such properties. The enum's own type might have no stream operators and would then
            // be dropped below.
            if (p.isEnumType()) value = value.toInt();
            // A value that cannot be streamed is left out whole, before the count is written, so
            // the count still matches the pairs that follow.
            if (!value.metaType().hasRegisteredDataStreamOperators()) continue;
            changed.append({i, value});
        }
        out_ << qint32(changed.size());
        for (const auto& [index, value] : changed) out_ << index << value;
    }

    // What no property holds: texts and values set last, items, tabs, pictures.
    void Special(const QWidget& w) {
        // The first matching type decides which fields are written, and Builder::Special tests the
        // types in the same order. A widget that matches none, such as a group box, writes nothing
        // here.
        if (auto* label = qobject_cast<const QLabel*>(&w)) {
            out_ << label->text();
            WriteImage(out_, label->pixmap().toImage());
        } else if (auto* button = qobject_cast<const QAbstractButton*>(&w)) {
            out_ << button->text();
            WriteImage(out_, IconImage(button->icon()));
        } else if (auto* line = qobject_cast<const QLineEdit*>(&w)) {
            out_ << line->text() << qint32(line->cursorPosition());
        } else if (auto* combo = qobject_cast<const QComboBox*>(&w)) {
            QStringList items;
            for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
            // The index is -1 when nothing is chosen. The edited text is kept apart because in an
            // editable box it may match no item; without an edit field it is empty.
            out_ << items << qint32(combo->currentIndex())
                 << (combo->lineEdit() ? combo->lineEdit()->text() : QString());
        } else if (auto* spin = qobject_cast<const QSpinBox*>(&w)) {
            out_ << qint32(spin->value());
        } else if (auto* dspin = qobject_cast<const QDoubleSpinBox*>(&w)) {
            out_ << dspin->value();
        } else if (auto* plain = qobject_cast<const QPlainTextEdit*>(&w)) {
            out_ << plain->toPlainText();
        } else if (auto* text = qobject_cast<const QTextEdit*>(&w)) {
            out_ << text->toHtml();
        } else if (auto* bar = qobject_cast<const QProgressBar*>(&w)) {
            out_ << qint32(bar->value());
        } else if (auto* slider = qobject_cast<const QAbstractSlider*>(&w)) {
            out_ << qint32(slider->value());
        } else if (auto* list = qobject_cast<const QListWidget*>(&w)) {
            out_ << qint32(list->count());
            for (int i = 0; i < list->count(); ++i) Item(*list->item(i));
            // After the items, because the reader can make a row current only once it exists.
            out_ << qint32(list->currentRow());
        } else if (auto* table = qobject_cast<const QTableWidget*>(&w)) {
            Table(*table);
        } else if (auto* tabs = qobject_cast<const QTabWidget*>(&w)) {
            QStringList captions;
            for (int i = 0; i < tabs->count(); ++i) captions << tabs->tabText(i);
            // The tab spacing is asked of the bar's present style, so a value narrowed by a custom
            // style is caught. The Builder compares it with its own and changes the style if they
            // differ.
            out_ << captions << qint32(tabs->currentIndex()) << tabs->tabBar()->usesScrollButtons()
                 << qint32(tabs->tabBar()->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr,
                                                                tabs->tabBar()));
        } else if (auto* stack = qobject_cast<const QStackedWidget*>(&w)) {
            out_ << qint32(stack->currentIndex());
        }
    }

    // An item's colours, font and alignment, only those it has: a grid holds hundreds of items.
    template <typename Item>
    void Roles(const Item& item) {
        // The position in this array is the bit in the mask and must match kRoles in the Builder.
        const QVariant values[] = {item.data(Qt::BackgroundRole), item.data(Qt::ForegroundRole),
                                   item.data(Qt::FontRole),
                                   Alignment(item.data(Qt::TextAlignmentRole))};
        quint8 mask = 0;
        // An item with a background and an alignment but no colour or font of its own gets bits 0
        // and 3, a mask of 1 + 8 = 9.
        for (int i = 0; i < 4; ++i)
            if (values[i].isValid()) mask |= quint8(1 << i);
        out_ << mask;
        // Most items share a few fonts and colours: each value goes once, then by its number.
        for (const QVariant& v : values) {
            if (!v.isValid()) continue;
            // A value not seen before is found at -1, which tells the reader that the value itself
            // follows. The first item with a given font writes -1 and the font; if that was the
            // first value stored, later items write just 0.
            const qint32 known = qint32(itemValues_.indexOf(v));
            out_ << known;
            if (known >= 0) continue;
            out_ << v;
            // The new value's number is its place in the list. The Builder appends at the same
            // moment, so the numbers agree without being stored.
            itemValues_.append(v);
        }
    }

    void Item(const QListWidgetItem& item) {
        out_ << item.text();
        Roles(item);
        // The check state may be invalid, which stands for an item without a check box. It goes
        // out as it is so the Builder can tell that from an unchecked one.
        out_ << item.data(Qt::CheckStateRole) << qint32(item.flags());
    }

    void Table(const QTableWidget& t) {
        out_ << qint32(t.rowCount()) << qint32(t.columnCount());
        QStringList headings;
        // A column without a header item gives an empty heading, so there is one heading for each
        // column.
        for (int c = 0; c < t.columnCount(); ++c)
            headings << (t.horizontalHeaderItem(c) ? t.horizontalHeaderItem(c)->text() : QString());
        out_ << headings;
        for (int c = 0; c < t.columnCount(); ++c) out_ << qint32(t.columnWidth(c));
        // The default row height goes ahead of the rows because the Builder sets a row's height
        // just where it differs from this.
        out_ << t.horizontalHeader()->isHidden() << t.verticalHeader()->isHidden()
             << qint32(t.verticalHeader()->defaultSectionSize())
             << t.horizontalHeader()->stretchLastSection();
        for (int r = 0; r < t.rowCount(); ++r) {
            out_ << qint32(t.rowHeight(r));
            for (int c = 0; c < t.columnCount(); ++c) {
                const QTableWidgetItem* item = t.item(r, c);
                // One flag per cell; an empty cell costs that flag and nothing more.
                out_ << (item != nullptr);
                if (!item) continue;
                out_ << item->text();
                Roles(*item);
                out_ << qint32(item->flags());
            }
        }
        // A delegate of the program's own may draw neither the current cell nor the
        // selection; the floor then marks none.
        const QAbstractItemDelegate* delegate = t.itemDelegate();
        // The comparison is of exact types: a class derived from QStyledItemDelegate counts as the
        // program's own, since it may paint differently.
        const bool plainCells = typeid(*delegate) == typeid(QStyledItemDelegate);
        out_ << plainCells << qint32(plainCells ? t.currentRow() : -1)
             << qint32(plainCells ? t.currentColumn() : -1);
        // Selected cells are flattened into row and column pairs: cells (2, 0) and (2, 1) become
        // 2, 0, 2, 1.
        QList<qint32> selected;
        if (plainCells)
            for (const QModelIndex& i : t.selectionModel()->selectedIndexes())
                selected << i.row() << i.column();
        out_ << selected << qint32(t.verticalScrollBar()->value());
    }

    // Lists the children that need records and leaves out the parts a Qt class makes for itself.
    // Storing those parts would double them, because the Builder's new widget already has its own.
    static QList<const QWidget*> Children(const QWidget& w) {
        QList<const QWidget*> list;
        if (auto* tabs = qobject_cast<const QTabWidget*>(&w)) {
            // Pages go in tab order, so page i belongs to caption i from Special.
            for (int i = 0; i < tabs->count(); ++i) list << tabs->widget(i);
            return list;
        }
        if (auto* stack = qobject_cast<const QStackedWidget*>(&w)) {
            for (int i = 0; i < stack->count(); ++i) list << stack->widget(i);
            return list;
        }
        if (auto* area = qobject_cast<const QScrollArea*>(&w)) {
            // Just the scrolled widget; the viewport and scroll bars come with the new
            // QScrollArea.
            if (area->widget()) list << area->widget();
            return list;
        }
        // The other item views and editors hold only their own parts.
        if (qobject_cast<const QAbstractScrollArea*>(&w) || qobject_cast<const QComboBox*>(&w) ||
            qobject_cast<const QAbstractSpinBox*>(&w))
            return list;
        for (const QObject* o : w.children()) {
            auto* c = qobject_cast<const QWidget*>(o);
            // Windows such as dialogs and popups are not part of the picture, and Qt gives inner
            // parts of its own widgets names that start with "qt_". The rest keep their order,
            // which is also the order in which overlapping siblings are stacked.
            if (!c || c->isWindow() || c->objectName().startsWith("qt_")) continue;
            list << c;
        }
        return list;
    }

    QDataStream& out_;
    const QWidget* focus_;
    // Serves the whole copy, not one table, so a font in one list can be referred to from a table
    // further on. That is why a single Writer must write everything.
    QList<QVariant> itemValues_;
};

// ---------------------------------------------------------------- building

class Builder {
public:
    explicit Builder(QDataStream& in) : in_(in) {}
    // Set by Node while the tree is being built and used by BuildScreen once the widget is in its
    // window. Null if no record had the mark.
    QWidget* focus = nullptr;

    // A widget with its children, or null for a class the floor cannot make.
    QWidget* Node(QWidget* parent) {
        // Reads fields in the order of Writer::Node. A null return leaves the stream in the middle
        // of a record, so callers must stop the build and not read on.
        QString className, name;
        QRect geometry;
        bool hidden = false, enabled = true, hasFocus = false, hasFont = false, hasPalette = false;
        in_ >> className >> name >> geometry >> hidden >> enabled >> hasFocus >> hasFont;
        QFont font;
        if (hasFont) in_ >> font;
        in_ >> hasPalette;
        QPalette palette;
        if (hasPalette) in_ >> palette;
        qint32 count = 0;
        in_ >> count;
        QList<QPair<qint32, QVariant>> properties;
        // Checking the status ends the loop as soon as the data runs out, so a count larger than
        // the data does not keep it going.
        for (int i = 0; i < count && in_.status() == QDataStream::Ok; ++i) {
            qint32 index = -1;
            QVariant value;
            in_ >> index >> value;
            properties.append({index, value});
        }
        const Make make = Classes().value(className);
        if (!make) return nullptr;
        QWidget* w = make(parent);
        w->setObjectName(name);
        if (hasFont) w->setFont(font);
        if (hasPalette) w->setPalette(palette);
        if (!Write(*w, properties)) return nullptr;
        // After the properties, because a value must fall within its range. A new QSpinBox stops
        // at 99, so a value of 150 would be cut to 99 if it were set before the stored maximum.
        Special(*w);
        bool painted = false;
        in_ >> painted;
        if (painted) {
            const QImage picture = ReadImage(in_);
            // Name, font, palette and properties are applied again because this is a new object.
            // The recorded indexes fit it, as its meta object is QWidget's.
            QWidget* replacement = new PictureWidget(picture, parent);
            replacement->setObjectName(name);
            if (hasFont) replacement->setFont(font);
            if (hasPalette) replacement->setPalette(palette);
            if (!Write(*replacement, properties)) return nullptr;
            // The swap has to come before the children are read: they are made with w as parent
            // and would be deleted along with the first widget.
            delete w;
            w = replacement;
        }
        // Noted after the swap, so the pointer is to the widget that stays.
        if (hasFocus) focus = w;
        w->setEnabled(enabled);
        // The tab control's fields, before its pages' own.
        const QStringList captions = captions_;
        const qint32 current = current_;
        const bool scrollButtons = scrollButtons_;
        const qint32 tabSpace = tabSpace_;
        in_ >> count;
        auto* tabs = qobject_cast<QTabWidget*>(w);
        auto* stack = qobject_cast<QStackedWidget*>(w);
        auto* area = qobject_cast<QScrollArea*>(w);
        QList<QWidget*> children;
        for (int i = 0; i < count && in_.status() == QDataStream::Ok; ++i) {
            QWidget* child = Node(w);
            if (!child) return nullptr;
            // Every child joins the list in stream order, whatever its holder, because the layout
            // indexes below refer to it.
            children << child;
            if (tabs) {
                tabs->addTab(child, i < captions.size() ? captions[i] : QString());
            } else if (stack) {
                stack->addWidget(child);
            } else if (area) {
                area->setWidget(child);
            }
        }
        if (tabs) {
            // The stored page can be made current only when all pages are in; during the loop its
            // index might not exist yet.
            tabs->setCurrentIndex(current);
            tabs->tabBar()->setUsesScrollButtons(scrollButtons);
            // The bar gets a style of its own only if the spacing differs from what it already
            // has.
            if (tabs->tabBar()->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr,
                                                     tabs->tabBar()) != tabSpace)
                tabs->tabBar()->setStyle(new TabSpaceStyle(tabSpace, tabs->tabBar()));
        }
        if (stack) stack->setCurrentIndex(current);
        // Reads the layout record that closes the node, so it is called for every widget, even one
        // stored without a layout.
        if (!Layout(w, children)) return nullptr;
        // A page's holder places it again.
        w->setGeometry(geometry);
        if (hidden) w->hide();
        return w;
    }

    // False for an index the widget's class does not have.
    static bool Write(QWidget& w, const QList<QPair<qint32, QVariant>>& properties) {
        // Indexes count within the widget's class, inherited properties included. One outside that
        // range means the copy does not fit this toolkit's class, and the false result ends the
        // build.
        const QMetaObject* meta = w.metaObject();
        for (const auto& [index, value] : properties) {
            if (index < 0 || index >= meta->propertyCount()) return false;
            meta->property(index).write(&w, value);
        }
        return true;
    }

    bool Menus(QMenuBar& bar) {
        QString name;
        qint32 menus = 0;
        in_ >> name >> menus;
        bar.setObjectName(name);
        for (int m = 0; m < menus && in_.status() == QDataStream::Ok; ++m) {
            QString title, menuName;
            qint32 items = 0;
            in_ >> title >> menuName >> items;
            QMenu* menu = bar.addMenu(title);
            menu->setObjectName(menuName);
            // The function passed to Action creates the item inside this menu, which lets Action
            // serve menus and tool bars alike.
            for (int i = 0; i < items && in_.status() == QDataStream::Ok; ++i)
                Action(*menu, [menu] { return menu->addAction(QString()); });
        }
        return in_.status() == QDataStream::Ok;
    }

    bool Tools(QMainWindow& window) {
        QString name, title;
        bool movable = true, hidden = false;
        QSize iconSize;
        qint32 count = 0;
        in_ >> name >> title >> movable >> iconSize >> hidden >> count;
        QToolBar* bar = window.addToolBar(title);
        bar->setObjectName(name);
        bar->setMovable(movable);
        bar->setIconSize(iconSize);
        for (int i = 0; i < count && in_.status() == QDataStream::Ok; ++i) {
            QAction* a = Action(*bar, [bar] { return bar->addAction(QString()); });
            QString buttonName;
            // The name is in the stream even if there is no button, so it is read before the test.
            // Reading it inside the test would shift all later fields.
            in_ >> buttonName;
            if (QWidget* button = bar->widgetForAction(a)) button->setObjectName(buttonName);
        }
        if (hidden) bar->hide();
        return in_.status() == QDataStream::Ok;
    }

    bool Status(QStatusBar& bar) {
        QString name;
        bool hidden = false;
        qint32 count = 0;
        in_ >> name >> hidden >> count;
        bar.setObjectName(name);
        for (int i = 0; i < count && in_.status() == QDataStream::Ok; ++i) {
            bool permanent = false;
            qint32 stretch = 0;
            in_ >> permanent >> stretch;
            QWidget* w = Node(&bar);
            if (!w) return false;
            // The Writer listed normal items before permanent ones, each group in order, so adding
            // them in turn gives back both groups as they were.
            if (permanent)
                bar.addPermanentWidget(w, stretch);
            else
                bar.addWidget(w, stretch);
        }
        if (hidden) bar.hide();
        return in_.status() == QDataStream::Ok;
    }

private:
    // Must stay equal to the enums in Writer, since the stream holds their numbers.
    enum LayoutKind : qint32 { kNoLayout, kBox, kGrid };
    enum ItemKind : qint32 { kWidgetItem, kLayoutItem, kSpacerItem, kOtherItem };

    // The layout of `owner` (or, without an owner, a nested one into `made`); false for a
    // copy that names a child it does not hold.
    bool Layout(QWidget* owner, const QList<QWidget*>& children, QLayout** made = nullptr) {
        qint32 kind = kNoLayout;
        in_ >> kind;
        // No layout is a valid answer, not a failure. Here `made` is left untouched, which is how
        // a caller that asked for a nested layout can tell that it got none.
        if (kind == kNoLayout) return true;
        QMargins margins;
        qint32 constraint = 0;
        in_ >> margins >> constraint;
        QLayout* layout = nullptr;
        if (kind == kBox) {
            qint32 direction = 0, spacing = 0, count = 0;
            in_ >> direction >> spacing >> count;
            // With an owner the layout is installed on that widget at once. A nested one has none
            // and gets its parent when the outer layout adds it.
            auto* box = new QBoxLayout(QBoxLayout::Direction(direction), owner);
            layout = box;
            box->setContentsMargins(margins);
            box->setSpacing(spacing);
            for (int i = 0; i < count && in_.status() == QDataStream::Ok; ++i) {
                QLayoutItem* item = nullptr;
                QLayout* inner = nullptr;
                QWidget* widget = nullptr;
                Qt::Alignment align;
                if (!Item(children, &item, &inner, &widget, &align)) return false;
                qint32 stretch = 0;
                // The stretch follows every item, even one of the "other" kind that puts nothing
                // into the box, so it is read before the kinds part ways.
                in_ >> stretch;
                if (widget) {
                    box->addWidget(widget, stretch, align);
                } else if (inner) {
                    box->addLayout(inner, stretch);
                } else if (item) {
                    box->addItem(item);
                    // addItem() takes no stretch, so it is set afterwards on the last entry, the
                    // one just added.
                    box->setStretch(box->count() - 1, stretch);
                }
            }
        } else if (kind == kGrid) {
            qint32 hSpacing = 0, vSpacing = 0, rows = 0, columns = 0, count = 0;
            in_ >> hSpacing >> vSpacing >> rows >> columns;
            auto* grid = new QGridLayout(owner);
            layout = grid;
            grid->setContentsMargins(margins);
            grid->setHorizontalSpacing(hSpacing);
            grid->setVerticalSpacing(vSpacing);
            for (int r = 0; r < rows; ++r) {
                qint32 stretch = 0, minimum = 0;
                in_ >> stretch >> minimum;
                // Setting a row's values also makes the grid that many rows long, so rows without
                // items are there as well.
                grid->setRowStretch(r, stretch);
                grid->setRowMinimumHeight(r, minimum);
            }
            for (int c = 0; c < columns; ++c) {
                qint32 stretch = 0, minimum = 0;
                in_ >> stretch >> minimum;
                grid->setColumnStretch(c, stretch);
                grid->setColumnMinimumWidth(c, minimum);
            }
            in_ >> count;
            for (int i = 0; i < count && in_.status() == QDataStream::Ok; ++i) {
                QLayoutItem* item = nullptr;
                QLayout* inner = nullptr;
                QWidget* widget = nullptr;
                Qt::Alignment align;
                if (!Item(children, &item, &inner, &widget, &align)) return false;
                qint32 row = 0, column = 0, rowSpan = 1, columnSpan = 1;
                in_ >> row >> column >> rowSpan >> columnSpan;
                if (widget)
                    grid->addWidget(widget, row, column, rowSpan, columnSpan, align);
                else if (inner)
                    grid->addLayout(inner, row, column, rowSpan, columnSpan, align);
                else if (item)
                    grid->addItem(item, row, column, rowSpan, columnSpan, align);
            }
        } else {
            // A kind outside the enum means the stream is not where it should be, so nothing after
            // it can be trusted to make sense.
            return false;
        }
        layout->setSizeConstraint(QLayout::SizeConstraint(constraint));
        if (made) *made = layout;
        return in_.status() == QDataStream::Ok;
    }

    bool Item(const QList<QWidget*>& children, QLayoutItem** item, QLayout** inner,
              QWidget** widget, Qt::Alignment* align) {
        // Reads one layout item and sets the pointer that fits its kind: widget, inner or item.
        // All three stay null for the "other" kind, and the callers then add nothing.
        qint32 alignment = 0, kind = kOtherItem;
        in_ >> alignment >> kind;
        *align = Qt::Alignment(alignment);
        if (kind == kWidgetItem) {
            qint32 index = -1;
            in_ >> index;
            // Catches a damaged index as well as the -1 stored for a widget that was not among the
            // children.
            if (index < 0 || index >= children.size()) return false;
            *widget = children[index];
        } else if (kind == kLayoutItem) {
            // A nested layout must really come into being. If its record says "none", `inner` is
            // still null and the copy is refused.
            if (!Layout(nullptr, children, inner) || !*inner) return false;
        } else if (kind == kSpacerItem) {
            QSize hint;
            qint32 h = 0, v = 0;
            in_ >> hint >> h >> v;
            *item = new QSpacerItem(hint.width(), hint.height(), QSizePolicy::Policy(h),
                                    QSizePolicy::Policy(v));
        }
        return in_.status() == QDataStream::Ok;
    }

    // `add` makes an ordinary action within its menu or bar. The action is created first and
    // filled in afterwards from the fields read here.
    QAction* Action(QWidget& owner, const std::function<QAction*()>& add) {
        bool separator = false, checkable = false, checked = false, enabled = true, visible = true;
        QString name, text, tip;
        QList<QKeySequence> keys;
        in_ >> separator >> name >> text >> tip >> keys >> checkable >> checked >> enabled >>
            visible;
        const QImage icon = ReadImage(in_);
        QAction* a = nullptr;
        if (separator) {
            // A separator is made by hand and appended to the owner, since `add` would give an
            // ordinary item. It belongs to the owner and is deleted with it.
            a = new QAction(&owner);
            a->setSeparator(true);
            owner.addAction(a);
        } else {
            a = add();
        }
        a->setObjectName(name);
        a->setText(text);
        a->setToolTip(tip);
        a->setShortcuts(keys);
        // Checkable goes first, because the checked state has meaning only for a checkable action.
        a->setCheckable(checkable);
        a->setChecked(checked);
        a->setEnabled(enabled);
        a->setVisible(visible);
        if (!icon.isNull()) a->setIcon(ImageIcon(icon));
        return a;
    }

    // Mirrors Writer::Special branch by branch, in the same order and with the same field types.
    // The made widget has the class named in the record, so both sides take the same branch.
    void Special(QWidget& w) {
        if (auto* label = qobject_cast<QLabel*>(&w)) {
            QString text;
            in_ >> text;
            const QImage picture = ReadImage(in_);
            // A QLabel shows a picture or a text, and setting one clears the other. The picture
            // wins where there is one.
            if (!picture.isNull())
                label->setPixmap(QPixmap::fromImage(picture));
            else
                label->setText(text);
        } else if (auto* button = qobject_cast<QAbstractButton*>(&w)) {
            QString text;
            in_ >> text;
            button->setText(text);
            const QImage icon = ReadImage(in_);
            if (!icon.isNull()) button->setIcon(ImageIcon(icon));
        } else if (auto* line = qobject_cast<QLineEdit*>(&w)) {
            QString text;
            qint32 cursor = 0;
            in_ >> text >> cursor;
            line->setText(text);
            // setText() moves the cursor to the end, so the stored position is set after it.
            line->setCursorPosition(cursor);
        } else if (auto* combo = qobject_cast<QComboBox*>(&w)) {
            QStringList items;
            qint32 current = -1;
            QString edited;
            in_ >> items >> current >> edited;
            combo->addItems(items);
            // addItems() on an empty box makes the first item current; this puts the stored choice
            // in its place, or none for -1. The edit text follows, since a change of index
            // rewrites it.
            combo->setCurrentIndex(current);
            if (combo->lineEdit()) combo->lineEdit()->setText(edited);
        } else if (auto* spin = qobject_cast<QSpinBox*>(&w)) {
            qint32 value = 0;
            in_ >> value;
            spin->setValue(value);
        } else if (auto* dspin = qobject_cast<QDoubleSpinBox*>(&w)) {
            double value = 0;
            in_ >> value;
            dspin->setValue(value);
        } else if (auto* plain = qobject_cast<QPlainTextEdit*>(&w)) {
            QString text;
            in_ >> text;
            plain->setPlainText(text);
        } else if (auto* text = qobject_cast<QTextEdit*>(&w)) {
            QString html;
            in_ >> html;
            text->setHtml(html);
        } else if (auto* bar = qobject_cast<QProgressBar*>(&w)) {
            qint32 value = 0;
            in_ >> value;
            bar->setValue(value);
        } else if (auto* slider = qobject_cast<QAbstractSlider*>(&w)) {
            qint32 value = 0;
            in_ >> value;
            slider->setValue(value);
        } else if (auto* list = qobject_cast<QListWidget*>(&w)) {
            qint32 count = 0;
            in_ >> count;
            for (int i = 0; i < count && in_.status() == QDataStream::Ok; ++i) {
                // Giving the list as parent appends the item at once, so the items keep their
                // stream order and belong to the list.
                auto* item = new QListWidgetItem(list);
                Item(*item);
            }
            qint32 current = -1;
            in_ >> current;
            if (current >= 0) list->setCurrentRow(current);
        } else if (auto* table = qobject_cast<QTableWidget*>(&w)) {
            Table(*table);
        } else if (qobject_cast<QTabWidget*>(&w)) {
            // The pages do not exist yet, so the fields wait in members until Node has read the
            // children.
            in_ >> captions_ >> current_ >> scrollButtons_ >> tabSpace_;
        } else if (qobject_cast<QStackedWidget*>(&w)) {
            in_ >> current_;
        }
    }

    template <typename Item>
    void Roles(Item& item) {
        // Same order as the array in Writer::Roles: bit i of the mask stands for entry i.
        static constexpr Qt::ItemDataRole kRoles[] = {Qt::BackgroundRole, Qt::ForegroundRole,
                                                      Qt::FontRole, Qt::TextAlignmentRole};
        quint8 mask = 0;
        in_ >> mask;
        for (int i = 0; i < 4; ++i) {
            // A mask of 9 has bits 0 and 3 set, so a background and an alignment are read and the
            // other two roles are passed over.
            if (!(mask & (1 << i))) continue;
            qint32 known = -1;
            in_ >> known;
            // With three values read so far, 0 to 2 are valid numbers and 3 is not. Marking the
            // stream as corrupt makes the loops and final status checks elsewhere stop the build.
            if (known >= itemValues_.size()) {
                in_.setStatus(QDataStream::ReadCorruptData);
                return;
            }
            if (known < 0) {
                QVariant value;
                in_ >> value;
                itemValues_.append(value);
                // The new value becomes the last entry, the same number the Writer gave it.
                known = qint32(itemValues_.size() - 1);
            }
            item.setData(kRoles[i], itemValues_[known]);
        }
    }

    void Item(QListWidgetItem& item) {
        QString text;
        in_ >> text;
        item.setText(text);
        Roles(item);
        QVariant check;
        qint32 flags = 0;
        in_ >> check >> flags;
        // Any valid check state makes a box appear, so an item that had none must not be given
        // one.
        if (check.isValid()) item.setData(Qt::CheckStateRole, check);
        item.setFlags(Qt::ItemFlags(flags));
    }

    void Table(QTableWidget& t) {
        qint32 rows = 0, columns = 0;
        in_ >> rows >> columns;
        // Rows and columns come first because headings, widths and items need cells to go to.
        t.setRowCount(rows);
        t.setColumnCount(columns);
        QStringList headings;
        in_ >> headings;
        t.setHorizontalHeaderLabels(headings);
        for (int c = 0; c < columns; ++c) {
            qint32 width = 0;
            in_ >> width;
            t.setColumnWidth(c, width);
        }
        bool hHidden = false, vHidden = false, stretchLast = false;
        qint32 rowHeight = 0;
        in_ >> hHidden >> vHidden >> rowHeight >> stretchLast;
        t.horizontalHeader()->setHidden(hHidden);
        t.verticalHeader()->setHidden(vHidden);
        // Applies to all rows, so the loop below has to touch just those with another height.
        t.verticalHeader()->setDefaultSectionSize(rowHeight);
        t.horizontalHeader()->setStretchLastSection(stretchLast);
        for (int r = 0; r < rows && in_.status() == QDataStream::Ok; ++r) {
            qint32 height = 0;
            in_ >> height;
            if (height != rowHeight) t.setRowHeight(r, height);
            for (int c = 0; c < columns; ++c) {
                bool has = false;
                in_ >> has;
                if (!has) continue;
                QString text;
                in_ >> text;
                // Made only where the flag says an item exists; setItem() below hands it over to
                // the table.
                auto* item = new QTableWidgetItem(text);
                Roles(*item);
                qint32 flags = 0;
                in_ >> flags;
                item->setFlags(Qt::ItemFlags(flags));
                t.setItem(r, c, item);
            }
        }
        qint32 row = -1, column = -1, scroll = 0;
        QList<qint32> selected;
        bool plainCells = true;
        in_ >> plainCells >> row >> column >> selected >> scroll;
        // The delegate is parented to the table because setItemDelegate() does not take ownership.
        if (!plainCells) t.setItemDelegate(new UnmarkedCells(&t));
        // NoUpdate keeps the move of the current cell from selecting it; the selection is restored
        // on its own below.
        if (row >= 0 && column >= 0) t.setCurrentCell(row, column, QItemSelectionModel::NoUpdate);
        t.clearSelection();
        // Takes the numbers two at a time: 2, 0, 2, 1 selects cells (2, 0) and (2, 1). The i + 1
        // test leaves out a last number without a partner.
        for (int i = 0; i + 1 < selected.size(); i += 2)
            t.selectionModel()->select(t.model()->index(selected[i], selected[i + 1]),
                                       QItemSelectionModel::Select);
        t.verticalScrollBar()->setValue(scroll);
    }

    QDataStream& in_;
    QList<QVariant> itemValues_;  // the items' values read so far, by number
    // This and the three fields below carry tab and stack settings from Special to Node. They hold
    // those of the latest such widget read, so Node copies them before it reads children.
    QStringList captions_;
    qint32 current_ = 0;
    bool scrollButtons_ = true;
    qint32 tabSpace_ = 0;
};

// Adds a line for the widget, then goes on to its children with the longer path. A button "ok" in
// a window "main" gives: /main/ok QPushButton 10,20 80x24 shown "OK". An unnamed widget leaves its
// part of the path empty.
void Describe(const QWidget& w, const QString& path, QStringList& lines) {
    const QString here = path + "/" + w.objectName();
    // A hidden widget paints nothing: where it would be is left out.
    QString line =
        here + " " + QtClass(w)->className() +
        (w.isVisible()
             ? QString(" %1,%2 %3x%4 shown").arg(w.x()).arg(w.y()).arg(w.width()).arg(w.height())
             : QString(" hidden"));
    if (auto* label = qobject_cast<const QLabel*>(&w)) line += " \"" + label->text() + "\"";
    if (auto* button = qobject_cast<const QAbstractButton*>(&w))
        line += " \"" + button->text() + "\"";
    if (auto* edit = qobject_cast<const QLineEdit*>(&w)) line += " \"" + edit->text() + "\"";
    if (auto* combo = qobject_cast<const QComboBox*>(&w))
        line += QString(" %1 items \"%2\"").arg(combo->count()).arg(combo->currentText());
    if (auto* table = qobject_cast<const QTableWidget*>(&w))
        line += QString(" %1x%2").arg(table->rowCount()).arg(table->columnCount());
    // Each action is added in brackets with name, text and shortcut, such as [open "Open" Ctrl+O],
    // with "checked" before the closing bracket if it is on.
    for (const QAction* a : w.actions())
        line += " [" + a->objectName() + " \"" + a->text() + "\" " + a->shortcut().toString() +
                (a->isChecked() ? " checked]" : "]");
    lines << line;
    // Menus are windows, which the loop below leaves out, so they are reached through the bar's
    // actions instead.
    if (auto* bar = qobject_cast<const QMenuBar*>(&w))
        for (const QAction* m : bar->actions())
            if (const QMenu* menu = m->menu()) Describe(*menu, here, lines);
    for (const QObject* o : w.children()) {
        auto* c = qobject_cast<const QWidget*>(o);
        if (c && !c->isWindow()) Describe(*c, here, lines);
    }
}

}  // namespace

// The window needs a central widget, as it is used without a test. Menu bar and status bar need no
// such care, since QMainWindow creates an empty one on request.
QByteArray CopyScreen(const QMainWindow& window) {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // Fixes how fonts, palettes and variants are encoded, whichever Qt 6 is in use. BuildScreen
    // sets the same version and the two must change together.
    out.setVersion(QDataStream::Qt_6_0);
    Writer writer(out, window.focusWidget());
    out << kMagic << window.objectName() << window.windowTitle() << window.pos() << window.size();
    WriteImage(out, IconImage(window.windowIcon()));
    writer.Menus(*window.menuBar());
    // Direct children only, so a tool bar placed somewhere inside the central widget is not taken
    // for one of the window's own.
    const QList<QToolBar*> bars = window.findChildren<QToolBar*>(Qt::FindDirectChildrenOnly);
    out << qint32(bars.size());
    for (const QToolBar* bar : bars) writer.Tools(*bar);
    writer.Status(*window.statusBar());
    writer.Node(*window.centralWidget());
    return bytes;
}

// False means the bytes do not form a copy that can be built here. Past the first check the window
// may already have menus or bars by then, so a caller should not go on using it as a finished
// screen.
bool BuildScreen(const QByteArray& copy, QMainWindow& window) {
    QDataStream in(copy);
    in.setVersion(QDataStream::Qt_6_0);
    quint32 magic = 0;
    QString name, title;
    QPoint pos;
    QSize size;
    in >> magic;
    if (magic != kMagic) return false;
    in >> name >> title >> pos >> size;
    window.setObjectName(name);
    window.setWindowTitle(title);
    const QImage icon = ReadImage(in);
    if (!icon.isNull()) window.setWindowIcon(ImageIcon(icon));
    // One Builder reads all the parts, because the numbered item values run on from the status bar
    // into the central widget.
    Builder builder(in);
    if (!builder.Menus(*window.menuBar())) return false;
    qint32 bars = 0;
    in >> bars;
    for (int i = 0; i < bars; ++i)
        if (!builder.Tools(window)) return false;
    if (!builder.Status(*window.statusBar())) return false;
    QWidget* central = builder.Node(&window);
    // The status is tested as well as the pointer: data that ends early can still leave a widget,
    // but an incomplete one.
    if (!central || in.status() != QDataStream::Ok) return false;
    window.setCentralWidget(central);
    // Position and size come once everything is in place, so the layouts share out the final size.
    window.move(pos);
    window.resize(size);
    // Done last, when the widget is part of its window. If the window is not active yet, Qt gives
    // the focus when it becomes so.
    if (builder.focus) builder.focus->setFocus();
    return true;
}

// Starts with an empty path, so every line begins with a slash and the window's own name. Parents
// come before their children.
QStringList DescribeTree(const QWidget& window) {
    QStringList lines;
    Describe(window, QString(), lines);
    return lines;
}

}  // namespace tw::bench
