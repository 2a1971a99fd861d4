/*
 * Asks an OK or Cancel question and reports the answer through the delegate. The buttons and
 * Escape store the answer and close the window; windowWillClose then turns it into one callback.
 * When both tooltips are present, the dialog also listens for changes of the tooltip setting from
 * the building of its window until its destruction, and updates its buttons while open.
 */
#include "ui/dialogs/ConfirmDlgCtrl.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QThread>
#include <QWindow>

#include "platform/NotificationCenter.h"
#include "ui/kit/TooltipSetting.h"

ConfirmDlgCtrl::ConfirmDlgCtrl(const OptionalText &alertTitle, const OptionalText &alertMessage,
                               const OptionalText &alertButtonOk, const OptionalText &alertButtonCancel)
    : AlertDialogBase(alertTitle, alertMessage, QStringLiteral("Ok"))
{
    if (alertButtonOk)
        setLcAlertButtonOk(*alertButtonOk);
    takeText(m_buttonCancel, alertButtonCancel);
}

ConfirmDlgCtrl::ConfirmDlgCtrl(const OptionalText &alertTitle, const OptionalText &alertMessage,
                               const OptionalText &alertButtonOk, const OptionalText &alertButtonCancel,
                               const OptionalText &alertTooltipOk, const OptionalText &alertTooltipCancel)
    : ConfirmDlgCtrl(alertTitle, alertMessage, alertButtonOk, alertButtonCancel)
{
    // Checked first, so that a tooltip given as nothing does not overwrite the field's default.
    if (alertTooltipOk)
        m_tooltipOk = alertTooltipOk;
    if (alertTooltipCancel)
        m_tooltipCancel = alertTooltipCancel;
}

ConfirmDlgCtrl::ConfirmDlgCtrl(const OptionalText &alertTitle, const OptionalText &alertMessage,
                               const OptionalText &alertButtonOk, const OptionalText &alertButtonCancel,
                               const OptionalText &alertTooltipOk, const OptionalText &alertTooltipCancel, int callId)
    : ConfirmDlgCtrl(alertTitle, alertMessage, alertButtonOk, alertButtonCancel, alertTooltipOk, alertTooltipCancel)
{
    setLcAlertCallId(callId);
}

ConfirmDlgCtrl::~ConfirmDlgCtrl()
{
    // The observer is registered under this pointer, so it has to be withdrawn before the object
    // goes. The flag skips this for dialogs that never registered.
    if (m_observingTooltips)
        platform::NotificationCenter::defaultCenter().removeObserver(this);
}

void ConfirmDlgCtrl::windowDidLoad()
{
    showTextsInWindow();
    m_btnCancel = addNamedButton(m_buttonCancel, QStringLiteral("btnCancel"));
    m_btnOK = addNamedButton(lcAlertButtonOk(), QStringLiteral("btnOK"));
    connect(m_btnOK, &QPushButton::clicked, this, &ConfirmDlgCtrl::actOk);
    connect(m_btnCancel, &QPushButton::clicked, this, &ConfirmDlgCtrl::actCancel);
    paintThemeColors({lblAlertMessage()});

    // Both tooltips are needed; with only one present the dialog neither shows it nor observes the
    // setting.
    if (m_tooltipOk && m_tooltipCancel) {
        m_observingTooltips = true;
        QPointer<ConfirmDlgCtrl> self(this);
        platform::NotificationCenter::defaultCenter().addObserver(
            this, TooltipSetting::kChangeTooltipNotification, [self](const platform::Notification &) {
                // The menu posts on the GUI thread; anything else is moved there.
                if (!self)
                    return;
                // Runs directly on the dialog's own thread and is queued to it from another one.
                // The pointer is tested again inside, because the dialog may be deleted before a
                // queued call runs.
                QMetaObject::invokeMethod(self.data(), [self] { if (self) self->changeToolTip(); },
                                          QThread::currentThread() == self->thread() ? Qt::DirectConnection
                                                                                     : Qt::QueuedConnection);
            });
        // The notification only tells of later changes, so the present setting is applied once
        // here.
        changeToolTip();
    }

    fitWindowToMessage();

    // An explicit choice of OK or Cancel wins; any other value leaves it to btnDefaultFocus. The
    // same button becomes default and gets the focus, so the two cannot point at different
    // answers.
    QPushButton *focus = m_firstFocusControl == FocusOk ? m_btnOK
        : m_firstFocusControl == FocusCancel            ? m_btnCancel
                                                        : btnDefaultFocus();
    focus->setDefault(true);
    focus->setFocus();
}

void ConfirmDlgCtrl::changeToolTip()
{
    // Cancel is created before OK, so once the OK button exists both pointers can be used.
    if (!m_btnOK)
        return;
    if (TooltipSetting::isShowTooltip()) {
        m_btnOK->setToolTip(m_tooltipOk.value_or(QString()));
        m_btnCancel->setToolTip(m_tooltipCancel.value_or(QString()));
    } else {
        // An empty text removes a tooltip, so turning the setting off also clears those set
        // earlier.
        m_btnOK->setToolTip(QString());
        m_btnCancel->setToolTip(QString());
    }
}

void ConfirmDlgCtrl::actOk()
{
    m_buttonResult = AnsweredOk;
    close();
}

void ConfirmDlgCtrl::actCancel()
{
    m_buttonResult = AnsweredCancel;
    close();
}

void ConfirmDlgCtrl::escapePressed()
{
    actCancel();
}

void ConfirmDlgCtrl::windowWillClose()
{
    // Detaches the native window from its parent before the delegate is told. The handle is null
    // when no native window was created.
    if (QWindow *handle = windowHandle())
        handle->setTransientParent(nullptr);
    ConfirmDelegate *delegate = m_delegate;
    if (!delegate)
        return;
    const int callId = lcAlertCallId();
    // A close without an answer matches neither branch, and the delegate hears nothing. The call
    // id is read beforehand and no member is touched after a callback. With id 3, Cancel calls the
    // overload taking 3; with -1, the one without an argument.
    if (m_buttonResult == AnsweredCancel) {
        if (callId == -1)
            delegate->actCancelClickedOnConfirmDlgCtrl();
        else
            delegate->actCancelClickedOnConfirmDlgCtrl(callId);
    } else if (m_buttonResult == AnsweredOk) {
        if (callId == -1)
            delegate->actOkClickedOnConfirmDlgCtrl();
        else
            delegate->actOkClickedOnConfirmDlgCtrl(callId);
    }
}

void ConfirmDlgCtrl::showConfirmWindow(QWidget *parent)
{
    if (!prepareToShow())
        return;
    // Without this reset, a dialog shown again and closed unanswered would report its previous
    // answer.
    m_buttonResult = NotAnswered;
    runModalAbove(parent);
}

void ConfirmDlgCtrl::showAlertWindowWithTarget(QObject *target)
{
    showConfirmWindow(windowOfTarget(target));
}
