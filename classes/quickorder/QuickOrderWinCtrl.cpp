/*
 * Opens, restores and tracks quick-order windows, and builds and lays out the standard one. New
 * windows go through one template that checks the window limit, registers, loads and shows, while
 * saved windows come back through factories that turn a settings record into a registered window.
 * Inside a window, buildLayout creates and connects the controls, the first-load methods fill them
 * from a record or the order settings, and layOutDesign stacks the blocks by passing a running y
 * from one to the next. The check boxes and the core hold parallel state, so methods that set a
 * confirm box also tell the core.
 */
#include "quickorder/QuickOrderWinCtrl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include "core/LocalizedText.h"
#include "core/WindowRegistry.h"
#include "core/settings/OrderSettings.h"
#include "mainwindow/api/QuickOrderRequests.h"
#include "mainwindow/api/ShellRequests.h"
#include "platform/Assert.h"
#include "platform/Format.h"
#include "platform/MainThread.h"
#include "quickorder/QuickOrderHorizontalWinCtrl.h"
#include "quickorder/QuickOrderLargeWinCtrl.h"
#include "quickorder/QuickOrderSettleButtons.h"
#include "ui/dialogs/AlertDlgCtrl.h"
#include "ui/kit/PushReceiverAdapter.h"
#include "ui/kit/TooltipSetting.h"
#include "ui/theme/ColorDataBases.h"
#include "ui/theme/WidgetColors.h"
#include "ui/widgets/MyBevelView.h"
#include "ui/widgets/RadioMatrix.h"
#include "ui/widgets/StepperValue.h"
#include "quickorder/QuickOrderMakers.h"

using quickorder::text;
using quickorder::makeLabel;
using quickorder::makeButton;

namespace {

// Qt hides a widget when its parent changes, so the show() is needed to make it appear with its
// new container. The new parent also takes over deleting it.
void adopt(QWidget *w, QWidget *parent)
{
    w->setParent(parent);
    w->show();
}

} // namespace

// ---------------------------------------------------------------- the registry

QList<QPointer<QuickOrderWindow>> QuickOrderWinCtrl::getListOfOrderListWindowController()
{
    // Works on a snapshot of the registry. Entries that are not push adapters, or whose widget is
    // not a quick-order window, are skipped. The result holds QPointers, which turn null when a
    // window is deleted, so callers must test each one before use.
    QList<QPointer<QuickOrderWindow>> out;
    for (const auto &entry : WindowRegistry::shared().snapshot()->windows<OpenWindow>(WindowClass::QuickOrder))
        if (auto *adapter = dynamic_cast<PushReceiverAdapter *>(entry.get()))
            if (auto *w = qobject_cast<QuickOrderWindow *>(adapter->widget()))
                out.append(w);
    return out;
}

int QuickOrderWinCtrl::getNumberOfOpenWindows()
{
    // Counts registry entries of the class without the type filtering of the list above, so the
    // two results need not have the same length.
    return WindowRegistry::shared().snapshot()->count(WindowClass::QuickOrder);
}

// Serves both refusals in openWindow: the early count check and a failed registration.
void QuickOrderWinCtrl::showLimitAlert(QObject *sender)
{
    const QString title = localizedString(QStringLiteral("ORDER_MAXIMUM_NUMBER_WARNING_WINDOW_TITLE"));
    const QString message = localizedString(QStringLiteral("QORDER_MAXIMUM_NUMBER_WARNING_MESSAGE"));
    showAlertOver(sender, title, message);
}

namespace {

// Common path of the showQuickOrder overloads for all three window types. Returns the shown
// window, or null after the limit alert. The optional tuple carries currency pair, initial-lot
// flag and lot, in that order.
template <class Window>
Window *openWindow(QObject *sender, const std::optional<std::tuple<QString, bool, int>> &initial)
{
    QuickOrderWinCtrl::registerOrderDialogFactories();
    // Tested before construction so that a full registry costs no window. With a limit of 10, the
    // tenth window passes here with a count of 9 and the eleventh is refused with a count of 10.
    if (QuickOrderWinCtrl::getNumberOfOpenWindows() >= WindowRegistry::limitOf(WindowClass::QuickOrder)) {
        QuickOrderWinCtrl::showLimitAlert(sender);
        return nullptr;
    }
    auto *w = new Window();
    // The initial pair has to be set before registration and loading, which both come later and
    // see the window in this state.
    if (initial)
        w->setInitialCurrencyPair(std::get<0>(*initial), std::get<1>(*initial), std::get<2>(*initial));
    // Registration can still refuse after the count check. The window has not been loaded or shown
    // at this point, so it can simply be deleted. The argument is true only when the caller
    // supplied initial values.
    if (!w->registerQuickOrderWindow(initial.has_value())) {
        delete w;
        QuickOrderWinCtrl::showLimitAlert(sender);
        return nullptr;
    }
    w->loadWindow();
    w->showWindow(sender);
    return w;
}

// Builds a window around a saved record. Unlike openWindow it shows no alert on refusal and
// neither loads nor shows the window; the caller gets a registered window and goes on from there.
template <class Window>
Window *restoreWindow(const std::shared_ptr<OrderParamSetting> &setting)
{
    // Widgets may only be created on the main thread, so a call from elsewhere ends with null.
    CVN_ASSERT(platform::isMainThread(), return nullptr);
    if (!setting)
        return nullptr;
    auto *w = new Window();
    // The record is attached before registration, because buildUIFirstLoad and prepareToShow take
    // their restored state from it.
    w->setOrderParameSetting(setting);
    // A refused window is deleted here, so the caller sees either a registered window or null and
    // has nothing to clean up.
    if (!w->registerQuickOrderWindow(true)) {
        delete w;
        return nullptr;
    }
    return w;
}

// The quick-order windows' answer of the quick-order family.
class QuickOrderWindowsAnswer final : public QuickOrderRequests
{
public:
    // Layout 1 is the standard window, 2 the horizontal and 3 the large one. Other numbers open
    // nothing. The main window acts as the sender.
    void openQuickOrder(int layout) override
    {
        CVN_ASSERT(platform::isMainThread(), return );
        QWidget *mainWindow = shellRequests().window();
        if (layout == 2)
            QuickOrderHorizontalWinCtrl::showQuickOrder(mainWindow);
        else if (layout == 1)
            QuickOrderWinCtrl::showQuickOrder(mainWindow);
        else if (layout == 3)
            QuickOrderLargeWinCtrl::showQuickOrder(mainWindow);
    }
    // Uses the same layout numbers as openQuickOrder, but whatever is neither 1 nor 2 opens the
    // large window: layout 0 does nothing there and gives a large window here.
    void showQuickOrder(int layout, QWidget *caller, const QString &initialCurrencyPair, bool isInitialLot,
                        int initialLot) override
    {
        CVN_ASSERT(platform::isMainThread(), return );
        if (layout == 2)
            QuickOrderHorizontalWinCtrl::showQuickOrder(caller, initialCurrencyPair, isInitialLot, initialLot);
        else if (layout == 1)
            QuickOrderWinCtrl::showQuickOrder(caller, initialCurrencyPair, isInitialLot, initialLot);
        else
            QuickOrderLargeWinCtrl::showQuickOrder(caller, initialCurrencyPair, isInitialLot, initialLot);
    }
    bool canOpenQuickOrder() const override { return true; }
    bool canOpenQuickOrder(int layout) const override { return layout >= 1 && layout <= 3; }
    // Returns the pair of the first listed window in the link group. Group 0 never matches, so
    // windows in group 0 do not lend each other a pair. Without a match the result is a null
    // string.
    QString currencyPairOfLinkGroup(int group) const override
    {
        for (const QPointer<QuickOrderWindow> &w : QuickOrderWinCtrl::getListOfOrderListWindowController())
            if (w && group != 0 && w->pairChooser().linkGroup() == group)
                return w->currencyPair();
        return QString();
    }
};

} // namespace

