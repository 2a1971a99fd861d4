// The news ticker's kept pictures: what a step shows is what labels of the
// strip show at the same offset, and a change of headlines, font or strip
// colour draws the pictures again.
#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

#include "news/NewsMarqueeViewCtrl.h"
#include "news/TickerHeadlines.h"
#include "support/Wait.h"
#include "ui/kit/TextLineCache.h"
#include "ui/theme/ColorCorvane.h"
#include "ui/theme/ColorDataBases.h"
#include "ui/theme/DialogThemeColors.h"
#include "ui/widgets/CustomColorsNSView.h"

namespace {

using newstest::headline;

const QList<HeadLineDtos> kHeadlines = {
    headline(QStringLiteral("N1"), QStringLiteral("09.15"), QStringLiteral("Yen firmer as exporters sell dollars")),
    headline(QStringLiteral("N2"), QStringLiteral("09.40"), QStringLiteral("ユーロ円、一時163円台に上昇")),
    headline(QStringLiteral("N3"), QStringLiteral("10.05"), QStringLiteral("Sterling steady ahead of the data")),
};

// A label of the strip as the ticker had them: its line laid out once.
class LineLabel : public QLabel
{
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setFont(font());
        painter.setPen(palette().color(foregroundRole()));
        m_line.draw(painter, contentsRect(), alignment(), text());
    }

private:
    TextLineCache m_line{4};
};

