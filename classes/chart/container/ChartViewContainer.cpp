// The chart container: creation, its panes, the settings handed to each
// pane, focus, copying, teardown, and its answers to its panes.
#include "chart/container/ChartViewContainer.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>
#include <cmath>
#include "WebService/MarketConditionLookup.h"
#include "WebService/dto/MarketConditionDtos.h"
#include "chartmodel/drawn/ChartCommentData.h"
#include "chartmodel/drawn/ChartOrderData.h"
#include "chartmodel/drawn/ChartPositionData.h"
#include "chartmodel/ChartUtils.h"
#include "chart/pane/ChartView.h"
#include "chart/container/ChartContainerMenus.h"
#include "chart/container/ChartViewContainerDelegate.h"
#include "chart/container/ChartViewContainer_p.h"
#include "core/NumberText.h"
#include "platform/MainThread.h"
#include "platform/NotificationCenter.h"
#include "platform/SerialQueue.h"
#include "appearance/UiSettingsHooks.h"
#include "ui/theme/ThemeUtils.h"
#include "ui/widgets/CVNSplitView.h"
#include "ui/widgets/SliderCustom.h"
#include "chartmodel/drawn/ChartAlertData.h"
#include "chartmodel/series/ChartIndicators.h"

namespace {

int ashiMinutes(const OptionalText &ashi)
{
    return ashi ? ashi->toInt() : 0;
}

} // namespace

void NSViewWithoutMouseEvent::mouseMoveEvent(QMouseEvent *event)
{
    event->ignore();
}

ChartViewContainer::ChartViewContainer(const QRectF &frame, std::shared_ptr<ChartSettings> settings, bool isPrintMode,
                                       QWidget *parent)
    : QWidget(parent)
{
    build(frame, std::move(settings), isPrintMode);
    // Only a print copy switches the print layout (and its cross line).
    if (isPrintMode)
        setPrintMode(true);
}

ChartViewContainer::ChartViewContainer(const QRectF &frame, QWidget *parent)
    : ChartViewContainer(frame, nullptr, false, parent)
{
}

void ChartViewContainer::build(const QRectF &frame, std::shared_ptr<ChartSettings> settings, bool printing)
{
    const int W = int(frame.width()), H = int(frame.height());
    resize(W, H);
    m_loading = std::make_unique<ChartContainerLoading>(*this);
    const std::shared_ptr<ChartLoadState> &load = m_loading->load();
    m_menus = std::make_unique<ChartContainerMenus>(*this, load);
    m_stack = std::make_unique<ChartPaneStack>(*this, load, printing);
    m_range = std::make_unique<ChartRangeControls>(*this, load);

    // The shared lists the price pane finds its icons in.
    ChartCommentData::getDataComments();
    ChartAlertData::getDataAlert();
    ChartPositionData::getPositionData();
    ChartOrderData::getOrderData();

    m_stack->build(W, H);

    m_range->build();
    applyStartSettings(settings);
    chart()->updateAlertShapes();
    chart()->setMarginRight(m_settings->marginRight > 0 ? m_settings->marginRight : 63);
    syncChart(chart());

    m_menus->initMenuPopup();

    m_loading->buildLoadingView(W, H);
    m_range->updateTooltipRect();
    m_stack->observeMarkers();
    load->isResetData = false;
    layoutValueBar();
    m_loading->startThread();
}

void ChartViewContainer::applyStartSettings(const std::shared_ptr<ChartSettings> &settings)
{
    // The loads read the sides and the interval under the lock.
    const auto shareKinds = [this] {
        platform::Locker l(*m_loading->load()->synchronizedCandleArr);
        m_loading->load()->bid = m_bid;
        m_loading->load()->ask = m_ask;
        m_loading->load()->ashi = m_ashi;
    };
    if (settings) {
        m_settings = settings;
        m_bid = settings->bid;
        m_ask = settings->ask;
        m_ashi = settings->ashi();
        shareKinds();
        m_dataType = m_ashi ? 0 : 1;
        setCode(settings->code().value_or(QStringLiteral("2001")));
        m_range->setUnitCount(settings->unitCount);
        chart()->setIsInfoHidden(settings->primaryChartIsInfoHidden);
        m_priType = settings->priType;
        setStdType(settings->stdType);
        int count = 0;
        for (int slot = 1; slot <= 8; ++slot)
            if (settings->techTypeForSlot(slot) != 0)
                ++count;
        m_stack->setNumberOfTechChart(count);
        m_stack->setLoadedFromSetting(!settings->percentArray().has_value());
        for (int slot = 1; slot <= 8; ++slot)
            setTechType(slot, settings->techTypeForSlot(slot));
        chart()->setMarginRight(settings->marginRight);
    } else {
        m_settings = ChartSettings::initDefautValueWithBlackBG();
        m_bid = true;
        m_ask = false;
        m_ashi = QStringLiteral("1");
        m_settings->bid = true;
        m_settings->ask = false;
        m_settings->setAshi(m_ashi);
        shareKinds();
        setCode(QStringLiteral("2001"));
        m_range->setUnitCount(100);
        m_priType = 0;
        setStdType(7);
        // Four technical panes: MACD, Heikin-Ashi, DMI and the psychological line.
        const int defaults[8] = {128, 2048, 16, 8, 0, 0, 0, 0};
        m_stack->setNumberOfTechChart(4);
        for (int slot = 1; slot <= 8; ++slot) {
            m_settings->setTechTypeForSlot(slot, defaults[slot - 1]);
            setTechType(slot, defaults[slot - 1]);
        }
    }
}

