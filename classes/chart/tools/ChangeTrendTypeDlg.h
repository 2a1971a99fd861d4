#pragma once
// The trend-line properties window: the colour, width and line type of one
// drawn line (standard tab), the bar intervals it shows on (display tab)
// and what belongs to its kind (advanced tab: anchor points, label
// positions, extension lines, Fibonacci levels; one item per kind, only the
// line's own in the window).
//
// It never edits a chart's line: setupWithTrendLine loads a copy (the
// working copy), every control writes into it (anchor points and the
// straight line's extension switches only at Done and Apply), and Apply and
// Done hand the working copy itself to the delegate, which copies its values
// into the line being changed. Cancel and closing hand nothing over.
//
// Two arrangements: a chart screen's own window (its tool-bar delegate is
// the screen, tlDelegate, and so is its delegate), and the one shared
// window of the floating palette (getChangeTrendTypeDlg, no tlDelegate; the
// palette is its delegate). The opener places and shows it; its close path
// (Done, Cancel, the close box) asks the owner to close it: the chart
// screen's closeChangeTrendTypeDlg, or the palette. The owner closes it
// with closeWindow, which takes no close path.
//
// The window's height follows the tab shown (contentHeightOf). GUI thread.
#include <QList>
#include <QPointer>
#include <QWidget>
#include <array>
#include <initializer_list>
#include <memory>
#include <optional>
#include "ui/widgets/CustomColorWell.h"
#include "ui/widgets/TextFieldCatchScrollWheel.h"

class ArrowStepper;
class AlertDlgCtrl;
class CustomFocusTextField;
class PopupDatePicker;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QGridLayout;
class QTabWidget;
class RadioMatrix;
class StepperController;
class StepperValue;
class TrendLine;
class TrendLineToolBarViewDelegate;
class ValidateWithCustomeFormat;

class ChangeTrendTypeDlgDelegate
{
public:
    virtual ~ChangeTrendTypeDlgDelegate() = default;
    // The window's working copy itself, at Apply and at Done.
    virtual void trendLinePropertiesDidChanged(const std::shared_ptr<TrendLine> &line) = 0;
};

class ChangeTrendTypeDlg : public QWidget, public CustomColorWellDelegate, public TextFieldCatchScrollWheelDelegate
{
    Q_OBJECT
public:
    // The advanced items, one a kind of line.
    enum class Kind { Horizontal, Vertical, Straight, FiboFan, FiboRetrace, FiboExpan };
    static constexpr int kKindCount = 6;

    // The content height of a tab item by its identifier ("standardSetting",
    // "displaySetting", "advanceSetting4Horizontal" ...); -1 for another.
    static int contentHeightOf(const QString &identifier);
    // The advanced item of a line type (1, 2, 3, 6, 7, 11); none for another.
    static std::optional<Kind> kindOfType(int type);

    // The shared window of the floating palette, made on the first call.
    static ChangeTrendTypeDlg *getChangeTrendTypeDlg();

    explicit ChangeTrendTypeDlg(QWidget *parent = nullptr);
    ~ChangeTrendTypeDlg() override;

    // The chart screen that owns this window (none for the shared one).
    void setTrendLineToolViewDelegate(TrendLineToolBarViewDelegate *delegate) { m_tlDelegate = delegate; }
    TrendLineToolBarViewDelegate *tlDelegate() const { return m_tlDelegate; }
    void setDelegate(ChangeTrendTypeDlgDelegate *delegate) { m_delegate = delegate; }
    ChangeTrendTypeDlgDelegate *delegate() const { return m_delegate; }

    // Loads a copy of the line, or a new default line (type 0: white, width
    // 1, solid, on every interval) when there is none.
    void setupWithTrendLine(const std::shared_ptr<TrendLine> &line);
    const std::shared_ptr<TrendLine> &trendLine() const { return m_trendLine; }

    // The owner closes the window (no close path runs).
    void closeWindow();

