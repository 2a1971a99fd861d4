/*
 * Connects the push calculation with the bar cache. Requests for series go through the feed to the
 * data provider, and pushed rates go through it to ChartUtils together with the list they are
 * folded into. installChartModel switches this on or off, depending on whether it is given a
 * service.
 */
#include "chartmodel/model/ChartModel.h"

#include "WebService/WebService.h"
#include "chartmodel/bars/ChartDataProvider.h"
#include "chartmodel/model/ChartRecordsRegistry.h"
#include "chartmodel/common/ChartUtils.h"

QList<ChartPocket> ChartModelFeed::chartDataPocketsWithSymbolCode(const QString &symbolCode) const
{
    return ChartDataProvider::getDataProvider()->chartDataPocketsWithSymbolCode(symbolCode);
}

void ChartModelFeed::processingRate(const ChartRateRow &rate, QList<CandleData> &resultSavedInto,
                                    platform::LockObject &chartSavedDataForSync, const QString &bidAsk,
                                    const QString &ashi)
{
    // The list and its lock are passed on untouched, so a subclass that replaces only the pockets
    // still folds rates in the same way.
    ChartUtils::processingRate(rate, resultSavedInto, chartSavedDataForSync, bidAsk, ashi);
}

void ChartModelFeed::processingCachedRate(const QList<ChartRateRow> &rates, QList<CandleData> &resultSavedInto,
                                          platform::LockObject &chartSavedDataForSync, const QString &bidAsk,
                                          const QString &ashi)
{
    ChartUtils::processingCachedRate(rates, resultSavedInto, chartSavedDataForSync, bidAsk, ashi);
}

namespace {

// The bar cache's own feed, which counts the cache's changes (a feed over
// other series does not).
class BarCacheFeed final : public ChartModelFeed
{
public:
    std::optional<quint64> seriesChanges() const override
    {
        return ChartDataProvider::getDataProvider()->seriesChanges();
    }
};

} // namespace

void installChartModel(WebService *service)
{
    // Static because ChartFeed is given its address, which must stay valid after this function
    // returns.
    static BarCacheFeed feed;
    ChartDataProvider::getDataProvider()->setService(service);
    if (!service) {
        ChartFeed::install(nullptr);
        ChartUtils::setBusinessDayListProvider({});
        return;
    }
    // The chart records are known before the user settings are restored.
    installChartRecords();
    // The lambda holds the bare pointer and uses it at each call, so uninstall before the service
    // is destroyed.
    ChartUtils::setBusinessDayListProvider([service] { return service->businessDayList(); });
    // Comes last, so the service, the records and the business days are in place once the feed can
    // be reached.
    ChartFeed::install(&feed);
}
