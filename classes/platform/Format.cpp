/*
 * Expands a printf-style format against a list of arguments that carry their own types. A
 * Formatter walks the format once, copying plain characters and parsing each '%' directive into a
 * Directive, which is then matched with an argument by explicit position or by a running index.
 * The conversion letter, not the argument's type, decides the output, so integers, reals and texts
 * are coerced to what the letter needs. Texts and characters are padded here; numbers go through
 * snprintf with a rebuilt specification while the thread is switched to the C locale.
 */
#include "platform/Format.h"

#include <QLocale>
#include <cstdlib>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <limits>
#include <locale.h>

namespace platform {

namespace {

// Widths and precisions beyond this are cut: a damaged text table must not
// make one line of text megabytes long.
constexpr int kMaxWidth = 512;

// Numbers are always written as in the C locale, whatever the process locale.
class CLocaleScope
{
public:
    // uselocale switches the calling thread alone, so other threads keep their locale while a
    // number is formatted or parsed.
    CLocaleScope()
    {
        static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
        if (cLocale)
            m_previous = uselocale(cLocale);
    }
    ~CLocaleScope()
    {
        if (m_previous)
            uselocale(m_previous);
    }
    CLocaleScope(const CLocaleScope &) = delete;
    CLocaleScope &operator=(const CLocaleScope &) = delete;

private:
    locale_t m_previous = locale_t(nullptr);
};

// The type of value must match the length and letter in spec, because snprintf reads it as a
// variadic argument: long long or its unsigned form with "ll", double without a length.
QString formatWithC(const QByteArray &spec, auto value)
{
    CLocaleScope scope;
    char small[128];
    const int n = std::snprintf(small, sizeof small, spec.constData(), value);
    if (n < 0)
        return QString();
    // snprintf returns the full length without the terminator, so 127 characters still fit in
    // small while 128 need the second pass. "%f" of 1e300 takes 308 characters and goes that way.
    if (n < int(sizeof small))
        return QString::fromLatin1(small, n);
    QByteArray big(n + 1, Qt::Uninitialized);
    std::snprintf(big.data(), size_t(big.size()), spec.constData(), value);
    return QString::fromLatin1(big.constData(), n);
}

// The leading integer of a text, as strtoll reads it (clamped on overflow).
qint64 leadingInteger(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    bool negative = false;
    if (i < text.size() && (text.at(i) == u'+' || text.at(i) == u'-')) {
        negative = text.at(i) == u'-';
        ++i;
    }
    quint64 magnitude = 0;
    bool overflow = false;
    for (; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c < '0' || c > '9')
            break;
        // Tests whether magnitude * 10 + digit would pass the quint64 maximum without computing
        // it. Once set, overflow stays set, so the digits that follow cannot change the result.
        if (magnitude > (std::numeric_limits<quint64>::max() - (c - '0')) / 10)
            overflow = true;
        else
            magnitude = magnitude * 10 + (c - '0');
    }
    constexpr quint64 maxPositive = quint64(std::numeric_limits<qint64>::max());
    if (negative) {
        if (overflow || magnitude > maxPositive + 1)
            return std::numeric_limits<qint64>::min();
        // 2^63 has no positive qint64 counterpart, so negating it after a cast would overflow; the
        // minimum is returned directly.
        return magnitude == maxPositive + 1 ? std::numeric_limits<qint64>::min() : -qint64(magnitude);
    }
    if (overflow || magnitude > maxPositive)
        return std::numeric_limits<qint64>::max();
    return qint64(magnitude);
}

// The leading number of a text, as strtod reads it in the C locale.
double leadingReal(const QString &text)
{
    const QByteArray bytes = text.toLatin1();
    CLocaleScope scope;
    return std::strtod(bytes.constData(), nullptr);
}

// Coerces an argument for the signed conversions, for '*' and for "%c" codes. An unsigned value
// above the qint64 maximum wraps to a negative one; NaN, infinities and an absent text give 0.
qint64 toSigned(const FormatArg::Value &v)
{
    if (auto p = std::get_if<qint64>(&v))
        return *p;
    if (auto p = std::get_if<quint64>(&v))
        return qint64(*p);
    if (auto p = std::get_if<double>(&v)) {
        if (!std::isfinite(*p))
            return 0;
        // The literal rounds to 2^63 as a double, the first value that does not fit; casting it
        // would be undefined, so it is clamped.
        if (*p >= 9223372036854775807.0)
            return std::numeric_limits<qint64>::max();
        if (*p <= -9223372036854775808.0)
            return std::numeric_limits<qint64>::min();
        return qint64(*p); // toward zero
    }
    if (auto p = std::get_if<QString>(&v))
        return leadingInteger(*p);
    if (auto p = std::get_if<FormatArg::MaybeText>(&v))
        return p->text ? leadingInteger(*p->text) : 0;
    return 0;
}

// Negative reals, texts and signed values go through toSigned(), so a text is clamped to the
// signed range first. wide tells whether the directive had a 64-bit length.
quint64 toUnsigned(const FormatArg::Value &v, bool wide)
{
    if (auto p = std::get_if<quint64>(&v))
        return *p;
    if (auto p = std::get_if<double>(&v)) {
        if (std::isfinite(*p) && *p >= 18446744073709551615.0)
            return std::numeric_limits<quint64>::max();
        if (std::isfinite(*p) && *p >= 0)
            return quint64(*p);
    }
    const qint64 s = toSigned(v);
    // A negative value of an int argument wraps as a 32-bit value would.
    if (s < 0 && !wide && s >= std::numeric_limits<qint32>::min())
        return quint64(quint32(qint32(s)));
    return quint64(s);
}

double toReal(const FormatArg::Value &v)
{
    if (auto p = std::get_if<double>(&v))
        return *p;
    if (auto p = std::get_if<qint64>(&v))
        return double(*p);
    if (auto p = std::get_if<quint64>(&v))
        return double(*p);
    if (auto p = std::get_if<QString>(&v))
        return leadingReal(*p);
    if (auto p = std::get_if<FormatArg::MaybeText>(&v))
        return p->text ? leadingReal(*p->text) : 0.0;
    return 0.0;
}

// The text for "%@" and "%s", whatever the argument's type. Reals use the shortest digits that
// read back as the same value, so 0.1 gives "0.1".
QString description(const FormatArg::Value &v)
{
    if (auto p = std::get_if<QString>(&v))
        return *p;
    if (auto p = std::get_if<FormatArg::MaybeText>(&v))
        return p->text ? *p->text : QStringLiteral("(null)");
    if (auto p = std::get_if<qint64>(&v))
        return QString::number(*p);
    if (auto p = std::get_if<quint64>(&v))
        return QString::number(*p);
    if (auto p = std::get_if<double>(&v)) {
        if (std::isnan(*p))
            return QStringLiteral("nan");
        if (std::isinf(*p))
            return *p > 0 ? QStringLiteral("inf") : QStringLiteral("-inf");
        return QString::number(*p, 'g', QLocale::FloatingPointShortest);
    }
    return QString();
}

QString pad(const QString &text, int width, bool left)
{
    if (width <= text.size())
        return text;
    const QString fill(width - text.size(), u' ');
    return left ? text + fill : fill + text;
}

// One parsed directive. A width or precision of -1 means that none was given, which spec() and
// convert() tell apart from 0.
struct Directive
{
    QByteArray flags;
    int width = -1;
    int precision = -1;
    enum class Length { None, Char, Short, Long, LongLong } length = Length::None;
    char16_t conversion = 0;
    bool leftAlign() const { return flags.contains('-'); }
};

class Formatter
{
public:
    Formatter(const QString &format, const QList<FormatArg> &args) : m_format(format), m_args(args) {}

