#pragma once
// The result codes of the trading service that end the session, and the text
// shown for each (instead of the service's own message).
#include <QStringList>
#include "platform/Types.h"

// "ECDA_INTERCEPTOR_0000": the interceptor text with a line break; any other
// code beginning with "E" or "F": the common service-error text;
// "WCDA_COMMON_0003" and "WRMA_SORRY_0001": their own texts. Anything else
// (an empty code, no code, "OK", other warnings): nothing.
OptionalText processPullError(const OptionalText &code);

// The keys of the localised texts processPullError looks up.
QStringList pullErrorTextKeys();

// true for the result codes the application shows itself: "ECDA_INTERCEPTOR_0000",
// every code beginning with "E" or "F", "WCDA_COMMON_0003" and "WRMA_SORRY_0001".
bool isHandledServerError(const OptionalText &code);
