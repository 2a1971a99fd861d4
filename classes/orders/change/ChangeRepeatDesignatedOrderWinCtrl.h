#pragma once
// The change window of a pending repeat order
// ("Repeat_ORD_Change_Screen_title"): the change-order window
// (ChangeOrderWinCtrl: opening rules, the rows into the legs and their
// copies, the change sent on the GUI thread, the outcome and the orders
// read again after a refusal or a lost reply) on the repeat order's change
// panel (ChangeRepeatDesignatedSpecifyViewCtrl), with a single tab and the
// repeat-order notice in its footer.
//
// The change dispatcher opens it for an order whose opening row repeats
// (repeatInterval "1"), from the order lists and the chart. One is on show
// at a time: for the order it shows nothing more happens, for another the
// box "ORDER_ISSHOWING_MESSAGE" over the opener. Its windows are a class of
// their own in the window registry (not counted with the repeat-order
// windows) and in the order-dialog memory (kind 1, never reopened). A
// change-order window and this one may be open together. GUI thread.
#include <QList>
#include <QPointer>
#include <memory>

#include "orders/change/ChangeOrderWinCtrl.h"

class ChangeRepeatDesignatedSpecifyViewCtrl;
class QPushButton;

class ChangeRepeatDesignatedOrderWinCtrl : public ChangeOrderWinCtrl
{
    Q_OBJECT
public:
    // ---- Opening (class operations) ----
    static ChangeRepeatDesignatedOrderWinCtrl *showOpenOrder(const std::shared_ptr<OpenOrderParam> &param,
                                                             QObject *target, bool contentChanged);
    // Some change window of a repeat order is visible.
    static bool isDisplaying();
    static QList<QPointer<ChangeRepeatDesignatedOrderWinCtrl>> getListOfOrderListWindowController();

    ChangeRepeatDesignatedOrderWinCtrl();
    ~ChangeRepeatDesignatedOrderWinCtrl() override;

    // The panel (null before the window is loaded, or for rows it cannot show).
    ChangeRepeatDesignatedSpecifyViewCtrl *changeRepeatDesignatedSpecifyViewCtrl() const;
    QPushButton *lblNotice() const { return m_lblNotice; }
    void actNotice();

protected:
    void windowDidLoad() override;
    void buildUIFirstLoad() override;

private:
    QPushButton *m_lblNotice = nullptr;
};
