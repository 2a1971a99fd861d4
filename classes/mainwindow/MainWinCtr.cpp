#include "mainwindow/MainWinCtr.h"
#include "mainwindow/MainWinAlerts.h"
#include "mainwindow/MainWinDialogs.h"
#include "mainwindow/MainWinNotices.h"
#include "mainwindow/MarginStatusBar.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QRegularExpression>
#include <QMouseEvent>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QUrl>
#include <QWindow>
#include <QWindowStateChangeEvent>
#include <algorithm>
#include <limits>
#include <cmath>
#include "BuildConfig.h"
#include "WebService/WebService.h"
#include "WebService/dto/AccountMarginInfoDto.h"
#include "WebService/dto/UserInfoDto.h"
#include "core/LocalizedText.h"
#include "core/Log.h"
#include "core/SettingInfo.h"
#include "core/Utils.h"
#include "core/WindowRegistry.h"
#include "core/settings/MainWinSetting.h"
#include "core/settings/MenuSetting.h"
#include "core/settings/OrderInitialSettings.h"
#include "core/settings/OrderSettings.h"
#include "core/settings/QuitSetting.h"
#include "mainwindow/CustomSegmentedCtr.h"
#include "mainwindow/HoverButton.h"
#include "mainwindow/MainWindowImages.h"
#include "mainwindow/MainView.h"
#include "mainwindow/MovableViewCtr.h"
#include "mainwindow/TabContentView.h"
#include "mainwindow/api/AttachableWindow.h"
#include "mainwindow/api/MenuRequests.h"
#include "mainwindow/api/NewsRequests.h"
#include "mainwindow/api/QuickOrderRequests.h"
#include "platform/Format.h"
#include "platform/MainThread.h"
#include "platform/NotificationCenter.h"
#include "session/LoginWinCtrl.h"
#include "push/DataProvider.h"
#include "ui/dialogs/AlertDlgCtrl.h"
#include "ui/theme/ColorDataBases.h"
#include "ui/widgets/CustomColorsNSView.h"
#include "ui/widgets/CustomNotifyButton.h"
#include "ui/theme/ThemeUtils.h"
#include "ui/kit/ModalWindow.h"
#include "ui/kit/UiSettingsHooks.h"

namespace {

MainWinCtr *g_shared = nullptr;
std::atomic<bool> g_isFullscreen{false};
std::atomic<bool> g_isFocused{false};

// Heights of the three bars and of the tab strip.
constexpr int kMarginBarHeight = 26;
constexpr int kToolbarHeight = 64;
constexpr int kNewsHeight = 22;
constexpr int kToolbarButtonWidth = 60;
constexpr int kToolbarButtonHeight = 58;
constexpr int kTabStripHeight = 35;

struct ToolbarButtonInfo
{
    const char *titleKey;
    const char *imageBase;
    const char *tooltipKey;
};
// In toolbar order: sell, buy, package order, rate panel, rate list, chart,
// order list, positions, margin status, position summary, quick order.
constexpr ToolbarButtonInfo kToolbarButtons[] = {
    {"MW_sellOrderBtn", "toolbar_sell", "MW_sellOrderBtnTooltip"},
    {"MW_buyOrderBtn", "toolbar_buy", "MW_buyOrderBtnTooltip"},
    {"NW_packageOrderBtn", "toolbar_packageOrder", "NW_packageOrderBtnTooltip"},
    {"MW_ratePanelBtn", "toolbar_ratepanel", "MW_ratePanelBtnTooltip"},
    {"MW_rateListBtn", "toolbar_ratelist", "MW_rateListBtnTooltip"},
    {"MW_chartBtn", "toolbar_chart", "MW_chartBtnTooltip"},
    {"MW_orderListBtn", "toolbar_orderlist", "MW_orderListBtnTooltip"},
    {"MW_positionListBtn", "toolbar_position", "MW_positionListBtnTooltip"},
    {"MW_marginStatusBtn", "toolbar_margin", "MW_marginStatusBtnTooltip"},
    {"MW_totalizePositionBtn", "toolbar_currency", "MW_totalizePositionBtnTooltip"},
    {"MW_historySearchBtn", "toolbar_quick", "MW_historySearchBtnTooltip"},
};
constexpr const char *kMarginLabelKeys[] = {"MW_depositMarginLabel", "MW_effectiveMarginLabel",
                                            "MW_minMarginRequireLabel", "MW_orderMarginLabel",
                                            "MW_profitLossLabel",       "MW_effectiveRateLabel"};

void setTextColor(QWidget *widget, const OptionalColor &color)
{
    if (!widget || !color)
        return;
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, *color);
    palette.setColor(QPalette::ButtonText, *color);
    palette.setColor(QPalette::Text, *color);
    widget->setPalette(palette);
}

} // namespace

