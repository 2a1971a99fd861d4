#pragma once
// The order methods of the rate screens (the rate list and the rate panels):
// what a click on a bid or ask price does.
//
//   code  what a click does                                  menu title key
//   1     opens the new-order window (normal order)          "RatePanelViewCtr_Order_Normal_Title"
//   2     opens the new-order window as a streaming order    "RatePanelViewCtr_Order_Streaming_Title"
//   3     sends a one-click order                            "RatePanelViewCtr_Order_OneClick_Title"
//   4     one-click with a settlement limit                  "RatePanelViewCtr_Order_OCLimit_Title"
//   5     one-click with a settlement stop loss              "RatePanelViewCtr_Order_OCStoploss_Title"
//   6     one-click with a trailing stop                     "RatePanelViewCtr_Order_OCTrail_Title"
//   7     one-click with limit and stop loss                 "RatePanelViewCtr_Order_OCLimitStoploss_Title"
//   8     one-click with limit and trailing stop             "RatePanelViewCtr_Order_OCLimitTrail_Title"
//   9     opens the quick-order window                       "RatePanelViewCtr_Quick_Order_Title"
//
// A click on a bid sells (side 2), on an ask buys (side 1). Each screen kind
// keeps its method in its own RateSetting of the order settings (the rate
// list in rateListSetting, the rate panels in ratePanelSetting); the
// mapping between a code and a RateSetting is the same for both and lives
// here, with the click paths both screens take, the one-click confirmation
// they ask before a switch to codes 3 to 8, and the timing of multiple
// clicks.
//
// The windows a click opens belong to other areas; they are reached through
// the request families of the main window's public face: the order family
// (mainwindow/api/OrderRequests.h: showOpenOrder,
// oneClickOrderWithSymbolCode) and the quick-order family (showQuickOrder).
//
// GUI thread, except the pure mappings (any thread).
#include <QPointer>
#include <QString>
#include <optional>

#include "core/OpenOrderParam.h"

class AlertDlgCtrl;
class RateSetting;
class RatePanelConfirmDialogDelegate;
class QWidget;

class RateOrderMethod
{
public:
    enum Code : qint16 {
        NormalOrder = 1,
        StreamingOrder = 2,
        OneClickOrder = 3,
        OneClickLimit = 4,
        OneClickStopLoss = 5,
        OneClickTrail = 6,
        OneClickLimitStopLoss = 7,
        OneClickLimitTrail = 8,
        QuickOrder = 9,
    };
    // The sides a price click gives.
    enum Side : int { Buy = 1, Sell = 2 };
    // The execution conditions the context menus open the order window with.
    enum Condition : int {
        Market = 1,
        Limit = 2,
        Stop = 3,
        Trail = 9,
        TimeMarket = 10,
        TimeLimit = 11,
        TimeStop = 12,
        StreamingCondition = 100,
    };

    // ---- Codes (any thread) ----
    static bool isValid(int code) { return code >= NormalOrder && code <= QuickOrder; }
    static bool isOneClick(int code) { return code >= OneClickOrder && code <= OneClickLimitTrail; }
    // The menu title key of the code (table above); null outside 1 to 9.
    static QString titleKey(int code);
    // The title's cross-order text follows pipcrossOrder (codes 3 to 8)
    // rather than crossOrder (1, 2, 9).
    static bool usesPipCrossOrder(int code) { return isOneClick(code); }

    // ---- Between a code and a RateSetting (any thread) ----
    // orderMethod 2 → 2, 4 → 9, 3 → by the flags (none 3, limit 4, stop loss
    // 5, trail 6, limit and stop loss 7, limit and trail 8, stop loss and
    // trail 1, all three 1), any other value → 1.
    static qint16 getOrderMethodFromOrderSetting(const RateSetting &setting);
    // At the load of a saved layout: orderMethod 1 → 1, 2 → 2, 4 → 9; 3 →
    // stop loss first (7 with limit, else 5), then trail (8 with limit, else
    // 6), else 4 with limit, else 3; any other value keeps `saved`. Differs
    // from getOrderMethodFromOrderSetting only when stop loss and trail are
    // both set.
    static qint16 fixLoadLocalSetting(const RateSetting &setting, qint16 saved);
    // Writes all four fields: 1, 2, 3 → that method, no flags; 4 to 8 → 3
    // with their flags; 9 and anything else → 4, no flags. Reading it back
    // with getOrderMethodFromOrderSetting gives the code again for 1 to 9.
    static void updateOrderSetting(RateSetting &setting, qint16 code);

