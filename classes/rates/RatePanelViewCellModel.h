#pragma once
// What one cell of a rate panel shows: the pair, each price cut into big
// figure, pips and fraction, whether each price rose or fell since the
// cell's previous model, the spread and the lot.
//
// The panel makes a new model for every rate of the pair (a model is never
// refilled by a later rate); only `lot` changes afterwards, on the GUI
// thread, when the user edits the cell's lot.
//
// The cut (makeRateParts): the fraction is the text's last character, the
// pips the two before it, the big figure everything before those: "110.123"
// gives "110.", "12", "3"; "1.23456" gives "1.23", "45", "6"; an empty text
// three empty parts.
#include <QString>
#include <memory>
#include <optional>
#include "platform/Types.h"

struct PriceAndQuotationDtos;
class MarketCondition;

struct RatePanelViewCellModel
{
    // The price status.
    enum Status : int { Rose = 1, Fell = 2, Unchanged = 3 };

    struct RateParts
    {
        QString w; // big figure
        QString c; // pips
        QString e; // fraction
        QString joined() const { return w + c + e; }
    };
    static RateParts makeRateParts(const QString &rate);
    // The text as QString::toDouble reads it, or nothing when it reads no
    // number; a plain decimal ("-1.234") is read without the general reader.
    static std::optional<double> numberOf(const QString &text);
    // 1 when the new price is above the previous one, 2 below, 3 equal or
    // when either text is empty (or not a number).
    static int priceStatus(const QString &previous, const QString &current);
    // The same from the prices read as numbers (nothing: not a number).
    static int priceStatus(std::optional<double> previous, std::optional<double> current);
    // (ask - bid) x 10^digits / 10 with one decimal; empty when either price
    // is empty or not a number.
    static QString spreadText(const QString &ask, const QString &bid, const OptionalText &decimalDigits);
    static QString spreadText(std::optional<double> ask, std::optional<double> bid, const OptionalText &decimalDigits);

    // A model of the rate row for the pair, compared with the previous
    // model of the pair (null: no comparison, both statuses 3). The lot is
    // left empty (the panel sets the pair's stored lot).
    static std::shared_ptr<RatePanelViewCellModel> initFromServiceWithRateData(
        const PriceAndQuotationDtos &rate, const MarketCondition &pair,
        const std::shared_ptr<const RatePanelViewCellModel> &oldData);

    QString bidRate() const { return bidWRate + bidCRate + bidERate; }
    QString askRate() const { return askWRate + askCRate + askERate; }

    bool isSpreadVisible = true;
    int bidStatus = Unchanged;
    int askStatus = Unchanged;
    QString symbolText;
    QString bidWRate, bidCRate, bidERate;
    QString askWRate, askCRate, askERate;
    QString spreadRate;
    QString lot = QStringLiteral("0");
    OptionalText tradeUnit;
    // The prices read as numbers (nothing when a price is empty or reads no
    // number), made with the texts: the next model of the pair compares
    // its prices with these.
    std::optional<double> bidNumber, askNumber;
};
