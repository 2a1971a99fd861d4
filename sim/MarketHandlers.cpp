#include "MarketHandlers.h"

#include "DemoAccount.h"
#include "ServiceRouter.h"
#include "SimUtil.h"

#include <QJsonArray>

#include <algorithm>
#include <cmath>

using namespace simutil;

namespace {

QDate dateFrom(const QString &t)
{
    const QString d = digits14(t, QStringLiteral("000000"));
    return d.isEmpty() ? QDate() : QDate::fromString(d.left(8), QStringLiteral("yyyyMMdd"));
}

QJsonObject seriesHead(const QJsonObject &item)
{
    QJsonObject s;
    s.insert(QStringLiteral("symbolCode"), text(item, "symbolCode"));
    s.insert(QStringLiteral("chartType"), text(item, "chartType"));
    s.insert(QStringLiteral("makingType"), text(item, "makingType"));
    return s;
}

} // namespace

void MarketHandlers::install(ServiceRouter &router)
{
    DemoAccount &account = router.account();

    router.add(QStringLiteral("orderRuleService/getMarketCondition"), [&account](const ServiceCall &) {
        QJsonArray list;
        for (const PairSpec &p : account.rates().pairs())
            list.append(account.marketCondition(p));
        return ServiceReply::ok({{QStringLiteral("marketConditionDtosCnt"), num(list.size())},
                                 {QStringLiteral("marketConditionDtos"), list},
                                 {QStringLiteral("alertRatio"), QStringLiteral("1")},
                                 {QStringLiteral("lossCutRatio"), QStringLiteral("0.5")},
                                 {QStringLiteral("marginCalculationSystem"), QStringLiteral("2")}});
    });

    router.add(QStringLiteral("businessDayService/getBusinessDayList"), [](const ServiceCall &c) {
        const QJsonObject dto = c.body.value(QStringLiteral("businessDayDto")).toObject();
        QDate day = dateFrom(text(dto, "startDate"));
        if (!day.isValid())
            day = serverNow().date();
        qint64 count = toInt(text(dto, "dayCount"));
        if (count <= 0)
            count = 2;
        count = std::min<qint64>(count, 60);
        QJsonArray days;
        while (days.size() < count) {
            if (day.dayOfWeek() <= 5)
                days.append(dottedDate(day));
            day = day.addDays(1);
        }
        return ServiceReply::ok({{QStringLiteral("businessDaysCnt"), num(days.size())},
                                 {QStringLiteral("businessDays"), days}});
    });

    router.add(QStringLiteral("nowPriceService/getInitPriceListAndSettings"), [&account](const ServiceCall &c) {
        QStringList codes;
        const QJsonValue v = c.body.value(QStringLiteral("symbolCode"));
        if (v.isArray()) {
            for (const QJsonValue &x : v.toArray())
                codes.append(text(x));
        } else if (!text(v).isEmpty()) {
            codes.append(text(v));
        }
        if (codes.isEmpty())
            for (const PairSpec &p : account.rates().pairs())
                codes.append(p.code);
        QJsonArray rows;
        for (const QString &code : std::as_const(codes))
            if (account.rates().pair(code))
                rows.append(account.priceRow(code));
        return ServiceReply::ok({{QStringLiteral("priceAndQuotationDtosCnt"), num(rows.size())},
                                 {QStringLiteral("priceAndQuotationDtos"), rows}});
    });

    router.add(QStringLiteral("chartLogService/getChartLog"), [&account](const ServiceCall &c) {
        QJsonArray series;
        const QDateTime now = serverNow();
        for (const QJsonValue &v : c.body.value(QStringLiteral("chartDataDtos")).toArray()) {
            const QJsonObject item = v.toObject();
            QJsonObject s = seriesHead(item);
            const int count = int(std::clamp<qint64>(toInt(text(item, "maxCount")), 0, 5000));
            QJsonArray bars;
            for (const QJsonObject &b : account.rates().bars(text(item, "symbolCode"),
                                                             int(toInt(text(item, "chartType"))), count, now))
                bars.append(b);
            s.insert(QStringLiteral("chartLogDtosCnt"), num(bars.size()));
            s.insert(QStringLiteral("chartLogDtos"), bars);
            series.append(s);
        }
        return ServiceReply::ok({{QStringLiteral("chartDtosCnt"), num(series.size())},
                                 {QStringLiteral("chartDtos"), series}});
    });

    router.add(QStringLiteral("chartLogService/getPastChartLog"), [&account](const ServiceCall &c) {
        QJsonArray series;
        const QDateTime now = serverNow();
        for (const QJsonValue &v : c.body.value(QStringLiteral("pastChartDataDtos")).toArray()) {
            const QJsonObject item = v.toObject();
            QJsonObject s = seriesHead(item);
            const int type = int(toInt(text(item, "chartType")));
            const int step = RateWalk::intervalSeconds(type);
            const qint64 future = std::clamp<qint64>(toInt(text(item, "futureCount")), 0, 5000);
            const qint64 past = std::clamp<qint64>(toInt(text(item, "pastCount")), 0, 5000);
            QDateTime base = QDateTime(dateFrom(text(item, "baseDate")), QTime(0, 0), now.timeZone());
            QJsonArray bars;
            if (base.isValid() && step > 0 && base <= now) {
                QDateTime until = base.addSecs(qint64(step) * std::max<qint64>(0, future - 1));
                if (until > now)
                    until = now;
                const qint64 span = std::max<qint64>(1, base.secsTo(until) / step + 1);
                const int count = int(std::min<qint64>(5000, std::min(span, future) + past));
                for (const QJsonObject &b : account.rates().bars(text(item, "symbolCode"), type, count, until))
                    bars.append(b);
            }
            s.insert(QStringLiteral("chartLogDtosCnt"), num(bars.size()));
            s.insert(QStringLiteral("chartLogDtos"), bars);
            series.append(s);
        }
        return ServiceReply::ok({{QStringLiteral("chartDtosCnt"), num(series.size())},
                                 {QStringLiteral("chartDtos"), series}});
    });

    router.add(QStringLiteral("chartLogService/getTickLog"), [&account](const ServiceCall &c) {
        QJsonArray series;
        for (const QJsonValue &v : c.body.value(QStringLiteral("chartDataDtos")).toArray()) {
            const QJsonObject item = v.toObject();
            const QString code = text(item, "symbolCode");
            QJsonObject s = account.rates().pair(code) ? account.priceRow(code) : QJsonObject();
            for (auto it = s.begin(); it != s.end();) {
                static const QStringList keep = {"symbolCode", "seq", "changeRatio", "calcTime", "bidRate",
                                                 "askRate", "openPrice", "highPrice", "lowPrice"};
                it = keep.contains(it.key()) ? it + 1 : s.erase(it);
            }
            const QJsonObject head = seriesHead(item);
            for (auto it = head.begin(); it != head.end(); ++it)
                s.insert(it.key(), it.value());
            const qint64 after = toInt(text(item, "cacheSeq"));
            const int count = int(std::clamp<qint64>(toInt(text(item, "maxCount")), 0, 5000));
            QJsonArray ticks;
            const int digits = account.rates().pair(code) ? account.rates().pair(code)->digits : 3;
            for (const Tick &t : account.rates().ticks(code, count)) {
                if (t.seq <= after)
                    continue;
                ticks.append(QJsonObject{{QStringLiteral("seq"), num(t.seq)},
                                         {QStringLiteral("calcTime"), dotted(t.time)},
                                         {QStringLiteral("askRate"), fixed(t.ask, digits)},
                                         {QStringLiteral("bidRate"), fixed(t.bid, digits)}});
            }
            s.insert(QStringLiteral("tickLogDtosCnt"), num(ticks.size()));
            s.insert(QStringLiteral("tickLogDtos"), ticks);
            series.append(s);
        }
        return ServiceReply::ok({{QStringLiteral("tickDtosCnt"), num(series.size())},
                                 {QStringLiteral("tickDtos"), series}});
    });

    router.add(QStringLiteral("marketStatusService/getMarketStatus"), [](const ServiceCall &) {
        const QDateTime open(serverNow().date(), QTime(7, 0), serverNow().timeZone());
        return ServiceReply::ok({{QStringLiteral("marketStatus"), QStringLiteral("2")},
                                 {QStringLiteral("marketStatusChangeDateTime"), dotted(open)}});
    }, 0);

    router.add(QStringLiteral("securitiesLiquidationLogService/searchSwap"), [&account](const ServiceCall &c) {
        QDate day = dateFrom(text(c.body, "tradeDate"));
        if (!day.isValid())
            day = serverNow().date();
        QJsonArray rows;
        for (const PairSpec &p : account.rates().pairs()) {
            // Swap points follow the rate gap of the two currencies; fixed per pair and day.
            QRandomGenerator g(quint32(account.seed()) ^ quint32(p.code.toInt() * 7919) ^ quint32(day.toJulianDay()));
            const double level = (p.quote() == u"JPY" ? 1.0 : 0.1) * (40 + g.bounded(200));
            const bool baseHigh = p.base() == u"USD" || p.base() == u"ZAR" || p.base() == u"GBP"
                                  || p.base() == u"NZD" || p.base() == u"AUD";
            const double buy = baseHigh ? level : -level;
            const double sell = -buy - (p.quote() == u"JPY" ? 5 : 0.5);
            const int dayCount = day.dayOfWeek() == 3 ? 3 : 1;
            rows.append(QJsonObject{
                {QStringLiteral("symbolCode"), p.code},
                {QStringLiteral("dayCount"), num(dayCount)},
                {QStringLiteral("swapBuy"), num(qint64(std::llround(buy * dayCount)))},
                {QStringLiteral("swapSell"), num(qint64(std::llround(sell * dayCount)))},
                {QStringLiteral("liquidationPrice"), fixed(account.rates().quote(p.code).bid, p.digits)}});
        }
        return ServiceReply::ok({{QStringLiteral("securListSearchResultDtosCnt"), num(rows.size())},
                                 {QStringLiteral("securListSearchResultDtos"), rows}});
    });
}
