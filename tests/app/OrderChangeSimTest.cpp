// A waiting order changed and cancelled from where a trader sees it, in the
// whole client against the local trading service: a settlement order is
// changed from the order list's Change and from its chart icon dragged to a
// new price, then cancelled from the icon's menu; the service records each
// request and the order list shows what it pushed back.
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "WebService/dto/OrderSearchDtos.h"
#include "app/MainWindowSimFixture.h"
#include "chart/container/ChartViewContainer.h"
#include "chart/screen/ChartViewCtr.h"
#include "core/settings/OrderOperationSettings.h"
#include "core/settings/OrderSettings.h"
#include "positions/common/ListTableView.h"
#include "positions/orderlist/OrderCancelConfirmDlg.h"
#include "positions/orderlist/OrderListViewCtr.h"
#include "settlement/change/ChangeCloseOrderDlgCtrl.h"
#include "settlement/change/ChangeCloseOrderNormalViewCtrl.h"
#include "settlement/views/CloseProfitLimitStopLossViewCtrl.h"
#include "support/BoxWatcher.h"
#include "support/Wait.h"

namespace apptest {
namespace {

using testsupport::waitFor;

const QString kCorrect = QStringLiteral("orderCorrectService/correctOrder");
const QString kDelete = QStringLiteral("orderDeleteService/executeOrderDelete");

class OrderChangeSimTest : public MainWindowSimFixture
{
protected:
    // The order's first row as the data cache holds it now.
    std::shared_ptr<const OrderSearchDtos> cachedOrder(const QString &id) const
    {
        for (const auto &o : app->dataProvider()->getSoftArrOrderListForUpdatingUI())
            if (o && o->orderId == OptionalText(id))
                return o;
        return nullptr;
    }
    // The price the service holds for the order, once pushed, is the price.
    bool listedAt(const QString &id, const QString &price) const
    {
        return bool(waitFor(
            [&] {
                const auto o = cachedOrder(id);
                return o && o->orderPrice && o->orderPrice->toDouble() == price.toDouble();
            },
            10000));
    }
    static QPointer<ChangeCloseOrderDlgCtrl> openChangeWindow()
    {
        QPointer<ChangeCloseOrderDlgCtrl> w;
        EXPECT_TRUE(waitFor([&] { return (w = ChangeCloseOrderDlgCtrl::getChangeCloseOrder()) && w->isVisible(); }));
        return w;
    }
    static CloseProfitLimitStopLossViewCtrl *rateInput(ChangeCloseOrderDlgCtrl *w)
    {
        auto *page = w ? dynamic_cast<ChangeCloseOrderNormalViewCtrl *>(w->currentCloseViewCtrl()) : nullptr;
        return page ? page->profitLimitStoplossCtrl() : nullptr;
    }
    // Sends the change in the open window; the body of the request it made.
    QJsonObject send(ChangeCloseOrderDlgCtrl *w)
    {
        const int before = sim->countOf(kCorrect);
        w->btnOrder()->click();
        EXPECT_TRUE(waitFor([&] { return sim->countOf(kCorrect) == before + 1; }));
        const QList<QJsonObject> sent = sim->requestsTo(kCorrect);
        return sent.isEmpty() ? QJsonObject() : sent.last().value(QStringLiteral("correctOrderDtoOfFirst")).toObject();
    }
};

TEST_F(OrderChangeSimTest, ASettlementOrderIsChangedFromTheListAndItsIconAndCancelledFromTheIcon)
{
    MainWinCtr *window = logIn(0, 1);
    ASSERT_NE(window, nullptr);
    const auto operation = OrderSettings::getOrderSettings()->orderOperation();
    operation->confirmScreen = false;
    operation->dealAcceptance = false;
    testsupport::BoxWatcher boxes;
    const QString id = placeSettlementOrder(QStringLiteral("199.000"));
    ASSERT_FALSE(id.isEmpty());

    // The order list: the order's row chosen, its Change opens the
    // change-settlement window, and a new rate goes out.
    auto *list = dynamic_cast<OrderListViewCtr *>(screenOfType(window, OrderListViewCtr::kScreenType));
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(waitFor([&] {
        for (int row = 0; row < list->listTable()->rowCount(); ++row) {
            list->listTable()->selectRows({row});
            const auto selected = list->selectedRows();
            if (selected.size() == 1 && selected.first()->orderSearchDTos
                && selected.first()->orderSearchDTos->orderId == OptionalText(id))
                return list->btn_changeOrder()->isEnabled();
        }
        return false;
    }));
    list->btn_changeOrder()->click();
    QPointer<ChangeCloseOrderDlgCtrl> w = openChangeWindow();
    ASSERT_TRUE(w) << boxes.messages().join(u'|').toStdString();
    ASSERT_NE(rateInput(w), nullptr);
    QLineEdit *rate = rateInput(w)->controls().txtRateValue;
    rate->selectAll();
    QTest::keyClicks(rate, QStringLiteral("198.500"));
    QJsonObject sent = send(w);
    EXPECT_EQ(sent.value(QStringLiteral("orderId")).toString(), id);
    EXPECT_EQ(sent.value(QStringLiteral("orderPrice")).toString(), QStringLiteral("198.500"));
    EXPECT_TRUE(listedAt(id, QStringLiteral("198.500")));
    ASSERT_TRUE(waitFor([&] { return !w || !w->isVisible(); }));

    // The chart: the order's icon dropped at a new price opens the window
    // with that price, counted as changed, and the price goes out as it is.
    window->answers().addChartNormal();
    ChartViewCtr *chart = nullptr;
    ASSERT_TRUE(waitFor([&] {
        chart = qobject_cast<ChartViewCtr *>(screenOfType(window, ChartViewCtr::kScreenType));
        return chart && chart->isLoaded();
    }));
    auto dragged = std::make_shared<OrderSearchDtos>(*cachedOrder(id));
    dragged->orderPrice = QStringLiteral("197.250");
    chart->chartView()->chartOrderChanged(dragged);
    w = openChangeWindow();
    ASSERT_TRUE(w);
    EXPECT_EQ(rateInput(w)->controls().txtRateValue->text(), QStringLiteral("197.250"));
    sent = send(w);
    EXPECT_EQ(sent.value(QStringLiteral("orderPrice")).toString(), QStringLiteral("197.250"));
    EXPECT_TRUE(listedAt(id, QStringLiteral("197.250")));
    ASSERT_TRUE(waitFor([&] { return !w || !w->isVisible(); }));

    // The icon's menu: Cancel asks first, and OK cancels the order.
    ChartViewContainer *pane = chart->chartView();
    pane->menus().setMenusPopUp(false);
    pane->orderShapeRightMouseDown(nullptr, std::make_shared<OrderSearchDtos>(*cachedOrder(id)));
    ASSERT_TRUE(pane->menus().menuItem(pane->menus().menuOrder(), ChartViewContainer::TagCancelOrder)->isEnabled());
    pane->menus().menuSelectedItem(ChartViewContainer::TagCancelOrder);
    OrderCancelConfirmDlg *confirm = nullptr;
    ASSERT_TRUE(waitFor([&] {
        for (QWidget *top : QApplication::topLevelWidgets())
            if (auto *c = qobject_cast<OrderCancelConfirmDlg *>(top); c && c->isVisible())
                confirm = c;
        return confirm != nullptr;
    }));
    EXPECT_EQ(confirm->orderIdsToCancel(), QStringList{id});
    confirm->buttonOK()->click();
    ASSERT_TRUE(waitFor([&] { return sim->countOf(kDelete) == 1; }));
    EXPECT_TRUE(waitFor([&] { return !cachedOrder(id); }));
}

} // namespace
} // namespace apptest
