// The ordered dialog window and the window of stacked rows.
#include <QApplication>
#include <QWidget>
#include <gtest/gtest.h>

#include "platform/NotificationCenter.h"
#include "ui/kit/DynamicWindow.h"
#include "ui/kit/WindowOrderedModal.h"

namespace {

// Replaces the dialog's raiser and main window provider while it lives, so raises are listed and
// not carried out. Both lambdas capture this, so the destructor must take them out again. The
// provider reads main at each call, which lets a test change it midway.
struct RaiseRecorder
{
    QList<QWidget *> raised;
    QWidget *main = nullptr;
    RaiseRecorder()
    {
        WindowOrderedModal::setRaiser([this](QWidget *w) { raised.append(w); });
        WindowOrderedModal::setMainWindowProvider([this] { return main; });
    }
    ~RaiseRecorder()
    {
        WindowOrderedModal::setRaiser({});
        WindowOrderedModal::setMainWindowProvider({});
    }
};

// Delivers the event directly and returns once it is handled, so the result does not hang on the
// window system granting activation.
void activate(QWidget *w)
{
    QEvent e(QEvent::WindowActivate);
    QApplication::sendEvent(w, &e);
}

// The row starts without a parent; the window that lays it out becomes its parent and then deletes
// it.
QWidget *row(int height)
{
    auto *w = new QWidget;
    w->resize(200, height);
    return w;
}

} // namespace

TEST(WindowOrderedModal, BecomingActiveKeepsTheMainWindowAndTheOpenerBeneath)
{
    RaiseRecorder recorder;
    QWidget main;
    QWidget opener;
    QWidget floating(nullptr, Qt::WindowStaysOnTopHint);
    for (QWidget *w : {&main, &opener, &floating})
        w->show();
    recorder.main = &main;
    WindowOrderedModal dialog;
    dialog.show();

    // Showing the dialog may already have activated it, so earlier raises are dropped first.
    recorder.raised.clear();
    activate(&dialog); // no opener named: nothing moves
    EXPECT_TRUE(recorder.raised.isEmpty());

    dialog.setBelowWindow(&opener);
    activate(&dialog);
    // The list runs from bottom to top, since the window raised last ends in front: the dialog
    // must come last.
    EXPECT_EQ(recorder.raised, (QList<QWidget *>{&main, &opener, &dialog}));

    recorder.raised.clear();
    dialog.setBelowWindow(&floating); // a floating opener stays where it is
    activate(&dialog);
    EXPECT_EQ(recorder.raised, (QList<QWidget *>{&main, &dialog}));

    recorder.raised.clear();
    // The provider now returns null, and the main window's place in the order is simply left out.
    recorder.main = nullptr; // before the main window exists
    dialog.setBelowWindow(&opener);
    activate(&dialog);
    EXPECT_EQ(recorder.raised, (QList<QWidget *>{&opener, &dialog}));
}