// Opens without initial values, so registration gets false and setInitialCurrencyPair is not
// called.
QuickOrderWinCtrl *QuickOrderWinCtrl::showQuickOrder(QObject *sender)
{
    return openWindow<QuickOrderWinCtrl>(sender, std::nullopt);
}

QuickOrderWinCtrl *QuickOrderWinCtrl::showQuickOrder(QObject *sender, const QString &initialCurrencyPair,
                                                     bool isInitialLot, int initialLot)
{
    return openWindow<QuickOrderWinCtrl>(sender, std::make_tuple(initialCurrencyPair, isInitialLot, initialLot));
}

// Used by the factory for saved windows. The target is ignored, and the result is null when the
// record is null, the call is off the main thread or registration is refused.
QuickOrderWinCtrl *QuickOrderWinCtrl::showQuickOrderWithSetting(const std::shared_ptr<OrderParamSetting> &setting,
                                                                QObject *target)
{
    Q_UNUSED(target)
    return restoreWindow<QuickOrderWinCtrl>(setting);
}

QuickOrderHorizontalWinCtrl *QuickOrderHorizontalWinCtrl::showQuickOrder(QObject *sender)
{
    return openWindow<QuickOrderHorizontalWinCtrl>(sender, std::nullopt);
}

QuickOrderHorizontalWinCtrl *QuickOrderHorizontalWinCtrl::showQuickOrder(QObject *sender,
                                                                         const QString &initialCurrencyPair,
                                                                         bool isInitialLot, int initialLot)
{
    return openWindow<QuickOrderHorizontalWinCtrl>(sender,
                                                   std::make_tuple(initialCurrencyPair, isInitialLot, initialLot));
}

QuickOrderHorizontalWinCtrl *QuickOrderHorizontalWinCtrl::showQuickOrderWithSetting(
    const std::shared_ptr<OrderParamSetting> &setting, QObject *target)
{
    Q_UNUSED(target)
    return restoreWindow<QuickOrderHorizontalWinCtrl>(setting);
}

QuickOrderLargeWinCtrl *QuickOrderLargeWinCtrl::showQuickOrder(QObject *sender)
{
    return openWindow<QuickOrderLargeWinCtrl>(sender, std::nullopt);
}

QuickOrderLargeWinCtrl *QuickOrderLargeWinCtrl::showQuickOrder(QObject *sender, const QString &initialCurrencyPair,
                                                               bool isInitialLot, int initialLot)
{
    return openWindow<QuickOrderLargeWinCtrl>(sender, std::make_tuple(initialCurrencyPair, isInitialLot, initialLot));
}

QuickOrderLargeWinCtrl *QuickOrderLargeWinCtrl::showQuickOrderWithSetting(
    const std::shared_ptr<OrderParamSetting> &setting, QObject *target)
{
    Q_UNUSED(target)
    return restoreWindow<QuickOrderLargeWinCtrl>(setting);
}

namespace {

// Saved windows of the kind come back as Window.
template <class Window>
void registerFactory(qint32 kind)
{
    // A record of another type becomes null in the cast, restoreWindow then returns null, and the
    // factory answers with an empty pointer. On success the caller receives the window's push
    // adapter, not the window itself. The lambda captures nothing, so it can be kept for the whole
    // run.
    OrderDialogsSetting::registerFactory(kind, [](const platform::ObjectPtr &record) {
        Window *w = Window::showQuickOrderWithSetting(std::dynamic_pointer_cast<OrderParamSetting>(record), nullptr);
        return w ? OrderWindowPtr(w->pushAdapter()) : OrderWindowPtr();
    });
}

} // namespace

// Ties each saved kind to the window type that restores it. It runs again on each openWindow call
// and each request for the answer object, so it has to stay harmless when repeated.
void QuickOrderWinCtrl::registerOrderDialogFactories()
{
    registerFactory<QuickOrderWinCtrl>(OrderDialogKind::QuickOrder);
    registerFactory<QuickOrderHorizontalWinCtrl>(OrderDialogKind::QuickOrderHorizontal);
    registerFactory<QuickOrderLargeWinCtrl>(OrderDialogKind::QuickOrderLarge);
}

// The answer object is a function-local static: it is created on the first call and the same
// reference is returned from then on. Registering the factories here lets saved windows be
// restored before a quick-order window has been opened.
QuickOrderRequests &QuickOrderWinCtrl::quickOrderRequestsAnswer()
{
    registerOrderDialogFactories();
    static QuickOrderWindowsAnswer answer;
    return answer;
}

// ---------------------------------------------------------------- the window

QuickOrderWinCtrl::QuickOrderWinCtrl()
    : QuickOrderWinCtrl(QuickOrderPolicy::standard())
{
}

QuickOrderWinCtrl::QuickOrderWinCtrl(const QuickOrderPolicy &policy)
    : QuickOrderWindow(policy)
{
}

// The values are given by position, so their order must match the fields of CloseAreaDefaults.
// buildDataFirstLoad reads all four, prepareToShow only whether the area is shown.
QuickOrderWinCtrl::CloseAreaDefaults QuickOrderWinCtrl::closeAreaDefaults() const
{
    const auto quick = OrderSettings::getOrderSettings()->quickOrderSetting();
    return {quick->cbMediumItem, quick->cbMediumSubItem1, quick->cbMediumSubItem2, quick->cbMediumSubItem3};
}

QuickOrderWinCtrl::~QuickOrderWinCtrl() = default;

