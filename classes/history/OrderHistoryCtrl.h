#pragma once
// The order history (screen type 7): the customer's orders received within
// a period, for all pairs or one, both sides or one, 100 to a page as the
// service finds and sorts them. The history frame (history/
// HistoryListScreen.h) does the searching, paging, sorting, columns, CSV and
// printing; this screen adds its request, its 28 columns, its row model
// (OrderHistoryModel) and the change-history button, which opens the
// order's change history (OrderHistoryConfirmCtrl) for a selected order
// whose contents were changed. Its setting is an OrderHistorySetting.
//
// GUI thread.
#include "WebService/dto/OrderSearchDtos.h"
#include "history/HistoryListScreen.h"

class OrderHistoryCtrl : public HistoryListScreen
{
    Q_OBJECT
public:
    static constexpr int kScreenType = int(ScreenKind::OrderHistory);
    static const HistoryColumns &orderColumns();
    // The columns a setting saved before they existed gets: shown or hidden.
    static const QList<QPair<QString, bool>> &addedColumns();

    explicit OrderHistoryCtrl(QWidget *parent = nullptr);

    QPushButton *btnChangingHistory() const { return m_btnChangingHistory; }
    void btnChangingHistoryAction();
    void tableViewSelectionDidChange();

    // The request of a search (what getDataFromWebService sends).
    static OrderSearchConditionDto conditionOf(const SearchInput &input);

protected:
    Search makeSearch(const SearchInput &input) const override;
    QList<ConditionField> conditionFields(HistorySearchModel &model) const override;
    void showConditionDialog(HistorySearchConditionInputDlgCtrl &dialog, QWidget *parent) override;
    void whenSearching() override;
    void whenFinishSearching() override;
    void loadSetting() override;
    void writeSetting() override;

private:
    QPushButton *m_btnChangingHistory = nullptr;
};
