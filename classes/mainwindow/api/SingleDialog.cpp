/*
 * Keeps a dialog's registry entry and its closing in step. registerDialog comes first and must
 * succeed before the dialog is shown; closing, done and the destructor then all meet in
 * closeDialog, which acts once.
 */
#include "mainwindow/api/SingleDialog.h"

#include <QCloseEvent>
#include "ui/kit/ModalWindow.h"

SingleDialog *SingleDialog::openDialogOf(WindowClass windowClass)
{
    // Entries that are not push adapters, or whose widget is not a SingleDialog, are passed over.
    for (const auto &entry : WindowRegistry::shared().snapshot()->windows<OpenWindow>(windowClass))
        if (auto *adapter = dynamic_cast<PushReceiverAdapter *>(entry.get()))
            if (auto *dialog = qobject_cast<SingleDialog *>(adapter->widget()))
                return dialog;
    return nullptr;
}

SingleDialog::SingleDialog(WindowClass windowClass, QWidget *parent)
    : WindowOrderedModal(parent),
      m_windowClass(windowClass)
{
}

SingleDialog::~SingleDialog()
{
    closeDialog();
}

bool SingleDialog::registerDialog()
{
    if (m_adapter)
        return true;
    m_adapter = PushReceiverAdapter::open(this, this, m_windowClass);
    return m_adapter != nullptr;
}

void SingleDialog::showModeless(QWidget *parent)
{
    // Qt deletes the dialog when it closes, so it must be created with new and not be held by
    // another owner.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setBelowWindow(parent ? parent->window() : nullptr);
    centerWindowOnWindow(this, parent);
}

// Sets no delete-on-close, so the caller still owns the dialog after the run.
int SingleDialog::runModal(QWidget *parent)
{
    setBelowWindow(parent ? parent->window() : nullptr);
    centerWindowOnWindow(this, parent);
    return showModalWindowAboveParent(this, parent);
}

void SingleDialog::closeEvent(QCloseEvent *e)
{
    closeDialog();
    WindowOrderedModal::closeEvent(e);
}

void SingleDialog::done(int result)
{
    closeDialog();
    WindowOrderedModal::done(result);
}

void SingleDialog::closeDialog()
{
    if (m_closed)
        return;
    // Set before the calls below, so a close that comes back here through closeEvent or done finds
    // it set and returns.
    m_closed = true;
    if (m_adapter)
        m_adapter->close();
    dialogWillClose();
}
