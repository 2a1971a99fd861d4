// The keyed table model over the data cache's rows: each new list tells the
// views only what changed (never a reset), the model stays consistent for
// QAbstractItemModelTester, and a selection stays on its row by id.
#include "ui/kit/KeyedTableModel.h"

#include <QAbstractItemModelTester>
#include <QItemSelectionModel>
#include <QLoggingCategory>
#include <QSortFilterProxyModel>
#include <QStringList>
#include <gtest/gtest.h>

#include "WebService/dto/OtcPositionSummaryDtos.h"
#include "WebService/dto/PositionSearchDtos.h"

namespace {

QString textOf(const OptionalText &t)
{
    return t.value_or(QString());
}

using PositionModel = KeyedTableModel<PositionSearchDtos>;
using PositionRow = PositionModel::RowPtr;

PositionModel::Columns positionColumns()
{
    return {
        {QStringLiteral("No"), [](const PositionSearchDtos &p) { return QVariant(textOf(p.positionId)); }},
        {QStringLiteral("Rate"), [](const PositionSearchDtos &p) { return QVariant(textOf(p.execPrice)); },
         [](const PositionSearchDtos &, int role) -> QVariant {
             return role == Qt::TextAlignmentRole ? QVariant(int(Qt::AlignRight | Qt::AlignVCenter)) : QVariant();
         }},
    };
}

std::unique_ptr<PositionModel> positionModel()
{
    return std::make_unique<PositionModel>([](const PositionSearchDtos &p) { return textOf(p.positionId); },
                                           positionColumns());
}

// "A1 B2": positions A and B at rates 1 and 2, each a new row; "=" is the
// row of `held` at that place (the same row).
QList<PositionRow> positions(const QString &spec, const QList<PositionRow> &held = {})
{
    QList<PositionRow> out;
    for (const QString &token : spec.split(u' ', Qt::SkipEmptyParts)) {
        if (token == u"=") {
            out.append(held.value(out.size()));
            continue;
        }
        auto p = std::make_shared<PositionSearchDtos>();
        p->positionId = token.left(1);
        p->execPrice = token.mid(1);
        out.append(p);
    }
    return out;
}

// What the model holds, in the form of the specs.
QString contents(const PositionModel &model)
{
    QStringList out;
    for (int r = 0; r < model.rowCount(); ++r)
        out.append(model.data(model.index(r, 0)).toString() + model.data(model.index(r, 1)).toString());
    return out.join(u' ');
}

// Every signal of the model, in order: +first-last inserted, -first-last
// removed, L layout changed, ~first-last data changed in whole rows
// (~first-last:c1-c2 in those columns only), R reset.
class SignalLog
{
public:
    explicit SignalLog(QAbstractItemModel &model)
    {
        QObject::connect(&model, &QAbstractItemModel::rowsInserted, &m_guard,
                         [this](const QModelIndex &, int f, int l) { add(u'+', f, l); });
        QObject::connect(&model, &QAbstractItemModel::rowsRemoved, &m_guard,
                         [this](const QModelIndex &, int f, int l) { add(u'-', f, l); });
        QObject::connect(&model, &QAbstractItemModel::rowsMoved, &m_guard, [this] { m_events.append(QStringLiteral("M")); });
        QObject::connect(&model, &QAbstractItemModel::layoutChanged, &m_guard, [this] { m_events.append(QStringLiteral("L")); });
        QObject::connect(&model, &QAbstractItemModel::modelReset, &m_guard, [this] { m_events.append(QStringLiteral("R")); });
        QObject::connect(&model, &QAbstractItemModel::dataChanged, &m_guard,
                         [this, &model](const QModelIndex &tl, const QModelIndex &br) {
                             add(u'~', tl.row(), br.row());
                             if (tl.column() != 0 || br.column() != model.columnCount() - 1)
                                 m_events.last() += QStringLiteral(":c%1-%2").arg(tl.column()).arg(br.column());
                         });
    }
    QString take() { return std::exchange(m_events, {}).join(u' '); }

private:
    void add(QChar what, int first, int last) { m_events.append(QStringLiteral("%1%2-%3").arg(what).arg(first).arg(last)); }
    QObject m_guard;
    QStringList m_events;
};

// Fails the test on every complaint of the model tester.
class ModelTesterComplaints
{
public:
    ModelTesterComplaints()
    {
        s_messages.clear();
        m_previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &text) {
            if (type != QtDebugMsg && context.category && QByteArray(context.category) == "qt.modeltest")
                s_messages.append(text);
        });
    }
    ~ModelTesterComplaints() { qInstallMessageHandler(m_previous); }
    QStringList messages() const { return s_messages; }

private:
    static inline QStringList s_messages;
    QtMessageHandler m_previous;
};

} // namespace

