// The package order table without the trading service: its rows (made from
// a chosen pair, a pushed rate, a saved row), the spread, the saved records,
// what the user does to the rows, the flash, the checks before sending with
// their messages, the saved rows checked before they are offered, the change
// and confirmation windows, and what each row sends.
#include <QCheckBox>
#include <QMimeData>
#include <QComboBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QWheelEvent>
#include <cmath>
#include <gtest/gtest.h>

#include "PackageOrderTestSupport.h"
#include "core/LocalizedText.h"
#include "platform/KeyedArchive.h"
#include "positions/package/ChangeInPackageWinCtrl.h"
#include "positions/package/ExecutePackageOrder.h"
#include "positions/package/PackageOrderConfirmWinCtrl.h"
#include "positions/package/PackageOrderTableModel.h"
#include "positions/package/PackageOrderViewCtrl.h"
#include "ui/kit/ColumnBinding.h"
#include "ui/widgets/ArrowStepper.h"
#include "ui/widgets/ButtonView.h"
#include "ui/widgets/TextStepperViewForOrderSetting.h"

using namespace packagetest;
using Model = PackageOrderTableModel;

namespace {

QString text(const char *key)
{
    return localizedString(QString::fromLatin1(key));
}

// A row of a pair with a lot, cross flag and side, ticked or not.
PackageOrderData::Ptr rowOf(const char *pair, const char *lot = "1", const char *straddle = "1", const char *side = "2",
                            bool ticked = true)
{
    auto r = PackageOrderData::initWithSymbolText(QLatin1String(pair), nullptr);
    r->lot = QLatin1String(lot);
    r->straddle = QLatin1String(straddle);
    r->side = QLatin1String(side);
    r->isCheck = ticked;
    return r;
}

QList<PackageOrderData::Ptr> fifteen(QList<PackageOrderData::Ptr> rows)
{
    while (rows.size() < Model::kRowCount)
        rows.append(PackageOrderData::initWithDefault());
    return rows;
}

QStringList pairsOf(const Model &model)
{
    QStringList out;
    for (const auto &r : model.dataList())
        out.append(r->symbolText.isEmpty() ? QStringLiteral("-") : r->symbolText);
    return out;
}

// The flash delegate of a test: counts the redraws, on a clock of its own
// stepped by hand.
struct Flash : PackageOrderFlashDelegate
{
    Flash()
        : clock([this](const QString &) { return row && row->doAnimation(*this); })
    {
    }
    void refreshRowWithModel(const PackageOrderData &r) override
    {
        ++redraws;
        alphas.append(r.isShowingFlash() ? r.shownAlpha() : -1);
    }
    RateFlashClock &flashClock() override { return clock; }
    PackageOrderData::Ptr row;
    int redraws = 0;
    QList<double> alphas;
    RateFlashClock clock;
};

class PackageOrderTest : public PackageFixture
{};

} // namespace

// ---------------------------------------------------------------- rows

TEST_F(PackageOrderTest, TheSpreadInPipsWithOneDecimal)
{
    struct Case
    {
        const char *bid;
        const char *ask;
        const char *pair;
        const char *spread;
    } cases[] = {
        {"110.120", "110.123", "USD/JPY", "0.3"}, // three digits: a pip is 0.01
        {"110.123", "110.123", "USD/JPY", "0.0"},  {"1.10000", "1.10012", "EUR/USD", "1.2"}, // five digits
        {nullptr, nullptr, "USD/JPY", "0.0"},                                                // no rates
        {"110.123", "110.120", "USD/JPY", "-0.3"}, {"1", "3", "XXX/YYY", "0.2"}, // no pair record: no decimals
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.spread);
        const OptionalText bid = c.bid ? OptionalText(QLatin1String(c.bid)) : std::nullopt;
        const OptionalText ask = c.ask ? OptionalText(QLatin1String(c.ask)) : std::nullopt;
        EXPECT_EQ(PackageOrderData::calculationSpreadFromBid(bid, ask, QLatin1String(c.pair)), QLatin1String(c.spread));
    }
}

