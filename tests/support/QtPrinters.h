#pragma once
// How the tests print Qt's values in a failed expectation: as the text or
// value a person reads, not as the bytes of the object (without these a
// QString prints as a list of "2-byte object <43-00>"). Included in every
// test program's sources by the build (the compiler's -include), so that
// every expectation finds them.
#include <QByteArray>
#include <QChar>
#include <QColor>
#include <QDate>
#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QTime>
#include <QUrl>
#include <ostream>

inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const QChar &c, std::ostream *os)
{
    *os << '\'' << QString(c).toStdString() << '\'';
}
inline void PrintTo(const QByteArray &b, std::ostream *os)
{
    *os << "QByteArray(\"" << b.toStdString() << "\")";
}
inline void PrintTo(const QDate &d, std::ostream *os)
{
    *os << (d.isValid() ? d.toString(Qt::ISODate).toStdString() : std::string("(invalid date)"));
}
inline void PrintTo(const QTime &t, std::ostream *os)
{
    *os << (t.isValid() ? t.toString(Qt::ISODateWithMs).toStdString() : std::string("(invalid time)"));
}
inline void PrintTo(const QDateTime &d, std::ostream *os)
{
    *os << (d.isValid() ? d.toString(Qt::ISODateWithMs).toStdString() : std::string("(invalid date-time)"));
}
inline void PrintTo(const QUrl &u, std::ostream *os)
{
    *os << u.toString().toStdString();
}
inline void PrintTo(const QColor &c, std::ostream *os)
{
    *os << c.name(QColor::HexArgb).toStdString();
}
inline void PrintTo(const QPoint &p, std::ostream *os)
{
    *os << '(' << p.x() << ", " << p.y() << ')';
}
inline void PrintTo(const QSize &s, std::ostream *os)
{
    *os << s.width() << 'x' << s.height();
}
inline void PrintTo(const QRect &r, std::ostream *os)
{
    *os << r.width() << 'x' << r.height() << '+' << r.x() << '+' << r.y();
}
inline void PrintTo(const QJsonObject &o, std::ostream *os)
{
    *os << QJsonDocument(o).toJson(QJsonDocument::Compact).toStdString();
}
inline void PrintTo(const QJsonValue &v, std::ostream *os)
{
    if (v.isObject())
        PrintTo(v.toObject(), os);
    else if (v.isString())
        PrintTo(v.toString(), os);
    else
        *os << QJsonDocument(QJsonObject{{QStringLiteral("v"), v}}).toJson(QJsonDocument::Compact).toStdString();
}
