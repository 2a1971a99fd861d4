#pragma once
// The point mapping of a pane: chart points (a trend line's anchors: a time
// and a price) to pane positions and back, with the magnet and the
// re-anchoring of points right of the newest bar, the plot rectangle, the
// neighbouring bars of a time, the time-axis text of a time and the bar
// under an x. It is what the drawn chart objects see of the pane
// (ChartViewInterface). Pane coordinates, y up; every operation takes the
// chart's lock itself. GUI thread (the pane's size is the widget's).
//
//   ChartPanePoints points(paneData, paneWidget, paneTexts);
//   const QPointF at = points.getLocationFromMyPoint(line.pStart);
#include <QRectF>
#include <memory>
#include "chartmodel/drawn/ChartViewInterface.h"
#include "chartmodel/series/ChartViewData.h"

class ChartPaneTexts;
class QWidget;
class TrendLineToolBarViewDelegate;

class ChartPanePoints : public ChartViewInterface
{
public:
    ChartPanePoints(std::shared_ptr<ChartViewData> data, const QWidget &pane, const ChartPaneTexts &texts);

    // The tool state whose magnet getMyPointInMagnetFromPoint follows.
    void setTlDelegate(TrendLineToolBarViewDelegate *tlDelegate) { m_tlDelegate = tlDelegate; }

    QPointF getLocationFromMyPoint(const MyPointStruct &point) const override;
    MyPointStruct getMyPointFromPoint(const QPointF &plotPoint) const override;
    MyPointStruct getMyPointInTimeAxisFromPoint(const QPointF &plotPoint) const;
    // With the magnet on (not on tick charts): the bar's high or low (the
    // close of a line, the bid or ask close of bid and ask bars) nearer the
    // point.
    MyPointStruct getMyPointInMagnetFromPoint(const QPointF &plotPoint) const;
    MyPointStruct reCalcMyPointFromMyPoint(const MyPointStruct &point) const override;
    QRectF getBoundsChart() const override;
    double marginLeft() const override;
    double marginBottom() const override;
    double getDateOfNextCandleFromDate(double date) const override;
    double getDateOfPreviousCandleFromDate(double date) const override;
    int getDecimalDigit() const override;
    QString getStrFromDate(double date) const override;
    QRectF frame() const override;
    void drawStringAtPointWithContext(ChartContext &context, const QString &string, double x, double y,
                                      const QFont &font, const QColor &color) const override;

    // The bar entry of the slot under an x, nothing outside the slots.
    ChartSlot getUnitAt(double x) const;

private:
    const ChartSlots &bars() const { return d->bars().candleArr(); }
    // The index of the first bar whose span holds the chart point's date;
    // -1 when none does (lock held).
    qsizetype barHolding(double date) const;

    std::shared_ptr<ChartViewData> d;
    const QWidget &m_pane;
    const ChartPaneTexts &m_texts;
    TrendLineToolBarViewDelegate *m_tlDelegate = nullptr;
};
