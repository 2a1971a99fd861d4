// The menu bar: its table, how it is built, found, relabelled and validated,
// and the commands of the Setting and Display menus, the Information screen
// commands and the session commands. The screen entries are in
// MainMenuScreens.cpp, the state submenus and the window-management menu in
// MainMenuWindows.cpp.
#include "menu/MainMenuCtr.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include "BuildConfig.h"
#include "core/LocalizedText.h"
#include "core/SettingInfo.h"
#include "core/settings/MenuSetting.h"
#include "core/settings/OrderSettings.h"
#include "core/settings/QuitSetting.h"
#include "mainwindow/api/MainMenuDelegate.h"
#include "mainwindow/api/SettingsRequests.h"
#include "mainwindow/api/SettlementRequests.h"
#include "mainwindow/api/ScreenTypes.h"
#include "mainwindow/api/ShellRequests.h"
#include "mainwindow/api/TabScreen.h"
#include "menu/ExitConfirmDlg.h"
#include "menu/LogoutConfirmDlgCtrl.h"
#include "menu/MainMenuCtr_p.h"
#include "platform/Format.h"
#include "platform/MainThread.h"
#include "platform/NotificationCenter.h"
#include "session/VersionDisplayDlg.h"
#include "ui/dialogs/AlertDlgCtrl.h"
#include "ui/theme/ApplicationFont.h"
#include "ui/theme/ColorDataBases.h"
#include "ui/theme/WidgetColors.h"
#include "ui/dialogs/ConfirmDlgCtrl.h"
#include "ui/design/DesignSettingWinCtrl.h"
#include "ui/theme/ImageSellBuyManager.h"
#include "ui/kit/ModalWindow.h"
#include "ui/theme/ThemeUtils.h"
#include "ui/kit/TooltipSetting.h"
#include "platform/Assert.h"

using Row = MainMenuCtr::Row;
using Needs = MainMenuCtr::Row::Needs;

namespace {

// Firms are combined as bits in a row's firms mask, so the Firm values have to stay distinct
// single bits for carries() to tell them apart.
constexpr quint8 kFerrow = quint8(MainMenuCtr::Firm::Ferrow);
constexpr quint8 kZrm = quint8(MainMenuCtr::Firm::Zrm);
// Binary 111, so any firm whose value lies in the lowest three bits passes the test in carries().
// A firm with a higher bit would lose each row that uses this default, separators included.
constexpr quint8 kAll = 7;

// What the items of pages in the browser open.
constexpr const char *kWebPage = "web page";

// Separators take a firm mask as well, so that a group missing from one firm's menu does not leave
// two lines in a row. In the Information table, a firm that is neither Ferrow nor Zrm gets one
// line between the margin status item and the news item, because both firm-bound groups drop out
// together with their own separators.
Row separator(quint8 firms = kAll)
{
    Row r;
    r.kind = Row::Separator;
    r.firms = firms;
    return r;
}

// A null handler makes the triggered action fall back to the command registered under the tag.
// With Needs::Nothing and a null handler the item stays disabled, see isAvailable().
Row item(qint64 tag, const char *titleKey, const char *tooltipKey, MainMenuCtr::Handler handler)
{
    Row r;
    r.tag = tag;
    r.titleKey = titleKey;
    r.tooltipKey = tooltipKey;
    r.handler = handler;
    return r;
}

// An item whose command another area registers (setCommandHandler); what it
// opens is named in its tooltip while the command is missing.
Row later(qint64 tag, const char *titleKey, const char *tooltipKey, const char *opens, quint8 firms = kAll)
{
    Row r = item(tag, titleKey, tooltipKey, nullptr);
    r.needs = Needs::RegisteredCommand;
    r.opens = opens;
    r.firms = firms;
    return r;
}

// Takes the row by value and hands back the changed copy, so that the helpers can be nested inside
// the table's initialiser lists.
Row checked(Row r)
{
    r.checkable = true;
    return r;
}

Row withKey(Row r, const char *keyEquivalent)
{
    r.keyEquivalent = keyEquivalent;
    return r;
}

// A missing key gives an empty string. The text is looked up again at each call, which is what
// lets a relabelling pick up another language.
QString text(const char *key)
{
    return key ? localizedString(QString::fromLatin1(key)) : QString();
}

} // namespace

