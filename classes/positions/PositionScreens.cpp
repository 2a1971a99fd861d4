/*
 * Connects the positions windows to the interfaces the main window calls. registerScreenTypes
 * stores one factory per screen type, and positionRequestsAnswer hands out a single object that
 * forwards requests to static methods of the window classes. That object keeps no state: what is
 * open or showing is asked of those classes at each call.
 */
#include "positions/PositionScreens.h"

#include "mainwindow/api/PositionRequests.h"
#include "mainwindow/api/ScreenTypes.h"
#include "platform/Assert.h"
#include "platform/MainThread.h"
#include "positions/AmountSpecifiedWinCtrl.h"
#include "positions/MarginStatusViewCtrl.h"
#include "positions/OrderListCtrl.h"
#include "positions/OrderListViewCtr.h"
#include "positions/PackageOrderWinCtrl.h"
#include "positions/PositionAndOrderListCtr.h"
#include "positions/PositionGatherWinCtr.h"

namespace {

class PositionScreensAnswer final : public PositionRequests
{
public:
    void openPackageOrder() override
    {
        CVN_ASSERT(platform::isMainThread(), return );
        PackageOrderWinCtrl::openPackageOrderScreen();
    }
    bool canOpenPackageOrder() const override { return true; }
    bool isAmountSpecifiedOpening() override
    {
        // Window state belongs to the main thread; a call from another thread gets false as its
        // answer.
        CVN_ASSERT(platform::isMainThread(), return false);
        return AmountSpecifiedWinCtrl::isOpening();
    }
    void saveAmountSpecifiedSetting(bool save) override
    {
        CVN_ASSERT(platform::isMainThread(), return );
        AmountSpecifiedWinCtrl::saveSetting(save);
    }
    bool checkOrderCancelIsShowing() override
    {
        // The confirmation can belong to either of two order list classes, so both are asked.
        CVN_ASSERT(platform::isMainThread(), return false);
        return OrderListViewCtr::checkOrderCancelIsShowing() || OrderListCtrl::checkOrderCancelIsShowing();
    }
};

} // namespace

namespace positionscreens {

void registerScreenTypes()
{
    ScreenTypes::registerScreenFactory(OrderListViewCtr::kScreenType, [] { return new OrderListViewCtr(); });
    ScreenTypes::registerScreenFactory(PositionAndOrderListCtr::kScreenType,
                                       [] { return new PositionAndOrderListCtr(); });
    ScreenTypes::registerScreenFactory(MarginStatusViewCtrl::kScreenType, [] { return new MarginStatusViewCtrl(); });
    ScreenTypes::registerScreenFactory(PositionGatherWinCtr::kScreenType, [] { return new PositionGatherWinCtr(); });
}

PositionRequests &positionRequestsAnswer()
{
    // Asking for the answer lets a package window saved open come back.
    PackageOrderWinCtrl::registerOrderDialogFactory();
    // Created on the first call and kept until the program ends, so a caller may hold on to the
    // reference.
    static PositionScreensAnswer answer;
    return answer;
}

} // namespace positionscreens
