// The chart screen: creation, set-up, layout, life cycle, saving and the
// live data. Its bars and their links are ChartScreenToolbar's, its commands
// and dialogs ChartScreenCommands', its trend-line tools in
// ChartViewCtrTrendLines.cpp.
#include "chart/screen/ChartViewCtr.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>
#include <QWheelEvent>
#include "chart/pane/LastSelectedChart.h"
#include "mainwindow/api/ChartRequests.h"
#include "chartmodel/settings/ChartSettings.h"
#include "chartmodel/templates/ChartTemplateStore.h"
#include "chart/pane/ChartView.h"
#include "chart/container/ChartViewContainer.h"
#include "chart/tools/TrendLineToolBarView.h"
#include "chart/tools/TrendLineToolDlg.h"
#include "chartmodel/records/SettingTrendLineToolBarView.h"
#include "core/LocalizedText.h"
#include "core/Notifications.h"
#include "core/settings/ChartSettingsInfo.h"
#include "ui/kit/TooltipSetting.h"
#include "mainwindow/api/MDIDelegate.h"
#include "mainwindow/api/ShellRequests.h"
#include "platform/NotificationCenter.h"
#include "ui/calendar/PopupDatePicker.h"
#include "appearance/ColorDataBases.h"
#include "ui/theme/ThemeUtils.h"
#include "ui/theme/WidgetColors.h"
#include "platform/Assert.h"
#include "platform/MainThread.h"

namespace {

// The list is made on first use, so it does not depend on the order in which source files set up
// their statics. Constructors append and destructors remove, which keeps it in order of creation.
QList<ChartViewCtr *> &screens()
{
    static QList<ChartViewCtr *> list;
    return list;
}

// A new chart starts from the default template's settings (an empty
// template list gets its four fixed entries first); a list without a
// default gives the theme's defaults.
std::shared_ptr<ChartSettings> settingsOfNewChart()
{
    if (std::shared_ptr<ChartSettings> settings = ChartTemplateStore::settingsForNewChart())
        return settings;
    return isBlueTheme() ? ChartSettings::initDefautValueWithBlackBG() : ChartSettings::initDefautValueWithWhiteBG();
}

} // namespace

// ---------------------------------------------------------------------------
// Creation and the class-level state

ChartViewCtr::ChartViewCtr(std::shared_ptr<ChartSettings> settings, QWidget *parent)
    : NSBaseViewController(kScreenType, parent),
      m_settings(settings ? std::move(settings) : settingsOfNewChart()),
      m_commands(std::make_unique<ChartScreenCommands>(*this))
{
    // The screen is listed from here on, although its toolbar and container come later in
    // buildViews. Code that walks the list has to check isLoaded() or the container pointer first.
    screens().append(this);
    installTrendLinePaletteCharts();
    // A screen without a paint menu gets no design action, so later uses of m_designAction test it
    // for null.
    if (QMenu *paint = paintMenu()) {
        m_designAction = paint->addAction(localizedString(QStringLiteral("CMW_CHART_GENERAL_SETTINGS_MENU")));
        m_designAction->setEnabled(m_commands->isCommandAvailable(ChartViewContainer::TagGeneralSettings));
        // With the screen as the connection's context, Qt drops the connection when the screen is
        // destroyed, so the captured pointer is not used after that.
        connect(m_designAction, &QAction::triggered, this, [this] { m_commands->openChartGeneralSettingDlg(); });
    }
}

ChartViewCtr::~ChartViewCtr()
{
    // The observers' lambdas capture this screen and its toolbar, so they have to be gone before
    // either is. viewWillClose removes them too; this covers a screen destroyed without being
    // closed.
    platform::NotificationCenter::defaultCenter().removeObserver(this);
    // The commands go before the child widgets: the container asks nothing
    // of them any more.
    if (m_chartView)
        m_chartView->setDelegate(nullptr);
    screens().removeAll(this);
    // Deleting null does nothing, so no dialog needs to exist here.
    delete m_changeTrendTypeDlg.data();
}

QList<ChartViewCtr *> ChartViewCtr::allChartScreens()
{
    CVN_ASSERT(platform::isMainThread(), return {});
    // The caller gets a copy and can go on iterating while screens are created or destroyed. The
    // copy does not keep the screens alive.
    return screens();
}

ChartViewCtr *ChartViewCtr::lastChartViewCtrlIsSelected()
{
    // The cast gives null when no screen is stored or the stored view is not a chart screen.
    return qobject_cast<ChartViewCtr *>(LastSelectedChart::screenView());
}

