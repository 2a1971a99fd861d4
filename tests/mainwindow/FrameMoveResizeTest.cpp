// Moving a screen frame by its title bar and resizing it by its edges and
// corners with mouse events, the limits of both, the corner cursors and the
// magnet.
#include "FrameTestSupport.h"

#include "mainwindow/BorderView.h"
#include "mainwindow/CornerView.h"
#include "support/PaintCounter.h"
#include "support/Wait.h"

using namespace frametest;

namespace {

using FrameMoveResize = FrameTest;

} // namespace

TEST_F(FrameMoveResize, DraggingTheTitleBarMovesTheFrameAndKeepsItInTheTab)
{
    struct Case
    {
        const char *name;
        QPointF grab;     // the press on the title bar (tab coordinates)
        QPointF to;       // where it is dragged
        QPointF expected; // the frame's origin afterwards
    };
    // The frame is 300 x 230 at (100, 100). The pointer stays in the tab,
    // and of the frame 15 points stay inside on the left and the right; its
    // title bar rises at most 15 points above the tab.
    const Case cases[] = {
        {"by an offset", {150, 110}, {260, 180}, {210, 170}},
        {"far left", {395, 125}, {-900, 300}, {15 - 300, 275}},
        {"far right", {105, 105}, {2000, 300}, {1000 - 15, 295}},
        {"far up", {395, 125}, {300, -500}, {5, -15}},
        {"far down", {105, 105}, {300, 2000}, {295, 700 - 15}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        MovableViewCtr::Ptr frame = tab.addFrame(QRectF(100, 100, 300, 230));
        drag(frame->controls().tabarView, &tab, c.grab, c.to);
        EXPECT_EQ(frameRect(frame), QRectF(c.expected, QSizeF(300, 230)));
        // The release keeps the new place in the record.
        EXPECT_EQ(frame->screenSetting()->rectMDI, frameRect(frame));
        frame->closeBtnClick();
    }
}

TEST_F(FrameMoveResize, EachEdgeAndCornerResizesWithTheOppositeSideFixedAndNeverBelow200By80)
{
    struct Case
    {
        const char *name;
        bool corner;
        int type;
        QPointF grab; // a point of the grip (tab coordinates)
        QPointF to;
        QRectF expected;
        bool topMoves;
    };
    // The frame is (100, 100, 400, 300): right at 500, bottom at 400. The
    // dragged side follows the pointer.
    const Case cases[] = {
        {"left edge out", false, BorderView::Left, {101, 250}, {51, 250}, {51, 100, 449, 300}, false},
        {"left edge far right", false, BorderView::Left, {101, 250}, {900, 250}, {300, 100, 200, 300}, false},
        {"right edge out", false, BorderView::Right, {498, 250}, {597, 250}, {100, 100, 497, 300}, false},
        {"right edge far left", false, BorderView::Right, {498, 250}, {0, 250}, {100, 100, 200, 300}, false},
        {"top edge up", false, BorderView::Top, {300, 101}, {300, 41}, {100, 41, 400, 359}, true},
        {"top edge far down", false, BorderView::Top, {300, 101}, {300, 690}, {100, 320, 400, 80}, true},
        {"bottom edge down", false, BorderView::Bottom, {300, 398}, {300, 498}, {100, 100, 400, 398}, false},
        {"bottom edge far up", false, BorderView::Bottom, {300, 398}, {300, 0}, {100, 100, 400, 80}, false},
        {"upper left out", true, CornerView::UpperLeft, {102, 102}, {52, 62}, {52, 62, 448, 338}, true},
        {"upper left past the opposite corner", true, CornerView::UpperLeft, {102, 102}, {900, 650},
         {300, 320, 200, 80}, true},
        {"lower left past the opposite corner", true, CornerView::LowerLeft, {102, 398}, {900, 0},
         {300, 100, 200, 80}, false},
        {"upper right past the opposite corner", true, CornerView::UpperRight, {498, 102}, {0, 690},
         {100, 320, 200, 80}, true},
        {"lower right out", true, CornerView::LowerRight, {498, 398}, {640, 470}, {100, 100, 540, 370}, false},
        {"lower right past the opposite corner", true, CornerView::LowerRight, {498, 398}, {0, 0},
         {100, 100, 200, 80}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        MovableViewCtr::Ptr frame = tab.addFrame(QRectF(100, 100, 400, 300));
        RecordingScreen *screen = FakeTab::screenOf(frame);
        QWidget *grip = nullptr;
        if (c.corner) {
            CornerView *corners[] = {frame->controls().upperLeftCorner, frame->controls().lowerLeftCorner,
                                     frame->controls().upperRightCorner, frame->controls().lowerRightCorner};
            grip = corners[c.type];
        } else {
            BorderView *edges[] = {frame->controls().borderTop, frame->controls().borderLeft,
                                   frame->controls().borderRight, frame->controls().borderBottom};
            grip = edges[c.type];
        }
        drag(grip, &tab, c.grab, c.to);
        EXPECT_EQ(frameRect(frame), c.expected);
        EXPECT_EQ(frame->screenSetting()->rectMDI, c.expected);
        ASSERT_FALSE(screen->needChangeY.isEmpty());
        EXPECT_EQ(screen->needChangeY.last(), c.topMoves);
        // The release gives every edge and corner back and the frame moves again.
        EXPECT_TRUE(frame->controls().borderTop->enabled() && frame->controls().borderLeft->enabled()
                    && frame->controls().borderRight->enabled() && frame->controls().borderBottom->enabled());
        EXPECT_TRUE(frame->mover().canMoving());
        frame->closeBtnClick();
    }
}

TEST_F(FrameMoveResize, TheScreenMayAmendTheRectangleOfAResize)
{
    // A screen that keeps 300 x 250 at least (as the history screens keep
    // their minimum), the bottom staying put when the top edge moves.
    MovableViewCtr::Ptr frame = tab.addFrame(QRectF(100, 100, 400, 300));
    FakeTab::screenOf(frame)->minimum = QSizeF(300, 250);
    drag(frame->controls().borderTop, &tab, {300, 101}, {300, 600});
    EXPECT_EQ(frameRect(frame), QRectF(100, 150, 400, 250));
    drag(frame->controls().lowerRightCorner, &tab, {498, 398}, {150, 160});
    EXPECT_EQ(frameRect(frame), QRectF(100, 150, 300, 250));
}

TEST_F(FrameMoveResize, PositionsFromFractionalPointersAreWholePoints)
{
    // The pointer of a tablet or a scaled screen lands between points: the
    // frame and its record stay on whole points (halves away from zero).
    MovableViewCtr::Ptr frame = tab.addFrame(QRectF(100, 100, 400, 300));
    auto event = [this](QEvent::Type type, QPointF tabPoint) {
        const QPointF global = QPointF(tab.mapToGlobal(QPoint(0, 0))) + tabPoint;
        return QMouseEvent(type, tabPoint, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    };
    QMouseEvent down = event(QEvent::MouseButtonPress, {150.25, 110.25});
    frame->onMouseDown(&down);
    QMouseEvent move = event(QEvent::MouseMove, {160.75, 120.5});
    frame->letMoving(&move);
    frame->finishMoving();
    EXPECT_EQ(frame->screenSetting()->rectMDI, QRectF(111, 110, 400, 300));

    QMouseEvent grab = event(QEvent::MouseButtonPress, {508.6, 300.4});
    frame->onMouseDown(&grab);
    QMouseEvent stretch = event(QEvent::MouseMove, {630.9, 300.4});
    frame->resizeByBorder(BorderView::Right, &stretch);
    frame->finishResizeBorder();
    // The width is cut to whole points.
    EXPECT_EQ(frame->screenSetting()->rectMDI, QRectF(111, 110, 519, 300));
}

TEST_F(FrameMoveResize, CornerCursorsShowWhereTheFrameCanStillGrow)
{
    struct Case
    {
        const char *name;
        QRectF rect;
        int upperLeft, upperRight, lowerRight, lowerLeft;
    };
    const Case cases[] = {
        {"anywhere", {100, 100, 400, 300}, CornerView::NWSE, CornerView::NESW, CornerView::NWSE, CornerView::NESW},
        {"at the tab's top-left corner", {0, 0, 400, 300}, CornerView::SE, CornerView::NESW, CornerView::NWSE,
         CornerView::NESW},
        {"at the tab's bottom-right corner", {600, 400, 400, 300}, CornerView::NWSE, CornerView::NESW,
         CornerView::NW, CornerView::NESW},
        {"filling the tab", {0, 0, 1000, 700}, CornerView::SE, CornerView::SW, CornerView::NW, CornerView::NE},
        {"a 200 x 30 bar", {300, 300, 200, 30}, CornerView::NW, CornerView::NE, CornerView::SE, CornerView::SW},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        MovableViewCtr::Ptr frame = tab.addFrame(c.rect);
        EXPECT_EQ(frame->controls().upperLeftCorner->cursorType(), c.upperLeft);
        EXPECT_EQ(frame->controls().upperRightCorner->cursorType(), c.upperRight);
        EXPECT_EQ(frame->controls().lowerRightCorner->cursorType(), c.lowerRight);
        EXPECT_EQ(frame->controls().lowerLeftCorner->cursorType(), c.lowerLeft);
        frame->closeBtnClick();
    }
    // The corner at the tab's corner keeps its cursor while the frame stays there.
    MovableViewCtr::Ptr frame = tab.addFrame(QRectF(0, 0, 400, 300));
    drag(frame->controls().lowerRightCorner, &tab, {398, 298}, {500, 350});
    EXPECT_EQ(frame->controls().upperLeftCorner->cursorType(), CornerView::SE);
    EXPECT_EQ(frame->mover().getCursorFromCorner(CornerView::UpperLeft)->shape(),
              Qt::ArrowCursor); // until the pointer comes
    frame->controls().upperLeftCorner->updateHiddenAtCursor(tab.mapToGlobal(QPoint(3, 3)));
    EXPECT_EQ(frame->mover().getCursorFromCorner(CornerView::UpperLeft)->shape(), Qt::BitmapCursor);
    EXPECT_FALSE(frame->mover().getCursorFromCorner(7).has_value());
}

TEST_F(FrameMoveResize, AnEdgeUnderAnotherFrameShowsTheArrow)
{
    MovableViewCtr::Ptr below = tab.addFrame(QRectF(100, 100, 400, 300));
    MovableViewCtr::Ptr above = tab.addFrame(QRectF(450, 50, 300, 300));
    BorderView *right = below->controls().borderRight;
    right->updateHiddenAtCursor(tab.mapToGlobal(QPoint(498, 380))); // below the other frame
    EXPECT_EQ(right->getBorderCursor().shape(), Qt::SizeHorCursor);
    right->updateHiddenAtCursor(tab.mapToGlobal(QPoint(498, 200))); // covered
    EXPECT_TRUE(right->isHiddenAtCursor());
    EXPECT_EQ(right->getBorderCursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(right->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(FrameMoveResize, DisabledEdgesAndCornersIgnoreDrags)
{
    MovableViewCtr::Ptr frame = tab.addFrame(QRectF(100, 100, 400, 300));
    frame->states().setBorderEnable(false, BorderView::Right);
    frame->states().setCornerEnable(false, CornerView::LowerRight);
    drag(frame->controls().borderRight, &tab, {498, 250}, {700, 250});
    drag(frame->controls().lowerRightCorner, &tab, {498, 398}, {700, 600});
    EXPECT_EQ(frameRect(frame), QRectF(100, 100, 400, 300));
    // Numbers that name no edge or corner change nothing.
    frame->states().setBorderEnable(false, 4);
    frame->states().setCornerEnable(false, -1);
    EXPECT_TRUE(frame->controls().borderLeft->enabled());
}

// A corner grips over the content along the edges' band alone: a change of
// the screen inside its lower corners (a price flashing in a row the frame
// cuts) redraws that part of the screen alone, not the corner, the frame or
// the tab beneath.
TEST_F(FrameMoveResize, AChangeOfTheScreenInsideALowerCornerRedrawsTheScreenAlone)
{
    auto *screen = new RecordingScreen;
    MovableViewCtr::Ptr frame = tab.addFrame(QRectF(100, 100, 300, 230), {}, screen);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tab));
    const QSize content = screen->size();
    // Opaque parts of the screen 2 points in from its sides, as deep into a
    // lower corner as the grip square reaches.
    struct Part
    {
        const char *name;
        QRect place;
        CornerView *corner;
    };
    const Part parts[] = {
        {"lower left", QRect(2, content.height() - 8, 20, 6), frame->controls().lowerLeftCorner},
        {"lower right", QRect(content.width() - 22, content.height() - 8, 20, 6), frame->controls().lowerRightCorner}};
    for (const Part &part : parts) {
        SCOPED_TRACE(part.name);
        auto *shown = new QWidget(screen);
        shown->setAutoFillBackground(true);
        shown->setGeometry(part.place);
        shown->show();
        ASSERT_TRUE(part.corner->geometry().intersects(part.place.translated(screen->mapTo(frame->view(), QPoint()))));
        testsupport::PaintCounter counter;
        counter.watch(shown);
        ASSERT_TRUE(testsupport::waitFor([&] { return counter.paints.value(shown) > 0; }));
        for (QWidget *w :
             std::initializer_list<QWidget *>{part.corner, frame->view(), frame->controls().borderBottom, &tab})
            counter.watch(w);
        counter.paints.clear();
        shown->update();
        ASSERT_TRUE(testsupport::waitFor([&] { return counter.paints.value(shown) > 0; }));
        for (QWidget *w :
             std::initializer_list<QWidget *>{part.corner, frame->view(), frame->controls().borderBottom, &tab})
            EXPECT_EQ(counter.paints.value(w), 0) << w->metaObject()->className();
        delete shown;
    }
}

TEST_F(FrameMoveResize, TheMagnetSnapsWithinTenPoints)
{
    struct Case
    {
        const char *name;
        double gap;      // between the dragged frame's left side and the other's right side
        double expected; // the dragged frame's x afterwards
    };
    // The other frame's right side is at 400.
    const Case cases[] = {
        {"7 points away snaps", 7, 400},
        {"-7 points (overlapping) snaps", -7, 400},
        {"9 points away snaps", 9, 400},
        {"10 points away does not", 10, 410},
    };
    tab.magnet = true;
    MovableViewCtr::Ptr other = tab.addFrame(QRectF(100, 100, 300, 300));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        MovableViewCtr::Ptr frame = tab.addFrame(QRectF(600, 163, 250, 200));
        // Grab at (650, 170) and drag so that the frame's x lands at 400 + gap.
        drag(frame->controls().tabarView, &tab, {650, 170}, {400 + c.gap + 50, 170}, 1);
        EXPECT_EQ(frameRect(frame).x(), c.expected);
        EXPECT_EQ(frameRect(frame).y(), 163);
        frame->closeBtnClick();
    }
    // Without the magnet nothing snaps.
    tab.magnet = false;
    MovableViewCtr::Ptr frame = tab.addFrame(QRectF(600, 163, 250, 200));
    drag(frame->controls().tabarView, &tab, {650, 170}, {457, 170}, 1);
    EXPECT_EQ(frameRect(frame).x(), 407);
}

TEST_F(FrameMoveResize, TheMagnetTakesTheNearestSideAndTheFirstOfEqualOnes)
{
    tab.magnet = true;
    MovableViewCtr::Ptr frame = tab.addFrame(QRectF(500, 500, 200, 100));
    // Candidates 4 points left and 4 points right of the trial's left side.
    MovableViewCtr::Ptr first = tab.addFrame(QRectF(100, 100, 196, 300)); // right side at 296
    MovableViewCtr::Ptr second = tab.addFrame(QRectF(304, 100, 100, 300)); // left side at 304
    const QRectF trial(300, 150, 200, 100);
    EXPECT_EQ(frame->mover().magnetProccess(trial, false, false, true, false), QSizeF(-4, 0));
    // The tab's own edges count: 6 points from the top edge.
    EXPECT_EQ(frame->mover().magnetProccess(QRectF(700, 6, 200, 100), true, false, false, false), QSizeF(0, -6));
    // A side far from everything does not move.
    EXPECT_EQ(frame->mover().magnetProccess(QRectF(700, 300, 150, 100), true, true, true, true), QSizeF(0, 0));
    // Sides that do not face each other along their length do not snap.
    EXPECT_EQ(FrameMover::getVerticalOffset({0, 0}, {100, 0}, {200, 5}, {300, 5}, 10.0f), 10.0f);
    EXPECT_EQ(FrameMover::getVerticalOffset({0, 0}, {100, 0}, {105, 5}, {300, 5}, 10.0f), 5.0f);
    EXPECT_EQ(FrameMover::getHorizonOffset({0, 0}, {0, 100}, {-3, 50}, {-3, 80}, 10.0f), -3.0f);
}
