#pragma once
// A column header filled with the border colour under the header gradient,
// so that one border-coloured line stays at top and bottom.
#include "ui/widgets/TableHeaderCell.h"

class HeaderTableNoBorder : public TableHeaderCell
{
public:
    explicit HeaderTableNoBorder(const QString &titleText = QString()) { title = titleText; }

    using TableHeaderCell::drawWithFrame;
    void drawWithFrame(QPainter *painter, const QRectF &frame, bool highlighted, QWidget *view) override;
    QRectF drawingRectForBounds(const QRectF &bounds, QWidget *view) const override { return titleRectForBounds(bounds, view); }
    QRectF titleRectForBounds(const QRectF &bounds, QWidget *view) const;
};