void ChartViewCtr::setLastChartViewCtrlIsSelected(ChartViewCtr *screen)
{
    // The pane is null for a null screen and for one whose container is not built yet; the screen
    // itself is still recorded then.
    ChartView *pricePane = screen && screen->chartView() ? screen->chartView()->getPrimaryChart() : nullptr;
    LastSelectedChart::set(pricePane, screen);
    if (screen)
        screen->followTrendLinePalette();
}

std::shared_ptr<ChartSettings> ChartViewCtr::settings() const
{
    // Until buildViews has made the container, the screen's own record counts; afterwards the
    // container's does. Read through this method rather than m_settings, which can differ once the
    // container holds another record.
    return m_chartView ? m_chartView->settings() : m_settings;
}

void ChartViewCtr::setSettings(const std::shared_ptr<ChartSettings> &settings)
{
    if (!settings)
        return;
    // Kept here as well, so that a call made before the container exists still takes effect:
    // buildViews passes m_settings to it.
    m_settings = settings;
    if (m_chartView)
        m_chartView->setSettings(settings);
}

// ---------------------------------------------------------------------------
// Set-up

void ChartViewCtr::awakeFromNib()
{
    // The order of the set-up matters: choose the settings, build the views from them, fill the
    // choosers, let the choosers follow the settings, and then start to observe notifications.
    CVN_ASSERT(platform::isMainThread(), return );
    // The saved chart, when the layout holds one.
    if (auto info = std::dynamic_pointer_cast<ChartSettingsInfo>(localSetting())) {
        // The chart works on a copy, so changes made on screen do not reach the stored record
        // until saveLocalSetting writes a new one.
        if (auto saved = std::dynamic_pointer_cast<ChartSettings>(info->settings))
            m_settings = saved->copyWithZone();
        else
            m_isFistLoading = true;
    } else {
        // With no usable saved chart, the settings from the constructor stay. The flag lets the
        // default pair be replaced below and skips the date search; viewWillAppear clears it.
        m_isFistLoading = true;
    }
    if (!m_customParentWindow)
        m_customParentWindow = shellRequests().window();

    // Creates the toolbar and the container, which the rest of this method uses without null
    // checks. It has to follow the choice of settings, because the container is constructed with
    // m_settings.
    buildViews();
    m_toolbar->initButtonImages();
    if (MDIDelegate *frame = mdiDelegate()) {
        frame->setScreenType(kScreenType);
        frame->showGearButton(true);
        frame->showPaintButton(true);
        frame->showMenuButton(false);
        frame->setSetOtherGearTooltip(true);
        frame->setScreenTitle(localizedString(QStringLiteral("CMW_WINDOW_TITLE")));
    }

    ChartScreenToolbar &bars = *m_toolbar;
    bars.initPopupButtons();
    // A new chart whose default pair the user does not show starts on the
    // first pair shown (a saved chart keeps its pair on top of the list).
    const QStringList &shown = bars.arrCurrencyPair();
    // A missing code is compared as an empty string and so normally counts as not shown. If the
    // list is USD/JPY, EUR/USD and the default is GBP/JPY, the chart takes USD/JPY. This precedes
    // the selection below, which reads the code from the settings.
    if (m_isFistLoading && !shown.isEmpty() && !shown.contains(settings()->code().value_or(QString())))
        settings()->setCode(shown.first());
    // The choosers are only catching up with the settings here, so their changes must not make the
    // container load again. The flag goes back on at once, or the user's own choices would load
    // nothing.
    bars.setCanResetData(false);
    bars.selectPopupButtonsFromSettings(*settings());
    bars.setCanResetData(true);
    if (MDIDelegate *frame = mdiDelegate()) {
        frame->setGearContext(m_chartView->getGearMenu());
        frame->setPaintContext(paintMenu());
    }

    // The handlers use the toolbar and the container unchecked, so they are registered after both
    // exist. The bars reference stays valid as long as the toolbar object is not replaced.
    auto &center = platform::NotificationCenter::defaultCenter();
    center.addObserver(this, kChangeTooltipNotification, [this](const platform::Notification &) { changeToolTip(); });
    center.addObserver(this, NOTIFYCATION_CHANGE_CURRENCY_PAIR,
                       [&bars](const platform::Notification &) { bars.changeCurrencyPair(); });
    center.addObserver(this, NOTIFICATION_CHANGE_ORDER_OPERATION_SETTING,
                       [&bars](const platform::Notification &) { bars.applyOrderOperationSettings(); });
    center.addObserver(this, NOTIFICATION_CHANGE_CURRENCY_PAIR_LINK,
                       [&bars](const platform::Notification &n) { bars.linkForceChangeCurrencyPair(n.object); });
    center.addObserver(this, NOTIFICATION_CHANGE_INTERVAL_LINK,
                       [&bars](const platform::Notification &n) { bars.linkForceChangeInterval(n.object); });

    // The palette is set up before the tools are opened or closed according to the settings.
    setUpTrendLinePalette();
    if (isShowTrendLineTool())
        openTrendLine();
    else
        closeTrendLine();
    m_commands->chartSelectMenuCrossline(settings()->crosslineEnable, false);
    m_chartView->updateTooltipRect();
    if (!m_isFistLoading)
        bars.restoreDateSearch();
    changeToolTip();
    bars.applyOrderOperationSettings();
    bars.setChartTitle();
}

