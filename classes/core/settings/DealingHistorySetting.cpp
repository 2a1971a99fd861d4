/*
 * Builds, copies and archives the settings of the dealing-history screen: the search model, the
 * visible and hidden columns, the sorting and the last used dates and choices. A column list can
 * hold texts or shared column records, and the helpers at the top copy, store and read back both
 * kinds. The sorting column is tied to the visible columns, so copying and decoding handle that
 * list first and then look the sorting column up in it.
 */
#include "core/settings/DealingHistorySetting.h"

#include <QDate>
#include "core/ServerTime.h"

namespace {
const QString kSearchModel = QStringLiteral("DEALING_HISTORY_SETTING_OBJECT_SEARCH_MODEL");
const QString kVisible = QStringLiteral("DEALING_HISTORY_SETTING_ARRAY_VISIBLE_COLUMN");
const QString kInvisible = QStringLiteral("DEALING_HISTORY_SETTING_ARRAY_INVISIBLE_COLUMN");
const QString kSortingColumn = QStringLiteral("DEALING_HISTORY_SETTING_SORTING_COLUMN");
const QString kSortingState = QStringLiteral("DEALING_HISTORY_SETTING_SORTING_STATE");
const QString kLastDateSearch = QStringLiteral("DEALING_HISTORY_SETTING_LAST_DATE_SEARCH");
const QString kCurrentDate = QStringLiteral("DEALING_HISTORY_SETTING_CURRENT_DATE");
const QString kLastDescription = QStringLiteral("DEALING_HISTORY_SETTING_LAST_DESCRIPTION_SELECTED");
const QString kLastDisplayStatus = QStringLiteral("DEALING_HISTORY_SETTING_LAST_DISPLAY_STATUS");
const QString kIsShowSummary = QStringLiteral("DEALING_HISTORY_SETTING_IS_SHOW_SUMMARY");

using Entry = DealingHistorySetting::ColumnEntry;
using EntryList = DealingHistorySetting::ColumnEntryList;
using ColumnPtr = std::shared_ptr<OrderListTableSettingModel>;

// Column records are copied through copyValues, texts as they are. The copy that stands for
// sortingColumn is handed back through copiedSort, matched by pointer and not by content: if the
// second record's columnSelected is that very object, copiedSort receives the columnSelected of
// the second copy.
EntryList copyEntries(const EntryList &source, const std::shared_ptr<TableColumnData> &sortingColumn,
                      std::shared_ptr<TableColumnData> *copiedSort)
{
    EntryList out;
    out.reserve(source.size());
    for (const auto &entry : source) {
        if (const auto *column = std::get_if<ColumnPtr>(&entry)) {
            // Null records are dropped, so the result can be shorter than the source.
            if (!*column) continue;
            auto copy = (*column)->copyValues();
            // The test on *copiedSort keeps the first match when several records share the same
            // column.
            if (copiedSort && sortingColumn && (*column)->columnSelected == sortingColumn && !*copiedSort)
                *copiedSort = copy->columnSelected;
            out.append(Entry(copy));
        } else {
            out.append(entry);
        }
    }
    return out;
}

// A list is stored as the texts when it holds texts only, otherwise as its
// column records (the screens never mix the two kinds in one list).
void encodeEntries(platform::KeyedArchiver &coder, const EntryList &entries, const QString &key)
{
    QStringList texts;
    QList<const platform::ArchivedObject *> columns;
    for (const auto &entry : entries) {
        if (const auto *column = std::get_if<ColumnPtr>(&entry)) {
            if (*column) columns.append(column->get());
        } else {
            texts.append(std::get<QString>(entry));
        }
    }
    // An empty list has no texts, so it takes the other branch and is stored as an empty array of
    // records.
    if (!texts.isEmpty() && columns.isEmpty())
        coder.encodeStringArray(texts, key);
    else
        coder.encodeObjectArray(columns, key);
}

EntryList decodeEntries(const platform::KeyedUnarchiver &coder, const QString &key)
{
    EntryList out;
    const auto columns = coder.decodeArrayForKey<OrderListTableSettingModel>(key);
    for (const auto &column : columns) out.append(Entry(column));
    // The key does not tell which kind was stored, so texts are read only when no column record
    // came back.
    if (out.isEmpty())
        for (const auto &text : coder.decodeStringArrayForKey(key)) out.append(Entry(text));
    return out;
}

// Texts are skipped, so a list of texts gives an empty result.
ColumnSettingList columnsOf(const EntryList &entries)
{
    ColumnSettingList out;
    for (const auto &entry : entries)
        if (const auto *column = std::get_if<ColumnPtr>(&entry)) out.append(*column);
    return out;
}
} // namespace

