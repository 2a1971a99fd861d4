#pragma once
// What the alert and confirmation dialogs share over MessageDialogBase: the
// texts they are made with (title, message, OK caption), the call id handed
// back to the delegate, and the steps of filling and showing the window.
// GUI thread only.
#include <QString>

#include "platform/Types.h"
#include "ui/dialogs/MessageDialogBase.h"

class AlertDialogBase : public MessageDialogBase
{
    Q_OBJECT
public:
    QString lcAlertTitle() const { return m_title; }
    void setLcAlertTitle(const QString &t) { m_title = t; }
    QString lcAlertMesage() const { return m_message; }
    void setLcAlertMesage(const QString &t) { m_message = t; }
    QString lcAlertButtonOk() const { return m_buttonOk; }
    void setLcAlertButtonOk(const QString &t) { m_buttonOk = t; }
    int lcAlertCallId() const { return m_callId; }
    void setLcAlertCallId(int id) { m_callId = id; }

protected:
    // Texts given as nothing keep their defaults: title and message empty,
    // the OK caption as given.
    AlertDialogBase(const OptionalText &alertTitle, const OptionalText &alertMessage, const QString &defaultButtonOk);

    // Replaces the text when one is given.
    static void takeText(QString &field, const OptionalText &given);

    // The icon, the window title and the message, into the built window.
    void showTextsInWindow();
    // A button of the row with its object name.
    QPushButton *addNamedButton(const QString &caption, const QString &objectName);

    // The GUI-thread check and the building of the window before a show;
    // false when the show is refused.
    bool prepareToShow();
    // Application-modal, attached to and centred over the parent; returns
    // once the window has closed.
    void runModalAbove(QWidget *parent);
    // The target's window when the target is a widget, else none.
    static QWidget *windowOfTarget(QObject *target);

private:
    QString m_title;
    QString m_message;
    QString m_buttonOk;
    int m_callId = -1;
};
