// Screen-local settings: list layouts, rate list, positions and orders,
// chart and history screens.
#include <gtest/gtest.h>
#include <QDate>
#include "core/ServerTime.h"
#include "core/settings/ChartSettingsInfo.h"
#include "core/settings/DealingHistorySetting.h"
#include "core/settings/OrderHistorySetting.h"
#include "core/settings/OrderListCtrlSetting.h"
#include "core/settings/RateListSettingInfo.h"
#include "core/settings/TransferHistorySettingInfo.h"
#include "support/ArchiveFixture.h"

using namespace testsupport;
using platform::KeyedArchiver;

namespace {

// Derives the text fields from the id, so column("price") has the title "PRICE", the sort key
// "price" and the model title "price title". A test can then tell from the value alone which
// column and which field it is looking at. Enabled is the default, so a test has to ask for a
// disabled column.
std::shared_ptr<OrderListTableSettingModel> column(const QString &id, bool enabled = true)
{
    auto c = std::make_shared<TableColumnData>(id);
    c->title = id.toUpper();
    c->width = 80;
    c->minWidth = 20;
    c->maxWidth = 400;
    c->sortKey = id;
    c->resizingMask = 3;
    c->headerToolTip = QStringLiteral("tip");
    return OrderListTableSettingModel::initWithColumnSelected(c, id + QStringLiteral(" title"), enabled);
}

// Reduces a layout to its identifiers so that one comparison covers content, order and length. An
// entry without a column gives a null string and keeps its place; the entry itself must not be
// null, since it is dereferenced.
QStringList ids(const ColumnSettingList &list)
{
    QStringList out;
    for (const auto &c : list) out.append(c->columnSelected ? c->columnSelected->identifier : QString());
    return out;
}

} // namespace

// Writes a full layout and reads it back, then reads two records with keys left out to pin the
// fallback values.
TEST(ListLayout, RoundTripRestoresColumnsAndSortColumnAmongTheVisibleOnes)
{
    auto s = OrderListSettingInfo::initOrderSetttingInfo();
    // Only the first column is disabled, so the flag checked at index 0 after reading cannot come
    // from a common default.
    s->arrayVisibleColumn = {column("symbolCode", false), column("side"), column("price")};
    s->arrayInvisibleColumn = {column("swap")};
    // The sort column is the same object that the visible column holds, not an equal copy. The
    // pointer check after reading depends on this link.
    s->sortingColumn = s->arrayVisibleColumn[1]->columnSelected;
    // State 1 here and the one-click flag false below both differ from what a record without those
    // keys gives, 2 and true. A value lost on the way would therefore show up as a failure.
    s->sortingState = 1;
    s->isHiddenCBoxTable = true;
    s->isHideOneClickColumn = false;

    const auto r = roundTrip(*s);
    ASSERT_TRUE(r);
    // An assert and not an expect, because the checks below index entries 0 to 2 and a shorter
    // list would be read past its end.
    ASSERT_EQ(ids(r->arrayVisibleColumn), (QStringList{"symbolCode", "side", "price"}));
    EXPECT_EQ(ids(r->arrayInvisibleColumn), QStringList{"swap"});
    EXPECT_FALSE(r->arrayVisibleColumn[0]->isEnabled);
    EXPECT_EQ(r->arrayVisibleColumn[2]->titleColumn, QStringLiteral("price title"));
    const auto &c = *r->arrayVisibleColumn[2]->columnSelected;
    EXPECT_EQ(std::tuple(c.title, c.width, c.minWidth, c.maxWidth, c.sortKey, c.resizingMask, c.headerToolTip),
              std::tuple(QString("PRICE"), 80.0, 20.0, 400.0, OptionalText("price"), qint64(3), OptionalText("tip")));
    // Shared pointers compare by address, so an equal but separate column would fail. The layout
    // read back has to link its sort column to its own second visible column.
    EXPECT_EQ(r->sortingColumn, r->arrayVisibleColumn[1]->columnSelected);
    EXPECT_EQ(r->sortingState, 1);
    EXPECT_TRUE(r->isHiddenCBoxTable);
    EXPECT_FALSE(r->isHideOneClickColumn);

    // Archived before the one-click, sort column and sort state keys existed.
    const auto old = readFixture<OrderListSettingInfo>([](KeyedArchiver &a) { a.encodeBool(true, "ORDER_LIST_SETTING_IS_HIDDEN_CBOX_TABLE"); });
    // With only the checkbox key stored, the read still succeeds: the one-click column counts as
    // hidden, no sort column is set, the state is 2 and the column list is empty.
    ASSERT_TRUE(old);
    EXPECT_TRUE(old->isHideOneClickColumn);
    EXPECT_FALSE(old->sortingColumn);
    EXPECT_EQ(old->sortingState, 2);
    EXPECT_TRUE(old->arrayVisibleColumn.isEmpty());

    // A column record without a title keeps its flag and column.
    const auto noTitle = readFixture<OrderListTableSettingModel>([](KeyedArchiver &a) {
        a.encodeBool(true, "ORDER_LIST_TABLE_SETTING_MODEL_ISENABLED");
        TableColumnData col("rate");
        a.encodeObject(&col, "ORDER_LIST_TABLE_SETTING_MODEL_SELECTED_COLUMN");
    });
    // The first half guards the second: the column is looked at only if the record itself was
    // read.
    ASSERT_TRUE(noTitle && noTitle->columnSelected);
    EXPECT_TRUE(noTitle->isEnabled);
    EXPECT_FALSE(noTitle->titleColumn.has_value());
    EXPECT_EQ(noTitle->columnSelected->identifier, QStringLiteral("rate"));
}

