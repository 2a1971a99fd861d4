// The rows of the order and position lists as the cells show them, the
// three-state sort over mixed values (rows without a value last), and the
// column setting's round trip with the version-up steps of older settings.
#include <QHeaderView>
#include <gtest/gtest.h>

#include "PositionsTestSupport.h"
#include "core/CodeTables.h"
#include "core/LocalizedText.h"
#include "platform/KeyedArchive.h"
#include "positions/common/ListTableView.h"
#include "positions/orderlist/OrderListViewCtr.h"
#include "positions/orderlist/OrderModel.h"
#include "positions/orderlist/OrderTableColumns.h"
#include "positions/positionlist/PositionListCtrl.h"
#include "positions/positionlist/PositionListModel.h"
#include "positions/summary/PositionSumUpModel.h"
#include "ui/kit/ColumnBinding.h"
#include "ui/kit/KeyedSortFilterProxy.h"

using namespace positionstest;

namespace {

// Expected texts that come from the code tables are looked up here rather than spelled out, so the
// cases below test which code a row picks and not the wording of the table.
QString code(const char *key, int type)
{
    return textOrEmpty(columnCellText(QString::fromLatin1(key), type));
}

} // namespace

// An order's fields are not shown one to one: the streaming cases show that type 1 or 2 together
// with the sub id decides two cells at once, so the same kind of record is asked for both
// orderSubId and orderType.
TEST(OrderModelTest, CellTextsFollowTheRecordsCodes)
{
    // Declared first so that it is destroyed last, after the rows built below. In the expectations
    // of these tests pair code 1 reads USD/JPY, 2 reads EUR/JPY and 9 reads EUR/USD.
    Pairs pairs;
    // Each case gives just the fields its rule depends on. Where one field moves a value from one
    // column to another, as with the expiry and the specified time, the same record appears twice,
    // once for the filled cell and once for the empty one.
    const struct
    {
        // Printed when the text differs, since the loop gives no other hint of which case failed.
        const char *what;
        Fields fields;
        // The column's key, which need not be the name of the field behind it: startTime is filled
        // from orderExpireDate and orderExpireTime, and triggerMonitorRate from
        // activateTargetRate.
        const char *column;
        // An empty string here means the cell must show nothing, as for a required margin of 0.
        QString expected;
    } cases[] = {
        {"streaming order: normal method, streaming condition",
         {{"orderId", "1"}, {"orderSubId", "2"}, {"orderType", "1"}},
         "orderSubId",
         code("1", 2)},
        {"streaming order's condition",
         {{"orderId", "1"}, {"orderSubId", "2"}, {"orderType", "1"}},
         "orderType",
         code("2", 2)},
        {"streaming IF leg keeps IF",
         {{"orderId", "1"}, {"orderSubId", "7"}, {"orderType", "2"}},
         "orderSubId",
         QStringLiteral("IF")},
        {"streaming IF leg's condition",
         {{"orderId", "1"}, {"orderSubId", "8"}, {"orderType", "2"}},
         "orderType",
         code("2", 2)},
        {"time-specified limit: no expiry",
         {{"orderType", "11"},
          {"orderExpireType", "3"},
          {"orderExpireDate", "2024.05.10"},
          {"orderExpireTime", "14.30"}},
         "orderExpireType",
         QString()},
        {"time-specified limit: the time",
         {{"orderType", "11"},
          {"orderExpireType", "3"},
          {"orderExpireDate", "2024.05.10"},
          {"orderExpireTime", "14.30"}},
         "startTime",
         QStringLiteral("24/05/10 14:30")},
        {"expiry by date and time",
         {{"orderType", "2"},
          {"orderExpireType", "6"},
          {"orderExpireDate", "2024.05.10"},
          {"orderExpireTime", "14.30"}},
         "orderExpireType",
         QStringLiteral("24/05/10 14:30")},
        {"expiry by date and time: no time spec",
         {{"orderType", "2"},
          {"orderExpireType", "6"},
          {"orderExpireDate", "2024.05.10"},
          {"orderExpireTime", "14.30"}},
         "startTime",
         QString()},
        {"expiry by date",
         {{"orderType", "2"}, {"orderExpireType", "8"}, {"orderExpireDate", "2024.05.10"}},
         "orderExpireType",
         QStringLiteral("24/05/10")},
        {"GTC", {{"orderType", "2"}, {"orderExpireType", "3"}}, "orderExpireType", QStringLiteral("GTC")},
        {"price without trigger",
         {{"orderPrice", "150.100"}, {"triggerPrice", ""}},
         "orderPrice",
         QStringLiteral("150.100")},
        {"trigger price first",
         {{"orderPrice", "150.100"}, {"triggerPrice", "149.900"}},
         "orderPrice",
         QStringLiteral("149.900")},
        {"trail width in the pair's decimals",
         {{"symbolCode", "9"}, {"adjPrice", "0.5"}, {"triggerSymbolCode", "1"}},
         "adjPrice",
         QStringLiteral("0.50000")},
        {"activation rate in the trigger pair's decimals",
         {{"symbolCode", "9"}, {"activatePrice", "150.1"}, {"activateSymbolCode", "1"}},
         "activatePrice",
         QStringLiteral("150.100")},
        {"required margin of 0 shows nothing", {{"orderRequiredMargin", "0"}}, "orderRequiredMargin", QString()},
        {"required margin grouped",
         {{"orderRequiredMargin", "1234567"}},
         "orderRequiredMargin",
         QStringLiteral("1,234,567")},
        {"pair text", {{"symbolCode", "9"}}, "symbolCode", QStringLiteral("EUR/USD")},
        {"trigger pair text", {{"activateSymbolCode", "2"}}, "triggerSymbolCode", QStringLiteral("EUR/JPY")},
        {"monitor rate bid", {{"activateTargetRate", "1"}}, "triggerMonitorRate", QStringLiteral("BID")},
        {"monitor rate ask", {{"activateTargetRate", "2"}}, "triggerMonitorRate", QStringLiteral("ASK")},
        {"repeat daily",
         {{"repeatInterval", "1"}},
         "repeatInterval",
         localizedString(QStringLiteral("OLS_Repeat_Daily"))},
        {"repeat end", {{"repeatEndDate", "2026.01.31"}}, "repeatEndDate", QStringLiteral("26/01/31")},
        {"activation time",
         {{"activateDateTime", "2024.05.10.09.05.07"}},
         "activateDateTime",
         QStringLiteral("24/05/10 09:05:07")},
    };
    for (const auto &c : cases) {
        const OrderModel::Ptr row = OrderModel::initWithDto(order(c.fields));
        // Ends the whole test when no row was made, because the next line dereferences it. A wrong
        // text is only reported there, and the remaining cases still run.
        ASSERT_TRUE(row);
        EXPECT_EQ(row->text(QLatin1String(c.column)), c.expected) << c.what;
    }
    // The key, and the sort keys of a margin of 0.
    const OrderModel::Ptr row =
        OrderModel::initWithDto(order({{"orderId", "100"}, {"orderSubId", "11"}, {"orderRequiredMargin", "0"}}));
    // The key is the order id followed directly by the sub id, with no separator: "100" and "11"
    // give "10011".
    EXPECT_EQ(row->orderIdAndSubID, QStringLiteral("10011"));
    // The cell of a margin of 0 is empty, yet its sort key is the number 0, so the row sorts among
    // the values. Only a field without a value, like the price here, gives the absent key that
    // sorts last.
    EXPECT_EQ(row->sortKey(QStringLiteral("orderRequiredMargin")).toDouble(), 0.0);
    EXPECT_TRUE(KeyedSortFilterProxy::isAbsentKey(row->sortKey(QStringLiteral("orderPrice"))));
}

