// The window requests as a window area sees them: harmless until the
// application delegate installs an answer, then answered by it.
#include <gtest/gtest.h>
#include <QWidget>

#include "mainwindow/WindowRequests.h"

namespace {

class RecordingRequests : public WindowRequests
{
public:
    QWidget *window() override { return &mainWindow; }
    bool checkExistScreen(int screenType) override { return screenType == 3; }
    void openCloseOrderWithType(int closeType, const PositionRow &, QWidget *parent) override
    {
        opened.append(QStringLiteral("settlement %1").arg(closeType));
        parents.append(parent);
    }
    void openQuickOrderLarge() override { opened.append(QStringLiteral("quick order large")); }

    QWidget mainWindow;
    QStringList opened;
    QList<QWidget *> parents;
};

} // namespace

TEST(WindowRequestsTest, NothingAnswersUntilInstalledThenTheInstalledOneUntilTakenBack)
{
    WindowRequests *none = windowRequests();
    ASSERT_NE(none, nullptr);
    // Asked before any main window exists: nothing opens, nothing is found.
    none->openCloseOrderWithType(1, nullptr, nullptr);
    none->showPackageCloseOrderDlg(QStringLiteral("1"), QStringLiteral("2"), {}, nullptr, 0, nullptr, true);
    none->openQuickOrderLarge();
    EXPECT_EQ(none->window(), nullptr);
    EXPECT_EQ(none->closeOrderDialog(), nullptr);
    EXPECT_FALSE(none->checkExistScreen(3));

    RecordingRequests installed;
    setWindowRequests(&installed);
    EXPECT_EQ(windowRequests()->window(), &installed.mainWindow);
    EXPECT_TRUE(windowRequests()->checkExistScreen(3));
    QWidget caller;
    windowRequests()->openCloseOrderWithType(4, nullptr, &caller);
    windowRequests()->openQuickOrderLarge();
    // What the answer does not provide keeps the harmless default.
    windowRequests()->openQuickOrder();
    EXPECT_EQ(windowRequests()->swapPointTransferDlgCtrl(), nullptr);
    EXPECT_EQ(installed.opened, (QStringList{QStringLiteral("settlement 4"), QStringLiteral("quick order large")}));
    EXPECT_EQ(installed.parents, (QList<QWidget *>{&caller}));

    setWindowRequests(nullptr);
    EXPECT_EQ(windowRequests(), none);
    EXPECT_EQ(windowRequests()->window(), nullptr);
}
