/*
 * Turns left presses and a repeat timer into steps of a clamped value, and paints the two halves
 * in the theme's look. A press records its half, starts the timer and steps at once; the timer
 * then goes on stepping until a release or disabling ends the hold. Clicks and repeats both pass
 * through step(), which stores the value before it emits clicked(). Painting asks the theme
 * manager and the colour tables each time, so a repaint is enough to show a new theme.
 */
#include "ui/widgets/ArrowStepper.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <optional>

#include "appearance/ColorDataBases.h"
#include "ui/theme/RatePanelThemeManager.h"
#include "ui/theme/ThemeUtils.h"

namespace {
// The hold before the first repeat and between repeats, as buttons repeat.
constexpr int kRepeatDelayMs = 300;
// Held for one second, an arrow steps at the press, at 300 ms and then each 100 ms: about 9 steps.
constexpr int kRepeatIntervalMs = 100;

QColor colourOr(const OptionalColor &colour, const QColor &fallback)
{
    // A colour that is present but invalid counts as absent too.
    return colour && colour->isValid() ? *colour : fallback;
}

// The theme's image centred in the half (inset by a point), or a plain
// triangle when the resources hold no such image (a held half then shows
// filled, its arrow in the background colour).
void drawHalf(QPainter &painter, const QRectF &half, const QString &imageName, bool up, const QColor &ink,
              const std::optional<QColor> &heldFill)
{
    const QPixmap image = imageName.isEmpty() ? QPixmap() : bundleImageNamed(imageName);
    if (!image.isNull()) {
        // The size in logical units, so a high-density image is still centred correctly.
        const QSizeF size = image.deviceIndependentSize();
        const QPointF origin(half.x() + 1 + (half.width() - 2 - size.width()) * 0.5,
                             half.y() + 1 + (half.height() - 2 - size.height()) * 0.5);
        painter.drawPixmap(origin, image);
        // A held half gets no fill here, because its image name is already that of the pressed
        // form.
        return;
    }
    // Trims 28% from each side and 30% from top and bottom, leaving the triangle 44% of the width
    // and 40% of the height.
    const QRectF r = half.adjusted(half.width() * 0.28, half.height() * 0.3, -half.width() * 0.28,
                                   -half.height() * 0.3);
    // The half-unit inset keeps the fill off the border lines already drawn around the half.
    if (heldFill)
        painter.fillRect(half.adjusted(0.5, 0.5, -0.5, -0.5), *heldFill);
    ArrowStepper::drawArrow(painter, r, up, ink);
}
} // namespace

void ArrowStepper::drawArrow(QPainter &painter, const QRectF &box, bool up, const QColor &ink)
{
    QPolygonF arrow;
    if (up)
        arrow << QPointF(box.center().x(), box.top()) << box.bottomLeft() << box.bottomRight();
    else
        arrow << box.topLeft() << box.topRight() << QPointF(box.center().x(), box.bottom());
    // The painter belongs to the caller, so its pen, brush and hints are put back afterwards.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    painter.drawPolygon(arrow);
    painter.restore();
}

ArrowStepper::ArrowStepper(QWidget *parent)
    : QWidget(parent)
{
    // A click then leaves the keyboard focus where it was, for example in a text field beside the
    // arrows.
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    setMinimumWidth(11);
    m_repeat.setSingleShot(false);
    connect(&m_repeat, &QTimer::timeout, this, [this] { repeat(); });
}

void ArrowStepper::setValue(double value)
{
    // std::clamp needs a lower limit no greater than the upper one. While the limits cross, the
    // minimum wins: a minimum of 200 set while the maximum is still 100 gives 200.
    m_value = std::clamp(value, m_min, std::max(m_min, m_max));
}

void ArrowStepper::setMinValue(double value)
{
    m_min = value;
    // Brings the stored value inside the new limit without emitting clicked().
    setValue(m_value);
}

void ArrowStepper::setMaxValue(double value)
{
    m_max = value;
    setValue(m_value);
}

void ArrowStepper::clickUp()
{
    step(m_increment);
}

void ArrowStepper::clickDown()
{
    step(-m_increment);
}

void ArrowStepper::step(double delta)
{
    // Stored first, so a slot reads the new value. At a limit the value stays put but clicked() is
    // still emitted.
    setValue(m_value + delta);
    emit clicked();
}

QSize ArrowStepper::sizeHint() const
{
    return {15, 22};
}

ArrowStepper::Pressed ArrowStepper::halfAt(const QPointF &point) const
{
    if (!QRectF(rect()).contains(point))
        return None;
    // The middle line belongs to the lower half: at a height of 22, y = 10.9 is Up and y = 11 is
    // Down.
    return point.y() < height() * 0.5 ? Up : Down;
}

