// What the chart screen, the settings windows and the price-axis dialog
// change in a chart: display kind, sides, pair, interval, past-data search,
// cross line, price axis, the technical slots and whole settings records;
// each says whether the data must be loaded again.
#include <QComboBox>
#include <QMouseEvent>
#include "WebService/MarketConditionLookup.h"
#include "WebService/dto/MarketConditionDtos.h"
#include "chartmodel/ChartUtils.h"
#include "chart/pane/ChartView.h"
#include "chart/container/ChartViewContainer.h"
#include "chart/container/ChartViewContainerDelegate.h"
#include "chart/container/ChartViewContainer_p.h"
#include "core/NumberText.h"
#include "platform/Assert.h"
#include "platform/MainThread.h"

namespace {

// No interval gives 0, and so does a text that is not a number.
int ashiMinutes(const OptionalText &ashi)
{
    return ashi ? ashi->toInt() : 0;
}

} // namespace

// The load state holds no display kind, so the bars stay and the price pane is just recomputed and
// redrawn.
void ChartViewContainer::setPriType(int value)
{
    m_chart->setPriType(value);
    if (m_settings)
        m_settings->priType = value;
    m_priType = value;
    m_chart->recalc();
    m_chart->setNeedReDrawing(true);
    m_chart->redraw();
}

// Nothing is recomputed or redrawn here; that is left to the caller. The load state gets the value
// under the lock because loads read it on other threads.
void ChartViewContainer::setStdType(int value)
{
    m_chart->setStdType(value);
    if (m_settings)
        m_settings->stdType = value;
    m_stdType = value;
    platform::Locker l(*m_load->synchronizedCandleArr);
    m_load->stdType = value;
}

void ChartViewContainer::setBidAsk(bool bid, bool ask, int chartType, bool needReset)
{
    CVN_ASSERT(platform::isMainThread(), return );
    {
        platform::Locker l(*m_load->synchronizedCandleArr);
        // The past date goes even when the sides and the kind turn out unchanged and the call ends
        // at the test below.
        m_load->searchDate.reset();
    }
    if (bid == m_bid && ask == m_ask && chartType == m_priType)
        return;
    if (m_delegate)
        m_delegate->setSlider(0);
    changePriceAxis(0.0, false);
    // Only a change of sides needs other bars. A new display kind alone is drawn from the bars
    // already there, whatever needReset says.
    bool sidesChanged = false;
    if (bid != m_bid || ask != m_ask) {
        m_bid = bid;
        m_ask = ask;
        if (m_settings) {
            m_settings->bid = bid;
            m_settings->ask = ask;
        }
        platform::Locker l(*m_load->synchronizedCandleArr);
        m_load->bid = bid;
        m_load->ask = ask;
        sidesChanged = true;
    }
    m_chart->setMakingType(askbidToMakeingType(m_ask, m_bid));
    if (chartType != m_priType) {
        setPriType(chartType);
        m_chart->setNeedResizeLayers(true);
    }
    if (sidesChanged) {
        m_chart->setNeedResizeLayers(true);
        m_chart->setWillDrawCurrentLine(true);
        // With needReset false the new sides are only recorded, and the caller has to start the
        // load, as setSettings() does.
        if (needReset)
            resetData();
    }
}

void ChartViewContainer::setCurrencyPair(const QString &newCode, bool needReset)
{
    CVN_ASSERT(platform::isMainThread(), return );
    {
        platform::Locker l(*m_load->synchronizedCandleArr);
        m_load->searchDate.reset();
    }
    if (m_settings)
        m_settings->setCode(newCode);
    auto settingsAxis = m_settings ? m_settings->priceAxisScaleSettings() : nullptr;
    auto paneAxis = m_chart->priceAxisScaleSettings();
    // This test has to come before setCode(), which gives the pane the new code and would hide the
    // change. A scale belongs to the prices of one pair, so a new pair puts scaleType back to 0 in
    // both records; either record may be missing.
    if (m_chart->code() != newCode) {
        if (settingsAxis)
            settingsAxis->scaleType = 0;
        if (paneAxis)
            paneAxis->scaleType = 0;
    }
    if (settingsAxis)
        settingsAxis->code = newCode;
    if (paneAxis)
        paneAxis->code = newCode;
    if (m_code != newCode) {
        setCode(newCode);
        m_chart->setWillDrawCurrentLine(true);
        // The first load may have asked for the pair shown before.
        if (needReset || !m_load->firstLoaded)
            resetData();
    }
}

