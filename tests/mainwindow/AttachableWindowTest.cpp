// The attachable window base on its own, as the windows to come will use it
// (a subclass with a title bar): registered under its class with a menu tag
// from its pool, attached to the main window the shell family gives,
// detached at level 0 or 7, hidden and shown with the main window's
// minimise and restore, and its close path giving everything back. The
// shell and menu families are faked.
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include "core/WindowRegistry.h"
#include "mainwindow/api/AttachableWindow.h"
#include "mainwindow/api/MenuRequests.h"
#include "mainwindow/api/ShellRequests.h"

namespace {

class FakeShellAndMenu : public ShellRequests, public MenuRequests
{
public:
    FakeShellAndMenu()
    {
        mainWindow.resize(400, 300);
        mainWindow.show();
        setShellRequests(this);
        setMenuRequests(this);
    }
    ~FakeShellAndMenu() override
    {
        setShellRequests(nullptr);
        setMenuRequests(nullptr);
    }
    QWidget *window() override { return &mainWindow; }
    bool isFullscreenMode() override { return fullscreen; }
    void addStateMenuNormalOrderWithIndex(int tag, const QString &title) override
    {
        menu << QStringLiteral("add %1 %2").arg(tag).arg(title);
    }
    void addStateMenuQuickOrderWithIndex(int tag, const QString &title) override
    {
        menu << QStringLiteral("title %1 %2").arg(tag).arg(title);
    }
    void removeNormalOrderMenuAtIndex(int tag) override { menu << QStringLiteral("remove %1").arg(tag); }

    QWidget mainWindow;
    bool fullscreen = false;
    QStringList menu;
};

// A window of the kind to come: a title bar with the base's buttons.
class TestWindow : public AttachableWindow
{
public:
    explicit TestWindow(QStringList &pool)
        : AttachableWindow(QStringLiteral("TestWindow")),
          m_pool(pool)
    {
        setAttribute(Qt::WA_DeleteOnClose);
        auto *bar = new QWidget(this);
        bar->setGeometry(0, 0, 300, 24);
        buildTitleBarButtons(bar, QSize(24, 20));
        initTitleBar(false);
        layOutTitleBarButtons(300, 2);
        resize(300, 200);
    }
    bool openWindow(const QString &title) { return registerWindow(WindowClass::RepeatDesignatedOrder, m_pool, title); }
    void showAttached() { showOverOpener(nullptr, std::nullopt); }
    void rename(const QString &title) { retitleMenuEntry(title); }
    qint32 dialogType() const override { return 0; }
    platform::ObjectPtr orderParamSettingForSave() override { return nullptr; }
    void showWindow(QObject *sender) override { showOverOpener(sender, std::nullopt); }

protected:
    void closeEvent(QCloseEvent *e) override
    {
        closeAttachable();
        AttachableWindow::closeEvent(e);
    }

private:
    QStringList &m_pool;
};

bool isChildOf(QWidget *w, QWidget *parent)
{
    return w->windowHandle() && w->windowHandle()->transientParent() == parent->windowHandle();
}

int openOfClass()
{
    return WindowRegistry::shared().snapshot()->count(WindowClass::RepeatDesignatedOrder);
}

} // namespace

TEST(AttachableWindowTest, RegisteredWithATagAttachedDetachedAndGivenBackOnClose)
{
    WindowRegistry::shared().clear();
    FakeShellAndMenu shell;
    QStringList pool{QStringLiteral("7100"), QStringLiteral("7101"), QStringLiteral("7102")};
    QPointer<TestWindow> w = new TestWindow(pool);
    ASSERT_TRUE(w->openWindow(QStringLiteral("Repeat: USD/JPY")));
    EXPECT_EQ(w->index(), 7100);
    EXPECT_EQ(pool, (QStringList{QStringLiteral("7101"), QStringLiteral("7102")}));
    EXPECT_EQ(shell.menu, QStringList{QStringLiteral("add 7100 Repeat: USD/JPY")});
    EXPECT_EQ(openOfClass(), 1);
    w->rename(QStringLiteral("Repeat: EUR/JPY"));
    EXPECT_EQ(w->windowMenuTitle(), QStringLiteral("Repeat: EUR/JPY"));

    // Attached: the main window's child, kept in front of it.
    w->showAttached();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.data()));
    EXPECT_EQ(w->customParentWindow(), &shell.mainWindow);
    EXPECT_TRUE(isChildOf(w, &shell.mainWindow));
    EXPECT_TRUE(w->windowFloatingButton()->isHidden());

    // Detached: a window of its own, the floating button to keep it on top.
    w->swicherButtonClick();
    EXPECT_TRUE(w->isSDI());
    EXPECT_FALSE(isChildOf(w, &shell.mainWindow));
    EXPECT_FALSE(w->windowFloatingButton()->isHidden());
    EXPECT_EQ(w->windowLevel(), AttachableWindow::kLevelNormal);
    w->windowFloatingButtonClick();
    EXPECT_EQ(w->windowLevel(), AttachableWindow::kLevelTop);
    EXPECT_TRUE(w->windowFlags() & Qt::WindowStaysOnTopHint);
    // In full-screen mode a detached window stays the main window's child.
    shell.fullscreen = true;
    w->windowFloatingButtonClick();
    EXPECT_EQ(w->windowLevel(), AttachableWindow::kLevelNormal);
    EXPECT_TRUE(isChildOf(w, &shell.mainWindow));
    shell.fullscreen = false;

    // Attached again, it hides with the main window's minimise and comes
    // back with its restore; a detached one stays.
    w->swicherButtonClick();
    EXPECT_FALSE(w->isSDI());
    EXPECT_EQ(w->windowLevel(), AttachableWindow::kLevelNormal) << "the level it goes back to when detached";
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->isVisible(); }));
    AttachableWindow::windowWillMiniaturize();
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(w->getIsMinimizeByMainWin());
    AttachableWindow::windowDidDeminiaturize();
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(w->getIsMinimizeByMainWin());

    // Closed: the tag back in its pool, the menu entry and the registry
    // entry gone.
    w->close();
    EXPECT_EQ(pool.last(), QStringLiteral("7100"));
    EXPECT_EQ(shell.menu.last(), QStringLiteral("remove 7100"));
    EXPECT_EQ(openOfClass(), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return w.isNull();
    }));
    EXPECT_TRUE(AttachableWindow::openWindows().isEmpty());
}

TEST(AttachableWindowTest, AFullClassRefusesTheWindowAndTakesNoTag)
{
    WindowRegistry::shared().clear();
    FakeShellAndMenu shell;
    QStringList pool{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")};
    std::vector<std::unique_ptr<TestWindow>> windows;
    for (int i = 0; i < 4; ++i) {
        windows.push_back(std::make_unique<TestWindow>(pool));
        windows.back()->setAttribute(Qt::WA_DeleteOnClose, false);
        EXPECT_EQ(windows.back()->openWindow(QStringLiteral("w")), i < 3) << i;
    }
    EXPECT_EQ(pool, QStringList{QStringLiteral("4")});
    EXPECT_EQ(openOfClass(), 3);
    windows.clear();
    EXPECT_EQ(openOfClass(), 0);
    EXPECT_EQ(pool.size(), 4);
}
