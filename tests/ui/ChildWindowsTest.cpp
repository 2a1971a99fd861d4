// Windows attached to a parent window move with it, stay in front of it and
// float with it; the front-to-back order of the windows follows their
// activation, their levels and their parents.
#include <QApplication>
#include <QDialog>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>
#include <memory>

#include "ui/kit/ChildWindows.h"
#include "ui/kit/WindowOrder.h"

namespace {

std::unique_ptr<QWidget> shownWindow(QRect geometry, Qt::WindowType type = Qt::Window)
{
    auto w = std::make_unique<QWidget>(nullptr, type);
    w->setGeometry(geometry);
    w->show();
    return w;
}

void activate(QWidget *w)
{
    QEvent e(QEvent::WindowActivate);
    QApplication::sendEvent(w, &e);
}

// The order of the given windows only (windows of other tests may be open).
QList<QWidget *> orderOf(const WindowOrder &order, const QList<QWidget *> &windows)
{
    QList<QWidget *> out;
    for (QWidget *w : order.orderedWindows())
        if (windows.contains(w))
            out.append(w);
    return out;
}

} // namespace

TEST(ChildWindows, ChildrenMoveWithTheirParentAndStayAttachedToIt)
{
    auto parent = shownWindow({100, 100, 400, 300});
    auto child = shownWindow({150, 160, 100, 80}, Qt::Dialog);
    auto second = shownWindow({300, 120, 100, 80}, Qt::Dialog);
    auto stranger = shownWindow({600, 100, 100, 80});
    const QPoint strangerAt = stranger->pos();
    ChildWindows::addChildWindow(parent.get(), child.get());
    ChildWindows::addChildWindow(parent.get(), second.get());
    ChildWindows::addChildWindow(parent.get(), child.get()); // again: still once
    EXPECT_EQ(ChildWindows::childWindows(parent.get()), (QList<QWidget *>{child.get(), second.get()}));
    EXPECT_EQ(ChildWindows::parentWindow(child.get()), parent.get());
    EXPECT_EQ(child->windowHandle()->transientParent(), parent->windowHandle());

    parent->move(130, 90);
    parent->move(160, 140);
    EXPECT_EQ(child->pos(), QPoint(210, 200));
    EXPECT_EQ(second->pos(), QPoint(360, 160));
    EXPECT_EQ(stranger->pos(), strangerAt);

    // A child taken by another parent follows that one only.
    ChildWindows::addChildWindow(stranger.get(), second.get());
    EXPECT_EQ(ChildWindows::childWindows(parent.get()), QList<QWidget *>{child.get()});
    parent->move(100, 100);
    EXPECT_EQ(second->pos(), QPoint(360, 160));
    EXPECT_EQ(child->pos(), QPoint(150, 160));

    // Removed, it stays where it is.
    ChildWindows::removeChildWindow(parent.get(), child.get());
    parent->move(0, 0);
    EXPECT_EQ(child->pos(), QPoint(150, 160));
    EXPECT_EQ(ChildWindows::parentWindow(child.get()), nullptr);
    EXPECT_EQ(child->windowHandle()->transientParent(), nullptr);
    // Removing from a window it does not belong to, or nulls: nothing.
    ChildWindows::removeChildWindow(parent.get(), second.get());
    EXPECT_EQ(ChildWindows::parentWindow(second.get()), stranger.get());
    ChildWindows::addChildWindow(nullptr, child.get());
    ChildWindows::addChildWindow(child.get(), child.get());
    EXPECT_EQ(ChildWindows::parentWindow(child.get()), nullptr);
}

TEST(ChildWindows, ADestroyedChildOrParentLeavesTheLink)
{
    auto parent = shownWindow({100, 100, 400, 300});
    auto child = shownWindow({150, 160, 100, 80}, Qt::Dialog);
    {
        auto gone = shownWindow({10, 10, 50, 50}, Qt::Dialog);
        ChildWindows::addChildWindow(parent.get(), gone.get());
        ChildWindows::addChildWindow(parent.get(), child.get());
    }
    EXPECT_EQ(ChildWindows::childWindows(parent.get()), QList<QWidget *>{child.get()});
    parent->move(120, 100); // no moving of a window that is gone
    EXPECT_EQ(child->pos(), QPoint(170, 160));
    parent.reset();
    EXPECT_EQ(ChildWindows::parentWindow(child.get()), nullptr);
}