// The tables hold keys, not translated texts, and are shared by all firms: carries() filters the
// rows whenever a menu is built, searched or relabelled. They are built once, on first use, and
// must stay constant afterwards.
const QList<MainMenuCtr::MenuTable> &MainMenuCtr::menuTables()
{
    using M = MainMenuCommands;
    static const QList<MenuTable> tables = [] {
        QList<MenuTable> t;
        // Built ahead of the list because it has a handler and also a condition of its own: the
        // item works only while the settings side can open the order settings. The opens text is
        // what its tooltip names while it cannot.
        Row orderSetting = withKey(item(5110, "MenuOrderSetting", "MenuOrderSettingTooltip", &M::openOrderSettingScreen),
                                   "Ctrl+,");
        orderSetting.needs = Needs::OrderSettingsWindow;
        orderSetting.opens = "MainOrderSettingViewCtrl";
        // Like the order settings item, this one runs a fixed handler but depends on something
        // outside the menu, here that the shell has a window to close.
        Row quit = withKey(item(5120, "MenuClose", "MenuCloseTooltip", &M::closeApp), "Ctrl+Q");
        quit.needs = Needs::MainWindowClose;
        quit.opens = "ExitConfirmDlg";
        // The table is laid out by hand: an item a line, as the menu shows it.
        // clang-format off
        t.append({kMenuSetting, "MenuSetting",
                  {orderSetting,
                   item(5121, "MenuDesignSetting", "MenuDesignSetting_Tooltip", &M::openDesignSettingScreen),
                   item(5111, "MenuMyCurrencyPairSetting", "MenuMyCurrencyPairSettingTooltip",
                        &M::openMyCurrencyPairSettingScreen),
                   separator(),
                   withKey(item(5112, "MenuSaveAllSettingConfirm", "MenuSaveAllSettingConfirmTooltip",
                                &M::openSaveAllSettingConfirmScreen),
                           "Ctrl+S"),
                   later(5122, "MenuServerSavedSetting", "MenuServerSavedSettingTooltip", kWebPage),
                   separator(),
                   later(5113, "MenuTargetMailSetting", "MenuTargetMailSettingTooltip", "TargetMailSettingListWinCtrl"),
                   later(5114, "MenuSetNotificationMailAddress", "MenuSetNotificationMailAddressTooltip",
                         "ChangeMailCtrl"),
                   later(5115, "MenuChangePassword", "MenuChangePasswordTooltip", "PasswordChangeWinCtrl"),
                   later(5116, "MenuSoundSetting", "MenuSoundSettingTooltip", "SoundSettingDlg"),
                   separator(),
                   item(5117, "MenuInitializeAllSetting", "MenuInitializeAllSettingTooltip",
                        &M::openInitializeAllSettingScreen),
                   item(5118, "MenuLogoutConfirm", "MenuLogoutConfirmTooltip", &M::openLogoutConfirmScreen),
                   separator(),
                   item(5119, "MenuVersion", "MenuVersionTooltip", &M::openVersionScreen),
                   later(5123, "PrivacyPolicy", "PrivacyPolicyTooltip", kWebPage),
                   separator(),
                   quit}});

        Row fontSizes;
        fontSizes.kind = Row::FontSizes;
        fontSizes.tag = 5220;
        fontSizes.titleKey = "MenuSetFontSize";
        // The null handler does not disable this entry, since isAvailable() asks for a handler
        // only from rows of kind Item. The entry opens a submenu instead of running a command.
        Row allWindows = item(kAllWindowsTag, "MenuChangeScreenState", "MenuChangeScreenStateTooltip", nullptr);
        allWindows.kind = Row::AllWindowsState;
        // The tags of the checkable switches must match the cases in validateMenuItem(), which
        // sets their marks from the saved setting. They don't follow the order on screen: 5227
        // stands second among the switches.
        t.append({kMenuDisplay, "MenuDisplay",
                  {fontSizes,
                   checked(item(5221, "MenuTooltipSetting", "MenuTooltipSettingTooltip", &M::changeTooltipSetting)),
                   checked(item(5227, "MenuShowMarginStatusBar", "MenuShowMarginStatusBarTooltip",
                                &M::showMarginStatusBar)),
                   checked(item(5222, "MenuShowToolbar", "MenuShowToolbarTooltip", &M::showToolbar)),
                   checked(item(5223, "MenuShowNewsMarquee", "MenuShowNewsMarqueeTooltip", &M::showNewsMarquee)),
                   separator(),
                   item(5224, "MenuArrangeChildViews", "MenuArrangeChildViewsTooltip", &M::arrangeChildViews),
                   item(5228, "MenuArrangeChildViewsHorizontal", "MenuArrangeChildViewsHorizontalTooltip",
                        &M::arrangeChildViewsHorizontal),
                   allWindows,
                   checked(item(5225, "MenuEnableMagnet", "MenuEnableMagnetTooltip", &M::enableMagnet)),
                   checked(item(5226, "MenuZoomWithFrame", "MenuZoomWithFrameTooltip", &M::clickZoomMenu))}});

        // Carries no command: shown, disabled, with the title and tooltip it
        // is built with.
        Row analysis = item(5346, "MenuAnalysisZRM", "MenuAnalysisZRMTooltip", nullptr);
        analysis.firms = kZrm;
        // Makes relabelMenu() pass the item by, and makes applyItemTexts() keep its tooltip even
        // when tooltips are switched off.
        analysis.fixedLabel = true;
        t.append({kMenuInformation, "MenuInformation",
                  {checked(item(5330, "MenuRatePanel", "MenuRatePanelTooltip", &M::openRatePanelScreen)),
                   checked(item(5331, "MenuRateList", "MenuRateListTooltip", &M::openRateListScreen)),
                   separator(),
                   checked(item(5332, "MenuOrderList", "MenuOrderListTooltip", &M::openOrderListScreen)),
                   checked(item(5333, "MenuPositionList", "MenuPositionListTooltip", &M::openPositionListScreen)),
                   checked(item(5334, "MenuTotalizePosition", "MenuTotalizePositionTooltip",
                                &M::openTotalizePositionScreen)),
                   checked(item(5335, "MenuMarginStatusReference", "MenuMarginStatusReferenceTooltip",
                                &M::openMarginStatusReferenceScreen)),
                   separator(),
                   analysis,
                   separator(kZrm),
                   later(5344, "MenuAggregatedTransactionData", "MenuAggregatedTransactionDataTooltip", kWebPage,
                         kFerrow),
                   separator(kFerrow),
                   checked(item(5336, "MenuNews", "MenuNewsTooltip", &M::openNewsScreen)),
                   later(5337, "MenuVellmarMarketNavigation", "MenuVellmarMarketNavigationTooltip", kWebPage),
                   later(5345, "MenuGlobalMarketNavigation", "MenuGlobalMarketNavigationTooltip", kWebPage, kFerrow),
                   checked(item(5338, "MenuOperationCalendar", "MenuOperationCalendarTooltip",
                                &M::openOperationCalendarScreen)),
                   checked(item(5339, "MenuTradeConditionList", "MenuTradeConditionListTooltip",
                                &M::openTradeConditionListScreen)),
                   separator(),
                   later(5342, "MenuRegistrationInformation", "MenuRegistrationInformationTooltip", kWebPage),
                   later(5343, "MenuMyNumberRegistration", "MenuMyNumberRegistrationTooltip", kWebPage)}});

        // These three tags are also keys of the map in setMainWindowCommandAvailable(), which
        // supplies their commands. A tag changed here has to change there too, or the item stays
        // disabled.
        t.append({kMenuQuickOrder, "MW_historySearchBtn",
                  {later(6123, "MW_quickOrderLargeBtn", "MW_quickOrderLargeBtnTooltip", "QuickOrderLargeWinCtrl"),
                   later(6121, "MW_quickOrderMediumBtn", "MW_quickOrderMediumBtnTooltip", "QuickOrderWinCtrl"),
                   later(6122, "MW_quickOrderHorizontalBtn", "MW_quickOrderHorizontalBtnTooltip",
                         "QuickOrderHorizontalWinCtrl")}});

        t.append({kMenuPackageOrder, "MW_packageOrderNewMenuTitle",
                  {later(711, "NW_packageOrderMenuItemTitle", "NW_packageOrdermenuItemTooltip", "PackageOrderWinCtrl"),
                   separator(),
                   later(712, "NW_repeatTimeDesignated", "NW_repeatTimeDesignatedItemTooltip",
                         "RepeatDesignatedOrderWinCtrl")}});

        // Tags 5451, 5454 and 5450 each stand in two rows, one for Ferrow and one for Zrm, with
        // different titles. A menu takes at most one of each pair, so the tag stays unique within
        // the built menu and one registered command serves either title.
        t.append({kMenuChart, "MenuChart",
                  {withKey(item(5440, "MenuAddChartNormal", "MenuAddChartNormalTooltip", &M::addChartNormal), "Ctrl+N"),
                   later(5441, "MenuAddChartWithTemplate", "MenuAddChartWithTemplateTooltip", "AddNewChartCtrl"),
                   later(5442, "MenuManageTemplates", "MenuManageTemplatesTooltip", "TemplateManagementCtrl"),
                   later(5451, "MenuTovraChartPlus", "MenuTovraChartPlusTooltip", kWebPage, kFerrow),
                   later(5451, "MenuQuadrelChartPlus", "MenuQuadrelChartPlusTooltip", kWebPage, kZrm),
                   later(5454, "MenuTovraChartBasic", "MenuTovraChartBasicTooltip", kWebPage, kFerrow),
                   later(5454, "MenuQuadrelChartBasic", "MenuQuadrelChartBasicTooltip", kWebPage, kZrm),
                   later(5450, "MenuPredictiveChartTovraFX", "MenuPredictiveChartTovraFXTooltip", kWebPage, kFerrow),
                   later(5450, "MenuPredictiveChartZRM", "MenuPredictiveChartZRMTooltip", kWebPage, kZrm),
                   separator()}});

        t.append({kMenuReceiptTransfer, "MenuReceiptTransfer",
                  {later(5550, "MenuReceiptRequestInput", "MenuReceiptRequestInputTooltip", kWebPage),
                   later(5551, "MenuRealtimeTransferRequestInput", "MenuRealtimeTransferRequestInputTooltip",
                         "RealTimePaymentInputDlg"),
                   later(5552, "MenuTransferRequest", "MenuTransferRequestTooltip", "PaymentDlgCtrl")}});

        t.append({kMenuOptionTrade, "MenuOptionTrade",
                  {later(5660, "MenuLogin", "MenuLoginTooltip", kWebPage),
                   later(5661, "MenuAccountTransfer", "MenuAccountTransferTooltip", kWebPage)}});

        Row spacer;
        spacer.kind = Row::Spacer;
        t.append({kMenuSearchReport, "MenuSearchReport",
                  {later(5770, "MenuHistorySearch", "MenuHistorySearchTooltip", "HistorySearchConditionInputDlgCtrl"),
                   item(5778, "MenuHistoryDealingAuto", "MenuHistoryDealingAutoTooltip",
                        &M::openHistoryDealingAutoScreen),
                   later(5771, "MenuReport", "MenuReportTooltip", "TradeReportDlgCtrl"), separator(), spacer}});

        t.append({kMenuSupportService, "MenuSuportService",
                  {later(5880, "MenuServiceInfo", "MenuServiceInfoTooltip", kWebPage),
                   later(5883, "MenuLossCutCalculationTool", "MenuLossCutCalculationToolTip", kWebPage),
                   later(5881, "MenuHomepage", "MenuHomepageTooltip", kWebPage),
                   later(5882, "MenuHelp", "MenuHelpTooltip", kWebPage)}});

        t.append({kMenuOperationManual, "MenuOptManual",
                  {withKey(later(5990, "MenuOperationManual", "MenuOperationManualTooltip", kWebPage), "F1")}});
        t.append({kMenuQA, "MenuQuestionAnswer", {later(6110, "MenuQnA", "MenuQnATooltip", kWebPage)}});
        // No rows of its own: the menu is built empty, and relabelMenu() refreshes what it holds
        // by walking its actions instead of the table.
        t.append({kMenuWindowManagement, "MenuWindowManagement", {}});
        // clang-format on
        return t;
    }();
    return tables;
}

