#pragma once
// The price of a limit or stop settlement order for one position, entered
// as one of three linked inputs: the rate, the profit or loss in yen that
// settling there would bring, or the rate difference in pips from a base
// rate (the current rate, or the position's dealt price when the order
// settings say so). A radio group chooses the input the user edits, shown
// as a field with its stepper and buttons; the other two are recomputed
// from it and shown as labels. The pages take the order price from
// rateValue / rateValueStr; the OCO pages hold two.
//
// Set-up order: settings (setLocalOrderSettings), the position
// (initValueFromSettingWithPosItem, before the view loads), the limit or
// stop mode, then the first values (initRateValueWithBid) and refreshes
// with every quote (refeshUIWithBIDValue: the recalculation follows on the
// GUI thread's queue). GUI thread.
#include <QColor>
#include <QPointer>
#include <memory>
#include "WebService/dto/PositionSearchDtos.h"
#include "platform/Types.h"
#include "ui/theme/ColorCorvane.h"
#include "ui/kit/ViewController.h"
#include "ui/widgets/TextFieldCatchScrollWheel.h"

class ArrowStepper;
class NSCustomTextField;
class OrderSettings;
class QPushButton;
class RadioMatrix;
class ValidateWithCustomeFormat;

class CloseProfitLimitStopLossViewCtrl : public ViewController, public TextFieldCatchScrollWheelDelegate
{
    Q_OBJECT
public:
    // The choices of the radio group.
    enum Choice : int { ChoiceRate = 0, ChoiceProfit = 1, ChoiceRateDiff = 2 };

    explicit CloseProfitLimitStopLossViewCtrl(QWidget *parent = nullptr);
    ~CloseProfitLimitStopLossViewCtrl() override;

    // ---- Set-up ----
    // The settlement window's copy of the order settings (null: the shared ones).
    void setLocalOrderSettings(const std::shared_ptr<OrderSettings> &settings) { m_localOrderSettings = settings; }
    const std::shared_ptr<OrderSettings> &localOrderSettings() const { return m_localOrderSettings; }
    void setColorText(const OptionalColor &colour) { m_colorText = colour; }
    // The position (with its pair's display text); nothing for no position.
    void initValueFromSettingWithPosItem(const std::shared_ptr<const PositionSearchDtos> &posItem,
                                         const QString &pairText, bool isDealt);
    void setIsLimitType(bool isLimit) { m_isLimitType = isLimit; }
    bool isLimitType() const { return m_isLimitType; }
    // The first values: the price at the user's default distance from the base.
    void initRateValueWithBid(double bidValue, double askValue, qint64 numberLot, qint64 excType);
    // A new quote, lot or execution: the chosen input stays, the other two
    // are recomputed (on the GUI thread's queue).
    void refeshUIWithBIDValue(double bidValue, double askValue, qint64 numberLot, qint64 excType);
    // The chosen field, linked to the next control; the page's chain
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
    void actCurrentRate();
    void actPlus100Rate();
    void actMinus100Rate();
    void actDefaultProfit();
    void actDefaultRateDiff();
    void actPlus100RateDiff();
    void actMinus100RateDiff();
    void rateStepperChanged();
    void profitStepperChanged();
    void rateDiffStepperChanged();
    void doIncrementStepperWithTag(int tag);
    void doDecrementStepperWithTag(int tag);
    void calc(int choice);

    // ---- Controls ----
    RadioMatrix *rdRate() const { return m_rdRate; }
    TextFieldCatchScrollWheel *txtRateValue() const { return m_txtRateValue; }
    TextFieldCatchScrollWheel *txtProfit() const { return m_txtProfit; }
    TextFieldCatchScrollWheel *txtRateDiff() const { return m_txtRateDiff; }
    ArrowStepper *stepperRate() const { return m_stepperRate; }
    ArrowStepper *stepperProfit() const { return m_stepperProfit; }
    ArrowStepper *steperRateDiff() const { return m_steperRateDiff; }
    QWidget *vRateStepper() const { return m_vRateStepper; }
    QWidget *vProfitStepper() const { return m_vProfitStepper; }
    QWidget *vRateDiffStepper() const { return m_vRateDiffStepper; }
    NSCustomTextField *lblRate() const { return m_lblRate; }
    NSCustomTextField *lblProfit() const { return m_lblProfit; }
    NSCustomTextField *lblRateDiff() const { return m_lblRateDiff; }
    QPushButton *btnCurrentRate() const { return m_btnCurrentRate; }
    QPushButton *btnDefaultProfit() const { return m_btnDefaultProfit; }
    QPushButton *btnDefaultRateDiff() const { return m_btnDefaultRateDiff; }

    bool onTextFieldScrollWheelWithSender(QWheelEvent *event, TextFieldCatchScrollWheel *sender) override;

protected:
    void loadView() override;
    void awakeFromNib() override;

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
    bool sells() const { return m_typeSellBuy == 2; }

    std::shared_ptr<const PositionSearchDtos> m_posItem;
    QString m_pairText;
    qint32 m_typeSellBuy = 1;
    double m_dealtPrice = 0;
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
    int m_defaultProfitX = 0;

    RadioMatrix *m_rdRate = nullptr;
    TextFieldCatchScrollWheel *m_txtRateValue = nullptr;
    TextFieldCatchScrollWheel *m_txtProfit = nullptr;
    TextFieldCatchScrollWheel *m_txtRateDiff = nullptr;
    ArrowStepper *m_stepperRate = nullptr;
    ArrowStepper *m_stepperProfit = nullptr;
    ArrowStepper *m_steperRateDiff = nullptr;
    QWidget *m_vRateStepper = nullptr;
    QWidget *m_vProfitStepper = nullptr;
    QWidget *m_vRateDiffStepper = nullptr;
    NSCustomTextField *m_lblRate = nullptr;
    NSCustomTextField *m_lblProfit = nullptr;
    NSCustomTextField *m_lblRateDiff = nullptr;
    QPushButton *m_btnCurrentRate = nullptr;
    QPushButton *m_btnPlus100Rate = nullptr;
    QPushButton *m_btnMinus100Rate = nullptr;
    QPushButton *m_btnDefaultProfit = nullptr;
    QPushButton *m_btnDefaultRateDiff = nullptr;
    QPushButton *m_btnPlus100RateDiff = nullptr;
    QPushButton *m_btnMinus100RateDiff = nullptr;
    ValidateWithCustomeFormat *m_rateFormatter = nullptr;
    ValidateWithCustomeFormat *m_profitFormatter = nullptr;
    ValidateWithCustomeFormat *m_rateDiffFormatter = nullptr;
};