// Moves the controls already present in m_ui into this window's containers, adds the extra ones
// and connects them. No positions are set here; the layOut methods do that, with coordinates
// relative to the containers chosen here.
void QuickOrderWinCtrl::buildLayout()
{
    QWidget *body = m_ui.bodyView;
    m_currencyPairBox = new QWidget(body);
    m_currencyPairBox->setObjectName(QStringLiteral("currencyPairBox"));
    for (QWidget *w : std::initializer_list<QWidget *>{
             m_ui.lblCurrencyPair, m_ui.btnCurrencyPair, m_ui.btnCurrencyPairLink, m_ui.pubCurrencyPairLink,
             m_ui.lblCrossOrder, m_ui.radioCrossOrder, m_ui.lblLotNumber, m_ui.txtLotNumber, m_ui.stpLotUp,
             m_ui.stpLotDown, m_ui.labelLot1000, m_ui.lblAllowedSlip, m_ui.txtAllowedSlip, m_ui.stpAllowedSlipUp,
             m_ui.stpAllowedSlipDown, m_ui.lblAllowableSpread, m_ui.txtAllowableSpread, m_ui.stpAllowableSpreadUp,
             m_ui.stpAllowableSpreadDown})
        adopt(w, m_currencyPairBox);
    m_btnLotPlus1 = makeButton(m_currencyPairBox, "btnLotPlus1");
    m_btnLotPlus5 = makeButton(m_currencyPairBox, "btnLotPlus5");
    // This list sets how many presets get a button. updateLotNumberFromSetting puts the remaining
    // ones into the combo box.
    m_lotPresetButtons = {m_btnLotPlus1, m_btnLotPlus5};
    m_pullLotValueList = new QComboBox(m_currencyPairBox);
    m_pullLotValueList->setObjectName(QStringLiteral("pullLotValueList"));
    m_btnAllowSlipDefault = makeButton(m_currencyPairBox, "btnAllowSlipDefault", "ORD_BTN_Default");
    m_btnAllowableSpreadDefault = makeButton(m_currencyPairBox, "btnAllowableSpreadDefault", "ORD_BTN_Default");

    // The summary: a bevelled cell under each label.
    m_summary = new QWidget(body);
    m_summary->setObjectName(QStringLiteral("summary"));
    // Wraps a label in its own bevelled cell and files the cell as header or value, which later
    // decides its fill colour. The label must stay a direct child of the cell, because
    // layOutPanesAndSummary reaches the cell through parentWidget().
    const auto cell = [this](QLabel *label, bool header) {
        auto *c = new MyBevelView(m_summary);
        adopt(label, c);
        (header ? m_ui.headerCells : m_ui.valueCells).append(c);
        return c;
    };
    for (QLabel *l : {m_ui.lblBlank, m_ui.lblSellPosition, m_ui.lblBuyPosition, m_ui.lblRemainLot, m_ui.lblAverageRate,
                      m_ui.lblPipProfitLoss, m_ui.lblEvaluateProfitLoss, m_ui.lblTotal})
        cell(l, true);
    // The two remaining-lot cells are also kept by name, in addition to their place among the
    // value cells.
    m_ui.bgSellRemainLot = cell(m_ui.lblSellRemainLot, false);
    m_ui.bgBuyRemainLot = cell(m_ui.lblBuyRemainLot, false);
    for (QLabel *l :
         {m_ui.lblSellAverageRate, m_ui.lblBuyAverageRate, m_ui.lblSellPipProfitLoss, m_ui.lblBuyPipProfitLoss,
          m_ui.lblSellEvaluateProfitLoss, m_ui.lblBuyEvaluateProfitLoss, m_ui.lblTotalValue})
        cell(l, false);

    // The doten controls have a container of their own, so buildUIFirstLoad can hide the row with
    // one call.
    m_dotenDlg = new QWidget(body);
    m_dotenDlg->setObjectName(QStringLiteral("dotenDlg"));
    m_ui.btnSellDoten = quickorder::makeSettleButton(m_dotenDlg, "btnSellDoten", "QORD_Sell_Doten");
    m_ui.btnBuyDoten = quickorder::makeSettleButton(m_dotenDlg, "btnBuyDoten", "QORD_Buy_Doten");
    m_cbDisplayConfirmDotenScreen = new QCheckBox(text("QORDER_Menu_CB_Confirm_doten"), m_dotenDlg);
    m_cbDisplayConfirmDotenScreen->setObjectName(QStringLiteral("cbDisplayConfirmDotenScreen"));

    m_allCloseDlg = new QWidget(body);
    m_allCloseDlg->setObjectName(QStringLiteral("allCloseDlg"));
    m_ui.btnSellAllCloseOrder =
        quickorder::makeSettleButton(m_allCloseDlg, "btnSellAllCloseOrder", "QORD_Sell_All_Close_Currency");
    m_ui.btnAllCloseByCurrency =
        quickorder::makeSettleButton(m_allCloseDlg, "btnAllCloseByCurrency", "QORD_All_Close_Currency");
    m_ui.btnBuyAllCloseOrder =
        quickorder::makeSettleButton(m_allCloseDlg, "btnBuyAllCloseOrder", "QORD_Buy_All_Close_Currency");
    m_cbDisplayConfirmAllClosebyCurrency = new QCheckBox(text("QORDER_Menu_CB_AllClose"), m_allCloseDlg);
    m_cbDisplayConfirmAllClosebyCurrency->setObjectName(QStringLiteral("cbDisplayConfirmAllClosebyCurrency"));

    m_showCloseCheckboxView = new QWidget(body);
    m_cbCloseDlg = new QCheckBox(text("ORD_Close_Dlg"), m_showCloseCheckboxView);
    m_cbCloseDlg->setObjectName(QStringLiteral("cbCloseDlg"));

    m_closeDlg = new QWidget(body);
    m_closeDlg->setObjectName(QStringLiteral("closeDlg"));
    // The close area is split into a limit half and a stop-loss or trail half. Hiding m_closeDlg
    // hides both with everything inside them.
    m_limitContainerView = new QWidget(m_closeDlg);
    m_stopLossTrailContainerView = new QWidget(m_closeDlg);
    for (QWidget *w :
         std::initializer_list<QWidget *>{m_ui.cbCloseLimit, m_ui.lblCloseLimitMargin, m_ui.txtCloseLimitMargin,
                                          m_ui.stpCloseLimitUp, m_ui.stpCloseLimitDown})
        adopt(w, m_limitContainerView);
    m_btnCloseLimitDefault = makeButton(m_limitContainerView, "btnCloseLimitDefault", "ORD_BTN_Default");
    for (QWidget *w : std::initializer_list<QWidget *>{
             m_ui.cbCloseStoplossTrail, m_ui.radioStoplossTrail, m_ui.lblBidAskStopLossExecCond,
             m_ui.txtCloseStoplossMargin, m_ui.stpCloseStoplossUp, m_ui.stpCloseStoplossDown, m_ui.txtCloseTrailMargin,
             m_ui.stpCloseTrailUp, m_ui.stpCloseTrailDown})
        adopt(w, m_stopLossTrailContainerView);
    m_lblCloseStoplossMargin =
        makeLabel(m_stopLossTrailContainerView, "lblCloseStoplossMargin", "ORD_Close_Stoploss_Margin");
    m_lblCloseTrailMargin = makeLabel(m_stopLossTrailContainerView, "lblCloseTrailMargin", "ORD_Close_Trail_Margin");
    m_btnCloseStopLossDefault = makeButton(m_stopLossTrailContainerView, "btnCloseStopLossDefault", "ORD_BTN_Default");

    m_bottomView = new QWidget(body);
    m_cbDisplayConfirmScreen = new QCheckBox(text("QORD_Display_Confirm_Screen"), m_bottomView);
    m_cbDisplayConfirmScreen->setObjectName(QStringLiteral("cbDisplayConfirmScreen"));
    adopt(m_ui.btnCancel, m_bottomView);
    adopt(m_ui.leftFlashView, body);
    adopt(m_ui.rightFlashView, body);
    adopt(m_ui.tfSpreadBg, body);

    // Actions of the standard window's own controls.
    for (QPushButton *preset : std::as_const(m_lotPresetButtons))
        connect(preset, &QPushButton::clicked, this, [this, preset] { setLotPreset(preset->text()); });
    // activated is sent only for a choice by the user, so refilling the list in
    // updateLotNumberFromSetting does not change the lot. The empty first item is ignored.
    connect(m_pullLotValueList, &QComboBox::activated, this, [this](int index) {
        const QString lot = m_pullLotValueList->itemText(index);
        if (!lot.isEmpty())
            setLotPreset(lot);
    });
    // Connects a default button to one fixed input. The input is captured by value because the
    // inner lambda outlives this call. The decimals are asked for at click time, so they match the
    // state of the core at that moment.
    const auto setDefault = [this](QPushButton *button, quickorder::Input input) {
        connect(button, &QPushButton::clicked, this, [this, input] {
            quickorder::setDefault(m_core->stepperValue(), input, m_core->localDecimal());
            updateLabelInfo();
        });
    };
    setDefault(m_btnAllowSlipDefault, quickorder::Input::Slip);
    setDefault(m_btnAllowableSpreadDefault, quickorder::Input::Spread);
    setDefault(m_btnCloseLimitDefault, quickorder::Input::Limit);
    // One button serves two inputs, so the radio choice is read on each click: a stop-loss tag
    // resets the stop-loss margin, another tag the trail margin.
    connect(m_btnCloseStopLossDefault, &QPushButton::clicked, this, [this] {
        const bool stopLoss = m_policy.isStopLossTag(m_ui.radioStoplossTrail->selectedTag());
        quickorder::setDefault(m_core->stepperValue(),
                               stopLoss ? quickorder::Input::Stoploss : quickorder::Input::Trail,
                               m_core->localDecimal());
        updateLabelInfo();
    });
    // Listens to clicked and not to toggled, so setChecked calls while loading settings or a
    // record cause neither a new layout nor the warning about margins left on.
    connect(m_cbCloseDlg, &QCheckBox::clicked, this, &QuickOrderWinCtrl::clickCloseDlgCheckbox);
    // toggled also fires for changes made in code, but only when the state really changes. That is
    // why the loading methods pass the value to the core themselves as well.
    connect(m_cbDisplayConfirmAllClosebyCurrency, &QCheckBox::toggled, this, [this](bool on) {
        m_core->setNeedConfirmAllClose(on);
        updateLabelInfo();
    });
    connect(m_cbDisplayConfirmDotenScreen, &QCheckBox::toggled, this,
            [this](bool on) { m_core->setNeedConfirmDoten(on); });
    connect(m_ui.btnSellDoten, &QPushButton::clicked, m_core, &QuickOrderCore::onClickSellDotenButton);
    connect(m_ui.btnBuyDoten, &QPushButton::clicked, m_core, &QuickOrderCore::onClickBuyDotenButton);
    connect(m_ui.btnSellAllCloseOrder, &QPushButton::clicked, m_core,
            &QuickOrderCore::clickSellAllCloseByCurrencyButton);
    connect(m_ui.btnBuyAllCloseOrder, &QPushButton::clicked, m_core, &QuickOrderCore::clickBuyAllCloseByCurrencyButton);
    connect(m_ui.btnAllCloseByCurrency, &QPushButton::clicked, m_core, &QuickOrderCore::clickAllCloseByCurrencyButton);
}

