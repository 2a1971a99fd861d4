#pragma once
// The package settlement window ("PCO_Title"): the chosen positions of one
// pair and side settled with one set of order conditions. Top to bottom:
// the title strip, the rate header, the package's positions with their
// ticks, lots and totals (PackageCloseOrderPositionListCtr), the order
// type and the settlement side; then the page of the order type:
// - normal: the execution (market, limit, stop, trail, time-specified
//   market, limit or stop, the three with an activation price, the bid/ask
//   stop when the order settings offer it) with the rows it takes (the rate
//   input RateStepperController, the trail width, the activation price, the
//   expiry with its date or date and time);
// - OCO: a limit first leg and, beside it, the second leg (stop, trail or
//   bid/ask stop) with its own rate input or trail width;
// - streaming: the allowed slippage, the allowable spread (when offered)
//   and the two live price panels, a click on the live one places the
//   settlement (no confirmation, no Order button);
// and the footer: the confirmation check box, Order and Cancel.
//
// The road of a settlement: the check (its first failure in a box), one
// settlement item per ticked position, the confirmation
// (PackageCloseOrderConfirmCtrl) when ticked, then the window hides, busy,
// and sends the one request off the GUI thread (executePositionExitOrder,
// cancelling the positions' other orders); its executions are buffered
// meanwhile. A market or streaming settlement with deal acceptance on waits
// up to 3.0 s for its execution and shows the dealt price; any other
// success shows the acceptance (or, with deal acceptance off, closes
// quietly); a refusal shows the service's message and brings the window
// back; a lost reply reads the orders and positions again, says that the
// outcome is unknown, and the window closes.
//
// One window exists (the settlement family's rules keep it); the push
// layer feeds it through its push adapter ("Corvane.PackageCloseOrder.Push":
// the pair's rates, the positions every second, executions). GUI thread.
#include <QHash>
#include <QPointer>
#include <QVariantMap>
#include <memory>
#include <optional>
#include "WebService/NSCustomResult.h"
#include "WebService/dto/InputOrderDto.h"
#include "settlement/views/CloseOrderViewDelegate.h"
#include "settlement/common/PackagePosListModel.h"
#include "settlement/bulk/PackageCloseOrderRequest.h"
#include "settlement/common/SettlementWindowFrame.h"
#include "ui/calendar/PopupDatePickerProtocol.h"

class ExecutionWait;
class PackageCloseOrderConfirmCtrl;
class PackageCloseOrderPositionListCtr;
class PopupDatePicker;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class RatePanelCtrl;
class RateStepperController;
class SettlementNumberField;
class StreamingPricePanels;
struct PositionSearchDtos;
struct PriceAndQuotationDtos;
struct PushOrderDetail;

