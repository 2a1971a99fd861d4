/*
 * Holds the texts shared by the alert dialogs and the steps for showing them: prepareToShow()
 * loads the window, then runModalAbove() places and runs it.
 */
#include "ui/dialogs/AlertDialogBase.h"

#include <QLabel>
#include <QPushButton>

#include "ui/kit/ModalLessShow_p.h"
#include "ui/kit/ModalWindow.h"

AlertDialogBase::AlertDialogBase(const OptionalText &alertTitle, const OptionalText &alertMessage,
                                 const QString &defaultButtonOk)
    : m_buttonOk(defaultButtonOk)
{
    takeText(m_title, alertTitle);
    takeText(m_message, alertMessage);
}

// An absent text keeps the field's present value, while a given but empty one replaces it.
void AlertDialogBase::takeText(QString &field, const OptionalText &given)
{
    if (given)
        field = *given;
}

void AlertDialogBase::showTextsInWindow()
{
    imgViewIcon()->setPixmap(imgIcon());
    setWindowTitle(m_title);
    lblAlertMessage()->setText(m_message);
}

QPushButton *AlertDialogBase::addNamedButton(const QString &caption, const QString &objectName)
{
    QPushButton *button = addButton(caption);
    button->setObjectName(objectName);
    return button;
}

bool AlertDialogBase::prepareToShow()
{
    // On a failed thread check the window is not even loaded, and callers must stop.
    if (!ModalLessShow::onGuiThread(this))
        return false;
    loadWindow();
    return true;
}

void AlertDialogBase::runModalAbove(QWidget *parent)
{
    // Qt applies modality when a window is shown, so it is set first.
    setWindowModality(Qt::ApplicationModal);
    attachWindowAboveParent(this, parent);
    centerWindowOnWindow(this, parent);
    showModalWindowAboveParent(this, parent);
}

QWidget *AlertDialogBase::windowOfTarget(QObject *target)
{
    auto *widget = qobject_cast<QWidget *>(target);
    return widget ? widget->window() : nullptr;
}
