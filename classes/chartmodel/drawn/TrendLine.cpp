/*
 * Creates, copies, archives and filters the lines and Fibonacci figures a user draws on a chart.
 * initWithStart fills a new line from the user's trend line settings, while initWithCoder rebuilds
 * one from an archive and supplies fallbacks for entries that may be absent. The interval and
 * level flags are expanded from two macro lists, so copying, encoding, decoding and index lookup
 * stay in the same order. isShownOnChart then combines instrument, tick mode and interval flags.
 * Pixel positions and highlighting belong to the pane's current view and are neither copied nor
 * archived.
 */
#include "chartmodel/drawn/TrendLine.h"

#include "chartmodel/records/ArchivedColor.h"
#include "core/settings/OrderSettings.h"
#include "core/settings/TrendlineSetting.h"

namespace {

// Must stay above the key constants: objects in one source file are initialised from top to
// bottom, and key() reads this prefix while they are being built.
const QString kPrefix = QStringLiteral("corvane.trendline.");
QString key(const char *name)
{
    return kPrefix + QLatin1String(name);
}

// These names are the archive format. After a change, existing archives no longer match and their
// values are not found.
const QString kPStart = key("pStart");
const QString kPEnd = key("pEnd");
const QString kPExpan = key("pExpan");
const QString kIsSelected = key("isSelected");
const QString kColor = key("mColor");
const QString kCurrency = key("currency");
const QString kIsTick = key("isTick");
const QString kType = key("type");
const QString kLineWidth = key("fLineWidth");
const QString kLineStyle = key("lineStyle");
const QString kShowAllInterval = key("showAllInterval");
const QString kHorizontalPriceAxis = key("horizontalPriceAxis");
const QString kVerticalTimeAxis = key("verticalTimeAxis");
const QString kShowStartExtendLine = key("showStartExtendLine");
const QString kShowEndExtendLine = key("showEndExtendLine");
const QString kStartExtendLineStyle = key("startExtendLineStyle");
const QString kEndExtendLineStyle = key("endExtendLineStyle");
const QString kShowFiboLevelDefault = key("showFiboLevelDefault");
const QString kFiboLevelDisplay = key("fiboLevelDisplay");
const QString kFiboLevelDisplayPosition = key("fiboLevelDisplayPosition");

// Prefers the trend line part of the stored order settings and falls back to the built-in defaults
// when either the settings or that part is missing. The caller dereferences the result without a
// check.
std::shared_ptr<TrendlineSetting> trendlineDefaults()
{
    if (const auto settings = OrderSettings::getOrderSettings())
        if (auto setting = settings->trendlineSetting())
            return setting;
    return TrendlineSetting::initWithDefault();
}

} // namespace

TrendLine::TrendLine(const TrendLine &other)
    : platform::ArchivedObject(other)
{
    // Leaves out the pixel positions and doubleHighlight, so a copy starts with their initial
    // values.
    copyFrom(other);
}

TrendLine &TrendLine::operator=(const TrendLine &other)
{
    // Unlike a new copy, the target may hold pixel positions of its former points, so they are
    // cleared. The check also keeps a self-assignment from wiping them.
    if (this != &other) {
        copyFrom(other);
        pStartInPixel = pEndInPixel = pExpanInPixel = QPointF();
        doubleHighlight = false;
    }
    return *this;
}

// A new field has to be added here by hand, unless it belongs to the level or interval list. The
// interaction state (status, rotatedPoint and the old points) is copied too.
void TrendLine::copyFrom(const TrendLine &other)
{
    pStart = other.pStart;
    pEnd = other.pEnd;
    pExpan = other.pExpan;
    type = other.type;
    currency = other.currency;
    isTick = other.isTick;
    mColor = other.mColor;
    fLineWidth = other.fLineWidth;
    lineStyle = other.lineStyle;
    isSelected = other.isSelected;
    status = other.status;
    rotatedPoint = other.rotatedPoint;
    oldStart = other.oldStart;
    oldEnd = other.oldEnd;
    oldExpan = other.oldExpan;
    showStartExtendLine = other.showStartExtendLine;
    showEndExtendLine = other.showEndExtendLine;
    startExtendLineStyle = other.startExtendLineStyle;
    endExtendLineStyle = other.endExtendLineStyle;
    horizontalPriceAxis = other.horizontalPriceAxis;
    verticalTimeAxis = other.verticalTimeAxis;
    showFiboLevelDefault = other.showFiboLevelDefault;
// The variadic tail swallows the extra list arguments, so one macro serves the levels (field,
// level, default) and the intervals (field, minutes).
#define CVN_COPY_FLAG(field, ...) field = other.field;
    CVN_TRENDLINE_LEVELS(CVN_COPY_FLAG)
    CVN_TRENDLINE_INTERVALS(CVN_COPY_FLAG)
#undef CVN_COPY_FLAG
    fiboLevelDisplay = other.fiboLevelDisplay;
    fiboLevelDisplayPosition = other.fiboLevelDisplayPosition;
    showAllInterval = other.showAllInterval;
}

