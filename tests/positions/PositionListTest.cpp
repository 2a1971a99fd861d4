// The position table and the positions-and-orders screen: the settlement
// windows each command opens with its close type (through a fake
// settlement family), what the selection enables, the filters, the
// one-click columns and lock controls that follow the order settings, the
// screen's order table following the selected positions, and the tick that
// makes only the rows in view, in the default order and sorted by a figure.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QMenu>
#include <QPrinter>
#include <QPushButton>
#include <QScopeGuard>
#include <QSplitter>
#include <QSet>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <algorithm>
#include <functional>
#include <optional>
#include <gtest/gtest.h>

#include "PositionsTestSupport.h"
#include "appearance/UiSettingsHooks.h"
#include "core/CodeTables.h"
#include "core/Notifications.h"
#include "core/LocalizedText.h"
#include "core/SettingInfo.h"
#include "core/settings/OrderListCtrlSetting.h"
#include "positions/positionlist/ButtonViewOneClickDotenOrder.h"
#include "positions/common/ListTableView.h"
#include "positions/orderlist/OrderListCtrl.h"
#include "positions/combined/PositionAndOrderListCtr.h"
#include "positions/positionlist/PositionListCtrl.h"
#include "platform/NotificationCenter.h"
#include "push/cache/DataProvider.h"
#include "support/FontSizeChoice.h"
#include "support/TextFit.h"
#include "support/Wait.h"
#include "ui/kit/ColumnBinding.h"
#include "ui/kit/KeyedSortFilterProxy.h"
#include "ui/kit/ListPrinter.h"
#include "ui/kit/WrappingBar.h"
#include "ui/theme/ThemeUtils.h"
#include "ui/widgets/ButtonView.h"
#include "ui/widgets/TableCustomForRightClick.h"

using namespace positionstest;

namespace {

std::shared_ptr<PositionSearchDtos> pos(const char *id, const char *pair, const char *side, Fields more = {})
{
    QJsonObject o{
        {QStringLiteral("positionId"), QLatin1String(id)},    {QStringLiteral("symbolCode"), QLatin1String(pair)},
        {QStringLiteral("side"), QLatin1String(side)},        {QStringLiteral("exitPossibleQty"), QStringLiteral("2")},
        {QStringLiteral("positionQty"), QStringLiteral("2")}, {QStringLiteral("execPrice"), QStringLiteral("150.000")}};
    for (const auto &[k, v] : more)
        o.insert(QLatin1String(k), QString::fromUtf8(v));
    return std::make_shared<PositionSearchDtos>(PositionSearchDtos::fromJson(o));
}

// The content table shows a whole row.
bool rowShows(const ListTableView *table)
{
    const TableCustomForRightClick *content = table->contentTable();
    return content->model()->rowCount() > 0 && content->viewport()->height() >= content->rowHeight(0);
}

class PositionListTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        setDataProvider(&cache);
        cache.setSoftArrMarketConditionServerForCalculating(pairs.list());
        cache.setSoftArrPositionListForCalculating({pos("1", "1", "1"), pos("2", "1", "1"), pos("3", "9", "2"),
                                                    pos("4", "1", "2", {{"positionLockStatus", "1"}})});
        setOperation([](OrderOperationSettings &o) {
            o.oneClick = true;
            o.oneClickDotenOrder = true;
            o.positionLock = true;
            o.swapPointTransfer = true;
        });
        list.ensureLoaded();
    }
    void TearDown() override { setDataProvider(nullptr); }

    // Selects the rows of the position ids.
    void select(const QStringList &ids)
    {
        QList<int> rows;
        const auto shown = list.dataList();
        for (int r = 0; r < shown.size(); ++r)
            if (ids.contains(shown.at(r)->positionId))
                rows.append(r);
        list.listTable()->selectRows(rows);
    }

    Pairs pairs;
    DataProvider cache;
    FakeSettlement settlement;
    FakeAccount account;
    PositionListCtrl list;
};

} // namespace

TEST_F(PositionListTest, EveryCloseTypeOpensTheSettlementWindowWithThatType)
{
    select({QStringLiteral("2")});
    // The pull-down's items 1 to 12, the right-click menu's 12 items, and
    // the settle button (0).
    for (int type = 1; type <= 12; ++type) {
        settlement.calls.clear();
        list.controls().closeOrderMenu->actions().at(type - 1)->trigger();
        list.controls().mainMenu->actions().at(type - 1)->trigger();
        EXPECT_EQ(settlement.calls,
                  (QStringList{QStringLiteral("close %1 2").arg(type), QStringLiteral("close %1 2").arg(type)}))
            << "close type " << type;
    }
    settlement.calls.clear();
    list.controls().closeOrderButton->click();
    list.doubleClickTableView(0);
    EXPECT_EQ(settlement.calls, (QStringList{"close 0 2", "close 0 2"}));
    // Package settlement of one position with each type, from the list.
    for (int type = 1; type <= 12; ++type) {
        settlement.calls.clear();
        list.controls().packageCloseOrderMenu->actions().at(type - 1)->trigger();
        list.controls().subMenu->actions().at(type - 1)->trigger();
        EXPECT_EQ(settlement.calls,
                  (QStringList{QStringLiteral("package 1 1 2 %1 norate list").arg(type),
                               QStringLiteral("package 1 1 2 %1 norate list").arg(type)}));
    }
}

