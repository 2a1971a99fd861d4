// Dragging pairs out of the rate screens: a rate panel's cells reordered by
// a drag within the panel (and the order saved with its setting), and a pair
// dragged from a rate list or a rate panel of the main window onto a docked
// chart or onto an order window.
#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

#include "RatePanelTestSupport.h"
#include "RatesTestSupport.h"
#include "core/Configuration.h"
#include "core/settings/OrderSettings.h"
#include "mainwindow/MainWindowFixture.h"
#include "mainwindow/api/ScreenRequests.h"
#include "platform/KeyedArchive.h"
#include "push/cache/CommonUtils.h"
#include "rates/MyAnimateBevelView.h"
#include "rates/MyCellView.h"
#include "rates/RateListViewCtr.h"
#include "rates/RatePairDrag.h"
#include "rates/RatePanelHeaderView.h"
#include "rates/RatePanelViewCell.h"
#include "rates/RatePanelViewCtr.h"
#include "rates/TableCustom.h"
#include "ui/kit/WindowOrder.h"

using namespace ratepaneltest;
using ratestest::RecordingRequests;

namespace {

// Delivers the event directly to the widget and returns when it has been handled, so its effect
// can be checked at once. A move has no button of its own, only held ones; a release names its
// button but no longer holds it.
void sendMouse(QWidget *to, QEvent::Type type, const QPoint &local, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, local, to->mapToGlobal(local), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(to, &event);
}

// A press on the cell's header (no control), a move to the global point
// and the release there, as the pointer does; during the move the state
// is checked by the callback.
void dragCell(MyCellView *cell, const QPoint &globalRelease, const std::function<void()> &whileDragging = {})
{
    const QPoint grab = cell->cell()->headerView()->geometry().center();
    sendMouse(cell, QEvent::MouseButtonPress, grab, Qt::LeftButton, Qt::LeftButton);
    // A release at the grab point sends no move at all: that is a plain press and release on the
    // header.
    if (cell->mapToGlobal(grab) != globalRelease)
        sendMouse(cell, QEvent::MouseMove, cell->mapFromGlobal(globalRelease), Qt::NoButton, Qt::LeftButton);
    // Called between the move and the release, since the drag state is gone again after the
    // release.
    if (whileDragging)
        whileDragging();
    // The local point is worked out again from the global one, because the cell may have moved
    // with the pointer since the press.
    sendMouse(cell, QEvent::MouseButtonRelease, cell->mapFromGlobal(globalRelease), Qt::LeftButton, Qt::NoButton);
}

// Lists the pairs in the order of the cell views. A cell without data gives an empty text, so the
// positions of the others do not shift.
QStringList textsOfCells(const RatePanelViewCtr &panel)
{
    QStringList out;
    for (MyCellView *cell : panel.cellViews())
        out << (cell->data() ? cell->data()->symbolText : QString());
    return out;
}

// The same reading from the panel's models. The views and the models are separate lists that have
// to agree after a drop.
QStringList textsOfModels(const RatePanelViewCtr &panel)
{
    QStringList out;
    for (const auto &model : panel.listOfCells())
        out << model->symbolText;
    return out;
}

// Reads the list that is kept with the setting. It also holds pairs that have no cell, so it can
// be longer than the two lists above.
QStringList codesOf(const RatePanelViewCtrSetting::PairList &pairs)
{
    QStringList out;
    for (const auto &pair : pairs)
        out << pair->symbolCode.value_or(QString());
    return out;
}

// Rectangles in the order of the views, so that two lists taken before and after a drop can be
// compared place by place.
QList<QRect> geometriesOf(const QList<MyCellView *> &cells)
{
    QList<QRect> out;
    for (MyCellView *cell : cells)
        out << cell->geometry();
    return out;
}

// The panel is declared last and so would be destroyed before the lookup, the cache and the
// recorder that it works with.
class RatePanelDragTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        OrderSettings::resetSharedInstanceForTesting();
        ratestest::loadTheme(0);
        windowOrder(); // the windows' order is known from their first showing
        // NZD/JPY is known to the lookup but gets no rate below, which makes it the pair without a
        // cell.
        for (const char *code : {"USDJPY", "EURJPY", "GBPJPY", "AUDJPY", "NZDJPY"})
            lookup.add(pairDto(QString::fromLatin1(code), QStringLiteral("3")));
        cache.setRates({rateRow("USDJPY", "110.120", "110.125"), rateRow("EURJPY", "130.120", "130.135"),
                        rateRow("GBPJPY", "150.120", "150.135"), rateRow("AUDJPY", "80.511", "80.522")});
    }
    void TearDown() override
    {
        // The panel goes first, while the shared settings it was built with are still there.
        panel.reset();
        OrderSettings::resetSharedInstanceForTesting();
    }
    // A panel of the pairs (a pair without a rate has no cell).
    RatePanelViewCtr &open(const QStringList &codes)
    {
        // Replaces the panel of the previous case, so each case starts with the pairs in their
        // first order.
        panel = std::make_unique<RatePanelViewCtr>();
        panel->setGeometry(60, 60, 608, 408);
        panel->show();
        // The drags use global positions, which are dependable only once the window is on the
        // screen. EXPECT is used because ASSERT cannot leave a function that returns a value.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(panel.get()));
        panel->activateWindow();
        RatePanelViewCtrSetting::PairList pairs;
        for (const QString &code : codes)
            pairs << pairRecord(code, QStringLiteral("3"));
        panel->finishSetVisibleCurrPairs(pairs, {});
        return *panel;
    }

    PairLookup lookup;
    RateCache cache;
    RecordingRequests requests;
    std::unique_ptr<RatePanelViewCtr> panel;
};

} // namespace

