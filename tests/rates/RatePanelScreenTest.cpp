// The rate panel screen: its grid, its cell models from the data cache and
// the pushed rates, its menus (order method with the one-click
// confirmation, display mode, animation), its settings through the screen
// base, the shared lot with the wheel over it, and the panel drawn in both
// themes.
#include <QAction>
#include <QActionGroup>
#include <QDir>
#include <QFontMetricsF>
#include <QPainter>
#include <QScreen>
#include <QPaintEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include "RatePanelTestSupport.h"
#include "RatesTestSupport.h"
#include "core/Configuration.h"
#include "core/LocalizedText.h"
#include "core/SettingInfo.h"
#include "push/cache/CommonUtils.h"
#include "core/settings/OrderSettingTableData.h"
#include "core/settings/OrderSettings.h"
#include "core/settings/RateSetting.h"
#include "mainwindow/api/MDIDelegate.h"
#include "rates/MyAnimateBevelView.h"
#include "rates/MyCellView.h"
#include "support/MouseWheel.h"
#include "ui/kit/RateFlashClock.h"
#include "ui/kit/WheelFocusRule.h"
#include "rates/RatePanelBackgroundView.h"
#include "rates/RatePanelColorTextField.h"
#include "rates/RatePanelConfirmDialog.h"
#include "rates/RatePanelFlippedView.h"
#include "rates/RatePanelViewCell.h"
#include "rates/RatePanelViewCellModel.h"
#include "rates/RatePanelGeometry.h"
#include "rates/RatePanelHeaderView.h"
#include "rates/RatePanelStepper.h"
#include "rates/RatePanelViewCtr.h"
#include "support/Contrast.h"
#include "support/TestOutput.h"
#include "support/PaintCounter.h"
#include "support/Wait.h"

using namespace ratepaneltest;
using ratestest::RecordingRequests;
using ratestest::WhenModal;

namespace {

// What the widgets it watches were asked to paint, by widget.
struct PaintedRegions : QObject
{
    QHash<QObject *, QRegion> painted;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted[watched] += static_cast<QPaintEvent *>(event)->region();
        return false;
    }
};

struct FrameRecorder : MDIDelegate
{
    void setScreenTitle(const QString &title) override { titles.append(title); }
    void setScreenType(long type) override { screenType = type; }
    QStringList titles;
    long screenType = -1;
};

class RatePanelScreenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        OrderSettings::resetSharedInstanceForTesting();
        ratestest::loadTheme(0);
        for (const auto &[code, digits] : kPairs)
            lookup.add(pairDto(code, digits));
        Configuration::PairRecordList defaults;
        for (const char *code : {"USDJPY", "EURUSD", "GBPJPY"})
            defaults.append(lookup.searchMarketConditionFromCode(QString::fromLatin1(code)));
        Configuration::getConfiguration().setRatePanelCurrencyPair(defaults);
        cache.setRates({rateRow("USDJPY", "110.120", "110.125"), rateRow("EURUSD", "1.23456", "1.23466")});
    }
    void TearDown() override
    {
        Configuration::getConfiguration().setRatePanelCurrencyPair({});
        OrderSettings::resetSharedInstanceForTesting();
    }

    std::unique_ptr<RatePanelViewCtr> makePanel(QSize size = QSize(608, 408))
    {
        auto panel = std::make_unique<RatePanelViewCtr>();
        panel->setMdiDelegate(&frame);
        panel->resize(size);
        panel->show();
        panel->viewWillAppear();
        return panel;
    }

    // The steps of the test below, in the theme loaded.
    void pricesMoveInTurn();

    static constexpr std::pair<const char *, const char *> kPairs[] = {
        {"USDJPY", "3"}, {"EURUSD", "5"}, {"GBPJPY", "3"}, {"AUDJPY", "3"}, {"EURJPY", "3"}, {"NZDJPY", "3"}};
    PairLookup lookup;
    RateCache cache;
    FrameRecorder frame;
};

} // namespace

// ---- The grid ----

TEST_F(RatePanelScreenTest, TheGridFitsTheCellsToTheArea)
{
    struct Case
    {
        int w, h, n;
        QSizeF min;
        QSize grid;
    };
    const Case cases[] = {
        {600, 400, 0, {197, 91}, {1, 1}},    {600, 400, 1, {197, 91}, {1, 1}},
        {600, 400, 6, {197, 91}, {2, 3}},    {1600, 120, 4, {197, 91}, {4, 1}},
        {300, 900, 4, {197, 91}, {1, 4}},    {600, 400, 40, {133, 65}, {4, 10}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " n " << c.n);
        const QSize grid = RatePanelViewCtr::getGridSizeWithWidth(c.w, c.h, c.n, c.min);
        EXPECT_EQ(grid, c.grid);
        EXPECT_GE(grid.width() * grid.height(), c.n);
    }
}

