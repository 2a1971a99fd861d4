#pragma once
// The window requests: the one way the window areas (rates, orders,
// positions, settlement, quickorder, history, chart, settings, account,
// news, menu) open and find one another's windows and screens. A window
// area never includes another window area; it asks here, and the object the
// application delegate installed answers (the main window, which holds the
// dialogs and the tabs). The application delegate knows every area, so it
// can install an answer that makes any area's windows.
//
// Until one is installed this base class answers: every request does
// nothing and every query finds nothing, so a window may ask at any time.
// Each request is virtual with that harmless default; an implementation
// overrides what it provides.
//
// These are the first requests: what the windows ask of the main window to
// open or find another window or screen. Later areas add theirs here in the
// same form (the menu's screen commands, chart screens from templates, the
// history search, repeat and package orders, order windows, ...).
//
// GUI thread, unless a request says otherwise. A window found here is the
// main window's: keep it in a QPointer, never beyond the current call.
#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include "core/OpenOrderParam.h"
#include "platform/Types.h"

class QObject;
class QWidget;
struct PositionSearchDtos;
struct PriceAndQuotationDtos;

class WindowRequests
{
public:
    using PositionRow = std::shared_ptr<const PositionSearchDtos>;
    using PositionList = QList<PositionRow>;
    using RateRow = std::shared_ptr<const PriceAndQuotationDtos>;

    virtual ~WindowRequests() = default;

    // ---- Finding windows and screens ----

    // The main window: the default parent of the order windows and dialogs.
    virtual QWidget *window() { return nullptr; }
    // True when some tab holds a screen of the type (0 order list,
    // 1 positions and orders, 2 chart, 3 rate list, 4 rate panel, 5 margin
    // status, 6 dealing history, 7 order history, 8 transfer history,
    // 9 position summary, 10 news, 11 swap-point list, 12 trading
    // conditions, 14 today's dealings). Any thread.
    virtual bool checkExistScreen(int /*screenType*/) { return false; }
    // The one window of each kind the main window holds, or null: the
    // single-position settlement, the settle-several, the package
    // settlement, the settle-all and the swap-point transfer window.
    virtual QWidget *closeOrderDialog() { return nullptr; }
    virtual QWidget *closeOrderFromPosDlg() { return nullptr; }
    virtual QWidget *packCloseOrderDlg() { return nullptr; }
    virtual QWidget *allCloseOrerDlgCtrl() { return nullptr; }
    virtual QWidget *swapPointTransferDlgCtrl() { return nullptr; }

    // ---- Opening windows ----
    // Each refuses (with the main window's warning) or brings the open one
    // forward as the main window decides; the caller's window is the parent.

    // The settlement window of one position; the close type (0 the order
    // settings' default, 1 to 12 a page and execution) chooses where it opens.
    virtual void openCloseOrderWithType(int /*closeType*/, const PositionRow & /*positionItem*/,
                                        QWidget * /*window*/)
    {
    }
    // The settle-several window for the positions, in their order; the flag
    // is 1 from the position list, 0 from the position summary.
    virtual void showCloseOrderFromPosition(const PositionList & /*positions*/, QWidget * /*sender*/,
                                            int /*parentFrm*/)
    {
    }
    // The package settlement window of a pair and side ("1" buy, "2" sell):
    // the positions, the rate row (or null), the close type as above, and
    // whether the position list asks.
    virtual void showPackageCloseOrderDlg(const QString & /*symbolCode*/, const QString & /*side*/,
                                          const PositionList & /*posItem*/, const RateRow & /*rateItem*/,
                                          int /*showWith*/, QWidget * /*window*/, bool /*callFromPositionList*/)
    {
    }
    // The settle-all window, centred over the caller's window.
    virtual void showAllCloseOrderDlg(QWidget * /*window*/) {}
    // The swap-point transfer window for the positions of a pair and side;
    // parentFrm is the calling screen's type.
    virtual void showSwapPointTransferDlg(const PositionList & /*positions*/, const QString & /*symbolCode*/,
                                          const QString & /*side*/, QWidget * /*sender*/, int /*parentFrm*/)
    {
    }
    // The list of chart comments and alerts, modal over the main window.
    virtual void showCommentChartListDlg() {}
    // A new quick-order window of the standard, horizontal or large layout.
    virtual void openQuickOrder() {}
    virtual void openQuickOrderHorizontal() {}
    virtual void openQuickOrderLarge() {}

