/*
 * Describes the ultimate oscillator's settings once, as a table of fields, keys and defaults, from
 * which both encoding and decoding work.
 */
#include "chartmodel/indicators/ChartSettingUOSI.h"

const ChartRecordLayout<ChartSettingUOSI> &ChartSettingUOSI::layout()
{
    using U = ChartSettingUOSI;
    using namespace ChartFields;
    // The three periods feed a single line, hence one flag, one colour and one line type. By
    // default each period is twice the one before: 7, 14, 28. A field without an entry here would
    // be neither written nor read.
    static const ChartRecordLayout<U> l{QStringLiteral("Chart.BaseSetting.ChartUOSISetting"),
                                        true,
                                        {
                                            flag(&U::showUOSI, "showUOSIKey", true),
                                            color(&U::uosiColor, "UOSIColorKey", "uosiColor"),
                                            lineType(&U::uosiLineType, "UOSILineTypeKey", 0),
                                            period(&U::uosiValue1, "UOSIValue1Key", 7),
                                            period(&U::uosiValue2, "UOSIValue2Key", 14),
                                            period(&U::uosiValue3, "UOSIValue3Key", 28),
                                        }};
    return l;
}

void ChartSettingUOSI::encodeWithCoder(platform::KeyedArchiver &coder) const
{
    layout().encode(*this, coder);
}
void ChartSettingUOSI::initWithCoder(const platform::KeyedUnarchiver &coder)
{
    layout().decode(*this, coder);
}