// Shared by the preset buttons and the list. The info line is rebuilt afterwards.
void QuickOrderWinCtrl::setLotPreset(const QString &lot)
{
    quickorder::setLot(m_core->stepperValue(), lot);
    updateLabelInfo();
}

// Sets captions, colours and the visibility of optional rows. It must run after buildLayout, since
// it uses the containers and check boxes created there.
void QuickOrderWinCtrl::buildUIFirstLoad()
{
    const OptionalColor label = ColorDataBases::colorString();
    // The optional rows, from the record of a restored window or the settings.
    m_dotenShown = m_orderParameSetting ? m_orderParameSetting->checkShowDotenButton
                                        : OrderSettings::getOrderSettings()->quickOrderSetting()->cbShowDotenButton;
    // The check box starts from the general settings even for a restored window;
    // loadOrderParamFromSetting puts the record's value in its place.
    m_cbDisplayConfirmDotenScreen->setChecked(
        OrderSettings::getOrderSettings()->quickOrderSetting()->cbShowDotenConfirmScreen);
    // Needed because setChecked sends no toggled signal if the box already has that state, which
    // would leave the core without the value.
    m_core->setNeedConfirmDoten(m_cbDisplayConfirmDotenScreen->isChecked());
    m_ui.cbCloseLimit->setText(text("ORD_Close_Limit"));
    m_ui.cbCloseStoplossTrail->setText(text("ORD_Close_Stoploss_Trail"));
    // Two conditions on two lines of one label, which is why layOutCloseArea gives it a height of
    // 36 where one-line labels get 18.
    m_ui.lblBidAskStopLossExecCond->setText(platform::format(
        QStringLiteral("%@\n%@"), text("ORD_EXECUTION_BID_STOPLOSS"), text("ORD_EXECUTION_ASK_STOPLOSS")));
    for (QWidget *w : std::initializer_list<QWidget *>{m_ui.labelLot1000,
                                                       m_ui.lblCurrencyPair,
                                                       m_ui.lblCrossOrder,
                                                       m_ui.lblLotNumber,
                                                       m_ui.lblAllowedSlip,
                                                       m_ui.lblAllowableSpread,
                                                       m_ui.lblInfo,
                                                       m_ui.lblBlank,
                                                       m_ui.lblSellPosition,
                                                       m_ui.lblBuyPosition,
                                                       m_ui.lblRemainLot,
                                                       m_ui.lblAverageRate,
                                                       m_ui.lblPipProfitLoss,
                                                       m_ui.lblEvaluateProfitLoss,
                                                       m_ui.lblTotal,
                                                       m_ui.cbCloseLimit,
                                                       m_ui.cbCloseStoplossTrail,
                                                       m_cbCloseDlg,
                                                       m_cbDisplayConfirmAllClosebyCurrency,
                                                       m_cbDisplayConfirmDotenScreen,
                                                       m_cbDisplayConfirmScreen,
                                                       m_ui.lblCloseLimitMargin,
                                                       m_lblCloseStoplossMargin,
                                                       m_lblCloseTrailMargin,
                                                       m_ui.lblBidAskStopLossExecCond,
                                                       m_ui.radioCrossOrder,
                                                       m_ui.radioStoplossTrail,
                                                       m_ui.lbSpread})
        setTextColour(w, label);
    m_ui.radioCrossOrder->setTextColor(label);
    m_ui.radioStoplossTrail->setTextColor(label);
    // The summary cells: captions on the header colour, values on the rows'.
    const QColor header = ColorDataBases::colorViewItem().value_or(QColor(0, 64, 116));
    // Header cells are filled with the header colour, and their edges use shades of it at 0.2 and
    // -0.2. The value cells below share these edges, so the whole grid looks alike.
    for (MyBevelView *c : std::as_const(m_ui.headerCells))
        c->changeFillColor(header, quickorder::bevelShade(header, 0.2), quickorder::bevelShade(header, -0.2),
                           std::nullopt);
    for (int i = 0; i < m_ui.valueCells.size(); ++i)
        m_ui.valueCells[i]->changeFillColor(ColorDataBases::colorRowOddEvenList(true).value_or(QColor()),
                                            quickorder::bevelShade(header, 0.2), quickorder::bevelShade(header, -0.2),
                                            std::nullopt);
    setBackgroundColour(m_ui.tfSpreadBg, ColorDataBases::colorViewItem());
    // Without the bid/ask stop loss, its radio cell in the second row is made transparent and its
    // condition label hidden. layOutCloseArea leaves out the matching height under the same flag.
    if (!m_showBidAskStopLoss) {
        m_ui.radioStoplossTrail->setCellTransparent(m_ui.radioStoplossTrail->cellAtRow(1, 0), true);
        m_ui.lblBidAskStopLossExecCond->hide();
    }
    for (QWidget *w :
         std::initializer_list<QWidget *>{m_ui.lblAllowableSpread, m_ui.txtAllowableSpread, m_ui.stpAllowableSpreadUp,
                                          m_ui.stpAllowableSpreadDown, m_btnAllowableSpreadDefault})
        w->setVisible(m_core->choices().showAllowableSpread);
    m_cbDisplayConfirmDotenScreen->setVisible(m_dotenShown);
    m_dotenDlg->setVisible(m_dotenShown);
    updateLotNumberFromSetting();
}