TEST(PositionSumUpModelTest, FiguresOfASummaryRow)
{
    Pairs pairs;
    // Both sides of the pair are given with unlike values, so that a figure taken from the wrong
    // side or with the wrong sign shows up in the results.
    const PositionSumUpModel m =
        PositionSumUpModel::initWithDataFromService(summary({{"symbolCode", "1"},
                                                             {"buyExitPossibleQty", ""},
                                                             {"sellExitPossibleQty", "3"},
                                                             {"totalPositionProfitLoss", "1500"},
                                                             {"totalOpenSwapProfitLoss", "-300"},
                                                             {"sellPipProfitLoss", "12"},
                                                             {"buyPipProfitLoss", "-5"}}));
    EXPECT_EQ(m.symbolCodeString, QStringLiteral("USD/JPY"));
    // An empty quantity reads "0". That differs from a field missing from the record, which stays
    // without a value as the second record shows.
    EXPECT_EQ(m.buyExitPossibleQty, QStringLiteral("0"));
    EXPECT_EQ(m.sellExitPossibleQty, QStringLiteral("3"));
    // The swap is taken off the total: 1500 - (-300) = 1800, written with six decimals. Adding the
    // two would give 1200.
    EXPECT_EQ(m.positionProfitLoss, QStringLiteral("1800.000000"));
    // The pips of both sides are added: 12 + (-5) = 7.
    EXPECT_EQ(m.pipProfitLoss, QStringLiteral("7"));
    // A field the record lacks stays absent; non-numeric pips count 0.
    const PositionSumUpModel bare =
        PositionSumUpModel::initWithDataFromService(summary({{"symbolCode", "2"}, {"sellPipProfitLoss", "x"}}));
    EXPECT_FALSE(bare.buyExitPossibleQty.has_value());
    // The sell side's "x" counts 0 and the buy side is not given, so the sum is still a number and
    // not an absent value.
    EXPECT_EQ(bare.pipProfitLoss, QStringLiteral("0"));
}

