/*
 * Stores the menu switches, the font sizes and the tags of the chart and history window menus. The
 * switches and sizes are written from the object's own fields, but the tags come from a source
 * function installed for the whole process and guarded by a mutex. Reading puts the stored tags
 * into the object's two lists, so those lists show what was saved, not what the source would give
 * now.
 */
#include "core/settings/MenuSetting.h"

#include <QMutex>
#include <QVariantList>

namespace {
const QString kShowToolbar = QStringLiteral("SETTING_MENU_ISSHOW_TOOLBAR");
const QString kShowNewsMarquee = QStringLiteral("SETTING_MENU_ISSHOW_NEWSMARQUEE");
const QString kShowTooltip = QStringLiteral("SETTING_MENU_ISSHOW_TOOLTIP");
const QString kHideMarginStatusBar = QStringLiteral("SETTING_MENU_ISHIDE_MARGIN_STATUS_BAR");
const QString kMagnetEnabled = QStringLiteral("SETTING_MENU_ISMAGNETENABLED");
const QString kZooming = QStringLiteral("SETTING_MENU_ISZOOMING");
const QString kFontSize = QStringLiteral("SETTING_MENU_FONTSIZE");
const QString kLastFontSize = QStringLiteral("SETTING_MENU_LAST_FONTSIZE");
const QString kChartTags = QStringLiteral("SETTING_MENU_ARRAY_CHART_TAG");
const QString kHistoryTags = QStringLiteral("SETTING_MENU_ARRAY_HISTORY_TAG");

QMutex &sourceLock()
{
    static QMutex lock;
    return lock;
}

MenuSetting::WindowMenuTagSource &source()
{
    static MenuSetting::WindowMenuTagSource s;
    return s;
}

QVariantList toVariantList(const QList<qint64> &tags)
{
    QVariantList out;
    // Each tag is wrapped as a 64-bit integer, one of the types decodeTags accepts as a number.
    for (qint64 tag : tags) out.append(QVariant::fromValue(tag));
    return out;
}

// The stored list of numbers; nullopt when the key holds no list. Elements
// that are not numbers read as 0.
std::optional<QList<qint64>> decodeTags(const platform::KeyedUnarchiver &coder, const QString &key)
{
    const QVariant stored = coder.decodeVariantForKey(key);
    // Tells "nothing stored" apart from an empty list, which comes back as a list with no
    // elements.
    if (stored.typeId() != QMetaType::QVariantList) return std::nullopt;
    QList<qint64> out;
    for (const QVariant &v : stored.toList()) {
        const int type = v.typeId();
        const bool number = type == QMetaType::LongLong || type == QMetaType::Int || type == QMetaType::Double
                            || type == QMetaType::UInt || type == QMetaType::ULongLong;
        // A non-number still takes its position, so later tags do not shift: 3, "7", 5 reads as 3,
        // 0, 5. The type test comes first because toLongLong would turn the text "7" into 7.
        out.append(number ? v.toLongLong() : 0);
    }
    return out;
}
} // namespace

void MenuSetting::setWindowMenuTagSource(WindowMenuTagSource s)
{
    QMutexLocker locker(&sourceLock());
    source() = std::move(s);
}

std::shared_ptr<MenuSetting> MenuSetting::initWithDefault()
{
    auto s = std::make_shared<MenuSetting>();
    s->isShowToolbar = true;
    s->isShowNewsMarquee = true;
    s->isShowTooltip = true;
    s->fontSize = 1;
    s->lastFontSize = 1;
    // Six zeros, one list per menu; the switches not set in this method keep their initial values.
    s->arrChartTag = QList<qint64>(6, 0);
    s->arrHistoryTag = QList<qint64>(6, 0);
    return s;
}

void MenuSetting::encodeWithCoder(platform::KeyedArchiver &coder) const
{
    coder.encodeBool(isShowToolbar, kShowToolbar);
    coder.encodeBool(isShowNewsMarquee, kShowNewsMarquee);
    coder.encodeBool(isShowTooltip, kShowTooltip);
    coder.encodeBool(isHideMarginStatusBar, kHideMarginStatusBar);
    coder.encodeBool(isMagnetEnabled, kMagnetEnabled);
    coder.encodeBool(isZooming, kZooming);
    coder.encodeInt32(fontSize, kFontSize);
    coder.encodeInt32(lastFontSize, kLastFontSize);

    WindowMenuTagSource s;
    {
        QMutexLocker locker(&sourceLock());
        // Only the copy is made under the lock. The source runs after its release, so it may call
        // setWindowMenuTagSource itself without deadlock.
        s = source();
    }
    // Testing s first matters, as calling an empty std::function throws. With no source, or one
    // that returns nullopt, neither tag key is written; arrChartTag and arrHistoryTag are not used
    // in their place.
    if (const auto tags = s ? s() : std::nullopt) {
        coder.encodeVariant(toVariantList(tags->chartTags), kChartTags);
        coder.encodeVariant(toVariantList(tags->historyTags), kHistoryTags);
    }
}

void MenuSetting::initWithCoder(const platform::KeyedUnarchiver &coder)
{
    isShowToolbar = coder.decodeBoolForKey(kShowToolbar);
    isShowNewsMarquee = coder.decodeBoolForKey(kShowNewsMarquee);
    isShowTooltip = coder.decodeBoolForKey(kShowTooltip);
    isHideMarginStatusBar = coder.decodeBoolForKey(kHideMarginStatusBar);
    isMagnetEnabled = coder.decodeBoolForKey(kMagnetEnabled);
    isZooming = coder.decodeBoolForKey(kZooming);
    fontSize = coder.decodeInt32ForKey(kFontSize);
    lastFontSize = coder.decodeInt32ForKey(kLastFontSize);
    // The two lists are decoded independently, so one can be nullopt while the other holds tags.
    arrChartTag = decodeTags(coder, kChartTags);
    arrHistoryTag = decodeTags(coder, kHistoryTags);
}
