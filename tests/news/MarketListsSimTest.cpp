// The swap-point list and the trading-conditions screen against the local
// trading service: the rows of the reply and of the login's pair list in
// their order, the day's limits, a refusal, saving and restoring the day,
// and printing to PDF; the news list's colours; and the gallery of every
// window of the area in both themes.
#include <QCheckBox>
#include <QLabel>
#include <QDateEdit>
#include <QFile>
#include <QPrinter>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "NewsTestSupport.h"
#include "core/SettingInfo.h"
#include "core/Utils.h"
#include "core/settings/DealingHistorySetting.h"
#include "news/NewsDetailWinCtrl.h"
#include "news/NewsListDistributionsDlg.h"
#include "news/NewsListViewCtr.h"
#include "news/NewsMarqueeViewCtrl.h"
#include "news/NotificationCtrl.h"
#include "news/OperationCalendarViewCtrl.h"
#include "news/TradeConditionListViewCtr.h"
#include "news/MarketListSupport.h"
#include "WebService/dto/TableResultConditionDto.h"
#include "ui/theme/WidgetColors.h"
#include "ui/theme/ColorDataBases.h"
#include "support/Contrast.h"
#include "support/TextFit.h"
#include "support/TestOutput.h"
#include "ui/kit/ListPrinter.h"
#include "ui/theme/ThemeUtils.h"
#include "support/FontSizeChoice.h"
#include "ui/widgets/CVNTableHeaderView.h"
#include "support/Wait.h"
#include <QHeaderView>

namespace {

using newstest::NewsSession;

// The service call behind the swap-point list; the tests count its requests by this name and also
// place a fault on it.
const QString kSwap = QStringLiteral("securitiesLiquidationLogService/searchSwap");

class MarketListsSimTest : public SimSuiteTest<MarketListsSimTest>
{
public:
    static QStringList simArguments() { return {QStringLiteral("--tick-ms"), QStringLiteral("0")}; }

protected:
    void SetUp() override
    {
        // A failed ASSERT in the base only leaves the base's own function, so the fatal failure is
        // checked here. Without the check, the session would be started on a simulator that may
        // not be there.
        SimSuiteTest::SetUp();
        if (HasFatalFailure())
            return;
        QString why;
        ASSERT_TRUE(session.start(*sim, &why)) << why.toStdString();
    }
    void TearDown() override
    {
        // Language, print panel and theme outlive a single test, so they are put back to their
        // starting values for the next one. The language is reset only if a settings store exists.
        if (SettingInfo *store = SettingInfo::existingSettingInfo())
            store->setLanguageType(0);
        setPrintPanelForTesting(nullptr);
        newstest::loadTheme(0);
        session.stop();
    }
    // Prints to a PDF file instead of the panel; answers the file.
    QString printToPdf()
    {
        // The counter gives each print its own file, print-1.pdf, then print-2.pdf, so an earlier
        // print cannot satisfy a later check.
        const QString path = dir.filePath(QStringLiteral("print-%1.pdf").arg(++prints));
        // The replacement takes the printer, points it at the file, paints at once and answers
        // true, as a confirmed panel would. The path is captured by value because the function
        // runs after this method has returned.
        setPrintPanelForTesting([path](QPrinter &printer, const std::function<void(QPrinter &)> &paint) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(path);
            paint(printer);
            return true;
        });
        // Nothing has been printed yet at this point: the file appears when the screen prints, and
        // the replacement stays in place until another one or TearDown removes it.
        return path;
    }
    // The expectations use the service's day and not the computer's, as the two can differ. It
    // needs a started session, because the parsed time is read without a check.
    QDate serverDate() const { return dateFromServerText(session.client->serverDateTime())->date(); }

    NewsSession session;
    newstest::BoxWatcher boxes;
    QTemporaryDir dir;
    int prints = 0;
};