TEST_F(RatePanelDragTest, ADroppedCellTakesThePlaceOfTheCellUnderThePointerOrGoesBack)
{
    const QStringList start{"USD/JPY", "EUR/JPY", "GBP/JPY", "AUD/JPY"};
    enum Where { OnCell, OnItself, InAGap, Outside };
    struct Case
    {
        const char *name;
        int dragged;
        Where where;
        int target; // the cell under the release (OnCell)
        QStringList order;
    };
    // The dragged pair is taken out and put in at the place of the target. Dropping place 0 on
    // place 2 moves EUR/JPY and GBP/JPY one forward and leaves AUD/JPY alone; dropping place 2 on
    // place 1 moves only EUR/JPY back.
    const Case cases[] = {
        {"forward", 0, OnCell, 2, {"EUR/JPY", "GBP/JPY", "USD/JPY", "AUD/JPY"}},
        {"backward", 2, OnCell, 1, {"USD/JPY", "GBP/JPY", "EUR/JPY", "AUD/JPY"}},
        {"last onto first", 3, OnCell, 0, {"AUD/JPY", "USD/JPY", "EUR/JPY", "GBP/JPY"}},
        {"first onto last", 0, OnCell, 3, {"EUR/JPY", "GBP/JPY", "AUD/JPY", "USD/JPY"}},
        {"onto itself", 1, OnItself, -1, start},
        {"in a gap between cells", 1, InAGap, -1, start},
        {"outside the panel", 2, Outside, -1, start},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RatePanelViewCtr &p = open({"USDJPY", "EURJPY", "GBPJPY", "AUDJPY"});
        const QList<MyCellView *> cells = p.cellViews();
        ASSERT_EQ(cells.size(), 4);
        ASSERT_EQ(textsOfCells(p), start);
        // Taken before the drag: after the drop the cells in their new order must fill exactly
        // these rectangles.
        const QList<QRect> places = geometriesOf(cells);
        MyCellView *dragged = cells[c.dragged];
        QPoint release;
        switch (c.where) {
        case OnCell: release = cells[c.target]->mapToGlobal(cells[c.target]->rect().center()); break;
        // The same point that dragCell presses on, so this case runs without a move.
        case OnItself: release = dragged->mapToGlobal(dragged->cell()->headerView()->geometry().center()); break;
        case InAGap:
            // Between the first two cells of the top row.
            release = p.container()->mapToGlobal(
                QPoint((places[0].right() + places[1].left()) / 2, places[0].center().y()));
            break;
        // 80 pixels beyond the right edge, so no cell and no gap of the panel is under the
        // pointer.
        case Outside: release = p.mapToGlobal(QPoint(p.width() + 80, 40)); break;
        }
        RatePairDrag &dragWindow = RatePairDrag::dragWindowFor(RatePairDrag::RatePanel);
        dragCell(dragged, release, [&] {
            EXPECT_EQ(p.cellDragging(), dragged);
            // The id is the place the cell had when the drag began, not the one it is over.
            EXPECT_EQ(p.cellDraggingId(), c.dragged);
            // In front of the other cells, its copy floating at its corner.
            EXPECT_EQ(p.cellViews().last(), dragged);
            // An ASSERT in a lambda leaves only the lambda, so the release is still sent and the
            // drag does not stay open for the next case.
            ASSERT_TRUE(dragWindow.isVisible());
            EXPECT_EQ(dragWindow.window()->size(), dragged->size());
            EXPECT_EQ(dragWindow.window()->pos(), dragged->mapToGlobal(QPoint(0, 0)));
        });
        EXPECT_EQ(textsOfCells(p), c.order);
        EXPECT_EQ(textsOfModels(p), c.order);
        QStringList codes;
        // The setting holds codes, the cells show texts: "USD/JPY" has to become "USDJPY" before
        // the comparison.
        for (const QString &text : c.order)
            codes << QString(text).remove(QLatin1Char('/'));
        EXPECT_EQ(codesOf(p.setting()->listOfCurrencyPairs), codes);
        // Every cell snapped into its grid place.
        EXPECT_EQ(geometriesOf(p.cellViews()), places);
        EXPECT_EQ(p.cellDragging(), nullptr);
        EXPECT_EQ(p.cellDraggingId(), -1);
        EXPECT_FALSE(dragWindow.isVisible());
        // Moving cells within the panel, or letting go outside it with no target there, must not
        // offer the pair to another screen.
        EXPECT_TRUE(requests.drops.isEmpty());
    }
}

