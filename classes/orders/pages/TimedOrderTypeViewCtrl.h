#pragma once
// The time-specified page (order type 5): an order that takes effect at the
// date, hour and minute the customer chooses (the moment travels in the
// first leg's expiry date and time), at market (10), as a limit (11) or as a
// stop (12). Settlement orders may be attached (SettlementLegsBox): with
// none the order goes alone (sub id "1"), with one as an IFD pair ("4"),
// with both as an IFO triple ("13").
//
// Condition cells: (0,0) 10 "ORD_Execution_Market_indicate", (1,0) 11
// "ORD_Execution_Limit_indicate", (1,1) 12 "ORD_Execution_Stoplost_indicate".
//
// The time rule, asked by the window as the order is about to be queued
// (after the checks, the legs and the confirmation): Sunday never; Monday
// not from 00:00 to 07:30; Saturday not from 04:00 to 23:59; Tuesday to
// Friday always. Fixed bounds, in the machine's calendar, whatever the
// season or the clock. GUI thread.
#include "orders/pages/BaseOrderTypeViewCtrl.h"
#include "orders/pages/OrderPageParts.h"
#include "orders/inputs/OrderRateViewCtrl.h"

class CustomFocusTextField;
class PopupDatePicker;
class QLabel;
class SettlementLegsBox;

class TimeSpecifyOrderTypeViewCtrl : public BaseOrderTypeViewCtrl, public OrderRateViewCtrlDelegate
{
    Q_OBJECT
public:
    static constexpr int kConditionMarket = 10;
    static constexpr int kConditionLimit = 11;
    static constexpr int kConditionStop = 12;

    explicit TimeSpecifyOrderTypeViewCtrl(QWidget *parent = nullptr);
    ~TimeSpecifyOrderTypeViewCtrl() override;

    // ---- Controls ----
    QLabel *lblOrderTypeTitle1() const { return m_lblOrderTypeTitle1; }
    QLabel *lblExecutionCondition() const { return m_block.label; }
    QWidget *currencyPairViewContainer() const { return m_currencyPairViewContainer; }
    QWidget *headerContainerView() const { return m_headerContainerView; }
    QWidget *expirationContainerView() const { return m_expirationContainerView; }
    QLabel *lblCalendar() const { return m_lblCalendar; }
    PopupDatePicker *timePicker() const { return m_timePicker; }
    CustomFocusTextField *tfHour() const { return m_tfHour; }
    CustomFocusTextField *tfMinute() const { return m_tfMinute; }
    QLabel *lblHour() const { return m_lblHour; }
    QLabel *lblMinute() const { return m_lblMinute; }
    SettlementLegsBox *settlementBox() const override { return m_settlement; }

    // ---- Template operations ----
    void saveInputMultiOrderDto() override;
    void loadInputMultiOrderDto() override;
    bool isValidateInputMultiOrderDto() override;
    OrderConfirmDlgRows returnOrderConfirmDlg() override;
    void saveOrderParamSetting() override;
    void loadOrderParamSetting() override;
    void saveDateTimeData() override;
    void updateNextKeyView() override;
    void disableComponents() override {}
    void refreshStreaming(bool isBid, bool isIncrease, const QString &newNumberString, bool needFlash) override;
    void updateDataOrderRateViewCtrlWithIsSelectionCPair(bool isSelectionCPair, bool isRefresh) override;
    void doSelectionExecutionCondition(RadioMatrix *matrix) override;
    bool isHiddenLblInfoOnTop() override { return false; }
    void makeFirstResponderWithObject(QWidget *object) override;

    // ---- What the window asks of this page ----
    // True when the chosen weekday, hour and minute may be ordered;
    // otherwise false with the refusal text.
    bool isTimeSpecified(QString &error);
    // The rule itself (weekday 1 Sunday ... 7 Saturday).
    static bool isAllowTimeIn(qint64 weekday, qint32 hour, qint32 minute, QString &error);
    // A settlement leg is on (whether or not the box is shown).
    bool isCompositOrder() const;

    // ---- Own operations ----
    void selectRadioExecutionConditionByTag(int tag);
    void selectCbHideDlg();
    void updateLayout() override;
    virtual void changeToolTip();
    int selectedExecutionCondition() const;

    // ---- Sub-views' reports ----
    void selectCurrencyPairWithObject(QComboBox *popup, bool isChoiceDirect) override;
    void selectSellBuyWithObject(RadioMatrix *radioSellBuy) override;
    void selectCrossOrderWithObject(RadioMatrix *) override {}
    void changeLotNumberAt(QLineEdit *, qint32) override {}
    void selectRadioRateWithObject(RadioMatrix *) override { updateNextKeyView(); }

protected:
    void loadView() override;
    void awakeFromNib() override;
    // Lays out the moment's controls (made by loadView) in the expiry
    // section: one row, the label, the date, the hour and the minute.
    virtual void layOutExpirationContainerView();
    // The condition block.
    const orderpage::RadioBlock &conditionBlock() const { return m_block; }
    // The date, hour and minute another page last held (the window's
    // date-time record, emptied once taken).
    void buildTimeExpiration();
    // The condition a first leg loads with: the type it names.
    virtual int loadedCondition(const InputMultiOrderDto &first) const;
    // The pair chosen in the pair sub-view ("" before it is loaded).
    QString pairTitle() const;
    // The caption of the settlement stop judged on the other side.
    QString bidAskCaption() const;
    // The rate check of a limit or stop: "ERR_RATE_INPUT" when it has no
    // rate (none typed, or 0); nothing for a market order.
    OptionalText conditionRateError() const;
    // The confirmation's condition row (the label, the condition chosen)
    // and, for a limit or stop, its rate row ("ORD_Rate", the rate typed).
    void appendConditionRows(QList<OrderConfirmItem> &list) const;
    const QList<QWidget *> &sections() const { return m_sections; }

private:
    QWidget *m_currencyPairViewContainer = nullptr;
    QWidget *m_headerContainerView = nullptr;
    QLabel *m_lblOrderTypeTitle1 = nullptr;
    orderpage::RadioBlock m_block;
    QWidget *m_expirationContainerView = nullptr;
    QLabel *m_lblCalendar = nullptr;
    PopupDatePicker *m_timePicker = nullptr;
    CustomFocusTextField *m_tfHour = nullptr;
    CustomFocusTextField *m_tfMinute = nullptr;
    QLabel *m_lblHour = nullptr;
    QLabel *m_lblMinute = nullptr;
    SettlementLegsBox *m_settlement = nullptr;
    QList<QWidget *> m_sections;
};
