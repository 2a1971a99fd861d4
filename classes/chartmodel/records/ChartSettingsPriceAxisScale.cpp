/*
 * Copies, archives and checks the settings that scale a price axis. Loading reads each key with
 * its fallback, translates the older automatic-scale flag into a scale type and finally forces the
 * result into range. NaN stands for a bound that is not set, and fixedRange and sameScale both
 * have to allow for it. The chart reference belongs to one record and never travels with a copy or
 * an archive.
 */
#include "chartmodel/records/ChartSettingsPriceAxisScale.h"

#include <algorithm>
#include <cmath>

namespace {
const QString kAutoWidthLine = QStringLiteral("autoWidthLineKey");
const QString kUpPip = QStringLiteral("upPipKey");
const QString kDownPip = QStringLiteral("downPipKey");
const QString kScaleType = QStringLiteral("scaleTypeKey");
// Read by initWithCoder but not written by encodeWithCoder, so a record loaded from an older
// archive is saved again under scaleTypeKey.
const QString kAutoScale = QStringLiteral("autoScaleKey");
const QString kPipVal = QStringLiteral("pipValKey");
const QString kMinVal = QStringLiteral("minValKey");
const QString kMaxVal = QStringLiteral("maxValKey");
const QString kCode = QStringLiteral("codeKey");
} // namespace

// Written out by hand because a generated copy would take the chart reference too. A new archived
// field must be added here and in operator= or copies lose it.
ChartSettingsPriceAxisScale::ChartSettingsPriceAxisScale(const ChartSettingsPriceAxisScale &other)
    : platform::ArchivedObject(other),
      autoWidthLine(other.autoWidthLine),
      upPip(other.upPip),
      downPip(other.downPip),
      scaleType(other.scaleType),
      pipVal(other.pipVal),
      minVal(other.minVal),
      maxVal(other.maxVal),
      code(other.code)
{
}

ChartSettingsPriceAxisScale &ChartSettingsPriceAxisScale::operator=(const ChartSettingsPriceAxisScale &other)
{
    // Without this test, assigning a record to itself would clear its own chart reference.
    if (this != &other) {
        autoWidthLine = other.autoWidthLine;
        upPip = other.upPip;
        downPip = other.downPip;
        scaleType = other.scaleType;
        pipVal = other.pipVal;
        minVal = other.minVal;
        maxVal = other.maxVal;
        code = other.code;
        // Drops the target's earlier chart as well, so it does not stay tied to a chart whose
        // settings it no longer holds.
        chartViewContainerGetCurrentMinMax.clear();
    }
    return *this;
}

void ChartSettingsPriceAxisScale::encodeWithCoder(platform::KeyedArchiver &coder) const
{
    coder.encodeDouble(minVal, kMinVal);
    coder.encodeDouble(maxVal, kMaxVal);
    coder.encodeInt32(upPip, kUpPip);
    coder.encodeInt32(downPip, kDownPip);
    coder.encodeInt32(scaleType, kScaleType);
    coder.encodeInt32(pipVal, kPipVal);
    coder.encodeString(code, kCode);
    coder.encodeBool(autoWidthLine, kAutoWidthLine);
}

void ChartSettingsPriceAxisScale::initWithCoder(const platform::KeyedUnarchiver &coder)
{
    auto intOr = [&](const QString &key, qint32 fallback) {
        return coder.containsValueForKey(key) ? coder.decodeInt32ForKey(key) : fallback;
    };
    upPip = intOr(kUpPip, 500);
    downPip = intOr(kDownPip, 500);
    pipVal = intOr(kPipVal, 1);
    autoWidthLine = coder.containsValueForKey(kAutoWidthLine) ? coder.decodeBoolForKey(kAutoWidthLine) : true;
    minVal = coder.decodeDoubleForKey(kMinVal);
    maxVal = coder.decodeDoubleForKey(kMaxVal);
    code = coder.decodeStringForKey(kCode);
    // The newer key wins when both are present. The older flag gives 0 when on and 1 when off, so
    // it can never yield type 2.
    if (coder.containsValueForKey(kScaleType))
        scaleType = coder.decodeInt32ForKey(kScaleType);
    else if (coder.containsValueForKey(kAutoScale))
        scaleType = coder.decodeBoolForKey(kAutoScale) ? 0 : 1;
    else
        scaleType = 0;
    bringIntoRange();
}

void ChartSettingsPriceAxisScale::bringIntoRange()
{
    // Each value is corrected on its own: type 3 becomes 0, 12000 pips become 9999, -5 become 0
    // and an infinite bound becomes NaN. The order of the bounds is not checked here; fixedRange
    // does that.
    if (scaleType < 0 || scaleType > 2)
        scaleType = 0;
    upPip = std::clamp(upPip, 0, kMaxPips);
    downPip = std::clamp(downPip, 0, kMaxPips);
    pipVal = std::clamp(pipVal, 0, kMaxPips);
    if (!std::isfinite(minVal))
        minVal = std::numeric_limits<double>::quiet_NaN();
    if (!std::isfinite(maxVal))
        maxVal = std::numeric_limits<double>::quiet_NaN();
}

std::optional<std::pair<double, double>> ChartSettingsPriceAxisScale::fixedRange() const
{
    // Bounds of 108.5 and 110.25 give a range; 110 and 110, or one NaN, give none. The pair in
    // code is not looked at, so the caller has to compare it.
    if (std::isfinite(minVal) && std::isfinite(maxVal) && maxVal > minVal)
        return std::make_pair(minVal, maxVal);
    return std::nullopt;
}

bool ChartSettingsPriceAxisScale::sameScale(const ChartSettingsPriceAxisScale &other) const
{
    // NaN never equals NaN, so a plain comparison would report two records with unset bounds as
    // different.
    const auto same = [](double x, double y) { return x == y || (std::isnan(x) && std::isnan(y)); };
    // The pair and autoWidthLine are not compared either, so records for different pairs can count
    // as the same scale.
    return scaleType == other.scaleType && same(maxVal, other.maxVal) && same(minVal, other.minVal)
        && upPip == other.upPip && downPip == other.downPip;
}