TEST_F(RatePanelDragTest, TheNewOrderIsSavedWithTheSettingAndAPairWithoutACellKeepsItsPlace)
{
    // NZD/JPY has no rate: no cell, but it stays in the panel's list.
    RatePanelViewCtr &p = open({"USDJPY", "EURJPY", "NZDJPY", "GBPJPY", "AUDJPY"});
    ASSERT_EQ(p.cellViews().size(), 4);
    // Five pairs but four cells, so the last cell, at place 3, is AUD/JPY.
    MyCellView *last = p.cellViews()[3];
    dragCell(p.cellViews()[0], last->mapToGlobal(last->rect().center()));
    // The cells now read EUR, GBP, AUD, USD. They fill places 0, 1, 3 and 4 of the list in that
    // order, while NZD/JPY stays at place 2.
    EXPECT_EQ(codesOf(p.setting()->listOfCurrencyPairs),
              (QStringList{"EURJPY", "GBPJPY", "NZDJPY", "AUDJPY", "USDJPY"}));
    // Nothing is written at the drop; the screen's setting carries the order.
    EXPECT_EQ(p.localSetting(), nullptr);
    // The local setting is made when the screen goes away; until then it is null, as checked
    // above.
    p.viewWillDisappear();
    ASSERT_TRUE(p.localSetting());
    // Writing and reading the archive shows that the new order is part of the stored data and not
    // just of the object in memory.
    const QByteArray data = platform::KeyedArchiver::archivedDataWithRootObject(*p.localSetting());
    const auto restored =
        std::dynamic_pointer_cast<RatePanelViewCtrSetting>(platform::KeyedUnarchiver::unarchiveObjectWithData(data));
    ASSERT_TRUE(restored);
    EXPECT_EQ(codesOf(restored->listOfCurrencyPairs),
              (QStringList{"EURJPY", "GBPJPY", "NZDJPY", "AUDJPY", "USDJPY"}));

    // A rate rebuild keeps the new order.
    p.refreshUI();
    EXPECT_EQ(textsOfCells(p), (QStringList{"EUR/JPY", "GBP/JPY", "AUD/JPY", "USD/JPY"}));
}

