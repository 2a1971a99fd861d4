// The rate list screen: rows and their flashes, clicks on prices by order
// method, the context menu, the wheel over a lot, the lot modes and columns
// with the saved setting, dragging rows within the list and onto another
// window.
#include <QAction>
#include <QHeaderView>
#include <QMenu>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>
#include <QPainter>
#include <bit>
#include <gtest/gtest.h>

#include "RatesTestSupport.h"
#include "core/AppState.h"
#include "core/Configuration.h"
#include "core/settings/MarketCondition.h"
#include "core/settings/OrderSettingTableData.h"
#include "core/settings/OrderSettings.h"
#include "core/settings/RateListSettingInfo.h"
#include "core/settings/RateSetting.h"
#include "core/settings/TableColumnData.h"
#include "push/cache/CommonUtils.h"
#include "push/cache/DataProvider.h"
#include "rates/RateListViewCtr.h"
#include "rates/RateListTableModel.h"
#include "rates/RatePairDrag.h"
#include "rates/TableCustom.h"
#include "support/FontSizeChoice.h"
#include "support/MouseWheel.h"
#include "support/PaintCounter.h"
#include "support/Contrast.h"
#include "support/TestOutput.h"
#include "support/Wait.h"
#include "ui/dialogs/AlertDlgCtrl.h"
#include "ui/kit/WheelFocusRule.h"
#include "ui/theme/ColorDataBases.h"
#include "ui/widgets/TextStepperViewForOrderSetting.h"

using ratestest::RecordingRequests;

