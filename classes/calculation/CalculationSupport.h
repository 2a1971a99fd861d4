#pragma once
// Helpers shared by the calculation's source files (not for other callers).
#include <QHash>
#include <QString>
#include <array>
#include <cmath>
#include <cstring>
#include <optional>
#include <vector>
#include "WebService/dto/MarketConditionDtos.h"
#include "core/CodeTables.h"
#include "core/NumberText.h"
#include "core/PlainDecimalScan.h"
#include "push/cache/DataProvider.h"

namespace calc {

constexpr int Buy = 1;
constexpr int Sell = 2;
constexpr int FixedAmountSystem = 1;
constexpr int FixedRateSystem = 2;

inline bool isEmpty(const OptionalText &t)
{
    return !t || t->isEmpty();
}
inline bool containsJPY(const QString &text)
{
    return text.contains(QLatin1String("JPY"));
}
inline bool containsJPY(const OptionalText &text)
{
    return text && containsJPY(*text);
}

// Base currency: the text before "/"; quote currency: the text after it
// (empty when the text has no "/").
inline QString baseOf(const QString &pairText)
{
    const qsizetype slash = pairText.indexOf(u'/');
    return slash < 0 ? pairText : pairText.left(slash);
}
inline QString quoteOf(const QString &pairText)
{
    const qsizetype slash = pairText.indexOf(u'/');
    return slash < 0 ? QString() : pairText.mid(slash + 1);
}
// The pair through which a pair's quote currency converts into yen.
inline QString yenConversionText(const QString &pairText)
{
    return quoteOf(pairText) + QStringLiteral("/JPY");
}

inline QString int64Text(qint64 v)
{
    return QString::number(v);
} // "%lli"

// "%.0f" of a whole number (a rounded or truncated value), and that text read
// back as a 64-bit integer, without going through the text when the value is
// exactly representable.
inline QString wholeText(double v)
{
    if (v == 0)
        return std::signbit(v) ? QStringLiteral("-0") : QStringLiteral("0");
    if (std::fabs(v) < 9.0e15)
        return QString::number(qint64(v));
    return formatFixed(0, v);
}
inline qint64 wholeValue(double v, const QString &text)
{
    return std::fabs(v) < 9.0e15 ? qint64(v) : leadingInt64(text);
}
inline qint64 wholeValue(double v)
{
    return std::fabs(v) < 9.0e15 ? qint64(v) : leadingInt64(wholeText(v));
}

// 10 to the power, kept for the usual digit counts (the library's values).
inline double pow10(int digits)
{
    static const auto table = [] {
        std::array<double, 23> t{};
        for (int i = 0; i < int(t.size()); ++i)
            t[size_t(i)] = std::pow(10.0, i);
        return t;
    }();
    return digits >= 0 && digits < int(table.size()) ? table[size_t(digits)] : std::pow(10.0, digits);
}

// std::trunc and std::round (halves away from zero), bit for bit, without
// the library call while the value is below 2^52 (a double's whole part is
// then exact in 64 bits and x - trunc(x) is exact).
inline double truncValue(double x)
{
    return std::fabs(x) < 4503599627370496.0 ? std::copysign(double(qint64(x)), x) : std::trunc(x);
}
inline double roundValue(double x)
{
    if (!(std::fabs(x) < 4503599627370496.0))
        return std::round(x);
    const double t = std::copysign(double(qint64(x)), x);
    return std::fabs(x - t) >= 0.5 ? t + std::copysign(1.0, x) : t;
}

// A decimal text of the value cut toward minus infinity after maxFraction
// decimals and padded to minFraction decimals, without grouping (what a
// decimal number formatter with floor rounding writes). The value is taken
// in its shortest exact decimal form first.
QString floorDecimal(double value, int maxFraction, int minFraction);

// First record / row per key of a snapshot (built once per operation).
struct PairIndex
{
    QHash<QString, DataProvider::MarketConditionRow> byCode;
    QHash<QString, DataProvider::MarketConditionRow> byText;
    // Read once per list: per list entry its margins per lot; per code (of
    // its first record) the lot amount and, off yen, the yen conversion pair.
    struct PerLot
    {
        qint64 sell = 0;
        qint64 buy = 0;
    };
    QList<PerLot> perLot;
    struct Conversion
    {
        qint64 lotAmount = 0;
        bool offYen = false;                             // a text without "JPY"
        QString conversionText;                          // off yen: its conversion pair's text
        DataProvider::MarketConditionRow conversionPair; // off yen: that pair's record, if any
    };
    QHash<QString, Conversion> conversionOf;
    explicit PairIndex(const DataProvider::MarketConditionList &pairs);
    DataProvider::MarketConditionRow code(const OptionalText &c) const { return c ? byCode.value(*c) : nullptr; }
    DataProvider::MarketConditionRow text(const QString &t) const { return byText.value(t); }
};

struct RateIndex
{
    QHash<QString, DataProvider::RateRow> first;
    QHash<QString, DataProvider::RateRow> last;
    explicit RateIndex(const DataProvider::RateList &rates);
};

// The index of the last list seen, built again only when another list comes
// (the cache holds the list, so its storage cannot be reused meanwhile). The
// index handed out stays valid until the next call; callers keep it within
// one step (under the calculation lock) only.
class PairIndexCache
{
public:
    const PairIndex &of(const DataProvider::MarketConditionList &pairs);

private:
    DataProvider::MarketConditionList m_pairs;
    std::optional<PairIndex> m_index;
};

// For rate lists: a list that differs only in rows replaced by rows of the
// same code is brought up to date in place, touching only the replaced rows
// (no hash is searched for them). The cache keeps the rows of the last list
// (so their addresses stay theirs) but not the list itself (which would make
// the next write of the list copy it). The index handed out stays valid
// until the next call.
class RateIndexCache
{
public:
    const RateIndex &of(const DataProvider::RateList &rates);

