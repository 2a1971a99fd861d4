// What the chart screen, the settings windows and the price-axis dialog
// change in a chart: display kind, sides, pair, interval, past-data search,
// cross line, price axis, the technical slots and whole settings records;
// each says whether the data must be loaded again.
#include "chart/container/ChartContainerSettings.h"

#include <cmath>
#include "WebService/MarketConditionLookup.h"
#include "WebService/dto/MarketConditionDtos.h"
#include "chartmodel/common/ChartUtils.h"
#include "chart/pane/ChartView.h"
#include "chart/container/ChartViewContainer.h"
#include "chart/container/ChartViewContainerDelegate.h"
#include "chartmodel/settings/ChartSettings.h"
#include "chart/container/ChartViewContainer_p.h"
#include "core/NumberText.h"
#include "platform/Assert.h"
#include "platform/MainThread.h"

namespace {

// Ticks, which have no interval, give 0, and so does text that is not a number; "60" gives 60.
int ashiMinutes(const OptionalText &ashi)
{
    return ashi ? ashi->toInt() : 0;
}

// The slots of the settings with a technical type.
int techChartCount(const ChartSettings &settings)
{
    int count = 0;
    // Slots are numbered from 1 and may have gaps, so the result is a count and not the last slot
    // used: types in slots 1 and 3 alone give 2.
    for (int slot = 1; slot <= 8; ++slot)
        if (settings.techTypeForSlot(slot) != 0)
            ++count;
    return count;
}

} // namespace

ChartContainerSettings::ChartContainerSettings(ChartViewContainer &container, std::shared_ptr<ChartLoadState> load)
    : m_container(container),
      m_load(std::move(load))
{
}

// The loads read the sides and the interval under the lock.
void ChartContainerSettings::shareKinds()
{
    // One lock for all three values, so a load cannot see the new sides with the old interval.
    platform::Locker l(*m_load->synchronizedCandleArr);
    m_load->bid = m_bid;
    m_load->ask = m_ask;
    m_load->ashi = m_ashi;
}

// Brings up a chart from its saved record, or from defaults when there is none. The record is kept
// by pointer, not copied, so later changes through the setters here are written into the caller's
// object. It does not call resetData itself.
void ChartContainerSettings::applyStartSettings(const std::shared_ptr<ChartSettings> &settings)
{
    if (settings) {
        m_settings = settings;
        m_bid = settings->bid;
        m_ask = settings->ask;
        m_ashi = settings->ashi();
        shareKinds();
        // 0 stands for bars of an interval, 1 for ticks.
        m_dataType = m_ashi ? 0 : 1;
        // setCode also writes the code into the record, so a record without a pair has one
        // afterwards.
        setCode(settings->code().value_or(QStringLiteral("2001")));
        m_container.range().setUnitCount(settings->unitCount);
        m_container.chart()->setIsInfoHidden(settings->primaryChartIsInfoHidden);
        m_priType = settings->priType;
        setStdType(settings->stdType);
        // Given before the slots are set, because setting slot 8 can already draw the stack.
        m_container.stack().setNumberOfTechChart(techChartCount(*settings));
        m_container.stack().setLoadedFromSetting(!settings->percentArray().has_value());
        for (int slot = 1; slot <= 8; ++slot)
            setTechType(slot, settings->techTypeForSlot(slot));
        m_container.chart()->setMarginRight(settings->marginRight);
    } else {
        // The default values go into the new record as well as into the members, so the two agree
        // from the start.
        m_settings = ChartSettings::initDefautValueWithBlackBG();
        m_bid = true;
        m_ask = false;
        m_ashi = QStringLiteral("1");
        m_settings->bid = true;
        m_settings->ask = false;
        m_settings->setAshi(m_ashi);
        shareKinds();
        setCode(QStringLiteral("2001"));
        m_container.range().setUnitCount(100);
        m_priType = 0;
        setStdType(7);
        // Four technical panes: MACD, Heikin-Ashi, DMI and the psychological line.
        const int defaults[8] = {128, 2048, 16, 8, 0, 0, 0, 0};
        m_container.stack().setNumberOfTechChart(4);
        // The slots with type 0 are gone through as well: the call for slot 8 is the one that
        // draws the stack.
        for (int slot = 1; slot <= 8; ++slot) {
            m_settings->setTechTypeForSlot(slot, defaults[slot - 1]);
            setTechType(slot, defaults[slot - 1]);
        }
    }
}

