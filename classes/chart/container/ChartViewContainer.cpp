// The chart container: creation, focus, copying, its answers to its panes,
// and the forwards of its named operations to its collaborators.
#include "chart/container/ChartViewContainer.h"

#include <QMenu>
#include <QMouseEvent>
#include "chartmodel/drawn/ChartCommentData.h"
#include "chartmodel/drawn/ChartOrderData.h"
#include "chartmodel/drawn/ChartPositionData.h"
#include "chartmodel/common/ChartUtils.h"
#include "chart/pane/ChartView.h"
#include "chart/container/ChartViewContainerDelegate.h"
#include "chart/container/ChartViewContainer_p.h"
#include "ui/theme/ThemeUtils.h"
#include "chartmodel/drawn/ChartAlertData.h"
#include "chartmodel/series/ChartIndicators.h"

// The only handler of the cover that lets its event go on. The other overrides are empty, and Qt
// delivers mouse events already accepted, so presses, releases and double clicks end at the cover,
// while an ignored move is offered to the parent widget.
void NSViewWithoutMouseEvent::mouseMoveEvent(QMouseEvent *event)
{
    event->ignore();
}

// The order of the steps matters: the collaborators are made first, then the widgets, then the
// settings are applied to the panes, and only then does the first load start. A null settings
// pointer is allowed here; the shorter constructor passes one.
ChartViewContainer::ChartViewContainer(const QRectF &frame, std::shared_ptr<ChartSettings> settings, bool isPrintMode,
                                       QWidget *parent)
    : QWidget(parent)
{
    const int W = int(frame.width()), H = int(frame.height());
    resize(W, H);
    // Made before the other collaborators because it supplies the load state. The same shared
    // object goes to all four of them, so a change one makes to the window or the flags is seen by
    // the rest.
    m_loading = std::make_unique<ChartContainerLoading>(*this);
    const std::shared_ptr<ChartLoadState> &load = m_loading->load();
    m_containerSettings = std::make_unique<ChartContainerSettings>(*this, load);
    m_stack = std::make_unique<ChartPaneStack>(*this, load, isPrintMode);
    m_range = std::make_unique<ChartRangeControls>(*this, load);
    m_menus = std::make_unique<ChartContainerMenus>(*this, load);

    // The shared lists the price pane finds its icons in.
    ChartCommentData::getDataComments();
    ChartAlertData::getDataAlert();
    ChartPositionData::getPositionData();
    ChartOrderData::getOrderData();

    // The panes come before everything below that goes through chart(), which asks the stack for
    // its price pane.
    m_stack->build(W, H);
    m_range->build();
    m_containerSettings->applyStartSettings(settings);
    chart()->updateAlertShapes();
    // Read back rather than taken from the argument, which may be null. The next line uses the
    // record without a test, so applyStartSettings has to leave one in place.
    const std::shared_ptr<ChartSettings> record = m_containerSettings->settings();
    // A stored margin counts only when it is above 0: 80 stays 80, while 0 or -5 gives 63.
    chart()->setMarginRight(record->marginRight > 0 ? record->marginRight : 63);
    m_containerSettings->syncChart(chart());
    m_menus->initMenuPopup();
    m_loading->buildLoadingView(W, H);
    m_range->updateTooltipRect();
    m_stack->observeMarkers();
    // Cleared before the first load starts. Drags are refused while a reset is reported, see
    // dragChartByDeltaX.
    load->isResetData = false;
    layoutValueBar();
    // Started after the panes, settings and layout are in place, since a load may run on another
    // thread as soon as this returns. Anything a load reads has to be set above this line.
    m_loading->startThread();
    // Only a print copy switches the print layout (and its cross line).
    if (isPrintMode)
        setPrintMode(true);
}

ChartViewContainer::ChartViewContainer(const QRectF &frame, QWidget *parent)
    : ChartViewContainer(frame, nullptr, false, parent)
{
}

// Members go in the reverse of their declaration: menus, strip, stack, settings and, last, the
// loading. Reordering the fields in the header changes this. Child widgets still alive are deleted
// later, by the QWidget base.
ChartViewContainer::~ChartViewContainer() = default;

