/*
 * Ties the two windows, the show flags, the line types and the colours of the band to their
 * archive keys and theme names in one layout, through which the record is written and read.
 */
#include "chartmodel/indicators/ChartSettingsHL.h"

const ChartRecordLayout<ChartSettingsHL> &ChartSettingsHL::layout()
{
    using H = ChartSettingsHL;
    using namespace ChartFields;
    // The second value is false, where the neighbouring layouts pass true, in keeping with the
    // single set of theme colours of this record. The two window members are qint64, unlike the
    // qint32 periods of ChartSettingsIchimoku, and period() takes both.
    static const ChartRecordLayout<H> l{QStringLiteral("Chart.BaseSetting.ChartHLSetting"),
                                        false,
                                        {
                                            period(&H::periodHBand, "periodHBandKey", 20),
                                            period(&H::periodLBand, "periodLBandKey", 20),
                                            flag(&H::showHBand, "showHBandKey", true),
                                            flag(&H::showLBand, "showLBandKey", true),
                                            flag(&H::showIntermedia, "showIntermediaKey", true),
                                            lineType(&H::lineTypeHBand, "lineTypeHBandKey", 0),
                                            lineType(&H::lineTypeLBand, "lineTypeLBandKey", 0),
                                            lineType(&H::lineTypeIntermedia, "lineTypeIntermediaKey", 0),
                                            color(&H::colorHBand, "colorHBandKey", "colorHBand"),
                                            color(&H::colorLBand, "colorLBandKey", "colorLBand"),
                                            color(&H::colorIntermedia, "colorIntermediaKey", "colorIntermedia"),
                                        }};
    return l;
}

void ChartSettingsHL::encodeWithCoder(platform::KeyedArchiver &coder) const
{
    layout().encode(*this, coder);
}
void ChartSettingsHL::initWithCoder(const platform::KeyedUnarchiver &coder)
{
    // No defaults are needed beforehand for unmapped members, as in ChartSettingsEnvelop: this
    // layout covers all eleven members of the record.
    layout().decode(*this, coder);
}
