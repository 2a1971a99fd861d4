#pragma once
// The alert with a check box under its message ("do not show again"). Modal
// (showAlertWindow) or modeless (showLessModelAlertWindow). After closing,
// buttonCbResult is 0 (closed without OK), 1 (OK, box ticked) or 2 (OK, box
// clear). GUI thread only.
#include <QString>

#include "platform/Types.h"
#include "ui/dialogs/CheckBoxAlertBase.h"
#include "ui/dialogs/DialogDelegates.h"

class AlertCbDlgCtrl : public CheckBoxAlertBase
{
    Q_OBJECT
public:
    // Texts given as nothing keep their defaults (empty title, message and
    // check-box caption; "OK"). The check-box caption is set with
    // setLcAlertCbTitle (its initialiser has the same shape as the OK one).
    AlertCbDlgCtrl(const OptionalText &alertTitle, const OptionalText &alertMessage);
    AlertCbDlgCtrl(const OptionalText &alertTitle, const OptionalText &alertMessage, const OptionalText &alertButtonOk);
    AlertCbDlgCtrl(const OptionalText &alertTitle, const OptionalText &alertMessage, const OptionalText &alertButtonOk,
                   bool needColorBg);
    AlertCbDlgCtrl(const OptionalText &alertTitle, const OptionalText &alertMessage, const OptionalText &alertButtonOk,
                   bool needColorBg, int callId);

    void showAlertWindow(QWidget *parent);
    void showAlertWindowWithTarget(QObject *target);
    void showLessModelAlertWindow(QWidget *parent);

    AlertCbDelegate *delegate() const { return m_delegate; }
    void setDelegate(AlertCbDelegate *d) { m_delegate = d; }

public slots:
    void actOk();
    void clickCloseButton();

protected:
    void windowDidLoad() override;
    void windowWillClose() override;
    void escapePressed() override { clickCloseButton(); }

private:
    bool m_answered = false;
    AlertCbDelegate *m_delegate = nullptr;
};
