// The chart screen: creation, set-up, layout, life cycle, saving and the
// live data. The toolbar and its links are in ChartViewCtrToolbar.cpp, the
// container's commands and the dialogs in ChartViewCtrCommands.cpp.
#include "chart/screen/ChartViewCtr.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QToolButton>
#include <QWheelEvent>
#include "chart/pane/LastSelectedChart.h"
#include "mainwindow/api/ChartRequests.h"
#include "chartmodel/records/ChartSettings.h"
#include "chartmodel/templates/ChartTemplateStore.h"
#include "chart/pane/ChartView.h"
#include "chart/container/ChartViewContainer.h"
#include "chart/tools/TrendLineToolBarView.h"
#include "chart/tools/TrendLineToolDlg.h"
#include "chartmodel/records/SettingTrendLineToolBarView.h"
#include "core/LocalizedText.h"
#include "core/Notifications.h"
#include "core/settings/ChartSettingsInfo.h"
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

QList<ChartViewCtr *> &screens()
{
    static QList<ChartViewCtr *> list;
    return list;
}

// The glyph of a tool button, drawn in the theme's label colour (the
// buttons have no images of their own).
QIcon toolIcon(const QString &name, bool on)
{
    QPixmap pixmap(22, 22);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink = on ? QColor(80, 160, 255) : ColorDataBases::colorString().value_or(QColor(60, 64, 72));
    p.setPen(QPen(ink, 1.6));
    p.setBrush(Qt::NoBrush);
    if (name == QLatin1String("crossline")) {
        p.drawLine(11, 3, 11, 19);
        p.drawLine(3, 11, 19, 11);
    } else if (name == QLatin1String("trendline")) {
        p.drawLine(4, 18, 18, 4);
        p.drawEllipse(QPointF(4, 18), 2, 2);
        p.drawEllipse(QPointF(18, 4), 2, 2);
    } else if (name == QLatin1String("technical")) {
        p.drawPolyline(QPolygonF({QPointF(3, 16), QPointF(8, 9), QPointF(12, 13), QPointF(19, 5)}));
        p.drawLine(3, 19, 19, 19);
    } else if (name == QLatin1String("design")) {
        p.drawEllipse(QRectF(4, 4, 14, 14));
        p.setBrush(ink);
        p.drawEllipse(QPointF(9, 9), 1.5, 1.5);
        p.drawEllipse(QPointF(14, 10), 1.5, 1.5);
    } else if (name == QLatin1String("scale")) {
        p.drawLine(11, 3, 11, 19);
        for (int y = 5; y <= 17; y += 4)
            p.drawLine(7, y, 15, y);
    } else if (name == QLatin1String("datalist")) {
        for (int y = 6; y <= 16; y += 5)
            p.drawLine(4, y, 18, y);
    } else if (name == QLatin1String("setting")) {
        p.drawRect(QRectF(4, 4, 14, 14));
        p.drawLine(8, 11, 10, 14);
        p.drawLine(10, 14, 15, 7);
    } else if (name == QLatin1String("print")) {
        p.drawRect(QRectF(4, 9, 14, 7));
        p.drawRect(QRectF(7, 4, 8, 5));
        p.drawRect(QRectF(7, 14, 8, 5));
    } else if (name == QLatin1String("csv")) {
        p.drawRect(QRectF(5, 3, 12, 16));
        p.drawLine(8, 8, 14, 8);
        p.drawLine(8, 11, 14, 11);
        p.drawLine(8, 14, 14, 14);
    } else if (name == QLatin1String("free-move")) {
        p.drawLine(11, 3, 11, 19);
        p.drawLine(3, 11, 19, 11);
        p.drawLine(8, 6, 11, 3);
        p.drawLine(14, 6, 11, 3);
        p.drawLine(8, 16, 11, 19);
        p.drawLine(14, 16, 11, 19);
    } else { // horizontal-move
        p.drawLine(3, 11, 19, 11);
        p.drawLine(6, 8, 3, 11);
        p.drawLine(6, 14, 3, 11);
        p.drawLine(16, 8, 19, 11);
        p.drawLine(16, 14, 19, 11);
    }
    return QIcon(pixmap);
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
// SLSlider

SLSlider::SLSlider(QWidget *parent)
    : QSlider(Qt::Vertical, parent)
{
}

void SLSlider::mousePressEvent(QMouseEvent *event)
{
    lastValue = value();
    QSlider::mousePressEvent(event);
}

void SLSlider::wheelEvent(QWheelEvent *event)
{
    // The screen moves the slider by the wheel, in its own steps.
    event->ignore();
}

void SLSlider::mouseDoubleClickEvent(QMouseEvent *event)
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect thumb = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
    if (thumb.contains(event->position().toPoint()) && value() == lastValue && onThumbDoubleClicked)
        onThumbDoubleClicked();
    QSlider::mouseDoubleClickEvent(event);
}