// The tag is 52200 plus the font size index, so the order and the numbers are fixed: index 3 is
// 52203, the XLagre row. updateSetting(), rowOf() and validateMenuItem() rely on the range 52200
// to 52204, so a sixth size would need all three widened.
const QList<MainMenuCtr::Row> &MainMenuCtr::fontSizeRows()
{
    using M = MainMenuCommands;
    static const QList<Row> rows{
        checked(item(52200, "MenuSetSmallFont", "MenuSetSmallFontTooltip", &M::setSmallFont)),
        checked(item(52201, "MenuSetMediumFont", "MenuSetMediumFontTooltip", &M::setMediumFont)),
        checked(item(52202, "MenuSetLagreFont", "MenuSetLagreFontTooltip", &M::setLagreFont)),
        checked(item(52203, "MenuSetXLagreFont", "MenuSetXLagreFontTooltip", &M::setXLagreFont)),
        checked(item(52204, "MenuSetXXLagreFont", "MenuSetXXLagreFontTooltip", &M::setXXLagreFont)),
    };
    return rows;
}

// The second broker's switch is asked first and wins if both are set. With neither set the build
// counts as Ferrow.
MainMenuCtr::Firm MainMenuCtr::buildFirm()
{
    if (BuildConfig::isSecondBrokerBuild)
        return Firm::Zrm;
    if (BuildConfig::isThirdBrokerBuild)
        return Firm::Pellory;
    return Firm::Ferrow;
}

