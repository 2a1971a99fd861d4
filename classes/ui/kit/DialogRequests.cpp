/*
 * Carries dialog requests from the calling thread to the GUI thread and shows them there. The two
 * waiting forms build the dialog on the GUI thread's stack and bring its answer back through a
 * local variable. The posting form creates an alert on the heap that holds its own close callback
 * and deletes itself once finished.
 */
#include "ui/kit/DialogRequests.h"

#include "platform/MainThread.h"
#include "ui/dialogs/AlertDlgCtrl.h"
#include "ui/dialogs/ConfirmDlgCtrl.h"

namespace {

class ClosedCallback final : public AlertDelegate
{
public:
    explicit ClosedCallback(std::function<void(const QString &)> fn)
        : m_fn(std::move(fn))
    {
    }
    void onCloseAlertWithTag(const QString &tag) override
    {
        // An empty function is allowed; calling it untested would throw.
        if (m_fn)
            m_fn(tag);
    }

private:
    std::function<void(const QString &)> m_fn;
};

// A modeless alert that owns its close callback and releases itself.
class SelfReleasingAlert final : public AlertDlgCtrl
{
public:
    SelfReleasingAlert(const OptionalText &title, const OptionalText &message,
                       std::function<void(const QString &)> onClosed)
        : AlertDlgCtrl(title, message)
        , m_callback(std::move(onClosed))
    {
        // The delegate is a member, constructed only after the base class, so it is handed over
        // here; it lives as long as the alert.
        setDelegate(&m_callback);
        // deleteLater waits for the event loop, so the code that emits finished can still return
        // into the alert.
        connect(this, &QDialog::finished, this, &QObject::deleteLater);
    }

private:
    ClosedCallback m_callback;
};

} // namespace

int DialogRequests::showAlertAndWait(const OptionalText &title, const OptionalText &message,
                                     const OptionalText &buttonOk, QPointer<QWidget> parent)
{
    int result = AlertDlgCtrl::ClosedByCloseButton;
    // Capturing by reference works only because this call blocks until the body has run.
    platform::runOnMainAndWait([&] {
        AlertDlgCtrl dialog(title, message, buttonOk);
        dialog.showAlertWindow(parent.data());
        // Read before the dialog goes out of scope.
        result = dialog.buttonResult2();
    });
    return result;
}

int DialogRequests::showConfirmAndWait(const OptionalText &title, const OptionalText &message,
                                       const OptionalText &buttonOk, const OptionalText &buttonCancel,
                                       QPointer<QWidget> parent)
{
    int result = ConfirmDlgCtrl::NotAnswered;
    platform::runOnMainAndWait([&] {
        ConfirmDlgCtrl dialog(title, message, buttonOk, buttonCancel);
        dialog.showConfirmWindow(parent.data());
        result = dialog.buttonResult();
    });
    return result;
}

void DialogRequests::postLessModelAlert(const OptionalText &title, const OptionalText &message,
                                        QPointer<QWidget> parent, const OptionalText &alertTag,
                                        std::function<void(const QString &)> onClosed)
{
    // Captured by value, since the caller may have returned by the time this runs; mutable lets
    // onClosed be moved out.
    platform::runOnMain([title, message, parent, alertTag, onClosed = std::move(onClosed)]() mutable {
        auto *dialog = new SelfReleasingAlert(title, message, std::move(onClosed));
        dialog->setAlertTag(alertTag);
        // The weak parent is read here, on the GUI thread, so one destroyed meanwhile gives null.
        dialog->showLessModelAlertWindow(parent.data());
    });
}
