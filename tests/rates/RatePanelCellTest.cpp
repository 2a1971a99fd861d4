// The rate panel's cell: its settings record, the price cut into big figure,
// pips and fraction, the layout pass at several sizes, the price buttons'
// flashes and clicks, the cell's order methods and lot input.
#include <QApplication>
#include <QMenu>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "RatePanelTestSupport.h"
#include "RatesTestSupport.h"
#include "core/settings/OrderSettings.h"
#include "core/settings/RateSetting.h"
#include "rates/LotFormatter.h"
#include "rates/MyAnimateBevelView.h"
#include "rates/MyCellView.h"
#include "ui/kit/RateFlashClock.h"
#include "rates/RatePanelBackgroundView.h"
#include "rates/RatePanelColorTextField.h"
#include "rates/RatePanelFlippedView.h"
#include "rates/RatePanelGeometry.h"
#include "rates/RatePanelHeaderView.h"
#include "rates/RatePanelStepper.h"
#include "rates/RatePanelViewCell.h"
#include "rates/RatePanelViewCellModel.h"
#include "rates/RatePanelViewCtrSetting.h"
#include "ui/theme/ColorDataBases.h"
#include "ui/theme/RatePanelThemeManager.h"
#include "ui/widgets/TextStepperViewDelegate.h"
#include "support/PaintCounter.h"

using namespace ratepaneltest;
using ratestest::RecordingRequests;

namespace {

// Each test starts and ends without a shared OrderSettings instance, so an order method set in one
// test cannot reach the next. Theme 0 is loaded before the body runs because the colours, fonts
// and flash frames compared below come from the theme.
class RatePanelCellTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        OrderSettings::resetSharedInstanceForTesting();
        ratestest::loadTheme(0);
    }
    void TearDown() override { OrderSettings::resetSharedInstanceForTesting(); }

    // Stores a panel setting in the shared OrderSettings. It has to run before
    // RatePanelViewCtrSetting::initWithDefault(), which works out its order method from what is
    // stored at that moment; a record made earlier keeps its old number.
    static void setPanelMethod(int method, bool limit, bool stop, bool trail)
    {
        auto s = RateSetting::initWithDefault();
        s->orderMethod = method;
        s->limitPip = limit;
        s->stopLossPip = stop;
        s->trailPip = trail;
        OrderSettings::getOrderSettings()->setRatePanelSetting(s);
    }
};

// Keeps each lot report as one "pair=value" string in order of arrival, so a single list
// comparison checks the number of reports, their pair and their value.
struct LotRecorder : TextStepperViewDelegate
{
    void valueChange(const QString &pair, const QString &value) override { changes.append(pair + "=" + value); }
    QStringList changes;
};

// A cell in a host frame on a panel container that is the key screen.
struct HostedCell
{
    // The order matters: the frame gets its setting and root before the data, and refresh() then
    // runs the layout on all three. The root is made the key view because the price buttons ignore
    // presses on a panel that is not. The frame stands at (4, 4) in a 600 x 400 root, so with the
    // default size the whole cell is visible.
    explicit HostedCell(int displayMode, QSize size = QSize(260, 130))
    {
        root.setIsKeyView(true);
        root.resize(600, 400);
        setting->displayMode = qint16(displayMode);
        frame = new MyCellView(&root);
        frame->setSetting(setting);
        frame->setRootView(&root);
        frame->setGeometry(QRect(QPoint(4, 4), size));
        frame->setData(modelOf("USDJPY", "3", "110.120", "110.125"));
        frame->refresh();
        root.show();
    }
    RatePanelViewCell *cell() const { return frame->cell(); }
    RatePanelFlippedView root;
    // Shared with the frame, so a test can change it after construction. A new order method counts
    // from the next click, a new display mode needs refresh() to move the views, and a new
    // animation method needs changeAnimationMethod().
    std::shared_ptr<RatePanelViewCtrSetting> setting = RatePanelViewCtrSetting::initWithDefault();
    // Owned by root as its Qt parent; nothing here deletes it.
    MyCellView *frame = nullptr;
};

QPoint centreOf(const QWidget *w)
{
    return w->rect().center();
}

// What the window system delivers for a double click: press, release,
// double click, release.
void doubleClick(QWidget *w)
{
    // The events go straight to the widget with sendEvent, which returns after the handlers have
    // run, so a test can check the result at once without an event loop.
    const QPointF at = centreOf(w);
    const QPointF global = w->mapToGlobal(at);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                              QEvent::MouseButtonRelease}) {
        // The buttons argument is the state after the event: the left button is held after a press
        // or a double click, and no button is held after a release.
        const bool down = type != QEvent::MouseButtonRelease;
        QMouseEvent event(type, at, global, Qt::LeftButton, down ? Qt::LeftButton : Qt::NoButton, {});
        QApplication::sendEvent(w, &event);
    }
}

} // namespace

// ---- The settings record ----

TEST_F(RatePanelCellTest, ANewRecordTakesTheOrderMethodOfTheOrderSettings)
{
    setPanelMethod(3, true, false, true);
    const auto setting = RatePanelViewCtrSetting::initWithDefault();
    // The record's number is not a copy of the panel's method: method 3 with limit and trail on
    // and stop off comes out as 8. The other fields do not depend on the order settings.
    EXPECT_EQ(setting->orderMethod, 8);
    EXPECT_EQ(setting->displayMode, 2);
    EXPECT_EQ(setting->animateMethod, 1);
    EXPECT_TRUE(setting->listOfCurrencyPairs.isEmpty());
}

TEST_F(RatePanelCellTest, TheRecordRoundTripsThroughTheArchiveAndReadsZeroForMissingKeys)
{
    auto setting = RatePanelViewCtrSetting::initWithDefault();
    // All three numbers differ from the ones a new record starts with (2, 1 and the method from
    // the order settings), so a field that was left out of the archive could not pass by keeping
    // its default.
    setting->displayMode = 4;
    setting->animateMethod = 2;
    setting->orderMethod = 6;
    setting->listOfCurrencyPairs = {pairRecord("EURUSD", "5"), pairRecord("USDJPY", "3")};
    const QByteArray data = platform::KeyedArchiver::archivedDataWithRootObject(*setting);
    const auto back = platform::KeyedUnarchiver::unarchive<RatePanelViewCtrSetting>(data);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->displayMode, 4);
    EXPECT_EQ(back->animateMethod, 2);
    EXPECT_EQ(back->orderMethod, 6);
    ASSERT_EQ(back->listOfCurrencyPairs.size(), 2);
    EXPECT_EQ(back->listOfCurrencyPairs[0]->symbolCode, QStringLiteral("EURUSD"));
    EXPECT_EQ(back->listOfCurrencyPairs[1]->symbolCode, QStringLiteral("USDJPY"));
    EXPECT_EQ(back->listOfCurrencyPairs[1]->decimalEffectiveDigit, QStringLiteral("3"));

    // A record of another class under the same name reads zeros and no pairs.
    const QByteArray empty = platform::KeyedArchiver::archivedDataWithRootObject(LocalScreenSetting());
    QByteArray renamed = empty;
    // Only the class name in the bytes is exchanged, so the reader builds a
    // RatePanelViewCtrSetting from an archive without its keys. The zeros below differ from the
    // defaults 2 and 1 of a new record: a missing key must not fall back to them.
    renamed.replace("LocalScreenSetting", "RatePanelViewCtrSetting");
    const auto bare = platform::KeyedUnarchiver::unarchive<RatePanelViewCtrSetting>(renamed);
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->displayMode, 0);
    EXPECT_EQ(bare->animateMethod, 0);
    EXPECT_EQ(bare->orderMethod, 0);
    EXPECT_TRUE(bare->listOfCurrencyPairs.isEmpty());
}

