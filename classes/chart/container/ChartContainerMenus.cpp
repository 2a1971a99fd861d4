// The chart's four menus (chart, settings, position and order), their
// dispatch to the chart screen and the settlement family, the tick marks of
// the cross-line and trend-line items, the tooltips, and the right-click
// handlers that prepare and pop the menus up.
#include "chart/container/ChartContainerMenus.h"

#include <QMenu>
#include <QMouseEvent>
#include "WebService/dto/OrderSearchDtos.h"
#include "WebService/dto/PositionSearchDtos.h"
#include "chartmodel/records/ChartTexts.h"
#include "chart/pane/ChartView.h"
#include "chart/container/ChartViewContainer.h"
#include "chart/container/ChartViewContainerDelegate.h"
#include "chart/container/ChartViewContainer_p.h"
#include "core/LocalizedText.h"
#include "ui/kit/TooltipSetting.h"
#include "appearance/UiSettingsHooks.h"
#include "platform/Assert.h"
#include "platform/MainThread.h"
#include "mainwindow/api/SettlementRequests.h"

namespace {

// One row of a menu table. The order of the rows is the order of the items on screen.
struct Item
{
    // Goes into the action's data, where menuItem looks it up again; for a separator row it is not
    // read.
    int tag;
    const char *key; // nullptr: a separator
};

// This table is built into the settings menu and once more at the end of the chart menu, and the
// gear menu copies the settings menu. A row added here therefore turns up in all three.
const Item kSettingsItems[] = {
    {8, "CMW_CROSSLINE_MENU"},
    {9, "CMW_TRENDLINE_MENU"},
    {10, "CMW_CHART_SETTINGS_MENU"},
    {11, "CMW_CHART_GENERAL_SETTINGS_MENU"},
    {12, "CMW_PRICE_AXIS_SCALE_SETTINGS_MENU"},
    {13, "CMW_DISPLAY_SETTINGS_MENU"},
    {14, "CMW_COMMENT_ALERT_LIST_MENU"},
    {-1, nullptr},
    {15, "CMW_TEMPLATE_APPLY_MENU"},
    {16, "CMW_TEMPLATE_SAVING_MENU"},
    {17, "CMW_PRINT_MENU"},
    {18, "CMW_CSV_MENU"},
};

// The closing separator divides these items from the settings items that initMenuPopup appends.
// The texts of tags 3, 4 and 5 are replaced on each right click, with the clicked price in front.
const Item kChartItems[] = {
    {0, "CMW_QUICK_MENU"},
    {1, "CMW_BUY_MENU"},
    {2, "CMW_SELL_MENU"},
    {-1, nullptr},
    {3, "CMW_BUY_CURRENT_MENU"},
    {4, "CMW_SELL_CURRENT_MENU"},
    {-1, nullptr},
    {5, "CMW_ALERT_MENU"},
    {-1, nullptr},
    {6, "CMW_COMMENT_MENU"},
    {-1, nullptr},
    {7, "MenuOrderSetting"},
    {-1, nullptr},
};

// The tags must stay contiguous and in this order: menuSelectedItem takes them as a range and
// derives the settlement kind from the tag by subtraction.
const Item kPositionItems[] = {
    {20, "PLS_Common_MarketClose"},
    {21, "PLS_Common_LitmitClose"},
    {22, "PLS_Common_StopLossLose"},
    {23, "PLS_Common_TrialClose"},
    {24, "PLS_Common_StreammingClose"},
    {25, "PLS_Common_TimeSpecifiedMarketClose"},
    {26, "PLS_Common_TimeSpecifiedLimitClose"},
    {27, "PLS_Common_TimeSpecifiedStopLossClose"},
    {28, "PLS_Common_OCOClose"},
    {29, "PLS_Common_Litmit_Trigger_Close"},
    {30, "PLS_Common_StopLoss_Trigger_Close"},
    {31, "PLS_Common_Trial_Trigger_Close"},
};

// enableAvailableCommands leaves these two alone; orderShapeRightMouseDown decides them from the
// order clicked.
const Item kOrderItems[] = {{32, "OLS_RightClick_Item1"}, {33, "OLS_RightClick_Item2"}};

// menu 0 chart, 1 chart and settings, 2 position, 3 order.
struct Tip
{
    // Read by changeToolTip, where a number other than 0, 1 or 2 means the order menu.
    int menu;
    int tag;
    const char *key;
};
// Items without a row here, such as tags 3 to 6 and 29 to 31, are not touched by changeToolTip.
const Tip kTips[] = {
    {0, 0, "CMW_QUICK_TOOLTIP"},
    {0, 1, "CMW_BUY_TOOLTIP"},
    {0, 2, "CMW_SELL_TOOLTIP"},
    {0, 7, "MenuOrderSettingTooltip"},
    {1, 8, "CMW_CROSSLINE_TOOLTIP"},
    {1, 9, "CMW_TRENDLINE_TOOLTIP"},
    {1, 10, "CMW_CHART_SETTINGS_TOOLTIP"},
    {1, 11, "CMW_CHART_GENERAL_SETTING_TOOLTIP"},
    {1, 12, "CMW_PRICE_AXIS_SCALE_SETTINGS_TOOLTIP"},
    {1, 13, "CMW_DISPLAY_SETTINGS_TOOLTIP"},
    {1, 14, "CMW_COMMENT_ALERT_LIST_TOOLTIP"},
    {1, 15, "CMW_TEMPLATE_APPLY_TOOLTIP"},
    {1, 16, "CMW_TEMPLATE_SAVING_TOOLTIP"},
    {1, 17, "CMW_PRINT_TOOLTIP"},
    {1, 18, "CMW_CSV_TOOLTIP"},
    {2, 20, "PLS_Btn_CloseOrder_PopUp_Item1_MarketClose_ToolTip"},
    {2, 21, "PLS_Btn_CloseOrder_PopUp_Item2_LitmitClose_ToolTip"},
    {2, 22, "PLS_Btn_CloseOrder_PopUp_Item3_StopLossLose_ToolTip"},
    {2, 23, "PLS_Btn_CloseOrder_PopUp_Item4_TrialClose_ToolTip"},
    {2, 24, "PLS_Btn_CloseOrder_PopUp_Item5_StreammingClose_ToolTip"},
    {2, 25, "PLS_Btn_CloseOrder_PopUp_Item6_TimeSpecifiedMarketClose_ToolTip"},
    {2, 26, "PLS_Btn_CloseOrder_PopUp_Item7_TimeSpecifiedLimitClose_ToolTip"},
    {2, 27, "PLS_Btn_CloseOrder_PopUp_Item8_TimeSpecifiedStopLossClose_ToolTip"},
    {2, 28, "PLS_Btn_CloseOrder_PopUp_Item9_OCOClose_ToolTip"},
    {3, 32, "CMW_CHANGE_ORDER_TOOLTIP"},
    {3, 33, "CMW_CLOSE_ORDER_TOOLTIP"},
};

// Reads a flag sent as text by its first character after trimming: "Y", "true" and "10" are true,
// while "0", "01", "N", blank text and an absent value are false.
bool textBoolValue(const OptionalText &t)
{
    const QString s = t.value_or(QString()).trimmed();
    if (s.isEmpty())
        return false;
    const QChar c = s.at(0);
    return c == u'Y' || c == u'y' || c == u'T' || c == u't' || (c >= u'1' && c <= u'9');
}

} // namespace

