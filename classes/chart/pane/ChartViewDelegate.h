#pragma once
// What a chart pane tells its owner, the chart container (and what it asks
// it). Every operation runs on the GUI thread; the defaults do nothing and
// answer NO, so a pane without an owner works on its own.
#include <QCursor>
#include <QString>
#include <memory>
#include "chartmodel/calc/ChartCalc.h"

class ChartView;
class QMouseEvent;
class TrendLine;
struct OrderSearchDtos;
struct PositionSearchDtos;

class ChartViewDelegate
{
public:
    virtual ~ChartViewDelegate() = default;

    // The mouse moved over the pane (x in pane coordinates).
    virtual void moveOverChart(ChartView *chartView, double xMouse)
    {
        Q_UNUSED(chartView);
        Q_UNUSED(xMouse);
    }
    // A right click on the price pane's plot away from icons: the price at
    // the mouse (rounded to the pair's digits) and the bar entry under it.
    virtual void chartRightMouseDown(QMouseEvent *event, double value, const ChartSlot &data)
    {
        Q_UNUSED(event);
        Q_UNUSED(value);
        Q_UNUSED(data);
    }
    virtual void positionShapeRightMouseDown(QMouseEvent *event, const std::shared_ptr<PositionSearchDtos> &position)
    {
        Q_UNUSED(event);
        Q_UNUSED(position);
    }
    virtual void orderShapeRightMouseDown(QMouseEvent *event, const std::shared_ptr<OrderSearchDtos> &order)
    {
        Q_UNUSED(event);
        Q_UNUSED(order);
    }
    // A double click on a comment icon (its index in the shared comment
    // list) and on an alert icon (its index in the shared alert list).
    virtual void chartDblClickComment(QMouseEvent *event, int index)
    {
        Q_UNUSED(event);
        Q_UNUSED(index);
    }
    virtual void chartDblClickAlert(QMouseEvent *event, int index)
    {
        Q_UNUSED(event);
        Q_UNUSED(index);
    }
    // A dragged order or order-trigger icon was dropped: a copy of its order
    // record carrying the new price.
    virtual void chartOrderChanged(const std::shared_ptr<OrderSearchDtos> &order) { Q_UNUSED(order); }
    // Whether the order has a change window (only then does its icon drag to
    // a new price).
    virtual bool canChangeOrder(const OrderSearchDtos &order) const
    {
        Q_UNUSED(order);
        return true;
    }
    // The legend of the pane was collapsed or expanded.
    virtual void saveInfoHiden(ChartView *chartView) { Q_UNUSED(chartView); }
    // YES when the alert was shown to the user.
    virtual bool showTurningPointAlert(const QString &message)
    {
        Q_UNUSED(message);
        return false;
    }
    // The chart was dragged (also the automatic move beside the plot).
    virtual void dragChartByDeltaX(double deltaX, double deltaY)
    {
        Q_UNUSED(deltaX);
        Q_UNUSED(deltaY);
    }
    // A double click on the price axis.
    virtual void resetChartScaleType() {}
    // A click on a legend title, a double click on an indicator line of the
    // price pane or in a technical pane's plot.
    virtual void openChartSettingsDlgWithChartType(int chartType, ChartView *chartView)
    {
        Q_UNUSED(chartType);
        Q_UNUSED(chartView);
    }
    // The cursor shown while the chart is dragged.
    virtual QCursor chartStateDragged() { return QCursor(Qt::OpenHandCursor); }
    // Not sent by the pane.
    virtual void chartSelectedTrendLine(const std::shared_ptr<TrendLine> &line) { Q_UNUSED(line); }
};
