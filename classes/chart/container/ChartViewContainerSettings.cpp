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

int ashiMinutes(const OptionalText &ashi)
{
    return ashi ? ashi->toInt() : 0;
}

// The slots of the settings with a technical type.
int techChartCount(const ChartSettings &settings)
{
    int count = 0;
    for (int slot = 1; slot <= 8; ++slot)
        if (settings.techTypeForSlot(slot) != 0)
            ++count;
    return count;
}

bool sameAxis(const ChartSettingsPriceAxisScale &a, const ChartSettingsPriceAxisScale &b)
{
    const auto same = [](double x, double y) { return x == y || (std::isnan(x) && std::isnan(y)); };
    return a.scaleType == b.scaleType && same(a.maxVal, b.maxVal) && same(a.minVal, b.minVal) && a.upPip == b.upPip
        && a.downPip == b.downPip;
}

} // namespace

void ChartViewContainer::setPriType(int value)
{
    chart()->setPriType(value);
    if (m_settings)
        m_settings->priType = value;
    m_priType = value;
    chart()->recalc();
    chart()->setNeedReDrawing(true);
    chart()->redraw();
}

void ChartViewContainer::setStdType(int value)
{
    chart()->setStdType(value);
    if (m_settings)
        m_settings->stdType = value;
    m_stdType = value;
    platform::Locker l(*m_loading->load()->synchronizedCandleArr);
    m_loading->load()->stdType = value;
}

void ChartViewContainer::setBidAsk(bool bid, bool ask, int chartType, bool needReset)
{
    CVN_ASSERT(platform::isMainThread(), return );
    {
        platform::Locker l(*m_loading->load()->synchronizedCandleArr);
        m_loading->load()->searchDate.reset();
    }
    if (bid == m_bid && ask == m_ask && chartType == m_priType)
        return;
    if (m_delegate)
        m_delegate->setSlider(0);
    changePriceAxis(0.0, false);
    bool sidesChanged = false;
    if (bid != m_bid || ask != m_ask) {
        m_bid = bid;
        m_ask = ask;
        if (m_settings) {
            m_settings->bid = bid;
            m_settings->ask = ask;
        }
        platform::Locker l(*m_loading->load()->synchronizedCandleArr);
        m_loading->load()->bid = bid;
        m_loading->load()->ask = ask;
        sidesChanged = true;
    }
    chart()->setMakingType(ChartContainerLoading::askbidToMakeingType(m_ask, m_bid));
    if (chartType != m_priType) {
        setPriType(chartType);
        chart()->setNeedResizeLayers(true);
    }
    if (sidesChanged) {
        chart()->setNeedResizeLayers(true);
        chart()->setWillDrawCurrentLine(true);
        if (needReset)
            m_loading->resetData();
    }
}

void ChartViewContainer::setCurrencyPair(const QString &newCode, bool needReset)
{
    CVN_ASSERT(platform::isMainThread(), return );
    {
        platform::Locker l(*m_loading->load()->synchronizedCandleArr);
        m_loading->load()->searchDate.reset();
    }
    if (m_settings)
        m_settings->setCode(newCode);
    auto settingsAxis = m_settings ? m_settings->priceAxisScaleSettings() : nullptr;
    auto paneAxis = chart()->priceAxisScaleSettings();
    if (chart()->code() != newCode) {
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
        chart()->setWillDrawCurrentLine(true);
        if (needReset)
            m_loading->resetData();
    }
}

void ChartViewContainer::setCode(const QString &newCode)
{
    const auto pair = marketConditionLookup()->searchMarketConditionFromCode(newCode);
    m_decimalDigit = pair ? leadingInt(pair->decimalEffectiveDigit) : 0;
    m_codeText = pair ? pair->symbolText.value_or(QString()) : QString();
    chart()->setCode(newCode);
    for (ChartView *pane : m_stack->allTechPanes())
        pane->setCode(newCode);
    if (m_settings)
        m_settings->setCode(newCode);
    m_code = newCode;
    {
        platform::Locker l(*m_loading->load()->synchronizedCandleArr);
        m_loading->load()->code = newCode;
    }
    layoutValueBar();
}

void ChartViewContainer::setInterval(const OptionalText &interval, bool needReset)
{
    CVN_ASSERT(platform::isMainThread(), return );
    m_dataType = interval ? 0 : 1;
    chart()->setDataType(m_dataType);
    if (!interval && (m_priType == 0 || m_priType == 3))
        m_priType = m_bid && m_ask ? 2 : 1;
    if (m_settings)
        m_settings->setAshi(interval);
    chart()->setAshi(ashiMinutes(interval));
    for (ChartView *pane : m_stack->stackedTechCharts())
        pane->setAshi(ashiMinutes(interval));
    std::optional<QDate> search;
    {
        platform::Locker l(*m_loading->load()->synchronizedCandleArr);
        search = m_loading->load()->searchDate;
    }
    if (m_ashi == interval && interval && !search)
        return;
    {
        platform::Locker l(*m_loading->load()->synchronizedCandleArr);
        m_loading->load()->searchDate.reset();
        m_loading->load()->ashi = interval;
    }
    m_ashi = interval;
    if (needReset)
        m_loading->resetData();
    chart()->setWillDrawCurrentLine(true);
    layoutValueBar();
}

