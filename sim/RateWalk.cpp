/*
 * Keeps one quote and a bounded list of ticks for each pair and moves them together in step(),
 * called by the timer or directly. reset() draws the starting quotes from the seed; step() then
 * adds a random move and a pull towards the nominal level, and signals once all quotes are
 * updated. Both draw from the shared m_rng, so the order of pairs and of draws decides what a seed
 * produces. bars() stores nothing: it finds the bar starts on the Tokyo calendar and builds prices
 * backwards from the current mid, with generators of its own that leave the live walk undisturbed.
 */
#include "RateWalk.h"

#include "SimUtil.h"

#include <algorithm>
#include <cmath>

namespace {
// Limit for each pair; step() drops the oldest ticks beyond it.
constexpr int kTicksKept = 600;

// US summer time by the calendar day: from the second Sunday of March to the
// day before the first Sunday of November.
bool isUsSummerTime(const QDate &day)
{
    const int m = day.month();
    if (m > 3 && m < 11)
        return true;
    if (m != 3 && m != 11)
        return false;
    const QDate first(day.year(), m, 1);
    // Qt counts Monday as 1 and Sunday as 7. If the 1st is a Friday (5), this gives 1 + 2 = 3, so
    // the second Sunday is the 10th; if it is a Sunday, the remainder is 0 and the result is 1.
    const int firstSunday = 1 + (7 - first.dayOfWeek()) % 7;
    return m == 3 ? day.day() >= firstSunday + 7 : day.day() < firstSunday;
}

// The FX trading day of a Tokyo day begins at 07:00, at 06:00 in US summer time.
int tradingDayStartHour(const QDate &day)
{
    return isUsSummerTime(day) ? 6 : 7;
}

const QTimeZone &tokyo()
{
    // Built once, on first use. A system without this zone in its time zone data gets the fixed
    // offset of nine hours, which gives the same clock.
    static const QTimeZone zone = [] {
        QTimeZone z(QByteArrayLiteral("Asia/Tokyo"));
        return z.isValid() ? z : QTimeZone(9 * 3600);
    }();
    return zone;
}

qint64 tradingDayStart(const QDate &day)
{
    return QDateTime(day, QTime(tradingDayStartHour(day), 0), tokyo()).toSecsSinceEpoch();
}

// Hours before the day's start belong to the previous date: 06:30 on a Tuesday is still Monday's
// trading day in winter, but Tuesday's in US summer time.
QDate tradingDayOf(qint64 secs)
{
    const QDateTime t = QDateTime::fromSecsSinceEpoch(secs, tokyo());
    QDate day = t.date();
    if (t.time().hour() < tradingDayStartHour(day))
        day = day.addDays(-1);
    return day;
}

// Monday to Friday only; holidays are not considered.
bool isTradingDay(const QDate &day)
{
    return day.dayOfWeek() <= 5;
}

QDate latestTradingDay(QDate day)
{
    while (!isTradingDay(day))
        day = day.addDays(-1);
    return day;
}

// A month whose 1st is a Saturday begins on the 3rd, one whose 1st is a Sunday on the 2nd.
QDate firstTradingDayOfMonth(int year, int month)
{
    QDate day(year, month, 1);
    while (!isTradingDay(day))
        day = day.addDays(1);
    return day;
}

// Starts of the bars up to the one holding `until`, newest first, as the
// service cuts them: intraday bars on the Tokyo clock while the market is
// open (Monday's trading-day start to Saturday's), day bars at the start of
// each trading day, week bars at Monday's, month bars at the first trading
// day's of the month.
QList<qint64> barStarts(int chartType, int step, int count, qint64 until)
{
    // The caller must pass a positive step, since the intraday branch divides by it; bars() has
    // checked this.
    QList<qint64> starts;
    starts.reserve(count);
    QDate day = tradingDayOf(until);
    switch (chartType) {
    case 7:
        // Both the first day and each step back go through latestTradingDay(), so a time on Sunday
        // starts from Friday's bar, and Monday's bar is followed by Friday's.
        for (day = latestTradingDay(day); starts.size() < count; day = latestTradingDay(day.addDays(-1)))
            starts.append(tradingDayStart(day));
        break;
    case 8:
        // Goes back to Monday of the same week: Wednesday (3) moves by -2 days, Sunday (7) by -6.
        for (day = day.addDays(1 - day.dayOfWeek()); starts.size() < count; day = day.addDays(-7))
            starts.append(tradingDayStart(day));
        break;
    case 9: {
        QDate first = firstTradingDayOfMonth(day.year(), day.month());
        // When the month opens on a weekend, its first trading day can lie after the given day: on
        // Saturday the 1st it is the 3rd, so the newest bar is the previous month's.
        if (first > day)
            first = firstTradingDayOfMonth(day.addMonths(-1).year(), day.addMonths(-1).month());
        for (; starts.size() < count; first = firstTradingDayOfMonth(first.addMonths(-1).year(), first.addMonths(-1).month()))
            starts.append(tradingDayStart(first));
        break;
    }
    default: {
        const qint64 offset = 9 * 3600; // Tokyo keeps UTC+9
        // Rounds down on the Tokyo clock, not on UTC: with four-hour bars 10:30 in Tokyo falls in
        // the bar from 08:00, whereas rounding the plain UTC seconds would give 09:00. Starts in a
        // closed market are passed over without counting, so the loop runs back across weekends
        // until count is reached.
        for (qint64 start = (until + offset) - (until + offset) % step - offset; starts.size() < count; start -= step)
            if (isTradingDay(tradingDayOf(start)))
                starts.append(start);
        break;
    }
    }
    return starts;
}

} // namespace

