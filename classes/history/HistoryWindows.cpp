/*
 * Carries a decided search condition from the search dialog into the history screen it opens.
 * openScreen parks the model in a function-local static, then asks the screen family for a screen
 * of that kind; makeScreen, called for that type while the model is parked, hands it to the new
 * screen. The factory call has only a type number as its argument, so the condition has to travel
 * beside it, parked before the request and cleared after it.
 */
#include "history/HistoryWindows.h"

#include "history/DealingHistoryAutoViewCtrl.h"
#include "history/DealingHistoryViewCtrl.h"
#include "history/OrderHistoryCtrl.h"
#include "history/TransferHistoryViewCtr.h"
#include "mainwindow/api/ScreenRequests.h"
#include "mainwindow/api/ScreenTypes.h"
#include "mainwindow/api/ShellRequests.h"
#include "platform/Assert.h"
#include "platform/MainThread.h"

namespace {

// The condition of the screen a decided search is opening, while it opens.
struct Pending
{
    // No screen type is -1, and makeScreen also asks for a model, so an empty Pending matches
    // nothing.
    int screenType = -1;
    std::shared_ptr<HistorySearchModel> model;
};
Pending &pending()
{
    static Pending p;
    return p;
}

} // namespace

HistoryWindows &HistoryWindows::historyRequestsAnswer()
{
    static HistoryWindows answer;
    return answer;
}

void HistoryWindows::registerScreenTypes()
{
    // The factory captures the type by value, because the loop variable is gone by the time the
    // table calls it.
    for (int type : {DealingHistoryViewCtrl::kScreenType, OrderHistoryCtrl::kScreenType,
                     TransferHistoryViewCtr::kScreenType, DealingHistoryAutoViewCtrl::kScreenType})
        ScreenTypes::registerScreenFactory(type, [type] { return makeScreen(type); });
}

NSBaseViewController *HistoryWindows::makeScreen(int screenType)
{
    CVN_ASSERT(platform::isMainThread(), return nullptr);
    HistoryListScreen *screen = nullptr;
    switch (screenType) {
    case DealingHistoryViewCtrl::kScreenType:
        screen = new DealingHistoryViewCtrl;
        break;
    case OrderHistoryCtrl::kScreenType:
        screen = new OrderHistoryCtrl;
        break;
    case TransferHistoryViewCtr::kScreenType:
        screen = new TransferHistoryViewCtr;
        break;
    case DealingHistoryAutoViewCtrl::kScreenType:
        screen = new DealingHistoryAutoViewCtrl;
        break;
    default:
        return nullptr;
    }
    Pending &p = pending();
    // A screen of another type leaves the condition parked. A match takes it and clears it at
    // once, so a second screen of the same type does not start from it too.
    if (p.model && p.screenType == screenType) {
        screen->setHistorySearchModel(p.model);
        p = Pending();
    }
    return screen;
}

void HistoryWindows::openHistorySearch()
{
    CVN_ASSERT(platform::isMainThread(), return );
    QWidget *parent = shellRequests().window();
    HistorySearchConditionInputDlgCtrl dialog(parent);
    dialog.setDelegate(this);
    dialog.showSearchHistoryAsNew(parent);
}

void HistoryWindows::openScreen(ScreenKind kind, const std::shared_ptr<HistorySearchModel> &model)
{
    // The number has to equal the kScreenType that makeScreen compares with; OrderHistoryCtrl
    // takes its own from the same enum.
    pending() = Pending{int(kind), model};
    screenRequests().openScreenOfType(kind);
    // Nothing was made (the tab is full, or no main window): the condition
    // is not kept for a later screen.
    pending() = Pending();
}

void HistoryWindows::openDealingHistoryDlg(const std::shared_ptr<HistorySearchModel> &model)
{
    openScreen(ScreenKind::DealingHistory, model);
}

void HistoryWindows::openOrderHistoryDlg(const std::shared_ptr<HistorySearchModel> &model)
{
    openScreen(ScreenKind::OrderHistory, model);
}

void HistoryWindows::openTransferHistoryDlg(const std::shared_ptr<HistorySearchModel> &model)
{
    openScreen(ScreenKind::TransferHistory, model);
}