TEST_F(RatePanelCellTest, ACopySharesThePairsButNotTheList)
{
    auto setting = RatePanelViewCtrSetting::initWithDefault();
    setting->displayMode = 3;
    setting->listOfCurrencyPairs = {pairRecord("USDJPY", "3")};
    const auto copy = setting->copyValues();
    EXPECT_EQ(copy->displayMode, 3);
    // The entries themselves are compared, so both lists point to the same pair record and a
    // change made through one is seen through the other. Emptying the copy's list below leaves the
    // original's single entry in place.
    EXPECT_EQ(copy->listOfCurrencyPairs[0], setting->listOfCurrencyPairs[0]);
    copy->listOfCurrencyPairs = {};
    EXPECT_EQ(setting->listOfCurrencyPairs.size(), 1);
}

// ---- The model ----

TEST_F(RatePanelCellTest, PricesAreCutIntoBigFigurePipsAndFraction)
{
    struct Case
    {
        const char *rate, *w, *c, *e;
    };
    // The cut counts characters from the right: the last one is the fraction, the two before it
    // the pips, the rest the big figure. "1.23456" gives "6", then "45", then "1.23". The decimal
    // point counts as a character too, and a short price fills the parts from the right, so "12"
    // has a fraction and one pip digit but no big figure.
    const Case cases[] = {
        {"110.123", "110.", "12", "3"}, // a yen pair, 3 decimals
        {"1.23456", "1.23", "45", "6"}, // 5 decimals
        {"0.98765", "0.98", "76", "5"},
        {"", "", "", ""},
        {"12", "", "1", "2"}, // too short for a big figure
        {"7", "", "", "7"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.rate);
        const auto parts = RatePanelViewCellModel::makeRateParts(QString::fromLatin1(c.rate));
        EXPECT_EQ(parts.w, QString::fromLatin1(c.w));
        EXPECT_EQ(parts.c, QString::fromLatin1(c.c));
        EXPECT_EQ(parts.e, QString::fromLatin1(c.e));
    }
}

// The panel reads its prices and spreads as QString::toDouble does (a plain
// decimal without the general reader): the same value, or no number.
TEST_F(RatePanelCellTest, PricesReadAsNumbersAsTheGeneralReaderReadsThem)
{
    for (const char *text : {"110.123",
                             "1.23456",
                             "-0.5",
                             "0",
                             "007.50",
                             "-",
                             "",
                             "1.",
                             ".5",
                             "-.5",
                             "1..2",
                             "1e3",
                             " 1.5",
                             "1.5 ",
                             "1,5",
                             "abc",
                             "12345678901234567890.5",
                             "9007199254740993",
                             "0.1000000000000000055511151231257827",
                             "123456789.123456789123"}) {
        SCOPED_TRACE(text);
        const QString s = QString::fromLatin1(text);
        bool ok = false;
        const double expected = s.toDouble(&ok);
        const std::optional<double> read = RatePanelViewCellModel::numberOf(s);
        // Fatal on purpose: the value is read below when ok is set, and reading an empty optional
        // would be undefined.
        ASSERT_EQ(read.has_value(), ok);
        if (ok) {
            // Compared exactly, not within a tolerance. 9007199254740993 is 2^53 + 1, which a
            // double cannot hold, and the long fractions have more digits than a double keeps, so
            // a reader that rounds differently in the last bit fails here.
            EXPECT_EQ(*read, expected);
        }
    }
}

TEST_F(RatePanelCellTest, TheModelGivesTheSpreadInPipsAndTheDirectionOfEachPrice)
{
    // With no previous model there is nothing to compare with, and both directions are 3, the same
    // value as for an unchanged price. The spread is counted in pips with one decimal: 110.125 -
    // 110.120 = 0.005, and a pip of a 3 digit pair is 0.01, which gives 0.5.
    const auto first = modelOf("USDJPY", "3", "110.120", "110.125");
    EXPECT_EQ(first->askWRate, "110.");
    EXPECT_EQ(first->askCRate, "12");
    EXPECT_EQ(first->askERate, "5");
    EXPECT_EQ(first->bidERate, "0");
    EXPECT_EQ(first->spreadRate, "0.5");
    EXPECT_EQ(first->askStatus, 3);
    EXPECT_EQ(first->bidStatus, 3);
    EXPECT_EQ(first->tradeUnit, QStringLiteral("10000"));

    // The last argument is the model before this one, and the directions come from comparing the
    // two: the ask went from 110.125 to 110.131 and reads 1, the bid stayed at 110.120 and reads
    // 3.
    const auto next = modelOf("USDJPY", "3", "110.120", "110.131", first);
    EXPECT_EQ(next->askStatus, 1); // rose
    EXPECT_EQ(next->bidStatus, 3); // unchanged
    // Joined again, the three parts give the full price, so the cut loses no character.
    EXPECT_EQ(next->askWRate + next->askCRate + next->askERate, "110.131");
    EXPECT_EQ(next->askCRate, "13");
    const auto fall = modelOf("USDJPY", "3", "110.100", "110.131", next);
    EXPECT_EQ(fall->bidStatus, 2);
    EXPECT_EQ(fall->bidCRate, "10");
    EXPECT_EQ(fall->bidERate, "0");
    // A price of another length after the last (the big figure too).
    const auto longer = modelOf("USDJPY", "3", "99.9", "1110.131", fall);
    // "99.9" is cut by position like any other price: fraction "9", pips "9.", big figure "9". Its
    // direction is still 2, a fall from 110.100, though as text "99.9" would sort after "110.100":
    // the comparison is one of numbers.
    EXPECT_EQ(longer->bidWRate, "9");
    EXPECT_EQ(longer->bidCRate, "9.");
    EXPECT_EQ(longer->askWRate, "1110.");
    EXPECT_EQ(longer->bidStatus, 2);
    EXPECT_EQ(longer->askStatus, 1);

    // For a 5 digit pair a pip is 0.0001, so a difference of 0.0001 reads "1.0" and 0.00005 reads
    // "0.5". A bid above the ask gives a negative spread, which is passed on as it is and not cut
    // to zero.
    EXPECT_EQ(modelOf("EURUSD", "5", "1.23456", "1.23466")->spreadRate, "1.0");
    EXPECT_EQ(modelOf("EURUSD", "5", "1.23466", "1.23456")->spreadRate, "-1.0");
    EXPECT_EQ(modelOf("EURUSD", "5", "1.23456", "1.23461")->spreadRate, "0.5");
    EXPECT_EQ(modelOf("USDJPY", "3", "110.000", "123.456")->spreadRate, "1345.6");
    // With one price missing the spread is an empty text and not "0.0", so it cannot be mistaken
    // for a real spread of zero.
    EXPECT_EQ(modelOf("EURUSD", "5", "", "1.23466")->spreadRate, "");
    // An empty price compares as unchanged.
    EXPECT_EQ(modelOf("EURUSD", "5", "", "1.23466", fall)->bidStatus, 3);
}