TEST_F(MarketListsSimTest, SwapPointsOfTheServerDayThenAnotherDayAndPrinted)
{
    OperationCalendarViewCtrl screen;
    screen.resize(600, 400);
    screen.show();
    // Showing the screen starts a search by itself, which is why exactly one request is expected
    // before the test has pressed anything.
    ASSERT_TRUE(testsupport::waitFor([&] { return !screen.isSearching(); }));
    const auto asked = session.requestsTo(kSwap);
    ASSERT_EQ(asked.size(), 1);
    // The request writes the day with dots, while the captions and the saved setting further down
    // use slashes.
    EXPECT_EQ(asked.constFirst().value(QStringLiteral("tradeDate")).toString(),
              serverDate().toString(QStringLiteral("yyyy.MM.dd")));
    const auto pairs = session.cache.getSoftArrMarketConditionServerForUpdatingUI();
    ASSERT_EQ(screen.tblData()->rowCount(), pairs.size());
    // The pair's text in place of its code, in the reply's order.
    EXPECT_EQ(screen.tblData()->item(0, 0)->text(), textOrEmpty(pairs.constFirst()->symbolText));
    EXPECT_TRUE(screen.tblData()->isEnabled());
    // The day's limits: from 1998/01/01 to the server's day.
    EXPECT_EQ(screen.datePicker()->minimumDate(), QDate(1998, 1, 1));
    EXPECT_EQ(screen.datePicker()->maximumDate(), serverDate());
    // A day past the maximum is pulled back to it: five days after the server's day becomes the
    // server's day.
    screen.datePicker()->setDate(serverDate().addDays(5));
    EXPECT_EQ(screen.datePicker()->date(), serverDate());
    // Choosing a day in the picker is separate from searching it; the search starts with the
    // button call on the next line.
    screen.datePicker()->setDate(QDate(2024, 3, 5));
    screen.btnSearch();
    ASSERT_TRUE(testsupport::waitFor([&] { return !screen.isSearching(); }));
    EXPECT_EQ(session.requestsTo(kSwap).constLast().value(QStringLiteral("tradeDate")).toString(),
              QStringLiteral("2024.03.05"));
    // Sign colours: the sell swap of each row against its number.
    for (int row = 0; row < screen.tblData()->rowCount(); ++row) {
        const QString sell = screen.tblData()->item(row, 2)->text();
        // The expected colour is worked out from the text the cell shows, so the check holds for
        // whatever numbers the service sends.
        EXPECT_EQ(screen.tblData()->item(row, 2)->foreground().color(), marketlist::signColor(sell));
    }
    EXPECT_NE(marketlist::signColor(QStringLiteral("-12")), marketlist::signColor(QStringLiteral("35")));
    // Zero and a text that is no number have no sign, so both get the same colour.
    EXPECT_EQ(marketlist::signColor(QStringLiteral("0")), marketlist::signColor(QStringLiteral("n/a")));

    // The print panel is replaced before the menu item is chosen, since printing asks for it right
    // away.
    const QString pdf = printToPdf();
    screen.clickGearMenuItem1();
    // A missing file has size 0, so this fails both when nothing was printed and when the file is
    // nearly empty.
    EXPECT_GT(QFile(pdf).size(), 1000);
    const QStringList captions = screen.printCaptionLines();
    ASSERT_EQ(captions.size(), 2);
    // The caption names the day that was searched, after four spaces.
    EXPECT_TRUE(captions.at(1).endsWith(QStringLiteral("    2024/03/05")));

    // Saved and reopened: the searched day is searched again.
    screen.datePicker()->setDate(QDate(2024, 3, 7));
    // The picker now stands on 7 March while the list still shows 5 March. Saving must keep the
    // two apart: the searched day in lastDateSearch, the picker's day in currentDate.
    screen.saveLocalSetting();
    // The setting comes back through a more general pointer; the cast gives null if it is of
    // another kind, which the next check catches.
    const auto saved = std::dynamic_pointer_cast<DealingHistorySetting>(screen.localSetting());
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->lastDateSearch, QStringLiteral("2024/03/05"));
    EXPECT_EQ(saved->currentDate, QStringLiteral("2024/03/07"));
    EXPECT_EQ(saved->arrayVisibleColumn.size(), 5);
    screen.closeScreen();
    OperationCalendarViewCtrl again;
    // The setting is handed over before the screen is shown, because showing starts the search and
    // the search has to use the saved day.
    again.setLocalSetting(saved);
    again.show();
    ASSERT_TRUE(testsupport::waitFor([&] { return !again.isSearching(); }));
    // The reopened screen asks for 5 March, the day last searched, although its picker comes back
    // on 7 March.
    EXPECT_EQ(session.requestsTo(kSwap).constLast().value(QStringLiteral("tradeDate")).toString(),
              QStringLiteral("2024.03.05"));
    EXPECT_EQ(again.datePicker()->date(), QDate(2024, 3, 7));
    again.closeScreen();
}

