#pragma once
// One binding of a list's column setting to its table header: the list hands
// it a ColumnLayout (ui/kit/ColumnLayout.h: shown and hidden columns, their
// order and widths, the sort column and state) and the binding shows it; as
// the user drags a column, sizes one or clicks a title, the binding keeps the
// layout in step, so what the list saves is always what the header shows.
//
// - Columns are named by identifiers: the model's column n is identifiers[n]
//   (the header's logical index). Shown columns take their place left to
//   right and their widths (a width of 0 or less: the column's default
//   width); the others are hidden. Identifiers the model lacks are kept in
//   the layout and not shown.
// - A dragged column moves its entry in the shown list; a sized one notes
//   its width in its entry (columnsChanged after each).
// - A click on a title cycles that column ascending, descending, default
//   order; a click on another column starts it ascending. The header shows
//   the indicator, the sort proxy (ui/kit/KeyedSortFilterProxy.h) sorts, and
//   sortChanged tells the list (a list sorted by the service asks for its
//   page again). A sort column that is hidden sorts nothing until shown.
//   A list that never sorts turns sorting off (setSortable).
// - A column at its default width is as wide as the widest of its cells in
//   view asks (the view's size hint of each): its texts in the language and
//   at the size in force end in "…" only where the user made the column
//   narrower. Rows that come, change or scroll into view widen it; a new
//   set of rows (a reset) fits it anew. Rows out of view are not read.
//
// The list keeps its setting's lists as the layout's entries, so
// `layout().writeTo(setting)` (or a copy of its lists) is its save and
// `setLayout(ColumnLayout::fromSetting(setting))` its load.
//
// GUI thread. The header must outlive the binding's use of it; a list that
// gives its table a new header binds that one (setHeader).
#include <QHash>
#include <QHeaderView>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <functional>
#include <optional>

#include "ui/kit/ColumnLayout.h"

// A column's default width in the header's font: the width given for the
// default text size (12 pt), grown with a larger text, and never narrower
// than the column's title with its margins and sort mark (in titleFont, the
// font its header cell draws with, where that is not the header's own).
double defaultColumnWidth(const QHeaderView *header, const QString &title, double given,
                          const std::optional<QFont> &titleFont = std::nullopt);

class KeyedSortFilterProxy;

class ColumnBinding : public QObject
{
    Q_OBJECT
public:
    using WidthOf = std::function<double(const QString &identifier)>;

    // Binds the header as it is; the header changes at the first setLayout.
    ColumnBinding(QHeaderView *header, QStringList identifiers, QObject *parent = nullptr);

    QHeaderView *header() const { return m_header; }
    // Binds another header and shows the layout on it.
    void setHeader(QHeaderView *header);
    const QStringList &identifiers() const { return m_identifiers; }
    // The header's logical index of a column; -1 for one the model lacks.
    int logicalIndexOf(const QString &identifier) const { return int(m_identifiers.indexOf(identifier)); }

    // ---- The column set ----

    // Titles by identifier in the language in force; the layout's entries
    // take them.
    void setTitles(const QHash<QString, QString> &titles);
    const QHash<QString, QString> &titles() const { return m_titles; }
    // The columns the user may not hide (the chooser keeps them shown).
    void setFixedColumns(const QSet<QString> &identifiers) { m_fixed = identifiers; }
    bool isFixed(const QString &identifier) const { return m_fixed.contains(identifier); }
    // The width of a column whose entry gives none (default: 0, the header's).
    // The list's width is for the default text size: a column that takes
    // its default grows with the header's font, and is never narrower than
    // its title in the language in force (with the sort indicator).
    void setDefaultWidth(WidthOf width) { m_defaultWidth = std::move(width); }
    double defaultWidthOf(const QString &identifier) const;
    // Every column of the model shown in the model's order at its default
    // width (which follows the font until the user sizes the column), none
    // hidden, unsorted: a list's layout before it has a setting.
    ColumnLayout allColumnsLayout() const;

    // ---- The layout ----

    // Shows the layout (see above) and takes it as the one kept in step.
    void setLayout(ColumnLayout layout);
    const ColumnLayout &layout() const { return m_layout; }
    // The column chooser's answer: new shown and hidden lists, the sort kept.
    void setColumns(ColumnSettingList shown, ColumnSettingList hidden);
    // The identifiers of the columns the header shows, left to right.
    QStringList visibleIdentifiers() const;
    // An entry for each column the header shows, left to right: a new entry
    // (titled, may-hide from the fixed set) over the layout's own column
    // record, or over a copy of it when `copies`; a shown column the layout
    // lacks gets a new record at its section width.
    ColumnSettingList visibleColumns(bool copies) const;
    // The section widths of the shown columns, by identifier.
    QHash<QString, int> visibleWidths() const;
    // Gives another header of the same model the shown columns, their order
    // and widths (the row of a drag); answers the sum of the widths.
    int copyTo(QHeaderView *other) const;

    // ---- Sorting ----

    void setSortable(bool on);
    bool isSortable() const { return m_sortable; }
    // The proxy header clicks sort (not owned; null: none).
    void setSortProxy(KeyedSortFilterProxy *proxy);
    // Sorts as a click would leave it (state 0, 1 or 2).
    void sortBy(const QString &identifier, qint32 state);
    // The state after a click on `clicked` while `current` is sorted in `state`.
    static qint32 nextSortState(const QString &current, qint32 state, const QString &clicked);

signals:
    // The user moved or sized a column; the layout has taken it.
    void columnsChanged();
    // A title click changed the sort (the layout has taken it).
    void sortChanged(const QString &identifier, qint32 state);

protected:
    // The header's font changed: the columns at their default width follow.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void attach(QHeaderView *header);
    void watchModel();
    bool isAtDefaultWidth(const QString &identifier) const;
    // The width the column's cells of rows first to last ask for (0: none).
    int cellsWidth(int logical, int first, int last) const;
    // The default-width columns among first to last widened to their cells
    // of rows top to bottom (narrowed too when `anew`).
    void fitCells(int top, int bottom, int firstColumn, int lastColumn, bool anew);
    double shownWidthOf(const TableColumnData &column) const;
    void apply();
    void applySort();
    void columnMoved();
    void columnResized(int logical, int newSize);
    void titleClicked(int logical);

    QPointer<QHeaderView> m_header;
    QStringList m_identifiers;
    QHash<QString, QString> m_titles;
    QSet<QString> m_fixed;
    WidthOf m_defaultWidth;
    ColumnLayout m_layout;
    QPointer<KeyedSortFilterProxy> m_proxy;
    bool m_sortable = true;
    bool m_applying = false;
    QList<QMetaObject::Connection> m_connections;
    QPointer<QAbstractItemModel> m_model; // the rows watched for fitCells
    QList<QMetaObject::Connection> m_modelConnections;
};
