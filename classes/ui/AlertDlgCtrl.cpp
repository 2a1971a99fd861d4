/*
 * Runs a message alert with OK and an optional Cancel button. The button handlers only note how
 * the dialog was closed and then close it; the delegate is told in windowWillClose. Each show
 * method resets both result fields before the window appears.
 */
#include "ui/AlertDlgCtrl.h"

#include <QLabel>
#include <QPushButton>

#include "ui/ModalLessShow_p.h"
#include "ui/ModalWindow.h"

AlertDlgCtrl::AlertDlgCtrl(const OptionalText &alertTitle, const OptionalText &alertMessage)
{
    if (alertTitle)
        m_title = *alertTitle;
    if (alertMessage)
        m_message = *alertMessage;
}

AlertDlgCtrl::AlertDlgCtrl(const OptionalText &alertTitle, const OptionalText &alertMessage,
                           const OptionalText &alertButtonOk)
    : AlertDlgCtrl(alertTitle, alertMessage)
{
    if (alertButtonOk)
        m_buttonOk = *alertButtonOk;
}

// The fourth argument chooses the overload by type: true lands here, while a number such as 7 goes
// to the constructor that stores a call id.
AlertDlgCtrl::AlertDlgCtrl(const OptionalText &alertTitle, const OptionalText &alertMessage,
                           const OptionalText &alertButtonOk, bool needColorBg)
    : AlertDlgCtrl(alertTitle, alertMessage, alertButtonOk)
{
    m_needSetColorBg = needColorBg;
}

AlertDlgCtrl::AlertDlgCtrl(const OptionalText &alertTitle, const OptionalText &alertMessage,
                           const OptionalText &alertButtonOk, int callId)
    : AlertDlgCtrl(alertTitle, alertMessage, alertButtonOk)
{
    m_callId = callId;
}

void AlertDlgCtrl::windowDidLoad()
{
    imgViewIcon()->setPixmap(m_icon);
    setWindowTitle(m_title);
    lblAlertMessage()->setText(m_message);
    m_btnCancel = addButton(QStringLiteral("Cancel"));
    m_btnCancel->setObjectName(QStringLiteral("btnCancel"));
    // Cancel is created and connected in either case and merely hidden when not wanted, so
    // m_btnCancel is valid after loading.
    m_btnCancel->setVisible(m_showsCancel);
    m_btnOk = addButton(m_buttonOk);
    m_btnOk->setObjectName(QStringLiteral("btnOk"));
    m_btnOk->setDefault(true);
    connect(m_btnOk, &QPushButton::clicked, this, &AlertDlgCtrl::actOk);
    connect(m_btnCancel, &QPushButton::clicked, this, &AlertDlgCtrl::actCancel);
    if (m_needSetColorBg)
        paintThemeColors({lblAlertMessage()});
    fitWindowToMessage();
    m_btnOk->setFocus();
}

void AlertDlgCtrl::actOk()
{
    m_buttonResult2 = ClosedByOk;
    close();
}

void AlertDlgCtrl::actCancel()
{
    m_buttonResult2 = ClosedByCancel;
    close();
}

void AlertDlgCtrl::clickCloseButton()
{
    m_buttonResult2 = ClosedByCloseButton;
    close();
}

void AlertDlgCtrl::windowWillClose()
{
    // Recorded before the delegate check, so the state is right even with no delegate.
    m_buttonResult = 1;
    if (!m_delegate)
        return;
    // Copies: a delegate may release the dialog in its first callback.
    AlertDelegate *delegate = m_delegate;
    const OptionalText tag = m_alertTag;
    // An id of -1 means none and picks the callback without an argument. This callback comes for
    // Cancel and the close button too; m_buttonResult2 tells the ways of closing apart.
    if (m_callId == -1)
        delegate->actOkClickedOnAlertDlgCtrl();
    else
        delegate->actOkClickedOnAlertDlgCtrl(m_callId);
    // Uses only the local copies, because the dialog may already be gone here.
    delegate->onCloseAlertWithTag(tag.value_or(QString()));
}

void AlertDlgCtrl::showAlertWindow(QWidget *parent)
{
    if (!ModalLessShow::onGuiThread(this))
        return;
    loadWindow();
    m_buttonResult = 2;
    // Starts as the close button result, so a close that passes through none of the three handlers
    // reads the same way.
    m_buttonResult2 = ClosedByCloseButton;
    setWindowModality(Qt::ApplicationModal);
    attachWindowAboveParent(this, parent);
    centerWindowOnWindow(this, parent);
    showModalWindowAboveParent(this, parent);
}

void AlertDlgCtrl::showAlertWindowWithTarget(QObject *target)
{
    auto *widget = qobject_cast<QWidget *>(target);
    showAlertWindow(widget ? widget->window() : nullptr);
}

void AlertDlgCtrl::showLessModelAlertWindow(QWidget *parent)
{
    if (!ModalLessShow::onGuiThread(this))
        return;
    loadWindow();
    m_buttonResult = 2;
    m_buttonResult2 = ClosedByCloseButton;
    m_parentWindow = parent;
    ModalLessShow::showFloating(this, parent);
}
