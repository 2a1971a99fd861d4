/*
 * Runs a scrolling grid of price cells, with a model for each chosen currency pair that has a
 * rate. Construction builds the widgets and the untitled menus; the set-up then loads the panel's
 * setting, names the menus and builds the models. A pushed rate finds its pair in the setting,
 * puts a new model in place of the old one in m_listOfCells and goes on to the cell if that is on
 * screen. Showing, scrolling or resizing brings the other cells up to date. Menu choices go into
 * the setting, and an order method also goes through the shared order settings to the other rate
 * panels.
 */
#include "rates/RatePanelViewCtr.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

#include "WebService/MarketConditionLookup.h"
#include "WebService/dto/MarketConditionDtos.h"
#include "WebService/dto/PriceAndQuotationDtos.h"
#include "core/Configuration.h"
#include "core/LocalizedText.h"
#include "core/settings/MarketCondition.h"
#include "core/settings/OrderSettingTableData.h"
#include "core/settings/OrderSettings.h"
#include "core/settings/RateSetting.h"
#include "mainwindow/api/MDIDelegate.h"
#include "mainwindow/api/ChartRequests.h"
#include "mainwindow/api/ScreenRequests.h"
#include "mainwindow/api/SettingsRequests.h"
#include "platform/NotificationCenter.h"
#include "push/cache/CommonUtils.h"
#include "push/cache/DataProvider.h"
#include "ui/kit/RateFlashClock.h"
#include "rates/RateOrderMethod.h"
#include "rates/RatePanelColorTextField.h"
#include "rates/RatePanelFlippedView.h"
#include "rates/RatePanelViewCellModel.h"
#include "ui/theme/ApplicationFont.h"
#include "ui/theme/ColorCorvane.h"
#include "ui/theme/ColorDataBases.h"
#include "ui/design/DesignSettingData.h"
#include "ui/kit/TooltipSetting.h"
#include "platform/Assert.h"
#include "platform/MainThread.h"
#include "ui/kit/ActionAvailability.h"

