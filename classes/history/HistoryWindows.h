#pragma once
// The history area's answer of the history family (mainwindow/api/
// HistoryRequests.h) and the makers of its screens for the screen-type
// table: the menu's history search runs the search-condition dialog over
// the main window; its decided condition opens a new order, dealing or
// cash-flow history screen in the selected tab through the screen family
// (the tab's limit of history screens holds), and that screen starts from
// the condition. The application delegate registers the screens and
// installs the answer while the session's service client lives.
//
// GUI thread.
#include <memory>

#include "core/ScreenKind.h"
#include "history/HistorySearchConditionInputDlgCtrl.h"
#include "mainwindow/api/HistoryRequests.h"

class NSBaseViewController;

class HistoryWindows : public HistoryRequests, public HistorySearchDeligate
{
public:
    static HistoryWindows &historyRequestsAnswer();
    // The factories of the types 6, 7, 8 and 14 in the screen-type table.
    static void registerScreenTypes();
    // A new screen of the type; a history screen that a decided search opens
    // takes that search's condition.
    static NSBaseViewController *makeScreen(int screenType);

    void openHistorySearch() override;
    bool canOpenHistorySearch() const override { return true; }

    void openDealingHistoryDlg(const std::shared_ptr<HistorySearchModel> &model) override;
    void openOrderHistoryDlg(const std::shared_ptr<HistorySearchModel> &model) override;
    void openTransferHistoryDlg(const std::shared_ptr<HistorySearchModel> &model) override;

private:
    void openScreen(ScreenKind kind, const std::shared_ptr<HistorySearchModel> &model);
};
