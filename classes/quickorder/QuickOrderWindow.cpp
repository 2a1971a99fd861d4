// The quick-order window's life: its controls, loading, registration and
// menu entry, showing (new or restored), the scale, the boxes and closing.
#include "quickorder/QuickOrderWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <cmath>
#include "core/LocalizedText.h"
#include "core/settings/OrderSettings.h"
#include "mainwindow/api/ChartRequests.h"
#include "mainwindow/api/MenuRequests.h"
#include "mainwindow/api/SettingsRequests.h"
#include "mainwindow/api/ShellRequests.h"
#include "platform/Assert.h"
#include "platform/Format.h"
#include "platform/MainThread.h"
#include "platform/NotificationCenter.h"
#include "ui/dialogs/AlertDlgCtrl.h"
#include "ui/dialogs/ConfirmDlgCtrl.h"
#include "ui/kit/TooltipSetting.h"
#include "ui/theme/ApplicationFont.h"
#include "ui/theme/ColorDataBases.h"
#include "ui/theme/ThemeUtils.h"
#include "ui/theme/WidgetColors.h"
#include "ui/widgets/LeftMouseContextMenuButton.h"
#include "ui/widgets/MyBevelView.h"
#include "ui/widgets/RadioMatrix.h"
#include "ui/kit/ActionAvailability.h"
#include "core/Notifications.h"

namespace {

constexpr int kTitleButtonWidth = 24;
constexpr int kTitleButtonHeight = 20;

// The menu tags of the quick-order windows, the next free one first.
QStringList &freeTags()
{
    static QStringList tags{QStringLiteral("6200"), QStringLiteral("6201"), QStringLiteral("6202")};
    return tags;
}

QuickOrderWindow::BoxAnswer &boxAnswer()
{
    static QuickOrderWindow::BoxAnswer answer;
    return answer;
}

} // namespace

// ---------------------------------------------------------------- design rectangles

void QuickOrderDesign::place(QWidget *widget, const QRectF &rect, double fontPoints, bool fitText)
{
    if (!widget)
        return;
    const auto it = m_index.constFind(widget);
    if (it != m_index.constEnd()) {
        Item &item = m_items[*it];
        item.rect = rect;
        if (fontPoints > 0)
            item.fontPoints = fontPoints;
        item.fitText = fitText;
        return;
    }
    m_index.insert(widget, int(m_items.size()));
    m_items.append(Item{widget, rect, fontPoints, fitText});
}

namespace {

// The room a control draws its text in, and the text.
std::pair<int, QString> textRoomOf(const QWidget *widget)
{
    if (const auto *button = qobject_cast<const QPushButton *>(widget)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        return {button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width(),
                button->text()};
    }
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return {label->contentsRect().width(), label->text()};
    return {widget->width(), QString()};
}

// The font made smaller, a pixel at a time, until the text fits its room.
void fitFontToText(QWidget *widget)
{
    const auto [room, text] = textRoomOf(widget);
    if (text.isEmpty())
        return;
    QFont f = widget->font();
    while (f.pixelSize() > 6 && QFontMetrics(f).horizontalAdvance(text) > room)
        f.setPixelSize(f.pixelSize() - 1);
    widget->setFont(f);
}

} // namespace

QRectF QuickOrderDesign::rectOf(const QWidget *widget) const
{
    const auto it = m_index.constFind(widget);
    return it == m_index.constEnd() ? QRectF() : m_items.at(*it).rect;
}

double QuickOrderDesign::fontPointsOf(const QWidget *widget) const
{
    const auto it = m_index.constFind(widget);
    return it == m_index.constEnd() ? 0 : m_items.at(*it).fontPoints;
}

void QuickOrderDesign::apply(double scale, bool bold) const
{
    for (const Item &item : m_items) {
        if (!item.widget)
            continue;
        const QRectF r = item.rect;
        const int left = int(std::lround(r.left() * scale));
        const int top = int(std::lround(r.top() * scale));
        const int right = int(std::lround(r.right() * scale));
        const int bottom = int(std::lround(r.bottom() * scale));
        item.widget->setGeometry(left, top, std::max(0, right - left), std::max(0, bottom - top));
        if (item.fontPoints > 0) {
            // Design sizes are pixels of scale 1.0 (a layout point is a pixel).
            QFont f = item.widget->font();
            f.setPixelSize(std::max(1, int(std::lround(item.fontPoints * scale))));
            f.setBold(bold);
            item.widget->setFont(f);
            if (item.fitText)
                fitFontToText(item.widget);
        }
    }
}