namespace {

// The cells' least size until the display mode gives its own.
constexpr QSizeF kDefaultCellMinSize(191, 91);

// Ties a menu tag to its text keys, so that setTitles and setToolTips can fill the items after
// buildMenus has made them without text.
struct ItemKeys
{
    int tag;
    const char *titleKey;
    const char *toolTipKey; // null: none
};

// Holds the tagged items only. The submenu parents and the comment list item have no tag and get
// their texts by hand in setTitles, so a new tagged item needs a row here to have a title.
const ItemKeys kItems[] = {
    {RatePanelViewCtr::CurrencyPairItem, "RatePanelViewCtr_CurrencyPair_MenuItem_Title",
     "RatePanelViewCtr_CurrencyPair_MenuItem_ToolTip"},
    {RatePanelViewCtr::BackgroundAnimateItem, "RatePanelViewCtr_Animation_Background_MenuItem_Title",
     "RatePanelViewCtr_Animation_MenuItem_ToolTip"},
    {RatePanelViewCtr::IconAnimateItem, "RatePanelViewCtr_Animation_Icon_MenuItem_Title",
     "RatePanelViewCtr_Animation_MenuItem_ToolTip"},
    {RatePanelViewCtr::OrderNormalItem, "RatePanelViewCtr_Order_Normal_Title", "RatePanelViewCtr_Order_Normal_ToolTip"},
    {RatePanelViewCtr::OrderStreamingItem, "RatePanelViewCtr_Order_Streaming_Title",
     "RatePanelViewCtr_Order_Streaming_ToolTip"},
    {RatePanelViewCtr::OrderOneclickItem, "RatePanelViewCtr_Order_OneClick_Title",
     "RatePanelViewCtr_Order_OneClick_ToolTip"},
    {RatePanelViewCtr::OrderOCLimitItem, "RatePanelViewCtr_Order_OCLimit_Title", "RatePanelViewCtr_Order_OCLimit_ToolTip"},
    {RatePanelViewCtr::OrderOCStoplossItem, "RatePanelViewCtr_Order_OCStoploss_Title",
     "RatePanelViewCtr_Order_OCStoploss_ToolTip"},
    {RatePanelViewCtr::OrderOCTrailItem, "RatePanelViewCtr_Order_OCTrail_Title", "RatePanelViewCtr_Order_OCTrail_ToolTip"},
    {RatePanelViewCtr::OrderOCLimitStoplossItem, "RatePanelViewCtr_Order_OCLimitStoploss_Title",
     "RatePanelViewCtr_Order_OCLimitStoploss_ToolTip"},
    {RatePanelViewCtr::OrderOCLimitTrailItem, "RatePanelViewCtr_Order_OCLimitTrail_Title",
     "RatePanelViewCtr_Order_OCLimitTrail_ToolTip"},
    {RatePanelViewCtr::QuickOrderItem, "RatePanelViewCtr_Quick_Order_Title", "RatePanelViewCtr_Quick_Order_ToolTip"},
    {RatePanelViewCtr::DisplaySimpleItem, "RatePanelViewCtr_Display_Simple_Title",
     "RatePanelViewCtr_Display_Simple_ToolTip"},
    {RatePanelViewCtr::DisplayLotItem, "RatePanelViewCtr_Display_Lot_Title", "RatePanelViewCtr_Display_Lot_ToolTip"},
    {RatePanelViewCtr::DisplayHighLowChangeItem, "RatePanelViewCtr_Display_HighLowChange_Title",
     "RatePanelViewCtr_Display_HighLowChange_ToolTip"},
    {RatePanelViewCtr::DisplayLotHighLowChangeItem, "RatePanelViewCtr_Display_Lot_HighLowChange_Title",
     "RatePanelViewCtr_Display_Lot_HighLowChange_ToolTip"},
};

// The display modes' items and minimum cell sizes.
int displayModeTag(int mode)
{
    // An unknown mode gives 0, which is no menu tag (they start at 100). loadSettings takes 0 as a
    // sign to leave the checks and the layout alone.
    switch (mode) {
    case RatePanelViewCtrSetting::PricesOnly: return RatePanelViewCtr::DisplaySimpleItem;
    case RatePanelViewCtrSetting::WithLot: return RatePanelViewCtr::DisplayLotItem;
    case RatePanelViewCtrSetting::WithHighLowChange: return RatePanelViewCtr::DisplayHighLowChangeItem;
    case RatePanelViewCtrSetting::WithLotAndHighLowChange: return RatePanelViewCtr::DisplayLotHighLowChangeItem;
    default: return 0;
    }
}

// The inverse of displayModeTag. clickedOnItem calls it with the four display tags only, so the
// default is not reached from there; a new mode must be added to both switches and to
// minimumCellSize.
int displayModeOfTag(int tag)
{
    switch (tag) {
    case RatePanelViewCtr::DisplaySimpleItem: return RatePanelViewCtrSetting::PricesOnly;
    case RatePanelViewCtr::DisplayLotItem: return RatePanelViewCtrSetting::WithLot;
    case RatePanelViewCtr::DisplayHighLowChangeItem: return RatePanelViewCtrSetting::WithHighLowChange;
    case RatePanelViewCtr::DisplayLotHighLowChangeItem: return RatePanelViewCtrSetting::WithLotAndHighLowChange;
    default: return 0;
    }
}

// No value means an unknown mode, and changeDisplayMode then keeps the size in force. The lot
// widens a cell from 133 to 197 points, the high/low/change line to 257, and both together raise
// its height from 91 to 125.
std::optional<QSizeF> minimumCellSize(int mode)
{
    switch (mode) {
    case RatePanelViewCtrSetting::PricesOnly: return QSizeF(133, 65);
    case RatePanelViewCtrSetting::WithLot: return QSizeF(197, 91);
    case RatePanelViewCtrSetting::WithHighLowChange: return QSizeF(257, 91);
    case RatePanelViewCtrSetting::WithLotAndHighLowChange: return QSizeF(257, 125);
    default: return std::nullopt;
    }
}

// The panel's edge around its scroll view: a point of the theme's inner
// background with one point of its outer background outside it. It takes
// no mouse events. Its mask is the ring it draws, which the scroll view
// lies inside: a widget under a sibling that may show through is redrawn
// from the window down, so a flash frame of a price button under the edge
// redrew the tab's whole background, the panel and its edge.
class PanelEdge : public QWidget
{
public:
    // Equal to the layout margins the constructor sets, so the ring covers exactly the strip that
    // the scroll view leaves free. The two must change together.
    static constexpr int kRing = RatePanelViewCtr::kEdgeWidth;

    explicit PanelEdge(QWidget *parent) : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
    }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QWidget::resizeEvent(event);
        const QRect all = rect();
        // Subtracts the inner rectangle from the whole one. At 565 by 435 with a ring of 2 the
        // hole is 561 by 431 and starts at (2, 2), which is the scroll view's own rectangle.
        setMask(QRegion(all).subtracted(QRegion(all.adjusted(kRing, kRing, -kRing, -kRing))));
    }
    void paintEvent(QPaintEvent *) override
    {
        const std::optional<QVariantMap> general = ColorDataBases::getGeneralColorDatabase();
        // The fallback is used when there is no general colour table as well as when the table's
        // text gives no colour, so the edge is drawn in either case.
        auto colour = [&general](const char *key, const QColor &fallback) {
            const OptionalColor c = general ? ColorCorvane::initWithHTMLString(general->value(QString::fromLatin1(key)).toString())
                                            : std::nullopt;
            return c ? *c : fallback;
        };
        QPainter painter(this);
        painter.setBrush(Qt::NoBrush);
        // The order of the two rectangles matters. The 2 point pen centred 1 point in covers the
        // whole ring; the 1 point pen centred half a point in then paints over its outer half,
        // leaving one point of each colour.
        painter.setPen(QPen(colour("Color.InnerBG", QColor(40, 40, 40)), 2));
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
        painter.setPen(QPen(colour("Color.OutterBG", QColor(20, 20, 20)), 1));
        painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }
};

} // namespace