// The strip as labels of the old ticker drew it: the strip's colour, and for
// each headline a label of its time and one of its text at the offset.
QImage drawnWithLabels(const NewsMarqueeViewCtrl &ticker, const QColor &strip)
{
    QWidget reference;
    reference.setAttribute(Qt::WA_DontShowOnScreen);
    reference.resize(ticker.size());
    QPalette palette = reference.palette();
    palette.setColor(QPalette::Window, strip);
    reference.setPalette(palette);
    reference.setAutoFillBackground(true);
    const auto table = ColorDataBases::getTableColorDatabase();
    const OptionalColor currency = table
        ? ColorCorvane::initWithHTMLString(table->value(QStringLiteral("Cell.Currency.Foreground")).toString())
        : std::nullopt;
    const auto label = [&](const QString &text, const QColor &colour, const QRect &at) {
        auto *l = new LineLabel(&reference);
        l->setTextFormat(Qt::PlainText);
        l->setText(text);
        l->setFont(ticker.itemFont());
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, colour);
        l->setPalette(p);
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        l->setGeometry(at);
    };
    for (const NewsMarqueeViewCtrl::Item &item : ticker.arrayButtons()) {
        const QRect frame = item.frame.translated(ticker.contentX(), 0);
        label(item.time, currency.value_or(DialogThemeColors::colorString()),
              QRect(frame.x(), 0, item.timeWidth, frame.height()));
        label(item.headLine, DialogThemeColors::colorString(),
              QRect(frame.x() + item.timeWidth, 0, frame.width() - item.timeWidth, frame.height()));
    }
    return reference.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QImage shownOnScreen(QWidget &strip)
{
    return strip.screen()->grabWindow(strip.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

// Once the repaints asked for are done, the window shows what the labels show.
::testing::AssertionResult showsAsLabels(CustomColorsNSView &strip, const NewsMarqueeViewCtrl &ticker)
{
    return testsupport::waitFor([&] { return shownOnScreen(strip) == drawnWithLabels(ticker, strip.fillColor); });
}

// A ticker of kHeadlines on a shown strip of one colour, its pass held. Its
// steps are drawn into the window's buffer, on X too (where the ticker
// moves windows of its own instead: NewsTickerUnderXTest).
NewsMarqueeViewCtrl *startTicker(CustomColorsNSView &strip)
{
    strip.fillColor = QColor(0x16, 0x22, 0x34);
    strip.enabledFillColor = true;
    strip.resize(700, NewsMarqueeViewCtrl::kStripHeight);
    auto *ticker = new NewsMarqueeViewCtrl(&strip);
    ticker->setSurfaceUsed(false);
    ticker->setGeometry(strip.rect());
    strip.show();
    if (!QTest::qWaitForWindowExposed(&strip))
        return nullptr;
    ticker->responseNewsList(kHeadlines);
    ticker->runAnimation(true);
    ticker->animation()->pause();
    QCoreApplication::processEvents();
    return ticker;
}

// The ticker's pass held at `ms` and every paint it asks for done.
void holdAt(NewsMarqueeViewCtrl &ticker, int ms)
{
    ticker.animation()->setCurrentTime(ms);
    QCoreApplication::processEvents();
}

QImage drawnAfresh(QWidget &strip)
{
    return strip.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

class NewsTickerPictures : public ::testing::Test
{
public:
    void SetUp() override
    {
        ticker = startTicker(strip);
        ASSERT_TRUE(ticker);
    }
    void TearDown() override
    {
        if (ticker)
            ticker->cancelUpdate();
    }

    void at(int ms) { holdAt(*ticker, ms); }

    CustomColorsNSView strip;
    NewsMarqueeViewCtrl *ticker = nullptr;
};

} // namespace

TEST_F(NewsTickerPictures, EveryStepShowsWhatLabelsAtTheSameOffsetShow)
{
    ASSERT_EQ(ticker->arrayButtons().size(), 3);
    const int duration = ticker->animation()->duration();
    // Steps of one point, of several, back again, and a jump across the strip.
    for (const int ms : {duration / 4, duration / 4 + 20, duration / 4 + 40, duration / 4 + 237, duration / 4 + 100,
                         duration / 2, duration / 2 + 20, duration - 500}) {
        const int drawn = ticker->stepsPaintedInWindow();
        at(ms);
        EXPECT_EQ(ticker->stepsPaintedInWindow(), drawn + 1) << "copied into the window at " << ms << " ms";
        ASSERT_TRUE(ticker->testAttribute(Qt::WA_OpaquePaintEvent));
        EXPECT_TRUE(showsAsLabels(strip, *ticker)) << "at " << ms << " ms";
    }
    // Drawn once for the pass, however often it stepped.
    EXPECT_EQ(ticker->picturesMade(), 1);
}

TEST_F(NewsTickerPictures, AStripTallerThanTheHeadlinesShowsItsColourBeneathThem)
{
    // The ticker paints opaque: every pixel under its headlines is its own.
    strip.resize(strip.width(), NewsMarqueeViewCtrl::kStripHeight + 9);
    ticker->setGeometry(strip.rect());
    for (const int ms : {ticker->animation()->duration() / 3, ticker->animation()->duration() / 3 + 20}) {
        at(ms);
        EXPECT_TRUE(showsAsLabels(strip, *ticker)) << "at " << ms << " ms";
    }
}

TEST_F(NewsTickerPictures, NewHeadlinesAFontOrAStripColourDrawThePicturesAgain)
{
    struct Change
    {
        const char *what;
        std::function<void(NewsTickerPictures &)> make;
    };
    const Change changes[] = {
        {"the next pass's headlines",
         [](NewsTickerPictures &t) {
             t.ticker->responseNewsList({headline(QStringLiteral("N9"), QStringLiteral("11.30"),
                                                  QStringLiteral("Gold slips; the dollar index edges up"))});
             t.ticker->setupAnimateView(); // the next pass
             t.ticker->animation()->pause();
             EXPECT_EQ(t.ticker->arrayButtons().size(), 1);
         }},
        {"a wider font",
         [](NewsTickerPictures &t) {
             QFont font = t.ticker->font();
             font.setLetterSpacing(QFont::AbsoluteSpacing, 2);
             t.ticker->setFont(font);
         }},
        {"the strip's colour of the other theme",
         [](NewsTickerPictures &t) {
             // As the main window switches: the strip's colour and the palette.
             const QColor light(0xf2, 0xf4, 0xf7);
             t.strip.fillColor = light;
             QPalette palette = t.strip.palette();
             palette.setColor(QPalette::Window, light);
             t.strip.setPalette(palette);
             t.strip.update();
         }},
    };
    for (const Change &change : changes) {
        at(ticker->animation()->duration() / 3);
        const int made = ticker->picturesMade();
        const int width = ticker->arrayButtons().constLast().frame.right();
        change.make(*this);
        at(ticker->animation()->duration() / 3 + 40);
        EXPECT_TRUE(showsAsLabels(strip, *ticker)) << change.what;
        EXPECT_EQ(ticker->picturesMade(), made + 1) << change.what;
        if (QByteArray(change.what).contains("font")) {
            EXPECT_GT(ticker->arrayButtons().constLast().frame.right(), width) << "measured again";
        }
    }
}

// A step drawn straight into the window shows what the window's own repaint
// shows, wherever the ticker lies in it; under a widget it leaves the step to
// the window's repaint, which keeps that widget on top.
TEST(NewsTickerInItsWindow, AStepShowsWhatDrawingTheWindowAfreshShows)
{
    const auto widgetAt = [](CustomColorsNSView &strip, const QRect &at) {
        auto *other = new QLabel(QStringLiteral("Margin 112.4%"), &strip);
        other->setAutoFillBackground(true);
        QPalette palette = other->palette();
        palette.setColor(QPalette::Window, QColor(0xc0, 0x30, 0x30));
        other->setPalette(palette);
        other->setGeometry(at);
        other->show();
        return other;
    };
    struct Place
    {
        const char *what;
        std::function<void(CustomColorsNSView &, NewsMarqueeViewCtrl &)> make;
        bool copied; // the step's pixels copied straight into the window
    };
    const Place places[] = {
        {"at an offset in a taller strip",
         [](CustomColorsNSView &strip, NewsMarqueeViewCtrl &ticker) {
             strip.resize(strip.width(), 40);
             ticker.setGeometry(25, 9, 500, NewsMarqueeViewCtrl::kStripHeight);
         },
         true},
        {"wider than its strip",
         [](CustomColorsNSView &strip, NewsMarqueeViewCtrl &ticker) {
             ticker.setGeometry(-40, 0, strip.width() + 300, NewsMarqueeViewCtrl::kStripHeight);
         },
         true},
        {"over a widget beneath it",
         [&](CustomColorsNSView &strip, NewsMarqueeViewCtrl &) { widgetAt(strip, QRect(200, 0, 120, 22))->lower(); },
         true},
        {"beneath a widget over part of it",
         [&](CustomColorsNSView &strip, NewsMarqueeViewCtrl &) { widgetAt(strip, QRect(200, 4, 120, 14)); }, false},
    };
    for (const Place &place : places) {
        SCOPED_TRACE(place.what);
        CustomColorsNSView strip;
        NewsMarqueeViewCtrl *ticker = startTicker(strip);
        ASSERT_TRUE(ticker);
        place.make(strip, *ticker);
        const int ms = ticker->animation()->duration() / 3;
        holdAt(*ticker, ms);
        ASSERT_TRUE(testsupport::waitFor([&] { return shownOnScreen(strip) == drawnAfresh(strip); }));
        const int drawn = ticker->stepsPaintedInWindow();
        for (const int step : {20, 40, 100}) {
            ticker->animation()->setCurrentTime(ms + step);
            // At once: what the step itself drew, before any posted repaint.
            EXPECT_TRUE(shownOnScreen(strip) == drawnAfresh(strip)) << step << " ms on";
        }
        EXPECT_EQ(ticker->stepsPaintedInWindow(), drawn + (place.copied ? 3 : 0));
        ticker->cancelUpdate();
    }
}