MainWinCtr::MainWinCtr(Dependencies dependencies, QWidget *parent)
    : QWidget(parent, Qt::Window), m_deps(dependencies)
{
    setObjectName(QStringLiteral("MainWinView"));
    if (!m_deps.tempArrScreenSaved)
        m_deps.tempArrScreenSaved = &m_ownTempArrScreenSaved;
    m_mainSetting = MainWinSetting::initWithDefault();
    g_shared = this;
    buildViews();
}

MainWinCtr::~MainWinCtr()
{
    closePushReceiver();
    if (g_shared == this)
        g_shared = nullptr;
    g_isFocused = false;
    platform::NotificationCenter::defaultCenter().removeObserver(this);
}

MainWinCtr *MainWinCtr::shared()
{
    return g_shared;
}

std::shared_ptr<MenuSetting> MainWinCtr::menuSetting() const
{
    if (std::shared_ptr<MenuSetting> setting = menuRequests().menuSetting())
        return setting;
    return m_menuSetting;
}

void MainWinCtr::setMainWinSetting(const std::shared_ptr<MainWinSetting> &setting)
{
    m_mainSetting = setting ? setting->copyValues() : MainWinSetting::initWithDefault();
    // The tab records are the window's own from now on.
    for (std::shared_ptr<TabSetting> &tab : m_mainSetting->arrayTab)
        if (tab)
            tab = tab->copyValues();
}

bool MainWinCtr::isFullscreenMode()
{
    return g_isFullscreen.load();
}

bool MainWinCtr::mainWinIsFocused()
{
    return g_isFocused.load();
}

// ---------------------------------------------------------------------------
// Views

