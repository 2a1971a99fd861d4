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
    m_printing = isPrintMode;
    build(frame, std::move(settings));
    // Only a print copy switches the print layout (and its cross line).
    if (isPrintMode)
        setPrintMode(true);
}

ChartViewContainer::ChartViewContainer(const QRectF &frame, QWidget *parent)
    : ChartViewContainer(frame, nullptr, false, parent)
{
}

void ChartViewContainer::build(const QRectF &frame, std::shared_ptr<ChartSettings> settings)
{
    const int W = int(frame.width()), H = int(frame.height());
    resize(W, H);
    m_queueGetDataFromServer = std::make_shared<platform::OperationQueue>(
        QStringLiteral("Corvane.Chart.GetDataFromServer"), ChartUtils::getNumProcessor());
    auto lock = std::make_shared<platform::LockObject>();
    m_load = std::make_shared<ChartLoadState>(lock);
    m_load->owner = this;

    // The shared lists the price pane finds its icons in.
    ChartCommentData::getDataComments();
    ChartAlertData::getDataAlert();
    ChartPositionData::getPositionData();
    ChartOrderData::getOrderData();

    m_splitter = new CVNSplitView(this);
    m_splitter->setGeometry(0, 0, W, std::max(0, H - 30));
    connect(m_splitter, &CVNSplitView::subviewsResized, this, &ChartViewContainer::splitViewDidResizeSubviews);

    m_chart = new ChartView(QRectF(0, 0, 400, 0), ChartViewData::PricePane, lock, m_splitter);
    m_splitter->addWidget(m_chart);
    m_chart->setDelegate(this);
    m_load->price = m_chart->data();
    m_chart->updateCommentShapes();
    m_chart->updatePositionData();
    m_chart->updateOrderData();

    m_splitter2 = new CVNSplitView(this);
    m_splitter2->setGeometry(0, 0, W, int(H * 0.5));
    m_splitter2->hide();
    connect(m_splitter2, &CVNSplitView::subviewsResized, this, &ChartViewContainer::splitViewDidResizeSubviews);

    buildRangeControls();
    applyStartSettings(settings);
    m_chart->updateAlertShapes();
    m_chart->setMarginRight(m_settings->marginRight > 0 ? m_settings->marginRight : 63);
    syncChart(m_chart);

    loadAllLocalSetting();
    initMenuPopup();

    buildLoadingView(W, H);
    observeMarkers();
    m_load->isResetData = false;
    layoutValueBar();
    startThread();
}

void ChartViewContainer::buildRangeControls()
{
    // The drawing places them (layoutValueBar).
    m_valueBar = new QLabel(this);
    m_valueBar->setObjectName(QStringLiteral("valueBar"));
    m_valueBar->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_valueBar->setVisible(!m_printMode);
    m_slider = new SliderCustom(Qt::Horizontal, this);
    m_slider->setFocusPolicy(Qt::NoFocus);
    m_slider->setTracking(true);
    connect(m_slider, &QSlider::valueChanged, this, [this] { changePosition(); });
    m_unitCountCb = new QComboBox(this);
    m_unitCountCb->setEditable(true);
    m_unitCountCb->lineEdit()->setReadOnly(true);
    m_unitCountCb->setFocusPolicy(Qt::NoFocus);
    m_unitCountCb->setFont(UiSettings::appFontWithSize(11));
    QStringList items = {QStringLiteral("10"), QStringLiteral("50"), QStringLiteral("100")};
    for (int n = 200; n <= 1000; n += 100)
        items.append(QString::number(n));
    m_unitCountCb->addItems(items);
    m_unitCountCb->setMaxVisibleItems(12);
    connect(m_unitCountCb, &QComboBox::activated, this, &ChartViewContainer::comboBoxSelectionDidChange);
    m_unitCountFakeBtn = new QPushButton(this);
    m_unitCountFakeBtn->setFlat(true);
    m_unitCountFakeBtn->setStyleSheet(QStringLiteral("background: transparent; border: none;"));
    m_unitCountFakeBtn->setFocusPolicy(Qt::NoFocus);
    connect(m_unitCountFakeBtn, &QPushButton::clicked, this, &ChartViewContainer::btnUnitCountFakeClicked);
    const auto makeStepButton = [this](const char *image, const char *pressed, const char *fallback) {
        auto *button = new QToolButton(this);
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setAutoRepeat(true);
        button->setAutoRepeatDelay(500);
        button->setAutoRepeatInterval(100);
        setThemedButtonImages(button, QString::fromLatin1(image), QString::fromLatin1(pressed));
        if (button->icon().isNull())
            button->setText(QString::fromLatin1(fallback));
        return button;
    };
    m_incBut = makeStepButton("chart_plus", "chart_plus_click", "+");
    m_decBut = makeStepButton("chart_minus", "chart_minus_click", "-");
    connect(m_incBut, &QToolButton::clicked, this, &ChartViewContainer::increaseCount);
    connect(m_decBut, &QToolButton::clicked, this, &ChartViewContainer::decreaseCount);
}

