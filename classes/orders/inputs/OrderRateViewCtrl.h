#pragma once
// The rate of a limit or stop order, given as the rate itself (radio tag 10)
// or as its distance in pips from the current price (tag 11). Whichever the
// user enters, the other follows: the distance is measured from the bid or
// the ask by side and condition, positive when the rate lies on its proper
// side. A new pair, or empty fields, propose the per-pair limit or stop
// margin of the order settings as the distance and the rate at it.
//
// Reference price and direction by execution condition and side:
//   2, 11 (limit)      buy: ask, limit   sell: bid, limit
//   3, 12 (stop)       buy: ask, stop    sell: bid, stop
//   17 (bid/ask stop)  buy: bid, stop    sell: ask, stop
// Other conditions (1 market, 9 trail) leave rate and distance alone.
//
// The page that owns it feeds it pair, side, condition and prices
// (buildDataRateOrderWithCurrencyPair) and reads stepperValue. GUI thread.
#include <QString>
#include <memory>
#include "platform/Types.h"
#include "ui/widgets/TextFieldCatchScrollWheel.h"
#include "orders/inputs/RateInputRows.h"
#include "ui/kit/ViewController.h"

class ArrowStepper;
class OrderSettings;
class QAbstractButton;
class QLabel;
class QLineEdit;
class QPushButton;
class RadioMatrix;
class StepperController;
class StepperValue;
class ValidateWithCustomeFormat;
struct OpenOrderParam;

// Every operation optional; the defaults do nothing.
class OrderRateViewCtrlDelegate
{
public:
    virtual ~OrderRateViewCtrlDelegate() = default;
    // The user chose a mode.
    virtual void selectRadioRateWithObject(RadioMatrix *radio) { Q_UNUSED(radio) }
    // After a mode change, to move the keyboard focus.
    virtual void makeFirstResponderWithObject(QWidget *object) { Q_UNUSED(object) }
    // The user changed the rate, or the distance.
    virtual void rateIsChanged() {}
    virtual void rateDiffIsChanged() {}
};

class OrderRateViewCtrl : public ViewController, public TextFieldCatchScrollWheelDelegate
{
    Q_OBJECT
public:
    static constexpr int kRadioRate = 10;
    static constexpr int kRadioRateDiff = 11;
    static constexpr qint64 kMaximumDistance = 999999999;
    // Tags of the buttons of each row.
    static constexpr int kButtonDefault = 0;
    static constexpr int kButtonPlus100 = 1;
    static constexpr int kButtonMinus100 = 2;

    explicit OrderRateViewCtrl(QWidget *parent = nullptr);
    ~OrderRateViewCtrl() override;

    OrderRateViewCtrlDelegate *delegate() const { return m_delegate; }
    void setDelegate(OrderRateViewCtrlDelegate *delegate) { m_delegate = delegate; }
    const QString &currencyPair() const { return m_currencyPair; }
    bool isSell() const { return m_isSell; }
    bool isSell2() const { return m_isSell2; }
    // The execution condition of the order whose rate this is.
    qint64 secondDropDownValue() const { return m_secondDropDownValue; }
    double bidValue() const { return m_bidValue; }
    double askValue() const { return m_askValue; }
    // rateFloatValue1 / rateStrValue1 (the rate), rateDiffIntValue1 /
    // rateDiffStrValue1 (the distance in pips).
    StepperValue *stepperValue() const { return m_stepperValue; }
    ValidateWithCustomeFormat *rateValueValidation() const { return m_rateValueValidation; }
    const std::shared_ptr<OrderSettings> &localOrderSettings() const { return m_localOrderSettings; }
    qint32 localDecimal() const { return m_localDecimal; }
    // "%.<digits>f".
    const QString &format() const { return m_format; }
    // 10^(10 - digits) - 10^(-digits).
    double rateMaximum() const { return m_rateMaximum; }
    // 1 a first (or only) order, 2 the second order of an OCO.
    qint32 rateTYPE() const { return m_rateTYPE; }
    bool isLimitType() const { return m_isLimitType; }

    // ---- Controls ----
    // The two rate rows (RateInputRows): row 0 tag 10 "ORD_Rate", row 1 tag
    // 11 "ORD_Rate_pip"; the labels show the rate as text while the distance
    // is entered, and the other way round. Made by the first view().
    const RateInputRows &rows() const { return m_rows; }