void MainWinCtr::buildViews()
{
    m_marginStatusBar = new QWidget(this);
    m_marginStatusBar->setObjectName(QStringLiteral("mMarginStatusBar"));
    m_marginStatusBar->setAutoFillBackground(true);
    for (const char *key : kMarginLabelKeys) {
        auto *label = new QLabel(m_marginStatusBar);
        label->setObjectName(QString::fromLatin1(key));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto *value = new QLabel(m_marginStatusBar);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        value->setText(QStringLiteral("-"));
        m_marginStatusLabels.append(label);
        m_marginStatusValues.append(value);
    }
    MarginStatusBar::Dependencies bar;
    bar.dataProvider = m_deps.dataProvider;
    bar.menuSetting = [this] { return menuSetting(); };
    m_marginBar = new MarginStatusBar(m_marginStatusBar, m_marginStatusLabels, m_marginStatusValues, std::move(bar),
                                      this);

    m_toolbar = new QWidget(this);
    m_toolbar->setObjectName(QStringLiteral("mToolbar"));
    auto *toolbarBackground = new QLabel(m_toolbar);
    toolbarBackground->setObjectName(QStringLiteral("firstToolbar"));
    toolbarBackground->setScaledContents(true);
    m_themedImages.append(toolbarBackground);
    auto *toolbarLayout = new QHBoxLayout(m_toolbar);
    toolbarLayout->setContentsMargins(6, 2, 6, 2);
    toolbarLayout->setSpacing(0);
    auto *logo = new QLabel(m_toolbar);
    logo->setObjectName(QStringLiteral("logoImg"));
    m_themedImages.append(logo);
    toolbarLayout->addWidget(logo);
    toolbarLayout->addSpacing(8);
    for (const ToolbarButtonInfo &info : kToolbarButtons) {
        auto *background = new QLabel(m_toolbar);
        background->setObjectName(QStringLiteral("bgFor_%1").arg(QString::fromLatin1(info.imageBase)));
        background->setScaledContents(true);
        background->setFixedSize(kToolbarButtonWidth, kToolbarButtonHeight);
        auto *button = new HoverButton(background);
        button->setObjectName(QString::fromLatin1(info.imageBase));
        button->setImageBaseName(QString::fromLatin1(info.imageBase));
        button->setGeometry(0, 0, kToolbarButtonWidth, kToolbarButtonHeight);
        QFont labelFont = button->font();
        labelFont.setPixelSize(11);
        button->setFont(labelFont);
        button->setLookHandler([this](HoverButton *b, int mode) { changeBgButton(b, mode); });
        m_toolbarButtons.append(button);
        m_toolbarBackgrounds.append(background);
        toolbarLayout->addWidget(background);
    }
    auto *line = new QLabel(m_toolbar);
    line->setObjectName(QStringLiteral("bgVerticalLine"));
    line->setFixedWidth(1);
    line->setScaledContents(true);
    m_themedImages.append(line);
    toolbarLayout->addSpacing(6);
    toolbarLayout->addWidget(line);
    toolbarLayout->addStretch(1);
    m_marginImg = new QLabel(m_toolbar);
    m_marginImg->setObjectName(QStringLiteral("marginImg"));
    toolbarLayout->addWidget(m_marginImg);
    m_loginInfoLabel = new QLabel(m_toolbar);
    m_loginInfoLabel->setObjectName(QStringLiteral("loginInfoLabel"));
    // The name on the first line, the login time on the second: the line
    // fits beside the eleven buttons of a window of 1024 points.
    QFont loginFont = m_loginInfoLabel->font();
    loginFont.setPixelSize(11);
    m_loginInfoLabel->setFont(loginFont);
    m_loginInfoLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    toolbarLayout->addSpacing(6);
    toolbarLayout->addWidget(m_loginInfoLabel);
    // The new-account button over the notice button, at the right end.
    auto *rightColumn = new QVBoxLayout;
    rightColumn->setContentsMargins(0, 0, 0, 0);
    rightColumn->setSpacing(2);
    auto *newAccount = new QPushButton(m_toolbar);
    newAccount->setObjectName(QStringLiteral("imgOpenNewAccount"));
    newAccount->setFlat(true);
    newAccount->setFixedSize(24, 24);
    connect(newAccount, &QPushButton::clicked, this, [this] { onClickOpenNewAccount(); });
    m_imgOpenNewAccount = newAccount;
    rightColumn->addWidget(newAccount, 0, Qt::AlignHCenter);
    auto *notify = new CustomNotifyButton(QString(), m_toolbar);
    notify->setObjectName(QStringLiteral("notificationBtn"));
    notify->setFlat(true);
    notify->setFixedSize(30, 30);
    connect(notify, &QPushButton::clicked, this, [this] { notificationBtnClick(); });
    m_notificationBtn = notify;
    MainWinNotices::Dependencies notices;
    notices.service = m_deps.service;
    notices.languageType = [] {
        const SettingInfo *store = SettingInfo::existingSettingInfo();
        return store ? store->languageType() : 0;
    };
    notices.setStatusOfNotifyBtn = [this](int status) { m_statusOfNotifyBtn = status; };
    m_notices = new MainWinNotices(notify, std::move(notices), this);
    MainWinAlerts::Dependencies alerts;
    alerts.window = this;
    m_alerts = new MainWinAlerts(std::move(alerts), this);
    m_dialogs = new MainWinDialogs(this, this);
    rightColumn->addWidget(notify, 0, Qt::AlignHCenter);
    toolbarLayout->addSpacing(4);
    toolbarLayout->addLayout(rightColumn);

    // Toolbar actions.
    using Action = void (MainWinAnswers::*)();
    const Action actions[] = {&MainWinAnswers::sellOrderClick,
                              &MainWinAnswers::buyOrderClick,
                              &MainWinAnswers::openPackageOrderScreen,
                              &MainWinAnswers::openRatePanelScreen,
                              &MainWinAnswers::openRateListScreen,
                              &MainWinAnswers::addChartNormal,
                              &MainWinAnswers::openOrderListScreen,
                              &MainWinAnswers::openPositionListScreen,
                              &MainWinAnswers::openMarginStatusReferenceScreen,
                              &MainWinAnswers::openTotalizePositionScreen,
                              &MainWinAnswers::historySearchClick};
    for (int i = 0; i < m_toolbarButtons.size(); ++i) {
        const Action action = actions[i];
        connect(m_toolbarButtons[i], &HoverButton::action, this, [this, action] { (m_answers.*action)(); });
    }

    auto *news = new CustomColorsNSView(this);
    news->setObjectName(QStringLiteral("mNewsMarquee"));
    m_newsMarquee = news;

    m_contentView = new QWidget(this);
    m_contentView->setObjectName(QStringLiteral("contentView"));
    m_customSegment = new QWidget(m_contentView);
    m_customSegment->setObjectName(QStringLiteral("customSegment"));
    m_tabView = new QStackedWidget(m_contentView);
    m_tabView->setObjectName(QStringLiteral("tabView"));

    resize(1024, 768);
    layoutBars();
}

QWidget *MainWinCtr::notificationBtn() const
{
    return m_notificationBtn;
}

void MainWinCtr::setMenuBarHeight(int height)
{
    if (height == m_menuBarHeight)
        return;
    m_menuBarHeight = qMax(0, height);
    layoutBars();
}

void MainWinCtr::layoutBars()
{
    const int w = width();
    int y = m_menuBarHeight;
    for (QWidget *bar : {m_marginStatusBar, m_toolbar, m_newsMarquee}) {
        const int h = bar == m_marginStatusBar ? kMarginBarHeight : bar == m_toolbar ? kToolbarHeight : kNewsHeight;
        if (bar->isHidden())
            continue;
        bar->setGeometry(0, y, w, h);
        y += h;
    }
    m_contentView->setGeometry(0, y, w, qMax(0, height() - y));
    m_customSegment->setGeometry(0, 0, w, kTabStripHeight);
    m_tabView->setGeometry(0, kTabStripHeight, w, qMax(0, m_contentView->height() - kTabStripHeight));
    if (QWidget *background = m_toolbar->findChild<QLabel *>(QStringLiteral("firstToolbar")))
        background->setGeometry(m_toolbar->rect());
    layoutMarginStatusBar();
}