// A code the lookup does not find leaves 0 decimals and an empty symbol text, but is still set
// everywhere. The panes outside the stack get it too, so that one shown later does not carry the
// former pair.
void ChartViewContainer::setCode(const QString &newCode)
{
    const auto pair = marketConditionLookup()->searchMarketConditionFromCode(newCode);
    m_decimalDigit = pair ? leadingInt(pair->decimalEffectiveDigit) : 0;
    m_codeText = pair ? pair->symbolText.value_or(QString()) : QString();
    m_chart->setCode(newCode);
    for (ChartView *pane : allTechPanes())
        pane->setCode(newCode);
    if (m_settings)
        m_settings->setCode(newCode);
    m_code = newCode;
    {
        // From here on a load still running for the former pair no longer matches the chart's key,
        // and its bars are dropped when it comes to install them.
        platform::Locker l(*m_load->synchronizedCandleArr);
        m_load->code = newCode;
    }
    layoutValueBar();
}

void ChartViewContainer::setInterval(const OptionalText &interval, bool needReset)
{
    CVN_ASSERT(platform::isMainThread(), return );
    m_dataType = interval ? 0 : 1;
    m_chart->setDataType(m_dataType);
    // Kinds 0 and 3 are not kept without an interval: with both sides shown the kind becomes 2,
    // with one side 1. The settings record is not changed by this.
    if (!interval && (m_priType == 0 || m_priType == 3))
        m_priType = m_bid && m_ask ? 2 : 1;
    if (m_settings)
        m_settings->setAshi(interval);
    m_chart->setAshi(ashiMinutes(interval));
    for (ChartView *pane : stackedTechCharts())
        pane->setAshi(ashiMinutes(interval));
    std::optional<QDate> search;
    {
        platform::Locker l(*m_load->synchronizedCandleArr);
        search = m_load->searchDate;
    }
    // Choosing "5" again while "5" is shown ends here, unless a past date is set: then the call
    // goes on, drops the date and loads the series anew. No interval goes on every time. The
    // settings and panes were updated above, so a newly assigned record has the interval in either
    // case.
    if (m_ashi == interval && interval && !search)
        return;
    {
        platform::Locker l(*m_load->synchronizedCandleArr);
        m_load->searchDate.reset();
        m_load->ashi = interval;
    }
    // Set only after the comparison above, which needs the former interval, and before
    // resetData().
    m_ashi = interval;
    if (needReset)
        resetData();
    m_chart->setWillDrawCurrentLine(true);
    layoutValueBar();
}

void ChartViewContainer::changeSearchDate(const QDate &date)
{
    CVN_ASSERT(platform::isMainThread(), return );
    {
        platform::Locker l(*m_load->synchronizedCandleArr);
        // The date is part of the request, so it must be in place before resetData() starts the
        // load.
        m_load->searchDate = date;
    }
    resetData();
    // setInterval() is the way back: it clears the date and switches this on again, even for the
    // interval already shown.
    m_chart->setWillDrawCurrentLine(false);
}