TEST(PositionListRowsTest, SettlementColumnsListTheOrdersByIdAndMarkTriggersNotActivated)
{
    Pairs pairs;
    // The orders below are joined to this position by its positionId, and the prices they leave in
    // its row are split over the columns by orderType.
    const auto p = position({{"positionId", "P1"},
                             {"symbolCode", "1"},
                             {"side", "1"},
                             {"execDateTime", "2024.05.10.09.05.07"},
                             {"exitPossibleQty", "2"}});
    // The orders are passed out of id order, 101 before 99, so the expected 99 first can only come
    // from sorting. Order 106 names P9, which is not among the positions, and its price of 1.0
    // must turn up in no row.
    const PositionListCtrl::Rows rows = PositionListCtrl::buildRows(
        {p, position({{"positionId", "P2"}, {"symbolCode", "1"}, {"execDateTime", "2024.05.10.09"}})},
        {order({{"orderId", "101"}, {"positionId", "P1"}, {"orderType", "2"}, {"orderPrice", "151.000"}}),
         order({{"orderId", "99"}, {"positionId", "P1"}, {"orderType", "2"}, {"orderPrice", "150.500"}}),
         order({{"orderId", "102"},
                {"positionId", "P1"},
                {"orderType", "14"},
                {"orderPrice", "152.000"},
                {"activateDateTime", ""},
                {"activatePrice", "151.500"}}),
         order({{"orderId", "103"},
                {"positionId", "P1"},
                {"orderType", "15"},
                {"triggerPrice", "149.000"},
                {"activateDateTime", "2024.05.10.09.00.00"}}),
         order(
             {{"orderId", "104"}, {"positionId", "P1"}, {"orderType", "9"}, {"symbolCode", "1"}, {"adjPrice", "0.5"}}),
         order({{"orderId", "105"}, {"positionId", "P1"}, {"orderType", "13"}}),
         order({{"orderId", "106"}, {"positionId", "P9"}, {"orderType", "2"}, {"orderPrice", "1.0"}})});
    // Rows come from positions, not from orders: seven orders and two positions give two rows. The
    // test stops here otherwise, since both rows are read below.
    ASSERT_EQ(rows.size(), 2);
    const PositionListModel &r = *rows.first();
    // Ids compared as numbers: 99 before 101; the trigger limit after them, red.
    EXPECT_EQ(PositionListModel::plainText(r.settleLimitString), QStringLiteral("150.500/151.000/152.000"));
    // The text is kept in parts so that one price can be coloured alone. The first two parts hold
    // "150.500/151.000", the third the bare "/", the fourth the marked "152.000". The size is
    // asserted because the parts are then read by index.
    ASSERT_EQ(r.settleLimitString.size(), 4);
    EXPECT_FALSE(r.settleLimitString.at(1).marked);
    EXPECT_FALSE(r.settleLimitString.at(2).marked); // the "/" before a marked price
    EXPECT_TRUE(r.settleLimitString.at(3).marked);
    EXPECT_EQ(r.settleLimitString.at(3).text, QStringLiteral("152.000"));
    // An activated trigger stop is in the common colour.
    EXPECT_EQ(PositionListModel::plainText(r.settleStopString), QStringLiteral("149.000"));
    // Order 103 has an activateDateTime, while order 102, marked above, has an empty one. That
    // field makes the difference between the two colours.
    EXPECT_FALSE(r.settleStopString.first().marked);
    // The width 0.5 is filled up to the three decimals of USD/JPY. The same width on EUR/USD has
    // five in the order list test.
    EXPECT_EQ(PositionListModel::plainText(r.settleTrailString), QStringLiteral("0.500"));
    // This is the activatePrice of order 102. The triggerPrice of order 103 goes to the stop
    // column instead, so 149.000 is not listed here.
    EXPECT_EQ(PositionListModel::plainText(r.settleTriggerPriceString), QStringLiteral("151.500"));
    // Only whether the column is filled is checked. The row without orders below has it empty.
    EXPECT_FALSE(r.lossCut.isEmpty());
    EXPECT_EQ(r.execDateTime, QStringLiteral("24/05/10 09:05:07"));
    EXPECT_EQ(r.symbolCodeString, QStringLiteral("USD/JPY"));
    // The second: no orders, and a time of 13 characters or fewer gives none.
    EXPECT_TRUE(rows.at(1)->settleLimitString.isEmpty());
    EXPECT_TRUE(rows.at(1)->lossCut.isEmpty());
    // "2024.05.10.09" is exactly 13 characters, the longest text that still gives no time. The row
    // itself is built all the same.
    EXPECT_FALSE(rows.at(1)->execDateTime.has_value());
}

