/*
 * Looks up rate, order and position rows by a text key in lists taken from the data cache, and lot
 * texts through an installable source. A search takes one snapshot from dataProvider() and walks
 * it after the cache's lock is free again, skipping null rows. The single-row lookups stop at the
 * first match and give a null row when there is none; the order lookup collects all matches. The
 * lot lookup asks the source held in the atomic pointer instead of the cache.
 */
#include "push/cache/CommonUtils.h"
#include "core/NumberText.h"
#include <atomic>

namespace {
std::atomic<PerPairLotSource *> g_lotSource{nullptr};

// An unset field matches no text, the empty one included.
bool equals(const OptionalText &field, const QString &text)
{
    // As QString's ==, without its three-way compare.
    return field && QStringView(*field) == QStringView(text);
}
} // namespace

void setPerPairLotSource(PerPairLotSource *source)
{
    // The release pairs with the acquire in getLotNumberFromCurrencyPairCode: a thread that sees
    // the pointer also sees what was written to the source before this call.
    g_lotSource.store(source, std::memory_order_release);
}

DataProvider::RateRow CommonUtils::findRateInformationFromSymbolText(const QString &symbolText)
{
    return findRateInformationFromSymbolText(dataProvider()->getSoftArrRateListForCalculating(), symbolText);
}

DataProvider::RateRow CommonUtils::findRateInformationFromSymbolText(const DataProvider::RateList &rates,
                                                                     const QString &symbolText)
{
    for (const auto &row : rates) {
        if (row && equals(row->currpairText, symbolText))
            return row;
    }
    return {};
}

DataProvider::RateRow CommonUtils::findRateInformationFromSymbolCode(const QString &symbolCode)
{
    for (const auto &row : dataProvider()->getSoftArrRateListForCalculating()) {
        if (row && equals(row->symbolCode, symbolCode))
            return row;
    }
    return {};
}

OptionalText CommonUtils::makeRate(const OptionalText &rate, const OptionalText &effectiveDigit)
{
    return ::makeRate(rate, effectiveDigit);
}

QString CommonUtils::getLotNumberFromCurrencyPairCode(const QString &currencyPairCode)
{
    const PerPairLotSource *source = g_lotSource.load(std::memory_order_acquire);
    return source ? source->lotNumberOf(currencyPairCode) : QString();
}

QString PerPairLotSource::lotNumberOf(const QString &currencyCode) const
{
    for (const PerPairLotRow &row : perPairLotRows()) {
        if (row.currencyCode == currencyCode)
            return row.lotValue.value_or(QString());
    }
    return QString();
}

DataProvider::OrderList CommonUtils::ordersWithOrderId(const QString &orderId)
{
    DataProvider::OrderList result;
    // The list is a temporary that lives until the loop ends, so row stays valid while other
    // threads change the cache.
    for (const auto &row : dataProvider()->getSoftArrOrderListForUpdatingUI()) {
        if (row && equals(row->orderId, orderId))
            result.append(row);
    }
    return result;
}

DataProvider::PositionRow CommonUtils::positionWithPositionId(const QString &positionId)
{
    for (const auto &row : dataProvider()->getSoftArrPositionListForUpdatingUI()) {
        if (row && equals(row->positionId, positionId))
            return row;
    }
    return {};
}