// ---- The layout pass ----

TEST_F(RatePanelCellTest, ThePassPlacesButtonsAndHeaderByTheCellsSize)
{
    // Worked through for 203 x 120 with no band: the widths share 203 - 3 = 200, which gives 100
    // each with a column of 1 at the left, between and at the right. The header is int(118 x
    // 0.222) = 26 high, and the buttons get 118 - 26 - 1 = 91.
    HostedCell host(1, QSize(203, 120));
    RatePanelViewCell *cell = host.cell();
    EXPECT_EQ(cell->getLotAndHighLowChangeHeight(), 0);
    EXPECT_EQ(cell->bidViewFrame(), QRectF(1, 0, 100, 91));
    EXPECT_EQ(cell->askViewFrame(), QRectF(102, 0, 100, 91));
    EXPECT_EQ(cell->headerViewFrame(), QRectF(1, 92, 201, 26));
    // The widgets: y grows downwards, the header on top.
    EXPECT_EQ(cell->headerView()->geometry(), QRect(1, 2, 201, 26));
    // The frames above count y from the bottom, the widgets from the top, so the widget's y is
    // height - y - frame height: 120 - 0 - 91 = 29 for the bid and 120 - 92 - 26 = 2 for the
    // header.
    EXPECT_EQ(cell->bidView()->geometry(), QRect(1, 29, 100, 91));
    EXPECT_TRUE(cell->getLotView()->isHidden());
    EXPECT_EQ(cell->view()->drawnTextCount(), 0);

    // Mode 4: a band twice as high, the lot line in its lower half.
    host.setting->displayMode = 4;
    host.frame->refresh();
    const double band = cell->getLotAndHighLowChangeHeight();
    // The band height follows the mode at the moment of the call, without a refresh. The mode is
    // put back to 4 right after, so that the frames read below belong to the mode they were laid
    // out for.
    host.setting->displayMode = 2;
    EXPECT_EQ(band, 2 * cell->getLotAndHighLowChangeHeight());
    host.setting->displayMode = 4;
    // These frames have y upwards, so a centre below half the band is the lower half on screen,
    // and a y above it is the upper half. The buttons then begin exactly where the band ends.
    EXPECT_LT(cell->lotTextFieldFrame().y() + cell->lotTextFieldFrame().height() / 2, band / 2);
    EXPECT_GT(cell->view()->highLowChangeFrame().y(), band / 2);
    EXPECT_FALSE(cell->getLotView()->isHidden());
    EXPECT_EQ(cell->bidViewFrame().y(), band);
}

TEST_F(RatePanelCellTest, FontsFollowTheCell)
{
    HostedCell host(2, QSize(200, 100));
    RatePanelViewCell *cell = host.cell();
    const double smallPips = cell->fontSizes().rate1;
    // Twice the width and more than twice the height, so whichever of the two limits the font, the
    // pips must grow well beyond the factor 1.5.
    host.frame->resize(400, 220);
    host.frame->refresh();
    EXPECT_GT(cell->fontSizes().rate1, smallPips * 1.5);
    // The pips are the largest text and the pips fit the button's width.
    EXPECT_GT(cell->fontSizes().rate1, cell->fontSizes().rate2);
    const QFont pips = RatePanelViewCell::fontAt(RatePanelThemeManager::getThemeManager()->rateFont(),
                                                 cell->fontSizes().rate1);
    // The model's bid of 110.120 has the pips "12", so this measures the text the button really
    // shows, in the theme's font at the size the layout chose.
    EXPECT_LE(QFontMetricsF(pips).horizontalAdvance("12"), cell->bidWidth());

    // Without a lot line the pair font is at least 11.
    host.setting->displayMode = 1;
    // At 40 high the header is only int(38 x 0.222) = 8 high. A font taken from that would fall
    // below 11, so the lower limit decides here.
    host.frame->resize(600, 40);
    host.frame->refresh();
    EXPECT_GE(cell->fontSizes().symbol, 11);
    // A narrow tall cell takes the pair font from its width, a wide low one
    // from the header height.
    host.frame->resize(140, 400);
    host.frame->refresh();
    // tempHeaderHeight is non-zero while the pair font comes from the width and 0 while it comes
    // from the header height. Going from narrow to wide on the same cell also checks that the
    // value of the earlier pass does not stay behind.
    EXPECT_NE(cell->tempHeaderHeight(), 0);
    host.frame->resize(600, 120);
    host.frame->refresh();
    EXPECT_EQ(cell->tempHeaderHeight(), 0);
}

TEST_F(RatePanelCellTest, HeaderTextSizesWithTheLotLine)
{
    // At a width of 900 the height alone limits the header text, so the heights picked below
    // decide the font.
    HostedCell host(2, QSize(900, 100));
    RatePanelViewCell *cell = host.cell();
    // Header height Hh = int(B x 0.222) with B = H - 2 - L; pick heights that
    // give Hh - 5 = 13 and 14.
    const double band = cell->getLotAndHighLowChangeHeight();
    // Returns the smallest height from 20 to 399 whose header is hh high, or 0 if there is none.
    // The band is taken once and held fixed. B has to reach 82 for a header of 18 (82 x 0.222 =
    // 18.2) and 86 for one of 19 (86 x 0.222 = 19.1).
    auto heightFor = [band](int hh) {
        for (int h = 20; h < 400; ++h)
            if (int(int(h - 2 - band) * 0.222) == hh)
                return h;
        return 0;
    };
    host.frame->resize(900, heightFor(18));
    host.frame->refresh();
    // Hh - 5 is 13 here, yet the font is 12, while 14 in the next case is used as it is: with a
    // lot line the size goes from 12 to 14 and leaves 13 out.
    EXPECT_EQ(cell->fontSizes().symbol, 12);
    host.frame->resize(900, heightFor(19));
    host.frame->refresh();
    EXPECT_EQ(cell->fontSizes().symbol, 14);
}

TEST_F(RatePanelCellTest, ACellOfWidthZeroStillLaysOutAndAHiddenSpreadHasNoRectangle)
{
    HostedCell host(1, QSize(0, 120));
    // The widths share W - 3 with the first one cut towards zero: for W = 0 that is int(-1.5) = -1
    // and -3 + 1 = -2. Negative widths are not raised to 0, so code that uses them has to cope
    // with a value below zero.
    EXPECT_EQ(host.cell()->bidWidth(), -1);
    EXPECT_EQ(host.cell()->askWidth(), -2);

    HostedCell hidden(1);
    auto model = modelOf("USDJPY", "3", "110.120", "110.125");
    model->isSpreadVisible = false;
    // The spread's rectangle is set by the layout pass, so the new model needs the refresh() that
    // follows before the empty rectangle can be seen.
    hidden.frame->setData(model);
    hidden.frame->refresh();
    EXPECT_EQ(hidden.cell()->headerView()->spreadRect(), QRectF());
    // grab() makes the header paint itself, and the two flags below tell what that paint drew.
    // Without it they would speak of an earlier paint or of none.
    hidden.cell()->headerView()->grab();
    EXPECT_TRUE(hidden.cell()->headerView()->drewPairText());
    EXPECT_FALSE(hidden.cell()->headerView()->drewSpread());
}