MainWinCtr::MarginBarWidths MainWinCtr::marginStatusWidths(double width, int widestValue, int ellipsis)
{
    const float w = float(width);
    const int v = widestValue;
    const int e = ellipsis;
    MarginBarWidths out;
    if (6.0 * v > 0.5 * w) {
        out.label = (w - 6.0 * v) / 6.0;
        out.value = v;
        if (e > out.label) {
            out.label = e;
            out.value = int(w / 6.0 - e);
            if (e >= out.value) {
                out.label = w / 12.0;
                out.value = int(w / 12.0);
            }
        }
    } else {
        out.label = w / 12.0;
        out.value = int(w / 12.0);
    }
    return out;
}

void MainWinCtr::layoutMarginStatusBar()
{
    if (m_marginStatusValues.isEmpty())
        return;
    const QFontMetricsF metrics(m_marginStatusValues[4]->font());
    QString widest;
    for (QLabel *value : std::as_const(m_marginStatusValues))
        if (value->text().size() > widest.size())
            widest = value->text();
    const int v = int(metrics.horizontalAdvance(widest)) + 10;
    const int e = int(metrics.horizontalAdvance(QStringLiteral("..."))) + 10;
    const MarginBarWidths widths = marginStatusWidths(m_contentView->width(), v, e);
    const qsizetype places = m_marginStatusLabels.size();
    QList<double> labelWidths(places, widths.label);
    double valueWidth = widths.value;
    // A label text cut even at its small size (a long English caption in
    // the even shares) gets the width it needs at that size; the room left
    // over goes evenly to every label and value, and no value gets less
    // than the widest value.
    QList<double> needs;
    double needed = 0;
    for (QLabel *label : std::as_const(m_marginStatusLabels)) {
        QFont small = label->font();
        small.setPointSizeF(MarginStatusBar::kSmallLabelPointSize);
        needs.append(MarginStatusBar::widthOfString(label->text(), small) + 6);
        needed += needs.last();
    }
    const double width = m_contentView->width();
    const bool cut = std::any_of(needs.cbegin(), needs.cend(), [&](double n) { return n > widths.label; });
    if (cut && needed + places * v <= width) {
        const double spare = (width - needed - places * v) / (2.0 * places);
        for (qsizetype i = 0; i < places; ++i)
            labelWidths[i] = needs[i] + spare;
        valueWidth = v + spare;
    }
    const int h = m_marginStatusBar->height();
    double x = 0;
    for (qsizetype i = 0; i < places; ++i) {
        QLabel *label = m_marginStatusLabels[i];
        const QRect frame(int(x), 0, int(x + labelWidths[i]) - int(x), h);
        if (frame != label->geometry()) {
            label->setGeometry(frame);
            MarginStatusBar::setLabelText(label, label->text()); // the size for the new width
        }
        x += labelWidths[i];
        m_marginStatusValues[i]->setGeometry(int(x), 0, int(x + valueWidth) - int(x), h);
        x += valueWidth;
    }
}

// ---------------------------------------------------------------------------
// Start-up

void MainWinCtr::showWindow()
{
    const bool first = !m_awoken;
    if (first) {
        awakeFromNib();
        windowDidLoad();
    }
    show();
    // The desktop's decoration is known once the window is shown: the frame
    // is fitted to the screen with it.
    if (first && !(windowState() & (Qt::WindowFullScreen | Qt::WindowMaximized)))
        layoutStore().setGeometryFromSetting(QRectF(geometry()));
    raise();
    activateWindow();
    // Shown and raised, the window goes back below the selected tab's first
    // detached window again.
    moveMainWindowToBack();
}

void MainWinCtr::awakeFromNib()
{
    if (m_awoken)
        return;
    m_awoken = true;
    tabs().createTabViewItems();
    if (const std::shared_ptr<MenuSetting> menu = menuSetting()) {
        hideToolbar(!menu->isShowToolbar);
        hideNewsMarquee(!menu->isShowNewsMarquee);
        hideMarginStatusBar(menu->isHideMarginStatusBar);
    }
    tabs().initTab();
}

