// The column blocks a pane contributes to its chart's CSV file: every shown
// indicator computed once more over the export's own slots, each by its row
// of the indicator table, in the table's order.
#include "chartmodel/series/CSVData.h"
#include "chartmodel/series/ChartIndicators.h"
#include "chartmodel/series/ChartViewData.h"

std::optional<ChartSlots> ChartViewData::getHeikenData(const ChartSlots &series) const
{
    return ChartCalc::calcHeiken(series, m_view.decimalDigit + 1);
}

QList<CSVData> ChartViewData::getCSVFromData(const ChartSlots &series) const
{
    platform::Locker lock(*synchronizedCandleArr);
    QList<CSVData> out;
    if (chartView != PricePane) {
        if (const ChartIndicatorRow *row = chartTechnicalOfType(m_view.techType))
            row->csv(*this, series, out);
        return out;
    }
    for (const ChartIndicatorRow &row : chartIndicatorTable())
        if (row.isOverlay() && (m_view.stdType & row.code))
            row.csv(*this, series, out);
    return out;
}
