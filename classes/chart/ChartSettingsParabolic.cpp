/*
 * Keeps the parabolic record's members, archive keys and defaults in one table that saving and
 * loading both use.
 */
#include "chart/ChartSettingsParabolic.h"

const ChartRecordLayout<ChartSettingsParabolic> &ChartSettingsParabolic::layout()
{
    using P = ChartSettingsParabolic;
    using namespace ChartFields;
    // One static instance serves all records, as it holds member pointers and not values. The
    // three members named Period hold fractions (0.02, 0.2 and 0.01), which is why they use real
    // rows instead of int32.
    static const ChartRecordLayout<P> l{QStringLiteral("Chart.BaseSetting.ChartParabolicSetting"),
                                        true,
                                        {
                                            flag(&P::showBuy, "paraShowBuy", true),
                                            flag(&P::showSell, "paraShowSell", true),
                                            int32(&P::buyLineType, "paraLineTypeBuy", 4),
                                            int32(&P::sellLineType, "paraLineTypeSell", 4),
                                            color(&P::buyColor, "paraColorBuy", "buyColor"),
                                            color(&P::sellColor, "paraColorSell", "sellColor"),
                                            real(&P::initPeriod, "paraInitValue", 0.02),
                                            real(&P::maxPeriod, "paraMaxValue", 0.2),
                                            real(&P::accelerationPeriod, "paraAccValue", 0.01),
                                        }};
    return l;
}

// The table is constant and the values live in the record passed in, so encode reads from this
// object and decode overwrites it.
void ChartSettingsParabolic::encodeWithCoder(platform::KeyedArchiver &coder) const { layout().encode(*this, coder); }
void ChartSettingsParabolic::initWithCoder(const platform::KeyedUnarchiver &coder) { layout().decode(*this, coder); }