// ---- Flashes ----

TEST_F(RatePanelCellTest, AFlashShowsEachFrameForOneTickThenThePlainFace)
{
    HostedCell host(2);
    RateFlashClock &clock = host.root.flashClock();
    qint64 now = 0;
    // The clock reads this variable instead of real time, and the test calls tick() itself, so the
    // frames advance exactly one period at a time however slow the machine is.
    clock.setNowForTesting([&now] { return now; });
    RatePanelViewCell *cell = host.cell();
    MyAnimateBevelView *ask = cell->askView();
    MyAnimateBevelView *bid = cell->bidView();
    const QColor plain = ask->currentFaceColor();
    // The cell's present model is handed on as the previous one. That is what makes the ask a rise
    // (110.125 to 110.131) and leaves the bid at "unchanged"; a model without it would start no
    // flash.
    const auto rose = modelOf("USDJPY", "3", "110.120", "110.131", cell->data());
    host.frame->updateCell(rose);
    ASSERT_TRUE(ask->isFlashing());
    EXPECT_FALSE(bid->isFlashing()); // the bid did not move
    const QList<double> frames = RatePanelThemeManager::getThemeManager()->bgAnimationFrame();
    ASSERT_EQ(frames.size(), 12);
    EXPECT_NE(ask->currentFaceColor(), plain);
    // Frame 0 is shown by the update itself, before any tick. The 11 ticks of the loop therefore
    // bring frames 1 to 11, and the list ends with 12 values.
    QList<double> seen{ask->animation()->getAlphaOfColor()};
    for (int tick = 1; tick < 12; ++tick) {
        now += RateFlashClock::kTickNs;
        clock.tick();
        seen.append(ask->animation()->getAlphaOfColor());
    }
    for (int i = 0; i < 12; ++i)
        EXPECT_NEAR(seen[i], frames[i], 1e-6) << i;
    EXPECT_TRUE(ask->isFlashing());
    // The 12th tick runs past the last frame and gives back the plain face, but it still leaves
    // one tick scheduled. The 13th finds nothing to show, schedules nothing, and so the timer
    // stops.
    now += RateFlashClock::kTickNs;
    clock.tick();
    EXPECT_FALSE(ask->isFlashing());
    EXPECT_EQ(clock.pendingCount(), 1); // one more tick, which ends it
    now += RateFlashClock::kTickNs;
    clock.tick();
    EXPECT_EQ(clock.pendingCount(), 0);
    EXPECT_FALSE(clock.isTimerActive());
    EXPECT_EQ(ask->currentFaceColor(), plain);
}

TEST_F(RatePanelCellTest, ANewFlashStartsOverAndThePanelKeepsOnePendingTick)
{
    HostedCell host(2);
    RateFlashClock &clock = host.root.flashClock();
    qint64 now = 0;
    clock.setNowForTesting([&now] { return now; });
    RatePanelViewCell *cell = host.cell();
    auto m1 = modelOf("USDJPY", "3", "110.110", "110.131", cell->data());
    host.frame->updateCell(m1); // both moved
    // The bid fell from 110.120 to 110.110 and the ask rose from 110.125 to 110.131. Each flashing
    // button has one tick of its own waiting, hence 2.
    EXPECT_EQ(clock.pendingCount(), 2);
    EXPECT_TRUE(clock.isTimerActive());
    for (int i = 0; i < 5; ++i) {
        now += RateFlashClock::kTickNs;
        clock.tick();
    }
    EXPECT_EQ(cell->askView()->animation()->count(), 5);
    // A new rate: a new flash from frame 0, its tick one period from now.
    host.frame->updateCell(modelOf("USDJPY", "3", "110.110", "110.140", m1));
    EXPECT_EQ(cell->askView()->animation()->count(), 0);
    EXPECT_TRUE(cell->askView()->isFlashing());
    EXPECT_FALSE(cell->bidView()->isFlashing()); // the bid stood still this time
    EXPECT_EQ(clock.pendingCount(), 1);
    EXPECT_EQ(clock.nextDueNs(), now + RateFlashClock::kTickNs);
    // The same model again restarts the flash of the side that moved.
    now += RateFlashClock::kTickNs;
    clock.tick();
    host.frame->setData(host.frame->data());
    EXPECT_EQ(cell->askView()->animation()->count(), 0);
}

TEST_F(RatePanelCellTest, TheArrowAnimationFillsTheArrowAndHidesItAtRest)
{
    HostedCell host(2);
    host.setting->animateMethod = 2;
    // Changing the setting alone does not reach the buttons. This call gives them the other
    // animation, which has 8 frames where the first has 12.
    host.frame->changeAnimationMethod();
    MyAnimateBevelView *ask = host.cell()->askView();
    EXPECT_EQ(ask->animation()->frames().size(), 8);
    // At rest the arrow has the face's colour.
    EXPECT_EQ(ask->currentArrowColor(), ask->currentFaceColor());
    host.frame->updateCell(modelOf("USDJPY", "3", "110.120", "110.131", host.cell()->data()));
    EXPECT_NE(ask->currentArrowColor(), ask->currentFaceColor());
    EXPECT_FALSE(ask->arrowRect().isEmpty());
    // The face stays plain, and so does the text on it.
    EXPECT_EQ(ask->currentFaceColor(), host.cell()->bidView()->currentFaceColor());
    EXPECT_EQ(ask->currentTextColor(), host.cell()->bidView()->currentTextColor());
    // The polygon's y grows upwards: in a rectangle 17 wide and 22 high the tip lies at x = 17 / 2
    // = 8.5, at y = 22 for a rise and at y = 0 for a fall.
    const QPolygonF up = MyAnimateBevelView::arrowPolygon(QRectF(0, 0, 17, 22), true);
    EXPECT_EQ(up.first(), QPointF(8.5, 22)); // the tip on top
    const QPolygonF down = MyAnimateBevelView::arrowPolygon(QRectF(0, 0, 17, 22), false);
    EXPECT_EQ(down.first(), QPointF(8.5, 0));
}

