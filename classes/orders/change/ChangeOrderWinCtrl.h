#pragma once
// The change-order window ("ORD_Change_Screen_title"): a pending order that
// opens a position (neither a settlement order nor a repeat order) on the
// change panel of its order type (normal, OCO, IFD, IFO, time-specified),
// in the frame of the order-window family (OrderWinCtrl: title bar, rate
// header, tab strip, panel container, footer); every other tab is disabled
// and the keep-open box is off and disabled. Its page host
// (ChangeOrderPageHost) turns the order's rows into the three legs, keeps
// a copy of each as loaded and hosts the change panels
// (BaseChangeOrderViewCtrl).
//
// Order: the panel checks its input; the confirmation (when its box is
// ticked, titled "ORD_Confirm_order_change_title") runs modally; the window
// hides; nothing changed (and not opened with a change already made, a
// dragged order icon) tells so and sends nothing; otherwise the panel writes
// the legs and the window sends one change of three records
// ("orderCorrectService/correctOrder", the order's id on every leg the
// order has) synchronously on the GUI thread. Accepted: closed (with deal
// acceptance on, after its box). Refused: the orders are read again (on the
// window's queue, the window hidden and busy meanwhile), then the service's
// message: the window comes back with the user's inputs, or closes when the
// order is gone (dealt or cancelled meanwhile). No reply:
// the change is never sent again; a box says so at once, in turn after the
// service client's own ("ORD_Change_No_Reply_Reading"), while the orders are
// read again; once both are done the window comes back with the order as
// the service has it, or closes when the order is gone.
//
// Windows of the class are in the window registry (no limit, no menu
// entry) and in the order-dialog memory (kind 1, never reopened); only one
// is visible at a time. GUI thread.
#include <QList>
#include <QPointer>
#include <functional>
#include <memory>

#include "WebService/NSCustomResult.h"
#include "WebService/dto/InputOrderDto.h"
#include "orders/window/OrderWinCtrl.h"

class BaseChangeOrderViewCtrl;
class ChangeOrderPageHost;
struct OrderSearchDtos;

class ChangeOrderWinCtrl : public OrderWinCtrl
{
    Q_OBJECT
public:
    using OrderRow = std::shared_ptr<const OrderSearchDtos>;

    // ---- Opening (class operations) ----
    // A change window for the order of the parameters' rows (a change), shown
    // over the target; refused, with nothing opened, while a change window is
    // visible (for the order it shows: nothing more; for another: the box
    // "ORDER_ISSHOWING_MESSAGE" over the target), for a bid/ask stop-loss
    // order while the order settings do not offer that condition (its box),
    // and for rows no change panel shows. contentChanged: the rows carry a
    // change the user made already (sent even when no input differs).
    static ChangeOrderWinCtrl *showOpenOrder(const std::shared_ptr<OpenOrderParam> &param, QObject *target,
                                             bool contentChanged);
    // Some change window is visible.
    static bool isDisplaying();
    static QList<QPointer<ChangeOrderWinCtrl>> getListOfOrderListWindowController();
    // A change panel shows the order of the rows.
    static bool canChange(const QList<OrderRow> &rows);
    // The opening parameters' order type of the order's first row (4 and
    // 10: 2; 11 and 12: 1; 13 to 15: 3; 2: 4; any other: 0).
    static int convertToOpenParamOrderType(const OrderSearchDtos &row);

    ChangeOrderWinCtrl();
    ~ChangeOrderWinCtrl() override;

    // ---- The order ----
    bool contentIsModified() const { return m_contentIsModified; }
    ChangeOrderPageHost &changePageHost() const;
    // The change panel on show, or null.
    BaseChangeOrderViewCtrl *currentChangeOrderViewCtrl() const;
    // The order's id (of the last of its rows).
    QString orderId() const;

    // ---- Sending ----
    // Order (a flash area's click too): check, confirm, send.
    void orderButtonClicked() override;
    // The confirmation's Order (the send follows once the dialog is gone),
    // else the send itself.
    void orderProcessing() override;
    void clickBackOrderConfirm() override {}
    // The window's own record of a change, else the panel's answer.
    bool checkContentIsModified();
    // The three legs as change records, sent; true when the service accepted.
    bool doCorrectOrder(NSCustomResult &result);
    CorrectOrderDto convertInputOrderToCorrectOrder(const InputMultiOrderDto &leg) const;

    // ---- The title bar ----
    // The activation-rate indicator shows, and does nothing.
    void clickActivatePriceVisibleBtn() override {}

    // ---- OrderWindowRestorable ----
    qint32 dialogType() const override { return OrderDialogKind::ChangeOrder; }

protected:
    // A window of the family with a page host of its own (the change window
    // of repeat orders).
    explicit ChangeOrderWinCtrl(const PageHostMaker &makePageHost);
    // Opens a change window of the class (the window `make` gives) under
    // the rules of showOpenOrder, which are the same for every class: one
    // of the class on show at a time, the bid/ask stop-loss offered, a
    // panel for the rows. The windows of the class, and whether one shows.
    static ChangeOrderWinCtrl *openChangeWindow(const std::shared_ptr<OpenOrderParam> &param, QObject *target,
                                                bool contentChanged, WindowClass windowClass,
                                                const std::function<ChangeOrderWinCtrl *()> &make);
    static QList<QPointer<ChangeOrderWinCtrl>> windowsOfClass(WindowClass windowClass);
    static bool isDisplayingOfClass(WindowClass windowClass);

    void windowDidLoad() override;
    void buildDataBlock() override;
    void buildUIFirstLoad() override;
    void refreshTitleBar() override;
    // No entry in the window-management menu.
    void addWindowMenuEntry(int, const QString &) override {}
    void retitleWindowMenuEntry(int, const QString &) override {}
    void removeWindowMenuEntry(int) override {}

private:
    // Disables the other tabs, locks the panel and the keep-open box.
    void disableOrderTypeMenuView();
    void keepIndicatorLook();
    void sendChange();
    // After a refusal or a lost reply: the orders read again from the
    // service off the GUI thread, then the order's rows as it now holds
    // them (none: it is gone) handed to `then` on the GUI thread.
    void rereadOrder(std::function<void(const QList<OrderRow> &)> then);
    // After a lost reply: the word in turn, the orders read again, then
    // the window as the service holds the order (comeBackAfterLostReply).
    void tellLostReply();
    void comeBackAfterLostReply(const QList<OrderRow> &rows);
    // The order as read again: its legs, copies and panel anew.
    void showOrder(const QList<OrderRow> &rows);

    bool m_contentIsModified = false;
    bool m_confirming = false;
    bool m_confirmed = false;
};
