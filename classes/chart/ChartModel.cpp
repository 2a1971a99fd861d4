/*
 * Connects the push calculation to the chart data provider and ChartUtils through the ChartFeed
 * interface. The feed object has no state of its own and forwards each call. installChartModel
 * sets up the connection for a service and takes it down when given null.
 */
#include "chart/ChartModel.h"

#include "WebService/WebService.h"
#include "chart/ChartDataProvider.h"
#include "chart/ChartRecordsRegistry.h"
#include "chart/ChartUtils.h"
#include "push/ChartFeed.h"

namespace {

// The chart model as the push calculation sees it.
class ChartModelFeed final : public ChartFeed
{
public:
    QList<ChartPocket> chartDataPocketsWithSymbolCode(const QString &symbolCode) const override
    {
        return ChartDataProvider::getDataProvider()->chartDataPocketsWithSymbolCode(symbolCode);
    }
    void processingRate(const ChartRateRow &rate, QList<CandleData> &resultSavedInto,
                        platform::LockObject &chartSavedDataForSync, const QString &bidAsk,
                        const QString &ashi) override
    {
        ChartUtils::processingRate(rate, resultSavedInto, chartSavedDataForSync, bidAsk, ashi);
    }
    void processingCachedRate(const QList<ChartRateRow> &rates, QList<CandleData> &resultSavedInto,
                              platform::LockObject &chartSavedDataForSync, const QString &bidAsk,
                              const QString &ashi) override
    {
        ChartUtils::processingCachedRate(rates, resultSavedInto, chartSavedDataForSync, bidAsk, ashi);
    }
};

} // namespace

void installChartModel(WebService *service)
{
    // Static because ChartFeed::install receives its address, which has to stay valid after this
    // function returns.
    static ChartModelFeed feed;
    ChartDataProvider::getDataProvider()->setService(service);
    if (!service) {
        ChartFeed::install(nullptr);
        ChartUtils::setBusinessDayListProvider({});
        return;
    }
    // The chart records are known before the user settings are restored.
    installChartRecords();
    // The lambda keeps the bare service pointer and asks for the list on each call. Call
    // installChartModel again, with null or another service, before this one is destroyed.
    ChartUtils::setBusinessDayListProvider([service] { return service->businessDayList(); });
    // Comes last, so the service, records and business days are in place before the feed is
    // installed.
    ChartFeed::install(&feed);
}