// Stacks the top bar, the trend-line bar and a body row in one column. The body holds the left bar
// and the chart, and the stretch factors of 1 give the chart the room that is left.
void ChartViewCtr::buildViews()
{
    setBackgroundColour(this, ColorDataBases::colorTheme());
    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(5, 5, 5, 5);
    root->setSpacing(2);

    m_toolbar = std::make_unique<ChartScreenToolbar>(*this);
    m_toolbar->buildTopBar(root);

    // Made before the left bar on purpose: mainViewResize takes an existing left bar as the sign
    // that the top bar and this one exist too.
    m_trendLineBar = new TrendLineToolBarView(this);
    m_trendLineBar->setObjectName(QStringLiteral("trendLineBar"));
    m_trendLineBar->setDelegate(this);
    root->addWidget(m_trendLineBar);

    auto *body = new QHBoxLayout;
    body->setSpacing(5);
    m_toolbar->buildLeftBar(body);

    m_chartViewContent = new QWidget(this);
    m_chartViewContent->setObjectName(QStringLiteral("chartViewContent"));
    auto *content = new QVBoxLayout(m_chartViewContent);
    content->setContentsMargins(0, 0, 0, 0);
    // The starting size is the screen's less 40 points each way, but at least 200 by 150. A 640 by
    // 480 screen gives 600 by 440, a 100 by 30 one gives 200 by 150. The layout sets the real size
    // later.
    m_chartView =
        new ChartViewContainer(QRectF(QPointF(0, 0), QSizeF(std::max(width() - 40, 200), std::max(height() - 40, 150))),
                               m_settings, false, m_chartViewContent);
    // The container keeps a pointer to the commands object, which the screen owns; the destructor
    // clears it before that object goes.
    m_chartView->setDelegate(m_commands.get());
    m_chartView->setTlDelegate(this);
    content->addWidget(m_chartView);
    body->addWidget(m_chartViewContent, 1);
    root->addLayout(body, 1);
    // A mouse press that a child control accepts does not reach the screen's mousePressEvent, so
    // the range controls and the trend-line bar report their use by signal to select this chart.
    connect(&m_chartView->range(), &ChartRangeControls::controlUsed, this,
            [this] { setLastChartViewCtrlIsSelected(this); });
    connect(m_trendLineBar, &TrendLineToolBarView::controlUsed, this, [this] { setLastChartViewCtrlIsSelected(this); });
    m_trendLineBar->initialize();
    m_toolbar->setIconForDirectionBtn();
    m_toolbar->enableAvailableCommands();
    // The constructor set this state before there was a container, so it is asked for again now
    // that the views are built.
    if (m_designAction)
        m_designAction->setEnabled(m_commands->isCommandAvailable(ChartViewContainer::TagGeneralSettings));
}

// ---------------------------------------------------------------------------
// Layout

void ChartViewCtr::resizeEvent(QResizeEvent *event)
{
    NSBaseViewController::resizeEvent(event);
    mainViewResize();
}

void ChartViewCtr::mainViewResize()
{
    // The left bar is built after the top bar and the trend-line bar.
    if (!m_toolbar || !m_toolbar->controls().leftBar)
        return;
    // The trend-line bar in one row or in two, as the screen's width has room
    // (inside the root's margins).
    m_trendLineBar->fitWidth(width() - 10);
    // Measured after fitWidth, since one row or two changes the bar's height. With a top bar of 30
    // and a trend-line bar of 50 the result is 80, or 30 while the tools are hidden.
    const int topHeight = m_toolbar->controls().topBar->sizeHint().height()
        + (isShowTrendLineTool() ? m_trendLineBar->sizeHint().height() : 0);
    m_toolbar->fitLeftBar(height(), topHeight);
}