    QString run()
    {
        QString out;
        out.reserve(m_format.size() + 16 * m_args.size());
        qsizetype i = 0;
        while (i < m_format.size()) {
            const QChar c = m_format.at(i);
            if (c != u'%') {
                out.append(c);
                ++i;
                continue;
            }
            i = directive(i, out);
        }
        return out;
    }

private:
    const FormatArg::Value *argAt(int index) const
    {
        if (index < 0 || index >= m_args.size())
            return nullptr;
        return &m_args.at(index).value();
    }

    // Digits at position i; answers -1 when there are none.
    int number(qsizetype &i) const
    {
        int value = -1;
        while (i < m_format.size() && m_format.at(i).unicode() >= '0' && m_format.at(i).unicode() <= '9') {
            const int digit = m_format.at(i).unicode() - '0';
            // The cap keeps value * 10 + digit within int for long digit runs; widths and
            // precisions are cut further to kMaxWidth later.
            value = value < 0 ? digit : qMin(value * 10 + digit, 1000000);
            ++i;
        }
        return value;
    }

    // "*" or "*N$": the argument that gives a width or precision.
    std::optional<int> starArgument(qsizetype &i)
    {
        ++i; // '*'
        // Looks ahead on a copy: digits not followed by '$' are left unread, and the next argument
        // in sequence is taken.
        qsizetype j = i;
        const int n = number(j);
        int index;
        if (n > 0 && j < m_format.size() && m_format.at(j) == u'$') {
            index = n - 1;
            i = j + 1;
        } else {
            index = m_next++;
        }
        const auto *v = argAt(index);
        if (!v)
            return std::nullopt;
        const qint64 s = toSigned(*v);
        return int(qBound(qint64(-kMaxWidth), s, qint64(kMaxWidth)));
    }