void MainWinCtr::windowDidLoad()
{
    setWindowTitle(QString::fromUtf8(BuildConfig::productTitle));
    // Size and place from the layout record.
    layoutStore().setGeometryFromSetting(m_mainSetting->mainRect);
    // The bars and the tab view take the window's size now: the layout is
    // built in the tab view's size before the window is first shown.
    layoutBars();
    if (m_mainSetting->isFullScreen)
        setWindowState(windowState() | Qt::WindowFullScreen);

    m_mainWinIsLoaded = true;
    m_isLoadedFromSetting = true;
    m_tabs.setIsTabCopying(false);
    m_statusOfNotifyBtn = 1;
    if (auto *button = qobject_cast<QPushButton *>(m_imgOpenNewAccount)) {
        const QPixmap image = mainWindowImage(QStringLiteral("top_shinkikouza"));
        button->setIcon(image);
        button->setIconSize(image.size());
    }

    // The margin-call mark.
    const push::AccountFigures account =
        m_deps.dataProvider ? m_deps.dataProvider->getAccountDetailForUpdatingUI() : std::nullopt;
    const QString marginCall = account ? account->marginCallAmount.value_or(QString()) : QString();
    bool ok = false;
    const double amount = marginCall.trimmed().remove(QLatin1Char(',')).toDouble(&ok);
    if (ok && amount > 0) {
        m_marginImg->setPixmap(mainWindowImage(QStringLiteral("button_margincall")));
        m_marginImg->show();
    } else {
        m_marginImg->hide();
    }

    refreshMainWinUI(account);
    const std::shared_ptr<OrderSettings> orderSettings = OrderSettings::getOrderSettings();
    const std::shared_ptr<OrderInitialSettings> initial = orderSettings ? orderSettings->orderInitial() : nullptr;
    setLoginInfo(initial && initial->crossOrder == 1);
    initStringDisplay();
    initThemeDisplay();
    setMouseTracking(true);
    platform::NotificationCenter::defaultCenter().addObserver(this, QStringLiteral("changeTooltip"),
                                                              [this](const platform::Notification &) {
                                                                  platform::runOnMain(this, [this] { changeTooltip(); });
                                                              });
    qApp->installEventFilter(this);
    installFrameHooks();
    openPushReceiver();

    layoutStore().loadSetting();
    moveMainWindowToBack();
    windowDidResize();
    QTimer::singleShot(0, this, [this] { showNotification(); });
}

// ---------------------------------------------------------------------------
// Chrome

QString MainWinCtr::loginInfoText(const QString &customerName, const QString &loginId,
                                  const OptionalText &loginDateTime, bool crossOrder)
{
    QString name = customerName;
    for (QChar &c : name)
        if (c.unicode() >= 0xFF10 && c.unicode() <= 0xFF19)
            c = QChar(u'0' + (c.unicode() - 0xFF10));
    QString date;
    if (loginDateTime) {
        QString text = *loginDateTime;
        text.remove(QLatin1Char('.'));
        date = dateTextWithFormat(dateFromServerText(text), QStringLiteral("yy/MM/dd HH:mm:ss"));
    }
    const QString mister = localizedString(QStringLiteral("MW_mister"));
    const QString dateLabel = localizedString(QStringLiteral("MW_loginDateLabel"));
    if (crossOrder)
        return QStringLiteral("%1%2(%3) \t %4 \t%5 : %6")
            .arg(name, mister, loginId, localizedString(QStringLiteral("MW_cross_order")), dateLabel, date);
    return QStringLiteral("%1%2(%3) \t\t %4 : %5").arg(name, mister, loginId, dateLabel, date);
}

namespace {

QString loginInfoLines(const QString &text)
{
    // The last run of tabs breaks the line (the login time goes below);
    // the others stand as two spaces.
    static const QRegularExpression tabs(QStringLiteral("\\s*\t[\t\\s]*"));
    QStringList parts = text.split(tabs);
    if (parts.size() < 2)
        return text;
    const QString last = parts.takeLast().trimmed();
    return parts.join(QStringLiteral("  ")).trimmed() + QLatin1Char('\n') + last;
}

} // namespace

void MainWinCtr::refreshMarginStatusBar()
{
    if (m_marginBar)
        m_marginBar->changeMarginStatusBarDisplay(std::nullopt);
}

void MainWinCtr::setLoginInfo(bool crossOrder)
{
    std::optional<UserInfoDto> user;
    if (m_deps.service)
        user = m_deps.service->mUserInfo();
    const QString text = loginInfoText(user ? user->customerName.value_or(QString()) : QString(),
                                       user ? user->loginId.value_or(QString()) : QString(),
                                       user ? user->loginDateTime : std::nullopt, crossOrder);
    const QString shown = loginInfoLines(text);
    const QFontMetricsF metrics(m_loginInfoLabel->font());
    qreal widest = 0;
    for (const QString &line : shown.split(QLatin1Char('\n')))
        widest = qMax(widest, metrics.horizontalAdvance(line));
    m_loginInfoLabel->setFixedWidth(int(std::ceil(widest + 10)));
    m_loginInfoLabel->setText(shown);
}

void MainWinCtr::initStringDisplay()
{
    for (int i = 0; i < m_toolbarButtons.size(); ++i)
        m_toolbarButtons[i]->setText(localizedString(QString::fromLatin1(kToolbarButtons[i].titleKey)));
    for (int i = 0; i < m_marginStatusLabels.size(); ++i)
        m_marginStatusLabels[i]->setText(localizedString(QString::fromLatin1(kMarginLabelKeys[i])));
}

