#include "chartmodel/drawn/ChartCommentData.h"

#include "chartmodel/drawn/ChartPlacementList.h"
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
} // namespace

ChartCommentData::List ChartCommentData::getDataComments()
{
    return commentList().get(storedComments, [] { return List(); });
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
