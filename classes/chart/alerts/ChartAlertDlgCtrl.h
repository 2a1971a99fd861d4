#pragma once
// The price alert editor: the alert's pair (fixed by the opener), bid or
// ask, and the rate, held to the pair's decimal places (its formatter, the
// largest rate and the step of the stepper, the arrow keys and the wheel).
// Done adds the alert to the shared list or puts the edited one back at its
// place, posts the list's notification, tells the delegate and, opened from
// a chart, switches that chart's alert display on. Done never changes the
// pair or the armed flag; an empty rate is refused with a warning box.
// Modal; GUI thread.
#include <QDialog>
#include <QString>
#include <memory>
#include "ui/widgets/TextFieldCatchScrollWheel.h"

class ArrowStepper;
class ChartAlertData;
class ChartDataSender;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class ChartAlertDelegate
{
public:
    virtual ~ChartAlertDelegate() = default;
    virtual void actDoneAlertDlg(const std::shared_ptr<ChartAlertData> &alert) = 0;
};

class ChartAlertDlgCtrl : public QDialog, public TextFieldCatchScrollWheelDelegate
{
    Q_OBJECT
public:
    // The rate field's limits for a number of decimal places.
    struct RateLimits
    {
        int decimalDigit = 0;
        QString strMax;
        double step = 1;
    };
    static RateLimits rateLimits(int decimalDigit);

    // sender: the chart screen that opened the editor, or none.
    explicit ChartAlertDlgCtrl(ChartDataSender *sender = nullptr, QWidget *parent = nullptr);
    ~ChartAlertDlgCtrl() override;

    // Modal over the parent until closed: adding the record, or editing the
    // record at its place in the shared list.
    void showAsAddNew(const std::shared_ptr<ChartAlertData> &alert, QWidget *parent);
    void showEditAt(int index, const std::shared_ptr<ChartAlertData> &alert, QWidget *parent);
    // The same without the modal run: the window built for the record.
    void prepareAddNew(const std::shared_ptr<ChartAlertData> &alert);
    void prepareEditAt(int index, const std::shared_ptr<ChartAlertData> &alert);

    ChartAlertDelegate *alertDelegate() const { return m_alertDelegate; }
    void setAlertDelegate(ChartAlertDelegate *delegate) { m_alertDelegate = delegate; }

    // Builds and fills the window for the record (showing does it too).
    void windowDidLoad();

    void btnDone();
    void btnCancel();
    void actRadioBid();
    void actRadioAsk();
    void step();
    void controlTextDidChange();
    // The arrow keys of the rate field: one step up or down within the
    // limits; both always handled.
    bool doCommand(TextFieldCatchScrollWheel::Command command);
    void onTextFieldScrollWheel(QWheelEvent *event) override;

    const std::shared_ptr<ChartAlertData> &alert() const { return m_alert; }
    bool isNew() const { return m_isNew; }
    int decimalDigit() const { return m_limits.decimalDigit; }
    const QString &strMax() const { return m_limits.strMax; }
    QLineEdit *currentcyPairVal() const { return m_currentcyPairVal; }
    QRadioButton *rdBid() const { return m_rdBid; }
    QRadioButton *rdAsk() const { return m_rdAsk; }
    TextFieldCatchScrollWheel *stepVal() const { return m_stepVal; }
    ArrowStepper *stepper() const { return m_step; }
    QPushButton *btnDecide() const { return m_btnDecide; }
    QPushButton *btnCalce() const { return m_btnCalce; }

private:
    QString formatted(double value) const;
    // One step up (+1) or down (-1) from the field's value, within 0 and
    // the largest rate.
    void stepBy(int direction);
    void applyTheme();

    std::shared_ptr<ChartAlertData> m_alert;
    int m_idxAlert = -1;
    bool m_isNew = true;
    ChartDataSender *m_chartSender = nullptr;
    RateLimits m_limits;
    QString m_oldStr;
    bool m_loaded = false;
    ChartAlertDelegate *m_alertDelegate = nullptr;
    QLineEdit *m_currentcyPairVal = nullptr;
    QLabel *m_lbCurrentPair = nullptr;
    QLabel *m_lbRate = nullptr;
    QLabel *m_lbBidAsk = nullptr;
    QLabel *m_lbUSD = nullptr;
    QRadioButton *m_rdBid = nullptr;
    QRadioButton *m_rdAsk = nullptr;
    TextFieldCatchScrollWheel *m_stepVal = nullptr;
    ArrowStepper *m_step = nullptr;
    QPushButton *m_btnDecide = nullptr;
    QPushButton *m_btnCalce = nullptr;
};
