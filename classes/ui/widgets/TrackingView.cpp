/*
 * Paints a price background driven by two independent single-shot timers. doFlash starts the flash
 * timer, whose ticks advance the alpha animation until it ends and the delegate is told; each
 * repaint mixes the rise or fall colour with the plain one. The second timer walks a step table
 * that shrinks the hover frame and lets it grow back. Pointer events set the highlight flag, which
 * both the frame and click reporting depend on.
 */
#include "ui/widgets/TrackingView.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QThread>
#include <cmath>
#include "appearance/ColorDataBases.h"
#include "ui/design/DesignSettingData.h"
#include "ui/theme/RatePanelThemeManager.h"

namespace {

// Eighths of the full shrink, one entry per step from 0 to kAfterOrderLastStep. Entries missing
// after a change of that constant would be filled with zeros.
constexpr int kAfterOrderSteps[TrackingView::kAfterOrderLastStep + 1] = {0, 1, 2, 3, 4, 5, 6, 7, 8,
                                                                         7, 6, 5, 4, 3, 2, 1, 0};

// Runs fn on the view's thread (the main thread) without waiting.
template <class F>
void onViewThread(QObject *view, F &&fn)
{
    // A queued call is dropped once the view is destroyed, which the lambdas capturing this rely
    // on.
    if (QThread::currentThread() == view->thread())
        fn();
    else
        QMetaObject::invokeMethod(view, std::forward<F>(fn), Qt::QueuedConnection);
}

} // namespace

TrackingView::TrackingView(QWidget *parent)
    : QWidget(parent), m_animation(RatePanelThemeManager::getThemeManager()->bgAnimationFrame())
{
    // Read once here; changeColorSetting does not reload the highlight colour.
    m_highlightColor = ColorDataBases::sflashTargetColorTheme().value_or(QColor());
    m_tickTimer.setSingleShot(true);
    m_tickTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_tickTimer, &QTimer::timeout, this, &TrackingView::doAnimation);
    m_afterOrderTimer.setSingleShot(true);
    m_afterOrderTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_afterOrderTimer, &QTimer::timeout, this, &TrackingView::doAnimAfterOrderOnMainThread);
    setAttribute(Qt::WA_Hover);
    changeColorSetting();
}

TrackingView::~TrackingView() = default;

void TrackingView::changeColorSetting()
{
    const auto set = DesignSettingData::getDesignSettingData();
    // A colour missing from the settings becomes an invalid QColor.
    m_colorRed = set->streamming_increaseValueBgColor().value_or(QColor());
    m_colorBlue = set->streamming_decreaseValueBgColor().value_or(QColor());
    m_priceBackground = set->streamming_generalBgColor().value_or(QColor());
    update();
}

// Stops both timers, so a new flash also ends a running after-order shrink and puts the frame back
// to full size.
void TrackingView::cancelPendingCalls()
{
    m_tickTimer.stop();
    m_afterOrderTimer.stop();
    m_animCount = 0;
    m_shrinkRate = 0;
}

void TrackingView::doFlash(bool rise)
{
    if (m_disable)
        return;
    m_isRaise = rise;
    m_animation.blink();
    onViewThread(this, [this] {
        cancelPendingCalls();
        // The tick count and the clock must both restart before scheduleNextTick, which works out
        // the delay from them.
        m_ticksDone = 0;
        m_flashClock.start();
        scheduleNextTick();
        update();
    });
}

void TrackingView::scheduleNextTick()
{
    // Ticks are timed from the flash start, so delays do not add up. The first is due at 63 ms and
    // the second at 125; if the first is handled at 70, the timer waits 55. An overdue tick gets a
    // delay of 0.
    const qint64 due = std::llround(kFlashTickSeconds * 1000.0 * (m_ticksDone + 1));
    const qint64 elapsed = m_flashClock.isValid() ? m_flashClock.elapsed() : 0;
    m_tickTimer.start(int(std::max<qint64>(0, due - elapsed)));
}

void TrackingView::doAnimation()
{
    ++m_ticksDone;
    if (!m_animation.processAnimation()) {
        m_tickTimer.stop();
        if (m_delegate)
            m_delegate->flashViewFinishedAnimating(this);
        return;
    }
    scheduleNextTick();
    update();
}

void TrackingView::stopFlash()
{
    m_animation.stop();
    update();
}

// A call during a running shrink goes on from the current step, because the counter is not reset.
void TrackingView::doAnimAfterOrder()
{
    onViewThread(this, [this] { doAnimAfterOrderOnMainThread(); });
}

void TrackingView::doAnimAfterOrderOnMainThread()
{
    // Step 0 gives 0, step 8 gives 1.0 and step 16 gives 0 again, after which the counter is reset
    // for the next order.
    m_shrinkRate = kAfterOrderSteps[std::clamp(m_animCount, 0, kAfterOrderLastStep)] * 0.125;
    if (m_animCount < kAfterOrderLastStep) {
        ++m_animCount;
        m_afterOrderTimer.start(1);
    } else {
        m_afterOrderTimer.stop();
        m_animCount = 0;
        m_shrinkRate = 0;
    }
    update();
}

// Also stores the result, which targetColor() then returns.
QColor TrackingView::currentBackgroundColor()
{
    if (!m_animation.isAnimating())
        m_targetColor = m_priceBackground;
    else
        m_targetColor = AlphaAnimation::makeCompositeColorFromColor(m_isRaise ? m_colorRed : m_colorBlue,
                                                                    m_priceBackground, m_animation.getAlphaOfColor());
    return m_targetColor;
}

QRectF TrackingView::highlightFrameRect() const
{
    const QRectF b = rect();
    const double s = m_shrinkRate;
    // The inset of 1 keeps the 2-point pen inside the view. A view of 100 by 40 gives 98 by 38 at
    // (1, 1), and at full shrink 94 by 34 at (3, 3).
    return QRectF(b.x() + 2 * s + 1, b.y() + 2 * s + 1, b.width() - 4 * s - 2, b.height() - 4 * s - 2);
}

void TrackingView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), currentBackgroundColor());
    if (m_isHighlighted) {
        QPen pen(m_highlightColor);
        pen.setWidthF(2.0);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(highlightFrameRect());
    }
}

void TrackingView::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    if (m_disable)
        return;
    m_isHighlighted = true;
    update();
}

void TrackingView::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    if (m_disable)
        return;
    m_isHighlighted = false;
    update();
}

void TrackingView::mouseReleaseEvent(QMouseEvent *event)
{
    QWidget::mouseReleaseEvent(event);
    if (m_disable || !m_isHighlighted || event->button() != Qt::LeftButton)
        return;
    // A press dragged out of the view and released there is no click.
    if (!rect().contains(event->position().toPoint()))
        return;
    // Both overloads are called for each click, so a delegate that overrides both hears of it
    // twice.
    if (m_delegate) {
        m_delegate->mouseLeftClick();
        m_delegate->mouseLeftClick(this);
    }
}