namespace {

// Returns a copy of rows, so a test can change rows at any time and the next read sees the change.
// The fixture registers it by plain pointer, so it has to stay alive while it is registered.
struct Lots : PerPairLotSource
{
    QList<PerPairLotRow> perPairLotRows() const override { return rows; }
    QList<PerPairLotRow> rows;
};

// The code is split after three letters for the shown name, so "USDJPY" becomes "USD/JPY". The
// defaults for change and open match what SetUp() puts in the cache, so a push that names only bid
// and ask differs from the seeded row in those two texts alone. The low time and previous close
// stay unset.
std::shared_ptr<PriceAndQuotationDtos> rate(const QString &code, const QString &bid, const QString &ask,
                                            const QString &change = QStringLiteral("0.10"),
                                            const QString &open = QStringLiteral("1.0"))
{
    auto r = std::make_shared<PriceAndQuotationDtos>();
    r->symbolCode = code;
    r->currpairText = code.left(3) + QLatin1Char('/') + code.mid(3);
    r->bidRate = bid;
    r->askRate = ask;
    r->changeRatio = change;
    r->openPrice = open;
    r->highPrice = QStringLiteral("2.0");
    r->lowPrice = QStringLiteral("0.5");
    r->highTime = QStringLiteral("2026/12/27 10.15.30");
    r->calcTime = QStringLiteral("2026/12/27 10.16.00");
    return r;
}

// lotAmount is the text that the row later shows as its unit, "10000" for each pair built here.
std::shared_ptr<MarketConditionDtos> pairDto(const QString &code)
{
    auto p = std::make_shared<MarketConditionDtos>();
    p->symbolCode = code;
    p->symbolText = code.left(3) + QLatin1Char('/') + code.mid(3);
    p->lotAmount = QStringLiteral("10000");
    return p;
}

// The same pair as pairDto(), turned into the record kept in the user's own list. enable is set
// after the conversion so that it overrides whatever the conversion gave. SetUp() switches GBPJPY
// off this way for the drop test.
std::shared_ptr<MarketCondition> stored(const QString &code, bool enable = true)
{
    auto p = MarketCondition::initWithMarketConditionDto(*pairDto(code));
    p->enable = enable;
    return p;
}

// A pair without a code comes out as an empty string instead of being skipped, so the list keeps
// its length and a comparison shows at which position the code is lacking.
QStringList codesOf(const PairRecords &pairs)
{
    QStringList out;
    for (const auto &p : pairs)
        out.append(p->symbolCode.value_or(QString()));
    return out;
}

// Keeps the order of the list, so comparing two results checks the column order as well as the set
// of columns. Each entry must have its columnSelected.
QStringList idsOf(const ColumnSettingList &list)
{
    QStringList out;
    for (const auto &e : list)
        out.append(e->columnSelected->identifier);
    return out;
}

// Sets up four pairs with rates, lots and a user list around one rate list screen. SetUp() fills
// and registers the sources, open() builds the screen from them, push() sends a rate the way a
// tick would, and the mouse helpers act on cells by row and column identifier. The cache, the lot
// source, the order settings and the new-pair state are reached through process-wide access
// points, so they are put back around each test.
class RateListViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ratestest::loadTheme(0);
        AppState::resetNewPairStateForTesting();
        setDataProvider(&cache);
        setPerPairLotSource(&lots);
        // Four different lots, so a lot shown on the wrong row gives a wrong number. The 0 of
        // GBPJPY is needed by the one-click test, which expects an alert instead of an order
        // there.
        lots.rows = {{QStringLiteral("USDJPY"), QStringLiteral("2")},
                     {QStringLiteral("EURJPY"), QStringLiteral("3")},
                     {QStringLiteral("GBPJPY"), QStringLiteral("0")},
                     {QStringLiteral("AUDJPY"), QStringLiteral("1")}};
        Configuration::getConfiguration().setRateListCurrencyPair(
            {pairDto("USDJPY"), pairDto("EURJPY"), pairDto("GBPJPY"), pairDto("AUDJPY")});
        // The starting rates that the pushes are measured against. A push of USDJPY with bid
        // 150.200 is a rise of the bid from 150.100, and one with ask 150.105 leaves the ask as it
        // was.
        cache.setSoftArrRateListForCalculating({rate("USDJPY", "150.100", "150.105"),
                                                rate("EURJPY", "160.200", "160.210"),
                                                rate("GBPJPY", "190.300", "190.320"),
                                                rate("AUDJPY", "98.400", "98.410")});
        // The user's own list, apart from the pairs the rate list shows. GBPJPY is shown as a row
        // but is disabled here, which decides whether a dropped row hands its pair to an order
        // window.
        cache.setSoftArrMarketConditionStoredForCalculating(
            {stored("USDJPY"), stored("EURJPY"), stored("GBPJPY", false), stored("AUDJPY")});
        // The order method lives in the shared order settings and outlasts a test, so each test
        // starts from the method that opens the order window, whatever ran before it.
        setMethod(RateSetting::NewOrderWindow);
    }
    void TearDown() override
    {
        // The screen goes first, while the cache and the lot source it was built on are still
        // registered. Clearing those two before it would leave it to be destroyed without them.
        screen.reset();
        setPerPairLotSource(nullptr);
        setDataProvider(nullptr);
        AppState::resetNewPairStateForTesting();
    }
    // Puts a fresh setting record in place instead of changing the current one, so fields other
    // than the method and the limit flag fall back to their defaults. A method of 0 stands for a
    // setting that names no method.
    static void setMethod(qint32 method, bool limit = false)
    {
        auto setting = std::make_shared<RateSetting>();
        setting->orderMethod = method;
        setting->limitPip = limit;
        OrderSettings::getOrderSettings()->setRateListSetting(setting);
    }
    // Replaces the fixture's screen. The new one is constructed before the assignment destroys the
    // old one, and a reference from an earlier open() is dead afterwards. The checks are EXPECT
    // and not ASSERT because a failing ASSERT returns without a value, which a function returning
    // a reference cannot do.
    RateListViewCtr &open(const platform::ObjectPtr &saved = nullptr)
    {
        screen = std::make_unique<RateListViewCtr>();
        // The saved record is handed over before show(), because the screen is expected to be
        // loaded by the time it is exposed. With no argument it is null and the screen starts from
        // its defaults.
        screen->setLocalSetting(saved);
        screen->setGeometry(40, 40, 900, 260);
        screen->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(screen.get()));
        EXPECT_TRUE(screen->isLoaded());
        // The step the push adapter takes: rates of a tick on the GUI thread.
        return *screen;
    }
    // Pushes a new rate of the pair into the cache and to the screen.
    void push(const std::shared_ptr<PriceAndQuotationDtos> &row)
    {
        // Works on a copy of the cached list and swaps in the new rate by its code. A pair the
        // cache does not hold is not added, although the screen is still told of it.
        DataProvider::RateList list = cache.getSoftArrRateListForCalculating();
        for (auto &r : list)
            if (r->symbolCode == row->symbolCode)
                r = row;
        // The cache is written before the screen is told, so whatever reads the cache during the
        // update or in a later refresh finds the same rate that the screen was given.
        cache.setSoftArrRateListForCalculating(list);
        screen->onRatesUpdated({row});
    }
    // The logical index of the column, which stays the same when columns are hidden or sized. An
    // unknown identifier gives -1, and so an invalid model index in the helpers that build on it.
    int column(const QString &id) const { return int(RateListViewCtr::columnIdentifiers().indexOf(id)); }
    // In viewport coordinates, which is what send() and the QTest mouse calls on the viewport
    // expect. The row has to be laid out and its column shown for the point to mean anything.
    QPoint cellCenter(int row, const QString &id) const
    {
        TableCustom *t = screen->idTableView();
        return t->visualRect(t->model()->index(row, column(id))).center();
    }
    // The colours and the border flag that the screen chooses for a cell, asked for directly and
    // without painting.
    struct Look
    {
        QColor background, text;
        bool bordered = false;
    };
    Look lookOf(int row, const QString &id) const
    {
        // Magenta marks a colour that was never filled in. If willDisplayCell() leaves one alone,
        // the comparison with a theme colour fails instead of passing on a default.
        Look l{QColor(Qt::magenta), QColor(Qt::magenta)};
        screen->willDisplayCell(screen->idTableView(), nullptr, column(id), row, l.background, l.text, l.bordered);
        return l;
    }
    // Mouse events straight to the table (a closed popup or modal dialog
    // leaves the window system's button state behind in the offscreen
    // platform).
    void send(QEvent::Type type, const QPoint &at, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        QWidget *viewport = screen->idTableView()->viewport();
        QMouseEvent e(type, at, viewport->mapToGlobal(at), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(viewport, &e);
    }
    // The last argument of send() is the set of buttons held after the event. It contains the
    // button on the press and is empty on the release, as Qt reports it.
    void click(int row, const QString &id, Qt::MouseButton button = Qt::LeftButton)
    {
        const QPoint at = cellCenter(row, id);
        send(QEvent::MouseButtonPress, at, button, button);
        send(QEvent::MouseButtonRelease, at, button, Qt::NoButton);
    }
    // Qt delivers the second press of a double click as a MouseButtonDblClick event, so the order
    // is press, release, double click, release. Code that acts on presses alone would see just the
    // first of the two clicks.
    void doubleClick(int row, const QString &id)
    {
        const QPoint at = cellCenter(row, id);
        click(row, id);
        send(QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    }

    DataProvider cache;
    Lots lots;
    RecordingRequests requests;
    // Declared last, so even without TearDown() it would be destroyed before the cache, the lots
    // and the request recorder.
    std::unique_ptr<RateListViewCtr> screen;
};

namespace {
// Every field of two rows and the state of their flashes.
void expectSameRow(const RateListModel &a, const RateListModel &b, bool withFlash = true)
{
    // The listed members all have the same type, which the braced list needs, and members of the
    // base type can be read through a RateListModel. A field added to the rate has to be added
    // here too, or a difference in it goes unnoticed.
    for (auto field :
         {&PriceAndQuotationDtos::symbolCode, &PriceAndQuotationDtos::seq, &PriceAndQuotationDtos::bidRate,
          &PriceAndQuotationDtos::askRate, &PriceAndQuotationDtos::openPrice, &PriceAndQuotationDtos::highPrice,
          &PriceAndQuotationDtos::lowPrice, &PriceAndQuotationDtos::closePrice, &PriceAndQuotationDtos::highTime,
          &PriceAndQuotationDtos::lowTime, &PriceAndQuotationDtos::previousClosePrice, &PriceAndQuotationDtos::calcTime,
          &PriceAndQuotationDtos::strUnit, &PriceAndQuotationDtos::currpairText,
          &PriceAndQuotationDtos::strRateTimeHigh, &PriceAndQuotationDtos::strRateTimeLow,
          &PriceAndQuotationDtos::strTimeCal})
        EXPECT_EQ(a.*field, b.*field);
    EXPECT_EQ(a.changeRatio, b.changeRatio);
    EXPECT_EQ(a.lot, b.lot);
    EXPECT_EQ(a.bidColor, b.bidColor);
    EXPECT_EQ(a.askColor, b.askColor);
    EXPECT_EQ(a.changeColor, b.changeColor);
    // The stepper is compared by address: two rows match when they point to the very same widget,
    // not when two widgets show the same lot.
    EXPECT_EQ(a.viewCtrl.data(), b.viewCtrl.data());
    EXPECT_EQ(a.bidValue, b.bidValue);
    EXPECT_EQ(a.askValue, b.askValue);
    EXPECT_EQ(a.changeValue, b.changeValue);
    // A row is compared without its flash when the other side is a copy or was made outside the
    // screen. A copied row shares its animation with the original, so comparing the two would
    // prove nothing, and a row made alone has not been started by a push.
    if (!withFlash)
        return;
    // Stops this function before the pointers are used. It returns from here only, so the calling
    // test goes on with its next step.
    ASSERT_TRUE(a.animation && b.animation);
    EXPECT_EQ(a.animation->isAnimating(), b.animation->isAnimating());
    EXPECT_EQ(a.animation->count(), b.animation->count());
    EXPECT_EQ(a.animation->frames(), b.animation->frames());
}
} // namespace

// ---- Rows ----

TEST_F(RateListViewTest, RowsFollowTheShownPairsWithTheirTextsLotsAndUnit)
{
    RateListViewCtr &list = open();
    ASSERT_EQ(list.dataList().size(), 4);
    const RateListModel &usd = *list.dataList().at(0);
    EXPECT_EQ(usd.currpairText, QStringLiteral("USD/JPY"));
    // The cached text is "0.10", and the row adds the plus sign to a change that is not negative.
    EXPECT_EQ(usd.changeRatio, QStringLiteral("+0.10"));
    // Built from the high "2.0" and the time "2026/12/27 10.15.30": the date is dropped, the dots
    // become colons, and the time follows the price after two spaces.
    EXPECT_EQ(usd.strRateTimeHigh, QStringLiteral("2.0  (10:15:30)"));
    EXPECT_EQ(usd.strTimeCal, QStringLiteral("10:16:00"));
    EXPECT_EQ(usd.strUnit, QStringLiteral("10000"));
    EXPECT_EQ(usd.lot, 2);
    ASSERT_NE(list.stepperAt(1), nullptr);
    EXPECT_EQ(list.stepperAt(1)->value(), QStringLiteral("3"));
    EXPECT_EQ(list.rowModel()->data(list.rowModel()->index(0, column("strUnit"))).toString(), QStringLiteral("10000"));

    // A pair with no rate row gets no row until a refresh finds one.
    cache.setSoftArrRateListForCalculating({rate("USDJPY", "150.100", "150.105"), rate("AUDJPY", "98.4", "98.41")});
    // Changing the cache alone does not touch the rows; the refresh reads it again. EURJPY and
    // GBPJPY now have no rate, so four rows become two and AUDJPY moves from row 3 to row 1,
    // taking its lot of 1 along.
    list.refreshUI();
    ASSERT_EQ(list.dataList().size(), 2);
    EXPECT_EQ(list.dataList().at(1)->symbolCode, QStringLiteral("AUDJPY"));
    // The surviving rows kept their steppers (the user's entries).
    EXPECT_EQ(list.stepperAt(1)->value(), QStringLiteral("1"));
}

// Every rate gives the pair's row the rate's texts, the row before it moves
// to the replaced rows, and a row or list handed out before keeps what it
// showed; the rows nothing holds any more are made again in place.
TEST_F(RateListViewTest, EachRateShowsItsOwnRowAndARowHandedOutNeverChanges)
{
    RateListViewCtr &list = open();
    const PairRecordPtr pair = list.dataDisplay().at(0);
    // Against the seeded 150.100 the bids go up, down, up, stay, down and up, so rows are made for
    // each direction and for an unchanged bid.
    const QStringList bids{"150.200", "150.150", "150.300", "150.300", "150.250", "150.400"};
    std::vector<RateListModel::Ptr> held;
    std::vector<RateListModel> heldAs; // what each held row showed when it was taken
    QList<RateListViewCtr::Row> heldList;
    QList<RateListViewCtr::Row> heldListAs;
    // Plain addresses on purpose. A shared pointer kept here would hold each row, and then none of
    // them could be made again in place.
    std::vector<const RateListModel *> shown;
    for (int i = 0; i < bids.size(); ++i) {
        SCOPED_TRACE(i);
        // Keeps the row alive for this round, so its address cannot be reused while it is compared
        // with the replaced row. It lets go at the end of the round, which leaves the row free for
        // a later push.
        const RateListModel::Ptr before = list.dataList().at(0);
        // The ask runs from 150.50 to 150.55 and the change through 0.10, 0.11, 0.12 and round
        // again, so each rate differs from the one before it even where the bid repeats.
        const auto pushed = rate("USDJPY", bids.at(i), "150.5" + QString::number(i), "0.1" + QString::number(i % 3));
        pushed->calcTime = QStringLiteral("2026/12/27 10.16.0") + QString::number(i);
        push(pushed);
        const RateListModel &row = *list.dataList().at(0);
        // The row made for the rate alone, with the row before it.
        const auto made = RateListModel::initFromService(*pushed, *pair, before.get());
        // The unit, the lot and the stepper do not come with a rate. The screen is expected to
        // carry them over from the row before, so the row made for comparison gets them by hand.
        made->viewCtrl = before->viewCtrl;
        made->strUnit = before->strUnit;
        made->lot = before->lot;
        expectSameRow(row, *made, false);
        EXPECT_EQ(list.oldDataList().at(0), before);
        // The table model and the screen have to hold the same row object. If they held separate
        // ones, the cells could show a rate other than the one the screen works with.
        EXPECT_EQ(list.rowModel()->rowAt(0).get(), &row);
        EXPECT_EQ(list.rowModel()->data(list.rowModel()->index(0, column("bidRate"))).toString(), bids.at(i));
        EXPECT_EQ(list.rowModel()->data(list.rowModel()->index(0, column("strTimeCal"))).toString(),
                  QStringLiteral("10:16:0") + QString::number(i));
        shown.push_back(&row);
        if (i == 1) {
            held.push_back(list.dataList().at(0));
            heldAs.push_back(*held.back());
        }
        if (i == 2) {
            heldList = list.oldDataList();
            heldListAs = heldList;
            // Replaces each entry with a deep copy. Changing the copied list leaves heldList with
            // its original pointers, so the two can be compared later to see whether a held row
            // was overwritten.
            for (RateListViewCtr::Row &r : heldListAs)
                r = std::make_shared<const RateListModel>(*r);
        }
        // Repeated after each push, because a held row may be overwritten by a later push and not
        // by the one that replaced it.
        for (size_t h = 0; h < held.size(); ++h)
            expectSameRow(*held[h], heldAs[h], false);
        for (int r = 0; r < heldList.size(); ++r)
            expectSameRow(*heldList.at(r), *heldListAs.at(r), false);
    }
    // The rows no one held were made again in place (the third rate's row
    // is the first's object); a row held was not (the fourth is a new one).
    EXPECT_EQ(shown[2], shown[0]);
    // Follow the objects: the second rate's row is taken into held. The third push may reuse the
    // first rate's row, which only the screen still has. For the fourth push the replaced row is
    // the second rate's, and because held and heldList point to it, a new object has to be made.
    EXPECT_NE(shown[3], shown[1]);
    // The other pairs' rows were not touched.
    EXPECT_EQ(list.dataList().at(1)->bidRate, QStringLiteral("160.200"));
}

// Whether a row flashes and which cells take a colour are two separate things. A change that moves
// alone starts a flash without colouring the bid or the ask, so each case states both.
TEST_F(RateListViewTest, APushedRateFlashesByWhatChangedAndTheCellsTakeTheRiseAndFallColours)
{
    struct Case
    {
        const char *name;
        QString bid, ask, change, oldOpen;
        bool flashes;
        int bidCell; // 1 rise, -1 fall, 0 plain
        int askCell;
    };
    // The seeded rate is 150.100 / 150.105 with change 0.10, so a bid of 150.200 is a rise and an
    // ask of 150.000 a fall. In the last case the texts match but the earlier row had an empty
    // open price; the row then flashes, with no price cell coloured.
    const QList<Case> cases{
        {"bid rises", "150.200", "150.105", "0.10", "1.0", true, 1, 0},
        {"ask falls", "150.100", "150.000", "0.10", "1.0", true, 0, -1},
        {"change alone", "150.100", "150.105", "0.20", "1.0", true, 0, 0},
        {"nothing changed", "150.100", "150.105", "0.10", "1.0", false, 0, 0},
        {"nothing changed, no open yet", "150.100", "150.105", "0.10", "", true, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        cache.setSoftArrRateListForCalculating({rate("USDJPY", "150.100", "150.105", "0.10", c.oldOpen)});
        // A new screen for each case, built from the one rate just cached, so no flash or replaced
        // row is left from the case before.
        RateListViewCtr &list = open();
        ASSERT_EQ(list.dataList().size(), 1);
        const RateListModel *before = list.dataList().at(0).get();
        push(rate("USDJPY", c.bid, c.ask, c.change));
        ASSERT_EQ(list.dataList().size(), 1);
        EXPECT_NE(list.dataList().at(0).get(), before); // a new row object
        // The replaced row is still held by the old list, so its memory cannot have been given to
        // the new row. That is what makes the comparison of addresses above mean anything.
        EXPECT_EQ(list.oldDataList().at(0).get(), before);
        EXPECT_EQ(list.dataList().at(0)->isFlashing(), c.flashes);
        const QColor rowBack = *ColorDataBases::colorRowOddEvenList(true);
        // Expects the rise or fall colour in full, which holds because no frame has passed since
        // the push. A cell without a colour of its own must show the plain colour of row 0.
        const auto expect = [&](const QString &id, int kind) {
            const Look l = lookOf(0, id);
            if (kind > 0 && c.flashes)
                EXPECT_EQ(l.background, *DesignSettingData::getDesignSettingData()->list_increaseValueBgColor()) << id.toStdString();
            else if (kind < 0 && c.flashes)
                EXPECT_EQ(l.background, *DesignSettingData::getDesignSettingData()->list_decreaseValueBgColor()) << id.toStdString();
            else
                EXPECT_EQ(l.background, rowBack) << id.toStdString();
        };
        expect(QStringLiteral("bidRate"), c.bidCell);
        expect(QStringLiteral("askRate"), c.askCell);
        expect(QStringLiteral("openPrice"), 0);
    }
}

TEST_F(RateListViewTest, TheFlashFadesOverTwelveFramesAndANewRateStartsItOver)
{
    RateListViewCtr &list = open();
    qint64 now = 0;
    // Time stands still unless the test adds to now, so the frames depend on the ticks made here
    // and not on the speed of the machine.
    list.flashClock().setNowForTesting([&now] { return now; });
    push(rate("USDJPY", "150.200", "150.105"));
    const QColor rowBack = *ColorDataBases::colorRowOddEvenList(true);
    const QColor rise = *DesignSettingData::getDesignSettingData()->list_increaseValueBgColor();
    // One frame: the time moves by a full tick before the clock is asked to step. Calling tick()
    // without moving the time would leave it at the same moment.
    const auto tick = [&] {
        now += RateFlashClock::kTickNs;
        list.flashClock().tick();
    };
    // With the tick made after the paint filter is installed, this makes four. The push itself
    // shows frame 0, so four ticks lead to the fifth frame, which the alpha of 0.7 below belongs
    // to.
    for (int i = 0; i < 3; ++i)
        tick();
    // Each frame redraws the cells it colours.
    TableCustom *table = list.idTableView();
    // Carries out the repaints still waiting from the push and the first ticks, so the filter
    // collects just what the next tick causes.
    QCoreApplication::processEvents();
    testsupport::PaintedRegion painted;
    table->viewport()->installEventFilter(&painted);
    tick();
    const auto cellRect = [&](const char *id) { return table->visualRect(table->model()->index(0, column(id))); };
    // A repaint is requested during the tick and carried out later by the event loop, so it has to
    // be waited for.
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return painted.region.contains(cellRect("bidRate")) && painted.region.contains(cellRect("askRate"))
               && painted.region.contains(cellRect("changeRatio"));
    }));
    table->viewport()->removeEventFilter(&painted);
    // The fifth frame: 0.7 of the rise colour over the row colour.
    EXPECT_NEAR(list.dataList().at(0)->animation->getAlphaOfColor(), 0.7, 1e-6);
    EXPECT_EQ(lookOf(0, QStringLiteral("bidRate")).background,
              AlphaAnimation::makeCompositeColorFromColor(rise, rowBack, list.dataList().at(0)->animation->getAlphaOfColor()));
    // A new rise of the pair starts the flash over at frame 0.
    push(rate("USDJPY", "150.300", "150.105"));
    EXPECT_EQ(lookOf(0, QStringLiteral("bidRate")).background, rise);
    // Still one entry: the second rate restarted the flash of the pair and did not put another
    // beside it, which would have made the clock step the pair twice per tick.
    EXPECT_EQ(list.flashClock().pendingCount(), 1);
    // One tick more than the twelve frames, so the flash is stepped past its last frame and taken
    // off the clock.
    for (int i = 0; i < 13; ++i)
        tick();
    // Ended: plain colours though the bid still differs from the old row.
    EXPECT_FALSE(list.dataList().at(0)->isFlashing());
    EXPECT_FALSE(list.flashClock().isPending(QStringLiteral("USDJPY")));
    EXPECT_EQ(lookOf(0, QStringLiteral("bidRate")).background, rowBack);
}

