#pragma once
// How a chart scales its price axis: automatically from the bars shown (0),
// to a fixed price range (1) or to a range of pips around the latest close
// (2), and how far apart the scale lines are. Ranges apply only while `code`
// is the chart's pair.
#include <QObject>
#include <QPointer>
#include <limits>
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
    // takes the scale type from "autoScaleKey".
    void initWithCoder(const platform::KeyedUnarchiver &coder) override;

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
