#pragma once
// The chart's CSV file: one row per bar slot with the bar's date and prices,
// then every shown indicator line of the price pane and of the technical
// panes, and Heikin-Ashi columns where they are drawn; rows for the future
// shown carry what the indicators project ahead of the newest bar. One
// export reads one chart as it stands; the caller holds the chart's lock
// while it runs.
//
//   ChartCsvExport::Chart chart{codeText, settings, bars, ...};
//   if (auto error = ChartCsvExport(chart).write(path, encoding)) show(*error);
#include <QString>
#include <array>
#include <memory>
#include <optional>
#include "chartmodel/calc/ChartCalc.h"

class CSVData;
class ChartSettings;
class ChartViewData;

class ChartCsvExport
{
public:
    struct Chart
    {
        QString codeText;
        std::shared_ptr<ChartSettings> settings; // required
        ChartSlots bars;
        int validDataCount = 0;
        int decimalDigit = 0;
        int priType = 0;
        std::shared_ptr<ChartViewData> pricePane; // required
        // Slot 1 to 8; empty where the chart has no pane.
        std::array<std::shared_ptr<ChartViewData>, 8> techPanes;
        std::array<int, 8> techTypes{};
    };

    explicit ChartCsvExport(Chart chart);

    // Writes the whole file or none of it: the error to show, nothing once
    // written.
    std::optional<QString> write(const QString &path, unsigned long encoding) const;
    // Open, high, low and close of one slot ("-----" each where no bar).
    static QString rowFromBar(const ChartSlots &series, qsizetype index, int digits);

private:
    // The bars with the future shown ahead of the newest bar.
    ChartSlots exportedSlots() const;
    int futureSlots() const;
    bool technical() const;
    QString row(const ChartSlots &shown, qsizetype index, const QList<CSVData> &priceBlocks,
                const QList<QList<CSVData>> &techBlocks, const ChartSlots &heiken) const;

    Chart c;
};
