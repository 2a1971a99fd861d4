#pragma once
// The column lists of DealingHistorySetting (shared with screens that keep
// width texts in them) as the column records the history lists use.
#include "core/settings/DealingHistorySetting.h"

namespace historycolumns {

// The column records of the list (width texts are left out).
inline ColumnSettingList recordsOf(const DealingHistorySetting::ColumnEntryList &entries)
{
    ColumnSettingList out;
    for (const auto &entry : entries)
        if (const auto *record = std::get_if<std::shared_ptr<OrderListTableSettingModel>>(&entry); record && *record)
            out.append(*record);
    return out;
}

inline DealingHistorySetting::ColumnEntryList entriesOf(const ColumnSettingList &records)
{
    DealingHistorySetting::ColumnEntryList out;
    for (const auto &record : records)
        out.append(record);
    return out;
}

} // namespace historycolumns