ChartViewContainer::~ChartViewContainer() = default;

std::unique_ptr<ChartViewContainer> ChartViewContainer::copyWithZone() const
{
    return std::make_unique<ChartViewContainer>(QRectF(geometry()), m_settings ? m_settings->copyWithZone() : nullptr);
}

void ChartViewContainer::setTlDelegate(TrendLineToolBarViewDelegate *tlDelegate)
{
    chart()->setTlDelegate(tlDelegate);
}

void ChartViewContainer::syncChart(ChartView *pane)
{
    if (!pane || !m_settings)
        return;
    platform::Locker l(*m_loading->load()->synchronizedCandleArr);
    ChartViewData &v = *pane->data();
    v.candleArr = m_loading->load()->candleArr;
    v.ashi = ashiMinutes(m_settings->ashi());
    v.unitStart = m_loading->load()->unitStart;
    v.unitCount = m_loading->load()->unitCount;
    v.validDataCount = m_loading->load()->validDataCount;
    v.generalSettings = m_settings->generalSettings();
    v.detailSettings = m_settings->detailSettings();
    v.mainDisplaySettings = m_settings->displaySettings();
    pane->setCode(m_code);
    pane->setCrosslineEnable(m_settings->crosslineEnable);
    if (pane == chart()) {
        v.primarySettings = m_settings->primarySettings();
        v.smaSettings = m_settings->smaSettings();
        v.emaSettings = m_settings->emaSettings();
        v.gmmaSettings = m_settings->gmmaSettings();
        v.spanSettings = m_settings->spanSettings();
        v.sbollSettings = m_settings->sbollSettings();
        v.hlSettings = m_settings->hlSettings();
        v.ichiSettings = m_settings->ichiSettings();
        v.bollSettings = m_settings->bollSettings();
        v.parabolicSettings = m_settings->paraSettings();
        v.envelopSettings = m_settings->envSettings();
        v.displaySettings = m_settings->displayDlgSettings();
        v.priceAxisScaleSettings = m_settings->priceAxisScaleSettings();
        v.priType = m_priType;
        v.stdType = m_stdType;
        v.dataType = m_dataType;
        return;
    }
    const int slot = m_stack->slotOf(pane) == 0 ? 8 : m_stack->slotOf(pane);
    v.stoSettings = m_settings->stoSettingsForSlot(slot);
    v.rsiSettings = m_settings->rsiSettingsForSlot(slot);
    v.rateDeviationSettings = m_settings->rateSettingsForSlot(slot);
    v.pciSettings = m_settings->psySettingsForSlot(slot);
    v.dmiSettings = m_settings->dmiSettingsForSlot(slot);
    v.rciSettings = m_settings->rciSettingsForSlot(slot);
    v.macdSettings = m_settings->macdSettingsForSlot(slot);
    v.rviSettings = m_settings->rviSettingsForSlot(slot);
    v.rocSettings = m_settings->rocSettingsForSlot(slot);
    v.willamSettings = m_settings->willamSettingsForSlot(slot);
    v.uosiSettings = m_settings->uosiSettingsForSlot(slot);
    v.heikenSettings = m_settings->heikenSettingsForSlot(slot);
    v.techType = m_stack->techType(slot);
}

void ChartViewContainer::setFocus(bool focus)
{
    chart()->setFocus(focus);
    for (ChartView *pane : m_stack->allTechPanes())
        pane->setFocus(focus);
    m_focus = focus;
}

