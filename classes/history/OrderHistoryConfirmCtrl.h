#pragma once
// The change history of one order: a modal dialog listing the order as it
// stood after each recorded change, newest change first, with a column
// chooser whose choice lasts while the dialog is open and a Close button.
// The order history screen opens it for its selected order
// (OrderHistoryCtrl). The changes are read once, on a worker, when the
// dialog opens; a result that comes after the dialog closed is dropped.
//
// GUI thread.
#include <QPointer>
#include <stop_token>

#include "WebService/NSCustomResult.h"
#include "history/HistoryTableView.h"
#include "ui/dialogs/DisplayCurrencyPairChangeDlgCtr.h"
#include "ui/kit/WindowOrderedModal.h"

class QLabel;
class QPushButton;

class OrderHistoryConfirmCtrl : public WindowOrderedModal, public DisplayCurrencyPairChangeDlgCtrDelegate3
{
    Q_OBJECT
public:
    static const HistoryColumns &confirmColumns();

    explicit OrderHistoryConfirmCtrl(QWidget *parent = nullptr);
    ~OrderHistoryConfirmCtrl() override;

    // The order, set by the opener before the dialog shows.
    void setStringOrderId(const QString &orderId) { m_stringOrderId = orderId; }
    void setStringCurrencyPair(const QString &pair) { m_stringCurrencyPair = pair; }
    const QString &stringOrderId() const { return m_stringOrderId; }
    const QString &stringCurrencyPair() const { return m_stringCurrencyPair; }

    // The set-up and the load (the first show does it; tests may call it).
    void windowDidLoad();
    void btnDoneAction();
    void btnOpenTableChangeAction();
    void finishSetVisibleCurrPairs(const ColumnSettingList &visible, const ColumnSettingList &invisible,
                                   bool checkBoxAll) override;
    void changeToolTip();
    void changeFontSize();

    HistoryTableView *contentTable() const { return m_contentTable; }
    QLabel *lblContent() const { return m_lblContent; }
    QLabel *lblDateTImeNow() const { return m_lblDateTImeNow; }
    QPushButton *btnDone() const { return m_btnDone; }
    // The load has ended (its rows shown, its error handled).
    bool isLoadFinished() const { return m_loadFinished; }
    const NSCustomResult &customResult() const { return m_customResult; }

protected:
    void showEvent(QShowEvent *event) override;
    void done(int result) override;

private:
    void load();
    void showLoaded(const QList<HistoryRowPtr> &rows, const NSCustomResult &result);

    QString m_stringOrderId;
    QString m_stringCurrencyPair;
    bool m_loaded = false;
    bool m_loadFinished = false;
    bool m_closed = false;
    NSCustomResult m_customResult;
    std::stop_source m_stop;
    HistoryTableView *m_contentTable = nullptr;
    QLabel *m_lblContent = nullptr;
    QLabel *m_lblDateTImeNow = nullptr;
    QPushButton *m_btnDone = nullptr;
};
