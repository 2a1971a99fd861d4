#pragma once
// The OK/Cancel confirmation: icon, message, OK and Cancel with optional
// tooltips. Modal: showConfirmWindow returns once the user has answered; read
// buttonResult then (3 not answered, 1 OK, 2 Cancel). Derived confirmation
// windows override windowDidLoad, actOk and actCancel. GUI thread only.
#include <QString>

#include "platform/Types.h"
#include "ui/dialogs/AlertDialogBase.h"
#include "ui/dialogs/DialogDelegates.h"

class ConfirmDlgCtrl : public AlertDialogBase
{
    Q_OBJECT
public:
    enum Result { NotAnswered = 3, AnsweredOk = 1, AnsweredCancel = 2 };
    enum FocusControl { FocusDefault = 0, FocusOk = 1, FocusCancel = 2 };

    // Texts given as nothing keep their defaults: title and message empty,
    // captions "Ok" and "Cancel", tooltips empty; a call id replaces -1.
    ConfirmDlgCtrl(const OptionalText &alertTitle, const OptionalText &alertMessage, const OptionalText &alertButtonOk,
                   const OptionalText &alertButtonCancel);
    ConfirmDlgCtrl(const OptionalText &alertTitle, const OptionalText &alertMessage, const OptionalText &alertButtonOk,
                   const OptionalText &alertButtonCancel, const OptionalText &alertTooltipOk,
                   const OptionalText &alertTooltipCancel);
    ConfirmDlgCtrl(const OptionalText &alertTitle, const OptionalText &alertMessage, const OptionalText &alertButtonOk,
                   const OptionalText &alertButtonCancel, const OptionalText &alertTooltipOk,
                   const OptionalText &alertTooltipCancel, int callId);
    ~ConfirmDlgCtrl() override;

    // Centred over the parent's window, run modally above it; returns when closed.
    void showConfirmWindow(QWidget *parent);
    void showAlertWindowWithTarget(QObject *target);

    // Sets or clears the button tooltips from the tooltip setting.
    void changeToolTip();

    QString lcAlertButtonCancel() const { return m_buttonCancel; }
    void setLcAlertButtonCancel(const QString &t) { m_buttonCancel = t; }
    OptionalText lcAlertTooltipOk() const { return m_tooltipOk; }
    void setLcAlertTooltipOk(const OptionalText &t) { m_tooltipOk = t; }
    OptionalText lcAlertTooltipCancel() const { return m_tooltipCancel; }
    void setLcAlertTooltipCancel(const OptionalText &t) { m_tooltipCancel = t; }
    int firstFocusControl() const { return m_firstFocusControl; }
    void setFirstFocusControl(int v) { m_firstFocusControl = v; }

    int buttonResult() const { return m_buttonResult; }

    ConfirmDelegate *delegate() const { return m_delegate; }
    void setDelegate(ConfirmDelegate *d) { m_delegate = d; }

    QPushButton *btnOK() const { return m_btnOK; }
    QPushButton *btnCancel() const { return m_btnCancel; }
    QPushButton *btnDefaultFocus() const { return m_btnOK; }

public slots:
    virtual void actOk();
    virtual void actCancel();

protected:
    void windowDidLoad() override;
    void windowWillClose() override;
    void escapePressed() override;

private:
    QString m_buttonCancel = QStringLiteral("Cancel");
    OptionalText m_tooltipOk = QString();
    OptionalText m_tooltipCancel = QString();
    int m_firstFocusControl = FocusDefault;
    int m_buttonResult = NotAnswered;
    ConfirmDelegate *m_delegate = nullptr;
    bool m_observingTooltips = false;
    QPushButton *m_btnOK = nullptr;
    QPushButton *m_btnCancel = nullptr;
};
