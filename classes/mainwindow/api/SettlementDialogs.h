#pragma once
// The one-instance rules of the settlement dialogs, for the settlement
// area's answer of the settlement family: each open request refuses a
// second instance while the first is visible (with the warning box, or
// silently, or by bringing the open one to the front, as each kind says),
// else makes a new one through the area's maker and keeps it. The
// settlement dialog of one position and the settle-several dialog exclude
// each other; the others only a second instance of themselves. The close
// types choose each dialog's starting page (closeOrderStart,
// packageCloseOrderStart). Each dialog registers itself in the window
// registry, where the push layer finds it; each is an attachable window
// (AttachableWindow).
//
// The area derives and makes its dialogs, and answers the family's query of
// each kind it makes (canShowAllCloseOrderDlg...); a kind it does not make
// is a fault to open (the base's maker: CVN_UNANSWERED). GUI thread.
#include <QPointer>
#include "mainwindow/api/SettlementRequests.h"
#include <QWidget>

class SettlementDialogs : public SettlementRequests
{
public:
    // The starting page of a settlement dialog: its order type, execution
    // condition, expiry, the confirmation check box, and the trigger mode.
    struct CloseOrderStart
    {
        qint64 orderTypeValue = 0;
        qint64 excutionConditionValue = 0;
        qint32 timeLimitValue = 0;
        bool isCheck = false;
        bool isTriggerMode = false;
    };
    // The initial values the tables read (the order settings').
    struct InitialValues
    {
        qint32 closeMethod = 0;
        qint32 closeExeType = 0;
        qint32 expiration = 0;
        bool confirmScreen = false;
    };
    static InitialValues initialValues();
    // The single-position dialog (order types 0 normal, 1 OCO, 2 streaming,
    // 3 time-specified) and the package dialog by close type.
    static CloseOrderStart closeOrderStart(int closeType, const InitialValues &initial);
    static CloseOrderStart packageCloseOrderStart(int closeType, const InitialValues &initial);

    // ---- SettlementRequests ----
    void openCloseOrderWithType(int closeType, const PositionRow &positionItem, QWidget *window) override;
    void showCloseOrderFromPosition(const PositionList &positions, QWidget *sender, int parentFrm) override;
    void showPackageCloseOrderDlg(const QString &symbolCode, const QString &side, const PositionList &posItem,
                                  const RateRow &rateItem, int showWith, QWidget *window,
                                  bool callFromPositionList) override;
    void showAllCloseOrderDlg(QWidget *window) override;
    // The kept instances (the last made; null once destroyed).
    QWidget *closeOrderDialog() override { return m_closeOrderDialog; }
    QWidget *closeOrderFromPosDlg() override { return m_closeOrderFromPosDlg; }
    QWidget *packCloseOrderDlg() override { return m_packCloseOrderDlg; }
    QWidget *allCloseOrerDlgCtrl() override { return m_allCloseOrerDlgCtrl; }
    // The settle-all dialog reopened at start-up by the order-dialog memory.
    void setAllCloseOrerDlgCtrl(QWidget *dialog) { m_allCloseOrerDlgCtrl = dialog; }

protected:
    // The area's dialogs (each registers itself under its class), each shown
    // over the calling window; null: none.
    virtual QWidget *makeCloseOrder(const PositionRow &position, const CloseOrderStart &start, QWidget *window)
    {
        (void)position, (void)start, (void)window;
        CVN_UNANSWERED("makeCloseOrder");
        return nullptr;
    }
    virtual QWidget *makeCloseOrderFromPosition(const PositionList &positions, QWidget *sender, int parentFrm)
    {
        (void)positions, (void)sender, (void)parentFrm;
        CVN_UNANSWERED("makeCloseOrderFromPosition");
        return nullptr;
    }
    virtual QWidget *makePackageCloseOrder(const QString &symbolCode, const QString &side,
                                           const PositionList &positions, const RateRow &rate,
                                           const CloseOrderStart &start, QWidget *window, bool callFromPositionList)
    {
        (void)symbolCode, (void)side, (void)positions, (void)rate, (void)start, (void)window,
            (void)callFromPositionList;
        CVN_UNANSWERED("makePackageCloseOrder");
        return nullptr;
    }
    virtual QWidget *makeAllCloseOrder(QWidget *parent)
    {
        (void)parent;
        CVN_UNANSWERED("makeAllCloseOrder");
        return nullptr;
    }
    // The warning box, modal over the window (else the main window).
    virtual void showWarningSmallBox(const QString &text, const QString &title, QWidget *window);

private:
    static bool isVisible(QWidget *window);
    static void bringToFront(QWidget *window);
    void warnShowing(QWidget *window);

    QPointer<QWidget> m_closeOrderDialog;
    QString m_closeOrderPositionId;
    QPointer<QWidget> m_closeOrderFromPosDlg;
    QPointer<QWidget> m_packCloseOrderDlg;
    QString m_packSymbolCode;
    QString m_packSide;
    QPointer<QWidget> m_allCloseOrerDlgCtrl;
};