std::shared_ptr<TrendLine> TrendLine::initWithStart(const MyPointStruct &start, const OptionalColor &color,
                                                    qint32 lineType, const OptionalText &currency, qint32 isTick,
                                                    double lineWidth, qint32 lineStype, qint32 ashi)
{
    auto line = std::make_shared<TrendLine>();
    line->pStart = start;
    // The empty end point keeps isValid false until the user has placed it.
    line->pEnd = MyPointStruct::empty();
    line->pExpan = MyPointStruct::empty();
    line->isSelected = false;
    line->mColor = color;
    line->type = lineType;
    line->currency = currency;
    line->isTick = isTick != 0;
    line->fLineWidth = lineWidth;
    line->lineStyle = lineStype;

    // Holds the shared settings alive for as long as the reference d is used.
    const auto defaults = trendlineDefaults();
    const TrendlineSetting &d = *defaults;
    line->horizontalPriceAxis = d.horizontalPriceAxis;
    line->verticalTimeAxis = d.verticalTimeAxis;
    line->showStartExtendLine = d.showStartExtendLine;
    line->showEndExtendLine = d.showEndExtendLine;
    line->startExtendLineStyle = d.startExtendLineStyle;
    line->endExtendLineStyle = d.endExtendLineStyle;
    // Needs line->type, set above, because the type decides which display setting applies.
    line->startEstimateValueWith(d, ashi);

    // A baseline for every type, which the switch below then overrides for the Fibonacci types.
    // Other types keep these values.
    line->showFiboLevelDefault = true;
#define CVN_NEW_LEVEL(field, level, def) line->field = def;
    CVN_TRENDLINE_LEVELS(CVN_NEW_LEVEL)
#undef CVN_NEW_LEVEL
    line->showFiboLevel100_0 = lineType == TypeFiboRetracement || lineType == TypeFiboExpansion;
    line->fiboLevelDisplay = 1;
    line->fiboLevelDisplayPosition = 0;

    // Each figure overrides just the levels it has settings for. An expansion takes 61.8, 100.0
    // and 161.8 from the settings, and its other levels keep the list defaults.
    switch (lineType) {
    case TypeFiboExpansion:
        line->showFiboLevelDefault = d.showFiboExpanLevelDefault;
        line->showFiboLevel61_8 = d.showFiboExpanLevel61_8;
        line->showFiboLevel100_0 = d.showFiboExpanLevel100_0;
        line->showFiboLevel161_8 = d.showFiboExpanLevel161_8;
        line->fiboLevelDisplay = d.fiboExpanLevelDisplay;
        line->fiboLevelDisplayPosition = d.fiboExpanLevelDisplayPosition;
        break;
    case TypeFiboFan:
        line->showFiboLevelDefault = d.showFiboFanLevelDefault;
        line->showFiboLevel23_6 = d.showFiboFanLevel23_6;
        line->showFiboLevel38_2 = d.showFiboFanLevel38_2;
        line->showFiboLevel50_0 = d.showFiboFanLevel50_0;
        line->showFiboLevel61_8 = d.showFiboFanLevel61_8;
        line->showFiboLevel78_6 = d.showFiboFanLevel78_6;
        line->showFiboLevel100_0 = d.showFiboFanLevel100_0;
        // The fan sets no label position, so it stays 0 from the baseline.
        line->fiboLevelDisplay = d.fiboFanLevelDisplay;
        break;
    case TypeFiboRetracement:
        line->showFiboLevelDefault = d.showFiboRetraceLevelDefault;
        line->showFiboLevel00_0 = d.showFiboRetraceLevel00_0;
        line->showFiboLevel23_6 = d.showFiboRetraceLevel23_6;
        line->showFiboLevel38_2 = d.showFiboRetraceLevel38_2;
        line->showFiboLevel50_0 = d.showFiboRetraceLevel50_0;
        line->showFiboLevel61_8 = d.showFiboRetraceLevel61_8;
        line->showFiboLevel78_6 = d.showFiboRetraceLevel78_6;
        line->showFiboLevel100_0 = d.showFiboRetraceLevel100_0;
        line->showFiboLevel161_8 = d.showFiboRetraceLevel161_8;
        line->showFiboLevel261_8 = d.showFiboRetraceLevel261_8;
        line->showFiboLevel423_6 = d.showFiboRetraceLevel423_6;
        line->fiboLevelDisplay = d.fiboRetraceLevelDisplay;
        line->fiboLevelDisplayPosition = d.fiboRetraceLevelDisplayPosition;
        break;
    default:
        break;
    }
    return line;
}