// ---------------------------------------------------------------------------
// Building

std::unique_ptr<MainMenuCtr> MainMenuCtr::initMenu(QMenuBar *menuBar, Firm firm)
{
    // Without a bar there is nothing to build on, so the caller gets a null pointer and has to
    // check for it. Otherwise the caller owns the menu object, while the QMenu objects belong to
    // the bar.
    if (!menuBar)
        return nullptr;
    std::unique_ptr<MainMenuCtr> menu(new MainMenuCtr(menuBar, firm));
    return menu;
}

MainMenuCtr::MainMenuCtr(QMenuBar *menuBar, Firm firm)
    : m_menuBar(menuBar)
    , m_firm(firm)
{
    screenEntries().initChartAndHistoryMenuSlot();
    m_menuBar->setFont(ApplicationFont::shared().appFontWithSize(12));
    // The titles in the theme's label colour: the bar lies on the main
    // window's themed background (its menus, windows of their own, keep the
    // style's colours).
    setTextColour(m_menuBar, ColorDataBases::colorString());
    // Has to run before the tables are built: it hides the actions the bar holds at that moment,
    // and run later it would hide the new menus as well.
    hidenLoginMenu();
    for (const MenuTable &table : menuTables())
        buildMenu(table);

    // The windows read the tooltip switch here (the list font size through
    // the main window, which asks the menu).
    TooltipSetting::setSource([this] { return showsTooltips(); });
    // The saved menu settings hold the Chart and Search/Report menus' tags.
    MenuSetting::setWindowMenuTagSource([this]() -> std::optional<MenuSetting::WindowMenuTags> {
        MenuSetting::WindowMenuTags tags;
        // The tags are read on the GUI thread, where the menu lives, even if the settings are
        // saved from another one. The local may be captured by reference only because the call
        // waits for the lambda to finish.
        platform::runOnMainAndWait([this, &tags] {
            tags.chartTags = screenEntries().getArrayChartTag();
            tags.historyTags = screenEntries().getArrayHistoryTag();
        });
        return tags;
    });
}

// Both sources hold lambdas that capture this menu. They are replaced by empty ones here, since a
// later read of the tooltip switch or the saved tags would otherwise call into a destroyed object.
MainMenuCtr::~MainMenuCtr()
{
    MenuSetting::setWindowMenuTagSource({});
    TooltipSetting::setSource({});
}

// Hides the actions without removing them, so they remain in the bar and still turn up in
// menuBar->actions(). menuItemWithTag() therefore has to be able to tell them from the table's
// menus.
void MainMenuCtr::hidenLoginMenu()
{
    for (QAction *action : m_menuBar->actions())
        action->setVisible(false);
}

// True when the row's mask contains this menu's firm. A row with mask 0 would appear for no firm.
bool MainMenuCtr::carries(const Row &row) const
{
    return row.firms & quint8(m_firm);
}

// Qt reads a single ampersand in a title as the mark of a mnemonic and swallows it. Doubling it
// shows it as written: "A&B" becomes "A&&B" and is drawn as "A&B".
QString MainMenuCtr::menuTitleText(const QString &text)
{
    QString escaped = text;
    return escaped.replace(u'&', QStringLiteral("&&"));
}

// Expects plain text and does the escaping itself. A title that has been through menuTitleText()
// already would show its ampersands twice.
void MainMenuCtr::setItemTitle(QAction *item, const QString &title)
{
    ApplicationFont::setTitleWithAppFont(item, menuTitleText(title));
}

// Builds one top-level menu from its table, leaving out the rows of other firms. The tag goes into
// the action's data, where menuItemWithTag() looks for it. Check marks are not set here:
// validateMenu() computes them each time the menu is about to open.
void MainMenuCtr::buildMenu(const MenuTable &table)
{
    auto *menu = new QMenu(m_menuBar);
    menu->setToolTipsVisible(true);
    QAction *top = menu->menuAction();
    top->setData(qint64(table.tag));
    // The title key names the item (the tests and the log read it).
    top->setObjectName(QString::fromLatin1(table.titleKey));
    setItemTitle(top, text(table.titleKey));
    for (const Row &row : table.rows)
        if (carries(row))
            buildItem(menu, row);
    connect(menu, &QMenu::aboutToShow, this, [this, menu] { validateMenu(menu); });
    m_menuBar->addAction(top);
}