TEST(KeyedTableModel, EachListTellsOnlyWhatChangedAndNeverResets)
{
    struct Step
    {
        const char *list; // "=" is the previous list itself (the same rows)
        const char *events;
    };
    const Step steps[] = {
        {"", ""},
        {"A1 B1 C1", "+0-2"},
        {"=", ""},                             // the same rows
        {"A1 B1 C1", ""},                      // new rows, equal values
        {"A1 B2 C1", "~1-1:c1-1"},             // one row changed
        {"A2 B3 C2", "~0-2:c1-1"},             // neighbours in one range
        {"A3 B3 C3", "~0-0:c1-1 ~2-2:c1-1"},   // not neighbours: two ranges
        {"A3 C3", "-1-1"},                     // removed
        {"A3 D1 C3 E1", "+1-1 +3-3"},          // added between and after
        {"E1 C3 A3 D1", "L"},                  // reordered only
        {"E1 C4 D1", "-2-2 ~1-1:c1-1"},        // removed and changed
        {"F1 D2 E1", "-1-1 L +0-0 ~1-1:c1-1"}, // removed, moved, added and changed at once
        {"A1 A2 B1", "-0-2 +0-2"},             // a repeated id keeps both rows
        {"A1 A3 B1", "~1-1:c1-1"},             // the second of them changed
        {"A1 B1", "-1-1"},                     // the second of the repeated id goes
        {"", "-0-1"},                          // empty
        {"A1", "+0-0"},
        {"A1 B1 C1", "+1-2"},
        // The rows held with some replaced (a tick of new prices).
        {"= B2 =", "~1-1:c1-1"},
        {"A2 = C2", "~0-0:c1-1 ~2-2:c1-1"},
        {"A3 B3 =", "~0-1:c1-1"},
        {"= B3 =", ""},          // replaced by an equal row
        {"= D1 =", "-1-1 +1-1"}, // a row of another id in a held place
    };
    ModelTesterComplaints complaints;
    auto model = positionModel();
    QAbstractItemModelTester tester(model.get(), QAbstractItemModelTester::FailureReportingMode::Warning);
    SignalLog log(*model);
    QList<PositionRow> previous;
    for (const Step &step : steps) {
        SCOPED_TRACE(step.list);
        const bool same = QLatin1String(step.list) == QLatin1String("=");
        const QList<PositionRow> list = same ? previous : positions(QString::fromLatin1(step.list), previous);
        model->setRows(list);
        EXPECT_EQ(log.take(), QString::fromLatin1(step.events));
        QStringList want;
        for (const PositionRow &p : list)
            want.append(textOf(p->positionId) + textOf(p->execPrice));
        EXPECT_EQ(contents(*model), want.join(u' '));
        for (int r = 0; r < list.size(); ++r)
            EXPECT_EQ(model->rowAt(r).get(), list.at(r).get()) << "the model shows the rows it was given";
        previous = list;
    }
    EXPECT_EQ(model->headerData(1, Qt::Horizontal).toString(), u"Rate");
    EXPECT_EQ(model->data(model->index(0, 1), Qt::TextAlignmentRole).toInt(), int(Qt::AlignRight | Qt::AlignVCenter));
    EXPECT_TRUE(complaints.messages().isEmpty()) << complaints.messages().join(u'\n').toStdString();
}