class PackageCloseOrderDlg : public SettlementWindowFrame,
                             public ConfirmCloseOrderDelegate,
                             public PopupDatePickerProtocol
{
    Q_OBJECT
public:
    using PositionRow = std::shared_ptr<const PositionSearchDtos>;
    using RateRow = std::shared_ptr<const PriceAndQuotationDtos>;

    PackageCloseOrderDlg();
    ~PackageCloseOrderDlg() override;

    // ---- Set by the opener before the window shows ----
    struct Opening
    {
        // The package's pair and the side of its positions ("1" buy, "2" sell).
        QString symbolCode;
        QString side;
        // The first position of the package (from the position summary: a
        // row of the pair and side alone).
        PositionRow posItem;
        // The positions ticked in the position list; nothing from the summary.
        std::optional<QList<PositionRow>> posArray;
        RateRow rateItem;
        int pip = 0;
        // The starting page: order type (0 normal, 1 OCO, 2 streaming),
        // execution and expiry; the confirmation check box.
        qint64 orderTypeValue = 0;
        qint64 excutionConditionValue = 1;
        qint64 timeLimitValue = 3;
        bool isCheck = false;
    };
    void setOpening(const Opening &opening);
    const QString &symbolCode() const { return m_symbolCode; }
    const QString &side() const { return m_side; }
    // The list takes the pair, side and positions and loads; the rate header
    // its pair and side; the current rate shows.
    void updateSymbolCodeAndSide();
    // Over the opener's window (else the main window), attached, in front.
    void showWindow(QObject *sender) override;

    // ---- State ----
    qint64 orderTypeValue() const { return m_orderTypeValue; }
    qint64 excutionConditionValue() const { return m_excutionConditionValue; }
    qint64 excutionValue2() const { return m_excutionValue2; }
    qint64 timeLimitValue() const { return m_timeLimitValue; }
    qint64 totalLot() const { return m_totalLot; }
    bool isBid() const { return m_isBid; }
    double mBIDValue() const { return m_mBIDValue; }
    double mASKValue() const { return m_mASKValue; }
    // The inputs as the check and the request read them.
    PackageCloseOrderInput collectInput() const;
    const QList<ExitOrderDtos> &exitOrderArr() const { return m_exitOrderArr; }
    const NSCustomResult &errorMessage() const { return m_errorMessage; }
    const QStringList &arrayIds() const { return m_arrayIds; }
    const ExecutionWait &executionWait() const { return *m_wait; }
    PackageCloseOrderConfirmCtrl *confirmDlg() const { return m_confirmDlg.get(); }

    // ---- Pages and inputs ----
    void doChangeOrderType(qint64 tag);
    void doChangeExecution(qint64 tag);
    void doChangeExecution2(qint64 tag);
    void doChangePopUpTimeLimit(qint64 tag);
    void actCheckDisplayConfirm();
    // The position list's totals: the rate inputs follow them.
    void calculate(qint64 totalLot, const QList<double> &dealtArr);

    // ---- The order road ----
    void clickOrder();
    // A click on the live price panel (streaming page).
    void mouseLeftClick();
    void clickConfirmBtn() override;
    void closeOrder();
    // The request (on the request's worker): the positions' other orders
    // are cancelled with the settlement.
    static settlementrequest::Reply executePositionExitOrder(QList<ExitOrderDtos> items);
    bool processGetPriceFromOrderIds(const QStringList &orderIds);

    // ---- Push (GUI thread, through the window's push adapter) ----
    void onRateUpdated(const push::RateRow &rate) override;
    void refreshPositions(const std::optional<push::PositionList> &positions) override;
    void showDealtMessage(const push::OrderDetails &details) override;
    // The row (null: the pair's current one) into the header, the panels
    // and the rate inputs.
    void refreshRateData(const RateRow &rate);

    // ---- OrderWindowRestorable: never saved nor re-created ----
    qint32 dialogType() const override { return -1; }
    platform::ObjectPtr orderParamSettingForSave() override { return nullptr; }

    // ---- PopupDatePickerProtocol ----
    void clickPopupDatePicker(const std::optional<QDateTime> &date, int trackId) override;
    void dateChangedAtPopupDatePicker(PopupDatePicker *picker) override;

    // ---- Controls ----
    // The inputs, check boxes and buttons of the pages and the footer.
    struct Controls
    {
        QComboBox *popUpOrderType = nullptr;
        QComboBox *popUpExecution = nullptr;
        QComboBox *popUpExcution2 = nullptr;
        QComboBox *popUpTimeLimit = nullptr;
        // The date-only expiry's picker, and the date-and-time one's with
        // its hour and minute.
        PopupDatePicker *normalCalendar = nullptr;
        PopupDatePicker *limitCalendar = nullptr;
        QLineEdit *txtHour = nullptr;
        QLineEdit *txtMinute = nullptr;
        SettlementNumberField *allowedSlip = nullptr;
        SettlementNumberField *allowableSpread = nullptr;
        SettlementNumberField *normalTrail = nullptr;
        SettlementNumberField *trailOCO = nullptr;
        SettlementNumberField *activate = nullptr;
        QCheckBox *chkDisplayConfirm = nullptr;
        QCheckBox *chkLeaveOrder = nullptr;
        QPushButton *btnOrder = nullptr;
        QPushButton *btnCancel = nullptr;
    };
    const Controls &controls() const { return m_c; }
    PackageCloseOrderPositionListCtr *positionList() const { return m_positionList; }
    RatePanelCtrl *ratePanel() const { return m_ratePanel; }
    RateStepperController *rateStepperController() const { return m_rateStepperController; }
    RateStepperController *rateStepperControllerOCO() const { return m_rateStepperControllerOCO; }
    StreamingPricePanels *pricePanels() const { return m_flashContainerView; }
    // The row views of the pages (shown while in the window's stack).
    QWidget *rowView(const char *name) const;
    bool isRowShown(const char *name) const;

protected:
    void applyDesignSetting() override;
    void changeToolTip() override;
    void windowWillCloseHook() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // ---- Building (PackageCloseOrderDlg.cpp) ----
    void buildViews();
    void buildCommonView();
    void buildOrderRows();
    void buildStreamingRow();
    void awakeFromNib();
    void setUpView();
    void setUpTexts();
    void fillPopUps();
    void presentModifiedValues(const RateRow &rate);
    void updateOrderButton();
    void layOutFooter();
    // ---- Pages (PackageCloseOrderDlgPages.cpp) ----
    void switchTypeShowWith();
    void doShowNormalType();
    void doShowOCOType();
    void doShowStreamType();
    void saveInputsOfPage(qint64 pageLeft);
    void loadSeparateDateHourMinute();
    void placeExecutionRows();
    void displayGTCTimePicker();
    void initOrRefreshRateStepper(RateStepperController *stepper, qint64 execution);
    void setFocusWinCtrl();
    // ---- The order road (PackageCloseOrderDlgOrder.cpp) ----
    void placeOrder(bool withConfirmation);
    void showConfirmation();
    void showOutcome();
    QString dealtText(const PushOrderDetail &record) const;

    // Opening parameters.
    QString m_symbolCode;
    QString m_side;
    PositionRow m_posItem;
    std::optional<QList<PositionRow>> m_posArray;
    RateRow m_rateItem;
    int m_pip = 0;
    qint64 m_orderTypeValue = -1;
    qint64 m_excutionConditionValue = -1;
    qint64 m_timeLimitValue = 3;
    bool m_isCheck = false;

    // The window's own state.
    bool m_loaded = false;
    int m_localDecimal = 0;
    bool m_showAllowableSpread = false;
    qint64 m_excutionValue2 = 3;
    qint64 m_totalLot = 0;
    qint64 m_currentTotalLot = 0;
    QList<double> m_currentDealtArr;
    double m_mBIDValue = 0;
    double m_mASKValue = 0;
    bool m_isBid = true;
    bool m_needDisplayConfirm = true;
    // The inputs kept across the pages.
    QVariantMap m_dictDateTime;
    QString m_backupHourNormal;
    QString m_backupMinuteNormal;

    // The request and its outcome.
    QList<ExitOrderDtos> m_exitOrderArr;
    QList<PackagePosListModel> m_arrPosCheck;
    NSCustomResult m_errorMessage;
    QStringList m_arrayIds;
    int m_orderCount = 0;
    ExecutionWait *m_wait = nullptr;
    std::unique_ptr<PackageCloseOrderConfirmCtrl> m_confirmDlg;

    // Views.
    PackageCloseOrderPositionListCtr *m_positionList = nullptr;
    RatePanelCtrl *m_ratePanel = nullptr;
    RateStepperController *m_rateStepperController = nullptr;
    RateStepperController *m_rateStepperControllerOCO = nullptr;
    QWidget *m_commonView = nullptr;
    QHash<QString, QWidget *> m_rows;
    QLabel *m_lblHeaderNormal = nullptr;
    QLabel *m_lblSellBuyValue = nullptr;
    QLabel *m_lblExecutionValue = nullptr;
    QLabel *m_lblTimeSpec = nullptr;
    QWidget *m_vOCOBrief = nullptr;
    QWidget *m_vOCOBrief2 = nullptr;
    StreamingPricePanels *m_flashContainerView = nullptr;
    QWidget *m_footer = nullptr;
    Controls m_c;
};