// ---------------------------------------------------------------------------
// Creation and the class-level state

ChartViewCtr::ChartViewCtr(std::shared_ptr<ChartSettings> settings, QWidget *parent)
    : NSBaseViewController(kScreenType, parent),
      m_settings(settings ? std::move(settings) : settingsOfNewChart())
{
    screens().append(this);
    if (QMenu *paint = paintMenu()) {
        m_designAction = paint->addAction(localizedString(QStringLiteral("CMW_CHART_GENERAL_SETTINGS_MENU")));
        m_designAction->setEnabled(isCommandAvailable(ChartViewContainer::TagGeneralSettings));
        connect(m_designAction, &QAction::triggered, this, [this] { openChartGeneralSettingDlg(); });
    }
}

ChartViewCtr::~ChartViewCtr()
{
    platform::NotificationCenter::defaultCenter().removeObserver(this);
    screens().removeAll(this);
    delete m_changeTrendTypeDlg.data();
}

QList<ChartViewCtr *> ChartViewCtr::allChartScreens()
{
    CVN_ASSERT(platform::isMainThread(), return {});
    return screens();
}

ChartViewCtr *ChartViewCtr::lastChartViewCtrlIsSelected()
{
    return qobject_cast<ChartViewCtr *>(LastSelectedChart::screenView());
}

void ChartViewCtr::setLastChartViewCtrlIsSelected(ChartViewCtr *screen)
{
    ChartView *pricePane = screen && screen->chartView() ? screen->chartView()->getPrimaryChart() : nullptr;
    LastSelectedChart::set(pricePane, screen);
    if (screen)
        screen->followTrendLinePalette();
}

void ChartViewCtr::setSettings(const std::shared_ptr<ChartSettings> &settings)
{
    if (!settings)
        return;
    m_settings = settings;
    if (m_chartView)
        m_chartView->setSettings(settings);
}

// ---------------------------------------------------------------------------
// Set-up

void ChartViewCtr::awakeFromNib()
{
    CVN_ASSERT(platform::isMainThread(), return );
    // The saved chart, when the layout holds one.
    if (auto info = std::dynamic_pointer_cast<ChartSettingsInfo>(localSetting())) {
        if (auto saved = std::dynamic_pointer_cast<ChartSettings>(info->settings))
            m_settings = saved->copyWithZone();
        else
            m_isFistLoading = true;
    } else {
        m_isFistLoading = true;
    }
    if (!m_customParentWindow)
        m_customParentWindow = shellRequests().window();

    buildViews();
    initButtonImages();
    if (MDIDelegate *frame = mdiDelegate()) {
        frame->setScreenType(kScreenType);
        frame->showGearButton(true);
        frame->showPaintButton(true);
        frame->showMenuButton(false);
        frame->setSetOtherGearTooltip(true);
        frame->setScreenTitle(localizedString(QStringLiteral("CMW_WINDOW_TITLE")));
    }

    initPopupButtons();
    // A new chart whose default pair the user does not show starts on the
    // first pair shown (a saved chart keeps its pair on top of the list).
    if (m_isFistLoading && !m_arrCurrencyPair.isEmpty()
        && !m_arrCurrencyPair.contains(m_settings->code().value_or(QString())))
        m_settings->setCode(m_arrCurrencyPair.first());
    m_canResetData = false;
    selectPopupButtonsFromSettings(*m_settings);
    m_canResetData = true;
    if (MDIDelegate *frame = mdiDelegate()) {
        frame->setGearContext(m_chartView->getGearMenu());
        frame->setPaintContext(paintMenu());
    }

    auto &center = platform::NotificationCenter::defaultCenter();
    center.addObserver(this, kChangeTooltipNotification, [this](const platform::Notification &) { changeToolTip(); });
    center.addObserver(this, NOTIFYCATION_CHANGE_CURRENCY_PAIR,
                       [this](const platform::Notification &) { changeCurrencyPair(); });
    center.addObserver(this, NOTIFICATION_CHANGE_ORDER_OPERATION_SETTING,
                       [this](const platform::Notification &) { applyOrderOperationSettings(); });
    center.addObserver(this, NOTIFICATION_CHANGE_CURRENCY_PAIR_LINK,
                       [this](const platform::Notification &n) { linkForceChangeCurrencyPair(n.object); });
    center.addObserver(this, NOTIFICATION_CHANGE_INTERVAL_LINK,
                       [this](const platform::Notification &n) { linkForceChangeInterval(n.object); });

    setUpTrendLinePalette();
    if (isShowTrendLineTool())
        openTrendLine();
    else
        closeTrendLine();
    chartSelectMenuCrossline(m_settings->crosslineEnable, false);
    m_chartView->updateTooltipRect();
    if (!m_isFistLoading)
        restoreDateSearch();
    changeToolTip();
    applyOrderOperationSettings();
    setChartTitle();
}