// A copied layout must not keep pointing into its source. Otherwise changing the sort column's
// width in the copy would change the original as well.
TEST(ListLayout, CopiesRepointTheSortColumnToTheirOwnColumns)
{
    // Order history, positions list layout and dealing history share the rule.
    auto order = OrderHistorySetting::initOrderHistorySetting();
    order->arrayVisibleColumn = {column("a"), column("b")};
    // Sorting by the second column shows that the copy looks for the matching one and does not
    // just take the first.
    order->sortingColumn = order->arrayVisibleColumn[1]->columnSelected;
    auto orderCopy = order->copyValues();
    ASSERT_EQ(orderCopy->arrayVisibleColumn.size(), 2);
    // The two checks belong together: the sort column lies among the copy's own columns, and it is
    // not the source's object.
    EXPECT_EQ(orderCopy->sortingColumn, orderCopy->arrayVisibleColumn[1]->columnSelected);
    EXPECT_NE(orderCopy->sortingColumn, order->sortingColumn);
    // A write through the copy proves that the columns were duplicated too: the copy has width 5
    // while the source stays at 80.
    orderCopy->arrayVisibleColumn[0]->columnSelected->width = 5;
    EXPECT_EQ(order->arrayVisibleColumn[0]->columnSelected->width, 80);

    // A sort column that is only hidden is not carried over; the state is.
    auto list = OrderListSettingInfo::initOrderSetttingInfo();
    list->arrayVisibleColumn = {column("a")};
    list->arrayInvisibleColumn = {column("b")};
    list->sortingColumn = list->arrayInvisibleColumn[0]->columnSelected;
    // State 0 differs from the 2 that an untouched layout has, so finding 0 in the copy shows it
    // was carried over even though the sort column was dropped.
    list->sortingState = 0;
    const auto listCopy = list->copyValues();
    EXPECT_FALSE(listCopy->sortingColumn);
    EXPECT_EQ(listCopy->sortingState, 0);
    EXPECT_EQ(ids(listCopy->arrayInvisibleColumn), QStringList{"b"});

    // A dealing history entry is a variant that holds either a column model or a text. These
    // entries hold models, which is what std::get<0> needs; it throws if the entry holds the text.
    auto dealing = DealingHistorySetting::initDealingHistorySetting();
    dealing->arrayVisibleColumn = {DealingHistorySetting::ColumnEntry(column("x")),
                                   DealingHistorySetting::ColumnEntry(column("y"))};
    dealing->sortingColumn = std::get<0>(dealing->arrayVisibleColumn[0])->columnSelected;
    const auto dealingCopy = dealing->copyValues();
    EXPECT_EQ(dealingCopy->sortingColumn, std::get<0>(dealingCopy->arrayVisibleColumn[0])->columnSelected);
    EXPECT_NE(dealingCopy->sortingColumn, dealing->sortingColumn);
}

