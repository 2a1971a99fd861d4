#pragma once
// The one process-wide list of drawn chart objects, for every pair and
// chart, in the order of drawing. Main thread only; not locked: readers get
// copies and the pane stores a new list rather than changing the stored one.
#include <QList>
#include <QString>
#include <memory>
#include "chartmodel/drawn/TrendLine.h"

// Posted (no object) by a chart pane after it stored a changed list; every
// other pane reads the list again.
inline const QString TRENDLINE_NOTIFICATION = QStringLiteral("corvane.trendline.notification");

class TrendlineData
{
public:
    using TrendLines = QList<std::shared_ptr<TrendLine>>;

    // The shared instance; the first call makes it and loads the stored list.
    static TrendlineData *getInstance();
    // The shared instance gets a new empty list (the instance stays).
    static void sweepout();
    // Discards the shared instance; the next getInstance loads again.
    static void reset();

    // An empty list.
    TrendlineData() = default;

    // The stored list of the user settings (SettingInfo), or an empty list.
    void load();
    // Hands copies of the list to the settings store, which keeps them in
    // the user settings (the file is written when the store saves).
    void save() const;

    // A new list of copies of every object.
    TrendLines listOfTrendLines() const;
    // Stores the given list itself.
    void setListOfTrendLines(const TrendLines &list) { m_listOfTrendLines = list; }

private:
    TrendLines m_listOfTrendLines;
};
