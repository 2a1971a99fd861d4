#pragma once
// What the fixed-width warning windows share: a title that takes
// "ERR_BOX_TITLE" when left as nothing, the icon (the default one unless
// given another), one OK button (captioned "ERR_BUTTON_OK" unless given
// another) that is the default and has the first focus, and labels wrapping
// at the box's width. GUI thread only.
#include "platform/Types.h"
#include "ui/dialogs/MessageDialogBase.h"

class WarningBoxBase : public MessageDialogBase
{
    Q_OBJECT
public:
    OptionalText title() const { return m_title; }
    void setTitle(const OptionalText &t) { m_title = t; }

protected:
    explicit WarningBoxBase(const OptionalText &title) : m_title(title) {}

    // The icon, the title and the message, then the OK button named
    // okObjectName.
    QPushButton *loadWarning(const OptionalText &message, const OptionalText &okCaption, const QString &okObjectName);
    // Theme colours and the fixed width for the labels, then the focus on OK.
    void finishWarning(const QList<QLabel *> &labels, int width);

    QPushButton *okButton() const { return m_btnOk; }

private:
    OptionalText m_title;
    QPushButton *m_btnOk = nullptr;
};