TEST(DynamicWindow, RowsStackFromTheTopAndTheTopEdgeStaysAsRowsComeAndGo)
{
    DynamicWindow window;
    QWidget *first = row(30);
    QWidget *second = row(40);
    QWidget *third = row(50);
    window.setViewList({first, second, third});
    window.setTopPading(10);
    window.setLeftPading(10);
    window.setBottomPading(45);
    window.setWindowWidth(300);
    window.move(100, 200);
    window.refreshViews(first);

    // The height is top padding, rows and bottom padding: 10 + 30 + 40 + 50 + 45 = 175. Rows keep
    // their own width of 200 and start at 10, 10 + 30 = 40 and 40 + 40 = 80.
    EXPECT_EQ(window.size(), QSize(300, 10 + 30 + 40 + 50 + 45));
    EXPECT_EQ(first->geometry(), QRect(10, 10, 200, 30));
    EXPECT_EQ(second->pos(), QPoint(10, 40));
    EXPECT_EQ(third->pos(), QPoint(10, 80));
    EXPECT_EQ(first->parentWidget(), &window);

    window.removeView(second, true);
    // 175 less the removed row's 40; the third row moves up into its place at 40.
    EXPECT_EQ(window.height(), 135);
    EXPECT_EQ(window.pos(), QPoint(100, 200));
    EXPECT_EQ(third->pos(), QPoint(10, 40));
    EXPECT_FALSE(window.containView(second));
    // The window is never shown here, so isVisible() would be false for every row; isVisibleTo()
    // tells whether the row itself is hidden.
    EXPECT_FALSE(second->isVisibleTo(&window));

    window.insertViewWith(second, first, true); // back in, directly after the first row
    EXPECT_EQ(window.viewList(), (QList<QWidget *>{first, second, third}));
    EXPECT_EQ(window.height(), 175);
    EXPECT_TRUE(second->isVisibleTo(&window));

    QWidget *extra = row(20);
    // Index 3 equals the number of rows and appends. The new row starts below the other three, at
    // 10 + 30 + 40 + 50 = 130.
    window.addView(extra, 3, true);
    EXPECT_EQ(window.height(), 195);
    EXPECT_EQ(extra->pos(), QPoint(10, 130));
    window.addView(extra, 0, true); // already a row: nothing
    QWidget stray;
    window.addView(&stray, 9, true); // out of range: nothing
    EXPECT_EQ(window.viewList().size(), 4);

    // Takes out the three rows after the first, leaving 10 + 30 + 45 = 85.
    window.removeBelowViewsOfView(first, true);
    EXPECT_EQ(window.viewList(), (QList<QWidget *>{first}));
    EXPECT_EQ(window.height(), 85);
    EXPECT_EQ(window.pos(), QPoint(100, 200));

    window.replaceView(first, third, true);
    EXPECT_EQ(window.viewList(), (QList<QWidget *>{third}));
    // The replacement brings its own height: 10 + 50 + 45 = 105.
    EXPECT_EQ(window.height(), 105);
    EXPECT_EQ(third->pos(), QPoint(10, 10));

    // Removing the last row re-lays out even when not asked.
    window.setViewList({first, third});
    window.refreshViews(first);
    window.removeView(third, false);
    EXPECT_EQ(window.height(), 85);
}

TEST(DynamicWindow, ViewsBesideARowAlignTheirTopsAndDoNotJoinTheStack)
{
    DynamicWindow window;
    QWidget *first = row(60);
    window.setViewList({first});
    window.setTopPading(10);
    window.setLeftPading(8);
    window.setWindowWidth(400);
    window.refreshViews(first);

    QWidget *a = row(20);
    QWidget *b = row(20);
    a->resize(50, 20);
    window.putViews({a, b}, first, true);
    // The left edge is the row's left 8, its width 200 and a gap of 8, so 216. The second view
    // goes under the first at 10 + 20 = 30, with the same left edge although their widths differ.
    EXPECT_EQ(a->pos(), QPoint(8 + 200 + 8, 10));
    EXPECT_EQ(b->pos(), QPoint(216, 30));
    EXPECT_EQ(a->parentWidget(), &window);
    EXPECT_FALSE(window.containView(a));
    // Only the row counts: 10 + 60, with no bottom padding set. The views beside it add nothing.
    EXPECT_EQ(window.height(), 70);
}

TEST(DynamicWindow, LoggingOutClosesOpenWindows)
{
    const QString logout = DynamicWindow::logoutNotificationName();
    auto *gone = new DynamicWindow;
    delete gone; // a destroyed window hears nothing
    DynamicWindow window;
    window.show();
    ASSERT_TRUE(window.isVisible());
    platform::NotificationCenter::defaultCenter().postNotificationName(logout);
    EXPECT_FALSE(window.isVisible());
    // A second logout reaches a window that is already closed and must leave it so.
    platform::NotificationCenter::defaultCenter().postNotificationName(logout);
    EXPECT_FALSE(window.isVisible());
}