TEST_F(PositionListTest, SeveralPositionsSettleTogetherAndThePackageNeedsOnePairAndSide)
{
    const auto enabled = [&] {
        return QStringLiteral("close %1 package %2 lock %3 swap %4 market %5 others %6 packageItem %7")
            .arg(list.controls().closeOrderButton->isEnabled())
            .arg(list.controls().packageCloseOrderButton->isEnabled())
            .arg(list.controls().positionLockButton->isEnabled())
            .arg(list.controls().swapPointTransferButton->isEnabled())
            .arg(list.controls().closeOrderMenu->actions().at(0)->isEnabled())
            .arg(list.controls().closeOrderMenu->actions().at(1)->isEnabled())
            .arg(list.controls().mainMenu->actions().last()->isEnabled());
    };
    select({});
    EXPECT_EQ(enabled(), QStringLiteral("close 0 package 0 lock 0 swap 0 market 0 others 0 packageItem 0"));
    select({QStringLiteral("1"), QStringLiteral("2")});
    EXPECT_EQ(enabled(), QStringLiteral("close 1 package 1 lock 1 swap 1 market 1 others 0 packageItem 1"));
    EXPECT_TRUE(list.listTable()->checkboxAll()->isChecked());
    // Several positions: the settle-several window with all of them.
    list.controls().closeOrderButton->click();
    list.controls().closeOrderMenu->actions().at(0)->trigger(); // market: the only type offered, not passed on
    list.controls().packageCloseOrderButton->click();
    ASSERT_EQ(settlement.calls, (QStringList{"several 2,1 1", "several 2,1 1", "package 1 1 2,1 0 norate list"}));
    select({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    EXPECT_EQ(enabled(), QStringLiteral("close 1 package 0 lock 1 swap 1 market 1 others 0 packageItem 0"));
    list.SwapPointTransferButton();
    EXPECT_EQ(account.calls, QStringList{QStringLiteral("swap 3 1 1 1")});
    list.allCloseOrderButton();
    EXPECT_EQ(settlement.calls.last(), QStringLiteral("all"));
}

TEST_F(PositionListTest, FiltersLeaveTheCsvButtonOnlyWithRowsAndTheFileHoldsEveryPosition)
{
    const auto ids = [&] {
        QStringList out;
        for (const auto &row : list.dataList())
            out.append(row->positionId);
        return out;
    };
    QComboBox *pairFilter = list.controls().currencyPairPopUpButton;
    QComboBox *sideFilter = list.controls().sellBuyPopUpButton;
    pairFilter->setCurrentIndex(pairFilter->findText(QStringLiteral("USD/JPY")));
    sideFilter->setCurrentIndex(sideFilter->findText(textOrEmpty(sideText(QStringLiteral("2")))));
    list.filterChanged();
    EXPECT_EQ(ids(), QStringList{QStringLiteral("4")});
    EXPECT_TRUE(list.controls().csvOutPutButton->isEnabled());
    EXPECT_EQ(list.csvRows().size(), 5) << "the header and every position";
    pairFilter->setCurrentIndex(pairFilter->findText(QStringLiteral("EUR/USD")));
    sideFilter->setCurrentIndex(sideFilter->findText(textOrEmpty(sideText(QStringLiteral("1")))));
    list.filterChanged();
    EXPECT_TRUE(ids().isEmpty());
    EXPECT_FALSE(list.controls().csvOutPutButton->isEnabled());
    // The pair of the filter leaves: the filter shows every position again.
    sideFilter->setCurrentIndex(0);
    cache.setSoftArrPositionListForCalculating({pos("1", "1", "1")});
    list.refreshUI();
    EXPECT_EQ(pairFilter->currentIndex(), 0);
    EXPECT_EQ(ids(), QStringList{QStringLiteral("1")});
}

TEST_F(PositionListTest, OneClickColumnsAndLockControlsFollowTheOrderSettings)
{
    ListTableView *table = list.listTable();
    const auto columns = [&] {
        return QStringLiteral("toggle %1 close %2 reverse %3 lock %4 swap %5")
            .arg(!list.controls().hidedButton->isHidden())
            .arg(!table->isLeftColumnHidden(PositionListCtrl::kButtonColumn))
            .arg(!table->isLeftColumnHidden(PositionListCtrl::kButtonColumnOneClickDotenOrder))
            .arg(!list.controls().positionLockButton->isHidden())
            .arg(!list.controls().swapPointTransferButton->isHidden());
    };
    // Loaded: the columns hidden until the toggle shows them.
    EXPECT_EQ(columns(), QStringLiteral("toggle 1 close 0 reverse 0 lock 1 swap 1"));
    const int narrow = table->leftTableWidth();
    list.hidedButton();
    EXPECT_EQ(columns(), QStringLiteral("toggle 1 close 1 reverse 1 lock 1 swap 1"));
    EXPECT_EQ(table->leftTableWidth(), narrow + 2 * PositionListCtrl::kButtonColumnWidth);
    // Only one-click close wanted: the reverse column goes.
    setOperation([](OrderOperationSettings &o) { o.oneClickDotenOrder = false; });
    list.updateScreenLayout();
    EXPECT_EQ(columns(), QStringLiteral("toggle 1 close 1 reverse 0 lock 1 swap 1"));
    // Neither, no lock: toggle and columns gone; swap transfer off.
    setOperation([](OrderOperationSettings &o) {
        o.oneClick = false;
        o.positionLock = false;
        o.swapPointTransfer = false;
    });
    list.updateScreenLayout();
    list.onChangeSetting();
    EXPECT_EQ(columns(), QStringLiteral("toggle 0 close 0 reverse 0 lock 0 swap 0"));
    // Back on: the toggle shows, the columns stay hidden.
    setOperation([](OrderOperationSettings &o) { o.oneClick = true; });
    list.updateScreenLayout();
    EXPECT_EQ(columns(), QStringLiteral("toggle 1 close 0 reverse 0 lock 0 swap 0"));
}

TEST_F(PositionListTest, RowButtonsTakeTheirRowsAndLockedPositionsKeepThemOff)
{
    list.resize(900, 300);
    list.show();
    list.hidedButton();
    ASSERT_TRUE(
        testsupport::waitFor([&] { return !list.listTable()->rowViews(PositionListCtrl::kButtonColumn).isEmpty(); }));
    const auto buttons = [&] {
        QStringList out;
        for (QWidget *w : list.listTable()->rowViews(PositionListCtrl::kButtonColumnOneClickDotenOrder)) {
            auto *b = qobject_cast<ButtonViewOneClickDotenOrder *>(w);
            out.append(QStringLiteral("%1:%2:%3")
                           .arg(b->rowNumber())
                           .arg(list.dataList().at(b->rowNumber())->positionId)
                           .arg(b->button()->isEnabled()));
        }
        return out;
    };
    // Newest position first; the locked one's button off.
    EXPECT_EQ(buttons(), (QStringList{"0:4:0", "1:3:1", "2:2:1", "3:1:1"}));
    // Re-sorted, each view keeps its row and takes that row's position.
    list.listTable()->columns()->sortBy(QStringLiteral("positionId"), 0);
    ASSERT_EQ(buttons(), (QStringList{"0:1:1", "1:2:1", "2:3:1", "3:4:0"}));
    // Unlocked by a push: the button comes back.
    list.updateListInScreen(push::PositionList{pos("4", "1", "2", {{"positionLockStatus", "2"}})});
    EXPECT_EQ(buttons().last(), QStringLiteral("3:4:1"));
    // A shorter list leaves the surplus views hidden.
    cache.setSoftArrPositionListForCalculating({pos("1", "1", "1")});
    list.refreshUI();
    EXPECT_EQ(buttons(), QStringList{QStringLiteral("0:1:1")});
}

TEST_F(PositionListTest, TheScreensOrderTableFollowsTheSelectedPositionsAndTheDividerIsKept)
{
    cache.setSoftArrOrderListForCalculating(
        {order({{"orderId", "7"},
                {"orderSubId", "1"},
                {"positionId", "2"},
                {"orderType", "2"},
                {"orderPrice", "151.000"}}),
         order({{"orderId", "8"}, {"orderSubId", "1"}, {"positionId", "3"}, {"orderType", "13"}})});
    PositionAndOrderListCtr screen;
    screen.resize(800, 400);
    screen.show();
    ASSERT_TRUE(screen.isLoaded());
    PositionListCtrl *positions = screen.positionList();
    const auto shownOrders = [&] {
        QStringList out;
        for (const auto &row : screen.orderList()->dataList())
            out.append(row->orderId);
        return out;
    };
    EXPECT_TRUE(shownOrders().isEmpty());
    QList<int> rows;
    const auto shown = positions->dataList();
    for (int r = 0; r < shown.size(); ++r)
        if (shown.at(r)->positionId == u"2" || shown.at(r)->positionId == u"3")
            rows.append(r);
    positions->listTable()->selectRows(rows);
    EXPECT_EQ(shownOrders(), (QStringList{"8", "7"}));
    // The limit order's price in its position's row; the loss cut asked of
    // the order table.
    for (const auto &row : positions->dataList()) {
        if (row->positionId == u"2") {
            EXPECT_EQ(PositionListModel::plainText(row->settleLimitString), QStringLiteral("151.000"));
        }
    }
    const int lossCutColumn = int(positions->listTable()->columns()->identifiers().indexOf(QStringLiteral("lossCut")));
    const int row3 = positions->listTable()->rowOfSourceRow(positions->model()->rowOfKey(QStringLiteral("3")));
    EXPECT_FALSE(positions->listTable()->proxy()->index(row3, lossCutColumn).data().toString().isEmpty());

    // The divider: moved, saved as its share, applied again at the same height.
    screen.setDividerRatio(0.3);
    screen.saveLocalSetting();
    const auto saved = std::dynamic_pointer_cast<OrderListCtrlSetting>(screen.localSetting());
    ASSERT_TRUE(saved);
    EXPECT_NEAR(saved->heightRatio, 0.3, 0.01);
    EXPECT_EQ(saved->heightSplitView, screen.splitView()->height());
    ASSERT_TRUE(saved->positionlistTableSetting);
    ASSERT_TRUE(saved->orderlistTableSetting);
    PositionAndOrderListCtr again;
    again.setLocalSetting(saved);
    again.resize(800, 400);
    again.show();
    ASSERT_TRUE(testsupport::waitFor([&] { return again.acceptCreateAndSaveHeightSetting(); }));
    EXPECT_NEAR(double(again.splitView()->sizes().first()) / again.splitView()->height(), 0.3, 0.02);
    // Saved at another height, the place waits: a save writes it back unchanged.
    PositionAndOrderListCtr other;
    other.setLocalSetting(saved);
    other.resize(800, 300);
    other.show();
    other.saveLocalSetting();
    const auto kept = std::dynamic_pointer_cast<OrderListCtrlSetting>(other.localSetting());
    EXPECT_EQ(kept->heightSplitView, saved->heightSplitView);
    EXPECT_EQ(kept->heightRatio, saved->heightRatio);
    EXPECT_FALSE(other.acceptCreateAndSaveHeightSetting());
    // The print: both tables on one image, the position table on top.
    const QImage image = screen.printImage();
    EXPECT_FALSE(image.isNull());
    EXPECT_GT(image.height(), positions->getCaptureImage().height() + screen.orderList()->getCaptureImage().height());
}

// The screen as the standard layout's frame holds it in a 1024 x 768 window
// (at least the height the screen asks for, which the frame fit gives it):
// the layout's own divider gives the position table a row at every font
// size, and the order table a row or its bar alone (no part of its list);
// it saves as none. A place the user chose stays through a font change.
TEST_F(PositionListTest, TheLayoutsDividerGivesThePositionTableARowAtEveryFontSize)
{
    testsupport::FontSizeChoice fontSize;
    PositionAndOrderListCtr screen;
    screen.resize(563, 193);
    screen.show();
    ASSERT_TRUE(screen.isLoaded());
    const auto chooseFontSize = [&](int chosen) {
        fontSize.choose(chosen);
        screen.resize(563, std::max(193, screen.heightForOneRow()));
    };
    for (int size : {1, 4, 0, 3}) {
        SCOPED_TRACE(size);
        chooseFontSize(size);
        EXPECT_TRUE(screen.holdsLayoutDivider());
        EXPECT_TRUE(testsupport::waitFor([&] { return rowShows(screen.positionList()->listTable()); }));
        const ListTableView *orders = screen.orderList()->listTable();
        EXPECT_TRUE(orders->height() == 0 || orders->contentTable()->viewport()->height() >= tableRowHeight())
            << orders->height();
        screen.saveLocalSetting();
        const auto setting = std::dynamic_pointer_cast<OrderListCtrlSetting>(screen.localSetting());
        ASSERT_TRUE(setting);
        EXPECT_EQ(setting->heightRatio, -1);
        EXPECT_EQ(setting->heightSplitView, -1);
    }
    screen.setDividerRatio(0.3);
    chooseFontSize(1);
    EXPECT_FALSE(screen.holdsLayoutDivider());
    EXPECT_NEAR(double(screen.splitView()->sizes().first()) / screen.splitView()->height(), 0.3, 0.02);
}

// The print item prints both tables as one job named after the screen, in
// either language: the name a print to a file proposes (<name>.pdf), as
// every other list's job takes its title.
TEST_F(PositionListTest, ThePrintJobIsNamedAfterTheScreen)
{
    SettingInfo *store = SettingInfo::getSettingInfo();
    const int language = store->languageType();
    const auto restore = qScopeGuard([&] {
        store->setLanguageType(language);
        setPrintPanelForTesting(nullptr);
    });
    for (int shown : {0, 1}) {
        SCOPED_TRACE(shown == 1 ? "English" : "Japanese");
        store->setLanguageType(shown);
        PositionAndOrderListCtr screen;
        screen.resize(800, 400);
        screen.show();
        ASSERT_TRUE(screen.isLoaded());
        std::optional<QString> proposed;
        setPrintPanelForTesting([&](QPrinter &printer, const std::function<void(QPrinter &)> &) {
            proposed = printer.docName();
            return false;
        });
        screen.gearMenuItem1()->trigger();
        ASSERT_TRUE(proposed) << "the print panel came";
        EXPECT_EQ(*proposed, localizedString(QStringLiteral("PLS_ScreenTitle_PositionListScreen")));
        EXPECT_NE(*proposed, localizedString(QStringLiteral("PRINT_Default_Document_Name")));
    }
}

// The bar wraps onto a second row when a control the order settings show
// (the one-click toggle, the lock buttons, the swap transfer button) comes
// into a screen just wide enough for the bar without it, as the settings
// window tells it (the screens laid out anew, then the settings' notice):
// the layout's own divider follows, and the position table keeps its row.
TEST_F(PositionListTest, TheLayoutsDividerFollowsTheBarOntoASecondRow)
{
    struct Case
    {
        const char *name;
        void (*set)(OrderOperationSettings &, bool on);
    };
    const Case cases[] = {
        {"one-click",
         [](OrderOperationSettings &o, bool on) {
             o.oneClick = on;
             o.oneClickDotenOrder = on;
         }},
        {"position lock", [](OrderOperationSettings &o, bool on) { o.positionLock = on; }},
        {"swap transfer", [](OrderOperationSettings &o, bool on) { o.swapPointTransfer = on; }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto turn = [&](PositionAndOrderListCtr &screen, bool on) {
            setOperation([&](OrderOperationSettings &o) { c.set(o, on); });
            screen.updateScreenLayout();
            platform::NotificationCenter::defaultCenter().postNotificationName(
                NOTIFICATION_CHANGE_ORDER_OPERATION_SETTING);
        };
        PositionAndOrderListCtr screen;
        screen.resize(1600, 400);
        screen.show();
        ASSERT_TRUE(screen.isLoaded());
        PositionListCtrl *positions = screen.positionList();
        const QWidget *bar = positions->controls().topView;
        // Just wide enough for the bar on one row without the control...
        turn(screen, false);
        const int oneRowHeight = WrappingBar::heightOf(bar, 10000);
        int oneRow = bar->sizeHint().width();
        while (WrappingBar::heightOf(bar, oneRow) > oneRowHeight)
            ++oneRow;
        const int width = screen.width() - positions->width() + oneRow;
        screen.resize(width, 400);
        ASSERT_TRUE(
            testsupport::waitFor([&] { return positions->width() == oneRow && bar->height() == oneRowHeight; }));
        // ...at the height that shows a row of each table with it shown...
        turn(screen, true);
        ASSERT_TRUE(testsupport::waitFor([&] { return bar->height() > oneRowHeight; }));
        const int least = screen.heightForOneRowEach();
        turn(screen, false);
        screen.resize(width, least);
        ASSERT_TRUE(testsupport::waitFor([&] { return bar->height() == oneRowHeight; }));
        ASSERT_TRUE(testsupport::waitFor([&] { return rowShows(positions->listTable()); }));
        // ...it shows again and takes the bar onto a second row.
        turn(screen, true);
        ASSERT_TRUE(testsupport::waitFor([&] { return bar->height() > oneRowHeight; }));
        EXPECT_TRUE(screen.holdsLayoutDivider());
        EXPECT_TRUE(testsupport::waitFor([&] { return rowShows(positions->listTable()); }));
    }
}

// The one-click settle and reverse buttons of the rows show their texts
// whole at every font size: their columns widen with the font, never
// narrower than the width they were given.
TEST_F(PositionListTest, TheOneClickColumnsTakeTheirButtonsTextsAtEveryFontSize)
{
    testsupport::FontSizeChoice fontSize;
    list.resize(900, 300);
    list.show();
    list.hidedButton();
    ListTableView *table = list.listTable();
    const auto rowButtonsCut = [&] {
        QStringList out;
        for (const QString &column :
             {PositionListCtrl::kButtonColumn, PositionListCtrl::kButtonColumnOneClickDotenOrder})
            for (QWidget *view : table->rowViews(column))
                out.append(testsupport::describeClippedTexts(testsupport::clippedTexts(view)));
        out.removeAll(QString());
        return out.join(u'\n');
    };
    for (int size : {4, 0, 1}) {
        SCOPED_TRACE(size);
        fontSize.choose(size);
        ASSERT_TRUE(testsupport::waitFor([&] { return !table->rowViews(PositionListCtrl::kButtonColumn).isEmpty(); }));
        EXPECT_EQ(rowButtonsCut(), QString());
        EXPECT_GE(table->leftColumnWidth(PositionListCtrl::kButtonColumn), PositionListCtrl::kButtonColumnWidth);
    }
}

// A list too narrow for its columns shows the content table's horizontal
// scroll bar under its rows: the left table ends with those rows, so no
// row's tick box or one-click buttons show beside the scroll bar (a settle
// button for a position whose number and pair cannot be seen), however much
// of a row the height leaves.
TEST_F(PositionListTest, RowButtonsShowOnlyWhereTheirRowsShow)
{
    list.resize(420, 300);
    list.show();
    list.hidedButton();
    ListTableView *table = list.listTable();
    const QWidget *rows = table->contentTable()->viewport();
    const QWidget *left = table->checkboxTable()->viewport();
    const QScrollBar *scroller = table->contentTable()->horizontalScrollBar();
    // How far the left table's rows reach below the content table's.
    const auto reachBelow = [&] {
        return left->mapTo(table, QPoint(0, left->height())).y() - rows->mapTo(table, QPoint(0, rows->height())).y();
    };
    const int rowHeight = table->contentTable()->rowHeight(0);
    for (int part : {0, 1, 2, 3}) {
        SCOPED_TRACE(part);
        list.resize(420, list.heightForOneRow() + part * rowHeight / 2);
        EXPECT_TRUE(testsupport::waitFor([&] {
            return scroller->isVisible() && !table->rowViews(PositionListCtrl::kButtonColumn).isEmpty()
                && reachBelow() == 0;
        })) << reachBelow();
    }
}

TEST_F(PositionListTest, TheCheckColumnKeepsItsWidthAndTheHeaderBoxSitsOverTheRowsBoxes)
{
    list.resize(600, 200);
    list.show();
    ListTableView *table = list.listTable();
    const auto leftTables = table->findChildren<QTableView *>();
    QTableView *left = nullptr;
    for (QTableView *view : leftTables)
        if (view->property("tag").toInt() == ListTableView::kCheckboxTableTag)
            left = view;
    ASSERT_TRUE(left);
    QHeaderView *header = left->horizontalHeader();
    int shown = -1;
    for (int c = 0; c < header->count(); ++c)
        if (!header->isSectionHidden(c))
            shown = c;
    ASSERT_GE(shown, 0);
    // The one left column shown is the check column, as wide as the table.
    EXPECT_EQ(header->sectionSize(shown), table->leftTableWidth());
    EXPECT_EQ(left->width(), table->leftTableWidth());
    // The box for all rows lies within the left table, centred on the column.
    const QRect box = table->checkboxAll()->geometry();
    EXPECT_TRUE(table->checkboxAll()->isVisibleTo(table));
    EXPECT_LE(box.right(), left->geometry().right());
    EXPECT_LE(std::abs(box.center().x() - header->sectionViewportPosition(shown) - header->sectionSize(shown) / 2), 1);
}

namespace {

// The positions 1..n of USD/JPY, the profit of each made by `profit`.
PositionListCtrl::PositionRecords valued(int n, const std::function<int(int)> &profit)
{
    PositionListCtrl::PositionRecords out;
    for (int i = 1; i <= n; ++i) {
        const QByteArray id = QByteArray::number(i), yen = QByteArray::number(profit(i));
        out.append(pos(id.constData(), "1", "1",
                       {{"unfixedYenProfitLoss", yen.constData()},
                        {"totalProfitLoss", yen.constData()},
                        {"evaluationPrice", "150.100"}}));
    }
    return out;
}

// A newer record of each position with other figures (the rest shared, as
// the calculation writes them).
PositionListCtrl::PositionRecords revalued(const PositionListCtrl::PositionRecords &records,
                                           const std::function<int(int)> &profit)
{
    PositionListCtrl::PositionRecords out;
    for (const auto &r : records) {
        auto next = std::make_shared<PositionSearchDtos>(*r);
        next->unfixedYenProfitLoss = QString::number(profit(next->positionId->toInt()));
        next->totalProfitLoss = next->unfixedYenProfitLoss;
        next->evaluationPrice = QStringLiteral("150.200");
        out.append(next);
    }
    return out;
}

} // namespace

// A tick of new figures for every one of many positions makes and tells
// only the rows in view; every other row is of the tick's record whenever
// it is read (cells, rows, the CSV, a sort by a figure), and a change the
// sort reads is told at once.
TEST(PositionListTickTest, OnlyTheRowsInViewAreMadeAndToldTheOthersWhenRead)
{
    Pairs pairs;
    DataProvider cache;
    setDataProvider(&cache);
    FakeSettlement settlement;
    FakeAccount account;
    {
        PositionListCtrl list;
        list.ensureLoaded();
        list.resize(900, 260);
        list.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
        constexpr int kPositions = 80;
        const auto first = valued(kPositions, [](int i) { return i; });
        list.refreshWith(first, {});
        const QStringList columns = PositionListCtrl::contentColumns();
        const int profit = int(columns.indexOf(QStringLiteral("unfixedYenProfitLoss")));
        KeyedSortFilterProxy *proxy = list.listTable()->proxy();
        auto *table = list.listTable()->contentTable();
        // The rows in view (model rows), as the table shows them now.
        const auto inView = [&] {
            QSet<int> rows;
            const int top = table->rowAt(0);
            int bottom = table->rowAt(table->viewport()->height() - 1);
            if (bottom < 0)
                bottom = proxy->rowCount() - 1;
            for (int r = top; r >= 0 && r <= bottom; ++r)
                rows.insert(list.listTable()->sourceRow(r));
            return rows;
        };
        const QSet<int> shown = inView();
        ASSERT_FALSE(shown.isEmpty());
        ASSERT_LT(shown.size(), kPositions / 2);

        QSet<int> told;
        QObject::connect(list.model(), &QAbstractItemModel::dataChanged,
                         [&](const QModelIndex &a, const QModelIndex &b) {
                             for (int r = a.row(); r <= b.row(); ++r)
                                 told.insert(r);
                         });
        const auto second = revalued(first, [](int i) { return -i; });
        list.refreshWith(second, {});
        EXPECT_EQ(told, shown);
        EXPECT_TRUE(list.model()->hasOutOfDateRows());

        // Read, every row is the tick's: its cells, rowAt, the rows, the CSV.
        for (int r = 0; r < kPositions; ++r) {
            const QModelIndex at = list.model()->index(r, profit);
            EXPECT_EQ(at.data(KeyedSortFilterProxy::SortKeyRole).toDouble(), -(r + 1)) << r;
        }
        EXPECT_EQ(list.model()->rowAt(kPositions - 1)->record, second.last());
        for (const auto &row : list.dataListOrigin())
            EXPECT_EQ(row->unfixedYenProfitLoss, QString::number(-row->positionId.toInt()));
        const QList<QStringList> csv = list.csvRows();
        ASSERT_EQ(csv.size(), kPositions + 1);
        EXPECT_EQ(csv.last().at(7), u"-1") << "the default order is by id, newest first";

        // A pushed position replaces its row; the rows left out of date by
        // a tick are still made of that tick's records.
        const auto moved = revalued(first, [](int i) { return 3 * i; });
        list.refreshWith(moved, {});
        ASSERT_TRUE(list.model()->hasOutOfDateRows());
        auto pushed = std::make_shared<PositionSearchDtos>(*moved.at(60));
        pushed->unfixedYenProfitLoss = QStringLiteral("777");
        list.updateListInScreen(push::PositionList{pushed});
        EXPECT_EQ(list.model()->rowAt(60)->record, pushed);
        EXPECT_EQ(list.model()->rowAt(61)->unfixedYenProfitLoss, u"186");

        // Scrolled to the end, a tick tells the rows in view there.
        table->scrollToBottom();
        told.clear();
        const auto third = revalued(second, [](int i) { return 1000 + i; });
        list.refreshWith(third, {});
        EXPECT_EQ(told, inView());
        EXPECT_FALSE(told.intersects(shown));

        // Sorted by a figure, every row is sorted by the tick's figures and
        // only the rows in view in the new order are made and told.
        const auto fourth = revalued(third, [](int i) { return i % 2 ? i : -i; });
        list.refreshWith(fourth, {});
        proxy->sortBy(profit, KeyedSortFilterProxy::Descending);
        EXPECT_EQ(list.dataList().first()->positionId, QString::number(kPositions - 1));
        const auto fifth = revalued(fourth, [](int i) { return i == 2 ? 5000 : i; });
        told.clear();
        list.refreshWith(fifth, {});
        EXPECT_TRUE(list.model()->hasOutOfDateRows());
        for (const int r : inView())
            EXPECT_FALSE(list.model()->isOutOfDate(r)) << r;
        EXPECT_EQ(list.model()->rowAt(1)->record, fifth.at(1));
        EXPECT_EQ(list.dataList().first()->positionId, u"2");

        // Sorted by the lots, a new lot of a row out of view moves it at the
        // tick.
        proxy->sortBy(int(columns.indexOf(QStringLiteral("exitPossibleQty"))), KeyedSortFilterProxy::Descending);
        list.refreshWith(revalued(fifth, [](int i) { return -i; }), {});
        ASSERT_TRUE(list.model()->hasOutOfDateRows());
        auto lots = revalued(fifth, [](int i) { return i; });
        auto more = std::make_shared<PositionSearchDtos>(*lots.at(40));
        more->exitPossibleQty = QStringLiteral("7");
        lots[40] = more;
        list.refreshWith(lots, {});
        EXPECT_EQ(list.dataList().first()->positionId, u"41");
    }
    setDataProvider(nullptr);
}

namespace {

// The positions 1..n of USD/JPY, each with the figures of `figures` (one
// text a position: its yen and total profit, pips and evaluation price).
PositionListCtrl::PositionRecords withFigures(const std::vector<const char *> &figures)
{
    PositionListCtrl::PositionRecords out;
    for (size_t i = 0; i < figures.size(); ++i) {
        const QByteArray id = QByteArray::number(qulonglong(i + 1));
        out.append(pos(id.constData(), "1", "1",
                       {{"unfixedYenProfitLoss", figures[i]},
                        {"totalProfitLoss", figures[i]},
                        {"pipProfitLoss", figures[i]},
                        {"evaluationPrice", figures[i]}}));
    }
    return out;
}

// Newer records of the positions (the other texts shared, as the
// calculation writes them) with the figures of `figures`.
PositionListCtrl::PositionRecords refigured(const PositionListCtrl::PositionRecords &records,
                                            const std::vector<const char *> &figures)
{
    PositionListCtrl::PositionRecords out;
    for (qsizetype i = 0; i < records.size(); ++i) {
        auto next = std::make_shared<PositionSearchDtos>(*records.at(i));
        const QString figure = QString::fromUtf8(figures[size_t(i)]);
        next->unfixedYenProfitLoss = figure;
        next->totalProfitLoss = figure;
        next->pipProfitLoss = figure;
        next->evaluationPrice = figure;
        out.append(next);
    }
    return out;
}

QStringList shownIds(const PositionListCtrl &list)
{
    QStringList ids;
    for (const auto &row : list.dataList())
        ids.append(row->positionId);
    return ids;
}

// The order a sort by the column's sortKey gives the rows (rows without a
// value last, then the ids newest first, then the list's order), from rows
// made afresh of the records.
QStringList referenceOrder(const PositionListCtrl::PositionRecords &records, const QString &column, bool ascending)
{
    PositionListCtrl::Rows rows = PositionListCtrl::buildRows(records, {});
    std::stable_sort(rows.begin(), rows.end(), [&](const auto &a, const auto &b) {
        const QVariant x = a->sortKey(column), y = b->sortKey(column);
        const bool xAbsent = KeyedSortFilterProxy::isAbsentKey(x), yAbsent = KeyedSortFilterProxy::isAbsentKey(y);
        if (xAbsent != yAbsent)
            return yAbsent;
        if (!xAbsent && x.toDouble() != y.toDouble())
            return ascending == (x.toDouble() < y.toDouble());
        return a->positionId.toDouble() > b->positionId.toDouble();
    });
    QStringList ids;
    for (const auto &row : rows)
        ids.append(row->positionId);
    return ids;
}

class PositionListSortedTickTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        setDataProvider(&cache);
        list = std::make_unique<PositionListCtrl>();
        list->ensureLoaded();
        // Room for a few rows: the others are out of view.
        list->resize(900, 150);
        list->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(list.get()));
    }
    void TearDown() override
    {
        list.reset();
        setDataProvider(nullptr);
    }
    void sortBy(const char *column, qint32 state)
    {
        list->listTable()->columns()->sortBy(QLatin1String(column), state);
    }

    Pairs pairs;
    DataProvider cache;
    FakeSettlement settlement;
    FakeAccount account;
    std::unique_ptr<PositionListCtrl> list;
};

} // namespace

