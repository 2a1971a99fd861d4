#pragma once
// The part the normal, IFD and IFO pages share: one new order (the first
// leg; the "IF" leg of an IFD or IFO) at market, as a limit, a stop, a
// trailing stop or a stop-loss judged on the other side of the market
// (bid/ask stop-loss); a limit or stop may also wait for an activation
// rate. It composes the pair, order-rate and expiry sub-views and borrows
// the window's trail-width and activation-rate sub-views, shows only the
// sections the chosen condition needs, checks the first leg's input,
// writes the first leg, lists its confirmation rows and keeps its inputs in
// the order-dialog memory. A page with follow-on legs adds its sections
// below the expiry and answers the hooks.
//
// Execution-condition cells: (0,0) tag 1 market "ORD_Execution_Market",
// (0,1) tag 2 limit "ORD_Execution_Limit", (0,2) tag 3 stop
// "ORD_Execution_Stoplost", (0,3) tag 9 trail "ORD_Execution_Trail",
// (1,0) tag 17 bid/ask stop-loss (captioned by side).
// Sections by condition (pair and condition always shown):
//   1       nothing else
//   2, 3    order rate, expiry; activation rate while the window's switch is on
//   17      order rate, expiry
//   9       expiry, trail width
// GUI thread.
#include "core/settings/OrderInitialSettings.h"
#include "orders/inputs/ActivatePriceOpenOrderVC.h"
#include "orders/pages/BaseOrderTypeViewCtrl.h"
#include "orders/inputs/OrderRateViewCtrl.h"

class ContainerViewBackGround;
class QLabel;
class QVBoxLayout;