TEST(KeyedTableModel, ASelectionStaysOnItsRowByIdThroughEveryKindOfChange)
{
    ModelTesterComplaints complaints;
    auto model = positionModel();
    QAbstractItemModelTester tester(model.get(), QAbstractItemModelTester::FailureReportingMode::Warning);
    QItemSelectionModel selection(model.get());
    model->setRows(positions(QStringLiteral("A1 B1 C1")));
    selection.setCurrentIndex(model->indexOfKey(QStringLiteral("B")),
                              QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    const auto selectedKey = [&] {
        const QModelIndexList rows = selection.selectedRows();
        return rows.size() == 1 ? model->keyAt(rows.first().row()) : QStringLiteral("<%1 rows>").arg(rows.size());
    };

    const struct
    {
        const char *list;
        const char *selected;
    } steps[] = {
        {"X1 A1 B1 C1", "B"}, // a row added before it
        {"C1 B1 X1 A1", "B"}, // moved
        {"B2 A1", "B"},       // changed, others removed
        {"A1", "<0 rows>"},   // its row has gone
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(step.list);
        model->setRows(positions(QString::fromLatin1(step.list)));
        EXPECT_EQ(selectedKey(), QString::fromLatin1(step.selected));
        if (QLatin1String(step.selected) == QLatin1String("B")) {
            EXPECT_EQ(model->keyAt(selection.currentIndex().row()), u"B");
        }
    }
    EXPECT_TRUE(complaints.messages().isEmpty()) << complaints.messages().join(u'\n').toStdString();
}

TEST(KeyedTableModel, PlainValueRowsChangeOnlyWhenWhatTheColumnsShowChanges)
{
    using SummaryModel = KeyedTableModel<OtcPositionSummaryDtos>;
    SummaryModel model([](const OtcPositionSummaryDtos &r) { return textOf(r.symbolCode); },
                       {{QStringLiteral("Pair"), [](const OtcPositionSummaryDtos &r) { return QVariant(textOf(r.symbolCode)); }},
                        {QStringLiteral("Sell"),
                         [](const OtcPositionSummaryDtos &r) { return QVariant(textOf(r.sellExitPossibleQty)); },
                         [](const OtcPositionSummaryDtos &r, int role) -> QVariant {
                             // Coloured by the margin, which no column shows as text.
                             return role == Qt::ForegroundRole ? QVariant(textOf(r.orderRequiredMargin).startsWith(u'-'))
                                                               : QVariant();
                         }}});
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Warning);
    SignalLog log(model);
    const auto row = [](const char *code, const char *sell, const char *margin, const char *buy = "0") {
        OtcPositionSummaryDtos r;
        r.symbolCode = QString::fromLatin1(code);
        r.sellExitPossibleQty = QString::fromLatin1(sell);
        r.orderRequiredMargin = QString::fromLatin1(margin);
        r.buyExitPossibleQty = QString::fromLatin1(buy);
        return r;
    };
    model.setRows(QList<OtcPositionSummaryDtos>{row("1", "2", "100"), row("2", "1", "50")});
    EXPECT_EQ(log.take(), u"+0-1");
    // A field nobody shows, and a margin that keeps its colour: nothing to tell.
    model.setRows(QList<OtcPositionSummaryDtos>{row("1", "2", "120", "5"), row("2", "1", "50")});
    EXPECT_EQ(log.take(), u"");
    // The colour changes with the margin's sign; the text of the second row changes.
    model.setRows(QList<OtcPositionSummaryDtos>{row("1", "2", "-1"), row("2", "3", "50")});
    EXPECT_EQ(log.take(), u"~0-1:c1-1");

    // A list may say itself what counts as a change.
    model.setSameRow([](const OtcPositionSummaryDtos &a, const OtcPositionSummaryDtos &b) {
        return a.buyExitPossibleQty == b.buyExitPossibleQty;
    });
    model.setRows(QList<OtcPositionSummaryDtos>{row("1", "9", "-1"), row("2", "3", "50", "7")});
    EXPECT_EQ(log.take(), u"~1-1");
    model.clear();
    EXPECT_EQ(log.take(), u"-0-1");
}

TEST(KeyedTableModel, ChangedCellsAreToldAsRectanglesOfNeighbours)
{
    // A rate row: pair, bid, ask, name. A pushed rate changes some prices;
    // only their cells are to be redrawn, neighbours with the same changed
    // columns in one range.
    struct Rate
    {
        QString code, bid, ask, name;
        bool operator==(const Rate &) const = default;
    };
    using RateModel = KeyedTableModel<Rate>;
    RateModel model([](const Rate &r) { return r.code; },
                    {{QStringLiteral("Pair"), [](const Rate &r) { return QVariant(r.code); }},
                     {QStringLiteral("Bid"), [](const Rate &r) { return QVariant(r.bid); }},
                     {QStringLiteral("Ask"), [](const Rate &r) { return QVariant(r.ask); }},
                     {QStringLiteral("Name"), [](const Rate &r) { return QVariant(r.name); }}});
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Warning);
    SignalLog log(model);
    const auto rates = [](std::initializer_list<Rate> list) { return QList<Rate>(list); };
    model.setRows(rates(
        {{"1", "100", "101", "a"}, {"2", "200", "201", "b"}, {"3", "300", "301", "c"}, {"4", "400", "401", "d"}}));
    EXPECT_EQ(log.take(), u"+0-3");
    struct Step
    {
        QList<Rate> rows;
        const char *events;
    };
    const Step steps[] = {
        // The bid of the first, both prices of the next two: two rectangles.
        {rates({{"1", "100.1", "101", "a"},
                {"2", "200.1", "201.1", "b"},
                {"3", "300.1", "301.1", "c"},
                {"4", "400", "401", "d"}}),
         "~0-0:c1-1 ~1-2:c1-2"},
        // Bid and name of one row: two runs of columns.
        {rates({{"1", "100.2", "101", "A"},
                {"2", "200.1", "201.1", "b"},
                {"3", "300.1", "301.1", "c"},
                {"4", "400", "401", "d"}}),
         "~0-0:c1-1 ~0-0:c3-3"},
        // Every column of rows that are not neighbours.
        {rates(
             {{"1", "1", "2", "x"}, {"2", "200.1", "201.1", "b"}, {"3", "300.1", "301.1", "c"}, {"4", "3", "4", "y"}}),
         "~0-0:c1-3 ~3-3:c1-3"},
    };
    for (const Step &step : steps) {
        model.setRows(step.rows);
        EXPECT_EQ(log.take(), QString::fromLatin1(step.events));
    }
}

