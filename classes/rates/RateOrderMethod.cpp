/*
 * Turns a click on a rate price into an order action chosen by a method code, and translates that
 * code to and from the fields of a RateSetting. A screen reads and stores its code through the
 * mapping methods, shows it through windowTitle, and passes clicks to performClick or to the
 * single steps behind it. The mappings work on the setting they are given, while titles, window
 * parameters and the quick-order layout read the shared OrderSettings at each call, so a changed
 * setting applies from the next call on. RateOrderMethod itself keeps no state; PriceClickTimer
 * remembers the last click that counted, to judge the following ones.
 */
#include "rates/RateOrderMethod.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QStyleHints>
#include <QWidget>

#include "core/LocalizedText.h"
#include "core/settings/OrderSettings.h"
#include "core/settings/RateSetting.h"
#include "mainwindow/api/OrderRequests.h"
#include "mainwindow/api/QuickOrderRequests.h"
#include "rates/RatePanelConfirmDialog.h"
#include "ui/dialogs/AlertDlgCtrl.h"

// Takes a plain int, so the default also covers numbers outside the enum. windowTitle checks
// isValid beforehand and asks only for codes that have a key.
QString RateOrderMethod::titleKey(int code)
{
    switch (code) {
    case NormalOrder: return QStringLiteral("RatePanelViewCtr_Order_Normal_Title");
    case StreamingOrder: return QStringLiteral("RatePanelViewCtr_Order_Streaming_Title");
    case OneClickOrder: return QStringLiteral("RatePanelViewCtr_Order_OneClick_Title");
    case OneClickLimit: return QStringLiteral("RatePanelViewCtr_Order_OCLimit_Title");
    case OneClickStopLoss: return QStringLiteral("RatePanelViewCtr_Order_OCStoploss_Title");
    case OneClickTrail: return QStringLiteral("RatePanelViewCtr_Order_OCTrail_Title");
    case OneClickLimitStopLoss: return QStringLiteral("RatePanelViewCtr_Order_OCLimitStoploss_Title");
    case OneClickLimitTrail: return QStringLiteral("RatePanelViewCtr_Order_OCLimitTrail_Title");
    case QuickOrder: return QStringLiteral("RatePanelViewCtr_Quick_Order_Title");
    default: return QString();
    }
}

qint16 RateOrderMethod::getOrderMethodFromOrderSetting(const RateSetting &setting)
{
    switch (setting.orderMethod) {
    case RateSetting::StreamingWindow: return StreamingOrder;
    case RateSetting::QuickOrderWindow: return QuickOrder;
    // Leaves the switch, because the one-click codes share this stored value and only the three
    // flags below tell them apart.
    case RateSetting::OneClickOrder: break;
    default: return NormalOrder;
    }
    const bool limit = setting.limitPip, stop = setting.stopLossPip, trail = setting.trailPip;
    // Has to come before the single-flag tests, or stop loss with trail would pass as a plain
    // stop-loss method.
    if (stop && trail)
        return NormalOrder; // a combination the settings never store
    if (stop)
        return limit ? OneClickLimitStopLoss : OneClickStopLoss;
    if (trail)
        return limit ? OneClickLimitTrail : OneClickTrail;
    return limit ? OneClickLimit : OneClickOrder;
}

// Stop loss is tested before trail without refusing the pair: both flags set and no limit give 5
// here, where getOrderMethodFromOrderSetting gives 1.
qint16 RateOrderMethod::fixLoadLocalSetting(const RateSetting &setting, qint16 saved)
{
    switch (setting.orderMethod) {
    case RateSetting::NewOrderWindow: return NormalOrder;
    case RateSetting::StreamingWindow: return StreamingOrder;
    case RateSetting::QuickOrderWindow: return QuickOrder;
    case RateSetting::OneClickOrder:
        if (setting.stopLossPip)
            return setting.limitPip ? OneClickLimitStopLoss : OneClickStopLoss;
        if (setting.trailPip)
            return setting.limitPip ? OneClickLimitTrail : OneClickTrail;
        return setting.limitPip ? OneClickLimit : OneClickOrder;
    default: return saved;
    }
}

void RateOrderMethod::updateOrderSetting(RateSetting &setting, qint16 code)
{
    // The three flags are computed afresh from the code, so none is left over from the previous
    // method. Code 8 gives limit and trail true, stop loss false and orderMethod 3; no code sets
    // stop loss and trail together.
    setting.limitPip = code == OneClickLimit || code == OneClickLimitStopLoss || code == OneClickLimitTrail;
    setting.stopLossPip = code == OneClickStopLoss || code == OneClickLimitStopLoss;
    setting.trailPip = code == OneClickTrail || code == OneClickLimitTrail;
    // Codes 1 and 2 have the same numbers as their stored methods and can be written directly.
    // Code 9 does not: it is stored as QuickOrderWindow, which is 4.
    if (code == NormalOrder || code == StreamingOrder)
        setting.orderMethod = code;
    else if (isOneClick(code))
        setting.orderMethod = RateSetting::OneClickOrder;
    else
        setting.orderMethod = RateSetting::QuickOrderWindow;
}

