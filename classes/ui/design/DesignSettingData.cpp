/*
 * Keeps a fixed array of optional colours with their archive keys, their defaults and the one set
 * shared by the process. Positions 0 to 33 take defaults from the theme table by key, 34 to 40
 * from marginBarDefault(). The shared set is loaded or built on the first getDesignSettingData();
 * later it can be replaced, put back to defaults in place or dropped. A mutex guards the pointer
 * to it, not the colours inside. save() hands over a copy, so later edits to the shared set do not
 * reach it.
 */
#include "ui/design/DesignSettingData.h"

#include <QMutex>
#include <QMutexLocker>
#include "BuildConfig.h"
#include "platform/NotificationCenter.h"
#include "appearance/ColorDataBases.h"
#include "ui/theme/ImageSellBuyManager.h"
#include "appearance/UiSettingsHooks.h"

namespace {

// These are positions in CVN_DESIGN_COLORS and must follow any renumbering there. The loops from
// kMarginBasic to kMarginAbove200Text also rely on 34 to 39 being contiguous.
constexpr int kMarginBasic = 34;
constexpr int kMarginMinus = 35;
constexpr int kMarginZero = 36;
constexpr int kMarginPlus = 37;
constexpr int kMarginBelow200Text = 38;
constexpr int kMarginAbove200Text = 39;
constexpr int kMarginBelow200Bg = 40;

struct KeyRow
{
    const char *archiveKey;
    const char *defaultsKey;
};

// The row macro drops the index i, so an entry's place in the list decides its position here,
// while the accessors use i. The two agree only while the list is in index order without gaps.
constexpr KeyRow kKeys[DesignSettingData::kColorCount] = {
#define CVN_DESIGN_KEY_ROW(i, getter, setter, archiveKey, defaultsKey) {archiveKey, defaultsKey},
    CVN_DESIGN_COLORS(CVN_DESIGN_KEY_ROW)
#undef CVN_DESIGN_KEY_ROW
};

constexpr int kMaxColorCode = 0xFFFFFF;

QColor systemBlack() { return QColor::fromRgbF(0, 0, 0, 1); }
QColor systemYellow() { return QColor::fromRgbF(1, 1, 0, 1); }

// Whether the margin status bar shows zero and positive amounts in the
// theme's list colours rather than black.
bool marginBarUsesThemeColours()
{
    const bool white = UiSettings::themeType() != 0;
    // The second broker's build uses theme colours with every theme, the main broker's only when
    // themeType() is not 0; otherwise black is used.
    return BuildConfig::isSecondBrokerBuild || (BuildConfig::isMainBrokerBuild && white);
}

OptionalColor marginBarDefault(int index)
{
    switch (index) {
    case kMarginBasic:
    case kMarginBelow200Text:
    case kMarginAbove200Text:
        return systemBlack();
    case kMarginMinus:
        return ColorDataBases::colorNegativeNumber();
    case kMarginZero:
        return marginBarUsesThemeColours() ? ColorDataBases::colorZeroNumber() : OptionalColor(systemBlack());
    case kMarginPlus:
        return marginBarUsesThemeColours() ? ColorDataBases::colorPositiveNumber() : OptionalColor(systemBlack());
    case kMarginBelow200Bg:
        return systemYellow();
    default:
        return std::nullopt;
    }
}

// One archived colour. A missing key reads as code 0 (black), as older
// archives expect; a value that is no colour code keeps the default.
OptionalColor decodeColor(const platform::KeyedUnarchiver &coder, int index)
{
    const QString key = DesignSettingData::archiveKeyAt(index);
    if (!coder.containsValueForKey(key))
        return ColorCorvane::colorFromCodeValue(0);
    const QVariant value = coder.decodeVariantForKey(key);
    bool ok = false;
    const qint64 code = value.toLongLong(&ok);
    // toLongLong() would also convert a text such as "255", so the stored type is checked as well.
    const bool isInteger = value.typeId() == QMetaType::LongLong || value.typeId() == QMetaType::Int
                           || value.typeId() == QMetaType::ULongLong || value.typeId() == QMetaType::UInt;
    // Code 16777215 (0xFFFFFF) is the last one accepted; 16777216 gives the default colour.
    if (!isInteger || !ok || code < 0 || code > kMaxColorCode)
        return DesignSettingData::defaultColorAt(index);
    return ColorCorvane::colorFromCodeValue(int(code));
}

struct ProcessWide
{
    QMutex mutex;
    std::shared_ptr<DesignSettingData> set;
};

ProcessWide &processWide()
{
    static ProcessWide p;
    return p;
}

} // namespace

QString DesignSettingData::archiveKeyAt(int index)
{
    if (index < 0 || index >= kColorCount)
        return QString();
    return QString::fromLatin1(kKeys[index].archiveKey);
}

QString DesignSettingData::defaultsKeyAt(int index)
{
    if (index < 0 || index >= kColorCount)
        return QString();
    return QString::fromLatin1(kKeys[index].defaultsKey);
}

OptionalColor DesignSettingData::defaultColorAt(int index)
{
    if (index < 0 || index >= kColorCount)
        return std::nullopt;
    if (index >= kThemeColorCount)
        return marginBarDefault(index);
    const QMap<QString, QColor> defaults = ColorDataBases::designDatabaseDefault();
    const auto it = defaults.constFind(defaultsKeyAt(index));
    if (it == defaults.cend())
        return std::nullopt;
    return *it;
}

