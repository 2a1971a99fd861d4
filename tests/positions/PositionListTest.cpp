// The position table and the positions-and-orders screen: the settlement
// windows each command opens with its close type (through a fake
// settlement family), what the selection enables, the filters, the
// one-click columns and lock controls that follow the order settings, and
// the screen's order table following the selected positions.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QTableView>
#include <gtest/gtest.h>

#include "PositionsTestSupport.h"
#include "core/CodeTables.h"
#include "core/settings/OrderListCtrlSetting.h"
#include "positions/ButtonViewOneClickDotenOrder.h"
#include "positions/ListTableView.h"
#include "positions/OrderListCtrl.h"
#include "positions/PositionAndOrderListCtr.h"
#include "positions/PositionListCtrl.h"
#include "push/DataProvider.h"
#include "ui/kit/ColumnBinding.h"
#include "ui/kit/KeyedSortFilterProxy.h"
#include "ui/widgets/ButtonView.h"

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
    EXPECT_EQ(settlement.calls, (QStringList{"several 2,1 1", "several 2,1 1", "package 1 1 2,1 0 norate list"}));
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
    EXPECT_EQ(buttons(), (QStringList{"0:1:1", "1:2:1", "2:3:1", "3:4:0"}));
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
