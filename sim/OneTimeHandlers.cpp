#include "OneTimeHandlers.h"

#include "ServiceRouter.h"
#include "SimUtil.h"

#include <QJsonArray>
#include <QRandomGenerator>

using namespace simutil;

namespace {

ServiceReply urlReply(const ServiceRouter &router, const QString &page)
{
    const QString token = QString::number(QRandomGenerator::system()->generate64(), 16);
    return ServiceReply::ok(
        {{QStringLiteral("oneTimeURL"), router.publicBase() + QStringLiteral("onetime/") + page + QStringLiteral("?token=") + token}});
}

} // namespace

QStringList OneTimeHandlers::familyPaths()
{
    return {"getOneTimeUrlDeposit", "getOneTimeUrlBOLogin", "getOneTimeUrlBOTransfer", "getOneTimeUrlOrvalChart",
            "getOneTimeUrlPredictiveChart", "getOneTimeUrlBankAccount", "getOneTimeUrlDocAgreementLog",
            "getOneTimeUrlServerSavedSetting", "getOneTimeUrlImageUpload", "getOneTimeUrlSelfAnalysis",
            "getOneTimeUrlBexomChart", "getOneTimeUrlBexomChartBasic"};
}

void OneTimeHandlers::install(ServiceRouter &router)
{
    ServiceRouter *r = &router;

    router.add(QStringLiteral("businessReportService/getBusinessReportDay"), [](const ServiceCall &c) {
        // Reports exist for the past weekdays of the month asked ("yyyyMM" in any punctuation).
        QString digits;
        for (QChar ch : text(c.body, "reportDate"))
            if (ch.isDigit())
                digits.append(ch);
        const QDate first = QDate::fromString(digits.left(6) + QStringLiteral("01"), QStringLiteral("yyyyMMdd"));
        if (!first.isValid())
            return ServiceReply::fail({QStringLiteral("WCDA_REPORT_0001"), QStringLiteral("対象年月が正しくありません。")});
        const QDate today = serverNow().date();
        QJsonArray days;
        for (QDate d = first; d.month() == first.month() && d < today; d = d.addDays(1))
            if (d.dayOfWeek() <= 5)
                days.append(dottedDate(d));
        return ServiceReply::ok({{QStringLiteral("reportDaysCnt"), num(days.size())},
                                 {QStringLiteral("reportDays"), days}});
    });

    router.add(QStringLiteral("oneTimeService/getOneTimeUrlTradeReport"), [r](const ServiceCall &c) {
        if (text(c.body, "date").isEmpty())
            return ServiceReply::fail({QStringLiteral("WCDA_REPORT_0002"), QStringLiteral("対象日が正しくありません。")});
        return urlReply(*r, QStringLiteral("trade-report"));
    });
    router.add(QStringLiteral("oneTimeService/getOneTimeUrlPLReport"), [r](const ServiceCall &c) {
        if (text(c.body, "from").isEmpty() || text(c.body, "to").isEmpty())
            return ServiceReply::fail({QStringLiteral("WCDA_REPORT_0002"), QStringLiteral("対象期間が正しくありません。")});
        return urlReply(*r, QStringLiteral("pl-report"));
    });
    router.add(QStringLiteral("oneTimeService/getOneTimeUrlBSReport"), [r](const ServiceCall &c) {
        if (text(c.body, "month").isEmpty())
            return ServiceReply::fail({QStringLiteral("WCDA_REPORT_0002"), QStringLiteral("対象年月が正しくありません。")});
        return urlReply(*r, QStringLiteral("bs-report"));
    });
    for (const QString &name : familyPaths()) {
        const QString page = name.mid(int(qstrlen("getOneTimeUrl"))).toLower();
        router.add(QStringLiteral("oneTimeService/") + name, [r, page](const ServiceCall &) { return urlReply(*r, page); });
    }
}
