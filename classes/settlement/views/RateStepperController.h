#pragma once
// The price of a limit or stop settlement order ("CustomRateStepper"),
// entered as one of three linked inputs: the rate, the profit or loss in yen
// that settling the lots there would bring, or the rate difference in pips
// from a base rate (the current rate, or the dealt price when the order
// settings say so). A radio group chooses the input the user edits, shown as
// a field with its stepper; the other two are recomputed from it and shown
// as labels (a click on a label chooses it). The owner takes the order
// price from rateValue / rateValueStr.
//
// The package settlement holds two (the first leg and the OCO second leg)
// and measures the profit from the ticked positions' average dealt price
// (setDealtPrice, setAvgDealtAfterFormat, setCallFromPackageCloseOrder);
// the settlement window of one position holds it with its buttons
// (CloseProfitLimitStopLossViewCtrl).
//
// Set-up order: settings (setLocalOrderSettings), the position
// (initValueFromSettingWithPosItem, before the view loads), the limit or
// stop mode, then the first values (initRateValueWithBid) and refreshes
// with every quote (refeshUIWithBIDValue: the recalculation follows on the
// GUI thread's queue). Steps of the steppers (mouse, arrow keys, scroll
// wheel) are told to the owner's action with the new value, a change of the
// chosen input to its change action; typing tells nothing. GUI thread.
#include <QColor>
#include <QPointer>
#include <functional>
#include <memory>
#include "WebService/dto/PositionSearchDtos.h"
#include "platform/Types.h"
#include "ui/kit/ViewController.h"
#include "ui/theme/ColorCorvane.h"
#include "ui/widgets/TextFieldCatchScrollWheel.h"

class ArrowStepper;
class NSCustomTextField;
class OrderSettings;
class RadioMatrix;
class ValidateWithCustomeFormat;

class RateStepperController : public ViewController, public TextFieldCatchScrollWheelDelegate
{
    Q_OBJECT
public:
    // The choices of the radio group.
    enum Choice : int { ChoiceRate = 0, ChoiceProfit = 1, ChoiceRateDiff = 2 };

    explicit RateStepperController(QWidget *parent = nullptr);
    // The layout name and the width of the controls.
    RateStepperController(const QString &nibName, int width, QWidget *parent);
    ~RateStepperController() override;

    // ---- Set-up ----
    // The settlement window's copy of the order settings (null: the shared ones).
    void setLocalOrderSettings(const std::shared_ptr<OrderSettings> &settings) { m_localOrderSettings = settings; }
    const std::shared_ptr<OrderSettings> &localOrderSettings() const { return m_localOrderSettings; }
    void setColorText(const OptionalColor &colour) { m_colorText = colour; }
    // Where steps (the new value) and changes of the chosen input (its tag)
    // are told; either may be empty. Dropped once the target has gone.
    void setTargetClickAndChange(QObject *target, std::function<void(double)> action,
                                 std::function<void(int)> actionChange);
    // The pair's digits: the rate format and the rate stepper's increment.
    void updatePipDecimal(int digits);
    // The position (with its pair's display text); nothing for no position.
    void initValueFromSettingWithPosItem(const std::shared_ptr<const PositionSearchDtos> &posItem,
                                         const QString &pairText, bool isDealt);
    void setIsLimitType(bool isLimit) { m_isLimitType = isLimit; }
    bool isLimitType() const { return m_isLimitType; }
    // The package's averages: the lot-weighted dealt price, the same cut
    // down to the pair's digits, and that they are given.
    void setDealtPrice(double price) { m_dealtPrice = price; }
    double dealtPrice() const { return m_dealtPrice; }
    void setAvgDealtAfterFormat(double price) { m_avgDealtAfterFormat = price; }
    void setCallFromPackageCloseOrder(bool fromPackage) { m_callFromPackageCloseOrder = fromPackage; }
    bool callFromPackageCloseOrder() const { return m_callFromPackageCloseOrder; }
    // The first values: the price at the user's default distance from the base.
    void initRateValueWithBid(double bidValue, double askValue, qint64 numberLot, qint64 excType);
    // A new quote, lot or execution: the chosen input stays, the other two
    // are recomputed (on the GUI thread's queue).
    void refeshUIWithBIDValue(double bidValue, double askValue, qint64 numberLot, qint64 excType);
    // The chosen field, linked to the next control; the owner's chain
    // continues from it.
    QWidget *setFocusCtrl(QWidget *nextView);

    // ---- Values ----
    double rateValue() const { return m_rateValue; }
    const QString &rateValueStr() const { return m_rateValueStr; }
    qint64 profitValue() const { return m_profitValue; }
    const QString &profitValueStr() const { return m_profitValueStr; }
    const QString &profitValueFormatStr() const { return m_profitValueFormatStr; }
    qint64 rateDiffValue() const { return m_rateDiffValue; }
    const QString &rateDiffValueStr() const { return m_rateDiffValueStr; }
    qint64 rateSelectValue() const { return m_rateSelectValue; }
    bool isInited() const { return m_isInited; }
    double baseAmount() const { return m_baseAmount; }
    qint32 typeSellBuy() const { return m_typeSellBuy; }
    bool isDealtType() const { return m_isDealtType; }
    qint64 localDecimal() const { return m_localDecimal; }
    qint64 lotNumber() const { return m_lotNumber; }
    qint32 limitSettingValue() const { return m_limitSettingValue; }
    qint32 stopLossSettingValue() const { return m_stopLossSettingValue; }
    // What the change pages write to show a pending order's price.
    void setRateValue(double value);
    void setRateValueStr(const QString &text);
    void setLotNumber(qint64 lots) { m_lotNumber = lots; }
    void setIsInited(bool inited) { m_isInited = inited; }

