// The order lists: the order list screen's filters, refresh paths and
// enabling rules, the legs one cancel takes, which orders may be changed,
// and the order table of the positions-and-orders screen following the
// selected positions.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <gtest/gtest.h>

#include "PositionsTestSupport.h"
#include "core/CodeTables.h"
#include "positions/common/ListTableView.h"
#include "positions/orderlist/OrderCancelConfirmDlg.h"
#include "positions/orderlist/OrderListCtrl.h"
#include "positions/orderlist/OrderListViewCtr.h"
#include "push/cache/DataProvider.h"

using namespace positionstest;

namespace {

// An open order leg: a plain cancellable, correctable new buy limit of
// USD/JPY, with the fields given over it.
std::shared_ptr<OrderSearchDtos> leg(const char *id, const char *sub, Fields more = {})
{
    QJsonObject o{{QStringLiteral("orderId"), QLatin1String(id)},
                  {QStringLiteral("orderSubId"), QLatin1String(sub)},
                  {QStringLiteral("orderStatus"), QStringLiteral("3")},
                  {QStringLiteral("symbolCode"), QStringLiteral("1")},
                  {QStringLiteral("buySellType"), QStringLiteral("1")},
                  {QStringLiteral("orderDiv"), QStringLiteral("1")},
                  {QStringLiteral("orderType"), QStringLiteral("2")},
                  {QStringLiteral("cancelableFlag"), QStringLiteral("1")},
                  {QStringLiteral("correctableFlag"), QStringLiteral("1")},
                  {QStringLiteral("orderReceivedDate"), QStringLiteral("2024.05.10.09.00.00")}};
    for (const auto &[k, v] : more)
        o.insert(QLatin1String(k), QString::fromUtf8(v));
    return std::make_shared<OrderSearchDtos>(OrderSearchDtos::fromJson(o));
}

class OrderListTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        setDataProvider(&cache);
        cache.setSoftArrMarketConditionServerForCalculating(pairs.list());
    }
    void TearDown() override
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<OrderCancelConfirmDlg *>(w))
                w->close();
        setDataProvider(nullptr);
    }
    QStringList keys(const OrderTableController &list) const
    {
        QStringList out;
        for (const auto &row : list.dataList())
            out.append(row->orderIdAndSubID);
        return out;
    }
    static void choose(QComboBox *box, const QString &text) { box->setCurrentIndex(box->findText(text)); }

    Pairs pairs;
    DataProvider cache;
    FakeOrders orders;
};

} // namespace

TEST_F(OrderListTest, FiltersKeepTheRowsThatMatchEveryOne)
{
    OrderListViewCtr list;
    list.ensureLoaded();
    list.refreshUIWithData({leg("1", "1"), leg("2", "1", {{"symbolCode", "9"}, {"buySellType", "2"}}),
                            leg("3", "1", {{"orderDiv", "2"}, {"orderType", "3"}}),
                            leg("4", "1", {{"orderDiv", "3"}, {"buySellType", "2"}}),
                            leg("5", "1", {{"orderDiv", "4"}, {"orderType", "15"}})});
    // The pairs of the rows, in the pair list's order.
    QStringList pairsOffered;
    for (int i = 1; i < list.popUp_currencyPair()->count(); ++i)
        pairsOffered.append(list.popUp_currencyPair()->itemText(i));
    EXPECT_EQ(pairsOffered, (QStringList{"USD/JPY", "EUR/USD"}));

    const QString settlement = textOrEmpty(orderDivisionText(QStringLiteral("3")));
    const QString sell = textOrEmpty(sideText(QStringLiteral("2")));
    const struct
    {
        const char *what;
        QString pair, kind, side, condition;
        QStringList expected;
    } cases[] = {
        {"no filter", {}, {}, {}, {}, {"51", "41", "31", "21", "11"}},
        {"one pair", QStringLiteral("EUR/USD"), {}, {}, {}, {"21"}},
        {"settlement keeps every settlement kind", {}, settlement, {}, {}, {"51", "41", "31"}},
        {"new orders only", {}, textOrEmpty(orderDivisionText(QStringLiteral("1"))), {}, {}, {"21", "11"}},
        {"sell settlements", {}, settlement, sell, {}, {"41"}},
        {"a condition", {}, {}, {}, textOrEmpty(orderTypeText(QStringLiteral("15"))), {"51"}},
    };
    for (const auto &c : cases) {
        for (QComboBox *box :
             {list.popUp_currencyPair(), list.popUp_otherType(), list.popUp_sellBuy(), list.popUp_executionCondition()})
            box->setCurrentIndex(0);
        if (!c.pair.isEmpty())
            choose(list.popUp_currencyPair(), c.pair);
        if (!c.kind.isEmpty())
            choose(list.popUp_otherType(), c.kind);
        if (!c.side.isEmpty())
            choose(list.popUp_sellBuy(), c.side);
        if (!c.condition.isEmpty())
            choose(list.popUp_executionCondition(), c.condition);
        list.filterChanged();
        EXPECT_EQ(keys(list), c.expected) << c.what;
    }

    // The pair of the filter goes: the filter falls back to every row.
    for (QComboBox *box : {list.popUp_otherType(), list.popUp_sellBuy(), list.popUp_executionCondition()})
        box->setCurrentIndex(0);
    choose(list.popUp_currencyPair(), QStringLiteral("EUR/USD"));
    list.filterChanged();
    list.refreshUIWithData({leg("1", "1"), leg("3", "1")});
    EXPECT_EQ(list.popUp_currencyPair()->currentIndex(), 0);
    EXPECT_EQ(keys(list), (QStringList{"31", "11"}));
}

