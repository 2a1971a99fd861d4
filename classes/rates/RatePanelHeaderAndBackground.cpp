/*
 * Paints the two surfaces of a rate panel cell: the header band with the pair text and spread, and
 * the cell's face with up to three short texts. Both work alike: a fill, drawBevel for the edges,
 * then text at rectangles that flipped() turns from y-up layout coordinates into widget ones. Fill
 * and bevel colours are fetched again on each paint, so a repaint is enough for a new theme, while
 * the header's text colour is a stored value.
 */
#include "rates/RatePanelBackgroundView.h"
#include "rates/RatePanelHeaderView.h"

#include <QPainter>

#include "core/LocalizedText.h"
#include "rates/RatePanelGeometry.h"
#include "ui/theme/ColorDataBases.h"
#include "ui/design/DesignSettingData.h"

using ratepanel::colorOr;
using ratepanel::flipped;
using ratepanel::isZeroRect;

namespace {

// The bevel lines of both views, in layout coordinates (y up) of a view of
// height h: the shadow along the bottom and right edges, the highlight along
// the left and top edges of the inner rectangle.
void drawBevel(QPainter &painter, const QRectF &inner, double h, bool splitShadow)
{
    auto at = [h](double x, double y) { return QPointF(x, h - y); };
    // The rectangle comes in widget coordinates but is read as y-up. That works because callers
    // inset the view by the same pixel at top and bottom.
    const double x = inner.x(), y = inner.y(), right = inner.x() + inner.width(), top = inner.y() + inner.height();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(colorOr(ColorDataBases::ratePanelHeaderShadow(), QColor(0, 0, 0)), 1));
    if (splitShadow) {
        // In a view 100 wide, right is 99: this line ends at x 97 and the vertical one stands at x
        // 98, so they share no corner pixel.
        painter.drawLine(at(x, y + 1), at(right - 2, y + 1));
        painter.drawLine(at(right - 1, y + 1), at(right - 1, top - 1));
    } else {
        painter.drawPolyline(QPolygonF({at(x, y + 1), at(right - 1, y + 1), at(right - 1, top - 1)}));
    }
    painter.setPen(QPen(colorOr(ColorDataBases::ratePanelHeaderHightlight(), QColor(255, 255, 255)), 1));
    // It starts one unit above the shadow's row. In a view 40 high the shadow lies at screen y 38
    // and the highlight runs from 37 up to 1.
    painter.drawPolyline(QPolygonF({at(x, y + 2), at(x, top), at(right - 1, top)}));
}

QColor headerBackground()
{
    return colorOr(DesignSettingData::getDesignSettingData()->rate_headerBgColor(), QColor(20, 40, 70));
}

} // namespace

RatePanelHeaderView::RatePanelHeaderView(QWidget *parent)
    : QWidget(parent)
{
    // The band covers the whole view: nothing beneath is redrawn with it.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void RatePanelHeaderView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const double h = height();
    const QRectF bounds = rect();
    // The whole view gets the border colour first, and the inset fill leaves one pixel of it as
    // the frame. Opaque painting relies on this full cover.
    painter.fillRect(bounds, colorOr(ColorDataBases::ratePanelBorder(), QColor(0, 0, 0)));
    const QRectF inner = bounds.adjusted(1, 1, -1, -1);
    painter.fillRect(inner, headerBackground());
    drawBevel(painter, inner, h, false);
    // Cleared before the early return, so the flags describe this paint and not an earlier one.
    m_drewPair = false;
    m_drewSpread = false;
    if (!m_cpText)
        return;
    painter.setPen(m_textColor);
    painter.setFont(m_cpFont);
    // With h 24, a rectangle at y 4 and 14 high starts at screen y 24 - 4 - 14 = 6.
    m_cpLine.draw(painter, flipped(m_cpRect, h).topLeft(), *m_cpText);
    m_drewPair = true;
    if (!isZeroRect(m_spreadRect)) {
        painter.setFont(m_spreadFont);
        m_spreadLine.draw(painter, flipped(m_spreadRect, h).topLeft(), m_spreadRate);
        m_drewSpread = true;
    }
}

RatePanelBackgroundView::RatePanelBackgroundView(QWidget *parent)
    : QWidget(parent), m_lotLabel(localizedString(QStringLiteral("RatePanelViewCtr_Lot_Label")))
{
}

void RatePanelBackgroundView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const double h = height();
    // The outermost pixel is left unpainted here; the header view fills it with the border colour
    // instead.
    const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
    painter.fillRect(r, headerBackground());
    drawBevel(painter, r, h, true);
    m_drawnTexts = 0;
    if (!m_textFont)
        return;
    painter.setFont(*m_textFont);
    painter.setPen(colorOr(DesignSettingData::getDesignSettingData()->rate_headerTextColor(), QColor(255, 255, 255)));
    // Each text from its frame's top-left corner, unclipped.
    auto draw = [&](const QRectF &frame, const OptionalText &text, CachedTextLine &line) {
        if (isZeroRect(frame) || !text)
            return;
        line.draw(painter, flipped(frame, h).topLeft(), *text);
        ++m_drawnTexts;
    };
    draw(m_lotLabelFrame, m_lotLabel, m_lotLabelLine);
    draw(m_lotUnitFrame, m_lotUnit, m_lotUnitLine);
    draw(m_highLowChangeFrame, m_highLowChangeText, m_highLowChangeLine);
}

void RatePanelBackgroundView::redrawHighLowChange()
{
    if (isZeroRect(m_highLowChangeFrame) || !m_textFont)
        return;
    // One point more above and below, for glyphs that reach past the line.
    const QRectF line = flipped(m_highLowChangeFrame, height());
    // The band spans the full width because the text is drawn unclipped and may run past its
    // frame. toAlignedRect rounds outwards: 41.5 to 57.5 becomes 41 to 58.
    update(QRectF(0, line.top() - 1, width(), line.height() + 2).toAlignedRect());
}
