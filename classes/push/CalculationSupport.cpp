/*
 * Rounds decimals down to text, checks and compares server times, builds lookups over pairs and
 * rates, and orders positions by pair code and side. A server time takes a quick path as plain
 * digits when its text and the local time zone allow it, and otherwise goes through the Qt date
 * parser. The two index caches remember the last list they were given and rebuild when a new one
 * does not match it; the rate cache can also patch single replaced rows.
 */
#include "push/CalculationSupport.h"
#include <QDateTime>
#include <QLocale>
#include <chrono>
#include <cstdlib>
#include <cstring>

namespace calc {

// Rounds toward minus infinity by cutting the shortest decimal text of the value: with two
// decimals 1.239 gives 1.23 and -1.231 gives -1.24. Infinity and NaN give "0".
QString floorDecimal(double value, int maxFraction, int minFraction)
{
    if (!std::isfinite(value))
        return QStringLiteral("0");
    // Has to come before the next line: std::clamp needs an upper bound that is not below its
    // lower one. After both, the padding further down cannot exceed the cut.
    maxFraction = std::max(0, maxFraction);
    minFraction = std::clamp(minFraction, 0, maxFraction);
    QString text = QString::number(value, 'f', QLocale::FloatingPointShortest);
    const bool negative = text.startsWith(u'-');
    if (negative)
        text.remove(0, 1);
    QString whole = text;
    QString fraction;
    const qsizetype dot = text.indexOf(u'.');
    if (dot >= 0) {
        whole = text.left(dot);
        fraction = text.mid(dot + 1);
    }
    bool cutSomething = false;
    if (fraction.size() > maxFraction) {
        for (qsizetype i = maxFraction; i < fraction.size(); ++i)
            cutSomething = cutSomething || fraction.at(i) != u'0';
        fraction.truncate(maxFraction);
    }
    if (negative && cutSomething) {
        // Floor of a negative value: one more unit in the last kept decimal.
        QString digits = whole + fraction;
        // The carry runs across the place of the dot: -9.999 at two decimals has the digits 999,
        // which turn to 000 and, with the 1 put in front, to 1000. Splitting from the right then
        // gives 10 and 00.
        qsizetype i = digits.size() - 1;
        while (i >= 0) {
            if (digits.at(i) == u'9') {
                digits[i] = u'0';
                --i;
            } else {
                digits[i] = QChar(digits.at(i).unicode() + 1);
                break;
            }
        }
        if (i < 0)
            digits.prepend(u'1');
        whole = digits.left(digits.size() - fraction.size());
        fraction = digits.right(fraction.size());
    }
    while (fraction.size() > minFraction && fraction.endsWith(u'0'))
        fraction.chop(1);
    while (fraction.size() < minFraction)
        fraction.append(u'0');
    QString result = whole.isEmpty() ? QStringLiteral("0") : whole;
    if (!fraction.isEmpty())
        result += u'.' + fraction;
    // A result of nothing but zeros loses its sign, so -0.0 is written as 0.
    bool zero = true;
    for (const QChar c : result)
        zero = zero && (c == u'0' || c == u'.');
    if (negative && !zero)
        result.prepend(u'-');
    return result;
}

namespace {

// The number of digits left without the dots picks the format, so 2024.01.05 is read as a date at
// midnight. Times are taken in the machine's local zone.
std::optional<QDateTime> serverTime(const OptionalText &text)
{
    if (!text)
        return std::nullopt;
    QString digits = *text;
    digits.remove(u'.');
    QDateTime time;
    switch (digits.size()) {
    case 8:
        time = QDateTime(QDate::fromString(digits, QStringLiteral("yyyyMMdd")), QTime(0, 0));
        break;
    case 12:
        time = QDateTime::fromString(digits, QStringLiteral("yyyyMMddHHmm"));
        break;
    case 14:
        time = QDateTime::fromString(digits, QStringLiteral("yyyyMMddHHmmss"));
        break;
    default:
        return std::nullopt;
    }
    if (!time.isValid())
        return std::nullopt;
    return time;
}

// The wall-clock fields of a server time made only of digits and dots,
// plainly inside the calendar: the digits as one number (yyyyMMddHHmmss)
// and the day. Anything else is left to the date parser.
struct WallTime
{
    qint64 key = 0;
    QDate day;
};

std::optional<WallTime> wallTime(const OptionalText &text)
{
    if (!text)
        return std::nullopt;
    int digits[14];
    int count = 0;
    for (const QChar c : *text) {
        if (c == u'.')
            continue;
        // The count is tested before the store, so a fifteenth digit ends the reading before it
        // could run past the array.
        if (c < u'0' || c > u'9' || count == 14)
            return std::nullopt;
        digits[count++] = c.unicode() - u'0';
    }
    if (count != 8 && count != 12 && count != 14)
        return std::nullopt;
    // Absent time digits count as zero: 20240105 and 20240105000000 get the same key.
    for (int i = count; i < 14; ++i)
        digits[i] = 0;
    auto field = [&](int at, int width) {
        int v = 0;
        for (int i = at; i < at + width; ++i)
            v = v * 10 + digits[i];
        return v;
    };
    const int year = field(0, 4);
    const int month = field(4, 2);
    const int day = field(6, 2);
    const int hour = field(8, 2);
    const int minute = field(10, 2);
    const int second = field(12, 2);
    if (year < 1971 || year > 2099 || month < 1 || month > 12 || day < 1 || hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    // The last day depends on the month, so QDate decides: 20230229 passes the range test above
    // and is refused here.
    const QDate date(year, month, day);
    if (!date.isValid())
        return std::nullopt;
    WallTime w;
    // Fixed width with the year first makes the order of the numbers the order of the wall times.
    // Fourteen digits need the 64-bit type.
    for (int i = 0; i < 14; ++i)
        w.key = w.key * 10 + digits[i];
    w.day = date;
    return w;
}

// True when the machine's local time runs at one offset from the start of
// the day to the start of the next (no daylight-saving change that day), so
// every wall time of the day exists once and wall times of such days order
// as their instants do (next days share their midnight; days further apart
// are more than a day apart, more than any offset change). The answer for
// the last few days is kept per thread, for the zone named by TZ, for a
// minute (the zone file behind an unset TZ may be replaced meanwhile).
bool steadyDay(const QDate &day)
{
    struct Known
    {
        qint64 julian = 0;
        bool steady = false;
        std::chrono::steady_clock::time_point checked;
    };
    thread_local Known known[4];
    thread_local int next = 0;
    thread_local std::string zone;
    thread_local bool zoneSet = false;

    const char *tz = std::getenv("TZ");
    // The kept answers belong to one zone. When TZ appears, goes or changes, their day numbers
    // become 0, which no day from wallTime has, so they can no longer match.
    if (bool(tz) != zoneSet || (tz && zone != tz)) {
        zoneSet = tz != nullptr;
        zone = tz ? tz : "";
        for (Known &k : known)
            k.julian = 0;
    }
    const auto now = std::chrono::steady_clock::now();
    const qint64 julian = day.toJulianDay();
    for (const Known &k : known) {
        // An expired entry is passed over without ending the search, since a fresher one for the
        // same day may sit in a later slot.
        if (k.julian == julian && now - k.checked < std::chrono::minutes(1))
            return k.steady;
    }
    const QDateTime start(day, QTime(0, 0));
    const QDateTime end(day.addDays(1), QTime(0, 0));
    const bool steady = start.isValid() && end.isValid() && start.offsetFromUtc() == end.offsetFromUtc()
        && start.msecsTo(end) == qint64(86400000);
    // The slots are filled in turn, so the answer written longest ago is the one replaced.
    known[next] = Known{julian, steady, now};
    next = (next + 1) % 4;
    return steady;
}

} // namespace

bool isReadableServerTime(const OptionalText &text)
{
    // The quick path can only say yes; when it fails, the parser has the last word.
    if (const auto w = wallTime(text); w && steadyDay(w->day))
        return true;
    return serverTime(text).has_value();
}

// Gives -1, 0 or 1, or nothing when either text cannot be read. The digit keys count only if both
// days are steady; otherwise both texts are parsed, so that two instants are compared and never a
// key with an instant.
std::optional<int> compareServerTimes(const OptionalText &a, const OptionalText &b)
{
    const auto wa = wallTime(a);
    const auto wb = wallTime(b);
    if (wa && wb && steadyDay(wa->day) && steadyDay(wb->day))
        return wa->key < wb->key ? -1 : wb->key < wa->key ? 1 : 0;
    const auto ta = serverTime(a);
    const auto tb = serverTime(b);
    if (!ta || !tb)
        return std::nullopt;
    return *ta < *tb ? -1 : *tb < *ta ? 1 : 0;
}

// The conversions need a separate pass after the lookups are filled, because the pair used for
// converting may stand later in the list than the pair that needs it. For a repeated code or text
// the first pair wins.
PairIndex::PairIndex(const DataProvider::MarketConditionList &pairs)
{
    byCode.reserve(pairs.size());
    byText.reserve(pairs.size());
    for (const auto &pair : pairs) {
        if (!pair)
            continue;
        if (pair->symbolCode && !byCode.contains(*pair->symbolCode))
            byCode.insert(*pair->symbolCode, pair);
        if (pair->symbolText && !byText.contains(*pair->symbolText))
            byText.insert(*pair->symbolText, pair);
    }
    perLot.reserve(pairs.size());
    // A null pair still gets a default entry, which keeps perLot at the same positions as the
    // list.
    for (const auto &pair : pairs)
        perLot.append(pair ? PerLot{leadingInt64(pair->sellMargin), leadingInt64(pair->buyMargin)} : PerLot());
    for (auto it = byCode.cbegin(); it != byCode.cend(); ++it) {
        const auto &pair = it.value();
        Conversion c;
        c.lotAmount = leadingInt64(pair->lotAmount);
        const QString text = textOrEmpty(pair->symbolText);
        c.offYen = !text.isEmpty() && !containsJPY(text);
        if (c.offYen) {
            c.conversionText = yenConversionText(text);
            // Left as a default value when the list has no pair with that text.
            c.conversionPair = byText.value(c.conversionText);
        }
        conversionOf.insert(it.key(), c);
    }
}

// Keeps the earliest and the latest row of a code: for rows A1, B1, A2, code A has A1 in first and
// A2 in last, while B1 is in both. Rows without a code are left out.
RateIndex::RateIndex(const DataProvider::RateList &rates)
{
    first.reserve(rates.size());
    last.reserve(rates.size());
    for (const auto &row : rates) {
        if (!row || !row->symbolCode)
            continue;
        if (!first.contains(*row->symbolCode))
            first.insert(*row->symbolCode, row);
        last.insert(*row->symbolCode, row);
    }
}

PairIndex PairIndexCache::of(const DataProvider::MarketConditionList &pairs)
{
    // Compares the storage and the size, not the contents: an equal list in another buffer costs a
    // rebuild.
    if (!m_index || pairs.constData() != m_pairs.constData() || pairs.size() != m_pairs.size()) {
        m_index.emplace(pairs);
        m_pairs = pairs;
    }
    return *m_index;
}

// Patches the index when the list has the same length and the same codes at the same positions,
// parsing only rows whose pointer changed. An unchanged pointer is taken as unchanged prices, so a
// row edited in place would keep its old ones.
RateIndex RateIndexCache::of(const DataProvider::RateList &rates)
{
    if (m_index && rates.size() == m_rates.size()) {
        bool same = true;
        for (qsizetype i = 0; i < rates.size() && same; ++i) {
            const auto &row = rates.at(i);
            const auto &old = m_rates.at(i);
            if (row.get() == old.get())
                continue;
            // A null on one side or another code ends the patching. Rows patched by then need no
            // undoing, as the rebuild below starts the index, prices and positions afresh.
            same = row && old && row->symbolCode == old->symbolCode;
            if (!same)
                continue;
            m_prices.remove(old.get());
            m_prices.insert(row.get(), read(*row));
            if (!row->symbolCode)
                continue;
            // Only the row at the code's recorded position may replace the entry: with A1, B1, A2,
            // a new row at index 2 changes last but not first. The default -1 equals no index.
            if (m_firstAt.value(*row->symbolCode, -1) == i)
                m_index->first.insert(*row->symbolCode, row);
            if (m_lastAt.value(*row->symbolCode, -1) == i)
                m_index->last.insert(*row->symbolCode, row);
        }
        if (same) {
            m_rates = rates;
            return *m_index;
        }
    }
    m_index.emplace(rates);
    m_rates = rates;
    m_prices.clear();
    for (const auto &row : rates) {
        if (row)
            m_prices.insert(row.get(), read(*row));
    }
    // These positions stay right through later patches, because patching requires unchanged codes.
    m_firstAt.clear();
    m_lastAt.clear();
    for (qsizetype i = 0; i < rates.size(); ++i) {
        const auto &row = rates.at(i);
        if (!row || !row->symbolCode)
            continue;
        if (!m_firstAt.contains(*row->symbolCode))
            m_firstAt.insert(*row->symbolCode, i);
        m_lastAt.insert(*row->symbolCode, i);
    }
    return *m_index;
}

RateIndexCache::Prices RateIndexCache::read(const PriceAndQuotationDtos &row)
{
    return Prices{leadingDouble(row.bidRate), leadingDouble(row.askRate)};
}

// A null row gives default prices. A row not in the cache is parsed on the spot and not stored.
RateIndexCache::Prices RateIndexCache::prices(const DataProvider::RateRow &row) const
{
    if (!row)
        return Prices();
    const auto it = m_prices.constFind(row.get());
    return it != m_prices.constEnd() ? *it : read(*row);
}

} // namespace calc

namespace calc {

// Orders by code, then side; rows equal in both keep their list order, and null rows are dropped.
// The pointers are borrowed, so the rows must outlive the result.
QList<const PositionSearchDtos *> sortedByPairAndSide(const DataProvider::PositionList &positions)
{
    QHash<QString, int> codeRank;
    QHash<QString, int> sideRank;
    for (const auto &p : positions) {
        if (!p)
            continue;
        codeRank.insert(textOrEmpty(p->symbolCode), 0);
        sideRank.insert(textOrEmpty(p->side), 0);
    }
    // Replaces strings by their place in sorted order, so the later sort compares integers: codes
    // "A" and "B" get 0 and 1.
    auto rank = [](QHash<QString, int> &ranks) {
        QStringList keys = ranks.keys();
        std::sort(keys.begin(), keys.end(),
                  [](const QString &a, const QString &b) { return QString::compare(a, b, Qt::CaseSensitive) < 0; });
        for (int i = 0; i < keys.size(); ++i)
            ranks[keys.at(i)] = i;
    };
    rank(codeRank);
    rank(sideRank);
    struct Keyed
    {
        qint64 key;
        const PositionSearchDtos *row;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(positions.size());
    for (const auto &p : positions) {
        // The code rank outweighs the side rank: code 2 with side 1 gives 131073, after code 1
        // with any side. This holds while side ranks stay below 65536.
        if (p)
            keyed.push_back({qint64(codeRank.value(textOrEmpty(p->symbolCode))) * 65536
                                 + sideRank.value(textOrEmpty(p->side)),
                             p.get()});
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed &a, const Keyed &b) { return a.key < b.key; });
    QList<const PositionSearchDtos *> sorted;
    sorted.reserve(qsizetype(keyed.size()));
    for (const Keyed &k : keyed)
        sorted.append(k.row);
    return sorted;
}

} // namespace calc