// Only the size of the geometry has an effect, as the constructor does not read the frame's
// position. The copy has no parent and is not a print copy, and trend lines are not passed on
// here; copyTrendLineData does that. Without a record the copy begins with the start settings.
std::unique_ptr<ChartViewContainer> ChartViewContainer::copyWithZone() const
{
    const std::shared_ptr<ChartSettings> record = settings();
    return std::make_unique<ChartViewContainer>(QRectF(geometry()), record ? record->copyWithZone() : nullptr);
}

std::shared_ptr<ChartSettings> ChartViewContainer::settings() const
{
    return m_containerSettings->settings();
}

void ChartViewContainer::setTlDelegate(TrendLineToolBarViewDelegate *tlDelegate)
{
    chart()->setTlDelegate(tlDelegate);
}

// Hides QWidget's setFocus overloads: this one marks the chart and its panes and does not move the
// keyboard focus. It goes through all technical panes, not just the shown ones, so a pane shown
// later already has the right state.
void ChartViewContainer::setFocus(bool focus)
{
    chart()->setFocus(focus);
    for (ChartView *pane : m_stack->allTechPanes())
        pane->setFocus(focus);
    m_focus = focus;
}

// Each line is duplicated, so the two charts do not edit the same objects. Null entries are
// dropped, which closes the gap: three entries with a null in the middle give two. The result is
// handed over as a whole list, an empty one included.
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

// ---- Answers to the panes --------------------------------------------------------------

