#pragma once
// The settlement window ("CLO_Windown_Title") of one open position: the
// position in a one-row table, the live rate of its pair, four tabs that
// choose the settlement method and the page of the chosen one (normal,
// OCO, streaming, time-specified; made on their first visit, kept for the
// window's life). The window serves the pages (CloseOrderViewDelegate),
// hands the rate and expiry sub-views and the date input from the page left
// to the page entered, and places the settlement:
//
// Order -> the page checks its input and fills the first leg (and the
// second of an OCO order) -> the confirmation (when ticked) -> the window
// hides and sends the one request on the GUI thread (the service client
// blocks in a local loop that takes posted and timer events, so pushed
// executions keep arriving and are buffered) -> the outcome: a refusal
// (the service's message; the window comes back), the acceptance box, or,
// for a market or streaming settlement with deal acceptance on, the wait of
// up to 3.0 s for the execution and its dealt price. The OK of the result
// box after an accepted order closes the window. The window is busy from
// Order to the end of its outcome (a second Order and closing wait), and a
// window hidden for a request is never left hidden.
//
// One window of the class may exist (the settlement family's rules keep
// it); the push layer feeds it through its push adapter. GUI thread.
#include <QPointer>
#include <QVariantMap>
#include "WebService/dto/DateTimeData.h"
#include "settlement/single/CloseOrderDlgBase.h"

class ExecutionWait;
namespace settlementrecheck {
enum class Held;
}
class WebService;

class CloseOrderDlgCtrl : public CloseOrderDlgBase, public CloseOrderViewDelegate, public ConfirmCloseOrderDelegate
{
    Q_OBJECT
public:
    CloseOrderDlgCtrl();
    ~CloseOrderDlgCtrl() override;

    // ---- The one window (class level) ----
    // The window on show (null when none).
    static CloseOrderDlgCtrl *current();
    // A window is loaded and visible.
    static bool isDisplayingWindow();

    // ---- Opening parameters (set before showWindow) ----
    qint64 excutionConditionValue() const { return m_excutionConditionValue; }
    void setExcutionConditionValue(qint64 value) { m_excutionConditionValue = value; }
    qint32 timeLimitValue() const { return m_timeLimitValue; }
    void setTimeLimitValue(qint32 value) { m_timeLimitValue = value; }
    bool isCheck() const { return m_isCheck; }
    void setIsCheck(bool check) { m_isCheck = check; }

    // Shows the window over the opener (its window, else the main window).
    void showWindow(QObject *sender) override;

    // ---- State ----
    qint64 lotNumber() const { return m_lotNumber; }
    qint64 originalLotNumber() const { return m_originalLotNumber; }
    const DateTimeData &dateTimeData() const { return m_dateTimeData; }
    qint32 backupExecuteOrder() const { return m_backupExecuteOrder; }
    qint64 allowedSlipValue() const { return m_allowedSlipValue; }
    const NSCustomResult &errorMessage() const { return m_errorMessage; }
    const QStringList &arrayIds() const { return m_arrayIds; }
    const ExecutionWait &executionWait() const { return *m_wait; }
    // The page of a cache key ("normal", "oco", "streaming", "time"), or null.
    CloseOrderBaseViewCtrl *pageWithKey(const QString &key) const;

    // ---- The order road ----
    void clickOrder() override;
    void clickConfirmBtn() override;
    void closeOrderStreaming() override;
    void closeOrder();
    bool executePositionExitOrder();
    bool processGetPriceFromOrderIds(const QStringList &orderIds);

    // ---- CloseOrderViewDelegate ----
    std::optional<PositionSearchDtos> getCurrentPositionSearchDtos() override;
    void relayoutWindowWithViewHeight(double height) override
    {
        CloseOrderDlgBase::relayoutWindowWithViewHeight(height);
    }
    ExitOrderDtos &exitDto() override { return exitDtoRef(); }
    std::shared_ptr<const PriceAndQuotationDtos> pDto() override { return pDtoRef(); }
    std::shared_ptr<const PositionSearchDtos> posItem() override { return positionItem(); }
    QString symbolCodeString() override { return pairTextOfPosition(); }
    // The lot to settle is the page's.
    void lotToSettleShown(qint64 lot) override
    {
        m_lotNumber = lot;
        showLotToSettle(lot);
    }
    bool isTriggerMode() override { return triggerMode(); }
    void setIsTriggerMode(bool mode) override { setTriggerMode(mode); }
    std::shared_ptr<OrderSettings> localOrderSettings() override { return m_localOrderSettings; }

    // ---- Push ----
    void showDealtMessage(const push::OrderDetails &details) override;

protected:
    QString windowTitleKey() const override { return QStringLiteral("CLO_Windown_Title"); }
    bool hasPriceDisplay() const override { return true; }
    bool triggerButtonIsSwitch() const override { return true; }
    void enterPage(CustomOrderTypeView *tab) override;
    std::shared_ptr<OrderSettings> windowOrderSettings() const override { return m_localOrderSettings; }
    void positionRecordChanged(const PositionSearchDtos &record) override;
    void windowWillCloseHook() override;

private:
    void windowDidLoad();
    void loadSettingAndSetUpFormat();
    void buildInitialExitRecord();
    void rememberExpiryOf(CloseOrderBaseViewCtrl *page);
    void applyExpiryMemory(CloseOrderBaseViewCtrl *page);
    // The outcome of an accepted settlement: the wait, the box or closing.
    void showOutcome(const QString &message);
    // After a request without a reply: the position read again, what the
    // service holds said (in turn, after the service client's own box),
    // and the lists read again meanwhile.
    void recheckAfterLostReply();
    void showHeldAfterLostReply(settlementrecheck::Held held);
    // The message box with the generic text when a refusal brings none.
    static QString refusalText(const NSCustomResult &result);

    std::shared_ptr<OrderSettings> m_localOrderSettings;
    qint64 m_excutionConditionValue = -1;
    qint32 m_timeLimitValue = 0;
    bool m_isCheck = false;
    qint64 m_lotNumber = 0;
    qint64 m_originalLotNumber = 0;
    DateTimeData m_dateTimeData = DateTimeData::initWithDefault();
    QVariantMap m_dictOldHourMinute;
    qint32 m_backupExecuteOrder = -1;
    qint64 m_allowedSlipValue = 0;
    QString m_allowedSlipValueStr;
    NSCustomResult m_errorMessage;
    QList<ExitOrderDtos> m_exitOrderArr;
    QStringList m_arrayIds;
    ExecutionWait *m_wait = nullptr;
    bool m_windowLoaded = false;
};
