#pragma once
// The order machine of a quick-order window, without widgets: the inputs
// (their value holder and the choices the controls make), the shown rate
// and the pair's position row, and the roads of
// - a click on a rate pane: the busy guard, the input checks, the request
//   (a streaming order, or a composite with its settlement legs), the
//   request on the window's serial queue "QuickOrder.PlaceOrder", the reply
//   and, with deal acceptance on, the wait for the pushed execution (3.0 s)
//   and the dealt price;
// - settle-all, normal (the service's all-settlement) or fill-or-kill;
// - close-and-reverse (doten): a fill-or-kill settlement of one side, the
//   wait for its execution (30.0 s), then the opposite order for the same
//   quantity and the wait for its execution (30.0 s).
// Both layouts use it; what they do differently is their QuickOrderPolicy.
//
// Pushed executions reach the core on the GUI thread (the window's push
// adapter brings them). While a request of the window is in flight or its
// reply not yet handled, they are held and handled, in order, right after
// the reply: an execution pushed before the reply is matched all the same,
// and no push thread ever waits for the window.
//
// A doten reads the pair's positions from the service once its settlement's
// execution has come, or has not come within its wait; the opposite order
// goes out only when the settled side holds no position any more
// (WebService/SettlementCheck), so a reverse never opens against a position
// still open, also not against a settlement accepted but not yet dealt.
// Otherwise the user is told that nothing was reversed.
//
// Every outcome of a click, a fill-or-kill settle-all and a doten ends the
// busy state (at the latest when its result box closes); a refusal of the
// service always shows the service's message. A request whose reply was
// lost is never sent again: the window says at once that the outcome is not
// known, in turn (after the service client's own box of the failure), and
// its queue reads again what a deal changes
// (QuickOrderService::reloadOrdersAndPositions) after handing the reply over.
//
// GUI thread.
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <memory>
#include <optional>
#include "WebService/NSCustomResult.h"
#include "WebService/dto/InputOrderDto.h"
#include "WebService/dto/OtcPositionSummaryDtos.h"
#include "platform/SerialQueue.h"
#include "push/records/PushRecords.h"
#include "quickorder/QuickOrderPolicy.h"
#include "quickorder/QuickOrderService.h"

class StepperValue;

// What the core asks of its window.
class QuickOrderView
{
public:
    virtual ~QuickOrderView() = default;
    // Modal over the window; each returns once the box has closed.
    // A check failure ("ORD_result_order_error_title").
    virtual void showOrderError(const QString &message) = 0;
    // An order's or a settle-all's result ("ORD_result_order_success_title");
    // success: a dealt or accepted order (the information icon), else the
    // warning icon.
    virtual void showOrderResult(const QString &message, bool success) = 0;
    // A normal settle-all's box with its own title.
    virtual void showAlert(const QString &title, const QString &message, bool success) = 0;
    // OK/Cancel ("QORDER_All_Close_Confirm_OK"/"…_Cancel", Cancel focused):
    // true for OK.
    virtual bool confirm(const QString &title, const QString &message) = 0;
    // The allowable-spread warning (the main window's), not modal.
    virtual void showAllowableSpreadAlert() = 0;
    // The pane of the order's side plays its after-order animation.
    virtual void animateAfterOrder(bool bidPane) = 0;
    // The panes' pending flash steps are dropped (a click).
    virtual void cancelPaneFlashes() = 0;
    virtual void bringToFront() = 0;
    virtual bool isWindowVisible() const = 0;
    // Shows the rate (called only while the window is not busy).
    virtual void showRate(const push::RateRow &rate) = 0;
};

class QuickOrderCore : public QObject
{
    Q_OBJECT
public:
    // The choices of the controls the requests read.
    struct Choices
    {
        int crossOrderTag = 1;   // 1 cross order, 2 none
        bool closeLimit = false; // cbCloseLimit
        bool closeStoplossTrail = false;
        int stopLossTrailTag = 1; // 1 stop loss, 0 trail, 17 bid/ask stop loss
        bool showAllowableSpread = false;
    };
    // The legs of a composite order.
    struct CompositeLegs
    {
        InputMultiOrderDto first;
        InputMultiOrderDto second;
        InputMultiOrderDto third;
    };
    // How long the waits for pushed executions last (tests shorten them).
    struct Waits
    {
        int dealMs = 3000;             // a click order's execution
        int dotenOrderMs = 30000;      // the opposite order of a doten
        int dotenSettlementMs = 30000; // the settlement of a doten
    };