// Adds the row to the menu and returns its action. Each kind stores a tag in the action's data, 0
// for separators and the spacer, because the searches and the validation go by that tag alone.
QAction *MainMenuCtr::buildItem(QMenu *menu, const Row &row)
{
    switch (row.kind) {
    case Row::Separator: {
        QAction *line = menu->addSeparator();
        line->setData(qint64(0));
        return line;
    }
    case Row::Spacer: {
        // No title and no command: the history entries follow it.
        QAction *spacer = menu->addAction(QString());
        // Tag 0 stands for no item. The spacer is not a separator, though, so firstItemWithTag()
        // asked for 0 can return it.
        spacer->setData(qint64(0));
        spacer->setEnabled(false);
        spacer->setVisible(false);
        return spacer;
    }
    case Row::FontSizes: {
        auto *sizes = new QMenu(menu);
        sizes->setTitle(menuTitleText(text(row.titleKey)));
        sizes->setToolTipsVisible(true);
        // The submenu starts at the point size of font index 1. relabelMenu() later reads the size
        // back from the submenu's font, so whatever size is set on it survives a relabelling.
        sizes->setFont(ApplicationFont::shared().appFontWithSize(fontPointSizeForIndex(1)));
        // Recurses one level: the size rows are plain items, so they take the path at the end of
        // this method and get their own handlers and check marks.
        for (const Row &size : fontSizeRows())
            buildItem(sizes, size);
        // The submenu needs its own connection, since validating the Display menu looks at its
        // direct actions only and not at the sizes below.
        connect(sizes, &QMenu::aboutToShow, this, [this, sizes] { validateMenu(sizes); });
        QAction *holder = sizes->menuAction();
        holder->setData(row.tag);
        holder->setObjectName(QString::fromLatin1(row.titleKey));
        setItemTitle(holder, text(row.titleKey));
        menu->addAction(holder);
        return holder;
    }
    case Row::AllWindowsState: {
        QAction *holder = windowEntries().newEntry(menu, text(row.titleKey), row.tag);
        holder->setObjectName(QString::fromLatin1(row.titleKey));
        menu->addAction(holder);
        // Sets the texts once more together with the enabled state and the tooltip, which
        // newEntry() is not given.
        applyItemTexts(holder, row);
        windowEntries().attachStateSubmenu(holder, true);
        return holder;
    }
    case Row::Item:
        break;
    }
    QAction *action = menu->addAction(QString());
    action->setData(row.tag);
    action->setObjectName(QString::fromLatin1(row.titleKey));
    // Qt flips the mark of a checkable action by itself on a click, before the command runs. The
    // mark is put right by validateMenuItem() the next time the menu opens, so it is never the
    // place to read a setting from.
    action->setCheckable(row.checkable);
    if (row.keyEquivalent) {
        action->setShortcut(QKeySequence(QString::fromLatin1(row.keyEquivalent)));
        action->setShortcutContext(Qt::WindowShortcut);
    }
    const qint64 tag = row.tag;
    const Handler handler = row.handler;
    // The fixed handler wins over a registered command. The command is looked up by tag at the
    // click, not at building, so registering or replacing one needs no new connection. It is also
    // copied out first, so a command may unregister itself while it runs. With neither present,
    // nothing happens.
    connect(action, &QAction::triggered, this, [this, tag, handler] {
        if (handler)
            (m_dispatch.*handler)();
        else if (const auto command = m_commands.value(tag))
            command();
    });
    applyItemTexts(action, row);
    return action;
}

// Answers for the moment of the call. Nothing here watches the conditions, so when one changes,
// the item keeps its old state until applyItemTexts() runs again, for instance through
// refreshCommandStates().
bool MainMenuCtr::isAvailable(const Row &row) const
{
    switch (row.needs) {
    case Needs::Nothing:
        // Submenu holders and other special kinds have no handler and still count as available.
        // Only a plain item without a handler is switched off.
        return row.handler != nullptr || row.kind != Row::Item;
    case Needs::RegisteredCommand:
        return m_commands.contains(row.tag);
    case Needs::OrderSettingsWindow:
        return settingsRequests().canOpenOrderSettings();
    case Needs::MainWindowClose:
        // Quitting goes through the main window, so the item is disabled as long as the shell has
        // none.
        return shellRequests().window() != nullptr;
    }
    return false;
}

// Tooltips are on until a setting arrives that switches them off, which covers the time before the
// first updateSetting().
bool MainMenuCtr::showsTooltips() const
{
    return !m_menuSetting || m_menuSetting->isShowTooltip;
}

// Sets title, enabled state and tooltip together, since the tooltip depends on the availability.
// The cases are tried in order: tooltips switched off gives an empty one, an unavailable row with
// an opens text names what is missing, and the rest get their own tooltip. A disabled row without
// an opens text thus keeps its normal tooltip.
void MainMenuCtr::applyItemTexts(QAction *item, const Row &row)
{
    setItemTitle(item, text(row.titleKey));
    const bool available = isAvailable(row);
    item->setEnabled(available);
    if (!showsTooltips() && !row.fixedLabel)
        item->setToolTip(QString());
    else if (!available && row.opens)
        item->setToolTip(platform::format(text("MenuNotAvailableTooltip"), QString::fromLatin1(row.opens)));
    else
        item->setToolTip(text(row.tooltipKey));
}

// ---------------------------------------------------------------------------
// Finding

qint64 MainMenuCtr::tagOf(const QAction *item)
{
    // A null action, or one whose data was never set, gives 0, the same value separators carry.
    return item ? item->data().toLongLong() : 0;
}

QAction *MainMenuCtr::menuItemWithTag(qint64 menuTag) const
{
    QAction *found = nullptr;
    if (!m_menuBar)
        return nullptr;
    // Actions without data are skipped explicitly: their tag would read as 0 and could match a
    // search for 0. If two menus shared a tag, the last one would be returned, unlike in
    // firstItemWithTag().
    for (QAction *top : m_menuBar->actions())
        if (top->menu() && top->data().isValid() && tagOf(top) == menuTag)
            found = top;
    return found;
}

QMenu *MainMenuCtr::menuWithTag(qint64 menuTag) const
{
    QAction *top = menuItemWithTag(menuTag);
    return top ? top->menu() : nullptr;
}

QAction *MainMenuCtr::itemWithTag(qint64 menuTag, qint64 itemTag) const
{
    if (QMenu *menu = menuWithTag(menuTag))
        return firstItemWithTag(menu, itemTag);
    return nullptr;
}