TEST_F(PackageOrderTest, ARowOfAChosenPairAPushedRateAndASavedRow)
{
    // Chosen in an empty row: ticked, the pair's rate and default lot, the
    // initial cross-order setting, sell.
    const auto empty = PackageOrderData::initWithDefault();
    EXPECT_FALSE(empty->hasPair());
    EXPECT_FALSE(empty->hasLotInput());
    EXPECT_FALSE(empty->straddle.has_value());
    const auto chosen = PackageOrderData::initWithSymbolText(QStringLiteral("USD/JPY"), empty);
    EXPECT_TRUE(chosen->isCheck);
    EXPECT_EQ(chosen->bid, u"110.120");
    EXPECT_EQ(chosen->ask, u"110.123");
    EXPECT_EQ(chosen->spread, u"0.3");
    EXPECT_EQ(chosen->lot, u"2");
    EXPECT_EQ(chosen->tradeUnit, u"10,000");
    EXPECT_EQ(chosen->straddle, u"2");
    EXPECT_EQ(chosen->side, u"2");
    // Chosen over a row that had a buy side keeps it.
    auto buying = rowOf("EUR/JPY", "7", "1", "1");
    const auto again = PackageOrderData::initWithSymbolText(QStringLiteral("GBP/JPY"), buying);
    EXPECT_EQ(again->side, u"1");
    EXPECT_EQ(again->straddle, u"1");
    EXPECT_EQ(again->lot, u"4");

    // A pushed rate: the old row's tick, lot, cross flag and side; the
    // record's rates and unit; an empty lot becomes "0".
    buying->lot = QString();
    buying->isCheck = false;
    const auto pushed = PackageOrderData::initWithData(rate("2", "130.600", "130.604", "1,000"), buying);
    EXPECT_EQ(pushed->symbolText, u"EUR/JPY");
    EXPECT_FALSE(pushed->isCheck);
    EXPECT_EQ(pushed->bid, u"130.600");
    EXPECT_EQ(pushed->spread, u"0.4");
    EXPECT_EQ(pushed->tradeUnit, u"1,000");
    EXPECT_EQ(pushed->lot, u"0");
    EXPECT_EQ(pushed->side, u"1");

    // Saved: the texts and the saved spread; the rates of now.
    PackageOrderDataForSetting saved;
    saved.isCheck = true;
    saved.symbolText = QStringLiteral("GBP/JPY");
    saved.bid = QStringLiteral("1.0");
    saved.spread = QStringLiteral("9.9");
    saved.lot = QStringLiteral("12abc");
    saved.straddle = QStringLiteral("1");
    saved.side = QStringLiteral("1");
    const auto restored = PackageOrderData::initWithPODForSetting(saved);
    EXPECT_EQ(restored->bid, u"150.100");
    EXPECT_EQ(restored->spread, u"9.9");
    EXPECT_EQ(restored->lot, u"12");
    // A saved row without a pair has no lot input.
    EXPECT_FALSE(PackageOrderData::initWithPODForSetting(PackageOrderDataForSetting())->hasLotInput());
}