void ChartViewContainer::copyTrendLineData(const TrendlineData::TrendLines &lines)
{
    TrendlineData::TrendLines copies;
    for (const auto &line : lines)
        if (line)
            copies.append(line->copyValues());
    chart()->setTrendline(copies);
}

TrendlineData::TrendLines ChartViewContainer::getTrendLineDdata() const
{
    return chart()->trendline();
}

std::optional<QDate> ChartViewContainer::searchDate() const
{
    platform::Locker l(*m_loading->load()->synchronizedCandleArr);
    return m_loading->load()->searchDate;
}

// ---- Answers to the panes --------------------------------------------------------------

void ChartViewContainer::moveOverChart(ChartView *chartView, double xMouse)
{
    const QList<ChartView *> panes = m_stack->shownPanes();
    for (ChartView *pane : panes) {
        if (pane == chartView)
            continue;
        pane->setMouseX(xMouse);
        pane->setMouseY(ChartViewData::kNaN);
        pane->redraw();
    }
}

void ChartViewContainer::chartRightMouseDown(QMouseEvent *event, double value, const ChartSlot &bar)
{
    m_menus->chartRightMouseDown(event, value, bar);
}

void ChartViewContainer::positionShapeRightMouseDown(QMouseEvent *event,
                                                     const std::shared_ptr<PositionSearchDtos> &position)
{
    m_menus->positionShapeRightMouseDown(event, position);
}

void ChartViewContainer::orderShapeRightMouseDown(QMouseEvent *event, const std::shared_ptr<OrderSearchDtos> &order)
{
    m_menus->orderShapeRightMouseDown(event, order);
}

void ChartViewContainer::chartDblClickComment(QMouseEvent *event, int index)
{
    Q_UNUSED(event);
    if (m_delegate)
        m_delegate->chartEditComment(index);
}

void ChartViewContainer::chartDblClickAlert(QMouseEvent *event, int index)
{
    Q_UNUSED(event);
    if (m_delegate)
        m_delegate->chartEditAlert(index);
}

void ChartViewContainer::chartOrderChanged(const std::shared_ptr<OrderSearchDtos> &order)
{
    if (m_delegate)
        m_delegate->chartOrderChanged(order, true);
}

bool ChartViewContainer::canChangeOrder(const OrderSearchDtos &order) const
{
    return m_delegate && m_delegate->canChangeOrder(order);
}

void ChartViewContainer::saveInfoHiden(ChartView *chartView)
{
    if (!m_settings || !chartView)
        return;
    if (chartView == chart()) {
        m_settings->primaryChartIsInfoHidden = chartView->isInfoHidden();
        return;
    }
    bool *flags[8] = {&m_settings->techChart1IsInfoHidden, &m_settings->techChart2IsInfoHidden,
                      &m_settings->techChart3IsInfoHidden, &m_settings->techChart4IsInfoHidden,
                      &m_settings->techChart5IsInfoHidden, &m_settings->techChart6IsInfoHidden,
                      &m_settings->techChart7IsInfoHidden, &m_settings->techChart8IsInfoHidden};
    if (const int slot = m_stack->slotOf(chartView))
        *flags[slot - 1] = chartView->isInfoHidden();
}

bool ChartViewContainer::showTurningPointAlert(const QString &message)
{
    if (!m_loading->load()->firstLoaded)
        return false;
    return m_delegate && m_delegate->showTurningPointAlert(message);
}

void ChartViewContainer::dragChartByDeltaX(double deltaX, double deltaY)
{
    if (m_loading->load()->isResetData)
        return;
    m_range->dragHorizontal(deltaX);
    if (m_settings && m_settings->directionMode == 1)
        dragVertical(deltaY);
    chart()->recalc();
    chart()->setNeedResizeLayers(true);
    m_loading->recalcMinMaxAndDraw();
}

void ChartViewContainer::dragVertical(double deltaY)
{
    if (deltaY == 0 || !m_settings)
        return;
    auto axis = m_settings->priceAxisScaleSettings();
    const bool fixed = axis && axis->scaleType == 1 && axis->code && *axis->code == m_code;
    double low = fixed ? axis->minVal : chart()->getMinCurrent();
    double high = fixed ? axis->maxVal : chart()->getMaxCurrent();
    const double scale = chart()->scale();
    if (!(scale > 0) || std::isnan(low) || std::isnan(high))
        return;
    // Dragging down moves the chart down: the shown prices move up.
    const double shift = deltaY / scale;
    low += shift;
    high += shift;
    if (low < 0) {
        high -= low;
        low = 0;
    }
    if (high > 99999.999) {
        low -= high - 99999.999;
        high = 99999.999;
    }
    auto moved = axis ? std::static_pointer_cast<ChartSettingsPriceAxisScale>(axis->copy())
                      : std::make_shared<ChartSettingsPriceAxisScale>();
    moved->scaleType = 1;
    moved->minVal = low;
    moved->maxVal = high;
    moved->code = m_code;
    m_settings->setPriceAxisScaleSettings(moved);
    chart()->setPriceAxisScaleSettings(moved);
}

