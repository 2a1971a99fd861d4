/*
 * Paints a label whose highlight is sized by its text rather than by the widget. The rectangles
 * all derive from drawnWidth(), so text, fill and frame stay aligned; a change to one offset must
 * be matched in the others. The frame is a full fill in the border colour that the background then
 * covers except at the rim.
 */
#include "ui/widgets/CustomHighlightCell.h"

#include <QFontMetricsF>
#include <QPainter>

#include "appearance/ColorDataBases.h"
#include "ui/theme/ThemeUtils.h"

namespace {

// The horizontal inset of a text cell's title inside its frame.
constexpr double kTitleInset = 2.0;

} // namespace

CustomHighlightCell::CustomHighlightCell(QWidget *parent) : QLabel(parent) {}

CustomHighlightCell::CustomHighlightCell(const QString &text, QWidget *parent) : QLabel(text, parent) {}

void CustomHighlightCell::setBordered(bool bordered)
{
    m_bordered = bordered;
    update();
}

void CustomHighlightCell::setBackgroundColor(const std::optional<QColor> &colour)
{
    m_backgroundColor = colour;
    update();
}

std::optional<QColor> CustomHighlightCell::borderColor() const
{
    // The theme colour is looked up on each call, not stored, so an unset border follows the
    // theme.
    return m_borderColor ? m_borderColor : ColorDataBases::colorBorderAndLine();
}

void CustomHighlightCell::setBorderColor(const std::optional<QColor> &colour)
{
    m_borderColor = colour;
    update();
}

double CustomHighlightCell::drawnWidth() const
{
    return QFontMetricsF(font()).horizontalAdvance(text()) + 5;
}

QRectF CustomHighlightCell::outerRect() const
{
    const double w = drawnWidth(), h = height();
    if (m_bordered && isBlueTheme())
        return QRectF(-0.5, 0, w, h);
    return QRectF(0, 0, w, h);
}

std::optional<QRectF> CustomHighlightCell::innerRect() const
{
    if (!m_bordered)
        return std::nullopt;
    const double w = drawnWidth(), h = height();
    // For a drawn size of 45 x 20 the outer fill spans x -0.5 to 44.5 and this one 1 to 43,
    // leaving a rim of 1.5 on all sides. The other themes leave 0.5 at the left and top and 1.5 at
    // the right and bottom.
    if (isBlueTheme())
        return QRectF(1, 1.5, w - 3, h - 3);
    return QRectF(0.5, 0.5, w - 2, h - 2);
}

QRectF CustomHighlightCell::titleRect() const
{
    const double x = m_bordered && isBlueTheme() ? -0.5 : 0.0;
    const double lineHeight = QFontMetricsF(font()).height();
    // A text 40 wide has a drawn width of 45 and gets 41 here, so it fits.
    return QRectF(x + kTitleInset, (height() - lineHeight) / 2, drawnWidth() - 2 * kTitleInset, lineHeight);
}

void CustomHighlightCell::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (m_bordered) {
        if (const auto frame = borderColor())
            p.fillRect(outerRect(), *frame);
        // innerRect() has a value whenever m_bordered is set, so it can be dereferenced here. With
        // no background the frame colour fills the whole highlight.
        if (m_backgroundColor)
            p.fillRect(*innerRect(), *m_backgroundColor);
    } else if (m_backgroundColor) {
        p.fillRect(outerRect(), *m_backgroundColor);
    }
    p.setFont(font());
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    p.drawText(titleRect(), int(Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine), text());
}
