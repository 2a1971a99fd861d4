/*
 * Runs the check-box alert from its texts to the answer its delegate receives. Showing it clears
 * the results of the previous run, then the OK button, the close button or the window system ends
 * it. Each of these paths records a result and reports one answer, and windowWillClose() adds the
 * closing call with the alert's tag.
 */
#include "ui/dialogs/AlertCbDlgCtrl.h"

#include <QPushButton>

#include "ui/kit/ModalLessShow_p.h"

AlertCbDlgCtrl::AlertCbDlgCtrl(const OptionalText &alertTitle, const OptionalText &alertMessage)
    : CheckBoxAlertBase(alertTitle, alertMessage)
{
}

AlertCbDlgCtrl::AlertCbDlgCtrl(const OptionalText &alertTitle, const OptionalText &alertMessage,
                               const OptionalText &alertButtonOk)
    : AlertCbDlgCtrl(alertTitle, alertMessage)
{
    // An absent caption leaves the default from the base class.
    if (alertButtonOk)
        setLcAlertButtonOk(*alertButtonOk);
}

AlertCbDlgCtrl::AlertCbDlgCtrl(const OptionalText &alertTitle, const OptionalText &alertMessage,
                               const OptionalText &alertButtonOk, bool needColorBg)
    : AlertCbDlgCtrl(alertTitle, alertMessage, alertButtonOk)
{
    setNeedSetColorBg(needColorBg);
}

AlertCbDlgCtrl::AlertCbDlgCtrl(const OptionalText &alertTitle, const OptionalText &alertMessage,
                               const OptionalText &alertButtonOk, bool needColorBg, int callId)
    : AlertCbDlgCtrl(alertTitle, alertMessage, alertButtonOk, needColorBg)
{
    setLcAlertCallId(callId);
}

void AlertCbDlgCtrl::windowDidLoad()
{
    showTextsInWindow();
    addRemainCheckBox();
    connect(addOkButton(), &QPushButton::clicked, this, &AlertCbDlgCtrl::actOk);
    finishWindow(false);
}

void AlertCbDlgCtrl::actOk()
{
    recordOk();
    // Set before close(), so that windowWillClose() does not report a second answer.
    m_answered = true;
    if (AlertCbDelegate *delegate = m_delegate)
        delegate->actOkClickedWithCbChecked(cbChecked());
    close();
}

// The delegate gets false even if the box is ticked, just as for OK with a clear box; only the
// recorded result tells the two apart.
void AlertCbDlgCtrl::clickCloseButton()
{
    recordClosedWithoutOk();
    m_answered = true;
    if (AlertCbDelegate *delegate = m_delegate)
        delegate->actOkClickedWithCbChecked(false);
    close();
}

void AlertCbDlgCtrl::windowWillClose()
{
    // Closed by the window system (title-bar button) rather than a button of
    // the dialog: the same as the close button.
    if (!m_answered) {
        recordClosedWithoutOk();
        if (m_delegate)
            m_delegate->actOkClickedWithCbChecked(false);
    }
    recordClosed();
    // The delegate is read again here, so one that was unset during the answer is not called.
    if (AlertCbDelegate *delegate = m_delegate)
        delegate->onCloseAlertCbWithTag(alertTag().value_or(QString()));
}

void AlertCbDlgCtrl::showAlertWindow(QWidget *parent)
{
    if (!prepareToShow())
        return;
    resetResults();
    // Without this, a second showing closed from the title bar would count as answered and the
    // delegate would get no answer.
    m_answered = false;
    runModalAbove(parent);
}

void AlertCbDlgCtrl::showAlertWindowWithTarget(QObject *target)
{
    // A target that is not a widget gives a null parent.
    showAlertWindow(windowOfTarget(target));
}

void AlertCbDlgCtrl::showLessModelAlertWindow(QWidget *parent)
{
    if (!prepareToShow())
        return;
    resetResults();
    m_answered = false;
    setParentWindow(parent);
    ModalLessShow::showFloating(this, parent);
}
