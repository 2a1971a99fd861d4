#pragma once
// The position summary: per pair the sums of its positions (lots, average
// prices, profit and loss, swap, with and without locked positions), the
// pips of the averages against the pair's rate, and under the fixed-rate
// system the margin of the pair's positions. Per pushed rate the rows of the
// pairs whose sums moved, from the position book, their texts kept back
// until the summary is next read (SummaryTexts); a yen pair's rate also
// recomputes the crosses quoted in its base (their margins follow it). The
// summary rows of the pushed executions and of the first load are summed
// from the position rows.
//
// Owns the summary rows' facts and kept texts and the margins' inputs per
// pair; guarded by the calculation lock (every call runs under it). It
// reads the positions' book and code facts (Positions), the shared facts
// (Shared: the chain, the pushed prices as read, the pushed records, whose
// related codes and rows it keeps there) and which rate rows moved
// (KeptRates); it counts its changes of the held figures, and keeps their
// pair entries up to date (HeldFigures), for the account.
#include <QHash>
#include <QStringList>
#include <vector>
#include "calculation/CalculationKeptRates.h"
#include "calculation/CalculationPositions.h"
#include "calculation/CalculationShared.h"

namespace calc {

class Summary
{
public:
    using SummaryRowList = DataProvider::SummaryRowList;
    using PositionList = DataProvider::PositionList;
    using RateRow = DataProvider::RateRow;

    Summary(Shared &shared, Positions &positions, const KeptRates &kept)
        : m_shared(shared),
          m_positions(positions),
          m_kept(kept),
          m_state(&shared.cache)
    {
    }
    Summary(const Summary &) = delete;
    Summary &operator=(const Summary &) = delete;

    // The rows one pushed rate moves.
    void valueAtRate(const RatePushData &rate);
    // The rows of the codes summed afresh from the positions given (the
    // fixed-rate system; updated, when given, gets the rows written) or from
    // every stored position (the fixed-amount system).
    void sumFixedRate(const QStringList &symbolCodes, const PositionList &useRelatedPositionList,
                      SummaryRowList *positionSumUpdate);
    void sumFixedAmount(const QStringList &symbolCodes);
    // A new position counted into its pair's row (a row made for a new pair).
    void insertPosition(const PositionSearchDtos &row);
    // A position gone, counted out of its pair's row; a row left without
    // lots goes, and its pair leaves the positions' pair map and the codes.
    // Else the code joins the codes.
    void deletePosition(const PositionSearchDtos &row, QStringList &symbolCodes);
    // Every row summed afresh from the stored positions.
    void sumAfresh();

    // What the account reads: the row facts brought to the stored rows when
    // anybody else changed them, the facts, and the first row of each code
    // with the count of the times the rows' facts were started afresh.
    void syncFacts();
    const std::vector<SummaryRowFacts> &facts() const { return m_state.summaryFacts; }
    const QHash<QString, qsizetype> &rowIndex() const { return m_state.summaryIndex; }
    quint64 epoch() const { return m_state.summaryEpoch; }

private:
    // Per book code its positions' lots, prices and sides for the fixed-rate margins.
    struct MarginRow
    {
        double lots = 0;
        double exec = 0;
        bool buy = false;
    };
    // Per book code, lots * (price * margin rate) * lot amount of each of
    // its positions (buys, then sells, each in row order) for the margin
    // rate and lot amount beside them; valid for marginRowsEpoch.
    struct MarginBase
    {
        bool valid = false;
        double marginRate = 0;
        qint64 lotAmount = 0;
        std::vector<double> buy, sell;
    };
    // What the summary keeps between two rates.
    struct SummaryState
    {
        explicit SummaryState(DataProvider *cache)
            : summaryTexts(cache)
        {
        }
        // The summary rows' facts started afresh from the stored rows (the
        // held figures change with them).
        void resetSummaryFacts(const SummaryRowList &rows, quint64 generation, quint64 &heldVersion);

        // Summary rows as they stood at summaryGeneration.
        quint64 summaryGeneration = 0;
        quint64 summaryEpoch = 0;
        std::vector<SummaryRowFacts> summaryFacts;
        // The rows' profit and loss and pips texts, kept back until the summary is next read.
        SummaryTexts summaryTexts;
        QHash<QString, qsizetype> summaryIndex;
        std::vector<qsizetype> summaryRowOfCode;
        quint64 summaryVersionSeen = 0; // the book's count of sums changes at the last look
        // Per book code its positions' lots, prices and sides for the fixed-rate margins.
        std::vector<std::vector<MarginRow>> marginRows;
        quint64 marginRowsEpoch = 0;
        // Per book code the margins' products (MarginBase), valid for marginRowsEpoch.
        std::vector<MarginBase> marginBases;
        quint64 summaryCodesEpoch = 0;
        quint64 summaryCodesSummaryEpoch = 0;
        quint64 summaryRateGeneration = 0;
        // Per summary row, the pair's rate as last read for the pips.
        std::vector<LeverageReads> summaryReads;
    };
    // The steps of the rows' refresh from the position book (fromBook).
    struct SummaryRefresh;
    void fromBook(const RatePushData &rate, const DataProvider::MarketConditionList &pairs, const QStringList &related,
                  const DataProvider::RateList *rates);

    Shared &m_shared;
    Positions &m_positions;
    const KeptRates &m_kept;
    SummaryState m_state;
};

} // namespace calc
