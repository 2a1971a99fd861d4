#pragma once
// One row per currency pair: the default order quantity and the default
// widths that order and settlement windows start from (pips).
#include "core/settings/TextStepperValue.h"
#include "platform/KeyedArchive.h"

class OrderSettingTableData : public platform::ArchivedObject
{
    CVN_ARCHIVED(OrderSettingTableData)
public:
    OrderSettingTableData() = default;
    // Same pair; new steppers, the whole-number ones set from the source's
    // numbers (an empty value becomes "0"), the trail one from its text.
    OrderSettingTableData(const OrderSettingTableData &other);
    OrderSettingTableData &operator=(const OrderSettingTableData &) = delete;

    // Empty pair code and text, default values.
    static std::shared_ptr<OrderSettingTableData> initWithDefault();
    // Default values for the pair; only its code and display text are used.
    static std::shared_ptr<OrderSettingTableData> initDefaultValueWithMarKetConditon(const OptionalText &symbolCode,
                                                                                     const OptionalText &symbolText);
    template <class PairRecord>
    static std::shared_ptr<OrderSettingTableData> initDefaultValueWithMarKetConditon(const PairRecord &pair)
    { return initDefaultValueWithMarKetConditon(pair.symbolCode, pair.symbolText); }

    void encodeWithCoder(platform::KeyedArchiver &coder) const override;
    void initWithCoder(const platform::KeyedUnarchiver &coder) override;

    OptionalText currencyCode;
    OptionalText currencyText;
    WholeNumberStepperValue lotNum;
    TrailStepperValue trailMargin;
    WholeNumberStepperValue allowedSlip;
    WholeNumberStepperValue allowableSpread;
    WholeNumberStepperValue limitMargin;
    WholeNumberStepperValue stoplossMargin;
    WholeNumberStepperValue closeLimitMargin;
    WholeNumberStepperValue closeStoplossMargin;
};
CVN_REGISTER_ARCHIVED(OrderSettingTableData)