TEST_F(MarketListsSimTest, ASwapRefusalIsShownAndLeavesTheListEmpty)
{
    // The fault is placed before the screen is shown, as the first search already starts with
    // showing and is the one to be refused.
    session.fault(kSwap, QStringLiteral("result"), QStringLiteral("WCDA_SWAP_0009"), 1, 0,
                  QStringLiteral("Swap points are being updated"));
    OperationCalendarViewCtrl screen;
    screen.show();
    // Both conditions are waited for, so the checks do not depend on whether the search ends
    // before or after the message box appears.
    ASSERT_TRUE(testsupport::waitFor([&] { return !screen.isSearching() && !boxes.boxes().isEmpty(); }));
    EXPECT_EQ(boxes.boxes().constLast().message, QStringLiteral("Swap points are being updated"));
    EXPECT_EQ(screen.tblData()->rowCount(), 0);
    // A refusal must not leave the screen locked: the search can be tried again.
    EXPECT_TRUE(screen.searchButton()->isEnabled());
    screen.closeScreen();
}

TEST_F(MarketListsSimTest, TradingConditionsFollowThePairListAndPrint)
{
    TradeConditionListViewCtr screen;
    screen.resize(700, 400);
    screen.show();
    // There is no search to wait for here: the rows come from the pair list the session already
    // holds, so it is enough that the window is on the screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen));
    const auto pairs = session.cache.getSoftArrMarketConditionServerForUpdatingUI();
    ASSERT_FALSE(pairs.isEmpty());
    ASSERT_EQ(screen.tblData()->rowCount(), pairs.size());
    // The margin texts depend on the client's calculation system, so the expected rows are built
    // with the same value.
    const int system = session.client->currencyPairMarginCalculationSystem();
    for (int row = 0; row < pairs.size(); ++row) {
        // The expected texts come from the row model, so what is checked is that each pair stands
        // in its row and that its values land in columns 0, 1 and 4.
        const auto expected = TradeConditionListModel::initWithMarketCondition(*pairs.at(row), system);
        EXPECT_EQ(screen.tblData()->item(row, 0)->text(), expected.currencyPair);
        EXPECT_EQ(screen.tblData()->item(row, 1)->text(), expected.tradeUnit);
        EXPECT_EQ(screen.tblData()->item(row, 4)->text(), expected.marginSell);
    }
    // The screen asks the service nothing.
    EXPECT_TRUE(session.requestsTo(kSwap).isEmpty());
    const QString pdf = printToPdf();
    screen.clickGearMenuItem1();
    EXPECT_GT(QFile(pdf).size(), 1000);
    // This list has a single caption line; the swap-point list has a second one for its day.
    EXPECT_EQ(screen.printCaptionLines().size(), 1);
    screen.closeScreen();
}

