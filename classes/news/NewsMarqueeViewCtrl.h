#pragma once
// The news ticker of the main window's ticker strip: the five latest
// headlines, each after its time of announcement, scrolled from right to
// left at 50 points a second. It asks the service when it is made and every
// 60 s (on a thread of its own each time); a reply with headlines waits for
// the next pass, so a pass in progress is never disturbed, and a failed or
// empty reply changes nothing. A click on a headline opens it in the article
// window (reused while it shows). Headlines are shown as plain text.
//
// Each headline (its time and its text) is drawn once into a kept picture
// when a pass lays the strip out, and again only when the font, the theme's
// colours, the strip's colour or the device pixel ratio change; a step copies
// the pictures at the new offset and lays out nothing. On a strip of one
// colour (the main window's) the ticker draws that colour itself and is
// opaque (nothing beneath it is drawn again), its pictures are opaque too (a
// copy, not a blend), and a step draws the moved headlines at once, within
// the step: the pictures' pixels copied straight into the window's buffer
// and shown, with no paint event and no round of the window's repaints (no
// painter, no walk of the window's widgets), one round of the event loop a
// step (50 steps a second). Where a widget lies over the strip, or the
// window's buffer is of another kind of pixel, a step is an ordinary repaint
// within the step. Under X, where that copy would wait for the server at
// every step, the strip shows instead in a window of its own that the server
// draws from the headlines it holds (TickerSurface): a step is one request
// and the client draws nothing, unless a widget lies over the strip.
// A pass wakes the ticker once for each point it moves, and not at all while
// the strip is hidden (the pass keeps its time and ends when due).
//
// Threads: the requests on the news area's workers (NewsWorkers);
// everything else on the GUI thread.
#include <QColor>
#include <QFont>
#include <QList>
#include <QImage>
#include <QPointer>
#include <QRect>
#include <QTimer>
#include <QWidget>
#include <optional>
#include "WebService/dto/HeadLineDtos.h"
#include "news/NewsDetailWinCtrl.h"
#include "news/TickerPass.h"
#include "news/TickerSurface.h"

class QPainter;