// Covers what each history setting gives for absent keys, what its defaults contain, and whether a
// copy shares its search condition with the source.
TEST(HistorySettings, SortKeysFallBackAndSearchConditionsDiffer)
{
    // Reads a record that is either empty or holds nothing but the sort state. The stored value is
    // 0 so that the fallback to 2 has to depend on the key being absent, not on the value being
    // zero.
    const auto orderRead = [](bool withState) {
        return readFixture<OrderHistorySetting>([withState](KeyedArchiver &a) {
            if (withState) a.encodeInt32(0, "ORDER_HISTORY_SETTING_SORTING_STATE");
        });
    };
    const auto dealingRead = [](bool withState) {
        return readFixture<DealingHistorySetting>([withState](KeyedArchiver &a) {
            if (withState) a.encodeInt32(0, "DEALING_HISTORY_SETTING_SORTING_STATE");
        });
    };
    EXPECT_EQ(orderRead(false)->sortingState, 2);
    EXPECT_FALSE(orderRead(false)->sortingColumn);
    EXPECT_EQ(orderRead(true)->sortingState, 0);
    EXPECT_EQ(dealingRead(false)->sortingState, 2);
    EXPECT_FALSE(dealingRead(false)->sortingColumn);
    EXPECT_EQ(dealingRead(true)->sortingState, 0);
    EXPECT_FALSE(dealingRead(false)->currentDate.has_value());   // zero values, not today

    // The transfer history starts without a search condition, unlike the other two, so the sharing
    // check at the end of this test has to install one first.
    EXPECT_FALSE(TransferHistorySettingInfo::initWithDefault()->historySearchModel);
    EXPECT_TRUE(OrderHistorySetting::initWithDefault()->historySearchModel);
    EXPECT_TRUE(DealingHistorySetting::initWithDefault()->historySearchModel);

    // Today on the service's clock (Tokyo, with no session), whatever the machine's zone.
    const QString today = QDateTime::currentDateTimeUtc().toTimeZone(serverTimeZone()).date().toString("yyyy/MM/dd");
    const auto dealing = DealingHistorySetting::initWithDefault();
    EXPECT_EQ(dealing->lastDateSearch, today);
    EXPECT_EQ(dealing->currentDate, today);
    // Four digits, a slash, two digits, a slash and two digits make 10 characters, so month and
    // day are zero-padded.
    EXPECT_EQ(today.size(), 10);

    // The order history's copy shares its search condition; the dealing history's owns one.
    auto order = OrderHistorySetting::initWithDefault();
    // The copy is a temporary that is gone after this statement. The "3" written through it is
    // still seen in the source because both hold the same search condition.
    order->copyValues()->historySearchModel->currencyPairEnum = QStringLiteral("3");
    EXPECT_EQ(order->historySearchModel->currencyPairEnum, QStringLiteral("3"));
    // The same write on a dealing history copy leaves the source's field unset, since that copy
    // has a search condition of its own.
    dealing->copyValues()->historySearchModel->currencyPairEnum = QStringLiteral("3");
    EXPECT_FALSE(dealing->historySearchModel->currencyPairEnum.has_value());
    auto transfer = TransferHistorySettingInfo::initWithDefault();
    transfer->historySearchModel = std::make_shared<HistorySearchModel>();
    transfer->copyValues()->historySearchModel->subjectEnum = QStringLiteral("2");
    EXPECT_EQ(transfer->historySearchModel->subjectEnum, QStringLiteral("2"));
}

