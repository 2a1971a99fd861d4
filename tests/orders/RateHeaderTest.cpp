// The rate header: a rate text split into big figure, pips and last digit,
// the spread, the move arrows and what the window is told, the rates frozen
// while an order is on its way, the side mark and the rate-alert offer.
#include <QLabel>
#include <QMenu>
#include <QTest>

#include "OrdersTestSupport.h"
#include "WebService/dto/PriceAndQuotationDtos.h"
#include "mainwindow/api/ChartRequests.h"
#include "orders/inputs/StatisticViewController.h"
#include "support/Wait.h"

using namespace orderstest;

namespace {

// Turns each report of the header into one line of text, so a test can compare sides, directions
// and their order at once: a rising ask of 100.001 becomes "ask up 100.001".
struct RecordingStatisticDelegate : StatisticViewDelegate
{
    QStringList calls;
    void refreshStreaming(bool isBid, bool isIncrease, const QString &text, bool flash) override
    {
        // The blank before the rate is part of the pattern, so an empty rate leaves it at the end,
        // as in "ask down ".
        calls.append(QStringLiteral("%1 %2 %3%4")
                         .arg(isBid ? "bid" : "ask", isIncrease ? "up" : "down", text, flash ? " flash" : ""));
    }
    // The call names no side, so a rate unchanged on both sides shows as two equal entries.
    void resetStreming() override { calls.append(QStringLiteral("same")); }
};

// Rates are given as texts, not numbers, so closing zeros as in "110.480" survive to be split and
// shown.
std::shared_ptr<const PriceAndQuotationDtos> rate(const QString &pair, const QString &bid, const QString &ask)
{
    auto row = std::make_shared<PriceAndQuotationDtos>();
    row->currpairText = pair;
    row->bidRate = bid;
    row->askRate = ask;
    return row;
}

class RateHeaderTest : public OrdersTest
{
protected:
    void SetUp() override
    {
        OrdersTest::SetUp();
        header.setStatisticDelegate(&delegate);
        header.view();
        // Set after view(), once the label has been built. In the refresh test this text is the
        // only thing that tells the header which pair to look up.
        header.labelCurrencyPair()->setText(kUsdJpy);
    }
    QStringList bidFields() const
    {
        return {header.labelBIDLeftValue()->text(), header.labelBIDMiddleValue()->text(),
                header.labelBIDRightValue()->text()};
    }
    QStringList askFields() const
    {
        return {header.labelASKLeftValue()->text(), header.labelASKMiddleValue()->text(),
                header.labelASKRightValue()->text()};
    }
    // An arrow counts as shown while its label holds a picture; the label itself may stay visible.
    bool hasArrow(QLabel *icon) const { return !icon->pixmap().isNull(); }

    // Declared before the header and so destroyed after it, as the header is given its address.
    RecordingStatisticDelegate delegate;
    StatisticViewController header;
};

} // namespace