void ChartViewCtr::buildViews()
{
    setBackgroundColour(this, ColorDataBases::colorTheme());
    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(5, 5, 5, 5);
    root->setSpacing(2);

    buildTopBar(root);

    m_trendLineBar = new TrendLineToolBarView(this);
    m_trendLineBar->setObjectName(QStringLiteral("trendLineBar"));
    m_trendLineBar->setDelegate(this);
    if (QLayout *bar = m_trendLineBar->layout())
        bar->setSizeConstraint(QLayout::SetMinimumSize);
    root->addWidget(m_trendLineBar);

    auto *body = new QHBoxLayout;
    body->setSpacing(5);
    buildLeftBar(body);

    m_chartViewContent = new QWidget(this);
    m_chartViewContent->setObjectName(QStringLiteral("chartViewContent"));
    auto *content = new QVBoxLayout(m_chartViewContent);
    content->setContentsMargins(0, 0, 0, 0);
    m_chartView =
        new ChartViewContainer(QRectF(QPointF(0, 0), QSizeF(std::max(width() - 40, 200), std::max(height() - 40, 150))),
                               m_settings, false, m_chartViewContent);
    m_chartView->setDelegate(this);
    m_chartView->setTlDelegate(this);
    content->addWidget(m_chartView);
    body->addWidget(m_chartViewContent, 1);
    root->addLayout(body, 1);
    connect(m_chartView, &ChartViewContainer::controlUsed, this, [this] { setLastChartViewCtrlIsSelected(this); });
    connect(m_trendLineBar, &TrendLineToolBarView::controlUsed, this, [this] { setLastChartViewCtrlIsSelected(this); });
    m_trendLineBar->initialize();
    setIconForDirectionBtn();
    enableAvailableCommands();
}