TEST_F(PackageOrderTest, TheSavedRecordsComeBackAsWrittenAndMissingKeysGiveNothing)
{
    auto setting = PackageOrderLocalSetting::initDefault();
    setting->framePackageWin = QRectF(10, 20, 640, 480);
    setting->isSDI = true;
    setting->windowLevel = 7;
    setting->checkBoxAll = true;
    setting->isConfirm = true;
    setting->checkBoxIsSelect = QList<int>{0, 3};
    setting->changeObj = std::make_shared<ChangeInPackgeObj>(2, 1, 25);
    setting->dataList =
        PackageOrderRowSettings{rowOf("USD/JPY", "5")->forSetting(), PackageOrderData::initWithDefault()->forSetting()};
    setting->oldDataList = PackageOrderRowSettings{};
    setting->arrayVisibleColumn = ColumnSettingList{ColumnLayout::entry(QStringLiteral("lot"), 80, "Lots", false)};
    const auto back = platform::KeyedUnarchiver::unarchive<PackageOrderLocalSetting>(
        platform::KeyedArchiver::archivedDataWithRootObject(*setting));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->dialogType, OrderDialogKind::PackageOrder);
    EXPECT_EQ(back->framePackageWin, QRectF(10, 20, 640, 480));
    EXPECT_TRUE(back->isSDI);
    EXPECT_EQ(back->windowLevel, 7);
    EXPECT_TRUE(back->checkBoxAll && back->isConfirm);
    EXPECT_EQ(back->checkBoxIsSelect, (QList<int>{0, 3}));
    ASSERT_TRUE(back->changeObj);
    EXPECT_EQ(back->changeObj->lot, 25);
    EXPECT_EQ(back->changeObj->straddle, 2);
    ASSERT_TRUE(back->dataList && back->dataList->size() == 2);
    EXPECT_EQ(back->dataList->at(0)->symbolText, u"USD/JPY");
    EXPECT_EQ(back->dataList->at(0)->lot, u"5");
    // An empty row: an empty pair text, no lot.
    EXPECT_EQ(back->dataList->at(1)->symbolText, u"");
    EXPECT_FALSE(back->dataList->at(1)->lot.has_value());
    ASSERT_TRUE(back->oldDataList);
    EXPECT_TRUE(back->oldDataList->isEmpty());
    ASSERT_TRUE(back->arrayVisibleColumn && back->arrayVisibleColumn->size() == 1);
    // Of the base record nothing is written.
    EXPECT_EQ(back->currencyPair, std::nullopt);

    // A record without the keys: no lists, no ticks, lot 0.
    PackageOrderLocalSetting bare;
    bare.dataList.reset();
    bare.oldDataList.reset();
    bare.arrayVisibleColumn.reset();
    bare.arrayInvisibleColumn.reset();
    bare.changeObj = std::make_shared<ChangeInPackgeObj>();
    const auto none = platform::KeyedUnarchiver::unarchive<PackageOrderLocalSetting>(
        platform::KeyedArchiver::archivedDataWithRootObject(bare));
    ASSERT_TRUE(none);
    EXPECT_FALSE(none->dataList.has_value());
    EXPECT_FALSE(none->arrayVisibleColumn.has_value());
    EXPECT_FALSE(none->checkBoxIsSelect.has_value());
    EXPECT_EQ(none->changeObj->lot, 0);
}

// ---------------------------------------------------------------- the user's edits

TEST_F(PackageOrderTest, TicksPairsAndTheMovesOfRows)
{
    Model model;
    // A tick on a row without a pair is refused; select all does nothing
    // while no row holds a pair.
    EXPECT_FALSE(model.setTick(0, true));
    EXPECT_FALSE(model.rowAt(0)->isCheck);
    EXPECT_FALSE(model.selectAll(true));

    model.choosePair(0, QStringLiteral("USD/JPY"));
    model.choosePair(1, QStringLiteral("EUR/JPY"));
    model.choosePair(2, QStringLiteral("GBP/JPY"));
    EXPECT_EQ(model.tickedIndexes(), (QList<int>{0, 1, 2}));
    // A pair held by one row is offered to no other; a row whose pair the
    // user no longer shows offers it first.
    const QStringList shown = {QStringLiteral("USD/JPY"), QStringLiteral("EUR/JPY"), QStringLiteral("EUR/USD")};
    EXPECT_EQ(model.pairItemsOfRow(5, shown), (QStringList{"EUR/USD"}));
    EXPECT_EQ(model.pairItemsOfRow(2, shown), (QStringList{"GBP/JPY", "EUR/USD"}));
    EXPECT_EQ(model.pairItemsOfRow(0, shown), (QStringList{"USD/JPY", "EUR/USD"}));

    EXPECT_TRUE(model.selectAll(false));
    EXPECT_FALSE(model.hasAnyTick());
    EXPECT_TRUE(model.selectAll(true));
    EXPECT_EQ(model.tickedIndexes(), (QList<int>{0, 1, 2}));

    // Drops of a dragged row: at its own place or just below it nothing
    // moves; below the last row it becomes the fifteenth.
    struct Drop
    {
        int from;
        int to;
        QStringList first4;
    } drops[] = {
        {1, 1, {"USD/JPY", "EUR/JPY", "GBP/JPY", "-"}},
        {1, 2, {"USD/JPY", "EUR/JPY", "GBP/JPY", "-"}},
        {2, 0, {"GBP/JPY", "USD/JPY", "EUR/JPY", "-"}},
        {0, 2, {"USD/JPY", "GBP/JPY", "EUR/JPY", "-"}},
    };
    for (const Drop &d : drops) {
        SCOPED_TRACE(QStringLiteral("%1 -> %2").arg(d.from).arg(d.to).toStdString());
        model.moveRow(d.from, d.to);
        EXPECT_EQ(pairsOf(model).mid(0, 4), d.first4);
        EXPECT_EQ(model.oldDataList().at(0)->symbolText, model.dataList().at(0)->symbolText);
    }
    model.moveRow(1, Model::kRowCount);
    EXPECT_EQ(pairsOf(model).last(), u"GBP/JPY");
    // A drag of the table's own (one row) dropped on a row; a drop that did
    // not start in the table moves nothing.
    const std::unique_ptr<QMimeData> dragged(model.mimeData({model.index(0, Model::BidColumn)}));
    ASSERT_TRUE(dragged);
    model.dropMimeData(dragged.get(), Qt::MoveAction, -1, -1, model.index(2, 0));
    EXPECT_EQ(pairsOf(model).mid(0, 2), (QStringList{"EUR/JPY", "USD/JPY"}));
    QMimeData other;
    other.setText(QStringLiteral("0"));
    EXPECT_FALSE(model.canDropMimeData(&other, Qt::MoveAction, 0, 0, QModelIndex()));
    EXPECT_EQ(model.mimeData({model.index(0, 0), model.index(1, 0)}), nullptr);
    model.moveRow(1, 0);

    // The row button of the first row: the rows below move up, an empty
    // row comes at the end; delete all empties every row.
    model.removeRowAt(0);
    EXPECT_EQ(pairsOf(model).first(), u"EUR/JPY");
    EXPECT_EQ(pairsOf(model).at(13), u"GBP/JPY");
    EXPECT_EQ(pairsOf(model).at(14), u"-");
    EXPECT_EQ(model.dataList().size(), Model::kRowCount);
    model.deleteAll();
    EXPECT_FALSE(model.hasAnyPair());
    EXPECT_EQ(model.dataList().size(), Model::kRowCount);
}