// Makes the widgets and menus only. Texts, settings and models wait for awakeFromNib, so until
// then m_setting is null and the handlers connected here check isLoaded first.
RatePanelViewCtr::RatePanelViewCtr(QWidget *parent)
    : NSBaseViewController(kScreenType, parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(kEdgeWidth, kEdgeWidth, kEdgeWidth, kEdgeWidth);
    m_scrollView = new QScrollArea(this);
    // The container keeps the size it is given instead of being stretched to the viewport, which
    // lets a grid larger than the panel scroll.
    m_scrollView->setWidgetResizable(false);
    m_scrollView->setFrameShape(QFrame::NoFrame);
    m_scrollView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_container = new RatePanelFlippedView();
    // The container is made without a parent because setWidget hands its ownership to the scroll
    // area.
    m_scrollView->setWidget(m_container);
    m_scrollView->viewport()->setAutoFillBackground(false);
    m_scrollView->installEventFilter(this);
    for (QScrollBar *bar : {m_scrollView->horizontalScrollBar(), m_scrollView->verticalScrollBar()})
        connect(bar, &QScrollBar::valueChanged, this, [this] {
            // Scroll bars can report a value while the panel is still being put together, before
            // there are cells to bring up to date.
            if (isLoaded())
                showCurrentRatesOfShownCells();
        });
    layout->addWidget(m_scrollView);
    // The edge stays out of the layout, so resizeEvent has to place it. It must exist before the
    // first resize event, which uses m_edge without a null check.
    m_edge = new PanelEdge(this);
    m_edge->raise();
    resize(565, 435);

    // Maps menu tags to the order method numbers kept in the settings. The numbers do not follow
    // the tags: QuickOrderItem is tag 115 but method 9, so the one cannot be worked out from the
    // other.
    m_dictOrderTag = {{OrderNormalItem, 1},      {OrderStreamingItem, 2},       {OrderOneclickItem, 3},
                      {OrderOCLimitItem, 4},     {OrderOCStoplossItem, 5},      {OrderOCTrailItem, 6},
                      {OrderOCLimitStoplossItem, 7}, {OrderOCLimitTrailItem, 8}, {QuickOrderItem, 9}};
    buildMenus();
    // Has to follow buildMenus, which fills m_items. The result is keyed by method number, so
    // changeOrderMethod can find the item to check without knowing its tag.
    for (auto it = m_dictOrderTag.cbegin(); it != m_dictOrderTag.cend(); ++it)
        m_dictOrderMenuItem.insert(it.value(), m_items.value(it.key()));
}

RatePanelViewCtr::~RatePanelViewCtr() = default;

// Fills the gear menu and its three submenus and records each tagged item in m_items. It runs
// once, from the constructor; a second run would add the items again.
void RatePanelViewCtr::buildMenus()
{
    // The gear menu is the screen base's; the order settings item follows.
    QMenu *gear = gearMenu();
    gear->setToolTipsVisible(true);
    // Items of a group are one exclusive choice, drawn as radio items.
    auto add = [this](QMenu *menu, int tag, QActionGroup *group) {
        QAction *item = menu->addAction(QString());
        item->setData(tag);
        if (group) {
            item->setCheckable(true);
            group->addAction(item);
        }
        // Listens to triggered, which Qt sends for a user's choice but not for setChecked. The
        // checks can therefore be set from code without running clickedOnItem again.
        connect(item, &QAction::triggered, this, [this, tag] { clickedOnItem(tag); });
        m_items.insert(tag, item);
        return item;
    };
    add(gear, CurrencyPairItem, nullptr);
    QMenu *animation = gear->addMenu(QString());
    m_mniAnimateMethod = animation->menuAction();
    auto *animations = new QActionGroup(animation);
    add(animation, BackgroundAnimateItem, animations);
    add(animation, IconAnimateItem, animations);
    QMenu *order = gear->addMenu(QString());
    order->setToolTipsVisible(true);
    m_mniOrderMethod = order->menuAction();
    auto *methods = new QActionGroup(order);
    for (int tag : {OrderNormalItem, OrderStreamingItem, OrderOneclickItem, OrderOCLimitItem, OrderOCStoplossItem,
                    OrderOCTrailItem, OrderOCLimitStoplossItem, OrderOCLimitTrailItem, QuickOrderItem})
        add(order, tag, methods);
    QMenu *display = gear->addMenu(QString());
    display->setToolTipsVisible(true);
    m_mniDisplayMode = display->menuAction();
    auto *modes = new QActionGroup(display);
    for (int tag : {DisplaySimpleItem, DisplayLotItem, DisplayHighLowChangeItem, DisplayLotHighLowChangeItem})
        add(display, tag, modes);
    gear->addSeparator();
    m_mniCommentChartList = gear->addAction(QString());
    connect(m_mniCommentChartList, &QAction::triggered, this, [this] { actShowCommentChartListDlg(); });
    // The comment list item has no tag and bypasses clickedOnItem; its availability is asked of
    // the chart requests instead of being stored here.
    enableWhileAvailable(gear, m_mniCommentChartList, [] { return chartRequests().canShowCommentChartList(); });
}