QString RateOrderMethod::crossOrderText(int code)
{
    if (!isValid(code))
        return QString();
    const std::shared_ptr<OrderInitialSettings> initial = OrderSettings::getOrderSettings()->orderInitial();
    // Missing initial settings count as 0 and give the text for no cross order. With pipcrossOrder
    // 1 and crossOrder 0, code 5 shows the cross-order text and code 1 does not.
    const qint32 cross = !initial ? 0 : usesPipCrossOrder(code) ? initial->pipcrossOrder : initial->crossOrder;
    return localizedString(cross == 1 ? QStringLiteral("RatePanelViewCtr_CrossOrder")
                                      : QStringLiteral("RatePanelViewCtr_No_CrossOrder"));
}

QString RateOrderMethod::confirmationText()
{
    const std::shared_ptr<OrderOperationSettings> operation = OrderSettings::getOrderSettings()->orderOperation();
    // Missing operation settings count as deal acceptance being off, so the title then carries the
    // text.
    if (operation && operation->dealAcceptance)
        return QStringLiteral("");
    return localizedString(QStringLiteral("RatePanelViewCtr_No_Display_Confirm"));
}

QString RateOrderMethod::windowTitle(const QString &format, const QString &titleKeyOfScreen, int code)
{
    if (!isValid(code))
        return QString();
    // One call with all four texts fills the places in a single pass, so a percent sign followed
    // by a digit inside a translated text is not taken for a place to fill.
    return format.arg(localizedString(titleKeyOfScreen), localizedString(titleKey(code)), crossOrderText(code),
                      confirmationText());
}

OpenOrderParam RateOrderMethod::newOrderWindowParam(int code, int side, const QString &currencyPair,
                                                    const QString &lot)
{
    OpenOrderParam param;
    const std::shared_ptr<OrderInitialSettings> initial = OrderSettings::getOrderSettings()->orderInitial();
    const qint32 openExeType = initial ? initial->openExeType : 0;
    if (code == StreamingOrder) {
        param.orderType = 4;
        param.orderCondition = Limit;
    } else {
        param.orderType = initial ? initial->openMethod : 0;
        param.orderCondition = openExeType;
    }
    // Applies when the initial settings combine page 0 with the streaming condition: openMethod 0
    // and openExeType 100 give orderType 4 with the condition still 100. For code 2 the type is
    // already 4 and nothing changes.
    if (openExeType == StreamingCondition && param.orderType == 0)
        param.orderType = 4;
    param.rateIndicate = 0.0;
    param.currencyPair = currencyPair;
    param.orderLotNumber = lot;
    param.orderBuySell = side;
    return param;
}

// Unlike newOrderWindowParam this ignores the initial order settings, so the menu item chosen
// decides the condition alone.
OpenOrderParam RateOrderMethod::orderParamWithCondition(int condition, int side, const QString &currencyPair,
                                                        const QString &lot)
{
    OpenOrderParam param;
    param.orderType = 0;
    param.orderCondition = condition;
    param.rateIndicate = 0.0;
    param.currencyPair = currencyPair;
    param.orderLotNumber = lot;
    param.orderBuySell = side;
    return param;
}

void RateOrderMethod::openOrder(const OpenOrderParam &param, QWidget *host)
{
    orderRequests().showOpenOrder(param, host);
}

bool RateOrderMethod::isOneClickLotValid(const QString &lot)
{
    bool ok = false;
    // Surrounding blanks are accepted, but text such as "1.5", or a number too large for the type,
    // fails the conversion and counts as no valid lot.
    const qlonglong value = lot.trimmed().toLongLong(&ok);
    return ok && value > 0;
}

