#include "chartmodel/drawn/ChartCommentData.h"

#include <algorithm>
#include "chartmodel/drawn/ChartPlacementList.h"
#include "core/Log.h"
#include "chartmodel/records/ArchivedColor.h"
#include "core/SettingInfo.h"

namespace {
const QString kFontSize = QStringLiteral("fontSizeKey");
const QString kDisplayMethod = QStringLiteral("displayMethodKey");
const QString kStrComment = QStringLiteral("strCommentKey");
const QString kColor = QStringLiteral("colorKey");
const QString kCheck = QStringLiteral("checkKey");
const QString kDate = QStringLiteral("dateKey");
const QString kCode = QStringLiteral("codeKey");
const QString kIndex = QStringLiteral("indexKey");

ChartPlacementList<ChartCommentData> &commentList()
{
    static ChartPlacementList<ChartCommentData> list(kCommentUpdatedNotification);
    return list;
}

ArchivedObjectList storedComments()
{
    SettingInfo *store = SettingInfo::getSettingInfo();
    return store ? store->getCommentData() : std::nullopt;
}

void logRepair(const ChartCommentData &comment, const QString &what)
{
    writeLog(
        QStringLiteral("Comment list: "),
        QStringLiteral("the comment of %1 (%2): %3").arg(comment.code.value_or(QString())).arg(comment.index).arg(what),
        true);
}
} // namespace

ChartCommentData::List ChartCommentData::fromStored(const ArchivedObjectList &objects)
{
    List list;
    if (!objects)
        return list;
    for (const auto &object : *objects) {
        auto comment = std::dynamic_pointer_cast<ChartCommentData>(object);
        if (!comment)
            continue;
        if (comment->strComment && comment->strComment->size() > kMaxCommentLength) {
            logRepair(*comment, QStringLiteral("text cut to %1 characters").arg(kMaxCommentLength));
            comment->strComment = comment->strComment->left(kMaxCommentLength);
        }
        const qint32 size = std::clamp(comment->fontSize, qint32(kMinCommentFontSize), qint32(kMaxCommentFontSize));
        if (size != comment->fontSize) {
            logRepair(*comment, QStringLiteral("point size %1 becomes %2").arg(comment->fontSize).arg(size));
            comment->fontSize = size;
        }
        const qint32 method = std::clamp(comment->displayMethod, qint32(0), qint32(kLastDisplayMethod));
        if (method != comment->displayMethod) {
            logRepair(*comment, QStringLiteral("display method %1 becomes %2").arg(comment->displayMethod).arg(method));
            comment->displayMethod = method;
        }
        list.append(comment);
    }
    return list;
}

ChartCommentData::List ChartCommentData::getDataComments()
{
    return commentList().get([] { return ArchivedObjectList(); },
                             [] {
                                 const ArchivedObjectList stored = storedComments();
                                 return stored ? fromStored(stored) : List();
                             });
}

void ChartCommentData::save()
{
    if (SettingInfo *store = SettingInfo::getSettingInfo())
        store->saveCommentData(commentList().forStore());
}

void ChartCommentData::setDataComments(const List &comments)
{
    commentList().set(comments);
}

void ChartCommentData::resetForTesting()
{
    commentList().reset();
}

std::shared_ptr<ChartCommentData> ChartCommentData::init()
{
    auto c = std::make_shared<ChartCommentData>();
    c->check = true;
    c->fontSize = 8;
    c->displayMethod = 0;
    c->index = 0;
    c->strComment = QString(QLatin1String(""));
    c->color = QColor(0, 0, 0);
    return c;
}

void ChartCommentData::encodeWithCoder(platform::KeyedArchiver &coder) const
{
    coder.encodeInt32(fontSize, kFontSize);
    coder.encodeInt32(displayMethod, kDisplayMethod);
    coder.encodeString(strComment, kStrComment);
    if (color && color->isValid()) {
        const ArchivedColor object(*color);
        coder.encodeObject(&object, kColor);
    }
    coder.encodeBool(check, kCheck);
    coder.encodeDate(date, kDate);
    coder.encodeString(code, kCode);
    coder.encodeInt32(index, kIndex);
}

void ChartCommentData::initWithCoder(const platform::KeyedUnarchiver &coder)
{
    fontSize = coder.decodeInt32ForKey(kFontSize);
    displayMethod = coder.decodeInt32ForKey(kDisplayMethod);
    strComment = coder.decodeStringForKey(kStrComment);
    if (const auto object = coder.decodeObjectForKey<ArchivedColor>(kColor))
        color = object->color();
    else
        color.reset();
    check = coder.decodeBoolForKey(kCheck);
    date = coder.decodeDateForKey(kDate);
    code = coder.decodeStringForKey(kCode);
    index = coder.decodeInt32ForKey(kIndex);
}
