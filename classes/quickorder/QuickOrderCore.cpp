/*
 * Carries a pane click, a settle-all or a doten from the input checks through the service request
 * to the result box. Requests run on a serial queue and their replies are handled on the main
 * thread; executions pushed while a request is unanswered are held until its reply has set the id
 * to match. Orders and FOK settlements take the busy state, which freezes the shown rate and
 * blocks another one until release(). A doten chains its steps: the FOK settlement, the wait for
 * its execution or the timer, a query that the side is settled, then the opposite order.
 */
#include "quickorder/QuickOrderCore.h"

#include <cmath>
#include "WebService/dto/OrderLegs.h"
#include "core/LocalizedText.h"
#include "platform/Assert.h"
#include "core/MinPipDict.h"
#include "core/NumberText.h"
#include "core/Utils.h"
#include "core/settings/OrderSettings.h"
#include "platform/Format.h"
#include "platform/MainThread.h"
#include "push/records/PushOrderDetail.h"
#include "quickorder/QuickOrderFigures.h"
#include "ui/kit/BoxStacking.h"
#include "ui/widgets/StepperValue.h"

namespace {

QString text(const char *key)
{
    return localizedString(QString::fromLatin1(key));
}

InputOrderDto emptyOrder()
{
    const QString e;
    return InputOrderDto::initWithData(e, e, e, e, e, e, e, e, e, e, e, e, e, e, e, e, e, e, e);
}

InputMultiOrderDto emptyLeg()
{
    const QString e;
    return InputMultiOrderDto::initWithData(e, e, e, e, e, e, e, e, e, e, e, e, e, e, e, e, e, e, e, e);
}

// The result box of an order accepted whose execution did not come.
QString acceptedWithoutExecutionText()
{
    return text("ORD_Confirm_message_not_normal_1") + u'\n' + text("ORD_Confirm_message_not_normal_2");
}

// The envelope of a request's result (none for a query that has none).
const NSCustomResult *envelopeOf(const NSCustomResult &envelope)
{
    return &envelope;
}
// Serves the requests that return an order id or a list of ids beside their envelope, so send()
// can look for a lost reply in one way.
template <class T>
const NSCustomResult *envelopeOf(const std::pair<NSCustomResult, T> &result)
{
    return &result.first;
}
// Null here means that send() never starts a reload after the settlement query, which changes
// nothing at the service.
const NSCustomResult *envelopeOf(const SettlementState &)
{
    return nullptr;
}

} // namespace

// A null service or market is replaced by the session's own, so the code below uses both without a
// test. The view may stay null and has to be tested.
QuickOrderCore::QuickOrderCore(const QuickOrderPolicy &policy, QuickOrderView *view, QuickOrderService *service,
                               QuickOrderMarket *market, QObject *parent)
    : QObject(parent),
      m_policy(policy),
      m_view(view),
      m_service(service ? service : &sessionQuickOrderService()),
      m_market(market ? market : &sessionQuickOrderMarket()),
      m_stepperValue(new StepperValue(this)),
      m_placeOrderQueue(std::make_shared<platform::SerialQueue>(QStringLiteral("QuickOrder.PlaceOrder"),
                                                                platform::SerialQueue::Tasks::SessionWork)),
      m_inputOrderDto(emptyOrder())
{
    // Read again after each order reply and each accepted normal settlement; the FOK settlement's
    // reply uses the value last read.
    m_dealMsg = dealAcceptance();
    m_dealTimer.setSingleShot(true);
    m_dotenTimer.setSingleShot(true);
    connect(&m_dealTimer, &QTimer::timeout, this, &QuickOrderCore::timeoutWaittingShowPriceDlg);
    connect(&m_dotenTimer, &QTimer::timeout, this, &QuickOrderCore::timeoutWaittingDotenResult);
}

// A request still running keeps its queue (the task holds it): nothing here
// waits for the service.
QuickOrderCore::~QuickOrderCore() = default;

// Does not cancel a request at the service. Its reply is dropped by the m_shutDown test in send(),
// and the same flag stops later pushes and boxes.
void QuickOrderCore::shutdown()
{
    m_shutDown = true;
    m_dealTimer.stop();
    m_dotenTimer.stop();
    m_heldExecutions.clear();
}

QString QuickOrderCore::priceText(double value) const
{
    return formatFixed(m_localDecimal, value);
}

QString QuickOrderCore::symbolCode() const
{
    const auto pair = m_market->pairOfText(m_currencyPair);
    return pair ? textOrEmpty(pair->symbolCode) : QString();
}

// Missing settings count as off, here and in the next method: no wait for an execution after an
// order, while the allowable spread alert stays on.
bool QuickOrderCore::dealAcceptance() const
{
    const auto op = OrderSettings::getOrderSettings()->orderOperation();
    return op && op->dealAcceptance;
}

bool QuickOrderCore::notDisplayAllowableSpreadAlert() const
{
    const auto op = OrderSettings::getOrderSettings()->orderOperation();
    return op && op->notDisplayAllowableSpreadAlert;
}

QString QuickOrderCore::twoLines(const char *first, const char *second, const QString &arg) const
{
    return platform::format(QStringLiteral("%@%@%@"), platform::format(text(first), arg), QStringLiteral("\n"),
                            platform::format(text(second), arg));
}

QString QuickOrderCore::twoLines(const char *first, const char *second, int arg) const
{
    return platform::format(QStringLiteral("%@%@%@"), platform::format(text(first), arg), QStringLiteral("\n"),
                            platform::format(text(second), arg));
}

