/*
 * Lists the directional movement settings in one table of fields, keys and defaults, built on
 * first use. Encoding and decoding both hand the object to this table, so the two directions
 * cannot drift apart in their keys.
 */
#include "chartmodel/indicators/ChartSettingsDMI.h"

const ChartRecordLayout<ChartSettingsDMI> &ChartSettingsDMI::layout()
{
    using D = ChartSettingsDMI;
    using namespace ChartFields;
    // Five periods but only four lines: tr has a period and no flag, line type or colour. The
    // other four each need an entry in all four groups, so a new line means four entries here. By
    // default ADXR is the one line hidden, though its period is set.
    static const ChartRecordLayout<D> l{QStringLiteral("Chart.BaseSetting.ChartDMISetting"),
                                        true,
                                        {
                                            period(&D::tr, "trKey", 2),
                                            period(&D::pdi, "pdiKey", 14),
                                            period(&D::mdi, "mdiKey", 14),
                                            period(&D::adx, "adxKey", 14),
                                            period(&D::adxr, "adxrKey", 14),
                                            flag(&D::showPDI, "showPDIKey", true),
                                            flag(&D::showMDI, "showMDIKey", true),
                                            flag(&D::showADX, "showADXKey", true),
                                            flag(&D::showADXR, "showADXRKey", false),
                                            lineType(&D::pdiLineType, "pdiLineTypeKey", 0),
                                            lineType(&D::mdiLineType, "mdiLineTypeKey", 0),
                                            lineType(&D::adxLineType, "adxLineTypeKey", 0),
                                            lineType(&D::adxrLineType, "adxrLineTypeKey", 0),
                                            color(&D::pdiColor, "pdiColorKey", "pdiColor"),
                                            color(&D::mdiColor, "mdiColorKey", "mdiColor"),
                                            color(&D::adxColor, "adxColorKey", "adxColor"),
                                            color(&D::adxrColor, "adxrColorKey", "adxrColor"),
                                        }};
    return l;
}

// Writes no field by hand: a member added to the class is stored only once layout lists it.
void ChartSettingsDMI::encodeWithCoder(platform::KeyedArchiver &coder) const
{
    layout().encode(*this, coder);
}
void ChartSettingsDMI::initWithCoder(const platform::KeyedUnarchiver &coder)
{
    layout().decode(*this, coder);
}