std::optional<QDate> ChartContainerSettings::searchDate() const
{
    platform::Locker l(*m_load->synchronizedCandleArr);
    return m_load->searchDate;
}

// Works on the bars already held, so no load is needed. The pane is recomputed before it is
// redrawn.
void ChartContainerSettings::setPriType(int value)
{
    m_container.chart()->setPriType(value);
    if (m_settings)
        m_settings->priType = value;
    m_priType = value;
    m_container.chart()->recalc();
    m_container.chart()->setNeedReDrawing(true);
    m_container.chart()->redraw();
}

// The value is kept in the pane, the record, the member that syncChart hands on, and the load
// state. The last is shared with the loading threads and is therefore written under the lock.
void ChartContainerSettings::setStdType(int value)
{
    m_container.chart()->setStdType(value);
    if (m_settings)
        m_settings->stdType = value;
    m_stdType = value;
    platform::Locker l(*m_load->synchronizedCandleArr);
    m_load->stdType = value;
}

void ChartContainerSettings::setBidAsk(bool bid, bool ask, int chartType, bool needReset)
{
    CVN_ASSERT(platform::isMainThread(), return );
    {
        // Done before the comparison below, so the past date is dropped even when sides and kind
        // stay the same.
        platform::Locker l(*m_load->synchronizedCandleArr);
        m_load->searchDate.reset();
    }
    if (bid == m_bid && ask == m_ask && chartType == m_priType)
        return;
    if (ChartViewContainerDelegate *delegate = m_container.delegate())
        delegate->setSlider(0);
    m_container.changePriceAxis(0.0, false);
    bool sidesChanged = false;
    if (bid != m_bid || ask != m_ask) {
        m_bid = bid;
        m_ask = ask;
        if (m_settings) {
            m_settings->bid = bid;
            m_settings->ask = ask;
        }
        // The lock ends with this block and is not held while the pane is updated or the data
        // reset.
        platform::Locker l(*m_load->synchronizedCandleArr);
        m_load->bid = bid;
        m_load->ask = ask;
        sidesChanged = true;
    }
    // Mind the order of the arguments: ask comes first here, while setBidAsk itself takes bid
    // first. Both sides give 9, bid alone 5, ask alone 4.
    m_container.chart()->setMakingType(ChartContainerLoading::askbidToMakeingType(m_ask, m_bid));
    if (chartType != m_priType) {
        setPriType(chartType);
        m_container.chart()->setNeedResizeLayers(true);
    }
    // Other sides need other bars, so a load may follow. A change of display kind alone does not
    // get here and keeps the series.
    if (sidesChanged) {
        m_container.chart()->setNeedResizeLayers(true);
        m_container.chart()->setWillDrawCurrentLine(true);
        if (needReset)
            m_container.loading().resetData();
    }
}

void ChartContainerSettings::setCurrencyPair(const QString &newCode, bool needReset)
{
    CVN_ASSERT(platform::isMainThread(), return );
    {
        platform::Locker l(*m_load->synchronizedCandleArr);
        m_load->searchDate.reset();
    }
    // The record takes the new code before the comparisons, which is why they use the pane's code
    // and m_code and not the record's.
    if (m_settings)
        m_settings->setCode(newCode);
    // The record and the pane may hold the same axis object or two different ones, and either may
    // be null, so both are brought up to date.
    auto settingsAxis = m_settings ? m_settings->priceAxisScaleSettings() : nullptr;
    auto paneAxis = m_container.chart()->priceAxisScaleSettings();
    if (m_container.chart()->code() != newCode) {
        // A price range set for one pair means nothing for another: 149 to 151 would leave a pair
        // quoted near 1.1 off the chart.
        if (settingsAxis)
            settingsAxis->scaleType = 0;
        if (paneAxis)
            paneAxis->scaleType = 0;
    }
    // dragVertical accepts a fixed range as its starting point if the code kept with it is the
    // chart's.
    if (settingsAxis)
        settingsAxis->code = newCode;
    if (paneAxis)
        paneAxis->code = newCode;
    if (m_code != newCode) {
        setCode(newCode);
        m_container.chart()->setWillDrawCurrentLine(true);
        // The first load may have asked for the pair shown before.
        if (needReset || !m_load->firstLoaded)
            m_container.loading().resetData();
    }
}