// Fills the confirm flag and the close area from the order settings once the base class has loaded
// its own data.
void QuickOrderWinCtrl::buildDataFirstLoad()
{
    QuickOrderWindow::buildDataFirstLoad();
    const auto quick = OrderSettings::getOrderSettings()->quickOrderSetting();
    m_cbDisplayConfirmAllClosebyCurrency->setChecked(quick->cbCommonItem);
    m_core->setNeedConfirmAllClose(quick->cbCommonItem);
    const CloseAreaDefaults close = closeAreaDefaults();
    m_cbCloseDlg->setChecked(close.shown);
    m_ui.cbCloseLimit->setChecked(close.limit);
    // Stop loss wins if both defaults are on: tag 1 is selected for stop loss, and tag 0 only when
    // trail alone is set. With neither, the box is cleared and the radio keeps its current cell.
    if (close.stopLoss || close.trail) {
        m_ui.cbCloseStoplossTrail->setChecked(true);
        m_ui.radioStoplossTrail->selectCellWithTag(close.stopLoss ? 1 : 0);
    } else {
        m_ui.cbCloseStoplossTrail->setChecked(false);
    }
    // Copied after the selection above so that the core holds the tag now selected, and before the
    // display is brought into line with it.
    m_core->choices().stopLossTrailTag = m_ui.radioStoplossTrail->selectedTag();
    inputs().setDisplayStopLossTrail();
}

// A restored window takes the open state of the close area from its record, which must therefore
// be set when restored is true. A new window takes it from the defaults.
void QuickOrderWinCtrl::prepareToShow(bool restored)
{
    if (restored)
        m_closeDlgShown = m_orderParameSetting->closeDlgStatus != 0;
    else
        m_closeDlgShown = closeAreaDefaults().shown;
    // m_closeDlgShown has to be final before the layout, because layOutCloseArea adds no height
    // while it is false.
    m_closeDlg->setVisible(m_closeDlgShown);
    layOutDesign();
}

// Places the blocks from top to bottom. Each layOut method receives the y where it starts and
// returns the y for the next block, so a hidden block closes up without a gap.
void QuickOrderWinCtrl::layOutDesign()
{
    const ColumnMetrics m = columnMetrics();
    place(m_ui.tabar, 0, 0, m.width, 24);
    place(m_ui.lblInfo, 6, 3, 200, 18, m.caption);
    double y = layOutPairBox(m, 4);
    y = layOutPanesAndSummary(m, y);
    y = layOutSettleButtons(m, y);
    y = layOutCloseArea(m, y);
    // The blocks are inset by 6 on both sides, hence the 12. With a width of 300, inner is 288 and
    // the cancel button starts at 208, ending flush with the container.
    const double inner = m.width - 12;
    place(m_cbDisplayConfirmScreen, 0, 6, 200, 20, m.caption);
    place(m_ui.btnCancel, inner - 80, 3, 80, m.rowHeight, m.field);
    place(m_bottomView, 6, y, inner, 32);
    y += 32;
    place(m_ui.bodyView, 0, 24, m.width, y);
    // The body starts 24 below the top, under the bar, so its height y grows by 24: a body of 500
    // gives a design height of 524.
    m_designHeight = 24 + y;
    // The stop-loss and trail captions follow the choice.
    const bool stopLoss = m_policy.isStopLossTag(m_ui.radioStoplossTrail->selectedTag());
    // Both captions occupy the same spot in the close area, so just one of them may be visible.
    m_lblCloseStoplossMargin->setVisible(stopLoss);
    m_lblCloseTrailMargin->setVisible(!stopLoss);
}

// Works out the shared x positions of the pair box. With labelX 4, a label width of 70 and a field
// width of 60, fieldX is 76, stepX 137 and afterX 154. The 17 is the stepper's width of 13 plus a
// gap of 4.
QuickOrderWinCtrl::PairBoxColumns QuickOrderWinCtrl::pairBoxColumns(const ColumnMetrics &m)
{
    PairBoxColumns c;
    c.fieldX = c.labelX + m.labelWidth + 2;
    c.stepX = c.fieldX + m.fieldWidth + 1;
    c.afterX = c.stepX + 17;
    c.inner = m.width - 12;
    return c;
}

double QuickOrderWinCtrl::pairBoxRowY(const ColumnMetrics &m, PairBoxRow row) const
{
    // Rows after Lot move up by one when the metrics have no separate preset row. At a pitch of
    // 26, a row with index 4 lies at 104 with that row and at 78 without it.
    int index = int(row);
    if (row > PairBoxRow::Lot && !m.lotPresetRow)
        --index;
    return index * m.rowPitch;
}

