#include "core/DateFormatter.h"

#include <QDate>

namespace {

bool isPatternLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// Qt reads any run of letters it knows as a field; a literal letter must be
// quoted for it.
QString quotedLiteral(const QString &text)
{
    if (text.isEmpty())
        return QString();
    QString out;
    bool needsQuote = false;
    for (QChar c : text) {
        if (isPatternLetter(c))
            needsQuote = true;
    }
    if (!needsQuote) {
        for (QChar c : text) {
            if (c == u'\'')
                out += QStringLiteral("''");
            else
                out += c;
        }
        return out;
    }
    out += u'\'';
    for (QChar c : text) {
        if (c == u'\'')
            out += QStringLiteral("''");
        else
            out += c;
    }
    out += u'\'';
    return out;
}

QString fieldFor(QChar letter, int count, bool hasAmPm)
{
    switch (letter.unicode()) {
    case 'y':
    case 'u':
        return count == 2 ? QStringLiteral("yy") : QStringLiteral("yyyy");
    case 'M':
    case 'L':
        return QString(qMin(count, 4), u'M');
    case 'd':
        return count >= 2 ? QStringLiteral("dd") : QStringLiteral("d");
    case 'H':
        return count >= 2 ? QStringLiteral("HH") : QStringLiteral("H");
    case 'h':
        // Qt writes h as 1-12 only when the pattern shows AM/PM.
        if (hasAmPm)
            return count >= 2 ? QStringLiteral("hh") : QStringLiteral("h");
        return count >= 2 ? QStringLiteral("HH") : QStringLiteral("H");
    case 'm':
        return count >= 2 ? QStringLiteral("mm") : QStringLiteral("m");
    case 's':
        return count >= 2 ? QStringLiteral("ss") : QStringLiteral("s");
    case 'S':
        return count >= 3 ? QStringLiteral("zzz") : QStringLiteral("z");
    case 'a':
        return QStringLiteral("AP");
    case 'E':
        return count >= 4 ? QStringLiteral("dddd") : QStringLiteral("ddd");
    default:
        return QString();
    }
}

bool hasField(const QString &pattern, QChar letter, int exactCount)
{
    bool inQuote = false;
    for (int i = 0; i < pattern.size();) {
        const QChar c = pattern.at(i);
        if (c == u'\'') {
            inQuote = !inQuote;
            ++i;
            continue;
        }
        if (inQuote || !isPatternLetter(c)) {
            ++i;
            continue;
        }
        int j = i;
        while (j < pattern.size() && pattern.at(j) == c)
            ++j;
        if (c == letter && (exactCount < 0 || j - i == exactCount))
            return true;
        i = j;
    }
    return false;
}

} // namespace

QString DateFormatter::qtPattern(const QString &pattern)
{
    const bool hasAmPm = hasField(pattern, u'a', -1);
    QString out;
    QString literal;
    for (int i = 0; i < pattern.size();) {
        const QChar c = pattern.at(i);
        if (c == u'\'') {
            // '' is one quote; 'text' is literal text.
            if (i + 1 < pattern.size() && pattern.at(i + 1) == u'\'') {
                literal += u'\'';
                i += 2;
                continue;
            }
            int j = i + 1;
            while (j < pattern.size()) {
                if (pattern.at(j) == u'\'') {
                    if (j + 1 < pattern.size() && pattern.at(j + 1) == u'\'') {
                        literal += u'\'';
                        j += 2;
                        continue;
                    }
                    break;
                }
                literal += pattern.at(j);
                ++j;
            }
            i = j + 1;
            continue;
        }
        if (!isPatternLetter(c)) {
            literal += c;
            ++i;
            continue;
        }
        int j = i;
        while (j < pattern.size() && pattern.at(j) == c)
            ++j;
        const QString field = fieldFor(c, j - i, hasAmPm);
        if (field.isEmpty()) {
            literal += pattern.mid(i, j - i);
        } else {
            out += quotedLiteral(literal);
            literal.clear();
            out += field;
        }
        i = j;
    }
    out += quotedLiteral(literal);
    return out;
}

DateFormatter::DateFormatter() : m_locale(QLocale::c()) {}

DateFormatter::DateFormatter(const QString &pattern, const QLocale &locale) : m_locale(locale)
{
    setDateFormat(pattern);
}

DateFormatter::DateFormatter(const DateFormatter &other)
{
    platform::Locker l(other.m_lock);
    m_pattern = other.m_pattern;
    m_qtPattern = other.m_qtPattern;
    m_hasTwoDigitYear = other.m_hasTwoDigitYear;
    m_locale = other.m_locale;
    m_zone = other.m_zone;
}

DateFormatter &DateFormatter::operator=(const DateFormatter &other)
{
    if (this == &other)
        return *this;
    DateFormatter copy(other);
    platform::Locker l(m_lock);
    m_pattern = copy.m_pattern;
    m_qtPattern = copy.m_qtPattern;
    m_hasTwoDigitYear = copy.m_hasTwoDigitYear;
    m_locale = copy.m_locale;
    m_zone = copy.m_zone;
    return *this;
}

QString DateFormatter::dateFormat() const
{
    platform::Locker l(m_lock);
    return m_pattern;
}

void DateFormatter::setDateFormat(const QString &pattern)
{
    platform::Locker l(m_lock);
    if (pattern == m_pattern && !m_qtPattern.isNull())
        return;
    m_pattern = pattern;
    m_qtPattern = qtPattern(pattern);
    m_hasTwoDigitYear = hasField(pattern, u'y', 2) || hasField(pattern, u'u', 2);
}

QLocale DateFormatter::locale() const
{
    platform::Locker l(m_lock);
    return m_locale;
}

void DateFormatter::setLocale(const QLocale &locale)
{
    platform::Locker l(m_lock);
    m_locale = locale;
}

void DateFormatter::setTimeZone(const QTimeZone &zone)
{
    platform::Locker l(m_lock);
    m_zone = zone;
}

QString DateFormatter::stringFromDate(const QDateTime &date) const
{
    platform::Locker l(m_lock);
    if (!date.isValid() || m_pattern.isEmpty())
        return QString();
    const QDateTime shown = m_zone.isValid() ? date.toTimeZone(m_zone) : date.toLocalTime();
    return m_locale.toString(shown, m_qtPattern);
}

std::optional<QDateTime> DateFormatter::dateFromString(const QString &text) const
{
    platform::Locker l(m_lock);
    if (m_pattern.isEmpty() || text.isEmpty())
        return std::nullopt;
    QDateTime read = m_locale.toDateTime(text, m_qtPattern);
    if (!read.isValid() && m_zone.isValid()) {
        // Qt reads on the machine's clock: a wall time that clock skips (its
        // summer-time change) is still one of this formatter's zone. The
        // fields are read once more as UTC, which skips nothing.
        read = m_locale.toDateTime(text + u'Z', m_qtPattern + u't');
    }
    if (!read.isValid())
        return std::nullopt;
    QDate day = read.date();
    if (m_hasTwoDigitYear) {
        // Two-digit years fall in the 100 years that begin 80 years ago.
        const int start = QDate::currentDate().year() - 80;
        int year = (start / 100) * 100 + (day.year() % 100);
        if (year < start)
            year += 100;
        day = QDate(year, day.month(), day.day());
        if (!day.isValid())
            return std::nullopt;
    }
    QDateTime result = m_zone.isValid() ? QDateTime(day, read.time(), m_zone)
                                        : QDateTime(day, read.time(), Qt::LocalTime);
    if (!result.isValid())
        return std::nullopt;
    return result;
}