// Looks at the menu's direct actions only, so a font size such as 52201 is not found from the
// Display menu, only from its submenu. With duplicate tags the first action wins.
QAction *MainMenuCtr::firstItemWithTag(const QMenu *menu, qint64 tag)
{
    if (!menu)
        return nullptr;
    for (QAction *action : menu->actions())
        if (!action->isSeparator() && tagOf(action) == tag)
            return action;
    return nullptr;
}

// Finds the table row behind a tag, for this menu's firm. The carries() test matters for tags with
// a row per firm: 5451 gives the Quadrel row for Zrm and the Tovra row for Ferrow. Returns null
// for an unknown menu or item. The pointer stays valid, as it leads into the static tables.
const Row *MainMenuCtr::rowOf(qint64 menuTag, qint64 itemTag) const
{
    for (const MenuTable &table : menuTables()) {
        if (table.tag != menuTag)
            continue;
        for (const Row &row : table.rows) {
            // The sizes are not rows of the Display table itself, so they are looked up through
            // the row that holds them: 52202 gives the third entry of fontSizeRows().
            if (row.kind == Row::FontSizes && itemTag >= 52200 && itemTag <= 52204)
                for (const Row &size : fontSizeRows())
                    if (size.tag == itemTag)
                        return &size;
            if (row.tag == itemTag && row.kind != Row::Separator && carries(row))
                return &row;
        }
    }
    return nullptr;
}

// ---------------------------------------------------------------------------
// Commands registered by other areas

void MainMenuCtr::setCommandHandler(qint64 tag, std::function<void()> handler)
{
    // An empty function removes the entry instead of being stored. isAvailable() only asks whether
    // the tag is present, so a stored empty function would leave the item enabled with nothing to
    // run.
    if (handler)
        m_commands.insert(tag, std::move(handler));
    else
        m_commands.remove(tag);
    // The enabled state and the tooltip depend on what is registered, so both are recomputed at
    // once.
    refreshCommandStates();
}

// Switches one of the main window's own commands on or off. Returns false, with nothing changed,
// for a tag that is not in the map, so the caller can tell that the command has to be registered
// another way.
bool MainMenuCtr::setMainWindowCommandAvailable(qint64 tag, bool available)
{
    static const QHash<qint64, void (MainMenuDelegate::*)()> commands{
        {6123, &MainMenuDelegate::openQuickOrderLarge},
        {6121, &MainMenuDelegate::openQuickOrder},
        {6122, &MainMenuDelegate::openQuickOrderHorizontal},
        {711, &MainMenuDelegate::openPackageOrderScreen},
        {712, &MainMenuDelegate::openRepeatTimeDesignatedScreen},
        {5441, &MainMenuDelegate::addChartWithTemplate},
        {5442, &MainMenuDelegate::manageTemplates},
        {5770, &MainMenuDelegate::openHistorySearchScreen},
    };
    const auto open = commands.constFind(tag);
    if (open == commands.constEnd())
        return false;
    if (!available) {
        setCommandHandler(tag, {});
        return true;
    }
    // Passes 0 as the item tag, so openScreen() marks no Information item as showing. The member
    // pointer is captured by value, as the iterator is gone by the time the command runs.
    setCommandHandler(tag, [this, command = open.value()] { m_dispatch.openScreen(0, command); });
    return true;
}

bool MainMenuCtr::hasCommandHandler(qint64 tag) const
{
    return m_commands.contains(tag);
}

// Goes over the plain items of this firm in all tables. Rows whose action is not in the menu are
// passed over, so this can run while the bar is still incomplete.
void MainMenuCtr::refreshCommandStates()
{
    for (const MenuTable &table : menuTables())
        for (const Row &row : table.rows)
            if (row.kind == Row::Item && carries(row))
                if (QAction *action = itemWithTag(table.tag, row.tag))
                    applyItemTexts(action, row);
}

// Takes over a new setting, or drops the present one when given null. It does not touch the
// actions themselves: check marks follow at the next opening, while titles and tooltips wait for a
// relabelling.
void MainMenuCtr::updateSetting(const std::shared_ptr<MenuSetting> &setting)
{
    // Works on a copy, so the menu's own changes to its setting do not reach the caller's object,
    // and later changes to that object do not reach the menu.
    m_menuSetting = setting ? setting->copyValues() : nullptr;
    // Size 2 gives 52202. The cast to unsigned lets one comparison reject both ends: -1 turns into
    // 4294967295 and fails like 5 does. A rejected size leaves the previous font mark in place.
    if (m_menuSetting && quint32(m_menuSetting->fontSize) <= 4)
        m_currentFont = 52200 + quint32(m_menuSetting->fontSize);
    // Every call forgets which screens are showing, even if only a display switch changed. They
    // have to be marked again afterwards through markShowing().
    clearShowingFlags();
}

void MainMenuCtr::clearShowingFlags()
{
    m_isShowingPackageOrder = false;
    m_isShowingTradeConditionList = false;
    m_isShowingRatePanel = false;
    m_isShowingRateList = false;
    m_isShowingOrderList = false;
    m_isShowingPositionList = false;
    m_isShowingTotalizePosition = false;
    m_isShowingMarginStatus = false;
    m_isShowingNews = false;
    m_isShowingOperationCalendar = false;
}

// Returns false for a tag without a flag, in which case nothing is recorded. Flags are only raised
// here; they are lowered together in clearShowingFlags().
bool MainMenuCtr::markShowing(qint64 itemTag)
{
    bool MainMenuCtr::*flag = showingFlagOf(itemTag);
    if (flag)
        this->*flag = true;
    return flag != nullptr;
}

bool MainMenuCtr::isShowing(qint64 itemTag) const
{
    bool MainMenuCtr::*flag = showingFlagOf(itemTag);
    return flag && this->*flag;
}

