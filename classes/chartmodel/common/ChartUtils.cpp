#include "chartmodel/common/ChartUtils.h"

#include <algorithm>
#include <cmath>
#include "chartmodel/bars/ChartTime.h"
#include "core/NumberText.h"

namespace {

// QString::toInt() of a series' code: one or two digits (as the codes are)
// read directly, any other text by toInt.
int codeNumber(const QString &text)
{
    const qsizetype size = text.size();
    if (size == 1 || size == 2) {
        const char16_t *chars = reinterpret_cast<const char16_t *>(text.constData());
        const auto digit = [](char16_t c) { return c >= u'0' && c <= u'9'; };
        if (digit(chars[0]) && (size == 1 || digit(chars[1])))
            return size == 1 ? chars[0] - u'0' : (chars[0] - u'0') * 10 + (chars[1] - u'0');
    }
    return text.toInt();
}

// Which prices a series is made of: 9 both, 5 the bid, any other code the ask.
enum class Side { Ask, Bid, Both };

Side sideOf(int makingType)
{
    return makingType == 9 ? Side::Both : makingType == 5 ? Side::Bid : Side::Ask;
}

struct Rate
{
    ChartTime time = 0;
    double ask = 0;
    double bid = 0;

    double price(Side side) const { return side == Side::Bid ? bid : ask; }
};

platform::Atomic<std::function<QStringList()>> &businessDayListProvider()
{
    static platform::Atomic<std::function<QStringList()>> provider;
    return provider;
}

void setDrawnFromBidAndAsk(CandleData &bar)
{
    bar.open = (bar.bidOpen + bar.askOpen) / 2;
    bar.high = (bar.bidHigh + bar.askHigh) / 2;
    bar.low = (bar.bidLow + bar.askLow) / 2;
    bar.close = (bar.bidClose + bar.askClose) / 2;
}

// A bar whose every value is the rate.
CandleData singleRateBar(Side side, const Rate &rate)
{
    CandleData bar;
    if (side == Side::Both) {
        bar.bidOpen = bar.bidHigh = bar.bidLow = bar.bidClose = rate.bid;
        bar.askOpen = bar.askHigh = bar.askLow = bar.askClose = rate.ask;
        setDrawnFromBidAndAsk(bar);
    } else {
        bar.open = bar.high = bar.low = bar.close = rate.price(side);
    }
    return bar;
}

// The base bar with the rate as its close and its range widened to the rate.
// The bar keeps its label: it is the same bar, one rate further.
CandleData updatedBar(const CandleData &base, Side side, const Rate &rate)
{
    CandleData bar;
    bar.sDate = base.sDate;
    if (side == Side::Both) {
        bar.bidOpen = base.bidOpen;
        bar.bidClose = rate.bid;
        bar.bidHigh = std::max(base.bidHigh, rate.bid);
        bar.bidLow = std::min(base.bidLow, rate.bid);
        bar.askOpen = base.askOpen;
        bar.askClose = rate.ask;
        bar.askHigh = std::max(base.askHigh, rate.ask);
        bar.askLow = std::min(base.askLow, rate.ask);
        setDrawnFromBidAndAsk(bar);
    } else {
        const double price = rate.price(side);
        bar.open = base.open;
        bar.close = price;
        bar.high = std::max(base.high, price);
        bar.low = std::min(base.low, price);
    }
    return bar;
}

// The bar placed at its start and length, open, with the fixed mark given.
CandleData placed(CandleData bar, ChartTime start, double length, qint32 fixedFlag)
{
    bar.date = start;
    bar.dateMax = start + length;
    bar.fixedFlag = fixedFlag;
    bar.fakeFixedFlag = 0;
    return bar;
}

// The newest bar takes the rate, while it is open. An ask or bid bar that
// already closes at the rate stays as it is.
void updateNewestBar(QList<CandleData> &bars, Side side, const Rate &rate, double length)
{
    const CandleData &newest = bars.first();
    if (newest.fakeFixedFlag != 0)
        return;
    if (side != Side::Both && newest.close == rate.price(side))
        return;
    ChartUtils::addItemByTime(placed(updatedBar(newest, side, rate), newest.date, length, 0), bars);
}

// Closes the newest bar and starts one at the start given, cut to its minute.
void startNewBar(QList<CandleData> &bars, Side side, const Rate &rate, ChartTime start, double length)
{
    bars.first().fakeFixedFlag = 1;
    ChartUtils::addItemByTime(placed(singleRateBar(side, rate), chartTimeToWholeMinute(start), length, 1), bars);
}

void foldTick(QList<CandleData> &bars, Side side, const Rate &rate)
{
    ChartUtils::addItemByNumber(placed(singleRateBar(side, rate), rate.time, 1, 1), bars);
}

void foldIntraday(QList<CandleData> &bars, Side side, const Rate &rate, double length)
{
    const CandleData &newest = bars.first();
    const double d = rate.time - newest.date;
    if (d >= 0 && d < length) {
        updateNewestBar(bars, side, rate, length);
        return;
    }
    if (d >= length) {
        // Intervals without rates get no bars.
        const double k = std::floor(d / length + 1e-8);
        startNewBar(bars, side, rate, newest.date + k * length, length);
        return;
    }
    // A rate older than the newest bar's start: it closes the bar before, and
    // the newest bar starts again from it. Without a bar before there is
    // nothing it could close, and the rate is dropped.
    if (newest.fakeFixedFlag != 0 || bars.size() < 2)
        return;
    const CandleData removed = bars.takeFirst();
    const CandleData &previous = bars.first();
    ChartUtils::addItemByTime(placed(updatedBar(previous, side, rate), previous.date, length, 1), bars);
    CandleData restarted = singleRateBar(side, rate);
    restarted.sDate = removed.sDate;
    ChartUtils::addItemByTime(placed(restarted, removed.date, length, 0), bars);
}

// The business day a rate counts in: the service's current business day, or
// the rate's own trading day once that is later (the list is read at login,
// and a session may run past the trading-day start).
QDate businessDayOfRate(const Rate &rate)
{
    const QDate ofRate = chartTradingDay(rate.time);
    const std::function<QStringList()> provider = businessDayListProvider().get();
    const QStringList days = provider ? provider() : QStringList();
    const std::optional<ChartTime> listed = days.isEmpty() ? std::nullopt : chartTimeFromServerText(days.first());
    if (!listed)
        return ofRate;
    const QDate business = chartWallClock(*listed).date();
    return business > ofRate ? business : ofRate;
}

int weekdayOf(const QDate &day)
{
    return day.dayOfWeek() % 7 + 1; // 1 Sunday ... 7 Saturday
}

void foldDayWeekMonth(QList<CandleData> &bars, Side side, const Rate &rate, double length, int chartType)
{
    const ChartWallClock newest = chartWallClock(bars.first().date);
    QDate business = businessDayOfRate(rate);
    // A bar of the weekend takes the rates of the Monday after it.
    if (weekdayOf(business) == 2 && newest.weekday == 7)
        business = business.addDays(-2);
    else if (weekdayOf(business) == 2 && newest.weekday == 1)
        business = business.addDays(-1);

    bool samePeriod = false;
    if (chartType == 9) {
        samePeriod = newest.year == business.year() && newest.month == business.month();
    } else if (chartType == 8) {
        const qint64 days = std::abs(newest.date().daysTo(business));
        samePeriod = days == std::abs(newest.weekday - weekdayOf(business));
    } else {
        samePeriod = newest.day == business.day() && newest.month == business.month();
    }
    if (samePeriod) {
        updateNewestBar(bars, side, rate, length);
        return;
    }
    // The start of the newest bar's trading day, as a time of its calendar day.
    const ChartTime tradingDayOfNewest =
        chartTimeFromWallClock(newest.date(), newest.hour - chartTradingDayStartHour(newest.date()));
    if (chartTimeFromWallClock(business) > tradingDayOfNewest)
        startNewBar(bars, side, rate, rate.time, length);
    // Otherwise the rate belongs to a trading day before the newest bar's: it
    // changes nothing.
}

} // namespace