// Falls back to the result code when the service gives no message, so the box has something to
// tell.
QString QuickOrderCore::refusalText(const NSCustomResult &envelope)
{
    const QString message = textOrEmpty(envelope.message);
    return message.isEmpty() ? textOrEmpty(envelope.result) : message;
}

// ---------------------------------------------------------------- busy state and rates

void QuickOrderCore::setBusy(bool busy)
{
    if (m_isBusyToOrder == busy)
        return;
    m_isBusyToOrder = busy;
    emit busyChanged(busy);
}

// The busy state has to end first, because updateRate() passes a rate to the view only when idle.
// The call then shows the last rate that came in while the order was under way.
void QuickOrderCore::release()
{
    setBusy(false);
    updateRate(m_currentRate);
}

void QuickOrderCore::updateRate(const push::RateRow &rate)
{
    if (!rate)
        return;
    // Kept even while busy, for release() to show later. A null rate never gets here and leaves
    // the last one in place.
    m_currentRate = rate;
    if (!m_isBusyToOrder && m_view)
        m_view->showRate(rate);
}

// These two values, and not m_currentRate, give the orders their price and feed the spread check.
void QuickOrderCore::setShownRates(double bid, double ask)
{
    m_bid = bid;
    m_ask = ask;
}

// ---------------------------------------------------------------- requests

template <class Result>
void QuickOrderCore::send(std::function<Result(QuickOrderService &)> call, std::function<void(const Result &)> done)
{
    // Counted before the task is queued, so there is no moment at which a request is out and a
    // push is handled as if none were.
    ++m_requestsInFlight;
    // The task may still run when this object is gone, so it works with this copy of the pointer
    // and touches no member on the queue.
    QuickOrderService *service = m_service;
    // The task keeps the queue: a window that closes while the service
    // answers neither waits for it nor hears of it.
    m_placeOrderQueue->async([keep = m_placeOrderQueue, service, call = std::move(call), done = std::move(done),
                              context = QPointer<QuickOrderCore>(this)] {
        Result result = call(*service);
        platform::runOnMain(context.data(), [context, done, result] {
            if (!context || context->m_shutDown)
                return;
            // The handler comes before the count goes down: it may set the id to wait for or send
            // the next request. If it sends one, the count goes from 1 to 2 and back to 1, and the
            // held executions stay held until that second reply.
            done(result);
            context->requestHandled();
        });
        // A request whose reply was lost is never sent again: the window
        // has been handed the reply (it tells the user at once), and what
        // a deal changes is read again after it on the queue, so the lists
        // and the position summary show what the service holds once it
        // has answered.
        const NSCustomResult *envelope = envelopeOf(result);
        if (envelope && !envelope->result)
            service->reloadOrdersAndPositions();
    });
}

void QuickOrderCore::requestHandled()
{
    CVN_ASSERT(platform::isMainThread(), return );
    if (m_requestsInFlight > 0)
        --m_requestsInFlight;
    // The executions pushed meanwhile, in order, until another request goes out.
    while (m_requestsInFlight == 0 && !m_heldExecutions.isEmpty())
        handleDealt(m_heldExecutions.takeFirst());
}

// ---------------------------------------------------------------- a click

QuickOrderCore::CheckResult QuickOrderCore::checkClickInputs() const
{
    // Gives the first failure found, in the order lot, slippage, allowable spread, closing
    // margins. An empty result lets the order go out.
    const StepperValue &v = *m_stepperValue;
    const int lot = leadingInt(v.lotValueStr());
    const auto pair = m_market->pairOfText(m_currencyPair);
    if (lot <= 0)
        return {text("ERR_LOT_NUMBER_IS_0")};
    // A pair the market does not know has no maximum to compare with, so only the test for zero
    // applies to it.
    if (pair && lot > leadingInt(pair->orderMaxLot))
        return {twoLines("ERR_LOT_NUMBER_MORE_THAN_MAX_1", "ERR_LOT_NUMBER_MORE_THAN_MAX_2",
                         textOrEmpty(pair->orderMaxLot))};
    const QString slip = textOrEmpty(v.allowSlipStr());
    if (slip.isEmpty())
        return {text("ERR_SLIP_NUMBER_IS_0")};
    // A slippage of 999 passes and 1000 is refused; the message names the largest value allowed.
    if (leadingInt(slip) >= 1000)
        return {twoLines("ERR_SLIP_NUMBER_MORE_THAN_MAX_1", "ERR_SLIP_NUMBER_MORE_THAN_MAX_2", 999)};
    if (m_choices.showAllowableSpread) {
        const QString spread = textOrEmpty(v.allowableSpreadStr());
        if (leadingInt(spread) >= 1000)
            return {platform::format(text("ERR_ALLOWABLE_SPREAD_NUMBER_MORE_THAN_MAX"), 999)};
        // An empty spread skips the comparison. An input of 3 against a displayed spread of 5
        // raises the alert, while 5 against 5 passes.
        if (!spread.isEmpty() && !notDisplayAllowableSpreadAlert()) {
            const int digits = pair ? leadingInt(pair->decimalEffectiveDigit) : m_localDecimal;
            if (leadingInt(spread) < quickorder::getDisplaySpread(m_bid, m_ask, digits))
                return {std::nullopt, true};
        }
    }
    // A margin is required only for a closing leg that is switched on. For the second leg the tag
    // decides whether the stop-loss or the trail field is the one that must be filled.
    if (m_choices.closeLimit && textOrEmpty(v.closeLimitMarginStr()).isEmpty())
        return {text("ORDER_CloseLimit_Error_blank")};
    if (m_choices.closeStoplossTrail && m_policy.isStopLossTag(m_choices.stopLossTrailTag)
        && textOrEmpty(v.closeStoplossMarginStr()).isEmpty())
        return {text("ORDER_CloseStoploss_Error_blank")};
    if (m_choices.closeStoplossTrail && m_policy.isTrailTag(m_choices.stopLossTrailTag)
        && textOrEmpty(v.closeTrailMarginStr()).isEmpty())
        return {text("ORDER_CloseTrail_Error_blank")};
    return {};
}