// Fields left unset matter here as much as the set ones: cashFlowAcceptDateTo and toDate must come
// back without a value, not as an empty text or date.
TEST(HistorySettings, RoundTrips)
{
    auto search = std::make_shared<HistorySearchModel>();
    search->searchingHistory = QStringLiteral("orders");
    search->fromDate = QDateTime(QDate(2024, 3, 1), QTime(0, 0), Qt::UTC);
    search->strTimeFrom = QStringLiteral("2024.03.01.00.00.00");
    search->durationEnum = QStringLiteral("0");
    search->sellBuyTypeEnum = QStringLiteral("-1");

    auto transfer = TransferHistorySettingInfo::initWithDefault();
    transfer->arrayVisibleColumn = {column("date")};
    transfer->cashFlowAcceptDateFrom = QStringLiteral("2024/03/01");
    transfer->cashFlowType = QStringLiteral("4");
    transfer->pagingIndex = QStringLiteral("2");
    transfer->pageRowSize = QStringLiteral("50");
    transfer->sortCount = 1;
    transfer->sortName = QStringLiteral("date");
    transfer->windowTitle = QStringLiteral("Cash flows");
    transfer->paramInfo = QStringLiteral("p");
    transfer->historySearchModel = search;
    const auto rt = roundTrip(*transfer);
    ASSERT_TRUE(rt && rt->historySearchModel);
    EXPECT_EQ(ids(rt->arrayVisibleColumn), QStringList{"date"});
    EXPECT_EQ(std::tuple(rt->cashFlowAcceptDateFrom, rt->cashFlowAcceptDateTo, rt->cashFlowType, rt->pagingIndex,
                         rt->pageRowSize, rt->sortCount, rt->sortName, rt->windowTitle, rt->paramInfo),
              std::tuple(transfer->cashFlowAcceptDateFrom, OptionalText(), transfer->cashFlowType,
                         transfer->pagingIndex, transfer->pageRowSize, 1, transfer->sortName, transfer->windowTitle,
                         transfer->paramInfo));
    // QDateTime equality compares the moment, so this holds whichever time zone form the date is
    // read back in.
    EXPECT_EQ(rt->historySearchModel->fromDate, search->fromDate);
    EXPECT_EQ(rt->historySearchModel->strTimeFrom, search->strTimeFrom);
    EXPECT_EQ(rt->historySearchModel->sellBuyTypeEnum, QStringLiteral("-1"));
    EXPECT_FALSE(rt->historySearchModel->toDate.has_value());

    // Width texts of the swap-point list and margin-status values.
    auto dealing = DealingHistorySetting::initWithDefault();
    dealing->arrayVisibleColumn = {DealingHistorySetting::ColumnEntry(QStringLiteral("80.000000")),
                                   DealingHistorySetting::ColumnEntry(QStringLiteral("120.500000"))};
    dealing->lastDescriptionSelected = 12;
    dealing->lastDisplayStatus = 1;
    dealing->isShowSummary = true;
    dealing->currentDate = QStringLiteral("2024/05/10");
    const auto rd = roundTrip(*dealing);
    ASSERT_TRUE(rd);
    // Checked before entry 1 is read below. That entry must also come back as a text, or
    // std::get<QString> throws.
    ASSERT_EQ(rd->arrayVisibleColumn.size(), 2);
    EXPECT_EQ(std::get<QString>(rd->arrayVisibleColumn[1]), QStringLiteral("120.500000"));
    EXPECT_EQ(std::tuple(rd->lastDescriptionSelected, rd->lastDisplayStatus, rd->isShowSummary, rd->currentDate),
              std::tuple(12, 1, true, OptionalText("2024/05/10")));
    const auto widthsCopy = dealing->copyValues();
    // Entries holding texts compare by content, so the copied widths equal the source's. Entries
    // holding models would compare by pointer and differ after a copy.
    EXPECT_EQ(widthsCopy->arrayVisibleColumn, dealing->arrayVisibleColumn);
    // None of these entries holds a column, so there is nothing for the copy's sort column to
    // point to.
    EXPECT_FALSE(widthsCopy->sortingColumn);
}

// A record may hold one layout under a single key. The lot selection stored beside it decides
// where that layout goes, and the other layout is created fresh.
TEST(ScreenLocalSettings, RateListPlacesASingleStoredLayoutByLotMode)
{
    OrderListSettingInfo stored;
    stored.arrayVisibleColumn = {column("bid")};
    stored.sortingState = 2;
    // With lot 1 the stored layout with "bid" becomes tableSetting, and with lot 0 it becomes
    // tableNoLotSetting. Running both shows that the choice follows the lot value.
    for (qint32 lot : {1, 0}) {
        const auto r = readFixture<RateListSettingInfo>([&](KeyedArchiver &a) {
            a.encodeObject(&stored, "rateListTableSetting");
            a.encodeInt32(lot, "rateListLotSelectionKey");
            // 0x10005 is 65536 + 5, so a read that kept all the bits would give 65541 where 5 is
            // expected.
            a.encodeInt32(0x10005, "orderTypeSelectionKey");
        });
        ASSERT_TRUE(r && r->tableSetting && r->tableNoLotSetting) << lot;
        const auto &kept = lot == 1 ? r->tableSetting : r->tableNoLotSetting;
        const auto &fresh = lot == 1 ? r->tableNoLotSetting : r->tableSetting;
        EXPECT_EQ(ids(kept->arrayVisibleColumn), QStringList{"bid"});
        EXPECT_TRUE(fresh->arrayVisibleColumn.isEmpty());
        EXPECT_TRUE(fresh->isHideOneClickColumn);
        EXPECT_EQ(fresh->sortingState, 2);
        EXPECT_EQ(r->orderTypeSelection, 5);     // low 16 bits
        EXPECT_FALSE(r->dataDisplay.has_value());
    }

    auto rate = RateListSettingInfo::initRateSetttingInfo();
    rate->lotSelection = 1;
    rate->tableSetting->arrayVisibleColumn = {column("ask")};
    // The list is optional: the records read above without it leave it unset, while here it holds
    // one entry that must survive the round trip.
    rate->dataDisplay = QList<platform::ObjectPtr>{std::make_shared<TableColumnData>("pairstandin")};
    const auto r = roundTrip(*rate);
    ASSERT_TRUE(r && r->dataDisplay);
    EXPECT_EQ(ids(r->tableSetting->arrayVisibleColumn), QStringList{"ask"});
    ASSERT_TRUE(r->tableNoLotSetting);
    EXPECT_EQ(r->dataDisplay->size(), 1);

    const auto copy = rate->copyValues();
    // Clearing the copy's columns leaves the source with its one column, so the layouts are copied
    // in depth. The pair list below goes only one level down: the list is separate, but its
    // records are shared.
    copy->tableSetting->arrayVisibleColumn.clear();
    EXPECT_EQ(rate->tableSetting->arrayVisibleColumn.size(), 1);
    EXPECT_EQ(copy->dataDisplay->first(), rate->dataDisplay->first());   // the same pair records
    copy->dataDisplay->clear();
    EXPECT_EQ(rate->dataDisplay->size(), 1);
}