// The plain tables (swap points, trading conditions, news) draw in the list
// font: at a new font size their cells and titles take it, their rows and
// header grow with it, their columns widen by the ratio of the sizes, and the
// news dates show whole.
TEST_F(MarketListsSimTest, ThePlainTablesFollowTheFontSize)
{
    // Declared before the screens, so it is destroyed after them.
    testsupport::FontSizeChoice fontSize;
    OperationCalendarViewCtrl swaps;
    swaps.show();
    TradeConditionListViewCtr conditions;
    conditions.show();
    NewsListViewCtr news;
    news.resize(700, 500);
    news.show();
    // Swap points and news load in the background, and the row height checks below need a first
    // row to measure.
    ASSERT_TRUE(testsupport::waitFor([&] { return !swaps.isSearching() && news.loadsCompleted() == 1; }));
    ASSERT_GT(news.idTableView()->rowCount(), 0);
    // The order matters: index 2 is the news list, which the width check below leaves out.
    const QList<QTableWidget *> tables{swaps.tblData(), conditions.tblData(), news.idTableView()};
    const auto widths = [](const QTableWidget *table) {
        QList<int> out;
        for (int c = 0; c < table->columnCount(); ++c)
            out.append(table->columnWidth(c));
        return out;
    };
    // The starting widths are taken before the first size change. Both sizes are compared with
    // these and not with each other, so rounding that piled up from one change to the next would
    // show.
    QList<QList<int>> before;
    for (const QTableWidget *table : tables)
        before.append(widths(table));
    for (int size : {1, 4}) {
        SCOPED_TRACE(size);
        fontSize.choose(size);
        for (qsizetype t = 0; t < tables.size(); ++t) {
            const QTableWidget *table = tables.at(t);
            SCOPED_TRACE(t);
            // listFont() is read again after the choice and gives the new size; a table that kept
            // its old font differs from it.
            EXPECT_EQ(table->font().pointSize(), listFont().pointSize());
            EXPECT_EQ(table->horizontalHeader()->font().pointSize(), listFont().pointSize());
            // The theme's header, as the other lists have.
            EXPECT_TRUE(qobject_cast<const CVNTableHeaderView *>(table->horizontalHeader()));
            EXPECT_EQ(table->rowHeight(0), tableRowHeight());
            EXPECT_EQ(table->horizontalHeader()->height(), tableHeaderHeight());
            // 12 points is the size the starting widths belong to. With a list font of 15 points
            // the ratio would be 1.25, and a column of 80 pixels should become 100. The tolerance
            // of 1.5 leaves room for rounding to whole pixels.
            const double ratio = listFont().pointSizeF() / 12.0;
            for (int c = 0; c < table->columnCount(); ++c)
                if (t != 2) { // the news dates fit their texts, the subject stretches
                    EXPECT_NEAR(table->columnWidth(c), before.at(t).at(c) * ratio, 1.5) << c;
                }
        }
        const QTableView *dates = news.idTableView();
        // QTableView makes sizeHintForColumn protected while its base class has it public, hence
        // the cast. The call is virtual, so the table view's own measure is still used.
        EXPECT_GE(dates->columnWidth(0), static_cast<const QAbstractItemView *>(dates)->sizeHintForColumn(0));
    }
    swaps.closeScreen();
    conditions.closeScreen();
    news.closeScreen();
}

// The headlines in the theme's list colours, as the other lists: the even
// and odd rows, the selected row, and the design colour of list texts.
TEST_F(MarketListsSimTest, TheNewsListShowsTheThemesListColours)
{
    for (int theme : {0, 1}) {
        SCOPED_TRACE(theme == 0 ? "blue" : "white");
        // The theme is loaded before the list is built, so the list is made under the colours it
        // is checked against.
        newstest::loadTheme(theme);
        NewsListViewCtr news;
        news.resize(700, 500);
        news.show();
        ASSERT_TRUE(testsupport::waitFor([&] { return news.loadsCompleted() == 1; }));
        QTableWidget *table = news.idTableView();
        // Rows 0 to 3 are read below, so at least four are needed.
        ASSERT_GT(table->rowCount(), 3);
        // Row 1 would be an odd row; selecting it leaves row 3 to show the odd colour.
        table->selectRow(1);
        // The picture is taken of the viewport and not of the whole table, because visualRect
        // answers in viewport coordinates. It follows the selection, so that the selected row is
        // in it.
        const QImage picture = table->viewport()->grab().toImage();
        const auto shown = [&](int row) {
            return testsupport::textColoursIn(picture, table->visualRect(table->model()->index(row, 2)));
        };
        const QColor even = ColorDataBases::colorRowOddEvenList(true).value_or(QColor());
        const QColor odd = ColorDataBases::colorRowOddEvenList(false).value_or(QColor());
        const QColor selected = ColorDataBases::colorHightLightOddEvenList().value_or(QColor());
        const QColor text = marketlist::commonTextColor();
        // Two even rows are listed, one on each side of the selected row, so the alternation is
        // seen to go on past the selection.
        const struct
        {
            int row;
            QColor background;
        } rows[] = {{0, even}, {1, selected}, {2, even}, {3, odd}};
        for (const auto &r : rows) {
            SCOPED_TRACE(r.row);
            const testsupport::TextColours colours = shown(r.row);
            // The names compare the red, green and blue parts and leave out the alpha.
            EXPECT_EQ(colours.background.name(), r.background.name());
            EXPECT_EQ(colours.text.name(), text.name());
        }
        news.closeScreen();
    }
}

