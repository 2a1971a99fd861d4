#pragma once
// One row of the package order table: a currency pair with its live bid,
// ask and spread, its lot, its trade unit, its cross flag and its side, and
// the state of the row's rate flash. A row is never updated in place by a
// rate: each pushed rate of its pair makes a new row from the old one
// (initWithData), which the table keeps beside it for the rise and fall
// colours. Only the tick and the lot are edited in place.
//
// The lot is the text of the row's lot input, kept here as data: none for
// a row without an input (an empty row), a text otherwise. The table shows
// it in the lot input of the row's position and writes back what the user
// types (setLotValue), so the lot travels with the row when rows move, and
// a pushed rate carries it over to the new row.
//
// Codes: cross flag "1" cross, "2" no cross; side "1" buy, "2" sell. An
// empty row has no pair (empty text), no lot, no cross flag and no side.
//
// GUI thread (rows are made and flashed there; the package runner reads
// copies of the rows it was handed).
#include <QString>
#include <memory>
#include "platform/Types.h"
#include "push/records/PushRecords.h"
#include "ui/theme/AlphaAnimation.h"

class PackageOrderData;
class PackageOrderDataForSetting;
class RateFlashClock;

// Redraws the table row of a flashing row, and gives the table's flash clock.
class PackageOrderFlashDelegate
{
public:
    virtual ~PackageOrderFlashDelegate() = default;
    virtual void refreshRowWithModel(const PackageOrderData &row) = 0;
    virtual RateFlashClock &flashClock() = 0;
};

class PackageOrderData
{
public:
    using Ptr = std::shared_ptr<PackageOrderData>;

    // A row with every field empty and its flash counter on the background
    // fade of the rate panels (running, at frame 0).
    PackageOrderData();

    // An empty row: not ticked, empty texts, no lot, cross flag or side.
    static Ptr initWithDefault();
    // The row of a pair the user chose in a row: ticked, the pair's current
    // rate, its default lot; the old row's cross flag (else the initial
    // cross-order setting) and side (else sell).
    static Ptr initWithSymbolText(const QString &symbolText, const Ptr &oldModel);
    // The row that replaces the old one when a rate of its pair is pushed:
    // the old row's tick, lot (the default lot when it had none), cross flag
    // (else cross) and side (else sell); the rates and unit of the record.
    static Ptr initWithData(const push::RateRow &rate, const Ptr &oldPod);
    // A row read back from the saved setting: its texts, its saved spread,
    // the pair's current rate and unit.
    static Ptr initWithPODForSetting(const PackageOrderDataForSetting &saved);
    // The saved form (PackageOrderDataForSetting initWithPOD).
    std::shared_ptr<PackageOrderDataForSetting> forSetting() const;

    // The spread in pips with one decimal ("0.3" for 0.003 on a three-digit
    // pair); "0.0" when ask and bid are equal as single-precision numbers
    // (absent texts count 0).
    static QString calculationSpreadFromBid(const OptionalText &bid, const OptionalText &ask,
                                            const QString &symbolText);

    bool hasPair() const { return !symbolText.isEmpty(); }
    bool hasLotInput() const { return lot.has_value(); }
    // The lot as its input writes it: the text, then its leading integer in
    // decimal ("" and "0" give "0", "12abc" gives "12", "-1" empties it).
    // Nothing for a row without a lot input.
    void setLotValue(const QString &text);
    int lotNum() const;

    // ---- The flash ----
    // Starts the flash over: frame 0 is drawn now, the next frames follow
    // on the delegate's clock, 0.0625 s apart.
    void doFlash(PackageOrderFlashDelegate &delegate);
    // One frame: the delegate redraws the row at the counter's alpha, then
    // the counter moves on; false once the flash has ended.
    bool doAnimation(PackageOrderFlashDelegate &delegate);
    void stopFlash(PackageOrderFlashDelegate &delegate);
    // The frame last drawn: flashing, and at which alpha.
    bool isShowingFlash() const { return m_shownFlashing; }
    double shownAlpha() const { return m_shownAlpha; }
    const AlphaAnimation &animation() const { return m_animation; }
    // The key the row flashes under on the table's clock (its pair).
    const QString &flashKey() const { return symbolText; }

    bool isCheck = false;
    QString symbolText;
    OptionalText bid;
    OptionalText ask;
    QString spread;
    OptionalText lot;
    QString tradeUnit;
    OptionalText straddle;
    OptionalText side;

private:
    AlphaAnimation m_animation;
    bool m_shownFlashing = false;
    double m_shownAlpha = 0;
};