QAction *RatePanelViewCtr::menuItem(int tag) const
{
    return m_items.value(tag);
}

void RatePanelViewCtr::applyCheck(int tag, bool checked)
{
    if (QAction *item = m_items.value(tag))
        item->setChecked(checked);
}

// The settings come first because they create m_setting, which the later steps build on. The
// models come last, and initData reads the pair list that was just loaded.
void RatePanelViewCtr::awakeFromNib()
{
    loadSettings();
    setTitles();
    setToolTips();
    setCellMinSize(kDefaultCellMinSize);
    observe(TooltipSetting::kChangeTooltipNotification, [this] { setToolTips(); });
    observe(NOTIFICATION_CHANGE_DESIGN_SETTING, [this] { applyDesignSetting(); });
    initData();
}

// ---- Hooks ----

void RatePanelViewCtr::viewWillAppear()
{
    // The first appearance leaves everything to the set-up, which loads the settings itself. Later
    // ones apply the setting already in memory again; they do not read it from storage, as
    // m_setting is then set.
    if (!isLoaded()) {
        ensureLoaded();
        return;
    }
    loadSettings();
}

void RatePanelViewCtr::viewWillDisappear()
{
    saveLocalSetting();
}

void RatePanelViewCtr::viewWillClose()
{
    // No flash outlives the panel's frame.
    m_container->flashClock().stopAll();
}

// Passes on the result of copyValues instead of the live m_setting. Before the settings are loaded
// there is nothing to save and the stored setting stays as it is.
void RatePanelViewCtr::saveLocalSetting()
{
    if (m_setting)
        setLocalSetting(m_setting->copyValues());
}

void RatePanelViewCtr::onRateUpdated(const push::RateRow &rate)
{
    CVN_ASSERT(platform::isMainThread(), return );
    if (!rate)
        return;
    updateRateOnMeanThead(rate);
}

void RatePanelViewCtr::onRatesUpdated(const QList<push::RateRow> &rates)
{
    CVN_ASSERT(platform::isMainThread(), return );
    // Every hold needs its release: a return added between the two would leave the flash timer
    // held. Null rates in the list are skipped by onRateUpdated and do not end the loop.
    m_container->holdFlashTimer();
    for (const push::RateRow &rate : rates)
        onRateUpdated(rate);
    m_container->releaseFlashTimer();
}

// Called when shared settings have changed, also by another panel. It passes false to
// changeOrderMethod because true would write the setting and notify the rate panels again, which
// would lead back here without end.
void RatePanelViewCtr::updateScreenLayout()
{
    initData();
    changeOrderMethod(RatePanelViewCtrSetting::getOrderMethodFromOrderSetting(), false);
}

// ---- Settings ----

void RatePanelViewCtr::loadSettings()
{
    // Only the first call takes the stored setting; later calls keep m_setting with its unsaved
    // changes. The cast gives null for no setting or one of another type, and the defaults are
    // used then.
    if (!m_setting) {
        const auto stored = std::dynamic_pointer_cast<RatePanelViewCtrSetting>(localSetting());
        m_setting = stored ? stored : RatePanelViewCtrSetting::initWithDefault();
        fixLoadLocalSetting();
    }
    if (const int tag = displayModeTag(m_setting->displayMode)) {
        setStateSubMenuInDisplayModeWith(tag);
        changeDisplayMode();
    }
    // A method that is neither of the two leaves both checks as they were.
    if (m_setting->animateMethod == RatePanelViewCtrSetting::BackgroundAnimation) {
        applyCheck(BackgroundAnimateItem, true);
        applyCheck(IconAnimateItem, false);
    } else if (m_setting->animateMethod == RatePanelViewCtrSetting::IconAnimation) {
        applyCheck(BackgroundAnimateItem, false);
        applyCheck(IconAnimateItem, true);
    }
    changeOrderMethod(m_setting->orderMethod, false);
}

// Lets the order settings correct the method that was saved with the layout. Without order
// settings, or without a rate panel part in them, a default RateSetting takes their place. Needs
// m_setting to be set.
void RatePanelViewCtr::fixLoadLocalSetting()
{
    const std::shared_ptr<OrderSettings> settings = OrderSettings::getOrderSettings();
    const std::shared_ptr<RateSetting> panel = settings ? settings->ratePanelSetting() : nullptr;
    m_setting->orderMethod = RateOrderMethod::fixLoadLocalSetting(panel ? *panel : RateSetting(), m_setting->orderMethod);
}

void RatePanelViewCtr::setTitles()
{
    const QFont font = ApplicationFont::shared().appFontWithSize(12);
    for (const ItemKeys &keys : kItems)
        if (QAction *item = m_items.value(keys.tag)) {
            item->setText(localizedString(QString::fromLatin1(keys.titleKey)));
            item->setFont(font);
        }
    m_mniAnimateMethod->setText(localizedString(QStringLiteral("RatePanelViewCtr_Animation_Title")));
    m_mniOrderMethod->setText(localizedString(QStringLiteral("RatePanelViewCtr_Order_Title")));
    m_mniDisplayMode->setText(localizedString(QStringLiteral("RatePanelViewCtr_Display_Title")));
    m_mniCommentChartList->setText(localizedString(QStringLiteral("CMW_COMMENT_ALERT_LIST_MENU")));
    for (QAction *parentItem : {m_mniAnimateMethod, m_mniOrderMethod, m_mniDisplayMode, m_mniCommentChartList})
        parentItem->setFont(font);
}

