// Small helpers shared by the local trading service: texts, numbers, the
// service clock and the wire form of the service's values (every leaf a text).
#pragma once

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QTimeZone>
#include <QUrl>

#include <cmath>
#include <optional>

namespace simutil {

// The clock a test has pinned with /sim/clock (none: the real one). The
// service runs on one thread.
inline std::optional<QDateTime> &pinnedClock()
{
    static std::optional<QDateTime> pinned;
    return pinned;
}

// The service keeps Tokyo time.
inline QDateTime serverNow()
{
    if (pinnedClock())
        return *pinnedClock();
    return QDateTime::currentDateTime().toTimeZone(QTimeZone("Asia/Tokyo"));
}

inline QString dotted(const QDateTime &t) { return t.toString(QStringLiteral("yyyy.MM.dd.HH.mm.ss")); }
inline QString dottedDate(const QDate &d) { return d.toString(QStringLiteral("yyyy.MM.dd")); }
inline QString nowText() { return dotted(serverNow()); }

// Digits of a dotted or plain date-time text, padded to 14 digits with the
// given tail ("000000" for a lower bound, "235959" for an upper one).
inline QString digits14(const QString &text, const QString &tail)
{
    QString d;
    for (QChar c : text)
        if (c.isDigit())
            d.append(c);
    if (d.size() >= 14)
        return d.left(14);
    if (d.size() < 8)
        return {};
    return d + tail.right(14 - d.size());
}

inline QString fixed(double v, int decimals) { return QString::number(v, 'f', decimals); }
inline QString num(qint64 v) { return QString::number(v); }

// Text of a JSON value as the service's records read it: strings as they
// are, numbers in decimal, anything else empty.
inline QString text(const QJsonValue &v)
{
    if (v.isString())
        return v.toString();
    if (v.isDouble()) {
        const double d = v.toDouble();
        if (d == std::floor(d) && std::fabs(d) < 9e15)
            return QString::number(qint64(d));
        return QString::number(d, 'g', 15);
    }
    if (v.isBool())
        return v.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    return {};
}

inline QString text(const QJsonObject &o, const char *key) { return text(o.value(QLatin1String(key))); }

// Leading integer of a text (blanks and a sign allowed); 0 when none.
inline qint64 toInt(const QString &t, bool *ok = nullptr)
{
    const QString s = t.trimmed();
    int i = 0;
    bool neg = false;
    if (i < s.size() && (s[i] == u'-' || s[i] == u'+'))
        neg = s[i++] == u'-';
    qint64 v = 0;
    int digits = 0;
    while (i < s.size() && s[i].isDigit() && digits < 18) {
        v = v * 10 + s[i++].digitValue();
        ++digits;
    }
    if (ok)
        *ok = digits > 0;
    return neg ? -v : v;
}

inline double toDouble(const QString &t, bool *ok = nullptr)
{
    bool good = false;
    const double v = t.trimmed().toDouble(&good);
    if (ok)
        *ok = good && std::isfinite(v);
    return good && std::isfinite(v) ? v : 0.0;
}

// Messages travel percent-encoded (blanks as "+"), as the client decodes them.
inline QString encodeMessage(const QString &m)
{
    QByteArray e = QUrl::toPercentEncoding(m, QByteArrayLiteral(" "));
    e.replace(' ', '+');
    return QString::fromLatin1(e);
}

inline QJsonArray textList(const QStringList &l)
{
    QJsonArray a;
    for (const QString &s : l)
        a.append(s);
    return a;
}

} // namespace simutil