// The one place that ties an Information item to its flag; marking, asking and validating all go
// through it. A new item needs a case here and a line in clearShowingFlags(), or its mark would
// outlive a change of setting.
bool MainMenuCtr::*MainMenuCtr::showingFlagOf(qint64 itemTag)
{
    switch (itemTag) {
    case 5330:
        return &MainMenuCtr::m_isShowingRatePanel;
    case 5331:
        return &MainMenuCtr::m_isShowingRateList;
    case 5332:
        return &MainMenuCtr::m_isShowingOrderList;
    case 5333:
        return &MainMenuCtr::m_isShowingPositionList;
    case 5334:
        return &MainMenuCtr::m_isShowingTotalizePosition;
    case 5335:
        return &MainMenuCtr::m_isShowingMarginStatus;
    case 5336:
        return &MainMenuCtr::m_isShowingNews;
    case 5338:
        return &MainMenuCtr::m_isShowingOperationCalendar;
    case 5339:
        return &MainMenuCtr::m_isShowingTradeConditionList;
    default: return nullptr;
    }
}

// ---------------------------------------------------------------------------
// Titles, tooltips and check marks

void MainMenuCtr::refreshLabelMenuItem()
{
    if (!platform::isMainThread()) {
        // Menu work belongs to the GUI thread, whoever asks.
        platform::runOnMain(this, [this] { refreshLabelMenuItem(); });
        return;
    }
    for (const MenuTable &table : menuTables())
        if (QAction *top = menuItemWithTag(table.tag))
            relabelMenu(top, table);
    // Sent once per refresh, after the last menu is done, so listeners already find the new
    // titles.
    emit labelsRefreshed();
}

// Refreshes the texts of the existing actions and creates none. Rows with no matching action are
// skipped, as are fixed labels and rows that show no text.
void MainMenuCtr::relabelMenu(QAction *menuItem, const MenuTable &table)
{
    setItemTitle(menuItem, text(table.titleKey));
    QMenu *menu = menuItem->menu();
    if (!menu)
        return;
    for (const Row &row : table.rows) {
        if (!carries(row) || row.fixedLabel || row.kind == Row::Separator || row.kind == Row::Spacer)
            continue;
        QAction *action = firstItemWithTag(menu, row.tag);
        if (!action)
            continue;
        // Handled apart from the other rows because the sizes sit one level deeper: the holder
        // gets its title, then the submenu and each size are renewed in turn.
        if (row.kind == Row::FontSizes) {
            setItemTitle(action, text(row.titleKey));
            if (QMenu *sizes = action->menu()) {
                // Takes the application font afresh but keeps the point size the submenu has now.
                sizes->setFont(ApplicationFont::shared().appFontWithSize(sizes->font().pointSizeF()));
                sizes->setTitle(menuTitleText(text(row.titleKey)));
                for (const Row &size : fontSizeRows())
                    if (QAction *sizeItem = firstItemWithTag(sizes, size.tag))
                        applyItemTexts(sizeItem, size);
            }
            continue;
        }
        applyItemTexts(action, row);
    }
    if (table.tag == kMenuWindowManagement) {
        // Its entries of Information screens take their items' tooltips.
        for (QAction *entry : menu->actions()) {
            // The row is found through the entry's tag, and entries that belong to no known screen
            // type give null and keep their tooltip.
            const Row *information = informationRowOf(tagOf(entry));
            if (information && information->tag != 0)
                entry->setToolTip(showsTooltips() ? text(information->tooltipKey) : QString());
        }
    }
    windowEntries().tooltipSettingChangedMenu(menuItem);
}

// Brings one item's mark or title up to date from the menu's state, chosen by tag. The return
// value is always true and says nothing about whether the item is enabled; that is decided in
// applyItemTexts().
bool MainMenuCtr::validateMenuItem(QAction *item)
{
    if (!item)
        return true;
    const qint64 tag = tagOf(item);
    if (tag == 711) {
        item->setChecked(m_isShowingPackageOrder);
    } else if (tag == 712) {
        item->setChecked(false);
    } else if (tag >= 5221 && tag <= 5227 && m_menuSetting && item->isCheckable()) {
        // The range test above also lets in 5224, the arrange command, but it is not checkable and
        // so does not get here. The order settings and other items lie outside the range. Without
        // a setting the marks are left as they are.
        switch (tag) {
        case 5221: item->setChecked(m_menuSetting->isShowTooltip); break;
        case 5222: item->setChecked(m_menuSetting->isShowToolbar); break;
        case 5223: item->setChecked(m_menuSetting->isShowNewsMarquee); break;
        case 5225: item->setChecked(m_menuSetting->isMagnetEnabled); break;
        case 5226: item->setChecked(m_menuSetting->isZooming); break;
        // The setting stores the opposite of what the item says, so it is inverted:
        // isHideMarginStatusBar false means a checked item.
        case 5227: item->setChecked(!m_menuSetting->isHideMarginStatusBar); break;
        default: break;
        }
    } else if (showingFlagOf(tag)) {
        item->setChecked(isShowing(tag));
    } else if (MainMenuScreenEntries::isChartSlot(tag) || MainMenuScreenEntries::isHistorySlot(tag)) {
        // Chart and history entries carry the title of an open screen, which may have changed
        // since the menu was last shown.
        updateMenuSubScreenTitle(item, tag);
    } else if (tag >= 52200 && tag <= 52204) {
        item->setChecked(quint64(tag) == m_currentFont);
    }
    // Has to come last. Entries of the window-management menu can carry the same tags as
    // Information items, so the branches above may have checked them, and this takes the mark off
    // again.
    if (windowEntries().isInWindowManagementMenu(item))
        item->setChecked(false);
    return true;
}

// Runs just before a menu opens. That is why code changing a setting or a flag need not update the
// actions itself.
void MainMenuCtr::validateMenu(QMenu *menu)
{
    for (QAction *action : menu->actions())
        if (!action->isSeparator())
            validateMenuItem(action);
}