QList<QWidget *> QuickOrderDesign::scaledTexts() const
{
    QList<QWidget *> out;
    for (const Item &item : m_items)
        if (item.widget && item.fontPoints > 0)
            out.append(item.widget);
    return out;
}

// ---------------------------------------------------------------- the window

QuickOrderWindow::QuickOrderWindow(const QuickOrderPolicy &policy)
    : AttachableWindow(policy.className),
      m_policy(policy)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    m_core = new QuickOrderCore(policy, this, nullptr, nullptr, this);
    m_localOrderSettings = std::make_shared<OrderSettings>(*OrderSettings::getOrderSettings());
}

QuickOrderWindow::~QuickOrderWindow()
{
    if (m_leftFlashView)
        m_leftFlashView->setDelegate(nullptr);
    if (m_rightFlashView)
        m_rightFlashView->setDelegate(nullptr);
    // From here only the base's parts run: the quick-order window's entry
    // is taken back here.
    windowWillClose();
}

QString QuickOrderWindow::text(const char *key) const
{
    return localizedString(QString::fromLatin1(key));
}

void QuickOrderWindow::setInitialCurrencyPair(const QString &pair, bool isInitialLot, int initialLot)
{
    m_initialCurrencyPair = pair;
    m_isInitialLot = isInitialLot;
    m_initialLot = initialLot;
}

bool QuickOrderWindow::registerQuickOrderWindow(bool titleByPair)
{
    const QString pair = m_orderParameSetting ? textOrEmpty(m_orderParameSetting->currencyPair) : m_initialCurrencyPair;
    const QString title = titleByPair
        ? platform::format(QStringLiteral("%@ : %@"), localizedString(m_policy.menuTitleKey), pair)
        : platform::format(QStringLiteral("%@"), localizedString(m_policy.menuTitleKey));
    return registerWindow(WindowClass::QuickOrder, freeTags(), title);
}

void QuickOrderWindow::addWindowMenuEntry(int tag, const QString &title)
{
    menuRequests().addStateMenuQuickOrderWithIndex(tag, title);
}

void QuickOrderWindow::retitleWindowMenuEntry(int tag, const QString &title)
{
    menuRequests().addStateMenuQuickOrderWithIndex(tag, title);
}

void QuickOrderWindow::removeWindowMenuEntry(int tag)
{
    menuRequests().removeQuickOrderMenuAtIndex(tag);
}

// ---------------------------------------------------------------- controls

QLabel *QuickOrderWindow::makeLabel(QWidget *parent, const char *objectName, const char *textKey)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QLatin1String(objectName));
    l->setTextFormat(Qt::PlainText);
    if (textKey)
        l->setText(text(textKey));
    return l;
}

QPushButton *QuickOrderWindow::makeButton(QWidget *parent, const char *objectName, const char *textKey)
{
    auto *b = new QPushButton(parent);
    b->setObjectName(QLatin1String(objectName));
    if (textKey)
        b->setText(text(textKey));
    return b;
}

QPushButton *QuickOrderWindow::makeStepButton(QWidget *parent, bool up)
{
    auto *b = new QPushButton(up ? QStringLiteral("▲") : QStringLiteral("▼"), parent);
    b->setObjectName(up ? QStringLiteral("stepUp") : QStringLiteral("stepDown"));
    b->setFocusPolicy(Qt::NoFocus);
    b->setFlat(true);
    QFont f = b->font();
    f.setPointSizeF(6);
    b->setFont(f);
    return b;
}

QLineEdit *QuickOrderWindow::makeField(QWidget *parent, const char *objectName)
{
    auto *f = new QLineEdit(parent);
    f->setObjectName(QLatin1String(objectName));
    f->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return f;
}

void QuickOrderWindow::paintFill(QWidget *w, const std::optional<QColor> &color)
{
    setBackgroundColour(w, color);
}

void QuickOrderWindow::place(QWidget *w, double x, double y, double width, double height, double fontPoints,
                             bool fitText)
{
    m_design.place(w, QRectF(x, y, width, height), fontPoints, fitText);
}

