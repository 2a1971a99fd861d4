#pragma once
// How one chart scales the price axis of its price pane: automatically,
// between a fixed maximum and minimum, or as a band of pips above and below
// the newest close; and how far apart the axis's scale lines are:
// automatically, or every N times 10 pips. It edits the record the chart
// screen made for it (a copy of the chart's, with the pair and the chart's
// container) and hands it back at Done (ChartPriceDelegate); Cancel and the
// close button hand nothing.
//
// Done is enabled only while the input makes a scale: a maximum above the
// minimum, pips other than 0, a spacing other than 0 when it is fixed.
// Pips stay within 0 to 9999 (typed, stepped, the arrow keys, the wheel).
// "Take current" fills the maximum and minimum with the prices the chart
// shows now.
//
// Modal; GUI thread.
#include <QDialog>
#include <memory>
#include "ui/widgets/TextFieldCatchScrollWheel.h"

class ArrowStepper;
class ChartSettingsPriceAxisScale;
class CustomNSFormatter;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class ChartPriceDelegate
{
public:
    virtual ~ChartPriceDelegate() = default;
    virtual void actDonePriceScaleDlg(const std::shared_ptr<ChartSettingsPriceAxisScale> &settings) = 0;
};

class PriceAxisScaleSettingDlgCtrl : public QDialog, public TextFieldCatchScrollWheelDelegate
{
    Q_OBJECT
public:
    explicit PriceAxisScaleSettingDlgCtrl(std::shared_ptr<ChartSettingsPriceAxisScale> settings,
                                          QWidget *parent = nullptr);
    ~PriceAxisScaleSettingDlgCtrl() override;

    const std::shared_ptr<ChartSettingsPriceAxisScale> &settings() const { return m_settings; }
    // The chart screen (not owned).
    ChartPriceDelegate *priceScaleDelegate() const { return m_delegate; }
    void setPriceScaleDelegate(ChartPriceDelegate *delegate) { m_delegate = delegate; }

    // The pips shown, as text and as number.
    const QString &upPipStr() const { return m_upPipStr; }
    const QString &downPipStr() const { return m_downPipStr; }
    int upPipInt() const { return m_upPipInt; }
    int downPipInt() const { return m_downPipInt; }

    // The pip rule: the value within 0 to 9999 as number and text, then the
    // validation.
    void setAndSyncUpPip(int value);
    void setAndSyncDownPip(int value);

    // The actions.
    void rdAutoClicked();
    void rdFixedClicked();
    void rdPipClicked();
    void rdPipAutoClicked();
    void rdPipFixedClicked();
    void clickStepperUpPip();
    void clickStepperDownPip();
    void btnGetCurStsClicked();
    void btnDoneClicked();
    void btnCancelClicked();
    // The enabled controls and the keyboard loop of the mode, then validation.
    void updateWhenAxisCandleChange();
    // Enables Done exactly when the input makes a scale.
    void validateTextField();
    void changeToolTip();

    // TextFieldCatchScrollWheelDelegate: the wheel over a pip field steps it.
    bool onTextFieldScrollWheelWithSender(QWheelEvent *event, TextFieldCatchScrollWheel *sender) override;

    QRadioButton *rdAuto() const { return m_rdAuto; }
    QRadioButton *rdFixed() const { return m_rdFixed; }
    QRadioButton *rdPip() const { return m_rdPip; }
    QRadioButton *rdPipAuto() const { return m_rdPipAuto; }
    QRadioButton *rdPipFixed() const { return m_rdPipFixed; }
    QLabel *lbMax() const { return m_lbMax; }
    QLabel *lbMin() const { return m_lbMin; }
    QLineEdit *txtMax() const { return m_txtMax; }
    QLineEdit *txtMin() const { return m_txtMin; }
    QPushButton *btnGetCurSts() const { return m_btnGetCurSts; }
    QLabel *lbUpPip() const { return m_lbUpPip; }
    QLabel *lbDownPip() const { return m_lbDownPip; }
    TextFieldCatchScrollWheel *txtUpPip() const { return m_txtUpPip; }
    TextFieldCatchScrollWheel *txtDownPip() const { return m_txtDownPip; }
    ArrowStepper *stepperUpPip() const { return m_stepperUpPip; }
    ArrowStepper *stepperDownPip() const { return m_stepperDownPip; }
    QLabel *lblWidthScaleLine() const { return m_lblWidthScaleLine; }
    QLineEdit *txtWidthScaleLine() const { return m_txtWidthScaleLine; }
    QLabel *lbl10pip() const { return m_lbl10pip; }
    QGroupBox *box() const { return m_box; }
    QGroupBox *scaleWidthBox() const { return m_scaleWidthBox; }
    QPushButton *btnDone() const { return m_btnDone; }
    QPushButton *btCancel() const { return m_btCancel; }
    // The pair's decimal places (0 for a pair the service client does not list).
    int decimalDigit() const { return m_decimalDigit; }

private:
    void windowDidLoad();
    void buildControls();
    void selectMode(QRadioButton *mode);
    void setPip(int value, bool up);
    void showPip(bool up);
    QString priceText(double value) const;

    std::shared_ptr<ChartSettingsPriceAxisScale> m_settings;
    ChartPriceDelegate *m_delegate = nullptr;
    int m_decimalDigit = 0;
    QString m_upPipStr;
    QString m_downPipStr;
    int m_upPipInt = 0;
    int m_downPipInt = 0;

    QRadioButton *m_rdAuto = nullptr;
    QRadioButton *m_rdFixed = nullptr;
    QRadioButton *m_rdPip = nullptr;
    QRadioButton *m_rdPipAuto = nullptr;
    QRadioButton *m_rdPipFixed = nullptr;
    QLabel *m_lbMax = nullptr;
    QLabel *m_lbMin = nullptr;
    QLineEdit *m_txtMax = nullptr;
    QLineEdit *m_txtMin = nullptr;
    QPushButton *m_btnGetCurSts = nullptr;
    QLabel *m_lbUpPip = nullptr;
    QLabel *m_lbDownPip = nullptr;
    TextFieldCatchScrollWheel *m_txtUpPip = nullptr;
    TextFieldCatchScrollWheel *m_txtDownPip = nullptr;
    ArrowStepper *m_stepperUpPip = nullptr;
    ArrowStepper *m_stepperDownPip = nullptr;
    QLabel *m_lblWidthScaleLine = nullptr;
    QLineEdit *m_txtWidthScaleLine = nullptr;
    QLabel *m_lbl10pip = nullptr;
    QGroupBox *m_box = nullptr;
    QGroupBox *m_scaleWidthBox = nullptr;
    QPushButton *m_btnDone = nullptr;
    QPushButton *m_btCancel = nullptr;
};