void RatePanelViewCtr::setToolTips()
{
    const bool show = TooltipSetting::isShowTooltip();
    for (const ItemKeys &keys : kItems)
        if (QAction *item = m_items.value(keys.tag))
            item->setToolTip(show && keys.toolTipKey ? localizedString(QString::fromLatin1(keys.toolTipKey)) : QString());
    m_mniCommentChartList->setToolTip(show ? localizedString(QStringLiteral("CMW_COMMENT_ALERT_LIST_TOOLTIP"))
                                           : QString());
}

void RatePanelViewCtr::applyDesignSetting()
{
    for (MyCellView *cell : cellViews())
        cell->applyDesignSetting();
}

// Uses method 0 while no setting is loaded. The title is kept in m_windowTitle even when there is
// no frame to give it to.
void RatePanelViewCtr::setWindowTitle()
{
    m_windowTitle = RateOrderMethod::windowTitle(QStringLiteral("%1%2 %3 %4"), QStringLiteral("RatePanelViewCtr_Title"),
                                                 m_setting ? m_setting->orderMethod : 0);
    if (MDIDelegate *frame = mdiDelegate())
        frame->setScreenTitle(m_windowTitle);
}

// One scroll step moves by one least cell: with 133 by 65 the steps are 133 across and 65 down.
// The lower limit of 1 keeps the bars moving for a size under one point. The grid is not laid out
// here; the callers do that afterwards.
void RatePanelViewCtr::setCellMinSize(const QSizeF &size)
{
    m_cellMinSize = size;
    m_scrollView->verticalScrollBar()->setSingleStep(std::max(1, int(size.height())));
    m_scrollView->horizontalScrollBar()->setSingleStep(std::max(1, int(size.width())));
}

void RatePanelViewCtr::updateOrderSetting(qint16 orderMethod)
{
    const std::shared_ptr<OrderSettings> settings = OrderSettings::getOrderSettings();
    if (!settings)
        return;
    const std::shared_ptr<RateSetting> current = settings->ratePanelSetting();
    // Changes a copy and then hands it over, so code that still holds the old shared RateSetting
    // does not see it change halfway.
    auto changed = current ? std::make_shared<RateSetting>(*current) : RateSetting::initWithDefault();
    RateOrderMethod::updateOrderSetting(*changed, orderMethod);
    settings->setRatePanelSetting(changed);
}

// Takes a method into the panel's setting, the menu checks and the title. With update true it also
// writes the shared order settings and has the rate panels follow. m_setting must be loaded.
// Method 4, for example, checks the OrderOCLimitItem entry and unchecks the other eight.
void RatePanelViewCtr::changeOrderMethod(qint16 orderMethod, bool update)
{
    m_setting->orderMethod = orderMethod;
    for (auto it = m_dictOrderMenuItem.cbegin(); it != m_dictOrderMenuItem.cend(); ++it)
        if (it.value())
            it.value()->setChecked(it.key() == orderMethod);
    if (update) {
        // The shared setting has to be written before the panels are told, since each one's
        // updateScreenLayout reads the method back from the order settings. In the other order
        // they would take the old method again.
        updateOrderSetting(orderMethod);
        // Every rate panel of every tab follows the method; a panel outside
        // the main window follows on its own.
        if (!screenRequests().updateScreenLayoutOfType(ScreenKind::RatePanel, ScreenRequests::Tabs::Every))
            updateScreenLayout();
    }
    setWindowTitle();
}