// The initializer list leaves out sortingColumn on purpose of order: it can only be set in the
// body, once the visible columns are copied. It stays null when no visible record holds the
// source's sorting column.
DealingHistorySetting::DealingHistorySetting(const DealingHistorySetting &other)
    : LocalScreenSetting(other),
      historySearchModel(other.historySearchModel ? other.historySearchModel->copyValues() : nullptr),
      sortingState(other.sortingState),
      lastDateSearch(other.lastDateSearch),
      currentDate(other.currentDate),
      lastDescriptionSelected(other.lastDescriptionSelected),
      lastDisplayStatus(other.lastDisplayStatus),
      isShowSummary(other.isShowSummary)
{
    arrayVisibleColumn = copyEntries(other.arrayVisibleColumn, other.sortingColumn, &sortingColumn);
    // The null arguments switch the sorting lookup off, so a hidden column never becomes the
    // copy's sorting column.
    arrayInvisibleColumn = copyEntries(other.arrayInvisibleColumn, nullptr, nullptr);
}

std::shared_ptr<DealingHistorySetting> DealingHistorySetting::initDealingHistorySetting()
{
    auto s = std::make_shared<DealingHistorySetting>();
    s->historySearchModel = std::make_shared<HistorySearchModel>();
    s->sortingState = 2;
    // Read once, so both dates name the same day even if the server's day changes in between.
    const QString today = serverToday().toString(QStringLiteral("yyyy/MM/dd"));
    s->lastDateSearch = today;
    s->currentDate = today;
    return s;
}

void DealingHistorySetting::encodeWithCoder(platform::KeyedArchiver &coder) const
{
    coder.encodeObject(historySearchModel.get(), kSearchModel);
    encodeEntries(coder, arrayVisibleColumn, kVisible);
    encodeEntries(coder, arrayInvisibleColumn, kInvisible);
    coder.encodeObject(sortingColumn.get(), kSortingColumn);
    coder.encodeInt32(sortingState, kSortingState);
    coder.encodeString(lastDateSearch, kLastDateSearch);
    coder.encodeString(currentDate, kCurrentDate);
    coder.encodeInt32(lastDescriptionSelected, kLastDescription);
    coder.encodeInt32(lastDisplayStatus, kLastDisplayStatus);
    coder.encodeBool(isShowSummary, kIsShowSummary);
}

void DealingHistorySetting::initWithCoder(const platform::KeyedUnarchiver &coder)
{
    historySearchModel = coder.decodeObjectForKey<HistorySearchModel>(kSearchModel);
    arrayVisibleColumn = decodeEntries(coder, kVisible);
    arrayInvisibleColumn = decodeEntries(coder, kInvisible);
    // Needs arrayVisibleColumn decoded above, as the stored sorting column is matched against its
    // records. Without the key sortingColumn is left as it was.
    if (coder.containsValueForKey(kSortingColumn))
        sortingColumn = columnsettings::repointSortingColumn(
            columnsOf(arrayVisibleColumn), coder.decodeObjectForKey<TableColumnData>(kSortingColumn));
    // An archive without this key gets 2, the same state a new record starts with.
    sortingState = coder.containsValueForKey(kSortingState) ? coder.decodeInt32ForKey(kSortingState) : 2;
    lastDateSearch = coder.decodeStringForKey(kLastDateSearch);
    currentDate = coder.decodeStringForKey(kCurrentDate);
    lastDescriptionSelected = coder.decodeInt32ForKey(kLastDescription);
    lastDisplayStatus = coder.decodeInt32ForKey(kLastDisplayStatus);
    isShowSummary = coder.decodeBoolForKey(kIsShowSummary);
}