// A price button's border and bevel at every state and at sizes down to the
// smallest, point for point as the border fill and the bevel's lines draw
// them (the face without texts).
TEST_F(RatePanelCellTest, APriceButtonsBorderAndBevelAreThoseOfItsLines)
{
    enum State { Normal, Rollover, Pressed };
    RatePanelFlippedView root;
    root.setIsKeyView(true);
    root.resize(400, 200);
    auto *button = new MyAnimateBevelView(&root);
    button->setRootView(&root);
    root.show();
    // Paints the expected picture. The face colour is read from the button, so this must be called
    // after the button has been brought into the state under test.
    const auto reference = [&](State state) {
        QImage image(button->size(), QImage::Format_RGB32);
        QPainter painter(&image);
        const double h = button->height();
        const QColor background = button->currentFaceColor();
        // Outside Pressed, highlight and shadow are the face's own colour. The bevel's lines are
        // still drawn then, and they cover those parts of the rollover ring and the border they
        // run over, so leaving them out would give a different picture.
        QColor highlight = background, shadow = background;
        if (state == Pressed) {
            highlight = ratepanel::colorOr(ColorDataBases::ratePanelPricePressHighlight(), QColor(90, 90, 90));
            shadow = ratepanel::colorOr(ColorDataBases::ratePanelPricePressShadow(), QColor(30, 30, 30));
        }
        const QRectF bounds = button->rect();
        painter.fillRect(bounds, ratepanel::colorOr(ColorDataBases::ratePanelBorder(), QColor(0, 0, 0)));
        const QRectF inner = bounds.adjusted(1, 1, -1, -1);
        painter.fillRect(inner, background);
        if (state == Rollover) {
            painter.setPen(
                QPen(ratepanel::colorOr(ColorDataBases::ratePanelPriceRolloverBackground(), QColor(255, 200, 0)), 2));
            painter.drawRect(inner);
        }
        // The bevel's points are given with y upwards and turned over here. For 40 x 20, right is
        // 39 and top is 19: the shadow runs (1, 18), (38, 18), (38, 2) and the highlight (1, 19),
        // (1, 1), (39, 1). The highlight comes second and wins where the two meet, near the lower
        // left corner.
        const auto at = [h](double x, double y) { return QPointF(x, h - y); };
        const double right = 1 + inner.width(), top = 1 + inner.height();
        painter.setPen(QPen(shadow, 1));
        painter.drawPolyline(QPolygonF({at(1, 2), at(right - 1, 2), at(right - 1, top - 1)}));
        painter.setPen(QPen(highlight, 1));
        painter.drawPolyline(QPolygonF({at(1, 1), at(1, top), at(right, top)}));
        return image;
    };
    for (const QSize size : {QSize(4, 4), QSize(6, 6), QSize(7, 11), QSize(40, 20), QSize(166, 62)}) {
        for (const State state : {Normal, Rollover, Pressed}) {
            SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height() << " state " << state);
            button->resize(size);
            // One button goes through all cases, so it is first brought back to Normal: the leave
            // ends a rollover, and the release ends a press left from the case before. The release
            // lies outside the button, so it is not a click.
            QEvent leave(QEvent::Leave);
            QApplication::sendEvent(button, &leave);
            QMouseEvent release(QEvent::MouseButtonRelease, QPointF(-5, -5), button->mapToGlobal(QPointF(-5, -5)),
                                Qt::LeftButton, Qt::NoButton, {});
            QApplication::sendEvent(button, &release);
            const QPointF inside(size.width() / 2.0, size.height() / 2.0);
            if (state == Rollover) {
                QEnterEvent enter(inside, inside, button->mapToGlobal(inside));
                QApplication::sendEvent(button, &enter);
            } else if (state == Pressed) {
                QMouseEvent press(QEvent::MouseButtonPress, inside, button->mapToGlobal(inside), Qt::LeftButton,
                                  Qt::LeftButton, {});
                QApplication::sendEvent(button, &press);
            }
            // Checked before the pictures are compared, so that a button in the wrong state is
            // reported as such. The button's own numbers run the other way from the local enum: 0
            // is pressed, 1 rollover, 2 normal.
            ASSERT_EQ(button->mouseStatus(), state == Pressed ? 0 : state == Rollover ? 1 : 2);
            EXPECT_EQ(button->grab().toImage().convertToFormat(QImage::Format_RGB32), reference(state));
        }
    }
}

// ---- Clicks ----

TEST_F(RatePanelCellTest, AButtonItsPanelCutsDrawsWhatShowsOnceAndThenRests)
{
    // The panel is smaller than the cell: the price buttons are seen in
    // part, a new price's face (its flash) drawn on what is seen.
    HostedCell host(2);
    // The cell stands at (4, 4) and is 260 x 130, so a panel of 150 x 70 shows only its first 146
    // x 66 pixels.
    host.root.resize(150, 70);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host.root));
    // Paints still waiting from the show and the resize are delivered here, before the counter
    // watches, so that they are not counted as paints of the new price.
    QCoreApplication::processEvents();
    RatePanelViewCell *cell = host.cell();
    MyAnimateBevelView *bid = cell->bidView();
    MyAnimateBevelView *ask = cell->askView();
    for (QWidget *w : {static_cast<QWidget *>(bid), static_cast<QWidget *>(ask)}) {
        const QRect seen = w->visibleRegion().boundingRect();
        // Guards the setup: each button must be neither fully hidden nor fully visible, or the
        // test would pass without touching the case of a cut button.
        ASSERT_FALSE(seen.isEmpty());
        ASSERT_NE(seen, w->rect());
    }
    testsupport::PaintCounter counter;
    counter.watch(bid);
    counter.watch(ask);
    host.frame->updateCell(modelOf("USDJPY", "3", "110.110", "110.131", cell->data()));
    ASSERT_TRUE(bid->isFlashing());
    ASSERT_TRUE(ask->isFlashing());
    EXPECT_TRUE(QTest::qWaitFor([&] { return counter.paints.value(bid) > 0 && counter.paints.value(ask) > 0; }));
    // Each pass of the loop would draw them again if a paint asked for more.
    for (int pass = 0; pass < 5; ++pass)
        QCoreApplication::processEvents();
    EXPECT_EQ(counter.paints.value(bid), 1);
    EXPECT_EQ(counter.paints.value(ask), 1);
}

TEST_F(RatePanelCellTest, PriceClicksOrderByTheOrderMethodOnlyOnTheKeyPanel)
{
    // Collects what the cell asks for, so the order windows and orders of the cases below end up
    // in lists that can be counted.
    RecordingRequests requests;
    ratepaneltest::PairLookup lookup;
    lookup.add(pairDto("USDJPY", "3"));
    HostedCell host(2);
    RatePanelViewCell *cell = host.cell();
    auto initial = OrderSettings::getOrderSettings()->orderInitial();
    // Method 1 takes its order type and condition from these initial values; method 2 brings its
    // own. That is why the expected condition below is 100 for method 1 and 2 for method 2.
    initial->openMethod = 0;
    initial->openExeType = 100;

    struct Case
    {
        int method;
        bool bid;
        int opened, quick, oneClick;
    };
    // Methods 1 and 2 open the order window, 9 sends a quick order, and 3, 5 and 8 send a one
    // click order. Each case expects exactly one request in one list and none in the other two.
    const Case cases[] = {
        {1, true, 1, 0, 0}, {2, true, 1, 0, 0}, {9, false, 0, 1, 0},
        {3, false, 0, 0, 1}, {5, true, 0, 0, 1}, {8, false, 0, 0, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.method);
        requests.opened.clear();
        requests.quickOrders.clear();
        requests.oneClicks.clear();
        // The method is read when the click comes, so no refresh is needed between the cases.
        host.setting->orderMethod = qint16(c.method);
        MyAnimateBevelView *button = c.bid ? cell->bidView() : cell->askView();
        QTest::mouseClick(button, Qt::LeftButton, {}, centreOf(button));
        ASSERT_EQ(requests.opened.size(), c.opened);
        ASSERT_EQ(requests.quickOrders.size(), c.quick);
        ASSERT_EQ(requests.oneClicks.size(), c.oneClick);
        if (c.opened) {
            const OpenOrderParam &p = requests.opened.first();
            // Both cases that open the window click the bid, and the bid is side 2.
            EXPECT_EQ(p.orderBuySell, 2);
            EXPECT_EQ(p.currencyPair, QStringLiteral("USD/JPY"));
            EXPECT_EQ(p.orderLotNumber, QStringLiteral("1"));
            EXPECT_EQ(p.orderType, 4); // streaming: method 2, or 1 with open method 0 and type 100
            EXPECT_EQ(p.orderCondition, c.method == 2 ? 2 : 100);
        }
        if (c.oneClick) {
            const auto &o = requests.oneClicks.first();
            EXPECT_EQ(o.symbolCode, QStringLiteral("USDJPY"));
            // The side follows the button, "2" for the bid and "1" for the ask, and the rate is
            // the full price of that same button, not the parts it is drawn in.
            EXPECT_EQ(o.side, c.bid ? QStringLiteral("2") : QStringLiteral("1"));
            EXPECT_EQ(o.rate, c.bid ? QStringLiteral("110.120") : QStringLiteral("110.125"));
            EXPECT_EQ(o.method, c.method);
        }
        if (c.quick) {
            EXPECT_EQ(requests.quickOrders.first().pair, QStringLiteral("USD/JPY"));
        }
    }

    // Not the key screen: nothing, and no press state.
    requests.oneClicks.clear();
    host.setting->orderMethod = 3;
    host.root.setIsKeyView(false);
    QTest::mousePress(cell->askView(), Qt::LeftButton, {}, centreOf(cell->askView()));
    EXPECT_FALSE(cell->askView()->mouseIsPressing());
    QTest::mouseRelease(cell->askView(), Qt::LeftButton, {}, centreOf(cell->askView()));
    EXPECT_TRUE(requests.oneClicks.isEmpty());
}

