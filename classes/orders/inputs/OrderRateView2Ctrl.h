#pragma once
// The rate of an order that follows a first order (the DONE order of an IFD,
// the two OCO orders after the first order of an IFO). Its distance is
// measured from the first order's rate, and it shows what the pair of orders
// earns or loses: the pips with their sign and the yen for the order size.
// After a market first order only the rate can be given, after a trailing
// one only the distance; a change window may switch one mode off.
//
// Signs (d = 10^digits): a buy earns (orderRate - rate) x d pips, a sell
// (rate - orderRate) x d. A limit (2) lies on the earning side of orderRate,
// a stop (3, 17) on the losing side. While orderRate is 0 nothing is
// computed. GUI thread.
#include <QString>
#include <memory>
#include "platform/Types.h"
#include "ui/widgets/TextFieldCatchScrollWheel.h"
#include "orders/inputs/RateInputRows.h"
#include "ui/kit/ViewController.h"

class ArrowStepper;
class OrderRateView2Ctrl;
class OrderSettings;
class QAbstractButton;
class QLabel;
class QLineEdit;
class QPushButton;
class RadioMatrix;
class ValidateWithCustomeFormat;

// Every operation optional; the defaults do nothing.
class OrderRateView2CtrlDelegate
{
public:
    virtual ~OrderRateView2CtrlDelegate() = default;
    // The mode was shown anew (every selectRadioRateByTag).
    virtual void selectRadioRate(RadioMatrix *radio, OrderRateView2Ctrl *viewCtrl)
    {
        Q_UNUSED(radio)
        Q_UNUSED(viewCtrl)
    }
    // After the user chose a mode.
    virtual void makeFirstResponderWithObject(QWidget *object) { Q_UNUSED(object) }
    // Declared for the owner; this sub-view does not send them.
    virtual void rateIsChanged() {}
    virtual void rateDiffIsChanged() {}
};

class OrderRateView2Ctrl : public ViewController, public TextFieldCatchScrollWheelDelegate
{
    Q_OBJECT
public:
    static constexpr int kRadioRate = 10;
    static constexpr int kRadioRateDiff = 11;
    static constexpr qint64 kMaximumDistance = 999999999;

    explicit OrderRateView2Ctrl(QWidget *parent = nullptr);
    ~OrderRateView2Ctrl() override;

    OrderRateView2CtrlDelegate *delegate() const { return m_delegate; }
    void setDelegate(OrderRateView2CtrlDelegate *delegate) { m_delegate = delegate; }
    const QString &cPair() const { return m_cPair; }
    bool isSelectCPair() const { return m_isSelectCPair; }
    qint64 localDecimal() const { return m_localDecimal; }
    double lotNumber() const { return m_lotNumber; }
    // The first order's condition (1 market, 9 trail, others limit or stop).
    qint64 exeCondition() const { return m_exeCondition; }
    double orderRate() const { return m_orderRate; }
    qint64 sellBuy2() const { return m_sellBuy2; }
    // This order's condition: 2 limit, 3 stop, 17 stop on the other side.
    qint64 exeCondition2() const { return m_exeCondition2; }
    double bidValue() const { return m_bidValue; }
    double askValue() const { return m_askValue; }
    double rateMaximum() const { return m_rateMaximum; }
    const QString &format() const { return m_format; }
    // -1, or the radio tag whose mode a change window switched off.
    qint32 disableTag() const { return m_disableTag; }
    const std::shared_ptr<OrderSettings> &localOrderSettings() const { return m_localOrderSettings; }
    // This order's rate, and its distance in pips from orderRate.
    const OptionalText &rateStr() const { return m_rateStr; }
    void setRateStr(const OptionalText &text);
    double rateDouble() const { return m_rateDouble; }
    void setRateDouble(double rate);
    const OptionalText &rateDiffStr() const { return m_rateDiffStr; }
    void setRateDiffStr(const OptionalText &text);
    double rateDiffDouble() const { return m_rateDiffDouble; }
    void setRateDiffDouble(double distance);
    ValidateWithCustomeFormat *rateValueValidation() const { return m_rateValueValidation; }

    // ---- Controls ----
    // The two rate rows (RateInputRows): row 0 tag 10 "ORD_Rate", row 1 tag
    // 11 "Pips_Diff". Made by the first view().
    const RateInputRows &rows() const { return m_rows; }
    // "CLO_Label_Profit_Loss"; the earning in pips; the yen amount; fixed texts.
    QLabel *lblPipsTitle() const { return m_lblPipsTitle; }
    QLabel *lblPipsNumber() const { return m_lblPipsNumber; }
    QLabel *lblNumber() const { return m_lblNumber; }
    QLabel *lblPips() const { return m_lblPips; }
    QLabel *lblTitle() const { return m_lblTitle; }

