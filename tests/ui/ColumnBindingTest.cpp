// The binding of a list's column setting to its header: the header shows the
// layout (order, widths, hidden columns), keeps it as the user drags, sizes
// and clicks, sorts in three states through the proxy, and the layout goes
// into a list setting and comes back through the archive the way it was.
#include "ui/kit/ColumnBinding.h"

#include <QHeaderView>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

#include "ui/kit/KeyedSortFilterProxy.h"

namespace {

const QStringList kIds{"pair", "rate", "qty", "time", "note"};

QStringList idsOf(const ColumnSettingList &list)
{
    QStringList out;
    for (const auto &e : list)
        out.append(e->columnSelected->identifier);
    return out;
}

class ColumnBindingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Rows: pair, rate (a number key), quantity, time, note.
        const QList<QStringList> rows{{"USDJPY", "150.5", "3", "10:00", "b"},
                                      {"EURUSD", "1.08", "1", "11:00", "a"},
                                      {"GBPJPY", "9.5", "2", "09:00", "c"}};
        model.setColumnCount(kIds.size());
        for (const QStringList &row : rows) {
            QList<QStandardItem *> items;
            for (const QString &text : row)
                items.append(new QStandardItem(text));
            items[1]->setData(row[1].toDouble(), KeyedSortFilterProxy::SortKeyRole);
            model.appendRow(items);
        }
        proxy.setSourceModel(&model);
        table.setModel(&proxy);
        table.resize(700, 200);
        binding = std::make_unique<ColumnBinding>(table.horizontalHeader(), kIds);
        binding->setTitles({{"pair", "Pair"}, {"rate", "Rate"}, {"qty", "Lots"}, {"time", "Time"}});
        binding->setFixedColumns({"pair"});
        binding->setDefaultWidth([](const QString &id) { return id == "rate" ? 70.0 : 60.0; });
        binding->setSortProxy(&proxy);
    }
    QHeaderView *header() { return table.horizontalHeader(); }
    int width(const QString &id) { return header()->sectionSize(binding->logicalIndexOf(id)); }
    QStringList shownRows()
    {
        QStringList out;
        for (int r = 0; r < proxy.rowCount(); ++r)
            out.append(proxy.index(r, 0).data().toString());
        return out;
    }
    void clickTitle(const QString &id)
    {
        const int logical = binding->logicalIndexOf(id);
        const int x = header()->sectionViewportPosition(logical) + header()->sectionSize(logical) / 2;
        QTest::mouseClick(header()->viewport(), Qt::LeftButton, {}, QPoint(x, header()->height() / 2));
    }
    ColumnLayout threeShown()
    {
        ColumnLayout layout;
        layout.shown = {ColumnLayout::entry("time", 50, "Time", true), ColumnLayout::entry("pair", 0, "Pair", false),
                        ColumnLayout::entry("rate", 90, "Rate", true)};
        layout.hidden = {ColumnLayout::entry("qty", 40, "Lots", true)};
        return layout;
    }

    QStandardItemModel model;
    KeyedSortFilterProxy proxy;
    QTableView table;
    std::unique_ptr<ColumnBinding> binding;
};

} // namespace

TEST_F(ColumnBindingTest, TheHeaderShowsTheLayoutAndTheColumnsFollowTheUser)
{
    // Before a setting: every column, in the model's order, at its default.
    binding->setLayout(binding->allColumnsLayout());
    EXPECT_EQ(binding->visibleIdentifiers(), kIds);
    EXPECT_EQ(width("rate"), 70);
    EXPECT_FALSE(binding->layout().shown.first()->isEnabled); // the fixed pair column

    binding->setLayout(threeShown());
    EXPECT_EQ(binding->visibleIdentifiers(), (QStringList{"time", "pair", "rate"}));
    EXPECT_EQ(width("time"), 50);
    EXPECT_EQ(width("pair"), 60); // no width of its own: the default
    EXPECT_EQ(width("rate"), 90);
    EXPECT_TRUE(header()->isSectionHidden(binding->logicalIndexOf("qty")));
    EXPECT_TRUE(header()->isSectionHidden(binding->logicalIndexOf("note")));

    // Showing the same layout again moves and sizes nothing (the header
    // re-hides its hidden sections, which is no width of the user's).
    QSignalSpy changed(binding.get(), &ColumnBinding::columnsChanged);
    QSignalSpy moved(header(), &QHeaderView::sectionMoved);
    QSignalSpy resized(header(), &QHeaderView::sectionResized);
    binding->setLayout(binding->layout());
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(moved.count(), 0);
    for (const QList<QVariant> &args : std::as_const(resized))
        EXPECT_EQ(args.at(2).toInt(), 0) << "section " << args.at(0).toInt();

    // The user drags the rate column to the front and widens the pair.
    header()->moveSection(header()->visualIndex(binding->logicalIndexOf("rate")), 0);
    header()->resizeSection(binding->logicalIndexOf("pair"), 111);
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(binding->layout().shownIdentifiers(), (QStringList{"rate", "time", "pair"}));
    EXPECT_EQ(binding->layout().find("pair")->columnSelected->width, 111);
    EXPECT_EQ(binding->layout().hiddenIdentifiers(), QStringList{"qty"});

    // Entries of the shown columns: over the layout's own column records,
    // or over copies.
    const ColumnSettingList own = binding->visibleColumns(false);
    const ColumnSettingList copies = binding->visibleColumns(true);
    ASSERT_EQ(idsOf(own), (QStringList{"rate", "time", "pair"}));
    EXPECT_EQ(own[0]->columnSelected, binding->layout().find("rate")->columnSelected);
    EXPECT_NE(copies[0]->columnSelected, own[0]->columnSelected);
    EXPECT_EQ(copies[2]->columnSelected->width, 111);
    EXPECT_EQ(copies[2]->titleColumn, QStringLiteral("Pair"));
    EXPECT_FALSE(copies[2]->isEnabled);

    // Another header of the same model takes the columns, order and widths.
    QTableView dragRow;
    dragRow.setModel(&proxy);
    EXPECT_EQ(binding->copyTo(dragRow.horizontalHeader()), 90 + 50 + 111);
    ColumnBinding mirror(dragRow.horizontalHeader(), kIds);
    EXPECT_EQ(mirror.visibleIdentifiers(), (QStringList{"rate", "time", "pair"}));

    // The chooser's answer.
    binding->setColumns({ColumnLayout::entry("qty", 40, "Lots", true), binding->layout().find("pair")},
                        {binding->layout().find("rate"), binding->layout().find("time")});
    EXPECT_EQ(binding->visibleIdentifiers(), (QStringList{"qty", "pair"}));
    EXPECT_EQ(width("pair"), 111);
}