    // The bid and ask of a row read as numbers (leadingDouble).
    struct Prices
    {
        double bid = 0;
        double ask = 0;
    };
    Prices prices(const DataProvider::RateRow &row) const;

    // The slots of the last list: counts the times the list was read afresh
    // (a slot found before names another row when the count moved), the
    // slot of a code's first row (-1: none), and per slot its row (null for
    // an empty slot), whether that row's bid is unset or empty, and its prices.
    quint64 layout() const { return m_layout; }
    qsizetype firstSlot(const QString &code) const { return m_firstAt.value(code, -1); }
    const DataProvider::RateRow &rowAt(qsizetype slot) const { return m_rows[size_t(slot)]; }
    bool bidEmptyAt(qsizetype slot) const { return m_slots[size_t(slot)].bidEmpty; }
    const Prices &pricesAt(qsizetype slot) const { return m_slots[size_t(slot)].prices; }

private:
    static Prices read(const PriceAndQuotationDtos &row);
    void rebuild(const DataProvider::RateList &rates);
    struct Slot
    {
        Prices prices;
        bool bidEmpty = true;
        // The index's entry of the slot's code when the slot holds its code's
        // first / last row.
        DataProvider::RateRow *first = nullptr;
        DataProvider::RateRow *last = nullptr;
    };
    std::vector<DataProvider::RateRow> m_rows; // per slot of the last list
    std::vector<Slot> m_slots;
    QHash<QString, qsizetype> m_firstAt;
    std::optional<RateIndex> m_index;
    quint64 m_layout = 0;
};

// The first slot of every code in a list of rows, made again only when the
// list's change count is not the one it was made for. True when made again.
template <class List>
bool indexFirstSlots(const List &rows, quint64 generation, QHash<QString, qsizetype> &firstSlots,
                     quint64 &slotsGeneration)
{
    if (generation == slotsGeneration)
        return false;
    firstSlots.clear();
    for (qsizetype i = rows.size() - 1; i >= 0; --i) { // the first slot of a code wins
        if (rows.at(i) && rows.at(i)->symbolCode)
            firstSlots.insert(*rows.at(i)->symbolCode, i);
    }
    slotsGeneration = generation;
    return true;
}

// firstSlots.value(code, -1) for the slots made by indexFirstSlots, through
// a memo of short codes (up to four characters, the pairs' codes) in front
// of the table: a code's characters are its key, so a rate's own copy of
// its code finds it without a hash of the text. forget() when the table is
// made again.
class FirstSlotMemo
{
public:
    qsizetype find(const QHash<QString, qsizetype> &firstSlots, const QString &code)
    {
        const qsizetype size = code.size();
        if (size < 1 || size > 4)
            return firstSlots.value(code, -1);
        quint64 chars = 0;
        std::memcpy(&chars, code.constData(), size_t(size) * sizeof(QChar));
        Entry &e = m_entries[size_t((chars * 0x9E3779B97F4A7C15ull) >> 57) % m_entries.size()];
        if (e.layout != m_layout || e.size != size || e.chars != chars)
            e = {chars, size, firstSlots.value(code, -1), m_layout};
        return e.slot;
    }
    void forget() { ++m_layout; }

private:
    struct Entry
    {
        quint64 chars = 0;
        qsizetype size = 0;
        qsizetype slot = -1;
        quint64 layout = 0;
    };
    std::array<Entry, 128> m_entries{};
    quint64 m_layout = 1;
};

// Both prices of a rate row present and not empty.
inline bool hasPrices(const DataProvider::RateRow &row)
{
    return row && !isEmpty(row->bidRate) && !isEmpty(row->askRate);
}

// Server times ("yyyy.MM.dd.HH.mm.ss", "yyyy.MM.dd.HH.mm" or "yyyy.MM.dd",
// dots optional) read as local times of the machine. Readable: the text
// names an existing local time. The order of two times: below, at or above
// zero as the first is earlier, the same or later; nothing when either is
// unreadable.
bool isReadableServerTime(const OptionalText &text);
std::optional<int> compareServerTimes(const OptionalText &a, const OptionalText &b);
// The two above read the process's TZ again at most once a second; code
// that sets TZ calls this, and they follow the new zone at once.
void localZoneChanged();

// leadingDouble(text), and the decimals d for which isFixedText(text, d)
// holds (-1 when it holds for none), read in one pass over a plain decimal
// (a pushed price is read so at every rate).
using NumberAndDecimals = PlainDecimal;

// The usual pushed price read as a few words rather than character by
// character: five to eight characters, whole digits, one point and at
// least one decimal, and no leading zero before a second whole digit
// ("150.123", "1.10150"). What scanPlainDecimal reads it as (a fixed text
// of its decimals); nothing for any other text.
[[gnu::always_inline]] inline std::optional<PlainDecimal> readUsualPrice(const QString &text)
{
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    const qsizetype size = text.size();
    if (size < 5 || size > 8)
        return std::nullopt;
    const QChar *const p = text.constData();
    // Eight lanes of 16 bits, lanes 0-3 in lo and 4-7 in hi: lane k holds
    // character k - (8 - size) minus '0' (a digit's value), the lanes before
    // the text zero. The two words overlap in the text when it is shorter
    // than eight characters; lo's shift drops what hi holds.
    quint64 lo = 0;
    quint64 hi = 0;
    std::memcpy(&lo, p, sizeof lo);
    std::memcpy(&hi, p + size - 4, sizeof hi);
    constexpr quint64 zeros = 0x0030003000300030ull;
    constexpr quint64 low15 = 0x7fff7fff7fff7fffull;
    constexpr quint64 top = 0x8000800080008000ull;
    lo = (lo ^ zeros) << (16 * (8 - size));
    hi ^= zeros;
    // The top bit of each lane that is no digit (10 or more): one lane
    // alone, holding the point ('.' ^ '0').
    const auto notDigit = [](quint64 v) { return (((v & low15) + 0x7ff67ff67ff67ff6ull) | v) & top; };
    // Lane k at bit 16 k (lo) or 16 (k - 4) + 1 (hi).
    const quint64 others = (notDigit(lo) >> 15) | (notDigit(hi) >> 14);
    if (others == 0 || (others & (others - 1)) != 0)
        return std::nullopt;
    const int bit = __builtin_ctzll(others);
    const int k = (bit >> 4) + ((bit & 1) << 2);
    if ((((bit & 1) ? hi : lo) >> (bit & ~15)) % 0x10000 != 0x1e)
        return std::nullopt;
    const int wholeDigits = k - int(8 - size);
    const int decimals = 7 - k;
    if (wholeDigits < 1 || decimals < 1 || (wholeDigits > 1 && p[0] == u'0'))
        return std::nullopt;
    // The lanes before the point move up one lane, over it.
    if (k >= 4) {
        const int s = 16 * (k - 4);
        const quint64 below = (quint64(1) << s) - 1;
        hi = ((hi & below) << 16) | (hi & ~below & ~(quint64(0xffff) << s)) | (lo >> 48);
        lo <<= 16;
    } else {
        const int s = 16 * k;
        const quint64 below = (quint64(1) << s) - 1;
        lo = ((lo & below) << 16) | (lo & ~below & ~(quint64(0xffff) << s));
    }
    // Four digit lanes (the first the highest) as their number.
    const auto fourDigits = [](quint64 v) {
        const quint64 pairs = (v * 10 + (v >> 16)) & 0x0000ffff0000ffffull;
        return (pairs * 100 + (pairs >> 32)) & 0xffffffffull;
    };
    const quint64 mantissa = fourDigits(lo) * 10000 + fourDigits(hi);
    return PlainDecimal{double(mantissa) / numbertext::kPlainPowersOfTen[decimals], decimals};
#else
    Q_UNUSED(text);
    return std::nullopt;
#endif
}

[[gnu::always_inline]] inline NumberAndDecimals leadingDoubleAndFixedDecimals(const QString &text)
{
    if (const std::optional<PlainDecimal> read = readUsualPrice(text))
        return *read;
    // No text but a plain decimal is a fixed one; any other is read the
    // general way.
    if (const std::optional<PlainDecimal> read = numbertext::scanPlainDecimal(text))
        return *read;
    return {leadingDouble(text), -1};
}

} // namespace calc

namespace calc {
// The positions ordered by pair code, then side, both as texts (unset as ""),
// keeping the list order among equal keys: the order of a stable sort by the
// position row's compare, found by ranking the few distinct keys first.
QList<const PositionSearchDtos *> sortedByPairAndSide(const DataProvider::PositionList &positions);
} // namespace calc