    // ---- Actions ----
    void doChangeRadioRate();
    void clickRate();
    void clickProfit();
    void clickRateDiff();
    void rateStepperChanged();
    void profitStepperChanged();
    void rateDiffStepperChanged();
    void doIncrementStepperWithTag(int tag);
    void doDecrementStepperWithTag(int tag);
    void calc(int choice);

    // ---- Controls ----
    // The views, named as their outlets (made when the view loads): the
    // radio group, the three fields with their steppers and the views that
    // hold them, the three labels that show the inputs not chosen.
    struct Controls
    {
        RadioMatrix *rdRate = nullptr;
        TextFieldCatchScrollWheel *txtRateValue = nullptr;
        TextFieldCatchScrollWheel *txtProfit = nullptr;
        TextFieldCatchScrollWheel *txtRateDiff = nullptr;
        ArrowStepper *stepperRate = nullptr;
        ArrowStepper *stepperProfit = nullptr;
        ArrowStepper *steperRateDiff = nullptr;
        QWidget *vRateStepper = nullptr;
        QWidget *vProfitStepper = nullptr;
        QWidget *vRateDiffStepper = nullptr;
        NSCustomTextField *lblRate = nullptr;
        NSCustomTextField *lblProfit = nullptr;
        NSCustomTextField *lblRateDiff = nullptr;
    };
    const Controls &controls() const { return m_ui; }

    bool onTextFieldScrollWheelWithSender(QWheelEvent *event, TextFieldCatchScrollWheel *sender) override;

protected:
    void loadView() override;
    void awakeFromNib() override;
    // The chosen input changed (after its view shows): what a holder adds.
    virtual void choiceChanged(int choice) { Q_UNUSED(choice) }
    // The price the settlement executes at (the base of the pips when the
    // current rate is the base): the ask to buy back, the bid to sell; the
    // other way round for the stop judged on the opposite price (17).
    double currentPriceBase() const;
    bool sells() const { return m_typeSellBuy == 2; }
    double currentBid() const { return m_currentBid; }
    double currentAsk() const { return m_currentAsk; }
    qint64 excType() const { return m_excType; }
    double stepperRateStep() const { return m_stepperRateStep; }
    void setRateValueOnly(double value) { m_rateValue = value; }
    void setProfitValueOnly(qint64 value) { m_profitValue = value; }
    void setRateDiffValueOnly(qint64 value) { m_rateDiffValue = value; }

private:
    void loadSetting();
    void setUpFormater();
    void updateControl();
    void calcForDisplayWithBid(double bidValue, double askValue);
    void formatProfit();
    // The fields and labels show the values' texts.
    void showTexts();
    void textDidChange(int tag);
    void editingDidEnd(int tag);
    void reportStep(double value);
    // One step up (1) or down (-1) of the input of the tag.
    void stepWithTag(int tag, int direction);

    int m_width = 0;
    std::shared_ptr<const PositionSearchDtos> m_posItem;
    QString m_pairText;
    qint32 m_typeSellBuy = 1;
    double m_dealtPrice = 0;
    double m_avgDealtAfterFormat = 0;
    bool m_callFromPackageCloseOrder = false;
    bool m_isDealtType = false;
    bool m_isLimitType = true;
    qint64 m_excType = 0;
    qint64 m_lotNumber = 0;
    double m_currentBid = 0;
    double m_currentAsk = 0;
    double m_baseAmount = 0;
    qint64 m_localDecimal = 0;
    std::optional<QString> m_formatRate;
    double m_stepperRateStep = 1;
    qint32 m_limitSettingValue = 0;
    qint32 m_stopLossSettingValue = 0;
    double m_rateValue = 0;
    qint64 m_profitValue = 0;
    qint64 m_rateDiffValue = 0;
    QString m_rateValueStr;
    QString m_profitValueStr;
    QString m_rateDiffValueStr;
    QString m_profitValueFormatStr;
    qint64 m_rateSelectValue = 0;
    bool m_isInited = false;
    bool m_isFirstResponse = true;
    QPointer<QWidget> m_nextView;
    std::shared_ptr<OrderSettings> m_localOrderSettings;
    OptionalColor m_colorText;
    QPointer<QObject> m_target;
    std::function<void(double)> m_action;
    std::function<void(int)> m_actionChange;

    Controls m_ui;
    ValidateWithCustomeFormat *m_rateFormatter = nullptr;
    ValidateWithCustomeFormat *m_profitFormatter = nullptr;
    ValidateWithCustomeFormat *m_rateDiffFormatter = nullptr;
};