    // Handles the directive starting at the '%' at position start; answers
    // the position after it.
    qsizetype directive(qsizetype start, QString &out)
    {
        qsizetype i = start + 1;
        if (i >= m_format.size()) {
            out.append(u'%');
            return i;
        }
        if (m_format.at(i) == u'%') {
            out.append(u'%');
            return i + 1;
        }
        // A '*' may consume arguments before the directive turns out to be incomplete or unknown;
        // restoring this index gives them back to later directives.
        const int savedNext = m_next;
        Directive d;
        int argIndex = -1;
        {
            // Digits count as a position only with '$' behind them. In "%2$d" they select the
            // second argument; in "%05d" i stays put, so that '0' is read as a flag and 5 as the
            // width.
            qsizetype j = i;
            const int n = number(j);
            if (n > 0 && j < m_format.size() && m_format.at(j) == u'$') {
                argIndex = n - 1;
                i = j + 1;
            }
        }
        while (i < m_format.size()) {
            const char16_t f = m_format.at(i).unicode();
            if (f == '-' || f == '+' || f == ' ' || f == '0' || f == '#') {
                if (!d.flags.contains(char(f)))
                    d.flags.append(char(f));
            } else if (f != '\'') { // grouping is never applied
                break;
            }
            ++i;
        }
        if (i < m_format.size() && m_format.at(i) == u'*') {
            if (auto w = starArgument(i)) {
                // As in C, a negative width from an argument means left alignment: -8 gives the
                // '-' flag and width 8.
                if (*w < 0) {
                    if (!d.flags.contains('-'))
                        d.flags.append('-');
                    d.width = -*w;
                } else {
                    d.width = *w;
                }
            }
        } else {
            d.width = number(i);
        }
        if (i < m_format.size() && m_format.at(i) == u'.') {
            ++i;
            if (i < m_format.size() && m_format.at(i) == u'*') {
                const auto p = starArgument(i);
                d.precision = p && *p >= 0 ? *p : -1;
            } else {
                // A '.' without digits means precision 0, so "%.f" of 2.7 gives "3".
                d.precision = qMax(0, number(i));
            }
        }
        d.width = qMin(d.width, kMaxWidth);
        d.precision = qMin(d.precision, kMaxWidth);
        while (i < m_format.size()) {
            const char16_t l = m_format.at(i).unicode();
            if (l == 'h')
                d.length = d.length == Directive::Length::Short ? Directive::Length::Char : Directive::Length::Short;
            else if (l == 'l')
                d.length = d.length == Directive::Length::Long ? Directive::Length::LongLong : Directive::Length::Long;
            else if (l == 'q' || l == 'L' || l == 'j' || l == 'z' || l == 't')
                d.length = Directive::Length::LongLong;
            else
                break;
            ++i;
        }
        if (i >= m_format.size()) {
            m_next = savedNext;
            out.append(QStringView(m_format).mid(start));
            return i;
        }
        d.conversion = m_format.at(i).unicode();
        // These are the letters convert() handles. One added here without its own case would reach
        // the default branch and be printed as a real.
        static const QString known = QStringLiteral("@sdiuxXofFeEgGaAc");
        if (!known.contains(QChar(d.conversion))) {
            m_next = savedNext;
            out.append(QStringView(m_format).mid(start, i - start + 1));
            return i + 1;
        }
        // Taken after any '*' arguments, so "%*d" reads the width first and the value second.
        // Explicit positions do not move m_next.
        if (argIndex < 0)
            argIndex = m_next++;
        if (const auto *v = argAt(argIndex))
            out.append(convert(d, *v));
        return i + 1;
    }