TEST(RateHeaderSplit, EachTextSplitsByItsOwnLength)
{
    struct Case
    {
        OptionalText text;
        QStringList parts; // left, middle, right
    };
    // The split counts from the end: the last character goes right, the two before it go to the
    // middle, the rest left. The point counts as a character like the others, so "1.12345" gives
    // "1.12", "34", "5" and "0.5" gives "", "0.", "5".
    const QList<Case> cases = {
        {QStringLiteral("110.253"), {"110.", "25", "3"}},
        {QStringLiteral("99.998"), {"99.", "99", "8"}},
        {QStringLiteral("100.001"), {"100.", "00", "1"}},
        {QStringLiteral("1.12345"), {"1.12", "34", "5"}},
        {QStringLiteral("0.5"), {"", "0.", "5"}},
        {std::nullopt, {"", "", ""}},
        // Too short for a big figure: the last character stays at the right.
        {QStringLiteral("12"), {"", "1", "2"}},
        {QStringLiteral(""), {"", "", ""}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(textOrEmpty(c.text).toStdString());
        const auto parts = StatisticViewController::splitRateText(c.text);
        EXPECT_EQ(QStringList({parts.left, parts.middle, parts.right}), c.parts);
    }
}

TEST_F(RateHeaderTest, SpreadInPipsWithOneFractionDigit)
{
    struct Case
    {
        QString pair;
        OptionalText bid;
        OptionalText ask;
        QString spread;
    };
    // The difference is divided by the pair's pip: 0.003 at 0.01 for USD/JPY is 0.3, and 0.0002 at
    // 0.0001 for EUR/USD is 2.0. 125 yen make 12,500.0, with a group separator. A missing rate or
    // an unknown pair gives an empty text, not a zero spread.
    const QList<Case> cases = {
        {kUsdJpy, QStringLiteral("110.250"), QStringLiteral("110.253"), "0.3"},
        {kUsdJpy, QStringLiteral("99.998"), QStringLiteral("100.001"), "0.3"},
        {kEurUsd, QStringLiteral("1.12340"), QStringLiteral("1.12360"), "2.0"},
        {kUsdJpy, QStringLiteral("110.000"), QStringLiteral("235.000"), "12,500.0"},
        {kUsdJpy, std::nullopt, QStringLiteral("110.253"), ""},
        {QStringLiteral("XXX/YYY"), QStringLiteral("1.0"), QStringLiteral("1.1"), ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.spread.toStdString());
        EXPECT_EQ(StatisticViewController::spreadText(c.pair, c.bid, c.ask), c.spread);
    }
}

TEST_F(RateHeaderTest, ArrowsAndTheWindowFollowEachMoveAskFirst)
{
    // The first rate is reported as a rise on both sides, as if it followed zero.
    header.presentModifiedValues(rate(kUsdJpy, "99.998", "100.001"), false, false, false);
    EXPECT_EQ(bidFields(), QStringList({"99.", "99", "8"}));
    EXPECT_EQ(askFields(), QStringList({"100.", "00", "1"}));
    EXPECT_EQ(header.spreadValue()->text(), QStringLiteral("0.3"));
    EXPECT_EQ(delegate.calls, QStringList({"ask up 100.001", "bid up 99.998"}));

    // The bid rises and the ask falls in one rate; the flash flag is passed on.
    delegate.calls.clear();
    // Each side is compared with its own last rate: the bid goes from 99.998 to 99.999, the ask
    // from 100.001 to 100.000. The second of the three flags is the flash.
    header.presentModifiedValues(rate(kUsdJpy, "99.999", "100.000"), false, true, false);
    EXPECT_EQ(delegate.calls, QStringList({"ask down 100.000 flash", "bid up 99.999 flash"}));
    EXPECT_TRUE(hasArrow(header.iconBIDChange()));
    EXPECT_TRUE(hasArrow(header.iconASKChange()));

    // Equal rates: the window hears "same" for each side, the arrows stay
    // until the timer clears them.
    delegate.calls.clear();
    header.presentModifiedValues(rate(kUsdJpy, "99.999", "100.000"), false, false, false);
    EXPECT_EQ(delegate.calls, QStringList({"same", "same"}));
    EXPECT_TRUE(hasArrow(header.iconBIDChange()));
    // The timer has to be running already, since no further rate comes that could clear the
    // arrows.
    EXPECT_TRUE(header.isResetTimerActive());
    EXPECT_TRUE(testsupport::waitFor([this] { return !hasArrow(header.iconBIDChange()); }));
    // Checked without a second wait: both arrows have to go together.
    EXPECT_FALSE(hasArrow(header.iconASKChange()));
}

TEST_F(RateHeaderTest, WhileBusyTheRatesOfTheOrdersStartStay)
{
    header.presentModifiedValues(rate(kUsdJpy, "110.480", "110.500"), false, false, false);
    // The last flag marks the busy state. The stored values must stay at 110.480 and 110.500
    // although a newer rate is presented.
    header.presentModifiedValues(rate(kUsdJpy, "110.490", "110.510"), false, false, true);
    EXPECT_DOUBLE_EQ(header.mBIDValue(), 110.480);
    EXPECT_DOUBLE_EQ(header.mASKValue(), 110.500);
    // Still compared with the rates of the order's start: a rise again.
    delegate.calls.clear();
    // 110.485 lies above the kept 110.480 but below the 110.490 presented last, so a comparison
    // with the latest rate would report a fall. The text passed on is still the new rate.
    header.presentModifiedValues(rate(kUsdJpy, "110.485", "110.505"), false, false, true);
    EXPECT_EQ(delegate.calls, QStringList({"ask up 110.505", "bid up 110.485"}));
    // The first presentation after the busy state takes the new rates.
    header.presentModifiedValues(rate(kUsdJpy, "110.470", "110.490"), false, false, false);
    EXPECT_DOUBLE_EQ(header.mBIDValue(), 110.470);
    EXPECT_DOUBLE_EQ(header.mASKValue(), 110.490);
}

TEST_F(RateHeaderTest, APairWithoutARateEmptiesTheFieldsAndCountsAsZero)
{
    // A real rate comes first, so there are texts to empty and a value to fall from.
    header.presentModifiedValues(rate(kUsdJpy, "110.480", "110.500"), false, false, false);
    delegate.calls.clear();
    header.presentModifiedValues(nullptr, false, false, false);
    EXPECT_EQ(bidFields(), QStringList({"", "", ""}));
    EXPECT_EQ(askFields(), QStringList({"", "", ""}));
    EXPECT_EQ(header.spreadValue()->text(), QString());
    // Going from 110.480 to zero is a fall, reported with an empty text, hence the blank at the
    // end.
    EXPECT_EQ(delegate.calls, QStringList({"ask down ", "bid down "}));
    EXPECT_DOUBLE_EQ(header.mBIDValue(), 0);
}

TEST_F(RateHeaderTest, RefreshReadsThePairsCurrentRate)
{
    // The rate is stored for the pair and not handed to the header, so refreshUI has to fetch it
    // itself.
    setRate(kUsdJpy, "110.111", "110.114");
    header.refreshUI(false);
    EXPECT_EQ(bidFields(), QStringList({"110.", "11", "1"}));
    EXPECT_EQ(header.spreadValue()->text(), QStringLiteral("0.3"));
    EXPECT_DOUBLE_EQ(header.mASKValue(), 110.114);
}

TEST_F(RateHeaderTest, TheSideMarkStandsAtTheDealingRate)
{
    // Side 1 is marked at the ask and side 2 at the bid. The second half also checks that the mark
    // of the earlier side is hidden again.
    header.setOrderBuySell(1);
    header.buildSellOrBuyIcon();
    EXPECT_TRUE(header.iconBIDPoint()->isHidden());
    EXPECT_FALSE(header.iconASKPoint()->isHidden());
    header.setOrderBuySell(2);
    header.buildSellOrBuyIcon();
    EXPECT_FALSE(header.iconBIDPoint()->isHidden());
    EXPECT_TRUE(header.iconASKPoint()->isHidden());
}

// The chart area's alert editor as the header reaches it: the requests it
// got, and whether it is there at all.
class AlertEditorStandIn : public ChartRequests
{
public:
    void showChartAlertAsAddNew(const QString &code, double value, bool bid, QWidget *parent) override
    {
        requests.append({code, value, bid, parent});
    }
    // Answering true is what turns the menu item from disabled to enabled.
    bool canShowChartAlert() const override { return true; }

    struct Request
    {
        QString code;
        double value;
        bool bid;
        // Kept only to be compared with the header's window; the record does not own it.
        QWidget *parent;
    };
    QList<Request> requests;
};

TEST_F(RateHeaderTest, ARightClickOnARateOpensTheAlertEditorAtIt)
{
    // The header needs a size and a layout, because the clicks are matched to the panels by
    // position.
    header.resize(420, 120);
    header.show();
    header.presentModifiedValues(rate(kUsdJpy, "110.480", "110.500"), false, false, false);
    // rightMouseUp takes a point in the header's coordinates, so the centre of the panel is mapped
    // from its own.
    const auto centreOf = [this](QWidget *panel) { return panel->mapTo(&header, panel->rect().center()); };

    // Without the chart area there is no editor: the item is offered disabled.
    header.rightMouseUp(centreOf(header.panelASKView()));
    ASSERT_NE(header.contextMenu(), nullptr);
    ASSERT_EQ(header.contextMenu()->actions().size(), 1);
    EXPECT_FALSE(header.contextMenu()->actions().first()->isEnabled());

    AlertEditorStandIn editor;
    setChartRequests(&editor);
    header.rightMouseUp(centreOf(header.panelASKView()));
    EXPECT_EQ(header.lastPanelRightClick(), 2);
    // Still a single entry after the second click: entries do not pile up.
    ASSERT_EQ(header.contextMenu()->actions().size(), 1);
    EXPECT_TRUE(header.contextMenu()->actions().first()->isEnabled());
    header.contextMenu()->actions().first()->trigger();
    header.rightMouseUp(centreOf(header.panelBIDView()));
    header.contextMenu()->actions().first()->trigger();
    // Unregistered while the editor still exists, because the registration was given the address
    // of a local object.
    setChartRequests(nullptr);
    // A fatal check, since the lines below index both requests.
    ASSERT_EQ(editor.requests.size(), 2);
    EXPECT_EQ(editor.requests[0].code, kUsdJpy);
    EXPECT_DOUBLE_EQ(editor.requests[0].value, 110.500);
    EXPECT_FALSE(editor.requests[0].bid);
    EXPECT_EQ(editor.requests[0].parent, header.window());
    EXPECT_EQ(editor.requests[1].code, kUsdJpy);
    EXPECT_DOUBLE_EQ(editor.requests[1].value, 110.480);
    EXPECT_TRUE(editor.requests[1].bid);

    // Outside both rates, or in a change window's header: no menu.
    QMenu *shown = header.contextMenu();
    header.rightMouseUp(QPoint(2, 2));
    EXPECT_EQ(header.contextMenu(), shown);
    // Still 1, left from the click on the bid. The ask would set 2, so the same value after the
    // last click shows that a change window's header ignores the click altogether.
    EXPECT_EQ(header.lastPanelRightClick(), 1);
    header.setIsOrderChange(true);
    header.rightMouseUp(centreOf(header.panelASKView()));
    EXPECT_EQ(header.lastPanelRightClick(), 1);
}