    // ---- Actions ----
    void actBtnDoneClicked();
    void actBtnCancelClicked();
    void actBtnApplyClicked();
    void actStepperLineWidthClicked();
    void actComboboxLineTypeChanged(QComboBox *sender);
    void actShowAllIntervalChecked();
    void actBtnFlippingSelectionClicked();
    void actCbIntervalChecked(QCheckBox *box);
    void incrementTrendLineWidth();
    void decrementTrendLineWidth();
    void updateTrendLinePropertiesWhenLineWidthChanged();
    // The advanced tab.
    void clickStepperRate(int slot);
    void doSelectionHorPriceAxis(RadioMatrix *sender);
    void actCbFiboLevelDefaultChecked(QCheckBox *sender);
    void actCbFiboLevelChecked();
    // Writes the anchor points and extension switches into the working copy.
    void updateLocalTrendLine();
    // Sets up a rate field for the working copy's pair and puts the rate in
    // its slot.
    void setRate(double rate, TextFieldCatchScrollWheel *field, ArrowStepper *stepper);

    // CustomColorWellDelegate, TextFieldCatchScrollWheelDelegate.
    void colorChanged(CustomColorWell *well) override;
    bool onTextFieldScrollWheelWithSender(QWheelEvent *event, TextFieldCatchScrollWheel *sender) override;

