#pragma once
// The account record's figure texts as the rate chain last made them, kept
// back until somebody next reads or changes the record: the record's lock
// makes them first (DataProvider::editAccountDetailDeferring), so a reader
// sees the texts every rate would have written, while a run of rates with
// no reader in between formats each figure once. Touched only under the
// account record's lock (inside the calculation's edit, or in apply).
#include <array>
#include <optional>
#include "push/cache/DataProvider.h"

namespace calc {

class AccountFigureTexts final : public DeferredWrites<std::optional<AccountMarginInfoDto>>
{
public:
    using Record = std::optional<AccountMarginInfoDto>;
    // The whole-yen figures, each the integer text of one field.
    enum Figure {
        OnOrderMargin,
        RequiredMargin,
        Swap,
        SwapWithoutLock,
        ProfitLoss,
        ProfitLossWithoutLock,
        ReceivedMargin,
        OrderCapacity,
        PaymentPossible,
        AlarmBase,
        LossCutBase,
        FigureCount
    };
    // The ratios, each the floor-decimal text (two places at most) of one field.
    enum Ratio { MaintenanceRatio, Leverage, RatioCount };

    // cache: the data cache whose account record the texts go to (kept
    // writes are made when the owner goes).
    explicit AccountFigureTexts(DataProvider *cache);
    ~AccountFigureTexts();
    AccountFigureTexts(const AccountFigureTexts &) = delete;
    AccountFigureTexts &operator=(const AccountFigureTexts &) = delete;

    // The record's texts are no longer known (somebody else wrote it): every
    // figure put from now on is written.
    void forget() { m_known = 0; }
    // The figure's latest value; a figure the record's text is known to hold
    // already is not written.
    void put(Figure figure, qint64 value);
    void putRatio(Ratio ratio, double value);

    void apply(Record &record) override;
    bool pending() const override { return m_pending != 0; }

private:
    static constexpr int kRatioBit = 16;
    DataProvider *m_cache;
    std::array<qint64, FigureCount> m_values{};
    std::array<qint64, FigureCount> m_written{};
    std::array<double, RatioCount> m_ratios{};
    std::array<double, RatioCount> m_writtenRatios{};
    quint32 m_pending = 0; // figures put but not yet written (bit per figure; ratios from kRatioBit)
    quint32 m_known = 0;   // figures whose text the record holds as m_written says
};

} // namespace calc