// A pushed rate redraws the cells whose texts it changed, not its row's
// other cells and no other row.
TEST_F(RateListViewTest, APushedRateRedrawsOnlyTheCellsItChanged)
{
    RateListViewCtr &list = open();
    TableCustom *table = list.idTableView();
    // The first painting of the window covers all the cells. It has to be over before the filter
    // goes in, or the checks for cells that were not painted would fail.
    QCoreApplication::processEvents();
    testsupport::PaintedRegion painted;
    table->viewport()->installEventFilter(&painted);
    // Only the bid and ask texts differ from the seeded row, 160.200 / 160.210. The change, the
    // open price and the times are the defaults of rate() and so stay equal.
    push(rate("EURJPY", "160.250", "160.260"));
    // Drawn in by one pixel on each side, so paint that touches the shared edge of a neighbouring
    // cell does not count as painting this one.
    const auto cellRect = [&](int row, const char *id) {
        return table->visualRect(table->model()->index(row, column(id))).adjusted(1, 1, -1, -1);
    };
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return painted.region.contains(cellRect(1, "bidRate")) && painted.region.contains(cellRect(1, "askRate"));
    }));
    // The wait ends as soon as both prices are painted. Another round of events gives any further
    // repaint the chance to arrive before the checks that nothing else was drawn.
    QCoreApplication::processEvents();
    table->viewport()->removeEventFilter(&painted);
    EXPECT_FALSE(painted.region.intersects(cellRect(1, "currpairText")));
    EXPECT_FALSE(painted.region.intersects(cellRect(1, "openPrice")));
    for (int other : {0, 2, 3})
        for (const char *id : {"currpairText", "bidRate", "askRate"})
            EXPECT_FALSE(painted.region.intersects(cellRect(other, id))) << "row " << other << " " << id;
}

// Every frame of a rise and of a fall, in both themes: the prices and the
// change read on the cell's colour of that frame (sampled off the drawn
// table), and the gallery shows the frames side by side.
TEST_F(RateListViewTest, EveryFrameOfAFlashKeepsItsTextsReadable)
{
    for (int theme : {0, 1}) {
        const QString name = theme == 0 ? QStringLiteral("blue") : QStringLiteral("white");
        SCOPED_TRACE(name.toStdString());
        ratestest::loadTheme(theme);
        RateListViewCtr &list = open();
        qint64 now = 0;
        list.flashClock().setNowForTesting([&now] { return now; });
        TableCustom *table = list.idTableView();
        QList<QImage> frames;
        // USD/JPY rises, EUR/JPY falls (from where the last theme left them).
        push(rate("USDJPY", theme == 0 ? "150.200" : "150.300", "150.405", QStringLiteral("0.20")));
        push(rate("EURJPY", theme == 0 ? "160.100" : "160.000", "160.010", QStringLiteral("-0.10")));
        // Thirteen pictures: frame 0 in full colour, straight after the push, and one after each
        // of twelve ticks.
        for (int frame = 0; frame < 13; ++frame) {
            QCoreApplication::processEvents();
            const QImage image = table->viewport()->grab().toImage();
            // Keeps the two flashing rows only. QRect::bottom() is the last pixel row inside the
            // rectangle, so the height is that plus one.
            frames.append(
                image.copy(QRect(0, 0, image.width(), table->visualRect(table->model()->index(1, 0)).bottom() + 1)));
            for (int row : {0, 1})
                for (const char *id : {"bidRate", "askRate", "changeRatio"}) {
                    // The cell is drawn in by two pixels before sampling, so the grid lines and a
                    // border are not taken for its text or its background.
                    const QRect cell = table->visualRect(table->model()->index(row, column(QString::fromLatin1(id))));
                    const testsupport::TextColours seen =
                        testsupport::textColoursIn(image, cell.adjusted(2, 2, -2, -2));
                    EXPECT_GE(seen.contrast(), testsupport::kReadableContrast)
                        << "frame " << frame << ", row " << row << ", " << id << ": " << seen.text.name().toStdString()
                        << " on " << seen.background.name().toStdString();
                }
            // The time moves after the picture is taken, so the first round samples the flash at
            // full strength.
            now += RateFlashClock::kTickNs;
            list.flashClock().tick();
        }
        // One strip per frame, stacked from top to bottom. All strips are given the size of the
        // first, which holds because the window is not resized while the frames are taken.
        QImage sheet(frames[0].width(), frames[0].height() * int(frames.size()), QImage::Format_RGB32);
        QPainter painter(&sheet);
        for (int i = 0; i < frames.size(); ++i)
            painter.drawImage(0, i * frames[0].height(), frames[i]);
        // The painter has to finish before the image it paints on is saved.
        painter.end();
        EXPECT_TRUE(sheet.save(testsupport::testOutputDir() + "/RateList-flash-frames-" + name + ".png"));
        // Destroys the screen while now still exists, because the clock of this screen reads that
        // variable, which ends with this round of the loop.
        screen.reset();
    }
}

TEST_F(RateListViewTest, RatesForPairsWithoutARowAreIgnored)
{
    RateListViewCtr &list = open();
    const QList<RateListViewCtr::Row> before = list.dataList();
    // One rate for a pair that is not shown and one null entry, in a single call. Neither may add
    // a row or stop the update.
    list.onRatesUpdated({rate("EURUSD", "1.1", "1.2"), nullptr});
    // The rows are shared pointers, so equality means that the same row objects are in place, not
    // merely rows with equal texts.
    EXPECT_EQ(list.dataList(), before);
}

