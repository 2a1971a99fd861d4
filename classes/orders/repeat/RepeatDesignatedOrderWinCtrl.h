#pragma once
// The repeat-order window ("RTD_ORD_Screen_title"): a new repeat order on
// the repeat-order panel (RepeatDesignatedSpecifyViewCtrl), in the frame of
// the order-window family (OrderWinCtrl: title bar, rate header, a single
// tab, the panel container, the footer, placement, push adapter, result
// boxes) with its page host of one panel.
//
// It opens from the main window's menu (after the repeat-order notice,
// which the customer may switch off), with the order settings' method and
// condition, sell, the pair's default size and the first pair; at most 3
// are open at a time (a fourth is refused with the limit box over the
// opener), also when more came back from the last session, which reopens
// them all (the limit is waived for those alone). Each is saved with the
// open order windows (kind 7) and reopened at the next start.
//
// Order: the panel's checks, the confirmation when its box is ticked, the
// time rule on the start date, then one normal order (no settlement leg) or
// one composite order on the window's queue "Order.PlaceOrder". A repeat
// order is carried out later, at its times, so no execution is awaited: the
// window stays open and shown after every outcome, with its input; an order
// accepted is told ("ORD_Confirm_message_not_normal_1" and "_2") when deal
// acceptance is on. A reply that was lost is never sent again: the lists
// read the orders again.
//
// The footer's notice link shows the repeat-order notice over the window.
// GUI thread.
#include <QList>
#include <QPointer>
#include <memory>

#include "orders/window/OrderWinCtrl.h"

class QPushButton;
class RepeatDesignatedSpecifyViewCtrl;

class RepeatDesignatedOrderWinCtrl : public OrderWinCtrl
{
    Q_OBJECT
public:
    // ---- Opening (class operations) ----
    // A new window with the parameters, shown over the target; with 3 (or
    // more) open, the limit box over the target instead, nothing opened.
    static RepeatDesignatedOrderWinCtrl *showOpenOrder(const std::shared_ptr<OpenOrderParam> &param, QObject *target,
                                                       bool contentChanged = false);
    // A window saved at the last exit, registered but not shown (the
    // order-dialog memory shows it once the main window is up). The limit
    // does not hold it back.
    static RepeatDesignatedOrderWinCtrl *showOpenOrderWithSetting(const std::shared_ptr<OrderParamSetting> &setting,
                                                                  QObject *target);
    // Lets the order-dialog memory re-create the windows of kind 7 at start.
    static void registerOrderDialogFactory();
    static int getNumberOfOpenWindows();
    static QList<QPointer<RepeatDesignatedOrderWinCtrl>> getListOfOrderListWindowController();

    RepeatDesignatedOrderWinCtrl();
    ~RepeatDesignatedOrderWinCtrl() override;

    // The panel (null before the window is loaded).
    RepeatDesignatedSpecifyViewCtrl *repeatDesignatedSpecifyViewCtrl() const;
    QPushButton *lblNotice() const { return m_lblNotice; }
    // The notice link: the repeat-order notice, modal over the window.
    void actNotice();

    QString orderAcceptedMessage() const override;

    // ---- OrderWindowRestorable ----
    qint32 dialogType() const override { return OrderDialogKind::RepeatOrder; }

    // The notice link of a repeat-order window's footer (this one's and the
    // change window's): "ORD_Display_notice", underlined, at the left of the
    // Order button; a click shows the notice over the window (showNotice).
    static QPushButton *makeNoticeLink(OrderWinCtrl &window);
    static void showNotice(QWidget *window);

protected:
    void windowDidLoad() override;
    void buildUIFirstLoad() override;
    // No entry in the window-management menu.
    void addWindowMenuEntry(int, const QString &) override {}
    void retitleWindowMenuEntry(int, const QString &) override {}
    void removeWindowMenuEntry(int) override {}

private:
    bool registerRepeatWindow();

    QPushButton *m_lblNotice = nullptr;
};
