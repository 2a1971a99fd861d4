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

// The order requests go to the areas' answers: nothing while none is
// installed, the installed function once there is one.
TEST(WindowRequestsTest, TheOrderRequestsGoToTheAreasAnswers)
{
    WindowRequests *requests = windowRequests();
    OpenOrderParam param = OpenOrderParam::init();
    param.currencyPair = QStringLiteral("USD/JPY");
    requests->showOpenOrder(param, nullptr);
    requests->oneClickOrderWithSymbolCode(QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"), std::nullopt,
                                          nullptr, 3);
    requests->oneClickDotenOrderWithSymbolCode(QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"),
                                               std::nullopt, nullptr, nullptr, 3333);
    EXPECT_FALSE(requests->isOneClickOrderInFlight());
    EXPECT_FALSE(requests->dropCurrencyPair(nullptr, QStringLiteral("USD/JPY")));

    QStringList calls;
    QWidget target;
    WindowRequests::AreaAnswers answers;
    answers.showOpenOrder = [&](const OpenOrderParam &p, QWidget *t) {
        calls.append(QStringLiteral("open %1 %2").arg(textOrEmpty(p.currencyPair)).arg(t == &target));
    };
    answers.oneClickOrderWithSymbolCode = [&](const QString &code, const QString &side, const QString &qty,
                                              const OptionalText &rate, QWidget *, int method) {
        calls.append(QStringLiteral("one-click %1 %2 %3 %4 %5").arg(code, side, qty, rate.value_or("-")).arg(method));
    };
    answers.oneClickDotenOrderWithSymbolCode = [&](const QString &code, const QString &side, const QString &qty,
                                                   const OptionalText &, QWidget *, QObject *list, int method) {
        calls.append(QStringLiteral("reverse %1 %2 %3 %4 %5").arg(code, side, qty).arg(list == &target).arg(method));
    };
    answers.isOneClickOrderInFlight = [] { return true; };
    answers.dropCurrencyPair = [&](QWidget *t, const QString &pair) { return t == &target && pair == "EUR/JPY"; };
    WindowRequests::setAreaAnswers(answers);
    requests->showOpenOrder(param, &target);
    requests->oneClickOrderWithSymbolCode(QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("3"),
                                          QStringLiteral("150.125"), &target, 7);
    requests->oneClickDotenOrderWithSymbolCode(QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("4"),
                                               std::nullopt, nullptr, &target, 3333);
    EXPECT_EQ(calls, (QStringList{QStringLiteral("open USD/JPY 1"), QStringLiteral("one-click 2 2 3 150.125 7"),
                                  QStringLiteral("reverse 2 1 4 1 3333")}));
    EXPECT_TRUE(requests->isOneClickOrderInFlight());
    EXPECT_TRUE(requests->dropCurrencyPair(&target, QStringLiteral("EUR/JPY")));
    EXPECT_FALSE(requests->dropCurrencyPair(nullptr, QStringLiteral("EUR/JPY")));

    WindowRequests::setAreaAnswers({});
    EXPECT_FALSE(requests->isOneClickOrderInFlight());
    requests->showOpenOrder(param, &target);
    EXPECT_EQ(calls.size(), 3);
}
