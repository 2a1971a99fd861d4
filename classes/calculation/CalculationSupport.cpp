#include "calculation/CalculationSupport.h"
#include <QDateTime>
#include <QLocale>
#include <atomic>
#include <charconv>
#include <chrono>
#include <memory>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <optional>

namespace calc {

namespace {

// The whole number of units of 10^-decimals written as a decimal text with
// trailing zeros dropped down to minFraction decimals.
QString unitsText(qint64 units, int decimals, int minFraction)
{
    char digits[24];
    const bool negative = units < 0;
    const auto written = std::to_chars(digits, digits + sizeof digits, negative ? -units : units);
    const int count = int(written.ptr - digits);
    char out[64];
    int length = 0;
    if (negative)
        out[length++] = '-';
    if (count > decimals) {
        std::memcpy(out + length, digits, size_t(count - decimals));
        length += count - decimals;
    } else {
        out[length++] = '0';
    }
    // The decimals, with leading zeros when the number is below one.
    char fraction[24];
    for (int i = 0; i < decimals; ++i) {
        const int at = count - decimals + i;
        fraction[i] = at < 0 ? '0' : digits[at];
    }
    int kept = decimals;
    while (kept > minFraction && fraction[kept - 1] == '0')
        --kept;
    if (kept > 0) {
        out[length++] = '.';
        std::memcpy(out + length, fraction, size_t(kept));
        length += kept;
    }
    return QString::fromLatin1(out, length);
}

// The floor of the value's shortest decimal form at the given decimals, as
// a count of units, when it can be told from the value times the power of
// ten alone: the product is well inside 2^40 and either clearly between two
// whole numbers (the shortest form then lies between them too), or a whole
// number whose units read back as the value itself (then that is the
// shortest form). Nothing when neither holds.
std::optional<qint64> floorUnits(double value, int decimals)
{
    static constexpr double powers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12};
    if (decimals >= int(std::size(powers)))
        return std::nullopt;
    const double scaled = value * powers[decimals];
    if (!(std::fabs(scaled) < 0x1p40))
        return std::nullopt;
    // Both roundings (the value's shortest form, the product) stay far below this.
    const double margin = std::max(1.0, std::fabs(scaled)) * 0x1p-48;
    const double nearest = std::nearbyint(scaled);
    if (std::fabs(scaled - nearest) > margin)
        return qint64(std::floor(scaled));
    if (nearest / powers[decimals] == value)
        return qint64(nearest);
    return std::nullopt;
}

} // namespace