// What the window shows (its painted picture, not a fresh rendering) of a
// cell's background: the left part of a cell, which the right-aligned
// prices leave free.
QColor shownBackground(RateListViewCtr &list, int row, int column)
{
    TableCustom *table = list.idTableView();
    const QRect cell = table->visualRect(table->model()->index(row, column));
    // The picture below covers the whole window, so the corner of the cell is translated from the
    // viewport to the window first.
    const QPoint at = table->viewport()->mapTo(list.window(), cell.topLeft());
    const QImage shown = list.screen()->grabWindow(list.window()->winId()).toImage();
    return testsupport::textColoursIn(shown, QRect(at, QSize(cell.width() / 3, cell.height())).adjusted(1, 1, 0, -1))
        .background;
}

// A rate that changes none of the prices stops the flash of the rate before
// it: the cells lose its colours at once, not at the next repaint that
// happens to come; and the row colours follow a change of theme.
TEST_F(RateListViewTest, AStoppedFlashLeavesTheCellsAtOnceAndTheRowsTakeANewTheme)
{
    RateListViewCtr &list = open();
    qint64 now = 0;
    list.flashClock().setNowForTesting([&now] { return now; });
    const int bid = column(QStringLiteral("bidRate"));
    const QColor rise = *DesignSettingData::getDesignSettingData()->list_increaseValueBgColor();
    const QColor rowBack = *ColorDataBases::colorRowOddEvenList(true);
    // Without two different colours the waits below would succeed before anything was drawn.
    ASSERT_NE(rise, rowBack);
    push(rate("USDJPY", "150.200", "150.105"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return shownBackground(list, 0, bid) == rise; }));
    // The same rate again. Compared with the row now shown, nothing has changed and the open price
    // is present, so no flash starts and the one under way has to stop.
    push(rate("USDJPY", "150.200", "150.105"));
    EXPECT_FALSE(list.dataList().at(0)->isFlashing());
    EXPECT_TRUE(QTest::qWaitFor([&] { return shownBackground(list, 0, bid) == rowBack; }));

    ratestest::loadTheme(1);
    const QColor otherBack = *ColorDataBases::colorRowOddEvenList(true);
    ASSERT_NE(otherBack, rowBack);
    // Asks for a plain repaint, with no rate and no reload of the rows. The new colour can appear
    // only if the row colour is looked up when the cell is drawn.
    list.idTableView()->viewport()->update();
    EXPECT_TRUE(QTest::qWaitFor([&] { return shownBackground(list, 0, bid) == otherBack; }));
    ratestest::loadTheme(0);
}

// What the window shows of the table after the rates and frames that came,
// each drawn as it came (only its changed cells), against the whole table
// drawn anew by the base class's own paint: the same pixels, in both themes,
// through a flash's full colour and its fade, a stopped flash, rows
// scrolled out and back in, a hidden column, a pressed price and a
// selection.
TEST_F(RateListViewTest, TheCellsDrawnAsRatesComeShowWhatAWholeRepaintShows)
{
    for (int theme : {0, 1}) {
        SCOPED_TRACE(theme == 0 ? "blue" : "white");
        ratestest::loadTheme(theme);
        RateListViewCtr &list = open();
        qint64 now = 0;
        list.flashClock().setNowForTesting([&now] { return now; });
        TableCustom *table = list.idTableView();
        const auto tick = [&] {
            now += RateFlashClock::kTickNs;
            list.flashClock().tick();
        };
        // The pixels that differ between the window's picture and the whole
        // table drawn anew by the base class.
        const auto differing = [&] {
            // The window's picture holds what earlier partial repaints left on the screen. It is
            // cut down to the viewport, so both pictures start at the same cell and have the same
            // extent.
            const QPoint at = table->viewport()->mapTo(list.window(), QPoint(0, 0));
            const QImage shown = list.screen()
                                     ->grabWindow(list.window()->winId())
                                     .toImage()
                                     .copy(QRect(at, table->viewport()->size()))
                                     .convertToFormat(QImage::Format_RGB32);
            // The reference picture is drawn with direct painting off, which leaves the work to
            // the base class. It is switched on again right after the grab and before the early
            // return, so the next rate takes the direct path again.
            table->setDirectCellPaint(false);
            const QImage whole = table->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
            table->setDirectCellPaint(true);
            // The sizes can differ for a moment after a resize. The -1 is not 0, so the caller
            // goes on waiting instead of taking this for a match.
            if (shown.size() != whole.size())
                return -1;
            // The lot steppers draw themselves (a text cursor blinks there).
            const QRect lot = table->visualRect(table->model()->index(0, column(QStringLiteral("lot"))));
            // Counts the differing pixels outside the lot column. The left and right edges taken
            // from row 0 apply to every row, since a column is equally wide all the way down.
            int count = 0;
            for (int y = 0; y < shown.height(); ++y)
                for (int x = 0; x < shown.width(); ++x)
                    count += (x < lot.left() || x > lot.right()) && shown.pixel(x, y) != whole.pixel(x, y);
            return count;
        };
        // A scroll or a hidden column lays the table out again a moment
        // later: the picture is waited for.
        const auto expectShownAsRepainted = [&](const char *step) {
            // The count in the message is taken anew when the wait has failed, so it describes the
            // state at that moment and may differ from the last one the wait saw.
            EXPECT_TRUE(testsupport::waitFor([&] { return differing() == 0; })) << step << ": " << differing();
        };
        QCoreApplication::processEvents();
        // A rise, a fall and a change of the change text, at full colour.
        push(rate("USDJPY", "150.200", "150.205", QStringLiteral("0.20")));
        push(rate("EURJPY", "160.100", "160.110", QStringLiteral("-0.10")));
        // In the first round both directions meet in one row: the bid goes from 98.400 up to
        // 98.500 while the ask goes from 98.410 down to 98.400.
        push(rate("AUDJPY", "98.500", "98.400"));
        expectShownAsRepainted("full colour");
        for (int i = 0; i < 5; ++i)
            tick();
        expectShownAsRepainted("fading");
        // A rate that moves nothing stops its pair's flash.
        push(rate("USDJPY", "150.200", "150.205", QStringLiteral("0.20")));
        // One more frame for the flashes of the other two pairs. The cells of the stopped pair
        // must stay plain through it.
        tick();
        expectShownAsRepainted("stopped");
        // Five ticks, one and now eight make fourteen, which is beyond the end of the flashes
        // begun at the top.
        for (int i = 0; i < 8; ++i)
            tick();
        expectShownAsRepainted("ended");

        // Rows out of view take their rates and show them when scrolled in.
        list.resize(list.width(), table->horizontalHeader()->height() + 2 * table->rowHeight(0) + 8);
        // The scroll range and the visible rows follow the new height only when the layout has
        // settled.
        ASSERT_TRUE(testsupport::settleLayouts(&list));
        // Makes sure that row 3, AUDJPY, is really out of view. Otherwise the next push would be
        // an ordinary redraw and would not test a scrolled-out row.
        ASSERT_LT(table->rowAt(table->viewport()->height() - 1), 3);
        push(rate("AUDJPY", "98.300", "98.310", QStringLiteral("-0.30")));
        push(rate("USDJPY", "150.100", "150.305"));
        tick();
        table->scrollToBottom();
        expectShownAsRepainted("scrolled down");
        // Sent while the list stands at its lower end, so after scrolling to the top the picture
        // has to hold a rate that came at another scroll position.
        push(rate("EURJPY", "160.400", "160.410"));
        table->scrollToTop();
        expectShownAsRepainted("scrolled up");

        // A hidden column; a pressed price; a selected cell.
        table->setColumnHidden(column(QStringLiteral("openPrice")), true);
        push(rate("USDJPY", "150.000", "150.405", QStringLiteral("-0.05")));
        tick();
        expectShownAsRepainted("a column hidden");
        list.viewBecomeKey();
        // A press without a release, so the ask cell is still in its pressed look when the next
        // rate for the same row is drawn.
        send(QEvent::MouseButtonPress, cellCenter(0, QStringLiteral("askRate")), Qt::RightButton, Qt::RightButton);
        push(rate("USDJPY", "150.010", "150.415"));
        expectShownAsRepainted("a price pressed");
        // No release was sent, so the pressed state is cleared by hand and the cell drawn again.
        // Otherwise it would carry over into the step with the selection.
        table->setMouseIsPressing(false);
        table->reloadCell(0, column(QStringLiteral("askRate")));
        // The selected cell is the bid of EURJPY, which the next push changes. The direct drawing
        // therefore has to bring out the selection as the base class does.
        table->selectionModel()->select(table->model()->index(1, column(QStringLiteral("bidRate"))),
                                        QItemSelectionModel::Select);
        push(rate("EURJPY", "160.500", "160.510"));
        expectShownAsRepainted("a cell selected");
        // Ends the screen before now, which its clock reads, goes out of scope at the end of this
        // round.
        screen.reset();
    }
    ratestest::loadTheme(0);
}

// A text read as a number: the same double the general reading of the text
// gives, bit for bit, or none where that finds no number.
TEST(RateListRowTest, TextsReadAsNumbersAsTheGeneralReadingReadsThem)
{
    // Signs, lone points, exponents, spaces and texts that are no number. The long ones lie around
    // 15 digits, the number of decimal digits a double is sure to keep, where a quick conversion
    // can start to differ in the last bit.
    const char *texts[] = {"150.123",
                           "-0.25",
                           "+12",
                           "0",
                           "-0",
                           "0.1",
                           "98.410",
                           "1.",
                           ".5",
                           "1e3",
                           " 1.5 ",
                           "abc",
                           "",
                           "-",
                           "+",
                           "1.2.3",
                           "12a",
                           "123456789012345",
                           "1234567890123456",
                           "0.000000000000001",
                           "99999999999999.9",
                           "0.30000000000000004",
                           "+0.10",
                           "--1"};
    for (const char *t : texts) {
        SCOPED_TRACE(t);
        const QString text = QString::fromLatin1(t);
        bool ok = false;
        // The reference reading trims first, so " 1.5 " counts as the number 1.5. Its ok flag also
        // decides for which texts numberOf() has to return nothing.
        const double general = text.trimmed().toDouble(&ok);
        const std::optional<double> read = RateListModel::numberOf(text);
        ASSERT_EQ(read.has_value(), ok);
        if (ok) {
            // Compares the bits and not the values, since == takes 0 and -0 for equal and would
            // let a lost sign pass.
            EXPECT_EQ(std::bit_cast<quint64>(*read), std::bit_cast<quint64>(general));
        }
    }
    // A missing text gives no number, just as an empty one does.
    EXPECT_FALSE(RateListModel::numberOf(std::nullopt));
    // Prices of every length and number of decimals.
    quint64 seed = 42;
    for (int i = 0; i < 20000; ++i) {
        // A fixed linear generator, so a failing text comes up again in the next run. The overflow
        // is intended and well defined, as the type is unsigned.
        seed = seed * 6364136223846793005ull + 1442695040888963407ull;
        // From 0 to 7 decimals. The higher bits are used because the lowest bits of such a
        // generator repeat after a short cycle.
        const int decimals = int((seed >> 33) % 8);
        const qint64 units = qint64((seed >> 20) % 100000000000ull);
        QString text = QString::number(units);
        // Pads so that at least one digit stands before the point. Units 42 with 3 decimals become
        // "0042" and then "0.042", while 12345 with 3 decimals needs no padding and becomes
        // "12.345". text.size() is still the length before padding, because rightJustified()
        // returns a new string.
        if (decimals > 0)
            text = text.rightJustified(decimals + 1, QLatin1Char('0'))
                       .insert(text.size() > decimals ? text.size() - decimals : 1, QLatin1Char('.'));
        const double general = text.toDouble();
        const std::optional<double> read = RateListModel::numberOf(text);
        ASSERT_TRUE(read) << text.toStdString();
        ASSERT_EQ(std::bit_cast<quint64>(*read), std::bit_cast<quint64>(general)) << text.toStdString();
    }
}