InputOrderDto QuickOrderCore::clickOrderDto(bool bidPane) const
{
    const StepperValue &v = *m_stepperValue;
    InputOrderDto dto = emptyOrder();
    dto.straddle = QString::number(m_choices.crossOrderTag);
    // Tag 1 gives "1" and any other tag gives "3", while straddle carries the tag itself. The
    // doten's opposite order in executeAllCloseFOK() follows the same rule, so change both
    // together.
    dto.openClose = m_choices.crossOrderTag == 1 ? QStringLiteral("1") : QStringLiteral("3");
    dto.symbolCode = symbolCode();
    dto.orderSubId = QStringLiteral("2");
    dto.orderQty = textOrEmpty(v.lotValueStr());
    dto.slippagePrice = textOrEmpty(v.allowSlipStr());
    // Left empty when the spread field is not shown, so a value still standing in the hidden field
    // is not sent.
    dto.acceptSpread = m_choices.showAllowableSpread ? textOrEmpty(v.allowableSpreadStr()) : QString();
    dto.orderType = QStringLiteral("2");
    // Side and price must come from the same pane: "2" goes with the bid and "1" with the ask.
    // processAfterOrder() reads the side back to tell the view which pane to animate.
    dto.side = bidPane ? QStringLiteral("2") : QStringLiteral("1");
    dto.price = priceText(bidPane ? m_bid : m_ask);
    return dto;
}

// Builds one of two shapes. With both closing choices the legs are "8", "14" (limit) and "15"
// (stop or trail); with one choice they are "7" and "10", and the third leg stays empty. With
// neither choice it would still build a stop leg, so sendOrder() asks sendsComposite() first.
QuickOrderCore::CompositeLegs QuickOrderCore::buildStreamingCompositParams(const InputOrderDto &order,
                                                                           const Choices &choices,
                                                                           const QuickOrderPolicy &policy,
                                                                           const StepperValue &inputs)
{
    CompositeLegs legs{emptyLeg(), emptyLeg(), emptyLeg()};
    InputMultiOrderDto &first = legs.first;
    // convertOrderDto: the order's fields into the first leg.
    first.orderSubId = order.orderSubId;
    first.orderQty = order.orderQty;
    first.orderType = order.orderType;
    first.slippagePrice = order.slippagePrice;
    first.acceptSpread = order.acceptSpread;
    first.orderExpireType = order.orderExpireType;
    first.orderExpireDate = order.orderExpireDate;
    first.orderExpireTime = order.orderExpireTime;
    first.price = order.price;
    first.triggerPrice = order.triggerPrice;
    first.symbolCode = order.symbolCode;
    first.side = order.side;
    first.openClose = order.openClose;
    first.straddle = order.straddle;
    first.adjPrice = QString();
    // A closing leg takes the other side of the opening one: a first leg with side "1" is closed
    // with "2", and the reverse.
    const QString opposite = textOrEmpty(first.side) == u"1" ? QStringLiteral("2") : QStringLiteral("1");

    const auto stopOrTrail = [&](InputMultiOrderDto &leg) {
        const int tag = choices.stopLossTrailTag;
        // Tag 17 is tested before the policy's trail tags and so wins if both would match. A trail
        // puts its margin in adjPrice, whereas the two stop types put theirs in pipSpread.
        if (tag == 17) {
            leg.orderType = QStringLiteral("17");
            leg.pipSpread = textOrEmpty(inputs.closeStoplossMarginStr());
        } else if (policy.isTrailTag(tag)) {
            leg.orderType = QStringLiteral("9");
            leg.adjPrice = textOrEmpty(inputs.closeTrailMarginStr());
        } else {
            leg.orderType = QStringLiteral("3");
            leg.pipSpread = textOrEmpty(inputs.closeStoplossMarginStr());
        }
    };

    if (choices.closeLimit && choices.closeStoplossTrail) {
        // Replaces the sub id copied from the single order above, since the first leg's id tells
        // which shape follows.
        first.orderSubId = QStringLiteral("8");
        InputMultiOrderDto &second = legs.second;
        second.orderSubId = QStringLiteral("14");
        second.orderType = QStringLiteral("2");
        second.side = opposite;
        second.openClose = QStringLiteral("2");
        second.orderExpireType = QStringLiteral("3");
        second.pipSpread = textOrEmpty(inputs.closeLimitMarginStr());
        InputMultiOrderDto &third = legs.third;
        third.orderSubId = QStringLiteral("15");
        third.side = opposite;
        third.openClose = QStringLiteral("2");
        stopOrTrail(third);
    } else {
        first.orderSubId = QStringLiteral("7");
        InputMultiOrderDto &second = legs.second;
        second.orderSubId = QStringLiteral("10");
        second.orderExpireType = QStringLiteral("3");
        second.openClose = QStringLiteral("2");
        second.side = opposite;
        // The single closing leg has the same sub id either way; only its order type and the field
        // holding the margin differ.
        if (choices.closeLimit) {
            second.orderType = QStringLiteral("2");
            second.pipSpread = textOrEmpty(inputs.closeLimitMarginStr());
        } else {
            stopOrTrail(second);
        }
    }
    return legs;
}