// Returns a pointer into this object, so writing through it changes the flag. An index outside the
// list gives null, which startEstimateValueWith uses as its end of loop.
bool *TrendLine::intervalFlag(int index)
{
    bool *flags[] = {
#define CVN_FLAG_ADDRESS(field, minutes) &field,
        CVN_TRENDLINE_INTERVALS(CVN_FLAG_ADDRESS)
#undef CVN_FLAG_ADDRESS
    };
    return index >= 0 && index < int(sizeof flags / sizeof flags[0]) ? flags[index] : nullptr;
}

// Finds an exact match of the minutes. The table expands the same list as intervalFlag, so the
// result can be used as an index there; an interval not in the list gives -1.
int TrendLine::indexFromAshi(qint32 minutes)
{
    static const qint32 table[] = {
#define CVN_MINUTES(field, minutes) minutes,
        CVN_TRENDLINE_INTERVALS(CVN_MINUTES)
#undef CVN_MINUTES
    };
    for (int i = 0; i < int(sizeof table / sizeof table[0]); ++i)
        if (table[i] == minutes)
            return i;
    return -1;
}

// Turns the type's display setting into interval flags. 0 shows the line on all intervals, 1 on
// the interval it was drawn on, 2 on that interval and those before it in the list. With index 3,
// setting 1 sets flag 3 alone and setting 2 sets flags 0 to 3.
void TrendLine::startEstimateValueWith(const TrendlineSetting &setting, qint32 ashi)
{
    // A type not handled below keeps 0 and is shown on all intervals.
    qint32 displayType = 0;
    switch (type) {
    case TypeStraight:
        displayType = setting.straightDisplayType;
        break;
    case TypeFiboRetracement:
        displayType = setting.fiboRetraceDisplayType;
        break;
    case TypeFiboFan:
        displayType = setting.fiboFanDisplayType;
        break;
    case TypeHorizontal:
        displayType = setting.horDisplayType;
        break;
    case TypeVertical:
        displayType = setting.verDisplayType;
        break;
    case TypeFiboExpansion:
        displayType = setting.fiboExpanDisplayType;
        break;
    default:
        break;
    }
    // With an unknown interval the index is -1, so settings 1 and 2 clear every flag.
    const int index = indexFromAshi(ashi);
    for (int i = 0; bool *flag = intervalFlag(i); ++i) {
        switch (displayType) {
        case 0:
            *flag = true;
            break;
        case 1:
            *flag = i == index;
            break;
        case 2:
            *flag = index >= 0 && i <= index;
            break;
        // An unknown setting leaves on the first pass, with the flags and showAllInterval
        // unchanged.
        default:
            return;
        }
    }
    showAllInterval = displayType == 0;
}

bool TrendLine::isValid() const
{
    // pExpan is not examined, so an expansion still waiting for its third point already counts as
    // valid.
    return !pStart.isEmpty() && !pEnd.isEmpty();
}

