/*
 * Builds, copies, saves and restores the settings of one chart, and maps technical slot numbers to
 * their codes. The field lists CVN_CHART_SETTINGS_* drive the work: an operation defines a macro
 * for one row, runs it over the list and undefines it, so a new row reaches the copy, the
 * defaults, the writer and the reader together. marginRight and the two share lists are in no list
 * and are handled by hand. Restoring reads plain values, texts and shares first, then reads each
 * record, fills it if its row asks for that, and brings it into range.
 */
#include "chartmodel/settings/ChartSettings.h"

#include <QVariantList>
#include <QVariantMap>
#include "appearance/ColorDataBases.h"

namespace {

// Keys of the fields that are in none of the lists. Writer and reader share them; with a changed
// text, values saved under the old key would no longer be found.
const QString kPercentArray = QStringLiteral("percentArrayKey");
const QString kPercentArray2 = QStringLiteral("percentArray2Key");
const QString kMarginRight = QStringLiteral("marginRightKey");

// A record's own defaults (init() where the class has one, else the values
// after creation).
template <class T>
std::shared_ptr<T> plainRecord()
{
    // Decided at compile time, so a class without init() still compiles: the branch not taken is
    // never instantiated.
    if constexpr (requires { T::init(); })
        return T::init();
    else
        return std::make_shared<T>();
}

// Both functions must exist in T, whichever background is asked for, so a class can be marked
// Theme in the record list only if it has the two.
template <class T>
std::shared_ptr<T> themeRecord(bool white)
{
    return white ? T::initWithDefaultWhite() : T::initWithDefaultBlack();
}

// copy() returns the base type and the cast back is unchecked: it relies on copy() of a T giving a
// T. An empty field stays empty in the copy.
template <class T>
std::shared_ptr<T> recordCopy(const std::shared_ptr<T> &record)
{
    return record ? std::static_pointer_cast<T>(record->copy()) : nullptr;
}

// A record read from an archive or a template holds whatever the file holds:
// its numbers are brought into the ranges the indicator settings window
// allows before a chart computes with them (a damaged file may hold a period
// of 2^31 - 1 or a line style of 40).
template <class T>
std::shared_ptr<T> inRange(std::shared_ptr<T> record)
{
    // A class without a matching layout().bringIntoRange() compiles too, and its record passes
    // through unchanged. Changing that function's name or parameter would therefore switch the
    // range step off without a compile error.
    if constexpr (requires(T & r) { T::layout().bringIntoRange(r); })
        if (record)
            T::layout().bringIntoRange(*record);
    return record;
}

// An empty object value: the key is there and holds no object.
void encodeEmpty(platform::KeyedArchiver &coder, const QString &key)
{
    coder.encodeVariant(QVariantMap(), key);
}

void encodeRecord(platform::KeyedArchiver &coder, const platform::ArchivedObject *record, const QString &key)
{
    if (record)
        coder.encodeObject(record, key);
    else
        encodeEmpty(coder, key);
}

void encodeText(platform::KeyedArchiver &coder, const OptionalText &text, const QString &key)
{
    if (text)
        coder.encodeString(text, key);
    else
        encodeEmpty(coder, key);
}

// Unset shares and an empty list stay apart: unset is written as an empty object, which
// decodeShares turns back into unset because it is not a list, while an empty list is written as a
// list with no items.
void encodeShares(platform::KeyedArchiver &coder, const ChartSettings::Shares &shares, const QString &key)
{
    if (!shares) {
        encodeEmpty(coder, key);
        return;
    }
    QVariantList list;
    for (double share : *shares)
        list.append(share);
    coder.encodeVariant(list, key);
}

ChartSettings::Shares decodeShares(const platform::KeyedUnarchiver &coder, const QString &key)
{
    const QVariant value = coder.decodeVariantForKey(key);
    if (value.typeId() != QMetaType::QVariantList)
        return std::nullopt;
    QList<double> shares;
    for (const QVariant &item : value.toList()) {
        bool ok = false;
        const double share = item.toDouble(&ok);
        if (ok && item.typeId() != QMetaType::Bool && item.typeId() != QMetaType::QString)
            shares.append(share);
    }
    return shares;
}

// Used for both writing and reading, so the two agree: "RsiKey" with slot 1 gives "RsiKey", with
// slot 2 "RsiKey2".
QString slotKey(const char *base, int slot)
{
    const QString key = QString::fromLatin1(base);
    return slot == 1 ? key : key + QString::number(slot);
}

} // namespace

