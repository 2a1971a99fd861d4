#pragma once
// The dealing history (screen type 6): the account's executions, new and
// settlement, for a period, a pair, a dealing type and a side, 100 to a
// page as the service finds and sorts them, with five totals of the whole
// result (lots, trading profit and loss, swap, settlement profit and loss,
// pips) under the list. The history frame (history/HistoryListScreen.h)
// does the searching, paging, sorting, columns, CSV and printing; this
// screen adds its request, its 21 columns, its rows (DealingHistoryRowModel)
// and the totals. Its setting is a DealingHistorySetting.
//
// GUI thread.
#include "WebService/dto/ContractSearchDtos.h"
#include "history/HistoryListScreen.h"

class HistoryTotalsBox;

class DealingHistoryViewCtrl : public HistoryListScreen
{
    Q_OBJECT
public:
    static constexpr int kScreenType = int(ScreenKind::DealingHistory);
    static const HistoryColumns &dealingColumns();

    explicit DealingHistoryViewCtrl(QWidget *parent = nullptr);

    HistoryTotalsBox *totalsBox() const { return m_totals; }
    // The colour of a total by its sign, in the theme in force.
    static QColor totalColour(const OptionalText &total, bool blueTheme);

protected:
    Search makeSearch(const SearchInput &input) const override;
    QList<ConditionField> conditionFields(HistorySearchModel &model) const override;
    void showConditionDialog(HistorySearchConditionInputDlgCtrl &dialog, QWidget *parent) override;
    void showResult(const SearchOutput &output) override;
    void loadSetting() override;
    void writeSetting() override;

private:
    HistoryTotalsBox *m_totals = nullptr;
};