// Sorting a table the way its header cycles it: rows as the proxy shows them.
TEST(ListSortTest, ThreeStatesOverMixedValuesWithRowsWithoutAValueLast)
{
    Pairs pairs;
    PositionListCtrl list;
    list.ensureLoaded();
    // Position 9 is the odd one out in two columns: its profit is not a number, and it has no
    // order, so its limit column has no value. The other two have one limit order each.
    list.refreshWith({position({{"positionId", "10"}, {"symbolCode", "9"}, {"unfixedYenProfitLoss", "-50"}}),
                      position({{"positionId", "9"}, {"symbolCode", "1"}, {"unfixedYenProfitLoss", "abc"}}),
                      position({{"positionId", "11"}, {"symbolCode", "2"}, {"unfixedYenProfitLoss", "1,200"}})},
                     {order({{"orderId", "1"}, {"positionId", "10"}, {"orderType", "2"}, {"orderPrice", "1.2"}}),
                      order({{"orderId", "2"}, {"positionId", "11"}, {"orderType", "2"}, {"orderPrice", "150.1"}})});
    // Reads the position ids in the order the list currently gives its rows, so it has to be
    // called anew after each sort.
    const auto ids = [&] {
        QStringList out;
        for (const auto &row : list.dataList())
            out.append(row->positionId);
        return out;
    };
    ColumnBinding *binding = list.listTable()->columns();
    // The default order: position numbers, highest first, as numbers.
    EXPECT_EQ(ids(), (QStringList{"11", "10", "9"}));
    // States are 0 for ascending, 1 for descending and 2 for the default order. In state 2 the
    // column named has no influence: the profit column gives 11, 10, 9, the position numbers from
    // the highest down.
    const struct
    {
        const char *column;
        qint32 state;
        QStringList expected;
    } cases[] = {
        // "abc" reads 0, "1,200" reads 1 (the number at the start).
        {"unfixedYenProfitLoss", 0, {"10", "9", "11"}},
        {"unfixedYenProfitLoss", 1, {"11", "9", "10"}},
        {"unfixedYenProfitLoss", 2, {"11", "10", "9"}},
        // The pair by its order in the pair list: USD/JPY, EUR/JPY, EUR/USD.
        {"symbolCodeString", 0, {"9", "11", "10"}},
        // The position without a limit order last, both ways.
        {"settleLimitString", 0, {"10", "11", "9"}},
        {"settleLimitString", 1, {"11", "10", "9"}},
    };
    // All cases sort the same table one after the other, so each also checks that nothing of the
    // sort before it remains.
    for (const auto &c : cases) {
        binding->sortBy(QLatin1String(c.column), c.state);
        EXPECT_EQ(ids(), c.expected) << c.column << " state " << c.state;
    }
    // A title click: ascending, descending, the default order; another
    // column starts ascending.
    EXPECT_EQ(ColumnBinding::nextSortState(QStringLiteral("a"), 0, QStringLiteral("a")), 1);
    EXPECT_EQ(ColumnBinding::nextSortState(QStringLiteral("a"), 1, QStringLiteral("a")), 2);
    EXPECT_EQ(ColumnBinding::nextSortState(QStringLiteral("a"), 2, QStringLiteral("a")), 0);
    // The arguments are the sorted column, its state and the clicked column. A click on "b" starts
    // at 0 although "a" stood at 1; the old state is not carried over.
    EXPECT_EQ(ColumnBinding::nextSortState(QStringLiteral("a"), 1, QStringLiteral("b")), 0);
}

