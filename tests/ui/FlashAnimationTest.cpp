/*
 * Checks the fading colours that a price view shows when its price moves, from the bare frame
 * counter up to the rendered pixels. The counter steps through a list of alphas, the blend turns
 * an alpha and two colours into one opaque colour, and the view puts both to work on each tick and
 * tells its delegate when the flash is over. Most view tests call the tick methods by hand, so
 * frames can be counted exactly; one lets the view's own timer run. Theme, design colours, the
 * theme manager and the default frame list are shared by the whole process, so tests install what
 * they need first and put back or reset much of it afterwards.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEnterEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include "UiTestDoubles.h"
#include "support/Contrast.h"
#include "support/TestOutput.h"
#include "support/Wait.h"
#include "ui/theme/AlphaAnimation.h"
#include "appearance/ColorDataBases.h"
#include "ui/design/DesignSettingData.h"
#include "ui/theme/RatePanelThemeManager.h"
#include "ui/widgets/TrackingView.h"

namespace {

// Used both as input for the counters and as the values expected from theme 0. The background list
// has 12 entries, so a flash shows frame 0 at once, reaches frame 11 on the eleventh tick, goes
// plain on the twelfth and reports its end on the thirteenth.
const QList<double> kBackgroundFade{1.0, 1.0, 1.0, 1.0, 0.7, 0.5, 0.3, 0.2, 0.15, 0.1, 0.05, 0.0};
const QList<double> kIconFade{1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 0.5, 0.0};

// The alpha shown after each advance of a started counter, until it answers false.
QList<double> alphasUntilStopped(AnimationCounter &counter)
{
    // The advance that stops the counter still answers true, so -1.0 is recorded for it, a value
    // no alpha can take. For the single frame {1.0} the result is {1.0, -1.0}.
    QList<double> alphas;
    counter.blink();
    alphas.append(counter.getAlphaOfColor());
    while (counter.processAnimation()) {
        alphas.append(counter.isAnimating() ? counter.getAlphaOfColor() : -1.0);
        // Bounds the loop, so a counter that never stops gives a failed size check and not a hung
        // test.
        if (alphas.size() > 100)
            break;
    }
    return alphas;
}

TEST(FrameCounter, RunsThroughItsFramesOnceAndStops)
{
    // The one-frame list is the shortest run: its first advance is already the one that stops it.
    for (const QList<double> &frames : {QList<double>{1.0}, kBackgroundFade, kIconFade}) {
        AnimationCounter counter(frames);
        const QList<double> alphas = alphasUntilStopped(counter);
        // Frame 0 at the start, then frames 1 .. n - 1, then one advance that stops it.
        ASSERT_EQ(alphas.size(), frames.size() + 1);
        for (int i = 0; i < frames.size(); ++i)
            EXPECT_NEAR(alphas[i], frames[i], 1e-6) << i;
        EXPECT_EQ(alphas.last(), -1.0);
        EXPECT_EQ(counter.count(), 0);
        // A counter that has run out stays stopped: it answers false until it is started again.
        EXPECT_FALSE(counter.processAnimation());
    }
}

TEST(FrameCounter, StopAndResetAndDefaults)
{
    AnimationCounter counter(kIconFade);
    counter.start();
    counter.processAnimation();
    counter.processAnimation();
    EXPECT_EQ(counter.count(), 2);
    counter.reset();
    EXPECT_EQ(counter.count(), 0);
    counter.stop();
    EXPECT_FALSE(counter.processAnimation());

    // The default frame list is static and shared by counters built without a list. It is saved
    // here and restored at the end, or later tests would start with {0.5, 0.25}.
    const QList<double> saved = AnimationCounter::getFrameData();
    EXPECT_EQ(AnimationCounter().frames(), QList<double>{1.0});
    AnimationCounter::setFrameData({0.5, 0.25});
    EXPECT_EQ(AlphaAnimation().frames(), (QList<double>{0.5, 0.25}));
    AnimationCounter::setFrameData(saved);
}

TEST(FrameCounter, AlphaIsReadInSinglePrecision)
{
    // Exact equality is intended: 0.15 has no exact binary form, so the float widened to double
    // differs from the double 0.15. This counter is read without being started and gives its first
    // frame.
    AnimationCounter counter({0.15});
    EXPECT_EQ(counter.getAlphaOfColor(), double(0.15f));
    // An empty list must not be indexed: even after start() the alpha reads 0.0.
    AnimationCounter empty(QList<double>{});
    empty.start();
    EXPECT_EQ(empty.getAlphaOfColor(), 0.0);
}

TEST(ColourBlend, MixesByAlpha)
{
    // The inputs carry alphas of their own, 0.3 and 0.6, which must not leak into the result: the
    // mix depends on the third argument alone and is opaque.
    const QColor red = QColor::fromRgbF(1, 0, 0, 0.3f);
    const QColor blue = QColor::fromRgbF(0, 0, 1, 0.6f);
    struct Case
    {
        double alpha, r, g, b;
    };
    // Alpha is the share of the first colour and the rest goes to the second, so 0.7 gives 0.7 red
    // and 1 - 0.7 = 0.3 blue.
    for (const Case c : {Case{1.0, 1, 0, 0}, Case{0.0, 0, 0, 1}, Case{0.5, 0.5, 0, 0.5}, Case{0.7, 0.7, 0, 0.3}}) {
        const QColor mixed = AlphaAnimation::makeCompositeColorFromColor(red, blue, c.alpha);
        EXPECT_NEAR(mixed.redF(), c.r, 1e-3) << c.alpha;
        EXPECT_NEAR(mixed.greenF(), c.g, 1e-3) << c.alpha;
        EXPECT_NEAR(mixed.blueF(), c.b, 1e-3) << c.alpha;
        EXPECT_EQ(mixed.alphaF(), 1.0f) << c.alpha;
    }
    AlphaAnimation animation(kIconFade);
    animation.setColor(QColor::fromRgbF(0, 1, 0));
    animation.start();
    // The first frame of the icon fade is 1.0, so none of the white shows through the green and
    // red is 0.
    EXPECT_NEAR(animation.makeCompositeWithColor(QColor::fromRgbF(1, 1, 1)).redF(), 0.0, 1e-3);
    EXPECT_NEAR(animation.getColor().alphaF(), 1.0, 1e-3);
    EXPECT_NEAR(animation.getColorWithAlpha(0.25).alphaF(), 0.25, 1e-2);
}

TEST(RatePanelTheme, FadesFontsAndStepperNamesFollowTheTheme)
{
    uitest::installFakeSettings();
    uitest::loadTheme(0);
    // The manager must be reset after the theme is loaded, since an instance made earlier would
    // still answer for the earlier theme.
    RatePanelThemeManager::resetThemeManager();
    auto manager = RatePanelThemeManager::getThemeManager();
    EXPECT_EQ(manager->bgAnimationFrame(), kBackgroundFade);
    EXPECT_EQ(manager->iconAnimationFrame(), kIconFade);
    EXPECT_EQ(manager->upStepper(), "blue-stepper-up");
    EXPECT_EQ(manager->downStepperClicked(), "blue-stepper-down_click");
    EXPECT_EQ(manager->rateFont().pointSizeF(), 10.0);
    EXPECT_TRUE(manager->typeFont().bold());
    EXPECT_FALSE(manager->rateFont().bold());

    uitest::loadTheme(1);
    // The shared instance keeps its look until it is reset.
    EXPECT_EQ(RatePanelThemeManager::getThemeManager()->upStepper(), "blue-stepper-up");
    RatePanelThemeManager::resetThemeManager();
    manager = RatePanelThemeManager::getThemeManager();
    const QStringList names{manager->upStepper(),   manager->upStepperDisabled(),   manager->upStepperClicked(),
                            manager->downStepper(), manager->downStepperDisabled(), manager->downStepperClicked()};
    EXPECT_EQ(names, (QStringList{"gray-stepper-up", "gray-stepper-up_disable", "gray-stepper-up_click",
                                  "gray-stepper-down", "gray-stepper-down_disable", "gray-stepper-down_click"}));
    // Leaves theme 0 and a fresh manager behind, so the gray names do not carry over into later
    // tests.
    uitest::loadTheme(0);
    RatePanelThemeManager::resetThemeManager();
}

// Records the calls and does nothing else. One accepted click arrives through both overloads, so
// it adds one to the count and one entry to the view list.
struct RecordingDelegate : FlashViewDelegate
{
    void mouseLeftClick() override { ++clicks; }
    void mouseLeftClick(TrackingView *view) override { clickedViews.append(view); }
    void flashViewFinishedAnimating(TrackingView *view) override { finished.append(view); }
    int clicks = 0;
    QList<TrackingView *> clickedViews;
    QList<TrackingView *> finished;
};

// Gives each test a view of 80 by 30 with pure red for a rise, pure blue for a fall and black
// behind. With these colours the red or blue channel equals the alpha of the frame: 0.7 over black
// reads as 0.7.
class PriceFlash : public ::testing::Test
{
protected:
    void SetUp() override
    {
        uitest::installFakeSettings();
        uitest::loadTheme(0);
        RatePanelThemeManager::resetThemeManager();
        DesignSettingData set;
        set.setStreamming_increaseValueBgColor(QColor::fromRgbF(1, 0, 0));
        set.setStreamming_decreaseValueBgColor(QColor::fromRgbF(0, 0, 1));
        set.setStreamming_generalBgColor(QColor::fromRgbF(0, 0, 0));
        DesignSettingData::setDesignSettingData(std::make_shared<DesignSettingData>(set));
        view = std::make_unique<TrackingView>();
        view->resize(80, 30);
        view->setDelegate(&delegate);
    }
    void TearDown() override
    {
        // The view goes first because it holds a pointer to the delegate. Left to the members' own
        // destruction, the delegate, declared last, would be destroyed before the view.
        view.reset();
        DesignSettingData::reset();
    }
    std::unique_ptr<TrackingView> view;
    RecordingDelegate delegate;
};

TEST_F(PriceFlash, BackgroundFadesFromTheDirectionColourTicksByTick)
{
    EXPECT_EQ(view->currentBackgroundColor(), QColor::fromRgbF(0, 0, 0));
    view->doFlash(true);
    EXPECT_TRUE(view->isTickScheduled());
    QList<double> reds{view->currentBackgroundColor().redF()};
    // Frame 0 was read right after doFlash(), so eleven more ticks complete the twelve frames. No
    // event loop runs between the calls, so the scheduled timer adds no ticks of its own.
    for (int tick = 0; tick < 11; ++tick) {
        view->doAnimation();
        reds.append(view->currentBackgroundColor().redF());
        EXPECT_EQ(view->currentBackgroundColor().blueF(), 0.0f);
    }
    ASSERT_EQ(reds.size(), kBackgroundFade.size());
    for (int i = 0; i < reds.size(); ++i)
        EXPECT_NEAR(reds[i], kBackgroundFade[i], 2e-3) << i;
    EXPECT_TRUE(delegate.finished.isEmpty());
    // The twelfth tick ends the fade: the plain background again.
    view->doAnimation();
    EXPECT_FALSE(view->animation().isAnimating());
    EXPECT_EQ(view->currentBackgroundColor(), QColor::fromRgbF(0, 0, 0));
    EXPECT_TRUE(delegate.finished.isEmpty());
    // The tick after that tells the owner, once.
    view->doAnimation();
    EXPECT_EQ(delegate.finished, QList<TrackingView *>{view.get()});
    EXPECT_FALSE(view->isTickScheduled());
}

TEST_F(PriceFlash, ASecondFlashRestartsAtFullStrengthInItsDirection)
{
    view->doFlash(true);
    for (int tick = 0; tick < 5; ++tick)
        view->doAnimation();
    // Five ticks lead to frame 5, whose alpha is 0.5.
    EXPECT_LT(view->currentBackgroundColor().redF(), 0.6f);
    view->doFlash(false);
    EXPECT_EQ(view->currentBackgroundColor(), QColor::fromRgbF(0, 0, 1));
    int ticks = 0;
    while (delegate.finished.isEmpty() && ticks < 50) {
        view->doAnimation();
        ++ticks;
    }
    // Twelve ticks for the restarted fade and one for the report make 13. The interrupted flash is
    // never reported, so the delegate hears of one end, not two.
    EXPECT_EQ(ticks, kBackgroundFade.size() + 1);
    EXPECT_EQ(delegate.finished.size(), 1);
}

TEST_F(PriceFlash, FlashRunsOnItsOwnTimerAtSixteenTicksASecond)
{
    // Counts whole milliseconds, so the 812.5 ms of a full flash may read as 812, which is the
    // limit checked below.
    QElapsedTimer clock;
    clock.start();
    view->doFlash(true);
    ASSERT_TRUE(testsupport::waitFor([&] { return !delegate.finished.isEmpty(); }));
    ASSERT_EQ(delegate.finished.size(), 1);
    // 13 ticks of 62.5 ms: the end is heard at 0.8125 s, never before: each
    // tick is due on the flash's own clock, started after this one, and its
    // timer is precise (a coarse one may fire early). How late depends on
    // when the loop gets to run, so there is no upper bound.
    EXPECT_GE(clock.elapsed(), 812);
    EXPECT_FALSE(view->isTickScheduled());
}

TEST_F(PriceFlash, ADisabledViewIgnoresFlashesPointerAndClicks)
{
    view->setDisable(true);
    view->doFlash(true);
    EXPECT_FALSE(view->animation().isAnimating());
    EXPECT_FALSE(view->isTickScheduled());
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(view.get(), &enter);
    EXPECT_FALSE(view->isHighlighted());
    // The enter event left the view without its highlight, and a release then counts for nothing
    // even on an enabled view. The highlight is therefore requested directly before the release is
    // sent.
    view->setIsHighlighted(true);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(view.get(), &release);
    EXPECT_EQ(delegate.clicks, 0);
}

TEST_F(PriceFlash, ClicksAreReportedOnlyWhileThePointerIsOver)
{
    // sendEvent() delivers before it returns, so the delegate can be checked straight after. For a
    // release the left button is named as the cause, while the set of buttons still held is empty.
    const auto release = [&](QPointF at) {
        QMouseEvent e(QEvent::MouseButtonRelease, at, at, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view.get(), &e);
    };
    release(QPointF(5, 5));
    EXPECT_EQ(delegate.clicks, 0);

    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(view.get(), &enter);
    EXPECT_TRUE(view->isHighlighted());
    release(QPointF(5, 5));
    EXPECT_EQ(delegate.clicks, 1);
    EXPECT_EQ(delegate.clickedViews, QList<TrackingView *>{view.get()});
    // Released outside the view.
    release(QPointF(200, 5));
    // The view is 80 wide and no leave event has come, so the highlight alone is not enough: the
    // release point must lie inside too.
    EXPECT_EQ(delegate.clicks, 1);

    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(view.get(), &leave);
    EXPECT_FALSE(view->isHighlighted());
    release(QPointF(5, 5));
    EXPECT_EQ(delegate.clicks, 1);
}

TEST_F(PriceFlash, AfterOrderFrameShrinksInAndOut)
{
    view->doAnimAfterOrder();
    QList<double> shrink{view->shrinkRate()};
    // Eight steps in and eight out give 17 values with the starting one. The sixteenth step brings
    // the rate back to 0 and ends the schedule; the limit of 40 stops a run that would not end.
    while (view->isAfterOrderScheduled() && shrink.size() < 40) {
        view->doAnimAfterOrderOnMainThread();
        shrink.append(view->shrinkRate());
    }
    const QList<double> expected{0, 0.125, 0.25, 0.375, 0.5, 0.625, 0.75, 0.875, 1.0,
                                 0.875, 0.75, 0.625, 0.5, 0.375, 0.25, 0.125, 0};
    // The steps are multiples of 1/8, which doubles hold exactly, so the lists can be compared
    // without a tolerance.
    EXPECT_EQ(shrink, expected);
    EXPECT_EQ(view->animCount(), 0);
    EXPECT_FALSE(view->isAfterOrderScheduled());
    // At rate 0 the frame sits one pixel inside the 80 by 30 view on each side, hence 78 by 28.
    EXPECT_EQ(view->highlightFrameRect(), QRectF(1, 1, 78, 28));
}

TEST_F(PriceFlash, ColoursFollowTheDesignSet)
{
    DesignSettingData set;
    set.setStreamming_generalBgColor(QColor(10, 20, 30));
    DesignSettingData::setDesignSettingData(std::make_shared<DesignSettingData>(set));
    // The view was built with the black background of SetUp(), and after this call it shows the
    // new one. The highlight is checked against the theme's colour table instead of the design
    // set.
    view->changeColorSetting();
    EXPECT_EQ(view->currentBackgroundColor(), QColor(10, 20, 30));
    EXPECT_EQ(view->highlightColor(), *ColorDataBases::sflashTargetColorTheme());
}

// The streaming prices: a price drawn over the view in the streaming text
// colour, as the order window draws it, reads on every frame of a rise and of
// a fall with each theme's design colours.
TEST(PriceFlashLook, EveryFrameKeepsThePriceOverTheViewReadable)
{
    uitest::installFakeSettings();
    for (int theme : {0, 1}) {
        const QString name = theme == 0 ? QStringLiteral("blue") : QStringLiteral("white");
        SCOPED_TRACE(name.toStdString());
        uitest::loadTheme(theme);
        // Drops the set in place once the theme is loaded, so the colours read below belong to
        // this theme and not to the previous round.
        DesignSettingData::reset();
        TrackingView view;
        view.resize(120, 40);
        view.changeColorSetting();
        // The label is a child of the view, so grab() renders the price together with the
        // background under it.
        QLabel price(QStringLiteral("148.16"), &view);
        price.setGeometry(view.rect());
        price.setAlignment(Qt::AlignCenter);
        QFont font = price.font();
        font.setPixelSize(22);
        font.setBold(true);
        price.setFont(font);
        const auto text = DesignSettingData::getDesignSettingData()->streamming_generalTextColor();
        ASSERT_TRUE(text);
        QPalette palette = price.palette();
        palette.setColor(QPalette::WindowText, *text);
        price.setPalette(palette);
        QList<QImage> frames;
        for (bool rise : {true, false}) {
            view.doFlash(rise);
            // Thirteen pictures cover the twelve frames and the plain background after them. The
            // last tick of the loop is the one that finishes the flash, so the fall starts from a
            // view at rest.
            for (int frame = 0; frame < 13; ++frame) {
                const QImage image = view.grab().toImage();
                frames.append(image);
                const testsupport::TextColours seen =
                    testsupport::textColoursIn(image, image.rect().adjusted(3, 3, -3, -3));
                // A failed check does not stop the test, so the remaining frames are still
                // measured and the sheet is still written.
                EXPECT_GE(seen.contrast(), testsupport::kReadableContrast)
                    << (rise ? "rise" : "fall") << " frame " << frame << ": " << seen.text.name().toStdString()
                    << " on " << seen.background.name().toStdString();
                view.doAnimation();
            }
        }
        // One row for the rise and one for the fall, 13 columns each. Picture 15 falls in column
        // 15 % 13 = 2 of row 15 / 13 = 1, at x 240 and y 40.
        QImage sheet(view.width() * 13, view.height() * 2, QImage::Format_RGB32);
        QPainter painter(&sheet);
        for (int i = 0; i < frames.size(); ++i)
            painter.drawImage((i % 13) * view.width(), (i / 13) * view.height(), frames[i]);
        painter.end();
        EXPECT_TRUE(sheet.save(testsupport::testOutputDir() + "/TrackingView-flash-frames-" + name + ".png"));
    }
    DesignSettingData::reset();
}

} // namespace