void DesignSettingData::setDefaults()
{
    const QMap<QString, QColor> defaults = ColorDataBases::designDatabaseDefault();
    for (int i = 0; i < kThemeColorCount; ++i) {
        const auto it = defaults.constFind(defaultsKeyAt(i));
        // A key the theme table lacks empties the colour instead of leaving its old value.
        m_colors[size_t(i)] = it == defaults.cend() ? OptionalColor() : OptionalColor(*it);
    }
    for (int i = kThemeColorCount; i < kColorCount; ++i)
        m_colors[size_t(i)] = marginBarDefault(i);
}

DesignSettingData::DesignSettingData() { setDefaults(); }

DesignSettingData::DesignSettingData(const DesignSettingData &other)
    : platform::ArchivedObject(other), m_colors(other.m_colors)
{
    fillMarginBarDefaultsWhereMissing();
}

void DesignSettingData::fillMarginBarDefaultsWhereMissing()
{
    // Only position 34 is tested: when it is empty, 34 to 39 are all filled, replacing whatever
    // the others held.
    if (!m_colors[kMarginBasic]) {
        for (int i = kMarginBasic; i <= kMarginAbove200Text; ++i)
            m_colors[size_t(i)] = marginBarDefault(i);
    }
    if (!m_colors[kMarginBelow200Bg])
        m_colors[kMarginBelow200Bg] = marginBarDefault(kMarginBelow200Bg);
}

std::shared_ptr<DesignSettingData> DesignSettingData::initAndLoadData()
{
    if (const auto stored = std::dynamic_pointer_cast<DesignSettingData>(UiSettings::getDesignSettingInfo()))
        return std::make_shared<DesignSettingData>(*stored);
    return std::make_shared<DesignSettingData>();
}

void DesignSettingData::encodeWithCoder(platform::KeyedArchiver &coder) const
{
    for (int i = 0; i < kColorCount; ++i)
        coder.encodeInteger(ColorCorvane::colorCodeValue(m_colors[size_t(i)]), archiveKeyAt(i));
}

void DesignSettingData::initWithCoder(const platform::KeyedUnarchiver &coder)
{
    for (int i = 0; i < kThemeColorCount; ++i)
        m_colors[size_t(i)] = decodeColor(coder, i);
    // Archives written before the margin status bar colours existed lack them.
    if (coder.containsValueForKey(archiveKeyAt(kMarginBasic))) {
        // With 34 present, a missing key among 35 to 39 reads as black through decodeColor(), not
        // as its margin-bar default.
        for (int i = kMarginBasic; i <= kMarginAbove200Text; ++i)
            m_colors[size_t(i)] = decodeColor(coder, i);
    } else {
        for (int i = kMarginBasic; i <= kMarginAbove200Text; ++i)
            m_colors[size_t(i)] = marginBarDefault(i);
    }
    // Position 40 has its own test, so an archive that has 34 to 39 but not 40 still gets the
    // yellow background.
    if (coder.containsValueForKey(archiveKeyAt(kMarginBelow200Bg)))
        m_colors[kMarginBelow200Bg] = decodeColor(coder, kMarginBelow200Bg);
    else
        m_colors[kMarginBelow200Bg] = marginBarDefault(kMarginBelow200Bg);
}

std::shared_ptr<DesignSettingData> DesignSettingData::getDesignSettingData()
{
    ProcessWide &p = processWide();
    QMutexLocker locker(&p.mutex);
    if (!p.set) {
        // Loading and badge colouring run under the lock, so two first callers cannot build two
        // sets. This QMutex is not recursive, so nothing called here may ask for the shared set
        // again.
        p.set = initAndLoadData();
        ImageSellBuyManager::applyColorForImageSellBuy(*p.set);
    }
    return p.set;
}

void DesignSettingData::setDesignSettingData(const std::shared_ptr<DesignSettingData> &set)
{
    ProcessWide &p = processWide();
    QMutexLocker locker(&p.mutex);
    p.set = set;
}

void DesignSettingData::reset() { setDesignSettingData(nullptr); }

void DesignSettingData::save()
{
    std::shared_ptr<DesignSettingData> current;
    {
        ProcessWide &p = processWide();
        QMutexLocker locker(&p.mutex);
        // Only the pointer is copied under the lock; the settings code runs after its release and
        // can therefore request the shared set without blocking.
        current = p.set;
    }
    if (!current)
        return;
    UiSettings::saveDesignSettingData(std::make_shared<DesignSettingData>(*current));
}

void DesignSettingData::sweepout()
{
    const auto set = getDesignSettingData();
    // Changes the existing object, so whoever holds the pointer sees the defaults too. No
    // notification is posted and nothing is stored.
    set->setDefaults();
    ImageSellBuyManager::applyColorForImageSellBuy(*set);
}

void DesignSettingData::installDesignSettingData(const DesignSettingData &set)
{
    const auto copy = std::make_shared<DesignSettingData>(set);
    // The order matters: observers read their colours again when notified, so the set is installed
    // and the badges are redrawn first.
    setDesignSettingData(copy);
    ImageSellBuyManager::applyColorForImageSellBuy(*copy);
    platform::NotificationCenter::defaultCenter().postNotificationName(NOTIFICATION_CHANGE_DESIGN_SETTING);
}