void ChartViewCtr::wheelEvent(QWheelEvent *event)
{
    // A wheel turn the toolbar does not use for the price axis gets the base class's handling.
    if (!m_toolbar || !m_toolbar->scrollPriceAxis(event))
        NSBaseViewController::wheelEvent(event);
}

void ChartViewCtr::mousePressEvent(QMouseEvent *event)
{
    setLastChartViewCtrlIsSelected(this);
    NSBaseViewController::mousePressEvent(event);
}

// ---------------------------------------------------------------------------
// Life cycle

void ChartViewCtr::viewWillAppear()
{
    m_isActive = true;
    m_isFistLoading = false;
    if (m_toolbar && m_toolbar->controls().pubCurrencyPair) {
        const ChartScreenToolbar::Controls &ui = m_toolbar->controls();
        // Qt builds a tab chain from pairs that must be given in order: pair, interval, chart
        // type, search button. The link choosers are not placed in this chain.
        setTabOrder(ui.pubCurrencyPair, ui.pubInterval);
        setTabOrder(ui.pubInterval, ui.pubChartType);
        setTabOrder(ui.pubChartType, ui.chartSearchBtn);
    }
    // Draws for a chart that has not loaded yet. A chart that has loaded, is resetting its data or
    // shows its loading view is left alone, so returning to a screen does not start the work
    // again.
    if (m_chartView && !m_chartView->firstLoaded() && !m_chartView->isResetData() && !m_chartView->isLoadingViewShown())
        m_chartView->redraw();
    showChangeTrendTypeDlgIfNeeded(false);
}

void ChartViewCtr::viewWillDisappear()
{
    m_isActive = false;
}

void ChartViewCtr::viewWillClose()
{
    // The container's thread is stopped first, before the settings are copied and the tools are
    // closed.
    if (m_chartView)
        m_chartView->stopThread();
    platform::NotificationCenter::defaultCenter().removeObserver(this);
    // A copy is handed over, so later changes to this chart's settings do not alter the saved
    // template.
    if (m_chartView && m_chartView->settings())
        chartRequests().saveLastChartTemplate(m_chartView->settings()->copyWithZone());
    if (m_trendLineBar)
        m_trendLineBar->destroyWithParentView();
    if (m_changeTrendTypeDlg)
        m_changeTrendTypeDlg->closeWindow();
    // Without this the last selected chart would still be a screen that is closing. Another
    // chart's selection is left untouched.
    if (lastChartViewCtrlIsSelected() == this)
        setLastChartViewCtrlIsSelected(nullptr);
}

void ChartViewCtr::viewDidChangedToMDI()
{
    // Docked, the screen reports the shell's window as its chart window; detached, its own
    // top-level window.
    m_isSDI = false;
    m_customParentWindow = shellRequests().window();
}

void ChartViewCtr::viewDidChangedToSDI()
{
    m_isSDI = true;
    m_customParentWindow = window();
    setLastChartViewCtrlIsSelected(this);
}

void ChartViewCtr::viewBecomeKey()
{
    setLastChartViewCtrlIsSelected(this);
    if (m_chartView)
        m_chartView->setFocus(true);
    // Only the key screen's container keeps the focus mark, so it is taken from the other screens.
    // Those without a container yet are skipped.
    for (ChartViewCtr *other : screens())
        if (other != this && other->m_chartView)
            other->m_chartView->setFocus(false);
}

QWidget *ChartViewCtr::chartWindow()
{
    // The screen's own window also serves as the fallback when no shell window was available.
    if (m_isSDI || !m_customParentWindow)
        return window();
    return m_customParentWindow;
}

// ---------------------------------------------------------------------------
// Saving

void ChartViewCtr::saveLocalSetting()
{
    CVN_ASSERT(platform::isMainThread(), return );
    // A chart that never showed keeps the setting it came with.
    if (!isLoaded() || !m_chartView)
        return;
    // Comes ahead of the copy made below, because anything the container put into its settings
    // after that copy would be missing from the saved record.
    m_chartView->saveAllLocalSetting();
    std::shared_ptr<ChartSettings> settings = m_chartView->settings();
    settings->setLastDateSearch(m_toolbar->lastDateSearch());
    // The date is stored as text, 5 March 2024 as 2024/03/05. An empty picker leaves the settings'
    // current date as it was.
    if (PopupDatePicker *picker = m_toolbar->controls().datePicker; picker && picker->dateValue())
        settings->setCurrentDate(picker->dateValue()->date().toString(QStringLiteral("yyyy/MM/dd")));
    // Where the palette stands goes with the shared tool state.
    if (TrendLineToolDlg::exists())
        SettingTrendLineToolBarView::getSettingTrendLineTool()->rect =
            QRectF(TrendLineToolDlg::getTrendLineTool()->frameGeometry());
    auto info = std::make_shared<ChartSettingsInfo>();
    // Copied again, as on loading, so the stored record stays apart from the settings the open
    // chart goes on changing.
    info->settings = settings->copyWithZone();
    setLocalSetting(info);
}

