// The sort and filter proxy of the lists: three sort states with tie-breakers
// and a default order of its own, keys that compare as numbers or as texts,
// rows that keep their order when the keys are equal, a sort and a filter
// that follow new lists of the keyed model, and a selection that stays on
// its row.
#include "ui/kit/KeyedSortFilterProxy.h"

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QSet>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

#include "ui/kit/KeyedTableModel.h"
#include "support/Wait.h"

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
        ASSERT_TRUE(testsupport::settleLayouts(&view));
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

namespace {

// The order a sort of the shown rows gives from any order before: by the
// price in the direction asked, then the received time (newest first) and
// the method, or the method alone, rows of equal keys in the model's order.
QStringList stableSorted(const QList<Order> &book, bool ascending, bool byMethodOnly,
                         const std::function<bool(const Order &)> &shown)
{
    QList<int> rows;
    for (int i = 0; i < book.size(); ++i)
        if (!shown || shown(book.at(i)))
            rows.append(i);
    std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) {
        const Order &x = book.at(a), &y = book.at(b);
        if (x.price != y.price)
            return ascending ? x.price < y.price : x.price > y.price;
        if (x.received != y.received && !byMethodOnly)
            return x.received > y.received;
        if (x.sub != y.sub)
            return x.sub < y.sub;
        return a < b;
    });
    QStringList out;
    for (const int row : rows)
        out.append(book.at(row).id);
    return out;
}

} // namespace