void ChartViewContainer::applyStartSettings(const std::shared_ptr<ChartSettings> &settings)
{
    // The loads read the sides and the interval under the lock.
    const auto shareKinds = [this] {
        platform::Locker l(*m_load->synchronizedCandleArr);
        m_load->bid = m_bid;
        m_load->ask = m_ask;
        m_load->ashi = m_ashi;
    };
    if (settings) {
        m_settings = settings;
        m_bid = settings->bid;
        m_ask = settings->ask;
        m_ashi = settings->ashi();
        shareKinds();
        m_dataType = m_ashi ? 0 : 1;
        setCode(settings->code().value_or(QStringLiteral("2001")));
        setUnitCount(settings->unitCount);
        m_chart->setIsInfoHidden(settings->primaryChartIsInfoHidden);
        m_priType = settings->priType;
        setStdType(settings->stdType);
        m_numberOfTechChart = 0;
        for (int slot = 1; slot <= 8; ++slot)
            if (settings->techTypeForSlot(slot) != 0)
                ++m_numberOfTechChart;
        m_isLoadedFromSetting = !settings->percentArray().has_value();
        for (int slot = 1; slot <= 8; ++slot)
            setTechType(slot, settings->techTypeForSlot(slot));
        m_chart->setMarginRight(settings->marginRight);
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
        setUnitCount(100);
        m_priType = 0;
        setStdType(7);
        // Four technical panes: MACD, Heikin-Ashi, DMI and the psychological line.
        const int defaults[8] = {128, 2048, 16, 8, 0, 0, 0, 0};
        m_numberOfTechChart = 4;
        for (int slot = 1; slot <= 8; ++slot) {
            m_settings->setTechTypeForSlot(slot, defaults[slot - 1]);
            setTechType(slot, defaults[slot - 1]);
        }
    }
}

void ChartViewContainer::buildLoadingView(int W, int H)
{
    m_loadingView = new NSViewWithoutMouseEvent(this);
    m_loadingView->setGeometry(0, 0, W, std::max(0, H - 30));
    m_loadingView->setAutoFillBackground(false);
    m_loadingText = new QLabel(QStringLiteral("Now loading..."), m_loadingView);
    m_loadingText->setStyleSheet(QStringLiteral("background: white; color: black;"));
    m_loadingText->setGeometry(1, 1, std::max(0, W - 2), std::max(0, H - 32));
    m_loadingView->raise();
    updateTooltipRect();
}

void ChartViewContainer::observeMarkers()
{
    auto &center = platform::NotificationCenter::defaultCenter();
    const auto observe = [this, &center](const QString &name, void (ChartViewContainer::*handler)()) {
        QPointer<ChartViewContainer> self(this);
        center.addObserver(this, name, [self, handler](const platform::Notification &) {
            if (platform::isMainThread()) {
                if (self)
                    (self->*handler)();
                return;
            }
            platform::runOnMain(self.data(), [self, handler] {
                if (self)
                    (self->*handler)();
            });
        });
    };
    observe(kCommentUpdatedNotification, &ChartViewContainer::notificationCommentUpdated);
    observe(kAlertUpdatedNotification, &ChartViewContainer::notificationAlertUpdated);
    observe(kAlertFiredNotification, &ChartViewContainer::notificationAlertUpdated);
    observe(BROADCAST_NOTIFICATION_POSITION_UPDATED, &ChartViewContainer::notificationPositionUpdated);
    observe(BROADCAST_NOTIFICATION_ORDER_UPDATED, &ChartViewContainer::notificationOrderDataUpdated);
}