void QuickOrderWindow::buildCommonControls()
{
    // Title bar.
    m_tabar = new QWidget(this);
    m_tabar->setObjectName(QStringLiteral("tabar"));
    m_viewRightClick = new ViewHandlerRightClick(m_tabar);
    m_viewRightClick->setObjectName(QStringLiteral("viewRightClick"));
    m_tabarBackGroundImgView = new QLabel(m_viewRightClick);
    m_tabarBackGroundImgView->setScaledContents(true);
    m_lblInfo = makeLabel(m_tabar, "lblInfo");
    m_lblInfo->setAttribute(Qt::WA_TransparentForMouseEvents);
    buildTitleBarButtons(m_tabar, QSize(kTitleButtonWidth, kTitleButtonHeight));
    buildGearMenu();
    gearButton()->setMenu(m_gearMenu);
    m_bodyView = new QWidget(this);
    m_bodyView->setObjectName(QStringLiteral("bodyView"));

    // Pair and inputs: made in the body; the layout moves them to their places.
    QWidget *p = m_bodyView;
    m_lblCurrencyPair = makeLabel(p, "lblCurrencyPair", "ORD_Currency_pair");
    m_btnCurrencyPair = new CustomButtonLoop(p);
    m_btnCurrencyPair->setObjectName(QStringLiteral("btnCurrencyPair"));
    m_btnCurrencyPairLink = makeButton(p, "btnCurrencyPairLink", "QORD_Currency_Pair_Link");
    m_btnCurrencyPairLink->setFlat(true);
    m_btnCurrencyPairLink->setFocusPolicy(Qt::NoFocus);
    m_pubCurrencyPairLink = new QComboBox(p);
    m_pubCurrencyPairLink->setObjectName(QStringLiteral("pubCurrencyPairLink"));
    m_pubCurrencyPairLink->addItem(text("QORD_Currency_Pair_Link_None"));
    for (int g = 1; g <= 5; ++g)
        m_pubCurrencyPairLink->addItem(QString::number(g));
    m_lblCrossOrder = makeLabel(p, "lblCrossOrder", "ORD_Cross_order");
    m_radioCrossOrder = new RadioMatrix(1, 2, p);
    m_radioCrossOrder->setObjectName(QStringLiteral("radioOpenCloseType"));
    m_radioCrossOrder->setCell(0, 0, 1, text("ORD_STG_CrossOrderYes"));
    m_radioCrossOrder->setCell(0, 1, 2, text("ORD_STG_CrossOrderNo"));
    m_lblLotNumber = makeLabel(p, "lblLotNumber", "ORD_Lot_number");
    m_txtLotNumber = makeField(p, "txtLotNumber");
    m_stpLotUp = makeStepButton(p, true);
    m_stpLotDown = makeStepButton(p, false);
    m_labelLot1000 = makeLabel(p, "labelLot1000");
    m_lblAllowedSlip = makeLabel(p, "lblAllowedSlip", "ORD_Allowed_slip");
    m_txtAllowedSlip = makeField(p, "txtAllowedSlip");
    m_stpAllowedSlipUp = makeStepButton(p, true);
    m_stpAllowedSlipDown = makeStepButton(p, false);
    m_lblAllowableSpread = makeLabel(p, "lblAllowableSpread", "ORD_Allowable_Spread");
    m_txtAllowableSpread = makeField(p, "txtAllowableSpread");
    m_stpAllowableSpreadUp = makeStepButton(p, true);
    m_stpAllowableSpreadDown = makeStepButton(p, false);
    m_cbCloseLimit = new QCheckBox(p);
    m_cbCloseLimit->setObjectName(QStringLiteral("cbCloseLimit"));
    m_cbCloseStoplossTrail = new QCheckBox(p);
    m_cbCloseStoplossTrail->setObjectName(QStringLiteral("cbCloseStoplossTrail"));
    m_radioStoplossTrail = new RadioMatrix(2, 2, p);
    m_radioStoplossTrail->setObjectName(QStringLiteral("radioCloseStoplossTrail"));
    m_radioStoplossTrail->setCell(0, 0, 1, text("ORD_Radio_Stoploss"));
    m_radioStoplossTrail->setCell(0, 1, 0, text("ORD_Radio_Trail"));
    m_radioStoplossTrail->setCell(1, 0, 17, QString());
    m_radioStoplossTrail->setCell(1, 1, -1, QString());
    m_radioStoplossTrail->setCellTransparent(m_radioStoplossTrail->cellAtRow(1, 1), true);
    m_lblBidAskStopLossExecCond = makeLabel(p, "lblBidAskStopLossExecCond");
    m_lblCloseLimitMargin = makeLabel(p, "lblCloseLimitMargin", "ORD_Close_Limit_Margin");
    m_txtCloseLimitMargin = makeField(p, "txtCloseLimitMargin");
    m_stpCloseLimitUp = makeStepButton(p, true);
    m_stpCloseLimitDown = makeStepButton(p, false);
    m_txtCloseStoplossMargin = makeField(p, "txtCloseStoplossMargin");
    m_stpCloseStoplossUp = makeStepButton(p, true);
    m_stpCloseStoplossDown = makeStepButton(p, false);
    m_txtCloseTrailMargin = makeField(p, "txtCloseTrailMargin");
    m_stpCloseTrailUp = makeStepButton(p, true);
    m_stpCloseTrailDown = makeStepButton(p, false);

    // Rate panes.
    m_leftFlashView = new TrackingView(p);
    m_leftFlashView->setObjectName(QStringLiteral("leftFlashView"));
    m_rightFlashView = new TrackingView(p);
    m_rightFlashView->setObjectName(QStringLiteral("rightFlashView"));
    const auto paneLabel = [this](TrackingView *pane, const char *name, Qt::Alignment align) {
        QLabel *l = makeLabel(pane, name);
        l->setAlignment(align);
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        return l;
    };
    m_labelBIDFrameTitle = paneLabel(m_leftFlashView, "labelBIDFrameTitle", Qt::AlignCenter);
    m_labelBIDLeftNumberText = paneLabel(m_leftFlashView, "labelBIDLeftNumberText", Qt::AlignRight | Qt::AlignBottom);
    m_labelBIDMidleNumberText = paneLabel(m_leftFlashView, "labelBIDMidleNumberText", Qt::AlignCenter);
    m_labelBIDRightNumberText = paneLabel(m_leftFlashView, "labelBIDRightNumberText", Qt::AlignLeft | Qt::AlignTop);
    m_labelASKFrameTitle = paneLabel(m_rightFlashView, "labelASKFrameTitle", Qt::AlignCenter);
    m_labelASKLeftNumberText = paneLabel(m_rightFlashView, "labelASKLeftNumberText", Qt::AlignRight | Qt::AlignBottom);
    m_labelASKMidleNumberText = paneLabel(m_rightFlashView, "labelASKMidleNumberText", Qt::AlignCenter);
    m_labelASKRightNumberText = paneLabel(m_rightFlashView, "labelASKRightNumberText", Qt::AlignLeft | Qt::AlignTop);
    m_tfSpreadBg = makeLabel(p, "tfSpreadBg");
    m_lbSpread = makeLabel(m_tfSpreadBg, "lbSpread", "QORD_Spread");
    m_lbSpread->setAlignment(Qt::AlignCenter);
    m_spreadValue = makeLabel(m_tfSpreadBg, "spreadValue");
    m_spreadValue->setAlignment(Qt::AlignCenter);

    // Position summary: the cells are made by the layout; their labels here.
    m_lblBlank = makeLabel(p, "lblBlank");
    m_lblSellPosition = makeLabel(p, "lblSellPosition", "QORD_Sell_Position");
    m_lblBuyPosition = makeLabel(p, "lblBuyPosition", "QORD_Buy_Position");
    m_lblRemainLot = makeLabel(p, "lblRemainLot", "QORD_RemainLotNumber");
    m_lblAverageRate = makeLabel(p, "lblAverageRate", "QORD_AverageRate");
    m_lblPipProfitLoss = makeLabel(p, "lblPipProfitLoss", "QORD_PipProfitLoss");
    m_lblEvaluateProfitLoss = makeLabel(p, "lblEvaluateProfitLoss", "QORD_EvaluateProfitLoss");
    m_lblTotal = makeLabel(p, "lblTotal", "QORD_TotalEvaluateProfitLossTitle");
    for (QLabel **l :
         {&m_lblSellRemainLot, &m_lblBuyRemainLot, &m_lblSellAverageRate, &m_lblBuyAverageRate, &m_lblSellPipProfitLoss,
          &m_lblBuyPipProfitLoss, &m_lblSellEvaluateProfitLoss, &m_lblBuyEvaluateProfitLoss, &m_lblTotalValue}) {
        *l = makeLabel(p, "summaryValue");
        (*l)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    m_lblSellRemainLot->setObjectName(QStringLiteral("lblSellRemainLot"));
    m_lblBuyRemainLot->setObjectName(QStringLiteral("lblBuyRemainLot"));
    m_lblSellAverageRate->setObjectName(QStringLiteral("lblSellAverageRate"));
    m_lblBuyAverageRate->setObjectName(QStringLiteral("lblBuyAverageRate"));
    m_lblSellPipProfitLoss->setObjectName(QStringLiteral("lblSellPipProfitLoss"));
    m_lblBuyPipProfitLoss->setObjectName(QStringLiteral("lblBuyPipProfitLoss"));
    m_lblSellEvaluateProfitLoss->setObjectName(QStringLiteral("lblSellEvaluateProfitLoss"));
    m_lblBuyEvaluateProfitLoss->setObjectName(QStringLiteral("lblBuyEvaluateProfitLoss"));
    m_lblTotalValue->setObjectName(QStringLiteral("lblTotalValue"));
    for (QLabel *l : {m_lblBlank, m_lblSellPosition, m_lblBuyPosition})
        l->setAlignment(Qt::AlignCenter);

    // Settle-all, reverse and close.
    m_btnCancel = makeButton(p, "btnCancel", "button_close");

    connect(m_btnCancel, &QPushButton::clicked, this, &QWidget::close);
    connect(m_btnCurrencyPair, &QPushButton::clicked, this, &QuickOrderWindow::actCurrencyPairClick);
    connect(m_pubCurrencyPairLink, &QComboBox::activated, this, [this] { actCurrencyPairLinkChange(); });
    // The link's caption opens its groups.
    connect(m_btnCurrencyPairLink, &QPushButton::clicked, m_pubCurrencyPairLink, &QComboBox::showPopup);
}

void QuickOrderWindow::buildGearMenu()
{
    m_gearMenu = new QMenu(this);
    m_gearMenu->setToolTipsVisible(true);
    m_gearMenuItem1 = m_gearMenu->addAction(QString());
    m_mniAddAlert = m_gearMenu->addAction(QString());
    m_mniCommentChartList = m_gearMenu->addAction(QString());
    m_menuFont = m_gearMenu->addMenu(QString());
    m_menuFontNormal = m_menuFont->addAction(QString());
    m_menuFontBold = m_menuFont->addAction(QString());
    m_menuAggregationTarget = m_gearMenu->addMenu(QString());
    m_menuAggregationTargetAllPosition = m_menuAggregationTarget->addAction(QString());
    m_menuAggregationTargetPositionWithoutLock = m_menuAggregationTarget->addAction(QString());
    for (QAction *a : {m_menuFontNormal, m_menuFontBold, m_menuAggregationTargetAllPosition,
                       m_menuAggregationTargetPositionWithoutLock})
        a->setCheckable(true);
    m_menuFontNormal->setChecked(true);
    m_menuAggregationTargetAllPosition->setChecked(true);
    connect(m_gearMenuItem1, &QAction::triggered, this,
            [] { settingsRequests().openOrderSettingScreenWithInitialViewCtrlIdx(7); });
    connect(m_mniAddAlert, &QAction::triggered, this, &QuickOrderWindow::addAlert);
    connect(m_mniCommentChartList, &QAction::triggered, this, [] { chartRequests().showCommentChartListDlg(); });
    enableWhileAvailable(m_gearMenu, m_gearMenuItem1, [] { return settingsRequests().canOpenOrderSettings(); });
    enableWhileAvailable(m_gearMenu, m_mniAddAlert, [] { return chartRequests().canShowChartAlert(); });
    enableWhileAvailable(m_gearMenu, m_mniCommentChartList, [] { return chartRequests().canShowCommentChartList(); });
    connect(m_menuFontNormal, &QAction::triggered, this, [this] { setBoldTextStyle(false); });
    connect(m_menuFontBold, &QAction::triggered, this, [this] { setBoldTextStyle(true); });
    connect(m_menuAggregationTargetAllPosition, &QAction::triggered, this,
            &QuickOrderWindow::actMenuAggregationTargetAllPosition);
    connect(m_menuAggregationTargetPositionWithoutLock, &QAction::triggered, this,
            &QuickOrderWindow::actMenuAggregationTargetPositionWithoutLock);
}

void QuickOrderWindow::retitleMenus()
{
    const QFont font = ApplicationFont::shared().appFontWithSize(12 * m_windowScale);
    QFont shown = font;
    shown.setBold(isBoldTextStyle());
    const auto title = [&](QAction *a, const char *key) {
        a->setText(text(key));
        a->setFont(shown);
    };
    title(m_gearMenuItem1, "MenuOrderSetting");
    title(m_mniAddAlert, "Rate_Time_Add_Alert");
    title(m_mniCommentChartList, "CMW_COMMENT_ALERT_LIST_MENU");
    title(m_menuFont->menuAction(), "FONT_SETTING");
    title(m_menuFontNormal, "FONT_SETTING_STANDARD");
    title(m_menuFontBold, "FONT_SETTING_LARGE");
    title(m_menuAggregationTarget->menuAction(), "QOrder_Menu_Aggregation_Target");
    title(m_menuAggregationTargetAllPosition, "QOrder_Menu_Aggregation_Target_All_Position");
    title(m_menuAggregationTargetPositionWithoutLock, "QOrder_Menu_Aggregation_Target_Position_Without_Lock");
    m_gearMenu->setFont(shown);
    m_menuFont->setFont(shown);
    m_menuAggregationTarget->setFont(shown);
}

// ---------------------------------------------------------------- loading

void QuickOrderWindow::loadWindow()
{
    if (m_loaded)
        return;
    windowDidLoad();
}

void QuickOrderWindow::windowDidLoad()
{
    buildCommonControls();
    buildLayout();
    m_viewRightClick->setDelegate(this);
    setWindowTitle(localizedString(m_policy.menuTitleKey));
    paintFill(this, ColorDataBases::colorTheme());
    m_showBidAskStopLoss = OrderSettings::getOrderSettings()->orderOperation()->bidAskStopLoss;
    m_core->choices().showAllowableSpread = m_orderParameSetting
        ? m_orderParameSetting->showAllowableSpread
        : OrderSettings::getOrderSettings()->orderOperation()->allowableSpread;
    buildUIFirstLoad();
    bindInputs();
    m_leftFlashView->setDelegate(this);
    m_rightFlashView->setDelegate(this);
    m_labelBIDFrameTitle->setText(text("ORD_Sell_order"));
    m_labelASKFrameTitle->setText(text("ORD_Buy_order"));
    buildDataFirstLoad();
    applyDesignSettingForFlash();
    applyDesignSettingForSpread();
    applyOrderOperationSettings();
    if (m_orderParameSetting)
        loadOrderParamFromSetting();
    m_loaded = true;
    initTitleBar(OrderSettings::getOrderSettings()->foregroundSetting()->orderScreen);
    relayOut();
    updateInfoLabel();
    setFocusOrderWinCtr();
    changeToolTip();
    if (m_isInitialLot) {
        setLotValueFromInitialLot(m_initialLot);
        updateInfoLabel();
    }
    setMinimumSize(sizeForScale(1.0));
    lockAspectRatio();
}

QString QuickOrderWindow::firstPair() const
{
    if (!m_initialCurrencyPair.isEmpty())
        return m_initialCurrencyPair;
    return m_currencyPairList.isEmpty() ? QString() : m_currencyPairList.first();
}

// ---------------------------------------------------------------- showing

void QuickOrderWindow::observeNotifications()
{
    auto &center = platform::NotificationCenter::defaultCenter();
    center.removeObserver(this);
    center.addObserver(this, TooltipSetting::kChangeTooltipNotification,
                       [this](const platform::Notification &) { changeToolTip(); });
    center.addObserver(this, NOTIFYCATION_CHANGE_CURRENCY_PAIR,
                       [this](const platform::Notification &) { doUpdateCurrencyPairPopup(); });
    center.addObserver(this, NOTIFICATION_CHANGE_DESIGN_SETTING,
                       [this](const platform::Notification &) { applyDesignSetting(); });
    center.addObserver(this, NOTIFICATION_CHANGE_ORDER_OPERATION_SETTING,
                       [this](const platform::Notification &) { applyOrderOperationSettings(); });
    center.addObserver(this, NOTIFICATION_CHANGE_CURRENCY_PAIR_LINK,
                       [this](const platform::Notification &n) { linkForceChangeCurrencyPair(n.object); });
    center.addObserver(this, NOTIFICATION_CHANGE_LOT_NUMBER_SETTING,
                       [this](const platform::Notification &) { updateLotNumberFromSetting(); });
}

void QuickOrderWindow::showWindow(QObject *sender)
{
    if (m_closed)
        return;
    observeNotifications();
    loadWindow();
    if (m_orderParameSetting) {
        prepareToShow(true);
        const double scale = m_orderParameSetting->windowScale > 0 ? m_orderParameSetting->windowScale : 1.0;
        resizeToScale(scale);
        SavedPlacement saved;
        saved.frame = m_orderParameSetting->windowFrame;
        saved.windowLevel = m_orderParameSetting->windowLevel;
        saved.isSDI = m_orderParameSetting->isSDI;
        showOverOpener(sender, saved);
    } else {
        prepareToShow(false);
        resizeToScale(m_windowScale);
        showOverOpener(sender, std::nullopt);
    }
    setMinimumSize(sizeForScale(1.0));
}

// ---------------------------------------------------------------- scale

QSize QuickOrderWindow::sizeForScale(double scale) const
{
    const QSizeF d = designSize();
    return QSize(int(std::lround(d.width() * scale)), int(std::lround(d.height() * scale)));
}

void QuickOrderWindow::resizeToScale(double scale)
{
    m_windowScale = scale;
    const QSize s = sizeForScale(scale);
    m_prevWindowSize = s;
    m_resizing = true;
    setMinimumSize(QSize(0, 0));
    resize(s);
    m_resizing = false;
    resizeLayoutWithScale(scale);
    setMinimumSize(sizeForScale(1.0));
}

void QuickOrderWindow::relayOut()
{
    layOutDesign();
    resizeToScale(m_windowScale);
}

void QuickOrderWindow::resizeLayoutWithScale(double scale)
{
    m_windowScale = scale;
    m_design.apply(scale, isBoldTextStyle());
    retitleMenus();
    const int barHeight = m_tabar->height();
    const int top = std::max(0, (barHeight - kTitleButtonHeight) / 2);
    m_viewRightClick->setGeometry(0, 0, m_tabar->width(), barHeight);
    m_tabarBackGroundImgView->setGeometry(0, 0, m_tabar->width(), barHeight);
    layOutTitleBarButtons(m_tabar->width(), top);
    for (QWidget *b : {static_cast<QWidget *>(swicherButton()), static_cast<QWidget *>(windowFloatingButton()),
                       static_cast<QWidget *>(gearButton())})
        b->raise();
    updateGearPaintButtonFrame();
}

void QuickOrderWindow::setBoldTextStyle(bool bold)
{
    m_menuFontNormal->setChecked(!bold);
    m_menuFontBold->setChecked(bold);
    m_design.apply(m_windowScale, bold);
    retitleMenus();
    updateGearPaintButtonFrame();
}

bool QuickOrderWindow::isBoldTextStyle() const
{
    return m_menuFontBold && m_menuFontBold->isChecked();
}

void QuickOrderWindow::resizeEvent(QResizeEvent *e)
{
    AttachableWindow::resizeEvent(e);
    if (m_resizing || !m_loaded || !m_aspectLocked)
        return;
    const QSize now = e->size();
    if (now == m_prevWindowSize)
        return;
    const QSizeF d = designSize();
    double scale = m_policy.scalesByHeight ? now.height() / scaleBaseHeight() : now.width() / d.width();
    if (m_policy.scalesByHeight) {
        // No wider than the main screen.
        if (const QScreen *screen = QGuiApplication::primaryScreen())
            scale = std::min(scale, double(screen->geometry().width()) / d.width());
    }
    scale = std::max(1.0, scale);
    m_windowScale = scale;
    const QSize kept = sizeForScale(scale);
    m_prevWindowSize = kept;
    resizeLayoutWithScale(scale);
    if (kept != now) {
        // The window keeps its aspect: the other side follows.
        m_resizing = true;
        resize(kept);
        m_resizing = false;
    }
}

// ---------------------------------------------------------------- title bar

void QuickOrderWindow::refreshTitleBar()
{
    if (!m_tabar)
        return;
    m_tabarBackGroundImgView->setPixmap(titleBarBackground());
    paintFill(m_tabar, isBecomeKey() ? ColorDataBases::darkColorTheme() : ColorDataBases::colorTheme());
    refreshTitleBarButtonImages();
    updateGearPaintButtonFrame();
}

void QuickOrderWindow::titleBarButtonsMoved()
{
    updateGearPaintButtonFrame();
}

void QuickOrderWindow::updateGearPaintButtonFrame()
{
    if (!m_lblInfo || !gearButton())
        return;
    updateGearButtonFrame();
    const int width = gearButton()->x() - m_lblInfo->x() - 4;
    m_lblInfo->resize(std::max(0, width), m_lblInfo->height());
}

// ---------------------------------------------------------------- boxes

void QuickOrderWindow::setBoxAnswerForTesting(BoxAnswer answer)
{
    boxAnswer() = std::move(answer);
}

void QuickOrderWindow::showAlertOver(QObject *target, const QString &title, const QString &message)
{
    if (boxAnswer()) {
        boxAnswer()(title, message);
        return;
    }
    AlertDlgCtrl box(title, message);
    box.showAlertWindowWithTarget(target);
}

void QuickOrderWindow::showOrderError(const QString &message)
{
    if (boxAnswer()) {
        boxAnswer()(text("ORD_result_order_error_title"), message);
        return;
    }
    AlertDlgCtrl box(text("ORD_result_order_error_title"), message);
    box.showAlertWindow(this);
}

void QuickOrderWindow::showOrderResult(const QString &message, bool success)
{
    showAlert(text("ORD_result_order_success_title"), message, success);
}

void QuickOrderWindow::showAlert(const QString &title, const QString &message, bool success)
{
    if (boxAnswer()) {
        boxAnswer()(title, message);
        return;
    }
    AlertDlgCtrl box(title, message);
    if (success)
        box.setImageIcon(AlertDlgCtrl::informationIcon());
    box.showAlertWindow(this);
}

bool QuickOrderWindow::confirm(const QString &title, const QString &message)
{
    if (boxAnswer())
        return boxAnswer()(title, message);
    ConfirmDlgCtrl box(title, message, text("QORDER_All_Close_Confirm_OK"), text("QORDER_All_Close_Confirm_Cancel"));
    box.setFirstFocusControl(ConfirmDlgCtrl::FocusCancel);
    box.showConfirmWindow(this);
    return box.buttonResult() == ConfirmDlgCtrl::AnsweredOk;
}

void QuickOrderWindow::showAllowableSpreadAlert()
{
    shellRequests().showAllowableSpreadAlert(this);
}

void QuickOrderWindow::animateAfterOrder(bool bidPane)
{
    (bidPane ? m_leftFlashView : m_rightFlashView)->doAnimAfterOrder();
}

void QuickOrderWindow::cancelPaneFlashes()
{
    m_leftFlashView->stopFlash();
    m_rightFlashView->stopFlash();
}

void QuickOrderWindow::bringToFront()
{
    if (!isVisible())
        return;
    raise();
    activateWindow();
}

// ---------------------------------------------------------------- pushed data

void QuickOrderWindow::onRateUpdated(const push::RateRow &rate)
{
    CVN_ASSERT(platform::isMainThread(), return );
    m_core->updateRate(rate);
}

void QuickOrderWindow::showDealtMessage(const push::OrderDetails &details)
{
    CVN_ASSERT(platform::isMainThread(), return );
    m_core->showDealtMessage(details);
}

void QuickOrderWindow::refreshSummary(const std::optional<push::SummaryRowList> &summary)
{
    CVN_ASSERT(platform::isMainThread(), return );
    updatePosition(summary);
}

void QuickOrderWindow::mouseLeftClick(TrackingView *view)
{
    m_core->makeLeftViewFlash(view == m_leftFlashView);
}

void QuickOrderWindow::rightClickOnView(ViewHandlerRightClick *view, QMouseEvent *event)
{
    Q_UNUSED(event)
    if (view == m_viewRightClick)
        m_gearMenu->popup(QCursor::pos());
}

// ---------------------------------------------------------------- closing

void QuickOrderWindow::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) {
        e->accept();
        return;
    }
    AttachableWindow::keyPressEvent(e);
}

void QuickOrderWindow::closeEvent(QCloseEvent *e)
{
    windowWillClose();
    AttachableWindow::closeEvent(e);
}

void QuickOrderWindow::windowWillClose()
{
    if (m_closed)
        return;
    m_closed = true;
    if (m_popoverController) {
        m_popoverController->close();
        m_popoverController = nullptr;
    }
    m_core->shutdown();
    platform::NotificationCenter::defaultCenter().removeObserver(this);
    if (m_leftFlashView) {
        m_leftFlashView->stopFlash();
        m_rightFlashView->stopFlash();
    }
    closeAttachable();
}
