/*
 * Takes an alert from its texts to the delegate's callbacks. A show has the window prepared,
 * resets both results and then opens it modally or modeless. The button handlers only record how
 * the window was closed and call close(); the report to the delegate is left to windowWillClose.
 */
#include "ui/dialogs/AlertDlgCtrl.h"

#include <QLabel>
#include <QPushButton>

#include "ui/kit/ModalLessShow_p.h"

AlertDlgCtrl::AlertDlgCtrl(const OptionalText &alertTitle, const OptionalText &alertMessage)
    : AlertDialogBase(alertTitle, alertMessage, QStringLiteral("OK"))
{
}

AlertDlgCtrl::AlertDlgCtrl(const OptionalText &alertTitle, const OptionalText &alertMessage,
                           const OptionalText &alertButtonOk)
    : AlertDlgCtrl(alertTitle, alertMessage)
{
    if (alertButtonOk)
        setLcAlertButtonOk(*alertButtonOk);
}

// The type of the fourth argument picks the overload: true or false lands here, while a plain 1
// becomes call id 1 and leaves the theme colours on.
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
    setLcAlertCallId(callId);
}

// Captions and the Cancel switch are read here once, so they must be set before the window is
// built; a later setter call does not reach the buttons.
void AlertDlgCtrl::windowDidLoad()
{
    showTextsInWindow();
    m_btnCancel = addNamedButton(QStringLiteral("Cancel"), QStringLiteral("btnCancel"));
    m_btnCancel->setVisible(m_showsCancel);
    m_btnOk = addNamedButton(lcAlertButtonOk(), QStringLiteral("btnOk"));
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
    m_buttonResult = 1;
    if (!m_delegate)
        return;
    // Copies: a delegate may release the dialog in its first callback.
    AlertDelegate *delegate = m_delegate;
    const OptionalText tag = m_alertTag;
    // With the default -1 the delegate gets the callback without an argument; with an id of 7 it
    // gets 7. The closing callback with the tag follows through the same pointer, so the delegate
    // must outlive the first call.
    const int callId = lcAlertCallId();
    if (callId == -1)
        delegate->actOkClickedOnAlertDlgCtrl();
    else
        delegate->actOkClickedOnAlertDlgCtrl(callId);
    delegate->onCloseAlertWithTag(tag.value_or(QString()));
}

void AlertDlgCtrl::showAlertWindow(QWidget *parent)
{
    if (!prepareToShow())
        return;
    // Reset only after the show is accepted, so a refused one leaves the earlier results readable.
    // A close that records nothing then reads as ClosedByCloseButton.
    m_buttonResult = 2;
    m_buttonResult2 = ClosedByCloseButton;
    runModalAbove(parent);
}

void AlertDlgCtrl::showAlertWindowWithTarget(QObject *target)
{
    showAlertWindow(windowOfTarget(target));
}

void AlertDlgCtrl::showLessModelAlertWindow(QWidget *parent)
{
    if (!prepareToShow())
        return;
    m_buttonResult = 2;
    m_buttonResult2 = ClosedByCloseButton;
    m_parentWindow = parent;
    ModalLessShow::showFloating(this, parent);
}
