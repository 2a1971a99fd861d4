/*
 * Runs an alert with a check box and reports the answer to a delegate. The show methods load the
 * window, reset the result fields and then display it; windowDidLoad fills the controls from the
 * stored texts. OK and the close button record a result, set m_answered, tell the delegate and
 * close, and windowWillClose sends the final tagged callback.
 */
#include "ui/AlertCbDlgCtrl.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "ui/ModalLessShow_p.h"
#include "ui/ModalWindow.h"

AlertCbDlgCtrl::AlertCbDlgCtrl(const OptionalText &alertTitle, const OptionalText &alertMessage)
{
    if (alertTitle)
        m_title = *alertTitle;
    if (alertMessage)
        m_message = *alertMessage;
}

AlertCbDlgCtrl::AlertCbDlgCtrl(const OptionalText &alertTitle, const OptionalText &alertMessage,
                               const OptionalText &alertButtonOk)
    : AlertCbDlgCtrl(alertTitle, alertMessage)
{
    if (alertButtonOk)
        m_buttonOk = *alertButtonOk;
}

AlertCbDlgCtrl::AlertCbDlgCtrl(const OptionalText &alertTitle, const OptionalText &alertMessage,
                               const OptionalText &alertButtonOk, bool needColorBg)
    : AlertCbDlgCtrl(alertTitle, alertMessage, alertButtonOk)
{
    m_needSetColorBg = needColorBg;
}

AlertCbDlgCtrl::AlertCbDlgCtrl(const OptionalText &alertTitle, const OptionalText &alertMessage,
                               const OptionalText &alertButtonOk, bool needColorBg, int callId)
    : AlertCbDlgCtrl(alertTitle, alertMessage, alertButtonOk, needColorBg)
{
    m_callId = callId;
}

void AlertCbDlgCtrl::windowDidLoad()
{
    imgViewIcon()->setPixmap(m_icon);
    setWindowTitle(m_title);
    lblAlertMessage()->setText(m_message);
    m_cbRemain = addCheckBox(m_cbTitle);
    m_cbRemain->setObjectName(QStringLiteral("cbRemain"));
    // Set before the signal is connected, so the initial state does not run the slot. The value
    // comes from m_cbChecked, which the show methods do not reset.
    m_cbRemain->setChecked(m_cbChecked);
    connect(m_cbRemain, &QCheckBox::toggled, this, &AlertCbDlgCtrl::actCbRemainClicked);
    m_btnOk = addButton(m_buttonOk);
    m_btnOk->setObjectName(QStringLiteral("btnOk"));
    m_btnOk->setDefault(true);
    connect(m_btnOk, &QPushButton::clicked, this, &AlertCbDlgCtrl::actOk);
    if (m_needSetColorBg)
        paintThemeColors({lblAlertMessage(), m_cbRemain});
    fitWindowToMessage();
    m_btnOk->setFocus();
}

void AlertCbDlgCtrl::actCbRemainClicked()
{
    m_cbChecked = m_cbRemain && m_cbRemain->isChecked();
}

void AlertCbDlgCtrl::actOk()
{
    // Result and m_answered are set before the callback, so the delegate can already read the
    // result, and windowWillClose does not report the answer a second time.
    m_buttonCbResult = m_cbChecked ? OkTicked : OkClear;
    m_answered = true;
    if (AlertCbDelegate *delegate = m_delegate)
        delegate->actOkClickedWithCbChecked(m_cbChecked);
    close();
}

void AlertCbDlgCtrl::clickCloseButton()
{
    m_buttonCbResult = ClosedWithoutOk;
    m_answered = true;
    // Reports false even when the box is ticked, since the tick counts only together with OK.
    // m_cbChecked itself keeps its value.
    if (AlertCbDelegate *delegate = m_delegate)
        delegate->actOkClickedWithCbChecked(false);
    close();
}

void AlertCbDlgCtrl::windowWillClose()
{
    // Closed by the window system (title-bar button) rather than a button of
    // the dialog: the same as the close button.
    if (!m_answered) {
        m_buttonCbResult = ClosedWithoutOk;
        if (m_delegate)
            m_delegate->actOkClickedWithCbChecked(false);
    }
    // Set before the callback, so a delegate asking alertResult sees 1, closed.
    m_alertResult = 1;
    if (AlertCbDelegate *delegate = m_delegate)
        delegate->onCloseAlertCbWithTag(m_alertTag.value_or(QString()));
}

void AlertCbDlgCtrl::showAlertWindow(QWidget *parent)
{
    if (!ModalLessShow::onGuiThread(this))
        return;
    loadWindow();
    // The previous answer is wiped on each showing; a stale m_answered would make windowWillClose
    // skip its report.
    m_alertResult = 2;
    m_answered = false;
    m_buttonCbResult = ClosedWithoutOk;
    setWindowModality(Qt::ApplicationModal);
    attachWindowAboveParent(this, parent);
    centerWindowOnWindow(this, parent);
    showModalWindowAboveParent(this, parent);
}

void AlertCbDlgCtrl::showAlertWindowWithTarget(QObject *target)
{
    // A target that is null or not a widget shows the alert without a parent.
    auto *widget = qobject_cast<QWidget *>(target);
    showAlertWindow(widget ? widget->window() : nullptr);
}

void AlertCbDlgCtrl::showLessModelAlertWindow(QWidget *parent)
{
    if (!ModalLessShow::onGuiThread(this))
        return;
    loadWindow();
    m_alertResult = 2;
    m_answered = false;
    m_buttonCbResult = ClosedWithoutOk;
    // Only the modeless form records the parent here; showAlertWindow leaves m_parentWindow
    // untouched.
    m_parentWindow = parent;
    ModalLessShow::showFloating(this, parent);
}