class OpeningOrderTypeViewCtrl : public BaseOrderTypeViewCtrl,
                                 public ActivatePriceOpenOrderVCDelegate,
                                 public OrderRateViewCtrlDelegate
{
    Q_OBJECT
public:
    static constexpr int kConditionMarket = 1;
    static constexpr int kConditionLimit = 2;
    static constexpr int kConditionStop = 3;
    static constexpr int kConditionTrail = 9;
    static constexpr int kConditionBidAskStopLoss = 17;
    // Heights of the condition area with one row (no bid/ask stop-loss) and two.
    static constexpr int kOneRowHeight = 30;
    static constexpr int kTwoRowsHeight = 50;

    ~OpeningOrderTypeViewCtrl() override;

    // ---- Controls ----
    QLabel *lblExecutionCondition() const { return m_lblExecutionCondition; }
    QLabel *lblBidAskStopLossExecCond() const { return m_lblBidAskStopLossExecCond; }
    QLabel *lblOrderTypeTitle1() const { return m_lblOrderTypeTitle1; }
    ContainerViewBackGround *containerViewLblExecutionCondition() const { return m_containerViewLblExecutionCondition; }
    ContainerViewBackGround *containerViewRadioExecutionCondition() const
    {
        return m_containerViewRadioExecutionCondition;
    }
    QWidget *currencyPairContainerView() const { return m_currencyPairContainerView; }
    QWidget *activatePriceContainerView() const { return m_activatePriceContainerView; }
    QWidget *exeConditionContainerView() const { return m_exeConditionContainerView; }
    QWidget *rateTrailView() const { return m_rateTrailView; }
    QWidget *expirationContainerView() const { return m_expirationContainerView; }

    // ---- Template operations ----
    void loadInputMultiOrderDto() override;
    void saveInputMultiOrderDto() override;
    bool isValidateInputMultiOrderDto() override;
    OrderConfirmDlgRows returnOrderConfirmDlg() override;
    void resizeLayoutExpirationOrderViewCtrl(ExpirationOrderViewCtrl *viewCtrl) override;
    void makeFirstResponderWithObject(QWidget *object) override;
    void saveOrderParamSetting() override;
    void loadOrderParamSetting() override;
    void updateNextKeyView() override;
    void disableComponents() override {}
    void checkValidActivatePriceView() override;
    void refreshStreaming(bool isBid, bool isIncrease, const QString &newNumberString, bool needFlash) override;
    void updateDataOrderRateViewCtrlWithIsSelectionCPair(bool isSelectionCPair, bool isRefresh) override;
    void doSelectionExecutionCondition(RadioMatrix *matrix) override;
    bool isNeedLoadActivePriceVCSetting() override { return true; }

    // ---- Own operations ----
    void buildUIFirstLoad();
    void buildExecutionCondition();
    void buildExpirationOrderView();
    void buildTimeExpiration();
    void selectRadioExecutionConditionByTag(int tag);
    void checkValidRateTrailView();
    void updateDataActivatePriceVCWithIsSelectionCPair(bool isSelectionCPair, const OptionalText &cPair);
    void updateDataRateTrailVCWithIsSelectionCPair(bool isSelectionCPair, const OptionalText &cPair);
    void updateLayout() override;

    // ---- Sub-views' reports ----
    void selectCurrencyPairWithObject(QComboBox *popup, bool isChoiceDirect) override;
    void selectSellBuyWithObject(RadioMatrix *radioSellBuy) override;
    void selectCrossOrderWithObject(RadioMatrix *) override {}
    void changeLotNumberAt(QLineEdit *, qint32) override { followOnChanged(); }
    void selectRadioRateWithObject(RadioMatrix *radio) override;
    void rateIsChanged() override { followOnChanged(); }
    void rateDiffIsChanged() override { followOnChanged(); }

    // The selected condition tag (-1 before the layout is loaded).
    int selectedExecutionCondition() const;
    // The pair pop-up's title ("" before the layout is loaded).
    QString pairTitle() const;

protected:
    // The page's layout name and order type.
    OpeningOrderTypeViewCtrl(const QString &nibName, qint32 orderType, QWidget *parent);

    void loadView() override;
    void awakeFromNib() override;

    // ---- What a page with follow-on legs adds ----
    // The heading of the first leg ("OPE_NORMAL_Header" on the normal page).
    virtual QString headerKey() const = 0;
    // The first leg's orderSubId.
    virtual QString firstLegSubId() const = 0;
    // The cross-order choice the page starts with.
    virtual qint32 initialCrossOrder(const OrderInitialSettings &initial) const { return initial.crossOrder; }
    // The method row's value of the confirmation, and the heading row above
    // the first leg's side (none on the normal page: the side follows the pair).
    virtual QString confirmMethodKey() const = 0;
    virtual QString confirmFirstLegHeadingKey() const { return QString(); }
    // The follow-on sections below the expiry: made with the layout (added
    // to the page's column, top to bottom), set up with the page.
    virtual QList<QWidget *> buildFollowOnSections(QVBoxLayout *column)
    {
        Q_UNUSED(column)
        return {};
    }
    virtual void buildFollowOnUI() {}
    // The first leg's condition, side, pair or rates changed: the follow-on
    // legs refresh their rates (isSelectionCPair: as for a new pair).
    virtual void refreshFollowOn(bool isSelectionCPair) { Q_UNUSED(isSelectionCPair) }
    // The pair was chosen (title), the side chosen.
    virtual void followOnPairChosen(const QString &title) { Q_UNUSED(title) }
    virtual void followOnSideChosen() {}
    // The follow-on legs: their checks after the first leg's (the first
    // failure's message, or nothing), their legs, their confirmation rows,
    // their dialog memory, their controls in the keyboard loop, the bid/ask
    // stop-loss cells (offered or not).
    virtual OptionalText followOnError() { return std::nullopt; }
    virtual void saveFollowOnLegs() {}
    virtual void appendFollowOnRows(OrderConfirmDlgRows &rows) { Q_UNUSED(rows) }
    virtual void saveFollowOnSetting(OrderParamSetting &setting) { Q_UNUSED(setting) }
    virtual void loadFollowOnSetting(const OrderParamSetting &setting) { Q_UNUSED(setting) }
    virtual void appendFollowOnKeyViews(QList<QWidget *> &views) { Q_UNUSED(views) }
    virtual void showFollowOnBidAskStopLoss(bool shown) { Q_UNUSED(shown) }

    // The first leg's rate as a number (0 without a rate sub-view).
    double firstLegRate() const;
    // Shows the check's failure through the window.
    // The first leg's rate check refuses a rate below 0 too (it always
    // refuses 0 and an empty field).
    void setRefusesNegativeRate(bool refuses) { m_refusesNegativeRate = refuses; }

private:
    int expiryTag() const;
    void showBidAskStopLossCell(bool shown);
    void setConditionAreaRows(bool twoRows);
    void followOnChanged() { refreshFollowOn(false); }

    QLabel *m_lblExecutionCondition = nullptr;
    QLabel *m_lblBidAskStopLossExecCond = nullptr;
    QLabel *m_lblOrderTypeTitle1 = nullptr;
    ContainerViewBackGround *m_containerViewLblExecutionCondition = nullptr;
    ContainerViewBackGround *m_containerViewRadioExecutionCondition = nullptr;
    QWidget *m_currencyPairContainerView = nullptr;
    QWidget *m_activatePriceContainerView = nullptr;
    QWidget *m_exeConditionContainerView = nullptr;
    QWidget *m_rateTrailView = nullptr;
    QWidget *m_expirationContainerView = nullptr;
    bool m_refusesNegativeRate = false;
    // Every section, top to bottom (the follow-on ones last).
    QList<QWidget *> m_sections;
};