RateOrderMethod::Outcome RateOrderMethod::oneClickOrder(const PriceClick &click, int method, QWidget *host,
                                                        QPointer<AlertDlgCtrl> *alertHolder)
{
    // The check for an order in flight comes before the lot check, so a repeated click during that
    // time does not raise the lot alert either.
    OrderRequests &orders = orderRequests();
    // The second click of a double click (or any click) while the first
    // order is on its way sends nothing.
    if (orders.isOneClickOrderInFlight())
        return Outcome::InFlight;
    QWidget *window = host ? host->window() : nullptr;
    if (!isOneClickLotValid(click.lot)) {
        // An empty lot and a lot of 0 alike: nothing is sent.
        auto *alert = new AlertDlgCtrl(localizedString(QStringLiteral("ORD_OneClick_Trail_Error_title")),
                                       localizedString(QStringLiteral("ORD_OneClick_Lot_Error_msg")));
        alert->setAttribute(Qt::WA_DeleteOnClose);
        // The holder is filled before the alert is shown, so the caller can reach it from the
        // start. The alert deletes itself on closing, and the QPointer then becomes null by
        // itself.
        if (alertHolder)
            *alertHolder = alert;
        alert->showAlertWindow(window);
        return Outcome::LotRefused;
    }
    // The lot is trimmed here because the check above accepted it with blanks around it. The side
    // goes over as the text "1" or "2".
    orders.oneClickOrderWithSymbolCode(click.symbolCode, QString::number(click.side), click.lot.trimmed(), click.rate,
                                       window, method);
    // Says only that the order was handed over; whether it was accepted is not known at this
    // point.
    return Outcome::SentOneClick;
}

int RateOrderMethod::quickOrderLayout()
{
    const std::shared_ptr<QuickOrderSetting> quick = OrderSettings::getOrderSettings()->quickOrderSetting();
    const qint32 screen = quick ? quick->cbDefaultOrderScreen : 0;
    // A missing setting was read as 0 and so ends at layout 3.
    return screen == 1 ? 1 : screen == 2 ? 2 : 3;
}

void RateOrderMethod::quickOrder(QWidget *host, const QString &currencyPair, int lot)
{
    quickOrderRequests().showQuickOrder(quickOrderLayout(), host, currencyPair, true, lot);
}

RateOrderMethod::Outcome RateOrderMethod::performClick(int code, const PriceClick &click, QWidget *host,
                                                       QPointer<AlertDlgCtrl> *alertHolder)
{
    if (code == QuickOrder) {
        // The quick-order window takes the lot as a number, and text that is not a whole number
        // becomes 0. The lot check belongs to the one-click path and is not made here.
        quickOrder(host, click.currencyPair, click.lot.trimmed().toInt());
        return Outcome::OpenedQuickOrder;
    }
    if (code == NormalOrder || code == StreamingOrder) {
        openOrder(newOrderWindowParam(code, click.side, click.currencyPair, click.lot), host);
        return Outcome::OpenedOrderWindow;
    }
    if (isOneClick(code))
        return oneClickOrder(click, code, host, alertHolder);
    return Outcome::NotAnOrderMethod;
}

void RateOrderMethod::askOneClickConfirmation(QWidget *host, qint16 code, const QString &messageKey,
                                              RatePanelConfirmDialogDelegate *delegate)
{
    // The dialog lives on the stack, so showConfirmWindow has to last until the user has answered.
    RatePanelConfirmDialog dialog(QStringLiteral("RatePanelConfirmDialog"), code);
    dialog.setDelegate(delegate);
    dialog.setMsg(localizedString(messageKey));
    dialog.showConfirmWindow(host ? host->window() : nullptr);
    // Detaches the delegate before the dialog is destroyed, so that nothing during its destruction
    // can call back into the screen.
    dialog.setDelegate(nullptr);
}

// ---- PriceClickTimer ----

namespace {
qint64 steadyNowMs()
{
    // Started once, at the first call, and shared by all timers. The readings count milliseconds
    // from that moment, so they can be compared with each other but not with a time of day.
    static QElapsedTimer clock = [] {
        QElapsedTimer c;
        c.start();
        return c;
    }();
    return clock.elapsed();
}
} // namespace

int PriceClickTimer::intervalMs() const
{
    // Tests whether an interval was set, not its value, so a set interval of 0 is used as well.
    // The 400 below serves only when the platform offers no style hints.
    if (m_intervalMs)
        return *m_intervalMs;
    return QGuiApplication::styleHints() ? QGuiApplication::styleHints()->mouseDoubleClickInterval() : 400;
}

bool PriceClickTimer::shouldAct(int clickCount)
{
    return shouldAct(clickCount, steadyNowMs());
}

bool PriceClickTimer::shouldAct(int clickCount, qint64 nowMs)
{
    // With an interval of 400, a first click at 1000 counts and a second at 1300 counts too. A
    // third at 1750 comes 450 after the last one and does not. A later click with no counted click
    // before it is accepted.
    bool act = false;
    if (clickCount == 1)
        act = true;
    else if (clickCount >= 2)
        act = !m_lastClickMs || nowMs - *m_lastClickMs <= intervalMs();
    // Only a click that counts moves the reference time, so an ignored click cannot extend the
    // interval for the one after it.
    if (act)
        m_lastClickMs = nowMs;
    return act;
}
