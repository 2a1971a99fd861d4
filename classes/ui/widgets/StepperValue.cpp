/*
 * Reads and writes the number and text properties by Field value. The four accessors expand the
 * same CVN_STEPPER_VALUE_TWINS list into switch cases, so a twin added there reaches all of them.
 * For a field of the other kind the getters return nullopt and the setters do nothing. Numbers
 * travel as double, and setNumberOf narrows them with clampedTo before calling the property's
 * setter.
 */
#include "ui/widgets/StepperValue.h"

#include <cmath>
#include <limits>

namespace {

template <class T>
T clampedTo(double value)
{
    // NaN fails each comparison below and cannot be converted to an integer, so it becomes 0
    // first.
    if (std::isnan(value))
        return T(0);
    if constexpr (std::is_floating_point_v<T>) {
        return T(value);
    } else {
        if (value <= double(std::numeric_limits<T>::min()))
            return std::numeric_limits<T>::min();
        // Limits are tested before the cast, since casting a double out of range is undefined. For
        // a 32-bit int 3e9 gives 2147483647, and 2.9 is cut to 2.
        if (value >= double(std::numeric_limits<T>::max()))
            return std::numeric_limits<T>::max();
        return T(value);
    }
}

} // namespace

StepperValue::StepperValue(QObject *parent)
    : QObject(parent)
{
}

OptionalText StepperValue::textOf(Field field) const
{
    switch (field) {
#define CVN_STEPPER_TEXT_CASE(T, num, setNum, text, setText) \
    case Field::text:                                        \
        return m_##text;
        CVN_STEPPER_VALUE_TWINS(CVN_STEPPER_TEXT_CASE)
#undef CVN_STEPPER_TEXT_CASE
    default:
        return std::nullopt;
    }
}

std::optional<double> StepperValue::numberOf(Field field) const
{
    switch (field) {
// Here num is the property's name, used both as the Field value and, after m_, as the member.
#define CVN_STEPPER_NUMBER_CASE(T, num, setNum, text, setText) \
    case Field::num:                                           \
        return double(m_##num);
        CVN_STEPPER_VALUE_TWINS(CVN_STEPPER_NUMBER_CASE)
#undef CVN_STEPPER_NUMBER_CASE
    default:
        return std::nullopt;
    }
}

void StepperValue::setNumberOf(Field field, double value)
{
    switch (field) {
// Calls the named setter and does not touch the member, so a write by field behaves like a direct
// call.
#define CVN_STEPPER_SET_CASE(T, num, setNum, text, setText) \
    case Field::num:                                        \
        setNum(clampedTo<T>(value));                        \
        return;
        CVN_STEPPER_VALUE_TWINS(CVN_STEPPER_SET_CASE)
#undef CVN_STEPPER_SET_CASE
    default:
        return;
    }
}

void StepperValue::setTextOf(Field field, const OptionalText &value)
{
    switch (field) {
#define CVN_STEPPER_SET_TEXT_CASE(T, num, setNum, text, setText) \
    case Field::text:                                            \
        setText(value);                                          \
        return;
        CVN_STEPPER_VALUE_TWINS(CVN_STEPPER_SET_TEXT_CASE)
#undef CVN_STEPPER_SET_TEXT_CASE
    default:
        return;
    }
}