// Copies the title of the screen that owns this menu tag. Without a current tab the old title
// stays.
void MainMenuCtr::updateMenuSubScreenTitle(QAction *item, qint64 tag)
{
    ScreenTab *tab = screenEntries().tabContent();
    if (!item || !tab)
        return;
    const QList<TabScreenPtr> entries = tab->tabScreensInMenu();
    for (const TabScreenPtr &entry : entries) {
        // Entries with a negative screen type are ignored even if their tag matches, and the
        // search goes on past them.
        if (entry && entry->menuTag() == tag && entry->tabScreenType() >= 0) {
            // An empty title is not copied, so the item never turns blank. The search still ends
            // at this entry.
            if (!entry->tabScreenTitle().isEmpty())
                setItemTitle(item, entry->tabScreenTitle());
            return;
        }
    }
}

// ---------------------------------------------------------------------------
// Setting menu

// ---------------------------------------------------------------------------
// Display menu

MenuSetting &MainMenuCtr::ownMenuSetting()
{
    // Gives the menu a setting of its own when none has been handed over yet, so that callers
    // always have an object to change. Once it exists, showsTooltips() follows it instead of its
    // built-in default, until updateSetting() replaces or drops it.
    if (!m_menuSetting)
        m_menuSetting = MenuSetting::initWithDefault();
    return *m_menuSetting;
}

// ---------------------------------------------------------------------------
// Screens of the current tab (the main window opens them or brings them
// forward, and tells the menu back through updateMenuTag)

// ---------------------------------------------------------------------------
// Session: logout, quit, about

void MainMenuCtr::logoutConfirmDlgDoneWithSaving(bool save)
{
    // Passes the user's choice on to the delegate. Without a delegate the choice is dropped and no
    // logout follows from here.
    if (m_delegate)
        m_delegate->logoutConfirmDlgDoneWithSaving(save);
}

// True means that the confirmation was opened, not that the user agreed to quit. Off the GUI
// thread no dialog is opened and the result is false.
bool MainMenuCtr::showExitConfirm()
{
    CVN_ASSERT(platform::isMainThread(), return false);
    commands().openExitConfirmScreen();
    return true;
}

// Goes from tag to screen type, from there to the menu that type is listed in, and then to the row
// in that menu. A tag without a screen type ends in null, and so does one whose row belongs to
// another firm.
const MainMenuCtr::Row *MainMenuCtr::informationRowOf(qint64 tag) const
{
    // The item in the menu the screen type's row names.
    const ScreenType *type = ScreenTypes::find(MainMenuScreenEntries::screenTypeOfHolderTag(tag));
    return type ? rowOf(type->menuTag, tag) : nullptr;
}

// ---------------------------------------------------------------------------
// MenuRequests, handed to the collaborators

void MainMenuCtr::clearChartAndHistoryMenu()
{
    // This and the following requests change actions and menus, which Qt allows on the GUI thread
    // only. A call from another thread is turned away without effect instead of being passed over
    // to it, unlike in refreshLabelMenuItem().
    CVN_ASSERT(platform::isMainThread(), return );
    m_screenEntries.clearChartAndHistoryMenu();
}

void MainMenuCtr::addSubMenuScreen(TabScreen *screenInfo)
{
    // The pointer is handed on unchecked, and this class keeps no copy of it.
    CVN_ASSERT(platform::isMainThread(), return );
    m_screenEntries.addSubMenuScreen(screenInfo);
}

void MainMenuCtr::deleteSubMenuScreen(TabScreen *screenInfo)
{
    CVN_ASSERT(platform::isMainThread(), return );
    m_screenEntries.deleteSubMenuScreen(screenInfo);
}

void MainMenuCtr::updateMenu(QWidget *tabContentView)
{
    // Requests about the screens of a tab go to the screen entries; those about state submenus and
    // order windows go to the window entries.
    CVN_ASSERT(platform::isMainThread(), return );
    m_screenEntries.updateMenu(tabContentView);
}

void MainMenuCtr::updateMenuTag(int menuTag, int itemTag)
{
    // The main window reports back here about the item it has dealt with; both the menu and the
    // item tag are needed, since an item is searched for within its menu.
    CVN_ASSERT(platform::isMainThread(), return );
    m_windowEntries.updateMenuTag(menuTag, itemTag);
}

void MainMenuCtr::removeStateSubmenuInTag(int menuTag, int itemTag)
{
    CVN_ASSERT(platform::isMainThread(), return );
    m_windowEntries.removeStateSubmenuInTag(menuTag, itemTag);
}

void MainMenuCtr::addStateMenuQuickOrderWithIndex(int tag, const QString &title)
{
    CVN_ASSERT(platform::isMainThread(), return );
    m_windowEntries.addStateMenuQuickOrderWithIndex(tag, title);
}

void MainMenuCtr::removeQuickOrderMenuAtIndex(int tag)
{
    // Despite the method's name the argument is handed on as a tag, the same kind of value the
    // matching add request takes, and no position is worked out from it.
    CVN_ASSERT(platform::isMainThread(), return );
    m_windowEntries.removeQuickOrderMenuAtIndex(tag);
}

void MainMenuCtr::addStateMenuNormalOrderWithIndex(int tag, const QString &title)
{
    CVN_ASSERT(platform::isMainThread(), return );
    m_windowEntries.addStateMenuNormalOrderWithIndex(tag, title);
}

void MainMenuCtr::removeNormalOrderMenuAtIndex(int tag)
{
    // Normal orders have their own pair of requests, so an entry added through one pair has to be
    // removed through the same one.
    CVN_ASSERT(platform::isMainThread(), return );
    m_windowEntries.removeNormalOrderMenuAtIndex(tag);
}
