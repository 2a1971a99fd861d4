#pragma once
// The display switches of one chart: which marks its price pane shows
// (comments, price alerts, positions, pending new and settlement orders,
// the prices at turning points, the turning-point alert, the current-rate
// line, the average contract price lines) and on which side the
// average-price labels sit. It edits the chart's own switches record
// (ChartSettings::displayDlgSettings), in place and only at Decide, then
// tells its delegate, which redraws the price pane; Cancel and every other
// way of closing write nothing.
//
// The turning-point alert needs the turning-point prices: while their box
// is off the alert's box is off and disabled.
//
// Tooltips on the nine boxes follow the view menu's switch while the dialog
// is open. Modal; GUI thread.
#include <QDialog>
#include <array>
#include <memory>

class ChartSettingDisplayDlg;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class RadioMatrix;

class ChartSettingDisplayDlgDelegate
{
public:
    virtual ~ChartSettingDisplayDlgDelegate() = default;
    virtual void actDecideChartDisplaySettingDlg() = 0;
    virtual void actCancelChartDisplaySettingDlg() = 0;
};

class ChartDisplaySettingDlg : public QDialog
{
    Q_OBJECT
public:
    // The nine switches, in the record's order.
    enum Switch {
        DisplayComment,
        DisplayAlert,
        DisplayPosition,
        DisplayOpenOrder,
        DisplayCloseOrder,
        DisplayPriceAtTurningPoint,
        DisplayTurningPointAlert,
        DisplayCurrentRate,
        DisplayAverageContractPrice,
        kSwitchCount
    };

    // The record edited (the chart's own, not a copy).
    explicit ChartDisplaySettingDlg(std::shared_ptr<ChartSettingDisplayDlg> settings, QWidget *parent = nullptr);
    ~ChartDisplaySettingDlg() override;

    const std::shared_ptr<ChartSettingDisplayDlg> &settings() const { return m_settings; }
    // The chart screen (not owned).
    ChartSettingDisplayDlgDelegate *settingDisplayDlgDelegate() const { return m_delegate; }
    void setSettingDisplayDlgDelegate(ChartSettingDisplayDlgDelegate *delegate) { m_delegate = delegate; }

    QCheckBox *checkBox(Switch which) const { return m_boxes[size_t(which)]; }
    QCheckBox *cbDisplayComment() const { return checkBox(DisplayComment); }
    QCheckBox *cbDisplayAlert() const { return checkBox(DisplayAlert); }
    QCheckBox *cbDisplayPosition() const { return checkBox(DisplayPosition); }
    QCheckBox *cbDisplayOpenOrder() const { return checkBox(DisplayOpenOrder); }
    QCheckBox *cbDisplayCloseOrder() const { return checkBox(DisplayCloseOrder); }
    QCheckBox *cbDisplayPriceAtTurningPoint() const { return checkBox(DisplayPriceAtTurningPoint); }
    QCheckBox *cbDisplayTurningPointAlert() const { return checkBox(DisplayTurningPointAlert); }
    QCheckBox *cbDisplayCurrentRate() const { return checkBox(DisplayCurrentRate); }
    QCheckBox *cbDisplayAverageContractPrice() const { return checkBox(DisplayAverageContractPrice); }
    // One row of two radio cells, tags 0 (left) and 1 (right).
    RadioMatrix *cbAveragePriceDisplayPosition() const { return m_position; }
    QLabel *lblAveragePriceDisplayPosition() const { return m_positionLabel; }
    QGroupBox *boxSettingDisplay() const { return m_box; }
    QPushButton *btnDecide() const { return m_btnDecide; }
    QPushButton *btnCancel() const { return m_btnCancel; }

    void btnDecideClicked();
    void btnCancelClicked();
    void cbDisplayPriceAtTurningPoingClicked();
    void cbDisplayTurningPointAlertClicked();
    // The alert's box off and disabled while the prices' box is off.
    void updateTurningPointAlertCheckbox();
    void changeToolTip();

private:
    void windowDidLoad();

    std::shared_ptr<ChartSettingDisplayDlg> m_settings;
    ChartSettingDisplayDlgDelegate *m_delegate = nullptr;
    std::array<QCheckBox *, kSwitchCount> m_boxes{};
    RadioMatrix *m_position = nullptr;
    QLabel *m_positionLabel = nullptr;
    QGroupBox *m_box = nullptr;
    QPushButton *m_btnDecide = nullptr;
    QPushButton *m_btnCancel = nullptr;
};