using Tag = ChartViewContainer::MenuTag;

// The menus stay null until initMenuPopup has run. It must come before the first right click or
// cross-line command, which use the items found in the menus without a null check.
ChartContainerMenus::ChartContainerMenus(ChartViewContainer &container, std::shared_ptr<ChartLoadState> load)
    : QObject(&container),
      m_container(container),
      m_load(std::move(load))
{
}

void ChartContainerMenus::initMenuPopup()
{
    const QFont font = UiSettings::appFontWithSize(12);
    // Generic in its second parameter because the tables are arrays of different lengths.
    const auto build = [this, &font](QMenu *menu, const auto &items) {
        for (const Item &item : items) {
            if (!item.key) {
                menu->addSeparator();
                continue;
            }
            QAction *action = menu->addAction(localizedString(QString::fromLatin1(item.key)));
            // The tag is an item's identity from here on. menuItem, getGearMenu and
            // enableAvailableCommands read it back, so the position of an item in its menu carries
            // no meaning.
            action->setData(item.tag);
            action->setFont(font);
            connectItem(action, item.tag);
        }
    };
    QWidget *owner = &m_container;
    m_menuChartSettings = new QMenu(QStringLiteral("chartSettings"), owner);
    build(m_menuChartSettings, kSettingsItems);
    m_menuChart = new QMenu(QStringLiteral("chart"), owner);
    build(m_menuChart, kChartItems);
    // The same table gives separate actions in this menu, so a tick, an enabled state or a tooltip
    // has to be set in each menu that shows the item.
    build(m_menuChart, kSettingsItems);
    m_menuPosition = new QMenu(owner);
    build(m_menuPosition, kPositionItems);
    m_menuOrder = new QMenu(owner);
    build(m_menuOrder, kOrderItems);
    // Both menus were built with the settings table, so both items are found and can be used
    // without a check. The gear menu takes over the checkable state when it is copied.
    for (QMenu *menu : {m_menuChart, m_menuChartSettings}) {
        menuItem(menu, Tag::TagCrossline)->setCheckable(true);
        menuItem(menu, Tag::TagTrendline)->setCheckable(true);
        menu->setToolTipsVisible(true);
    }
    m_menuPosition->setToolTipsVisible(true);
    m_menuOrder->setToolTipsVisible(true);
    // Refreshed on opening, wherever the menu is opened from. The chart and position menus are
    // refreshed by their right-click handlers just before they pop up.
    connect(m_menuChartSettings, &QMenu::aboutToShow, this, &ChartContainerMenus::enableAvailableCommands);
}

