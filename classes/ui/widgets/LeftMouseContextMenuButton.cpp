/*
 * Turns a left press and release into the usual click followed by the menu, and a right press into
 * an immediate click. The press handler stores where the left button went down, and the release
 * handler uses that point up. The base class handles the release first, so slots called directly
 * by the click run before the menu opens.
 */
#include "ui/widgets/LeftMouseContextMenuButton.h"

#include <QMenu>
#include <QMouseEvent>

LeftMouseContextMenuButton::LeftMouseContextMenuButton(QWidget *parent)
    : QPushButton(parent)
{
}

LeftMouseContextMenuButton::LeftMouseContextMenuButton(const QString &text, QWidget *parent)
    : QPushButton(text, parent)
{
}

bool LeftMouseContextMenuButton::isContainMouseWithEvent(const QPointF &p) const
{
    return p.x() >= 0 && p.x() <= width() && p.y() >= 0 && p.y() <= height();
}

void LeftMouseContextMenuButton::mousePressEvent(QMouseEvent *e)
{
    if (e->button() == Qt::RightButton) {
        e->accept();
        // A right press while the left button is held drops the stored point, so the later left
        // release opens no menu.
        m_pressPoint.reset();
        if (isEnabled())
            emit clicked(isChecked());
        return;
    }
    QPushButton::mousePressEvent(e);
    if (e->button() == Qt::LeftButton) {
        m_pressPoint = e->position();
        // Kept in screen coordinates, which is what popup expects.
        m_pressGlobalPoint = e->globalPosition();
    }
}

void LeftMouseContextMenuButton::mouseReleaseEvent(QMouseEvent *e)
{
    QPushButton::mouseReleaseEvent(e);
    if (e->button() != Qt::LeftButton || !m_pressPoint)
        return;
    const QPointF press = *m_pressPoint;
    m_pressPoint.reset();
    // The usual click has run (or not, for a release outside); the menu opens
    // for the press wherever the pointer was let go.
    if (m_menu && isContainMouseWithEvent(press))
        m_menu->popup(m_pressGlobalPoint.toPoint());
}
