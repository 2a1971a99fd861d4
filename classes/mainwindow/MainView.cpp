/*
 * Paints a plain coloured widget and keeps it placed when its parent's size changes. The
 * constructor and each ParentChange event lead to watchSuperview, which puts an event filter on
 * the current parent. The filter turns the parent's Resize events into a new geometry through
 * autoresizedRect and resizeAxis. The move and resize events that follow emit frameChanged, so
 * listeners hear of automatic and explicit changes alike.
 */
#include "mainwindow/MainView.h"

#include <QEvent>
#include <QPainter>
#include <QResizeEvent>
#include <cmath>
#include "mainwindow/ChildMovableViewDelegate.h"

namespace {

// One axis of an autoresize: the change of the superview's length is shared
// among the flexible parts (leading margin, length, trailing margin) in
// proportion to their lengths (equally when they add up to nothing).
void resizeAxis(int &position, int &length, int oldParent, int newParent, bool leadingFlexible, bool lengthFlexible,
                bool trailingFlexible)
{
    const int delta = newParent - oldParent;
    const int flexibleParts = int(leadingFlexible) + int(lengthFlexible) + int(trailingFlexible);
    if (delta == 0 || flexibleParts == 0)
        return;
    const double leading = position;
    const double trailing = oldParent - position - length;
    // Position 10 and length 80 in a parent going from 100 to 200, both margins flexible: total is
    // 10 + 10 = 20 and moveBy is 100 * 10 / 20 = 50, so the view ends at 60 with its length of 80
    // and 60 left behind it.
    const double total = (leadingFlexible ? leading : 0) + (lengthFlexible ? length : 0)
        + (trailingFlexible ? trailing : 0);
    double moveBy = 0;
    double growBy = 0;
    if (total > 0) {
        moveBy = leadingFlexible ? delta * leading / total : 0;
        growBy = lengthFlexible ? delta * length / total : 0;
    } else {
        moveBy = leadingFlexible ? double(delta) / flexibleParts : 0;
        growBy = lengthFlexible ? double(delta) / flexibleParts : 0;
    }
    position += int(std::lround(moveBy));
    length += int(std::lround(growBy));
}

} // namespace

MainView::MainView(QWidget *parent)
    : QWidget(parent)
{
    // The parent handed to QWidget's constructor is set before this class's event() override can
    // be reached, so it has to be watched explicitly here.
    watchSuperview();
}

MainView::~MainView() = default;

void MainView::setBackgroundColor(const QColor &color)
{
    m_backgroundColor = color;
    // The attribute promises Qt that paintEvent covers all pixels, so a missing or translucent
    // colour must clear it, or stale pixels would show.
    setAttribute(Qt::WA_OpaquePaintEvent, color.isValid() && color.alpha() == 255);
    update();
}

void MainView::makeViewToSelected(bool selected)
{
    m_selected = selected;
    if (m_delegate)
        m_delegate->makeViewToSelected(selected);
}

std::unique_ptr<MainView> MainView::copy() const
{
    auto view = std::make_unique<MainView>();
    view->m_backgroundColor = m_backgroundColor;
    view->m_selected = m_selected;
    view->m_preState = m_preState;
    return view;
}

QRect MainView::autoresizedRect(const QRect &frame, quint64 mask, const QSize &oldSize, const QSize &newSize)
{
    int x = frame.x(), y = frame.y(), w = frame.width(), h = frame.height();
    resizeAxis(x, w, oldSize.width(), newSize.width(), mask & MinXMargin, mask & WidthSizable, mask & MaxXMargin);
    resizeAxis(y, h, oldSize.height(), newSize.height(), mask & MinYMargin, mask & HeightSizable, mask & MaxYMargin);
    return QRect(x, y, std::max(0, w), std::max(0, h));
}

void MainView::paintEvent(QPaintEvent *event)
{
    if (!m_backgroundColor.isValid())
        return;
    QPainter painter(this);
    painter.fillRect(event->rect(), m_backgroundColor);
}

void MainView::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    emit frameChanged();
}

void MainView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    emit frameChanged();
}

bool MainView::event(QEvent *event)
{
    if (event->type() == QEvent::ParentChange)
        watchSuperview();
    return QWidget::event(event);
}

bool MainView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_watchedSuperview && event->type() == QEvent::Resize) {
        const auto *resize = static_cast<QResizeEvent *>(event);
        // oldSize is invalid when the parent had no earlier size, which leaves no change to share
        // out.
        if (resize->oldSize().isValid() && m_autoresizingMask != NotSizable)
            setGeometry(autoresizedRect(geometry(), m_autoresizingMask, resize->oldSize(), resize->size()));
    }
    return QWidget::eventFilter(watched, event);
}

void MainView::watchSuperview()
{
    if (m_watchedSuperview == parentWidget())
        return;
    // The QPointer is null once the old parent is destroyed, so a dead parent is not touched.
    if (m_watchedSuperview)
        m_watchedSuperview->removeEventFilter(this);
    m_watchedSuperview = parentWidget();
    if (m_watchedSuperview)
        m_watchedSuperview->installEventFilter(this);
}
