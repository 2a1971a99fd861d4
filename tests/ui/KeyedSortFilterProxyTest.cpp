// The sort and filter proxy of the lists: three sort states with tie-breakers
// and a default order of its own, keys that compare as numbers or as texts,
// rows that keep their order when the keys are equal, a sort and a filter
// that follow new lists of the keyed model, and a selection that stays on
// its row.
#include "ui/kit/KeyedSortFilterProxy.h"

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

#include "ui/kit/KeyedTableModel.h"

namespace {

struct Order
{
    QString id; // sorts as a text: "10" before "9"
    QString pair;
    QString received; // "yy/MM/dd HH:mm:ss"
    double price = 0; // shown as a text, sorts as a number
    int sub = 0;
};

enum Column { IdColumn, PairColumn, ReceivedColumn, PriceColumn, SubColumn };

using OrderModel = KeyedTableModel<Order>;

std::unique_ptr<OrderModel> orderModel()
{
    const OrderModel::Columns columns{
        {QStringLiteral("Id"), [](const Order &o) { return QVariant(o.id); }},
        {QStringLiteral("Pair"), [](const Order &o) { return QVariant(o.pair); }},
        {QStringLiteral("Received"), [](const Order &o) { return QVariant(o.received); }},
        {QStringLiteral("Price"), [](const Order &o) { return QVariant(QString::number(o.price)); },
         [](const Order &o, int role) {
             return role == KeyedSortFilterProxy::SortKeyRole ? QVariant(o.price) : QVariant();
         }},
        {QStringLiteral("Sub"), [](const Order &o) { return QVariant(o.sub); }},
    };
    return std::make_unique<OrderModel>([](const Order &o) { return o.id; }, columns);
}

QList<Order> orders()
{
    return {
        {"9", "USDJPY", "26/05/01 10:00:00", 150.5, 1},
        {"10", "EURUSD", "26/05/01 11:00:00", 1.08, 2},
        {"11", "USDJPY", "26/05/01 10:00:00", 149.25, 1},
        {"12", "USDJPY", "26/05/01 10:00:00", 150.5, 0},
    };
}

QStringList ids(const KeyedSortFilterProxy &proxy)
{
    QStringList out;
    for (int r = 0; r < proxy.rowCount(); ++r)
        out.append(proxy.keyAt(r));
    return out;
}

class KeyedSortFilterProxyTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        model = orderModel();
        model->setRows(orders());
        proxy.setSourceModel(model.get());
        tester =
            std::make_unique<QAbstractItemModelTester>(&proxy, QAbstractItemModelTester::FailureReportingMode::Fatal);
        // The order table's keys: after the sort column, the newest received
        // first, then the method; by default the newest first, then the id.
        proxy.setTieBreakers({{ReceivedColumn, false}, {SubColumn, true}});
        proxy.setDefaultOrder({{ReceivedColumn, false}, {IdColumn, false}});
    }

    std::unique_ptr<OrderModel> model;
    KeyedSortFilterProxy proxy;
    std::unique_ptr<QAbstractItemModelTester> tester;
};

} // namespace