void ChartUtils::processingRate(const ChartRateRow &rate, QList<CandleData> &resultSavedInto,
                                platform::LockObject &chartSavedDataForSync, const QString &bidAsk, const QString &ashi)
{
    if (!rate)
        return;
    const int chartType = codeNumber(ashi);
    if (chartType < 1 || chartType > 14)
        return;
    const std::optional<ChartTime> time = chartTimeFromServerText(rate->calcTime);
    if (!time)
        return;
    const Rate r{*time, leadingDouble(rate->askRate), leadingDouble(rate->bidRate)};
    const Side side = sideOf(codeNumber(bidAsk));

    platform::Locker locker(chartSavedDataForSync);
    if (resultSavedInto.isEmpty())
        return;
    const double length = getRecentIntervalFromAshi(chartType);
    if (chartType == 1)
        foldTick(resultSavedInto, side, r);
    else if (chartType == 7 || chartType == 8 || chartType == 9)
        foldDayWeekMonth(resultSavedInto, side, r, length, chartType);
    else
        foldIntraday(resultSavedInto, side, r, length);
}

void ChartUtils::processingCachedRate(const QList<ChartRateRow> &rates, QList<CandleData> &resultSavedInto,
                                      platform::LockObject &chartSavedDataForSync, const QString &bidAsk,
                                      const QString &ashi)
{
    platform::Locker locker(chartSavedDataForSync);
    if (resultSavedInto.isEmpty())
        return;
    const ChartTime newestStart = resultSavedInto.first().date;
    qsizetype first = 0;
    for (; first < rates.size(); ++first) {
        const std::optional<ChartTime> time =
            rates.at(first) ? chartTimeFromServerText(rates.at(first)->calcTime) : std::nullopt;
        if (time && *time >= newestStart)
            break;
    }
    for (qsizetype i = first; i < rates.size(); ++i)
        processingRate(rates.at(i), resultSavedInto, chartSavedDataForSync, bidAsk, ashi);
}

