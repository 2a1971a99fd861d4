// The chart's CSV file, written by ChartCsvExport from the chart as it
// stands under its lock.
#include "chart/container/ChartViewContainer.h"
#include "chart/container/ChartViewContainer_p.h"
#include "chart/pane/ChartView.h"
#include "chartmodel/series/ChartCsvExport.h"
#include "core/LocalizedText.h"

// Gathers the settings, the bars and the panes' data into one Chart value. The lock is held until
// write() returns, so a load that installs bars under the same lock cannot mix two series in one
// file. Without settings nothing is written and an error text comes back.
std::optional<QString> ChartViewContainer::exportCSV(const QString &path, unsigned long encoding)
{
    platform::Locker lock(*m_loading->load()->synchronizedCandleArr);
    const ChartContainerSettings &shown = *m_containerSettings;
    if (!shown.settings())
        return localizedString(QStringLiteral("CMW_CSV_WRITE_ERROR"));
    ChartCsvExport::Chart chart;
    chart.codeText = shown.codeText();
    chart.settings = shown.settings();
    chart.bars = m_loading->load()->candleArr;
    chart.validDataCount = m_loading->load()->validDataCount;
    chart.decimalDigit = shown.decimalDigit();
    chart.priType = shown.priType();
    chart.pricePane = m_stack->chart()->data();
    for (int slot = 1; slot <= 8; ++slot) {
        if (ChartView *pane = m_stack->techChart(slot))
            chart.techPanes[slot - 1] = pane->data();
        // Slots count from 1 and the arrays from 0, so slot 8 fills index 7. The type is stored
        // even when the slot has no pane.
        chart.techTypes[slot - 1] = m_stack->techType(slot);
    }
    return ChartCsvExport(std::move(chart)).write(path, encoding);
}