TEST(ListSortTest, OrderIdsSortAsTextsAndTheDefaultOrderIsNewestFirst)
{
    Pairs pairs;
    ordertable::Model *model = ordertable::newModel(nullptr);
    // The model is made without a parent, so this pointer owns it. It is declared before the table
    // so that the table, which uses the model, is destroyed first.
    std::unique_ptr<ordertable::Model> owner(model);
    ListTableView table(model, ordertable::identifiers(), {ListTableView::kCheckColumn});
    ordertable::setUpSorting(table.proxy());
    // The last two rows share order id and received time and differ only in the sub id, and 12 is
    // put in before 11, so the order expected for them is not the order of insertion.
    model->setRows(QList<OrderModel::Ptr>{
        OrderModel::initWithDto(
            order({{"orderId", "9"}, {"orderSubId", "1"}, {"orderReceivedDate", "2024.05.10.09.00.00"}})),
        OrderModel::initWithDto(
            order({{"orderId", "10"}, {"orderSubId", "12"}, {"orderReceivedDate", "2024.05.10.10.00.00"}})),
        OrderModel::initWithDto(
            order({{"orderId", "10"}, {"orderSubId", "11"}, {"orderReceivedDate", "2024.05.10.10.00.00"}}))});
    const auto keys = [&] {
        QStringList out;
        for (int r = 0; r < table.rowCount(); ++r)
            out.append(table.proxy()->keyAt(r));
        return out;
    };
    // The rows received at 10:00 precede the one of 09:00. Their tie is settled by the sub id, 11
    // before 12.
    EXPECT_EQ(keys(), (QStringList{"1011", "1012", "91"}));
    // The layout is cut down to the one column that the next line sorts by.
    table.columns()->setLayout(ordertable::layoutOf({QStringLiteral("orderId")}, {}));
    table.columns()->sortBy(QStringLiteral("orderId"), 0);
    EXPECT_EQ(keys(), (QStringList{"1011", "1012", "91"})); // "10" before "9" as texts
}