double PairSpec::pip() const
{
    // One pip is ten times the smallest price unit: 0.01 with 3 digits, 0.0001 with 5.
    return std::pow(10.0, -(digits - 1));
}

RateWalk::RateWalk(quint64 seed, QObject *parent)
    : QObject(parent)
{
    m_timer.setTimerType(Qt::CoarseTimer);
    connect(&m_timer, &QTimer::timeout, this, &RateWalk::step);
    // The quotes exist from construction on, before start() is called.
    reset(seed);
}

QList<PairSpec> RateWalk::demoPairs()
{
    // code, text, digits, lot, sequence, start, spread (pips), move (pips)
    auto p = [](const char *code, const char *text, int digits, qint64 lot, int seq, double start,
                double spread, double vol) {
        // maxLot and positionMaxLot keep the defaults of the struct.
        PairSpec s;
        s.code = QString::fromLatin1(code);
        s.text = QString::fromLatin1(text);
        s.digits = digits;
        s.lotAmount = lot;
        s.sequence = seq;
        s.start = start;
        s.spreadPips = spread;
        s.volPips = vol;
        return s;
    };
    return {
        p("1", "USD/JPY", 3, 10000, 1, 148.250, 0.2, 0.5),
        p("2", "EUR/JPY", 3, 10000, 2, 161.400, 0.5, 0.6),
        p("3", "GBP/JPY", 3, 10000, 3, 187.900, 1.0, 0.9),
        p("4", "AUD/JPY", 3, 10000, 4, 97.300, 0.7, 0.5),
        p("5", "NZD/JPY", 3, 10000, 5, 89.100, 1.2, 0.5),
        p("6", "CAD/JPY", 3, 10000, 6, 108.600, 1.5, 0.5),
        p("7", "CHF/JPY", 3, 10000, 7, 168.200, 1.8, 0.7),
        p("8", "ZAR/JPY", 3, 100000, 8, 8.120, 1.0, 0.2),
        p("9", "EUR/USD", 5, 10000, 9, 1.08520, 0.4, 0.5),
        p("10", "GBP/USD", 5, 10000, 10, 1.26850, 1.0, 0.7),
        p("11", "AUD/USD", 5, 10000, 11, 0.65630, 0.8, 0.4),
        p("12", "EUR/GBP", 5, 10000, 12, 0.85530, 1.2, 0.3),
        p("13", "NZD/USD", 5, 10000, 13, 0.61210, 1.5, 0.4),
        p("14", "USD/CHF", 5, 10000, 14, 0.88110, 1.5, 0.5),
    };
}

// Replaces all pairs, quotes and ticks and restarts the sequence, but neither touches the timer
// nor emits a signal. The full seed is kept for bars().
void RateWalk::reset(quint64 seed)
{
    m_seed = seed;
    // Folds both halves of the seed into the 32 bits used here, so that seeds differing only in
    // their upper half still differ.
    m_rng.seed(quint32(seed ^ (seed >> 32)));
    m_pairs = demoPairs();
    m_quotes.clear();
    m_ticks.clear();
    m_seq = 0;
    const QDateTime now = simutil::serverNow();
    for (const PairSpec &p : std::as_const(m_pairs)) {
        // A seeded start a little off the nominal level, so seeds differ.
        const double mid = p.start + (m_rng.generateDouble() - 0.5) * 40 * p.pip();
        // The spread is split evenly around the mid: 0.2 pips on USD/JPY is 0.002, so bid and ask
        // each lie 0.001 away.
        const double half = p.spreadPips * p.pip() / 2;
        Quote q;
        q.code = p.code;
        q.seq = ++m_seq;
        q.bid = mid - half;
        q.ask = mid + half;
        q.previousClose = mid - (m_rng.generateDouble() - 0.5) * 60 * p.pip();
        q.open = q.previousClose + (m_rng.generateDouble() - 0.5) * 10 * p.pip();
        // Starting from both open and bid keeps the two within low and high from the first quote
        // on.
        q.high = std::max({q.open, q.bid}) + m_rng.generateDouble() * 20 * p.pip();
        q.low = std::min({q.open, q.bid}) - m_rng.generateDouble() * 20 * p.pip();
        q.highTime = now.addSecs(-3600);
        q.lowTime = now.addSecs(-7200);
        q.calcTime = now;
        m_quotes.insert(p.code, q);
        m_ticks[p.code].append(Tick{q.seq, now, q.bid, q.ask});
    }
}