TEST_F(PackageOrderTest, TheChangeGoesToEveryRowWithAPairTickedOrNot)
{
    Model model;
    model.setRows(fifteen({rowOf("USD/JPY", "1", "1", "2", true), rowOf("EUR/JPY", "3", "1", "2", false)}),
                  fifteen({}));
    model.applyChange(ChangeInPackgeObj(2, 1, -2));
    for (int r : {0, 1}) {
        EXPECT_EQ(model.rowAt(r)->straddle, u"2");
        EXPECT_EQ(model.rowAt(r)->side, u"1");
        EXPECT_EQ(model.rowAt(r)->lot, u"-2");
    }
    EXPECT_FALSE(model.rowAt(2)->straddle.has_value());
    EXPECT_FALSE(model.rowAt(2)->lot.has_value());
    // The cross and side pop-ups: item 0 cross and sell.
    model.setStraddleItem(0, 0);
    model.setSideItem(0, 0);
    EXPECT_EQ(model.rowAt(0)->straddle, u"1");
    EXPECT_EQ(model.rowAt(0)->side, u"2");
    // The lot as its input writes it.
    model.setLot(0, QStringLiteral(""));
    EXPECT_EQ(model.rowAt(0)->lot, u"0");
    model.setLot(0, QStringLiteral("05"));
    EXPECT_EQ(model.rowAt(0)->lot, u"5");
}