void ChartViewContainer::changeSearchDate(const QDate &date)
{
    CVN_ASSERT(platform::isMainThread(), return );
    {
        platform::Locker l(*m_loading->load()->synchronizedCandleArr);
        m_loading->load()->searchDate = date;
    }
    m_loading->resetData();
    chart()->setWillDrawCurrentLine(false);
}

void ChartViewContainer::setCrosslineEnabled(bool enabled, bool needRedraw)
{
    CVN_ASSERT(platform::isMainThread(), return );
    if (m_settings)
        m_settings->crosslineEnable = enabled;
    chart()->setCrosslineEnable(enabled);
    for (ChartView *pane : m_stack->allTechPanes())
        pane->setCrosslineEnable(enabled);
    if (needRedraw) {
        chart()->drawCrossLineLayer();
        for (ChartView *pane : m_stack->stackedTechCharts())
            pane->drawCrossLineLayer();
    }
    updateMenuCrossline(enabled);
}

bool ChartViewContainer::getCrosslineEnabled() const
{
    return chart()->crosslineEnable();
}

void ChartViewContainer::setSettingsAxisScale(const std::shared_ptr<ChartSettingsPriceAxisScale> &axis)
{
    CVN_ASSERT(platform::isMainThread(), return );
    if (!axis)
        return;
    const auto current = m_settings ? m_settings->priceAxisScaleSettings() : nullptr;
    if (!current || !sameAxis(*current, *axis))
        chart()->changePriceAxisOfChart(0.0, false);
    if (m_settings)
        m_settings->setPriceAxisScaleSettings(axis);
    chart()->setPriceAxisScaleSettings(axis);
    chart()->recalc();
    chart()->setNeedResizeLayers(true);
    chart()->redraw();
}

double ChartViewContainer::getMinPriceCurrent() const
{
    return chart()->getMinCurrent();
}

double ChartViewContainer::getMaxPriceCurrent() const
{
    return chart()->getMaxCurrent();
}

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
        m_stack->createIfNotExistChart(slot, type, hidden);
    ChartView *pane = m_stack->techChart(slot);
    if (type == 0 && m_stack->techType(slot) != 0 && pane && m_stack->techChartArr().contains(pane))
        m_stack->removeFromTechChartArrayObject(pane);
    m_stack->setTechTypeOfSlot(slot, type);
    if (m_settings)
        m_settings->setTechTypeForSlot(slot, type);
    if (pane)
        syncChart(pane);
    if (slot == 8 && !m_stack->savedLayoutWaits())
        m_stack->drawChart();
}

void ChartViewContainer::applySetting(const std::shared_ptr<ChartSettings> &settings)
{
    CVN_ASSERT(platform::isMainThread(), return );
    if (!settings)
        return;
    m_settings = settings;
    const bool countChanged = settings->unitCount != m_range->unitCount();
    if (countChanged)
        m_range->setUnitCount(settings->unitCount);
    m_priType = settings->priType;
    chart()->setPriType(m_priType);
    setStdType(settings->stdType);
    m_stack->setNumberOfTechChart(techChartCount(*settings));
    for (int slot = 1; slot <= 8; ++slot)
        setTechType(slot, settings->techTypeForSlot(slot));
    syncChart(chart());
    notificationDataUpdateAndRedraw(false, std::nullopt);
    chart()->recalc();
    for (ChartView *pane : m_stack->stackedTechCharts())
        pane->recalc();
    const auto detail = settings->detailSettings();
    const double margin = ChartUtils::getMarginRightWithFontSize(detail ? detail->priceAxisTextSize : 0);
    settings->marginRight = margin;
    const QList<ChartView *> panes = m_stack->shownPanes();
    for (ChartView *pane : panes) {
        pane->setMarginRight(margin);
        pane->setNeedResizeLayers(true);
        pane->redraw();
    }
    if (countChanged)
        m_range->showCountChange();
    update();
}

void ChartViewContainer::setSettings(const std::shared_ptr<ChartSettings> &settings)
{
    CVN_ASSERT(platform::isMainThread(), return );
    if (!settings)
        return;
    m_stack->layoutFromNewSettings();
    m_settings = settings;
    const bool countChanged = settings->unitCount != m_range->unitCount();
    if (countChanged)
        m_range->setUnitCount(settings->unitCount);
    m_stack->setNumberOfTechChart(techChartCount(*settings));
    m_priType = settings->priType;
    chart()->setPriType(m_priType);
    setStdType(settings->stdType);
    for (int slot = 1; slot <= 8; ++slot)
        setTechType(slot, settings->techTypeForSlot(slot));
    setCurrencyPair(settings->code().value_or(m_code), false);
    setInterval(settings->ashi(), false);
    setBidAsk(settings->bid, settings->ask, settings->priType, false);
    syncChart(chart());
    const auto detail = settings->detailSettings();
    const double margin = ChartUtils::getMarginRightWithFontSize(detail ? detail->priceAxisTextSize : 0);
    settings->marginRight = margin;
    chart()->setMarginRight(margin);
    for (ChartView *pane : m_stack->stackedTechCharts())
        pane->setMarginRight(margin);
    m_loading->resetData();
    if (countChanged)
        m_range->showCountChange();
    update();
}