// A row made with the pair's row before it shares the texts that come out
// the same, and is in every field the row made without it; so is a row made
// again in place over a row that showed something else.
TEST(RateListRowTest, ARowMadeAfterAnotherIsTheRowMadeAlone)
{
    // Builds a rate from the parts that the cases vary. A null change leaves the field missing,
    // while "" is a text that is present but empty, and an absent highTime stays unset in the same
    // way. The row has to treat these apart, so the cases need both.
    const auto rateRow = [](const char *bid, const char *change, std::optional<const char *> highTime, const char *high,
                            const char *calcTime) {
        PriceAndQuotationDtos r;
        r.symbolCode = QStringLiteral("USDJPY");
        r.bidRate = QString::fromLatin1(bid);
        r.askRate = QStringLiteral("150.105");
        r.changeRatio = change ? OptionalText(QString::fromLatin1(change)) : OptionalText();
        r.openPrice = QStringLiteral("150.000");
        r.highPrice = QString::fromLatin1(high);
        r.lowPrice = QStringLiteral("149.500");
        if (highTime)
            r.highTime = QString::fromLatin1(*highTime);
        r.lowTime = QStringLiteral("2026/12/27 09.00.00");
        r.calcTime = QString::fromLatin1(calcTime);
        return r;
    };
    const auto pair = MarketCondition::initWithMarketConditionDto(*pairDto(QStringLiteral("USDJPY")));
    const PriceAndQuotationDtos base =
        rateRow("150.100", "0.10", "2026/12/27 10.15.30", "151.000", "2026/12/27 10.16.00");
    struct Case
    {
        const char *name;
        PriceAndQuotationDtos next;
    };
    // Each case changes one thing against base, apart from the one with shortened times. The check
    // for shared texts at the end uses cases[1], so the new bid has to remain the second entry.
    const Case cases[] = {
        {"the same rate", base},
        {"a new bid", rateRow("150.110", "0.10", "2026/12/27 10.15.30", "151.000", "2026/12/27 10.16.00")},
        {"a new change", rateRow("150.100", "0.11", "2026/12/27 10.15.30", "151.000", "2026/12/27 10.16.00")},
        {"a falling change", rateRow("150.100", "-0.10", "2026/12/27 10.15.30", "151.000", "2026/12/27 10.16.00")},
        {"no change text", rateRow("150.100", "", "2026/12/27 10.15.30", "151.000", "2026/12/27 10.16.00")},
        {"no change at all", rateRow("150.100", nullptr, "2026/12/27 10.15.30", "151.000", "2026/12/27 10.16.00")},
        {"a new high at the same time",
         rateRow("150.100", "0.10", "2026/12/27 10.15.30", "151.500", "2026/12/27 10.16.00")},
        {"the same time of another day",
         rateRow("150.100", "0.10", "2026/12/28 10.15.30", "151.000", "2026/12/27 10.16.00")},
        {"a high without a time", rateRow("150.100", "0.10", "", "151.000", "2026/12/27 10.16.00")},
        {"a high with no time field", rateRow("150.100", "0.10", std::nullopt, "151.000", "2026/12/27 10.16.00")},
        {"a short time", rateRow("150.100", "0.10", "10.15.31", "151.000", "10.16")},
        {"the next second", rateRow("150.100", "0.10", "2026/12/27 10.15.30", "151.000", "2026/12/27 10.16.01")},
    };
    for (const Case &c : cases) {
        // Three rows to follow: the usual one, one equal to the new rate, where as much as
        // possible can be shared, and one full of texts that are no proper prices or times, from
        // which nothing may be carried over wrongly.
        for (const PriceAndQuotationDtos &before : {base, c.next, rateRow("x", "+", "9", "", "")}) {
            SCOPED_TRACE(c.name);
            const auto previous = RateListModel::initFromService(before, *pair);
            const auto alone = RateListModel::initFromService(c.next, *pair);
            const auto after = RateListModel::initFromService(c.next, *pair, previous.get());
            // The fields derived from texts are checked by name first, because the loop in
            // expectSameRow() reports a difference without saying which field it is.
            EXPECT_EQ(after->changeRatio, alone->changeRatio);
            EXPECT_EQ(after->changeValue, alone->changeValue);
            EXPECT_EQ(after->bidValue, alone->bidValue);
            EXPECT_EQ(after->askValue, alone->askValue);
            EXPECT_EQ(after->highTime, alone->highTime);
            EXPECT_EQ(after->lowTime, alone->lowTime);
            EXPECT_EQ(after->calcTime, alone->calcTime);
            EXPECT_EQ(after->strRateTimeHigh, alone->strRateTimeHigh);
            EXPECT_EQ(after->strRateTimeLow, alone->strRateTimeLow);
            EXPECT_EQ(after->strTimeCal, alone->strTimeCal);
            expectSameRow(*after, *alone);
            // A row that showed another rate, with colours, a lot, a stepper
            // and a flash under way, made again.
            TextStepperViewForOrderSetting stepper;
            const auto used = RateListModel::initFromService(rateRow("1.5", "-2", "7", "8", "9"), *pair);
            // The next lines fill the fields that rateRow() leaves unset, such as the unit, the
            // lot, the colours and the stepper. Whatever remakeFromService() forgets to reset
            // remains in the row and shows up in the comparison.
            used->strUnit = QStringLiteral("1000");
            used->lot = 7;
            used->seq = QStringLiteral("99");
            used->closePrice = QStringLiteral("1.0");
            used->previousClosePrice = QStringLiteral("1.1");
            used->bidColor = QColor(Qt::red);
            used->askColor = QColor(Qt::blue);
            used->changeColor = QColor(Qt::green);
            used->viewCtrl = &stepper;
            // Started and moved on by one frame, so both the running state and the frame count
            // differ from those of a new row.
            used->animation->blink();
            used->animation->processAnimation();
            RateListModel::remakeFromService(*used, c.next, *pair, previous.get());
            expectSameRow(*used, *after);
        }
    }
    {
        // A flash someone else holds is left to its holder.
        const auto used = RateListModel::initFromService(base, *pair);
        // A second owner for the animation. The remake may reuse an animation that belongs to the
        // row alone, but this one must go on running for its holder while the row gets another
        // that is at rest.
        const std::shared_ptr<AlphaAnimation> held = used->animation;
        held->blink();
        RateListModel::remakeFromService(*used, base, *pair);
        EXPECT_NE(used->animation, held);
        EXPECT_TRUE(held->isAnimating());
        EXPECT_FALSE(used->animation->isAnimating());
    }
    // The texts that came out the same are the previous row's own.
    const auto previous = RateListModel::initFromService(base, *pair);
    // The new rate differs from base in the bid only, and its strings were built separately. Equal
    // data addresses below therefore mean that the new row took over the strings of the previous
    // row and did not keep equal copies.
    const auto after = RateListModel::initFromService(cases[1].next, *pair, previous.get());
    for (auto field : {&PriceAndQuotationDtos::highTime, &PriceAndQuotationDtos::strRateTimeHigh,
                       &PriceAndQuotationDtos::strRateTimeLow, &PriceAndQuotationDtos::strTimeCal})
        EXPECT_EQ(((*after).*field)->constData(), ((*previous).*field)->constData());
    EXPECT_EQ(after->changeRatio->constData(), previous->changeRatio->constData());
}

// ---- Clicks ----

TEST_F(RateListViewTest, AClickOnAPriceStartsAnOrderByTheMethod)
{
    struct Case
    {
        qint32 orderMethod;
        bool limit;
        const char *cell;
        int opened, oneClicks, quick;
        int side;       // of the opened window or the one-click order
        int orderType;  // of the opened window
    };
    // The bid gives side 2 and the ask side 1. Each method leads to one kind of request, so the
    // three counts also show that a click does not set off a second kind. The last row clicks a
    // cell that is no price and expects no request at all.
    const QList<Case> cases{
        {RateSetting::NewOrderWindow, false, "bidRate", 1, 0, 0, 2, 0},
        {RateSetting::NewOrderWindow, false, "askRate", 1, 0, 0, 1, 0},
        {RateSetting::StreamingWindow, false, "askRate", 1, 0, 0, 1, 4},
        {RateSetting::OneClickOrder, false, "bidRate", 0, 1, 0, 2, 0},
        {RateSetting::OneClickOrder, true, "askRate", 0, 1, 0, 1, 0},
        {RateSetting::QuickOrderWindow, false, "askRate", 0, 0, 1, 0, 0},
        {RateSetting::NewOrderWindow, false, "changeRatio", 0, 0, 0, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.cell) + " method " + std::to_string(c.orderMethod));
        // Set before the screen is opened, so the screen starts with this method already in the
        // shared settings.
        setMethod(c.orderMethod, c.limit);
        open();
        // The recorder belongs to the fixture and collects over all the cases, so it is emptied
        // before each click.
        requests.opened.clear();
        requests.oneClicks.clear();
        requests.quickOrders.clear();
        click(0, QString::fromLatin1(c.cell));
        // The counts are asserted before the first entries are read, since reading index 0 of an
        // empty list would end the test run.
        ASSERT_EQ(requests.opened.size(), c.opened);
        ASSERT_EQ(requests.oneClicks.size(), c.oneClicks);
        ASSERT_EQ(requests.quickOrders.size(), c.quick);
        if (c.opened) {
            EXPECT_EQ(requests.opened[0].orderBuySell, c.side);
            EXPECT_EQ(requests.opened[0].orderType, c.orderType);
            EXPECT_EQ(requests.opened[0].currencyPair, QStringLiteral("USD/JPY"));
            EXPECT_EQ(requests.opened[0].orderLotNumber, QStringLiteral("2"));
        }
        if (c.oneClicks) {
            const auto &o = requests.oneClicks[0];
            EXPECT_EQ(o.symbolCode, QStringLiteral("USDJPY"));
            EXPECT_EQ(o.side, QString::number(c.side));
            EXPECT_EQ(o.quantity, QStringLiteral("2"));
            // The order carries the text of the clicked price, so the bid goes with side 2 and the
            // ask with side 1.
            EXPECT_EQ(o.rate, c.side == 2 ? QStringLiteral("150.100") : QStringLiteral("150.105"));
            // With the limit flag set in the settings the order goes out with method 4, otherwise
            // with 3.
            EXPECT_EQ(o.method, c.limit ? 4 : 3);
        }
        if (c.quick) {
            EXPECT_EQ(requests.quickOrders[0].pair, QStringLiteral("USD/JPY"));
            EXPECT_EQ(requests.quickOrders[0].lot, 2);
        }
    }
}

