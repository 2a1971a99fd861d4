#pragma once
// The bars of one chart pane and the window of them that is shown: the
// slots (newest at index count - validDataCount), the window the user moves
// (unitStart .. unitStart + unitCount), and what the last recalc took of
// them (the points it computed over, the window it drew). Part of
// ChartViewData and guarded by its lock like the rest of it.
#include "chartmodel/calc/ChartCalc.h"

class ChartPaneBars
{
public:
    const ChartSlots &candleArr() const { return m_candleArr; }
    // The number of slots that hold a bar or a gap before the newest bar.
    int validDataCount() const { return m_validDataCount; }
    // The window the user moves: the first slot shown (0: the newest) and
    // the number of slots shown.
    int unitStart() const { return m_unitStart; }
    int unitCount() const { return m_unitCount; }
    // The slots the last recalc computed over.
    int startPoint() const { return m_startPoint; }
    int countPoint() const { return m_countPoint; }
    // The window the last recalc drew (unitStart and unitCount then).
    int startDis() const { return m_startDis; }
    int countDis() const { return m_countDis; }
    int endDis() const { return m_endDis; }

    qsizetype entryCount() const { return m_candleArr.size(); }
    bool isBar(qsizetype index) const
    {
        return index >= 0 && index < m_candleArr.size() && m_candleArr[index].has_value();
    }
    // The index of the newest bar: count - validDataCount.
    qsizetype newestIndex() const { return m_candleArr.size() - m_validDataCount; }

    // ---- Writes (the chart container's loads and scrolls, the recalc) ----
    void setCandleArr(const ChartSlots &bars) { m_candleArr = bars; }
    void setValidDataCount(int count) { m_validDataCount = count; }
    void setUnitStart(int start) { m_unitStart = start; }
    void setUnitCount(int count) { m_unitCount = count; }
    // The recalc computes over every slot.
    void takePointsOfAllSlots()
    {
        m_startPoint = 0;
        m_countPoint = int(m_candleArr.size());
    }
    // The recalc's range keeps the window it is drawn for.
    void takeShownWindow()
    {
        m_countDis = m_unitCount;
        m_startDis = m_unitStart;
        m_endDis = m_unitStart + m_unitCount;
    }
    // Tests that draw a slice of series set the drawn window directly.
    void setStartDis(int start) { m_startDis = start; }

private:
    ChartSlots m_candleArr;
    int m_validDataCount = 0;
    int m_unitStart = 0;
    int m_unitCount = 0;
    int m_startPoint = 0;
    int m_countPoint = 0;
    int m_startDis = 0;
    int m_countDis = 0;
    int m_endDis = 0;
};