void ChartContainerMenus::connectItem(QAction *action, int tag)
{
    connect(action, &QAction::triggered, this, [this, action, tag] {
        // A tick is the chart's to set (menuSelectedItem reads it, the chart
        // sets it in every menu): the flip of a checkable item is undone.
        if (action->isCheckable())
            action->setChecked(!action->isChecked());
        // Runs after the flip is undone, so menuSelectedItem sees the state from before the click:
        // a ticked cross line reads as on and is switched off. Setting the tick emits toggled but
        // not triggered, so this handler is not entered again.
        menuSelectedItem(tag);
    });
}

// A null menu gives null, which lets the callers loop over the gear menu before it exists.
// Separators are skipped because they carry no data: an empty variant converts to 0, which is the
// tag of the quick-order item.
QAction *ChartContainerMenus::menuItem(QMenu *menu, int tag)
{
    if (!menu)
        return nullptr;
    for (QAction *action : menu->actions())
        if (!action->isSeparator() && action->data().toInt() == tag)
            return action;
    return nullptr;
}

// Copies the settings menu's actions, so initMenuPopup must have run. Later calls return the same
// menu; its ticks and enabled states are then kept up by the functions that loop over the menus.
QMenu *ChartContainerMenus::getGearMenu()
{
    if (m_gearMenu)
        return m_gearMenu;
    m_gearMenu = new QMenu(&m_container);
    for (QAction *source : m_menuChartSettings->actions()) {
        if (source->isSeparator()) {
            m_gearMenu->addSeparator();
            continue;
        }
        const int tag = source->data().toInt();
        if (tag == Tag::TagGeneralSettings)
            continue;
        QAction *action = m_gearMenu->addAction(source->text());
        action->setData(tag);
        action->setFont(source->font());
        action->setCheckable(source->isCheckable());
        // Takes the tick as it stands now; updateMenuCrossline and setTrendlineTicked include this
        // menu from then on.
        action->setChecked(source->isChecked());
        connectItem(action, tag);
    }
    connect(m_gearMenu, &QMenu::aboutToShow, this, &ChartContainerMenus::enableAvailableCommands);
    // The caller gets a menu with correct enabled states at once, before it is first shown.
    enableAvailableCommands();
    return m_gearMenu;
}

bool ChartContainerMenus::isCommandAvailable(int tag) const
{
    ChartViewContainerDelegate *delegate = m_container.delegate();
    return !delegate || delegate->isCommandAvailable(tag);
}

// Works in two passes: the delegate's answer for each item first, then the alert and comment items
// narrowed by what the chart shows.
void ChartContainerMenus::enableAvailableCommands()
{
    for (QMenu *menu : {m_menuChart, m_menuChartSettings, m_gearMenu, m_menuPosition})
        if (menu)
            for (QAction *action : menu->actions())
                if (!action->isSeparator())
                    action->setEnabled(isCommandAvailable(action->data().toInt()));
    // An alert needs a bar interval (no ticks), a comment the bar right-clicked.
    if (m_menuChart) {
        const bool bars = m_container.ashi().has_value();
        QAction *alert = menuItem(m_menuChart, Tag::TagAlertAt);
        QAction *comment = menuItem(m_menuChart, Tag::TagComment);
        // Combined with the answer just written, so this can switch an item off but not on. With
        // ticks both items go off; with an interval but no bar clicked yet, the alert keeps the
        // delegate's answer and the comment goes off.
        alert->setEnabled(alert->isEnabled() && bars);
        comment->setEnabled(comment->isEnabled() && bars && m_dataRightClick.has_value());
    }
}

