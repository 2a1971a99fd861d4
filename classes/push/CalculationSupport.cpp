#include "push/CalculationSupport.h"
#include <QDateTime>
#include <QLocale>

namespace calc {

QString floorDecimal(double value, int maxFraction, int minFraction)
{
    if (!std::isfinite(value))
        return QStringLiteral("0");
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
    bool zero = true;
    for (const QChar c : result)
        zero = zero && (c == u'0' || c == u'.');
    if (negative && !zero)
        result.prepend(u'-');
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

} // namespace

bool isReadableServerTime(const OptionalText &text) { return serverTime(text).has_value(); }

std::optional<int> compareServerTimes(const OptionalText &a, const OptionalText &b)
{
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
