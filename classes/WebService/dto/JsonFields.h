#pragma once
// Reading and writing the fields of the service's records.
//
// Every field of a record is a text. A missing key and a JSON null both give
// no value (std::nullopt), which is not the empty text. A JSON number becomes
// its text: a whole number without decimals ("110", not "110.0"), any other
// number in its shortest exact form in plain decimals ("110.5", "0.0001"); true and false become "1" and
// "0" (the service's flags are integer codes). Arrays and objects where a text
// is expected give no value.
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QStringList>
#include <optional>
#include <span>
#include "platform/Types.h"

namespace JsonFields {

OptionalText textOf(const QJsonValue &value);
OptionalText text(const QJsonObject &object, const QString &key);
// The key read as an integer; 0 when missing, null or not a number.
int integer(const QJsonObject &object, const QString &key);
// The key's text, or "" when the key is missing or null.
QString textOrEmpty(const QJsonObject &object, const QString &key);

// The key's object; an empty object when the key holds anything else.
QJsonObject object(const QJsonObject &object, const QString &key);
bool hasObject(const QJsonObject &object, const QString &key);
// The key's array; an empty array when the key holds anything else.
QJsonArray array(const QJsonObject &object, const QString &key);
// The key's array as it is; nothing when the key holds no array.
std::optional<QJsonArray> optionalArray(const QJsonObject &object, const QString &key);
// The elements of the key's array that have a text value, in order.
QStringList texts(const QJsonObject &object, const QString &key);

// One record per object element of the key's array, in order. A key that
// holds no array gives an empty list; elements that are not objects are left out.
template <class Record, class Build>
QList<Record> records(const QJsonObject &source, const QString &key, Build build)
{
    QList<Record> result;
    const QJsonArray elements = array(source, key);
    result.reserve(elements.size());
    for (const QJsonValue &element : elements) {
        if (element.isObject())
            result.append(build(element.toObject()));
    }
    return result;
}

template <class Record>
QList<Record> records(const QJsonObject &source, const QString &key)
{
    return records<Record>(source, key, [](const QJsonObject &o) { return Record::fromJson(o); });
}

// One text field of a record and its JSON key; records list their fields in
// tables of these so that reading, writing and copying never miss one.
template <class Record>
struct TextField
{
    OptionalText Record::*member;
    const char *key;
};

template <class Record, class Table>
void readFields(Record &record, const QJsonObject &source, const Table &fields)
{
    for (const auto &f : fields)
        record.*(f.member) = text(source, QLatin1String(f.key));
}

// A field as it goes out in a request: a field without value is sent as "".
inline QJsonValue wire(const OptionalText &field) { return QJsonValue(field.value_or(QString())); }

// The fields of a request record: every key present, a field without value
// written as "" (the service expects every key of the leg).
template <class Record, class Table>
void writeFields(QJsonObject &target, const Record &record, const Table &fields)
{
    for (const auto &f : fields)
        target.insert(QLatin1String(f.key), wire(record.*(f.member)));
}

template <class Record, class Table>
QJsonObject writeFields(const Record &record, const Table &fields)
{
    QJsonObject target;
    writeFields(target, record, fields);
    return target;
}

} // namespace JsonFields