TEST_F(MarketListsSimTest, GalleryOfTheAreaInBothThemes)
{
    SettingInfo *store = SettingInfo::getSettingInfo();
    ASSERT_NE(store, nullptr);
    int language = 0;
    // The language is captured by reference, so the file name follows the shot under way. The
    // sources window in shot 1, for example, goes to news-sources-blue-en.png.
    auto save = [&language](QWidget &w, const QString &name, int theme) {
        const QString path = QStringLiteral("%1/news-%2-%3-%4.png")
                                 .arg(testsupport::testOutputDir(), name,
                                      theme == 0 ? QStringLiteral("blue") : QStringLiteral("white"),
                                      language == 0 ? QStringLiteral("ja") : QStringLiteral("en"));
        EXPECT_TRUE(w.grab().save(path)) << path.toStdString();
    };
    // The labels and check boxes on a screen's frame read on it (while
    // enabled: a search under way dims them on purpose).
    const auto expectCaptionsRead = [](QWidget &screen) {
        const QImage picture = screen.grab().toImage();
        int read = 0;
        for (QWidget *w : screen.findChildren<QWidget *>()) {
            // Visibility is asked relative to the screen, so a child counts as shown whenever
            // nothing between it and the screen is hidden, whatever the state of the screen
            // itself.
            if (!w->isVisibleTo(&screen) || !w->isEnabled())
                continue;
            // Widgets for which no caption colours come back are passed over; the count covers
            // those really measured.
            if (const auto seen = testsupport::captionColours(picture, &screen, w)) {
                ++read;
                EXPECT_GE(seen->contrast(), testsupport::kReadableContrast) << seen->describe();
            }
        }
        // Without this the check would pass on a screen where no caption was found at all.
        EXPECT_GT(read, 0);
    };
    // The four shots run through the pairs of theme and language: 0 is blue and Japanese, 1 blue
    // and English, 2 white and Japanese, 3 white and English.
    for (int shot = 0; shot < 4; ++shot) {
        const int theme = shot / 2;
        language = shot % 2;
        SCOPED_TRACE(shot);
        // Language and theme are set before the windows of the shot are built, so none of them has
        // to change over while it is open.
        store->setLanguageType(language);
        newstest::loadTheme(theme);
        {
            // At a new screen's size, on the frame's background as in a tab.
            NewsListViewCtr news;
            setBackgroundColour(&news, ColorDataBases::colorTheme());
            news.resize(584, 414);
            news.show();
            ASSERT_TRUE(testsupport::waitFor([&] { return news.loadsCompleted() == 1; }));
            // Selecting a headline brings its article, so the picture waits until the article is
            // shown.
            news.idTableView()->selectRow(0);
            ASSERT_TRUE(testsupport::waitFor([&] { return news.articlesShown() == 1; }));
            save(news, QStringLiteral("screen"), theme);
            // The clipped texts are looked for in each shot, because the same caption has a
            // different length in each language.
            const QList<testsupport::ClippedText> clipped = testsupport::clippedTexts(&news);
            EXPECT_TRUE(clipped.isEmpty()) << testsupport::describeClippedTexts(clipped).toStdString();
            expectCaptionsRead(news);
            // The sources button in the size of the buttons beside it.
            EXPECT_EQ(news.buttonEditDistribution()->font().pointSizeF(), news.searchBtn()->font().pointSizeF());
            news.closeScreen();
        }
        {
            NewsListDistributionsDlg sources;
            sources.valuesToCheckboxsState({QStringLiteral("ratewire")});
            sources.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&sources));
            save(sources, QStringLiteral("sources"), theme);
        }
        {
            NewsMarqueeViewCtrl ticker;
            ticker.resize(900, NewsMarqueeViewCtrl::kStripHeight);
            ticker.show();
            ASSERT_TRUE(testsupport::waitFor([&] { return !ticker.arrayTempNewsList().isEmpty(); }));
            // The animation is started, paused and set to a third of its length, so the picture
            // shows the same moment of the run however fast the computer is.
            ticker.runAnimation(true);
            ticker.animation()->pause();
            ticker.animation()->setCurrentTime(ticker.animation()->duration() / 3);
            save(ticker, QStringLiteral("ticker"), theme);
            // The click opens the article window, which is then reached through the ticker. It is
            // closed again inside this block, while the ticker still exists.
            ticker.clickItem(0);
            ASSERT_TRUE(ticker.newsDetailCtrl());
            ASSERT_TRUE(testsupport::waitFor([&] { return ticker.newsDetailCtrl()->articlesShown() == 1; }));
            save(*ticker.newsDetailCtrl(), QStringLiteral("article"), theme);
            ticker.newsDetailCtrl()->close();
            NewsDetailsSetting::reset();
        }
        {
            NotificationCtrl::Dependencies deps;
            TableResultConditionDto paging;
            NSCustomResult e;
            // The client is called on a worker and the answer is used right after, so the paging
            // and error objects, captured by reference, are still alive during the call.
            const auto general = runOnWorker([&] {
                return session.client->searchInformation(QString(), QString(), QStringLiteral("100"),
                                                         QStringLiteral("1"), paging, e, false, QString());
            });
            ASSERT_TRUE(general);
            // The window asks for its notices through this function. It captures the reply by
            // value, after the check above that there is one, and answers with what the reply
            // holds.
            deps.notificationList = [general] { return *general; };
            deps.customerName = [] { return QStringLiteral("Demo"); };
            NotificationCtrl notices(deps);
            notices.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&notices));
            notices.infoTable()->selectRow(0);
            ASSERT_TRUE(testsupport::waitFor([&] { return notices.detailRepliesShown() == 1; }));
            save(notices, QStringLiteral("notices"), theme);
        }
        {
            OperationCalendarViewCtrl swap;
            swap.resize(560, 420);
            swap.show();
            // The end of the search alone would also fit an empty list, so rows are required as
            // well.
            ASSERT_TRUE(testsupport::waitFor([&] { return !swap.isSearching() && swap.tblData()->rowCount() > 0; }));
            save(swap, QStringLiteral("swap-points"), theme);
            // Below its last row the list shows the theme's list background,
            // as the other lists do.
            swap.resize(560, 700);
            QTableWidget *table = swap.tblData();
            QWidget *rows = table->viewport();
            ASSERT_TRUE(testsupport::waitFor([&] {
                // The last row's top plus two row heights must lie above the bottom edge, which
                // leaves more than one row's height free below it. With the last row at 500 and
                // rows of 20, the viewport has to be higher than 540.
                return table->rowViewportPosition(table->rowCount() - 1) + 2 * table->rowHeight(0) < rows->height();
            }));
            const QImage picture = rows->grab().toImage();
            // The pixel two above the bottom edge lies in that free strip, so it shows the list's
            // background and no row.
            EXPECT_EQ(picture.pixelColor(10, rows->height() - 2),
                      ColorDataBases::colorTableBackground().value_or(QColor()));
            swap.closeScreen();
        }
        {
            TradeConditionListViewCtr conditions;
            setBackgroundColour(&conditions, ColorDataBases::colorTheme());
            conditions.resize(700, 420);
            conditions.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&conditions));
            save(conditions, QStringLiteral("trading-conditions"), theme);
            // This screen starts no search, so its captions are not dimmed and can be read
            // straight away.
            expectCaptionsRead(conditions);
            conditions.closeScreen();
        }
    }
}

} // namespace