// Handles a click on either pane: takes the busy state, checks the inputs, then builds and sends
// the order. Each way out before sendOrder() has to release(), or later clicks would be ignored.
void QuickOrderCore::makeLeftViewFlash(bool bidPane)
{
    if (m_isBusyToOrder)
        return;
    setBusy(true);
    if (m_view)
        m_view->cancelPaneFlashes();
    // Emptied before the checks, so a refused click leaves no fields of an earlier order behind.
    m_inputOrderDto = emptyOrder();
    const CheckResult check = checkClickInputs();
    if (check.spreadAlert) {
        if (m_view)
            m_view->showAllowableSpreadAlert();
        release();
        return;
    }
    if (check.failure) {
        // The call into the view may end with this object deleted, so release() runs only while
        // the guard still holds.
        const QPointer<QuickOrderCore> self(this);
        if (m_view)
            m_view->showOrderError(*check.failure);
        if (self)
            release();
        return;
    }
    m_inputOrderDto = clickOrderDto(bidPane);
    sendOrder(false);
}

// Sends what m_inputOrderDto holds, filled by a pane click or by the doten's settlement step. The
// flag does not change the request, only how its reply and the wait after it are handled.
void QuickOrderCore::sendOrder(bool isNewDoten)
{
    // The queue works on copies of the order, the legs and the tag, because the members and the
    // stepper values belong to the main thread.
    const InputOrderDto order = m_inputOrderDto;
    // (A broken contract is reported; the service's refusal answers the order.)
    CVN_ASSERT(orderlegs::carriesOrderFields(order), (void)0);
    const bool composite = sendsComposite();
    const CompositeLegs legs =
        composite ? buildStreamingCompositParams(order, m_choices, m_policy, *m_stepperValue) : CompositeLegs{};
    const QString tag = methodTag(m_policy.className, QStringLiteral("doExecuteOrder:"));
    using Result = std::pair<NSCustomResult, OptionalText>;
    send<Result>(
        [order, composite, legs, tag](QuickOrderService &service) {
            NSCustomResult envelope;
            OptionalText orderId = composite
                ? service.executeCompositOrder(legs.first, legs.second, legs.third, envelope, tag)
                : service.executeNormalOrder(order, envelope, tag);
            return Result{envelope, orderId};
        },
        [this, isNewDoten](const Result &r) { processAfterOrder(r.first, r.second, isNewDoten); });
}

// Sorts the reply into accepted, refused (a result that is not OK) and lost (no result). Only an
// accepted order with an id, under the deal-acceptance setting, keeps the busy state for the
// execution wait; the other outcomes lead to release(), directly or after a box.
void QuickOrderCore::processAfterOrder(const NSCustomResult &envelope, const OptionalText &orderId, bool isNewDoten)
{
    // Read afresh, so a setting changed since the last order already counts for this reply and for
    // the wait that follows it.
    m_dealMsg = dealAcceptance();
    if (!isNewDoten && m_view)
        m_view->animateAfterOrder(textOrEmpty(m_inputOrderDto.side) == u"2");
    const bool hasId = orderId && !orderId->isEmpty();
    if (envelope.isOK()) {
        if (m_dealMsg && hasId) {
            // Set before this handler returns, because the executions held by send() are compared
            // with it right afterwards.
            m_pullOrderId = orderId;
            startWaittingShowPriceDlg(isNewDoten);
            // Has to follow startWaittingShowPriceDlg(), which first stops any earlier wait and
            // thereby clears this flag. Set before it, the doten's execution would be told with
            // the texts of an ordinary order.
            if (isNewDoten)
                m_isWaitingOpenOrderDoten = true;
            return;
        }
        if (m_dealMsg) {
            // Accepted, but no order id to wait for.
            showDealOnMainThread(1, isNewDoten ? text("QORDER_Doten_Error") : acceptedWithoutExecutionText());
            return;
        }
        // With the deal-acceptance setting off no box follows an accepted order, so the busy state
        // ends here without waiting for the execution.
        if (m_policy.frontAfterAcceptedOrder && m_view)
            m_view->bringToFront();
        release();
        return;
    }
    if (envelope.result) {
        // A refusal (the allowable spread's "WCDA_ORDER_0084" too): its message.
        showDealOnMainThread(-1, refusalText(envelope));
        return;
    }
    // No usable reply (the service client has told the user): whether the
    // order went through is not known.
    tellLostReply([this] { orderConfirmResultMsg(-1, text("QORDER_No_Reply"), false); });
}

// ---------------------------------------------------------------- the execution wait

void QuickOrderCore::startWaittingShowPriceDlg(bool isNewDoten)
{
    stopWaittingShowPriceDlg();
    // The opposite order of a doten has a waiting time of its own, apart from that of a clicked
    // order.
    m_dealTimer.start(isNewDoten ? m_waits.dotenOrderMs : m_waits.dealMs);
    m_isWaittingToShowPriceDlg = true;
    // The stop above has just set this to true; left so, the timeout would return without telling
    // the user or releasing.
    m_isStopChecking = false;
}