TEST_F(ColumnBindingTest, TitleClicksSortInThreeStates)
{
    table.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&table));
    binding->setLayout(binding->allColumnsLayout());
    QSignalSpy sorts(binding.get(), &ColumnBinding::sortChanged);
    struct Step
    {
        const char *click;
        qint32 state;
        QStringList rows;
    };
    const Step steps[] = {
        {"rate", ColumnLayout::Ascending, {"EURUSD", "GBPJPY", "USDJPY"}}, // 1.08 < 9.5 < 150.5 as numbers
        {"rate", ColumnLayout::Descending, {"USDJPY", "GBPJPY", "EURUSD"}},
        {"rate", ColumnLayout::Unsorted, {"USDJPY", "EURUSD", "GBPJPY"}}, // the model's order
        {"rate", ColumnLayout::Ascending, {"EURUSD", "GBPJPY", "USDJPY"}},
        {"time", ColumnLayout::Ascending, {"GBPJPY", "USDJPY", "EURUSD"}}, // another column starts ascending
    };
    for (const Step &s : steps) {
        SCOPED_TRACE(s.click);
        clickTitle(QString::fromLatin1(s.click));
        EXPECT_EQ(binding->layout().sortColumn, QString::fromLatin1(s.click));
        EXPECT_EQ(binding->layout().sortState, s.state);
        EXPECT_EQ(shownRows(), s.rows);
        EXPECT_EQ(header()->isSortIndicatorShown(), s.state != ColumnLayout::Unsorted);
        if (s.state != ColumnLayout::Unsorted) {
            EXPECT_EQ(header()->sortIndicatorSection(), binding->logicalIndexOf(QString::fromLatin1(s.click)));
            EXPECT_EQ(header()->sortIndicatorOrder(),
                      s.state == ColumnLayout::Ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
        }
    }
    EXPECT_EQ(sorts.count(), 5);

    // A hidden sort column sorts nothing; shown again, it sorts again.
    ColumnLayout layout = binding->layout();
    layout.hidden.append(layout.find("time"));
    layout.removeColumn("time");
    binding->setLayout(layout);
    EXPECT_EQ(shownRows(), (QStringList{"USDJPY", "EURUSD", "GBPJPY"}));
    EXPECT_FALSE(header()->isSortIndicatorShown());

    // A list that never sorts ignores the clicks.
    binding->setSortable(false);
    clickTitle("rate");
    EXPECT_EQ(sorts.count(), 5);
    EXPECT_EQ(binding->layout().sortColumn, QStringLiteral("time"));
}

