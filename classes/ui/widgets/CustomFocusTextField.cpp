/*
 * Selects the whole text on focus and keeps the press that brings the focus, with its release,
 * away from QLineEdit.
 */
#include "ui/widgets/CustomFocusTextField.h"

#include <QFocusEvent>
#include <QMouseEvent>

CustomFocusTextField::CustomFocusTextField(QWidget *parent)
    : QLineEdit(parent)
{
}

void CustomFocusTextField::focusInEvent(QFocusEvent *e)
{
    QLineEdit::focusInEvent(e);
    selectAll();
}

void CustomFocusTextField::mousePressEvent(QMouseEvent *e)
{
    if (!hasFocus()) {
        // QLineEdit never saw this press, so mouseReleaseEvent() must hold back the matching
        // release once.
        m_swallowRelease = true;
        setFocus(Qt::MouseFocusReason);
        selectAll();
        e->accept();
        return;
    }
    QLineEdit::mousePressEvent(e);
}

void CustomFocusTextField::mouseReleaseEvent(QMouseEvent *e)
{
    if (m_swallowRelease) {
        m_swallowRelease = false;
        e->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(e);
}