TEST_F(RatePanelCellTest, ADoubleClickReachesTheCellTwiceButASecondOneClickWaitsForTheFirst)
{
    RecordingRequests requests;
    HostedCell host(2);
    host.setting->orderMethod = 3;
    MyAnimateBevelView *ask = host.cell()->askView();
    // Ten seconds keep the click timer from running out between the two clicks on a slow machine.
    ask->clickTimer().setIntervalMs(10000);
    doubleClick(ask);
    EXPECT_EQ(requests.oneClicks.size(), 2);

    // While the first order is on its way the second click sends nothing.
    requests.oneClicks.clear();
    // Leaves the first order unanswered, so the cell still counts it as under way when the second
    // click arrives. With an immediate answer, as above, the cell is free again in time and both
    // clicks send an order.
    requests.holdOneClick = true;
    doubleClick(ask);
    EXPECT_EQ(requests.oneClicks.size(), 1);
}

TEST_F(RatePanelCellTest, ReleasingOutsideSendsNoClickAndDraggingBackInSendsOne)
{
    RecordingRequests requests;
    HostedCell host(2);
    host.setting->orderMethod = 3;
    MyAnimateBevelView *ask = host.cell()->askView();
    QTest::mousePress(ask, Qt::LeftButton, {}, centreOf(ask));
    EXPECT_EQ(ask->mouseStatus(), MyAnimateBevelView::Pressed);
    // A move belongs to no button itself, while the left one is still held: this is what a drag
    // looks like to the widget. The point lies outside the button.
    QMouseEvent out(QEvent::MouseMove, QPointF(-20, -20), ask->mapToGlobal(QPointF(-20, -20)), Qt::NoButton,
                    Qt::LeftButton, {});
    QApplication::sendEvent(ask, &out);
    // The pressed look goes as soon as the pointer leaves, not only at the release, and it returns
    // when the pointer comes back with the button still held.
    EXPECT_EQ(ask->mouseStatus(), MyAnimateBevelView::Normal);
    QTest::mouseRelease(ask, Qt::LeftButton, {}, QPoint(-20, -20));
    EXPECT_TRUE(requests.oneClicks.isEmpty());

    QTest::mousePress(ask, Qt::LeftButton, {}, centreOf(ask));
    QApplication::sendEvent(ask, &out);
    QMouseEvent back(QEvent::MouseMove, QPointF(centreOf(ask)), ask->mapToGlobal(QPointF(centreOf(ask))), Qt::NoButton,
                     Qt::LeftButton, {});
    QApplication::sendEvent(ask, &back);
    EXPECT_EQ(ask->mouseStatus(), MyAnimateBevelView::Pressed);
    QTest::mouseRelease(ask, Qt::LeftButton, {}, centreOf(ask));
    // One order in total: neither leaving nor coming back counts as a click, only the release
    // inside the button does.
    EXPECT_EQ(requests.oneClicks.size(), 1);
}

TEST_F(RatePanelCellTest, AnEmptyLotOrALotOfZeroStopsAOneClickOrderWithTheAlert)
{
    RecordingRequests requests;
    HostedCell host(2);
    host.setting->orderMethod = 4;
    RatePanelViewCell *cell = host.cell();
    for (const QString &lot : {QString(), QStringLiteral("0")}) {
        SCOPED_TRACE(lot.toStdString());
        // Written straight into the model, past the lot field, so the check that stops the order
        // is the one made at the click and not the field's filter.
        cell->data()->lot = lot;
        // Has to be in place before the click: the alert is modal, and leftMouseClicked() does not
        // return until the dialog is closed. Without it the test would wait for ever.
        ratestest::WhenModal close([](QDialog *dialog) { dialog->done(0); });
        cell->leftMouseClicked(cell->bidView());
        EXPECT_EQ(close.seen(), 1);
        EXPECT_TRUE(requests.oneClicks.isEmpty());
    }
}

TEST_F(RatePanelCellTest, TheContextMenuOpensTheOrderWindowForTheRightClickedSide)
{
    RecordingRequests requests;
    HostedCell host(2);
    RatePanelViewCell *cell = host.cell();
    host.setting->orderMethod = 3; // the menu ignores the order method
    QTest::mousePress(cell->bidView(), Qt::RightButton, {}, centreOf(cell->bidView()));
    QTest::mouseRelease(cell->bidView(), Qt::RightButton, {}, centreOf(cell->bidView()));
    // The right click records its side, 2 for the bid, and the menu items use that side later. The
    // menu does not block, so the test goes on while it is open and hides it itself.
    EXPECT_EQ(cell->type(), 2);
    EXPECT_TRUE(cell->menu()->isVisible());
    cell->menu()->hide();
    // Menu tag and the order condition it must pass on. The tags 206 and 208 are missing because
    // they do not open the order window; they are triggered at the end for the quick order and the
    // alert.
    const std::pair<int, int> items[] = {{200, 1}, {201, 2}, {202, 3}, {203, 10}, {204, 11}, {205, 12}, {207, 9}};
    for (const auto &[tag, condition] : items)
        cell->menuItem(tag)->trigger();
    ASSERT_EQ(requests.opened.size(), 7);
    for (int i = 0; i < 7; ++i) {
        // Order type 0 and not the streaming type 4 of a price click: the menu items take their
        // condition from the tag, whatever order method is set.
        EXPECT_EQ(requests.opened[i].orderType, 0);
        EXPECT_EQ(requests.opened[i].orderCondition, items[i].second);
        EXPECT_EQ(requests.opened[i].orderBuySell, 2);
    }
    // A new right click replaces the recorded side, so the alert that follows carries the ask's
    // price and name and not the bid's.
    cell->rightMouseClicked(cell->askView());
    cell->menuItem(208)->trigger();
    ASSERT_EQ(requests.alerts.size(), 1);
    EXPECT_EQ(requests.alerts.first(), QStringLiteral("USD/JPY 110.125 ask"));
    cell->menuItem(206)->trigger();
    EXPECT_EQ(requests.quickOrders.size(), 1);
    EXPECT_TRUE(requests.oneClicks.isEmpty());
}

