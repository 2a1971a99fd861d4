/*
 * Keeps the number and the text of the six quick-order inputs in agreement inside one
 * StepperValue, whichever way the user changes them. A step reads the current number from the
 * holder, works out the next one, stores it and writes the text from it; typing starts from the
 * text and derives the number. Nothing is remembered between calls, so the caller passes the
 * holder and the pair's decimals each time. The steps treat a limit differently: an arrow refuses,
 * a button stays where it is, and a step by an amount has a floor but no ceiling.
 */
#include "quickorder/QuickOrderInputRules.h"

#include <cmath>
#include "core/NumberText.h"
#include "core/TextHelpers.h"
#include "ui/widgets/StepperValue.h"

namespace quickorder {

bool isMinimumLot(qint32 value)
{
    return value == 0;
}
bool isMaximumLot(qint32 value)
{
    return value == kMaxWholeInput;
}
bool isMinimumSlip(qint32 value)
{
    return value == 0;
}
// An equality test: a typed slip of 1500 is not at the maximum here, which is why stepByArrow also
// caps its result. The spread is tested with the slip's two limits as well.
bool isMaximumSlip(qint32 value)
{
    return value == kMaxSlip;
}
bool isMoreMaximumSlip(qint32 value)
{
    return value > kMaxSlip;
}
bool isMinimumCloseLimitMargin(qint32 value)
{
    return value == 0;
}
bool isMaximumCloseLimitMargin(qint32 value)
{
    return value == kMaxWholeInput;
}
bool isMinimumCloseStoplossMargin(qint32 value)
{
    return value == 0;
}
bool isMaximumCloseStoplossMargin(qint32 value)
{
    return value == kMaxWholeInput;
}
// The trail is a double, so its limits are tested as ranges; a tiny remainder below 0 still counts
// as the lowest value, which an equality test would miss.
bool isMoreMinimumCloseTrailMargin(double value)
{
    return value <= 0.0;
}
bool isMoreMaximumCloseTrailMargin(double value)
{
    return value >= kMaxTrail;
}

// Negative decimals count as 0, as in trailStep, steppedTrail and trailPattern, so that text, step
// and pattern agree on the digits.
QString trailText(double value, int decimals)
{
    return formatFixed(std::max(0, decimals), value);
}

double trailStep(int decimals)
{
    return 1.0 / std::pow(10.0, std::max(0, decimals));
}

// Up to nine digits, or a leading 0 and up to nine more. Nine nines are kMaxWholeInput, so a text
// that fits cannot exceed it; an empty text fits too, so the field can be cleared.
QString integerPattern()
{
    return QStringLiteral("(^0[0-9]{0,9}|[0-9]{0,9})");
}

// Seven digits are shared between the two sides of the point: 3 decimals leave four whole digits,
// up to 9999.999, and 0 decimals leave seven. A leading 0 may come on top of the whole digits.
QString trailPattern(int decimals)
{
    const int d = std::max(0, decimals);
    const int whole = std::max(0, 7 - d);
    return QStringLiteral("(^0[0-9]{0,%1}|[0-9]{0,%2})(|(\\.{1}[0-9]{0,%3}))").arg(whole).arg(whole).arg(d);
}

namespace {

QString whole(qint64 v)
{
    return QString::number(v);
}

// A trail after a step, kept on the pair's decimals so that repeated steps
// do not drift below zero or past a boundary.
double steppedTrail(double value, double delta, int decimals)
{
    // In binary, 0.3 less 0.1 is 0.19999999999999998; with one decimal it is kept as 0.2.
    return roundToDigits(value + delta, std::max(0, decimals));
}

// The number and the text of an input in its value holder.
std::pair<StepperValue::Field, StepperValue::Field> fieldsOf(Input input)
{
    using F = StepperValue::Field;
    // The first of each pair is the number's field, the second the text's. The trail leaves the
    // switch for the return below, so every path answers a pair.
    switch (input) {
    case Input::Lot:
        return {F::lotValue, F::lotValueStr};
    case Input::Slip:
        return {F::allowSlip, F::allowSlipStr};
    case Input::Spread:
        return {F::allowableSpread, F::allowableSpreadStr};
    case Input::Limit:
        return {F::closeLimitMarginValue, F::closeLimitMarginStr};
    case Input::Stoploss:
        return {F::closeStoplossMarginValue, F::closeStoplossMarginStr};
    case Input::Trail:
        break;
    }
    return {F::closeTrailMarginValue, F::closeTrailMarginStr};
}

void setTrail(StepperValue &v, double trail, int decimals)
{
    v.setCloseTrailMarginValue(trail);
    v.setCloseTrailMarginStr(trailText(trail, decimals));
}

} // namespace

// Each case tests the limit before it touches the holder, so a refused step leaves the number and
// the text as they were, even an empty text.
bool stepByArrow(StepperValue &v, Input input, bool up, int decimals)
{
    switch (input) {
    case Input::Lot: {
        const qint32 n = v.lotValue();
        if (up ? isMaximumLot(n) : isMinimumLot(n))
            return false;
        v.setLotValue(n + (up ? 1 : -1));
        v.setLotValueStr(whole(v.lotValue()));
        return true;
    }
    case Input::Slip: {
        const qint32 n = v.allowSlip();
        if (up ? isMaximumSlip(n) : isMinimumSlip(n))
            return false;
        qint32 next = n + (up ? 1 : -1);
        // Only a value already above 999 gets here, which typing can leave: 1500 becomes 999 with
        // either arrow.
        if (next > kMaxSlip)
            next = kMaxSlip;
        v.setAllowSlip(next);
        v.setAllowSlipStr(whole(next));
        return true;
    }
    case Input::Spread: {
        const qint32 n = v.allowableSpread();
        if (up ? isMaximumSlip(n) : isMinimumSlip(n))
            return false;
        qint32 next = n + (up ? 1 : -1);
        if (up && next > kMaxSlip)
            next = kMaxSlip;
        // Down from 1 would give 0, which goes with an empty spread (see setDefault), so it stays
        // at 1 and still counts as a step. A spread of 0 was already refused above.
        if (!up && next < 1)
            next = 1;
        v.setAllowableSpread(next);
        v.setAllowableSpreadStr(whole(next));
        return true;
    }
    case Input::Limit: {
        const qint32 n = v.closeLimitMarginValue();
        if (up ? isMaximumCloseLimitMargin(n) : isMinimumCloseLimitMargin(n))
            return false;
        v.setCloseLimitMarginValue(n + (up ? 1 : -1));
        v.setCloseLimitMarginStr(whole(v.closeLimitMarginValue()));
        return true;
    }
    case Input::Stoploss: {
        const qint32 n = v.closeStoplossMarginValue();
        if (up ? isMaximumCloseStoplossMargin(n) : isMinimumCloseStoplossMargin(n))
            return false;
        v.setCloseStoplossMarginValue(n + (up ? 1 : -1));
        v.setCloseStoplossMarginStr(whole(v.closeStoplossMarginValue()));
        return true;
    }
    case Input::Trail: {
        const double n = v.closeTrailMarginValue();
        if (up ? isMoreMaximumCloseTrailMargin(n) : isMoreMinimumCloseTrailMargin(n))
            return false;
        const double step = trailStep(decimals);
        setTrail(v, steppedTrail(n, up ? step : -step, decimals), decimals);
        return true;
    }
    }
    return false;
}

void stepByWheel(StepperValue &v, Input input, double deltaY, int decimals)
{
    if (deltaY == 0)
        return;
    const bool up = deltaY < 0;
    // A trail going down bypasses stepByArrow, which would refuse at 0. Here 0 is written again
    // with the pair's decimals, and 0.004 with a step of 0.01 ends at 0 instead of -0.01.
    if (input == Input::Trail && !up) {
        double next = steppedTrail(v.closeTrailMarginValue(), -trailStep(decimals), decimals);
        if (next <= 0)
            next = 0.0;
        setTrail(v, next, decimals);
        return;
    }
    stepByArrow(v, input, up, decimals);
}

void stepByButton(StepperValue &v, Input input, bool up, int decimals)
{
    // A number at or past the limit comes back unchanged, so the callers below still rewrite the
    // text from it.
    const auto stepWhole = [up](qint32 n, qint32 max) {
        if (up)
            return n < max ? n + 1 : n;
        return n > 0 ? n - 1 : n;
    };
    switch (input) {
    case Input::Lot:
        v.setLotValue(stepWhole(v.lotValue(), kMaxWholeInput));
        v.setLotValueStr(whole(v.lotValue()));
        return;
    case Input::Slip:
        v.setAllowSlip(stepWhole(v.allowSlip(), kMaxSlip));
        v.setAllowSlipStr(whole(v.allowSlip()));
        return;
    case Input::Spread: {
        qint32 next = stepWhole(v.allowableSpread(), kMaxSlip);
        // Down from 1, or from the 0 of an empty spread, ends at 1.
        if (!up && next <= 0)
            next = 1;
        v.setAllowableSpread(next);
        v.setAllowableSpreadStr(whole(next));
        return;
    }
    case Input::Limit:
        v.setCloseLimitMarginValue(stepWhole(v.closeLimitMarginValue(), kMaxWholeInput));
        v.setCloseLimitMarginStr(whole(v.closeLimitMarginValue()));
        return;
    case Input::Stoploss:
        v.setCloseStoplossMarginValue(stepWhole(v.closeStoplossMarginValue(), kMaxWholeInput));
        v.setCloseStoplossMarginStr(whole(v.closeStoplossMarginValue()));
        return;
    case Input::Trail: {
        const double n = v.closeTrailMarginValue();
        const double step = trailStep(decimals);
        // A step can overshoot when the value is not a multiple of it, hence the clamp at both
        // ends. At a limit nothing is written.
        if (up && n < kMaxTrail)
            setTrail(v, std::min(kMaxTrail, steppedTrail(n, step, decimals)), decimals);
        else if (!up && n > 0)
            setTrail(v, std::max(0.0, steppedTrail(n, -step, decimals)), decimals);
        return;
    }
    }
}

void stepByAmount(StepperValue &v, Input input, int steps, int decimals)
{
    const qint64 n = std::abs(steps);
    if (input == Input::Trail) {
        // Ten steps at 3 decimals are 0.01: a trail of 0.025 goes down to 0.015, one of 0.01 or
        // less to 0.
        const double by = double(n) * trailStep(decimals);
        const double trail = v.closeTrailMarginValue();
        setTrail(v,
                 steps > 0        ? steppedTrail(trail, by, decimals)
                     : trail > by ? steppedTrail(trail, -by, decimals)
                                  : 0.0,
                 decimals);
        return;
    }
    // Down by n: a value of n or less takes the floor.
    const auto [number, text] = fieldsOf(input);
    const qint64 value = qint64(v.numberOf(number).value_or(0));
    const qint64 floor = input == Input::Spread ? 1 : 0;
    // Ten down takes 12 to 2, but 10 to the floor, which is 1 for the spread and 0 for the others.
    const qint64 next = steps > 0 ? value + n : value < n + 1 ? floor : value - n;
    v.setNumberOf(number, double(next));
    // The text is made from the number read back, so it shows what the holder kept.
    v.setTextOf(text, QString::number(qint64(v.numberOf(number).value_or(0))));
}

QString textEdited(StepperValue &v, Input input, const QString &fieldText)
{
    switch (input) {
    case Input::Lot:
        // The lot's text is rebuilt from its number, so the answer may differ from what was typed.
        // The slip, limit, stop loss and trail keep the typed text, so a half-typed trail such as
        // "1." is not rewritten during the edit.
        v.setLotValue(leadingInt(fieldText));
        v.setLotValueStr(whole(v.lotValue()));
        return *v.lotValueStr();
    case Input::Slip:
        v.setAllowSlip(leadingInt(fieldText));
        v.setAllowSlipStr(fieldText);
        return fieldText;
    case Input::Spread: {
        // Only the exact text "0" is replaced; an empty text stays empty.
        const QString text = fieldText == u"0" ? QStringLiteral("1") : fieldText;
        v.setAllowableSpread(leadingInt(text));
        v.setAllowableSpreadStr(text);
        return text;
    }
    case Input::Limit:
        v.setCloseLimitMarginValue(leadingInt(fieldText));
        v.setCloseLimitMarginStr(fieldText);
        return fieldText;
    case Input::Stoploss:
        v.setCloseStoplossMarginValue(leadingInt(fieldText));
        v.setCloseStoplossMarginStr(fieldText);
        return fieldText;
    case Input::Trail:
        v.setCloseTrailMarginValue(leadingDouble(fieldText));
        v.setCloseTrailMarginStr(fieldText);
        return fieldText;
    }
    return fieldText;
}

QString trailEditingEnded(StepperValue &v, int decimals)
{
    const QString text = textOrEmpty(v.closeTrailMarginStr());
    if (text.isEmpty())
        return text;
    // Formats the stored number, not the text: 1.5 with 3 decimals becomes 1.500.
    const QString formatted = trailText(v.closeTrailMarginValue(), decimals);
    v.setCloseTrailMarginStr(formatted);
    return formatted;
}

void setDefault(StepperValue &v, Input input, int decimals)
{
    switch (input) {
    case Input::Slip:
        v.setAllowSlip(0);
        v.setAllowSlipStr(QStringLiteral("0"));
        return;
    case Input::Spread:
        // No spread is the number 0 with an empty text, unlike the "0" the slip gets.
        v.setAllowableSpread(0);
        v.setAllowableSpreadStr(QString());
        return;
    case Input::Limit:
        v.setCloseLimitMarginValue(0);
        v.setCloseLimitMarginStr(QStringLiteral("0"));
        return;
    case Input::Stoploss:
        v.setCloseStoplossMarginValue(0);
        v.setCloseStoplossMarginStr(QStringLiteral("0"));
        return;
    case Input::Trail:
        setTrail(v, 0.0, decimals);
        return;
    // The lot has no default and keeps its value.
    case Input::Lot:
        return;
    }
}

void setLot(StepperValue &v, const QString &lotText)
{
    v.setLotValue(leadingInt(lotText));
    v.setLotValueStr(whole(v.lotValue()));
}

OptionalText textOf(const StepperValue &v, Input input)
{
    return v.textOf(fieldsOf(input).second);
}

} // namespace quickorder