TEST_F(RatePanelDragTest, APressOnAControlOrASecondPressDuringADragStartsNothing)
{
    RatePanelViewCtr &p = open({"USDJPY", "EURJPY"});
    MyCellView *cell = p.cellViews()[0];
    // The bid view is a control of its own: a press there belongs to the price, not to the drag.
    const QPoint onBid = cell->cell()->bidView()->geometry().center();
    sendMouse(cell, QEvent::MouseButtonPress, onBid, Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(p.cellDragging(), nullptr);
    EXPECT_FALSE(RatePairDrag::dragWindowFor(RatePairDrag::RatePanel).isVisible());
    sendMouse(cell, QEvent::MouseButtonRelease, onBid, Qt::LeftButton, Qt::NoButton);
    // While the first cell is dragged, a press on the second starts nothing.
    MyCellView *other = p.cellViews()[1];
    // Pressed and not released, which keeps the first cell in its drag while the second one is
    // pressed.
    sendMouse(cell, QEvent::MouseButtonPress, cell->cell()->headerView()->geometry().center(), Qt::LeftButton,
              Qt::LeftButton);
    sendMouse(other, QEvent::MouseButtonPress, other->cell()->headerView()->geometry().center(), Qt::LeftButton,
              Qt::LeftButton);
    EXPECT_EQ(p.cellDragging(), cell);
    EXPECT_EQ(p.cellDraggingId(), 0);
    // Released where it was grabbed, so the drag ends with the cell back in its place and the
    // order unchanged.
    sendMouse(cell, QEvent::MouseButtonRelease, cell->cell()->headerView()->geometry().center(), Qt::LeftButton,
              Qt::NoButton);
    EXPECT_EQ(textsOfCells(p), (QStringList{"USD/JPY", "EUR/JPY"}));
    EXPECT_FALSE(RatePairDrag::dragWindowFor(RatePairDrag::RatePanel).isVisible());
}

// ---- Onto a chart or an order window of the main window ----

namespace {

// A chart screen as the drop sees it: it takes a dropped pair, writing it
// down where it is told.
class ChartScreen : public NSBaseViewController, public PairDropTarget
{
public:
    // The list belongs to the fixture and has to outlive the chart, which only keeps the pointer.
    explicit ChartScreen(QList<ratestest::Drop> *drops)
        : NSBaseViewController(QStringLiteral("ChartScreen")),
          m_drops(drops)
    {
    }
    bool isChartViewCtrl() const override { return true; }
    bool dropCurrencyPair(const QString &pair) override
    {
        // Records itself along with the pair, so a test can tell the chart from the order window
        // when both write into the same list.
        m_drops->append({this, pair});
        return true;
    }

private:
    QList<ratestest::Drop> *m_drops;
};

std::shared_ptr<MarketConditionDtos> listPairDto(const QString &code)
{
    return pairDto(code, QStringLiteral("3"));
}

// A pair as the user's list stores it, with the switch that decides whether it may be dropped.
std::shared_ptr<MarketCondition> stored(const QString &code, bool enable)
{
    auto pair = pairRecord(code, QStringLiteral("3"));
    pair->enable = enable;
    return pair;
}

// Gives both pairs a lot of 1, so the screens have a row for each without any saved lots.
struct Lots : PerPairLotSource
{
    QList<PerPairLotRow> perPairLotRows() const override
    {
        return {{QStringLiteral("USDJPY"), QStringLiteral("1")}, {QStringLiteral("GBPJPY"), QStringLiteral("1")}};
    }
};

class RatePairDropTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        OrderSettings::resetSharedInstanceForTesting();
        ratestest::loadTheme(0);
        windowOrder();
        // The source is a member of the fixture but is registered for the whole process, so
        // TearDown has to take it out before the member is gone.
        setPerPairLotSource(&lots);
        for (const char *code : {"USDJPY", "GBPJPY"})
            lookup.add(listPairDto(QString::fromLatin1(code)));
        // Both screens get the two pairs, and they get them before they are built further down.
        Configuration::getConfiguration().setRateListCurrencyPair({listPairDto("USDJPY"), listPairDto("GBPJPY")});
        Configuration::getConfiguration().setRatePanelCurrencyPair({listPairDto("USDJPY"), listPairDto("GBPJPY")});
        cache.setRates({rateRow("USDJPY", "110.120", "110.125"), rateRow("GBPJPY", "150.120", "150.135")});
        // GBP/JPY is switched off in the user's pair list.
        cache.cache.setSoftArrMarketConditionStoredForCalculating({stored("USDJPY", true), stored("GBPJPY", false)});

        main = std::make_unique<tabtest::MainWindowFixture>();
        // The main window answers the screen family; the chart and the order
        // window take the dropped pairs.
        setScreenRequests(&main->window.answers());
        chart = new ChartScreen(&drops);
        // The chart starts at x 700, right of the list, which ends at 650, and of the panel, which
        // ends at 608. Its centre is therefore not covered by either source.
        main->window.tabs().addChildScreen(chart, 0, tabtest::screenRecord(2, QRectF(700, 20, 450, 300)));
        list = new RateListViewCtr;
        main->window.tabs().addChildScreen(list, 0,
                                           tabtest::screenRecord(RateListViewCtr::kScreenType, QRectF(0, 0, 650, 250)));
        panel = new RatePanelViewCtr;
        main->window.tabs().addChildScreen(
            panel, 0, tabtest::screenRecord(RatePanelViewCtr::kScreenType, QRectF(0, 300, 608, 300)));
        // The screens appear through the event loop, and their positions are needed for the drags;
        // if they do not show, the test body is not run.
        ASSERT_TRUE(testsupport::waitFor([this] { return list->isVisible() && panel->isVisible(); }));
        // The order window, off the main window, in front of it.
        orderWindow.setGeometry(main->window.frameGeometry().right() + 40, 100, 300, 200);
        orderWindow.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&orderWindow));
        // Brought to the front, since the drop goes by which window lies under the pointer.
        orderWindow.activateWindow();
    }
    void TearDown() override
    {
        // The requests point at an object inside the main window, so they are cleared before the
        // window is destroyed.
        setScreenRequests(nullptr);
        QCoreApplication::processEvents();
        // processEvents alone does not carry out deleteLater here. The pending deletions are sent
        // by hand while the main window still exists.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        main.reset();
        setPerPairLotSource(nullptr);
        // The configuration is shared by the process; empty lists keep these pairs out of later
        // tests.
        Configuration::getConfiguration().setRateListCurrencyPair({});
        Configuration::getConfiguration().setRatePanelCurrencyPair({});
        OrderSettings::resetSharedInstanceForTesting();
    }

    // The pair's row dragged out of the rate list to the global point.
    void dragRow(const QString &text, const QPoint &globalRelease)
    {
        int row = -1;
        for (int r = 0; r < list->dataList().size(); ++r)
            if (list->dataList().at(r)->currpairText == text)
                row = r;
        // Without this check a missing pair would go on with row -1, and the press would land on
        // no row.
        ASSERT_GE(row, 0) << text.toStdString();
        TableCustom *table = list->idTableView();
        const int column = int(RateListViewCtr::columnIdentifiers().indexOf(QStringLiteral("currpairText")));
        QWidget *viewport = table->viewport();
        // The press goes on the column with the pair's name, in coordinates of the viewport, which
        // receives the mouse events of a table.
        const QPoint press = table->visualRect(table->model()->index(row, column)).center();
        sendMouse(viewport, QEvent::MouseButtonPress, press, Qt::LeftButton, Qt::LeftButton);
        const QPoint at = viewport->mapFromGlobal(globalRelease);
        // One move takes the pointer all the way to the target. The point may lie far outside the
        // viewport, as the widget pressed on keeps getting the events.
        sendMouse(viewport, QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
        sendMouse(viewport, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    }
    // The pair's cell dragged out of the rate panel to the global point.
    void dragPanelCell(const QString &text, const QPoint &globalRelease)
    {
        MyCellView *cell = nullptr;
        for (MyCellView *c : panel->cellViews())
            if (c->data() && c->data()->symbolText == text)
                cell = c;
        ASSERT_TRUE(cell) << text.toStdString();
        dragCell(cell, globalRelease);
    }

    using Drop = ratestest::Drop;
    PairLookup lookup;
    RateCache cache;
    Lots lots;
    std::unique_ptr<tabtest::MainWindowFixture> main;
    QList<Drop> drops;
    // Takes the address of drops, so drops has to be declared before it and is destroyed after it.
    ratestest::DropWindow orderWindow{&drops};
    ChartScreen *chart = nullptr;
    RateListViewCtr *list = nullptr;
    RatePanelViewCtr *panel = nullptr;
};

} // namespace