TEST_F(RateListViewTest, OneClickSendsNothingForALotOfZeroOrWhileAnOrderIsInFlight)
{
    setMethod(RateSetting::OneClickOrder);
    RateListViewCtr &list = open();
    // GBP/JPY has a lot of 0: the lot alert, nothing sent.
    ratestest::WhenModal closeAlerts([](QDialog *d) { d->done(0); });
    click(2, QStringLiteral("askRate"));
    EXPECT_TRUE(requests.oneClicks.isEmpty());
    // One alert for the one click. The helper that closes it stays in force for the rest of the
    // test, so a later unexpected dialog would not block the run.
    EXPECT_EQ(closeAlerts.seen(), 1);

    // A double click while the first order is in flight sends one order.
    requests.holdOneClick = true;
    doubleClick(0, QStringLiteral("askRate"));
    EXPECT_EQ(requests.oneClicks.size(), 1);
    // Without an order in flight a quick double click sends two.
    requests.holdOneClick = false;
    // The held order is never answered here, so its in-flight mark is taken away by hand before
    // the next double click.
    requests.inFlight = false;
    requests.oneClicks.clear();
    doubleClick(1, QStringLiteral("bidRate"));
    EXPECT_EQ(requests.oneClicks.size(), 2);
    // The second click of a double click whose first came too long after the
    // last click acted on sends nothing.
    list.idTableView()->lastClick().setIntervalMs(-1);
    // No elapsed time is within an interval of -1, so the second click counts as too late however
    // fast the events follow each other. The first click still sends its order.
    requests.oneClicks.clear();
    doubleClick(1, QStringLiteral("bidRate"));
    EXPECT_EQ(requests.oneClicks.size(), 1);
    Q_UNUSED(list);
}

// The wheel is the lot's stepper: under the rule that keeps pop-ups from
// the wheel, a wheel over a lot of a list that scrolls steps the lot, with
// the focus or without it, and the list stays where it is.
TEST_F(RateListViewTest, AWheelOverALotStepsItAndLeavesTheList)
{
    const WheelFocusRule rule;
    RateListViewCtr &list = open();
    // A height of 90 is too little for the header and four rows. That gives the list a scroll
    // range, without which it could not be seen to stay in place.
    screen->resize(900, 90);
    screen->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(screen.get()));
    // Puts the focus on the screen itself, so the first turn of the wheel meets a lot field that
    // does not have it.
    screen->setFocus();
    ASSERT_TRUE(testsupport::settleLayouts(screen.get()));
    QScrollBar *bar = list.idTableView()->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0) << "the list scrolls";
    TextStepperViewForOrderSetting *lot = list.stepperAt(0);
    ASSERT_TRUE(lot->isVisible());

    // The lot of USDJPY starts at 2. A turn of -3 raises it by three to 5, and the second one,
    // with the focus in the field, raises it from 5 to 8.
    testsupport::turnWheel(lot->textField(), -3);
    EXPECT_EQ(lot->value(), QStringLiteral("5"));
    EXPECT_EQ(bar->value(), 0);

    lot->textField()->setFocus(Qt::TabFocusReason);
    testsupport::turnWheel(lot->textField(), -3);
    EXPECT_EQ(lot->value(), QStringLiteral("8"));
    EXPECT_EQ(bar->value(), 0);
}

TEST_F(RateListViewTest, TheContextMenuOfAPriceOpensTheOrderWindowWithTheConditionAndSide)
{
    RateListViewCtr &list = open();
    click(1, QStringLiteral("askRate"), Qt::RightButton);
    QList<QAction *> items;
    for (QMenu *m : list.findChildren<QMenu *>())
        if (m->title() == QStringLiteral("Contextual Menu"))
            items = m->actions();
    // Ten entries with a separator at index 8. The test picks its item by position, so an entry
    // inserted ahead of the limit item changes what is triggered below.
    ASSERT_EQ(items.size(), 10);
    EXPECT_TRUE(items.at(8)->isSeparator());
    items.at(2)->trigger(); // limit
    ASSERT_EQ(requests.opened.size(), 1);
    EXPECT_EQ(requests.opened[0].orderType, 0);
    EXPECT_EQ(requests.opened[0].orderCondition, 2);
    EXPECT_EQ(requests.opened[0].orderBuySell, 1);
    EXPECT_EQ(requests.opened[0].currencyPair, QStringLiteral("EUR/JPY"));
    EXPECT_EQ(list.lastModelRightClick()->symbolCode, QStringLiteral("EURJPY"));

    // A right click on a cell that is no price reaches nothing: no menu,
    // and the last right-clicked row stays.
    for (QMenu *m : list.findChildren<QMenu *>())
        if (m->title() == QStringLiteral("Contextual Menu"))
            m->close();
    // Lets the event loop run once, so the closed menu is dealt with before the next click.
    QTest::qWait(0);
    click(3, QStringLiteral("changeRatio"), Qt::RightButton);
    EXPECT_EQ(list.lastModelRightClick()->symbolCode, QStringLiteral("EURJPY"));
    int open = 0;
    // Counts visible menus only, because a closed menu may still exist as a child of the list.
    for (QMenu *m : list.findChildren<QMenu *>())
        open += m->title() == QStringLiteral("Contextual Menu") && m->isVisible();
    EXPECT_EQ(open, 0);
}

// ---- Order method ----

TEST_F(RateListViewTest, AOneClickMethodIsTakenOnlyWhenTheConfirmationSaysYes)
{
    RateListViewCtr &list = open();
    EXPECT_TRUE(list.orderMethodItem(RateOrderMethod::NormalOrder)->isChecked());
    {
        // Stands ready to answer before the item is clicked, because the confirmation is modal and
        // itemClick() would otherwise wait for a user. The block ends the helper's life before the
        // Yes path.
        ratestest::WhenModal no([](QDialog *d) { d->done(RatePanelConfirmDialog::kNoButtonTag); });
        list.itemClick(list.orderMethodItem(RateOrderMethod::OneClickLimit));
    }
    EXPECT_TRUE(list.orderMethodItem(RateOrderMethod::NormalOrder)->isChecked());
    EXPECT_EQ(OrderSettings::getOrderSettings()->rateListSetting()->orderMethod, RateSetting::NewOrderWindow);
    // Gives the Yes answer straight to the screen, with no dialog shown. The method must then be
    // found in three places: the checked menu item, the menu's own reading and the shared order
    // settings.
    list.buttonPressed(RatePanelConfirmDialog::kYesButtonTag, RateOrderMethod::OneClickLimit);
    EXPECT_TRUE(list.orderMethodItem(RateOrderMethod::OneClickLimit)->isChecked());
    EXPECT_EQ(list.getOrderMethodFromMenu(), RateOrderMethod::OneClickLimit);
    EXPECT_EQ(RateListViewCtr::getOrderMethodFromOrderSetting(), RateOrderMethod::OneClickLimit);
    // Codes that open windows switch at once.
    list.itemClick(list.orderMethodItem(RateOrderMethod::QuickOrder));
    EXPECT_EQ(RateListViewCtr::getOrderMethodFromOrderSetting(), RateOrderMethod::QuickOrder);
}

// ---- Columns and the saved setting ----

TEST_F(RateListViewTest, SwitchingTheLotModeCarriesTheCommonWidthsAndKeepsEachModesLists)
{
    RateListViewCtr &list = open();
    const QStringList all = RateListViewCtr::columnIdentifiers();
    EXPECT_EQ(list.columns().visibleColumnIdentifiers(), all);
    QHeaderView *header = list.idTableView()->horizontalHeader();
    // Sized while the lot mode is in force. The bid belongs to both modes, so the 90 has to come
    // along to the mode without lots and back again.
    header->resizeSection(column("bidRate"), 90);
    list.columns().hideLotColumn(list.controls().mnItemHideLot);
    QStringList noLot = all;
    // The mode without lots drops the unit column together with the lot column.
    noLot.removeAll(QStringLiteral("lot"));
    noLot.removeAll(QStringLiteral("strUnit"));
    EXPECT_EQ(list.columns().visibleColumnIdentifiers(), noLot);
    EXPECT_EQ(header->sectionSize(column("bidRate")), 90);
    EXPECT_TRUE(list.controls().mnItemHideLot->isChecked());
    EXPECT_FALSE(list.stepperAt(0)->isVisible());

    // The chooser's answer changes the mode in force only.
    ColumnSettingList shown = list.columns().arrayShowColumnModeNoLot();
    ColumnSettingList hidden;
    // Relies on the time column being the last one shown. It is moved from the shown list to the
    // hidden one, so between them the two lists still hold each column once.
    hidden.append(shown.takeLast()); // the time column
    list.finishSetVisibleCurrPairs(shown, hidden, false);
    EXPECT_EQ(list.columns().visibleColumnIdentifiers(), idsOf(shown));
    EXPECT_EQ(idsOf(list.columns().arrayHideColumnModeNoLot()), QStringList{QStringLiteral("strTimeCal")});
    // The time column was hidden in the mode without lots, so the hidden list of the other mode
    // has to stay empty.
    EXPECT_TRUE(list.columns().arrayHideColumnModeLot().isEmpty());

    list.columns().showLotColumn(list.controls().mnItemShowLot);
    EXPECT_EQ(list.columns().visibleColumnIdentifiers(), all);
    EXPECT_EQ(header->sectionSize(column("bidRate")), 90);
    // A column the no-lot mode did not show gets the fitting width: its
    // title and texts fit, and it is never narrower than 68.3.
    EXPECT_EQ(header->sectionSize(column("strTimeCal")),
              std::lround(std::max(RateListViewCtr::kFitColumnWidth,
                                   list.columns().contentWidth(QStringLiteral("strTimeCal")))));
}

