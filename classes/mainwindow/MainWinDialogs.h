#pragma once
// The windows of which only one may exist in the whole program, as the main
// window keeps them: the settlement dialog of one position, the dialog that
// settles several positions, the package settlement, the settle-all and the
// swap-point transfer window. Each open request refuses a second instance
// while the first is visible (with the main window's warning box, or
// silently, or by bringing the open one to the front, as each kind says),
// else makes a new one through the opener the application delegate
// installed and keeps it. The settlement dialog and the settle-several
// dialog exclude each other; the others only a second instance of
// themselves.
//
// The push layer does not read these fields: each dialog opens itself in the
// window registry under its class (ui/PushReceiverAdapter), and the push
// layer feeds it from the registry's snapshot.
//
// Also here: the warning box, the service-error box, and the serial queue
// of the one-time-URL requests ("Corvane.OneTimeService").
//
// GUI thread, except getOneTimeServiceWithBlock and showServiceErrorAlert
// (any thread).
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <mutex>
#include "mainwindow/WindowRequests.h"

namespace platform {
class SerialQueue;
}

class MainWinDialogs : public QObject
{
    Q_OBJECT
public:
    using PositionRow = WindowRequests::PositionRow;
    using PositionList = WindowRequests::PositionList;
    using RateRow = WindowRequests::RateRow;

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

    // What makes each dialog (the application delegate installs them; an
    // unset one opens nothing). Each returns the new window, shown over the
    // calling window, or null.
    struct Openers
    {
        std::function<QWidget *(const PositionRow &position, const CloseOrderStart &start, QWidget *window)>
            closeOrder;
        std::function<QWidget *(const PositionList &positions, QWidget *sender, int parentFrm)> closeOrderFromPosition;
        std::function<QWidget *(const QString &symbolCode, const QString &side, const PositionList &positions,
                                const RateRow &rate, const CloseOrderStart &start, QWidget *window,
                                bool callFromPositionList)>
            packageCloseOrder;
        std::function<QWidget *(QWidget *parent)> allCloseOrder;
        std::function<QWidget *(const PositionList &positions, const QString &symbolCode, const QString &side,
                                QWidget *sender, int parentFrm)>
            swapPointTransfer;
        // The warning box, modal over the window (unset: the standard one).
        std::function<void(const QString &text, const QString &title, QWidget *window)> warningSmallBox;
        // The service-error box over the main window (unset: the standard one).
        std::function<void(const QString &message)> serviceErrorAlert;
    };

    explicit MainWinDialogs(QWidget *mainWindow, QObject *parent = nullptr);
    ~MainWinDialogs() override;
    void setOpeners(Openers openers) { m_openers = std::move(openers); }

    // ---- The kept instances (the last made; null once destroyed) ----
    QWidget *closeOrderDialog() const { return m_closeOrderDialog; }
    QWidget *closeOrderFromPosDlg() const { return m_closeOrderFromPosDlg; }
    QWidget *packCloseOrderDlg() const { return m_packCloseOrderDlg; }
    QWidget *allCloseOrerDlgCtrl() const { return m_allCloseOrerDlgCtrl; }
    QWidget *swapPointTransferDlgCtrl() const { return m_swapPointTransferDlgCtrl; }
    // The settle-all dialog reopened at start-up by the order-dialog memory.
    void setAllCloseOrerDlgCtrl(QWidget *dialog) { m_allCloseOrerDlgCtrl = dialog; }

    // ---- Opening ----
    void openCloseOrderWithType(int closeType, const PositionRow &positionItem, QWidget *window);
    void showCloseOrderFromPosition(const PositionList &positions, QWidget *sender, int parentFrm);
    void showPackageCloseOrderDlg(const QString &symbolCode, const QString &side, const PositionList &posItem,
                                  const RateRow &rateItem, int showWith, QWidget *window, bool callFromPositionList);
    void showAllCloseOrderDlg(QWidget *window);
    void showSwapPointTransferDlg(const PositionList &positions, const QString &symbolCode, const QString &side,
                                  QWidget *sender, int parentFrm);

    // ---- Boxes ----
    void showWarningSmallBox(const QString &text, const QString &title, QWidget *window);
    // Any thread: the box comes up on the GUI thread, the caller goes on.
    void showServiceErrorAlert(const QString &message);
    // Any thread: the block joins the one-time-URL queue; the blocks run one
    // after the other in the order given, never on the GUI thread.
    void getOneTimeServiceWithBlock(std::function<void()> block);

private:
    static bool isVisible(QWidget *window);
    static void bringToFront(QWidget *window);
    void warnShowing(QWidget *window);

    QWidget *m_mainWindow;
    Openers m_openers;
    QPointer<QWidget> m_closeOrderDialog;
    QString m_closeOrderPositionId;
    QPointer<QWidget> m_closeOrderFromPosDlg;
    QPointer<QWidget> m_packCloseOrderDlg;
    QString m_packSymbolCode;
    QString m_packSide;
    QPointer<QWidget> m_allCloseOrerDlgCtrl;
    QPointer<QWidget> m_swapPointTransferDlgCtrl;
    std::mutex m_queueMutex;
    std::unique_ptr<platform::SerialQueue> m_oneTimeServiceQueue;
};