void QuickOrderCore::stopWaittingShowPriceDlg()
{
    m_dealTimer.stop();
    m_isWaittingToShowPriceDlg = false;
    m_isWaitingOpenOrderDoten = false;
    m_isStopChecking = true;
}

void QuickOrderCore::timeoutWaittingShowPriceDlg()
{
    if (m_isStopChecking)
        return;
    // Taken before the stop, which clears the flag; read afterwards, a doten would get the
    // ordinary order's text.
    const bool doten = m_isWaitingOpenOrderDoten;
    stopWaittingShowPriceDlg();
    if (m_dealMsg)
        showDealOnMainThread(1, doten ? text("QORDER_Doten_Error") : acceptedWithoutExecutionText());
    else
        release();
}

void QuickOrderCore::showDealtMessage(const push::OrderDetails &details)
{
    if (m_shutDown)
        return;
    // An execution can be pushed before the reply that names its order. Handled at once it would
    // match no id and be lost, and the wait started later would end only by its timer.
    if (m_requestsInFlight > 0) {
        m_heldExecutions.append(details);
        return;
    }
    handleDealt(details);
}

// Serves two waits in turn: the doten's settlement, matched by m_watingPushDotenID, and then the
// order, matched by m_pullOrderId. A push that matches neither is ignored and leaves the waits
// running.
void QuickOrderCore::handleDealt(const push::OrderDetails &details)
{
    if (m_watingPushDotenID && m_isWaittingDotenResult) {
        for (const PushOrderDetail &d : details) {
            if (textOrEmpty(d.orderId) != *m_watingPushDotenID)
                continue;
            stopWaittingDotenResult();
            // No execution price means the settlement was not dealt, so the doten ends here and no
            // opposite order goes out.
            if (textOrEmpty(d.execPrice).isEmpty()) {
                if (m_dealMsg)
                    showDealOnMainThread(1, text("QORDER_Doten_Error"));
                else
                    release();
            } else {
                // Even a dealt price does not send the order directly; the service is asked first
                // whether the side is settled, as after a timeout.
                reverseOnceSettled();
            }
            return;
        }
    }
    if (!m_isWaittingToShowPriceDlg || !m_pullOrderId)
        return;
    for (const PushOrderDetail &d : details) {
        const QString subId = textOrEmpty(d.orderSubId);
        // A closing leg with status "8" is not the answer to the click. If a push holds a "14" row
        // with status "8" and then a priced row of sub id "8" under the same order id, the first
        // is passed over and the second gives the message.
        const bool pendingSettlementLeg =
            (subId == u"10" || subId == u"14" || subId == u"15") && textOrEmpty(d.orderStatus) == u"8";
        if (pendingSettlementLeg || textOrEmpty(d.orderId) != *m_pullOrderId)
            continue;
        // Kept in a local because the stop below clears the member before the message is shown.
        const bool doten = m_isWaitingOpenOrderDoten;
        QString message;
        if (textOrEmpty(d.execPrice).isEmpty()) {
            if (doten && !m_dealMsg) {
                stopWaittingShowPriceDlg();
                release();
                return;
            }
            message = doten ? text("QORDER_Doten_Error") : text("RESULT_ORDER_MAKET_NOT_HOLD");
        } else {
            message = platform::format(doten ? text("QO_Doten_Dealt_Price") : text("ORD_Confirm_message_normal"),
                                       textOrEmpty(d.execPrice));
        }
        // Ends the wait before the box, so neither the timer nor a further push can bring a second
        // result for the same order.
        stopWaittingShowPriceDlg();
        // Counts as a success only with an execution price; the message for an order that was not
        // filled goes out with false.
        showDealOnMainThread(1, message, !textOrEmpty(d.execPrice).isEmpty());
        return;
    }
}

// The way to a result box from replies, pushes and timeouts. The shutdown flag is tested when the
// box is due, not when it is asked for, because shutdown() may come in between.
void QuickOrderCore::showDealOnMainThread(int resultType, const QString &message, bool success)
{
    platform::runOnMain(this, [this, resultType, message, success] {
        if (!m_shutDown)
            orderConfirmResultMsg(resultType, message, success);
    });
}

void QuickOrderCore::tellLostReply(std::function<void()> show)
{
    // In turn: after the box in which the service client reports the
    // failure, so that the two never run together.
    showBoxInTurn(this, [this, show = std::move(show)] {
        if (!m_shutDown)
            show();
    });
}

// Shows a box for the result types -1, 0 and 1 and then ends the busy state; any other type only
// ends the busy state.
void QuickOrderCore::orderConfirmResultMsg(int resultType, const QString &message, bool success)
{
    // Taken before the box, so a window that was not visible when the result came is not brought
    // to the front by it.
    const bool wasVisible = m_view && m_view->isWindowVisible();
    const QPointer<QuickOrderCore> self(this);
    if (resultType == -1 || resultType == 0 || resultType == 1) {
        emit resultShown(resultType, message);
        if (m_view)
            m_view->showOrderResult(message, success);
        // The signal or the box may have led to this object's deletion; after that no member may
        // be read, not even for the release.
        if (!self)
            return;
        if (m_policy.frontAfterResultBox && wasVisible && m_view)
            m_view->bringToFront();
    }
    release();
}

// ---------------------------------------------------------------- settle-all and doten

