/*
 * Keeps the stochastics parameters in one static field list that serves defaults, theme colours
 * and archive alike. A new member takes part in them only once it is listed here.
 */
#include "chartmodel/indicators/ChartSettingsStochastic.h"

const ChartRecordLayout<ChartSettingsStochastic> &ChartSettingsStochastic::layout()
{
    using S = ChartSettingsStochastic;
    using namespace ChartFields;
    // Slow%D is the one line hidden by default. The colours have no fallback string, so one the
    // theme lacks stays empty. kColorKey is the first colour and decides for the other two: a code
    // of 255 there means they are read as codes as well.
    static const ChartRecordLayout<S> l{QStringLiteral("Chart.BaseSetting.ChartStoSetting"),
                                        true,
                                        {
                                            period(&S::kPeriod, "kPeriodKey", 9),
                                            period(&S::dPeriod, "dPeriodKey", 3),
                                            period(&S::sdPeriod, "sdPeriodKey", 3),
                                            flag(&S::showK, "showKKey", true),
                                            flag(&S::showD, "showDKey", true),
                                            flag(&S::showSD, "showSDKey", false),
                                            lineType(&S::kLineType, "kLineTypeKey", 0),
                                            lineType(&S::dLineType, "dLineTypeKey", 0),
                                            lineType(&S::sdLineType, "sdLineTypeKey", 0),
                                            color(&S::kColor, "kColorKey", "kColor"),
                                            color(&S::dColor, "dColorKey", "dColor"),
                                            color(&S::sdColor, "sdColorKey", "sdColor"),
                                        }};
    return l;
}

void ChartSettingsStochastic::encodeWithCoder(platform::KeyedArchiver &coder) const
{
    layout().encode(*this, coder);
}
void ChartSettingsStochastic::initWithCoder(const platform::KeyedUnarchiver &coder)
{
    // No key here is optional, so an archive without kPeriodKey gives a period of 0, not 9, until
    // bringIntoRange lifts it to 1.
    layout().decode(*this, coder);
}
