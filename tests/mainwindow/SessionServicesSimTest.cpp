// The re-reading after an order request that got no reply, against the local
// trading service: a settlement carried out at the service whose reply and
// whose execution never came leaves no figure of the settled position
// standing, neither in the positions nor in the position summary (the
// summary and the quick-order windows showed "sell 1 at 0.000"), and the
// account's figures take in what the settlement booked.
#include <gtest/gtest.h>

#include "WebService/dto/AccountMarginInfoDto.h"
#include "WebService/dto/InputOrderDto.h"
#include "WebService/dto/PositionSummaryDto.h"
#include "mainwindow/api/SessionServices.h"
#include "push/cache/OrdersAndPositionsSearch.h"
#include "session/DealFigures.h"
#include "support/TradingSimSession.h"
#include "support/Wait.h"

namespace {

// The session's client and calculation, as the application delegate answers.
class TestSessionServices : public SessionServices
{
public:
    WebService *service() override { return client; }
    Calculation *calculation() override { return dispatch ? dispatchCalculation : nullptr; }
    static void install(TestSessionServices *services) { setSessionServices(services); }

    WebService *client = nullptr;
    PushManager *dispatch = nullptr;
    Calculation *dispatchCalculation = nullptr; // the dispatch's
};

class SessionServicesSimTest : public SimSuiteTest<SessionServicesSimTest>
{
public:
    static QStringList simArguments() { return testsupport::TradingSimSession::simArguments(); }

protected:
    void SetUp() override
    {
        SimSuiteTest::SetUp();
        if (HasFatalFailure())
            return;
        QString why;
        ASSERT_TRUE(session.start(*sim, &why)) << why.toStdString();
    }
    void TearDown() override { session.stop(); }

    static void reread()
    {
        runOnWorker([] {
            sessionServices().reloadOrdersAndPositions();
            return true;
        });
    }
    // The calculating summary row of the pair, or none.
    std::optional<OtcPositionSummaryDtos> summaryRow(const QString &code) const
    {
        for (const OtcPositionSummaryDtos &row : session.cache.getSoftArrOtcPositionSummaryDtosForCalculating())
            if (row.symbolCode == code)
                return row;
        return std::nullopt;
    }
    QString cash() const
    {
        const auto account = session.cache.getAccountDetailForCalculating();
        return account ? textOrEmpty(account->cashAmount) : QString();
    }

    testsupport::AreaSimSession<TestSessionServices> session;
};

} // namespace

TEST_F(SessionServicesSimTest, ALostSettlementLeavesNoFigureOfThePositionStanding)
{
    // As the initial load leaves it: demo01 holds EUR/USD (pair "9") sold 1.
    WebService *client = session.client.get();
    Calculation *calculation = session.calculation();
    ASSERT_TRUE(runOnWorker([&] {
        NSCustomResult result;
        return OrdersAndPositionsSearch::reload(*client, session.cache, calculation)
            && dealfigures::readPositionSummary(*client, session.cache, *calculation, result)
            && dealfigures::readAccount(*client, session.cache);
    }));
    DataProvider::PositionRow sold;
    for (const auto &p : session.cache.getSoftArrPositionListForCalculating())
        if (p && p->symbolCode == OptionalText(QStringLiteral("9")) && p->side == OptionalText(QStringLiteral("2")))
            sold = p;
    ASSERT_TRUE(sold);
    ASSERT_TRUE(summaryRow(QStringLiteral("9")));
    EXPECT_EQ(summaryRow(QStringLiteral("9"))->sellExitPossibleQty, OptionalText(QStringLiteral("1")));
    const QString cashBefore = cash();
    ASSERT_FALSE(cashBefore.isEmpty());

    // Settled at market at the service; its execution and its reply are lost.
    ASSERT_TRUE(session.sim().setExecutions(QStringLiteral("holdExecutions")));
    ASSERT_TRUE(session.sim().armFault(QStringLiteral("positionExitOrderService/executePositionExitOrder"),
                                       QStringLiteral("lost"), {}));
    InputCloseOrderDto leg = InputCloseOrderDto::initWithDefaultValue();
    leg.symbolCode = QStringLiteral("9");
    leg.posSide = QStringLiteral("2");
    leg.orderSubId = QStringLiteral("1");
    leg.orderQty = QStringLiteral("1");
    leg.orderType = QStringLiteral("1");
    QList<ExitOrderDtos> exits{
        ExitOrderDtos::initWithData(textOrEmpty(sold->positionId), leg, InputCloseOrderDto::initWithDefaultValue())};
    const bool answered = runOnWorker([&] {
        int count = 0;
        NSCustomResult result;
        client->executePositionExitOrder(exits, count, result, QStringLiteral("0"), QStringLiteral("test"));
        return result.result.has_value();
    });
    ASSERT_FALSE(answered) << "the reply came";

    reread();
    for (const auto &p : session.cache.getSoftArrPositionListForCalculating())
        EXPECT_FALSE(p && p->positionId == sold->positionId) << "the settled position is listed";
    const std::optional<OtcPositionSummaryDtos> row = summaryRow(QStringLiteral("9"));
    EXPECT_TRUE(!row || row->sellExitPossibleQty.value_or(QStringLiteral("0")) == u"0")
        << "the summary still sells " << textOrEmpty(row ? row->sellExitPossibleQty : std::nullopt).toStdString();
    EXPECT_NE(cash(), cashBefore) << "the account missed what the settlement booked";
    session.sim().releaseHeldExecutions();
}
