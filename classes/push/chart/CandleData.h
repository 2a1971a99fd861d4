#pragma once
// One bar of a chart series. The chart model builds bars from the chart log
// and from pushed rates; the push calculation folds rates into the cached
// series, the indicators and the chart pane read copies of them.
#include <QtGlobal>
#include "platform/Types.h"

// A point in time of the chart model: seconds since 1 January 1970 UTC. The
// service's times are Tokyo wall-clock texts; chart/ChartTime.h reads and
// writes them.
using ChartTime = double;

class CandleData
{
public:
    // All numbers 0, both marks off, no label; the two times 0 until set
    // (every bar the chart model stores has them).
    CandleData() = default;
    // The drawn values and the start; the rest as above.
    CandleData(double lowValue, double highValue, double openValue, double closeValue, ChartTime start)
        : high(highValue), low(lowValue), open(openValue), close(closeValue), date(start)
    {
    }

    // Turning points of the drawn high and low.
    bool lowTurningPoint = false;
    bool highTurningPoint = false;
    // The service's fixed mark of a chart-log bar ("fixedFlg"); the pushed-rate
    // rules set it to 0 or 1 on the bars they make. Carried, never decided on.
    qint32 fixedFlag = 0;
    // 1 once a pushed rate has started a newer bar after this one: the newest
    // bar takes pushed updates only while this is 0.
    qint32 fakeFixedFlag = 0;
    // The drawn values: for making type 9 the midpoints of bid and ask, for 5
    // the bid values, for 4 the ask values.
    double high = 0;
    double low = 0;
    double open = 0;
    double close = 0;
    // Bid and ask values, filled for making type 9 only.
    double bidLow = 0;
    double bidHigh = 0;
    double bidOpen = 0;
    double bidClose = 0;
    double askLow = 0;
    double askHigh = 0;
    double askOpen = 0;
    double askClose = 0;
    // Start of the bar (a tick bar: the tick's time).
    ChartTime date = 0;
    // Label on the time axis, set at load time on the first bar of each new
    // hour, day or month; bars made from pushed rates have none.
    OptionalText sDate;
    // End of the bar: the start plus the interval (a tick bar: plus 1 second).
    ChartTime dateMax = 0;
};