// The pair, interval and chart-type choosers with the past-date search.
void ChartViewCtr::buildTopBar(QVBoxLayout *root)
{
    m_topBar = new QWidget(this);
    m_topBar->setObjectName(QStringLiteral("topBar"));
    auto *top = new QHBoxLayout(m_topBar);
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(0);
    // The bars keep the room their controls need: a small frame cuts them
    // at its edge rather than the texts of their controls.
    top->setSizeConstraint(QLayout::SetMinimumSize);
    const auto combo = [this, top](const char *name, Popup popup) {
        auto *box = new QComboBox(m_topBar);
        box->setObjectName(QString::fromLatin1(name));
        box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        connect(box, &QComboBox::activated, this,
                [this, popup](int index) { actMenuPopupButtonsSelectedItem(popup, index); });
        top->addWidget(box);
        return box;
    };
    m_pubCurrencyPair = combo("pubCurrencyPair", Popup::CurrencyPair);
    m_pubCurrencyPairLink = combo("pubCurrencyPairLink", Popup::CurrencyPairLink);
    m_pubInterval = combo("pubInterval", Popup::Interval);
    m_pubIntervalLink = combo("pubIntervalLink", Popup::IntervalLink);
    m_pubChartType = combo("pubChartType", Popup::ChartType);
    m_datePicker = new PopupDatePicker(m_topBar);
    m_datePicker->setObjectName(QStringLiteral("datePicker"));
    m_datePicker->setFixedWidth(120);
    m_datePicker->setSundayAndSaturdayAreDisableDays(true);
    m_datePicker->setMinimumDate(earliestSearchDate());
    m_datePicker->setMaximumDate(QDateTime::currentDateTime());
    m_datePicker->setDelegate(this);
    top->addWidget(m_datePicker);
    m_chartSearchBtn = new QPushButton(localizedString(QStringLiteral("CMW_SEARCH")), m_topBar);
    m_chartSearchBtn->setObjectName(QStringLiteral("chartSearchBtn"));
    connect(m_chartSearchBtn, &QPushButton::clicked, this, [this] { actSearchDate(); });
    top->addWidget(m_chartSearchBtn);
    top->addStretch(1);
    root->addWidget(m_topBar);
}

// The tool buttons and the price-axis slider.
void ChartViewCtr::buildLeftBar(QHBoxLayout *body)
{
    m_leftBar = new QWidget(this);
    m_leftBar->setObjectName(QStringLiteral("leftBar"));
    auto *left = new QVBoxLayout(m_leftBar);
    left->setContentsMargins(0, 0, 0, 0);
    left->setSpacing(2);
    left->setSizeConstraint(QLayout::SetMinimumSize);
    const auto tool = [this, left](const char *name, std::function<void()> action) {
        auto *button = new QToolButton(m_leftBar);
        button->setObjectName(QString::fromLatin1(name));
        button->setAutoRaise(true);
        button->setIconSize(QSize(22, 22));
        connect(button, &QToolButton::clicked, this, std::move(action));
        left->addWidget(button, 0, Qt::AlignHCenter);
        m_toolButtons.append(button);
        return button;
    };
    m_btnCrossline = tool("btnCrossline", [this] { toggleCrossline(); });
    m_btnTrendline = tool("btnTrendline", [this] { chartSelectMenuTrendline(); });
    tool("btnChartSetting", [this] { openChartSettingsDlg(); });
    using Tag = ChartViewContainer::MenuTag;
    m_commandButtons = {
        {tool("btnChartGeneralSetting", [this] { openChartGeneralSettingDlg(); }), Tag::TagGeneralSettings},
        {tool("btnPriceAxis", [this] { openPriceAxisScaleSettingDlg(); }), Tag::TagPriceAxisScale},
        {tool("btnOtherChartData", [this] { openOtherChartDataDlg(-1); }), Tag::TagCommentAlertList},
        {tool("btnChartDisplaySetting", [this] { openChartDisplaySettingDlg(); }), Tag::TagDisplaySettings}};
    tool("btnPrint", [this] { openPrintDlg(); });
    tool("btnExportCSV", [this] { openCSVDlg(); });
    // The axis view: a click on it (or a move of its slider) gives it the
    // focus, and while it has the focus the wheel moves the slider.
    m_customChangeAxisOriginView = new QWidget(m_leftBar);
    m_customChangeAxisOriginView->setObjectName(QStringLiteral("customChangeAxisOriginView"));
    m_customChangeAxisOriginView->setFocusPolicy(Qt::ClickFocus);
    auto *axis = new QVBoxLayout(m_customChangeAxisOriginView);
    axis->setContentsMargins(0, 0, 0, 0);
    axis->setSpacing(2);
    axis->setSizeConstraint(QLayout::SetMinimumSize);
    left->addWidget(m_customChangeAxisOriginView);
    m_lblS = new QLabel(localizedString(QStringLiteral("CMW_PRICE_AXIS_SMALL")), m_customChangeAxisOriginView);
    m_lblS->setAlignment(Qt::AlignCenter);
    axis->addWidget(m_lblS);
    m_sliderPriceAxis = new SLSlider(m_customChangeAxisOriginView);
    m_sliderPriceAxis->setFocusPolicy(Qt::NoFocus);
    m_sliderPriceAxis->setObjectName(QStringLiteral("sliderPriceAxis"));
    m_sliderPriceAxis->setRange(0, 20);
    m_sliderPriceAxis->onThumbDoubleClicked = [this] { onThumbDoubleClicked(); };
    connect(m_sliderPriceAxis, &QSlider::valueChanged, this, [this](int value) { actChangePriceAxis(value); });
    axis->addWidget(m_sliderPriceAxis, 0, Qt::AlignHCenter);
    m_lblL = new QLabel(localizedString(QStringLiteral("CMW_PRICE_AXIS_LARGE")), m_customChangeAxisOriginView);
    m_lblL->setAlignment(Qt::AlignCenter);
    axis->addWidget(m_lblL);
    m_btnChangeDirection = tool("btnChangeDirection", [this] { actChangeDirection(); });
    left->addStretch(1);
    if (const OptionalColor label = ColorDataBases::colorString()) {
        m_lblS->setStyleSheet(QStringLiteral("color: %1").arg(label->name()));
        m_lblL->setStyleSheet(QStringLiteral("color: %1").arg(label->name()));
    }
    body->addWidget(m_leftBar);
}