double QuickOrderWinCtrl::layOutPairBox(const ColumnMetrics &m, double y)
{
    // isHidden reads the widget's own flag. isVisible would also be false as long as the window
    // itself is not on screen, which would give a wrong width during the first layout.
    const bool link = !m_ui.pubCurrencyPairLink->isHidden();
    const bool spread = m_core->choices().showAllowableSpread;
    const PairBoxColumns c = pairBoxColumns(m);
    const double popupX = c.inner - 4 - 78;
    const double linkX = popupX - 42;
    const double lineH = m.rowHeight - 6;
    place(m_ui.lblCurrencyPair, c.labelX, 3, m.labelWidth, lineH, m.caption);
    // The pair button takes over the 40 of the link label when the link popup is hidden. With
    // inner 288 and fieldX 76, popupX is 206 and linkX 164, so the button is 86 wide with the link
    // and 126 without it.
    place(m_ui.btnCurrencyPair, c.fieldX, 0, linkX - 2 - c.fieldX + (link ? 0 : 40), m.rowHeight, m.field);
    place(m_ui.btnCurrencyPairLink, linkX, 3, 40, lineH, m.caption);
    place(m_ui.pubCurrencyPairLink, popupX, 1, 78, m.rowHeight - 2, m.field);
    const double crossY = pairBoxRowY(m, PairBoxRow::Cross);
    place(m_ui.lblCrossOrder, c.labelX, crossY + 3, m.labelWidth, lineH, m.caption);
    place(m_ui.radioCrossOrder, c.fieldX, crossY, c.inner - c.fieldX - 4, m.rowHeight - 2, m.caption);
    // One row made of label, field and two stacked steppers. Each stepper has half the row height,
    // so the pair is as tall as the field.
    const auto inputRow = [&](PairBoxRow row, QLabel *label, QLineEdit *field, QPushButton *up, QPushButton *down) {
        const double rowY = pairBoxRowY(m, row);
        place(label, c.labelX, rowY + 3, m.labelWidth, lineH, m.caption);
        place(field, c.fieldX, rowY, m.fieldWidth, m.rowHeight, m.field);
        place(up, c.stepX, rowY, 13, m.rowHeight / 2);
        place(down, c.stepX, rowY + m.rowHeight / 2, 13, m.rowHeight / 2);
    };
    const double lotY = pairBoxRowY(m, PairBoxRow::Lot);
    inputRow(PairBoxRow::Lot, m_ui.lblLotNumber, m_ui.txtLotNumber, m_ui.stpLotUp, m_ui.stpLotDown);
    place(m_btnLotPlus1, c.afterX, lotY + 1, 28, m.rowHeight - 2, m.field);
    place(m_btnLotPlus5, c.afterX + 30, lotY + 1, 28, m.rowHeight - 2, m.field);
    place(m_pullLotValueList, c.afterX + 60, lotY + 1, 22, m.rowHeight - 2, m.field);
    place(m_ui.labelLot1000, c.afterX + 84, lotY + 3, c.inner - c.afterX - 86, lineH, m.small);
    inputRow(PairBoxRow::Slip, m_ui.lblAllowedSlip, m_ui.txtAllowedSlip, m_ui.stpAllowedSlipUp,
             m_ui.stpAllowedSlipDown);
    place(m_btnAllowSlipDefault, c.afterX, pairBoxRowY(m, PairBoxRow::Slip) + 1, 72, m.rowHeight - 2, m.field);
    inputRow(PairBoxRow::Spread, m_ui.lblAllowableSpread, m_ui.txtAllowableSpread, m_ui.stpAllowableSpreadUp,
             m_ui.stpAllowableSpreadDown);
    place(m_btnAllowableSpreadDefault, c.afterX, pairBoxRowY(m, PairBoxRow::Spread) + 1, 72, m.rowHeight - 2, m.field);
    // The box ends where the next row would start, less 2. Without the spread row that is the
    // start of Spread, so the controls placed there lie beyond the box.
    const double boxH = pairBoxRowY(m, spread ? PairBoxRow::End : PairBoxRow::Spread) - 2;
    place(m_currencyPairBox, 6, y, c.inner, boxH);
    return y + boxH + 4;
}

double QuickOrderWinCtrl::layOutPanesAndSummary(const ColumnMetrics &m, double y)
{
    const double inner = m.width - 12;
    // The rate panes with the spread between them.
    const double paneW = m.paneWidth, paneH = m.paneHeight, k = paneH / 86.0;
    // Leaves a gap of 2 on each side of the spread field. With inner 288 and panes 110 wide, the
    // spread gets 64.
    const double spreadW = inner - 2 * paneW - 4;
    place(m_ui.leftFlashView, 6, y, paneW, paneH);
    place(m_ui.rightFlashView, m.width - 6 - paneW, y, paneW, paneH);
    place(m_ui.tfSpreadBg, 6 + paneW + 2, y + 20 * k, spreadW, 46 * k);
    place(m_ui.lbSpread, 0, 2 * k, spreadW, 18 * k, m.small);
    place(m_ui.spreadValue, 0, 22 * k, spreadW, 20 * k, m.small);
    // Both panes use the same geometry. The three number parts lie side by side as shares of the
    // pane width: the middle starts at 0.38 and the right part at 0.76.
    for (bool bid : {true, false}) {
        place(bid ? m_ui.labelBIDFrameTitle : m_ui.labelASKFrameTitle, 0, 2, paneW, 18 * k - 2, m.caption);
        place(bid ? m_ui.labelBIDLeftNumberText : m_ui.labelASKLeftNumberText, 2, 24 * k, paneW * 0.366, 42 * k,
              m.paneSmall);
        place(bid ? m_ui.labelBIDMidleNumberText : m_ui.labelASKMidleNumberText, paneW * 0.38, 18 * k, paneW * 0.38,
              58 * k, m.paneLarge);
        place(bid ? m_ui.labelBIDRightNumberText : m_ui.labelASKRightNumberText, paneW * 0.76, 26 * k, paneW * 0.225,
              30 * k, m.paneSmall);
    }
    y += paneH + 4;

    // The position summary: caption column and the sell and buy columns.
    const double capW = m.summaryCaption, colW = (inner - capW - 4) / 2, rowH = m.summaryRow;
    // Places the bevelled cell first and then the label inside it, inset so that the cell's edges
    // stay uncovered.
    const auto put = [&](QLabel *l, double cx, int row, double cw) {
        place(l->parentWidget(), cx, row * rowH, cw, rowH);
        place(l, 2, 1, cw - 4, rowH - 2, m.summary);
    };
    const double sellX = capW + 2, buyX = capW + 2 + colW + 2;
    QLabel *const rows[][3] = {
        {m_ui.lblBlank, m_ui.lblSellPosition, m_ui.lblBuyPosition},
        {m_ui.lblRemainLot, m_ui.lblSellRemainLot, m_ui.lblBuyRemainLot},
        {m_ui.lblAverageRate, m_ui.lblSellAverageRate, m_ui.lblBuyAverageRate},
        {m_ui.lblPipProfitLoss, m_ui.lblSellPipProfitLoss, m_ui.lblBuyPipProfitLoss},
        {m_ui.lblEvaluateProfitLoss, m_ui.lblSellEvaluateProfitLoss, m_ui.lblBuyEvaluateProfitLoss},
    };
    for (int r = 0; r < 5; ++r) {
        put(rows[r][0], 0, r, capW);
        put(rows[r][1], sellX, r, colW);
        put(rows[r][2], buyX, r, colW);
    }
    put(m_ui.lblTotal, 0, 5, capW);
    // The total covers both value columns and the gap of 2 between them: with columns of 100 it is
    // 202 wide.
    put(m_ui.lblTotalValue, sellX, 5, 2 * colW + 2);
    place(m_summary, 6, y, inner, 6 * rowH);
    return y + 6 * rowH + 4;
}

double QuickOrderWinCtrl::layOutSettleButtons(const ColumnMetrics &m, double y)
{
    const double inner = m.width - 12;
    const double buttonH = m.rowHeight + 2;
    // A hidden doten row adds nothing to y, so the all-close buttons move up into its place.
    if (m_dotenShown) {
        const double w = m.dotenButtonWidth;
        place(m_ui.btnSellDoten, 0, 0, w, buttonH, m.field);
        place(m_cbDisplayConfirmDotenScreen, w + 4, (buttonH - 20) / 2, inner - 2 * w - 8, 20, m.caption);
        place(m_ui.btnBuyDoten, inner - w, 0, w, buttonH, m.field);
        place(m_dotenDlg, 6, y, inner, buttonH);
        y += buttonH + 4;
    }
    // Three equal buttons with two gaps of 4. For inner 288 each is about 93.3 wide, and the last
    // one ends at the right edge.
    const double third = (inner - 8) / 3;
    place(m_ui.btnSellAllCloseOrder, 0, 0, third, m.rowHeight, m.field);
    place(m_ui.btnAllCloseByCurrency, third + 4, 0, third, m.rowHeight, m.field);
    place(m_ui.btnBuyAllCloseOrder, 2 * third + 8, 0, third, m.rowHeight, m.field);
    place(m_cbDisplayConfirmAllClosebyCurrency, 0, m.rowHeight + 4, inner, 20, m.caption);
    place(m_allCloseDlg, 6, y, inner, m.rowHeight + 24);
    // The container is rowHeight + 24 tall, made up of the button, a gap of 4 and the check box of
    // 20. The further 4 separates it from the next block.
    y += m.rowHeight + 28;
    place(m_cbCloseDlg, 0, 2, inner, 20, m.caption);
    place(m_showCloseCheckboxView, 6, y, inner, 24);
    return y + 24;
}

