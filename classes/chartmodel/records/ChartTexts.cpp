/*
 * Builds display texts: one function fills the placeholders of a format in a single pass from left
 * to right, the other writes a number with a fixed count of decimals. Neither keeps any state
 * between calls.
 */
#include "chartmodel/records/ChartTexts.h"

#include <cmath>

namespace charttexts {

// Inserted arguments are not scanned again, so a percent sign inside one stays plain text.
// Numbered forms do not move the counter of the plain ones: "%2$@ %@" with a and b gives "b a".
QString substituteTextArguments(const QString &format, const QStringList &arguments)
{
    QString out;
    out.reserve(format.size() + 32);
    qsizetype next = 0;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
        if (c != u'%' || i + 1 >= format.size()) {
            out.append(c);
            continue;
        }
        const QChar n = format.at(i + 1);
        if (n == u'%') {
            out.append(u'%');
            ++i;
            continue;
        }
        if (n == u'@') {
            if (next < arguments.size()) {
                out.append(arguments.at(next++));
                ++i;
            } else {
                out.append(c);
            }
            continue;
        }
        // "%n$@": the n-th argument.
        qsizetype j = i + 1;
        int position = 0;
        // Stopping once position reaches 1000 keeps a long run of digits from overflowing the int;
        // it can't pass 9999.
        while (j < format.size() && format.at(j).isDigit() && position < 1000) {
            position = position * 10 + format.at(j).digitValue();
            ++j;
        }
        if (j > i + 1 && j + 1 < format.size() && format.at(j) == u'$' && format.at(j + 1) == u'@' && position >= 1
            && position <= arguments.size()) {
            out.append(arguments.at(position - 1));
            i = j + 1;
            continue;
        }
        // Only the percent sign is copied here; the loop takes the characters after it as ordinary
        // text, so "%d" comes out whole.
        out.append(c);
    }
    return out;
}

QString fixed(double value, int digits)
{
    // A negative digit count is taken as 0, so fixed(3.2, -1) gives "3".
    const int places = std::max(0, digits);
    return QString::number(std::isnan(value) ? 0.0 : value, 'f', places);
}

} // namespace charttexts