// An interval of zero or less does not start the timer, which leaves the walk to direct calls of
// step().
void RateWalk::start(int intervalMs)
{
    if (intervalMs > 0)
        m_timer.start(intervalMs);
}

void RateWalk::stop()
{
    m_timer.stop();
}

void RateWalk::step()
{
    const QDateTime now = simutil::serverNow();
    for (const PairSpec &p : std::as_const(m_pairs)) {
        Quote &q = m_quotes[p.code];
        // Box-Muller from two uniform draws: a normal move of volPips.
        const double u1 = std::max(1e-12, m_rng.generateDouble());
        const double u2 = m_rng.generateDouble();
        // The floor under u1 keeps the logarithm finite when the draw is 0, and limits z to about
        // 7.4 either way.
        const double z = std::sqrt(-2.0 * std::log(u1)) * std::cos(2 * M_PI * u2);
        // A weak pull back to the nominal level keeps the walk in range.
        const double pull = (p.start - q.mid()) * 0.002;
        // A USD/JPY mid 1.00 above its start is pulled down by 0.002, a fifth of a pip. The floor
        // of one pip keeps the price positive.
        const double mid = std::max(p.pip(), q.mid() + z * p.volPips * p.pip() + pull);
        const double half = p.spreadPips * p.pip() / 2;
        const double scale = std::pow(10.0, p.digits);
        q.bid = std::round((mid - half) * scale) / scale;
        q.ask = std::round((mid + half) * scale) / scale;
        // Rounding can bring both sides of a very narrow spread to one price; the ask then goes
        // one smallest unit higher.
        if (q.ask <= q.bid)
            q.ask = q.bid + 1 / scale;
        // The sequence is shared by all pairs: with the 14 demo pairs, the first one gets 1 in
        // reset(), then 15, then 29.
        q.seq = ++m_seq;
        q.calcTime = now;
        // High and low follow the bid alone.
        if (q.bid > q.high) {
            q.high = q.bid;
            q.highTime = now;
        }
        if (q.bid < q.low) {
            q.low = q.bid;
            q.lowTime = now;
        }
        QList<Tick> &t = m_ticks[p.code];
        t.append(Tick{q.seq, now, q.bid, q.ask});
        if (t.size() > kTicksKept)
            t.remove(0, t.size() - kTicksKept);
    }
    // Signals wait for a loop of their own, so a slot that reads other pairs, for instance through
    // yenRate(), finds them all at the same step.
    for (const PairSpec &p : std::as_const(m_pairs))
        emit ticked(p.code);
    emit stepped();
}

// The pointer leads into m_pairs and holds only until the next reset() replaces that list. Null
// means an unknown code.
const PairSpec *RateWalk::pair(const QString &code) const
{
    for (const PairSpec &p : m_pairs)
        if (p.code == code)
            return &p;
    return nullptr;
}

const PairSpec *RateWalk::pairByText(const QString &text) const
{
    for (const PairSpec &p : m_pairs)
        if (p.text == text)
            return &p;
    return nullptr;
}

// An unknown code gives a default Quote with an empty code and zero prices.
Quote RateWalk::quote(const QString &code) const
{
    return m_quotes.value(code);
}

// Returns the newest maxCount ticks, oldest first; zero or less asks for all that are kept.
QList<Tick> RateWalk::ticks(const QString &code, int maxCount) const
{
    const QList<Tick> t = m_ticks.value(code);
    if (maxCount <= 0 || maxCount >= t.size())
        return t;
    return t.mid(t.size() - maxCount);
}

double RateWalk::yenRate(const QString &currency) const
{
    if (currency == u"JPY")
        return 1.0;
    if (const PairSpec *p = pairByText(currency + QStringLiteral("/JPY")))
        return quote(p->code).mid();
    return 0.0;
}