TEST_F(RatePanelScreenTest, CellsShareTheSparePointsAndScrollBarsComeOnlyWhenTheMinimumDoesNotFit)
{
    auto panel = makePanel();
    panel->setCellMinSize(QSizeF(197, 91));
    auto info = panel->getPanelInformationWidthNumberOfCells(6);
    EXPECT_EQ(info.gridColumns, 2);
    EXPECT_EQ(info.gridRows, 3);
    EXPECT_EQ(info.cellWidth, 297);
    EXPECT_EQ(info.cellHeight, 130);
    EXPECT_EQ(info.spareWidth, 1);
    EXPECT_EQ(info.spareHeight, 0);
    EXPECT_EQ(panel->scrollView()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(panel->scrollView()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

    // 604 usable points for two columns: 300 and 299.
    panel->resize(612, 108);
    info = panel->getPanelInformationWidthNumberOfCells(2);
    EXPECT_EQ(info.gridColumns, 2);
    EXPECT_EQ(info.cellWidth, 299);
    EXPECT_EQ(info.spareWidth, 1);

    // Narrower than one cell: the horizontal scroller, cells at the minimum.
    panel->resize(150, 408);
    info = panel->getPanelInformationWidthNumberOfCells(2);
    EXPECT_EQ(panel->scrollView()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(info.cellWidth, 197);
    EXPECT_GT(info.contentFrame.width(), 150 - 8);
}

TEST_F(RatePanelScreenTest, ANewPanelShowsTheConfiguredPairsThatHaveARateAndLaysThemOut)
{
    auto panel = makePanel();
    EXPECT_EQ(frame.screenType, 4);
    // GBP/JPY has no rate yet: no cell.
    const auto models = panel->listOfCells();
    ASSERT_EQ(models.size(), 2);
    EXPECT_EQ(models[0]->symbolText, "USD/JPY");
    EXPECT_EQ(models[1]->symbolText, "EUR/USD");
    EXPECT_EQ(panel->setting()->listOfCurrencyPairs.size(), 3);
    const QList<MyCellView *> cells = panel->cellViews();
    ASSERT_EQ(cells.size(), 2);
    EXPECT_EQ(cells[0]->data(), models[0]);
    // Display mode 2 (the default): minimum 197 x 91; two cells in a 600 x
    // 400 area are not tall, so they stack, each the full width.
    EXPECT_EQ(panel->cellMinSize(), QSizeF(197, 91));
    // The cells lie 4 points in from the panel's sides.
    const auto inPanel = [&panel](const QWidget *cell) {
        return QRect(cell->mapTo(panel.get(), QPoint()), cell->size());
    };
    EXPECT_EQ(inPanel(cells[0]), QRect(4, 4, 600, 198));
    EXPECT_EQ(inPanel(cells[1]), QRect(4, 4 + 198 + 5, 600, 197));

    // A rate arrives for GBP/JPY: the next rebuild gives it a cell.
    cache.setRates({rateRow("USDJPY", "110.120", "110.125"), rateRow("EURUSD", "1.23456", "1.23466"),
                    rateRow("GBPJPY", "150.120", "150.135")});
    panel->refreshUI();
    EXPECT_EQ(panel->cellViews().size(), 3);
}

TEST_F(RatePanelScreenTest, APushedRateUpdatesTheOneCellOfItsPairAndFlashesIt)
{
    auto panel = makePanel();
    const auto before = panel->listOfCells();
    MyCellView *usd = panel->cellViews()[0];
    MyCellView *eur = panel->cellViews()[1];
    auto rate = rateRow("USDJPY", "110.118", "110.131");
    panel->onRateUpdated(rate);
    const auto after = panel->listOfCells();
    EXPECT_NE(after[0], before[0]);
    EXPECT_EQ(after[1], before[1]);
    EXPECT_EQ(after[0]->askStatus, 1);
    EXPECT_EQ(after[0]->bidStatus, 2);
    EXPECT_EQ(usd->data(), after[0]);
    EXPECT_EQ(after[0]->askCRate, "13");
    EXPECT_TRUE(usd->cell()->askView()->isFlashing());
    EXPECT_TRUE(usd->cell()->bidView()->isFlashing());
    EXPECT_FALSE(eur->cell()->askView()->isFlashing());
    // Both flashes wait on the panel's one clock.
    EXPECT_EQ(panel->container()->flashClock().pendingCount(), 2);
    EXPECT_TRUE(panel->container()->flashClock().isTimerActive());
    EXPECT_TRUE(ratestest::waitFor([&] { return !usd->cell()->askView()->isFlashing(); }));

    // A pair the panel does not show, and no rate at all, change nothing.
    panel->onRateUpdated(rateRow("AUDJPY", "80.000", "80.010"));
    panel->onRateUpdated(nullptr);
    EXPECT_EQ(panel->listOfCells(), after);
}

// A tick's rates, handed over together, start their cells' flashes on the
// panel's one clock, which ticks them to their end.
TEST_F(RatePanelScreenTest, TheFlashesOfATicksRatesRunToTheirEnd)
{
    auto panel = makePanel();
    MyCellView *usd = panel->cellViews()[0];
    MyCellView *eur = panel->cellViews()[1];
    panel->onRatesUpdated({rateRow("USDJPY", "110.118", "110.131"), rateRow("EURUSD", "1.23450", "1.23461")});
    RateFlashClock &clock = panel->container()->flashClock();
    EXPECT_EQ(clock.pendingCount(), 4);
    EXPECT_TRUE(clock.isTimerActive());
    EXPECT_EQ(usd->cell()->askView()->cRate(), "13");
    EXPECT_EQ(eur->cell()->bidView()->cRate(), "45");
    // The next tick starts them over; they end one flash after it.
    panel->onRatesUpdated({rateRow("USDJPY", "110.119", "110.132")});
    EXPECT_TRUE(clock.isTimerActive());
    EXPECT_TRUE(ratestest::waitFor([&] { return clock.pendingCount() == 0; }));
    EXPECT_FALSE(clock.isTimerActive());
    for (MyCellView *cell : {usd, eur})
        for (MyAnimateBevelView *button : {cell->cell()->bidView(), cell->cell()->askView()})
            EXPECT_FALSE(button->isFlashing());
}

// A cell out of sight takes no rate; it shows its pair's newest prices, without
// a flash, as soon as it comes into view, whether scrolled in or shown again.
TEST_F(RatePanelScreenTest, ACellComingIntoViewShowsItsPairsNewestPrices)
{
    cache.setRates({rateRow("USDJPY", "110.120", "110.125"), rateRow("EURUSD", "1.23456", "1.23466"),
                    rateRow("GBPJPY", "150.120", "150.135")});
    // One column of three cells, one of them in view.
    auto panel = makePanel(QSize(300, 108));
    const QList<MyCellView *> cells = panel->cellViews();
    ASSERT_EQ(cells.size(), 3);
    QScrollBar *bar = panel->scrollView()->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    MyCellView *gbp = cells[2];
    ASSERT_EQ(gbp->data()->symbolText, "GBP/JPY");
    ASSERT_FALSE(panel->isCellOnScreen(gbp));
    ASSERT_TRUE(panel->isCellOnScreen(cells[0]));

    panel->onRateUpdated(rateRow("GBPJPY", "150.118", "150.131"));
    EXPECT_EQ(gbp->cell()->askView()->cRate(), "13");
    bar->setValue(bar->maximum());
    ASSERT_TRUE(panel->isCellOnScreen(gbp));
    EXPECT_EQ(gbp->data(), panel->listOfCells()[2]);
    EXPECT_EQ(gbp->cell()->askView()->cRate(), "13");
    EXPECT_EQ(gbp->cell()->askView()->eRate(), "1");
    EXPECT_EQ(gbp->cell()->bidView()->eRate(), "8");
    EXPECT_FALSE(gbp->cell()->askView()->isFlashing());

    // Seen again, a cell flashes for the next rate as before.
    panel->onRateUpdated(rateRow("GBPJPY", "150.128", "150.141"));
    EXPECT_EQ(gbp->cell()->askView()->cRate(), "14");
    EXPECT_TRUE(gbp->cell()->askView()->isFlashing());

    // A panel hidden (its tab not selected) shows the newest prices when shown.
    panel->hide();
    panel->onRateUpdated(rateRow("GBPJPY", "150.200", "150.215"));
    EXPECT_EQ(gbp->cell()->askView()->cRate(), "14");
    panel->show();
    EXPECT_EQ(gbp->cell()->askView()->wRate(), "150.");
    EXPECT_EQ(gbp->cell()->askView()->cRate(), "21");
    EXPECT_EQ(gbp->cell()->askView()->eRate(), "5");
}

// A flash frame redraws its price button alone (the panel's edge over the
// grid does not make the window draw everything beneath the button again),
// and only when the frame's alpha differs from the one before; so too for a
// cell that the panel's bottom or right side cuts, which ends at the edge.
TEST_F(RatePanelScreenTest, AFlashFrameRedrawsItsPriceButtonAloneWhenItsAlphaChanges)
{
    const struct
    {
        const char *name;
        QSize size;
        bool cutAtTheBottom, cutAtTheRight;
    } cases[] = {{"cut at the bottom", QSize(608, 64), true, false},
                 {"cut at the right", QSize(150, 408), false, true},
                 {"whole cells", QSize(608, 408), false, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        auto panel = makePanel(c.size);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(panel.get()));
        MyCellView *usd = panel->cellViews()[0];
        MyAnimateBevelView *bid = usd->cell()->bidView();
        MyAnimateBevelView *ask = usd->cell()->askView();
        // The case's buttons reach the edge it names.
        const QRect inPanel(ask->mapTo(panel.get(), QPoint(0, 0)), ask->size());
        ASSERT_EQ(inPanel.bottom() >= panel->height(), c.cutAtTheBottom);
        ASSERT_EQ(inPanel.right() >= panel->width(), c.cutAtTheRight);
        panel->onRateUpdated(rateRow("USDJPY", "110.118", "110.131"));
        ASSERT_TRUE(bid->isFlashing() && ask->isFlashing());
        // The frames are stepped by hand.
        panel->container()->flashClock().stopAll();
        QCoreApplication::processEvents();
        testsupport::PaintCounter counter;
        QList<QWidget *> others = panel->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
        for (QWidget *w : std::initializer_list<QWidget *>{panel.get(), panel->container(), usd, usd->cell()->view(),
                                                           usd->cell()->headerView(), usd->cell()->getLotView()})
            others.append(w);
        for (QWidget *w : std::as_const(others))
            counter.watch(w);
        counter.watch(bid);
        counter.watch(ask);
        const QList<double> frames = ask->animation()->frames();
        ASSERT_GE(frames.size(), 5);
        for (int step = 1; step <= frames.size(); ++step) {
            SCOPED_TRACE(step);
            counter.paints.clear();
            for (MyAnimateBevelView *button : {bid, ask})
                ASSERT_TRUE(button->doAnimation());
            QCoreApplication::processEvents();
            // After the last frame the plain face, which a last frame of no
            // colour shows already.
            const bool changed = step == frames.size() ? frames.constLast() != 0.0 : frames[step] != frames[step - 1];
            for (MyAnimateBevelView *button : {bid, ask})
                EXPECT_EQ(counter.paints.value(button), changed ? 1 : 0) << (button == bid ? "bid" : "ask");
            for (QWidget *w : std::as_const(others))
                EXPECT_EQ(counter.paints.value(w), 0) << w->metaObject()->className();
        }
        EXPECT_FALSE(ask->isFlashing());
    }
}

// A price that moves on the way it moved keeps its button's face: the button
// redraws the places of its changed texts alone (from the first digit that
// changed on), and the window then shows what drawing the button afresh
// shows. A price that turns redraws it whole.
TEST_F(RatePanelScreenTest, APriceMovingOnTheSameWayRedrawsItsChangedTextsAlone)
{
    for (const int theme : {0, 1}) {
        SCOPED_TRACE(theme == 0 ? "blue" : "white");
        ratestest::loadTheme(theme);
        cache.setRates({rateRow("USDJPY", "110.120", "110.125"), rateRow("EURUSD", "1.23456", "1.23466")});
        pricesMoveInTurn();
    }
}

void RatePanelScreenTest::pricesMoveInTurn()
{
    auto panel = makePanel();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(panel.get()));
    MyCellView *usd = panel->cellViews()[0];
    MyAnimateBevelView *bid = usd->cell()->bidView();
    MyAnimateBevelView *ask = usd->cell()->askView();
    PaintedRegions regions;
    bid->installEventFilter(&regions);
    ask->installEventFilter(&regions);
    const auto shownEqualsAfresh = [&](MyAnimateBevelView *button) {
        const QImage window = panel->screen()->grabWindow(panel->winId()).toImage();
        const QRect at(button->mapTo(panel.get(), QPoint(0, 0)), button->size());
        const qreal ratio = window.devicePixelRatio();
        const QImage shown =
            window.copy(QRect((at.topLeft() * ratio), at.size() * ratio)).convertToFormat(QImage::Format_RGB32);
        const QImage afresh = button->grab().toImage().convertToFormat(QImage::Format_RGB32);
        return shown.size() == afresh.size() && shown == afresh;
    };

    // The middle of the first digit of a button's pips (widget coordinates).
    const auto firstPipDigit = [](MyAnimateBevelView *button) {
        const QPointF topLeft = ratepanel::flipped(button->cRateRect(), button->height()).topLeft();
        const QFontMetricsF metrics(button->cRateFont(), button);
        const double advance = metrics.horizontalAdvance(button->cRate().left(1));
        return QRectF(topLeft + QPointF(advance / 4, metrics.height() / 4), QSizeF(advance / 4, metrics.height() / 2))
            .toAlignedRect();
    };

    struct Step
    {
        const char *bid, *ask;
        bool whole; // the face changed
    };
    // From 110.120 / 110.125: the bid falls and the ask rises, then both
    // go on the same way (the fractions change, then the pips' second
    // digits, then the pips' first and the big figures), then both turn.
    const Step steps[] = {{"110.118", "110.131", true},
                          {"110.117", "110.132", false},
                          {"110.107", "110.142", false},
                          {"109.987", "110.253", false},
                          {"109.989", "110.250", true}};
    QHash<MyAnimateBevelView *, QString> firstPips{{bid, bid->cRate().left(1)}, {ask, ask->cRate().left(1)}};
    for (const Step &step : steps) {
        SCOPED_TRACE(step.bid);
        regions.painted.clear();
        panel->onRateUpdated(rateRow("USDJPY", step.bid, step.ask));
        // The frames wait: the flash stays at its first.
        panel->container()->flashClock().stopAll();
        ASSERT_TRUE(
            testsupport::waitFor([&] { return regions.painted.contains(bid) && regions.painted.contains(ask); }));
        QCoreApplication::processEvents();
        // (Drawing a button afresh paints it too: the regions first.)
        const QHash<QObject *, QRegion> painted = regions.painted;
        for (MyAnimateBevelView *button : {bid, ask}) {
            SCOPED_TRACE(button == bid ? "bid" : "ask");
            const bool whole = QRegion(button->rect()).subtracted(painted.value(button)).isEmpty();
            EXPECT_EQ(whole, step.whole);
            // A first digit of the pips that stays is not drawn again.
            const bool firstStays = firstPips.value(button) == button->cRate().left(1);
            if (!step.whole) {
                EXPECT_EQ(painted.value(button).intersects(firstPipDigit(button)), !firstStays);
            }
            EXPECT_TRUE(shownEqualsAfresh(button));
            firstPips[button] = button->cRate().left(1);
        }
    }
    EXPECT_EQ(ask->eRate(), "0");
    EXPECT_EQ(ask->cRate(), "25");
}

// What a trader sees after every kind of rate: the window as the panel's
// updates left it is the window drawn afresh (every view repainted whole,
// no picture of a text kept), pixel for pixel, in both themes and both
// animations, its texts drawn as glyphs or copied, and the cell's
// texts are those of the last rate: the spread, the high/low/change line
// in the language of the moment, and the pair's stored lot (which the rate
// lists may change between two rates).
TEST_F(RatePanelScreenTest, AfterEveryKindOfRateThePanelShowsWhatAFullRedrawShows)
{
    struct Lots : PerPairLotSource
    {
        QList<PerPairLotRow> perPairLotRows() const override { return rows; }
        QList<PerPairLotRow> rows{{QStringLiteral("USDJPY"), QStringLiteral("3")}};
    } lots;
    setPerPairLotSource(&lots);
    const auto noLots = qScopeGuard([] { setPerPairLotSource(nullptr); });
    const auto japanese = qScopeGuard([] { SettingInfo::getSettingInfo()->setLanguageType(0); });
    for (const int theme : {0, 1}) {
        for (const auto &[method, pictures] : {std::pair{1, false}, std::pair{1, true}, std::pair{2, false},
                                               std::pair{2, true}}) {
            SCOPED_TRACE(testing::Message() << "theme " << theme << ", animation " << method
                                            << (pictures ? ", texts copied from pictures" : ", glyphs drawn"));
            ratestest::loadTheme(theme);
            SettingInfo::getSettingInfo()->setLanguageType(0);
            lots.rows[0].lotValue = QStringLiteral("3");
            auto usdRow = rateRow("USDJPY", "110.120", "110.125");
            cache.setRates({usdRow, rateRow("EURUSD", "1.23456", "1.23466")});
            auto panel = makePanel(QSize(611, 397));
            ASSERT_TRUE(QTest::qWaitForWindowExposed(panel.get()));
            panel->menuItem(RatePanelViewCtr::DisplayLotHighLowChangeItem)->trigger();
            if (method == 2)
                panel->menuItem(RatePanelViewCtr::IconAnimateItem)->trigger();
            RatePanelViewCell *usd = panel->cellViews()[0]->cell();
            const auto windowPixels = [&] {
                QCoreApplication::processEvents();
                return panel->screen()->grabWindow(panel->winId()).toImage().convertToFormat(QImage::Format_RGB32);
            };
            struct Step
            {
                const char *bid, *ask, *change, *lot;
                int flashFrames; // frames of the flash shown before the comparison
                const char *spread;
                int language = 0;
            };
            // Up, on up (the changed texts alone redrawn), down, unchanged,
            // the big figures changing, a flash at its third and seventh
            // frames, the lot changed elsewhere, then the labels in English.
            const Step steps[] = {{"110.125", "110.131", "0.15", "3", 0, "0.6"},
                                  {"110.127", "110.142", "0.17", "3", 0, "1.5"},
                                  {"110.137", "110.143", "0.18", "3", 0, "0.6"},
                                  {"110.118", "110.124", "-0.02", "3", 0, "0.6"},
                                  {"110.118", "110.124", "-0.02", "3", 0, "0.6"},
                                  {"109.987", "110.003", "-0.15", "3", 2, "1.6"},
                                  {"109.989", "109.999", "-0.14", "12", 6, "1.0"},
                                  {"109.989", "110.001", "0", "12", 0, "1.2", 1}};
            for (const Step &step : steps) {
                SCOPED_TRACE(step.bid);
                SettingInfo::getSettingInfo()->setLanguageType(step.language);
                lots.rows[0].lotValue = QString::fromLatin1(step.lot);
                usdRow = rateRow("USDJPY", step.bid, step.ask);
                usdRow->changeRatio = QString::fromLatin1(step.change);
                cache.setRates({usdRow, rateRow("EURUSD", "1.23456", "1.23466")});
                if (!pictures)
                    MyAnimateBevelView::forgetTextPictures();
                panel->onRatesUpdated({usdRow});
                panel->container()->flashClock().stopAll();
                for (int shown = 0; shown < step.flashFrames; ++shown)
                    for (MyAnimateBevelView *button : {usd->bidView(), usd->askView()})
                        button->doAnimation();
                const QImage shown = windowPixels();
                MyAnimateBevelView::forgetTextPictures();
                for (QWidget *view : panel->findChildren<QWidget *>())
                    if (view->isVisible())
                        view->repaint();
                EXPECT_TRUE(shown == windowPixels());

                EXPECT_EQ(usd->headerView()->spreadRate(), QString::fromLatin1(step.spread));
                const QString change = QString::fromLatin1(step.change);
                const QString line =
                    QStringLiteral("%1 %2   %3 %4   %5 %6")
                        .arg(localizedStringForLanguage(QStringLiteral("RatePanelViewCtrl_High"), step.language),
                             QString::fromLatin1(step.ask),
                             localizedStringForLanguage(QStringLiteral("RatePanelViewCtrl_Low"), step.language),
                             QString::fromLatin1(step.bid),
                             localizedStringForLanguage(QStringLiteral("RatePanelViewCtrl_Change"), step.language),
                             change.startsWith(QLatin1Char('-')) ? change : QLatin1Char('+') + change);
                EXPECT_EQ(usd->view()->highLowChangeText().value_or(QString()), line);
                EXPECT_EQ(usd->getLotView()->text(), QString::fromLatin1(step.lot));
                EXPECT_EQ(usd->lotStepper()->doubleValue(), QString::fromLatin1(step.lot).toDouble());
            }
        }
    }
}

// A price button copies a text it drew before on the same face from a
// picture of it instead of drawing its glyphs again: the window shows what
// drawing the glyphs shows, pixel for pixel, in both themes, both
// animations, faces of every flash frame, and cells of several sizes (the
// texts' corners at other places within the pixel).
TEST_F(RatePanelScreenTest, APriceCopiedFromItsPictureShowsTheGlyphsPixels)
{
    const int drawnBefore = MyAnimateBevelView::textPicturesDrawn();
    for (const int theme : {0, 1}) {
        for (const int method : {1, 2}) {
            for (const QSize size : {QSize(608, 408), QSize(611, 397), QSize(523, 311)}) {
                SCOPED_TRACE(testing::Message() << "theme " << theme << ", animation " << method << ", " << size.width()
                                                << " x " << size.height());
                ratestest::loadTheme(theme);
                cache.setRates({rateRow("USDJPY", "110.120", "110.125"), rateRow("EURUSD", "1.23456", "1.23466")});
                auto panel = makePanel(size);
                ASSERT_TRUE(QTest::qWaitForWindowExposed(panel.get()));
                if (method == 2)
                    panel->menuItem(RatePanelViewCtr::IconAnimateItem)->trigger();
                QList<MyAnimateBevelView *> buttons;
                for (MyCellView *cell : panel->cellViews())
                    buttons << cell->cell()->bidView() << cell->cell()->askView();
                const auto windowPixels = [&] {
                    QCoreApplication::processEvents();
                    return panel->screen()->grabWindow(panel->winId()).toImage().convertToFormat(QImage::Format_RGB32);
                };
                const auto shownIsDrawn = [&](const char *step) {
                    const QImage shown = windowPixels();
                    MyAnimateBevelView::forgetTextPictures();
                    for (MyAnimateBevelView *button : std::as_const(buttons))
                        button->repaint();
                    EXPECT_TRUE(shown == windowPixels()) << step;
                };
                // Prices that come back, rising and falling in turn, and each
                // frame of the last flash.
                const std::pair<const char *, const char *> rates[] = {{"110.118", "110.131"},
                                                                       {"110.120", "110.125"},
                                                                       {"110.118", "110.131"},
                                                                       {"110.120", "110.125"},
                                                                       {"110.118", "110.131"}};
                for (const auto &[bid, ask] : rates) {
                    panel->onRateUpdated(rateRow("USDJPY", bid, ask));
                    panel->onRateUpdated(rateRow("EURUSD", "1.23450", "1.23461"));
                    panel->container()->flashClock().stopAll();
                    shownIsDrawn(bid);
                    panel->onRateUpdated(rateRow("USDJPY", bid, ask));
                    panel->onRateUpdated(rateRow("EURUSD", "1.23456", "1.23466"));
                    panel->container()->flashClock().stopAll();
                    QCoreApplication::processEvents();
                }
                MyAnimateBevelView *ask = buttons[1];
                while (ask->isFlashing()) {
                    for (MyAnimateBevelView *button : std::as_const(buttons))
                        button->doAnimation();
                    shownIsDrawn("a frame");
                }
            }
        }
    }
    // The pictures were copied (a test of nothing otherwise).
    EXPECT_GT(MyAnimateBevelView::textPicturesDrawn() - drawnBefore, 100);
}

// The pictures of one panel's prices serve it again after a panel of another
// size drew (the same faces in other sizes, at other places within the
// pixel), and its buttons drawn afresh then show what the pictures show:
// the large pips look the same whatever was drawn before them.
TEST_F(RatePanelScreenTest, PricesLookTheSameAfterAPanelOfAnotherSizeDrew)
{
    auto panel = makePanel();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(panel.get()));
    QList<MyAnimateBevelView *> buttons;
    for (MyCellView *cell : panel->cellViews())
        buttons << cell->cell()->bidView() << cell->cell()->askView();
    const auto windowPixels = [&] {
        QCoreApplication::processEvents();
        return panel->screen()->grabWindow(panel->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    };
    const auto repaintButtons = [&] {
        for (MyAnimateBevelView *button : std::as_const(buttons))
            button->repaint();
    };
    MyAnimateBevelView::forgetTextPictures();
    repaintButtons();
    const QImage before = windowPixels();
    for (const QSize size : {QSize(523, 311), QSize(300, 108), QSize(900, 640)}) {
        SCOPED_TRACE(testing::Message() << size.width() << " x " << size.height());
        {
            auto other = makePanel(size);
            ASSERT_TRUE(QTest::qWaitForWindowExposed(other.get()));
            other->repaint();
        }
        const int copiedBefore = MyAnimateBevelView::textPicturesDrawn();
        repaintButtons();
        EXPECT_EQ(MyAnimateBevelView::textPicturesDrawn() - copiedBefore, 4 * buttons.size()) << "copied";
        EXPECT_TRUE(windowPixels() == before) << "copied";
        MyAnimateBevelView::forgetTextPictures();
        repaintButtons();
        EXPECT_TRUE(windowPixels() == before) << "drawn afresh";
    }
}

// A text first drawn in a redraw of its changed characters alone (the
// pips "13" becoming "14": the "1" is not drawn again) is pictured too, and
// a whole redraw that shows it again on that face copies it from its
// picture: the window shows what drawing the glyphs shows, pixel for pixel,
// in both themes and at the texts' corners of three cell sizes.
TEST_F(RatePanelScreenTest, ATextFirstDrawnInPartIsCopiedLaterAsItsGlyphsShowIt)
{
    for (const int theme : {0, 1}) {
        for (const QSize size : {QSize(608, 408), QSize(611, 397), QSize(523, 311)}) {
            SCOPED_TRACE(testing::Message() << "theme " << theme << ", " << size.width() << " x " << size.height());
            ratestest::loadTheme(theme);
            cache.setRates({rateRow("USDJPY", "110.120", "110.125"), rateRow("EURUSD", "1.23456", "1.23466")});
            auto panel = makePanel(size);
            ASSERT_TRUE(QTest::qWaitForWindowExposed(panel.get()));
            RatePanelViewCell *usd = panel->cellViews()[0]->cell();
            const QList<MyAnimateBevelView *> buttons{usd->bidView(), usd->askView()};
            PaintedRegions regions;
            for (MyAnimateBevelView *button : buttons)
                button->installEventFilter(&regions);
            // A rate, and whether both buttons were redrawn whole.
            const auto rate = [&](const char *bid, const char *ask) {
                regions.painted.clear();
                panel->onRateUpdated(rateRow("USDJPY", bid, ask));
                panel->container()->flashClock().stopAll();
                EXPECT_TRUE(testsupport::waitFor(
                    [&] { return regions.painted.contains(buttons[0]) && regions.painted.contains(buttons[1]); }));
                QCoreApplication::processEvents();
                bool whole = true;
                for (MyAnimateBevelView *button : buttons)
                    whole = whole && QRegion(button->rect()).subtracted(regions.painted.value(button)).isEmpty();
                return whole;
            };
            const auto windowPixels = [&] {
                QCoreApplication::processEvents();
                return panel->screen()->grabWindow(panel->winId()).toImage().convertToFormat(QImage::Format_RGB32);
            };
            MyAnimateBevelView::forgetTextPictures();
            // Up (the rise face drawn whole), up again on that face: the
            // pips' second digit alone is redrawn, "14" is new.
            EXPECT_TRUE(rate("110.130", "110.135"));
            const int keptBefore = MyAnimateBevelView::textPicturesKept();
            EXPECT_FALSE(rate("110.140", "110.145"));
            // (One picture serves both buttons when their texts sit alike.)
            EXPECT_GE(MyAnimateBevelView::textPicturesKept() - keptBefore, 1) << "the new pips pictured";
            // Down (the fall face drawn whole), then up to "14" again: the
            // rise face drawn whole copies its four texts on each button.
            EXPECT_TRUE(rate("110.130", "110.135"));
            const int copiedBefore = MyAnimateBevelView::textPicturesDrawn();
            EXPECT_TRUE(rate("110.140", "110.145"));
            EXPECT_EQ(MyAnimateBevelView::textPicturesDrawn() - copiedBefore, 8);
            const QImage shown = windowPixels();
            MyAnimateBevelView::forgetTextPictures();
            for (MyAnimateBevelView *button : buttons)
                button->repaint();
            EXPECT_TRUE(shown == windowPixels());
        }
    }
}

// ---- Menus ----

TEST_F(RatePanelScreenTest, AOneClickMethodIsTakenOnlyAfterYesAndEveryPanelFollowsTheOrderSettings)
{
    auto panel = makePanel();
    auto other = makePanel();
    EXPECT_EQ(panel->setting()->orderMethod, 1);
    EXPECT_TRUE(panel->menuItem(RatePanelViewCtr::OrderNormalItem)->isChecked());

    {
        WhenModal answer([](QDialog *dialog) { ratestest::buttonNamed(dialog, "noButton")->click(); });
        panel->menuItem(RatePanelViewCtr::OrderOCLimitItem)->trigger();
        EXPECT_EQ(answer.seen(), 1);
    }
    EXPECT_EQ(panel->setting()->orderMethod, 1);
    EXPECT_TRUE(panel->menuItem(RatePanelViewCtr::OrderNormalItem)->isChecked());
    EXPECT_FALSE(panel->menuItem(RatePanelViewCtr::OrderOCLimitItem)->isChecked());
    EXPECT_EQ(OrderSettings::getOrderSettings()->ratePanelSetting()->orderMethod, RateSetting::NewOrderWindow);

    {
        WhenModal answer([](QDialog *dialog) { ratestest::buttonNamed(dialog, "yesButton")->click(); });
        panel->menuItem(RatePanelViewCtr::OrderOCLimitItem)->trigger();
        EXPECT_EQ(answer.seen(), 1);
    }
    EXPECT_EQ(panel->setting()->orderMethod, 4);
    EXPECT_TRUE(panel->menuItem(RatePanelViewCtr::OrderOCLimitItem)->isChecked());
    const auto written = OrderSettings::getOrderSettings()->ratePanelSetting();
    EXPECT_EQ(written->orderMethod, RateSetting::OneClickOrder);
    EXPECT_TRUE(written->limitPip);
    // Without a main window the other panel follows at its next layout update.
    other->updateScreenLayout();
    EXPECT_EQ(other->setting()->orderMethod, 4);
    EXPECT_TRUE(other->menuItem(RatePanelViewCtr::OrderOCLimitItem)->isChecked());

    // The one-click method already chosen: no question.
    {
        WhenModal answer([](QDialog *dialog) { dialog->done(0); });
        panel->menuItem(RatePanelViewCtr::OrderOCLimitItem)->trigger();
        QTest::qWait(30);
        EXPECT_EQ(answer.seen(), 0);
    }
    // The quick-order window needs no question.
    panel->menuItem(RatePanelViewCtr::QuickOrderItem)->trigger();
    EXPECT_EQ(panel->setting()->orderMethod, 9);
    EXPECT_EQ(OrderSettings::getOrderSettings()->ratePanelSetting()->orderMethod, RateSetting::QuickOrderWindow);
}

// Each exclusive choice of the gear menu (order method, animation, display
// mode) is one exclusive group, so the menu draws its items as radio items.
TEST_F(RatePanelScreenTest, TheGearMenusExclusiveChoicesAreRadioGroups)
{
    auto panel = makePanel();
    using P = RatePanelViewCtr;
    const QList<QList<int>> groups = {
        {P::OrderNormalItem, P::OrderStreamingItem, P::OrderOneclickItem, P::OrderOCLimitItem, P::OrderOCStoplossItem,
         P::OrderOCTrailItem, P::OrderOCLimitStoplossItem, P::OrderOCLimitTrailItem, P::QuickOrderItem},
        {P::BackgroundAnimateItem, P::IconAnimateItem},
        {P::DisplaySimpleItem, P::DisplayLotItem, P::DisplayHighLowChangeItem, P::DisplayLotHighLowChangeItem},
    };
    for (const QList<int> &tags : groups) {
        QActionGroup *group = panel->menuItem(tags.first())->actionGroup();
        ASSERT_NE(group, nullptr) << tags.first();
        EXPECT_TRUE(group->isExclusive());
        EXPECT_EQ(group->actions().size(), tags.size());
        int checked = 0;
        for (int tag : tags) {
            EXPECT_EQ(panel->menuItem(tag)->actionGroup(), group) << tag;
            checked += panel->menuItem(tag)->isChecked() ? 1 : 0;
        }
        EXPECT_EQ(checked, 1) << "one choice of the group is on";
    }
    EXPECT_EQ(panel->menuItem(P::CurrencyPairItem)->actionGroup(), nullptr);
}

TEST_F(RatePanelScreenTest, TheTitleNamesTheMethodTheCrossOrderAndTheConfirmation)
{
    auto initial = OrderSettings::getOrderSettings()->orderInitial();
    initial->pipcrossOrder = 1;
    OrderSettings::getOrderSettings()->orderOperation()->dealAcceptance = false;
    auto panel = makePanel();
    panel->changeOrderMethod(4, false);
    EXPECT_EQ(frame.titles.last(), localizedString("RatePanelViewCtr_Title")
                                       + localizedString("RatePanelViewCtr_Order_OCLimit_Title") + " "
                                       + localizedString("RatePanelViewCtr_CrossOrder") + " "
                                       + localizedString("RatePanelViewCtr_No_Display_Confirm"));
    panel->changeOrderMethod(0, false);
    EXPECT_TRUE(panel->windowTitle().isNull());
    for (int tag : {103, 104, 105, 108, 109, 110, 111, 112, 115})
        EXPECT_FALSE(panel->menuItem(tag)->isChecked()) << tag;
}

TEST_F(RatePanelScreenTest, TheDisplayModeSetsTheMinimumCellSizeAndRelaysTheCells)
{
    auto panel = makePanel();
    struct Case
    {
        int tag;
        QSizeF min;
        bool lotShown;
    };
    const Case cases[] = {{106, {133, 65}, false}, {113, {257, 91}, false}, {114, {257, 125}, true},
                          {107, {197, 91}, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.tag);
        panel->menuItem(c.tag)->trigger();
        EXPECT_EQ(panel->cellMinSize(), c.min);
        EXPECT_TRUE(panel->menuItem(c.tag)->isChecked());
        MyCellView *cell = panel->cellViews()[0];
        EXPECT_TRUE(ratestest::waitFor([&] { return cell->getLotView()->isVisible() == c.lotShown; }));
    }
    // The animation method reaches the cells.
    panel->menuItem(RatePanelViewCtr::IconAnimateItem)->trigger();
    EXPECT_EQ(panel->setting()->animateMethod, 2);
    EXPECT_FALSE(panel->menuItem(RatePanelViewCtr::BackgroundAnimateItem)->isChecked());
    MyCellView *cell = panel->cellViews()[0];
    EXPECT_TRUE(ratestest::waitFor([&] { return cell->cell()->askView()->animateMethod() == 2; }));
}

// ---- Settings and lots ----

TEST_F(RatePanelScreenTest, TheSettingsGoToTheScreenBaseAndComeBackInTheNextPanel)
{
    RatePanelViewCtrSetting::PairList pairs{pairRecord("EURUSD", "5"), pairRecord("USDJPY", "3")};
    platform::ObjectPtr saved;
    {
        auto panel = makePanel();
        panel->finishSetVisibleCurrPairs(pairs, {});
        panel->menuItem(RatePanelViewCtr::DisplayLotHighLowChangeItem)->trigger();
        panel->menuItem(RatePanelViewCtr::IconAnimateItem)->trigger();
        EXPECT_EQ(panel->listOfCells()[0]->symbolText, "EUR/USD");
        panel->viewWillDisappear();
        saved = panel->localSetting();
    }
    ASSERT_TRUE(saved);
    // Through the archive, as the layout stores it.
    const QByteArray data = platform::KeyedArchiver::archivedDataWithRootObject(*saved);
    auto panel = std::make_unique<RatePanelViewCtr>();
    panel->setLocalSetting(platform::KeyedUnarchiver::unarchiveObjectWithData(data));
    panel->setMdiDelegate(&frame);
    panel->resize(608, 408);
    panel->show();
    panel->viewWillAppear();
    EXPECT_EQ(panel->setting()->displayMode, 4);
    EXPECT_EQ(panel->setting()->animateMethod, 2);
    EXPECT_TRUE(panel->menuItem(RatePanelViewCtr::DisplayLotHighLowChangeItem)->isChecked());
    ASSERT_EQ(panel->listOfCells().size(), 2);
    EXPECT_EQ(panel->listOfCells()[0]->symbolText, "EUR/USD");
    EXPECT_EQ(panel->cellMinSize(), QSizeF(257, 125));
}

TEST_F(RatePanelScreenTest, ASavedOrderMethodGivesWayToTheOrderSettingsAtLoad)
{
    auto saved = RatePanelViewCtrSetting::initWithDefault();
    saved->orderMethod = 6;
    auto streaming = RateSetting::initWithDefault();
    streaming->orderMethod = RateSetting::StreamingWindow;
    OrderSettings::getOrderSettings()->setRatePanelSetting(streaming);
    auto panel = std::make_unique<RatePanelViewCtr>();
    panel->setLocalSetting(saved);
    panel->setMdiDelegate(&frame);
    panel->show();
    EXPECT_EQ(panel->setting()->orderMethod, 2);
}

TEST_F(RatePanelScreenTest, AChangedLotIsStoredInTheOrderSettingsForThePair)
{
    auto row = OrderSettingTableData::initDefaultValueWithMarKetConditon(QStringLiteral("USDJPY"),
                                                                         QStringLiteral("USD/JPY"));
    OrderSettings::getOrderSettings()->setTableData({row});
    auto panel = makePanel();
    RatePanelViewCell *cell = panel->cellViews()[0]->cell();
    cell->mouseScrollWheelWithNumber(-7);
    EXPECT_EQ(row->lotNum.value, cell->data()->lot);
    // A pair without a row stores nothing and does not fail.
    panel->valueChange(QStringLiteral("XXX/YYY"), QStringLiteral("5"));
}

// The wheel is the lot's stepper: under the rule that keeps pop-ups from
// the wheel, a wheel over a lot of a grid that scrolls steps the lot, with
// the focus or without it, and the grid stays where it is.
TEST_F(RatePanelScreenTest, AWheelOverALotStepsItAndLeavesTheGrid)
{
    const WheelFocusRule rule;
    cache.setRates({rateRow("USDJPY", "110.120", "110.125"), rateRow("EURUSD", "1.23456", "1.23466"),
                    rateRow("GBPJPY", "150.120", "150.135")});
    // One column of three cells, one of them in view.
    auto panel = makePanel(QSize(300, 108));
    panel->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(panel.get()));
    panel->setFocus();
    QScrollBar *bar = panel->scrollView()->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    RatePanelColorTextField *lot = panel->cellViews()[0]->cell()->getLotView();
    ASSERT_TRUE(lot->isVisible());
    const QString before = lot->text();

    testsupport::turnWheel(lot, -1);
    const QString stepped = lot->text();
    EXPECT_NE(stepped, before);
    EXPECT_EQ(bar->value(), 0);

    lot->setFocus(Qt::TabFocusReason);
    testsupport::turnWheel(lot, -1);
    EXPECT_NE(lot->text(), stepped);
    EXPECT_EQ(bar->value(), 0);
}

TEST_F(RatePanelScreenTest, TabMovesTheFocusAroundTheLotFields)
{
    cache.setRates({rateRow("USDJPY", "110.120", "110.125"), rateRow("EURUSD", "1.23456", "1.23466"),
                    rateRow("GBPJPY", "150.120", "150.135")});
    auto panel = makePanel();
    panel->activateWindow();
    const QList<MyCellView *> cells = panel->cellViews();
    ASSERT_EQ(cells.size(), 3);
    panel->viewBecomeKey();
    EXPECT_TRUE(panel->container()->isKeyView());
    EXPECT_EQ(panel->currentLot(), cells[0]->getLotView());
    panel->nextTab(cells[2]->getLotView());
    EXPECT_TRUE(ratestest::waitFor([&] { return cells[0]->getLotView()->hasFocus(); }));
    panel->backTab(cells[0]->getLotView());
    EXPECT_TRUE(ratestest::waitFor([&] { return cells[2]->getLotView()->hasFocus(); }));
    EXPECT_EQ(panel->currentLot(), cells[2]->getLotView());
    panel->viewResignKey();
    EXPECT_FALSE(panel->container()->isKeyView());
}

// ---- The look ----

// Every frame of a price's flash, a rise (ask) and a fall (bid), in both
// themes: the side label and the three parts of the price read on the
// button's face of that frame, sampled off the drawn button; the gallery
// shows the frames side by side.
TEST_F(RatePanelScreenTest, EveryFrameOfAFlashKeepsThePricesAndTheirLabelsReadable)
{
    for (int theme : {0, 1}) {
        const QString name = theme == 0 ? QStringLiteral("blue") : QStringLiteral("white");
        SCOPED_TRACE(name.toStdString());
        ratestest::loadTheme(theme);
        auto panel = makePanel(QSize(620, 300));
        MyCellView *usd = panel->cellViews()[0];
        // The bid falls, the ask rises (from where the last theme left them).
        panel->onRateUpdated(theme == 0 ? rateRow("USDJPY", "110.118", "110.131")
                                        : rateRow("USDJPY", "110.110", "110.140"));
        QList<QImage> frames;
        for (MyAnimateBevelView *button : {usd->cell()->bidView(), usd->cell()->askView()}) {
            ASSERT_TRUE(button->isFlashing());
            for (int step = 0; step < 13; ++step) {
                const QImage image = button->grab().toImage();
                frames.append(image);
                const double h = button->height();
                for (const auto &[part, rect] :
                     {std::pair{"side", button->sideRect()}, std::pair{"big figure", button->wRateRect()},
                      std::pair{"pips", button->cRateRect()}, std::pair{"fraction", button->eRateRect()}}) {
                    const QRect at =
                        ratepanel::flipped(rect, h).toAlignedRect().intersected(image.rect().adjusted(2, 2, -2, -2));
                    const testsupport::TextColours seen = testsupport::textColoursIn(image, at);
                    EXPECT_GE(seen.contrast(), testsupport::kReadableContrast)
                        << (button == usd->cell()->askView() ? "ask" : "bid") << " frame " << step << ", " << part
                        << ": " << seen.text.name().toStdString() << " on " << seen.background.name().toStdString();
                }
                button->doAnimation();
            }
        }
        QImage sheet(frames[0].width() * 13, frames[0].height() * 2, QImage::Format_RGB32);
        QPainter painter(&sheet);
        for (int i = 0; i < frames.size(); ++i)
            painter.drawImage((i % 13) * frames[0].width(), (i / 13) * frames[0].height(), frames[i]);
        painter.end();
        EXPECT_TRUE(sheet.save(testsupport::testOutputDir() + "/rate-panel-flash-frames-" + name + ".png"));

        // A lot field with the focus shows its lot selected: readable too.
        RatePanelColorTextField *lot = usd->cell()->getLotView();
        lot->setText(QStringLiteral("1234"));
        lot->selectAll();
        const QImage field = lot->grab().toImage();
        EXPECT_TRUE(field.save(testsupport::testOutputDir() + "/rate-panel-lot-selected-" + name + ".png"));
        // Where the selection is drawn (its colour's bounds), the selected text.
        const QRgb highlight = lot->palette().color(QPalette::Highlight).rgb();
        QRect selection;
        for (int y = 0; y < field.height(); ++y)
            for (int x = 0; x < field.width(); ++x)
                if ((field.pixel(x, y) | 0xFF000000u) == (highlight | 0xFF000000u))
                    selection |= QRect(x, y, 1, 1);
        ASSERT_GT(selection.width(), 10) << "the selection is drawn";
        const testsupport::TextColours seen = testsupport::textColoursIn(field, selection);
        EXPECT_GE(seen.contrast(), testsupport::kReadableContrast)
            << "selected lot: " << seen.text.name().toStdString() << " on " << seen.background.name().toStdString();
    }
}

TEST_F(RatePanelScreenTest, GalleryBothThemesWhileFlashing)
{
    cache.setRates({rateRow("USDJPY", "110.120", "110.125"), rateRow("EURUSD", "1.23456", "1.23466"),
                    rateRow("GBPJPY", "150.120", "150.135"), rateRow("AUDJPY", "80.511", "80.522")});
    const QString folder = qEnvironmentVariable("CVN_TEST_OUTPUT");
    if (!folder.isEmpty())
        QDir().mkpath(folder);
    for (int theme : {0, 1}) {
        ratestest::loadTheme(theme);
        auto panel = makePanel(QSize(620, 300));
        panel->finishSetVisibleCurrPairs({pairRecord("USDJPY", "3"), pairRecord("EURUSD", "5"),
                                          pairRecord("GBPJPY", "3"), pairRecord("AUDJPY", "3")},
                                         {});
        panel->menuItem(RatePanelViewCtr::DisplayLotHighLowChangeItem)->trigger();
        ASSERT_TRUE(testsupport::settleLayouts(panel.get()));
        panel->onRateUpdated(rateRow("USDJPY", "110.118", "110.131"));
        panel->onRateUpdated(rateRow("EURUSD", "1.23450", "1.23461"));
        const QImage image = panel->grab().toImage();
        // The flashing ask of USD/JPY (it rose) is drawn in the rise colour.
        MyCellView *usd = panel->cellViews()[0];
        const QRect ask = usd->cell()->askView()->geometry().translated(usd->pos());
        const QPoint inAsk = panel->container()->mapTo(panel.get(), ask.topLeft() + QPoint(6, ask.height() / 2));
        EXPECT_EQ(QColor(image.pixel(inAsk)), usd->cell()->askView()->currentFaceColor());
        // The arrow animation: an up arrow on the risen ask.
        panel->menuItem(RatePanelViewCtr::IconAnimateItem)->trigger();
        ASSERT_TRUE(ratestest::waitFor([&] { return usd->cell()->askView()->animateMethod() == 2; }));
        panel->onRateUpdated(rateRow("USDJPY", "110.120", "110.140"));
        const QImage arrow = panel->grab().toImage();
        if (!folder.isEmpty()) {
            const QString name = theme == 0 ? QStringLiteral("blue") : QStringLiteral("white");
            EXPECT_TRUE(image.save(folder + "/rate-panel-" + name + ".png"));
            EXPECT_TRUE(arrow.save(folder + "/rate-panel-arrow-" + name + ".png"));
        }
    }
}