TEST(ChildWindows, AChildFloatsWhileItsParentFloatsAndGetsItsOwnLevelBack)
{
    auto parent = shownWindow({100, 100, 400, 300});
    auto child = shownWindow({150, 160, 100, 80}, Qt::Dialog);
    ChildWindows::addChildWindow(parent.get(), child.get());
    ChildWindows::setWindowLevel(parent.get(), 7);
    EXPECT_EQ(ChildWindows::windowLevel(parent.get()), 7);
    EXPECT_EQ(ChildWindows::windowLevel(child.get()), 7);
    EXPECT_TRUE(child->windowFlags() & Qt::WindowStaysOnTopHint);
    // Visible windows stay visible and in their places.
    EXPECT_TRUE(parent->isVisible());
    EXPECT_TRUE(child->isVisible());
    EXPECT_EQ(parent->geometry(), QRect(100, 100, 400, 300));

    ChildWindows::removeChildWindow(parent.get(), child.get());
    EXPECT_EQ(ChildWindows::windowLevel(child.get()), 0);
    EXPECT_FALSE(child->windowFlags() & Qt::WindowStaysOnTopHint);
    // A level of its own above the parent's is kept.
    ChildWindows::setWindowLevel(child.get(), 3);
    ChildWindows::setWindowLevel(parent.get(), 0);
    ChildWindows::addChildWindow(parent.get(), child.get());
    EXPECT_EQ(ChildWindows::windowLevel(child.get()), 3);
}

TEST(ActivationOrderList, TheActiveWindowComesFirstWithinItsLevel)
{
    ActivationOrderList order;
    auto main = shownWindow({0, 0, 500, 400});
    auto chart = shownWindow({50, 50, 300, 200});
    auto dialog = shownWindow({80, 80, 200, 100}, Qt::Dialog);
    const QList<QWidget *> all{main.get(), chart.get(), dialog.get()};
    // Shown last, in front.
    EXPECT_EQ(orderOf(order, all), (QList<QWidget *>{dialog.get(), chart.get(), main.get()}));
    activate(main.get());
    EXPECT_EQ(order.orderedIndex(main.get()), 0);
    EXPECT_EQ(order.orderedIndex(dialog.get()), 1);

    // A floating window stays in front of the normal ones.
    ChildWindows::setWindowLevel(chart.get(), 7);
    activate(main.get());
    EXPECT_EQ(order.orderedWindows().first(), chart.get());

    // A child window stays in front of its parent when the parent comes forward.
    ChildWindows::setWindowLevel(chart.get(), 0);
    ChildWindows::addChildWindow(chart.get(), dialog.get());
    activate(chart.get());
    EXPECT_EQ(orderOf(order, all), (QList<QWidget *>{dialog.get(), chart.get(), main.get()}));

    // Hidden windows and menus are not listed.
    dialog->hide();
    QWidget popup(nullptr, Qt::Popup);
    popup.show();
    EXPECT_EQ(orderOf(order, {main.get(), chart.get(), dialog.get(), &popup}),
              (QList<QWidget *>{chart.get(), main.get()}));
    EXPECT_EQ(order.orderedIndex(dialog.get()), -1);
    popup.hide();
    QWidget *gone = chart.get();
    chart.reset();
    EXPECT_FALSE(order.orderedWindows().contains(gone));
    EXPECT_EQ(order.orderedIndex(main.get()), 0);
}

TEST(ActivationOrderList, TheInstalledOrderAnswersForTheApplication)
{
    struct Fixed : WindowOrder
    {
        QList<QWidget *> windows;
        QList<QWidget *> orderedWindows() const override { return windows; }
    } fixed;
    QWidget a, b;
    fixed.windows = {&a, &b};
    setWindowOrder(&fixed);
    EXPECT_EQ(windowOrder()->orderedIndex(&b), 1);
    setWindowOrder(nullptr);
    EXPECT_NE(windowOrder(), &fixed);
    EXPECT_EQ(windowOrder()->orderedIndex(nullptr), -1);
}

TEST(ChildWindows, AParentOrChildWithObjectsOfItsOwnIsLinkedAsAnyOther)
{
    // Windows hold other child objects (models, timers, widgets); those are
    // never taken for the link or the tag.
    auto parent = shownWindow({100, 100, 400, 300});
    auto child = shownWindow({150, 160, 100, 80}, Qt::Dialog);
    new QWidget(parent.get());
    new QObject(parent.get());
    new QWidget(child.get());
    ChildWindows::addChildWindow(parent.get(), child.get());
    ChildWindows::addChildWindow(parent.get(), child.get());
    EXPECT_EQ(ChildWindows::childWindows(parent.get()), QList<QWidget *>{child.get()});
    EXPECT_EQ(ChildWindows::parentWindow(child.get()), parent.get());
    const QPoint before = child->pos();
    parent->move(parent->pos() + QPoint(20, 10));
    EXPECT_EQ(child->pos(), before + QPoint(20, 10));
    ChildWindows::removeChildWindow(parent.get(), child.get());
    EXPECT_TRUE(ChildWindows::childWindows(parent.get()).isEmpty());
}
