#pragma once
// Plain one-pass forms of the chart model's indicators, written for this
// benchmark only: the same slots in, the same lines out (one array of a value
// per slot, NaN for none), each in one pass over the bars with running sums,
// a queue for a window's extremes or a rank tree. They read the slots as the
// indicators' definitions do (an empty slot is tested where a definition
// tests it) and do nothing the chart model does besides: no closes that are
// not numbers, no window summed afresh against rounding, no windowed forms,
// no state kept for a live rate. They show what the indicators cost without
// that care; their values are not checked here (the test suite checks the
// chart model's).
#include <vector>
#include "chartmodel/calc/ChartCalc.h"

namespace benchref {

using Lines = std::vector<ChartValues>;

ChartValues sma(const ChartSlots &s, int p);
ChartValues ema(const ChartSlots &s, int p);
Lines bollinger(const ChartSlots &s, int p, const double k[3], bool cover);
Lines superBollinger(const ChartSlots &s, int p, int lag);
Lines envelope(const ChartSlots &s, int p, double a, double b);
Lines ichimoku(const ChartSlots &s, int standard, int turning, int preceding1st, int preceding2nd, int lag);
Lines spanModel(const ChartSlots &s, int spanA, int spanB, int standard);
Lines hl(const ChartSlots &s, int high, int low);
Lines parabolic(const ChartSlots &s, double initial, double maximum, double acceleration);
ChartSlots heiken(const ChartSlots &s, int digits);
ChartValues rsi(const ChartSlots &s, int p);
ChartValues williams(const ChartSlots &s, int p);
ChartValues ultimate(const ChartSlots &s, int p1, int p2, int p3);
Lines stochastic(const ChartSlots &s, int k, int d, int sd);
ChartValues rci(const ChartSlots &s, int p);
Lines psychological(const ChartSlots &s, int a, int b, int c);
ChartValues roc(const ChartSlots &s, int p);
ChartValues rateDeviation(const ChartSlots &s, int p);
Lines dmi(const ChartSlots &s, int tr, int pdi, int mdi, int adx, int adxr);
Lines macd(const ChartSlots &s, int shortPeriod, int signal, int longPeriod);
Lines rvi(const ChartSlots &s, int p);

// The same two over a series' columns (ChartBarColumns): the closes read
// from a dense array instead of the slots.
ChartValues sma(const ChartBarColumns &c, int p);
Lines bollinger(const ChartBarColumns &c, int p, const double k[3], bool cover);

} // namespace benchref
