#pragma once
// The mail address editor of the notification-mail settings: one address,
// a new second address (Add) or a new text for the first or the second one
// (Edit). OK refuses a blank text (empty or spaces alone) and a text with a
// forbidden character ( ( ) < > [ ] : ; U+00A5 , and the double quote);
// the field takes at most 128 characters. An accepted Add writes the second
// address and "send" for every second-address code into the record and
// hands it back; an accepted Edit hands back the text. Nothing is sent to
// the service here. Every close tells the delegate
// actCancelClickOnAddAndEditMailAddressCtrl (false).
//
// GUI thread.
#include "WebService/dto/MailSettingDto.h"
#include "account/AccountDialog.h"

class QLineEdit;

class AddAndEditMailAddressCtrlDelegate
{
public:
    virtual ~AddAndEditMailAddressCtrlDelegate() = default;
    virtual void addMailDelegateWithMailSettingDto(const MailSettingDto &dto) { (void)dto; }
    // isMailAddress: the first address was edited.
    virtual void editMailDelegate(const QString &text, bool isMailAddress) { (void)text, (void)isMailAddress; }
    virtual void actCancelClickOnAddAndEditMailAddressCtrl(bool cancelled) { (void)cancelled; }
};

class AddAndEditMailAddressCtrl : public AccountDialog
{
    Q_OBJECT
public:
    // numOfMail: 1 the first address, 2 the second.
    AddAndEditMailAddressCtrl(const MailSettingDto &mailSettingDto, const OptionalText &mailAddress, int numOfMail,
                              bool isEditting, QWidget *parent = nullptr);

    void setDelegate(AddAndEditMailAddressCtrlDelegate *delegate) { m_delegate = delegate; }

    void actBtnOkClick();
    void actBtnCancelClick() { closeWindow(); }

    // The key of the warning's message for a text (blank or a forbidden
    // character), or null when it is accepted.
    static const char *refusalOf(const QString &text);

    QLineEdit *txtMailAddress() const { return m_txtMailAddress; }
    QPushButton *btnOk() const { return m_btnOk; }
    QPushButton *btnCancel() const { return m_btnCancel; }

protected:
    void windowDidLoad() override;
    void windowWillClose() override;

private:
    MailSettingDto m_mailSettingDto;
    OptionalText m_mailAddress;
    int m_numOfMail = 2;
    bool m_isEditting = false;
    AddAndEditMailAddressCtrlDelegate *m_delegate = nullptr;
    QLineEdit *m_txtMailAddress = nullptr;
    QPushButton *m_btnOk = nullptr;
    QPushButton *m_btnCancel = nullptr;
};
