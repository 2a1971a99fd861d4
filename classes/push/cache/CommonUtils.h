#pragma once
// Rate, lot and row lookups over the data cache and the order settings.
// Every lookup works on a list the data cache hands out under its lock, so
// it never sees a list while it changes; callable from any thread.
#include <QList>
#include <QString>
#include "platform/Types.h"
#include "push/cache/DataProvider.h"

// One per-pair row of the user's order settings as the lot lookup reads it:
// the pair code and the current value text of its lot control (nothing when
// the control holds none).
struct PerPairLotRow
{
    QString currencyCode;
    OptionalText lotValue;
};

// What the lot lookup needs of the order settings. The order settings provide
// it and install it; until then no pair has a row.
class PerPairLotSource
{
public:
    virtual ~PerPairLotSource() = default;
    virtual QList<PerPairLotRow> perPairLotRows() const = 0;
    // The lot text of the first row of the code ("" when that row holds
    // none or no row has the code). By default from perPairLotRows; a
    // source may look the one row up without making the list of all.
    virtual QString lotNumberOf(const QString &currencyCode) const;
};

// Installs the source (nullptr: no rows). Not owned.
void setPerPairLotSource(PerPairLotSource *source);

class CommonUtils
{
public:
    // The first row of the calculating rate list whose currpairText equals the text.
    static DataProvider::RateRow findRateInformationFromSymbolText(const QString &symbolText);
    // The same in a list taken from the calculating rate list once (a caller
    // that looks up many pairs at one moment).
    static DataProvider::RateRow findRateInformationFromSymbolText(const DataProvider::RateList &rates,
                                                                   const QString &symbolText);
    // The first row of the calculating rate list whose symbolCode equals the code.
    static DataProvider::RateRow findRateInformationFromSymbolCode(const QString &symbolCode);

    // The rate text with exactly that many decimals (::makeRate of the core).
    static OptionalText makeRate(const OptionalText &rate, const OptionalText &effectiveDigit);

    // The lot text of the first per-pair order-setting row of the code: its
    // lot value, or "" when that has none; "" when no row matches.
    static QString getLotNumberFromCurrencyPairCode(const QString &currencyPairCode);

    // Every row of the screens' order list whose orderId equals the number, in
    // list order (an order with several legs gives several rows).
    static DataProvider::OrderList ordersWithOrderId(const QString &orderId);
    // The first row of the screens' position list whose positionId equals the number.
    static DataProvider::PositionRow positionWithPositionId(const QString &positionId);
};
