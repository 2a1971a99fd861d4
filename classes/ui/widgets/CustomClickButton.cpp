/*
 * Replaces QPushButton's handling of the left button so that a repeated click can be told from a
 * first one. A press or double click records its kind in m_clickCount, a move changes only the
 * pressed look, and the release decides whether click() is called. m_lastClick and
 * m_preventContinueToClick carry over between clicks.
 */
#include "ui/widgets/CustomClickButton.h"

#include <QApplication>
#include <QMouseEvent>
#include <QStyleHints>

CustomClickButton::CustomClickButton(const QString &text, QWidget *parent)
    : QPushButton(text, parent)
{
}

void CustomClickButton::resetLastClick()
{
    m_lastClick = QDateTime::currentDateTimeUtc();
}

// The time is renewed along with the flag because a repeated click gets as far as the flag only
// within the interval of m_lastClick. A single click clears the flag and is sent.
void CustomClickButton::resetStatus()
{
    m_lastClick = QDateTime::currentDateTimeUtc();
    m_preventContinueToClick = true;
}

void CustomClickButton::mousePressEvent(QMouseEvent *e)
{
    if (e->button() != Qt::LeftButton || !isEnabled()) {
        QPushButton::mousePressEvent(e);
        return;
    }
    m_clickCount = 1;
    m_isClickedMouseDown = true;
    setDown(true);
    e->accept();
}

// Qt delivers a double click as press, release, double click, release, so the first release has
// normally sent the action already.
void CustomClickButton::mouseDoubleClickEvent(QMouseEvent *e)
{
    if (e->button() != Qt::LeftButton || !isEnabled()) {
        QPushButton::mouseDoubleClickEvent(e);
        return;
    }
    m_clickCount = 2;
    m_isClickedMouseDown = true;
    setDown(true);
    e->accept();
}

void CustomClickButton::mouseMoveEvent(QMouseEvent *e)
{
    if (m_isClickedMouseDown) {
        setDown(hitButton(e->position().toPoint()));
        e->accept();
        return;
    }
    QPushButton::mouseMoveEvent(e);
}

void CustomClickButton::mouseReleaseEvent(QMouseEvent *e)
{
    if (!m_isClickedMouseDown || e->button() != Qt::LeftButton) {
        QPushButton::mouseReleaseEvent(e);
        return;
    }
    // Cleared before click(), so that an action which opens a dialog with its own event loop finds
    // the press finished.
    m_isClickedMouseDown = false;
    setDown(false);
    e->accept();
    if (!isEnabled() || !hitButton(e->position().toPoint()))
        return;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    if (m_clickCount <= 1) {
        // Stored before click(), so that a resetStatus() or resetLastClick() made by the action is
        // not overwritten.
        m_lastClick = now;
        m_preventContinueToClick = false;
        click();
        return;
    }
    const int interval = QApplication::styleHints()->mouseDoubleClickInterval();
    // With an interval of 400 ms, a repeat released 300 ms after the last accepted click goes on
    // and one after 500 ms is dropped.
    if (!m_lastClick.isValid() || m_lastClick.msecsTo(now) > interval)
        return;
    // A swallowed click renews the time too, so it counts as the start of the interval for the
    // next repeat.
    m_lastClick = now;
    if (m_preventContinueToClick) {
        m_preventContinueToClick = false;
        return;
    }
    click();
}