QString floorDecimal(double value, int maxFraction, int minFraction)
{
    if (!std::isfinite(value))
        return QStringLiteral("0");
    maxFraction = std::max(0, maxFraction);
    minFraction = std::clamp(minFraction, 0, maxFraction);
    if (const auto units = floorUnits(value, maxFraction))
        return unitsText(*units, maxFraction, minFraction);

    // The shortest exact digits of the magnitude and the place of the point:
    // the value is 0.d1d2...dn times 10^point.
    char shortest[32];
    const auto written =
        std::to_chars(shortest, shortest + sizeof shortest, std::fabs(value), std::chars_format::scientific);
    if (written.ec != std::errc())
        return QStringLiteral("0");
    char digits[24];
    int count = 0;
    const char *p = shortest;
    for (; p != written.ptr && *p != 'e'; ++p) {
        if (*p != '.')
            digits[count++] = *p;
    }
    int exponent = 0;
    std::from_chars(p + 1 + (p[1] == '+'), written.ptr, exponent);
    const int point = value == 0 ? 1 : exponent + 1;

    // Whole part ("0" below one) and fraction as the shortest plain text has them.
    const int wholeCount = point > 0 ? point : 1;
    const int fractionCount = point >= count ? 0 : count - point;
    auto wholeDigit = [&](int i) { return point <= 0 ? '0' : i < count ? digits[i] : '0'; };
    auto fractionDigit = [&](int i) {
        const int at = point + i; // index into digits
        return at < 0 ? '0' : digits[at];
    };

    const int kept = std::min(fractionCount, maxFraction);
    bool cutSomething = false;
    for (int i = kept; i < fractionCount && !cutSomething; ++i)
        cutSomething = fractionDigit(i) != '0';

    // The whole digits and the kept decimals in one buffer, with a spare
    // place in front for a carry and room for the padding.
    const size_t needed = size_t(wholeCount) + size_t(std::max(kept, minFraction)) + 2;
    char local[512];
    std::unique_ptr<char[]> heap;
    char *buffer = local;
    if (needed > sizeof local) {
        heap.reset(new char[needed]);
        buffer = heap.get();
    }
    char *number = buffer + 1;
    int length = 0;
    for (int i = 0; i < wholeCount; ++i)
        number[length++] = wholeDigit(i);
    for (int i = 0; i < kept; ++i)
        number[length++] = fractionDigit(i);
    int whole = wholeCount;
    const bool negative = std::signbit(value);
    if (negative && cutSomething) {
        // Floor of a negative value: one more unit in the last kept decimal.
        int i = length - 1;
        while (i >= 0 && number[i] == '9')
            number[i--] = '0';
        if (i >= 0) {
            ++number[i];
        } else {
            *--number = '1';
            ++length;
            ++whole;
        }
    }
    int fraction = length - whole;
    while (fraction > minFraction && number[whole + fraction - 1] == '0')
        --fraction;
    while (fraction < minFraction)
        number[whole + fraction++] = '0';

    bool zero = true;
    for (int i = 0; i < whole + fraction && zero; ++i)
        zero = number[i] == '0';
    QString result(qsizetype(negative && !zero) + whole + (fraction > 0 ? fraction + 1 : 0), Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(result.data());
    if (negative && !zero)
        *out++ = u'-';
    for (int i = 0; i < whole; ++i)
        *out++ = char16_t(number[i]);
    if (fraction > 0) {
        *out++ = u'.';
        for (int i = 0; i < fraction; ++i)
            *out++ = char16_t(number[whole + i]);
    }
    return result;
}

namespace {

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
        if (c < u'0' || c > u'9' || count == 14)
            return std::nullopt;
        digits[count++] = c.unicode() - u'0';
    }
    if (count != 8 && count != 12 && count != 14)
        return std::nullopt;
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
    const QDate date(year, month, day);
    if (!date.isValid())
        return std::nullopt;
    WallTime w;
    for (int i = 0; i < 14; ++i)
        w.key = w.key * 10 + digits[i];
    w.day = date;
    return w;
}

std::atomic<quint64> localZoneChanges{0};

// True when the machine's local time runs at one offset from the start of
// the day to the start of the next (no daylight-saving change that day), so
// every wall time of the day exists once and wall times of such days order
// as their instants do (next days share their midnight; days further apart
// are more than a day apart, more than any offset change). The answer for
// the last few days is kept per thread, for the zone named by TZ, for a
// minute (the zone file behind an unset TZ may be replaced meanwhile). TZ
// itself is read again once a second, and at once after localZoneChanged():
// a rate asked for it every time.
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
    thread_local quint64 zoneChanges = 0;
    thread_local std::chrono::steady_clock::time_point zoneRead;
    thread_local bool zoneKnown = false;

    const auto now = std::chrono::steady_clock::now();
    const quint64 changes = localZoneChanges.load(std::memory_order_acquire);
    if (!zoneKnown || changes != zoneChanges || now - zoneRead >= std::chrono::seconds(1)) {
        zoneKnown = true;
        zoneChanges = changes;
        zoneRead = now;
        const char *tz = std::getenv("TZ");
        if (bool(tz) != zoneSet || (tz && zone != tz)) {
            zoneSet = tz != nullptr;
            zone = tz ? tz : "";
            for (Known &k : known)
                k.julian = 0;
        }
    }
    const qint64 julian = day.toJulianDay();
    for (const Known &k : known) {
        if (k.julian == julian && now - k.checked < std::chrono::minutes(1))
            return k.steady;
    }
    const QDateTime start(day, QTime(0, 0));
    const QDateTime end(day.addDays(1), QTime(0, 0));
    const bool steady = start.isValid() && end.isValid() && start.offsetFromUtc() == end.offsetFromUtc()
        && start.msecsTo(end) == qint64(86400000);
    known[next] = Known{julian, steady, now};
    next = (next + 1) % 4;
    return steady;
}

} // namespace

