#pragma once
// A text cell that centres its text vertically: the rectangle it draws (and
// edits) in keeps the text's own height, with the spare height split above
// and below. Any thread (geometry only).
#include <QRectF>

class RatePanelVerticalCenteredTextFieldCell
{
public:
    // The rectangle for the bounds and the height the text needs; while an
    // edit or a selection is being set up the bounds stay as they are.
    QRectF drawingRectForBounds(const QRectF &bounds, double textHeight) const
    {
        if (m_isEditingOrSelecting)
            return bounds;
        return centredRect(bounds, textHeight);
    }
    // The edit opens exactly where the text is drawn.
    QRectF editingRect(const QRectF &frame, double textHeight)
    {
        const QRectF centred = centredRect(frame, textHeight);
        m_isEditingOrSelecting = true;
        const QRectF result = drawingRectForBounds(centred, textHeight);
        m_isEditingOrSelecting = false;
        return result;
    }
    bool isEditingOrSelecting() const { return m_isEditingOrSelecting; }

    static QRectF centredRect(const QRectF &bounds, double textHeight)
    {
        QRectF r = bounds;
        const double d = r.height() - textHeight;
        if (d > 0) {
            r.setHeight(r.height() - d);
            r.moveTop(r.top() + d * 0.5);
        }
        return r;
    }

private:
    bool m_isEditingOrSelecting = false;
};
