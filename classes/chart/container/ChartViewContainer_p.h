#pragma once
// The load state of a chart container: what its loads and live refreshes
// read and write, shared by the container (GUI thread) and every load or
// refresh that runs (background threads). It outlives the container while a
// load holds it; work for the widgets goes back to the GUI thread through
// onOwner(), which drops it once the container has gone.
//
// The bar fields and the window numbers are guarded by the chart's lock
// object (the one its panes share); the flags are atomics; the owner is read
// and cleared on the GUI thread only.
#include <QDate>
#include <QMutex>
#include <QSemaphore>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include "chartmodel/calc/ChartCalc.h"
#include "chartmodel/bars/ChartDataRequester.h"
#include "chartmodel/series/ChartViewData.h"
#include "chartmodel/bars/OpenHighLowClose.h"
#include "push/receivers/PushReceivers.h"

class ChartViewContainer;

class ChartLoadState : public ChartDataRequester, public std::enable_shared_from_this<ChartLoadState>
{
public:
    explicit ChartLoadState(std::shared_ptr<platform::LockObject> lock)
        : synchronizedCandleArr(std::move(lock))
    {
    }

    // ---- ChartDataRequester (any thread) ----
    // The key of the series the chart shows now (its pair, interval, sides
    // and past date, as they stand): a load asked for before they changed
    // is wanted no more.
    QString chartKey() const override;
    void setNeedCachingRate(bool value) override { needCachingRate = value; }
    void setIsResetData(bool value) override { isResetData = value; }

    // ---- The GUI side ----
    // Runs fn on the GUI thread with the container, unless it has gone.
    void onOwner(std::function<void(ChartViewContainer &)> fn);
    // GUI thread only.
    ChartViewContainer *owner = nullptr;

    // ---- A load (the container's loading queue) ----
    void resetLocalVariable();
    void drawChartWithNewData();
    // A series as the bar cache gave it, with the request key it was asked
    // for.
    struct Fetched
    {
        ChartSlots bars;
        QString key;
    };
    // The series of the current request with its turning points; nothing
    // when the bar cache gave none.
    std::optional<Fetched> getDataFromProvider();
    // Installs the series in the container and every pane, recomputes and
    // asks for the redraws; a series fetched for a key the chart no longer
    // shows (its pair, interval, sides or date changed meanwhile) is
    // dropped, tested under the lock it is installed under. Nothing for no
    // bars.
    // live: a live refresh of the shown series (the indicators may go on
    // from the newest bar). fetchedFor: the key the bars were fetched for
    // (nothing: bars got elsewhere, installed as they are).
    void drawChartWithData(ChartSlots bars, bool live = false, const std::optional<QString> &fetchedFor = std::nullopt);
    // A live refresh of the pair (background thread).
    void refresh();
    // The series of the current request fetched and installed.
    void fetchAndInstall(bool live);
    void updateOHLCData();
    // The price pane's order and position icons, one hand-over at a time.
    // A worker waits for the one before (at most handOverWaitMs); the GUI
    // thread never does: while the permit is taken, or a hand-over it left
    // before still waits, it leaves this one to the chart refresh queue,
    // which hands over the newest lists asked for and redraws the pane.
    void handOverOrders(const std::optional<push::ChartRefreshData> &data, bool needRedraw);
    // Whether a hand-over the GUI thread left to a worker has not run yet.
    bool handOverWaits() const;

    // ---- The bar window (under the lock) ----
    void calculateGapDistance();
    void recorrectChartDataCount(ChartSlots &bars, bool recalcNow);
    void reCalculateUnitStart(ChartSlots &bars, bool recalcNow);
    // Hands the window to the panes (when it fits) and, with recalcNow,
    // recomputes and redraws them.
    void setStartCountAndReDrawChart(bool recalcNow);
    qsizetype slotCount() const { return qsizetype(validDataCount) + gapDistance; }
    // The newest bar's close (0 without bars), read under the lock; what the
    // caller does with it runs without the lock (a command may open a modal
    // window, and loads must not wait).
    double newestClose() const;
    // The bars shown are the series of the chart's key as it stands (under
    // the lock).
    bool showsSeriesOfChartKey() const;

    // ---- The loading queue's operations ----
    // A ticket per queued load: the loading has ended when the last one
    // went, whether its load ran or was cancelled.
    struct Ticket
    {
        explicit Ticket(std::shared_ptr<ChartLoadState> s);
        ~Ticket();
        std::shared_ptr<ChartLoadState> state;
    };
    std::atomic<int> pendingLoads{0};

    const std::shared_ptr<platform::LockObject> synchronizedCandleArr;

    // Under the lock.
    std::shared_ptr<ChartViewData> price;
    QList<std::shared_ptr<ChartViewData>> technical; // the panes of the lower split view
    ChartSlots candleArr;
    int validDataCount = 0;
    int gapDistance = -10;
    int unitStart = 0;
    int unitCount = 0;
    QString code;
    OptionalText ashi = QStringLiteral("1");
    bool bid = true;
    bool ask = false;
    std::optional<QDate> searchDate;
    int stdType = 0;
    bool printMode = false;
    OpenHighLowClose OHLC;
    QString lastPosition;
    // The key the bars shown were fetched for (empty while there are none).
    QString installedKey;

    std::atomic<bool> isResetData{false};
    std::atomic<bool> needCachingRate{false};
    std::atomic<bool> firstLoaded{false};
    std::atomic<bool> closed{false};
    std::atomic<bool> refreshQueued{false};
    QSemaphore semaphore{1};
    // The hand-over left to a worker by the GUI thread (the newest lists
    // asked for) and whether that worker is queued; under handOverMutex.
    struct WaitingHandOver
    {
        std::optional<push::ChartRefreshData> data;
    };
    mutable QMutex handOverMutex;
    std::optional<WaitingHandOver> waitingHandOver;
    bool handOverQueued = false;
    // How long a hand-over waits for the one before (tests shorten it, or
    // take the limit away: negative).
    static inline std::atomic<int> handOverWaitMs{30000};
    // Tests: called between the fetch of a load or refresh and its install.
    platform::Atomic<std::function<void(const QString &key, bool live)>> afterFetch;

private:
    bool takeHandOverPermit();
    // Hands the lists over with the permit taken, and gives it back.
    void handOverWithPermit(const std::optional<push::ChartRefreshData> &data, bool needRedraw);
    void runWaitingHandOver();
};