void localZoneChanged()
{
    localZoneChanges.fetch_add(1, std::memory_order_acq_rel);
}

bool isReadableServerTime(const OptionalText &text)
{
    if (const auto w = wallTime(text); w && steadyDay(w->day))
        return true;
    return serverTime(text).has_value();
}

std::optional<int> compareServerTimes(const OptionalText &a, const OptionalText &b)
{
    const auto wa = wallTime(a);
    const auto wb = wallTime(b);
    // (Two times of one day ask about the day once.)
    if (wa && wb && steadyDay(wa->day) && (wb->day == wa->day || steadyDay(wb->day)))
        return wa->key < wb->key ? -1 : wb->key < wa->key ? 1 : 0;
    const auto ta = serverTime(a);
    const auto tb = serverTime(b);
    if (!ta || !tb)
        return std::nullopt;
    return *ta < *tb ? -1 : *tb < *ta ? 1 : 0;
}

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
            c.conversionPair = byText.value(c.conversionText);
        }
        conversionOf.insert(it.key(), c);
    }
}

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

const PairIndex &PairIndexCache::of(const DataProvider::MarketConditionList &pairs)
{
    if (!m_index || pairs.constData() != m_pairs.constData() || pairs.size() != m_pairs.size()) {
        m_index.emplace(pairs);
        m_pairs = pairs;
    }
    return *m_index;
}

const RateIndex &RateIndexCache::of(const DataProvider::RateList &rates)
{
    // The index's entries are written through the slots only while nobody
    // shares the index's hashes.
    if (!m_index || size_t(rates.size()) != m_rows.size() || !m_index->first.isDetached()
        || !m_index->last.isDetached()) {
        rebuild(rates);
        return *m_index;
    }
    const DataProvider::RateRow *given = rates.constData();
    const size_t n = m_rows.size();
    for (size_t i = 0; i < n; ++i) {
        const DataProvider::RateRow &row = given[i];
        DataProvider::RateRow &old = m_rows[i];
        if (row.get() == old.get())
            continue;
        if (!row || !old || row->symbolCode != old->symbolCode) {
            rebuild(rates);
            return *m_index;
        }
        Slot &slot = m_slots[i];
        slot.prices = read(*row);
        slot.bidEmpty = isEmpty(row->bidRate);
        if (slot.first)
            *slot.first = row;
        if (slot.last)
            *slot.last = row;
        old = row;
    }
    return *m_index;
}

void RateIndexCache::rebuild(const DataProvider::RateList &rates)
{
    ++m_layout;
    m_index.emplace(rates);
    m_rows.assign(rates.cbegin(), rates.cend());
    const size_t n = m_rows.size();
    m_slots.assign(n, Slot());
    m_firstAt.clear();
    QHash<QString, size_t> lastAt;
    for (size_t i = 0; i < n; ++i) {
        const auto &row = m_rows[i];
        if (!row)
            continue;
        m_slots[i].prices = read(*row);
        m_slots[i].bidEmpty = isEmpty(row->bidRate);
        if (!row->symbolCode)
            continue;
        if (!m_firstAt.contains(*row->symbolCode))
            m_firstAt.insert(*row->symbolCode, qsizetype(i));
        lastAt.insert(*row->symbolCode, i);
    }
    // (The index gains no key from now on, so its entries stay where they are.)
    for (auto it = m_firstAt.cbegin(); it != m_firstAt.cend(); ++it)
        m_slots[size_t(it.value())].first = &m_index->first[it.key()];
    for (auto it = lastAt.cbegin(); it != lastAt.cend(); ++it)
        m_slots[it.value()].last = &m_index->last[it.key()];
}

RateIndexCache::Prices RateIndexCache::read(const PriceAndQuotationDtos &row)
{
    return Prices{leadingDouble(row.bidRate), leadingDouble(row.askRate)};
}

RateIndexCache::Prices RateIndexCache::prices(const DataProvider::RateRow &row) const
{
    return row ? read(*row) : Prices();
}

} // namespace calc

namespace calc {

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
        if (p)
            keyed.push_back(
                {qint64(codeRank.value(textOrEmpty(p->symbolCode))) * 65536 + sideRank.value(textOrEmpty(p->side)),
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
