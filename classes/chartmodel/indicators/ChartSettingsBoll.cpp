/*
 * Maps the Bollinger settings to archive keys and defaults in one table used for both directions.
 * Reading differs from writing in one step: the object is first reset to the defaults, so that
 * older archives without band C still give a complete record.
 */
#include "chartmodel/indicators/ChartSettingsBoll.h"

const ChartRecordLayout<ChartSettingsBoll> &ChartSettingsBoll::layout()
{
    using B = ChartSettingsBoll;
    using namespace ChartFields;
    // Band C came later: archives without its keys keep the defaults.
    constexpr bool kOptional = true;
    // The band defaults are multiples of the standard deviation: with an average of 100 and a
    // deviation of 2, band A lies at 96 and 104, band C at 92 and 108. An entry added later needs
    // kOptional in the same way as band C.
    static const ChartRecordLayout<B> l{
        QStringLiteral("Chart.BaseSetting.ChartBollSetting"),
        true,
        {
            flag(&B::showStd, "stdBollShowKey", true),
            flag(&B::showPreA, "preABollShowKey", true),
            flag(&B::showPreB, "preBBollShowKey", true),
            flag(&B::showPreC, "preCBollShowKey", true, kOptional),
            flag(&B::showCoverFill, "fillBollCoverShowKey", false),
            flag(&B::showPreAFill, "preAFillBollShowKey", false),
            flag(&B::showPreBFill, "preBFillBollShowKey", false),
            flag(&B::showPreCFill, "preCFillBollShowKey", false, kOptional),
            period(&B::stdPeriod, "stdBollValueKey", 21),
            factor(&B::PreAPeriod, "preABollValueKey", 2.0, 100.0),
            factor(&B::PreBPeriod, "preBBollValueKey", 3.0, 100.0),
            factor(&B::PreCPeriod, "preCBollValueKey", 4.0, 100.0, kOptional),
            lineType(&B::stdLineType, "stdBollLineTypeKey", 0),
            lineType(&B::preALineType, "preABollLineTypeKey", 0),
            lineType(&B::PreBLineType, "preBBollLineTypeKey", 0),
            lineType(&B::PreCLineType, "preCBollLineTypeKey", 0, kOptional),
            color(&B::stdColor, "stdBollColorKey", "stdColor"),
            color(&B::PreAColor, "preABollColorKey", "PreAColor"),
            color(&B::PreBColor, "preBBollColorKey", "PreBColor"),
            color(&B::PreCColor, "preCBollColorKey", "PreCColor", "FFA0B0FF", kOptional),
        }};
    return l;
}

void ChartSettingsBoll::encodeWithCoder(platform::KeyedArchiver &coder) const
{
    layout().encode(*this, coder);
}

void ChartSettingsBoll::initWithCoder(const platform::KeyedUnarchiver &coder)
{
    // Reading starts from the defaults, which the optional band-C keys keep.
    layout().setDefaults(*this);
    // Has to come second, or the defaults would overwrite the values read. Without
    // preCBollValueKey in the archive, PreCPeriod stays at 4.0.
    layout().decode(*this, coder);
}
