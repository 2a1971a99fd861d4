/*
 * Runs a modal confirmation with a check box, OK and Cancel. showAlertWindow loads the window,
 * resets the results and displays it. OK reports the box state to the delegate and closes; the
 * other ways out skip that report, and windowWillClose sends the tagged callback that ends the
 * exchange.
 */
#include "ui/ConfirmCbDlgCtrl.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "ui/ModalLessShow_p.h"
#include "ui/ModalWindow.h"

ConfirmCbDlgCtrl::ConfirmCbDlgCtrl(const OptionalText &alertTitle, const OptionalText &alertMessage)
{
    if (alertTitle)
        m_title = *alertTitle;
    if (alertMessage)
        m_message = *alertMessage;
}

ConfirmCbDlgCtrl::ConfirmCbDlgCtrl(const OptionalText &alertTitle, const OptionalText &alertMessage,
                                   const OptionalText &alertCbTitle)
    : ConfirmCbDlgCtrl(alertTitle, alertMessage)
{
    if (alertCbTitle)
        m_cbTitle = *alertCbTitle;
}

// Each constructor delegates to the next shorter one and then adds its own arguments, so a null
// text here leaves the default caption in place.
ConfirmCbDlgCtrl::ConfirmCbDlgCtrl(const OptionalText &alertTitle, const OptionalText &alertMessage,
                                   const OptionalText &alertCbTitle, const OptionalText &alertButtonOk,
                                   const OptionalText &alertButtonCancel)
    : ConfirmCbDlgCtrl(alertTitle, alertMessage, alertCbTitle)
{
    if (alertButtonOk)
        m_buttonOk = *alertButtonOk;
    if (alertButtonCancel)
        m_buttonCancel = *alertButtonCancel;
}

ConfirmCbDlgCtrl::ConfirmCbDlgCtrl(const OptionalText &alertTitle, const OptionalText &alertMessage,
                                   const OptionalText &alertCbTitle, const OptionalText &alertButtonOk,
                                   const OptionalText &alertButtonCancel, bool needColorBg)
    : ConfirmCbDlgCtrl(alertTitle, alertMessage, alertCbTitle, alertButtonOk, alertButtonCancel)
{
    m_needSetColorBg = needColorBg;
}

ConfirmCbDlgCtrl::ConfirmCbDlgCtrl(const OptionalText &alertTitle, const OptionalText &alertMessage,
                                   const OptionalText &alertCbTitle, const OptionalText &alertButtonOk,
                                   const OptionalText &alertButtonCancel, bool needColorBg, int callId)
    : ConfirmCbDlgCtrl(alertTitle, alertMessage, alertCbTitle, alertButtonOk, alertButtonCancel, needColorBg)
{
    m_callId = callId;
}

void ConfirmCbDlgCtrl::windowDidLoad()
{
    imgViewIcon()->setPixmap(m_icon);
    setWindowTitle(m_title);
    lblAlertMessage()->setText(m_message);
    m_cbRemain = addCheckBox(m_cbTitle);
    m_cbRemain->setObjectName(QStringLiteral("cbRemain"));
    // Restores the last known tick before the signal is connected, so the slot does not run for
    // it. The tick survives from one showing to the next.
    m_cbRemain->setChecked(m_cbChecked);
    connect(m_cbRemain, &QCheckBox::toggled, this, &ConfirmCbDlgCtrl::actCbRemainClicked);
    m_btnCancel = addButton(m_buttonCancel);
    m_btnCancel->setObjectName(QStringLiteral("btnCancel"));
    m_btnOk = addButton(m_buttonOk);
    m_btnOk->setObjectName(QStringLiteral("btnOk"));
    m_btnOk->setDefault(true);
    connect(m_btnOk, &QPushButton::clicked, this, &ConfirmCbDlgCtrl::actOk);
    connect(m_btnCancel, &QPushButton::clicked, this, &ConfirmCbDlgCtrl::actCancel);
    if (m_needSetColorBg)
        paintThemeColors({lblAlertMessage(), m_cbRemain});
    setIconCentredVertically(true);
    fitWindowToMessage();
    m_btnOk->setFocus();
}

void ConfirmCbDlgCtrl::actCbRemainClicked()
{
    // Keeps the state in a member, which actOk reads instead of the widget.
    m_cbChecked = m_cbRemain && m_cbRemain->isChecked();
}

void ConfirmCbDlgCtrl::actOk()
{
    // The result is stored before the callback, so a delegate that reads buttonCbResult there gets
    // this answer: 1 with the box ticked, 2 with it clear.
    m_buttonCbResult = m_cbChecked ? OkTicked : OkClear;
    if (ConfirmCbDelegate *delegate = m_delegate)
        delegate->actOkClickedWithConfirmCbChecked(m_cbChecked);
    close();
}

void ConfirmCbDlgCtrl::actCancel()
{
    // Sets no result of its own: it relies on showAlertWindow having stored ClosedWithoutOk, so
    // that value must be reset before each showing.
    close();
}

void ConfirmCbDlgCtrl::clickCloseButton()
{
    m_buttonCbResult = ClosedWithoutOk;
    close();
}

void ConfirmCbDlgCtrl::windowWillClose()
{
    // Marks the dialog closed before the delegate hears of it.
    m_alertResult = 1;
    if (ConfirmCbDelegate *delegate = m_delegate)
        delegate->onCloseConfirmCbWithTag(m_alertTag.value_or(QString()));
}

void ConfirmCbDlgCtrl::showAlertWindow(QWidget *parent)
{
    // Off the GUI thread nothing is shown and the results keep their earlier values.
    if (!ModalLessShow::onGuiThread(this))
        return;
    loadWindow();
    m_alertResult = 2;
    m_buttonCbResult = ClosedWithoutOk;
    setWindowModality(Qt::ApplicationModal);
    attachWindowAboveParent(this, parent);
    centerWindowOnWindow(this, parent);
    showModalWindowAboveParent(this, parent);
}

void ConfirmCbDlgCtrl::showAlertWindowWithTarget(QObject *target)
{
    // A widget target is replaced by its top-level window; anything else gives no parent.
    auto *widget = qobject_cast<QWidget *>(target);
    showAlertWindow(widget ? widget->window() : nullptr);
}
