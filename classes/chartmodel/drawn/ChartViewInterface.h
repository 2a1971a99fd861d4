#pragma once
// What the drawn chart objects need of the chart pane that shows them. The
// chart pane implements it. Pane coordinates have y growing upwards; the
// operations that read the pane's bars take the pane's bar-list lock
// themselves.
#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QString>
#include "chartmodel/drawn/MyPointStruct.h"

class ChartContext;

class ChartViewInterface
{
public:
    virtual ~ChartViewInterface() = default;

    // The pane point of a chart point.
    virtual QPointF getLocationFromMyPoint(const MyPointStruct &point) const = 0;
    // The chart point of a point relative to the plot origin (a pane point
    // less marginLeft and marginBottom).
    virtual MyPointStruct getMyPointFromPoint(const QPointF &plotPoint) const = 0;
    // A point right of the newest bar re-anchored to the bars loaded now;
    // any other point unchanged.
    virtual MyPointStruct reCalcMyPointFromMyPoint(const MyPointStruct &point) const = 0;
    // The plot rectangle in pane coordinates: x = marginLeft, y (its lower
    // edge) = marginBottom, width and height.
    virtual QRectF getBoundsChart() const = 0;
    virtual double marginLeft() const = 0;
    virtual double marginBottom() const = 0;
    // The time of the next newer (older) loaded bar after the bar whose span
    // holds the time; the time plus (minus) one interval when there is none.
    virtual double getDateOfNextCandleFromDate(double date) const = 0;
    virtual double getDateOfPreviousCandleFromDate(double date) const = 0;
    // Decimal digits of the pane's pair.
    virtual int getDecimalDigit() const = 0;
    // The time-axis text of a time.
    virtual QString getStrFromDate(double date) const = 0;
    // The pane's frame as a view (its width and height place the handles of
    // a selected horizontal or vertical line).
    virtual QRectF frame() const = 0;
    // Draws the text with (x, y) its lower left corner, in a rectangle of the
    // text's size rounded up to whole points.
    virtual void drawStringAtPointWithContext(ChartContext &context, const QString &string, double x, double y,
                                              const QFont &font, const QColor &color) const;
};
