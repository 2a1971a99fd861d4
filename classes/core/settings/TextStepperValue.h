#pragma once
// The value held by a per-pair stepper of the order settings: the text shown
// and its numeric reading. The order settings window wraps these values in its
// stepper controls; only the text is archived.
#include <QString>
#include "platform/Types.h"

// Whole-number stepper (lot, slippage, spread and width fields).
struct WholeNumberStepperValue
{
    // A missing text stores the empty text; "-1" stores the empty text with
    // the number 0; any other text stores the text and its integer reading.
    void setValue(const OptionalText &text);
    // The number written in decimal digits becomes the text.
    void setValueNum(int number);

    QString value;
    int valueNum = 0;
};

// Trail-width stepper, whose value may have a fraction.
struct TrailStepperValue
{
    // A missing text stores the empty text; the number is the text's decimal reading.
    void setValue(const OptionalText &text);

    QString value;
    double valueNum = 0.0;
};