void ChartViewCtr::enableAvailableCommands()
{
    for (const auto &[button, tag] : std::as_const(m_commandButtons))
        button->setEnabled(isCommandAvailable(tag));
    if (m_designAction)
        m_designAction->setEnabled(isCommandAvailable(ChartViewContainer::TagGeneralSettings));
}

void ChartViewCtr::initButtonImages()
{
    for (QToolButton *button : m_toolButtons) {
        static const QHash<QString, QString> glyphs = {
            {QStringLiteral("btnChartSetting"), QStringLiteral("technical")},
            {QStringLiteral("btnPriceAxis"), QStringLiteral("scale")},
            {QStringLiteral("btnOtherChartData"), QStringLiteral("datalist")},
            {QStringLiteral("btnChartDisplaySetting"), QStringLiteral("setting")},
            {QStringLiteral("btnPrint"), QStringLiteral("print")},
            {QStringLiteral("btnExportCSV"), QStringLiteral("csv")},
            {QStringLiteral("btnTrendline"), QStringLiteral("trendline")},
            {QStringLiteral("btnChartGeneralSetting"), QStringLiteral("design")},
            {QStringLiteral("btnCrossline"), QStringLiteral("crossline")},
        };
        const auto it = glyphs.constFind(button->objectName());
        if (it != glyphs.constEnd())
            button->setIcon(toolIcon(*it, false));
    }
}

QToolButton *ChartViewCtr::toolButton(const QString &name) const
{
    for (QToolButton *button : m_toolButtons)
        if (button->objectName() == name)
            return button;
    return nullptr;
}

void ChartViewCtr::setCrosslineButtonImages(bool on)
{
    if (m_btnCrossline)
        m_btnCrossline->setIcon(toolIcon(QStringLiteral("crossline"), on));
}

void ChartViewCtr::setTrendlineButtonImages(bool on)
{
    if (m_btnTrendline)
        m_btnTrendline->setIcon(toolIcon(QStringLiteral("trendline"), on));
}

void ChartViewCtr::setIconForDirectionBtn()
{
    if (!m_btnChangeDirection)
        return;
    const bool free = m_settings->directionMode != 0;
    m_btnChangeDirection->setIcon(
        toolIcon(free ? QStringLiteral("horizontal-move") : QStringLiteral("free-move"), false));
    m_btnChangeDirection->setToolTip(localizedString(free ? QStringLiteral("CMW_MoveHorizontalDirection_TOOLTIP")
                                                          : QStringLiteral("CMW_MoveFreeDirection_TOOLTIP")));
}