class NewsMarqueeViewCtrl : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kRefreshIntervalMs = 60000;
    // The height of the main window's news slot.
    static constexpr int kStripHeight = 22;

    // One headline on the strip: its frame in the content's coordinates, the
    // time in the first `timeWidth` points, the headline after it.
    struct Item
    {
        QRect frame;
        int timeWidth = 0;
        QString time;
        QString headLine;
    };

    explicit NewsMarqueeViewCtrl(QWidget *parent = nullptr);
    ~NewsMarqueeViewCtrl() override;

    // true starts the chain of passes once; false does nothing (the strip is
    // hidden by the main window, the passes go on behind it).
    void runAnimation(bool run);
    // Stops the refresh and empties the strip and the lists.
    void cancelUpdate();
    // One refresh request (a thread of its own).
    void requestServiceNewsList();
    // A reply's headlines: taken up by the next pass when there is one.
    void responseNewsList(const QList<HeadLineDtos> &list);
    // One pass: the strip laid out again from the latest headlines and
    // moved once across.
    void setupAnimateView();
    // The item at x on the strip, both edges included; -1 in a gap or past
    // the items.
    int getIndexFromOrigin(double x) const;
    void clickItem(int index);

    // A pass's length in whole seconds: (content + view width) / 50, truncated.
    static int passDurationSeconds(double contentWidth, double viewWidth);

    // ---- State (tests) ----
    bool isAnimationStarted() const { return m_isAnimationStarted; }
    double newsContentWidth() const { return m_newsContentWidth; }
    // The content's left edge on the strip.
    int contentX() const { return m_contentX; }
    const QList<Item> &arrayButtons() const { return m_arrayButtons; }
    const QList<HeadLineDtos> &arrayNewsList() const { return m_arrayNewsList; }
    const QList<HeadLineDtos> &arrayTempNewsList() const { return m_arrayTempNewsList; }
    TickerPass *animation() const { return m_animation; }
    NewsDetailWinCtrl *newsDetailCtrl() const { return m_newsDetailCtrl; }
    int passesRun() const { return m_passesRun; }
    int repliesTaken() const { return m_repliesTaken; }
    // How often the headlines' pictures were drawn.
    int picturesMade() const { return m_picturesMade; }
    // How many steps were drawn straight into the window's buffer.
    int stepsPaintedInWindow() const { return m_stepsPaintedInWindow; }
    // How many steps the strip's own window showed (the X platform).
    int stepsMovedOnSurface() const { return m_stepsMovedOnSurface; }
    // Whether the strip shows in a window of its own (the X platform).
    bool isShownOnSurface() const { return m_surface && m_surface->isShown(); }
    // false draws every step into the window's buffer, as on a platform
    // without the surface (benchmarks and tests compare the two).
    void setSurfaceUsed(bool used);
    // The font the headlines are drawn in.
    QFont itemFont() const;

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    // The strip's colour when the strip beneath is filled with it alone.
    std::optional<QColor> stripColour() const;
    // The content moved to x: drawn at once where the ticker draws the strip
    // itself.
    void moveContentTo(int x);
    // The headlines and the strip's colour (when it has one) in `area`.
    void paintStrip(QPainter &painter, const QRect &area, const std::optional<QColor> &colour);
    // A step shown by the surface's window, when the platform has one, no
    // widget lies over the strip and the surface takes the headlines' pixels;
    // false leaves it to the window's buffer.
    bool showOnSurface(const QColor &colour);
    // The headlines' pictures side by side over the strip's colour, as wide
    // as they reach.
    QImage surfaceContent(const QColor &colour) const;
    // The surface hidden, and what it showed drawn in the window again.
    void leaveSurface();
    // A step's area drawn straight into the window's buffer and shown, when
    // no widget lies over it; false leaves it to a repaint.
    bool paintInWindow(const QRect &area, const QColor &colour);
    // The strip's pixels in `shown` (the window's coordinates; the ticker at
    // `offset`) copied into the window's buffer; false where its pixels are
    // not of a kind the pictures' can be copied into.
    bool copyPixels(QPaintDevice *device, const QRect &shown, const QPoint &offset, const QColor &colour) const;
    // What `area` shows, left to right: `fill(rect)` for the strip's colour
    // (when `filled`) where no headline lies, `picture(frame, image)` for
    // each headline's picture at its whole frame.
    template <class Fill, class Picture>
    void forEachRun(const QRect &area, bool filled, Fill &&fill, Picture &&picture) const;
    // `area` in the window's coordinates as far as it shows; none when a
    // widget lies over part of it.
    std::optional<QRect> unoverlappedInWindow(const QRect &area) const;
    void setupItem();
    void addButtonToArrayButtonsWithHeadLine(const HeadLineDtos &record, int tag);
    // The items' frames measured again in the current font.
    void layoutItems();
    // The pictures drawn again unless they are of this strip colour, device
    // pixel ratio and theme.
    void makePictures(const std::optional<QColor> &background);
    // The content's extent on the strip at x.
    QRect contentRect(int x) const;

    int m_contentX = 0;
    TickerPass *m_animation = nullptr;
    double m_newsContentWidth = 0;
    bool m_isAnimationStarted = false;
    QTimer m_timer60s;
    QList<Item> m_arrayButtons;
    QList<QImage> m_pictures;
    // What the pictures were drawn for; false re-makes them at the next paint.
    bool m_picturesValid = false;
    std::optional<QColor> m_picturesBackground;
    qreal m_picturesRatio = 0;
    int m_picturesMade = 0;
    int m_stepsPaintedInWindow = 0;
    int m_stepsMovedOnSurface = 0;
    std::unique_ptr<TickerSurface> m_surface;
    bool m_surfaceUsed = true;
    QList<HeadLineDtos> m_arrayNewsList;
    QList<HeadLineDtos> m_arrayTempNewsList;
    QPointer<NewsDetailWinCtrl> m_newsDetailCtrl;
    int m_passesRun = 0;
    int m_repliesTaken = 0;
};
