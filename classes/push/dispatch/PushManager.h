#pragma once
// The push dispatch: takes every record of the push connection, runs the
// calculations on the data cache's calculating copies, reports executions to
// the windows that wait for them, handles events, keeps today's dealings and
// the profit-and-loss summary current, and hands the results to the open
// screens and windows, each as one operation on the named queue of its kind
// of receiver. Two timers on their own queue refresh the lists from
// snapshots once a second and redraw the charts of the moved pairs twice a
// second.
//
// Whether a record is a replay (held back during the initial load) travels
// with each call, so the two receive queues never see each other's flag. The
// timers wait for the first live record ("live since").
//
// One instance per session, owned by the session (AppSession), which makes it
// once the service client and the data cache exist. It owns its calculation
// and its queues; the data cache, the receivers' registry, the pair lookup
// and the calculation services it is given are not owned and outlive it.
//
// This header names the types it hands out and keeps its state in
// PushManagerPrivate (PushManager_p.h), so that what calls one operation
// does not rebuild when a record or the calculation changes.
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include "push/records/PushRecordHandler.h"

class DataProvider;
class DealingHistoryModel;
class MarketConditionLookup;
class PushCalculation;
class PushManagerPrivate;
class PushReceiverRegistry;
class WebService;
struct AccountMarginInfoDto;
struct MarketConditionDtos;
struct PriceAndQuotationDtos;
struct ProfitLossSummaryResultDto;

class PushManager
{
public:
    using RateRow = std::shared_ptr<const PriceAndQuotationDtos>;
    using MarketConditionRow = std::shared_ptr<const MarketConditionDtos>;
    using DealingList = QList<std::shared_ptr<const DealingHistoryModel>>;

    // What the dispatch asks of the service client (each call blocks its
    // calling thread; an empty function answers nothing).
    struct Services
    {
        std::function<std::optional<AccountMarginInfoDto>()> getAccountInfo;
        std::function<std::optional<ProfitLossSummaryResultDto>(bool calendarBase)> getProfitLossSummary;
        // The margin status bar's period setting (calendar day or trading day).
        std::function<bool()> isCalendarBase;
    };
    // The operations of that service client, with the period from the order settings.
    static Services servicesOf(WebService *service);

    // The names of the screen queues, in the order they are made.
    static const QStringList &screenQueueNames();
    static QString updateUIQueueName();

    // The calculation that runs the pushed rates and executions (kept by the
    // caller until the dispatch is gone), and the data cache, the receivers
    // and the pair lookup it works with (each null: the process-wide one).
    explicit PushManager(PushCalculation &calculation, DataProvider *cache = nullptr,
                         PushReceiverRegistry *receivers = nullptr, const MarketConditionLookup *pairs = nullptr);
    ~PushManager();
    PushManager(const PushManager &) = delete;
    PushManager &operator=(const PushManager &) = delete;

    PushCalculation &calculator();
    void setServices(Services services);
    PushReceiverRegistry &receivers();

    // Handles one record (on a receive queue of the push connection).
    void pushHandler(PushRecord record, bool temporaryData);
    // pushHandler bound to this dispatcher, for PushService::startWithHandler.
    PushRecordHandler handler();

    // The timers: 1.0 s snapshots and 0.5 s chart redraws on the queue
    // "Corvane.updateUIQueue.Push". A second start while they run does
    // nothing; after a stop a start makes a new queue.
    void startTimerUpdateUI();
    void stopTimerUpdateUI();
    bool isTimerUpdateUIRunning() const;
    // The ticks themselves (run by the timers).
    void copyDataAndUpdateUI();
    void updateChartScreen();

    // True until the first record that is not a replay has been handled.
    bool isTemporaryData() const;
    // The last rate handled (pair record attached, prices cut), or null.
    std::shared_ptr<const RatePushData> currentRatePush() const;
    QStringList cachedSymbolCodeUpdate() const;

    // The pair record of the code, or null.
    MarketConditionRow getCurrencyPairInformationFromSymbolCode(const QString &symbolCode) const;
    // The last rate row of the code in the calculating rate list, or null.
    RateRow getLastPriceAndQuotationDtos(const QString &symbolCode) const;

    // The account query (blocks), then the account figures to the screens
    // unless replaying.
    void updateMagrinInquiry(bool replay = false);
    void onUpdatedMargin(bool replay = false);
    // The profit-and-loss summary request (blocks); the result is stored on
    // the GUI thread while the dispatcher exists. The delayed requests run on
    // the queue "Corvane.PushManager.ProfitLossSummary".
    void startRequestProfitLossSummary();
    // The same request queued on "Corvane.PushManager.ProfitLossSummary"
    // (GUI thread; it never waits for the service): once the result is
    // stored, afterStored runs on the GUI thread. Both are dropped when the
    // dispatcher goes first.
    void queueProfitLossSummary(std::function<void()> afterStored = {});
    // The box after a maintenance; waits for the GUI thread.
    void showMaintenanceFinishedBox();

    // Today's-dealings screens: opened, loaded list stored, closed.
    void startPullDealingAuto();
    void endPullDealingAuto();
    void closeWindowDealingAuto();
    int statePullDealingAuto() const;
    qint64 countWindowDealingAuto() const;
    DealingList tempArrDealingList() const;
    // The delay after which a today's-dealings screen requests the summary itself.
    double autoDealingDelay() const;

    // Waits until every screen queue has run what was queued (tests, shutdown).
    void waitUntilScreenQueuesIdle();
    // The delayed summary requests made so far (tests, diagnostics).
    int profitLossSummaryRequestCount() const;

private:
    std::unique_ptr<PushManagerPrivate> d;
};