// The codes do not rise with the length: 10 is ten minutes, between 3 and 4. Zero marks an unknown
// code, which bars() answers with an empty list. Day, week and month are nominal lengths, as
// barStarts() cuts those bars by the calendar.
int RateWalk::intervalSeconds(int chartType)
{
    switch (chartType) {
    case 1: return 1;
    case 2: return 60;
    case 3: return 300;
    case 4: return 900;
    case 5: return 1800;
    case 6: return 3600;
    case 7: return 86400;
    case 8: return 7 * 86400;
    case 9: return 30 * 86400;
    case 10: return 600;
    case 11: return 7200;
    case 12: return 14400;
    case 13: return 28800;
    case 14: return 43200;
    default: return 0;
    }
}

QString RateWalk::priceText(const QString &code, double v) const
{
    const PairSpec *p = pair(code);
    return simutil::fixed(v, p ? p->digits : 3);
}

QList<QJsonObject> RateWalk::bars(const QString &code, int chartType, int count, const QDateTime &until) const
{
    const PairSpec *p = pair(code);
    const int step = intervalSeconds(chartType);
    if (!p || step <= 0 || count <= 0)
        return {};
    // Limited before the starts are computed, so an oversized request cannot prolong that search.
    count = std::min(count, 5000);
    const Quote q = quote(code);
    const QList<qint64> starts = barStarts(chartType, step, count, until.toSecsSinceEpoch());
    // The series is a walk backwards from the current mid, seeded by the
    // pair, interval and the bar's start, so a bar is the same on every ask.
    const double scale = std::pow(10.0, p->digits);
    const double spread = p->spreadPips * p->pip();
    // The range grows with the square root of the bar's length. A one-minute USD/JPY bar gives
    // 0.005 * sqrt(30) * 0.6, about 0.016; for one second, step / 2 is 0 in integers and max()
    // raises it to 1, giving 0.003.
    const double barVol = p->volPips * p->pip() * std::sqrt(std::max(1, step / 2)) * 0.6;
    QList<QJsonObject> out;
    out.reserve(count);
    double close = q.mid();
    // The newest bar is still open when it holds the present.
    const qint64 now = simutil::serverNow().toSecsSinceEpoch();
    const bool anchoredNow = !starts.isEmpty() && starts.first() <= now && now < starts.first() + step;
    for (int i = 0; i < count; ++i) {
        const qint64 barStart = starts.at(i);
        // A fresh generator for each bar makes its draws independent of count and of the other
        // bars. Only the draws repeat: the price level hangs on the current mid and shifts with
        // it.
        QRandomGenerator g(quint32(m_seed * 2654435761u) ^ quint32(code.toInt() * 40503) ^ quint32(chartType * 977)
                           ^ quint32(barStart));
        // The open lies within one barVol of the close on either side; high and low then reach up
        // to 0.7 barVol beyond the two, so they always enclose them.
        const double open = close + (g.generateDouble() - 0.5) * 2 * barVol;
        const double high = std::max(open, close) + g.generateDouble() * barVol * 0.7;
        const double low = std::min(open, close) - g.generateDouble() * barVol * 0.7;
        auto r = [&](double v) { return simutil::fixed(std::round(v * scale) / scale, p->digits); };
        QJsonObject bar;
        bar.insert(QStringLiteral("logTime"),
                   simutil::dotted(QDateTime::fromSecsSinceEpoch(barStart, tokyo())));
        bar.insert(QStringLiteral("fixedFlg"), (i == 0 && anchoredNow) ? QStringLiteral("0") : QStringLiteral("1"));
        bar.insert(QStringLiteral("bidOpenPrice"), r(open - spread / 2));
        bar.insert(QStringLiteral("bidHighPrice"), r(high - spread / 2));
        bar.insert(QStringLiteral("bidLowPrice"), r(low - spread / 2));
        bar.insert(QStringLiteral("bidClosePrice"), r(close - spread / 2));
        bar.insert(QStringLiteral("askOpenPrice"), r(open + spread / 2));
        bar.insert(QStringLiteral("askHighPrice"), r(high + spread / 2));
        bar.insert(QStringLiteral("askLowPrice"), r(low + spread / 2));
        bar.insert(QStringLiteral("askClosePrice"), r(close + spread / 2));
        // The walk runs from newest to oldest, so prepending puts the newest bar last.
        out.prepend(bar);
        // This bar's open becomes the close of the next older one, which joins the bars without
        // gaps. The floor of one pip keeps long series above zero.
        close = std::max(p->pip(), open);
    }
    return out;
}