TEST_F(RatePairDropTest, APairFromEitherScreenReachesTheChartOrTheOrderWindowOnceWhenEnabled)
{
    enum Source { List, Panel };
    enum Target { Chart, OrderWindow };
    struct Case
    {
        Source source;
        Target target;
        QString pair;
        bool reaches; // GBP/JPY is not enabled in the user's list
    };
    // Both sources go with both targets, once for each pair. USD/JPY arrives four times; GBP/JPY,
    // switched off in SetUp, never does, although both screens show it.
    const Case cases[] = {
        {List, Chart, "USD/JPY", true},        {List, OrderWindow, "USD/JPY", true},
        {Panel, Chart, "USD/JPY", true},       {Panel, OrderWindow, "USD/JPY", true},
        {List, Chart, "GBP/JPY", false},       {List, OrderWindow, "GBP/JPY", false},
        {Panel, Chart, "GBP/JPY", false},      {Panel, OrderWindow, "GBP/JPY", false},
    };
    const QStringList listOrder{"USD/JPY", "GBP/JPY"};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << (c.source == List ? "list " : "panel ")
                                        << (c.target == Chart ? "to chart " : "to order window ")
                                        << c.pair.toStdString());
        drops.clear();
        // The chart lies inside the main window and is found through its own centre; the order
        // window is a window of its own, so its frame is already in global coordinates.
        const QPoint at = c.target == Chart ? chart->mapToGlobal(chart->rect().center())
                                            : orderWindow.frameGeometry().center();
        if (c.source == List)
            dragRow(c.pair, at);
        else
            dragPanelCell(c.pair, at);
        if (c.reaches) {
            // Exactly one entry: the pair must not be delivered twice or to both targets. The
            // assertion also guards the two reads of drops[0].
            ASSERT_EQ(drops.size(), 1);
            // The cast gives both branches a common type, as a ChartScreen pointer and a
            // DropWindow pointer have none of their own.
            EXPECT_EQ(drops[0].target, c.target == Chart ? static_cast<QWidget *>(chart) : &orderWindow);
            EXPECT_EQ(drops[0].pair, c.pair);
        } else {
            EXPECT_TRUE(drops.isEmpty());
        }
        // The screens keep their own order, and nothing floats.
        QStringList rows;
        for (const auto &row : list->dataList())
            rows << row->currpairText.value_or(QString());
        EXPECT_EQ(rows, listOrder);
        // A pair dragged out of the panel is not a reorder, so its cell has to return to its place
        // whether or not the pair was taken.
        EXPECT_EQ(textsOfCells(*panel), listOrder);
        EXPECT_FALSE(RatePairDrag::dragWindowFor(RatePairDrag::RateList).isVisible());
        EXPECT_FALSE(RatePairDrag::dragWindowFor(RatePairDrag::RatePanel).isVisible());
    }
}