bool TrendLine::isShownOnChart(const QString &chartCode, bool chartIsTick, qint32 ashi) const
{
    // A line without a currency is shown on no chart, and tick lines and bar lines never appear on
    // each other's charts.
    if (!currency || *currency != chartCode || isTick != chartIsTick)
        return false;
    // Tick charts have no interval to compare, so the flags are not consulted for them.
    if (chartIsTick || showAllInterval)
        return true;
    // An interval outside the list has no flag that could hide the line, so the line is shown.
    const int index = indexFromAshi(ashi);
    if (index < 0)
        return true;
    // Copies the values because this method is const and intervalFlag hands out writable pointers.
    // The shared list keeps the order equal to that of indexFromAshi.
    const bool flags[] = {
#define CVN_FLAG_VALUE(field, minutes) field,
        CVN_TRENDLINE_INTERVALS(CVN_FLAG_VALUE)
#undef CVN_FLAG_VALUE
    };
    return flags[index];
}

// --- archive -----------------------------------------------------------------

void TrendLine::encodeMyPoint(const MyPointStruct &point, platform::KeyedArchiver &coder, const QString &key)
{
    // Each point becomes six entries, the point's key followed by a suffix such as ".date". The
    // suffixes and number types must match initMyPointWithCoder.
    coder.encodeDouble(point.date, key + QStringLiteral(".date"));
    coder.encodeDouble(point.price, key + QStringLiteral(".price"));
    coder.encodeDouble(point.relateDate, key + QStringLiteral(".relateDate"));
    coder.encodeDouble(point.offset, key + QStringLiteral(".offset"));
    coder.encodeInt32(point.range, key + QStringLiteral(".range"));
    coder.encodeInt32(point.ashi, key + QStringLiteral(".ashi"));
}

MyPointStruct TrendLine::initMyPointWithCoder(const platform::KeyedUnarchiver &coder, const QString &key)
{
    MyPointStruct point;
    point.date = coder.decodeDoubleForKey(key + QStringLiteral(".date"));
    point.price = coder.decodeDoubleForKey(key + QStringLiteral(".price"));
    point.relateDate = coder.decodeDoubleForKey(key + QStringLiteral(".relateDate"));
    point.offset = coder.decodeDoubleForKey(key + QStringLiteral(".offset"));
    point.range = coder.decodeInt32ForKey(key + QStringLiteral(".range"));
    point.ashi = coder.decodeInt32ForKey(key + QStringLiteral(".ashi"));
    return point;
}

// Interaction state is left out: status, rotatedPoint, the old points, the pixel positions and
// doubleHighlight are set afresh by initWithCoder.
void TrendLine::encodeWithCoder(platform::KeyedArchiver &coder) const
{
    encodeMyPoint(pStart, coder, kPStart);
    encodeMyPoint(pEnd, coder, kPEnd);
    encodeMyPoint(pExpan, coder, kPExpan);
    coder.encodeBool(isSelected, kIsSelected);
    // A colour object with its alpha; black when the object has no colour.
    const ArchivedColor color(mColor && mColor->isValid() ? *mColor : QColor(0, 0, 0));
    coder.encodeObject(&color, kColor);
    coder.encodeString(currency, kCurrency);
    coder.encodeBool(isTick, kIsTick);
    coder.encodeInt32(type, kType);
    // Stored in single precision, so 1.5 returns exactly while 1.1 returns as the nearest float.
    coder.encodeFloat(float(fLineWidth), kLineWidth);
    coder.encodeInt32(lineStyle, kLineStyle);
    coder.encodeBool(showAllInterval, kShowAllInterval);
// The key is the field's own name, so renaming a field in the list also renames its archive entry,
// and older archives then yield the fallback.
#define CVN_ENCODE_FLAG(field, ...) coder.encodeBool(field, key(#field));
    CVN_TRENDLINE_INTERVALS(CVN_ENCODE_FLAG)
    CVN_TRENDLINE_LEVELS(CVN_ENCODE_FLAG)
#undef CVN_ENCODE_FLAG
    coder.encodeInt32(horizontalPriceAxis, kHorizontalPriceAxis);
    coder.encodeInt32(verticalTimeAxis, kVerticalTimeAxis);
    coder.encodeBool(showStartExtendLine, kShowStartExtendLine);
    coder.encodeBool(showEndExtendLine, kShowEndExtendLine);
    coder.encodeInt32(startExtendLineStyle, kStartExtendLineStyle);
    coder.encodeInt32(endExtendLineStyle, kEndExtendLineStyle);
    coder.encodeBool(showFiboLevelDefault, kShowFiboLevelDefault);
    coder.encodeInt32(fiboLevelDisplay, kFiboLevelDisplay);
    coder.encodeInt32(fiboLevelDisplayPosition, kFiboLevelDisplayPosition);
}