// ---- The lot ----

TEST_F(RatePanelCellTest, TheLotIsKeptWithinItsLimitsAndReportedOnEveryChange)
{
    HostedCell host(2);
    RatePanelViewCell *cell = host.cell();
    LotRecorder recorder;
    cell->setLotDelegate(&recorder);
    RatePanelColorTextField *field = cell->getLotView();

    field->setText("999999999");
    // At a limit the key is still reported as handled (true), though the text stays as it is. The
    // same holds for Key_Down at 0.
    EXPECT_TRUE(cell->doCommandBySelector(Qt::Key_Up, {}));
    EXPECT_EQ(field->text(), "999999999");
    field->setText("0");
    EXPECT_TRUE(cell->doCommandBySelector(Qt::Key_Down, {}));
    EXPECT_EQ(field->text(), "0");
    recorder.changes.clear();

    // Setting the text from code is not reported: the list checked below holds the wheel's change
    // alone.
    field->setText("999999998");
    // A negative wheel number raises the lot. Three more than 999999998 would be 1000000001, which
    // is over the limit, so the lot stops at 999999999.
    cell->mouseScrollWheelWithNumber(-3);
    EXPECT_EQ(field->text(), "999999999");
    EXPECT_EQ(cell->data()->lot, "999999999");
    EXPECT_EQ(recorder.changes, QStringList{"USD/JPY=999999999"});

    // Typing the stored lot again tells nobody; an empty text stores empty.
    cell->controlTextDidChange("999999999");
    ASSERT_EQ(recorder.changes.size(), 1);
    cell->controlTextDidChange("");
    // The cleared lot is stored as an empty text and not as "0", while the stepper, which holds a
    // number, goes to 0.
    EXPECT_EQ(cell->data()->lot, "");
    EXPECT_EQ(cell->lotStepper()->doubleValue(), 0);

    // The stepper steps the lot and focuses the field.
    field->setText("5");
    // The stepper keeps a value of its own, which the empty text above has set to 0. Both are
    // brought to 5 so that the step starts from the number shown. The click near the stepper's top
    // edge is the one that steps up.
    cell->lotStepper()->setDoubleValue(5);
    QTest::mouseClick(cell->lotStepper(), Qt::LeftButton, {}, QPoint(4, 2));
    EXPECT_EQ(cell->data()->lot, "6");
    EXPECT_EQ(recorder.changes.last(), "USD/JPY=6");
}

TEST_F(RatePanelCellTest, TheLotFieldTakesZeroOrUpToNineDigitsWithoutALeadingZero)
{
    LotFormatter formatter;
    // The empty text has to pass because the filter sees each state of the text while it is being
    // typed, and a field that refuses it could not be cleared. Nine digits reach exactly the upper
    // limit of 999999999.
    for (const char *ok : {"", "0", "7", "123456789", "999999999"})
        EXPECT_EQ(formatter.isPartialStringValid(QString::fromLatin1(ok), QString()).kind,
                  CustomNSFormatter::Decision::Accept)
            << ok;
    for (const char *refused : {"00", "01", "1234567890", "-1", "1.5", "1,000"})
        EXPECT_EQ(formatter.isPartialStringValid(QString::fromLatin1(refused), QString()).kind,
                  CustomNSFormatter::Decision::Refuse)
            << refused;
}

TEST_F(RatePanelCellTest, TheHighLowChangeLineSignsTheChange)
{
    RateCache cache;
    auto up = rateRow("USDJPY", "110.120", "110.125");
    // The line is made from the cache's row and not from the cell's model, so the row has to be
    // there before the cell gets its data.
    cache.setRates({up});
    HostedCell host(3);
    EXPECT_TRUE(host.cell()->view()->highLowChangeText()->endsWith("+0.12"));
    up = rateRow("USDJPY", "110.120", "110.126");
    // A positive change gets a "+" in front. A negative one brings its own sign, and the blank in
    // the text checked below shows that no second sign is put before it.
    up->changeRatio = QStringLiteral("-0.12");
    cache.setRates({up});
    host.frame->setData(modelOf("USDJPY", "3", "110.120", "110.126"));
    EXPECT_TRUE(host.cell()->view()->highLowChangeText()->endsWith(" -0.12"));
}

// A display mode that hides the line leaves it unmade; the layout pass that
// shows it makes it from the pair's newest row, before it measures it.
TEST_F(RatePanelCellTest, TheHighLowChangeLineComingIntoViewIsThatOfTheNewestRow)
{
    RateCache cache;
    cache.setRates({rateRow("USDJPY", "110.120", "110.125")});
    HostedCell host(RatePanelViewCtrSetting::WithLot);
    const RatePanelBackgroundView *face = host.cell()->view();
    // Brings a rate as the panel receives it: the cache first, then the cell. The other way round
    // the cell would make its line from the row before.
    const auto rate = [&](const char *bid, const char *ask, const char *change) {
        auto row = rateRow("USDJPY", bid, ask);
        row->changeRatio = QString::fromLatin1(change);
        cache.setRates({row});
        host.frame->updateCell(modelOf("USDJPY", "3", bid, ask, host.frame->data()));
    };
    struct Case
    {
        int mode;
        const char *ask, *change;
    };
    const Case cases[] = {{RatePanelViewCtrSetting::WithHighLowChange, "110.136", "-0.25"},
                          {RatePanelViewCtrSetting::WithLotAndHighLowChange, "110.139", "-0.27"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mode);
        // Goes back to a mode without the line before the rate comes, so each case starts hidden
        // and its figures can reach the line only through the refresh() that shows it.
        host.setting->displayMode = qint16(RatePanelViewCtrSetting::WithLot);
        host.frame->refresh();
        rate("110.130", c.ask, c.change);
        host.setting->displayMode = qint16(c.mode);
        host.frame->refresh();
        ASSERT_TRUE(face->highLowChangeText());
        // The blanks around the price make it match as a whole word. The three asks used here
        // differ, so a line left over from an earlier row does not pass.
        EXPECT_TRUE(face->highLowChangeText()->contains(QLatin1Char(' ') + QLatin1String(c.ask) + QLatin1Char(' ')));
        EXPECT_TRUE(face->highLowChangeText()->endsWith(QLatin1Char(' ') + QLatin1String(c.change)));
        // Measured as the line it shows.
        const QFont font = RatePanelViewCell::fontAt(RatePanelThemeManager::getThemeManager()->typeFont(), 12);
        // The frame is the text's width at size 12 plus 5. The figures differ between the rows, so
        // a frame measured before the text was made anew would not belong to the text shown.
        EXPECT_DOUBLE_EQ(face->highLowChangeFrame().width(),
                         QFontMetricsF(font).horizontalAdvance(*face->highLowChangeText()) + 5);
        // A later rate is shown by the line as it comes.
        rate("110.131", "110.141", "-0.23");
        // No refresh() this time: while the line is visible, updateCell() alone has to bring the
        // new figures.
        EXPECT_TRUE(face->highLowChangeText()->endsWith(QStringLiteral(" -0.23")));
    }
}