void RatePanelViewCtr::clickedOnItem(int tag)
{
    switch (tag) {
    case CurrencyPairItem: {
        // The chooser lives on the stack and gets the current pairs to start from. The choice
        // comes back through finishSetVisibleCurrPairs; the delegate is cleared before the chooser
        // goes out of scope.
        SettingShowCurrPair chooser;
        chooser.setTempArry(m_setting->listOfCurrencyPairs);
        chooser.setDelegate(this);
        chooser.showModalOver(this);
        chooser.setDelegate(nullptr);
        break;
    }
    case BackgroundAnimateItem:
    case IconAnimateItem: {
        const qint16 method = tag == BackgroundAnimateItem ? RatePanelViewCtrSetting::BackgroundAnimation
                                                            : RatePanelViewCtrSetting::IconAnimation;
        if (m_setting->animateMethod != method) {
            m_setting->animateMethod = method;
            applyCheck(BackgroundAnimateItem, tag == BackgroundAnimateItem);
            applyCheck(IconAnimateItem, tag == IconAnimateItem);
            changeAnimationMethod();
        } else {
            // Choosing the method already in use changes nothing, but its check is set again so
            // the menu still shows it.
            applyCheck(tag, true);
        }
        break;
    }
    case DisplaySimpleItem:
    case DisplayLotItem:
    case DisplayHighLowChangeItem:
    case DisplayLotHighLowChangeItem: {
        const qint16 mode = qint16(displayModeOfTag(tag));
        if (m_setting->displayMode != mode) {
            setStateSubMenuInDisplayModeWith(tag);
            // Must be stored before changeDisplayMode, which takes the cell size from m_setting
            // and not from an argument.
            m_setting->displayMode = mode;
            changeDisplayMode();
        } else {
            applyCheck(tag, true);
        }
        break;
    }
    // These three take effect at once; the one-click methods below ask first.
    case OrderNormalItem:
    case OrderStreamingItem:
    case QuickOrderItem: changeOrderMethod(m_dictOrderTag.value(tag), true); break;
    case OrderOneclickItem:
    case OrderOCLimitItem:
    case OrderOCStoplossItem:
    case OrderOCTrailItem:
    case OrderOCLimitStoplossItem:
    case OrderOCLimitTrailItem: {
        const qint16 method = m_dictOrderTag.value(tag);
        // The item's check follows the method, not the click.
        changeOrderMethod(m_setting->orderMethod, false);
        if (method != m_setting->orderMethod)
            RateOrderMethod::askOneClickConfirmation(this, method,
                                                     QStringLiteral("RatePanelViewCtr_GeneralConfirmScreen_Message"),
                                                     this);
        break;
    }
    default: break;
    }
}

void RatePanelViewCtr::actShowCommentChartListDlg()
{
    chartRequests().showCommentChartListDlg();
}

void RatePanelViewCtr::changeAnimationMethod()
{
    // The calls are queued with the cell as their context, so each runs from the event loop and Qt
    // drops it if the cell is destroyed before then.
    for (MyCellView *cell : cellViews())
        QMetaObject::invokeMethod(cell, [cell] { cell->changeAnimationMethod(); }, Qt::QueuedConnection);
}

// Sets the least size first because the new layout depends on it. The cells' refresh is queued and
// so runs after onSizeChanged has returned.
void RatePanelViewCtr::changeDisplayMode()
{
    if (const std::optional<QSizeF> size = minimumCellSize(m_setting->displayMode))
        setCellMinSize(*size);
    onSizeChanged();
    for (MyCellView *cell : cellViews())
        QMetaObject::invokeMethod(cell, [cell] { cell->refresh(); }, Qt::QueuedConnection);
}

void RatePanelViewCtr::setStateSubMenuInDisplayModeWith(int tag)
{
    for (int item : {DisplaySimpleItem, DisplayLotItem, DisplayHighLowChangeItem, DisplayLotHighLowChangeItem})
        applyCheck(item, item == tag);
}

// ---- The cell models ----

QList<std::shared_ptr<RatePanelViewCellModel>> RatePanelViewCtr::listOfCells() const
{
    // The copied list stays as it is when elements of m_listOfCells are replaced later, but both
    // lists point to the same model objects.
    return m_listOfCells;
}

// oldData is the pair's model so far, or null for a pair that had none, as on the first initData.
std::shared_ptr<RatePanelViewCellModel> RatePanelViewCtr::initFromServiceWithRateData(
    const PriceAndQuotationDtos &rate, const MarketCondition &pair,
    const std::shared_ptr<const RatePanelViewCellModel> &oldData)
{
    return RatePanelViewCellModel::initFromServiceWithRateData(rate, pair, oldData);
}

// Compares the symbol text, not the code, and gives the first match or null. Null entries are
// passed over.
std::shared_ptr<RatePanelViewCellModel> RatePanelViewCtr::getCellFromSymbolCode(
    const QString &symbolText, const QList<std::shared_ptr<RatePanelViewCellModel>> &list)
{
    for (const auto &model : list)
        if (model && model->symbolText == symbolText)
            return model;
    return nullptr;
}

// Compares the symbol code, unlike getCellFromSymbolCode. A pair without a code does not match.
// The result is the setting's own object, not a copy.
std::shared_ptr<MarketCondition> RatePanelViewCtr::getCurrencyPairInformationFromSymbolCode(
    const QString &symbolCode) const
{
    if (!m_setting)
        return nullptr;
    for (const auto &pair : m_setting->listOfCurrencyPairs)
        if (pair && pair->symbolCode == symbolCode)
            return pair;
    return nullptr;
}