TEST_F(PackageOrderTest, APushedRateFlashesTheRowOnlyWhenItsBidOrAskMoved)
{
    Model model;
    model.setRows(fifteen({rowOf("USD/JPY", "6")}), fifteen({}));
    Flash flash;
    qint64 now = 0;
    flash.clock.setNowForTesting([&now] { return now; });
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

    // The same rates: a new row, redrawn once, no flash.
    EXPECT_EQ(model.applyRate(rate("1", "110.120", "110.123"), flash), 0);
    EXPECT_EQ(flash.redraws, 0);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_FALSE(flash.clock.isPending(QStringLiteral("USD/JPY")));
    EXPECT_EQ(model.rowAt(0)->lot, u"6");

    // The ask alone moved: frame 0 now, the rest on the clock; thirteen
    // redraws in all, the last one plain.
    flash.row = model.rowAt(0);
    EXPECT_EQ(model.applyRate(rate("1", "110.120", "110.125"), flash), 0);
    flash.row = model.rowAt(0);
    EXPECT_EQ(flash.redraws, 1);
    EXPECT_TRUE(flash.clock.isPending(QStringLiteral("USD/JPY")));
    for (int frame = 0; frame < 20 && flash.clock.isPending(QStringLiteral("USD/JPY")); ++frame) {
        now += RateFlashClock::kTickNs;
        flash.clock.tick();
    }
    EXPECT_EQ(flash.redraws, 13);
    QList<double> firstFive;
    for (double a : flash.alphas.mid(0, 5))
        firstFive.append(std::round(a * 100) / 100);
    EXPECT_EQ(firstFive, (QList<double>{1.0, 1.0, 1.0, 1.0, 0.7}));
    EXPECT_EQ(flash.alphas.last(), -1);
    // While the frames ran, the ask cell took the rise colours; once over,
    // the plain ones.
    EXPECT_EQ(model.rateCellColours(0, Model::AskColumn).background, Model::rowBackground(0));

    // A rate of a pair no row holds is ignored.
    EXPECT_EQ(model.applyRate(rate("9", "1.1", "1.2"), flash), -1);
}

// ---------------------------------------------------------------- the checks before sending

TEST_F(PackageOrderTest, TheTickedRowsAreCheckedBeforeTheyAreSent)
{
    const auto server = cache.getSoftArrMarketConditionServerForUpdatingUI();
    struct Case
    {
        const char *what;
        QList<PackageOrderData::Ptr> ticked;
        QString message;
    } cases[] = {
        {"none ticked", {}, text("POVC_Alert_Message_NonItemIsSelect")},
        {"a lot of 0", {rowOf("USD/JPY", "3"), rowOf("EUR/JPY", "0")}, text("POVC_Alert_Message_LotSmallerThan1")},
        {"a lot below 0 (the change window's)", {rowOf("USD/JPY", "-2")}, text("POVC_Alert_Message_LotSmallerThan1")},
        {"above the pair's largest lot",
         {rowOf("USD/JPY", "100"), rowOf("EUR/USD", "51")},
         text("POVC_Alert_Message_LotBiggerThan3000").replace(QStringLiteral("xxxx"), QStringLiteral("50"))},
        {"a pair the service does not offer",
         {rowOf("USD/JPY"), rowOf("AUD/JPY")},
         text("POVC_Alert_Message_PairNotOffered").replace(QStringLiteral("%@"), QStringLiteral("AUD/JPY"))},
        {"all may go", {rowOf("USD/JPY", "100"), rowOf("EUR/USD", "50")}, QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const OptionalText fault = PackageOrderViewCtrl::checkRowsToSend(c.ticked, server);
        EXPECT_EQ(fault.value_or(QString()), c.message);
    }
    // The maximum is named as a whole number.
    EXPECT_TRUE(text("POVC_Alert_Message_LotBiggerThan3000").contains(QStringLiteral("xxxx")));
}

TEST_F(PackageOrderTest, EachRowSendsAMarketOrderOfItsPairLotCrossFlagAndSide)
{
    struct Case
    {
        PackageOrderData::Ptr row;
        const char *symbolCode;
        const char *openClose;
    } cases[] = {
        {rowOf("USD/JPY", "3", "1", "1"), "1", "1"}, // cross: a new position
        {rowOf("EUR/USD", "2", "2", "2"), "9", "3"}, // no cross: settles opposite ones first
    };
    for (const Case &c : cases) {
        const InputOrderDto dto = ExecutePackageOrder::requestOfRow(*c.row);
        EXPECT_EQ(dto.orderSubId, u"1");
        EXPECT_EQ(dto.orderType, u"1");
        EXPECT_EQ(dto.symbolCode, QLatin1String(c.symbolCode));
        EXPECT_EQ(dto.orderQty, c.row->lot);
        EXPECT_EQ(dto.side, c.row->side);
        EXPECT_EQ(dto.straddle, c.row->straddle);
        EXPECT_EQ(dto.openClose, QLatin1String(c.openClose));
        EXPECT_EQ(dto.price, u"");
        EXPECT_EQ(dto.slippagePrice, u"");
    }
    EXPECT_EQ(ExecutePackageOrder::screenId(), u"PackageOrderViewCtrl\\executeOrder:");
    EXPECT_EQ(ExecutePackageOrder::placePackgeOrderQueue().name(), u"PackageOrder.Place");
}

TEST_F(PackageOrderTest, TheReportTellsWhatBecameOfEveryRow)
{
    using O = ExecutePackageOrder::Outcome;
    const auto row = [](const char *pair, O outcome, const char *detail = "") {
        ExecutePackageOrder::RowResult r;
        r.symbolText = QLatin1String(pair);
        r.side = QStringLiteral("1");
        r.lot = QStringLiteral("2");
        r.outcome = outcome;
        r.detail = QLatin1String(detail);
        return r;
    };
    // Every order placed or dealt: nothing to tell (each deal had its box).
    EXPECT_TRUE(ExecutePackageOrder::reportText(
                    {row("USD/JPY", O::Placed), row("EUR/JPY", O::Dealt, "130.5"), row("GBP/JPY", O::Accepted)})
                    .isEmpty());
    const QString stopped = ExecutePackageOrder::reportText(
        {row("USD/JPY", O::Placed), row("EUR/JPY", O::Refused, "No margin"), row("GBP/JPY", O::NotSent)});
    const QStringList lines = stopped.split(u'\n');
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines.at(0), text("POVC_Result_Stopped"));
    EXPECT_TRUE(lines.at(1).startsWith(QStringLiteral("USD/JPY ")) && lines.at(1).endsWith(text("POVC_Result_Placed")));
    EXPECT_TRUE(
        lines.at(2).endsWith(text("POVC_Result_Refused").replace(QStringLiteral("%@"), QStringLiteral("No margin"))));
    EXPECT_TRUE(lines.at(3).endsWith(text("POVC_Result_NotSent")));
    const QString dealt =
        ExecutePackageOrder::reportText({row("USD/JPY", O::Dealt, "110.125"), row("EUR/JPY", O::Lost)});
    EXPECT_TRUE(dealt.contains(QStringLiteral("110.125")));
    EXPECT_TRUE(dealt.contains(text("POVC_Result_Lost")));
}

