#pragma once
// One entry of the user's stored currency-pair list: the service's pair
// record (its stored fields) plus whether the pair is shown and its place in
// the user's order.
#include <limits>
#include "platform/KeyedArchive.h"

class MarketCondition : public platform::ArchivedObject
{
    CVN_ARCHIVED(MarketCondition)
public:
    static constexpr quint64 kNoPlace = std::numeric_limits<quint64>::max();

    // From a service pair record (any record with the pair fields): the
    // stored fields taken over, shown, no place yet. The margin rate is never
    // taken over.
    template <class PairRecord>
    static std::shared_ptr<MarketCondition> initWithMarketConditionDto(const PairRecord &dto)
    {
        auto mc = std::make_shared<MarketCondition>();
        mc->symbolCode = dto.symbolCode;
        mc->lotAmount = dto.lotAmount;
        mc->orderMaxLot = dto.orderMaxLot;
        mc->positionMaxLot = dto.positionMaxLot;
        mc->sellMargin = dto.sellMargin;
        mc->buyMargin = dto.buyMargin;
        mc->decimalEffectiveDigit = dto.decimalEffectiveDigit;
        mc->decimalEffectiveDigitBasicPips = dto.decimalEffectiveDigitBasicPips;
        mc->priceQuotation = dto.priceQuotation;
        mc->yenEvaluationSymbolCode = dto.yenEvaluationSymbolCode;
        mc->symbolText = dto.symbolText;
        mc->symbolSequence = dto.symbolSequence;
        mc->enable = true;
        mc->sortIndex = kNoPlace;
        return mc;
    }

    void encodeWithCoder(platform::KeyedArchiver &coder) const override;
    void initWithCoder(const platform::KeyedUnarchiver &coder) override;
    // Every stored field copied; the margin rate stays empty.
    MarketCondition(const MarketCondition &other);
    MarketCondition() = default;
    MarketCondition &operator=(const MarketCondition &) = delete;
    std::shared_ptr<MarketCondition> copyValues() const { return std::make_shared<MarketCondition>(*this); }

    // Order by symbolSequence: this record's sequence minus the other's.
    qint64 compare(const MarketCondition &other) const { return qint64(symbolSequence) - other.symbolSequence; }

    OptionalText symbolCode;
    OptionalText symbolText;
    qint32 symbolSequence = 0;
    OptionalText lotAmount;
    OptionalText orderMaxLot;
    OptionalText positionMaxLot;
    OptionalText sellMargin;
    OptionalText buyMargin;
    OptionalText marginRate;         // never stored: the stored list has none
    OptionalText decimalEffectiveDigit;
    OptionalText decimalEffectiveDigitBasicPips;
    OptionalText priceQuotation;
    OptionalText yenEvaluationSymbolCode;
    bool enable = false;
    quint64 sortIndex = 0;           // kNoPlace: no place yet
};
CVN_REGISTER_ARCHIVED(MarketCondition)
