/*
 * Ties the drawing styles of the buy and sell points and the three factors of the calculation to
 * archive keys and theme names in one layout, through which the record is written and read.
 */
#include "chartmodel/indicators/ChartSettingsParabolic.h"

const ChartRecordLayout<ChartSettingsParabolic> &ChartSettingsParabolic::layout()
{
    using P = ChartSettingsParabolic;
    using namespace ChartFields;
    // The members named Period are fractions, not bar counts, and so use factor() rather than
    // period(). With the defaults the acceleration starts at 0.02 and grows by 0.01 a step,
    // reaching its limit of 0.2 after 18 steps.
    static const ChartRecordLayout<P> l{QStringLiteral("Chart.BaseSetting.ChartParabolicSetting"),
                                        true,
                                        {
                                            flag(&P::showBuy, "paraShowBuy", true),
                                            flag(&P::showSell, "paraShowSell", true),
                                            lineType(&P::buyLineType, "paraLineTypeBuy", 4),
                                            lineType(&P::sellLineType, "paraLineTypeSell", 4),
                                            color(&P::buyColor, "paraColorBuy", "buyColor"),
                                            color(&P::sellColor, "paraColorSell", "sellColor"),
                                            factor(&P::initPeriod, "paraInitValue", 0.02, 1.0),
                                            factor(&P::maxPeriod, "paraMaxValue", 0.2, 1.0),
                                            factor(&P::accelerationPeriod, "paraAccValue", 0.01, 1.0),
                                        }};
    return l;
}

void ChartSettingsParabolic::encodeWithCoder(platform::KeyedArchiver &coder) const
{
    layout().encode(*this, coder);
}
void ChartSettingsParabolic::initWithCoder(const platform::KeyedUnarchiver &coder)
{
    layout().decode(*this, coder);
}
