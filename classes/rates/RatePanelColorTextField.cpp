/*
 * A line edit that paints its own border over the base drawing and keeps its selection colours
 * legible through the palette. Each colour setter changes a copy of the palette, recomputes the
 * selected text's colour on it and only then installs it. Taking the focus informs the key
 * delegate, reapplies the selection colour and queues the selection of the whole text.
 */
#include "rates/RatePanelColorTextField.h"

#include <QPainter>
#include <QTimer>
#include <QWheelEvent>

#include "ui/kit/KeyLoopDelegate.h"
#include "ui/theme/TextContrast.h"

RatePanelColorTextField::RatePanelColorTextField(QWidget *parent)
    : QLineEdit(parent)
{
    // An all-zero rectangle, so the field starts hidden until a layout gives it a real frame.
    setFrame(QRect());
    // Qualified because this class's setFrame(QRect) hides the base overload, which turns off the
    // built-in frame.
    QLineEdit::setFrame(false);
}

void RatePanelColorTextField::setBordered(bool bordered)
{
    if (m_hasBorder == bordered)
        return;
    m_hasBorder = bordered;
    update();
}

void RatePanelColorTextField::setBorderColor(const QColor &color)
{
    if (color == m_borderColor)
        return;
    setBorderedColor(color);
    update();
}

void RatePanelColorTextField::setSelectedColor(const std::optional<QColor> &color)
{
    m_selectedColor = color;
    QPalette p = palette();
    if (color)
        p.setColor(QPalette::Highlight, *color);
    else
        p.setColor(QPalette::Highlight, QPalette().color(QPalette::Highlight));
    // Must follow the highlight change, since the text colour is chosen against the new highlight.
    makeSelectionReadable(p);
    setPalette(p);
}

void RatePanelColorTextField::setColors(const QColor &text, const QColor &background)
{
    QPalette p = palette();
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Base, background);
    makeSelectionReadable(p);
    setPalette(p);
    setAutoFillBackground(true);
}

void RatePanelColorTextField::makeSelectionReadable(QPalette &palette)
{
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        const QColor selected = palette.color(group, QPalette::Highlight);
        palette.setColor(group, QPalette::HighlightedText,
                         readableTextColor(selected, palette.color(group, QPalette::Text),
                                           palette.color(group, QPalette::HighlightedText)));
    }
}

void RatePanelColorTextField::setFrame(const QRect &frame)
{
    setGeometry(frame);
    // Only four zeros hide the field; an empty rectangle at x = 5 still counts as shown.
    setVisible(!(frame.x() == 0 && frame.y() == 0 && frame.width() == 0 && frame.height() == 0));
}

void RatePanelColorTextField::paintEvent(QPaintEvent *event)
{
    QLineEdit::paintEvent(event);
    if (!m_hasBorder)
        return;
    QPainter painter(this);
    painter.setPen(QPen(m_borderColor, 1));
    painter.setBrush(Qt::NoBrush);
    // Half a pixel inwards puts the 1-wide pen wholly inside the widget: a 60x20 field gets a
    // 59x19 rectangle starting at 0.5, 0.5.
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

void RatePanelColorTextField::focusInEvent(QFocusEvent *event)
{
    if (m_keyDelegate)
        m_keyDelegate->becomeFocus(this);
    QLineEdit::focusInEvent(event);
    setSelectedColor(m_selectedColor);
    // After the focus change has settled, as a click would otherwise place
    // the cursor over the selection.
    QTimer::singleShot(0, this, [this] {
        if (hasFocus())
            selectAll();
    });
}

void RatePanelColorTextField::wheelEvent(QWheelEvent *event)
{
    // The panel does not scroll under a lot field.
    event->accept();
    if (!m_scrollAction)
        return;
    // A standard wheel notch is 120 units, so 120 gives 1 line and -60 gives -0.5. A purely
    // horizontal scroll gives 0 and is not passed on.
    const double lines = event->angleDelta().y() / 120.0;
    if (lines != 0)
        m_scrollAction(lines);
}
