#pragma once
// The account's figures: the margin the open orders would add and the
// margin of the positions, swap and profit and loss (with and without
// locked positions), the received margin and maintenance ratio, the
// leverage, what remains free and what can be paid out, and the alert and
// loss-cut thresholds, kept back as numbers until the account record is
// next read (AccountFigureTexts). Per pushed rate the leverage visits only
// the pairs the rate moves (the pushed pair and the crosses converting
// through it); the margins are summed again only when what they read changed.
//
// Owns the account's sums and the leverage's per-pair lots, terms and rate
// reads; guarded by the calculation lock (every call runs under it). It
// reads the positions' book and code facts (Positions), the summary's row
// facts (Summary), the open-order lots (OrderMargins), the shared facts
// (Shared: the chain, whose position step it ends, the pushed prices as
// read, the pushed records), which rate rows moved (KeptRates) and the
// services' ratios; it puts the ordered lots in the held figures' pair
// entries (HeldFigures).
#include <QHash>
#include <array>
#include <vector>
#include "calculation/AccountFigureTexts.h"
#include "calculation/CalculationKeptRates.h"
#include "calculation/CalculationOrderMargins.h"
#include "calculation/CalculationPositions.h"
#include "calculation/CalculationShared.h"
#include "calculation/CalculationSummary.h"

namespace calc {

class Account
{
public:
    using RateRow = DataProvider::RateRow;
    using PositionList = DataProvider::PositionList;

    Account(Shared &shared, Positions &positions, Summary &summary, OrderMargins &orders, const KeptRates &kept)
        : m_shared(shared),
          m_positions(positions),
          m_summary(summary),
          m_orders(orders),
          m_kept(kept),
          m_state(&shared.cache)
    {
    }
    Account(const Account &) = delete;
    Account &operator=(const Account &) = delete;

    // The figures after a pushed rate (null when there is none yet).
    void value(const RatePushData *rate);

private:
    struct LeverageLots
    {
        std::vector<double> buy, sell;
    };
    // Per book code its own rate row's figures as last read for the leverage.
    struct LeverageOwn
    {
        bool valid = false;
        bool known = false; // the row is there with both prices
        bool rated = false; // the row is there and the code has a record
        double bid = 0;
        double ask = 0;
    };
    // Per book code the leverage's inputs and term as last valued (made
    // afresh with the positions' code facts).
    struct LeverageFigures
    {
        bool valid = false;
        bool rated = false; // the pair has a rate row
        bool known = true;  // its rate and, off yen, its conversion rate are known
        double bid = 0;
        double ask = 0;
        double conversion = 1;
        double term = 0;
    };
    // The book codes a pushed rate makes the leverage visit (the pushed
    // pair, the pairs converting through its code, and those converting
    // through its record's text), kept per pushed record.
    struct LeverageCodes
    {
        DataProvider::MarketConditionRow record; // held
        OptionalText code;
        quint64 epoch = 0;
        QHash<QString, std::vector<qsizetype>> byText, byCode; // the maps they were read from, held
        std::vector<qsizetype> codes;
    };
    // What the account keeps between two rates.
    struct AccountState
    {
        explicit AccountState(DataProvider *cache)
            : accountTexts(cache)
        {
        }
        OrderLotsBook::Lots accountLots;
        bool accountLotsValid = false;
        quint64 accountLotsEntries = 0; // the pair entries' count they were put in
        // The account record as it stood at accountGeneration.
        quint64 accountGeneration = 0;
        double accountCash = 0;
        qint64 accountPayment = 0;
        quint64 accountRateGeneration = 0;
        quint64 leverageEpoch = 0;
        bool leverageValid = false;
        quint64 codeFactsSeen = 0; // the code facts' count the leverage was valued with
        std::vector<LeverageFigures> leverageFigures;
        std::vector<qsizetype> leverageFromPush;
        // The account record's texts, kept back until the record is next read.
        AccountFigureTexts accountTexts;
        quint64 accountHeldSeen = 0;
        qint64 accountOnOrder = 0;
        qint64 accountRequired = 0;
        // The leverage's rate rows: per book code the slot of its first rate
        // row and of its conversion pair's (-1: none), found again whenever
        // any rate row may have moved; the pair terms' total while no term
        // changes.
        std::vector<qsizetype> leverageRateSlot;
        std::vector<qsizetype> leverageConversionSlot;
        std::vector<LeverageLots> leverageLots;
        std::vector<LeverageReads> leverageReads;
        std::vector<LeverageOwn> leverageOwn;
        // 128: leverageCodesOf picks a home slot by seven bits.
        std::array<LeverageCodes, 128> leverageCodes;
        // Per slot whether it holds a record, and the record's address
        // (probed without touching the slots).
        std::array<bool, 128> leverageCodesValid{};
        std::array<const MarketConditionDtos *, 128> leverageCodesRecord{};
        std::vector<qsizetype> leverageVisit;
        std::vector<quint64> leverageVisitStamp;
        quint64 leverageVisitCount = 0;
        std::vector<double> leverageTerms;
        std::vector<char> leverageKnown;
        qsizetype leverageUnknown = 0; // the codes leverageKnown holds false for
        bool leverageTotalValid = false;
        std::vector<double> leverageRunningSums; // the total after each term, in code order
        double leverageTotal = 0;
        bool leverageRatesKnown = true;
    };
    // The steps of the figures for one pushed rate (value).
    struct AccountRefresh;

    Shared &m_shared;
    Positions &m_positions;
    Summary &m_summary;
    OrderMargins &m_orders;
    const KeptRates &m_kept;
    AccountState m_state;
};

} // namespace calc
