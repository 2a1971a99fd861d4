#pragma once
// The one-button alert: icon, message and OK (and a Cancel button that a
// caller may switch on). Shown modally (showAlertWindow: returns once the
// user has closed it; read buttonResult2 then) or modeless above its parent
// (showLessModelAlertWindow: returns at once). GUI thread only; other threads
// ask for an alert through DialogRequests.
#include <QPointer>
#include <QString>

#include "platform/Types.h"
#include "ui/dialogs/AlertDialogBase.h"
#include "ui/dialogs/DialogDelegates.h"

class AlertDlgCtrl : public AlertDialogBase
{
    Q_OBJECT
public:
    // Ways the window was closed (buttonResult2).
    enum CloseKind { ClosedByCloseButton = 0, ClosedByOk = 1, ClosedByCancel = 2 };

    // A text given as nothing keeps its default (title and message empty,
    // OK caption "OK"); a call id always replaces -1.
    AlertDlgCtrl(const OptionalText &alertTitle, const OptionalText &alertMessage);
    AlertDlgCtrl(const OptionalText &alertTitle, const OptionalText &alertMessage, const OptionalText &alertButtonOk);
    AlertDlgCtrl(const OptionalText &alertTitle, const OptionalText &alertMessage, const OptionalText &alertButtonOk,
                 bool needColorBg);
    AlertDlgCtrl(const OptionalText &alertTitle, const OptionalText &alertMessage, const OptionalText &alertButtonOk,
                 int callId);

    // Centred over the parent's window, run modally above it; returns when closed.
    void showAlertWindow(QWidget *parent);
    // The parent is the target's window when the target is a widget.
    void showAlertWindowWithTarget(QObject *target);
    // Modeless: floats above the parent (attached to it while it is visible,
    // on its own otherwise) and returns at once.
    void showLessModelAlertWindow(QWidget *parent);

    bool needSetColorBg() const { return m_needSetColorBg; }
    void setNeedSetColorBg(bool v) { m_needSetColorBg = v; }
    // Shows the Cancel button (hidden unless asked for).
    void setShowsCancelButton(bool v) { m_showsCancel = v; }

    // 2 while open, 1 once closed.
    int buttonResult() const { return m_buttonResult; }
    // How it was closed (CloseKind).
    int buttonResult2() const { return m_buttonResult2; }

    OptionalText alertTag() const { return m_alertTag; }
    void setAlertTag(const OptionalText &tag) { m_alertTag = tag; }
    QWidget *parentWindow() const { return m_parentWindow; }
    void setParentWindow(QWidget *w) { m_parentWindow = w; }
    AlertDelegate *delegate() const { return m_delegate; }
    void setDelegate(AlertDelegate *d) { m_delegate = d; }

    QPushButton *btnOk() const { return m_btnOk; }
    QPushButton *btnCancel() const { return m_btnCancel; }

public slots:
    void actOk();
    void actCancel();
    void clickCloseButton();

protected:
    void windowDidLoad() override;
    void windowWillClose() override;

private:
    bool m_needSetColorBg = true;
    bool m_showsCancel = false;
    int m_buttonResult = 2;
    int m_buttonResult2 = ClosedByCloseButton;
    OptionalText m_alertTag;
    QPointer<QWidget> m_parentWindow;
    AlertDelegate *m_delegate = nullptr;
    QPushButton *m_btnOk = nullptr;
    QPushButton *m_btnCancel = nullptr;
};
