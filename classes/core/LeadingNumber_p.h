#pragma once
// Reading a number from the start of a text: leading blanks, an optional
// sign, then the number, stopping at the first character that cannot continue
// it; no number reads 0 and integers saturate. Private to the core utilities.
#include <QString>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace coreutils_p {

inline int skipBlanks(const QString &text)
{
    int i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    return i;
}

inline double leadingDoubleOf(const QString &text)
{
    int i = skipBlanks(text);
    std::string number;
    if (i < text.size() && (text.at(i) == u'+' || text.at(i) == u'-')) {
        if (text.at(i) == u'-')
            number += '-';
        ++i;
    }
    bool digits = false;
    while (i < text.size() && text.at(i) >= u'0' && text.at(i) <= u'9') {
        number += char(text.at(i).unicode());
        digits = true;
        ++i;
    }
    if (i < text.size() && text.at(i) == u'.') {
        std::string frac = ".";
        int j = i + 1;
        while (j < text.size() && text.at(j) >= u'0' && text.at(j) <= u'9') {
            frac += char(text.at(j).unicode());
            digits = true;
            ++j;
        }
        number += frac;
        i = j;
    }
    if (!digits)
        return 0.0;
    if (i < text.size() && (text.at(i) == u'e' || text.at(i) == u'E')) {
        std::string exp = "e";
        int j = i + 1;
        if (j < text.size() && (text.at(j) == u'+' || text.at(j) == u'-')) {
            exp += char(text.at(j).unicode());
            ++j;
        }
        bool expDigits = false;
        while (j < text.size() && text.at(j) >= u'0' && text.at(j) <= u'9') {
            exp += char(text.at(j).unicode());
            expDigits = true;
            ++j;
        }
        if (expDigits)
            number += exp;
    }
    double value = 0.0;
    const char *first = number.data();
    if (*first == '-')
        ++first; // from_chars takes no sign of its own below
    const auto res = std::from_chars(first, number.data() + number.size(), value);
    if (res.ec == std::errc::result_out_of_range) {
        // Too large: infinity; too small: zero. from_chars leaves value untouched.
        const bool huge = number.find('e') == std::string::npos
                          || number[number.find('e') + 1] != '-';
        value = huge ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return number[0] == '-' ? -value : value;
}

inline qint64 leadingInt64Of(const QString &text)
{
    int i = skipBlanks(text);
    bool negative = false;
    if (i < text.size() && (text.at(i) == u'+' || text.at(i) == u'-')) {
        negative = text.at(i) == u'-';
        ++i;
    }
    quint64 magnitude = 0;
    bool overflow = false;
    const quint64 limit = negative ? quint64(std::numeric_limits<qint64>::max()) + 1
                                   : quint64(std::numeric_limits<qint64>::max());
    while (i < text.size() && text.at(i) >= u'0' && text.at(i) <= u'9') {
        const quint64 digit = text.at(i).unicode() - u'0';
        if (!overflow) {
            if (magnitude > (limit - digit) / 10)
                overflow = true;
            else
                magnitude = magnitude * 10 + digit;
        }
        ++i;
    }
    if (overflow)
        return negative ? std::numeric_limits<qint64>::min() : std::numeric_limits<qint64>::max();
    if (negative)
        return magnitude == quint64(std::numeric_limits<qint64>::max()) + 1
                   ? std::numeric_limits<qint64>::min()
                   : -qint64(magnitude);
    return qint64(magnitude);
}

inline int leadingIntOf(const QString &text)
{
    const qint64 v = leadingInt64Of(text);
    if (v > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (v < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return int(v);
}

} // namespace coreutils_p
