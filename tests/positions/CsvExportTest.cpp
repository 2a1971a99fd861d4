// The position table's CSV file: every position before the filters with the
// account's deposit, the yen conversion rate by its rules, fields with
// commas and quotes quoted, the three encodings of the save panel, the name
// the panel proposes, and a path that cannot be written.
#include <QComboBox>
#include <QDir>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include "PositionsTestSupport.h"
#include "core/CodeTables.h"
#include "core/LocalizedText.h"
#include "core/SettingInfo.h"
#include "platform/TextEncoding.h"
#include "positions/positionlist/PositionListCtrl.h"
#include "push/cache/DataProvider.h"
#include "WebService/dto/AccountMarginInfoDto.h"
#include "WebService/dto/PriceAndQuotationDtos.h"

using namespace positionstest;

namespace {

using platform::TextEncoding;

class CsvExportTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        pairs.add(QStringLiteral("12"), QStringLiteral("EUR/GBP"), QStringLiteral("10000"), QStringLiteral("5"));
        setDataProvider(&cache);
        cache.setSoftArrMarketConditionServerForCalculating(pairs.list());
        auto usdJpy = std::make_shared<PriceAndQuotationDtos>();
        usdJpy->symbolCode = QStringLiteral("1");
        usdJpy->bidRate = QStringLiteral("150.101");
        usdJpy->askRate = QStringLiteral("150.205");
        cache.setRateBySymbolCode(QStringLiteral("1"), usdJpy);
        AccountMarginInfoDto account;
        account.cashAmount = QStringLiteral("3000000");
        cache.setAccountDetailForCalculating(account);

        auto own = position({{"positionId", "14"}, {"symbolCode", "9"}, {"side", "1"}, {"unfixedYenProfitLoss", "-5"}});
        own->yenConvertRate = QStringLiteral("149.900");
        cache.setSoftArrPositionListForCalculating({
            position({{"positionId", "11"},
                      {"symbolCode", "1"},
                      {"side", "1"},
                      {"exitPossibleQty", "2"},
                      {"execDateTime", "2026.01.15.10.20.30"},
                      {"evaluationPrice", "150.101"},
                      {"execPrice", "149.000"},
                      {"unfixedYenProfitLoss", "22020"},
                      {"openSwapProfitLoss", "120"}}),
            position({{"positionId", "12"}, {"symbolCode", "9"}, {"side", "2"}, {"unfixedYenProfitLoss", "-310"}}),
            position({{"positionId", "13"}, {"symbolCode", "9"}, {"side", "1"}, {"unfixedYenProfitLoss", "0"}}),
            own,
            position({{"positionId", "15"}, {"symbolCode", "12"}, {"side", "1"}, {"unfixedYenProfitLoss", "7"}}),
            // Texts with a comma and a quote, as a service might send them.
            position({{"positionId", "16"},
                      {"symbolCode", "2"},
                      {"side", "2"},
                      {"unfixedYenProfitLoss", "-1,234"},
                      {"openSwapProfitLoss", "say \"12\""}}),
        });
        list.ensureLoaded();
    }
    void TearDown() override
    {
        SettingInfo::getSettingInfo()->setLanguageType(0);
        setDataProvider(nullptr);
    }
    QByteArray written(const QString &name, unsigned long encoding)
    {
        const QString path = dir.filePath(name);
        QString error;
        EXPECT_TRUE(list.exportCsv(path, encoding, &error)) << error.toStdString();
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }

    QTemporaryDir dir;
    Pairs pairs;
    DataProvider cache;
    PositionListCtrl list;
};

} // namespace