void ChartUtils::addItem(const CandleData &item, QList<CandleData> &array, platform::LockObject &chartSavedDataForSync,
                         bool addByTime)
{
    platform::Locker locker(chartSavedDataForSync);
    if (addByTime)
        addItemByTime(item, array);
    else
        addItemByNumber(item, array);
}

void ChartUtils::addItemByTime(const CandleData &item, QList<CandleData> &array)
{
    if (array.isEmpty()) {
        array.prepend(item);
        return;
    }
    const ChartTime newest = array.first().date;
    if (item.date == newest) {
        array.first() = item;
    } else if (item.date > newest) {
        if (array.size() >= kChartSeriesMaxBars)
            array.removeLast();
        array.prepend(item);
    }
}

void ChartUtils::addItemByNumber(const CandleData &item, QList<CandleData> &array)
{
    if (array.size() >= kChartSeriesMaxBars)
        array.removeLast();
    array.prepend(item);
}

double ChartUtils::getRecentIntervalFromAshi(int chartType)
{
    switch (chartType) {
    case 2:
        return 60;
    case 3:
        return 300;
    case 4:
        return 900;
    case 5:
        return 1800;
    case 6:
        return 3600;
    case 7:
        return 86400;
    case 8:
        return 604800;
    case 9:
        return 2592000;
    case 10:
        return 600;
    case 11:
        return 7200;
    case 12:
        return 14400;
    case 13:
        return 28800;
    case 14:
        return 43200;
    default:
        return 0;
    }
}

void ChartUtils::setBusinessDayListProvider(std::function<QStringList()> provider)
{
    businessDayListProvider().set(std::move(provider));
}