double QuickOrderWinCtrl::layOutCloseArea(const ColumnMetrics &m, double y)
{
    // A closed area takes up no height. Its controls keep their former positions and are placed
    // anew when the area is opened.
    if (!m_closeDlgShown)
        return y;
    const bool bidAsk = m_showBidAskStopLoss;
    const double inner = m.width - 12;
    const double limitW = m.closeLimitWidth, stopW = inner - limitW - 2;
    const double marginsY = closeMarginsY(m);
    // The extra bid/ask row makes both halves taller by the same amount that closeMarginsY moves
    // the margin row down. The two must change together, or the margin fields would leave their
    // container.
    const double boxHeight = m.closeArea + (bidAsk ? m.bidAskRow : 0);
    place(m_ui.cbCloseLimit, 2, 2, limitW - 4, 20, m.caption);
    place(m_ui.lblCloseLimitMargin, 2, 24, limitW - 4, 18, m.small);
    place(m_ui.txtCloseLimitMargin, 2, 44, 70, 24, m.field);
    place(m_ui.stpCloseLimitUp, 73, 44, 13, 12);
    place(m_ui.stpCloseLimitDown, 73, 56, 13, 12);
    place(m_btnCloseLimitDefault, 2, marginsY, 70, 24, m.field);
    place(m_limitContainerView, 0, 0, limitW, boxHeight);
    place(m_ui.cbCloseStoplossTrail, 2, 2, stopW - 4, 20, m.caption);
    place(m_ui.radioStoplossTrail, 2, 24, stopW - 4, bidAsk ? 40 : 20, m.caption);
    place(m_ui.lblBidAskStopLossExecCond, 26, 46, stopW - 30, 36, m.small);
    for (QLabel *l : {m_lblCloseStoplossMargin, m_lblCloseTrailMargin})
        place(l, 2, marginsY + 3, 62, 18, m.small);
    // The stop-loss and trail fields are given the same place, since just one of the two inputs is
    // meant to be in view at a time.
    const auto marginField = [&](QLineEdit *field, QPushButton *up, QPushButton *down) {
        place(field, 66, marginsY, 64, 24, m.field);
        place(up, 131, marginsY, 13, 12);
        place(down, 131, marginsY + 12, 13, 12);
    };
    marginField(m_ui.txtCloseStoplossMargin, m_ui.stpCloseStoplossUp, m_ui.stpCloseStoplossDown);
    marginField(m_ui.txtCloseTrailMargin, m_ui.stpCloseTrailUp, m_ui.stpCloseTrailDown);
    place(m_btnCloseStopLossDefault, 148, marginsY, stopW - 152, 24, m.field);
    place(m_stopLossTrailContainerView, limitW + 2, 0, stopW, boxHeight);
    place(m_closeDlg, 6, y, inner, boxHeight + m.closeAreaPad);
    return y + boxHeight + m.closeAreaPad;
}

// The y of the margin row within the close area. With marginRow 46 and bidAskRow 40 it is 46
// without the bid/ask stop loss and 86 with it.
double QuickOrderWinCtrl::closeMarginsY(const ColumnMetrics &m) const
{
    return m.marginRow + (m_showBidAskStopLoss ? m.bidAskRow : 0);
}

// Spreads the lot presets over the buttons and the list. With two buttons and five presets, the
// buttons show the first two and the list holds an empty item and the other three. With one
// preset, the second button and the list are hidden.
void QuickOrderWinCtrl::updateLotNumberFromSetting()
{
    const QStringList presets = OrderSettings::getOrderSettings()->lotNumberSetting()->lotNumberArray;
    const int buttons = int(m_lotPresetButtons.size());
    for (int i = 0; i < buttons; ++i) {
        QPushButton *b = m_lotPresetButtons.at(i);
        b->setVisible(i < presets.size());
        if (i < presets.size())
            b->setText(presets.at(i));
    }
    // The list holds what the buttons do not (its first item is empty).
    m_pullLotValueList->setVisible(presets.size() > buttons);
    // Emptied first, so that repeated calls after a change of settings do not pile up items.
    m_pullLotValueList->clear();
    // The empty item is what the list shows at rest, so no lot appears to be chosen. The activated
    // handler skips it.
    m_pullLotValueList->addItem(QString());
    for (int i = buttons; i < presets.size(); ++i)
        m_pullLotValueList->addItem(presets.at(i));
}

void QuickOrderWinCtrl::updateLayoutLotButtons()
{
    updateLotNumberFromSetting();
}

// Runs only when the user clicks. The state and visibility are updated before relayOut, because
// the layout reads m_closeDlgShown.
void QuickOrderWinCtrl::clickCloseDlgCheckbox()
{
    const bool show = m_cbCloseDlg->isChecked();
    m_closeDlgShown = show;
    m_closeDlg->setVisible(show);
    relayOut();
    // Closing the area does not switch off the limit or the stop loss. The alert tells the user
    // that they stay selected although their controls are now out of sight.
    if (!show && (m_ui.cbCloseLimit->isChecked() || m_ui.cbCloseStoplossTrail->isChecked()))
        showAlert(text("QORDER_Pip_Exist_Warning_Title"), text("QORDER_Pip_Exist_Warning_Content"));
    bringToFront();
}

// Builds the one-line summary of the close conditions. It does nothing before the window is
// loaded, since handlers can call it while the controls are still being filled.
void QuickOrderWinCtrl::updateLabelInfo()
{
    if (!m_loaded)
        return;
    const StepperValue &v = m_core->stepperValue();
    // A fixed English locale makes the digit grouping independent of the system: 1000 is shown as
    // 1,000.
    const QLocale grouped(QLocale::English);
    const auto number = [&](qint64 n) { return grouped.toString(n); };
    QString info;
    if (!m_ui.cbCloseLimit->isChecked() && !m_ui.cbCloseStoplossTrail->isChecked()) {
        info = text("ORD_Info_No_Pip");
    } else {
        const QString limit = m_ui.cbCloseLimit->isChecked()
            ? platform::format(QStringLiteral("%@:%@pips"), text("ORD_Close_Limit"), number(v.closeLimitMarginValue()))
            : text("ORD_Info_No_Limit");
        if (m_ui.cbCloseStoplossTrail->isChecked()) {
            const int tag = m_ui.radioStoplossTrail->selectedTag();
            // Tag 1 is the plain stop loss and 17 the bid/ask stop loss. Both show the stop-loss
            // margin in pips with their own caption. Other tags mean trail, whose margin is shown
            // as a price text without the pips unit.
            if (tag == 1)
                info = platform::format(QStringLiteral("%@ %@:%@pips"), limit, text("ORD_STG_Con_Stoploss"),
                                        number(v.closeStoplossMarginValue()));
            else if (tag == 17)
                info = platform::format(QStringLiteral("%@ %@:%@pips"), limit, text("ORD_EXECUTION_BIDASK_STOPLOSS"),
                                        number(v.closeStoplossMarginValue()));
            else
                info = platform::format(QStringLiteral("%@ %@:%@"), limit, text("ORD_STG_Con_Trail"),
                                        m_core->priceText(v.closeTrailMarginValue()));
        } else {
            info = platform::format(QStringLiteral("%@ %@"), limit, text("ORD_Info_No_StopLoss_Trail"));
        }
    }
    m_ui.lblInfo->setText(info);
    // The new text may be longer or shorter than the old one, so the font size is worked out
    // again.
    fitToSizeOnTextField(m_ui.lblInfo);
}