void ArrowStepper::setPressed(Pressed pressed)
{
    if (pressed == m_pressed)
        return;
    m_pressed = pressed;
    update();
}

void ArrowStepper::repeat()
{
    // A tick that finds nothing held, or the stepper disabled, ends the repeating without a step.
    if (m_pressed == None || !isEnabled()) {
        m_repeat.stop();
        return;
    }
    // The first tick came after the longer delay; from here on the shorter interval applies.
    m_repeat.setInterval(kRepeatIntervalMs);
    if (m_pressed == Up)
        clickUp();
    else
        clickDown();
}

void ArrowStepper::mousePressEvent(QMouseEvent *event)
{
    if (!isEnabled() || event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    event->accept();
    const Pressed half = halfAt(event->position());
    setPressed(half);
    if (half == None)
        return;
    // Started before the first step: if a slot of clicked() disables the stepper, changeEvent
    // finds the timer running and stops it.
    m_repeat.start(kRepeatDelayMs);
    if (half == Up)
        clickUp();
    else
        clickDown();
}

void ArrowStepper::mouseReleaseEvent(QMouseEvent *event)
{
    // The hold ends here and not when the pointer leaves the arrow, as moves are not followed: the
    // half first pressed goes on repeating.
    m_repeat.stop();
    setPressed(None);
    QWidget::mouseReleaseEvent(event);
}

void ArrowStepper::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::EnabledChange) {
        // Disabling in the middle of a hold has to end it here, since a disabled widget does not
        // handle the release. The field is set directly because the update below repaints anyway.
        if (!isEnabled()) {
            m_repeat.stop();
            m_pressed = None;
        }
        update();
    }
    QWidget::changeEvent(event);
}

void ArrowStepper::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintArrows(painter, rect(), isEnabled(), m_pressed);
}

void ArrowStepper::paintArrows(QPainter &painter, const QRectF &bounds, bool enabled, Pressed pressed)
{
    // Holding the pointer keeps this look alive through the painting even if a reset replaces the
    // shared one.
    const std::shared_ptr<const RatePanelThemeManager> theme = RatePanelThemeManager::getThemeManager();
    // Cleared for callers that pass a pressed half with a disabled stepper, so neither half is
    // drawn filled.
    if (!enabled)
        pressed = None;
    const QString up = !enabled ? theme->upStepperDisabled()
                       : pressed == Up ? theme->upStepperClicked()
                                       : theme->upStepper();
    const QString down = !enabled ? theme->downStepperDisabled()
                         : pressed == Down ? theme->downStepperClicked()
                                           : theme->downStepper();
    const QColor background = colourOr(enabled ? ColorDataBases::ratePanelTextFieldBackground()
                                               : ColorDataBases::ratePanelTextFieldBackgroundDisable(),
                                       QColor(255, 255, 255));
    const QColor border = colourOr(enabled ? ColorDataBases::ratePanelBorderComponent()
                                           : ColorDataBases::ratePanelBorderComponentDisable(),
                                   QColor(128, 128, 128));
    // Drawn arrows: the text colour, the border colour while pressed, and
    // the disabled border colour (dimmed) when disabled.
    QColor ink = colourOr(ColorDataBases::ratePanelTextFieldForground(), QColor(0, 0, 0));
    if (!enabled) {
        ink = border;
        ink.setAlphaF(ink.alphaF() * 0.6);
    }

    painter.save();
    // Half the pen's width of 0.5, so the outline stays inside the bounds.
    const QRectF r = bounds.adjusted(0.25, 0.25, -0.25, -0.25);
    painter.fillRect(r, background);
    painter.setPen(QPen(border, 0.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(r);
    const QRectF upHalf(r.x(), r.y(), r.width(), r.height() * 0.5);
    // The lower half takes what the upper one leaves: bounds 22 high give 21.5 inside and 10.75
    // for each half.
    const QRectF downHalf(r.x(), r.y() + r.height() * 0.5, r.width(), r.height() - r.height() * 0.5);
    painter.drawRect(upHalf);
    painter.drawRect(downHalf);
    // A held half without an image swaps its colours: the border colour fills it and the
    // background colour draws the arrow.
    const auto held = [&](Pressed half) { return pressed == half ? std::optional<QColor>(border) : std::nullopt; };
    drawHalf(painter, upHalf, up, true, pressed == Up ? background : ink, held(Up));
    drawHalf(painter, downHalf, down, false, pressed == Down ? background : ink, held(Down));
    painter.restore();
}
