#pragma once
// Loading a chart container's series and keeping it current. It owns the
// container's load state (ChartLoadState, shared with every load and live
// refresh that runs), the loading queue (as many loads at once as the
// machine has processors) and the "Now loading..." cover over the panes. A
// load asks the bar cache for the series of the chart's pair, interval and
// sides, installs it in the load state and every pane and recomputes them;
// the GUI side then redraws. Pushed rates are kept by the bar cache while a
// load runs; the half-second redraw refreshes the series on
// "Corvane.Chart.Refresh"; the order and position lists go to the price
// pane one hand-over at a time.
//
// Destroying it (with the container) cancels the queued loads and never
// waits for a running one: its queue is released on another thread once it
// has finished, and a load that ends afterwards touches nothing of the
// container. The loading queue and the refresh queue are the session's work:
// the session's end waits for them (a load gives up once the service
// client's requests have ended). GUI thread, except where said.
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include "chartmodel/bars/OpenHighLowClose.h"
#include "chartmodel/calc/ChartCalc.h"
#include "platform/Types.h"
#include "push/receivers/PushReceivers.h"

class ChartLoadState;
class ChartViewContainer;
class NSViewWithoutMouseEvent;
class QLabel;
namespace platform {
class OperationQueue;
}

class ChartContainerLoading : public QObject
{
    Q_OBJECT
public:
    explicit ChartContainerLoading(ChartViewContainer &container);
    ~ChartContainerLoading() override;

    // What the loads share with the container's collaborators.
    const std::shared_ptr<ChartLoadState> &load() const { return m_load; }
    // The cover over the panes (W x H container, the strip below it free).
    void buildLoadingView(int W, int H);
    void layoutLoadingView(int W, int H);
    bool isLoadingViewShown() const;

    // ---- Loads ----
    // Shows the cover and queues one load.
    void startThread();
    // The same, unless the load would fetch what the chart has or will have:
    // a load is queued or running, or the bars shown are the series of the
    // chart's pair, interval, sides and date as they stand.
    void startThreadUnlessLoaded();
    // Cancels the queued loads (one already running finishes).
    void stopThread();
    // A load again: the bars are cleared and loaded anew.
    void resetData();
    // Installs a series got elsewhere (benchmarks, tests) as a load would,
    // on the calling thread.
    void installBars(const ChartSlots &bars);
    bool firstLoaded() const;
    bool isResetData() const;
    QString chartKey() const;
    // The chart's bars, and today's values of its pair.
    ChartSlots candleArr() const;
    OpenHighLowClose OHLC() const;
    void updateOHLCData();

    // ---- Live data (any thread) ----
    // Pushed rates of the chart's pair: kept by the bar cache while a load
    // runs.
    void onRateUpdated(const push::RateRow &rate);
    // The half-second redraw of the pair: a fresh copy of the bars is
    // fetched and every pane recomputed off the GUI thread.
    void redrawChartWithNewData(const QString &symbolCode);
    // The order and position lists for the price pane's icons; nothing: the
    // data cache's lists for the screens. On the GUI thread it never waits
    // for a hand-over that holds the permit: a worker hands the lists over
    // after it (ChartLoadState::handOverOrders).
    void notificationDataUpdateAndRedraw(bool needRedraw, const std::optional<push::ChartRefreshData> &lists);

    // ---- The GUI side of a load ----
    // The loading queue ran empty: the cover goes, unless a load was queued
    // meanwhile.
    void endOfLoading();
    // The panes redrawn after bars were installed (a live refresh repaints
    // what changed).
    void afterBarsInstalled(bool printModeNow, const ChartSlots &bars);
    // Every shown pane recomputed (all its series, or only its range) and
    // redrawn, price pane first.
    void recalcAndDraw();
    void recalcMinMaxAndDraw();

    // Codes of a request: the interval's chart type (ticks 1, unknown −1)
    // and the sides' making type (9 both, 5 bid, 4 ask, −1 none).
    static int ashiToChartType(const OptionalText &ashi);
    static int askbidToMakeingType(bool ask, bool bid);

    // Tests: the wait of a hand-over for the one before (0: 30 s again;
    // negative: until the permit comes, so that a test holding it keeps the
    // time on its own clock), and a hand-over held (true: the permit taken;
    // false: given back).
    static void setHandOverWaitForTesting(int milliseconds);
    bool holdHandOverForTesting(bool hold);
    // Tests: a hand-over the GUI thread left to a worker has not run yet.
    bool handOverWaitsForTesting() const;
    // Tests: the loads queued or running whose end has not been counted yet,
    // and the loads queued since the container was made.
    int pendingLoadsForTesting() const;
    int loadsQueuedForTesting() const { return m_loadsQueued; }
    // Tests: called on the loading or refresh thread between the fetch of a
    // series (with the key it was fetched for) and its install; and the wait
    // for every refresh queued to end.
    void setAfterFetchForTesting(std::function<void(const QString &key, bool live)> hook);
    static void waitForRefreshesForTesting();

signals:
    // The loading queue ran empty without a pending reload.
    void firstLoadFinished();
    // A load or refresh installed bars.
    void barsInstalled();

private:
    ChartViewContainer &m_container;
    std::shared_ptr<ChartLoadState> m_load;
    // The loading queue; handed to a background thread to be released when
    // the container goes while a load runs.
    std::shared_ptr<platform::OperationQueue> m_queueGetDataFromServer;
    NSViewWithoutMouseEvent *m_loadingView = nullptr;
    QLabel *m_loadingText = nullptr;
    int m_loadsQueued = 0;
};
