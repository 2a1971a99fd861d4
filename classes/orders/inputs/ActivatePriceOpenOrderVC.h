#pragma once
// The activation rate of an order: a check box that switches it on and a
// rate with a stepper and Current, +100 and -100. An order with an
// activation rate waits until the market reaches it before its own limit or
// stop becomes active (the pages send a limit as 14, a stop as 15, with
// activatePrice). A newly chosen pair clears the rate. The window owns one
// and lends it to the page on show. GUI thread.
#include <QString>
#include "platform/Types.h"
#include "ui/widgets/TextFieldCatchScrollWheel.h"
#include "ui/kit/ViewController.h"

class ArrowStepper;
class QAbstractButton;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class ValidateWithCustomeFormat;

// Both optional; the defaults do nothing.
class ActivatePriceOpenOrderVCDelegate
{
public:
    virtual ~ActivatePriceOpenOrderVCDelegate() = default;
    // Declared for the page; the sub-view does not send it.
    virtual void clickCbEnableActivateRate(QCheckBox *checkBox) { Q_UNUSED(checkBox) }
    // Sent when the check box is clicked.
    virtual void makeFirstResponderWithObject(QWidget *object) { Q_UNUSED(object) }
};

class ActivatePriceOpenOrderVC : public ViewController, public TextFieldCatchScrollWheelDelegate
{
    Q_OBJECT
public:
    explicit ActivatePriceOpenOrderVC(QWidget *parent = nullptr);
    ~ActivatePriceOpenOrderVC() override;

    ActivatePriceOpenOrderVCDelegate *delegate() const { return m_delegate; }
    void setDelegate(ActivatePriceOpenOrderVCDelegate *delegate) { m_delegate = delegate; }
    // The rate as text (the field shows it) and as a number (the stepper steps it).
    const OptionalText &activateRateStr() const { return m_activateRateStr; }
    void setActivateRateStr(const OptionalText &text);
    double activateRateDouble() const { return m_activateRateDouble; }
    void setActivateRateDouble(double rate);
    bool isSell() const { return m_isSell; }
    double bidValue() const { return m_bidValue; }
    double askValue() const { return m_askValue; }
    const OptionalText &currencyPair() const { return m_currencyPair; }
    qint32 localDecimal() const { return m_localDecimal; }
    const QString &format() const { return m_format; }
    double rateMaximum() const { return m_rateMaximum; }
    ValidateWithCustomeFormat *rateValueValidation() const { return m_rateValueValidation; }

    // ---- Controls ----
    QCheckBox *cbEnableActivateRate() const { return m_cbEnableActivateRate; }
    QLabel *lblRate() const { return m_lblRate; }
    TextFieldCatchScrollWheel *tfRate() const { return m_tfRate; }
    ArrowStepper *stepperRate() const { return m_stepperRate; }
    QPushButton *btnRateDefault() const { return m_btnRateDefault; }
    QPushButton *btnRatePlus100() const { return m_btnRatePlus100; }
    QPushButton *btnRateMinus100() const { return m_btnRateMinus100; }
    QFrame *horizontalLine() const { return m_horizontalLine; }

    // ---- Operations ----
    // New pair; pair text (or nothing); digits; side (1 buy, 2 sell); bid; ask.
    void buildDataActivatePriceWithIsSelectionCPair(bool isSelectionCPair, const OptionalText &cPair,
                                                    qint32 localDecimal, qint32 isSellBuyType, double bidValue,
                                                    double askValue);
    // Keeps the pair without clearing the rate (a restored rate stays).
    void setCPairFromSetting(const OptionalText &cPair);
    void selectCurrency(qint32 localDecimal, double bidValue, double askValue);

    // ---- User actions ----
    void clickCbEnableActivateRate(QCheckBox *checkBox);
    void clickChangeRate(QAbstractButton *sender);
    void clickStepperRate(ArrowStepper *stepper);
    void onTextFieldScrollWheelWithSender(double deltaY, TextFieldCatchScrollWheel *sender);
    bool onTextFieldScrollWheelWithSender(QWheelEvent *event, TextFieldCatchScrollWheel *sender) override;
    bool control(TextFieldCatchScrollWheel *field, TextFieldCatchScrollWheel::Command command);
    void controlTextDidChange(QLineEdit *field);
    void controlTextDidEndEditing(QLineEdit *field);
    // Nothing.
    void rateIsChanged() {}

protected:
    void loadView() override;
    void awakeFromNib() override;

private:
    double step() const;
    void showRate(double rate);

    ActivatePriceOpenOrderVCDelegate *m_delegate = nullptr;
    OptionalText m_activateRateStr;
    double m_activateRateDouble = 0;
    bool m_isSell = false;
    double m_bidValue = 0;
    double m_askValue = 0;
    OptionalText m_currencyPair;
    qint32 m_localDecimal = 0;
    QString m_format = QStringLiteral("%.0f");
    double m_rateMaximum = 0;
    ValidateWithCustomeFormat *m_rateValueValidation = nullptr;

    QCheckBox *m_cbEnableActivateRate = nullptr;
    QLabel *m_lblRate = nullptr;
    TextFieldCatchScrollWheel *m_tfRate = nullptr;
    ArrowStepper *m_stepperRate = nullptr;
    QPushButton *m_btnRateDefault = nullptr;
    QPushButton *m_btnRatePlus100 = nullptr;
    QPushButton *m_btnRateMinus100 = nullptr;
    QFrame *m_horizontalLine = nullptr;
};