// Written out because copying the record pointers would leave both objects sharing their records,
// and an edit in one chart would show in the other. A field added outside the lists has to be
// added here as well, or the copy keeps its initial value.
ChartSettings::ChartSettings(const ChartSettings &other)
    : platform::ArchivedObject(other)
{
#define CVN_COPY_PLAIN(field, key, def) field = other.field;
    CVN_CHART_SETTINGS_FLAGS(CVN_COPY_PLAIN)
    CVN_CHART_SETTINGS_INTS(CVN_COPY_PLAIN)
#undef CVN_COPY_PLAIN
    marginRight = other.marginRight;
#define CVN_COPY_TEXT(prop, Setter, key) m_##prop.set(other.m_##prop.get());
    CVN_CHART_SETTINGS_TEXTS(CVN_COPY_TEXT)
#undef CVN_COPY_TEXT
    m_percentArray.set(other.m_percentArray.get());
    m_percentArray2.set(other.m_percentArray2.get());
#define CVN_COPY_RECORD(prop, Setter, Class, key, made, fresh) m_##prop.set(recordCopy(other.m_##prop.get()));
    CVN_CHART_SETTINGS_RECORDS(CVN_COPY_RECORD)
#undef CVN_COPY_RECORD
#define CVN_COPY_TECH(prop, Setter, Class, key, all) \
    for (int i = 0; i < kTechSlotCount; ++i)         \
        m_##prop[size_t(i)].set(recordCopy(other.m_##prop[size_t(i)].get()));
    CVN_CHART_SETTINGS_TECH(CVN_COPY_TECH)
#undef CVN_COPY_TECH
}

// Runs first in initDefault(), whose record step fills only fields that are still empty, so the
// four records set here are kept.
void ChartSettings::initObjects()
{
    marginRight = 64.0;
    setPriceAxisScaleSettings(plainRecord<ChartSettingsPriceAxisScale>());
    setDisplayDlgSettings(plainRecord<ChartSettingDisplayDlg>());
    setTrendLineToolDlgSettings(plainRecord<SettingTrendLineToolBarView>());
    setTrendLineToolBarViewSettings(plainRecord<SettingTrendLineToolBarView>());
}