    // ---- Filling ----
    // Pair text; new pair; digits; size; first order's condition and rate;
    // this order's side and condition; bid; ask; settings (null: the shared ones).
    void buildDataRate2WithCurrencyPair(const QString &cPair, bool isSelectionCPair, qint64 localDecimal,
                                        double lotNumber, qint64 exeCondition, double orderRate, qint64 sellBuy2,
                                        qint64 exeCondition2, double bidValue, double askValue,
                                        const std::shared_ptr<OrderSettings> &orderSettings);
    // 10 or 11: that mode is switched off.
    void changeOrderDiableRadioRateTag(qint32 tag);
    void updateBtnState();
    void setValidationInputText();

    // ---- Recalculation ----
    void calculateByRate();
    void calculateByRateDiff();
    void calculateByRateDiffInTrail();
    // YES: a market first order; NO: defaults after a new pair in rate mode.
    void reCalculateAllRateInMarket(bool isMarket);
    void reCalculateAllRateInTrail();

    // ---- Mode and user actions ----
    // The argument is not read: the controls follow the radio.
    void selectRadioRateByTag(int tag);
    void doSelectionRadioRate(RadioMatrix *radio);
    void clickChangeRateAndRateDiff(QAbstractButton *sender);
    void clickChangeRate(QAbstractButton *sender);
    void clickChangeRateSpace(QAbstractButton *sender);
    void clickStepperRate(ArrowStepper *stepper);
    void clickStepperRateSpace(ArrowStepper *stepper);
    void onTextFieldScrollWheelWithSender(double deltaY, TextFieldCatchScrollWheel *sender);
    bool onTextFieldScrollWheelWithSender(QWheelEvent *event, TextFieldCatchScrollWheel *sender) override;
    bool control(TextFieldCatchScrollWheel *field, TextFieldCatchScrollWheel::Command command);
    void controlTextDidChange(QLineEdit *field);
    void controlTextDidEndEditing(QLineEdit *field);

    // ---- Bounds (distances cut to whole 32-bit numbers) ----
    bool isMinimumRate(double rate) const { return rate == 0; }
    bool isMaximumRate(double rate) const { return rate == m_rateMaximum; }
    bool isLimitRate(double rate) const { return rate < 0 || rate > m_rateMaximum; }
    bool isMinimumLot(double distance) const { return qint32(distance) == 0; }
    bool isMaximumLot(double distance) const { return qint32(distance) == kMaximumDistance; }
    bool isMoreMinimumLot(double distance) const { return qint32(distance) < 0; }
    bool isLimitRateSpace(double distance) const
    {
        return qint32(distance) < -kMaximumDistance || qint32(distance) > kMaximumDistance;
    }

protected:
    void loadView() override;
    void awakeFromNib() override;

private:
    double earningPips(double rate) const;
    void finishCalculation(double distance, double earning);
    double priceOnOwnSide() const;
    void showRate(double rate);
    void showDistance(double distance);
    double rateStep() const;

    OrderRateView2CtrlDelegate *m_delegate = nullptr;
    QString m_cPair;
    bool m_isSelectCPair = false;
    qint64 m_localDecimal = 0;
    double m_lotNumber = 0;
    qint64 m_exeCondition = 0;
    double m_orderRate = 0;
    qint64 m_sellBuy2 = 0;
    qint64 m_exeCondition2 = 0;
    double m_bidValue = 0;
    double m_askValue = 0;
    double m_rateMaximum = 0;
    QString m_format = QStringLiteral("%.0f");
    qint32 m_disableTag = -1;
    std::shared_ptr<OrderSettings> m_localOrderSettings;
    OptionalText m_rateStr;
    double m_rateDouble = 0;
    OptionalText m_rateDiffStr;
    double m_rateDiffDouble = 0;
    ValidateWithCustomeFormat *m_rateValueValidation = nullptr;

    QLabel *m_lblPipsTitle = nullptr;
    QLabel *m_lblPipsNumber = nullptr;
    QLabel *m_lblNumber = nullptr;
    QLabel *m_lblPips = nullptr;
    QLabel *m_lblTitle = nullptr;
    // The two rate rows (radio, fields, steppers, labels, buttons).
    RateInputRows m_rows;
};
