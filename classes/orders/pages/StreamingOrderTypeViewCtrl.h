#pragma once
// The streaming page (order type 4): the pair's live bid and ask in two
// large price views that flash on every change; one click on a price
// orders at that price (the bid sells, the ask buys). The order carries an
// allowed slip (how far the execution may move from the clicked price, in
// pips) and, while the allowable-spread row is shown, an allowable spread
// (a wider current spread stops the order). The window's Order button and
// confirmation are off on this page. Settlement orders may be attached
// (SettlementLegsBox): none sub id "2", one "7" (IFD), both "8" (IFO).
//
// While the window is busy ordering, clicks and rate ticks are ignored, so
// the price sent is the price shown at the click. GUI thread.
#include "orders/pages/BaseOrderTypeViewCtrl.h"
#include "ui/theme/ColorCorvane.h"
#include "ui/widgets/TrackingView.h"

class ArrowStepper;
class OrderNumberField;
class QLabel;
class QPushButton;
class SettlementLegsBox;
class StepperController;
class StepperValue;
class TextFieldCatchScrollWheel;
class ValidateWithCustomeFormat;

class StreamingOrderTypeViewCtrl : public BaseOrderTypeViewCtrl, public FlashViewDelegate
{
    Q_OBJECT
public:
    static constexpr int kMaximumSlip = 999;
    static constexpr int kMaximumSpread = 999;

    explicit StreamingOrderTypeViewCtrl(QWidget *parent = nullptr);
    ~StreamingOrderTypeViewCtrl() override;

    // ---- Controls ----
    QWidget *currencyPairContainerView() const { return m_currencyPairContainerView; }
    QWidget *flashContainerView() const { return m_flashContainerView; }
    QLabel *lblAllowedSlip() const { return m_lblAllowedSlip; }
    TextFieldCatchScrollWheel *tfSlippage() const { return m_tfSlippage; }
    QPushButton *btnAllowSlipDefault() const { return m_btnAllowSlipDefault; }
    QWidget *allowableSpreadRow() const { return m_allowableSpreadRow; }
    QLabel *lblAllowableSpread() const { return m_lblAllowableSpread; }
    TextFieldCatchScrollWheel *tfAllowableSpread() const { return m_tfAllowableSpread; }
    QPushButton *btnAllowableSpreadDefault() const { return m_btnAllowableSpreadDefault; }
    TrackingView *leftFlashView() const { return m_leftFlashView; }
    TrackingView *rightFlashView() const { return m_rightFlashView; }
    QLabel *labelBIDFrameTitle() const { return m_labelBIDFrameTitle; }
    QLabel *labelASKFrameTitle() const { return m_labelASKFrameTitle; }
    // The three parts of each price (big figure, pips, last digit).
    const QList<QLabel *> &bidNumberLabels() const { return m_bidNumbers; }
    const QList<QLabel *> &askNumberLabels() const { return m_askNumbers; }
    SettlementLegsBox *settlementBox() const override { return m_settlement; }
    StepperValue *stepperValue() const { return m_values; }
    OrderNumberField *slipField() const { return m_slip.get(); }
    OrderNumberField *spreadField() const { return m_spread.get(); }

    // ---- State ----
    // "2" after a click on the bid, "1" on the ask; the clicked price in the
    // pair's format; empty until the first click.
    const QString &side() const { return m_side; }
    const QString &price() const { return m_price; }
    bool showAllowableSpread() const { return m_showAllowableSpread; }

    // ---- Template operations ----
    void loadInputMultiOrderDto() override;
    void saveInputMultiOrderDto() override;
    bool isValidateInputMultiOrderDto() override;
    void saveOrderParamSetting() override;
    void loadOrderParamSetting() override;
    void updateNextKeyView() override;
    void disableComponents() override {}
    void refreshStreaming(bool isBid, bool isIncrease, const QString &newNumberString, bool needFlash) override;
    bool isHiddenLblInfoOnTop() override { return false; }

    // ---- What the window asks of this page ----
    // The order goes out as a composite order (a settlement leg is on).
    bool isCompositeOrder() const { return m_isComposite; }
    // A rate tick left a rate unchanged: the prices stop flashing.
    void resetStreaming();
    // The allowed slip and the allowable spread kept while the user is on
    // another page, and put back.
    void saveAllowSlip();
    void loadAllowSlip();
    void saveAllowableSpread();
    void loadAllowableSpread();

    // ---- Own operations ----
    // A rate text in three parts: all but the last three characters, the
    // next two and the last one ("110.123": "110.", "12", "3"); a missing
    // or shorter text as "0.000".
    static QStringList splitNumbetText(const OptionalText &text);
    void refreshAllRate();
    void loadPipOrderSetting();
    void applyDesignSetting();
    void changeToolTip();
    void updateLayout() override;

    // ---- The price views ----
    void mouseLeftClick() override {}
    void mouseLeftClick(TrackingView *view) override;
    void flashViewFinishedAnimating(TrackingView *view) override;

    // ---- Sub-views' reports ----
    void selectCurrencyPairWithObject(QComboBox *popup, bool isChoiceDirect) override;
    void selectSellBuyWithObject(RadioMatrix *radioSellBuy) override;
    void selectCrossOrderWithObject(RadioMatrix *) override {}
    void changeLotNumberAt(QLineEdit *, qint32) override {}

protected:
    void loadView() override;
    void awakeFromNib() override;

private:
    QString pairTitle() const;
    void setAllowableSpreadShown(bool shown);
    void showNumbers(bool isBid, const QStringList &parts);
    void colourSide(bool isBid, const OptionalColor &colour);

    QWidget *m_currencyPairContainerView = nullptr;
    QWidget *m_flashContainerView = nullptr;
    QLabel *m_lblAllowedSlip = nullptr;
    TextFieldCatchScrollWheel *m_tfSlippage = nullptr;
    ArrowStepper *m_spAllowSlip = nullptr;
    QPushButton *m_btnAllowSlipDefault = nullptr;
    QWidget *m_allowableSpreadRow = nullptr;
    QLabel *m_lblAllowableSpread = nullptr;
    TextFieldCatchScrollWheel *m_tfAllowableSpread = nullptr;
    ArrowStepper *m_spAllowableSpread = nullptr;
    QPushButton *m_btnAllowableSpreadDefault = nullptr;
    TrackingView *m_leftFlashView = nullptr;
    TrackingView *m_rightFlashView = nullptr;
    QLabel *m_labelBIDFrameTitle = nullptr;
    QLabel *m_labelASKFrameTitle = nullptr;
    QList<QLabel *> m_bidNumbers;
    QList<QLabel *> m_askNumbers;
    SettlementLegsBox *m_settlement = nullptr;
    StepperValue *m_values = nullptr;
    StepperController *m_binding = nullptr;
    ValidateWithCustomeFormat *m_numberValidation = nullptr;
    std::unique_ptr<OrderNumberField> m_slip;
    std::unique_ptr<OrderNumberField> m_spread;
    QList<QWidget *> m_sections;

    QString m_side;
    QString m_price;
    bool m_isComposite = false;
    OptionalText m_currentAllowSlip;
    OptionalText m_currentAllowableSpread;
    bool m_showAllowableSpread = false;
    bool m_isFirstLoadSinceCreation = true;
};
