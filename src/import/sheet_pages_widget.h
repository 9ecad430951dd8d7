#pragma once
// The eight character-sheet pages of the information tabs, one widget each, and the list
// that shows TAB-separated rows in columns (with check marks for armor, weapons and gear).

#include <QListWidget>
#include <QWidget>
#include <array>
#include <string>
#include <vector>

class QLabel;

namespace tw {

class DeskEntry;
class DamageMonitorWidget;
struct AttrPageForm;
struct DamagePageForm;
struct EdgeRacePageForm;
struct GearPageForm;
struct ArmorPageForm;
struct SheetList;
struct SheetPages;
struct SkillsPageForm;
enum class SheetListId;

// A list of TAB-separated rows drawn in columns at tab stops given in dialog units; a check
// list when `checkable`. Renders a SheetList and reports clicks and the selected row.
class SheetListWidget : public QListWidget {
    Q_OBJECT
public:
    // With `clipFields` each field stays in its column (TabStopDelegate::Layout).
    SheetListWidget(const QString& name, std::vector<int> tabStops, bool checkable,
                    QWidget* parent = nullptr, bool clipFields = false);
    void Render(const SheetList& list);
    // Pixel positions of the column starts (0 and every stop), for the headings above.
    std::vector<int> ColumnStarts() const;

signals:
    // A row was clicked or its mark changed; `checked` is its mark now.
    void RowClicked(int row, bool checked);
    void RowSelected(int row);

private:
    std::vector<int> stops_;
    bool checkable_;
    bool rendering_ = false;
    std::vector<std::string> shown_;
};

// Column headings drawn at the column starts of a SheetListWidget.
class ColumnHeadings : public QWidget {
public:
    // `columns` names the column each heading stands over (heading i over column i when
    // empty); headings of one column follow each other.
    ColumnHeadings(const SheetListWidget* list, QStringList headings, QWidget* parent = nullptr,
                   std::vector<int> columns = {});
    QSize sizeHint() const override;
    // Where heading i starts and, when a later one stands there, ends.
    int HeadingLeft(int i) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int HeadingRight(int i) const;
    const SheetListWidget* list_;
    QStringList headings_;
    std::vector<int> columns_;
};

// Base of the page widgets: each renders its form and hands its clicks to the desk.
class SheetPageWidget : public QWidget {
    Q_OBJECT
public:
    // `pane`: the page's PaneIndex, by which the desk's notices name it.
    SheetPageWidget(DeskEntry& desk, const QString& name, int pane, QWidget* parent);
    virtual void Render() = 0;

protected:
    DeskEntry& desk_;
};

// "At/Pls/Hlth": name, attributes, pools, run multiplier, "?" of the armor row, the damage
// monitors.
class AttrPageWidget : public SheetPageWidget {
    Q_OBJECT
public:
    AttrPageWidget(const AttrPageForm& form, const DamagePageForm& damage, DeskEntry& desk,
                   QWidget* parent = nullptr);
    void Render() override;
    DamageMonitorWidget* Monitor() const { return monitor_; }

private:
    const AttrPageForm& form_;
    QLabel* name_ = nullptr;
    std::array<QLabel*, 20> attr_{};
    std::array<QLabel*, 8> pool_{};
    QLabel* runMult_ = nullptr;
    DamageMonitorWidget* monitor_ = nullptr;
};

class GearPageWidget : public SheetPageWidget {
    Q_OBJECT
public:
    GearPageWidget(const GearPageForm& form, DeskEntry& desk, QWidget* parent = nullptr);
    void Render() override;

private:
    const GearPageForm& form_;
    SheetListWidget *weapons_ = nullptr, *gear_ = nullptr;
    QLabel *weight_ = nullptr, *title_ = nullptr;
};

class SkillsPageWidget : public SheetPageWidget {
    Q_OBJECT
public:
    SkillsPageWidget(const SkillsPageForm& form, DeskEntry& desk, QWidget* parent = nullptr);
    void Render() override;

private:
    const SkillsPageForm& form_;
    SheetListWidget *active_ = nullptr, *other_ = nullptr;
};

// A page that is one list ("Magic", "Augments", "Contacts"): the list, under its headings when
// it has them, and the "?" button on its selected row when it has one.
class ListPageWidget : public SheetPageWidget {
    Q_OBJECT
public:
    struct Layout {
        const char* page;
        const char* list;
        QStringList headings;              // none: the list stands alone
        const char* infoButton = nullptr;  // none: no "?" button
    };
    ListPageWidget(const Layout& layout, const SheetList& form, SheetListId id, DeskEntry& desk,
                   QWidget* parent = nullptr);
    void Render() override;

private:
    const SheetList& form_;
    SheetListWidget* list_ = nullptr;
};

class EdgeRacePageWidget : public SheetPageWidget {
    Q_OBJECT
public:
    EdgeRacePageWidget(const EdgeRacePageForm& form, DeskEntry& desk, QWidget* parent = nullptr);
    void Render() override;

private:
    const EdgeRacePageForm& form_;
    SheetListWidget *edges_ = nullptr, *race_ = nullptr;
    QLabel* raceName_ = nullptr;
};

class ArmorPageWidget : public SheetPageWidget {
    Q_OBJECT
public:
    ArmorPageWidget(const ArmorPageForm& form, DeskEntry& desk, QWidget* parent = nullptr);
    void Render() override;

private:
    const ArmorPageForm& form_;
    SheetListWidget* armor_ = nullptr;
    QLabel *bal_ = nullptr, *imp_ = nullptr, *cpMod_ = nullptr, *qckMod_ = nullptr,
           *weight_ = nullptr;
};

// The eight pages in tab order, as the information tabs hold them. The caller owns them
// through `parent`.
std::vector<SheetPageWidget*> MakeSheetPages(const SheetPages& forms, const DamagePageForm& damage,
                                             DeskEntry& desk, QWidget* parent);
// One of them, by its place in that order; null past the last.
SheetPageWidget* MakeSheetPage(size_t page, const SheetPages& forms, const DamagePageForm& damage,
                               DeskEntry& desk, QWidget* parent);
// Their captions and object names in the same order.
const std::array<const char*, 8>& SheetPageCaptions();
const std::array<const char*, 8>& SheetPageNames();

}  // namespace tw
