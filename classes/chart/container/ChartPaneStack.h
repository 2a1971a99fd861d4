#pragma once
// The chart container's panes and their stack: the price pane in the upper
// split view and, while any technical pane shows, the lower split view with
// the technical panes of the slots 1 to 8 that have a type, top first. The
// stack owns the two split views and the panes; it keeps every pane's height
// as a fraction of its split view, rebuilds the stack when indicators are
// added or removed, keeps the fractions when the window is resized, records
// new ones when the user drags a divider, and stores them in the chart's
// settings so that a chart reopens with the same layout. A saved layout
// waits for the container's first drawing; it loads the bars again only
// when the chart has not got (or is not loading) its series by then.
//
// It also keeps the price pane's icons current: the comment, alert, position
// and order notifications reach the price pane through it.
//
// Heights of a split view are laid out from its top; the height available
// to its panes is its height less one divider thickness per divider. GUI
// thread.
#include <QList>
#include <QObject>
#include <memory>
#include <optional>

class ChartLoadState;
class ChartView;
class ChartViewContainer;
class CVNSplitView;

class ChartPaneStack : public QObject
{
    Q_OBJECT
public:
    // A stack of the container's panes; printing: the container is a print
    // copy (its stack is built again for every page layout).
    ChartPaneStack(ChartViewContainer &container, std::shared_ptr<ChartLoadState> load, bool printing);
    ~ChartPaneStack() override;

    // Makes the upper split view (W wide, H high with the strip below it)
    // with the price pane, and the lower split view, not shown yet.
    void build(int W, int H);
    // The observers of the icons' lists (comments, alerts, positions,
    // orders) that refresh the price pane's icons.
    void observeMarkers();

    // ---- The panes ----
    ChartView *chart() const { return m_chart; }
    // The pane of slot 1 to 8 (null until the slot first had a type) and the
    // slot's type (0: empty).
    ChartView *techChart(int slot) const;
    int techType(int slot) const;
    void setTechTypeOfSlot(int slot, int type);
    // The slot of a technical pane (1 to 8); 0 for any other pane.
    int slotOf(const ChartView *pane) const;
    // The technical panes in the order they were created; a pane leaves when
    // its slot is set to 0 (and does not come back).
    QList<ChartView *> techChartArr() const { return m_techChartArr; }
    void removeFromTechChartArrayObject(ChartView *pane);
    // Every technical pane made so far, slot order.
    QList<ChartView *> allTechPanes() const;
    // The technical panes of the lower split view, top first.
    QList<ChartView *> stackedTechCharts() const;
    // The panes shown: the price pane, then those of the lower split view.
    QList<ChartView *> shownPanes() const;
    // Makes the slot's pane when the slot has none (hidden until stacked).
    void createIfNotExistChart(int slot, int techType, bool isInfoHidden);
    // The load state's panes are those of the stack; a pane that joins after
    // the bars came gets them now, with the window.
    void addPaneToLoad();
    CVNSplitView *splitter() const { return m_splitter; }
    CVNSplitView *splitter2() const { return m_splitter2; }
    // The legends of the other chart's stacked panes folded as theirs are.
    void syncInfoIsHidden(const ChartPaneStack &other);
    // Antialiasing of every pane (off: pictures whose pixels tests read).
    void setAntialiasingAllowed(bool allowed);

    // ---- The layout ----
    // The number of slots with a type, counted when settings are given.
    void setNumberOfTechChart(int count) { m_numberOfTechChart = count; }
    // New settings: the saved layout waits for the next drawing, and the
    // split views' heights count as never laid out.
    void layoutFromNewSettings();
    // Whether the first drawing is to apply the layout the settings saved.
    bool savedLayoutWaits() const;
    void setLoadedFromSetting(bool loaded) { m_isLoadedFromSetting = loaded; }
    // Builds or rebuilds the stack.
    void drawChart();
    // Hides all technical panes; the next stack building brings them back
    // with their share.
    void drawPrimaryChart();
    // Re-applies or records the fractions after a split view resized its
    // panes (the window resized, a divider dragged, panes added).
    void splitViewDidResizeSubviews(CVNSplitView *splitView);
    // Whether the upper split view's panes changed as by a divider drag.
    bool isManualResizeSplit() const;
    // The print copy's stack from the settings' saved fractions.
    void drawChartToPrint();

private:
    void applyPercentArrayToUpper();
    void stackFromSavedFractions();
    void restackLower(int n);
    bool reshowLower(int n);
    void settleSplitters();
    void layoutLowerFromFractions(bool growForLast);
    void recordFractions();
    // The lower split view taken out of the upper one, the price pane
    // filling it.
    void hideLower();

    ChartViewContainer &m_container;
    std::shared_ptr<ChartLoadState> m_load;
    const bool m_printing;
    ChartView *m_chart = nullptr;
    ChartView *m_techCharts[8] = {};
    QList<ChartView *> m_techChartArr;
    int m_techTypes[8] = {};
    CVNSplitView *m_splitter = nullptr;
    CVNSplitView *m_splitter2 = nullptr;

    int m_numberOfTechChart = 0;
    int m_numberOfTechChartOld = 0;
    std::optional<QList<double>> m_percentArray;
    std::optional<QList<double>> m_percentArray2;
    QList<double> m_backupHeightArray;
    QList<double> m_backupHeightArray2;
    double m_splitterheight = -1;
    double m_splitter2height = -1;
    bool m_isLoadedFromSetting = true;
    int m_allHideType = 0;
    double m_splitter2Rate = 0;
};
