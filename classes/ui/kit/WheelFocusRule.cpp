#include "ui/kit/WheelFocusRule.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>

WheelFocusRule::WheelFocusRule(QObject *parent)
    : QObject(parent)
{
    qApp->installEventFilter(this);
}

WheelFocusRule::~WheelFocusRule()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

namespace {

bool picksUnderTheWheel(const QWidget *control)
{
    return qobject_cast<const QComboBox *>(control) || qobject_cast<const QAbstractSpinBox *>(control);
}

} // namespace

bool WheelFocusRule::eventFilter(QObject *watched, QEvent *event)
{
    if (!watched->isWidgetType())
        return false;
    auto *control = static_cast<QWidget *>(watched);
    switch (event->type()) {
    case QEvent::Polish:
        // The focus is handed out before the wheel event reaches any filter:
        // a control that took it from the wheel would always have it.
        if (picksUnderTheWheel(control) && control->focusPolicy() == Qt::WheelFocus)
            control->setFocusPolicy(Qt::StrongFocus);
        return false;
    case QEvent::Wheel:
        if (control->hasFocus() || !picksUnderTheWheel(control))
            return false;
        // Not handled by the control and not accepted: the application
        // passes it on to the control's parent, and so on up to the window.
        event->ignore();
        return true;
    default:
        return false;
    }
}