// The background changes only what themeRecord() makes; plain records, flags, numbers and texts
// are the same in both sets.
std::shared_ptr<ChartSettings> ChartSettings::initDefault(bool white)
{
    auto s = std::make_shared<ChartSettings>();
    s->initObjects();
// The "made" column is pasted onto CVN_MADE_ to pick the maker: Theme for generalSettings gives
// themeRecord<ChartSettingsGeneral>(white), None for lastTrendLineSelected gives an empty pointer.
// A new word in that column needs a macro of that name here.
#define CVN_MADE_Theme(Class) themeRecord<Class>(white)
#define CVN_MADE_Plain(Class) plainRecord<Class>()
#define CVN_MADE_None(Class) std::shared_ptr<Class>()
#define CVN_DEFAULT_RECORD(prop, Setter, Class, key, made, fresh) \
    if (!s->m_##prop.get())                                       \
        s->m_##prop.set(CVN_MADE_##made(Class));
    CVN_CHART_SETTINGS_RECORDS(CVN_DEFAULT_RECORD)
#undef CVN_DEFAULT_RECORD
#undef CVN_MADE_Theme
#undef CVN_MADE_Plain
#undef CVN_MADE_None
#define CVN_DEFAULT_TECH(prop, Setter, Class, key, all) \
    for (int i = 0; i < kTechSlotCount; ++i)            \
        s->m_##prop[size_t(i)].set(themeRecord<Class>(white));
    CVN_CHART_SETTINGS_TECH(CVN_DEFAULT_TECH)
#undef CVN_DEFAULT_TECH
#define CVN_DEFAULT_PLAIN(field, key, def) s->field = def;
    CVN_CHART_SETTINGS_FLAGS(CVN_DEFAULT_PLAIN)
    CVN_CHART_SETTINGS_INTS(CVN_DEFAULT_PLAIN)
#undef CVN_DEFAULT_PLAIN
    s->setAshi(QStringLiteral("5"));
    s->setCode(QStringLiteral("2001"));
    s->marginRight = 64.0;
    return s;
}

std::shared_ptr<ChartSettings> ChartSettings::initDefautValueWithBlackBG()
{
    return initDefault(false);
}

std::shared_ptr<ChartSettings> ChartSettings::initDefautValueWithWhiteBG()
{
    return initDefault(true);
}

// Every key is written, also for empty fields, so a reader can tell a field saved empty from a key
// that was never written.
void ChartSettings::encodeWithCoder(platform::KeyedArchiver &coder) const
{
#define CVN_ENCODE_FLAG(field, key, def) coder.encodeBool(field, QStringLiteral(key));
#define CVN_ENCODE_INT(field, key, def) coder.encodeInt32(field, QStringLiteral(key));
    CVN_CHART_SETTINGS_FLAGS(CVN_ENCODE_FLAG)
    CVN_CHART_SETTINGS_INTS(CVN_ENCODE_INT)
#undef CVN_ENCODE_FLAG
#undef CVN_ENCODE_INT
#define CVN_ENCODE_RECORD(prop, Setter, Class, key, made, fresh) \
    encodeRecord(coder, m_##prop.get().get(), QStringLiteral(key));
    CVN_CHART_SETTINGS_RECORDS(CVN_ENCODE_RECORD)
#undef CVN_ENCODE_RECORD
#define CVN_ENCODE_TECH(prop, Setter, Class, key, all) \
    for (int slot = 1; slot <= kTechSlotCount; ++slot) \
        encodeRecord(coder, m_##prop[size_t(slot - 1)].get().get(), slotKey(key, slot));
    CVN_CHART_SETTINGS_TECH(CVN_ENCODE_TECH)
#undef CVN_ENCODE_TECH
#define CVN_ENCODE_TEXT(prop, Setter, key) encodeText(coder, m_##prop.get(), QStringLiteral(key));
    CVN_CHART_SETTINGS_TEXTS(CVN_ENCODE_TEXT)
#undef CVN_ENCODE_TEXT
    encodeShares(coder, m_percentArray.get(), kPercentArray);
    encodeShares(coder, m_percentArray2.get(), kPercentArray2);
    coder.encodeDouble(marginRight, kMarginRight);
}

void ChartSettings::initWithCoder(const platform::KeyedUnarchiver &coder)
{
    // Records made during the read may take default colours from the table.
    ColorDataBases::loadColorDatabasesWithThemeName(QStringLiteral("blue"));

// The default column is not used in reading: without "unitCountKey" the bar count becomes 0, not
// the 100 of the default sets.
#define CVN_DECODE_FLAG(field, key, def) field = coder.decodeBoolForKey(QStringLiteral(key));
#define CVN_DECODE_INT(field, key, def) field = coder.decodeInt32ForKey(QStringLiteral(key));
    CVN_CHART_SETTINGS_FLAGS(CVN_DECODE_FLAG)
    CVN_CHART_SETTINGS_INTS(CVN_DECODE_INT)
#undef CVN_DECODE_FLAG
#undef CVN_DECODE_INT
    marginRight = coder.decodeDoubleForKey(kMarginRight);
#define CVN_DECODE_TEXT(prop, Setter, key) m_##prop.set(coder.decodeStringForKey(QStringLiteral(key)));
    CVN_CHART_SETTINGS_TEXTS(CVN_DECODE_TEXT)
#undef CVN_DECODE_TEXT
    m_percentArray.set(decodeShares(coder, kPercentArray));
    m_percentArray2.set(decodeShares(coder, kPercentArray2));

#define CVN_FRESH_Never(keyText) false
#define CVN_FRESH_Always(keyText) true
// Matters for displaySettings: saved empty, its key is present and the field stays empty; in an
// archive without the key it gets a plain record.
#define CVN_FRESH_WhenAbsent(keyText) !coder.containsValueForKey(keyText)
// The braces give each row its own keyText and record, so the names can repeat. The range step
// comes last and so covers fresh records too; an empty one passes through it.
#define CVN_DECODE_RECORD(prop, Setter, Class, key, made, fresh) \
    {                                                            \
        const QString keyText = QStringLiteral(key);             \
        auto record = coder.decodeObjectForKey<Class>(keyText);  \
        if (!record && CVN_FRESH_##fresh(keyText))               \
            record = plainRecord<Class>();                       \
        m_##prop.set(inRange(std::move(record)));                \
    }
    CVN_CHART_SETTINGS_RECORDS(CVN_DECODE_RECORD)
#undef CVN_DECODE_RECORD
#undef CVN_FRESH_Never
#undef CVN_FRESH_Always
#undef CVN_FRESH_WhenAbsent
#define CVN_DECODE_TECH(prop, Setter, Class, key, all)                     \
    for (int slot = 1; slot <= kTechSlotCount; ++slot) {                   \
        auto record = coder.decodeObjectForKey<Class>(slotKey(key, slot)); \
        if (!record && (slot >= 3 || all))                                 \
            record = plainRecord<Class>();                                 \
        m_##prop[size_t(slot - 1)].set(inRange(std::move(record)));        \
    }
    CVN_CHART_SETTINGS_TECH(CVN_DECODE_TECH)
#undef CVN_DECODE_TECH
}

qint32 ChartSettings::techTypeForSlot(int slot) const
{
    // Position is slot - 1, so slot 3 reads types[2], techType3. This table and the one in
    // setTechTypeForSlot() must have kTechSlotCount entries in slot order, since the bounds check
    // uses that constant and not the table's size.
    const qint32 types[] = {techType1, techType2, techType3, techType4, techType5, techType6, techType7, techType8};
    return slot >= 1 && slot <= kTechSlotCount ? types[slot - 1] : 0;
}

// The table holds addresses, so the write reaches the member itself. Other slots are ignored, and
// the value is stored without comparing it with the TechType codes.
void ChartSettings::setTechTypeForSlot(int slot, qint32 value)
{
    qint32 *types[] = {&techType1, &techType2, &techType3, &techType4, &techType5, &techType6, &techType7, &techType8};
    if (slot >= 1 && slot <= kTechSlotCount)
        *types[slot - 1] = value;
}

// Slots need not be filled without gaps: codes 2 in slot 1 and 128 in slot 3 with the rest 0 give
// 2. Hiding all panes gives 0 but leaves the codes in place, so clearing the flag brings the same
// count back.
int ChartSettings::shownTechnicalPaneCount() const
{
    if (isHiddenAllTechnicalChart)
        return 0;
    int count = 0;
    for (int slot = 1; slot <= kTechSlotCount; ++slot)
        if (techTypeForSlot(slot) != TechNone)
            ++count;
    return count;
}
