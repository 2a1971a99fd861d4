/*
 * Holds the newest account figures as numbers and turns them into the record's texts only when
 * apply runs. A value put in is compared with the one last written and marked pending if it
 * differs or if forget has cleared the known bits; apply then writes the marked ones and remembers
 * them as written.
 */
#include "calculation/AccountFigureTexts.h"
#include "calculation/CalculationText.h"

namespace calc {

namespace {

// Indexed by Figure, so the order must follow the enum: Swap is 2 and reaches openSwapProfitLoss.
// The assertion below checks the count, not the order.
constexpr OptionalText AccountMarginInfoDto::*kFigureFields[] = {
    &AccountMarginInfoDto::onOrderRequirdMargin,  &AccountMarginInfoDto::orderRequiredMargin,
    &AccountMarginInfoDto::openSwapProfitLoss,    &AccountMarginInfoDto::openSwapProfitLossWithoutLockPosition,
    &AccountMarginInfoDto::positionProfitLoss,    &AccountMarginInfoDto::positionProfitLossWithoutLockPosition,
    &AccountMarginInfoDto::receivedMargin,        &AccountMarginInfoDto::orderCapacity,
    &AccountMarginInfoDto::paymentPossibleAmount, &AccountMarginInfoDto::alarmBaseAmount,
    &AccountMarginInfoDto::lossCutBaseAmount,
};
static_assert(std::size(kFigureFields) == AccountFigureTexts::FigureCount);

constexpr OptionalText AccountMarginInfoDto::*kRatioFields[] = {
    &AccountMarginInfoDto::marginMaintenanceRatio,
    &AccountMarginInfoDto::nowLeverage,
};
static_assert(std::size(kRatioFields) == AccountFigureTexts::RatioCount);

} // namespace

AccountFigureTexts::AccountFigureTexts(DataProvider *cache)
    : m_cache(cache)
{
}

AccountFigureTexts::~AccountFigureTexts()
{
    if (m_cache)
        m_cache->stopDeferringAccountDetail(*this);
}

void AccountFigureTexts::put(Figure figure, qint64 value)
{
    const quint32 bit = quint32(1) << figure;
    // With 100 written and 120 pending, a new 100 clears the pending bit and the 120 is never
    // formatted.
    if ((m_known & bit) && m_written[size_t(figure)] == value) {
        // The text holds it already: an earlier figure not yet written is
        // overtaken by this one.
        m_pending &= ~bit;
        return;
    }
    m_values[size_t(figure)] = value;
    m_pending |= bit;
}

void AccountFigureTexts::putRatio(Ratio ratio, double value)
{
    // Ratios take bits 16 and 17, clear of the figures' bits 0 to 10 in the same mask.
    const quint32 bit = quint32(1) << (kRatioBit + ratio);
    if ((m_known & bit) && sameBits(m_writtenRatios[size_t(ratio)], value)) {
        m_pending &= ~bit;
        return;
    }
    m_ratios[size_t(ratio)] = value;
    m_pending |= bit;
}

void AccountFigureTexts::apply(Record &record)
{
    const quint32 pending = m_pending;
    // Cleared before the record is checked, so figures kept for an absent record are dropped, not
    // written later.
    m_pending = 0;
    if (!record || !pending)
        return;
    AccountMarginInfoDto &account = *record;
    for (int f = 0; f < FigureCount; ++f) {
        const quint32 bit = quint32(1) << f;
        if (!(pending & bit))
            continue;
        writeInt64Text(account.*kFigureFields[f], m_values[size_t(f)]);
        m_written[size_t(f)] = m_values[size_t(f)];
        m_known |= bit;
    }
    for (int r = 0; r < RatioCount; ++r) {
        const quint32 bit = quint32(1) << (kRatioBit + r);
        if (!(pending & bit))
            continue;
        setFloorDecimalText(account.*kRatioFields[r], m_ratios[size_t(r)], 2, 0);
        m_writtenRatios[size_t(r)] = m_ratios[size_t(r)];
        m_known |= bit;
    }
}

} // namespace calc