// The common step for a change of pair: it spreads the code to the panes, the record and the load
// state but does not ask for a load. A pair that is not found leaves 0 decimals and an empty text.
void ChartContainerSettings::setCode(const QString &newCode)
{
    const auto pair = marketConditionLookup()->searchMarketConditionFromCode(newCode);
    m_decimalDigit = pair ? leadingInt(pair->decimalEffectiveDigit) : 0;
    m_codeText = pair ? pair->symbolText.value_or(QString()) : QString();
    m_container.chart()->setCode(newCode);
    for (ChartView *pane : m_container.stack().allTechPanes())
        pane->setCode(newCode);
    if (m_settings)
        m_settings->setCode(newCode);
    m_code = newCode;
    {
        // Under the lock because the loads read the code on their own thread.
        platform::Locker l(*m_load->synchronizedCandleArr);
        m_load->code = newCode;
    }
    m_container.layoutValueBar();
}

void ChartContainerSettings::setInterval(const OptionalText &interval, bool needReset)
{
    CVN_ASSERT(platform::isMainThread(), return );
    m_dataType = interval ? 0 : 1;
    m_container.chart()->setDataType(m_dataType);
    // With ticks, display kinds 0 and 3 are replaced by 2 when both sides are shown and by 1
    // otherwise; other kinds stay. Kind 0 with bid alone becomes 1.
    if (!interval && (m_priType == 0 || m_priType == 3))
        m_priType = m_bid && m_ask ? 2 : 1;
    if (m_settings)
        m_settings->setAshi(interval);
    m_container.chart()->setAshi(ashiMinutes(interval));
    for (ChartView *pane : m_container.stack().stackedTechCharts())
        pane->setAshi(ashiMinutes(interval));
    // Read for the test below: choosing the same interval again while a past date is shown must
    // not be taken as no change, since it leads back to the current data.
    std::optional<QDate> search;
    {
        platform::Locker l(*m_load->synchronizedCandleArr);
        search = m_load->searchDate;
    }
    // Ticks do not return here, even when ticks were shown before, so choosing them again can load
    // again.
    if (m_ashi == interval && interval && !search)
        return;
    {
        // Date and interval change under one lock, so a load cannot combine the old date with the
        // new interval. This must precede resetData, whose load reads both.
        platform::Locker l(*m_load->synchronizedCandleArr);
        m_load->searchDate.reset();
        m_load->ashi = interval;
    }
    m_ashi = interval;
    if (needReset)
        m_container.loading().resetData();
    // Switches on again the line that changeSearchDate switches off.
    m_container.chart()->setWillDrawCurrentLine(true);
    m_container.layoutValueBar();
}

// Shows the series for a past date. The date stays in the load state until a change of sides, pair
// or interval clears it.
void ChartContainerSettings::changeSearchDate(const QDate &date)
{
    CVN_ASSERT(platform::isMainThread(), return );
    {
        platform::Locker l(*m_load->synchronizedCandleArr);
        // Stored before resetData, so the load queued there finds it.
        m_load->searchDate = date;
    }
    m_container.loading().resetData();
    m_container.chart()->setWillDrawCurrentLine(false);
}

// The flag goes to every pane of allTechPanes, but only the price pane and the stacked ones are
// drawn again. The menu ticks follow at the end, so they agree with the chart whoever made the
// change.
void ChartContainerSettings::setCrosslineEnabled(bool enabled, bool needRedraw)
{
    CVN_ASSERT(platform::isMainThread(), return );
    if (m_settings)
        m_settings->crosslineEnable = enabled;
    m_container.chart()->setCrosslineEnable(enabled);
    for (ChartView *pane : m_container.stack().allTechPanes())
        pane->setCrosslineEnable(enabled);
    if (needRedraw) {
        m_container.chart()->drawCrossLineLayer();
        for (ChartView *pane : m_container.stack().stackedTechCharts())
            pane->drawCrossLineLayer();
    }
    m_container.updateMenuCrossline(enabled);
}

// The price pane's flag answers for the whole chart, as setCrosslineEnabled gives all panes the
// same value.
bool ChartContainerSettings::getCrosslineEnabled() const
{
    return m_container.chart()->crosslineEnable();
}