void MainWinCtr::initThemeDisplay()
{
    const bool blue = isBlueTheme();
    const QString theme = blue ? QStringLiteral("blue") : QStringLiteral("white");
    for (QLabel *image : std::as_const(m_themedImages)) {
        const QString name = image->objectName();
        if (name == QLatin1String("logoImg"))
            image->setPixmap(mainWindowImage(QStringLiteral("tovra_logo_") + theme));
        else if (name == QLatin1String("bgVerticalLine"))
            image->setPixmap(mainWindowImage(theme + QStringLiteral("_vertical_line")));
        else if (name == QLatin1String("firstToolbar"))
            image->setPixmap(mainWindowImage(theme + QStringLiteral("_bg_first_toolbar")));
    }
    if (auto *notify = qobject_cast<QPushButton *>(m_notificationBtn)) {
        const QPixmap image = mainWindowImage(themePrefixedName(QStringLiteral("button_oshirase")));
        notify->setIcon(image);
        notify->setIconSize(image.size());
    }
    for (HoverButton *button : std::as_const(m_toolbarButtons))
        changeBgButton(button, 1);

    const OptionalColor theme0 = ColorDataBases::colorTheme();
    const OptionalColor text = ColorDataBases::colorString();
    setTextColor(m_loginInfoLabel, ColorDataBases::colorMainHeader());
    for (QLabel *label : std::as_const(m_marginStatusLabels))
        setTextColor(label, text);
    for (QLabel *value : std::as_const(m_marginStatusValues))
        setTextColor(value, text);
    for (HoverButton *button : std::as_const(m_toolbarButtons))
        setTextColor(button, text);
    if (auto *news = qobject_cast<CustomColorsNSView *>(m_newsMarquee)) {
        news->fillColor = theme0.value_or(blue ? QColor(0x16, 0x22, 0x34) : QColor(0xf2, 0xf4, 0xf7));
        news->enabledFillColor = true;
        news->update();
    }
    QPalette palette = this->palette();
    const QColor background = theme0.value_or(blue ? QColor(0x16, 0x22, 0x34) : QColor(0xf2, 0xf4, 0xf7));
    palette.setColor(QPalette::Window, background);
    m_marginStatusBar->setPalette(palette);
    setPalette(palette);
    setAutoFillBackground(true);
}

void MainWinCtr::changeBgButton(HoverButton *button, int mode)
{
    const int index = m_toolbarButtons.indexOf(button);
    if (index < 0)
        return;
    setBgColorForButton(m_toolbarBackgrounds[index], mode);
    setButtonImages(button, mode);
}

void MainWinCtr::setButtonImages(HoverButton *button, int mode)
{
    static const char *const suffixes[] = {"", "_rollover", "_click"};
    if (mode < 1 || mode > 3)
        return;
    button->setImage(mainWindowImage(themePrefixedName(button->imageBaseName() +
                                                       QString::fromLatin1(suffixes[mode - 1]))));
}

void MainWinCtr::setBgColorForButton(QLabel *background, int mode)
{
    if (!background)
        return;
    QLabel *left = background->findChild<QLabel *>(QStringLiteral("edge100"), Qt::FindDirectChildrenOnly);
    QLabel *right = background->findChild<QLabel *>(QStringLiteral("edge101"), Qt::FindDirectChildrenOnly);
    if (!left) {
        left = new QLabel(background);
        left->setObjectName(QStringLiteral("edge100"));
        left->setGeometry(0, 0, 3, background->height());
        left->setScaledContents(true);
        right = new QLabel(background);
        right->setObjectName(QStringLiteral("edge101"));
        right->setGeometry(background->width() - 3, 0, 3, background->height());
        right->setScaledContents(true);
        left->lower();
        right->lower();
    }
    switch (mode) {
    case 1:
        background->setPixmap(mainWindowImage(themePrefixedName(QStringLiteral("toolbar"))));
        left->clear();
        right->clear();
        break;
    case 2:
    case 3: {
        const QString look = mode == 2 ? QStringLiteral("toolbar_hover") : QStringLiteral("toolbar_click");
        background->setPixmap(mainWindowImage(themePrefixedName(look)));
        left->setPixmap(mainWindowImage(themePrefixedName(look + QStringLiteral("_left"))));
        right->setPixmap(mainWindowImage(themePrefixedName(look + QStringLiteral("_right"))));
        break;
    }
    default:
        break;
    }
}

void MainWinCtr::applyBarVisibility(QWidget *bar, bool hide)
{
    if (bar->isHidden() == hide)
        return;
    bar->setHidden(hide);
    layoutBars();
}

void MainWinCtr::hideMarginStatusBar(bool hide)
{
    applyBarVisibility(m_marginStatusBar, hide);
}

void MainWinCtr::hideToolbar(bool hide)
{
    applyBarVisibility(m_toolbar, hide);
}

void MainWinCtr::hideNewsMarquee(bool hide)
{
    applyBarVisibility(m_newsMarquee, hide);
}

void MainWinCtr::windowDidResize()
{
    layoutBars();
    tabs().cutFramesToTabView();
    platform::NotificationCenter::defaultCenter().postNotificationName(QStringLiteral("NOTIFICATION_ZOOMING"));
}

