#pragma once
// The notification-mail settings: for each kind of notification mail,
// whether it goes to the first and to the second registered address
// (pop-ups in the address columns, whose headers show the addresses), with
// Add (a second address), Edit and Delete of an address (the address
// column chosen by a click on its header) through AddAndEditMailAddressCtrl,
// and Decide, which sends the whole record in one request
// ("mailDeliverySettingService/updateMailDeliverySetting") on a worker and
// closes the window. Nothing is sent while the customer edits; Cancel
// sends nothing.
//
// After a load that did not answer "OK" the window shows the kinds alone
// and Decide, Add, Edit and Delete stay disabled: settings that were never
// loaded are not sent. After the update: "OK" is told; a refusal is told
// and the opener opens the window again with the record that was sent
// (btnDecideOnChangeMailCtrlClicked); a lost reply is not sent again, the
// opener loads the settings again and shows them (mailSettingUpdateLost);
// a centrally handled code shows nothing more.
//
// GUI thread.
#include <QMap>
#include <QPointer>
#include <optional>

#include "WebService/NSCustomResult.h"
#include "WebService/dto/MailSettingDto.h"
#include "account/AccountDialog.h"
#include "account/AddAndEditMailAddressCtrl.h"
#include "account/ChangeMailModel.h"

class AccountListTable;
class QComboBox;

class ChangeMailCtrlDelegate
{
public:
    virtual ~ChangeMailCtrlDelegate() = default;
    // The update was refused; the record that was sent.
    virtual void btnDecideOnChangeMailCtrlClicked(const MailSettingDto &sent) { (void)sent; }
    // The update's reply was lost.
    virtual void mailSettingUpdateLost() {}
};

class ChangeMailCtrl : public AccountDialog, public AddAndEditMailAddressCtrlDelegate
{
    Q_OBJECT
public:
    ChangeMailCtrl(const std::optional<MailSettingDto> &mailSetting, bool havingErrorWhenLoadingData,
                   const NSCustomResult &resultFromService, QWidget *parent = nullptr);
    ~ChangeMailCtrl() override;

    void setDelegate(ChangeMailCtrlDelegate *delegate) { m_delegate = delegate; }

    // ---- Actions ----
    void actBtnAddClicked();
    void actBtnEditClicked();
    void actBtnDeleteClicked();
    void actBtnDecideClicked();
    void actBtnCancelClicked() { closeWindow(); }
    // A click on a column's header: 0 the kinds, 1 and 2 the addresses.
    void didClickTableColumn(int column);
    // A choice in an address column of a kind's row.
    void setChoice(int kind, int address, int index);

    // ---- The editor's results ----
    void addMailDelegateWithMailSettingDto(const MailSettingDto &dto) override;
    void editMailDelegate(const QString &text, bool isMailAddress) override;
    void actCancelClickOnAddAndEditMailAddressCtrl(bool cancelled) override;

    // The current record, built from the rows.
    MailSettingDto currentRecord() const;
    const OptionalText &mailAddress() const { return m_mailAddress; }
    const OptionalText &mobileMailAddress() const { return m_mobileMailAddress; }
    int numOfMail() const { return m_numOfMail; }
    bool isUpdating() const { return m_updating; }
    bool isAddressColumnShown(int address) const;
    QComboBox *choiceOf(int kind, int address) const;
    AddAndEditMailAddressCtrl *addAndEditMailBox() const { return m_addAndEditMailBox; }

    AccountListTable *contentTable() const { return m_contentTable; }
    QPushButton *btnAdd() const { return m_btnAdd; }
    QPushButton *btnEdit() const { return m_btnEdit; }
    QPushButton *btnDelete() const { return m_btnDelete; }
    QPushButton *btnDecide() const { return m_btnDecide; }
    QPushButton *btnCancel() const { return m_btnCancel; }

protected:
    void windowDidLoad() override;
    void closeEvent(QCloseEvent *event) override;

private:
    class Rows;
    void mailSettingDtoToTableData(const std::optional<MailSettingDto> &dto);
    void deleteColumns();
    void showChoices();
    void showAddresses();
    void openEditor(const OptionalText &address, int numOfMail, bool editing);
    void showUpdateResult(const MailSettingDto &sent, const NSCustomResult &result);

    std::optional<MailSettingDto> m_mailSettingDto;
    bool m_havingErrorWhenLoadingData = false;
    NSCustomResult m_resultFromService;
    ChangeMailCtrlDelegate *m_delegate = nullptr;
    QMap<int, ChangeMailModel> m_dicModel;
    OptionalText m_mailAddress;
    OptionalText m_mobileMailAddress;
    int m_numOfMail = 0;
    bool m_updating = false;
    QPointer<AddAndEditMailAddressCtrl> m_addAndEditMailBox;

    Rows *m_rows = nullptr;
    AccountListTable *m_contentTable = nullptr;
    QPushButton *m_btnAdd = nullptr;
    QPushButton *m_btnEdit = nullptr;
    QPushButton *m_btnDelete = nullptr;
    QPushButton *m_btnDecide = nullptr;
    QPushButton *m_btnCancel = nullptr;
};
