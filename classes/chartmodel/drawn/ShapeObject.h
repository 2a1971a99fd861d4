#pragma once
// A marker over the bars of a price pane: comments, price alerts, open
// positions, pending orders and the activation prices of pending trigger
// orders. Each marker draws its icon, its horizontal line and its texts into
// the pane's context (pane coordinates, y up), remembers the rectangle its
// icon last took (the hit area) and carries the record it stands for. The
// pane creates, places, highlights, hit-tests and draws them on the main
// thread. Every drawing saves the context's state and restores it on every
// way out.
#include <QRectF>
#include <QString>
#include <limits>
#include <memory>
#include "platform/Types.h"
#include "appearance/ColorCorvane.h"

class ChartContext;
class ChartSettingsDisplay;
class QImage;

class ShapeObject
{
public:
    ShapeObject() = default;
    virtual ~ShapeObject() = default;

    // The placement: the anchor (x, y) and the chart area's left edge and
    // width. Not a number until the first placement.
    void setInfoWithX(double x, double y, double xChart, double wChart);
    double getXPos() const { return xPos; }
    double getYPos() const { return yPos; }
    double getXChart() const { return xChart; }
    double getWChart() const { return wChart; }
    bool isPlaced() const;
    // Takes what the pane gave the other marker (placement, hit area,
    // highlight, opacity): a marker built again for a record drawn the same
    // stays where the last paint put it until the next paint.
    void takePaneStateOf(const ShapeObject &other) { ShapeObject::operator=(other); }

    // The point lies in `rect` (lower and left edges included); a point that
    // is not a number, and a null or empty rectangle, never.
    bool contain(double x, double y) const;

    // Comments and alerts at the given placement; the base draws as
    // draw(…, over = false).
    virtual void draw(ChartContext &context, double x, double y, double xChart, double wChart);
    // At the stored placement with overState; nothing while unplaced.
    void draw(ChartContext &context);
    void draw(ChartContext &context, const ChartSettingsDisplay &displaySettings);
    // The base draws nothing.
    virtual void draw(ChartContext &context, double x, double y, double xChart, double wChart, bool over);
    // Positions and orders at the given placement; the base draws nothing.
    virtual void draw(ChartContext &context, double x, double y, double xChart, double wChart, bool over,
                      const ChartSettingsDisplay &displaySettings);
    virtual void draw(ChartContext &context, bool over);
    // A fresh, unplaced marker of the same class; none for the base and for
    // comments.
    virtual std::shared_ptr<ShapeObject> copyWithZone() const;

    double xPos = std::numeric_limits<double>::quiet_NaN();
    double yPos = std::numeric_limits<double>::quiet_NaN();
    double xChart = 0;
    double wChart = 0;
    bool overState = false;
    // No horizontal line (the copy drawn while dragging sideways).
    bool isDisableHorizontalLine = false;
    float alpha = 1.0f;
    double value = 0;
    QRectF rect;

protected:
    ShapeObject(const ShapeObject &) = default;
    ShapeObject &operator=(const ShapeObject &) = default;

    // The marker line from (xChart, y) across the chart area.
    static void drawMarkerLine(ChartContext &context, double y, double xChart, double wChart, const QColor &color,
                               int lineStyle);
    // The image centred at (x, y); sets rect. False (nothing drawn) when the
    // image is missing.
    bool drawCentredImage(ChartContext &context, const QImage &image, double x, double y);
    // textInfo above the icon's top edge, its right end 1 point right of the
    // icon's left edge, 11 points, with the marker's alpha.
    void drawTextBesideIcon(ChartContext &context, const QString &text, const QColor &color) const;
    // The colour's red, green and blue with the marker's alpha (black for none).
    QColor withAlpha(const OptionalColor &color) const;
};