// Rebuilds all models from the pair list and then sizes the grid. Pairs without a rate get no
// model, so the model list can be shorter than the pair list: ten pairs with eight rates give
// eight models. Indexes of the two lists must not be mixed.
void RatePanelViewCtr::initData()
{
    if (!m_setting)
        loadSettings();
    // Taken before the list is replaced, so that a pair which stays on the panel passes its old
    // model on to the new one.
    const QList<std::shared_ptr<RatePanelViewCellModel>> previous = listOfCells();
    // An empty list is filled from the configuration. The pairs go into m_setting and are
    // therefore saved with it from then on.
    if (m_setting->listOfCurrencyPairs.isEmpty()) {
        RatePanelViewCtrSetting::PairList pairs;
        for (const auto &record : Configuration::getConfiguration().ratePanelCurrencyPair())
            if (record)
                pairs.append(MarketCondition::initWithMarketConditionDto(*record));
        m_setting->listOfCurrencyPairs = pairs;
    }
    QList<std::shared_ptr<RatePanelViewCellModel>> models;
    for (const auto &pair : std::as_const(m_setting->listOfCurrencyPairs)) {
        if (!pair || !pair->symbolCode)
            continue;
        const auto record = marketConditionLookup()->searchMarketConditionFromCode(*pair->symbolCode);
        // The looked-up record's text is preferred; the text stored with the pair serves only when
        // the record or its text is missing.
        const QString text = record && record->symbolText ? *record->symbolText : pair->symbolText.value_or(QString());
        const DataProvider::RateRow rate = text.isEmpty() ? nullptr : CommonUtils::findRateInformationFromSymbolText(text);
        if (!rate)
            continue;
        auto model = initFromServiceWithRateData(*rate, *pair, getCellFromSymbolCode(text, previous));
        model->lot = CommonUtils::getLotNumberFromCurrencyPairCode(*pair->symbolCode);
        models.append(model);
    }
    {
        m_listOfCells = models;
    }
    doSizing();
}

// Uses two keys: the code must be in the panel's pair list and the text must match an existing
// model. A pair that had no rate at the last initData is therefore skipped here and gets its model
// at the next one.
void RatePanelViewCtr::updateRateOnMeanThead(const push::RateRow &rate)
{
    if (!rate || !m_setting)
        return;
    const std::shared_ptr<MarketCondition> pair = getCurrencyPairInformationFromSymbolCode(rate->symbolCode.value_or(QString()));
    if (!pair)
        return;
    const QString text = rate->currpairText.value_or(QString());
    std::shared_ptr<RatePanelViewCellModel> model;
    {
        qsizetype index = -1;
        for (qsizetype i = 0; i < m_listOfCells.size(); ++i)
            if (m_listOfCells[i] && m_listOfCells[i]->symbolText == text) {
                index = i;
                break;
            }
        if (index < 0)
            return;
        model = initFromServiceWithRateData(*rate, *pair, m_listOfCells[index]);
        model->lot = CommonUtils::getLotNumberFromCurrencyPairCode(*pair->symbolCode);
        // The list takes the new model even when the cell is out of sight. The cell then still
        // holds the old object, and that difference is how showCurrentRatesOfShownCells knows it
        // is behind.
        m_listOfCells[index] = model;
    }
    // The grid's cells, without a list of them made for every rate.
    for (QObject *child : m_container->children()) {
        auto *cell = qobject_cast<MyCellView *>(child);
        if (cell && cell->data() && cell->data()->symbolText == model->symbolText) {
            // A cell out of sight takes its pair's newest model when it
            // comes into view (showCurrentRatesOfShownCells).
            if (isCellOnScreen(cell))
                cell->updateCell(model);
            break;
        }
    }
}

// Brings the viewport into the container's coordinates, in which the cells' geometry is given.
// Scrolled down by 200 points, the shown part starts at y 200: a cell from 100 to 191 is out of
// sight, one from 150 to 241 counts as shown though partly cut. A hidden panel makes isVisible
// false for its cells.
bool RatePanelViewCtr::isCellOnScreen(const MyCellView *cell) const
{
    if (!cell || !cell->isVisible())
        return false;
    const QWidget *viewport = m_scrollView->viewport();
    const QRect shown(m_container->mapFrom(viewport, QPoint(0, 0)), viewport->size());
    return shown.intersects(cell->geometry());
}

void RatePanelViewCtr::showCurrentRatesOfShownCells()
{
    for (MyCellView *cell : cellViews()) {
        const std::shared_ptr<RatePanelViewCellModel> shown = cell->data();
        if (!shown || !isCellOnScreen(cell))
            continue;
        for (std::shared_ptr<RatePanelViewCellModel> &model : m_listOfCells) {
            // Compares pointers, not prices: a cell that already holds the list's model has missed
            // nothing and is left alone, so frequent scroll events cost little.
            if (!model || model->symbolText != shown->symbolText || model == shown)
                continue;
            // The rates it missed changed the prices out of sight: the
            // current ones are shown without a flash.
            auto quiet = std::make_shared<RatePanelViewCellModel>(*model);
            quiet->bidStatus = RatePanelViewCellModel::Unchanged;
            quiet->askStatus = RatePanelViewCellModel::Unchanged;
            // The quiet copy also goes into the list. If only the cell had it, the two pointers
            // would differ and each further scroll would update the cell again.
            model = quiet;
            cell->updateCell(quiet);
            break;
        }
    }
}

// ---- Answers ----

void RatePanelViewCtr::finishSetVisibleCurrPairs(const PairRecords &visible, const PairRecords &)
{
    m_setting->listOfCurrencyPairs = visible;
    initData();
}

