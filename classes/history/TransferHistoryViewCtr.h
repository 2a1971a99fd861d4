#pragma once
// The cash-flow history (screen type 8): the customer's deposits,
// withdrawals and transfers for a period, a transfer type and a subject,
// 100 to a page as the service finds and sorts them, with three totals of
// the whole condition under the list. The history frame (history/
// HistoryListScreen.h) does the searching, paging, sorting, columns, CSV and
// printing; this screen adds its request, its eight columns, its rows
// (TransferHistoryModel) and the totals. Its setting is a
// TransferHistorySettingInfo, of which the settings store keeps a copy for
// the payment input; a restored screen starts on the first page.
//
// GUI thread.
#include "history/HistoryListScreen.h"

class HistoryTotalsBox;

class TransferHistoryViewCtr : public HistoryListScreen
{
    Q_OBJECT
public:
    static constexpr int kScreenType = int(ScreenKind::TransferHistory);
    static const HistoryColumns &transferColumns();

    explicit TransferHistoryViewCtr(QWidget *parent = nullptr);

    HistoryTotalsBox *totalsBox() const { return m_totals; }
    // A total as shown: "0" for zero, else in decimal style with grouping.
    static QString totalText(const OptionalText &value);
    // The column of a saved sort name (a name of no column: the status's).
    static QString identifierOfSortName(const QString &sortName);

protected:
    Search makeSearch(const SearchInput &input) const override;
    QList<ConditionField> conditionFields(HistorySearchModel &model) const override;
    void showConditionDialog(HistorySearchConditionInputDlgCtrl &dialog, QWidget *parent) override;
    void showResult(const SearchOutput &output) override;
    void newConditionTaken() override;
    void loadSetting() override;
    void writeSetting() override;

private:
    void saveParamForPaymentInput();

    HistoryTotalsBox *m_totals = nullptr;
};
