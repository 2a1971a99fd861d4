/*
 * Keeps a child widget of the host framed around the focused target. Focus changes anywhere in the
 * application choose the target in follow(), while the event filter on the targets and their
 * ancestors calls place() again when position, size, visibility or enabled state changes. place()
 * alone decides whether the ring shows, and paintEvent() draws it along the widget's own edge.
 */
#include "ui/kit/FocusRing.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QPainter>

FocusRing::FocusRing(QWidget *host)
    : QWidget(host)
{
    setObjectName(QStringLiteral("focusRing"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) { follow(now); });
}

void FocusRing::setTargets(const QList<QWidget *> &targets)
{
    // The old filters go first; a widget deleted in the meantime reads as null through its
    // QPointer.
    for (const QPointer<QWidget> &old : std::as_const(m_watched)) {
        if (old)
            old->removeEventFilter(this);
    }
    m_targets.clear();
    m_watched.clear();
    // A control also moves when a box it sits in moves.
    for (QWidget *w : targets) {
        m_targets.append(w);
        for (QWidget *step = w; step && step != parentWidget(); step = step->parentWidget()) {
            if (!m_watched.contains(step)) {
                m_watched.append(step);
                step->installEventFilter(this);
            }
        }
    }
    follow(QApplication::focusWidget());
}

void FocusRing::setColor(const QColor &color)
{
    m_color = color;
    update();
}

void FocusRing::follow(QWidget *focused)
{
    QWidget *found = nullptr;
    for (const QPointer<QWidget> &w : std::as_const(m_targets)) {
        if (w && w == focused)
            found = w;
    }
    m_target = found;
    place();
}

void FocusRing::place()
{
    QWidget *host = parentWidget();
    if (!m_target || !host || !m_target->isVisibleTo(host) || !m_target->isEnabled() || !m_target->hasFocus()) {
        hide();
        return;
    }
    // 3 + 2 = 5 on each side: a control at (20, 30) of 100 x 24 gets a ring at (15, 25) of 110 x
    // 34.
    const int outset = kMargin + kWidth;
    QSize size = m_target->size();
    // A check box is often laid out wider than its box and title.
    if (qobject_cast<QCheckBox *>(m_target))
        size.setWidth(std::min(size.width(), m_target->sizeHint().width()));
    const QRect frame(m_target->mapTo(host, QPoint(0, 0)), size);
    setGeometry(frame.adjusted(-outset, -outset, outset, outset));
    show();
    // Siblings created or raised later would otherwise cover the ring.
    raise();
    update();
}

bool FocusRing::eventFilter(QObject *watched, QEvent *event)
{
    if (m_target) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::EnabledChange:
            place();
            break;
        case QEvent::FocusOut:
            if (watched == m_target)
                place();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FocusRing::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(m_color, kWidth);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // The pen is centred on its path, so the path lies 1 inside the edge; on the edge itself, the
    // outer half of the line would be clipped.
    const qreal inset = kWidth / 2.0;
    painter.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), 4, 4);
}
