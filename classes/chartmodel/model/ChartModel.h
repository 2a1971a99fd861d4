#pragma once
// Start-up of the chart model, and the chart model as the push calculation
// sees it.
#include "push/chart/ChartFeed.h"

class WebService;

// Installs the chart model for the process: the bar cache loads through the
// service client and reads its business days, and the push calculation folds
// every pushed rate into the cached series; the chart records are registered
// and the default chart setting installed (before the user settings are
// restored). nullptr uninstalls it (the push calculation then sees no series
// and loads give nothing). The service client is not owned and must outlive
// the installation.
void installChartModel(WebService *service);

// The pockets of the bar cache, folded with ChartUtils. (Tests and
// benchmarks give it series of their own by overriding the pockets; the
// feed installChartModel installs also counts the cache's changes, see
// ChartFeed::seriesChanges.)
class ChartModelFeed : public ChartFeed
{
public:
    QList<ChartPocket> chartDataPocketsWithSymbolCode(const QString &symbolCode) const override;
    void processingRate(const ChartRateRow &rate, QList<CandleData> &resultSavedInto,
                        platform::LockObject &chartSavedDataForSync, const QString &bidAsk,
                        const QString &ashi) override;
    void processingCachedRate(const QList<ChartRateRow> &rates, QList<CandleData> &resultSavedInto,
                              platform::LockObject &chartSavedDataForSync, const QString &bidAsk,
                              const QString &ashi) override;
};