    QuickOrderCore(const QuickOrderPolicy &policy, QuickOrderView *view, QuickOrderService *service = nullptr,
                   QuickOrderMarket *market = nullptr, QObject *parent = nullptr);
    ~QuickOrderCore() override;

    const QuickOrderPolicy &policy() const { return m_policy; }
    QuickOrderMarket &market() const { return *m_market; }

    // ---- Inputs ----
    StepperValue &stepperValue() const { return *m_stepperValue; }
    Choices &choices() { return m_choices; }
    const Choices &choices() const { return m_choices; }
    const QString &currencyPair() const { return m_currencyPair; }
    void setCurrencyPair(const QString &pair) { m_currencyPair = pair; }
    // The pair's price decimals (d) and format.
    int localDecimal() const { return m_localDecimal; }
    void setLocalDecimal(int decimals) { m_localDecimal = decimals; }
    QString priceText(double value) const;
    // The confirmations before a settle-all and before a doten.
    void setNeedConfirmAllClose(bool need) { m_needConfirmAllClose = need; }
    bool needConfirmAllClose() const { return m_needConfirmAllClose; }
    void setNeedConfirmDoten(bool need) { m_needConfirmDoten = need; }
    bool needConfirmDoten() const { return m_needConfirmDoten; }

    // ---- The rate and the position ----
    // A pushed rate (or the end of an order): kept, and shown unless busy.
    void updateRate(const push::RateRow &rate);
    // The pair changed: the new pair's row (none: nothing shown yet).
    void setCurrentRate(const push::RateRow &rate) { m_currentRate = rate; }
    const push::RateRow &currentRate() const { return m_currentRate; }
    // The bid and ask now shown.
    void setShownRates(double bid, double ask);
    double mBIDValue() const { return m_bid; }
    double mASKValue() const { return m_ask; }
    void setCurrentPositionSum(const std::optional<OtcPositionSummaryDtos> &row) { m_currentPositionSum = row; }
    const std::optional<OtcPositionSummaryDtos> &currentPositionSum() const { return m_currentPositionSum; }

    // ---- Orders ----
    // A click on the BID pane (sell) or the ASK pane (buy).
    void makeLeftViewFlash(bool bidPane);
    void clickAllCloseByCurrencyButton();
    void clickSellAllCloseByCurrencyButton();
    void clickBuyAllCloseByCurrencyButton();
    void onClickSellDotenButton();
    void onClickBuyDotenButton();
    // Side 1 buy positions, 2 sell positions, 0 both.
    void executeAllCloseOrder(int side);
    void executeAllCloseFOK(int side, bool isDoten);
    // The records of one pushed execution frame.
    void showDealtMessage(const push::OrderDetails &details);

    // The checks of a click, in order: the text of the first that fails
    // (none: the order may go). spreadAlert: the allowable spread is below
    // the shown one and the warning is on (no text then).
    struct CheckResult
    {
        std::optional<QString> failure;
        bool spreadAlert = false;
    };
    CheckResult checkClickInputs() const;
    // The request of a click on the side's pane.
    InputOrderDto clickOrderDto(bool bidPane) const;
    // The composite legs of an order with settlement conditions.
    static CompositeLegs buildStreamingCompositParams(const InputOrderDto &order, const Choices &choices,
                                                      const QuickOrderPolicy &policy, const StepperValue &inputs);
    // The order goes as a composite (a settlement condition is ticked).
    bool sendsComposite() const { return m_choices.closeLimit || m_choices.closeStoplossTrail; }

