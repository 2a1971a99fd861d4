// The rate list as a trader sees it: a new list in both themes and both
// languages, with three- and five-decimal pairs, every title and every text
// whole (none cut with "…"), and the pictures in the test output.
#include <QHeaderView>
#include <QTest>
#include <gtest/gtest.h>

#include "RatesTestSupport.h"
#include "core/Configuration.h"
#include "core/SettingInfo.h"
#include "push/cache/CommonUtils.h"
#include "push/cache/DataProvider.h"
#include "rates/RateListViewCtr.h"
#include "rates/TableCustom.h"
#include "support/TestOutput.h"
#include "ui/kit/ColumnBinding.h"
#include "ui/widgets/CVNTableHeaderView.h"
#include "ui/widgets/TableHeaderCell.h"
#include "support/Wait.h"

namespace {

std::shared_ptr<PriceAndQuotationDtos> rate(const QString &code, const QString &bid, const QString &ask,
                                            const QString &change, const QString &high, const QString &low)
{
    auto r = std::make_shared<PriceAndQuotationDtos>();
    r->symbolCode = code;
    r->currpairText = code.left(3) + QLatin1Char('/') + code.mid(3);
    r->bidRate = bid;
    r->askRate = ask;
    r->changeRatio = change;
    r->openPrice = bid;
    r->highPrice = high;
    r->lowPrice = low;
    r->previousClosePrice = ask;
    r->highTime = QStringLiteral("2026/12/27 10.15.30");
    r->lowTime = QStringLiteral("2026/12/27 03.05.10");
    r->calcTime = QStringLiteral("2026/12/27 18.56.48");
    return r;
}

std::shared_ptr<MarketConditionDtos> pairDto(const QString &code, const QString &unit)
{
    auto p = std::make_shared<MarketConditionDtos>();
    p->symbolCode = code;
    p->symbolText = code.left(3) + QLatin1Char('/') + code.mid(3);
    p->lotAmount = unit;
    return p;
}

struct Lots : PerPairLotSource
{
    QList<PerPairLotRow> perPairLotRows() const override
    {
        return {{QStringLiteral("USDJPY"), QStringLiteral("10")}, {QStringLiteral("EURUSD"), QStringLiteral("250")}};
    }
};

// The texts of a shown column that do not fit it: titles in the header
// cell's font over the whole section, cell texts in the table's font less
// the cell's insets (CustomTextFieldCell cuts what is wider).
QStringList cutTexts(RateListViewCtr &list)
{
    QStringList cut;
    TableCustom *table = list.idTableView();
    auto *header = qobject_cast<CVNTableHeaderView *>(table->horizontalHeader());
    const QFontMetrics cellFont(table->font());
    for (const QString &id : list.columns().visibleColumnIdentifiers()) {
        const int column = list.columns().columnBinding()->logicalIndexOf(id);
        const int width = header->sectionSize(column);
        const auto cell = header ? header->headerCell(column) : nullptr;
        // The header cell draws its own title in its own font.
        const QFont titleFont = cell && cell->font ? *cell->font : table->horizontalHeader()->font();
        const QString title = cell ? cell->title : list.columns().titleOfColumn(id);
        EXPECT_EQ(title, list.columns().titleOfColumn(id));
        if (QFontMetrics(titleFont).horizontalAdvance(title) > width)
            cut.append(title);
        for (int row = 0; row < table->model()->rowCount(); ++row) {
            const QString text = table->model()->index(row, column).data().toString();
            if (cellFont.horizontalAdvance(text) > width - 6)
                cut.append(text);
        }
    }
    return cut;
}

} // namespace

TEST(RateListGallery, EveryTitleAndTextFitsInBothLanguagesAndThemes)
{
    DataProvider cache;
    Lots lots;
    setDataProvider(&cache);
    setPerPairLotSource(&lots);
    Configuration::getConfiguration().setRateListCurrencyPair({pairDto("USDJPY", "10000"), pairDto("EURUSD", "10000"),
                                                               pairDto("GBPJPY", "10000"),
                                                               pairDto("ZARJPY", "100000")});
    cache.setSoftArrRateListForCalculating({rate("USDJPY", "150.123", "150.126", "-0.456", "151.234", "149.876"),
                                            rate("EURUSD", "1.08123", "1.08133", "-0.00123", "1.08456", "1.07890"),
                                            rate("GBPJPY", "190.300", "190.320", "1.234", "191.234", "189.001"),
                                            rate("ZARJPY", "8.456", "8.486", "-0.012", "8.512", "8.401")});
    SettingInfo *store = SettingInfo::getSettingInfo();
    ASSERT_NE(store, nullptr);
    const QString folder = testsupport::testOutputDir();
    for (int theme : {0, 1}) {
        ratestest::loadTheme(theme);
        for (int language : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "theme " << theme << " language " << language);
            store->setLanguageType(language);
            RateListViewCtr list;
            list.setGeometry(0, 0, 1100, 150);
            list.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
            ASSERT_EQ(list.dataList().size(), 4);
            // The change of a five-decimal pair, whole.
            EXPECT_EQ(list.dataList().at(1)->changeRatio, QStringLiteral("-0.00123"));
            EXPECT_EQ(cutTexts(list), QStringList());
            // The columns fit at the default width, not only when the screen
            // is wide: the header's sections are what fits, the rest is room.
            EXPECT_LT(list.idTableView()->horizontalHeader()->length(), list.width());
            // Without the lot column as well.
            list.columns().hideLotColumn(list.controls().mnItemHideLot);
            EXPECT_EQ(cutTexts(list), QStringList());
            list.columns().showLotColumn(list.controls().mnItemShowLot);
            ASSERT_TRUE(testsupport::settleLayouts(&list));
            const QString name = QStringLiteral("%1/rate-list-%2-%3.png")
                                     .arg(folder, theme == 0 ? QStringLiteral("blue") : QStringLiteral("white"),
                                          language == 0 ? QStringLiteral("ja") : QStringLiteral("en"));
            EXPECT_TRUE(list.grab().save(name));
        }
    }
    store->setLanguageType(0);
    ratestest::loadTheme(0);
    Configuration::getConfiguration().setRateListCurrencyPair({});
    setPerPairLotSource(nullptr);
    setDataProvider(nullptr);
}
