#pragma once
// The six inputs of a quick-order window as rules on their value holder
// (StepperValue): the limits, a step of the arrow keys, the mouse wheel and
// the up/down buttons, what typing leaves in the holder, the default
// buttons and the input patterns. No widget: the window binds its fields to
// the holder and hands each edit here. GUI thread.
#include <QString>
#include "platform/Types.h"

class StepperValue;

namespace quickorder {

enum class Input { Lot, Slip, Spread, Limit, Stoploss, Trail };

// The limits the inputs keep.
constexpr qint32 kMaxWholeInput = 999999999;
constexpr qint32 kMaxSlip = 999;
constexpr double kMaxTrail = 9999.999;

bool isMinimumLot(qint32 value);
bool isMaximumLot(qint32 value);
bool isMinimumSlip(qint32 value);
bool isMaximumSlip(qint32 value);
bool isMoreMaximumSlip(qint32 value);
bool isMinimumCloseLimitMargin(qint32 value);
bool isMaximumCloseLimitMargin(qint32 value);
bool isMinimumCloseStoplossMargin(qint32 value);
bool isMaximumCloseStoplossMargin(qint32 value);
bool isMoreMinimumCloseTrailMargin(double value);
bool isMoreMaximumCloseTrailMargin(double value);

// The trail text of a value with the pair's decimals ("%.*f").
QString trailText(double value, int decimals);
// The step of the trail inputs: 10^-decimals.
double trailStep(int decimals);

// The whole-number inputs' pattern, and the trail's for d decimals.
QString integerPattern();
QString trailPattern(int decimals);

// One Up or Down arrow in the input being edited. False (nothing changed)
// when the step is not allowed: the key is left to the field.
bool stepByArrow(StepperValue &value, Input input, bool up, int decimals);
// One wheel event over the input being edited (a negative vertical delta
// steps up); a trail stepped down below 0 becomes 0.
void stepByWheel(StepperValue &value, Input input, double deltaY, int decimals);
// The up/down buttons (the stepper control's range: 0 to 999,999,999, the
// slip and spread 0 to 999, the trail 0 to 9999.999 by 10^-d).
void stepByButton(StepperValue &value, Input input, bool up, int decimals);
// The field's text after an edit: what the holder keeps. Answers the text
// the field then shows (the lot's "%d", the spread's "1" for "0").
QString textEdited(StepperValue &value, Input input, const QString &fieldText);
// The end of editing of the trail (when the layout formats it): the trail
// written with the pair's decimals; an empty text stays empty. Answers the
// text the field shows.
QString trailEditingEnded(StepperValue &value, int decimals);
// The +10/-10 and +100/-100 buttons: `steps` steps of the input (a whole
// number, for the trail that many trail steps) up (steps > 0), with no
// ceiling, or down, where a value that would fall below the lowest one
// takes it (the spread's is 1, the others' 0).
void stepByAmount(StepperValue &value, Input input, int steps, int decimals);
// The default buttons: slip 0, spread none, limit and stop loss 0, trail 0
// with the pair's decimals.
void setDefault(StepperValue &value, Input input, int decimals);
// A lot preset or an opening lot: "%d" of its whole number.
void setLot(StepperValue &value, const QString &lotText);

// The holder's text of an input.
OptionalText textOf(const StepperValue &value, Input input);

} // namespace quickorder