TEST_F(KeyedSortFilterProxyTest, ThreeStatesWithTieBreakersAndTheDefaultOrder)
{
    struct Case
    {
        const char *name;
        int column;
        qint32 state;
        QStringList expected;
    };
    const Case cases[] = {
        // Received desc, then id desc (as texts: "9" after "12").
        {"default order", PriceColumn, KeyedSortFilterProxy::DefaultOrder, {"10", "9", "12", "11"}},
        // Numbers as numbers; the equal prices of 9 and 12 by the method.
        {"price ascending", PriceColumn, KeyedSortFilterProxy::Ascending, {"10", "11", "12", "9"}},
        // Descending turns the column's key only: the tie-breakers keep
        // their own direction.
        {"price descending", PriceColumn, KeyedSortFilterProxy::Descending, {"12", "9", "11", "10"}},
        // Texts by their characters.
        {"id ascending", IdColumn, KeyedSortFilterProxy::Ascending, {"10", "11", "12", "9"}},
        {"pair descending", PairColumn, KeyedSortFilterProxy::Descending, {"12", "9", "11", "10"}},
        {"a column outside the model", 17, KeyedSortFilterProxy::Ascending, {"10", "9", "12", "11"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        proxy.sortBy(c.column, c.state);
        EXPECT_EQ(ids(proxy), c.expected);
    }
    EXPECT_EQ(proxy.sortState(), KeyedSortFilterProxy::DefaultOrder);

    // Without a default order the list keeps the model's order; rows of
    // equal keys keep it too.
    proxy.setDefaultOrder({});
    EXPECT_EQ(ids(proxy), (QStringList{"9", "10", "11", "12"}));
    proxy.setTieBreakers({});
    proxy.sortBy(ReceivedColumn, KeyedSortFilterProxy::Ascending);
    EXPECT_EQ(ids(proxy), (QStringList{"9", "11", "12", "10"}));
}

TEST_F(KeyedSortFilterProxyTest, ANewListIsSortedAndTheSelectionStaysOnItsRow)
{
    proxy.sortBy(PriceColumn, KeyedSortFilterProxy::Ascending);
    QItemSelectionModel selection(&proxy);
    selection.select(proxy.index(proxy.rowOfKey("11"), 0),
                     QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // Order 11's price rises above every other: its row moves to the end,
    // the selection with it; a new order comes in by its price.
    QList<Order> next = orders();
    next[2].price = 200;
    next.append({"13", "USDJPY", "26/05/01 12:00:00", 100, 0});
    model->setRows(next);
    EXPECT_EQ(ids(proxy), (QStringList{"10", "13", "12", "9", "11"}));
    const QModelIndexList selected = selection.selectedRows();
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(proxy.keyAt(selected.first().row()), QStringLiteral("11"));
}

TEST_F(KeyedSortFilterProxyTest, TheFilterChoosesRowsAndFollowsItsInputs)
{
    QString pair = QStringLiteral("USDJPY");
    proxy.setFilter([&](int row) { return model->rowAt(row)->pair == pair; });
    EXPECT_EQ(ids(proxy), (QStringList{"9", "12", "11"}));
    EXPECT_EQ(proxy.rowOfKey(QStringLiteral("10")), -1);
    EXPECT_EQ(proxy.keyAt(3), QString());
    pair = QStringLiteral("EURUSD");
    EXPECT_EQ(ids(proxy), (QStringList{"9", "12", "11"})); // until told
    proxy.refilter();
    EXPECT_EQ(ids(proxy), QStringList{"10"});
    // A new list is filtered as it comes.
    QList<Order> next = orders();
    next[0].pair = QStringLiteral("EURUSD");
    model->setRows(next);
    EXPECT_EQ(ids(proxy), (QStringList{"10", "9"}));
    proxy.setFilter(nullptr);
    EXPECT_EQ(proxy.rowCount(), 4);
    EXPECT_NE(proxy.keyedModel(), nullptr);
}

// Prices that move under a list sorted by price: the list of the same
// orders (their ids in the same order, new rows each time) keeps the rows
// in price order, and the view shows them so at either end of its scroll.
TEST_F(KeyedSortFilterProxyTest, PricesThatMoveKeepTheSortWhereverTheListIsScrolled)
{
    QList<Order> book;
    for (int i = 0; i < 30; ++i)
        book.append({QStringLiteral("o%1").arg(i, 2, 10, QLatin1Char('0')), "USDJPY", "26/05/01 10:00:00",
                     150.0 + i * 0.01, 0});
    model->setRows(book);
    proxy.sortBy(PriceColumn, KeyedSortFilterProxy::Ascending);
    QTableView view;
    view.setModel(&proxy);
    view.verticalHeader()->setDefaultSectionSize(20);
    view.resize(400, 150);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));

    quint32 seed = 7;
    for (int tick = 0; tick < 12; ++tick) {
        SCOPED_TRACE(tick);
        // A third of the prices move, some past many others.
        for (Order &o : book) {
            seed = seed * 1103515245u + 12345u;
            if ((seed >> 16) % 3 == 0)
                o.price = 150.0 + double((seed >> 8) % 400) * 0.001 + double(&o - book.data()) * 1e-6;
        }
        model->setRows(book);
        QList<Order> sorted = book;
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](const Order &a, const Order &b) { return a.price < b.price; });
        QStringList expected;
        for (const Order &o : sorted)
            expected.append(o.id);
        EXPECT_EQ(ids(proxy), expected);

        if (tick % 2)
            view.scrollToBottom();
        else
            view.scrollToTop();
        QCoreApplication::processEvents();
        const int first = view.rowAt(0);
        ASSERT_GE(first, 0);
        if (tick % 2)
            EXPECT_EQ(view.rowAt(view.viewport()->height() - 1), int(expected.size()) - 1);
        else
            EXPECT_EQ(first, 0);
        for (int y = 10; y < view.viewport()->height(); y += 20) {
            const QModelIndex shown = view.indexAt(QPoint(5, y));
            ASSERT_TRUE(shown.isValid());
            EXPECT_EQ(shown.siblingAtColumn(IdColumn).data().toString(), expected.at(shown.row()));
            EXPECT_EQ(shown.siblingAtColumn(PriceColumn).data().toString(),
                      QString::number(sorted.at(shown.row()).price));
        }
    }
}
