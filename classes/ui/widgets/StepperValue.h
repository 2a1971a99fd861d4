#pragma once
// The value holder behind the numeric inputs of the order windows: for each
// input the number its stepper works on and the text its field shows, as
// twins. A setter stores its value and tells the observers (the bound
// controls, see StepperController); it never touches the twin. Code that
// changes one side sets the other in the same step: "%d" for whole numbers,
// the pair's price format for rates, the owner's decimal format for the
// trail width. A new holder has 0 in every number and no text.
// GUI thread.
#include <QObject>
#include "platform/Types.h"

// number type, number getter, number setter, text getter, text setter
#define CVN_STEPPER_VALUE_TWINS(X)                                                                      \
    X(qint32, lotValue, setLotValue, lotValueStr, setLotValueStr)                                       \
    X(double, rateFloatValue1, setRateFloatValue1, rateStrValue1, setRateStrValue1)                     \
    X(qint64, rateDiffIntValue1, setRateDiffIntValue1, rateDiffStrValue1, setRateDiffStrValue1)         \
    X(double, rateFloatValue2, setRateFloatValue2, rateStrValue2, setRateStrValue2)                     \
    X(double, rateFloatValue3, setRateFloatValue3, rateStrValue3, setRateStrValue3)                     \
    X(double, rateLitmitStoploss, setRateLitmitStoploss, rateLitmitStoplossStr, setRateLitmitStoplossStr) \
    X(double, rateLitmitStoploss2, setRateLitmitStoploss2, rateLitmitStoplossStr2, setRateLitmitStoplossStr2) \
    X(qint32, allowSlip, setAllowSlip, allowSlipStr, setAllowSlipStr)                                   \
    X(qint32, allowableSpread, setAllowableSpread, allowableSpreadStr, setAllowableSpreadStr)           \
    X(qint32, closeLimitMarginValue, setCloseLimitMarginValue, closeLimitMarginStr, setCloseLimitMarginStr) \
    X(qint32, closeStoplossMarginValue, setCloseStoplossMarginValue, closeStoplossMarginStr,             \
      setCloseStoplossMarginStr)                                                                        \
    X(double, closeTrailMarginValue, setCloseTrailMarginValue, closeTrailMarginStr, setCloseTrailMarginStr)

class StepperValue : public QObject
{
    Q_OBJECT
public:
    // Every property, numbers and texts, named as the getters.
    enum class Field {
#define CVN_STEPPER_FIELD(T, num, setNum, text, setText) num, text,
        CVN_STEPPER_VALUE_TWINS(CVN_STEPPER_FIELD)
#undef CVN_STEPPER_FIELD
    };
    Q_ENUM(Field)

    explicit StepperValue(QObject *parent = nullptr);

#define CVN_STEPPER_ACCESSORS(T, num, setNum, text, setText)      \
    T num() const { return m_##num; }                             \
    void setNum(T value) { m_##num = value; emit changed(Field::num); } \
    const OptionalText &text() const { return m_##text; }         \
    void setText(const OptionalText &value) { m_##text = value; emit changed(Field::text); }
    CVN_STEPPER_VALUE_TWINS(CVN_STEPPER_ACCESSORS)
#undef CVN_STEPPER_ACCESSORS

    // The text property of a field, or nothing for a number property.
    OptionalText textOf(Field field) const;
    // The number property of a field as a double, or nothing for a text property.
    std::optional<double> numberOf(Field field) const;
    // Sets a number property from a double (cut to the property's type); a
    // text field is left alone.
    void setNumberOf(Field field, double value);
    // Sets a text property; a number field is left alone.
    void setTextOf(Field field, const OptionalText &value);

signals:
    void changed(StepperValue::Field field);

private:
#define CVN_STEPPER_MEMBERS(T, num, setNum, text, setText) \
    T m_##num = 0;                                         \
    OptionalText m_##text;
    CVN_STEPPER_VALUE_TWINS(CVN_STEPPER_MEMBERS)
#undef CVN_STEPPER_MEMBERS
};