void ChartViewContainer::setCrosslineEnabled(bool enabled, bool needRedraw)
{
    CVN_ASSERT(platform::isMainThread(), return );
    if (m_settings)
        m_settings->crosslineEnable = enabled;
    m_chart->setCrosslineEnable(enabled);
    // The flag goes to every technical pane, so one stacked later already has it; only the panes
    // in the stack are redrawn.
    for (ChartView *pane : allTechPanes())
        pane->setCrosslineEnable(enabled);
    if (needRedraw) {
        m_chart->drawCrossLineLayer();
        for (ChartView *pane : stackedTechCharts())
            pane->drawCrossLineLayer();
    }
    updateMenuCrossline(enabled);
}

bool ChartViewContainer::getCrosslineEnabled() const
{
    return m_chart->crosslineEnable();
}

void ChartViewContainer::setSettingsAxisScale(const std::shared_ptr<ChartSettingsPriceAxisScale> &axis)
{
    CVN_ASSERT(platform::isMainThread(), return );
    if (!axis)
        return;
    const auto current = m_settings ? m_settings->priceAxisScaleSettings() : nullptr;
    // A zoom made by hand survives when the new record describes the same scale. The comparison
    // must come before the settings get the new record, or it would compare the record with
    // itself.
    if (!current || !current->sameScale(*axis))
        m_chart->changePriceAxisOfChart(0.0, false);
    if (m_settings)
        m_settings->setPriceAxisScaleSettings(axis);
    m_chart->setPriceAxisScaleSettings(axis);
    m_chart->recalc();
    m_chart->setNeedResizeLayers(true);
    m_chart->redraw();
}

double ChartViewContainer::getMinPriceCurrent() const
{
    return m_chart->getMinCurrent();
}

double ChartViewContainer::getMaxPriceCurrent() const
{
    return m_chart->getMaxCurrent();
}

// Puts a technical type into a slot from 1 to 8; type 0 empties it. Other slots are ignored.
// Callers that set up a whole chart go through the slots in rising order, because slot 8 triggers
// the drawing.
void ChartViewContainer::setTechType(int slot, int type)
{
    if (slot < 1 || slot > 8)
        return;
    bool hidden = false;
    if (m_settings) {
        const bool flags[8] = {m_settings->techChart1IsInfoHidden, m_settings->techChart2IsInfoHidden,
                               m_settings->techChart3IsInfoHidden, m_settings->techChart4IsInfoHidden,
                               m_settings->techChart5IsInfoHidden, m_settings->techChart6IsInfoHidden,
                               m_settings->techChart7IsInfoHidden, m_settings->techChart8IsInfoHidden};
        hidden = flags[slot - 1];
    }
    if (type != 0)
        createIfNotExistChart(slot, type, hidden);
    // Read only now, since the call above may just have created the pane.
    ChartView *pane = m_techCharts[slot - 1];
    // Needs the slot's former type, so m_techTypes is overwritten afterwards. The pane leaves the
    // stack, but m_techCharts keeps its pointer.
    if (type == 0 && m_techTypes[slot - 1] != 0 && pane && m_techChartArr.contains(pane))
        removeFromTechChartArrayObject(pane);
    m_techTypes[slot - 1] = type;
    if (m_settings)
        m_settings->setTechTypeForSlot(slot, type);
    if (pane)
        syncChart(pane);
    // One draw for a pass over all the slots instead of eight. It is left out while the settings
    // bring a percentArray and m_isLoadedFromSetting is still false, the state setSettings()
    // creates.
    if (slot == 8 && !(!m_isLoadedFromSetting && m_settings && m_settings->percentArray()))
        drawChart();
}

void ChartViewContainer::removeFromTechChartArrayObject(ChartView *pane)
{
    QList<ChartView *> list = m_techChartArr;
    list.removeAll(pane);
    m_techChartArr = list;
}

