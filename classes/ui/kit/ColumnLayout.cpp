/*
 * Builds, searches and edits a list's column layout, two lists of shared column records plus a
 * sort column and state. fromSetting and writeTo carry a layout out of and into a setting, and
 * both pass the record pointers on, so layout and setting then share the records. A title changed
 * through one shows in the other until copy gives the layout its own. Identifier lookups rest on
 * findIn, which compares what identifierOf reads from each entry.
 */
#include "ui/kit/ColumnLayout.h"

namespace {

QString identifierOf(const std::shared_ptr<OrderListTableSettingModel> &entry)
{
    // A null entry and an entry without a column both read as an empty identifier, so writeTo and
    // addColumn test for an empty one before they search.
    return entry && entry->columnSelected ? entry->columnSelected->identifier : QString();
}

ColumnSettingList withColumns(const ColumnSettingList &list)
{
    // A new list of the same records: the pointers are copied, not what they point to.
    ColumnSettingList out;
    for (const auto &e : list)
        if (e && e->columnSelected)
            out.append(e);
    return out;
}

QStringList identifiersOf(const ColumnSettingList &list)
{
    QStringList out;
    for (const auto &e : list)
        out.append(identifierOf(e));
    return out;
}

std::shared_ptr<OrderListTableSettingModel> findIn(const ColumnSettingList &list, const QString &identifier)
{
    for (const auto &e : list)
        if (identifierOf(e) == identifier)
            return e;
    return nullptr;
}

} // namespace

ColumnLayout ColumnLayout::ofLists(ColumnSettingList shownList, ColumnSettingList hiddenList)
{
    ColumnLayout layout;
    layout.shown = std::move(shownList);
    layout.hidden = std::move(hiddenList);
    return layout;
}

std::shared_ptr<OrderListTableSettingModel> ColumnLayout::entry(const QString &identifier, double width,
                                                                const QString &title, bool mayHide)
{
    auto column = std::make_shared<TableColumnData>(identifier);
    column->width = width;
    column->title = title;
    return OrderListTableSettingModel::initWithColumnSelected(column, title, mayHide);
}

ColumnLayout ColumnLayout::allShown(const QStringList &identifiers, const std::function<double(const QString &)> &width,
                                    const QHash<QString, QString> &titles, const QSet<QString> &fixed)
{
    ColumnLayout layout;
    // An empty width function gives 0 and a missing title a null text. With "pair" in fixed, the
    // entry "pair" gets mayHide false and "lot" gets true.
    for (const QString &id : identifiers)
        layout.shown.append(entry(id, width ? width(id) : 0.0, titles.value(id), !fixed.contains(id)));
    return layout;
}

ColumnLayout ColumnLayout::fromSetting(const OrderListSettingInfo &setting)
{
    ColumnLayout layout;
    layout.shown = withColumns(setting.arrayVisibleColumn);
    layout.hidden = withColumns(setting.arrayInvisibleColumn);
    layout.sortState = setting.sortingState;
    // Only the column is refused when it is not shown; the state read above stays, so a layout can
    // hold Descending with an empty sortColumn.
    if (setting.sortingColumn && findIn(layout.shown, setting.sortingColumn->identifier))
        layout.sortColumn = setting.sortingColumn->identifier;
    return layout;
}

void ColumnLayout::writeTo(OrderListSettingInfo &setting) const
{
    setting.arrayVisibleColumn = shown;
    setting.arrayInvisibleColumn = hidden;
    setting.sortingState = sortState;
    // Without the test for empty, the search could match an entry that has no column.
    const auto sorted = sortColumn.isEmpty() ? nullptr : find(sortColumn);
    setting.sortingColumn = sorted ? sorted->columnSelected : nullptr;
}

QStringList ColumnLayout::shownIdentifiers() const
{
    return identifiersOf(shown);
}

QStringList ColumnLayout::hiddenIdentifiers() const
{
    return identifiersOf(hidden);
}

std::shared_ptr<OrderListTableSettingModel> ColumnLayout::find(const QString &identifier) const
{
    // Shown comes first, so an identifier held by both lists answers its shown entry.
    if (auto e = findIn(shown, identifier))
        return e;
    return findIn(hidden, identifier);
}

bool ColumnLayout::isShown(const QString &identifier) const
{
    return findIn(shown, identifier) != nullptr;
}

bool ColumnLayout::addColumn(const std::shared_ptr<OrderListTableSettingModel> &added, bool show)
{
    const QString id = identifierOf(added);
    // A null entry stops here too, since its identifier reads as empty.
    if (id.isEmpty() || find(id))
        return false;
    (show ? shown : hidden).append(added);
    return true;
}

bool ColumnLayout::removeColumn(const QString &identifier)
{
    // Pointers to the members, so that the removal acts on the layout's own lists and not on
    // copies.
    for (ColumnSettingList *list : {&shown, &hidden})
        for (qsizetype i = 0; i < list->size(); ++i)
            if (identifierOf(list->at(i)) == identifier) {
                list->removeAt(i);
                // Returning at once ends the loop before the shifted indexes matter; a second
                // entry of the same identifier stays.
                return true;
            }
    return false;
}

// Can be const because only the records behind the pointers change, not the lists; whoever shares
// those records sees the new titles.
void ColumnLayout::retitle(const QHash<QString, QString> &titles) const
{
    retitle(shown, titles);
    retitle(hidden, titles);
}

void ColumnLayout::retitle(const ColumnSettingList &list, const QHash<QString, QString> &titles)
{
    for (const auto &e : list) {
        const QString id = identifierOf(e);
        // A non-empty identifier proves that the entry and its column exist, which the two
        // assignments below rely on.
        if (id.isEmpty() || !titles.contains(id))
            continue;
        e->titleColumn = titles.value(id);
        e->columnSelected->title = titles.value(id);
    }
}

ColumnLayout ColumnLayout::copy() const
{
    // Brings over the sort column and state; the two lists still share their records until the
    // next lines replace them.
    ColumnLayout out = *this;
    out.shown = columnsettings::copyColumns(shown, nullptr, nullptr);
    out.hidden = columnsettings::copyColumns(hidden, nullptr, nullptr);
    return out;
}
