#pragma once
// The themed column header: a one-point frame, the header gradient and the
// title, optionally in the list font size chosen in the view menu.
#include "ui/widgets/TableHeaderCell.h"

class HeaderTableCellCustom : public TableHeaderCell
{
public:
    explicit HeaderTableCellCustom(const QString &titleText = QString()) { title = titleText; }

    // true: the title is drawn in the menu font size and lowered by the font-size index.
    bool shouldChangeTitleFont() const { return m_shouldChangeTitleFont; }
    void setShouldChangeTitleFont(bool value) { m_shouldChangeTitleFont = value; }
    // The title's font, over the whole title.
    void setCustomFont(const QFont &f) { font = f; }

    using TableHeaderCell::drawWithFrame;
    void drawWithFrame(QPainter *painter, const QRectF &frame, bool highlighted, QWidget *view) override;
    QRectF drawingRectForBounds(const QRectF &bounds, QWidget *view) const override;
    // The font-size index with the menu font size, else one point.
    double titleOffset() const override;

private:
    bool m_shouldChangeTitleFont = false;
};