void ChartContainerSettings::setSettingsAxisScale(const std::shared_ptr<ChartSettingsPriceAxisScale> &axis)
{
    CVN_ASSERT(platform::isMainThread(), return );
    if (!axis)
        return;
    // Compared before the record takes the new axis, otherwise the axis would be compared with
    // itself. If the scale differs, or there was none, the pane's own axis change is put back to
    // zero; the same scale leaves it.
    const auto current = m_settings ? m_settings->priceAxisScaleSettings() : nullptr;
    if (!current || !current->sameScale(*axis))
        m_container.chart()->changePriceAxisOfChart(0.0, false);
    if (m_settings)
        m_settings->setPriceAxisScaleSettings(axis);
    m_container.chart()->setPriceAxisScaleSettings(axis);
    m_container.chart()->recalc();
    m_container.chart()->setNeedResizeLayers(true);
    m_container.chart()->redraw();
}

double ChartContainerSettings::getMinPriceCurrent() const
{
    return m_container.chart()->getMinCurrent();
}

double ChartContainerSettings::getMaxPriceCurrent() const
{
    return m_container.chart()->getMaxCurrent();
}

// Gives a slot its technical type, with 0 emptying it. The order inside matters: the pane is made,
// then taken off the stack if need be, then the new type is stored, and the pane is synchronised
// last.
void ChartContainerSettings::setTechType(int slot, int type)
{
    if (slot < 1 || slot > 8)
        return;
    bool hidden = false;
    if (m_settings) {
        // The record keeps one field per slot; the array lets the slot number choose, slot 1 being
        // index 0.
        const bool flags[8] = {m_settings->techChart1IsInfoHidden, m_settings->techChart2IsInfoHidden,
                               m_settings->techChart3IsInfoHidden, m_settings->techChart4IsInfoHidden,
                               m_settings->techChart5IsInfoHidden, m_settings->techChart6IsInfoHidden,
                               m_settings->techChart7IsInfoHidden, m_settings->techChart8IsInfoHidden};
        hidden = flags[slot - 1];
    }
    // Comes before the lookup, so that a pane made here is found by it.
    if (type != 0)
        m_container.stack().createIfNotExistChart(slot, type, hidden);
    ChartView *pane = m_container.stack().techChart(slot);
    // Asks for the slot's old type, so it must run before the new one is stored. A pane that is
    // not on the stack is left alone.
    if (type == 0 && m_container.stack().techType(slot) != 0 && pane
        && m_container.stack().techChartArr().contains(pane))
        m_container.stack().removeFromTechChartArrayObject(pane);
    m_container.stack().setTechTypeOfSlot(slot, type);
    if (m_settings)
        m_settings->setTechTypeForSlot(slot, type);
    // syncChart reads the slot's type from the stack, so the type has to be stored by now.
    if (pane)
        syncChart(pane);
    // Callers go through slots 1 to 8 in order, so the layout is drawn once, at the last slot.
    // Setting another slot by itself does not draw the stack here, and nothing is drawn while a
    // saved layout waits.
    if (slot == 8 && !m_container.stack().savedLayoutWaits())
        m_container.stack().drawChart();
}

// Takes over a record whose pair, interval and sides are not to be changed: the bars stay and no
// load is asked for. Use setSettings when these may differ.
void ChartContainerSettings::applySetting(const std::shared_ptr<ChartSettings> &settings)
{
    CVN_ASSERT(platform::isMainThread(), return );
    if (!settings)
        return;
    // First of all, because setTechType and syncChart read the flags and records from m_settings.
    m_settings = settings;
    // Compared before the range is changed; the answer is needed again at the end to show the new
    // count.
    const bool countChanged = settings->unitCount != m_container.range().unitCount();
    if (countChanged)
        m_container.range().setUnitCount(settings->unitCount);
    m_priType = settings->priType;
    m_container.chart()->setPriType(m_priType);
    setStdType(settings->stdType);
    m_container.stack().setNumberOfTechChart(techChartCount(*settings));
    for (int slot = 1; slot <= 8; ++slot)
        setTechType(slot, settings->techTypeForSlot(slot));
    // The technical panes were synchronised by setTechType, so the price pane is the one left to
    // do.
    syncChart(m_container.chart());
    m_container.notificationDataUpdateAndRedraw(false, std::nullopt);
    m_container.chart()->recalc();
    for (ChartView *pane : m_container.stack().stackedTechCharts())
        pane->recalc();
    // Redraws the panes itself, since no load follows that would do it.
    applyMarginRight(*settings, true);
    if (countChanged)
        m_container.range().showCountChange();
    m_container.update();
}

