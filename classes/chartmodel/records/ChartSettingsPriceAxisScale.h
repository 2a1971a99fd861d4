#pragma once
// How a chart scales its price axis: automatically from the bars shown (0),
// to a fixed price range (1) or to a range of pips around the latest close
// (2), and how far apart the scale lines are. Ranges apply only while `code`
// is the chart's pair.
#include <QObject>
#include <QPointer>
#include <limits>
#include <optional>
#include <utility>
#include "platform/KeyedArchive.h"
#include "platform/Types.h"

class ChartSettingsPriceAxisScale : public platform::ArchivedObject
{
    CVN_ARCHIVED(ChartSettingsPriceAxisScale)
public:
    // The values after creation.
    ChartSettingsPriceAxisScale() = default;
    // Copies take every field but the chart reference.
    ChartSettingsPriceAxisScale(const ChartSettingsPriceAxisScale &other);
    ChartSettingsPriceAxisScale &operator=(const ChartSettingsPriceAxisScale &other);

    void encodeWithCoder(platform::KeyedArchiver &coder) const override;
    // Starts from zero values; absent keys of the fields with other defaults
    // read those (500, 500, 1, on); an archive older than "scaleTypeKey"
    // takes the scale type from "autoScaleKey". What it read is then brought
    // into range.
    void initWithCoder(const platform::KeyedUnarchiver &coder) override;

    // The most pips above or below, and the widest scale-line spacing (the
    // scale dialog's four-digit fields).
    static constexpr qint32 kMaxPips = 9999;
    // What the scale dialog can hold: a scale type 0 to 2 (another reads 0),
    // pips and spacing 0 to kMaxPips, bounds that are numbers or not set
    // (NaN).
    void bringIntoRange();
    // The fixed range (minimum, maximum) when both bounds are set and the
    // maximum lies above the minimum; none otherwise (the axis then scales
    // automatically).
    std::optional<std::pair<double, double>> fixedRange() const;
    // Whether the two scale the axis alike: the same scale type, bounds (two
    // unset bounds alike) and pips. The spacing is left out.
    bool sameScale(const ChartSettingsPriceAxisScale &other) const;

    bool autoWidthLine = true;
    qint32 upPip = 500;
    qint32 downPip = 500;
    qint32 scaleType = 0;
    qint32 pipVal = 0;
    double minVal = std::numeric_limits<double>::quiet_NaN();
    double maxVal = std::numeric_limits<double>::quiet_NaN();
    OptionalText code = QStringLiteral("2001");
    // The chart container whose shown prices the scale dialog may fetch
    // (getMaxPriceCurrent, getMinPriceCurrent). Not archived, not copied;
    // guarded, so a chart that closes leaves it empty.
    QPointer<QObject> chartViewContainerGetCurrentMinMax;
};
CVN_REGISTER_ARCHIVED(ChartSettingsPriceAxisScale)