void ChartContainerMenus::menuSelectedItem(int tag)
{
    CVN_ASSERT(platform::isMainThread(), return );
    ChartViewContainerDelegate *delegate = m_container.delegate();
    // Tested before the delegate check because a settlement goes to the settlement family and
    // needs no delegate.
    if (tag >= Tag::TagMarketClose && tag <= Tag::TagTrialTriggerClose) {
        // Turns the tag into the settlement kind, counted from 1: tag 20 gives 1 and tag 31 gives
        // 12.
        showCloseOrderWithType(tag - 19, m_positionRightClicked);
        return;
    }
    // The cases below use the delegate without checking it and rely on this return. The cross line
    // is let through because the container can switch it by itself.
    if (!delegate && tag != Tag::TagCrossline)
        return;
    switch (tag) {
    case Tag::TagQuick:
        delegate->chartSelectMenuQuick();
        break;
    case Tag::TagBuy:
        delegate->chartSelectMenuBuy();
        break;
    case Tag::TagSell:
        delegate->chartSelectMenuSell();
        break;
    case Tag::TagBuyAt:
        // Passes the price as clicked, not the rounded one shown in the item's text, together with
        // the newest close of the loaded series.
        delegate->chartSelectMenuBuyAt(m_valueRightClick, m_load->newestClose());
        break;
    case Tag::TagSellAt:
        delegate->chartSelectMenuSellAt(m_valueRightClick, m_load->newestClose());
        break;
    case Tag::TagAlertAt:
        delegate->chartSelectMenuAlertAt(m_valueRightClick);
        break;
    case Tag::TagComment:
        // Empty until the chart has been right-clicked, which matters when the command comes from
        // elsewhere than the popped-up menu.
        if (m_dataRightClick)
            delegate->chartSelectMenuComment(m_dataRightClick->date);
        break;
    case Tag::TagOrderSettings:
        delegate->chartSelectMenuOrderSettings();
        break;
    case Tag::TagCrossline: {
        // The chart menu's tick stands for the current state, and its opposite is requested. The
        // tick is not changed here; ChartContainerSettings::setCrosslineEnabled updates it in the
        // menus at its end.
        const bool on = menuItem(m_menuChart, Tag::TagCrossline)->isChecked();
        if (delegate)
            delegate->chartSelectMenuCrossline(!on, true);
        else
            m_container.setCrosslineEnabled(!on, true);
        break;
    }
    case Tag::TagTrendline:
        // Unlike the cross line, the tick is changed here, before the delegate is told. The
        // updateMenuWhenTrendlineOpened and updateMenuWhenTrendlineClosed calls set it afterwards
        // to what really happened.
        setTrendlineTicked(!menuItem(m_menuChart, Tag::TagTrendline)->isChecked());
        delegate->chartSelectMenuTrendline();
        break;
    case Tag::TagChartSettings:
        delegate->chartSelectMenuChartSettings();
        break;
    case Tag::TagGeneralSettings:
        delegate->chartSelectMenuGeneralChartSettings();
        break;
    case Tag::TagPriceAxisScale:
        delegate->chartSelectMenuPriceAxisScaleSettings();
        break;
    case Tag::TagDisplaySettings:
        delegate->chartSelectMenuDisplaySettings();
        break;
    case Tag::TagCommentAlertList:
        delegate->chartSelectMenuCommentAlertList(-1);
        break;
    case Tag::TagTemplateApply:
        delegate->chartSelectMenuTemplateApply();
        break;
    case Tag::TagTemplateSaving:
        delegate->chartSelectMenuTemplateSaving(m_container.settings());
        break;
    case Tag::TagPrint:
        delegate->chartSelectMenuPrint();
        break;
    case Tag::TagCSV:
        delegate->chartSelectMenuCSV();
        break;
    case Tag::TagChangeOrder:
        if (m_orderRightClicked)
            delegate->chartOrderChanged(m_orderRightClicked, false);
        break;
    case Tag::TagCancelOrder:
        // An order without an id is passed on as an empty string.
        if (m_orderRightClicked)
            delegate->chartOrderDelete(m_orderRightClicked->orderId.value_or(QString()));
        break;
    default:
        break;
    }
}