// Takes over a whole record, including pair, interval and sides, and loads the data anew even if
// these are unchanged.
void ChartContainerSettings::setSettings(const std::shared_ptr<ChartSettings> &settings)
{
    CVN_ASSERT(platform::isMainThread(), return );
    if (!settings)
        return;
    m_container.stack().layoutFromNewSettings();
    m_settings = settings;
    const bool countChanged = settings->unitCount != m_container.range().unitCount();
    if (countChanged)
        m_container.range().setUnitCount(settings->unitCount);
    m_container.stack().setNumberOfTechChart(techChartCount(*settings));
    m_priType = settings->priType;
    m_container.chart()->setPriType(m_priType);
    setStdType(settings->stdType);
    for (int slot = 1; slot <= 8; ++slot)
        setTechType(slot, settings->techTypeForSlot(slot));
    // The three setters are told not to load, so that the single resetData below serves them all;
    // setCurrencyPair still resets on its own if the pair changes before the first load is done. A
    // record without a pair keeps the present one.
    setCurrencyPair(settings->code().value_or(m_code), false);
    setInterval(settings->ashi(), false);
    setBidAsk(settings->bid, settings->ask, settings->priType, false);
    syncChart(m_container.chart());
    applyMarginRight(*settings, false);
    // Placed after the setters because the load takes pair, interval and sides from the load state
    // they have filled.
    m_container.loading().resetData();
    if (countChanged)
        m_container.range().showCountChange();
    m_container.update();
}

// Brings one pane in line with the load state and the settings record. Without a pane or a record
// it does nothing.
void ChartContainerSettings::syncChart(ChartView *pane)
{
    if (!pane || !m_settings)
        return;
    // Held to the end of the function, so the bars and the start and counts that describe them
    // belong to the same state of the load.
    platform::Locker l(*m_load->synchronizedCandleArr);
    ChartViewData &v = *pane->data();
    v.bars().setCandleArr(m_load->candleArr);
    v.setAshi(ashiMinutes(m_settings->ashi()));
    v.bars().setUnitStart(m_load->unitStart);
    v.bars().setUnitCount(m_load->unitCount);
    v.bars().setValidDataCount(m_load->validDataCount);
    pane->setCode(m_code);
    pane->setCrosslineEnable(m_settings->crosslineEnable);
    // The price pane takes the settings with number 1 and also the display kind, the line type and
    // the data type, but no technical type.
    if (pane == m_container.chart()) {
        v.takeSettingsRecords(*m_settings, 1);
        v.setPriType(m_priType);
        v.setStdType(m_stdType);
        v.setDataType(m_dataType);
        return;
    }
    // A pane for which the stack reports slot 0 is treated as slot 8.
    const int slot = m_container.stack().slotOf(pane) == 0 ? 8 : m_container.stack().slotOf(pane);
    v.takeSettingsRecords(*m_settings, slot);
    v.setTechType(m_container.stack().techType(slot));
}

// Carries the hidden state from the pane back into the record, the opposite way to setTechType,
// which reads it when a pane is made.
void ChartContainerSettings::saveInfoHiden(ChartView *chartView)
{
    if (!m_settings || !chartView)
        return;
    if (chartView == m_container.chart()) {
        m_settings->primaryChartIsInfoHidden = chartView->isInfoHidden();
        return;
    }
    // Pointers, so that the slot number picks the field to write: slot 3 writes through index 2. A
    // pane without a slot changes nothing.
    bool *flags[8] = {&m_settings->techChart1IsInfoHidden, &m_settings->techChart2IsInfoHidden,
                      &m_settings->techChart3IsInfoHidden, &m_settings->techChart4IsInfoHidden,
                      &m_settings->techChart5IsInfoHidden, &m_settings->techChart6IsInfoHidden,
                      &m_settings->techChart7IsInfoHidden, &m_settings->techChart8IsInfoHidden};
    if (const int slot = m_container.stack().slotOf(chartView))
        *flags[slot - 1] = chartView->isInfoHidden();
}