// ---------------------------------------------------------------- the saved rows

TEST_F(PackageOrderTest, SavedRowsAreCheckedBeforeTheyAreOffered)
{
    const auto saved = [](const char *pair, const char *lot, bool ticked) {
        PackageOrderDataForSetting r;
        r.isCheck = ticked;
        if (pair)
            r.symbolText = QLatin1String(pair);
        r.lot = QLatin1String(lot);
        r.straddle = QStringLiteral("1");
        r.side = QStringLiteral("1");
        return std::make_shared<PackageOrderDataForSetting>(r);
    };
    auto setting = PackageOrderLocalSetting::initDefault();
    setting->dataList = PackageOrderRowSettings{saved("USD/JPY", "7", true), saved("AUD/JPY", "3", true),
                                                saved("USD/JPY", "2", true), saved("EUR/JPY", "1234567890", false),
                                                saved(nullptr, "", true),    saved("EUR/USD", "00", false)};
    setting->oldDataList.reset();
    setting->checkBoxIsSelect = QList<int>{4};
    setting->arrayVisibleColumn.reset();
    PackageOrderViewCtrl view(setting);
    const Model &m = *view.model();
    EXPECT_EQ(pairsOf(m).mid(0, 7), (QStringList{"USD/JPY", "-", "-", "EUR/JPY", "-", "EUR/USD", "-"}));
    EXPECT_EQ(m.dataList().size(), Model::kRowCount);
    EXPECT_EQ(m.rowAt(0)->lot, u"7");
    // Lots the input cannot hold become the default lot.
    EXPECT_EQ(m.rowAt(3)->lot, u"3");
    EXPECT_EQ(m.rowAt(5)->lot, u"5");
    // A tick stays only on a row with a pair.
    EXPECT_EQ(m.tickedIndexes(), (QList<int>{0}));
    const QStringList expected = {
        text("POVC_Restore_PairGone").replace(QStringLiteral("%@"), QStringLiteral("AUD/JPY")),
        text("POVC_Restore_PairTwice").replace(QStringLiteral("%@"), QStringLiteral("USD/JPY")),
        text("POVC_Restore_LotOutOfRange").replace(QStringLiteral("%@"), QStringLiteral("EUR/JPY")),
        text("POVC_Restore_LotOutOfRange").replace(QStringLiteral("%@"), QStringLiteral("EUR/USD")),
    };
    EXPECT_EQ(view.restoreNotes(), expected);
    // A setting without its column list shows every column.
    EXPECT_EQ(view.columns()->visibleIdentifiers(), PackageOrderViewCtrl::contentColumns());
    // The previous state of each row is of its pair.
    for (int r = 0; r < Model::kRowCount; ++r)
        EXPECT_EQ(m.oldDataList().at(r)->symbolText, m.rowAt(r)->symbolText);
}

