// The request families of the main window's public face as a window area
// sees them: the base answers nothing until the application delegate
// installs an area's answer, then the installed answer, until it is taken
// back. A test fakes a family by installing its own answer.
#include <gtest/gtest.h>
#include <QWidget>

#include "core/OpenOrderParam.h"
#include "mainwindow/api/OrderRequests.h"
#include "mainwindow/api/SettlementRequests.h"
#include "mainwindow/api/ShellRequests.h"
#include "support/SoftAsserts.h"
#include "WebService/dto/OrderSearchDtos.h"

namespace {

// A fake order family: what it was asked, written down.
class RecordingOrders : public OrderRequests
{
public:
    void showOpenOrder(const OpenOrderParam &param, QWidget *target) override
    {
        calls.append(QStringLiteral("open %1 %2").arg(textOrEmpty(param.currencyPair)).arg(target != nullptr));
    }
    void oneClickOrderWithSymbolCode(const QString &code, const QString &side, const QString &qty,
                                     const OptionalText &rate, QWidget *, int method) override
    {
        calls.append(QStringLiteral("one-click %1 %2 %3 %4 %5").arg(code, side, qty, rate.value_or("-")).arg(method));
    }
    bool isOneClickOrderInFlight() override { return true; }
    QStringList calls;
};

// A fake shell and settlement family in one answer.
class FakeShell : public ShellRequests, public SettlementRequests
{
public:
    QWidget *window() override { return &mainWindow; }
    void openCloseOrderWithType(int closeType, const PositionRow &, QWidget *parent) override
    {
        opened.append(QStringLiteral("settlement %1").arg(closeType));
        parents.append(parent);
    }
    QWidget mainWindow;
    QStringList opened;
    QList<QWidget *> parents;
};

} // namespace

TEST(RequestFamiliesTest, NothingAnswersUntilInstalledThenTheInstalledOneUntilTakenBack)
{
    // Asked before any area is installed: nothing opens, nothing is found,
    // and each request that would open something is reported as a fault
    // (the control that sent it should have been disabled).
    testsupport::SoftAssertScope asserts;
    OrderRequests &none = orderRequests();
    OpenOrderParam param = OpenOrderParam::init();
    param.currencyPair = QStringLiteral("USD/JPY");
    none.showOpenOrder(param, nullptr);
    none.oneClickOrderWithSymbolCode(QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"), std::nullopt,
                                     nullptr, 3);
    EXPECT_FALSE(none.isOneClickOrderInFlight());
    EXPECT_EQ(shellRequests().window(), nullptr);
    EXPECT_FALSE(shellRequests().isFullscreenMode());
    settlementRequests().openCloseOrderWithType(1, nullptr, nullptr);
    EXPECT_EQ(settlementRequests().closeOrderDialog(), nullptr);
    const QStringList reported = asserts.messages();
    ASSERT_EQ(reported.size(), 3);
    EXPECT_TRUE(reported.at(0).contains(QStringLiteral("showOpenOrder"))) << reported.at(0).toStdString();
    EXPECT_TRUE(reported.at(2).contains(QStringLiteral("openCloseOrderWithType"))) << reported.at(2).toStdString();
    // The queries beside the requests say no window exists.
    EXPECT_FALSE(none.canShowRepeatDesignatedOrder());
    EXPECT_FALSE(none.canOpenChangeOrderDialog(OrderSearchDtos()));
    EXPECT_FALSE(settlementRequests().canShowAllCloseOrderDlg());

    RecordingOrders orders;
    setOrderRequests(&orders);
    QWidget target;
    orderRequests().showOpenOrder(param, &target);
    orderRequests().oneClickOrderWithSymbolCode(QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("3"),
                                                QStringLiteral("150.125"), &target, 7);
    EXPECT_TRUE(orderRequests().isOneClickOrderInFlight());
    // What the answer does not provide keeps the base's answer.
    orderRequests().oneClickDotenOrderWithSymbolCode(QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("4"),
                                                     std::nullopt, nullptr, nullptr, 3333);
    EXPECT_EQ(orders.calls,
              (QStringList{QStringLiteral("open USD/JPY 1"), QStringLiteral("one-click 2 2 3 150.125 7")}));
    EXPECT_EQ(asserts.messages().size(), 4);

    setOrderRequests(nullptr);
    EXPECT_EQ(&orderRequests(), &none);
    EXPECT_FALSE(orderRequests().isOneClickOrderInFlight());
    orderRequests().showOpenOrder(param, &target);
    EXPECT_EQ(orders.calls.size(), 2);
}

TEST(RequestFamiliesTest, OneAnswerMayServeSeveralFamiliesEachInstalledOnItsOwn)
{
    FakeShell fake;
    setShellRequests(&fake);
    EXPECT_EQ(shellRequests().window(), &fake.mainWindow);
    // The settlement family is not installed yet: its base answers (and
    // reports being reached).
    QWidget caller;
    {
        testsupport::SoftAssertScope asserts;
        settlementRequests().openCloseOrderWithType(4, nullptr, &caller);
        EXPECT_EQ(asserts.messages().size(), 1);
    }
    EXPECT_TRUE(fake.opened.isEmpty());

    setSettlementRequests(&fake);
    settlementRequests().openCloseOrderWithType(4, nullptr, &caller);
    EXPECT_EQ(fake.opened, QStringList{QStringLiteral("settlement 4")});
    EXPECT_EQ(fake.parents, QList<QWidget *>{&caller});

    setShellRequests(nullptr);
    setSettlementRequests(nullptr);
    EXPECT_EQ(shellRequests().window(), nullptr);
}