// Finds the largest font, in steps of 0.1, with which the text fits the label's width. The search
// starts at the full size each time, so a shorter text gets its larger font back. Labels without a
// width yet are left alone.
void QuickOrderWinCtrl::fitToSizeOnTextField(QLabel *label)
{
    if (!label || label->width() <= 0)
        return;
    // Sizes in layout points (pixels), up to 13 x scale, in 0.1 steps.
    const double toPoints = 72.0 / std::max(1, label->logicalDpiY());
    QFont f = label->font();
    double size = 13 * m_windowScale;
    while (size > 0.1) {
        f.setPointSizeF(size * toPoints);
        if (QFontMetricsF(f).horizontalAdvance(label->text()) <= label->width())
            break;
        size -= 0.1;
    }
    // No size fitted, so the label keeps the font it had.
    if (size <= 0.1)
        return;
    label->setFont(f);
}

void QuickOrderWinCtrl::updateGearPaintButtonFrame()
{
    // The base class goes first, so that the text is then fitted to whatever width the label has
    // after its update.
    QuickOrderWindow::updateGearPaintButtonFrame();
    if (m_loaded)
        fitToSizeOnTextField(m_ui.lblInfo);
}

void QuickOrderWinCtrl::setFocusOrderWinCtr()
{
    // setTabOrder links two widgets at a time, so the chain is walked in overlapping pairs: A, B,
    // C gives A to B and then B to C. The first focus goes to the currency pair button.
    const QList<QWidget *> chain = focusChain();
    for (int i = 0; i + 1 < chain.size(); ++i)
        QWidget::setTabOrder(chain.at(i), chain.at(i + 1));
    m_ui.btnCurrencyPair->setFocus();
}

// Lists the controls in tab order for the current state. It depends on the optional rows, the open
// close area and the radio choice, so the tab order must be set again after one of these changes.
QList<QWidget *> QuickOrderWinCtrl::focusChain() const
{
    QList<QWidget *> chain{m_ui.btnCurrencyPair, m_ui.radioCrossOrder, m_ui.txtLotNumber, m_ui.txtAllowedSlip};
    if (m_core->choices().showAllowableSpread)
        chain.append(m_ui.txtAllowableSpread);
    if (m_dotenShown)
        chain << m_cbDisplayConfirmDotenScreen << m_ui.btnSellDoten << m_ui.btnBuyDoten;
    chain << m_cbDisplayConfirmAllClosebyCurrency << m_ui.btnSellAllCloseOrder << m_ui.btnAllCloseByCurrency
          << m_ui.btnBuyAllCloseOrder << m_cbCloseDlg;
    if (m_cbCloseDlg->isChecked()) {
        chain << m_ui.cbCloseLimit << m_ui.txtCloseLimitMargin << m_btnCloseLimitDefault << m_ui.cbCloseStoplossTrail
              << m_ui.radioStoplossTrail
              << (m_policy.isStopLossTag(m_ui.radioStoplossTrail->selectedTag()) ? m_ui.txtCloseStoplossMargin
                                                                                 : m_ui.txtCloseTrailMargin)
              << m_btnCloseStopLossDefault;
    }
    chain << m_ui.btnCancel;
    return chain;
}

void QuickOrderWinCtrl::changeToolTip()
{
    if (!m_loaded)
        return;
    QuickOrderWindow::changeToolTip();
    const bool show = TooltipSetting::isShowTooltip();
    // Sets the translated text when tooltips are on and otherwise clears it, so a change of the
    // setting takes effect on widgets that already have a tip.
    const auto tip = [show](QWidget *w, const char *key) { w->setToolTip(show ? text(key) : QString()); };
    tip(m_ui.radioCrossOrder, "ORDER_Cross_order_Tip");
    tip(m_cbCloseDlg, "CloseDlg");
    tip(m_cbDisplayConfirmAllClosebyCurrency, "ORDER_AllCloseConfirmCheckboxTip");
    tip(m_cbDisplayConfirmScreen, "ORDER_confirmScreenTip");
    tip(m_cbDisplayConfirmDotenScreen, "QORDER_Confirm_doten_Tooltip");
}

// Writes the window's state into its record; loadOrderParamFromSetting is the reading side. The
// base call comes first, and m_orderParameSetting must be set once it returns, as it is
// dereferenced right after.
void QuickOrderWinCtrl::getOrderParamSetting()
{
    QuickOrderWindow::getOrderParamSetting();
    OrderParamSetting &r = *m_orderParameSetting;
    // Stored as a number, 1 for open and 0 for closed. The readers treat every value other than 0
    // as open.
    r.closeDlgStatus = m_cbCloseDlg->isChecked() ? 1 : 0;
    r.checkShowConfirm = m_cbDisplayConfirmAllClosebyCurrency->isChecked();
    r.checkShowDotenButton = m_dotenShown;
    r.checkShowDotenConfirmScreen = m_cbDisplayConfirmDotenScreen->isChecked();
}

// Puts a saved record back into the controls and the core. A field added here needs its
// counterpart in getOrderParamSetting, or it would not survive a restart.
void QuickOrderWinCtrl::loadOrderParamFromSetting()
{
    QuickOrderWindow::loadOrderParamFromSetting();
    const OrderParamSetting &r = *m_orderParameSetting;
    // This sets only the check box. The area itself is shown or hidden by prepareToShow, which
    // reads the same field of the record.
    m_cbCloseDlg->setChecked(r.closeDlgStatus != 0);
    m_cbDisplayConfirmAllClosebyCurrency->setChecked(r.checkShowConfirm);
    // Passed on directly, because the box sends no signal when the record agrees with its present
    // state.
    m_core->setNeedConfirmAllClose(r.checkShowConfirm);
    m_cbDisplayConfirmDotenScreen->setChecked(r.checkShowDotenConfirmScreen);
    m_core->setNeedConfirmDoten(r.checkShowDotenConfirmScreen);
    // The bid/ask stop-loss row as the record had it.
    QRadioButton *bidAsk = m_ui.radioStoplossTrail->cellAtRow(1, 0);
    // Sets both directions, unlike buildUIFirstLoad, which only hides: the row may have been
    // hidden before and has to come back if the flag is now on.
    m_ui.radioStoplossTrail->setCellTransparent(bidAsk, !m_showBidAskStopLoss);
    m_ui.lblBidAskStopLossExecCond->setVisible(m_showBidAskStopLoss);
}
