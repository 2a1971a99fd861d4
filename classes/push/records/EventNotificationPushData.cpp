/*
 * Reads an event line into texts and lists, and rearranges those lists into an
 * automatic-settlement setting on request. usableTexts() filters each array while reading, so
 * autoSettlementSetting() can take the first element of a list without checking its content again.
 */
#include "push/records/EventNotificationPushData.h"
#include "WebService/dto/JsonFields.h"

namespace {

QStringList usableTexts(const QJsonObject &line, const char *key)
{
    QStringList result;
    for (const QJsonValue &element : JsonFields::array(line, QLatin1String(key))) {
        const OptionalText text = JsonFields::textOf(element);
        // Skipped elements leave no gap: ["null", "", "7"] becomes ["7"], so an index in the
        // result need not be the index in the array.
        if (text && !text->isEmpty() && *text != u"null")
            result.append(*text);
    }
    return result;
}

QString firstOf(const QStringList &list)
{
    return list.isEmpty() ? QStringLiteral("") : list.first();
}

} // namespace

EventNotificationPushData EventNotificationPushData::initWithData(const QJsonObject &line)
{
    EventNotificationPushData event;
    event.PushData::initWithData(line);
    event._type = JsonFields::text(line, QStringLiteral("type"));
    event._status = JsonFields::text(line, QStringLiteral("status"));
    event._registrationDateTime = JsonFields::text(line, QStringLiteral("registrationDateTime"));
    event._target = usableTexts(line, "target");
    event._targetSub = usableTexts(line, "targetSub");
    event._targetSub2 = usableTexts(line, "targetSub2");
    event._targetSub3 = usableTexts(line, "targetSub3");
    event._targetSub4 = usableTexts(line, "targetSub4");
    event._targetSub5 = usableTexts(line, "targetSub5");
    event._targetSub6 = usableTexts(line, "targetSub6");
    event._targetSub7 = usableTexts(line, "targetSub7");
    event._targetSub8 = usableTexts(line, "targetSub8");
    event._targetSub9 = usableTexts(line, "targetSub9");
    return event;
}

// Does not look at _type; the caller picks the events this applies to. _status is passed on as it
// arrived, possibly without value.
AutoSettlementSettingSearchDto EventNotificationPushData::autoSettlementSetting() const
{
    const QString dateTime = firstOf(_targetSub5);
    // mid() stops at the end of the text, so a short text gives what it has.
    const QString date = dateTime.mid(0, 10);
    // Skips the separator at index 10. A text of 13 characters gives a full date and two
    // characters of time.
    const QString time = dateTime.mid(11, 5);
    return AutoSettlementSettingSearchDto::initWithFlg(
        _status, _targetSub2.isEmpty() ? QStringLiteral("1") : _targetSub2.first(), firstOf(_targetSub3),
        firstOf(_target), firstOf(_targetSub), firstOf(_targetSub4), date, time, firstOf(_targetSub6),
        firstOf(_targetSub7), firstOf(_targetSub8), firstOf(_targetSub9));
}
