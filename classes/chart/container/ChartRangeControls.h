#pragma once
// The chart container's strip under the panes and the window of bar slots
// it controls. The strip: the value bar (today's open, high, low and close
// of the pair, drawn smaller and then cut short where the strip is narrow),
// the horizontal scroll slider beside it, the bar-count combo box with the
// transparent button over it that pops its list up, and the plus and minus
// buttons. The window: the number of slots shown (10 to 1000, from the combo
// box or stepped by 10), where it stands (the slider, a drag, the print
// copy), and the window handed to the panes, which all show the same one.
//
// The window numbers live in the container's load state, under the chart's
// lock; the widgets are the GUI thread's.
#include <QObject>
#include <QRect>
#include <memory>

class ChartContext;
class ChartLoadState;
class ChartViewContainer;
class QComboBox;
class QLabel;
class QPushButton;
class QToolButton;
class SliderCustom;

class ChartRangeControls : public QObject
{
    Q_OBJECT
public:
    // The strip's widgets, named as the container's outlets.
    struct Controls
    {
        QLabel *valueBar = nullptr; // today's open, high, low and close
        SliderCustom *slider = nullptr;
        QComboBox *unitCountCb = nullptr;
        QPushButton *unitCountFakeBtn = nullptr;
        QToolButton *incBut = nullptr;
        QToolButton *decBut = nullptr;
    };

    ChartRangeControls(ChartViewContainer &container, std::shared_ptr<ChartLoadState> load);

    // Makes the strip's widgets; the container's drawing places them.
    void build();
    const Controls &controls() const { return m_ui; }
    SliderCustom *slider() const { return m_ui.slider; }

    // ---- The window of slots (under the lock) ----
    int validDataCount() const;
    int gapDistance() const;
    int unitStart() const;
    int unitCount() const;
    // Values below 0 become 0; with slots, the window is applied.
    void setUnitStart(int value);
    // 10 to 1000; the start moves so that the newest end stays where it was.
    void setUnitCount(int value);
    // Applies the current start and count (the arguments are not read).
    void changeChart(int start, int count);
    // The window handed to the panes when it fits the slots, and redrawn.
    void setStartCountAndReDrawChart();
    // The slider's range and place from the window; syncSlider only when the
    // number of window positions changed.
    void setSliderValue();
    void syncSlider();
    // A drag of the chart by deltaX points: a slot per 4 points.
    void dragHorizontal(double deltaX);
    // The controls and the slider after the count was set from settings.
    void showCountChange();

    // ---- The controls' actions ----
    void changePosition();
    void increaseCount();
    void decreaseCount();
    void comboBoxSelectionDidChange(int index);
    void btnUnitCountFakeClicked();
    void updateTooltipRect();

    // ---- The strip ----
    // The bar-count controls placed at the right edge (W x H container).
    void layoutControls(int W, int H);
    // The value bar's text and the slider placed beside each other.
    void layoutValueBar(int W, int H);
    // Paints the value bar's background and sets its text; true when the
    // slider no longer stands where the text now wants it (the container
    // lays it out again once the paint is done).
    bool paintValueBar(ChartContext &context, double W, double H);
    // Repaints the value bar alone (a live refresh; the panes ask for their
    // own).
    void redrawValueBar();
    // The strip's controls shown, or hidden for the print layout.
    void setControlsVisible(bool visible);

signals:
    // The user worked a control of the strip (the empty mouse-down the
    // chart screen receives).
    void controlUsed();

private:
    QString valueBarText() const;
    void updateValueBar(const QString &text, const QFont &font, const QRectF &rect);
    // The slider's maximum and value from the window; always, or only when
    // the maximum differs.
    void placeSlider(bool always);

    ChartViewContainer &m_container;
    std::shared_ptr<ChartLoadState> m_load;
    Controls m_ui;
};