void QuickOrderCore::clickAllCloseByCurrencyButton()
{
    // The confirmation may end with this object deleted, so the guard is tested before any member
    // is used again. The handlers below follow the same pattern.
    const QPointer<QuickOrderCore> self(this);
    if (m_needConfirmAllClose && m_view
        && !m_view->confirm(text("QORDER_All_Close_Confirm_Title"), text("QORDER_All_Close_Confirm_Msg")))
        return;
    // Side 0 stands for both sides and goes by the normal settlement whatever allCloseOrderMethod
    // says.
    if (self)
        executeAllCloseOrder(0);
}

void QuickOrderCore::clickSellAllCloseByCurrencyButton()
{
    const QPointer<QuickOrderCore> self(this);
    if (m_needConfirmAllClose && m_view
        && !m_view->confirm(text("QORDER_Sell_All_Close_Confirm_Title"), text("QORDER_Sell_All_Close_Confirm_Msg")))
        return;
    if (!self)
        return;
    // Method 0, or no settings at all, takes the normal settlement; any other value takes the FOK
    // one, without an opposite order.
    const auto quick = OrderSettings::getOrderSettings()->quickOrderSetting();
    if (!quick || quick->allCloseOrderMethod == 0)
        executeAllCloseOrder(2);
    else
        executeAllCloseFOK(2, false);
}

void QuickOrderCore::clickBuyAllCloseByCurrencyButton()
{
    const QPointer<QuickOrderCore> self(this);
    if (m_needConfirmAllClose && m_view
        && !m_view->confirm(text("QORDER_Buy_All_Close_Confirm_Title"), text("QORDER_Buy_All_Close_Confirm_Msg")))
        return;
    if (!self)
        return;
    const auto quick = OrderSettings::getOrderSettings()->quickOrderSetting();
    if (!quick || quick->allCloseOrderMethod == 0)
        executeAllCloseOrder(1);
    else
        executeAllCloseFOK(1, false);
}

void QuickOrderCore::onClickSellDotenButton()
{
    const QPointer<QuickOrderCore> self(this);
    if (m_needConfirmDoten && m_view
        && !m_view->confirm(text("QORDER_Confirm_doten_Sell_Title"), text("QORDER_Confirm_doten_Sell_Content")))
        return;
    // A doten goes by the FOK settlement whatever allCloseOrderMethod says: it needs the ids that
    // request returns to wait for the execution, and the normal settlement gives back only an
    // envelope.
    if (self)
        executeAllCloseFOK(2, true);
}

void QuickOrderCore::onClickBuyDotenButton()
{
    const QPointer<QuickOrderCore> self(this);
    if (m_needConfirmDoten && m_view
        && !m_view->confirm(text("QORDER_Confirm_doten_Buy_Title"), text("QORDER_Confirm_doten_Buy_Content")))
        return;
    if (self)
        executeAllCloseFOK(1, true);
}

void QuickOrderCore::executeAllCloseOrder(int side)
{
    // One normal settle-all at a time (it is not held by the busy state).
    if (m_normalSettlementInFlight)
        return;
    m_normalSettlementInFlight = true;
    const QString code = symbolCode();
    // Side 0 becomes empty text, while 1 and 2 are sent as their digit.
    const QString buySellType = side == 0 ? QString() : QString::number(side);
    const QString tag = methodTag(m_policy.className, QStringLiteral("callAllCloseOrderAPI:"));
    send<NSCustomResult>(
        [code, buySellType, tag](QuickOrderService &service) {
            NSCustomResult envelope;
            service.executeAllSettlement(code, buySellType, envelope, tag);
            return envelope;
        },
        [this](const NSCustomResult &envelope) {
            // Cleared before any box is shown, so the next settle-all is possible as soon as the
            // reply is in.
            m_normalSettlementInFlight = false;
            const QPointer<QuickOrderCore> self(this);
            if (envelope.isOK()) {
                m_dealMsg = dealAcceptance();
                // With the deal-acceptance setting off, a successful settlement passes without a
                // box; a failure is told either way.
                if (m_dealMsg && m_view) {
                    emit resultShown(1, text("ACO_DLG_LBL_OK_Message"));
                    m_view->showAlert(text("ACO_DLG_WD_OK_Title"), text("ACO_DLG_LBL_OK_Message"), true);
                }
                if (self && m_policy.frontAfterNormalSettlement && m_view)
                    m_view->bringToFront();
            } else if (m_view) {
                // A refusal, or no reply (its outcome not known).
                const QString message = envelope.result ? refusalText(envelope) : text("QORDER_No_Reply");
                // One body for two timings: a refusal is shown at once, while a lost reply waits
                // its turn in tellLostReply(). It does not call release(), because this path never
                // took the busy state.
                const auto show = [this, message] {
                    emit resultShown(-1, message);
                    if (m_view)
                        m_view->showAlert(text("ACO_DLG_WD_NG_Title"), message, false);
                };
                if (envelope.result)
                    show();
                else
                    tellLostReply(show);
            }
        });
}

// Ends a FOK settlement that failed a check after the busy state was taken: tells the reason, then
// gives the busy state back.
void QuickOrderCore::failCheck(const QString &message)
{
    const QPointer<QuickOrderCore> self(this);
    if (m_view)
        m_view->showOrderError(message);
    if (self)
        release();
}

