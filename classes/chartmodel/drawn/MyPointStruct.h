#pragma once
// A point of a chart: a time and a price, with the fields that anchor a
// point right of the newest bar (the pane fills and re-anchors them).
#include <QtGlobal>

struct MyPointStruct
{
    // Seconds since 1 January 2001 00:00:00 UTC.
    double date = 0;
    double price = 0;
    // Right of the newest bar: the newest bar's time when the point was
    // taken; otherwise 0.
    double relateDate = 0;
    // Further bar slots added to `range` when the pane recomputes the time.
    double offset = 0;
    // Bar slots between the bar at relateDate and the point.
    qint32 range = 0;
    // Interval in minutes of the chart the point was taken on (right of the
    // newest bar); -1 for other points.
    qint32 ashi = 0;

    // The empty point: date -1, price -1, all else 0.
    static constexpr MyPointStruct empty() { return MyPointStruct{-1, -1, 0, 0, 0, 0}; }
    // Only date and price are looked at.
    constexpr bool isEmpty() const { return date == -1 && price == -1; }

    friend constexpr bool operator==(const MyPointStruct &, const MyPointStruct &) = default;
};
