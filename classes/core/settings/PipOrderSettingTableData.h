#pragma once
// One row per currency pair: the widths of the settlement orders attached to
// an order placed by one click or by pips.
#include "core/settings/TextStepperValue.h"
#include "platform/KeyedArchive.h"

class PipOrderSettingTableData : public platform::ArchivedObject
{
    CVN_ARCHIVED(PipOrderSettingTableData)
public:
    PipOrderSettingTableData() = default;
    // Same pair; new steppers as for the order rows.
    PipOrderSettingTableData(const PipOrderSettingTableData &other);
    PipOrderSettingTableData &operator=(const PipOrderSettingTableData &) = delete;

    static std::shared_ptr<PipOrderSettingTableData> initWithDefault();
    static std::shared_ptr<PipOrderSettingTableData> initDefaultValueWithMarKetConditon(
        const OptionalText &symbolCode, const OptionalText &symbolText);
    template <class PairRecord>
    static std::shared_ptr<PipOrderSettingTableData> initDefaultValueWithMarKetConditon(const PairRecord &pair)
    { return initDefaultValueWithMarKetConditon(pair.symbolCode, pair.symbolText); }

    void encodeWithCoder(platform::KeyedArchiver &coder) const override;
    void initWithCoder(const platform::KeyedUnarchiver &coder) override;

    WholeNumberStepperValue closePipLimit;
    WholeNumberStepperValue closePipStoploss;
    TrailStepperValue closePipTrail;
    OptionalText currencyCode;
    OptionalText currencyText;
};
CVN_REGISTER_ARCHIVED(PipOrderSettingTableData)