    // Rebuilds the C specification from the parsed parts, with the length given by the caller
    // instead of the one in the format. Flag '-', width 8, precision 2 and 'f' give "%-8.2f".
    QByteArray spec(const Directive &d, const char *length) const
    {
        QByteArray s("%");
        s += d.flags;
        if (d.width >= 0)
            s += QByteArray::number(d.width);
        if (d.precision >= 0)
            s += '.' + QByteArray::number(d.precision);
        s += length;
        s += char(d.conversion);
        return s;
    }

    QString convert(const Directive &d, const FormatArg::Value &v) const
    {
        switch (d.conversion) {
        case '@':
        case 's': {
            QString text = description(v);
            // Cut before padding: "%5.2s" of "abc" gives three spaces and "ab".
            if (d.precision >= 0)
                text.truncate(d.precision);
            return pad(text, d.width, d.leftAlign());
        }
        case 'c': {
            QString text;
            if (auto p = std::get_if<QString>(&v)) {
                text = p->left(1);
            } else if (auto maybe = std::get_if<FormatArg::MaybeText>(&v)) {
                text = maybe->text ? maybe->text->left(1) : QString();
            } else {
                const qint64 code = toSigned(v);
                const char32_t ucs = char32_t(code);
                // Zero, surrogates and values beyond the Unicode range give an empty text, which
                // is still padded to the width.
                if (code > 0 && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF))
                    text = QString::fromUcs4(&ucs, 1);
            }
            return pad(text, d.width, d.leftAlign());
        }
        case 'd':
        case 'i': {
            qint64 s = toSigned(v);
            // Narrowing happens here, since the value is passed on as long long: "%hd" of 70000
            // gives 4464.
            if (d.length == Directive::Length::Short)
                s = qint16(s);
            else if (d.length == Directive::Length::Char)
                s = qint8(s);
            return formatWithC(spec(d, "ll"), static_cast<long long>(s));
        }
        case 'u':
        case 'x':
        case 'X':
        case 'o': {
            const bool wide = d.length == Directive::Length::Long || d.length == Directive::Length::LongLong;
            quint64 u = toUnsigned(v, wide);
            if (d.length == Directive::Length::Short)
                u = quint16(u);
            else if (d.length == Directive::Length::Char)
                u = quint8(u);
            return formatWithC(spec(d, "ll"), static_cast<unsigned long long>(u));
        }
        // toReal() also takes integers and texts, so "%.2f" of 3 gives "3.00". A length such as
        // 'L' is dropped because a plain double is passed.
        default: // f F e E g G a A
            return formatWithC(spec(d, ""), toReal(v));
        }
    }

    const QString &m_format;
    const QList<FormatArg> &m_args;
    // Index of the next argument for directives and '*' without an explicit position. It may run
    // past the list, where argAt() answers null and the directive writes nothing.
    int m_next = 0;
};

} // namespace

QString stringWithFormat(const QString &format, const QList<FormatArg> &args)
{
    return Formatter(format, args).run();
}

} // namespace platform