TEST_F(OrderListTest, RefreshesKeepTheSelectionAndTheSnapshotShowsTheOrdersItHolds)
{
    OrderListViewCtr list;
    list.ensureLoaded();
    const auto first = leg("1", "1", {{"orderQty", "1"}});
    list.refreshUIWithData({first, leg("2", "1")});
    list.listTable()->selectRows({1}); // order 1 (the newest first: 2, 1)
    ASSERT_EQ(list.selectedRows().first()->orderId, QStringLiteral("1"));
    // The 1.0 s snapshot of the same orders: the changed record refreshes
    // its row.
    const auto second = leg("2", "1");
    list.updateListInScreen({leg("1", "1", {{"orderQty", "5"}}), second});
    EXPECT_EQ(keys(list), (QStringList{"21", "11"}));
    EXPECT_EQ(list.selectedRows().first()->orderQty, QStringLiteral("5"));
    // A snapshot of other orders (the lists read again after a request
    // whose reply was lost, with no push of what it did): the rows are the
    // snapshot's, the selected one kept while it is listed.
    list.updateListInScreen({leg("1", "1", {{"orderQty", "5"}}), leg("9", "1")});
    EXPECT_EQ(keys(list), (QStringList{"91", "11"}));
    ASSERT_EQ(list.selectedRows().size(), 1);
    EXPECT_EQ(list.selectedRows().first()->orderId, QStringLiteral("1"));
    // A full rebuild keeps the selected row selected while it is listed.
    list.refreshUIWithData({leg("3", "1"), leg("1", "1"), leg("2", "1")});
    ASSERT_EQ(list.selectedRows().size(), 1);
    EXPECT_EQ(list.selectedRows().first()->orderId, QStringLiteral("1"));
    // A filter change or a header click clears it.
    list.filterChanged();
    EXPECT_TRUE(list.selectedRows().isEmpty());
    // Snapshots with fewer orders, down to none.
    list.updateListInScreen({leg("9", "1")});
    EXPECT_EQ(keys(list), (QStringList{"91"}));
    list.updateListInScreen(push::OrderList{});
    EXPECT_TRUE(keys(list).isEmpty());
}