TEST_F(RateListViewTest, TheSavedSettingRestoresColumnsModeMethodAndPairs)
{
    RateListViewCtr &list = open();
    list.idTableView()->horizontalHeader()->resizeSection(column("askRate"), 101);
    list.columns().hideLotColumn(list.controls().mnItemHideLot);
    list.buttonPressed(RatePanelConfirmDialog::kYesButtonTag, RateOrderMethod::OneClickStopLoss);
    PairRecords pairs = list.dataDisplay();
    // Swaps the first and the last pair in a copy, so USDJPY and AUDJPY trade places. The screen
    // takes the new order only through the call that follows.
    std::swap(pairs[0], pairs[3]);
    list.finishSetVisibleCurrPairs(pairs, PairRecords());
    list.saveLocalSetting();
    const platform::ObjectPtr saved = list.localSetting();
    // Through the archive, as the layout file keeps it.
    const platform::ObjectPtr reread = platform::KeyedUnarchiver::unarchiveObjectWithData(platform::KeyedArchiver::archivedDataWithRootObject(*saved));
    // The cast shows that the archive gave back the concrete record type. Everything below reads
    // from this copy, so a field the archive loses fails here.
    auto record = std::dynamic_pointer_cast<RateListSettingInfo>(reread);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->lotSelection, 0);
    EXPECT_EQ(record->orderTypeSelection, RateOrderMethod::OneClickStopLoss);

    // An order setting that names no method: the saved one is taken and
    // written back for every rate list.
    setMethod(0);
    // Replaces the first screen, so list must not be used from here on. The cache and the shown
    // pairs in the configuration are the same as before; the differences come from the saved
    // record.
    RateListViewCtr &again = open(reread);
    EXPECT_FALSE(again.columns().isLotModeShown());
    EXPECT_EQ(again.columns().visibleColumnIdentifiers(), idsOf(record->tableNoLotSetting->arrayVisibleColumn));
    EXPECT_EQ(again.idTableView()->horizontalHeader()->sectionSize(column("askRate")), 101);
    EXPECT_EQ(again.getOrderMethodFromMenu(), RateOrderMethod::OneClickStopLoss);
    // The load wrote the method back for every rate list.
    EXPECT_EQ(RateListViewCtr::getOrderMethodFromOrderSetting(), RateOrderMethod::OneClickStopLoss);
    EXPECT_EQ(codesOf(again.dataDisplay()), (QStringList{"AUDJPY", "EURJPY", "GBPJPY", "USDJPY"}));
    EXPECT_EQ(again.dataList().at(0)->symbolCode, QStringLiteral("AUDJPY"));
    // Saving right after loading gives the same record.
    again.saveLocalSetting();
    // A second save without any change by the user. If loading altered the columns or the lot
    // mode, the layout would drift a little with each start.
    auto second = std::dynamic_pointer_cast<RateListSettingInfo>(again.localSetting());
    EXPECT_EQ(idsOf(second->tableSetting->arrayVisibleColumn), idsOf(record->tableSetting->arrayVisibleColumn));
    EXPECT_EQ(idsOf(second->tableNoLotSetting->arrayVisibleColumn),
              idsOf(record->tableNoLotSetting->arrayVisibleColumn));
    EXPECT_EQ(second->lotSelection, record->lotSelection);
}

TEST_F(RateListViewTest, ANewPairFoundAtLoginIsNotShownUntilChosen)
{
    // The state is set before the screen is built, since the pairs to show are settled when it
    // loads. GBPJPY stays in the configured list and is left out only because it is marked as new.
    AppState::setIsHadNewCurrencyPair(true);
    AppState::setArrNewCurrencyPairIsUpdated(StoredPairList{stored("GBPJPY")});
    RateListViewCtr &list = open();
    EXPECT_EQ(codesOf(list.dataDisplay()), (QStringList{"USDJPY", "EURJPY", "AUDJPY"}));
}

// ---- Dragging rows ----

TEST_F(RateListViewTest, DraggingARowToAnotherRowMovesThePairThere)
{
    RateListViewCtr &list = open();
    QWidget *viewport = list.idTableView()->viewport();
    QTest::mousePress(viewport, Qt::LeftButton, {}, cellCenter(0, QStringLiteral("currpairText")));
    EXPECT_EQ(list.rowDrag().draggedRowIndex(), 0);
    // A move while the left button is held: the event's own button is none, and the held set
    // contains the left one. Without the latter the move would not look like a drag.
    QMouseEvent move(QEvent::MouseMove, cellCenter(2, QStringLiteral("openPrice")),
                     viewport->mapToGlobal(cellCenter(2, QStringLiteral("openPrice"))), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
    EXPECT_EQ(list.rowDrag().movedIntoRowIndex(), 2);
    EXPECT_FALSE(list.controls().dragView->isHidden());
    // The row under the drag draws in the select colour, without change colours.
    EXPECT_NE(lookOf(2, QStringLiteral("bidRate")).background, *ColorDataBases::colorRowOddEvenList(true));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, cellCenter(2, QStringLiteral("openPrice")));
    // The dragged pair is taken out and then put in at the target index. Moving row 0 to row 2
    // turns USD, EUR, GBP, AUD into EUR, GBP, USD, AUD.
    EXPECT_EQ(codesOf(list.dataDisplay()), (QStringList{"EURJPY", "GBPJPY", "USDJPY", "AUDJPY"}));
    EXPECT_EQ(list.dataList().at(2)->symbolCode, QStringLiteral("USDJPY"));
    EXPECT_EQ(list.rowDrag().draggedRowIndex(), -1);
    EXPECT_TRUE(list.controls().dragView->isHidden());
    // Within the list the dragged row is shown by the list's own drag view. The separate drag
    // window is for positions outside it.
    EXPECT_FALSE(RatePairDrag::dragWindowFor(RatePairDrag::RateList).isVisible());
    EXPECT_TRUE(requests.drops.isEmpty());

    // A press on a price or lot cell starts no drag.
    QTest::mousePress(viewport, Qt::LeftButton, {}, cellCenter(0, QStringLiteral("bidRate")));
    EXPECT_EQ(list.rowDrag().draggedRowIndex(), -1);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, cellCenter(0, QStringLiteral("bidRate")));
}

TEST_F(RateListViewTest, ARowDroppedOnAnOrderWindowGivesItThePairWhenTheUsersListHoldsItEnabled)
{
    RateListViewCtr &list = open();
    ratestest::DropWindow orderWindow(&requests.drops);
    // The middle of this window, near (550, 200), also lies inside the rectangle given to the
    // list, 900 by 260 from (40, 40). It is raised below so that the drop goes to the window on
    // top and not to a row underneath.
    orderWindow.setGeometry(400, 100, 300, 200);
    orderWindow.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&orderWindow));
    orderWindow.activateWindow();
    struct Case
    {
        int row;
        QString pair; // empty: nothing dropped
    };
    for (const Case &c : {Case{0, QStringLiteral("USD/JPY")}, Case{2, QString()}}) {
        requests.drops.clear();
        QWidget *viewport = list.idTableView()->viewport();
        QTest::mousePress(viewport, Qt::LeftButton, {}, cellCenter(c.row, QStringLiteral("currpairText")));
        // The events go to the list's viewport, where the press began, so the target on the other
        // window is expressed in the viewport's coordinates.
        const QPoint target = viewport->mapFromGlobal(orderWindow.geometry().center());
        QMouseEvent move(QEvent::MouseMove, target, viewport->mapToGlobal(target), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
        EXPECT_TRUE(RatePairDrag::dragWindowFor(RatePairDrag::RateList).isVisible());
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, target);
        if (c.pair.isEmpty()) {
            EXPECT_TRUE(requests.drops.isEmpty()); // GBP/JPY is switched off in the user's list
        } else {
            ASSERT_EQ(requests.drops.size(), 1);
            EXPECT_EQ(requests.drops[0].target, &orderWindow);
            EXPECT_EQ(requests.drops[0].pair, c.pair);
        }
        // The list's own order is untouched.
        EXPECT_EQ(codesOf(list.dataDisplay()), (QStringList{"USDJPY", "EURJPY", "GBPJPY", "AUDJPY"}));
        EXPECT_FALSE(RatePairDrag::dragWindowFor(RatePairDrag::RateList).isVisible());
    }
}

TEST_F(RateListViewTest, EachDraggedRowShowsItsOwnLotInTheDragRow)
{
    RateListViewCtr &list = open();
    QWidget *viewport = list.idTableView()->viewport();
    TableCustom *dragTable = list.controls().idTableDragView;
    // Reads the lot from the widget placed in the drag table. When there is none it returns a text
    // that matches no lot, so the failure says so.
    const auto lotShown = [&] {
        const QModelIndex lot = dragTable->model()->index(0, column(QStringLiteral("lot")));
        auto *field = qobject_cast<TextStepperViewForOrderSetting *>(dragTable->indexWidget(lot));
        return field ? field->value() : QStringLiteral("<none>");
    };
    // Rows 0, 1, 0 again: the drag table lets go of a row's lot field with
    // the row, and the field it deleted is never shown again.
    for (const auto &[row, lot] : {std::pair{0, "2"}, std::pair{1, "3"}, std::pair{0, "2"}}) {
        SCOPED_TRACE(row);
        QTest::mousePress(viewport, Qt::LeftButton, {}, cellCenter(row, QStringLiteral("currpairText")));
        EXPECT_EQ(lotShown(), QString::fromLatin1(lot));
        // Released on the row where it was pressed, so the order of the pairs stays as it was and
        // the row numbers hold for the next round.
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, cellCenter(row, QStringLiteral("currpairText")));
        // Runs the pending deferred deletions now instead of leaving them for a later event loop.
        // The field of the last drag is then really gone before the next row is dragged.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

TEST_F(RateListViewTest, ALotEntryIsStoredForThePairInTheOrderSettings)
{
    auto row = std::make_shared<OrderSettingTableData>();
    row->currencyCode = QStringLiteral("EURJPY");
    row->currencyText = QStringLiteral("EUR/JPY");
    OrderSettings::OrderRows rows = OrderSettings::getOrderSettings()->tableData();
    // Put at the front, so the lookup for EURJPY meets this row before any other that the shared
    // settings may already hold for the pair.
    rows.prepend(row);
    OrderSettings::getOrderSettings()->setTableData(rows);
    RateListViewCtr &list = open();
    // The pair is named by its shown text and not by its code. The settings share the row object,
    // so the test sees the stored lot through its own pointer, both as text and as number.
    list.valueChange(QStringLiteral("EUR/JPY"), QStringLiteral("7"));
    EXPECT_EQ(row->lotNum.value, QStringLiteral("7"));
    EXPECT_EQ(row->lotNum.valueNum, 7);
}

} // namespace

// ---- Redrawing ----

