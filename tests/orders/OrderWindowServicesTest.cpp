// What the order windows use until the application installs its services:
// the main window and the chart comment list as the window requests give them.
#include <QWidget>
#include <gtest/gtest.h>
#include "mainwindow/WindowRequests.h"
#include "orders/OrderWindowServices.h"

namespace {

class Requests : public WindowRequests
{
public:
    QWidget *window() override { return main; }
    void showCommentChartListDlg() override { ++commentLists; }
    QWidget *main = nullptr;
    int commentLists = 0;
};

TEST(OrderWindowServicesTest, TheBaseAsksTheWindowRequests)
{
    OrderWindowServices base;
    EXPECT_EQ(base.mainWindow(), nullptr);
    EXPECT_EQ(base.service(), nullptr);
    QWidget main;
    Requests requests;
    requests.main = &main;
    setWindowRequests(&requests);
    EXPECT_EQ(base.mainWindow(), &main);
    base.showCommentChartListDlg();
    EXPECT_EQ(requests.commentLists, 1);
    setWindowRequests(nullptr);
    EXPECT_EQ(orderWindowServices()->mainWindow(), nullptr);
}

} // namespace