TEST_F(OrderListTest, EnablingFollowsTheSelectedRows)
{
    OrderListViewCtr list;
    list.ensureLoaded();
    const auto state = [&] {
        return QStringLiteral("cancel %1 item0 %2 item2 %3 change %4 menu %5%6")
            .arg(list.btn_cancelOrder()->isEnabled())
            .arg(list.cancelItem(0)->isEnabled())
            .arg(list.cancelItem(2)->isEnabled())
            .arg(list.btn_changeOrder()->isEnabled())
            .arg(list.rightclick_item1()->isEnabled())
            .arg(list.rightclick_item2()->isEnabled());
    };
    list.refreshUIWithData(push::OrderList{});
    EXPECT_EQ(state(), QStringLiteral("cancel 0 item0 0 item2 0 change 0 menu 00")) << "empty list";
    list.refreshUIWithData({leg("1", "1"), leg("2", "1", {{"cancelableFlag", "0"}}),
                            leg("3", "1", {{"orderType", "16"}}), leg("4", "1", {{"correctableFlag", "0"}}),
                            leg("5", "11", {{"orderType", "11"}}), leg("5", "12", {{"orderType", "3"}}),
                            leg("6", "1", {{"orderType", "11"}, {"orderDiv", "3"}})});
    const auto rowOf = [&](const char *key) {
        const QStringList k = keys(list);
        return int(k.indexOf(QLatin1String(key)));
    };
    const struct
    {
        const char *what;
        QList<const char *> selected;
        QString expected;
    } cases[] = {
        {"nothing selected", {}, "cancel 0 item0 0 item2 1 change 0 menu 00"},
        {"one plain order", {"11"}, "cancel 1 item0 1 item2 1 change 1 menu 11"},
        {"two orders", {"11", "41"}, "cancel 1 item0 1 item2 1 change 0 menu 01"},
        {"one not cancellable", {"21"}, "cancel 0 item0 0 item2 0 change 1 menu 10"},
        {"a trigger-trail new order", {"31"}, "cancel 1 item0 1 item2 1 change 0 menu 01"},
        {"not correctable", {"41"}, "cancel 1 item0 1 item2 1 change 0 menu 01"},
        {"a time-specified OCO leg", {"512"}, "cancel 1 item0 1 item2 1 change 0 menu 01"},
        {"a time-specified settlement", {"61"}, "cancel 1 item0 1 item2 1 change 0 menu 01"},
    };
    for (const auto &c : cases) {
        QList<int> rows;
        for (const char *key : c.selected)
            rows.append(rowOf(key));
        list.listTable()->selectRows(rows);
        EXPECT_EQ(state(), c.expected) << c.what;
    }
    // A selection with a row not cancellable leaves the header box as it was.
    list.listTable()->selectRows({rowOf("11")});
    EXPECT_TRUE(list.listTable()->checkboxAll()->isChecked());
    list.listTable()->selectRows({rowOf("21")});
    EXPECT_TRUE(list.listTable()->checkboxAll()->isChecked());
    list.listTable()->selectRows({});
    EXPECT_FALSE(list.listTable()->checkboxAll()->isChecked());
}

TEST_F(OrderListTest, ACancelTakesEveryLegOfEachOrderOnceAndOneDialogAtATime)
{
    OrderListViewCtr list;
    list.ensureLoaded();
    // An OCO (7: two legs, one hidden by the filter below) and an IFD (8).
    list.refreshUIWithData({leg("7", "11", {{"buySellType", "2"}}), leg("7", "12"), leg("8", "4"), leg("8", "10")});
    choose(list.popUp_sellBuy(), textOrEmpty(sideText(QStringLiteral("2"))));
    list.filterChanged();
    ASSERT_EQ(keys(list), QStringList{QStringLiteral("711")});
    list.listTable()->selectRows({0});
    list.deleteItemsSelected();
    const auto open = [] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *d = qobject_cast<OrderCancelConfirmDlg *>(w); d && d->isVisible())
                return d;
        return static_cast<OrderCancelConfirmDlg *>(nullptr);
    };
    OrderCancelConfirmDlg *dialog = open();
    ASSERT_TRUE(dialog);
    QStringList legs;
    for (const auto &r : dialog->dataList())
        legs.append(r->orderIdAndSubID);
    EXPECT_EQ(legs, (QStringList{"711", "712"})); // the hidden leg too, sorted by id and method
    EXPECT_EQ(dialog->orderIdsToCancel(), QStringList{QStringLiteral("7")});
    EXPECT_TRUE(OrderListViewCtr::checkOrderCancelIsShowing());
    // A second request while it shows opens nothing.
    list.deleteAllTable();
    int visible = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        visible += qobject_cast<OrderCancelConfirmDlg *>(w) && w->isVisible();
    EXPECT_EQ(visible, 1);
    // Closed, cancel all shown takes only the rows shown.
    dialog->doCancel();
    EXPECT_FALSE(OrderListViewCtr::checkOrderCancelIsShowing());
    for (QComboBox *box : {list.popUp_sellBuy()})
        box->setCurrentIndex(0);
    list.filterChanged();
    list.deleteAllTable();
    ASSERT_TRUE(open());
    EXPECT_EQ(open()->orderIdsToCancel(), (QStringList{"7", "8"}));
    open()->doCancel();
}