ChartViewContainer::~ChartViewContainer()
{
    platform::NotificationCenter::defaultCenter().removeObserver(this);
    // Later work of the loads finds no owner; queued loads never start.
    m_load->owner = nullptr;
    m_load->closed = true;
    m_queueGetDataFromServer->cancelAllOperations();
    if (m_queueGetDataFromServer->operationCount() > 0) {
        // A load still runs: its queue is released on another thread once it
        // has finished, so closing never waits for it.
        auto queue = m_queueGetDataFromServer;
        m_queueGetDataFromServer.reset();
        platform::SerialQueue::named(QStringLiteral("Corvane.Chart.ReleaseLoadingQueue")).async([queue]() mutable {
            queue.reset();
        });
    }
}

std::unique_ptr<ChartViewContainer> ChartViewContainer::copyWithZone() const
{
    return std::make_unique<ChartViewContainer>(QRectF(geometry()), m_settings ? m_settings->copyWithZone() : nullptr);
}

void ChartViewContainer::setTlDelegate(TrendLineToolBarViewDelegate *tlDelegate)
{
    m_chart->setTlDelegate(tlDelegate);
}

ChartView *ChartViewContainer::techChart(int slot) const
{
    return slot >= 1 && slot <= 8 ? m_techCharts[slot - 1] : nullptr;
}

int ChartViewContainer::techType(int slot) const
{
    return slot >= 1 && slot <= 8 ? m_techTypes[slot - 1] : 0;
}

QList<ChartView *> ChartViewContainer::stackedTechCharts() const
{
    QList<ChartView *> panes;
    for (int i = 0; i < m_splitter2->count(); ++i)
        if (auto *pane = qobject_cast<ChartView *>(m_splitter2->widget(i)))
            panes.append(pane);
    return panes;
}

QList<ChartView *> ChartViewContainer::allTechPanes() const
{
    QList<ChartView *> panes;
    for (ChartView *pane : m_techCharts)
        if (pane)
            panes.append(pane);
    return panes;
}

void ChartViewContainer::addPaneToLoad(ChartView *pane)
{
    Q_UNUSED(pane);
    // The loads recompute the panes of the lower split view. A pane that
    // joins after the bars came gets them now, with the window, so that the
    // next recomputation (a print copy's page, a scroll) finds them.
    platform::Locker l(*m_load->synchronizedCandleArr);
    const QList<std::shared_ptr<ChartViewData>> before = m_load->technical;
    m_load->technical.clear();
    for (ChartView *shown : stackedTechCharts()) {
        const std::shared_ptr<ChartViewData> &v = shown->data();
        if (!before.contains(v) && m_load->validDataCount > 0) {
            v->candleArr = m_load->candleArr;
            v->validDataCount = m_load->validDataCount;
            v->unitStart = m_load->unitStart;
            v->unitCount = m_load->unitCount;
            v->recalc();
        }
        m_load->technical.append(v);
    }
}

void ChartViewContainer::createIfNotExistChart(int slot, int type, bool isInfoHidden)
{
    if (slot < 1 || slot > 8 || m_techCharts[slot - 1])
        return;
    auto *pane = new ChartView(QRectF(0, 0, 400, 0), ChartViewData::TechnicalPane, m_load->synchronizedCandleArr, this);
    pane->hide();
    pane->setDelegate(this);
    pane->setMarginRight(m_settings ? (m_settings->marginRight > 0 ? m_settings->marginRight : 63) : 63);
    pane->setCode(m_code);
    pane->setCrosslineEnable(m_settings && m_settings->crosslineEnable);
    pane->setIsInfoHidden(isInfoHidden);
    pane->setTechType(type);
    m_techCharts[slot - 1] = pane;
    QList<ChartView *> list = m_techChartArr;
    list.append(pane);
    m_techChartArr = list;
}