void TrendLine::initWithCoder(const platform::KeyedUnarchiver &coder)
{
    // Checking for the key first tells a stored false or 0 from an absent entry, which gets the
    // fallback instead.
    auto boolOr = [&](const QString &k, bool fallback) {
        return coder.containsValueForKey(k) ? coder.decodeBoolForKey(k) : fallback;
    };
    auto intOr = [&](const QString &k, qint32 fallback) {
        return coder.containsValueForKey(k) ? coder.decodeInt32ForKey(k) : fallback;
    };

    pStart = initMyPointWithCoder(coder, kPStart);
    pEnd = initMyPointWithCoder(coder, kPEnd);
    // The date entry stands for the whole point. Without it the point becomes empty (date -1,
    // price -1) and not a point at zero.
    pExpan = coder.containsValueForKey(kPExpan + QStringLiteral(".date")) ? initMyPointWithCoder(coder, kPExpan)
                                                                          : MyPointStruct::empty();
    isSelected = coder.decodeBoolForKey(kIsSelected);
    // A colour entry that is missing or unreadable leaves the object without
    // a colour; the pane then draws it in black.
    if (const auto color = coder.decodeObjectForKey<ArchivedColor>(kColor))
        mColor = color->color();
    else
        mColor.reset();
    currency = coder.decodeStringForKey(kCurrency);
    isTick = coder.decodeBoolForKey(kIsTick);
    // Must be read before the levels, because the fallback for the 100.0 level depends on the
    // type.
    type = coder.decodeInt32ForKey(kType);
    fLineWidth = coder.decodeFloatForKey(kLineWidth);
    lineStyle = coder.decodeInt32ForKey(kLineStyle);
    // With this and the flags falling back to true, a line archived without interval entries shows
    // on all intervals.
    showAllInterval = boolOr(kShowAllInterval, true);
#define CVN_DECODE_INTERVAL(field, minutes) field = boolOr(key(#field), true);
    CVN_TRENDLINE_INTERVALS(CVN_DECODE_INTERVAL)
#undef CVN_DECODE_INTERVAL
    horizontalPriceAxis = intOr(kHorizontalPriceAxis, 3);
    verticalTimeAxis = intOr(kVerticalTimeAxis, 3);
    showStartExtendLine = boolOr(kShowStartExtendLine, false);
    showEndExtendLine = boolOr(kShowEndExtendLine, false);
    startExtendLineStyle = intOr(kStartExtendLineStyle, 1);
    endExtendLineStyle = intOr(kEndExtendLineStyle, 1);
    showFiboLevelDefault = boolOr(kShowFiboLevelDefault, true);
// Absent levels take the default from the list. The 100.0 level is then settled separately:
// without an entry it is on for retracements and expansions and off for other types, as in
// initWithStart's baseline.
#define CVN_DECODE_LEVEL(field, level, def) field = boolOr(key(#field), def);
    CVN_TRENDLINE_LEVELS(CVN_DECODE_LEVEL)
#undef CVN_DECODE_LEVEL
    if (!coder.containsValueForKey(key("showFiboLevel100_0")))
        showFiboLevel100_0 = type == TypeFiboRetracement || type == TypeFiboExpansion;
    fiboLevelDisplay = intOr(kFiboLevelDisplay, 1);
    fiboLevelDisplayPosition = intOr(kFiboLevelDisplayPosition, 0);

    // Resets what the archive does not hold, so decoding into a used object leaves no old drag or
    // pixel state. The status is set to StatusSelected whatever isSelected was decoded as.
    status = StatusSelected;
    rotatedPoint = AnchorStart;
    doubleHighlight = false;
    pStartInPixel = pEndInPixel = pExpanInPixel = QPointF();
    oldStart = oldEnd = oldExpan = QPointF();
}