// Ticks of new prices under a list sorted by price: after each, the rows
// shown are those a stable sort of them gives, whatever share of the prices
// moved, in either direction, with or without a filter whose input (the
// pair) moves too and with rows coming and going; a selection, the current
// row and persistent indexes stay on their rows; a tick that moved no row
// tells no layout change, one that moved some tells one.
TEST_F(KeyedSortFilterProxyTest, TicksOfNewPricesKeepTheSortTheSelectionAndTheCurrentRow)
{
    struct Case
    {
        int rows;
        int movedPercent;
        bool ascending;
        bool filtered;
        bool comingAndGoing;
        // Ties broken by the method alone: the keys are all numbers.
        bool byMethodOnly;
    };
    const Case cases[] = {
        {1, 100, true, false, false, false},  {7, 0, true, true, false, false},      {7, 50, false, false, false, true},
        {60, 5, true, false, false, false},   {60, 50, false, true, false, true},    {60, 100, true, true, true, false},
        {300, 2, false, true, false, false},  {300, 2, true, false, false, true},    {300, 30, true, false, true, true},
        {300, 100, false, true, true, false}, {300, 100, false, false, false, true},
    };
    QItemSelectionModel selection(&proxy);
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.rows << " rows, " << c.movedPercent << "% moved, "
                                        << (c.ascending ? "ascending" : "descending")
                                        << (c.filtered ? ", filtered" : "")
                                        << (c.comingAndGoing ? ", rows come and go" : "")
                                        << (c.byMethodOnly ? ", ties by the method" : ""));
        quint32 seed = 11u + quint32(c.rows * 7 + c.movedPercent);
        const auto next = [&seed](quint32 bound) {
            seed = seed * 1103515245u + 12345u;
            return (seed >> 8) % bound;
        };
        // Few prices and times, so equal keys are common; prices below,
        // at (either zero) and above zero.
        const auto price = [&] {
            const quint32 step = next(20);
            return step == 0 ? -0.0 : -5.0 + double(step) * 0.5;
        };
        const auto order = [&](int id) {
            return Order{QStringLiteral("p%1").arg(id), next(4) ? "USDJPY" : "EURUSD",
                         QStringLiteral("26/05/01 10:0%1:00").arg(next(3)), price(), int(next(2))};
        };
        QList<Order> book;
        int nextId = 0;
        for (; nextId < c.rows; ++nextId)
            book.append(order(nextId));
        model->setRows(book);
        const auto usdJpy = [](const Order &o) { return o.pair == QStringLiteral("USDJPY"); };
        std::function<bool(const Order &)> shown;
        if (c.filtered) {
            shown = usdJpy;
            proxy.setFilter([&](int row) { return usdJpy(*model->rowAt(row)); });
        } else {
            proxy.setFilter(nullptr);
        }
        if (c.byMethodOnly)
            proxy.setTieBreakers({{SubColumn, true}});
        else
            proxy.setTieBreakers({{ReceivedColumn, false}, {SubColumn, true}});
        proxy.sortBy(PriceColumn, c.ascending ? KeyedSortFilterProxy::Ascending : KeyedSortFilterProxy::Descending);
        ASSERT_EQ(ids(proxy), stableSorted(book, c.ascending, c.byMethodOnly, shown));

        // Every third row shown selected, the middle one current, and an
        // index held on each of the first rows.
        selection.clear();
        QSet<QString> selected;
        for (int r = 0; r < proxy.rowCount(); r += 3) {
            selection.select(proxy.index(r, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
            selected.insert(proxy.keyAt(r));
        }
        QString current;
        if (proxy.rowCount() > 0) {
            selection.setCurrentIndex(proxy.index(proxy.rowCount() / 2, PriceColumn), QItemSelectionModel::NoUpdate);
            current = proxy.keyAt(proxy.rowCount() / 2);
        }
        std::vector<std::pair<QPersistentModelIndex, QString>> held;
        for (int r = 0; r < std::min(proxy.rowCount(), 5); ++r)
            held.emplace_back(proxy.index(r, SubColumn), proxy.keyAt(r));

        int layouts = 0;
        const QMetaObject::Connection counting =
            QObject::connect(&proxy, &QAbstractItemModel::layoutChanged, &proxy, [&] { ++layouts; });
        for (int tick = 0; tick < 6; ++tick) {
            SCOPED_TRACE(tick);
            for (Order &o : book)
                if (int(next(100)) < c.movedPercent) {
                    o.price = price();
                    if (c.filtered && next(8) == 0)
                        o.pair = o.pair == QStringLiteral("USDJPY") ? "EURUSD" : "USDJPY";
                }
            if (c.comingAndGoing) {
                book.removeAt(int(next(quint32(book.size()))));
                book.insert(int(next(quint32(book.size() + 1))), order(nextId++));
            }
            const QStringList before = ids(proxy);
            layouts = 0;
            model->setRows(book);
            const QStringList after = ids(proxy);
            ASSERT_EQ(after, stableSorted(book, c.ascending, c.byMethodOnly, shown));
            if (c.movedPercent == 0 && !c.comingAndGoing) {
                EXPECT_EQ(layouts, 0);
            }
            if (before != after && !c.comingAndGoing) {
                EXPECT_GE(layouts, 1);
            }

            // A row filtered out or gone leaves the selection (and does
            // not come back to it).
            for (auto it = selected.begin(); it != selected.end();)
                it = proxy.rowOfKey(*it) < 0 ? selected.erase(it) : std::next(it);
            QSet<QString> nowSelected;
            for (const QModelIndex &row : selection.selectedRows())
                nowSelected.insert(proxy.keyAt(row.row()));
            EXPECT_EQ(nowSelected, selected);
            if (proxy.rowOfKey(current) < 0)
                current.clear();
            if (!current.isEmpty()) {
                EXPECT_EQ(proxy.keyAt(selection.currentIndex().row()), current);
                EXPECT_EQ(selection.currentIndex().column(), int(PriceColumn));
            }
            for (const auto &[index, key] : held) {
                if (!index.isValid())
                    continue; // filtered out or gone: it does not come back
                EXPECT_EQ(proxy.keyAt(index.row()), key);
                EXPECT_EQ(index.column(), int(SubColumn));
                EXPECT_EQ(index.data().toInt(), model->rowAt(model->rowOfKey(key))->sub);
            }
        }
        QObject::disconnect(counting);
        proxy.setFilter(nullptr);
    }
}
