// A list's column catalogue and the plain table it sets up: the columns in
// the catalogue's order or in the order asked, an identifier the catalogue
// lacks left out, titles in the language in force, and a column of width 0
// left at the table's width, widened to a title that needs more.
#include "ui/kit/ColumnCatalogue.h"

#include <QHeaderView>
#include <QTableWidget>
#include <gtest/gtest.h>

#include "core/LocalizedText.h"

namespace {

const ColumnCatalogue &catalogue()
{
    static const ColumnCatalogue columns({{"pair", "ACO_Header_CurrencyPair", 150, ColumnSpec::kLeft},
                                          {"side", "ACO_Header_SellBuy", 70, ColumnSpec::kCentre},
                                          {"lot", "ACO_Header_ClosedLot", 0, ColumnSpec::kRight}},
                                         40);
    return columns;
}

QStringList headerTexts(const QTableWidget &table)
{
    QStringList out;
    for (int c = 0; c < table.columnCount(); ++c)
        out.append(table.horizontalHeaderItem(c) ? table.horizontalHeaderItem(c)->text() : QString());
    return out;
}

QString title(const char *key)
{
    return localizedString(QString::fromLatin1(key));
}

} // namespace

TEST(ColumnCatalogue, LooksUpByIdentifierAndFallsBackForOneItLacks)
{
    const ColumnCatalogue &c = catalogue();
    EXPECT_EQ(c.identifiers(), (QStringList{"pair", "side", "lot"}));
    EXPECT_EQ(c.headerKey("side"), "ACO_Header_SellBuy");
    EXPECT_TRUE(c.headerKey("gone").isNull());
    EXPECT_EQ(c.find("gone"), nullptr);
    EXPECT_EQ(c.defaultWidth("pair"), 150);
    EXPECT_EQ(c.defaultWidth("gone"), 40);
    EXPECT_EQ(c.titles().value("lot"), title("ACO_Header_ClosedLot"));
}

TEST(ColumnCatalogue, ATableTakesTheColumnsInOrderAndLeavesWidthZeroToItself)
{
    struct Case
    {
        const char *name;
        QStringList asked;
        QStringList titles;
        QList<int> widths; // -1: the table's own width
        int sum;
    };
    const QList<Case> cases{
        {"all, in the catalogue's order",
         {},
         {title("ACO_Header_CurrencyPair"), title("ACO_Header_SellBuy"), title("ACO_Header_ClosedLot")},
         {150, 70, -1},
         220},
        {"in the order asked",
         {"lot", "pair"},
         {title("ACO_Header_ClosedLot"), title("ACO_Header_CurrencyPair")},
         {-1, 150},
         150},
        {"a column the catalogue lacks is left out", {"side", "gone"}, {title("ACO_Header_SellBuy")}, {70}, 70},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A table with more columns than asked, each at the table's width.
        QTableWidget table(0, 5);
        const int own = table.horizontalHeader()->defaultSectionSize();
        ASSERT_NE(own, 150);
        ASSERT_NE(own, 70);
        EXPECT_EQ(setTableColumns(&table, catalogue(), c.asked), c.sum);
        EXPECT_EQ(table.columnCount(), c.titles.size());
        EXPECT_EQ(headerTexts(table), c.titles);
        for (int col = 0; col < c.widths.size(); ++col)
            EXPECT_EQ(table.columnWidth(col), c.widths.at(col) < 0 ? own : c.widths.at(col)) << "column " << col;
    }
}

TEST(ColumnCatalogue, AColumnAtTheTablesWidthIsWidenedToItsTitle)
{
    // A title wider than the table's width (in a large header text); a
    // width given stays as given.
    QTableWidget table(0, 3);
    QFont font = table.horizontalHeader()->font();
    font.setPointSize(40);
    table.horizontalHeader()->setFont(font);
    const int own = table.horizontalHeader()->defaultSectionSize();
    const int titleWidth = QFontMetrics(font).horizontalAdvance(title("ACO_Header_ClosedLot"));
    ASSERT_GT(titleWidth, own);
    EXPECT_EQ(setTableColumns(&table, catalogue()), 220);
    EXPECT_EQ(table.columnWidth(0), 150);
    EXPECT_GT(table.columnWidth(2), titleWidth);
}
