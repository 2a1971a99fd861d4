#pragma once
// The alerts the main window raises for the rest of the program: the
// customer's price alerts checked against every pushed rate, the chart's
// turning points, and the warning that a spread is wider than allowed. Each
// plays the alert sound and (unless the customer chose sound only) shows a
// non-modal box with a text tag, a prefix and a running number ("%1%2");
// the open boxes are listed until their close callback reports the tag, and
// a running number returns to 0 when its list becomes empty. At most 20
// turning-point boxes are open at a time; a turning-point box shown while
// the main window was hidden or minimised stands alone until the main window
// becomes active, which then takes it in front of itself.
//
// Threads: checkChartAlert runs on the push layer's rate queue,
// showTurningPointAlert and showAllowableSpreadAlert on any thread; each
// only hands the sound and the box to the GUI thread and never waits for
// it, so a push queue is never held by a box. The lists, the running
// numbers and the close callbacks live on the GUI thread.
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>
#include "push/receivers/PushReceivers.h"
#include "ui/dialogs/AlertDlgCtrl.h"
#include "ui/dialogs/DialogDelegates.h"

class AlertCbDlgCtrl;
class QWidget;

class MainWinAlerts : public QObject, public AlertDelegate, public AlertCbDelegate, public ConfirmCbDelegate
{
    Q_OBJECT
public:
    static inline const QString kPriceTag = QStringLiteral("chartPriceAlertDialog");
    static inline const QString kTurningPointTag = QStringLiteral("turningPointAlertDialog");
    static inline const QString kSpreadTag = QStringLiteral("allowableSpreadAlertDialog");
    static constexpr int kMaxTurningPointBoxes = 20;

    // One of the customer's price alerts (the chart area's alert list).
    struct PriceAlert
    {
        QString code;          // the pair's display text
        bool bid = true;       // the bid is watched (else the ask)
        bool ask = false;
        double alertVal = 0;
        bool isValid = true;   // armed
    };
    using PriceAlertList = QList<PriceAlert>;

    struct Dependencies
    {
        // The main window, over which the boxes float.
        QWidget *window = nullptr;
        // The alert sound (GUI thread).
        std::function<void()> playAlertSound;
        // The shared alert list and its store without the change notice
        // (push thread); unset: no price alerts.
        std::function<PriceAlertList()> getDataAlert;
        std::function<void(const PriceAlertList &)> setDataAlertWithoutRefresh;
        // The pair's display text and decimal digits by code.
        std::function<QString(const QString &symbolCode)> symbolText;
        std::function<int(const QString &symbolCode)> decimalDigits;
        // The alert method (1 sound only, 2 sound and box); unset: the
        // order settings'.
        std::function<int()> alertMethod;
        // The repeat-order window (the main window's opener).
        std::function<void()> openRepeatDesignatedOrder;
    };
    // Repeat-order windows that may be open at a time.
    static constexpr int kMaxRepeatWindows = 3;

    explicit MainWinAlerts(Dependencies dependencies, QObject *parent = nullptr);
    ~MainWinAlerts() override;
    // What the application delegate installs (the sound, the chart area's
    // alert list, the pair lookups); GUI thread, before the push layer runs.
    // The window stays the one given first when the new one has none.
    void setDependencies(Dependencies dependencies);

    // ---- Price alerts (push rate queue) ----
    void checkChartAlert(const push::RateRow &newRate, const push::RateRow &oldRate);
    // Whether an alert at t fires for a move from p to q: the rate reached
    // or crossed t, in single precision; t at p does not fire.
    static bool crosses(double alertVal, double previous, double current);
    // The fired alert and the first equal one of the list disarmed.
    static void removeAlertData(PriceAlertList &alerts, int index);
    // Any thread: the sound, and the box unless sound only.
    void chartShowAlertDlg(const QString &message, const QString &title);

    // ---- Turning points, spreads (any thread) ----
    // False when 20 boxes are open already (then no sound either).
    bool showTurningPointAlert(const QString &message);
    void showAllowableSpreadAlert(QWidget *parent);
    // The main window has become active (GUI thread): each open
    // turning-point box that does not belong to it yet floats above normal
    // windows, gets it as parent and stays in front of it. Boxes that belong
    // to it already are left as they are.
    void attachTurningPointAlerts(QWidget *mainWindow);

    // ---- The repeat-order command (GUI thread) ----
    // With 3 repeat-order windows open the maximum-number box (whatever the
    // do-not-show setting says); else the window opens, after the
    // confirmation unless the customer switched it off.
    void openRepeatTimeDesignatedScreen();
    // The confirmation, modal over the main window.
    void showRepeatTimeDesignatedAlert();
    void actOkClickedWithConfirmCbChecked(bool ticked) override;

    // ---- Callbacks of the boxes (GUI thread) ----
    void onCloseAlertWithTag(const QString &tag) override;
    void onCloseAlertCbWithTag(const QString &tag) override;
    void actOkClickedWithCbChecked(bool ticked) override;

    // ---- The open boxes (GUI thread) ----
    const QList<AlertDlgCtrl *> &arrPriceAlertList() const { return m_priceBoxes; }
    const QList<AlertDlgCtrl *> &arrTurningPointAlertList() const { return m_turningBoxes; }
    const QList<AlertCbDlgCtrl *> &arrAllowableSpreadAlertList() const { return m_spreadBoxes; }
    AlertDlgCtrl *alertCtrlDlg() const { return m_lastPriceBox; }
    int chartPriceDialogId() const { return m_chartPriceDialogId; }
    int turningAlertDialogId() const { return m_turningAlertDialogId; }
    int allowableSpreadDialogId() const { return m_allowableSpreadDialogId; }

private:
    int alertMethod() const;
    void playSound();
    AlertDlgCtrl *showBox(QList<AlertDlgCtrl *> &list, int &number, const QString &prefix, const QString &title,
                          const QString &message);

    Dependencies m_deps;
    QList<AlertDlgCtrl *> m_priceBoxes;
    QList<AlertDlgCtrl *> m_turningBoxes;
    QList<AlertCbDlgCtrl *> m_spreadBoxes;
    QPointer<AlertDlgCtrl> m_lastPriceBox;
    int m_chartPriceDialogId = 0;
    int m_turningAlertDialogId = 0;
    int m_allowableSpreadDialogId = 0;
    // Turning-point boxes asked for and not closed yet (any thread).
    std::atomic<int> m_turningRequested{0};
};