void ChartContainerSettings::resetChartScaleType()
{
    if (!m_settings)
        return;
    // A record without an axis gets a new one, so that the record and the pane are handed the same
    // object below.
    auto axis = m_settings->priceAxisScaleSettings();
    if (!axis) {
        axis = std::make_shared<ChartSettingsPriceAxisScale>();
        m_settings->setPriceAxisScaleSettings(axis);
    }
    axis->scaleType = 0;
    axis->maxVal = 0;
    axis->minVal = 0;
    axis->upPip = 500;
    axis->downPip = 500;
    m_container.chart()->setPriceAxisScaleSettings(axis);
    m_container.chart()->recalc();
    m_container.chart()->setNeedResizeLayers(true);
    m_container.chart()->redraw();
    // Told last, when the chart already shows the reset axis.
    if (ChartViewContainerDelegate *delegate = m_container.delegate())
        delegate->chartResetPriceAxis();
}

// Shifts the price range by a vertical drag and keeps its height. The result is stored as a fixed
// range, so the first drag of an automatic axis makes it a fixed one.
void ChartContainerSettings::dragVertical(double deltaY)
{
    if (deltaY == 0 || !m_settings)
        return;
    auto axis = m_settings->priceAxisScaleSettings();
    // A fixed range is the starting point if it is valid and belongs to the chart's pair;
    // otherwise the drag starts from the prices now shown.
    const bool fixed = axis && axis->scaleType == 1 && axis->fixedRange() && axis->code && *axis->code == m_code;
    double low = fixed ? axis->minVal : m_container.chart()->getMinCurrent();
    double high = fixed ? axis->maxVal : m_container.chart()->getMaxCurrent();
    const double scale = m_container.chart()->scale();
    // Written as a negation so that a scale that is not a number is refused too, along with zero
    // and negative ones, before the division.
    if (!(scale > 0) || std::isnan(low) || std::isnan(high))
        return;
    // Dragging down moves the chart down: the shown prices move up.
    const double shift = deltaY / scale;
    // With a scale of 100, a drag of 50 gives a shift of 0.5, and the range 150.0 to 151.0 becomes
    // 150.5 to 151.5.
    low += shift;
    high += shift;
    if (low < 0) {
        // Moves the top up by as much as the bottom is raised, so the height stays: -0.2 to 0.8
        // becomes 0 to 1.0.
        high -= low;
        low = 0;
    }
    if (high > 99999.999) {
        // The same at the upper limit: 99990 to 100010 is 10.001 too high and becomes 99979.999 to
        // 99999.999.
        low -= high - 99999.999;
        high = 99999.999;
    }
    // A new object takes the changed range, so whoever still holds the earlier axis does not see
    // it move.
    auto moved = axis ? std::static_pointer_cast<ChartSettingsPriceAxisScale>(axis->copy())
                      : std::make_shared<ChartSettingsPriceAxisScale>();
    moved->scaleType = 1;
    moved->minVal = low;
    moved->maxVal = high;
    // Ties the range to this pair; without it the next drag would not recognise the range as its
    // own.
    moved->code = m_code;
    m_settings->setPriceAxisScaleSettings(moved);
    // recalc and redraw are not called here, unlike in resetChartScaleType.
    m_container.chart()->setPriceAxisScaleSettings(moved);
}

void ChartContainerSettings::saveAllLocalSetting()
{
    // unitStart is shared with the loads, so it is read under the lock and copied into the record
    // at this point.
    platform::Locker lock(*m_load->synchronizedCandleArr);
    if (m_settings)
        m_settings->unitStart = m_load->unitStart;
}

void ChartContainerSettings::applyMarginRight(ChartSettings &settings, bool redraw)
{
    const auto detail = settings.detailSettings();
    // Derived from the text size of the price axis, with 0 passed when the record has no detail
    // settings.
    const double margin = ChartUtils::getMarginRightWithFontSize(detail ? detail->priceAxisTextSize : 0);
    // Written back because applyStartSettings takes the margin from the record and does not work
    // it out.
    settings.marginRight = margin;
    for (ChartView *pane : m_container.stack().shownPanes()) {
        // One margin for all shown panes keeps their plots the same width, so that bars line up
        // from pane to pane.
        pane->setMarginRight(margin);
        if (redraw) {
            pane->setNeedResizeLayers(true);
            pane->redraw();
        }
    }
}
