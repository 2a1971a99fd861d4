#include "WebService/dto/JsonFields.h"
#include "core/NumberText.h"
#include <QLocale>
#include <cmath>

namespace JsonFields {

OptionalText textOf(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Double: {
        const double v = value.toDouble();
        // Whole numbers that a double holds exactly are written as integers.
        if (std::isfinite(v) && v == std::trunc(v) && std::fabs(v) <= 9007199254740992.0)
            return QString::number(qint64(v));
        return QString::number(v, 'f', QLocale::FloatingPointShortest);
    }
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    default:
        return std::nullopt;
    }
}

OptionalText text(const QJsonObject &object, const QString &key)
{
    return textOf(object.value(key));
}

int integer(const QJsonObject &object, const QString &key)
{
    return leadingInt(text(object, key));
}

QString textOrEmpty(const QJsonObject &object, const QString &key)
{
    return text(object, key).value_or(QStringLiteral(""));
}

QJsonObject object(const QJsonObject &object, const QString &key)
{
    return object.value(key).toObject();
}

bool hasObject(const QJsonObject &object, const QString &key)
{
    return object.value(key).isObject();
}

QJsonArray array(const QJsonObject &object, const QString &key)
{
    return object.value(key).toArray();
}

std::optional<QJsonArray> optionalArray(const QJsonObject &object, const QString &key)
{
    const QJsonValue v = object.value(key);
    if (!v.isArray())
        return std::nullopt;
    return v.toArray();
}

QStringList texts(const QJsonObject &object, const QString &key)
{
    QStringList result;
    for (const QJsonValue &element : array(object, key)) {
        if (OptionalText t = textOf(element))
            result.append(*t);
    }
    return result;
}

} // namespace JsonFields
