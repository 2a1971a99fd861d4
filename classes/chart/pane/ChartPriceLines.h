#pragma once
// The lines a pane draws over its bars: the current price with its box on
// the price axis, the average buy and sell prices of the pair's positions
// (the contract-price lines), the cross line with its date and value boxes;
// and the turning-point alert of the newest bar. It keeps the rows the
// current-price lines took in the last pass (a live refresh repaints them),
// the colours of the cross line and the date of the last alert shown.
// Inside a drawing pass (the lock held) on the GUI thread; the alert's
// check on any thread.
//
//   ChartPriceLines lines(pane);
//   lines.drawCurrentLineWithContext(context);
//   lines.drawCrossLineWithContext(context, mouse.crossLinePoint(), crossline);
#include <QColor>
#include <QList>
#include <QPointF>
#include <QRect>
#include <memory>
#include <optional>
#include "chartmodel/series/ChartViewData.h"

class ChartContext;
class ChartView;

class ChartPriceLines
{
public:
    explicit ChartPriceLines(ChartView &pane);

    void drawCurrentLineWithContext(ChartContext &context);
    void drawContractPriceLineWithContext(ChartContext &context);
    // The cross line through the point, with the bar's date (the bar of the
    // press while the cross line is on) and the value at the point.
    void drawCrossLineWithContext(ChartContext &context, const QPointF &at, bool crossline);
    // The rows of the current-price lines of the last pass (pane widget
    // coordinates), forgotten at the start of a pass.
    const QList<QRect> &currentLineRects() const { return m_currentLineRects; }
    void forgetCurrentLineRects() { m_currentLineRects.clear(); }
    bool willDrawCurrentLine() const { return m_willDrawCurrentLine; }
    void setWillDrawCurrentLine(bool value) { m_willDrawCurrentLine = value; }

    // The cross line's colours (kept for the owner; the boxes take the
    // detail settings' colours).
    QColor crosslineColor() const { return m_crosslineColor; }
    void setCrosslineColor(const QColor &c) { m_crosslineColor = c; }
    QColor borderCrosslineColor() const { return m_borderCrosslineColor; }
    void setBorderCrosslineColor(const QColor &c) { m_borderCrosslineColor = c; }
    QColor bgCrosslineColor() const { return m_bgCrosslineColor; }
    void setBgCrosslineColor(const QColor &c) { m_bgCrosslineColor = c; }
    QColor bgCurColor() const { return m_bgCurColor; }
    void setBgCurColor(const QColor &c) { m_bgCurColor = c; }

    // ---- Turning-point alert (price pane) ----
    // Offers the alert of the newest bar of the series to the owner once
    // per bar and side; the date of the last one shown is kept.
    void checkAndShowTurningPointAlert(const ChartSlots &bars);
    std::optional<double> lastTurningPointTime() const { return m_lastTurningPointTime; }
    void forgetTurningPoint() { m_lastTurningPointTime.reset(); }

private:
    ChartView &m_pane;
    std::shared_ptr<ChartViewData> d;
    bool m_willDrawCurrentLine = true;
    QList<QRect> m_currentLineRects;
    QColor m_crosslineColor = QColor::fromRgbF(0.71, 0.71, 0.71, 1);
    QColor m_borderCrosslineColor = QColor::fromRgbF(0, 0, 0, 1);
    QColor m_bgCrosslineColor;
    QColor m_bgCurColor;
    std::optional<double> m_lastTurningPointTime;
};
