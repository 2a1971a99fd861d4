/*
 * Maps the envelope parameters onto fields of ChartSettingsBoll and creates, copies and archives
 * records through that mapping. Defaults go on in two layers, the Bollinger layout first and this
 * one over it. The mapping covers only part of the inherited record, so both init() and
 * initWithCoder() have to fill the remainder from the Bollinger defaults themselves.
 */
#include "chartmodel/indicators/ChartSettingsEnvelop.h"

const ChartRecordLayout<ChartSettingsBoll> &ChartSettingsEnvelop::layout()
{
    using B = ChartSettingsBoll;
    using namespace ChartFields;
    static const ChartRecordLayout<B> l{QStringLiteral("Chart.BaseSetting.ChartEnvelopSetting"),
                                        true,
                                        {
                                            flag(&B::showStd, "stdEnvShowKey", true),
                                            flag(&B::showPreA, "preAEnvShowKey", true),
                                            flag(&B::showPreB, "preBEnvShowKey", true),
                                            flag(&B::showPreAFill, "preAFillEnvShowKey", false),
                                            flag(&B::showPreBFill, "preBFillEnvShowKey", false),
                                            period(&B::stdPeriod, "stdEnvValueKey", 21),
                                            factor(&B::PreAPeriod, "preAEnvValueKey", 2.0, 1000.0),
                                            factor(&B::PreBPeriod, "preBEnvValueKey", 3.0, 1000.0),
                                            lineType(&B::stdLineType, "stdEnvLineTypeKey", 0),
                                            lineType(&B::preALineType, "preAEnvLineTypeKey", 0),
                                            lineType(&B::PreBLineType, "preBEnvLineTypeKey", 0),
                                            color(&B::stdColor, "stdEnvColorKey", "stdColor"),
                                            color(&B::PreAColor, "preAEnvColorKey", "PreAColor"),
                                            color(&B::PreBColor, "preBEnvColorKey", "PreBColor"),
                                        }};
    return l;
}

std::shared_ptr<ChartSettingsEnvelop> ChartSettingsEnvelop::init()
{
    auto r = std::make_shared<ChartSettingsEnvelop>();
    ChartSettingsBoll::layout().setDefaults(*r);
    // Must come second: run before the Bollinger defaults, the envelope's own values, such as the
    // period 21 and the factors 2.0 and 3.0, could be replaced by those of the Bollinger record.
    layout().setDefaults(*r);
    return r;
}

std::shared_ptr<ChartSettingsEnvelop> ChartSettingsEnvelop::initWithDefault(ChartBackground background)
{
    auto r = init();
    // Runs after init(), so the colours chosen for this background are the ones that remain.
    layout().setThemeColors(*r, background);
    return r;
}

std::shared_ptr<platform::ArchivedObject> ChartSettingsEnvelop::copy() const
{
    auto r = init();
    // The target comes first and the source second; *this is const here and can only be the
    // source.
    layout().copyFields(*r, *this);
    return r;
}

void ChartSettingsEnvelop::encodeWithCoder(platform::KeyedArchiver &coder) const
{
    layout().encode(*this, coder);
}

void ChartSettingsEnvelop::initWithCoder(const platform::KeyedUnarchiver &coder)
{
    // The archive holds nothing for the unmapped fields, so they get their values here. Done after
    // decode(), this step would overwrite what was just read.
    ChartSettingsBoll::layout().setDefaults(*this);
    layout().decode(*this, coder);
}