void ChartViewCtr::resetToDefaultMoveDirection()
{
    if (m_settings->directionMode == 0)
        return;
    m_settings->directionMode = 0;
    if (auto axis = m_settings->priceAxisScaleSettings())
        axis->scaleType = 0;
    setIconForDirectionBtn();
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
    if (!m_sliderPriceAxis || !m_leftBar)
        return;
    // The slider takes what the buttons leave of the chart's height, 40 to
    // 135 points. In a frame too low for that the buttons' icons get
    // smaller (down to 14 points) so that the bar's foot stays in the frame.
    const int topHeight =
        m_topBar->sizeHint().height() + (isShowTrendLineTool() ? m_trendLineBar->sizeHint().height() : 0);
    const auto available = [&] {
        int buttons = 0;
        for (QToolButton *button : m_toolButtons)
            buttons += button->sizeHint().height() + 2;
        return height() - 10 - topHeight - buttons - 2 * m_lblS->sizeHint().height() - 15;
    };
    constexpr int kFullIcon = 22, kLeastIcon = 14, kLeastSlider = 40;
    int room = 0;
    for (int icon = kFullIcon; icon >= kLeastIcon; icon -= 2) {
        for (QToolButton *button : m_toolButtons)
            if (button->iconSize() != QSize(icon, icon))
                button->setIconSize(QSize(icon, icon));
        room = available();
        if (room >= kLeastSlider)
            break;
    }
    m_sliderPriceAxis->setFixedHeight(std::clamp(room, kLeastSlider, 135));
}

void ChartViewCtr::wheelEvent(QWheelEvent *event)
{
    // The wheel moves the price axis only after its view was clicked: two
    // steps of the slider a notch, never past its ends.
    if (!m_customChangeAxisOriginView || window()->focusWidget() != m_customChangeAxisOriginView) {
        NSBaseViewController::wheelEvent(event);
        return;
    }
    event->accept();
    const int delta = event->angleDelta().y() != 0 ? event->angleDelta().y() : event->pixelDelta().y();
    if (delta == 0)
        return;
    const int proposed = m_sliderPriceAxis->value() + (delta > 0 ? -2 : 2);
    if (proposed < m_sliderPriceAxis->minimum() || proposed > m_sliderPriceAxis->maximum())
        return;
    setSlider(proposed);
    m_chartView->changePriceAxis(proposed, true);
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
    if (m_pubCurrencyPair) {
        setTabOrder(m_pubCurrencyPair, m_pubInterval);
        setTabOrder(m_pubInterval, m_pubChartType);
        setTabOrder(m_pubChartType, m_chartSearchBtn);
    }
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
    if (m_chartView)
        m_chartView->stopThread();
    platform::NotificationCenter::defaultCenter().removeObserver(this);
    if (m_chartView && m_chartView->settings())
        chartRequests().saveLastChartTemplate(m_chartView->settings()->copyWithZone());
    if (m_trendLineBar)
        m_trendLineBar->destroyWithParentView();
    if (m_changeTrendTypeDlg)
        m_changeTrendTypeDlg->closeWindow();
    if (lastChartViewCtrlIsSelected() == this)
        setLastChartViewCtrlIsSelected(nullptr);
}

void ChartViewCtr::viewDidChangedToMDI()
{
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
    for (ChartViewCtr *other : screens())
        if (other != this && other->m_chartView)
            other->m_chartView->setFocus(false);
}

QWidget *ChartViewCtr::chartWindow()
{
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
    m_chartView->saveAllLocalSetting();
    std::shared_ptr<ChartSettings> settings = m_chartView->settings();
    settings->setLastDateSearch(m_lastDateSearch);
    if (m_datePicker && m_datePicker->dateValue())
        settings->setCurrentDate(m_datePicker->dateValue()->date().toString(QStringLiteral("yyyy/MM/dd")));
    // Where the palette stands goes with the shared tool state.
    if (TrendLineToolDlg::exists())
        SettingTrendLineToolBarView::getSettingTrendLineTool()->rect =
            QRectF(TrendLineToolDlg::getTrendLineTool()->frameGeometry());
    auto info = std::make_shared<ChartSettingsInfo>();
    info->settings = settings->copyWithZone();
    setLocalSetting(info);
}

// ---------------------------------------------------------------------------
// Live data

void ChartViewCtr::onRateUpdated(const push::RateRow &rate)
{
    CVN_ASSERT(platform::isMainThread(), return );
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
    return m_currencypairSelected && *m_currencypairSelected == symbolCode;
}