TEST(ScreenLocalSettings, PositionsAndOrdersChartAndBase)
{
    auto a = OrderListSettingInfo::initOrderSetttingInfo();
    auto b = OrderListSettingInfo::initOrderSetttingInfo();
    // The two layouts get different states, 0 and 2, so that a mix-up of positions and orders on
    // writing or reading is noticed.
    a->sortingState = 0;
    const auto made = OrderListCtrlSetting::initPositionList(a, b);
    // The setting keeps the layouts it is handed and does not copy them. That is why the check on
    // a after the copy below also speaks for the source setting.
    EXPECT_EQ(made->positionlistTableSetting, a);
    EXPECT_EQ(made->orderlistTableSetting, b);
    EXPECT_EQ(made->heightSplitView, 0.0);
    EXPECT_EQ(made->heightRatio, 0.0);
    made->heightRatio = 0.4;
    const auto r = roundTrip(*made);
    ASSERT_TRUE(r && r->positionlistTableSetting && r->orderlistTableSetting);
    EXPECT_EQ(r->positionlistTableSetting->sortingState, 0);
    EXPECT_EQ(r->orderlistTableSetting->sortingState, 2);
    EXPECT_DOUBLE_EQ(r->heightRatio, 0.4);
    const auto copy = made->copyValues();
    copy->positionlistTableSetting->sortingState = 1;
    EXPECT_EQ(a->sortingState, 0);

    const auto old = readFixture<OrderListCtrlSetting>([](KeyedArchiver &) {});
    ASSERT_TRUE(old);
    // Absent heights are read as -1, whereas a newly made setting has 0, so the two cases can be
    // told apart.
    EXPECT_EQ(old->heightSplitView, -1.0);
    EXPECT_EQ(old->heightRatio, -1.0);

    // The chart settings are shared between copies.
    ChartSettingsInfo::setDefaultChartSettingsFactory([] { return std::make_shared<TableColumnData>("chart"); });
    // The factory is shared by the whole process and must be in place before the default is made.
    // It is cleared straight afterwards so that later tests do not get this one.
    auto chart = ChartSettingsInfo::initWithDefault();
    ChartSettingsInfo::setDefaultChartSettingsFactory(nullptr);
    ASSERT_TRUE(chart->settings);
    EXPECT_EQ(chart->copyValues()->settings, chart->settings);
    const auto rc = roundTrip(*chart);
    ASSERT_TRUE(rc && rc->settings);
    // The settings are reached through a general pointer, so the class name shows that the archive
    // brought back the concrete type.
    EXPECT_EQ(rc->settings->className(), TableColumnData::staticClassName());

    // The base setting stores nothing and copies as the base class.
    LocalScreenSetting base;
    EXPECT_EQ(base.copy()->className(), QStringLiteral("LocalScreenSetting"));
    // Equality with a record into which no key was written shows that the base class adds none of
    // its own.
    EXPECT_EQ(KeyedArchiver::archivedDataWithRootObject(base),
              fixtureArchive<LocalScreenSetting>([](KeyedArchiver &) {}));
    // A record without keys is still a valid object and must not be taken for a failed read.
    EXPECT_TRUE(roundTrip(base));
}
