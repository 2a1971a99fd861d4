#pragma once
// The floating trend-line palette: one window of drawing tools for every
// chart screen at once. It is the inline tool bar's code (TrendLineToolBarView)
// working on the one shared tool-state record (SettingTrendLineToolBarView::
// getSettingTrendLineTool) instead of a chart's own: the tool, colour,
// magnet, width, line type and open flag. It never touches a chart; after
// each change it posts "DRAW_TREND_LINE_NOTIFICATION" and every price pane
// reads the state that applies to it again.
//
// The chart screens attach it as a child window of the window that hosts
// the chart selected last (attachToWindow) and set the shown flag
// (TrendLinePalette::setShown); closing it (its close box, its display
// button, a chart's trend-line command, logout) stores its colour and frame
// in the record, clears the open and shown flags, posts the draw
// notification and then "TREND_LINE_IS_CLOSED_NOTIFICATION".
//
// For the change-properties tool it opens the shared properties window
// (ChangeTrendTypeDlg::getChangeTrendTypeDlg) beside itself and posts the
// edited line as "TREND_LINE_CHANGE_COMPLETE"; when that window closes, the
// tool used before comes back. For clear-all it asks and names the chart
// screen whose pair's lines go.
//
// One palette in the process, made on first use. GUI thread.
#include <QWidget>
#include "chart/tools/ChangeTrendTypeDlg.h"
#include "chart/tools/TrendLineToolBarViewDelegate.h"

class TrendLineToolBarView;

class TrendLineToolDlg : public QWidget, public TrendLineToolBarViewDelegate, public ChangeTrendTypeDlgDelegate
{
    Q_OBJECT
public:
    // The palette, made on the first call.
    static TrendLineToolDlg *getTrendLineTool();
    // The palette exists (without making it).
    static bool exists();
    // Moves the palette's window to the origin of the shared record's frame.
    static void restorePosition();

    ~TrendLineToolDlg() override;

    // Shown as a child window of the host window, in front of that window
    // only (not of the other windows); a window that hosted it before lets
    // it go.
    void attachToWindow(QWidget *host);
    // The window it is a child of, or null.
    QWidget *hostWindow() const;
    // Shows the shared record in the controls, marks it open and posts the
    // draw notification.
    void loadTrendLineSetting();
    // Opens the properties window when the record's tool is the
    // change-properties tool (a chart opening the palette at start).
    void showChangeTrendTypeDlgIfNeeded();
    // The properties window closes: for the shared one the tool goes back to
    // the one used before. Always true.
    bool windowShouldClose(QWidget *window);

    TrendLineToolBarView *toolBar() const { return m_bar; }

    // ---- TrendLineToolBarViewDelegate (the shared record) ----
    std::shared_ptr<SettingTrendLineToolBarView> getSettingTrendLineToolBarView() override;
    void setTrendLineOption(int option) override;
    int getTrendLineOption() override;
    void setMagnet() override;
    bool isMagnet() override;
    void setIsOpen(bool open) override;
    bool isOpen() override;
    void setTrendLineColor(const QColor &color) override;
    QColor getTrendLineColor() override;
    // Posts "DRAW_TREND_LINE_NOTIFICATION".
    void handleToolDialogChanged() override;
    void openChangeTrendTypeDlg() override;
    void closeChangeTrendTypeDlg() override;
    bool isChangeTrendTypeDlgVisible() override;
    void setupChangeTrendTypeDlgWithTrendLine(const std::shared_ptr<TrendLine> &line) override;
    int getLineWidth() override;
    void setLineWidth(int width) override;
    int getLineStyle() override;
    void setLineStyle(int style) override;
    // The display button: the palette closes.
    void actOpenTrendLineToolDlg() override;

    // ---- ChangeTrendTypeDlgDelegate ----
    // Posts "TREND_LINE_CHANGE_COMPLETE" with the edited line.
    void trendLinePropertiesDidChanged(const std::shared_ptr<TrendLine> &line) override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    TrendLineToolDlg();
    // The shared properties window, its delegate the palette, beside it.
    ChangeTrendTypeDlg *placedChangeTrendTypeDlg();
    void mainWindowDidLogOut();

    TrendLineToolBarView *m_bar = nullptr;
    bool m_placed = false;
};
