// The window of bar slots a chart shows: the bar count (10 to 1000, from the
// combo box or stepped by 10), where the window stands (the slider, a drag,
// the print copy), the empty slots after the newest bar, and the correction
// of the window when a new series arrives.
#include <QComboBox>
#include <QLineEdit>
#include <QToolButton>
#include "chart/pane/ChartView.h"
#include "chart/container/ChartViewContainer.h"
#include "chart/container/ChartViewContainer_p.h"
#include "ui/widgets/SliderCustom.h"

// Loads write these numbers on background threads, so each of the four getters locks for its one
// read. Two getters called in a row may see different windows; code that needs numbers that belong
// together holds the lock over all its reads.
int ChartViewContainer::validDataCount() const
{
    platform::Locker l(*m_load->synchronizedCandleArr);
    return m_load->validDataCount;
}

int ChartViewContainer::gapDistance() const
{
    platform::Locker l(*m_load->synchronizedCandleArr);
    return m_load->gapDistance;
}

int ChartViewContainer::unitStart() const
{
    platform::Locker l(*m_load->synchronizedCandleArr);
    return m_load->unitStart;
}

int ChartViewContainer::unitCount() const
{
    platform::Locker l(*m_load->synchronizedCandleArr);
    return m_load->unitCount;
}

void ChartViewContainer::setUnitStart(int value)
{
    bool apply;
    int count;
    {
        platform::Locker l(*m_load->synchronizedCandleArr);
        // Without slots the start is only stored and nothing is drawn.
        m_load->unitStart = std::max(0, value);
        apply = m_load->slotCount() > 0;
        count = m_load->unitCount;
    }
    if (apply)
        changeChart(value, count);
}

void ChartViewContainer::setUnitCount(int value)
{
    const int n = std::clamp(value, 10, 1000);
    int start;
    {
        platform::Locker l(*m_load->synchronizedCandleArr);
        const int old = m_load->unitCount;
        // The start moves by the change of the count: from 60 to 70 bars a start of 100 becomes
        // 110. Leaving a count of 10 takes 10 off again, so from 10 to 20 bars a start of 100
        // stays 100.
        int unitStartNow = m_load->unitStart + n - old;
        if (old == 10)
            unitStartNow -= 10;
        m_load->unitStart = std::max(0, unitStartNow);
        // With this gap the last possible start is validDataCount - 10 for any count: 200 bars at
        // a count of 60 give 250 slots and a last start of 190.
        m_load->gapDistance = n - 10;
        m_load->unitCount = n;
        start = m_load->unitStart;
    }
    const QString text = QString::number(n);
    const int item = m_unitCountCb->findText(text);
    // A count that is not in the list gives index -1, which empties the edit line; the text must
    // therefore be set after the index.
    m_unitCountCb->setCurrentIndex(item);
    m_unitCountCb->setEditText(text);
    changeChart(start, n);
}

// Both arguments are ignored: the window is taken from the load state, which callers must have
// updated first. The lock stays held through the calls below that take it again, so it has to be
// re-entrant.
void ChartViewContainer::changeChart(int start, int count)
{
    Q_UNUSED(start);
    Q_UNUSED(count);
    platform::Locker l(*m_load->synchronizedCandleArr);
    if (m_load->isResetData) {
        // While a reset is pending the panes only get provisional numbers, with no redraw and no
        // slider change: a count of 60 with a gap of 50 starts at 44.
        m_load->unitStart = std::max(0, int(m_load->gapDistance - m_load->unitCount / 10.0));
        const QList<ChartView *> panes = m_stack->shownPanes();
        for (ChartView *pane : panes) {
            pane->setValidDataCount(m_load->validDataCount);
            pane->setUnitStart(m_load->unitStart);
            pane->setUnitCount(m_load->unitCount);
            pane->resetLocalVariable();
        }
        return;
    }
    m_load->recorrectChartDataCount(m_load->candleArr, false);
    setSliderValue();
    setStartCountAndReDrawChart();
}

void ChartViewContainer::setStartCountAndReDrawChart()
{
    platform::Locker l(*m_load->synchronizedCandleArr);
    const qsizetype total = m_load->slotCount();
    // A window reaching past the last slot is not handed on; the panes and the settings keep their
    // former numbers. The sum is made in qsizetype so that it cannot overflow int.
    if (!(m_load->unitStart >= 0 && m_load->unitCount <= total
          && qsizetype(m_load->unitStart) + m_load->unitCount <= total))
        return;
    if (m_settings)
        m_settings->unitCount = m_load->unitCount;
    const QList<ChartView *> panes = m_stack->shownPanes();
    for (ChartView *pane : panes) {
        pane->setCandleArr(m_load->candleArr);
        pane->setUnitStart(m_load->unitStart);
        pane->setUnitCount(m_load->unitCount);
    }
    recalcAndDraw();
}

void ChartViewContainer::setSliderValue()
{
    platform::Locker l(*m_load->synchronizedCandleArr);
    const int maximum = int(m_load->slotCount()) - m_load->unitCount;
    QSignalBlocker blocker(m_slider);
    m_slider->setMaximum(std::max(0, maximum));
    // The slider runs backwards, with 0 at the newest end: 250 slots, a count of 60 and a start of
    // 150 give a maximum of 190 and a value of 40. Signals are blocked so that this does not pass
    // for a move by the user.
    m_slider->setValue(maximum - m_load->unitStart);
}

void ChartViewContainer::changePosition()
{
    if (m_load->isResetData)
        return;
    {
        // The inverse of setSliderValue(): a value of 40 with 250 slots and a count of 60 gives a
        // start of 150.
        platform::Locker l(*m_load->synchronizedCandleArr);
        // Before the first bars the slots do not fill the window: nothing to move.
        const int start = int(m_load->slotCount()) - m_load->unitCount - m_slider->value();
        if (start < 0)
            return;
        m_load->unitStart = start;
        const QList<ChartView *> panes = m_stack->shownPanes();
        for (ChartView *pane : panes)
            pane->setUnitStart(m_load->unitStart);
    }
    recalcMinMaxAndDraw();
    emit controlUsed();
}

void ChartViewContainer::decreaseCount()
{
    // At the first entry of the list nothing happens, and controlUsed is not emitted either.
    if (unitCount() == m_unitCountCb->itemText(0).toInt())
        return;
    setUnitCount(unitCount() - 10);
    m_unitCountCb->setEditText(QString::number(unitCount()));
    emit controlUsed();
}

void ChartViewContainer::increaseCount()
{
    setUnitCount(unitCount() + 10);
    m_unitCountCb->setEditText(QString::number(unitCount()));
    emit controlUsed();
}

void ChartViewContainer::comboBoxSelectionDidChange(int index)
{
    // Index -1 means no selection; setUnitCount() itself selects it for a count outside the list.
    if (index < 0)
        return;
    setUnitCount(m_unitCountCb->itemText(index).toInt());
    emit controlUsed();
}