void MainWinCtr::showNotification()
{
    newsRequests().showNotification();
}

void MainWinCtr::notificationBtnClick()
{
    m_statusOfNotifyBtn = 1;
    if (auto *notify = qobject_cast<CustomNotifyButton *>(m_notificationBtn))
        notify->stopAnimation();
    m_notices->stopTimerGetNotification();
    m_notices->restoreNormalImages();
    // Only the blinking stops: the poll goes on. While no notices window
    // answers, the notices are shown in a plain box.
    QTimer::singleShot(0, this, [this] {
        if (newsRequests().canShowNotification())
            showNotification();
        else
            m_notices->showNoticesInBox(this);
    });
}

void MainWinCtr::onClickOpenNewAccount()
{
    const QUrl url(QString::fromUtf8(BuildConfig::newAccountUrl));
    if (url.isValid() && (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http")))
        QDesktopServices::openUrl(url);
}

void MainWinCtr::closeWindow()
{
    const std::shared_ptr<OrderSettings> orderSettings = OrderSettings::getOrderSettings();
    const std::shared_ptr<QuitSetting> quit = orderSettings ? orderSettings->quitSetting() : nullptr;
    if (quit && quit->confirmQuit && menuRequests().showExitConfirm())
        return;
    if (quit)
        if (SettingInfo *store = SettingInfo::existingSettingInfo())
            store->saveQuitSetting(*quit);
    quitApplication(quit ? quit->saveSetting : false, [] { QCoreApplication::quit(); });
}

void MainWinCtr::quitApplication(bool save)
{
    quitApplication(save, [this] {
        if (m_delegate)
            m_delegate->terminateApplication();
    });
}

void MainWinCtr::clearMarginInfo()
{
    m_marginBar->clearMarginInfo();
}

// ---------------------------------------------------------------------------
// Small parts

void MainWinCtr::changeTooltip()
{
    if (m_customSegmentCtr)
        m_customSegmentCtr->changeTooltip();
    const std::shared_ptr<MenuSetting> menu = menuSetting();
    changeMainWinDisplayTooltip(menu && menu->isShowTooltip);
}

void MainWinCtr::changeMainWinDisplayTooltip(bool show)
{
    m_notificationBtn->setToolTip(show ? localizedString(QStringLiteral("MW_notifyBtnTooltip")) : QString());
    for (int i = 0; i < m_toolbarButtons.size(); ++i)
        m_toolbarButtons[i]->setToolTip(show ? localizedString(QString::fromLatin1(kToolbarButtons[i].tooltipKey))
                                             : QString());
}

void MainWinCtr::windowDidEnterFullScreen()
{
    g_isFullscreen = true;
}

void MainWinCtr::windowDidExitFullScreen()
{
    g_isFullscreen = false;
}

void MainWinCtr::windowDidBecomeKey()
{
    g_isFocused = true;
    if (m_isFirstLoading) {
        m_isFirstLoading = false;
        // The strip shows the saved tab selected and tells the window,
        // unless a tab was chosen in the strip since the window loaded.
        if (!m_customSegmentCtr)
            tabs().selectedSegmentOnLoad(m_mainSetting->selectedTabIndex);
        else if (tabs().selectedTabIndex() == std::numeric_limits<quint64>::max())
            m_customSegmentCtr->selectedTabAtIndexOnLoad(m_mainSetting->selectedTabIndex);
    }
    // Turning-point boxes raised while the window was hidden or minimised.
    if (m_alerts)
        m_alerts->attachTurningPointAlerts(this);
    emit activeChanged(true);
}

void MainWinCtr::windowDidResignKey()
{
    g_isFocused = false;
    emit activeChanged(false);
}

// ---------------------------------------------------------------------------
// Events

void MainWinCtr::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    windowDidResize();
}

void MainWinCtr::closeEvent(QCloseEvent *event)
{
    if (m_closing) {
        // The window goes: nothing more is observed, the push service stops.
        platform::NotificationCenter::defaultCenter().removeObserver(this);
        closePushReceiver();
        if (m_delegate)
            m_delegate->stopService();
        menuRequests().closeAllWebWin();
        event->accept();
        return;
    }
    // The close button asks as the quit setting says.
    event->ignore();
    QTimer::singleShot(0, this, [this] { closeWindow(); });
}

void MainWinCtr::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange) {
        if (isActiveWindow())
            windowDidBecomeKey();
        else
            windowDidResignKey();
    } else if (event->type() == QEvent::WindowStateChange) {
        const auto *change = static_cast<QWindowStateChangeEvent *>(event);
        const bool wasMinimised = change->oldState() & Qt::WindowMinimized;
        const bool minimised = windowState() & Qt::WindowMinimized;
        if (minimised != wasMinimised) {
            m_isMinimizing = minimised;
            // The attached windows hide with the window and come back with it.
            if (minimised)
                AttachableWindow::windowWillMiniaturize();
            else
                AttachableWindow::windowDidDeminiaturize();
        }
        const bool wasFull = change->oldState() & Qt::WindowFullScreen;
        const bool full = windowState() & Qt::WindowFullScreen;
        if (full && !wasFull)
            windowDidEnterFullScreen();
        else if (!full && wasFull)
            windowDidExitFullScreen();
    }
}