// A model that compares its rows by its own reading tells the columns that
// reading finds changed, and nothing for a row it finds the same.
TEST(KeyedTableModel, RowsComparedByTheModelsOwnReadingTellItsColumns)
{
    struct Rate
    {
        QString code, bid, ask, stamp; // the stamp is shown nowhere
    };
    using RateModel = KeyedTableModel<Rate>;
    RateModel model([](const Rate &r) { return r.code; },
                    {{QStringLiteral("Pair"), [](const Rate &r) { return QVariant(r.code); }},
                     {QStringLiteral("Bid"), [](const Rate &r) { return QVariant(r.bid); }},
                     {QStringLiteral("Ask"), [](const Rate &r) { return QVariant(r.ask); }}});
    model.setChangedCells([](const Rate &a, const Rate &b, std::vector<char> &changed) {
        changed[1] = a.bid != b.bid;
        changed[2] = a.ask != b.ask;
    });
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Warning);
    SignalLog log(model);
    const auto rates = [](std::initializer_list<Rate> list) { return QList<Rate>(list); };
    model.setRows(rates({{"1", "100", "101", "a"}, {"2", "200", "201", "a"}, {"3", "300", "301", "a"}}));
    EXPECT_EQ(log.take(), u"+0-2");
    model.setRows(rates({{"1", "100", "101", "b"}, {"2", "200.5", "201", "b"}, {"3", "300.5", "301.5", "b"}}));
    EXPECT_EQ(log.take(), u"~1-1:c1-1 ~2-2:c1-2");
    EXPECT_EQ(model.rowAt(0)->stamp, u"b"); // the new rows are held all the same
    EXPECT_EQ(model.data(model.index(2, 2)).toString(), u"301.5");
}

// Rows marked out of date are made by the list's maker at their first read
// (a cell, rowAt, a sort through a proxy), once, without a signal; a row
// replaced in place, and any new list, ends the mark unmade.
TEST(KeyedTableModel, RowsOutOfDateAreMadeAtTheirFirstReadAndToldToNobody)
{
    auto model = positionModel();
    QAbstractItemModelTester tester(model.get(), QAbstractItemModelTester::FailureReportingMode::Warning);
    const QList<PositionRow> held = positions(QStringLiteral("A1 B2 C3 D4"));
    model->setRows(held);
    QList<PositionRow> newest = positions(QStringLiteral("A5 B6 C7 D8"));
    QStringList made;
    model->setOutOfDateMaker([&](int place) {
        made.append(model->keyAt(place));
        return newest.value(place);
    });
    SignalLog log(*model);
    for (int place : {1, 2, 3, 3, 9, -1})
        model->markOutOfDate(place);
    EXPECT_TRUE(model->hasOutOfDateRows());
    EXPECT_EQ(log.take(), u"");
    EXPECT_TRUE(made.isEmpty());

    // A cell and rowAt each make their row once; the other rows wait.
    EXPECT_EQ(model->data(model->index(1, 1)).toString(), u"6");
    EXPECT_EQ(model->data(model->index(1, 0)).toString(), u"B");
    EXPECT_EQ(model->rowAt(2)->execPrice, u"7");
    EXPECT_EQ(made, (QStringList{QStringLiteral("B"), QStringLiteral("C")}));

    // D replaced in place (the held list with one row new) ends its mark:
    // it is told and never made.
    QList<PositionRow> list = held;
    list[0] = model->rowAt(0);
    list[1] = model->rowAt(1);
    list[2] = model->rowAt(2);
    list[3] = positions(QStringLiteral("D9")).first();
    model->setRows(list);
    EXPECT_EQ(log.take(), u"~3-3:c1-1");
    EXPECT_FALSE(model->hasOutOfDateRows());
    EXPECT_EQ(contents(*model), u"A1 B6 C7 D9");

    // A sort of a proxy reads the rows made of now; a new list forgets the
    // marks.
    model->markOutOfDate(3);
    newest[3] = positions(QStringLiteral("D0")).first();
    QSortFilterProxyModel proxy;
    proxy.setSourceModel(model.get());
    proxy.sort(1);
    EXPECT_EQ(proxy.index(0, 0).data().toString(), u"D");
    made.clear();
    model->markOutOfDate(1);
    model->setRows(positions(QStringLiteral("B2 E1")));
    EXPECT_EQ(contents(*model), u"B2 E1");
    EXPECT_TRUE(made.isEmpty());
    EXPECT_FALSE(model->hasOutOfDateRows());
}
