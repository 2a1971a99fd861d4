/*
 * Runs the stored action on a press of any mouse button, after QLabel has handled the press,
 * provided the target still exists.
 */
#include "settlement/common/NSCustomTextField.h"

#include <QMouseEvent>

NSCustomTextField::NSCustomTextField(QWidget *parent)
    : QLabel(parent)
{
    // Keeps markup in a label's text from being rendered as rich text.
    setTextFormat(Qt::PlainText);
}

void NSCustomTextField::setTarget(QObject *target, std::function<void()> action)
{
    m_target = target;
    m_action = std::move(action);
}

void NSCustomTextField::mousePressEvent(QMouseEvent *event)
{
    QLabel::mousePressEvent(event);
    if (m_target && m_action)
        m_action();
}
