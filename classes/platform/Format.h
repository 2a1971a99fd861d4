#pragma once
// printf-style formats as the program's texts use them: "%@" (a text or an
// object's description; an absent value prints "(null)"), "%d", "%i", "%ld",
// "%lld", "%lli", "%u", "%lu", "%x", "%X", "%f", "%.2f", "%.*f", "%e", "%g",
// "%s", "%c", "%%", flags "-+ 0#", widths, and positional forms such as "%1$@".
// Numbers are written in the C locale. One helper for the whole program.
#include <QList>
#include <QString>
#include <variant>
#include "platform/Types.h"

namespace platform {

class FormatArg
{
public:
    FormatArg(int v) : m_value(qint64(v)) {}
    FormatArg(long v) : m_value(qint64(v)) {}
    FormatArg(long long v) : m_value(qint64(v)) {}
    FormatArg(unsigned v) : m_value(quint64(v)) {}
    FormatArg(unsigned long v) : m_value(quint64(v)) {}
    FormatArg(unsigned long long v) : m_value(quint64(v)) {}
    FormatArg(double v) : m_value(v) {}
    FormatArg(float v) : m_value(double(v)) {}
    FormatArg(bool v) : m_value(qint64(v ? 1 : 0)) {}
    FormatArg(const QString &v) : m_value(v) {}
    FormatArg(const char *v) : m_value(QString::fromUtf8(v)) {}
    FormatArg(const OptionalText &v) : m_value(MaybeText{v}) {}

    struct MaybeText { OptionalText text; };
    using Value = std::variant<qint64, quint64, double, QString, MaybeText>;
    const Value &value() const { return m_value; }

private:
    Value m_value;
};

QString stringWithFormat(const QString &format, const QList<FormatArg> &args);

template <class... A>
QString format(const QString &fmt, A &&...args)
{
    return stringWithFormat(fmt, QList<FormatArg>{FormatArg(std::forward<A>(args))...});
}

} // namespace platform
