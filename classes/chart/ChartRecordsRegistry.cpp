#include "chart/ChartRecordsRegistry.h"

// Each archived record of the charts is included here: including its header
// is what registers the class.

void ensureChartRecordsRegistered()
{
    // The includes above do the work; this body only makes sure this file is linked.
    static const bool registered = true;
    (void)registered;
}