// ---- The cell frame ----

namespace {
// Stands in for the panel during a drag. It remembers the dragged cell itself because the frame
// asks cellDragging() before it starts a drag, and an answer other than null keeps a new one from
// starting.
struct DragRecorder : MyCellViewDelegate
{
    void didCell(MyCellView *cell, const QPointF &) override
    {
        dragging = cell;
        ++starts;
    }
    void onCellDraggingAtPoint(const QPointF &) override { ++moves; }
    void didCellStopDraggingAtPoint(const QPointF &) override
    {
        ++stops;
        dragging = nullptr;
    }
    MyCellView *cellDragging() const override { return dragging; }
    MyCellView *dragging = nullptr;
    int starts = 0, moves = 0, stops = 0;
};
} // namespace

TEST_F(RatePanelCellTest, OnlyAPressOffTheControlsStartsADragAndEveryReleaseIsReported)
{
    HostedCell host(2);
    DragRecorder drags;
    host.frame->setCellViewDelegate(&drags);
    RatePanelViewCell *cell = host.cell();
    // On a price button: the button takes it.
    const QPoint onBid = cell->bidView()->geometry().center();
    EXPECT_TRUE(host.frame->isOnControl(onBid));
    // The header is no control.
    const QPoint onHeader = cell->headerView()->geometry().center();
    EXPECT_FALSE(host.frame->isOnControl(onHeader));
    QTest::mousePress(host.frame, Qt::LeftButton, {}, onHeader);
    EXPECT_EQ(drags.starts, 1);
    EXPECT_EQ(host.frame->pointDownOnCell(), QPointF(onHeader));
    QTest::mouseRelease(host.frame, Qt::LeftButton, {}, onHeader);
    EXPECT_EQ(drags.stops, 1);
    // A release without a drag is reported too.
    QTest::mouseRelease(host.frame, Qt::LeftButton, {}, onHeader);
    EXPECT_EQ(drags.stops, 2);
    // No second drag while one is under way.
    DragRecorder other;
    // Pretends that a drag is already under way. The press on the header is the same one that
    // started a drag above, so the missing start comes from this alone.
    other.dragging = host.frame;
    host.frame->setCellViewDelegate(&other);
    QTest::mousePress(host.frame, Qt::LeftButton, {}, onHeader);
    EXPECT_EQ(other.starts, 0);
}

// ---- Redrawing ----

TEST_F(RatePanelCellTest, ARateRedrawsTheViewsWhoseFaceChangedAndADesignChangeRedrawsAll)
{
    enum Redraw { No, Yes };
    struct Case
    {
        const char *name;
        // The rate before and the rate that comes.
        QString bid0, ask0, bid1, ask1;
        // The day's change the data cache gives with the new rate (its high
        // and low stay).
        QString change1;
        // The first rate's bid rose (its flash runs when the new one comes).
        bool bidFlashing;
        bool designChange;
        Redraw bid, ask, header, background;
        // The display mode (3: the high/low/change line under the prices).
        int mode = 3;
    };
    // The header follows the spread: an ask of 110.126 over 110.120 turns 0.5 into 0.6 and redraws
    // it, while both prices rising by 0.001 keep 0.5 and leave it alone. The flashing bid shows
    // the same figure afterwards, yet it is redrawn, because an unchanged price ends its flash and
    // the face goes back to plain.
    const Case cases[] = {
        {"the same figures", "110.120", "110.125", "110.120", "110.125", "0.12", false, false, No, No, No, No},
        {"the ask rose (the spread with it)", "110.120", "110.125", "110.120", "110.126", "0.12", false, false, No, Yes,
         Yes, No},
        {"both rose, the spread kept", "110.120", "110.125", "110.121", "110.126", "0.12", false, false, Yes, Yes, No,
         No},
        {"a flashing bid gets the same figure", "110.119", "110.125", "110.119", "110.125", "0.12", true, false, Yes,
         No, No, No},
        // The line's band alone.
        {"only the day's change", "110.120", "110.125", "110.120", "110.125", "-0.30", false, false, No, No, No, Yes},
        {"only the day's change, the line hidden", "110.120", "110.125", "110.120", "110.125", "-0.30", false, false,
         No, No, No, No, 2},
        {"only the design", "110.120", "110.125", "110.120", "110.125", "0.12", false, true, Yes, Yes, Yes, Yes},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RateCache cache;
        cache.setRates({rateRow("USDJPY", c.bid0, c.ask0)});
        HostedCell host(c.mode);
        RatePanelViewCell *cell = host.cell();
        // For the flashing case the bid comes from 110.100 and so rises to 110.119. In the other
        // cases the two models have the same prices, both directions are "unchanged" and no button
        // flashes.
        const auto before = modelOf("USDJPY", "3", c.bidFlashing ? "110.100" : c.bid0, c.ask0);
        host.frame->updateCell(modelOf("USDJPY", "3", c.bid0, c.ask0, before));
        ASSERT_EQ(cell->bidView()->isFlashing(), c.bidFlashing);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host.root));
        // The first paints of the window are over before the counter begins to watch, so each
        // paint counted later comes from the rate or the design change.
        QCoreApplication::processEvents();
        testsupport::PaintCounter counter;
        for (QWidget *w : std::initializer_list<QWidget *>{cell->bidView(), cell->askView(), cell->headerView(),
                                                           cell->view()})
            counter.watch(w);
        // High and low are held at the first rate's prices, so the day's change is the only part
        // of the line that can differ. Otherwise a higher ask could redraw the background in cases
        // that expect it to rest.
        auto row = rateRow("USDJPY", c.bid1, c.ask1);
        row->highPrice = c.ask0;
        row->lowPrice = c.bid0;
        row->changeRatio = c.change1;
        cache.setRates({row});
        if (c.designChange)
            host.frame->applyDesignSetting();
        else
            host.frame->updateCell(modelOf("USDJPY", "3", c.bid1, c.ask1, host.frame->data()));
        // Everything marked is drawn in one pass; wait for the first view
        // that must be drawn, or for one pass when none must.
        const std::pair<QWidget *, Redraw> views[] = {{cell->bidView(), c.bid},
                                                     {cell->askView(), c.ask},
                                                     {cell->headerView(), c.header},
                                                     {cell->view(), c.background}};
        QWidget *first = nullptr;
        for (const auto &[w, redraw] : views)
            if (redraw == Yes && !first)
                first = w;
        if (first) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return counter.paints.value(first) > 0; }));
        }
        // The pixel at (598, 398) lies far outside the cell. Painting it at once makes the window
        // do a drawing pass, in which a view wrongly marked in the cell would be drawn too;
        // without that pass a count of 0 could just mean that nothing had been drawn yet.
        host.root.repaint(QRect(host.root.width() - 2, host.root.height() - 2, 1, 1)); // one pass, off the cell
        QCoreApplication::processEvents();
        const char *names[] = {"bid", "ask", "header", "background"};
        int i = 0;
        for (const auto &[w, redraw] : views) {
            SCOPED_TRACE(names[i++]);
            if (redraw == Yes) {
                EXPECT_GT(counter.paints.value(w), 0);
            } else {
                EXPECT_EQ(counter.paints.value(w), 0);
            }
        }
    }
}