void ChartViewContainer::syncChart(ChartView *pane)
{
    if (!pane || !m_settings)
        return;
    platform::Locker l(*m_load->synchronizedCandleArr);
    ChartViewData &v = *pane->data();
    v.candleArr = m_load->candleArr;
    v.ashi = ashiMinutes(m_settings->ashi());
    v.unitStart = m_load->unitStart;
    v.unitCount = m_load->unitCount;
    v.validDataCount = m_load->validDataCount;
    pane->setCode(m_code);
    pane->setCrosslineEnable(m_settings->crosslineEnable);
    if (pane == m_chart) {
        v.takeSettingsRecords(*m_settings, 1);
        v.priType = m_priType;
        v.stdType = m_stdType;
        v.dataType = m_dataType;
        return;
    }
    int slot = 8;
    for (int i = 1; i <= 7; ++i)
        if (m_techCharts[i - 1] == pane)
            slot = i;
    v.takeSettingsRecords(*m_settings, slot);
    v.techType = m_techTypes[slot - 1];
}

void ChartViewContainer::setFocus(bool focus)
{
    m_chart->setFocus(focus);
    for (ChartView *pane : allTechPanes())
        pane->setFocus(focus);
    m_focus = focus;
}

void ChartViewContainer::copyTrendLineData(const TrendlineData::TrendLines &lines)
{
    TrendlineData::TrendLines copies;
    for (const auto &line : lines)
        if (line)
            copies.append(line->copyValues());
    m_chart->setTrendline(copies);
}

TrendlineData::TrendLines ChartViewContainer::getTrendLineDdata() const
{
    return m_chart->trendline();
}

void ChartViewContainer::syncInfoIsHidden(const ChartViewContainer &other)
{
    if (m_splitter->count() >= 1)
        m_chart->setIsInfoHidden(other.chart()->isInfoHidden());
    if (m_splitter->count() == 2) {
        const QList<ChartView *> mine = stackedTechCharts();
        const QList<ChartView *> theirs = other.stackedTechCharts();
        for (qsizetype i = 0; i < mine.size() && i < theirs.size(); ++i)
            mine[i]->setIsInfoHidden(theirs[i]->isInfoHidden());
    }
}

void ChartViewContainer::setAntialiasingAllowed(bool allowed)
{
    m_chart->setAntialiasingAllowed(allowed);
    for (ChartView *pane : allTechPanes())
        pane->setAntialiasingAllowed(allowed);
}

ChartSlots ChartViewContainer::candleArr() const
{
    platform::Locker l(*m_load->synchronizedCandleArr);
    return m_load->candleArr;
}

std::optional<QDate> ChartViewContainer::searchDate() const
{
    platform::Locker l(*m_load->synchronizedCandleArr);
    return m_load->searchDate;
}

// ---- Answers to the panes --------------------------------------------------------------

void ChartViewContainer::moveOverChart(ChartView *chartView, double xMouse)
{
    QList<ChartView *> panes = stackedTechCharts();
    panes.prepend(m_chart);
    for (ChartView *pane : panes) {
        if (pane == chartView)
            continue;
        pane->setMouseX(xMouse);
        pane->setMouseY(ChartViewData::kNaN);
        pane->redraw();
    }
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
    if (chartView == m_chart) {
        m_settings->primaryChartIsInfoHidden = chartView->isInfoHidden();
        return;
    }
    bool *flags[8] = {&m_settings->techChart1IsInfoHidden, &m_settings->techChart2IsInfoHidden,
                      &m_settings->techChart3IsInfoHidden, &m_settings->techChart4IsInfoHidden,
                      &m_settings->techChart5IsInfoHidden, &m_settings->techChart6IsInfoHidden,
                      &m_settings->techChart7IsInfoHidden, &m_settings->techChart8IsInfoHidden};
    for (int i = 0; i < 8; ++i)
        if (m_techCharts[i] == chartView)
            *flags[i] = chartView->isInfoHidden();
}