    // ---- The order, quick-order, alert and settings windows ----
    // What a rate screen (and later others) opens with a click on a price,
    // its context menu and its gear and paint menus. The windows belong to
    // areas the main window does not know: unless an implementation
    // overrides a request, it goes to the answer the application installed
    // (setAreaAnswers below), and does nothing while there is none.

    // A new-order window with the parameters, over the target; with 3 open,
    // the limit alert over the target instead.
    virtual void showOpenOrder(const OpenOrderParam &param, QWidget *target);
    // A one-click market order of the pair (side "1" buy, "2" sell, the
    // lot, the price shown) with the settlement orders of the method (3
    // plain, 4 to 8 with limit, stop loss, trail, limit and stop loss, limit
    // and trail at the pair's pip settings); the outcome shows over the
    // parent window. Ignored while another one-click order is in flight.
    virtual void oneClickOrderWithSymbolCode(const QString &symbolCode, const QString &side,
                                             const QString &orderQuantity, const OptionalText &rate,
                                             QWidget *parentWindow, int method);
    // The opening order of a close-and-reverse (method 3333) once the
    // position list has closed the position; the same queue and outcome
    // boxes as a one-click order. The view controller's invokable
    // "doAfterHaveResultOpen" is called on the GUI thread when the order has
    // finished, whatever its outcome.
    virtual void oneClickDotenOrderWithSymbolCode(const QString &symbolCode, const QString &side,
                                                  const QString &orderQuantity, const OptionalText &rate,
                                                  QWidget *parentWindow, QObject *inViewCtrl, int method);
    // A one-click order is being sent or awaited. Any thread.
    virtual bool isOneClickOrderInFlight();
    // A quick-order window of the layout (1 standard, 2 horizontal, 3
    // large) on the pair, with the lot when isInitialLot; with 3 quick-order
    // windows open, the limit alert over the caller instead.
    virtual void showQuickOrder(int layout, QWidget *caller, const QString &initialCurrencyPair, bool isInitialLot,
                                int initialLot);
    // The price-alert editor, modal over the parent, adding an alert of the
    // pair at the price on the bid (bid true) or on the ask.
    virtual void showChartAlertAsAddNew(const QString &code, double alertVal, bool bid, QWidget *parent);
    // The order settings and the design settings window on a page, modal
    // (order settings page 12: the margin status bar's figures, which the
    // bar's double click asks for).
    virtual void openOrderSettingScreenWithInitialViewCtrlIdx(int index);
    virtual void openDesignSettingScreenWithInitialViewCtrlIdx(int index);
    // A pair dragged out of a rate screen and dropped on a window of
    // another area: an order, repeat-order or quick-order window, or a
    // chart screen. The window takes the pair as its kind does (a chart of
    // a link group posts the pair to its group). True when the target took
    // it.
    virtual bool dropCurrencyPair(QWidget *target, const QString &currencyPair);
    // The windows a dragged pair may be dropped on, besides the charts of
    // the tabs: the open quick-order windows (all three kinds), order
    // windows and repeat-order windows, in that order.
    virtual QList<QWidget *> pairDropWindows();

    // The answers of the requests above, one function each (an empty one
    // does nothing: false, nothing opened). The application delegate fills
    // them with the areas' operations.
    struct AreaAnswers
    {
        std::function<void(const OpenOrderParam &, QWidget *)> showOpenOrder;
        std::function<void(const QString &, const QString &, const QString &, const OptionalText &, QWidget *, int)>
            oneClickOrderWithSymbolCode;
        std::function<void(const QString &, const QString &, const QString &, const OptionalText &, QWidget *,
                           QObject *, int)>
            oneClickDotenOrderWithSymbolCode;
        std::function<bool()> isOneClickOrderInFlight;
        std::function<void(int, QWidget *, const QString &, bool, int)> showQuickOrder;
        std::function<void(const QString &, double, bool, QWidget *)> showChartAlertAsAddNew;
        std::function<void(int)> openOrderSettingScreenWithInitialViewCtrlIdx;
        std::function<void(int)> openDesignSettingScreenWithInitialViewCtrlIdx;
        std::function<bool(QWidget *, const QString &)> dropCurrencyPair;
        std::function<QList<QWidget *>()> pairDropWindows;
    };
    // Installs the answers (a default-made AreaAnswers takes them back).
    // GUI thread, before the windows ask.
    static void setAreaAnswers(AreaAnswers answers);
    static const AreaAnswers &areaAnswers();
};

// The installed requests, or the base that does nothing. Never null.
WindowRequests *windowRequests();
// Installs the answer (nullptr restores the default). Not owned; the
// application delegate installs it once the main window is built and takes
// it back before the main window goes.
void setWindowRequests(WindowRequests *requests);