void ChartViewContainer::resetChartScaleType()
{
    if (!m_settings)
        return;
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
    chart()->setPriceAxisScaleSettings(axis);
    chart()->recalc();
    chart()->setNeedResizeLayers(true);
    chart()->redraw();
    if (m_delegate)
        m_delegate->chartResetPriceAxis();
}

void ChartViewContainer::openChartSettingsDlgWithChartType(int chartType, ChartView *chartView)
{
    // The outline row of the indicator's page, as its row of the indicator
    // table gives it; for any other code the first overlay's row (of the
    // pane's slot, on a technical pane).
    const int slot = std::max(1, m_stack->slotOf(chartView));
    const bool pricePane = chartView == chart();
    const ChartIndicatorRow *row = pricePane ? chartOverlayOfBit(chartType) : chartTechnicalOfType(chartType);
    const int page = row ? row->outlineRow(slot) : 2 + (pricePane ? 0 : 14 * (slot - 1));
    if (m_delegate)
        m_delegate->openChartSettingsDlgWithSelectedChart(page);
}

QCursor ChartViewContainer::chartStateDragged()
{
    const bool free = m_settings && m_settings->directionMode != 0;
    const QPixmap image =
        bundleImageNamed(free ? QStringLiteral("FreeDirectionCursor") : QStringLiteral("HorizontalDirectionCursor"));
    if (!image.isNull())
        return QCursor(image.scaled(40, 40), 24, 24);
    return QCursor(free ? Qt::SizeAllCursor : Qt::SizeHorCursor);
}

void ChartViewContainer::changePriceAxis(double level, bool isRedraw)
{
    chart()->changePriceAxisOfChart(level, isRedraw);
}

void ChartViewContainer::handleToolDialogChanged()
{
    chart()->handleToolDialogChanged();
}

void ChartViewContainer::trendLinePropertiesDidChanged(const std::shared_ptr<TrendLine> &line)
{
    chart()->trendLinePropertiesDidChanged(line);
}

void ChartViewContainer::stopThread()
{
    m_loading->stopThread();
}

void ChartViewContainer::onRateUpdated(const push::RateRow &rate)
{
    m_loading->onRateUpdated(rate);
}

void ChartViewContainer::redrawChartWithNewData(const QString &symbolCode)
{
    m_loading->redrawChartWithNewData(symbolCode);
}

void ChartViewContainer::notificationDataUpdateAndRedraw(bool needRedraw,
                                                         const std::optional<push::ChartRefreshData> &lists)
{
    m_loading->notificationDataUpdateAndRedraw(needRedraw, lists);
}

void ChartViewContainer::redraw()
{
    m_range->syncSlider();
    if (m_printMode)
        for (ChartView *pane : m_stack->shownPanes())
            pane->redraw();
    update();
}

void ChartViewContainer::redrawAfterSettingDisplay()
{
    chart()->redrawAfterSettingDisplay();
}

void ChartViewContainer::saveAllLocalSetting()
{
    platform::Locker lock(*m_loading->load()->synchronizedCandleArr);
    if (m_settings)
        m_settings->unitStart = m_loading->load()->unitStart;
}

bool ChartViewContainer::firstLoaded() const
{
    return m_loading->firstLoaded();
}

bool ChartViewContainer::isResetData() const
{
    return m_loading->isResetData();
}

bool ChartViewContainer::isLoadingViewShown() const
{
    return m_loading->isLoadingViewShown();
}

QMenu *ChartViewContainer::getGearMenu()
{
    return m_menus->getGearMenu();
}

void ChartViewContainer::updateMenuCrossline(bool on)
{
    m_menus->updateMenuCrossline(on);
}

void ChartViewContainer::updateMenuWhenTrendlineOpened()
{
    m_menus->updateMenuWhenTrendlineOpened();
}

void ChartViewContainer::updateMenuWhenTrendlineClosed()
{
    m_menus->updateMenuWhenTrendlineClosed();
}

void ChartViewContainer::changeToolTip()
{
    m_menus->changeToolTip();
}

void ChartViewContainer::updateTooltipRect()
{
    m_range->updateTooltipRect();
}
