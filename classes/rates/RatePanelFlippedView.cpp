#include "rates/RatePanelFlippedView.h"

#include <QPainter>
#include <QPaintEvent>

#include "ui/kit/RateFlashClock.h"
#include "rates/RatePanelGeometry.h"
#include "ui/theme/ColorDataBases.h"

RatePanelFlippedView::RatePanelFlippedView(QWidget *parent)
    : QWidget(parent)
{
    // It fills all it is asked to draw: the scroll area beneath is not
    // redrawn with it.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

RatePanelFlippedView::~RatePanelFlippedView()
{
    // The cells go first: their buttons stop their flashes on this view's
    // clock, which must still be there.
    qDeleteAll(findChildren<QWidget *>(Qt::FindDirectChildrenOnly));
}

RateFlashClock &RatePanelFlippedView::flashClock()
{
    if (!m_clock)
        m_clock = std::make_unique<RateFlashClock>([this](const QString &key) {
            const auto it = m_frames.constFind(key);
            if (it == m_frames.constEnd())
                return false;
            // Copied: the frame may start or stop flashes itself.
            const std::function<bool()> frame = *it;
            const bool goesOn = frame && frame();
            if (!goesOn)
                m_frames.remove(key);
            return goesOn;
        });
    return *m_clock;
}

void RatePanelFlippedView::startFlash(const QString &key, std::function<bool()> frame)
{
    m_frames.insert(key, std::move(frame));
    flashClock().start(key);
}

void RatePanelFlippedView::holdFlashTimer()
{
    flashClock().holdTimer();
}

void RatePanelFlippedView::releaseFlashTimer()
{
    flashClock().releaseTimer();
}

void RatePanelFlippedView::stopFlash(const QString &key)
{
    m_frames.remove(key);
    if (m_clock)
        m_clock->stop(key);
}

void RatePanelFlippedView::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    // Opaque, as the view promises.
    QColor empty = ratepanel::colorOr(ColorDataBases::ratePanelBorderEmpty(), QColor(40, 40, 40));
    empty.setAlpha(255);
    painter.fillRect(event->rect(), empty);
}
