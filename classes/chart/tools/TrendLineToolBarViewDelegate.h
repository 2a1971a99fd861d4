#pragma once
// The trend-line tool state of one chart, as its price pane and its inline
// tool bar read and write it. The chart screen implements it over its
// chart's SettingTrendLineToolBarView (the floating palette's shared record
// while the palette is shown). GUI thread. The defaults keep no state: no
// record, nothing open, no magnet, width 1, style 0, so a pane without a
// chart screen never enters drawing mode.
#include <QColor>
#include <QPointF>
#include <memory>

class SettingTrendLineToolBarView;
class TrendLine;

class TrendLineToolBarViewDelegate
{
public:
    virtual ~TrendLineToolBarViewDelegate() = default;

    // The active state record (none: no tool state).
    virtual std::shared_ptr<SettingTrendLineToolBarView> getSettingTrendLineToolBarView() { return nullptr; }
    // The chart's own state.
    virtual void setTrendLineOption(int option) { Q_UNUSED(option); }
    virtual int getTrendLineOption() { return -1; }
    // Flips the own state's magnet.
    virtual void setMagnet() {}
    // The active state's magnet, open flag, width and style.
    virtual bool isMagnet() { return false; }
    virtual void setIsOpen(bool open) { Q_UNUSED(open); }
    virtual bool isOpen() { return false; }
    virtual void setTrendLineColor(const QColor &color) { Q_UNUSED(color); }
    virtual QColor getTrendLineColor() { return QColor::fromRgbF(1, 1, 1, 1); }
    // The tool bar changed the state: passed on to the chart's price pane.
    virtual void handleToolDialogChanged() {}
    // The trend-line properties window.
    virtual void openChangeTrendTypeDlg() {}
    virtual void closeChangeTrendTypeDlg() {}
    virtual bool isChangeTrendTypeDlgVisible() { return false; }
    virtual void setChangeTrendTypeDlgLastPosition(const QPointF &position) { Q_UNUSED(position); }
    virtual void setupChangeTrendTypeDlgWithTrendLine(const std::shared_ptr<TrendLine> &line) { Q_UNUSED(line); }
    virtual int getLineWidth() { return 1; }
    virtual void setLineWidth(int width) { Q_UNUSED(width); }
    virtual int getLineStyle() { return 0; }
    virtual void setLineStyle(int style) { Q_UNUSED(style); }
    // Opens the shared floating palette instead of the inline bar.
    virtual void actOpenTrendLineToolDlg() {}
    // The chart screen is in the main window's selected tab.
    virtual bool checkIfChartViewCtrlIsInSelectedTab() { return false; }
};