TEST_F(ColumnBindingTest, TheLayoutGoesIntoTheListSettingAndComesBackThroughTheArchive)
{
    struct Case
    {
        const char *name;
        bool sortColumnHidden;
        qint32 state;
        QString sortAfterReading;
    };
    const Case cases[] = {
        {"sorted by a shown column", false, ColumnLayout::Descending, "rate"},
        {"unsorted keeps its column", false, ColumnLayout::Unsorted, "rate"},
        {"a hidden sort column is no sort column once read", true, ColumnLayout::Ascending, QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ColumnLayout layout = threeShown();
        if (c.sortColumnHidden) {
            layout.hidden.append(layout.find("rate"));
            layout.shown.removeLast();
        }
        binding->setLayout(layout);
        binding->sortBy("rate", c.state);
        auto setting = OrderListSettingInfo::initWithDefault();
        binding->layout().writeTo(*setting);
        ASSERT_NE(setting->sortingColumn, nullptr);
        EXPECT_EQ(setting->sortingColumn, binding->layout().find("rate")->columnSelected);
        const auto reread =
            std::dynamic_pointer_cast<OrderListSettingInfo>(platform::KeyedUnarchiver::unarchiveObjectWithData(
                platform::KeyedArchiver::archivedDataWithRootObject(*setting)));
        ASSERT_NE(reread, nullptr);
        const ColumnLayout back = ColumnLayout::fromSetting(*reread);
        EXPECT_EQ(back.shownIdentifiers(), binding->layout().shownIdentifiers());
        EXPECT_EQ(back.hiddenIdentifiers(), binding->layout().hiddenIdentifiers());
        EXPECT_EQ(back.find("time")->columnSelected->width, 50);
        EXPECT_EQ(back.sortState, c.state);
        EXPECT_EQ(back.sortColumn, c.sortAfterReading);
    }
}

// A column at its default width fits its title whatever the language and
// grows with the text size; one the user sized keeps its width.
TEST_F(ColumnBindingTest, DefaultWidthsFitTheTitleAndFollowTheFontWhileSizedOnesHold)
{
    const QString longTitle = QStringLiteral("Settlement execution rate");
    binding->setTitles({{"pair", "Pair"}, {"rate", longTitle}, {"qty", "Lots"}, {"time", "Time"}});
    QFont font = header()->font();
    font.setPointSize(12);
    header()->setFont(font);
    binding->setLayout(binding->allColumnsLayout());
    const QFontMetrics metrics(font);
    EXPECT_GE(width("rate"), metrics.horizontalAdvance(longTitle));
    EXPECT_EQ(width("qty"), 60) << "a short title keeps the list's width";
    binding->setLayout([&] {
        ColumnLayout layout = binding->allColumnsLayout();
        layout.find("time")->columnSelected->width = 95; // sized by the user
        return layout;
    }());
    ASSERT_EQ(width("time"), 95);

    // The largest text size: the defaults grow, the user's width holds.
    font.setPointSize(22);
    header()->setFont(font);
    EXPECT_GE(width("qty"), 60 * 22 / 12);
    EXPECT_GE(width("rate"), QFontMetrics(font).horizontalAdvance(longTitle));
    EXPECT_EQ(width("time"), 95);
    // What the list saves is still the default, so the next start follows
    // the font in force then.
    EXPECT_EQ(binding->layout().find("qty")->columnSelected->width, 60.0);
}

TEST(ColumnLayoutTest, ColumnsOfANewerVersionAreAddedOnceAndWithdrawnOnesLeave)
{
    ColumnLayout layout = ColumnLayout::ofLists({ColumnLayout::entry("pair", 60, "Pair", false)},
                                                {ColumnLayout::entry("note", 60, "Note", true)});
    EXPECT_TRUE(layout.addColumn(ColumnLayout::entry("slip", 40, "Slippage", true), false));
    EXPECT_FALSE(layout.addColumn(ColumnLayout::entry("note", 40, "Note", true), true)); // known already
    EXPECT_TRUE(layout.addColumn(ColumnLayout::entry("qty", 40, "Lots", true), true));
    EXPECT_EQ(layout.shownIdentifiers(), (QStringList{"pair", "qty"}));
    EXPECT_EQ(layout.hiddenIdentifiers(), (QStringList{"note", "slip"}));
    // A withdrawn column: the shown entry first, else the hidden one.
    layout.hidden.append(ColumnLayout::entry("qty", 40, "Lots", true));
    EXPECT_TRUE(layout.removeColumn("qty"));
    EXPECT_EQ(layout.shownIdentifiers(), QStringList{"pair"});
    EXPECT_EQ(layout.hiddenIdentifiers(), (QStringList{"note", "slip", "qty"}));
    EXPECT_TRUE(layout.removeColumn("qty"));
    EXPECT_FALSE(layout.removeColumn("qty"));
    // Titles follow the language in force; a copy has entries of its own.
    layout.retitle({{"pair", "通貨ペア"}});
    EXPECT_EQ(layout.find("pair")->titleColumn, QStringLiteral("通貨ペア"));
    EXPECT_EQ(layout.find("pair")->columnSelected->title, QStringLiteral("通貨ペア"));
    const ColumnLayout copy = layout.copy();
    copy.find("pair")->columnSelected->width = 99;
    EXPECT_EQ(layout.find("pair")->columnSelected->width, 60);
    EXPECT_EQ(ColumnBinding::nextSortState("a", ColumnLayout::Descending, "a"), ColumnLayout::Unsorted);
    EXPECT_EQ(ColumnBinding::nextSortState("a", 7, "a"), ColumnLayout::Ascending);
}