    // ---- State ----
    bool isBusyToOrder() const { return m_isBusyToOrder; }
    bool isWaitingProcessAfterOrder() const { return m_requestsInFlight > 0; }
    bool isWaittingToShowPriceDlg() const { return m_isWaittingToShowPriceDlg; }
    bool isWaittingDotenResult() const { return m_isWaittingDotenResult; }
    bool isWaitingOpenOrderDoten() const { return m_isWaitingOpenOrderDoten; }
    const OptionalText &pullOrderId() const { return m_pullOrderId; }
    const OptionalText &watingPushDotenID() const { return m_watingPushDotenID; }
    const InputOrderDto &inputOrderDto() const { return m_inputOrderDto; }
    bool dealMsg() const { return m_dealMsg; }
    void setWaits(const Waits &waits) { m_waits = waits; }
    const Waits &waits() const { return m_waits; }
    // The window closes: the waits stop; replies still to come are dropped.
    void shutdown();

signals:
    void busyChanged(bool busy);
    // A result message is about to show (tests, the gallery).
    void resultShown(int resultType, const QString &message);

private:
    using Reply = std::function<void()>;
    // Runs the call on the window's queue and hands its result to done on
    // the GUI thread; executions wait until done has run.
    template <class Result>
    void send(std::function<Result(QuickOrderService &)> call, std::function<void(const Result &)> done);
    void requestHandled();
    void handleDealt(const push::OrderDetails &details);

    void setBusy(bool busy);
    // Ends the busy state and shows the latest rate.
    void release();
    // The result box as a later call on the GUI thread, then release.
    void showDealOnMainThread(int resultType, const QString &message, bool success = false);
    // The word on a request whose reply was lost (`show` opens it), in turn
    // (showBoxInTurn); dropped once the window has closed.
    void tellLostReply(std::function<void()> show);
    void orderConfirmResultMsg(int resultType, const QString &message, bool success);
    // The text of a refusal: the service's message (its code when it has none).
    static QString refusalText(const NSCustomResult &envelope);

    void sendOrder(bool isNewDoten);
    void processAfterOrder(const NSCustomResult &envelope, const OptionalText &orderId, bool isNewDoten);
    void startWaittingShowPriceDlg(bool isNewDoten);
    void stopWaittingShowPriceDlg();
    void timeoutWaittingShowPriceDlg();
    void startWaittingDotenResult();
    void stopWaittingDotenResult();
    void timeoutWaittingDotenResult();
    // The positions read again: the opposite order once they are gone.
    void reverseOnceSettled();

    // A check of a settle-all or a doten failed: its box, then release.
    void failCheck(const QString &message);
    QString twoLines(const char *first, const char *second, const QString &arg) const;
    QString twoLines(const char *first, const char *second, int arg) const;
    bool dealAcceptance() const;
    bool notDisplayAllowableSpreadAlert() const;
    QString symbolCode() const;

    const QuickOrderPolicy &m_policy;
    QuickOrderView *m_view;
    QuickOrderService *m_service;
    QuickOrderMarket *m_market;
    StepperValue *m_stepperValue;
    std::shared_ptr<platform::SerialQueue> m_placeOrderQueue;

    Choices m_choices;
    QString m_currencyPair;
    int m_localDecimal = 0;
    bool m_needConfirmAllClose = false;
    bool m_needConfirmDoten = false;
    push::RateRow m_currentRate;
    double m_bid = 0;
    double m_ask = 0;
    std::optional<OtcPositionSummaryDtos> m_currentPositionSum;

    bool m_isBusyToOrder = false;
    int m_requestsInFlight = 0;
    bool m_normalSettlementInFlight = false;
    QList<push::OrderDetails> m_heldExecutions;
    bool m_dealMsg = false;
    InputOrderDto m_inputOrderDto;
    OptionalText m_pullOrderId;
    bool m_isWaittingToShowPriceDlg = false;
    bool m_isStopChecking = true;
    bool m_isWaitingOpenOrderDoten = false;
    OptionalText m_watingPushDotenID;
    bool m_isWaittingDotenResult = false;
    int m_dotenSide = 0;
    bool m_shutDown = false;
    Waits m_waits;
    QTimer m_dealTimer;
    QTimer m_dotenTimer;
};