// Settles the sell positions for side 2 and the buy positions for side 1, and for a doten also
// prepares the reversal. From setBusy(true) on, each early exit has to go through failCheck() or
// release().
void QuickOrderCore::executeAllCloseFOK(int side, bool isDoten)
{
    if (m_isBusyToOrder)
        return;
    setBusy(true);
    const auto pair = m_market->pairOfText(m_currencyPair);
    const StepperValue &v = *m_stepperValue;
    const QString slip = textOrEmpty(v.allowSlipStr());
    if (slip.isEmpty())
        return failCheck(text("ERR_SLIP_NUMBER_IS_0"));
    if (leadingInt(slip) >= 1000)
        return failCheck(twoLines("ERR_SLIP_NUMBER_MORE_THAN_MAX_1", "ERR_SLIP_NUMBER_MORE_THAN_MAX_2", 999));
    const QString acceptSpread = m_choices.showAllowableSpread ? textOrEmpty(v.allowableSpreadStr()) : QString();
    if (m_choices.showAllowableSpread) {
        if (leadingInt(acceptSpread) >= 1000)
            return failCheck(platform::format(text("ERR_ALLOWABLE_SPREAD_NUMBER_MORE_THAN_MAX"), 999));
        const int digits = pair ? leadingInt(pair->decimalEffectiveDigit) : m_localDecimal;
        if (!acceptSpread.isEmpty() && !notDisplayAllowableSpreadAlert()
            && leadingInt(acceptSpread) < quickorder::getDisplaySpread(m_bid, m_ask, digits)) {
            if (m_view)
                m_view->showAllowableSpreadAlert();
            release();
            return;
        }
    }
    // Sell positions are closed at the ask and buy positions at the bid. The doten's opposite
    // order trades in the same direction as the closing, so it uses this price too.
    const QString price = side == 2 ? priceText(m_ask) : side == 1 ? priceText(m_bid) : QString();
    // Only a doten sends this quantity, both to the settlement and as the size of the opposite
    // order; a plain FOK settlement leaves it out of the request.
    QString quantity;
    if (m_currentPositionSum && side != 0)
        quantity = textOrEmpty(side == 2 ? m_currentPositionSum->sellExitPossibleQty
                                         : m_currentPositionSum->buyExitPossibleQty);
    // Only a doten opens a new position, so only it needs the lot and closing margins checked.
    // That has to happen now: a failure found after the settlement would leave the old positions
    // closed with no opposite order.
    if (isDoten) {
        const int qty = leadingInt(quantity);
        if (qty < 1)
            return failCheck(text("ERR_LOT_NUMBER_IS_0"));
        if (pair && qty > leadingInt(pair->orderMaxLot))
            return failCheck(twoLines("ERR_LOT_NUMBER_MORE_THAN_MAX_1", "ERR_LOT_NUMBER_MORE_THAN_MAX_2",
                                      textOrEmpty(pair->orderMaxLot)));
        const int minPip = MinPipDict::minPipCloseFromComCodeText(m_currencyPair);
        const QString pipBigger = platform::format(text("QO_Please_Input_Pip_Bigger"), minPip);
        if (m_choices.closeLimit) {
            const QString limit = textOrEmpty(v.closeLimitMarginStr());
            if (limit.isEmpty())
                return failCheck(text("ORDER_CloseLimit_Error_blank"));
            // With a minimum of 5 pips a limit margin of 4 is refused and 5 passes; the stop-loss
            // margin below follows the same rule.
            if (leadingInt(limit) < minPip)
                return failCheck(pipBigger);
        }
        if (m_choices.closeStoplossTrail && m_policy.isStopLossTag(m_choices.stopLossTrailTag)) {
            const QString stop = textOrEmpty(v.closeStoplossMarginStr());
            if (stop.isEmpty())
                return failCheck(text("ORDER_CloseStoploss_Error_blank"));
            if (leadingInt(stop) < minPip)
                return failCheck(pipBigger);
        } else if (m_choices.closeStoplossTrail && m_policy.isTrailTag(m_choices.stopLossTrailTag)) {
            const QString trail = textOrEmpty(v.closeTrailMarginStr());
            if (trail.isEmpty())
                return failCheck(text("ORDER_CloseTrail_Error_blank"));
            const int digits = pair ? leadingInt(pair->decimalEffectiveDigit) : m_localDecimal;
            // The trail margin is compared as a price distance, not in pips, so the minimum is
            // scaled by the pair's digits. With 5 pips and 3 digits it is 5 / 1000 = 0.005, and a
            // trail of 0.004 is refused.
            const double minTrail = double(minPip) / std::pow(10.0, digits);
            if (leadingDouble(trail) < minTrail)
                return failCheck(platform::format(m_choices.closeLimit ? text("QO_Please_Input_if_oco2_pip_bigger")
                                                                       : text("QO_Please_Input_done_pip_bigger"),
                                                  digits, minTrail));
        }
    }

    const QString code = symbolCode();
    QuickOrderService::AllSettlementFOK request;
    request.symbolCode = code;
    request.buySellType = side == 0 ? QString() : QString::number(side);
    // The flag and the quantity go together: "1" with the quantity for a doten, "2" with an empty
    // one for a plain settlement.
    request.checkQtyFlg = isDoten ? QStringLiteral("1") : QStringLiteral("2");
    request.allSettlementQty = isDoten ? quantity : QString();
    request.price = price;
    request.slippagePrice = slip;
    request.acceptSpread = acceptSpread;
    // Asks the market for the rate at this moment, not m_currentRate. Without a live rate the two
    // tick fields keep their defaults and the request still goes out.
    if (const push::RateRow live = m_market->liveRate(code)) {
        request.clientTickId = textOrEmpty(live->seq);
        request.clientTickCalcDateTime = textOrEmpty(live->calcTime);
    }
    if (isDoten) {
        // The opposite order, prepared now and sent once the settlement is done.
        InputOrderDto opposite = emptyOrder();
        opposite.straddle = QString::number(m_choices.crossOrderTag);
        opposite.openClose = m_choices.crossOrderTag == 1 ? QStringLiteral("1") : QStringLiteral("3");
        opposite.symbolCode = code;
        opposite.orderSubId = QStringLiteral("2");
        opposite.orderType = QStringLiteral("2");
        opposite.slippagePrice = slip;
        opposite.acceptSpread = acceptSpread;
        // Settling the sells (2) is followed by a new order of side "1", and settling the buys (1)
        // by one of side "2".
        opposite.side = side == 2 ? QStringLiteral("1") : QStringLiteral("2");
        opposite.orderQty = quantity;
        opposite.price = price;
        // Read much later: reverseOnceSettled() takes the symbol from it and sendOrder(true) the
        // whole order. The busy state keeps a pane click from overwriting it until then.
        m_inputOrderDto = opposite;
        m_dotenSide = side;
    }
    const QString tag = methodTag(m_policy.className, QStringLiteral("executeAllCloseFOK:isDoten:"));
    using Result = std::pair<NSCustomResult, std::optional<QStringList>>;
    send<Result>(
        [request, tag](QuickOrderService &service) {
            NSCustomResult envelope;
            std::optional<QStringList> ids = service.executeAllSettlementFOK(request, envelope, tag);
            return Result{envelope, ids};
        },
        [this, isDoten](const Result &r) {
            const NSCustomResult &envelope = r.first;
            const bool hasIds = r.second && !r.second->isEmpty();
            if (envelope.isOK() && hasIds) {
                if (isDoten) {
                    // The first id stands for the whole settlement while waiting. Executions under
                    // the other ids are not waited for, which is why reverseOnceSettled() then
                    // asks about the side as a whole.
                    m_watingPushDotenID = r.second->first();
                    startWaittingDotenResult();
                    return;
                }
                // Forgets the id of an earlier doten, so no later push can be matched with it.
                m_watingPushDotenID.reset();
                if (m_dealMsg && m_view) {
                    const QPointer<QuickOrderCore> self(this);
                    emit resultShown(1, text("ACO_DLG_LBL_OK_Message"));
                    m_view->showAlert(text("ACO_DLG_WD_OK_Title"), text("ACO_DLG_LBL_OK_Message"), true);
                    if (!self)
                        return;
                }
                release();
                return;
            }
            if (envelope.isOK()) {
                // Accepted without ids leaves nothing to wait for and is told as an error. A plain
                // settlement is told in any case, a doten only with the deal-acceptance setting
                // on.
                if (isDoten && !m_dealMsg)
                    release();
                else
                    showDealOnMainThread(-1, isDoten ? text("QORDER_Doten_Error") : text("QORDER_FOK_ERROR"));
                return;
            }
            // A refusal ("WCDA_ORDER_0084" too): the service's message. No
            // reply: its outcome is not known.
            if (envelope.result)
                showDealOnMainThread(-1, refusalText(envelope));
            else
                tellLostReply([this] { orderConfirmResultMsg(-1, text("QORDER_No_Reply"), false); });
        });
}

