#pragma once
// The target-rate mails: the customer's settings as the service holds them
// (newest first, at most 10), how many more may be registered, Add (the
// input window, TargetMailSettingInputWinCtrl, offered the customer's
// registered mail addresses) and the cancellation of the selected setting.
// Each request runs on a worker while the window ignores the mouse; the
// list is read again after an addition and after every cancellation. A
// refusal shows the service's message; a code the application reports
// itself, or no reply, shows nothing more here.
//
// GUI thread.
#include <QList>
#include <QPointer>
#include <QStringList>

#include "WebService/NSCustomResult.h"
#include "WebService/dto/MailSettingDto.h"
#include "account/AccountDialog.h"
#include "account/TargetMailSettingInputWinCtrl.h"
#include "ui/kit/KeyedTableModel.h"

class AccountListTable;

// A row: the setting's display texts (the pair's text, the condition's,
// the acceptance time "yy/MM/dd HH:mm:ss", the days to expiry), its id kept.
struct TargetMailSettingListModel : SpecifiedRateSettingDtos
{
    static TargetMailSettingListModel initWithSpecifedRateSetting(const SpecifiedRateSettingDtos &dto);
    // N days for a leading whole number N above 0, else "today".
    static QString stllDate(const OptionalText &expireDate);
};

class TargetMailSettingListWinCtrl : public AccountDialog
{
    Q_OBJECT
public:
    static constexpr int kMaximumSettings = 10;

    explicit TargetMailSettingListWinCtrl(QWidget *parent = nullptr);
    ~TargetMailSettingListWinCtrl() override;

    void btn_AddClick();
    void btn_CancelClick();
    void btn_CloseClick() { closeWindow(); }

    const QList<TargetMailSettingListModel> &dataList() const { return m_dataList; }
    const NSCustomResult &customResult() const { return m_customResult; }
    bool isBusy() const { return m_busy; }
    int reloads() const { return m_reloads; }
    TargetMailSettingInputWinCtrl *targetMailSettingInputWin() const { return m_targetMailSettingInputWin; }

    AccountListTable *table_TargetMailSettingList() const { return m_table; }
    QPushButton *btn_Add() const { return m_btnAdd; }
    QPushButton *btn_Cancel() const { return m_btnCancel; }
    QPushButton *btn_Close() const { return m_btnClose; }
    QLabel *lbl_ScreenMessage() const { return m_lblScreenMessage; }

protected:
    void windowDidLoad() override;
    void closeEvent(QCloseEvent *event) override;

private:
    struct ListReply;
    struct MailReply;
    void startServiceGetMail();
    void updateServiceGetMail(const ListReply &reply);
    void updateThreadAddMail(const MailReply &reply);
    void updateThreadCancelMail(const NSCustomResult &result);
    void showAlertWhenError(const QString &message, const QString &title = QString());
    void setBusy(bool busy);
    void updateButtons();

    QList<TargetMailSettingListModel> m_dataList;
    KeyedTableModel<TargetMailSettingListModel> *m_rows = nullptr;
    NSCustomResult m_customResult;
    QStringList m_arrayMailAddress;
    QPointer<TargetMailSettingInputWinCtrl> m_targetMailSettingInputWin;
    bool m_busy = false;
    int m_reloads = 0;

    AccountListTable *m_table = nullptr;
    QPushButton *m_btnAdd = nullptr;
    QPushButton *m_btnCancel = nullptr;
    QPushButton *m_btnClose = nullptr;
    QLabel *m_lblScreenMessage = nullptr;
};