    // ---- Window titles (GUI thread: the texts follow the language) ----
    // "RatePanelViewCtr_CrossOrder" when the order settings' crossOrder (for
    // codes 1, 2, 9) or pipcrossOrder (3 to 8) is 1, else
    // "RatePanelViewCtr_No_CrossOrder"; null outside 1 to 9.
    static QString crossOrderText(int code);
    // Empty with the deal-acceptance setting on, else
    // "RatePanelViewCtr_No_Display_Confirm".
    static QString confirmationText();
    // `format` filled with the text of `titleKey`, the code's title, the
    // cross-order text and the confirmation text (the rate list uses
    // "%1 : %2 %3 %4" with "Rate_Title", the rate panel "%1%2 %3 %4" with
    // "RatePanelViewCtr_Title"); null outside 1 to 9 (the frame then keeps
    // its title).
    static QString windowTitle(const QString &format, const QString &titleKey, int code);

    // ---- What a click on a price does (GUI thread) ----
    // One price click: the pair, the side and what the screen shows.
    struct PriceClick
    {
        QString symbolCode;   // the pair's code
        QString currencyPair; // the pair's display text
        int side = Buy;       // Sell for a bid, Buy for an ask
        QString lot;          // the lot as the screen shows it
        QString rate;         // the clicked price as shown
    };
    enum class Outcome {
        OpenedOrderWindow, // codes 1 and 2
        OpenedQuickOrder,  // code 9
        SentOneClick,      // codes 3 to 8, handed to the order window's one-click path
        LotRefused,        // codes 3 to 8: the lot alert, nothing sent
        InFlight,          // codes 3 to 8: a one-click order is in flight, the click is ignored
        NotAnOrderMethod,  // a code outside 1 to 9: nothing
    };
    // Does what the code says for the click. The host is the calling
    // screen (or cell): the order windows open over it, the one-click
    // outcome and the lot alert show over its window. The alert is kept in
    // *alertHolder while it shows, when one is given.
    static Outcome performClick(int code, const PriceClick &click, QWidget *host,
                                QPointer<AlertDlgCtrl> *alertHolder = nullptr);

    // The parameters of the new-order window for codes 1 and 2: code 1 the
    // initial order type and condition of the order settings (openMethod,
    // openExeType; condition 100 on the normal page opens the streaming
    // page), code 2 the streaming page with condition 2; no rate.
    static OpenOrderParam newOrderWindowParam(int code, int side, const QString &currencyPair, const QString &lot);
    // The parameters of the context menus' items: the normal page with the
    // condition, no rate.
    static OpenOrderParam orderParamWithCondition(int condition, int side, const QString &currencyPair,
                                                  const QString &lot);
    // Opens the new-order window over the host (the order family).
    static void openOrder(const OpenOrderParam &param, QWidget *host);
    // The lot of a one-click order: a whole number above 0 (the empty lot
    // and a lot of 0 get the lot alert alike; nothing is sent).
    static bool isOneClickLotValid(const QString &lot);
    // The one-click path alone: the lot check and its alert, then the order
    // window's one-click order with the method. Ignored (InFlight) while a
    // one-click order is in flight, so a second click of a double click
    // sends nothing.
    static Outcome oneClickOrder(const PriceClick &click, int method, QWidget *host,
                                 QPointer<AlertDlgCtrl> *alertHolder = nullptr);
    // The quick-order layout of the quick-order setting: 1 standard, 2
    // horizontal, 3 large (any other value of the setting).
    static int quickOrderLayout();
    // Opens the quick-order window of that layout on the pair with the lot.
    static void quickOrder(QWidget *host, const QString &currencyPair, int lot);

    // ---- The switch to a one-click method ----
    // The one-click confirmation for the code (3 to 8), with the text of
    // messageKey, centred over the host's window and modal above it; the
    // delegate gets the answer before this returns. The dialog is gone
    // afterwards.
    static void askOneClickConfirmation(QWidget *host, qint16 code, const QString &messageKey,
                                        RatePanelConfirmDialogDelegate *delegate);
};

// Whether a click of a multiple click counts: a first click (count 1) always
// does; a later one (count 2 or more) only within the system's double-click
// interval of the last click that counted; a click count of 0 never does.
// A click that counts becomes the last click. GUI thread.
class PriceClickTimer
{
public:
    // Against a clock of milliseconds (a steady clock's reading).
    bool shouldAct(int clickCount, qint64 nowMs);
    // Against the steady clock.
    bool shouldAct(int clickCount);
    // The double-click interval in force (the platform's, unless set).
    int intervalMs() const;
    void setIntervalMs(std::optional<int> intervalMs) { m_intervalMs = intervalMs; }
    std::optional<qint64> lastClickMs() const { return m_lastClickMs; }

private:
    std::optional<qint64> m_lastClickMs;
    std::optional<int> m_intervalMs;
};