bool MainWinCtr::event(QEvent *event)
{
    return QWidget::event(event);
}

bool MainWinCtr::eventFilter(QObject *watched, QEvent *event)
{
    // Every left mouse-down in the window goes to the frame under it first.
    if (event->type() == QEvent::MouseButtonPress) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        auto *widget = qobject_cast<QWidget *>(watched);
        if (mouse->button() == Qt::LeftButton && widget && widget->window() == this && widget->isWidgetType()) {
            // Once per press: the press is offered to each widget up the chain.
            if (m_lastRoutedPress != mouse->timestamp() || mouse->timestamp() == 0) {
                m_lastRoutedPress = mouse->timestamp();
                QMouseEvent inWindow(mouse->type(), mapFromGlobal(mouse->globalPosition()), mouse->globalPosition(),
                                     mouse->button(), mouse->buttons(), mouse->modifiers());
                mouseDownOnMainWin(&inWindow);
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------
// The session's hand-over

void MainWinCtr::startInitMainWin(const std::shared_ptr<MainWinSetting> &layout,
                                  const std::shared_ptr<MenuSetting> &menu, bool isDefaultSetting)
{
    setMenuSetting(menu ? menu : MenuSetting::initWithDefault());
    // The lists' font size is the View menu's; until the menu bar installs
    // itself the main window answers it from the setting it holds.
    UiSettingsHooks hooks = uiSettingsHooks();
    hooks.menuFontSizeIndex = [] {
        const MainWinCtr *window = MainWinCtr::shared();
        const std::shared_ptr<MenuSetting> setting = window ? window->menuSetting() : nullptr;
        return setting ? setting->fontSize : 1;
    };
    hooks.lastMenuFontSizeIndex = [] {
        const MainWinCtr *window = MainWinCtr::shared();
        const std::shared_ptr<MenuSetting> setting = window ? window->menuSetting() : nullptr;
        return setting ? setting->lastFontSize : 1;
    };
    setUiSettingsHooks(hooks);
    setMainWinSetting(isDefaultSetting || !layout ? layoutStore().defaultMainWinSetting() : layout);
    if (isDefaultSetting && m_mainWinIsLoaded && m_mainSetting->mainRect.isValid())
        layoutStore().setGeometryFromSetting(m_mainSetting->mainRect);
}

void MainWinCtr::startMainWindow(LoginWinCtrl *loginWindow)
{
    if (loginWindow) {
        m_loginWindow = loginWindow;
        loginWindow->closeLoginWindow();
    }
    menuRequests().refreshLabelMenuItem();
    showWindow();
}

void MainWinCtr::getDataNotify()
{
    // On the poll thread.
    m_notices->startTimerGetNotification();
}

// ---------------------------------------------------------------------------
// The windows of the areas

void MainWinCtr::mouseDownOnMainWin(QMouseEvent *event)
{
    TabContentView *tab = tabs().getSelectedTabContent();
    if (!tab || !event)
        return;
    const QPoint point = tab->mapFrom(this, event->position().toPoint());
    if (!tab->rect().contains(point))
        return;
    const QList<ScreenInfoPtr> entries = tab->arrScreenInfo();
    for (auto it = entries.crbegin(); it != entries.crend(); ++it) {
        const ScreenInfoPtr &info = *it;
        if (!TabContentView::checkNotNullScreenInfo(info.get()) || !info->isMDI || !info->screen->isViewLoaded())
            continue;
        if (info->screen->view()->geometry().contains(point)) {
            info->screen->onMouseDown(event);
            return;
        }
    }
}

void MainWinCtr::moveMainWindowToBack()
{
    if (TabContentView *tab = tabs().getTabContentByIndex(m_mainSetting->selectedTabIndex))
        tab->moveMainWindowToBack();
}

void MainWinCtr::installFrameHooks()
{
    MovableViewCtr::Hooks hooks;
    hooks.tabViewSize = [this] { return QSizeF(m_tabView->size()); };
    hooks.isZooming = [this] {
        const std::shared_ptr<MenuSetting> menu = menuSetting();
        return menu && menu->isZooming;
    };
    hooks.mainWindow = [this]() -> QWidget * { return this; };
    MovableViewCtr::setHooks(std::move(hooks));
}

void MainWinCtr::saveAllSettings()
{
    m_layoutStore.updateMainWinSetting(true);
}

void MainWinCtr::performLogOut()
{
    m_layoutStore.performLogOut();
}

void MainWinCtr::quitApplication(bool saveSettings, std::function<void()> quit)
{
    m_layoutStore.quitApplication(saveSettings, std::move(quit));
}