// Without a position nothing is opened. The settlement family gets the container's top-level
// window, not the container itself.
void ChartContainerMenus::showCloseOrderWithType(int closeType, const std::shared_ptr<PositionSearchDtos> &position)
{
    if (position)
        settlementRequests().openCloseOrderWithType(closeType, position, m_container.window());
}

// Setting the tick does not trigger the item, so the command is not carried out a second time.
void ChartContainerMenus::updateMenuCrossline(bool on)
{
    for (QMenu *menu : {m_menuChart, m_menuChartSettings, m_gearMenu})
        if (QAction *item = menuItem(menu, Tag::TagCrossline))
            item->setChecked(on);
}

void ChartContainerMenus::setTrendlineTicked(bool on)
{
    for (QMenu *menu : {m_menuChart, m_menuChartSettings, m_gearMenu})
        if (QAction *item = menuItem(menu, Tag::TagTrendline))
            item->setChecked(on);
}

// Goes through the whole table on each call, so it serves both to show the tips and, with empty
// strings, to clear them when the setting is off.
void ChartContainerMenus::changeToolTip()
{
    const bool show = TooltipSetting::isShowTooltip();
    for (const Tip &tip : kTips) {
        QList<QMenu *> menus;
        switch (tip.menu) {
        case 0:
            menus = {m_menuChart};
            break;
        case 1:
            // The settings items exist in both menus as separate actions, so each gets its own
            // tip.
            menus = {m_menuChart, m_menuChartSettings};
            break;
        case 2:
            menus = {m_menuPosition};
            break;
        default:
            menus = {m_menuOrder};
            break;
        }
        for (QMenu *menu : menus)
            if (QAction *item = menuItem(menu, tip.tag))
                item->setToolTip(show ? localizedString(QString::fromLatin1(tip.key)) : QString());
    }
}

// ---- Right clicks ----------------------------------------------------------------------

void ChartContainerMenus::chartRightMouseDown(QMouseEvent *event, double value, const ChartSlot &bar)
{
    // The click is stored in members because popup returns at once: the choice arrives later
    // through triggered, and menuSelectedItem then reads the price and the bar from here.
    m_valueRightClick = value;
    m_dataRightClick = bar;
    const QString price = charttexts::fixed(value, m_container.containerSettings().decimalDigit());
    // Each text is built from its key again, not from the present text, so prices do not pile up
    // over several clicks. A price of 150.123 gives "150.123", a space and the item's own words.
    for (const auto &[tag, key] :
         {std::pair{int(Tag::TagBuyAt), "CMW_BUY_CURRENT_MENU"},
          std::pair{int(Tag::TagSellAt), "CMW_SELL_CURRENT_MENU"}, std::pair{int(Tag::TagAlertAt), "CMW_ALERT_MENU"}})
        menuItem(m_menuChart, tag)->setText(price + u' ' + localizedString(QString::fromLatin1(key)));
    // Must follow the storing of the bar, on which the comment item depends.
    enableAvailableCommands();
    // Without an event, or with pop-ups switched off, the click is still stored and the items are
    // still updated.
    if (m_menusPopUp && event)
        m_menuChart->popup(event->globalPosition().toPoint());
}

void ChartContainerMenus::positionShapeRightMouseDown(QMouseEvent *event,
                                                      const std::shared_ptr<PositionSearchDtos> &position)
{
    // Holding the shared pointer keeps the position alive until the next right click on a
    // position, however long the menu stays open.
    m_positionRightClicked = position;
    enableAvailableCommands();
    if (m_menusPopUp && event)
        m_menuPosition->popup(event->globalPosition().toPoint());
}

void ChartContainerMenus::orderShapeRightMouseDown(QMouseEvent *event, const std::shared_ptr<OrderSearchDtos> &order)
{
    m_orderRightClicked = order;
    // The null test comes first, so the order is not dereferenced when there is none. A change
    // needs the order's own flag, the price pane's consent and the container's; cancelling needs
    // the order's flag and an available command.
    menuItem(m_menuOrder, Tag::TagChangeOrder)
        ->setEnabled(order && textBoolValue(order->correctableFlag)
                     && m_container.chart()->canOrderChartIconChangeOrder(*order)
                     && m_container.canChangeOrder(*order));
    menuItem(m_menuOrder, Tag::TagCancelOrder)
        ->setEnabled(order && textBoolValue(order->cancelableFlag) && isCommandAvailable(Tag::TagCancelOrder));
    if (m_menusPopUp && event)
        m_menuOrder->popup(event->globalPosition().toPoint());
}