TEST_F(OrderListTest, TheChangeWindowOpensForTheSelectedOrDoubleClickedOrder)
{
    OrderListViewCtr list;
    list.ensureLoaded();
    list.refreshUIWithData({leg("1", "1"), leg("2", "1"), leg("3", "1", {{"orderType", "18"}})});
    // Rows newest first by id: 3, 2, 1.
    list.listTable()->selectRows({2});
    list.changeOrder();
    ASSERT_EQ(orders.changes, QStringList{QStringLiteral("1/1")});
    // A double click with two selected opens the clicked row.
    list.listTable()->selectRows({0, 1});
    list.doubleClickTableView(1);
    EXPECT_EQ(orders.changes.last(), QStringLiteral("2/1"));
    // An other-currency trigger cannot be changed; outside the rows nothing.
    const qsizetype before = orders.changes.size();
    list.doubleClickTableView(0);
    list.doubleClickTableView(-1);
    EXPECT_EQ(orders.changes.size(), before);
}

TEST_F(OrderListTest, TheOrderTableShowsTheOrdersOfTheSelectedPositions)
{
    cache.setSoftArrOrderListForCalculating(
        {leg("1", "1", {{"positionId", "P1"}}), leg("2", "11", {{"positionId", "P2"}}),
         leg("2", "12", {{"positionId", "P2"}}),
         leg("3", "1", {{"positionId", "P3"}, {"orderType", "13"}, {"cancelableFlag", "0"}})});
    OrderListCtrl table;
    table.ensureLoaded();
    EXPECT_TRUE(table.dataList().isEmpty()) << "no position selected";
    EXPECT_FALSE(table.cancelItem(2)->isEnabled());
    table.selectionDidChange({QStringLiteral("P2"), QStringLiteral("P1")});
    // In the table's default order: received, then order id (newest first).
    EXPECT_EQ(keys(table), (QStringList{"211", "212", "11"}));
    EXPECT_TRUE(table.cancelItem(2)->isEnabled());
    // One leg of the OCO selected: the cancel takes both.
    table.listTable()->selectRows({1});
    table.deleteItemsSelected();
    OrderCancelConfirmDlg *dialog = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *d = qobject_cast<OrderCancelConfirmDlg *>(w); d && d->isVisible())
            dialog = d;
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->dataList().size(), 2);
    EXPECT_TRUE(OrderListCtrl::checkOrderCancelIsShowing());
    EXPECT_FALSE(OrderListViewCtr::checkOrderCancelIsShowing()) << "each list kind keeps its own dialog";
    dialog->doCancel();
    // A loss cut of a position, shown or not.
    EXPECT_TRUE(table.isHaveAtLeaseOneOrderListHaveOrderTypeIsLossCutInPositionWithID(QStringLiteral("P3")));
    EXPECT_FALSE(table.isHaveAtLeaseOneOrderListHaveOrderTypeIsLossCutInPositionWithID(QStringLiteral("P1")));
    // A listed order that may not be cancelled: no cancel-all.
    table.selectionDidChange({QStringLiteral("P3")});
    EXPECT_FALSE(table.cancelItem(2)->isEnabled());
    table.selectionDidChange({});
    EXPECT_TRUE(table.dataList().isEmpty());
}