    // ---- Filling ----
    // Pair text; the pair was just chosen; only prices are refreshed;
    // execution condition; rate type (1 or 2); decimal digits; side (1 buy,
    // 2 sell); bid; ask; the window's opening parameters (may be null);
    // order settings (null: the shared ones).
    void buildDataRateOrderWithCurrencyPair(const QString &currencyPair, bool isSelectionCPair, bool isRefresh,
                                            qint64 exeConditionTag, qint32 rateType, qint32 localDecimal,
                                            qint32 isSellBuyType, double bidValue, double askValue,
                                            const std::shared_ptr<OpenOrderParam> &orderParam,
                                            const std::shared_ptr<OrderSettings> &orderSettings);
    // Digits, format, the rate stepper's step 10^-digits and maximum, prices
    // and the input pattern.
    void selectCurrency(qint32 localDecimal, double bidValue, double askValue);
    void setValidationInputText();

    // ---- Recalculation ----
    // calRateType: 0 the distance from the rate, 1 the rate from the
    // distance, 2 the default distance, then the rate from it.
    void calculateRateAndRateDiff(bool isSell, qint32 calRateType, qint32 rateType, qint64 excutionType);
    void calcRate(bool isSell, qint32 rateType, qint64 excutionType);
    void calcRateDiff(bool isSell, qint32 rateType, qint64 excutionType);
    // The rate at the distance; the distance to the rate.
    void setRate1Value(qint64 excutionType, bool isSell);
    void setRate2Value(qint64 excutionType, bool isSell);
    void setRateDiff1Value(qint64 excutionType, bool isSell);
    void setRateDiff2Value(qint64 excutionType, bool isSell);
    // The per-pair default distance of the condition (rate type 1).
    void setDataForRateFromSetting(qint32 rateType, qint64 executionType);
    // The second order of an OCO: side code of that order, then controlOco2.
    void controlOco2(bool isLoadDefault, qint32 sellBuyType2);
    void controlOco2(bool isLoadDefault);

    // ---- Mode ----
    void selectRadioRateByTag(int tag);
    void doSelectionRadioRate(RadioMatrix *radio);
    void clickChangeRateAndRateDiff(QAbstractButton *sender);

    // ---- User actions ----
    void clickChangeRate(QAbstractButton *sender);
    void clickChangeRateSpace(QAbstractButton *sender);
    // The steppers (their bindings have set the number first).
    void clickStepperRate(ArrowStepper *stepper);
    void clickStepperRateSpace(ArrowStepper *stepper);
    void onTextFieldScrollWheelWithSender(double deltaY, TextFieldCatchScrollWheel *sender);
    bool onTextFieldScrollWheelWithSender(QWheelEvent *event, TextFieldCatchScrollWheel *sender) override;
    // A key command while a field is edited; true when handled.
    bool control(TextFieldCatchScrollWheel *field, TextFieldCatchScrollWheel::Command command);
    void controlTextDidChange(QLineEdit *field);
    void controlTextDidEndEditing(QLineEdit *field);
    void rateIsChanged();
    void rateDiffIsChanged();

    // ---- Bounds ----
    bool isMinimumRate(double rate) const { return rate == 0; }
    bool isMaximumRate(double rate) const { return rate == m_rateMaximum; }
    bool isLimitRate(double rate) const { return rate < 0 || rate > m_rateMaximum; }
    bool isMinimumLot(qint64 distance) const { return distance == 0; }
    bool isMaximumLot(qint64 distance) const { return distance == kMaximumDistance; }
    bool isMoreMinimumLot(qint64 distance) const { return distance < 0; }
    bool isLimitRateSpace(qint64 distance) const { return distance < -kMaximumDistance || distance > kMaximumDistance; }

    // The reference price of a condition and side (the table above), and
    // whether the condition is one the sub-view computes.
    static bool referenceOf(qint64 condition, bool isSell, double bid, double ask, double *reference, bool *isLimit);

protected:
    void loadView() override;
    void awakeFromNib() override;

private:
    bool isRateMode() const;
    void recalculate();
    void writeRateText();
    void writeDistanceText();
    double rateStep() const;
    double distanceStep() const;

    OrderRateViewCtrlDelegate *m_delegate = nullptr;
    QString m_currencyPair;
    bool m_isSell = false;
    bool m_isSell2 = false;
    qint64 m_secondDropDownValue = 0;
    double m_bidValue = 0;
    double m_askValue = 0;
    StepperValue *m_stepperValue = nullptr;
    StepperController *m_stepperController = nullptr;
    ValidateWithCustomeFormat *m_rateValueValidation = nullptr;
    std::shared_ptr<OrderSettings> m_localOrderSettings;
    qint32 m_localDecimal = 0;
    QString m_format = QStringLiteral("%.0f");
    double m_rateMaximum = 0;
    qint32 m_rateTYPE = 1;
    bool m_isLimitType = false;
    // The two rate rows (radio, fields, steppers, labels, buttons).
    RateInputRows m_rows;
};