// Any other button leaves the method as it is; clickedOnItem has already put the menu check back.
void RatePanelViewCtr::buttonPressed(int buttonTag, qint16 orderMethod)
{
    if (buttonTag == RatePanelConfirmDialog::kYesButtonTag)
        changeOrderMethod(orderMethod, true);
}

// Writes the lot into the first order settings row with this currency text. Without order settings
// or such a row the value is not stored and no screen is told.
void RatePanelViewCtr::valueChange(const QString &currencyPairText, const QString &value)
{
    const std::shared_ptr<OrderSettings> settings = OrderSettings::getOrderSettings();
    if (!settings)
        return;
    std::shared_ptr<OrderSettingTableData> row;
    for (const auto &entry : settings->tableData())
        if (entry && entry->currencyText == currencyPairText) {
            row = entry;
            break;
        }
    if (!row)
        return;
    // Comes before the notices below, since a rate panel that is told to update fetches its lot
    // numbers again in initData.
    row->lotNum.setValue(value);
    // The rate lists of every tab and the other tabs' rate panels show the lot.
    ScreenRequests &screens = screenRequests();
    screens.updateScreenLayoutOfType(ScreenKind::RateList, ScreenRequests::Tabs::Every);
    screens.updateScreenLayoutOfType(ScreenKind::RatePanel, ScreenRequests::Tabs::Others);
}

// A sender that is not a lot field clears m_currentLot. Marking the container as key makes a
// following viewBecomeKey return early, so it does not move the focus away from the field just
// entered.
void RatePanelViewCtr::becomeFocus(QWidget *sender)
{
    m_currentLot = qobject_cast<RatePanelColorTextField *>(sender);
    m_container->setIsKeyView(true);
}

void RatePanelViewCtr::nextTab(QWidget *sender)
{
    const QList<MyCellView *> cells = cellViews();
    for (qsizetype i = 0; i < cells.size(); ++i)
        if (cells[i]->getLotView() == sender) {
            // The remainder wraps the last cell to the first: with three cells, index 2 gives (2 +
            // 1) % 3 = 0. With a single cell the focus stays in its own field.
            RatePanelColorTextField *next = cells[(i + 1) % cells.size()]->getLotView();
            QWidget::setTabOrder(sender, next);
            next->setFocus(Qt::TabFocusReason);
            return;
        }
}

void RatePanelViewCtr::backTab(QWidget *sender)
{
    const QList<MyCellView *> cells = cellViews();
    for (qsizetype i = 0; i < cells.size(); ++i)
        if (cells[i]->getLotView() == sender) {
            // Adding the count before subtracting 1 keeps the index from going negative: with
            // three cells, index 0 gives (0 + 3 - 1) % 3 = 2, the last one.
            RatePanelColorTextField *previous = cells[(i + cells.size() - 1) % cells.size()]->getLotView();
            QWidget::setTabOrder(previous, sender);
            previous->setFocus(Qt::BacktabFocusReason);
            return;
        }
}

void RatePanelViewCtr::viewBecomeKey()
{
    if (m_container->isKeyView())
        return;
    m_container->setIsKeyView(true);
    const QList<MyCellView *> cells = cellViews();
    // m_currentLot is a QPointer and turns null when its field is destroyed, for instance with its
    // cell. The first cell's field takes over then; with no cells nothing gets the focus.
    if (!m_currentLot && !cells.isEmpty())
        m_currentLot = cells.first()->getLotView();
    if (m_currentLot)
        m_currentLot->setFocus(Qt::OtherFocusReason);
}

// Keeps m_currentLot, so the next viewBecomeKey returns to the same field. The focus is cleared
// only if that field has it, leaving other widgets' focus alone.
void RatePanelViewCtr::viewResignKey()
{
    if (!m_container->isKeyView())
        return;
    m_container->setIsKeyView(false);
    if (m_currentLot && m_currentLot->hasFocus())
        m_currentLot->clearFocus();
}

int RatePanelViewCtr::heightForOneRow() const
{
    if (!m_scrollView)
        return 0;
    // Before its set-up the panel's cells will take the default size.
    const double cell = m_cellMinSize.height() > 0 ? m_cellMinSize.height() : kDefaultCellMinSize.height();
    return 2 * (kEdgeWidth + kCellInset) + int(std::ceil(cell))
        + m_scrollView->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_scrollView);
}

void RatePanelViewCtr::resizeEvent(QResizeEvent *event)
{
    NSBaseViewController::resizeEvent(event);
    // No layout manages the edge, so it is fitted to the panel here and raised to stay above the
    // scroll view.
    m_edge->setGeometry(rect());
    m_edge->raise();
}

bool RatePanelViewCtr::eventFilter(QObject *watched, QEvent *event)
{
    // The grid is laid out before the check below for shown cells, which depends on the cells' new
    // places. The event is not consumed and goes on to the base class.
    if (watched == m_scrollView && event->type() == QEvent::Resize && isLoaded())
        windowResized();
    if (watched == m_scrollView && (event->type() == QEvent::Show || event->type() == QEvent::Resize) && isLoaded())
        showCurrentRatesOfShownCells();
    return NSBaseViewController::eventFilter(watched, event);
}