// ---------------------------------------------------------------------------
// Live data

void ChartViewCtr::onRateUpdated(const push::RateRow &rate)
{
    CVN_ASSERT(platform::isMainThread(), return );
    // A rate that arrives before the container exists is dropped, not queued; the methods below
    // treat their data the same way.
    if (m_chartView)
        m_chartView->onRateUpdated(rate);
}

void ChartViewCtr::redrawWithNewData(const QString &symbolCode)
{
    CVN_ASSERT(platform::isMainThread(), return );
    if (m_chartView)
        m_chartView->redrawChartWithNewData(symbolCode);
}

void ChartViewCtr::refreshUI()
{
    CVN_ASSERT(platform::isMainThread(), return );
    // The same container call as in refreshUIWithData, but with no data handed over.
    if (m_chartView)
        m_chartView->notificationDataUpdateAndRedraw(true, std::nullopt);
}

void ChartViewCtr::refreshUIWithData(const std::optional<push::ChartRefreshData> &chartData)
{
    CVN_ASSERT(platform::isMainThread(), return );
    if (m_chartView)
        m_chartView->notificationDataUpdateAndRedraw(true, chartData);
}

bool ChartViewCtr::checkScreenIsMatchCurrency(const QString &symbolCode) const
{
    // No toolbar or no chosen pair means no match. The codes are compared exactly, including upper
    // and lower case.
    const OptionalText selected = m_toolbar ? m_toolbar->getCurrencyPairSelected() : std::nullopt;
    return selected && *selected == symbolCode;
}

// ---------------------------------------------------------------------------
// The bars and the links

QString ChartViewCtr::getCurrentCurrencyPair() const
{
    return m_chartView ? m_chartView->codeText() : QString();
}

void ChartViewCtr::changeToolTip()
{
    m_chartView->changeToolTip();
    m_toolbar->changeToolTip();
    // The frame is optional, while the container and toolbar above must exist. An empty text
    // removes the gear button's tooltip.
    if (MDIDelegate *frame = mdiDelegate())
        frame->setGearToolTip(TooltipSetting::isShowTooltip() ? localizedString(QStringLiteral("Gear_Chart_Tooltip"))
                                                              : QString());
}

bool ChartViewCtr::dropCurrencyPair(const QString &currencyPair)
{
    CVN_ASSERT(platform::isMainThread(), return false);
    // The chooser's item texts decide: findText gives -1 for a pair it does not offer, and the
    // drop is refused.
    if (!isLoaded() || m_toolbar->controls().pubCurrencyPair->findText(currencyPair) < 0)
        return false;
    // In a link group the pair is posted, not set here; this chart changes through its own
    // observer, along with the others. Group 0 means unlinked, so the pair is applied directly.
    if (const int group = settings()->currencyPairLinkType; group != 0)
        m_toolbar->postPairLink(group, currencyPair);
    else
        m_toolbar->setCurrencyPairFromCodeText(currencyPair);
    return true;
}

QString ChartViewCtr::currencyPairOfLinkGroup(int group)
{
    CVN_ASSERT(platform::isMainThread(), return QString());
    if (group == 0)
        return QString();
    // The first match in order of creation decides. For group 2 that is the oldest loaded chart in
    // the selected tab that is linked to 2 and has a pair chosen. The result is the chooser's
    // text, not the pair's code, and is empty when no chart matches.
    for (ChartViewCtr *screen : allChartScreens())
        if (screen->isLoaded() && screen->checkIfChartViewCtrlIsInSelectedTab()
            && screen->settings()->currencyPairLinkType == group && screen->m_toolbar->getCurrencyPairSelected())
            return screen->m_toolbar->controls().pubCurrencyPair->currentText();
    return QString();
}

bool ChartViewCtr::checkIfChartViewCtrlIsInSelectedTab()
{
    // The tabs that are not selected hide their frames, docked and detached.
    return isVisible();
}
