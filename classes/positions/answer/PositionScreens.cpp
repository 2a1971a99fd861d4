/*
 * Connects the positions windows to the interfaces the main window calls, including the
 * order-cancel confirmation a chart asks for. registerScreenTypes stores one factory per screen
 * type, and positionRequestsAnswer hands out a single object that answers the requests. Most of
 * its methods forward to static methods of the window classes; showOrderCancelConfirm builds its
 * own dialog, and the pointer to that dialog is the object's one piece of state.
 */
#include "positions/answer/PositionScreens.h"

#include <QPointer>
#include "mainwindow/api/PositionRequests.h"
#include "mainwindow/api/ScreenTypes.h"
#include "platform/Assert.h"
#include "platform/MainThread.h"
#include "WebService/dto/OrderSearchDtos.h"
#include "positions/autosettle/AmountGivenWinCtrl.h"
#include "positions/orderlist/OrderCancelConfirmDlg.h"
#include "positions/margin/MarginStatusViewCtrl.h"
#include "positions/orderlist/OrderListCtrl.h"
#include "positions/orderlist/OrderListViewCtr.h"
#include "positions/package/PackageOrderWinCtrl.h"
#include "positions/combined/PositionAndOrderListCtr.h"
#include "positions/summary/PositionGatherWinCtr.h"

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
        CVN_ASSERT(platform::isMainThread(), return false);
        return OrderListViewCtr::checkOrderCancelIsShowing() || OrderListCtrl::checkOrderCancelIsShowing();
    }
    // A chart's confirmation: the one opened last from any chart is kept;
    // the confirmation cancels on its own, so it tells no delegate.
    void showOrderCancelConfirm(const OrderRows &rows, QWidget *owner) override
    {
        CVN_ASSERT(platform::isMainThread(), return );
        QList<OrderModel::Ptr> models;
        // A row for which initWithDto gives null is left out; the remaining rows still reach the
        // confirmation in their order.
        for (const std::shared_ptr<const OrderSearchDtos> &row : rows)
            if (OrderModel::Ptr model = OrderModel::initWithDto(row))
                models.append(model);
        // Leaving before the dialog is created avoids an empty confirmation and keeps the pointer
        // to an earlier one.
        if (models.isEmpty())
            return;
        auto *dialog = new OrderCancelConfirmDlg;
        // The rows go in before the window is shown, so it opens with its content.
        dialog->setDataList(models);
        // This does not close an earlier confirmation; it is just no longer followed from here.
        m_chartCancelDialog = dialog;
        dialog->showWindow(owner);
    }
    bool canShowOrderCancelConfirm() const override { return true; }

private:
    // Does not own the dialog, and turns null by itself when the dialog is deleted.
    QPointer<OrderCancelConfirmDlg> m_chartCancelDialog;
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
    // Being static, the object also keeps its dialog pointer between requests from different
    // charts.
    static PositionScreensAnswer answer;
    return answer;
}

} // namespace positionscreens