TEST(ColumnSettingTest, OlderSettingsGainTheirNewColumnsAndSavesRoundTrip)
{
    Pairs pairs;
    // An order list setting of an older version: three shown columns, one
    // withdrawn column kept, sort by the quantity descending.
    auto saved = OrderListSettingInfo::initOrderSetttingInfo();
    saved->arrayVisibleColumn =
        ordertable::layoutOf({QStringLiteral("orderId"), QStringLiteral("symbolCode"), QStringLiteral("orderQty")}, {})
            .shown;
    // Appended after the three columns, this entry is fourth in the list, and it must keep that
    // place when the later columns join behind it.
    saved->arrayVisibleColumn.append(ColumnLayout::entry(QStringLiteral("orderRequiredMargin"), 80, QString(), true));
    saved->isHiddenCBoxTable = true;
    // Index 2 is orderQty, the third identifier given to layoutOf above. The sort column is the
    // one held by that visible entry, not a separately made one.
    saved->sortingColumn = saved->arrayVisibleColumn.at(2)->columnSelected;
    saved->sortingState = 1;
    // Through an archive and back, as the layout stores it.
    const QByteArray bytes = platform::KeyedArchiver::archivedDataWithRootObject(*saved);
    // The cast gives null when the archive yields nothing or an object of another type, so the
    // result is asserted before use.
    const auto read =
        std::dynamic_pointer_cast<OrderListSettingInfo>(platform::KeyedUnarchiver::unarchiveObjectWithData(bytes));
    ASSERT_TRUE(read);
    ASSERT_TRUE(read->sortingColumn);
    EXPECT_EQ(read->sortingColumn->identifier, QStringLiteral("orderQty"));

    // The order list: the nine columns of later versions join, the withdrawn
    // one stays in the list but is never shown, the sort and the hidden
    // check-box column come back.
    OrderListViewCtr orders;
    // The setting is handed over before the list is loaded, and the layout is read only after
    // that. The position table below follows the same order.
    orders.setLocalSetting(read);
    orders.ensureLoaded();
    const ColumnLayout &ordersLayout = orders.listTable()->columns()->layout();
    // Five of the nine new columns join the shown ones, behind what the user had. The other four
    // are expected among the hidden ones next, so the old arrangement keeps its order.
    EXPECT_EQ(ordersLayout.shownIdentifiers(),
              (QStringList{"orderId", "symbolCode", "orderQty", "orderRequiredMargin", "acceptSpread",
                           "triggerSymbolCode", "triggerMonitorRate", "repeatInterval", "repeatEndDate"}));
    EXPECT_EQ(ordersLayout.hiddenIdentifiers(),
              (QStringList{"closeSeq", "closeOption", "activateDateTime", "activatePrice"}));
    // Two lists are told apart here: shownIdentifiers still names the withdrawn column, while
    // visibleIdentifiers, what the table really displays, must not.
    EXPECT_FALSE(orders.listTable()->columns()->visibleIdentifiers().contains(QStringLiteral("orderRequiredMargin")));
    EXPECT_TRUE(orders.listTable()->isCheckColumnHidden());
    EXPECT_EQ(ordersLayout.sortColumn, QStringLiteral("orderQty"));
    EXPECT_EQ(ordersLayout.sortState, 1);
    // Saving has to carry the layout back into the setting, so the sort and the hidden check-box
    // column are checked again on what localSetting returns.
    orders.saveLocalSetting();
    const auto ordersSaved = std::dynamic_pointer_cast<OrderListSettingInfo>(orders.localSetting());
    ASSERT_TRUE(ordersSaved);
    EXPECT_TRUE(ordersSaved->isHiddenCBoxTable);
    EXPECT_EQ(ordersSaved->sortingState, 1);
    ASSERT_TRUE(ordersSaved->sortingColumn);
    EXPECT_EQ(ordersSaved->sortingColumn->identifier, QStringLiteral("orderQty"));

    // The position table: a setting without the lock, loss-cut and trigger
    // columns shows the lock column last and offers the other two hidden.
    auto positionSetting = OrderListSettingInfo::initOrderSetttingInfo();
    // Each column gets a width of 70. Only the shown list is taken from the layout, so the setting
    // says nothing about the columns it lacks.
    positionSetting->arrayVisibleColumn =
        ColumnLayout::allShown({QStringLiteral("positionId"), QStringLiteral("symbolCodeString"),
                                QStringLiteral("side"), QStringLiteral("exitPossibleQty")},
                               [](const QString &) { return 70.0; }, {}, {})
            .shown;
    PositionListCtrl table;
    table.setOrderSettingInfo(positionSetting);
    table.ensureLoaded();
    // A reference into the table, compared once more at the end of the test, so the table has to
    // live until then.
    const ColumnLayout &layout = table.listTable()->columns()->layout();
    EXPECT_EQ(layout.shownIdentifiers(),
              (QStringList{"positionId", "symbolCodeString", "side", "exitPossibleQty", "positionLockStatus"}));
    EXPECT_EQ(layout.hiddenIdentifiers(), (QStringList{"lossCut", "settleTriggerPriceString"}));
    // Saved: the three columns the user may not hide are marked so.
    const auto out = table.getLocalSetting();
    QStringList fixed;
    // A cleared isEnabled marks a column the user may not hide. positionId and positionLockStatus
    // are shown too but stay enabled, so they must not be collected.
    for (const auto &e : out->arrayVisibleColumn)
        if (!e->isEnabled)
            fixed.append(e->columnSelected->identifier);
    EXPECT_EQ(fixed, (QStringList{"symbolCodeString", "side", "exitPossibleQty"}));
    // Loaded again, the layout is the same and nothing is added twice.
    PositionListCtrl again;
    // The second table gets a copy of the saved setting. The result must equal the first layout in
    // both lists, which fails if the columns added on the first load were added again.
    again.setOrderSettingInfo(out->copyValues());
    again.ensureLoaded();
    EXPECT_EQ(again.listTable()->columns()->layout().shownIdentifiers(), layout.shownIdentifiers());
    EXPECT_EQ(again.listTable()->columns()->layout().hiddenIdentifiers(), layout.hiddenIdentifiers());
}