void QuickOrderCore::startWaittingDotenResult()
{
    // Ends an earlier wait first, so at most one settlement is waited for; the id itself was set
    // by the caller and is not touched.
    stopWaittingDotenResult();
    m_dotenTimer.start(m_waits.dotenSettlementMs);
    m_isWaittingDotenResult = true;
}

void QuickOrderCore::stopWaittingDotenResult()
{
    m_dotenTimer.stop();
    m_isWaittingDotenResult = false;
}

void QuickOrderCore::timeoutWaittingDotenResult()
{
    if (!m_isWaittingDotenResult)
        return;
    // Cleared before the service is asked, so an execution arriving after the timer finds no wait
    // in handleDealt() and cannot start a second reversal.
    m_isWaittingDotenResult = false;
    reverseOnceSettled();
}

void QuickOrderCore::reverseOnceSettled()
{
    // The settlement's execution came, or did not come in time: the
    // opposite order goes out only once the service holds no position of
    // the settled side any more. A settlement accepted but not yet dealt
    // keeps them open.
    const SettlementScope scope =
        SettlementScope::pairSide(textOrEmpty(m_inputOrderDto.symbolCode), QString::number(m_dotenSide));
    // Goes through send() like an order, so it runs after the requests and reloads already on the
    // queue, and pushes are held until it is answered.
    send<SettlementState>([scope](QuickOrderService &service) { return service.settlementState(scope); },
                          [this](const SettlementState &state) {
                              // Only Settled lets the opposite order go; any other answer ends the
                              // doten with a message, after which the busy state is released.
                              if (state == SettlementState::Settled) {
                                  // The busy state has been held since executeAllCloseFOK(), so no
                                  // pane click can come between. The true makes the reply use the
                                  // doten's waiting time and texts and skip the pane animation.
                                  sendOrder(true);
                                  return;
                              }
                              // Told whatever the deal-acceptance setting: no order follows.
                              showDealOnMainThread(1, text("PLS_Doten_Settlement_Not_Confirmed"));
                          });
}
