/*
 * Plugs itself into the lot lookup, the order settings and the application state on construction,
 * and unplugs on destruction in the reverse order. Lot lookups are answered from the order
 * settings' table, and the stored pair list is passed through to the data cache.
 */
#include "push/cache/CoreSettingsBridge.h"

#include "core/settings/OrderSettings.h"
#include "push/cache/DataProvider.h"

CoreSettingsBridge::CoreSettingsBridge(AppState *appState) : m_appState(appState)
{
    setPerPairLotSource(this);
    // Captures nothing: the cache is looked up at each call, so a cache installed later is the one
    // read.
    OrderSettings::setServicePairSource([] {
        QList<OrderSettings::ServicePair> pairs;
        for (const auto &row : dataProvider()->getSoftArrMarketConditionServerForCalculating())
            if (row)
                pairs.append({row->symbolCode, row->symbolText});
        return pairs;
    });
    if (m_appState)
        m_appState->setStoredPairListHolder(this);
}

CoreSettingsBridge::~CoreSettingsBridge()
{
    if (m_appState)
        m_appState->setStoredPairListHolder(nullptr);
    OrderSettings::setServicePairSource(nullptr);
    setPerPairLotSource(nullptr);
}

QList<PerPairLotRow> CoreSettingsBridge::perPairLotRows() const
{
    QList<PerPairLotRow> rows;
    for (const auto &row : OrderSettings::getOrderSettings()->tableData())
        if (row && row->currencyCode)
            rows.append({*row->currencyCode, row->lotNum.value});
    return rows;
}

QString CoreSettingsBridge::lotNumberOf(const QString &currencyCode) const
{
    // Has to agree with the base class's search over perPairLotRows: rows without a code are
    // passed over and the first match decides.
    for (const auto &row : OrderSettings::getOrderSettings()->tableData())
        if (row && row->currencyCode && *row->currencyCode == currencyCode)
            return row->lotNum.value;
    return QString();
}

StoredPairList CoreSettingsBridge::storedPairList() const
{
    return dataProvider()->getSoftArrMarketConditionStoredForCalculating();
}

void CoreSettingsBridge::setStoredPairList(const StoredPairList &list)
{
    dataProvider()->setSoftArrMarketConditionStoredForCalculating(list);
}
