#pragma once
// The trail width of a trailing-stop order (condition 9): the distance in
// price units by which the stop follows the market (with 3 digits, 0.500 is
// 500 steps of 0.001). Kept between 0 and 10^(7 - digits) - 10^(-digits);
// a newly chosen pair proposes its trail margin from the order settings.
// The window owns two (first and second order) and lends them to the page
// on show. GUI thread.
#include <QString>
#include <memory>
#include "platform/Types.h"
#include "ui/widgets/TextFieldCatchScrollWheel.h"
#include "ui/kit/ViewController.h"

class ArrowStepper;
class ContainerViewBackGround;
class OrderSettings;
class QAbstractButton;
class QLabel;
class QLineEdit;
class QPushButton;
class ValidateWithCustomeFormat;

class RateTrailOpenOrderVC : public ViewController, public TextFieldCatchScrollWheelDelegate
{
    Q_OBJECT
public:
    explicit RateTrailOpenOrderVC(QWidget *parent = nullptr);
    ~RateTrailOpenOrderVC() override;

    // The width, and its text in format.
    double rateTrail() const { return m_rateTrail; }
    void setRateTrail(double width);
    const OptionalText &rateTrailStr() const { return m_rateTrailStr; }
    void setRateTrailStr(const OptionalText &text);
    ValidateWithCustomeFormat *rateValueValidation() const { return m_rateValueValidation; }
    double bidValue() const { return m_bidValue; }
    double askValue() const { return m_askValue; }
    const std::shared_ptr<OrderSettings> &localOrderSettings() const { return m_localOrderSettings; }
    qint32 localDecimal() const { return m_localDecimal; }
    const QString &format() const { return m_format; }
    // The pair whose default was last taken.
    const OptionalText &currencyPair() const { return m_currencyPair; }
    double rateMaximum() const { return m_rateMaximum; }
    double rateTrailMaximum() const { return m_rateTrailMaximum; }

    // ---- Controls ----
    TextFieldCatchScrollWheel *tfRateTrail() const { return m_tfRateTrail; }
    ArrowStepper *rateTrailStepper() const { return m_rateTrailStepper; }
    QLabel *lblRateTrail() const { return m_lblRateTrail; }
    ContainerViewBackGround *containerViewLblRateTrail() const { return m_containerViewLblRateTrail; }
    QPushButton *btnDefault() const { return m_btnDefault; }
    QPushButton *btnPlus100() const { return m_btnPlus100; }
    QPushButton *btnMinus100() const { return m_btnMinus100; }

    // ---- Operations ----
    // New pair; pair text (or nothing); digits; side (not used); bid; ask;
    // settings (null: a copy of the shared ones).
    void buildDataRateTrailWithIsSelectionCPair(bool isSelectionCPair, const OptionalText &cPair, qint32 localDecimal,
                                                qint32 isSellBuyType, double bidValue, double askValue,
                                                const std::shared_ptr<OrderSettings> &orderSettings);
    // Sets the width and its text, without a range check.
    void loadRateTrail(double width);
    double ensureTrailInRange(double width) const;
    bool isMinimumRate(double width) const { return width == 0; }
    bool isMaximumRate(double width) const { return width == m_rateMaximum; }
    bool isMaximumRateTrail(double width) const { return width == m_rateTrailMaximum; }
    void setValidationTrailInputText();

    // ---- User actions ----
    void btnClickRate(QAbstractButton *sender);
    void clickStepperValue(ArrowStepper *stepper);
    void onTextFieldScrollWheelWithSender(double deltaY, TextFieldCatchScrollWheel *sender);
    bool onTextFieldScrollWheelWithSender(QWheelEvent *event, TextFieldCatchScrollWheel *sender) override;
    // Answers false in every case: the field also performs the key.
    bool control(TextFieldCatchScrollWheel *field, TextFieldCatchScrollWheel::Command command);
    void controlTextDidChange(QLineEdit *field);
    void controlTextDidEndEditing(QLineEdit *field);

protected:
    void loadView() override;
    void awakeFromNib() override;

private:
    double step() const;
    void putInRangeAndShow(double width);
    double trailMarginOfPair() const;

    double m_rateTrail = 0;
    OptionalText m_rateTrailStr;
    ValidateWithCustomeFormat *m_rateValueValidation = nullptr;
    double m_bidValue = 0;
    double m_askValue = 0;
    std::shared_ptr<OrderSettings> m_localOrderSettings;
    qint32 m_localDecimal = 0;
    QString m_format = QStringLiteral("%.0f");
    OptionalText m_currencyPair;
    double m_rateMaximum = 0;
    double m_rateTrailMaximum = 0;

    TextFieldCatchScrollWheel *m_tfRateTrail = nullptr;
    ArrowStepper *m_rateTrailStepper = nullptr;
    QLabel *m_lblRateTrail = nullptr;
    ContainerViewBackGround *m_containerViewLblRateTrail = nullptr;
    QPushButton *m_btnDefault = nullptr;
    QPushButton *m_btnPlus100 = nullptr;
    QPushButton *m_btnMinus100 = nullptr;
};
