#include "MoneyHandlers.h"

#include "DemoAccount.h"
#include "PagedList.h"
#include "ServiceRouter.h"
#include "SimUtil.h"

#include <QJsonArray>

using namespace simutil;

namespace {

bool inRange(const QString &value, const QString &from, const QString &to)
{
    const QString v = digits14(value, QStringLiteral("000000"));
    const QString f = digits14(from, QStringLiteral("000000"));
    const QString t = digits14(to, QStringLiteral("235959"));
    return (f.isEmpty() || v >= f) && (t.isEmpty() || v <= t);
}

// The band of amounts paid out at once (a real-time transfer, type "25").
constexpr qint64 kInstantLower = 10000;
constexpr qint64 kInstantUpper = 10000000;

QJsonObject bondInfo(DemoAccount &account, const SimUser &u, const QString &amount, const QString &type)
{
    return {{QStringLiteral("paymentPossibleAmount"), num(account.paymentPossible(u))},
            {QStringLiteral("transferAmount"), amount},
            {QStringLiteral("validRatio"), text(account.accountMargin(u), "marginMaintenanceRatio")},
            {QStringLiteral("registFinancial"), QStringLiteral("デモ銀行 本店営業部 普通 1234567")},
            {QStringLiteral("instantlyLowerLimitAmount"), num(kInstantLower)},
            {QStringLiteral("instantlyUpperLimitAmount"), num(kInstantUpper)},
            {QStringLiteral("cashFlowType"), type}};
}

// The amount check shared by the transfer check and its execution; a
// real-time transfer must lie within the instant band.
bool checkTransfer(DemoAccount &account, const SimUser &u, const QJsonObject &dto, SimError *e)
{
    const QString amountText = text(dto, "transferAmount");
    bool ok = false;
    const qint64 amount = toInt(amountText, &ok);
    if (!ok || amount <= 0) {
        *e = {QStringLiteral("WCDA_PAYMENT_0001"), QStringLiteral("出金額を正しく入力してください。")};
        return false;
    }
    if (amount > account.paymentPossible(u)) {
        *e = {QStringLiteral("WCDA_PAYMENT_0015"), QStringLiteral("出金可能額を超えています。")};
        return false;
    }
    if (text(dto, "cashFlowType") == u"25" && (amount < kInstantLower || amount > kInstantUpper)) {
        *e = {QStringLiteral("WCDA_PAYMENT_0003"), QStringLiteral("即時振替の範囲外の金額です。")};
        return false;
    }
    return true;
}

} // namespace

void MoneyHandlers::install(ServiceRouter &router)
{
    DemoAccount &account = router.account();

    // The transfer operations' messages go out encoded, as the other
    // operations' do (the client's envelope keeps them as received).
    router.add(QStringLiteral("bondTransferService/getBondTransferInfo"), [&account](const ServiceCall &c) {
        return ServiceReply::ok({{QStringLiteral("bondTransferDto"), bondInfo(account, *c.user, QStringLiteral("0"), QString())}});
    });

    router.add(QStringLiteral("bondTransferService/confirmBondTransfer"), [&account](const ServiceCall &c) {
        const QJsonObject dto = c.body.value(QStringLiteral("bondTransferDto")).toObject();
        SimError e;
        if (!checkTransfer(account, *c.user, dto, &e))
            return ServiceReply::fail(e);
        return ServiceReply::ok({{QStringLiteral("bondTransferDto"),
                                  bondInfo(account, *c.user, num(toInt(text(dto, "transferAmount"))), text(dto, "cashFlowType"))}});
    });

    router.add(QStringLiteral("bondTransferService/executeBondTransfer"), [&account](const ServiceCall &c) {
        const QJsonObject dto = c.body.value(QStringLiteral("bondTransferDto")).toObject();
        SimError e;
        if (!checkTransfer(account, *c.user, dto, &e))
            return ServiceReply::fail(e);
        const qint64 amount = toInt(text(dto, "transferAmount"));
        QJsonObject out = bondInfo(account, *c.user, num(amount), text(dto, "cashFlowType"));
        out.insert(QStringLiteral("cashFlowId"), account.requestTransfer(*c.user, amount, text(dto, "cashFlowType")));
        return ServiceReply::ok({{QStringLiteral("bondTransferDto"), out}});
    });

    router.add(QStringLiteral("cancelPaymentRequestService/request"), [&account](const ServiceCall &c) {
        SimError e;
        if (!account.cancelPayment(*c.user, text(c.body, "cashFlowId"), &e))
            return ServiceReply::fail(e);
        return ServiceReply::ok();
    });

    router.add(QStringLiteral("swapTransferService/executeSwapTransfer"), [&account](const ServiceCall &c) {
        SimError e;
        if (!account.transferSwap(*c.user, c.body.value(QStringLiteral("swapTransferPositionDtos")).toArray(), &e))
            return ServiceReply::fail(e);
        return ServiceReply::ok();
    });

    router.add(QStringLiteral("profitLossSummarySearchService/getProfitLossPeriodSummary"), [](const ServiceCall &c) {
        const QJsonObject cond = c.body.value(QStringLiteral("profitLossSummarySearchConditionDto")).toObject();
        const QString from = text(cond, "dateTimeFrom");
        const QString to = text(cond, "dateTimeTo");
        qint64 depositAmount = 0, withdrawal = 0, entryQty = 0, exitQty = 0, swap = 0, trade = 0;
        double pips = 0;
        for (const QJsonObject &r : std::as_const(c.user->contracts)) {
            if (!inRange(text(r, "execDateTime"), from, to))
                continue;
            if (text(r, "settleType") == u"1") {
                entryQty += toInt(text(r, "execQty"));
            } else {
                exitQty += toInt(text(r, "execQty"));
                swap += toInt(text(r, "swapProfitLoss"));
                trade += toInt(text(r, "settleProfitLoss"));
                pips += toDouble(text(r, "pipProfitLoss"));
            }
        }
        for (const QJsonObject &r : std::as_const(c.user->cashFlows)) {
            if (!inRange(text(r, "cashFlowAcceptDateTime"), from, to) || text(r, "cashFlowStatus") != u"4")
                continue;
            depositAmount += toInt(text(r, "foundAmount"));
            withdrawal += toInt(text(r, "bookDepositAmount"));
        }
        return ServiceReply::ok({{QStringLiteral("searchDto"),
                                  QJsonObject{{QStringLiteral("depositAmount"), num(depositAmount)},
                                              {QStringLiteral("withdrawalAmount"), num(withdrawal)},
                                              {QStringLiteral("netAmount"), num(depositAmount - withdrawal)},
                                              {QStringLiteral("entryExecQty"), num(entryQty)},
                                              {QStringLiteral("exitExecQty"), num(exitQty)},
                                              {QStringLiteral("pipProfitLoss"), fixed(pips, 1)},
                                              {QStringLiteral("swapProfitLoss"), num(swap)},
                                              {QStringLiteral("transactionProfitLoss"), num(trade)},
                                              {QStringLiteral("totalSettledProfitLoss"), num(trade + swap)}}}});
    });
}
