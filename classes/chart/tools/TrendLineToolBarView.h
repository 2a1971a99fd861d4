#pragma once
// The trend-line tool bar: the drawing tools (straight, horizontal and
// vertical lines, Fibonacci retracement, fan and expansion, selection,
// eraser, copy, line properties, clear all), the magnet, the colour, width
// and line type of new lines, and the display button. It keeps no tool
// state of its own beyond its controls and the two tools it returns to: it
// reads and writes the tool state through its delegate and tells the
// delegate after each change.
//
// Two hosts: a chart screen shows it inline, on its chart's own tool state
// (the display button switches to the floating palette; while the palette
// is shown the bar only stores), and the floating palette is one, on the
// shared state, laid out in two rows (the display button closes the
// palette; it returns to no tool after the properties window, where the
// inline bar returns to the copy tool).
// GUI thread.
#include <QColor>
#include <QHash>
#include <QWidget>
#include <functional>
#include "ui/widgets/CustomColorWell.h"
#include "ui/widgets/TextFieldCatchScrollWheel.h"

class QComboBox;
class QBoxLayout;
class QHBoxLayout;
class QToolButton;
class QSpinBox;
class TrendLineToolBarViewDelegate;

class TrendLineToolBarView : public QWidget, public CustomColorWellDelegate, public TextFieldCatchScrollWheelDelegate
{
    Q_OBJECT
public:
    enum class Host { ChartScreen, Palette };

    explicit TrendLineToolBarView(QWidget *parent = nullptr, Host host = Host::ChartScreen);
    ~TrendLineToolBarView() override;

    Host host() const { return m_host; }
    TrendLineToolBarViewDelegate *delegate() const { return m_delegate; }
    void setDelegate(TrendLineToolBarViewDelegate *delegate) { m_delegate = delegate; }

    // ---- Sent by the chart screen ----
    void initialize();
    void viewDidLoad();
    void viewDidHideFromParentView();
    void destroyWithParentView();
    void didChangeTrendTypeDlgClosed();
    void selectChangeTrendLine();
    // Highlights the tool of the option.
    void setFocus(int option);
    // Inline: the bar in one row when it fits the width, else the line's
    // colour, width and type in a second row under the tools.
    void fitWidth(int width);
    bool inTwoRows() const;
    QSize minimumSizeHint() const override;
    using QWidget::setFocus;

    // ---- Actions ----
    void actDrawTraightLine() { chooseTool(1); }
    void actDrawFibonaci() { chooseTool(2); }
    void actDrawFibonaciFan() { chooseTool(3); }
    void actTrendSelectionMode() { chooseTool(4); }
    void actCancelTrendLine() { chooseTool(5); }
    void actDrawHorizontalLine() { chooseTool(6); }
    void actDrawVerticalLine() { chooseTool(7); }
    void actCopyTrendline() { chooseTool(8); }
    void actDrawFibonaciExpan() { chooseTool(11); }
    void actChangeTrendType();
    void actClearTrendLine();
    void actMagnet();
    void actChangeDisplayFormat();
    void colorWellClicked(int index);
    void actSpTrendLineWidthClicked(int value);
    void actPuTrendLineTypeClicked();
    void incrementTrendLineWidth();
    void decrementTrendLineWidth();
    void ensureTrendLineWidthInRange();
    int getLineType() const;
    void setTrendLineColor(const QColor &color);
    void saveAndSendNotification();
    void changeToolTip();
    void setFocusMagnet();
    void selectLastTrendlineType(int option);

    // ---- Controls (tests) ----
    QToolButton *toolButton(int option) const { return m_tools.value(option); }
    QToolButton *btnMagnet() const { return m_btnMagnet; }
    QToolButton *btnChangeDisplayFormat() const { return m_btnChangeDisplayFormat; }
    CustomColorWell *colorSelected() const { return m_colorSelected; }
    TextFieldCatchScrollWheel *tfTrendLineWidth() const { return m_tfTrendLineWidth; }
    QComboBox *puTrendLineType() const { return m_puTrendLineType; }
    QString trendLineWidthStr() const { return m_trendLineWidthStr; }
    qint64 trendLineWidthNum() const { return m_trendLineWidthNum; }
    int lastTrendlineTypeForClear() const { return m_lastTrendlineTypeForClear; }
    int lastTrendlineTypeForChange() const { return m_lastTrendlineTypeForChange; }
    // The image name a tool button shows now ("" for a button without one).
    QString imageNameOf(int option) const { return m_imageNames.value(option); }
    // The clear-all confirmation; by default the standard OK/Cancel box over
    // the bar's window. Answers YES for OK.
    void setClearConfirmation(std::function<bool(QWidget *)> confirm) { m_confirm = std::move(confirm); }

    // CustomColorWellDelegate, TextFieldCatchScrollWheelDelegate.
    void colorChanged(CustomColorWell *well) override;
    bool onTextFieldScrollWheelWithSender(QWheelEvent *event, TextFieldCatchScrollWheel *sender) override;

signals:
    // A control of the bar was used (before it acts).
    void controlUsed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildToolButtons(QHBoxLayout *tools);
    void buildLineControls(QHBoxLayout *layout);
    // The width the bar needs in one row or in two.
    int rowsWidth(bool twoRows) const;
    void chooseTool(int option);
    void setButtonImages(int option, bool highlighted);
    void widthTyped(const QString &text);

    Host m_host;
    QBoxLayout *m_rows = nullptr;
    TrendLineToolBarViewDelegate *m_delegate = nullptr;
    QString m_resourcePath;
    int m_lastTrendlineTypeForClear = -1;
    int m_lastTrendlineTypeForChange = -1;
    QHash<int, QToolButton *> m_tools;
    QHash<int, QString> m_imageNames;
    QToolButton *m_btnMagnet = nullptr;
    QToolButton *m_btnChangeDisplayFormat = nullptr;
    QList<CustomColorWell *> m_presetWells;
    CustomColorWell *m_colorSelected = nullptr;
    TextFieldCatchScrollWheel *m_tfTrendLineWidth = nullptr;
    QSpinBox *m_spTrendLineWidth = nullptr;
    QString m_trendLineWidthStr;
    qint64 m_trendLineWidthNum = 1;
    QComboBox *m_puTrendLineType = nullptr;
    std::function<bool(QWidget *)> m_confirm;
};
