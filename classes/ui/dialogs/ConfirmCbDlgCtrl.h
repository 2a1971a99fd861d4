#pragma once
// The confirmation with a check box under its message. Modal: after
// showAlertWindow returns, buttonCbResult is 0 (cancelled or closed), 1 (OK,
// box ticked) or 2 (OK, box clear). GUI thread only.
#include <QString>

#include "platform/Types.h"
#include "ui/dialogs/CheckBoxAlertBase.h"
#include "ui/dialogs/DialogDelegates.h"

class ConfirmCbDlgCtrl : public CheckBoxAlertBase
{
    Q_OBJECT
public:
    // Texts given as nothing keep their defaults (empty title, message and
    // check-box caption; "OK" and "Cancel").
    ConfirmCbDlgCtrl(const OptionalText &alertTitle, const OptionalText &alertMessage);
    ConfirmCbDlgCtrl(const OptionalText &alertTitle, const OptionalText &alertMessage, const OptionalText &alertCbTitle);
    ConfirmCbDlgCtrl(const OptionalText &alertTitle, const OptionalText &alertMessage, const OptionalText &alertCbTitle,
                     const OptionalText &alertButtonOk, const OptionalText &alertButtonCancel);
    ConfirmCbDlgCtrl(const OptionalText &alertTitle, const OptionalText &alertMessage, const OptionalText &alertCbTitle,
                     const OptionalText &alertButtonOk, const OptionalText &alertButtonCancel, bool needColorBg);
    ConfirmCbDlgCtrl(const OptionalText &alertTitle, const OptionalText &alertMessage, const OptionalText &alertCbTitle,
                     const OptionalText &alertButtonOk, const OptionalText &alertButtonCancel, bool needColorBg,
                     int callId);

    void showAlertWindow(QWidget *parent);
    void showAlertWindowWithTarget(QObject *target);

    QString lcAlertButtonCancel() const { return m_buttonCancel; }
    void setLcAlertButtonCancel(const QString &t) { m_buttonCancel = t; }

    ConfirmCbDelegate *delegate() const { return m_delegate; }
    void setDelegate(ConfirmCbDelegate *d) { m_delegate = d; }

    QPushButton *btnCancel() const { return m_btnCancel; }

public slots:
    void actOk();
    void actCancel();
    void clickCloseButton();

protected:
    void windowDidLoad() override;
    void windowWillClose() override;
    void escapePressed() override { actCancel(); }

private:
    QString m_buttonCancel = QStringLiteral("Cancel");
    ConfirmCbDelegate *m_delegate = nullptr;
    QPushButton *m_btnCancel = nullptr;
};
