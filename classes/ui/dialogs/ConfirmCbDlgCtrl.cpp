/*
 * Drives the confirmation with a check box: the base class keeps the tick and the results, and
 * this class adds Cancel, the delegate calls and the modal show. OK is reported before the window
 * closes, with the state of the box; the closing callback with the tag follows from
 * windowWillClose, whichever button was used. A caller can also skip the delegate and read
 * buttonCbResult once the show returns.
 */
#include "ui/dialogs/ConfirmCbDlgCtrl.h"

#include <QPushButton>

ConfirmCbDlgCtrl::ConfirmCbDlgCtrl(const OptionalText &alertTitle, const OptionalText &alertMessage)
    : CheckBoxAlertBase(alertTitle, alertMessage)
{
}

ConfirmCbDlgCtrl::ConfirmCbDlgCtrl(const OptionalText &alertTitle, const OptionalText &alertMessage,
                                   const OptionalText &alertCbTitle)
    : ConfirmCbDlgCtrl(alertTitle, alertMessage)
{
    takeCbTitle(alertCbTitle);
}

// Each longer constructor delegates to a shorter one and then applies its own arguments, so a text
// given as nothing leaves the default already in place.
ConfirmCbDlgCtrl::ConfirmCbDlgCtrl(const OptionalText &alertTitle, const OptionalText &alertMessage,
                                   const OptionalText &alertCbTitle, const OptionalText &alertButtonOk,
                                   const OptionalText &alertButtonCancel)
    : ConfirmCbDlgCtrl(alertTitle, alertMessage, alertCbTitle)
{
    if (alertButtonOk)
        setLcAlertButtonOk(*alertButtonOk);
    takeText(m_buttonCancel, alertButtonCancel);
}

ConfirmCbDlgCtrl::ConfirmCbDlgCtrl(const OptionalText &alertTitle, const OptionalText &alertMessage,
                                   const OptionalText &alertCbTitle, const OptionalText &alertButtonOk,
                                   const OptionalText &alertButtonCancel, bool needColorBg)
    : ConfirmCbDlgCtrl(alertTitle, alertMessage, alertCbTitle, alertButtonOk, alertButtonCancel)
{
    setNeedSetColorBg(needColorBg);
}

ConfirmCbDlgCtrl::ConfirmCbDlgCtrl(const OptionalText &alertTitle, const OptionalText &alertMessage,
                                   const OptionalText &alertCbTitle, const OptionalText &alertButtonOk,
                                   const OptionalText &alertButtonCancel, bool needColorBg, int callId)
    : ConfirmCbDlgCtrl(alertTitle, alertMessage, alertCbTitle, alertButtonOk, alertButtonCancel, needColorBg)
{
    setLcAlertCallId(callId);
}

void ConfirmCbDlgCtrl::windowDidLoad()
{
    // The order matters: finishWindow needs both the check box and the OK button, and Cancel is
    // added before OK so that OK ends the row.
    showTextsInWindow();
    addRemainCheckBox();
    m_btnCancel = addNamedButton(m_buttonCancel, QStringLiteral("btnCancel"));
    connect(addOkButton(), &QPushButton::clicked, this, &ConfirmCbDlgCtrl::actOk);
    connect(m_btnCancel, &QPushButton::clicked, this, &ConfirmCbDlgCtrl::actCancel);
    finishWindow(true);
}

void ConfirmCbDlgCtrl::actOk()
{
    // Recorded before the callback, so a delegate that reads buttonCbResult sees the answer: 1
    // with the box ticked, 2 with it clear.
    recordOk();
    if (ConfirmCbDelegate *delegate = m_delegate)
        delegate->actOkClickedWithConfirmCbChecked(cbChecked());
    close();
}

void ConfirmCbDlgCtrl::actCancel()
{
    // Nothing to record: resetResults put ClosedWithoutOk in place before the show, and only OK
    // changes it.
    close();
}

void ConfirmCbDlgCtrl::clickCloseButton()
{
    recordClosedWithoutOk();
    close();
}

void ConfirmCbDlgCtrl::windowWillClose()
{
    recordClosed();
    if (ConfirmCbDelegate *delegate = m_delegate)
        delegate->onCloseConfirmCbWithTag(alertTag().value_or(QString()));
}

void ConfirmCbDlgCtrl::showAlertWindow(QWidget *parent)
{
    if (!prepareToShow())
        return;
    // Clears the previous answer but not the tick, which carries over to the next show.
    resetResults();
    runModalAbove(parent);
}

void ConfirmCbDlgCtrl::showAlertWindowWithTarget(QObject *target)
{
    showAlertWindow(windowOfTarget(target));
}