// Sorted by a figure, ticks that move rows across each other leave the
// rows in the order the sort keys give: the figures of the newest tick,
// rows out of view as well as in view, equal figures by the id (newest
// first), an empty figure as 0.
TEST_F(PositionListSortedTickTest, TicksThatMoveRowsAcrossEachOtherLeaveThemInTheSortKeysOrder)
{
    struct Case
    {
        const char *name;
        const char *column;
        qint32 state;
        std::vector<std::vector<const char *>> ticks; // the first: the list built
        QStringList order;
    };
    const Case cases[] = {
        {"the first and the last change places",
         "unfixedYenProfitLoss",
         KeyedSortFilterProxy::Descending,
         {{"8", "7", "6", "5", "4", "3", "2", "1"}, {"1", "7", "6", "5", "4", "3", "2", "8"}},
         {"8", "2", "3", "4", "5", "6", "7", "1"}},
        {"the order turned over, then turned back in part",
         "totalProfitLoss",
         KeyedSortFilterProxy::Descending,
         {{"1", "2", "3", "4", "5", "6", "7", "8"},
          {"8", "7", "6", "5", "4", "3", "2", "1"},
          {"8", "7", "6", "5", "40", "30", "20", "10"}},
         {"5", "6", "7", "8", "1", "2", "3", "4"}},
        {"equal figures, newest id first",
         "unfixedYenProfitLoss",
         KeyedSortFilterProxy::Descending,
         {{"1", "2", "3", "4", "5", "6", "7", "8"}, {"3", "3", "1", "3", "1", "2", "2", "3"}},
         {"8", "4", "2", "1", "7", "6", "5", "3"}},
        {"ascending, an empty figure as 0",
         "pipProfitLoss",
         KeyedSortFilterProxy::Ascending,
         {{"5", "4", "3", "2", "1", "0", "-1", "-2"}, {"", "-1.5", "2", "0", "-0.1", "", "3", "-1.5"}},
         {"8", "2", "5", "6", "4", "1", "3", "7"}},
        {"the evaluation price over three ticks",
         "evaluationPrice",
         KeyedSortFilterProxy::Ascending,
         {{"150.100", "150.200", "150.300", "150.400", "150.500", "150.600", "150.700", "150.800"},
          {"150.900", "150.200", "150.300", "150.400", "150.500", "150.600", "150.700", "150.050"},
          {"150.900", "150.650", "150.300", "150.400", "150.500", "150.600", "150.700", "150.050"}},
         {"8", "3", "4", "5", "6", "2", "7", "1"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto records = withFigures(c.ticks.front());
        list->refreshWith(records, {});
        sortBy(c.column, c.state);
        for (size_t t = 1; t < c.ticks.size(); ++t) {
            records = refigured(records, c.ticks[t]);
            list->refreshWith(records, {});
        }
        ASSERT_TRUE(list->model()->hasOutOfDateRows()) << "the rows out of view are left to be made when read";
        EXPECT_EQ(shownIds(*list), c.order);
        EXPECT_EQ(c.order,
                  referenceOrder(records, QLatin1String(c.column), c.state == KeyedSortFilterProxy::Ascending));
        // Read afresh, every row is of the newest tick.
        for (const auto &row : list->dataList())
            EXPECT_EQ(row->record, records.at(row->positionId.toInt() - 1));
        sortBy(c.column, KeyedSortFilterProxy::DefaultOrder);
    }
}

// Many rows, few in view, ticks of figures with many ties: the order is
// the one the sort keys give, the selected rows stay selected, the scroll
// stays where it was, and a row whose lots change out of view shows them
// once in view.
TEST_F(PositionListSortedTickTest, ManyTicksKeepTheOrderTheSelectionAndTheScroll)
{
    constexpr int kPositions = 120;
    std::vector<QByteArray> texts(kPositions);
    const auto figures = [&](int tick) {
        std::vector<const char *> out;
        for (int i = 0; i < kPositions; ++i) {
            texts[size_t(i)] = QByteArray::number(((i + 1) * (tick + 3) * 7919) % 23 - 11);
            out.push_back(texts[size_t(i)].constData());
        }
        return out;
    };
    auto records = withFigures(figures(0));
    list->refreshWith(records, {});
    sortBy("unfixedYenProfitLoss", KeyedSortFilterProxy::Descending);
    auto *table = list->listTable()->contentTable();
    ASSERT_TRUE(testsupport::waitFor([&] { return table->verticalScrollBar()->maximum() > 0; }, 5000));
    table->verticalScrollBar()->setValue(table->verticalScrollBar()->maximum() / 2);
    const int scrolled = table->verticalScrollBar()->value();
    ASSERT_GT(scrolled, 0);
    const QStringList selected{QStringLiteral("7"), QStringLiteral("64")};
    QList<int> rows;
    for (const QString &id : selected)
        rows.append(list->listTable()->rowOfSourceRow(list->model()->rowOfKey(id)));
    list->listTable()->selectRows(rows);

    for (int tick = 1; tick <= 6; ++tick) {
        SCOPED_TRACE(tick);
        records = refigured(records, figures(tick));
        list->refreshWith(records, {});
        EXPECT_EQ(table->verticalScrollBar()->value(), scrolled);
        QStringList now;
        for (const auto &row : list->selectedRows())
            now.append(row->positionId);
        now.sort();
        EXPECT_EQ(now, (QStringList{QStringLiteral("64"), QStringLiteral("7")}));
        EXPECT_EQ(shownIds(*list), referenceOrder(records, QStringLiteral("unfixedYenProfitLoss"), false));
    }

    // A new lot of a row out of view: its row is made when it is read.
    const int lastSource = list->listTable()->sourceRow(list->listTable()->rowCount() - 1);
    auto more = std::make_shared<PositionSearchDtos>(*records.at(lastSource));
    more->exitPossibleQty = QStringLiteral("9");
    records[lastSource] = more;
    records = refigured(records, figures(7));
    list->refreshWith(records, {});
    EXPECT_EQ(shownIds(*list), referenceOrder(records, QStringLiteral("unfixedYenProfitLoss"), false));
    EXPECT_EQ(list->model()->rowAt(lastSource)->exitPossibleQty, u"9");
}
