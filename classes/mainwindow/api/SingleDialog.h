#pragma once
// The base of the dialogs of which one may exist in the whole program (the
// settlement dialogs, the swap-point transfer, the settings windows to
// come): one instance of its class in the window registry, shown modeless
// in front of its parent or run modally over it, closed once.
// - registerDialog opens the dialog's push adapter (ui/kit/
//   PushReceiverAdapter) under its class; the registry refuses a second one
//   of the class, and openDialogOf finds the one that is open;
// - showModeless centres it over the parent's window, in front and active
//   (it is deleted when it closes); runModal runs it over the parent until
//   it closes and answers the result;
// - the close path (closing, or the modal run's end) takes it out of the
//   registry before anything else, so the push layer reaches it no more.
// A dialog derives, overrides the push hooks it shows and dialogWillClose.
//
// GUI thread.
#include <memory>
#include "core/WindowRegistry.h"
#include "ui/kit/PushReceiverAdapter.h"
#include "ui/kit/WindowOrderedModal.h"

class SingleDialog : public WindowOrderedModal, public PushReceiverHooks
{
    Q_OBJECT
public:
    // The open dialog of the class, or null.
    static SingleDialog *openDialogOf(WindowClass windowClass);

    explicit SingleDialog(WindowClass windowClass, QWidget *parent = nullptr);
    ~SingleDialog() override;

    WindowClass windowClass() const { return m_windowClass; }
    // The registry entry; false (and nothing kept) when the class holds its
    // dialog already: this one is not to be shown.
    bool registerDialog();
    const std::shared_ptr<PushReceiverAdapter> &pushAdapter() const { return m_adapter; }
    bool isClosed() const { return m_closed; }

    void showModeless(QWidget *parent);
    int runModal(QWidget *parent);
    // The modal run's end (accept, reject): the close path too.
    void done(int result) override;

protected:
    // What the dialog stops in its close path, once it is out of the
    // registry (from the destructor only the base part runs: close first).
    virtual void dialogWillClose() {}
    void closeEvent(QCloseEvent *e) override;

private:
    void closeDialog();

    WindowClass m_windowClass;
    std::shared_ptr<PushReceiverAdapter> m_adapter;
    bool m_closed = false;
};
