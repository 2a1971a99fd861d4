#pragma once
// The trail width of a trailing-stop settlement leg: a caption, the width
// field with its stepper, Default (a width of 0) and two buttons that move
// the width by 100 steps. The width is a price distance in the pair's own
// decimals, kept between 0 and 10^(7 - d) - 10^-d; the host reads trailValue
// to check it and trailValueStr to send it. GUI thread.
#include <QColor>
#include "core/settings/TextStepperValue.h"
#include "platform/Types.h"
#include "ui/theme/ColorCorvane.h"
#include "ui/kit/ViewController.h"
#include "ui/widgets/TextFieldCatchScrollWheel.h"

class ArrowStepper;
class QLabel;
class QPushButton;
class ValidateWithCustomeFormat;

class CloseProfitTrailViewCtrl : public ViewController, public TextFieldCatchScrollWheelDelegate
{
    Q_OBJECT
public:
    explicit CloseProfitTrailViewCtrl(QWidget *parent = nullptr);
    ~CloseProfitTrailViewCtrl() override;

    // The pair's decimals and its default trail width (an empty default
    // leaves the width as it was).
    void setupViewWithDecimal(qint32 decimal, const TrailStepperValue &trailMagin);

    double trailValue() const { return m_trailValue; }
    const QString &trailValueStr() const { return m_trailValueStr; }
    void setTrailValue(double value);
    void setTrailValueStr(const QString &text);
    qint32 localDecimal() const { return m_localDecimal; }
    const QString &formatTrail() const { return m_formatTrail; }
    double rateTrailMaximum() const { return m_rateTrailMaximum; }
    void setColorText(const OptionalColor &colour) { m_colorText = colour; }

    // The field the host links into its key chain.
    QWidget *setFocusCtrl() const;

    // ---- Actions ----
    void changeStepperTrail();
    void actDefaultTrail();
    void actPlus100Trail();
    void actMinus100Trail();
    void doIncrementStepper();
    void doDecrementStepper();
    double ensureTrailInRange(double value) const;

    // ---- Controls ----
    TextFieldCatchScrollWheel *txtTrail() const { return m_txtTrail; }
    ArrowStepper *stepperTrail() const { return m_stepperTrail; }
    QLabel *lblTrailMargin() const { return m_lblTrailMargin; }
    QPushButton *btnDefaultTrail() const { return m_btnDefaultTrail; }
    QPushButton *btnPlus100Trail() const { return m_btnPlus100Trail; }
    QPushButton *btnMinus100Trail() const { return m_btnMinus100Trail; }

    bool onTextFieldScrollWheelWithSender(QWheelEvent *event, TextFieldCatchScrollWheel *sender) override;

protected:
    void loadView() override;
    void awakeFromNib() override;

private:
    double step() const;
    void moveBy(double delta);

    double m_trailValue = 0;
    QString m_trailValueStr;
    qint32 m_localDecimal = 0;
    QString m_formatTrail = QStringLiteral("%.0f");
    double m_rateTrailMaximum = 0;
    OptionalColor m_colorText;

    TextFieldCatchScrollWheel *m_txtTrail = nullptr;
    ArrowStepper *m_stepperTrail = nullptr;
    QLabel *m_lblTrailMargin = nullptr;
    QPushButton *m_btnDefaultTrail = nullptr;
    QPushButton *m_btnPlus100Trail = nullptr;
    QPushButton *m_btnMinus100Trail = nullptr;
    ValidateWithCustomeFormat *m_validateTraiMargin = nullptr;
};