TEST_F(PackageOrderTest, ANewTableAndItsStateSavedAndReadBack)
{
    testsupport::editOrderOperation([](OrderOperationSettings &o) { o.confirmScreen = true; });
    PackageOrderViewCtrl view(nullptr);
    EXPECT_FALSE(view.model()->hasAnyPair());
    EXPECT_FALSE(view.selectAllBox()->isChecked());
    EXPECT_TRUE(view.confirmScreenCb()->isChecked());
    EXPECT_EQ(view.okBtn()->text(), text("Order_Button_In_Confirm_State"));
    EXPECT_TRUE(view.restoreNotes().isEmpty());

    // A pair chosen in an empty row through its pop-up ticks it and the
    // header box; the row gets its views.
    QComboBox *pair = view.pairPopup(0);
    ASSERT_NE(pair, nullptr);
    ASSERT_GE(pair->findText(QStringLiteral("EUR/JPY")), 0);
    view.choosePair(0, pair->findText(QStringLiteral("EUR/JPY")));
    EXPECT_TRUE(view.selectAllBox()->isChecked());
    ASSERT_NE(view.lotInput(0), nullptr);
    EXPECT_EQ(view.lotInput(0)->value(), u"3");
    ASSERT_NE(view.sidePopup(0), nullptr);
    EXPECT_EQ(view.sidePopup(0)->currentIndex(), 0);
    EXPECT_EQ(view.straddlePopup(1), nullptr);
    EXPECT_EQ(view.pairPopup(1)->findText(QStringLiteral("EUR/JPY")), -1);
    view.model()->choosePair(1, QStringLiteral("USD/JPY"));
    view.tick(1, false);
    view.columns()->setColumns({ColumnLayout::entry(QStringLiteral("symbolText"), 90, QString(), false),
                                ColumnLayout::entry(QStringLiteral("lot"), 90, QString(), false),
                                ColumnLayout::entry(QStringLiteral("straddle"), 90, QString(), false),
                                ColumnLayout::entry(QStringLiteral("side"), 90, QString(), false)},
                               {ColumnLayout::entry(QStringLiteral("bid"), 90, QString(), true),
                                ColumnLayout::entry(QStringLiteral("ask"), 90, QString(), true),
                                ColumnLayout::entry(QStringLiteral("spread"), 90, QString(), true),
                                ColumnLayout::entry(QStringLiteral("tradeUnit"), 90, QString(), true)});

    const auto saved = view.getLocalSetting();
    EXPECT_EQ(saved->checkBoxIsSelect, (QList<int>{0}));
    EXPECT_TRUE(saved->isConfirm);
    const auto back = platform::KeyedUnarchiver::unarchive<PackageOrderLocalSetting>(
        platform::KeyedArchiver::archivedDataWithRootObject(*saved));
    PackageOrderViewCtrl again(back);
    EXPECT_TRUE(again.restoreNotes().isEmpty());
    EXPECT_EQ(pairsOf(*again.model()).mid(0, 3), (QStringList{"EUR/JPY", "USD/JPY", "-"}));
    EXPECT_EQ(again.model()->tickedIndexes(), (QList<int>{0}));
    EXPECT_EQ(again.columns()->visibleIdentifiers(), (QStringList{"symbolText", "lot", "straddle", "side"}));
    EXPECT_TRUE(again.confirmScreenCb()->isChecked());
}

// ---------------------------------------------------------------- the two windows

