/*
 * Decides whether a settlement may go ahead: a check returns true, or fills the caller's error and
 * returns false with the order or position left as it was.
 */
#include "SettlementRules.h"

#include "SimUtil.h"

using namespace simutil;

bool settlementrules::prepareStreamingLeg(const RateWalk &rates, SimOrder &leg, SimError *error)
{
    const PairSpec *pair = rates.pair(leg.symbolCode);
    if (!pair)
        return true; // the leg's own check refuses an unknown pair
    const Quote q = rates.quote(leg.symbolCode);
    const double pip = pair->pip();
    // The small tolerance absorbs floating-point noise: bid 150.000 and ask 150.003 with a pip of
    // 0.01 give 0.3, which an accepted spread of "0.3" must let through.
    if (!leg.acceptSpread.isEmpty() && (q.ask - q.bid) / pip > toDouble(leg.acceptSpread) + 1e-9) {
        *error = {QStringLiteral("WCDA_ORDER_0084"),
                  QStringLiteral("スプレッドが許容スプレッドを超えたため、注文は受け付けられませんでした。")};
        return false;
    }
    // A sell settles at the bid, a buy at the ask; worse is lower for a sell.
    const bool sells = leg.side == u"2";
    const double now = sells ? q.bid : q.ask;
    const double streamed = toDouble(leg.price);
    // Positive when the rate moved against the client: a sell streamed at 150.020 with the bid now
    // at 150.000 gives 2 pips, while a better rate gives a negative number.
    const double worse = sells ? (streamed - now) / pip : (now - streamed) / pip;
    if (streamed > 0 && worse > toDouble(leg.slippage) + 1e-9) {
        *error = {QStringLiteral("WCDA_ORDER_0086"),
                  QStringLiteral("レートが許容スリッページを超えて変動したため、注文は受け付けられませんでした。")};
        return false;
    }
    leg.price = fixed(now, pair->digits);
    return true;
}

bool settlementrules::checkNotLocked(const SimPosition &position, SimError *error)
{
    if (!position.isLocked())
        return true;
    *error = {QStringLiteral("WCDA_ORDER_0022"),
              QStringLiteral("ロック中の建玉は、ロックを解除するまで決済できません。")};
    return false;
}
