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
#include <memory>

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
    // The order settings window on its page (12: the margin status bar's
    // figures); the margin status bar's double click asks for it.
    virtual void openOrderSettingScreenWithInitialViewCtrlIdx(int /*page*/) {}
    // A new quick-order window of the standard, horizontal or large layout.
    virtual void openQuickOrder() {}
    virtual void openQuickOrderHorizontal() {}
    virtual void openQuickOrderLarge() {}
};

// The installed requests, or the base that does nothing. Never null.
WindowRequests *windowRequests();
// Installs the answer (nullptr restores the default). Not owned; the
// application delegate installs it once the main window is built and takes
// it back before the main window goes.
void setWindowRequests(WindowRequests *requests);
