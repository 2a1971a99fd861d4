#pragma once
// The column layout of one list as its saved setting keeps it: the shown
// columns in their order, the hidden ones, and the sort column with its
// three-state sort. Each entry is a column record of the settings
// (OrderListTableSettingModel: the column with its identifier, title and
// width, the chooser's title, whether the user may hide it), so a layout goes
// into a setting and comes back without conversion. ColumnBinding shows a
// layout on a table header and keeps it as the user moves, sizes and sorts
// the columns.
//
// The lists' settings hold these fields: OrderListSettingInfo (the order and
// position lists, the position summary, inside the rate list's and the news
// list's settings) and the history settings (OrderHistorySetting's lists
// and sort column, TransferHistorySettingInfo's lists with a sort name and
// state); fromSetting and writeTo convert the first, the others copy the
// two lists and name the sort column by its identifier.
//
// Plain data: any thread, one at a time.
#include <QHash>
#include <QSet>
#include <QStringList>
#include <functional>

#include "core/settings/OrderListSettingInfo.h"

struct ColumnLayout
{
    // The sort states the settings store.
    enum SortState : qint32 {
        Ascending = 0,
        Descending = 1,
        Unsorted = 2, // the list's default order
    };

    ColumnSettingList shown;  // left to right
    ColumnSettingList hidden; // in the order the column chooser lists them
    QString sortColumn;       // identifier; empty: none
    qint32 sortState = Unsorted;

    // The two lists, unsorted.
    static ColumnLayout ofLists(ColumnSettingList shown, ColumnSettingList hidden = {});
    // A new entry: a column record of that identifier, width and title, the
    // same title for the chooser.
    static std::shared_ptr<OrderListTableSettingModel> entry(const QString &identifier, double width,
                                                             const QString &title, bool mayHide);
    // Every column shown in the given order, none hidden, no sort.
    static ColumnLayout allShown(const QStringList &identifiers, const std::function<double(const QString &)> &width,
                                 const QHash<QString, QString> &titles, const QSet<QString> &fixed);

    // The setting's lists (entries without a column are dropped) and its
    // sort; the sort column counts only when it is a shown column.
    static ColumnLayout fromSetting(const OrderListSettingInfo &setting);
    // Into the setting, sharing the entries: the sort column is the shown
    // column of that identifier (the hidden one when it is hidden; none when
    // neither list has it).
    void writeTo(OrderListSettingInfo &setting) const;

    QStringList shownIdentifiers() const;
    QStringList hiddenIdentifiers() const;
    // The entry of a column in either list; null when neither has it.
    std::shared_ptr<OrderListTableSettingModel> find(const QString &identifier) const;
    bool isShown(const QString &identifier) const;

    // A column that a setting saved before it existed does not know: appended
    // to the shown or the hidden list. False (and nothing changes) when either
    // list holds the identifier already.
    bool addColumn(const std::shared_ptr<OrderListTableSettingModel> &entry, bool show);
    // A withdrawn column: the first shown entry of that identifier goes, or,
    // when there is none, the first hidden one. False when neither had it.
    bool removeColumn(const QString &identifier);

    // The titles of the language in force on every entry (column and
    // chooser); identifiers without a title keep theirs.
    void retitle(const QHash<QString, QString> &titles) const;
    static void retitle(const ColumnSettingList &list, const QHash<QString, QString> &titles);

    // A copy with entries of its own.
    ColumnLayout copy() const;
};
