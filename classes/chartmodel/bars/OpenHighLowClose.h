#pragma once
// The current day's figures of the shown pair (the chart screen keeps them).
struct OpenHighLowClose
{
    double open = 0;
    double high = 0;
    double low = 0;
    double close = 0;
};