// Takes over the look of a record without a load: count, kinds, technical slots and margin. Its
// pair, interval and sides are not applied, so the bars shown stay; setSettings() applies those as
// well.
void ChartViewContainer::applySetting(const std::shared_ptr<ChartSettings> &settings)
{
    CVN_ASSERT(platform::isMainThread(), return );
    if (!settings)
        return;
    // Must come first: setUnitCount() writes the count back into m_settings and setTechType()
    // reads the hidden flags from it, and both would otherwise use the former record.
    m_settings = settings;
    // Kept in a variable because setUnitCount() makes the two counts equal, and the end of the
    // method still needs to know.
    const bool countChanged = settings->unitCount != unitCount();
    if (countChanged)
        setUnitCount(settings->unitCount);
    m_priType = settings->priType;
    m_chart->setPriType(m_priType);
    setStdType(settings->stdType);
    m_numberOfTechChart = 0;
    for (int slot = 1; slot <= 8; ++slot)
        if (settings->techTypeForSlot(slot) != 0)
            ++m_numberOfTechChart;
    for (int slot = 1; slot <= 8; ++slot)
        setTechType(slot, settings->techTypeForSlot(slot));
    syncChart(m_chart);
    notificationDataUpdateAndRedraw(false, std::nullopt);
    m_chart->recalc();
    for (ChartView *pane : stackedTechCharts())
        pane->recalc();
    const auto detail = settings->detailSettings();
    // Without detail settings the margin is worked out for text size 0. All the panes get the same
    // one, so their plots end at the same right edge.
    const double margin = ChartUtils::getMarginRightWithFontSize(detail ? detail->priceAxisTextSize : 0);
    settings->marginRight = margin;
    QList<ChartView *> panes = stackedTechCharts();
    panes.prepend(m_chart);
    for (ChartView *pane : panes) {
        pane->setMarginRight(margin);
        pane->setNeedResizeLayers(true);
        pane->redraw();
    }
    if (countChanged) {
        // changeChart() skips the slider while a reset is pending, so it is brought up to date
        // here.
        setSliderValue();
        m_unitCountCb->setEditText(QString::number(unitCount()));
        emit controlUsed();
    }
    update();
}

// Makes the chart show everything a record holds, including its pair, interval and sides, and
// loads the series.
void ChartViewContainer::setSettings(const std::shared_ptr<ChartSettings> &settings)
{
    CVN_ASSERT(platform::isMainThread(), return );
    if (!settings)
        return;
    // Has to be false before the slot loop, so that setTechType() does not draw at slot 8 when the
    // record brings a percentArray.
    m_isLoadedFromSetting = false;
    m_settings = settings;
    const bool countChanged = settings->unitCount != unitCount();
    if (countChanged)
        setUnitCount(settings->unitCount);
    m_splitter2height = m_splitterheight = -1;
    m_numberOfTechChart = 0;
    for (int slot = 1; slot <= 8; ++slot)
        if (settings->techTypeForSlot(slot) != 0)
            ++m_numberOfTechChart;
    m_priType = settings->priType;
    m_chart->setPriType(m_priType);
    setStdType(settings->stdType);
    for (int slot = 1; slot <= 8; ++slot)
        setTechType(slot, settings->techTypeForSlot(slot));
    // The three setters run with needReset false so that the one resetData() below serves them
    // all; only a new pair before the first load has finished starts one of its own. A record
    // without a code keeps the current pair.
    setCurrencyPair(settings->code().value_or(m_code), false);
    setInterval(settings->ashi(), false);
    setBidAsk(settings->bid, settings->ask, settings->priType, false);
    syncChart(m_chart);
    const auto detail = settings->detailSettings();
    const double margin = ChartUtils::getMarginRightWithFontSize(detail ? detail->priceAxisTextSize : 0);
    settings->marginRight = margin;
    m_chart->setMarginRight(margin);
    for (ChartView *pane : stackedTechCharts())
        pane->setMarginRight(margin);
    resetData();
    if (countChanged) {
        setSliderValue();
        m_unitCountCb->setEditText(QString::number(unitCount()));
        emit controlUsed();
    }
    update();
}