TEST(RateListTableTest, AChangeOfSeveralRowsRedrawsThoseRowsAndNoOthers)
{
    QStandardItemModel model(8, 4);
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 4; ++c)
            model.setItem(r, c, new QStandardItem(QStringLiteral("%1.%2").arg(r).arg(c)));
    TableCustom table;
    table.setModel(&model);
    table.resize(400, 300);
    table.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&table));
    QCoreApplication::processEvents();
    // From the first cell to the last one, which makes the full width of the row.
    const auto rowRect = [&](int r) {
        return table.visualRect(model.index(r, 0)).united(table.visualRect(model.index(r, 3)));
    };
    struct Case
    {
        const char *name;
        QModelIndex topLeft, bottomRight;
        QList<int> redrawn, kept;
    };
    // For the single cell, row 5 appears in neither list: the row is painted in part, and the cell
    // itself is checked on its own below.
    const Case cases[] = {
        {"two neighbouring rows", model.index(2, 0), model.index(3, 3), {2, 3}, {0, 1, 4, 5, 6, 7}},
        {"one cell", model.index(5, 1), model.index(5, 1), {}, {0, 1, 2, 3, 4, 6, 7}},
        {"every row", model.index(0, 0), model.index(7, 3), {0, 1, 2, 3, 4, 5, 6, 7}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::PaintedRegion painted;
        table.viewport()->installEventFilter(&painted);
        // The signal is sent without any change of data. What counts is the range it names, and
        // the table has to turn that into the area to repaint.
        emit model.dataChanged(c.topLeft, c.bottomRight);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !painted.region.isEmpty(); }));
        if (c.topLeft == c.bottomRight) {
            EXPECT_TRUE(painted.region.contains(table.visualRect(c.topLeft)));
        }
        for (int r : c.redrawn)
            EXPECT_TRUE(painted.region.contains(rowRect(r))) << "row " << r;
        // One pixel is taken off the top and the bottom, so the edge shared with a repainted
        // neighbour does not count.
        for (int r : c.kept)
            EXPECT_FALSE(painted.region.intersects(rowRect(r).adjusted(0, 1, 0, -1))) << "row " << r;
        table.viewport()->removeEventFilter(&painted);
    }
}

// A change of rows scrolled out of the viewport redraws nothing; scrolled
// in, they show what the model holds, as a fresh drawing of the table does.
TEST(RateListTableTest, RowsOutOfViewRedrawNothingAndShowTheirNewTextsWhenScrolledIn)
{
    QStandardItemModel model(40, 3);
    for (int r = 0; r < 40; ++r)
        for (int c = 0; c < 3; ++c)
            model.setItem(r, c, new QStandardItem(QStringLiteral("%1.%2").arg(r).arg(c)));
    TableCustom table;
    table.setModel(&model);
    // Rows of 20 pixels in a table 200 high show fewer than ten of the forty rows, so rows 30 to
    // 35 lie well below the view.
    table.verticalHeader()->setDefaultSectionSize(20);
    table.resize(300, 200);
    table.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&table));
    QCoreApplication::processEvents();
    // The row at the last pixel line of the viewport, which may be cut off by its edge. That is
    // why its cell is intersected with the viewport further down.
    const int lastShown = table.rowAt(table.viewport()->height() - 1);
    ASSERT_GT(lastShown, 0);
    ASSERT_LT(lastShown, 30);

    testsupport::PaintedRegion painted;
    table.viewport()->installEventFilter(&painted);
    // The texts change quietly; the changes are told as ranges.
    model.blockSignals(true);
    for (int r = 30; r < 36; ++r)
        model.item(r, 1)->setText(QStringLiteral("new %1").arg(r));
    // With signals blocked, setText() tells the view nothing. The view hears of the changes only
    // through the ranges sent by hand.
    model.blockSignals(false);
    emit model.dataChanged(model.index(30, 0), model.index(35, 2));
    // A change of shown rows as well: only those are drawn.
    model.blockSignals(true);
    model.item(1, 1)->setText(QStringLiteral("new 1"));
    model.item(lastShown, 1)->setText(QStringLiteral("new last"));
    model.blockSignals(false);
    // The range runs from a shown row to row 35, far out of view, in column 1 only. It has to be
    // cut down to the part that can be seen.
    emit model.dataChanged(model.index(0, 1), model.index(35, 1));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !painted.region.isEmpty(); }));
    QCoreApplication::processEvents();
    table.viewport()->removeEventFilter(&painted);
    EXPECT_TRUE(painted.region.contains(table.visualRect(model.index(1, 1))));
    EXPECT_TRUE(
        painted.region.contains(table.visualRect(model.index(lastShown, 1)).intersected(table.viewport()->rect())));
    // What was painted, less column 1 from the first to the last shown row, must leave nothing.
    // That rules out both the other columns and a full repaint caused by the hidden rows.
    EXPECT_TRUE(painted.region
                    .subtracted(table.visualRect(model.index(0, 1)).united(table.visualRect(model.index(lastShown, 1))))
                    .isEmpty());

    table.scrollToBottom();
    ASSERT_TRUE(QTest::qWaitFor([&] { return table.rowAt(0) > 20; }));
    QCoreApplication::processEvents();
    const QPoint at = table.viewport()->mapTo(&table, QPoint(0, 0));
    // The window's picture shows what scrolling and partial repaints have left there, while grab()
    // draws the viewport anew. A row moved into view without its new text makes the two differ.
    const QImage shown = table.screen()->grabWindow(table.winId()).toImage().copy(QRect(at, table.viewport()->size()));
    const QImage fresh = table.viewport()->grab().toImage();
    EXPECT_EQ(shown.convertToFormat(QImage::Format_RGB32), fresh.convertToFormat(QImage::Format_RGB32));
}

TEST(RateListTableTest, ANewRateMarksItsChangedCellsAndEveryCellKeepsItsAlignment)
{
    // Fills only the fields compared here and leaves the rest unset, so two rows differ in nothing
    // but the texts passed in.
    const auto row = [](const char *code, const char *bid, const char *ask, const char *time) {
        auto r = std::make_shared<RateListModel>();
        r->symbolCode = QString::fromLatin1(code);
        r->currpairText = QString::fromLatin1(code);
        r->bidRate = QString::fromLatin1(bid);
        r->askRate = QString::fromLatin1(ask);
        r->strTimeCal = QString::fromLatin1(time);
        return RateListModel::Ptr(r);
    };
    RateListTableModel model;
    model.setRows({row("USDJPY", "150.101", "150.105", "10:00:00"), row("EURJPY", "160.201", "160.205", "10:00:00")});
    const QStringList &ids = RateListTableModel::columnIdentifiers();
    const int bid = int(ids.indexOf(QStringLiteral("bidRate")));
    const int time = int(ids.indexOf(QStringLiteral("strTimeCal")));
    const int pair = int(ids.indexOf(QStringLiteral("currpairText")));

    struct Case
    {
        const char *name;
        RateListModel::Ptr eurjpy;
        QList<int> columns; // the changed cells of row 1
    };
    // The cases build on each other, since the model keeps the rows of the one before. The bid
    // goes from 160.201 to 160.202 and 160.203, and the last row repeats the second in a new
    // object, which must not count as a change.
    const Case cases[] = {
        {"the bid", row("EURJPY", "160.202", "160.205", "10:00:00"), {bid}},
        {"the bid and the time", row("EURJPY", "160.203", "160.205", "10:00:01"), {bid, time}},
        {"nothing", row("EURJPY", "160.203", "160.205", "10:00:01"), {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        // Row 0 goes back in as the very same object, so any change reported has to be for row 1.
        model.setRows({model.rowAt(0), c.eurjpy});
        QList<int> columns;
        // A signal may cover several columns at once. Spreading each range into single columns
        // makes the check independent of how changes are grouped, while a range wider than the
        // change still fails.
        for (const QList<QVariant> &args : changed) {
            const QModelIndex from = args.at(0).toModelIndex(), to = args.at(1).toModelIndex();
            EXPECT_EQ(from.row(), 1);
            EXPECT_EQ(to.row(), 1);
            for (int col = from.column(); col <= to.column(); ++col)
                columns.append(col);
        }
        EXPECT_EQ(columns, c.columns);
        EXPECT_EQ(model.data(model.index(1, bid)).toString(), c.eurjpy->bidRate.value());
        EXPECT_EQ(RateListTableModel::fieldOf(*c.eurjpy, QStringLiteral("strTimeCal")), c.eurjpy->strTimeCal.value());
    }
    for (int col = 0; col < ids.size(); ++col) {
        SCOPED_TRACE(ids.at(col).toStdString());
        // The pair and the lot stand at the left, all other columns at the right, and each is
        // centred vertically.
        const bool left = ids.at(col) == QStringLiteral("currpairText") || ids.at(col) == QStringLiteral("lot");
        EXPECT_EQ(model.data(model.index(0, col), Qt::TextAlignmentRole).toInt(),
                  int((left ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter));
    }
    EXPECT_EQ(model.data(model.index(0, pair)).toString(), QStringLiteral("USDJPY"));
    // The model has two rows, so there is no row 5. The index is invalid and the answer has to be
    // an empty value, not a read beyond the rows.
    EXPECT_FALSE(model.data(model.index(5, bid), Qt::TextAlignmentRole).isValid());
}

// The largest text size: the columns at their default width grow with it
// so that their rates read whole; a column the user sized keeps its width.
TEST_F(RateListViewTest, DefaultColumnsFollowTheTextSizeAndASizedOneHolds)
{
    open();
    TableCustom *t = screen->idTableView();
    const int bid = column(QStringLiteral("bidRate"));
    const int ask = column(QStringLiteral("askRate"));
    ASSERT_GE(bid, 0);
    ASSERT_GE(ask, 0);
    t->horizontalHeader()->resizeSection(ask, 150); // the user's
    const int bidBefore = t->columnWidth(bid);
    // Chooses the text size, and changeFontSize() then makes the screen take it up. Only the
    // column still at its default width may grow.
    testsupport::FontSizeChoice fontSize(4);
    screen->changeFontSize();
    EXPECT_GT(t->columnWidth(bid), bidBefore);
    // A price with many wide digits, measured in the table's new font, as a lower limit for the
    // width.
    EXPECT_GE(t->columnWidth(bid), QFontMetrics(t->font()).horizontalAdvance(QStringLiteral("188.888")));
    EXPECT_EQ(t->columnWidth(ask), 150);
    fontSize.choose(1, false);
    screen->changeFontSize();
    // Back at the earlier text size the width returns exactly, so it is worked out from the size
    // and not added to at each change.
    EXPECT_EQ(t->columnWidth(bid), bidBefore);
}
