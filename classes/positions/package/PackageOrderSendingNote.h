#pragma once
// The note that a package order is on its way: the standard message box
// with the information icon and OK, modeless and floating above the window
// it is shown over. Its text says which order is out (or that the
// executions are awaited) and that what became of each order is told when
// the service has answered. OK or the close box only hides it: the orders
// go on. GUI thread.
#include <QString>

#include "ui/dialogs/AlertDialogBase.h"

class PackageOrderSendingNote : public AlertDialogBase
{
    Q_OBJECT
public:
    explicit PackageOrderSendingNote(const QString &message);

    // The text now (the box is fitted to it again).
    void setMessage(const QString &message);
    // Centred over the parent's window and floating above it; returns at once.
    void showOver(QWidget *parent);

    QPushButton *btnOk() const { return m_btnOk; }

protected:
    void windowDidLoad() override;

private:
    QPushButton *m_btnOk = nullptr;
};