void ChartViewContainer::moveOverChart(ChartView *chartView, double xMouse)
{
    const QList<ChartView *> panes = m_stack->shownPanes();
    for (ChartView *pane : panes) {
        if (pane == chartView)
            continue;
        pane->setMouseX(xMouse);
        // The other panes share only the horizontal place of the mouse. NaN stands for no vertical
        // place, because a height in one pane means nothing on the scale of another.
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

// Without a delegate the answer is no, so a copy fresh from copyWithZone refuses order changes
// until it is given one.
bool ChartViewContainer::canChangeOrder(const OrderSearchDtos &order) const
{
    return m_delegate && m_delegate->canChangeOrder(order);
}

void ChartViewContainer::saveInfoHiden(ChartView *chartView)
{
    m_containerSettings->saveInfoHiden(chartView);
}
bool ChartViewContainer::showTurningPointAlert(const QString &message)
{
    // Until the first load is done the delegate is not asked, and the pane gets the same false as
    // when there is no delegate.
    if (!m_loading->firstLoaded())
        return false;
    return m_delegate && m_delegate->showTurningPointAlert(message);
}

void ChartViewContainer::dragChartByDeltaX(double deltaX, double deltaY)
{
    // A drag is dropped whole while the data is being reset, the vertical part too, so the window
    // is not moved over slots about to be replaced.
    if (m_loading->isResetData())
        return;
    m_range->dragHorizontal(deltaX);
    // The vertical part needs directionMode 1; in any other mode, or without a record, deltaY is
    // ignored and the chart moves sideways only.
    if (const std::shared_ptr<ChartSettings> record = settings(); record && record->directionMode == 1)
        m_containerSettings->dragVertical(deltaY);
    // Comes after both moves, so the price pane recomputes from the new window and scale before
    // the ranges are worked out and drawn.
    chart()->recalc();
    chart()->setNeedResizeLayers(true);
    m_loading->recalcMinMaxAndDraw();
}

void ChartViewContainer::resetChartScaleType()
{
    m_containerSettings->resetChartScaleType();
}
void ChartViewContainer::openChartSettingsDlgWithChartType(int chartType, ChartView *chartView)
{
    // The outline row of the indicator's page, as its row of the indicator
    // table gives it; for any other code the first overlay's row (of the
    // pane's slot, on a technical pane).
    const int slot = std::max(1, m_stack->slotOf(chartView));
    // The pane decides how the code is read: as a bit of the overlays on the price pane, as a
    // technical type on the others. The same number can therefore lead to different pages.
    const bool pricePane = chartView == chart();
    const ChartIndicatorRow *row = pricePane ? chartOverlayOfBit(chartType) : chartTechnicalOfType(chartType);
    const ChartIndicatorRow &first = chartIndicator(kChartFirstTechnicalKind);
    // An unknown code on the price pane gives page 2. On a technical pane the distance between the
    // first technical indicator's row for this slot and its row for slot 1 is added, so slot 1
    // also gives 2 and a higher slot moves on by that distance. A slot below 1 was raised to 1
    // above.
    const int page = row ? row->outlineRow(slot) : 2 + (pricePane ? 0 : first.outlineRow(slot) - first.outlineRow(1));
    if (m_delegate)
        m_delegate->openChartSettingsDlgWithSelectedChart(page);
}

QCursor ChartViewContainer::chartStateDragged()
{
    const std::shared_ptr<ChartSettings> record = settings();
    const bool free = record && record->directionMode != 0;
    const QPixmap image =
        bundleImageNamed(free ? QStringLiteral("FreeDirectionCursor") : QStringLiteral("HorizontalDirectionCursor"));
    // The hot spot 24, 24 is in points of the scaled 40 by 40 image, a little right of and below
    // its centre; change both together. When the image cannot be loaded, a standard Qt cursor
    // takes its place.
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

// update() only schedules a paint, so several calls in a row may end in one. The panes are redrawn
// here just for a print copy.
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
    // The switches record the settings hold now (one the dialog gave a chart
    // that had none included).
    if (const std::shared_ptr<ChartSettings> record = settings())
        chart()->setDisplaySettings(record->displayDlgSettings());
    // Runs without a record too; the pane then keeps the display switches it had.
    chart()->redrawAfterSettingDisplay();
}

void ChartViewContainer::saveAllLocalSetting()
{
    m_containerSettings->saveAllLocalSetting();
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

// ---- The chart screen's settings ---------------------------------------------------------

void ChartViewContainer::setBidAsk(bool bid, bool ask, int chartType, bool needReset)
{
    m_containerSettings->setBidAsk(bid, ask, chartType, needReset);
}

void ChartViewContainer::setCurrencyPair(const QString &code, bool needReset)
{
    m_containerSettings->setCurrencyPair(code, needReset);
}

void ChartViewContainer::setInterval(const OptionalText &interval, bool needReset)
{
    m_containerSettings->setInterval(interval, needReset);
}

void ChartViewContainer::changeSearchDate(const QDate &date)
{
    m_containerSettings->changeSearchDate(date);
}

void ChartViewContainer::setCrosslineEnabled(bool enabled, bool needRedraw)
{
    m_containerSettings->setCrosslineEnabled(enabled, needRedraw);
}

bool ChartViewContainer::getCrosslineEnabled() const
{
    return m_containerSettings->getCrosslineEnabled();
}

// The pointer is passed on without a copy being made here; the same holds for applySetting and
// setSettings.
void ChartViewContainer::setSettingsAxisScale(const std::shared_ptr<ChartSettingsPriceAxisScale> &axis)
{
    m_containerSettings->setSettingsAxisScale(axis);
}

double ChartViewContainer::getMinPriceCurrent() const
{
    return m_containerSettings->getMinPriceCurrent();
}

double ChartViewContainer::getMaxPriceCurrent() const
{
    return m_containerSettings->getMaxPriceCurrent();
}

void ChartViewContainer::applySetting(const std::shared_ptr<ChartSettings> &settings)
{
    m_containerSettings->applySetting(settings);
}

void ChartViewContainer::setSettings(const std::shared_ptr<ChartSettings> &settings)
{
    m_containerSettings->setSettings(settings);
}

QString ChartViewContainer::code() const
{
    return m_containerSettings->code();
}

QString ChartViewContainer::codeText() const
{
    return m_containerSettings->codeText();
}

OptionalText ChartViewContainer::ashi() const
{
    return m_containerSettings->ashi();
}

int ChartViewContainer::priType() const
{
    return m_containerSettings->priType();
}

bool ChartViewContainer::bid() const
{
    return m_containerSettings->bid();
}

bool ChartViewContainer::ask() const
{
    return m_containerSettings->ask();
}

// May hold no date, so callers have to test it before reading.
std::optional<QDate> ChartViewContainer::searchDate() const
{
    return m_containerSettings->searchDate();
}