bool ChartViewContainer::showTurningPointAlert(const QString &message)
{
    if (!m_load->firstLoaded)
        return false;
    return m_delegate && m_delegate->showTurningPointAlert(message);
}

void ChartViewContainer::dragChartByDeltaX(double deltaX, double deltaY)
{
    if (m_load->isResetData)
        return;
    dragHorizontal(deltaX);
    if (m_settings && m_settings->directionMode == 1)
        dragVertical(deltaY);
    m_chart->recalc();
    m_chart->setNeedResizeLayers(true);
    recalcMinMaxAndDraw();
}

void ChartViewContainer::dragHorizontal(double deltaX)
{
    const int steps = int(deltaX / 4);
    if (deltaX == 0 || steps == 0)
        return;
    if ((deltaX > 0 && m_slider->value() <= m_slider->minimum())
        || (deltaX < 0 && m_slider->value() >= m_slider->maximum()))
        return;
    {
        QSignalBlocker blocker(m_slider);
        m_slider->setValue(m_slider->value() - steps);
    }
    platform::Locker l(*m_load->synchronizedCandleArr);
    m_load->unitStart = int(m_load->slotCount()) - m_load->unitCount - m_slider->value();
    QList<ChartView *> panes = stackedTechCharts();
    panes.prepend(m_chart);
    for (ChartView *pane : panes)
        pane->setUnitStart(m_load->unitStart);
}

void ChartViewContainer::dragVertical(double deltaY)
{
    if (deltaY == 0 || !m_settings)
        return;
    auto axis = m_settings->priceAxisScaleSettings();
    const bool fixed = axis && axis->scaleType == 1 && axis->code && *axis->code == m_code;
    double low = fixed ? axis->minVal : m_chart->getMinCurrent();
    double high = fixed ? axis->maxVal : m_chart->getMaxCurrent();
    const double scale = m_chart->scale();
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
    m_chart->setPriceAxisScaleSettings(moved);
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
    m_chart->setPriceAxisScaleSettings(axis);
    m_chart->recalc();
    m_chart->setNeedResizeLayers(true);
    m_chart->redraw();
    if (m_delegate)
        m_delegate->chartResetPriceAxis();
}

void ChartViewContainer::openChartSettingsDlgWithChartType(int chartType, ChartView *chartView)
{
    // The outline row of the indicator's page, as its row of the indicator
    // table gives it; for any other code the first overlay's row (of the
    // pane's slot, on a technical pane).
    int slot = 1;
    for (int n = 2; n <= 8; ++n)
        if (m_techCharts[n - 1] == chartView)
            slot = n;
    const bool pricePane = chartView == m_chart;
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
    m_chart->changePriceAxisOfChart(level, isRedraw);
}

void ChartViewContainer::handleToolDialogChanged()
{
    m_chart->handleToolDialogChanged();
}

void ChartViewContainer::trendLinePropertiesDidChanged(const std::shared_ptr<TrendLine> &line)
{
    m_chart->trendLinePropertiesDidChanged(line);
}

void ChartViewContainer::notificationCommentUpdated()
{
    m_chart->updateCommentShapes();
}
void ChartViewContainer::notificationAlertUpdated()
{
    m_chart->updateAlertShapes();
}
void ChartViewContainer::notificationPositionUpdated()
{
    m_chart->updatePositionData();
}
void ChartViewContainer::notificationOrderDataUpdated()
{
    m_chart->updateOrderData();
}

void ChartViewContainer::updateTooltipRect()
{
    // The bar-count controls carry no tooltip texts of their own.
    m_unitCountCb->setToolTip(QString());
    m_incBut->setToolTip(QString());
    m_decBut->setToolTip(QString());
}

void ChartViewContainer::btnUnitCountFakeClicked()
{
    m_unitCountCb->showPopup();
}
