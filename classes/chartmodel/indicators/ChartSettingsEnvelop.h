#pragma once
// Parameters of the moving-average envelope: the middle line and bands A and
// B at a percentage of the average above and below it. It uses 14 fields of
// the Bollinger record under its own keys and theme section; the band-C
// fields and the cover flag keep the Bollinger defaults and are neither
// archived, copied nor used.
#include "chartmodel/indicators/ChartSettingsBoll.h"

class ChartSettingsEnvelop : public ChartSettingsBoll
{
public:
    static QString staticClassName() { return QStringLiteral("ChartSettingsEnvelop"); }
    QString className() const override { return staticClassName(); }

    static const ChartRecordLayout<ChartSettingsBoll> &layout();

    static std::shared_ptr<ChartSettingsEnvelop> init();
    static std::shared_ptr<ChartSettingsEnvelop> initWithDefaultBlack()
    {
        return initWithDefault(ChartBackground::Black);
    }
    static std::shared_ptr<ChartSettingsEnvelop> initWithDefaultWhite()
    {
        return initWithDefault(ChartBackground::White);
    }
    static std::shared_ptr<ChartSettingsEnvelop> initWithDefault(ChartBackground background);

    // A new record from init() with the 14 fields of the source.
    std::shared_ptr<platform::ArchivedObject> copy() const override;
    std::shared_ptr<ChartSettingsEnvelop> copyWithZone() const
    {
        return std::static_pointer_cast<ChartSettingsEnvelop>(copy());
    }

    void encodeWithCoder(platform::KeyedArchiver &coder) const override;
    void initWithCoder(const platform::KeyedUnarchiver &coder) override;
};
CVN_REGISTER_ARCHIVED(ChartSettingsEnvelop)