TEST_F(PackageOrderTest, TheChangeWindowStepsTheLotWithoutBoundsAndHandsBackItsChoice)
{
    struct Receiver : ChangeInPackageWinCtrlDelegate
    {
        void changeInPackageWithObject(const ChangeInPackgeObj &c) override { got = c; }
        std::optional<ChangeInPackgeObj> got;
    } receiver;
    ChangeInPackageWinCtrl dialog;
    dialog.setDelegate(&receiver);
    const ChangeInPackgeObj start(1, 2, 1);
    dialog.loadWithChangeObj(&start);
    EXPECT_EQ(dialog.cbStraddle()->currentIndex(), 0);
    EXPECT_EQ(dialog.cbSellBuy()->currentIndex(), 0);
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(dialog.tfLot(), Qt::Key_Down);
    EXPECT_EQ(dialog.lotNum(), -2);
    EXPECT_EQ(dialog.tfLot()->text(), u"-2");
    // One step per wheel event, whatever its size.
    const auto wheel = [&](int deltaY) {
        QWheelEvent e(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, deltaY), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(dialog.tfLot(), &e);
    };
    wheel(-360);
    EXPECT_EQ(dialog.lotNum(), -1);
    wheel(120);
    EXPECT_EQ(dialog.lotNum(), -2);
    dialog.spLot()->clickUp();
    EXPECT_EQ(dialog.lotNum(), -1);
    dialog.tfLot()->setText(QString());
    emit dialog.tfLot()->textEdited(QString());
    EXPECT_EQ(dialog.lotNum(), 0);
    dialog.tfLot()->setText(QStringLiteral("25"));
    emit dialog.tfLot()->textEdited(QStringLiteral("25"));
    dialog.cbStraddle()->setCurrentIndex(1);
    dialog.cbSellBuy()->setCurrentIndex(1);
    dialog.actOkBtn();
    ASSERT_TRUE(receiver.got);
    EXPECT_EQ(receiver.got->straddle, 2);
    EXPECT_EQ(receiver.got->side, 1);
    EXPECT_EQ(receiver.got->lot, 25);
    // Reloaded: a record's odd codes leave the pop-ups as they were.
    const ChangeInPackgeObj odd(0, 9, 4);
    dialog.loadWithChangeObj(&odd);
    EXPECT_EQ(dialog.cbStraddle()->currentIndex(), 1);
    EXPECT_EQ(dialog.tfLot()->text(), u"4");
    // Cancel hands nothing back.
    receiver.got.reset();
    dialog.actCancelBtn();
    EXPECT_FALSE(receiver.got);
}

TEST_F(PackageOrderTest, TheConfirmationListsTheTickedRowsAndHandsTheSameBack)
{
    // The badges drawn in the theme's colours.
    positionstest::loadTheme(0);
    struct Receiver : PackageOrderConfirmWinCtrlDelegate
    {
        void clickPackageOrderWithData(const QList<PackageOrderData::Ptr> &rows) override { got = rows; }
        QList<PackageOrderData::Ptr> got;
    } receiver;
    const QList<PackageOrderData::Ptr> rows = {rowOf("USD/JPY", "3", "1", "1"), rowOf("EUR/JPY", "2", "2", "2"),
                                               rowOf("GBP/JPY", "1", "2", "x")};
    PackageOrderConfirmWinCtrl confirm;
    confirm.setDelegate(&receiver);
    confirm.setOrderData(rows);
    QAbstractItemModel *m = confirm.tableView()->model();
    ASSERT_EQ(m->rowCount(), 3);
    EXPECT_EQ(m->index(1, 0).data().toString(), u"EUR/JPY");
    EXPECT_EQ(m->index(0, 1).data().toString(), u"3");
    EXPECT_EQ(m->index(0, 2).data().toString(), text("POS_ChangeInPackageWin_Straddle_Cross"));
    EXPECT_EQ(m->index(1, 2).data().toString(), text("POS_ChangeInPackageWin_Straddle_NoCross"));
    // A side that is no number shows the sell badge, as sell does.
    const auto badge = [m](int row) { return m->index(row, 3).data(Qt::DecorationRole).value<QPixmap>().toImage(); };
    EXPECT_EQ(badge(2), badge(1));
    EXPECT_NE(badge(0), badge(1));
    confirm.clickPackageOrderBtn();
    EXPECT_EQ(receiver.got, rows);
}