TEST_F(CsvExportTest, EveryPositionIsALineWithTheYenRateByItsRules)
{
    SettingInfo::getSettingInfo()->setLanguageType(1);
    const QString side1 = textOrEmpty(sideText(QStringLiteral("1")));
    const QString side2 = textOrEmpty(sideText(QStringLiteral("2")));
    // Filters set: the file holds every position all the same.
    list.controls().sellBuyPopUpButton->setCurrentIndex(1);
    list.filterChanged();
    const QString text = QString::fromUtf8(written(QStringLiteral("p.csv"), TextEncoding::UTF8StringEncoding));
    QStringList lines = text.split(u'\n');
    ASSERT_EQ(lines.takeLast(), QString()) << "every line ends in a line feed";
    ASSERT_EQ(lines.size(), 7);
    EXPECT_EQ(lines.first(),
              QStringLiteral("Position No.,Pair,Dealt,Side,Open lots,Valuation rate,Dealt rate,Position P/L,Yen rate,"
                             "Swap,Deposit"))
        << lines.first().toStdString();
    lines.removeFirst();
    lines.sort();
    const QStringList expected = {
        // A yen pair: no conversion rate.
        QStringLiteral("11,USD/JPY,26/01/15 10:20:30,%1,2,150.101,149.000,22020,,120,3000000").arg(side1),
        // Quoted in dollars: at a loss the ask of USD/JPY, at a profit or even the bid.
        QStringLiteral("12,EUR/USD,,%1,,,,-310,150.205,,3000000").arg(side2),
        QStringLiteral("13,EUR/USD,,%1,,,,0,150.101,,3000000").arg(side1),
        // The position's own rate comes first.
        QStringLiteral("14,EUR/USD,,%1,,,,-5,149.900,,3000000").arg(side1),
        // No yen pair of the quote currency: empty.
        QStringLiteral("15,EUR/GBP,,%1,,,,7,,,3000000").arg(side1),
        QStringLiteral("16,EUR/JPY,,%1,,,,\"-1,234\",,\"say \"\"12\"\"\",3000000").arg(side2),
    };
    EXPECT_EQ(lines, expected);
}

TEST_F(CsvExportTest, TheEncodingsOfTheSavePanelHoldTheSameText)
{
    // Japanese: the header and the sides need more than ASCII.
    SettingInfo::getSettingInfo()->setLanguageType(0);
    const QString text = QString::fromUtf8(written(QStringLiteral("utf8.csv"), TextEncoding::UTF8StringEncoding));
    ASSERT_TRUE(text.contains(textOrEmpty(sideText(QStringLiteral("1")))));
    ASSERT_GT(text.count(u'\n'), 6);
    // Shift-JIS holds every character of it.
    const QByteArray sjis = written(QStringLiteral("sjis.csv"), TextEncoding::ShiftJISStringEncoding);
    int replaced = -1;
    EXPECT_EQ(sjis, TextEncoding::shiftJisBytes(text, &replaced));
    EXPECT_EQ(replaced, 0);
    // UTF-16, little-endian: one byte-order mark at the start of the file.
    const QByteArray utf16 = written(QStringLiteral("utf16.csv"), TextEncoding::UnicodeStringEncoding);
    ASSERT_TRUE(utf16.startsWith(QByteArray("\xFF\xFE", 2)));
    const QString decoded =
        QString::fromUtf16(reinterpret_cast<const char16_t *>(utf16.constData() + 2), (utf16.size() - 2) / 2);
    EXPECT_EQ(decoded, text);
    EXPECT_FALSE(decoded.contains(QChar(0xFEFF)));
}

// The save panel proposes the file's name in the user's language.
TEST_F(CsvExportTest, TheSavePanelProposesANameInTheLanguage)
{
    for (const auto &[language, name] : {std::pair{0, "ポジション一覧"}, {1, "Position"}}) {
        SCOPED_TRACE(language);
        SettingInfo::getSettingInfo()->setLanguageType(language);
        QString proposed;
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [&] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *panel = qobject_cast<QFileDialog *>(w); panel && panel->isVisible()) {
                    if (auto *field = panel->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
                        proposed = field->text();
                    panel->reject();
                }
        });
        answer.start(10);
        list.csvOutPutButton();
        EXPECT_EQ(proposed, QString::fromUtf8(name));
    }
}

TEST_F(CsvExportTest, AFileThatCannotBeWrittenIsReportedAndNothingIsLeft)
{
    QFile blocker(dir.filePath(QStringLiteral("file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    for (const QString &path :
         {dir.filePath(QStringLiteral("missing/p.csv")), dir.filePath(QStringLiteral("file/p.csv"))}) {
        SCOPED_TRACE(path.toStdString());
        QString error;
        EXPECT_FALSE(list.exportCsv(path, TextEncoding::UTF8StringEncoding, &error));
        EXPECT_TRUE(error.startsWith(path)) << error.toStdString();
        EXPECT_FALSE(QFile::exists(path));
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList{QStringLiteral("file")});
}