    // ---- Controls (tests and the gallery) ----
    // The controls of one anchor point: its time and its rate.
    struct PointControls
    {
        QLabel *caption = nullptr;
        QLabel *lblTime = nullptr;
        PopupDatePicker *picker = nullptr;
        CustomFocusTextField *hour = nullptr;
        QLabel *lblHour = nullptr;
        CustomFocusTextField *minute = nullptr;
        QLabel *lblMinute = nullptr;
        QLabel *lblRate = nullptr;
        TextFieldCatchScrollWheel *rate = nullptr;
        ArrowStepper *stepper = nullptr;
        int slot = 0; // 1 to 3; 0 for a point without a rate
    };
    // One advanced item: the anchor points its kind edits, and the rest.
    struct AdvancedItem
    {
        Kind kind = Kind::Horizontal;
        QWidget *page = nullptr;
        QList<PointControls> points; // pStart, pEnd, pExpan as the kind has them
        RadioMatrix *axis = nullptr; // where a horizontal or vertical line's label sits
        std::array<QCheckBox *, 2> extend = {};
        std::array<QComboBox *, 2> extendStyle = {};
        QCheckBox *levelDefault = nullptr;
        QList<std::pair<int, QCheckBox *>> levels; // level index (0 to 9) and its box
        RadioMatrix *levelDisplay = nullptr;
        RadioMatrix *levelPosition = nullptr;
        QList<QLabel *> positionLabels;
        QList<QLabel *> labels; // every caption, for the theme
    };
    QTabWidget *tabTrendlineSetting() const { return m_tabTrendlineSetting; }
    QPushButton *btnDone() const { return m_btnDone; }
    QPushButton *btnCancel() const { return m_btnCancel; }
    QPushButton *btnApply() const { return m_btnApply; }
    CustomColorWell *colorSelected() const { return m_colorSelected; }
    TextFieldCatchScrollWheel *tfTrendLineWidth() const { return m_tfTrendLineWidth; }
    ArrowStepper *spTrendLineWidth() const { return m_spTrendLineWidth; }
    QComboBox *cbTrendLineType() const { return m_cbTrendLineType; }
    QCheckBox *cbShowAllInterval() const { return m_cbShowAllInterval; }
    QPushButton *btnFlippingSelection() const { return m_btnFlippingSelection; }
    // The thirteen interval boxes in interval order (1 minute to a month).
    const QList<QCheckBox *> &intervalBoxes() const { return m_intervalBoxes; }
    const AdvancedItem &advanced(Kind kind) const { return m_advanced[int(kind)]; }
    StepperValue *stepperValue() const { return m_stepperValue; }
    // The pages in the tab view now, by identifier.
    QStringList tabIdentifiers() const;
    // The warning of the last interval box, while it is shown.
    AlertDlgCtrl *alertDlg() const;
    // The format of stepped rate texts and the largest rate a step reaches.
    const QString &format() const { return m_format; }
    double rateMaximum() const { return m_rateMaximum; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void moveEvent(QMoveEvent *event) override;

private:
    void buildUIFirstLoad();
    void buildStandardSetting(QWidget *page);
    void buildDisplaySetting(QWidget *page);
    void buildAdvanceSetting();
    void buildHorizontalAndVerticalPages();
    void buildStraightPage();
    void buildFiboPages();
    // How a Fibonacci tool's page is laid out.
    struct FiboLayout
    {
        Kind kind;
        const char *prefix;
        bool withPosition;
        const char *displayKey;
    };
    void addFiboLevels(AdvancedItem &item, const FiboLayout &layout);
    void addPointRow(AdvancedItem &item, QGridLayout *grid, int row, const char *captionKey, const QString &prefix,
                     const char *pickerName, int slot, bool withTime);
    void addPointTime(AdvancedItem &item, PointControls &point, QGridLayout *grid, int row, const QString &prefix,
                      const char *pickerName);
    void addPointRate(AdvancedItem &item, PointControls &point, QGridLayout *grid, int row, const QString &prefix);
    // A row of the page under its points: the widgets, then the rest of the
    // width (labels are kept for the theme).
    void addLabelRow(AdvancedItem &item, std::initializer_list<QWidget *> widgets);
    void buildTimePicker(PointControls &point);
    void applyTheme();
    // What the window does when it closes, and the owner's close path.
    void windowWillClose();
    void closePath();
    // The tab switch: the window takes the content height of the item shown.
    void tabSelected(int index);
    void getCheckboxesState();
    bool checkAllCheckboxesUnchecked() const;
    void setIntervalBoxesEnabled(bool enabled);
    void ensureLineWidthInRange();
    // The advanced tab.
    void loadAdvanced(Kind kind);
    void setDate(double date, PointControls &point);
    // The time of a point's date, hour and minute; nothing when the fields
    // give none.
    std::optional<double> timeOf(const PointControls &point) const;
    void setValidationInputText();
    bool isMaximumRate(double value) const;
    bool isMinimumRate(double value) const;
    void stepRate(const PointControls &point, int direction);
    void slotTextTyped(const PointControls &point);
    void getFiboLevelCheckboxesState();
    void setFiboLevelCheckboxesEnabled(AdvancedItem &item, bool enabled);
    void setLevelPositionEnabled(AdvancedItem &item, bool enabled);
    AdvancedItem *itemOfWorkingCopy();
    const PointControls *pointOfField(const QObject *field) const;

    std::shared_ptr<TrendLine> m_trendLine;
    ChangeTrendTypeDlgDelegate *m_delegate = nullptr;
    TrendLineToolBarViewDelegate *m_tlDelegate = nullptr;
    QPointer<AlertDlgCtrl> m_alertDlg;
    StepperValue *m_stepperValue = nullptr;
    StepperController *m_stepperController = nullptr;
    ValidateWithCustomeFormat *m_rateValueValidation = nullptr;
    int m_localDecimal = 0;
    double m_rateMaximum = 0;
    QString m_format;
    bool m_closedByOwner = false;
    bool m_closePathAfterHide = false;

    QTabWidget *m_tabTrendlineSetting = nullptr;
    QWidget *m_standardSettingTabViewItem = nullptr;
    QWidget *m_displaySettingTabViewItem = nullptr;
    QPushButton *m_btnDone = nullptr;
    QPushButton *m_btnCancel = nullptr;
    QPushButton *m_btnApply = nullptr;
    QLabel *m_lblTrendColor = nullptr;
    QLabel *m_lblTrendLineWidth = nullptr;
    QLabel *m_lblTrendLineType = nullptr;
    CustomColorWell *m_colorSelected = nullptr;
    TextFieldCatchScrollWheel *m_tfTrendLineWidth = nullptr;
    ArrowStepper *m_spTrendLineWidth = nullptr;
    QComboBox *m_cbTrendLineType = nullptr;
    QPushButton *m_btnFlippingSelection = nullptr;
    QLabel *m_lblIntervalDisplaySelection = nullptr;
    QCheckBox *m_cbShowAllInterval = nullptr;
    QList<QCheckBox *> m_intervalBoxes;
    std::array<AdvancedItem, kKindCount> m_advanced;
};
