/*
 * Builds and runs the window that settles one position: a title strip, a rate panel, an optional
 * bid/ask display, the position's row, four tabs above one page area, and a footer. The widgets
 * are made once, at the first loading, and later showings refill them from the stored position,
 * lot count and last rate. Rate and position updates are passed on to the parts that show them and
 * end with a refresh of the page on show. The request in m_exitDto is shared state: its two legs,
 * together with the page's own data, fill the confirmation. One layout pass stacks the strips and
 * fixes the window's size, so it has to run again when the page's height changes.
 */
#include "settlement/single/CloseOrderDlgBase.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include "WebService/dto/PriceAndQuotationDtos.h"
#include "core/LocalizedText.h"
#include "core/NumberText.h"
#include "core/settings/ForegroundSetting.h"
#include "core/settings/OrderOperationSettings.h"
#include "core/settings/OrderSettings.h"
#include "mainwindow/api/SettingsRequests.h"
#include "mainwindow/api/ShellRequests.h"
#include "platform/Assert.h"
#include "platform/MainThread.h"
#include "platform/NotificationCenter.h"
#include "push/cache/DataProvider.h"
#include "settlement/views/CloseExpireViewCtrl.h"
#include "settlement/single/CloseOrderBaseViewCtrl.h"
#include "settlement/views/CloseOrderConfirmCtrl.h"
#include "settlement/views/CloseOrderListCtrl.h"
#include "settlement/views/RatePanelCtrl.h"
#include "settlement/common/SettlementUi.h"
#include "ui/design/DesignSettingData.h"
#include "ui/dialogs/AlertDlgCtrl.h"
#include "ui/kit/TooltipSetting.h"
#include "ui/theme/ApplicationFont.h"
#include "ui/theme/ColorDataBases.h"
#include "ui/theme/ThemeUtils.h"
#include "ui/widgets/CustomContainerView.h"
#include "ui/widgets/CustomOrderTypeView.h"
#include "ui/widgets/LeftMouseContextMenuButton.h"
#include "ui/widgets/RadioMatrix.h"

namespace {

// The page's width plus 10 on each side; layOutWindow centres the page area in it, so it starts at
// x = 10.
constexpr int kWidth = settlementui::kPageWidth + 20;
constexpr int kPriceDisplayHeight = 40;
constexpr int kTabHeight = 28;
constexpr int kTabWidth = 128;
constexpr int kFooterHeight = 70;
constexpr int kTitleButtonWidth = 24;
constexpr int kTitleButtonHeight = 20;
const QColor kDeadGrey(128, 128, 128);

// The tabs on screen, left to right: their page numbers and title keys.
struct TabSpec
{
    // The number the page reports as its order type, not its place on screen; slotOfPage converts
    // between the two.
    int page;
    const char *titleKey;
};
// The array index is the slot, which m_tabs and m_tabLabels share. Slot and page differ: slot 1
// holds page 3 and slot 2 holds page 1, so index those arrays through slotOfPage.
constexpr TabSpec kTabs[4] = {
    {0, "ORD_Tab_Normal"}, {3, "ORD_Tab_TimeSpecified"}, {1, "ORD_Tab_OCO"}, {2, "ORD_Tab_Streaming"}};

// Searches the table for the page's slot: page 3 gives 1, page 2 gives 3. The argument is wider
// than a page number, and an unknown value gives -1, which the two lookups below turn into a null
// pointer.
int slotOfPage(qint64 page)
{
    for (int i = 0; i < 4; ++i)
        if (kTabs[i].page == page)
            return i;
    return -1;
}

} // namespace

CloseOrderDlgBase::CloseOrderDlgBase(WindowClass windowClass, const QString &objectName)
    : SettlementWindowFrame(windowClass, objectName)
{
    // Both legs exist from the start with default values, so makeConfirmation can refer to them
    // without a check, even for a leg the page leaves unused.
    m_exitDto = ExitOrderDtos::initWithData(QString(), InputCloseOrderDto::initWithDefaultValue(),
                                            InputCloseOrderDto::initWithDefaultValue());
}

CloseOrderDlgBase::~CloseOrderDlgBase()
{
    // The flash views are child widgets, deleted by the QWidget base after this class's part is
    // already gone, so they must not keep it as their delegate. The two are made together, so
    // testing one is enough; both are null if the window was never built.
    if (m_leftFlashView) {
        m_leftFlashView->setDelegate(nullptr);
        m_rightFlashView->setDelegate(nullptr);
    }
}

void CloseOrderDlgBase::setPosItem(const std::shared_ptr<const PositionSearchDtos> &posItem)
{
    // Only stores the position and its pair text; widgets already on screen change when initValue
    // next runs. A null position clears the pair text.
    m_posItem = posItem;
    m_symbolCodeString = posItem ? settlementui::pairTextOfCode(posItem->symbolCode) : QString();
}

// ---------------------------------------------------------------- building

void CloseOrderDlgBase::loadWindow()
{
    if (m_loaded)
        return;
    // Raised before the build, so methods guarded by m_loaded already do their work if something
    // calls them while buildControls runs.
    m_loaded = true;
    buildControls();
}

void CloseOrderDlgBase::buildControls()
{
    buildTitleStrip();
    m_triggerModeButton = new QPushButton(tabar());
    m_triggerModeButton->setObjectName(QStringLiteral("triggerModeButton"));
    m_triggerModeButton->setFixedSize(kTitleButtonWidth, kTitleButtonHeight);
    m_triggerModeButton->setFlat(true);
    m_triggerModeButton->setFocusPolicy(Qt::NoFocus);
    connect(m_triggerModeButton, &QPushButton::clicked, this, &CloseOrderDlgBase::triggerModeButtonClick);

    m_ratePanelView = new QWidget(this);
    m_ratePanelView->setObjectName(QStringLiteral("ratePanelView"));
    m_ratePanel = new RatePanelCtrl(m_ratePanelView);
    m_ratePanel->setSymbolCode(m_posItem ? textOrEmpty(m_posItem->symbolCode) : QString());
    m_ratePanel->setSide(m_posItem ? textOrEmpty(m_posItem->side) : QString());
    // The holder takes the size of the panel's own view, since layOutWindow stacks the strips by
    // the holders' heights.
    m_ratePanelView->setFixedSize(m_ratePanel->view()->size());

    m_priceDisplay = new QWidget(this);
    m_priceDisplay->setObjectName(QStringLiteral("priceDisplay"));
    // Builds one side of the price display and stores its widgets in the members passed by
    // reference. The price is spread over three labels so that the middle part can be larger:
    // right-aligned up to x = 146, centred up to 190, then left-aligned, which makes the parts
    // read as one number.
    const auto side = [this](int x, TrackingView *&view, QLabel *&title, QLabel *(&parts)[3], QLabel *&value,
                             const char *name) {
        view = new TrackingView(m_priceDisplay);
        view->setObjectName(QLatin1String(name));
        view->setGeometry(x, 2, 220, kPriceDisplayHeight - 4);
        title = new QLabel(view);
        title->setGeometry(6, 0, 70, kPriceDisplayHeight - 4);
        parts[0] = new QLabel(view);
        parts[0]->setGeometry(76, 0, 70, kPriceDisplayHeight - 6);
        parts[0]->setAlignment(Qt::AlignRight | Qt::AlignBottom);
        parts[1] = new QLabel(view);
        parts[1]->setGeometry(146, 0, 44, kPriceDisplayHeight - 6);
        parts[1]->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        QFont large = parts[1]->font();
        large.setPointSizeF(17);
        large.setBold(true);
        parts[1]->setFont(large);
        parts[2] = new QLabel(view);
        parts[2]->setGeometry(190, 0, 24, kPriceDisplayHeight - 6);
        parts[2]->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
        // The labels cover most of the tracking view; without this they would take the mouse
        // events meant for it.
        for (QLabel *l : parts)
            l->setAttribute(Qt::WA_TransparentForMouseEvents);
        title->setAttribute(Qt::WA_TransparentForMouseEvents);
        // Never laid out or shown here; it just keeps the side's full price as one text, which
        // presentModifiedValues updates.
        value = new QLabel(view);
        value->hide();
    };
    // Each view is 220 wide, so the bid side spans 10 to 230 and the ask side ends 10 short of the
    // window's right edge.
    side(10, m_leftFlashView, m_labelBIDFrameTitle, m_bidNumberTexts, m_labelBIDValue, "leftFlashView");
    side(kWidth - 230, m_rightFlashView, m_labelASKFrameTitle, m_askNumberTexts, m_labelASKValue, "rightFlashView");
    m_lblSymbolCurentcy = new QLabel(m_priceDisplay);
    // Fills the space between the sides with a gap of 2 at both ends: it starts at 232 and ends at
    // kWidth - 232, where the ask side begins at kWidth - 230.
    m_lblSymbolCurentcy->setGeometry(232, 2, kWidth - 464, kPriceDisplayHeight - 4);
    m_lblSymbolCurentcy->setAlignment(Qt::AlignCenter);

    m_vOrderList = new QWidget(this);
    m_vOrderList->setObjectName(QStringLiteral("v_orderList"));
    m_orderList = new CloseOrderListCtrl(QStringLiteral("CloseOrderListCtrl"), m_vOrderList);
    m_orderList->move((kWidth - m_orderList->width()) / 2, 4);
    // The extra 8 leaves 4 above the list, matching its y, and 4 below.
    m_vOrderList->setFixedSize(kWidth, m_orderList->height() + 8);

    for (int i = 0; i < 4; ++i) {
        m_tabs[i] = new CustomOrderTypeView(this);
        m_tabs[i]->setObjectName(QStringLiteral("orderTypeView%1").arg(kTabs[i].page));
        // The caption is a sibling lying over the tab, not its child. It must let the mouse
        // through for clicks to reach the tab, and layOutWindow raises it to keep it on top.
        m_tabLabels[i] = new QLabel(this);
        m_tabLabels[i]->setAlignment(Qt::AlignCenter);
        m_tabLabels[i]->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    m_vTabContainer = new CustomContainerView(this);
    m_vTabContainer->setObjectName(QStringLiteral("v_TabContainer"));
    m_vCloseOrderTypeContentView = new CustomContainerView(m_vTabContainer);
    m_vCloseOrderTypeContentView->setObjectName(QStringLiteral("v_CloseOrderTypeContentView"));

    m_footer = new QWidget(this);
    m_lblBGNormal = new QLabel(m_footer);
    m_chkLeaveOrder = new QCheckBox(m_footer);
    m_chkLeaveOrder->setObjectName(QStringLiteral("chkLeaveOrder"));
    // Nothing reads it: the window closes or hides after every order.
    m_chkLeaveOrder->hide();
    m_chkDisplayConfirm = new QCheckBox(m_footer);
    m_chkDisplayConfirm->setObjectName(QStringLiteral("chkDisplayConfirm"));
    m_lblOrderType = new QLabel(m_footer);
    m_lblOrderType->hide();
    m_btnOrder = new QPushButton(m_footer);
    m_btnOrder->setObjectName(QStringLiteral("btnOrder"));
    m_btnOrder->setDefault(true);
    m_btnCancel = new QPushButton(m_footer);
    m_btnCancel->setObjectName(QStringLiteral("btnCancel"));
    connect(m_btnOrder, &QPushButton::clicked, this, [this] { clickOrder(); });
    connect(m_btnCancel, &QPushButton::clicked, this, &CloseOrderDlgBase::clickCancel);
    // Uses clicked, not toggled, so only the user's click runs the handler. Code that calls
    // setChecked has to call updateOrderButton itself to bring the button's text up to date.
    connect(m_chkDisplayConfirm, &QCheckBox::clicked, this, &CloseOrderDlgBase::chkDisplayConfirmClick);

    // What the layout sets.
    settlementui::paintBackground(this, ColorDataBases::colorTheme());
    settlementui::paintBackground(m_lblBGNormal, ColorDataBases::darkColorTheme());
    setWindowTitle(text(windowTitleKey().toLatin1().constData()));
    m_btnCancel->setText(text("CLO_Btn_Cancel"));
    m_chkLeaveOrder->setText(text("CLO_Leave_Order"));
    m_chkDisplayConfirm->setText(text("CLO_Display_Confirm"));
    m_lblOrderType->setText(text("CLO_Label_Order_Type"));
    for (QWidget *w : {static_cast<QWidget *>(m_chkLeaveOrder), static_cast<QWidget *>(m_chkDisplayConfirm),
                       static_cast<QWidget *>(m_lblOrderType)})
        settlementui::paintText(w, ColorDataBases::colorString());
    for (QPushButton *b : {m_btnOrder, m_btnCancel})
        settlementui::paintButton(b);
    for (int i = 0; i < 4; ++i) {
        m_tabs[i]->setDelegate(this);
        // The tag is the page number, not the slot; selectTab uses it to find the tab's caption.
        m_tabs[i]->setTagName(kTabs[i].page);
        m_tabLabels[i]->setText(text(kTabs[i].titleKey));
    }
    // Hiding alone would leave an empty strip, so layOutWindow tests the same condition before it
    // counts the display's height.
    m_priceDisplay->setVisible(hasPriceDisplay());
    if (hasPriceDisplay())
        setThemeForFlashView();

    observeSettings();
    // Last, because it moves all the widgets made above. While no page is on show, the page area
    // is just 4 high.
    layOutWindow();
}

void CloseOrderDlgBase::layOutWindow()
{
    const int w = kWidth;
    int y = 0;
    layOutTitleStrip(w);
    updateTriggerModeButtonVisible();
    y += kTabarHeight;
    m_ratePanelView->move(0, y);
    y += m_ratePanelView->height();
    if (hasPriceDisplay()) {
        m_priceDisplay->setGeometry(0, y, w, kPriceDisplayHeight);
        y += kPriceDisplayHeight;
    }
    m_vOrderList->move(0, y);
    y += m_vOrderList->height();
    for (int i = 0; i < 4; ++i) {
        // Tabs are 2 apart, so each starts 130 after the one before: slot 0 at 10, slot 2 at 10 +
        // 2 * 130 = 270.
        const QRect frame(10 + i * (kTabWidth + 2), y, kTabWidth, kTabHeight);
        m_tabs[i]->setGeometry(frame);
        m_tabLabels[i]->setGeometry(frame.adjusted(2, 5, -2, 0));
        m_tabLabels[i]->raise();
    }
    y += kTabHeight;
    // The height comes from the page's view itself, so the page must have its new size before the
    // window is laid out.
    const int pageHeight = m_currentCloseViewCtrl ? m_currentCloseViewCtrl->view()->height() : 0;
    m_vTabContainer->setGeometry(0, y, w, pageHeight + 4);
    m_vCloseOrderTypeContentView->setGeometry((w - settlementui::kPageWidth) / 2, 0, settlementui::kPageWidth,
                                              pageHeight);
    y += pageHeight + 4;
    m_footer->setGeometry(0, y, w, kFooterHeight);
    m_lblBGNormal->setGeometry(1, 1, w - 2, 30);
    m_chkLeaveOrder->setGeometry(10, 5, 200, 22);
    // Shares its place with the leave-order box, which stays hidden, and so can take the full
    // width of the row.
    m_chkDisplayConfirm->setGeometry(10, 5, w - 20, 22);
    // The buttons are placed from the right edge: Cancel ends 10 before it, and the order button
    // ends 8 before Cancel.
    m_btnCancel->setGeometry(w - 10 - 100, 36, 100, 28);
    m_btnOrder->setGeometry(m_btnCancel->x() - 8 - 130, 36, 130, 28);
    y += kFooterHeight;
    // The top-left corner stays: the window grows or shrinks downwards.
    setFixedSize(w, y);
    // Comes after the moves because the border's gap is read from the selected tab's position.
    drawLineBorderContainerView();
}

// ---------------------------------------------------------------- showing

void CloseOrderDlgBase::showOver(QObject *sender)
{
    if (pushAdapter())
        pushAdapter()->setCurrencyPair(m_posItem ? textOrEmpty(m_posItem->symbolCode) : QString(), m_symbolCodeString);
    setShowing(true);
    loadWindow();
    // Shows the last rate received and makes it the baseline for the next comparison without a
    // flash. If the bid here is 1.2345, an update to 1.2346 flashes as a rise, and another 1.2345
    // does nothing.
    if (m_pDto) {
        m_mBIDValue = settlementui::textValue(m_pDto->bidRate);
        m_mASKValue = settlementui::textValue(m_pDto->askRate);
        showPriceText(true, m_pDto->bidRate);
        showPriceText(false, m_pDto->askRate);
        m_lblSymbolCurentcy->setText(m_symbolCodeString);
    }
    initTabar();
    initValue();
    applyDesignSetting();
    changeToolTip();
    showOverOpener(sender, std::nullopt);
    m_vTabContainer->refreshLayer();
}

void CloseOrderDlgBase::initTabar()
{
    const auto settings = windowOrderSettings();
    // Without settings the title bar starts as not in the foreground.
    const auto foreground = settings ? settings->foregroundSetting() : nullptr;
    initTitleBar(foreground && foreground->orderScreen);
    updateTriggerModeButtonVisible();
}

void CloseOrderDlgBase::initValue()
{
    // Without a position the row stays empty and is still loaded, which replaces what the list
    // showed before.
    PackagePosListModel row;
    if (m_posItem) {
        row.positionId = m_posItem->positionId;
        row.side = m_posItem->side;
        row.symbolCode = m_symbolCodeString;
        row.execPrice = m_posItem->execPrice;
        row.positionQty = m_posItem->positionQty;
        // A lot count given through showLotToSettle takes the place of the position's own
        // settleable lots.
        row.exitPossibleQty = m_lotToSettle ? QString::number(*m_lotToSettle) : m_posItem->exitPossibleQty;
        row.remainLot = m_posItem->remainLot;
        row.totalProfitLoss = m_posItem->totalProfitLoss;
        row.openSwapProfitLoss = m_posItem->openSwapProfitLoss;
    }
    m_orderList->setSide(m_posItem ? textOrEmpty(m_posItem->side) : QString());
    m_orderList->setSymbolCode(m_posItem ? textOrEmpty(m_posItem->symbolCode) : QString());
    m_orderList->loadDataSource(row);
    if (m_currentCloseViewCtrl)
        m_currentCloseViewCtrl->refreshViewWithNewRate();
    m_ratePanel->setSymbolCode(m_posItem ? textOrEmpty(m_posItem->symbolCode) : QString());
    m_ratePanel->setSide(m_posItem ? textOrEmpty(m_posItem->side) : QString());
    m_ratePanel->setUpView();
    m_ratePanel->refreshViewInMainThread(nullptr);
}

void CloseOrderDlgBase::showLotToSettle(qint64 lot)
{
    // Kept as well as shown, so a count given before the list exists is picked up by initValue.
    m_lotToSettle = lot;
    if (m_orderList)
        m_orderList->showLotToSettle(lot);
}

// ---------------------------------------------------------------- the title strip

void CloseOrderDlgBase::refreshTitleBar()
{
    // The title buttons do not exist before the build, so an earlier call has nothing to refresh.
    if (!m_loaded)
        return;
    SettlementWindowFrame::refreshTitleBar();
    updateTriggerModeButtonVisible();
}

void CloseOrderDlgBase::titleBarButtonsMoved()
{
    // The trigger button's place is worked out from the gear button, so it has to follow when the
    // title buttons move.
    updateTriggerModeButtonVisible();
}

void CloseOrderDlgBase::updateTriggerModeButtonVisible()
{
    // The button may not exist yet when the frame calls in.
    if (!m_triggerModeButton)
        return;
    // Sits directly left of the gear button with a gap of 1.
    m_triggerModeButton->move(gearButton()->x() - m_triggerModeButton->width() - 1, gearButton()->y());
    // Trigger mode on takes priority over the window's activation. With the mode off, the dimmed
    // image is used only when the button is a switch and the window is not the key one.
    if (m_isTriggerMode)
        setButtonImage(m_triggerModeButton, QStringLiteral("trigger_on"), QStringLiteral("trigger_on_click"));
    else
        setButtonImage(m_triggerModeButton,
                       isBecomeKey() || !triggerButtonIsSwitch() ? QStringLiteral("trigger")
                                                                 : QStringLiteral("trigger_deactive"),
                       QStringLiteral("trigger_click"));
    // The change window shows the button only as the order's trigger mode.
    m_triggerModeButton->setVisible(triggerButtonIsSwitch() || m_isTriggerMode);
    // Qt ignores setChecked on a button that is not checkable, so this must come first.
    m_triggerModeButton->setCheckable(true);
    m_triggerModeButton->setChecked(m_isTriggerMode);
}

void CloseOrderDlgBase::triggerModeButtonClick()
{
    // Qt has already flipped the checkable button when clicked arrives. Where the button only
    // indicates the mode, the flip is undone from m_isTriggerMode and nothing else changes.
    if (!triggerButtonIsSwitch()) {
        m_triggerModeButton->setChecked(m_isTriggerMode);
        return;
    }
    // The flag holds the mode; the button's image and checked state are redrawn from it below.
    m_isTriggerMode = !m_isTriggerMode;
    updateGearButtonFrame();
    updateTriggerModeButtonVisible();
    // Only the normal page is told at once. On another page the mode still changes, but that page
    // gets no call.
    if (m_currentCloseViewCtrl && m_currentCloseViewCtrl->orderType() == CloseOrderBaseViewCtrl::PageNormal)
        m_currentCloseViewCtrl->triggerModeAction();
}

void CloseOrderDlgBase::changeToolTip()
{
    if (!m_loaded)
        return;
    SettlementWindowFrame::changeToolTip();
    using settlementui::tooltip;
    m_triggerModeButton->setToolTip(QString());
    m_chkLeaveOrder->setToolTip(tooltip("CLO_Tooltip_Leave_Order_Dialog"));
    m_chkDisplayConfirm->setToolTip(tooltip("CLO_Tooltip_Display_Confirm_Screen"));
    // The text depends on the confirmation box, which is why updateOrderButton ends by calling
    // this method.
    m_btnOrder->setToolTip(confirmChecked() ? tooltip("Order_Button_In_Confirm_State_Tooltip")
                                            : tooltip("CLO_Tooltip_Order_Button"));
    m_btnCancel->setToolTip(tooltip("CLO_Tooltip_Cancel_Button"));
    for (CustomOrderTypeView *tab : m_tabs)
        tab->setToolTip(tooltip("CLO_Tooltip_Close_Method"));
    // A page may have no expiry sub-view, or one whose view is not loaded yet; its radio is
    // touched only once the view is loaded.
    if (CloseOrderBaseViewCtrl *page = m_currentCloseViewCtrl)
        if (CloseExpireViewCtrl *expiry = page->expireCtrl(); expiry && expiry->isViewLoaded())
            expiry->radioExpiration()->setToolTip(tooltip("CLO_Tooltip_Expiration"));
}

void CloseOrderDlgBase::applyDesignSetting()
{
    if (!m_loaded)
        return;
    m_ratePanel->applyDesignSetting();
    m_orderList->reloadData();
}

// ---------------------------------------------------------------- the price display

void CloseOrderDlgBase::setThemeForFlashView()
{
    // The display follows the position's side, as the rate header does: a
    // buy position is settled by selling at the bid, so the ask side is the
    // inactive one.
    m_isBid = !m_posItem || m_posItem->side == QLatin1String("1");
    // Set here rather than where the views are made, so the end of a flash is reported only when
    // the price display is in use.
    m_leftFlashView->setDelegate(this);
    m_rightFlashView->setDelegate(this);
    // Both sides get the normal colour first, so a side that was greyed earlier recovers if the
    // position's side has changed. The inactive one is then greyed over it.
    paintPriceSide(true, ColorDataBases::colorString());
    paintPriceSide(false, ColorDataBases::colorString());
    // For side "1" this is false, so the ask labels turn grey and the right view is disabled; for
    // any other side the bid is the dead one. Without a position the bid stays active.
    const bool deadBid = !m_isBid;
    paintPriceSide(deadBid, kDeadGrey);
    (deadBid ? m_leftFlashView : m_rightFlashView)->setDisable(true);
    (deadBid ? m_rightFlashView : m_leftFlashView)->setDisable(false);
    m_labelASKFrameTitle->setText(text("ORD_Buy_order"));
    m_labelBIDFrameTitle->setText(text("ORD_Sell_order"));
    settlementui::paintText(m_lblSymbolCurentcy, ColorDataBases::colorString());
    for (TrackingView *v : {m_leftFlashView, m_rightFlashView})
        settlementui::paintBackground(v, ColorDataBases::sflashColorTheme());
}

void CloseOrderDlgBase::paintPriceSide(bool bidSide, const OptionalColor &colour)
{
    settlementui::paintText(bidSide ? m_labelBIDFrameTitle : m_labelASKFrameTitle, colour);
    for (QLabel *l : bidSide ? m_bidNumberTexts : m_askNumberTexts)
        settlementui::paintText(l, colour);
}

void CloseOrderDlgBase::showPriceText(bool bidSide, const OptionalText &text)
{
    // A text that cannot be split gives no parts and clears all three labels, so no piece of an
    // older price is left behind.
    const std::optional<settlementui::PriceParts> parts = settlementui::splitPriceText(text);
    QLabel *const *labels = bidSide ? m_bidNumberTexts : m_askNumberTexts;
    labels[0]->setText(parts ? parts->left : QString());
    labels[1]->setText(parts ? parts->middle : QString());
    labels[2]->setText(parts ? parts->right : QString());
}

void CloseOrderDlgBase::presentModifiedValues(const std::shared_ptr<const PriceAndQuotationDtos> &rate)
{
    if (!m_loaded)
        return;
    // A missing rate counts as 0: against a positive baseline it is handled as a fall and the
    // price labels are emptied.
    const double bid = rate ? settlementui::textValue(rate->bidRate) : 0;
    const double ask = rate ? settlementui::textValue(rate->askRate) : 0;
    const auto design = DesignSettingData::getDesignSettingData();
    // Updates one side after a change. The inactive side still gets its new price, but returns
    // before the colour and the flash, so it stays grey.
    const auto change = [&](bool bidSide, bool rise, const OptionalText &priceText) {
        showPriceText(bidSide, priceText);
        TrackingView *view = bidSide ? m_leftFlashView : m_rightFlashView;
        if (view->disable())
            return;
        if (design)
            paintPriceSide(bidSide,
                           rise ? design->streamming_increaseValueTextColor()
                                : design->streamming_decreaseValueTextColor());
        // The rise or fall colour lasts until flashViewFinishedAnimating paints the general colour
        // back.
        view->doFlash(rise);
    };
    // An equal price calls nothing, so the labels must already show the baseline; showOver
    // therefore sets the values and the texts together. With 1.2350 stored, 1.2352 is a rise,
    // 1.2349 a fall, and 1.2350 leaves the labels alone.
    if (ask > m_mASKValue)
        change(false, true, rate ? rate->askRate : std::nullopt);
    else if (ask < m_mASKValue)
        change(false, false, rate ? rate->askRate : std::nullopt);
    if (bid > m_mBIDValue)
        change(true, true, rate ? rate->bidRate : std::nullopt);
    else if (bid < m_mBIDValue)
        change(true, false, rate ? rate->bidRate : std::nullopt);
    // Stored only after both comparisons, which need the previous values.
    m_mBIDValue = bid;
    m_mASKValue = ask;
    m_labelBIDValue->setText(rate ? textOrEmpty(rate->bidRate) : QString());
    m_labelASKValue->setText(rate ? textOrEmpty(rate->askRate) : QString());
    m_lblSymbolCurentcy->setText(rate ? textOrEmpty(rate->currpairText) : QString());
    // The inactive side's pointer: an arrow shows beside the active side only.
}

void CloseOrderDlgBase::flashViewFinishedAnimating(TrackingView *view)
{
    const auto design = DesignSettingData::getDesignSettingData();
    // A disabled side keeps its grey, and without design data the current colour stays.
    if (!design || view->disable())
        return;
    paintPriceSide(view == m_leftFlashView, design->streamming_generalTextColor());
}

// ---------------------------------------------------------------- push

void CloseOrderDlgBase::onRateUpdated(const push::RateRow &rate)
{
    // Everything below touches widgets, which Qt allows only on the GUI thread.
    CVN_ASSERT(platform::isMainThread(), return );
    refreshRateData(rate);
}

void CloseOrderDlgBase::refreshPositions(const std::optional<push::PositionList> &positions)
{
    CVN_ASSERT(platform::isMainThread(), return );
    refreshPosList(positions);
}

void CloseOrderDlgBase::refreshRateData(const std::shared_ptr<const PriceAndQuotationDtos> &rate)
{
    std::shared_ptr<const PriceAndQuotationDtos> row = rate;
    // The row is shared and const, so the missing pair text is filled in on a copy and other
    // holders of the row see no change.
    if (row && (!row->currpairText || row->currpairText->isEmpty())) {
        auto copy = std::make_shared<PriceAndQuotationDtos>(*row);
        copy->currpairText = m_symbolCodeString;
        row = copy;
    }
    // A null rate asks for the current one of the position's pair. That may be missing too, in
    // which case null goes on to the display and the panel.
    if (!row)
        row = settlementui::currentRateOfCode(m_posItem ? m_posItem->symbolCode : std::nullopt);
    // Kept even while the window is not built; showOver then starts from this rate.
    m_pDto = row;
    if (hasPriceDisplay())
        presentModifiedValues(m_pDto);
    if (m_ratePanel)
        m_ratePanel->refreshViewInMainThread(m_pDto);
    if (m_currentCloseViewCtrl)
        m_currentCloseViewCtrl->refreshViewWithNewRate();
}

void CloseOrderDlgBase::refreshPosList(const std::optional<QList<std::shared_ptr<const PositionSearchDtos>>> &positions)
{
    // No list means the data provider's current rows are used, while a list that is present but
    // empty is taken as it is and ends the method just below.
    const QList<std::shared_ptr<const PositionSearchDtos>> rows =
        positions ? *positions : dataProvider()->getSoftArrPositionListForUpdatingUI();
    if (rows.isEmpty() || !m_posItem)
        return;
    for (const auto &row : rows) {
        // Rows are matched by position id. If none matches, the loop ends without a call and the
        // last record stays on screen.
        if (!row || row->positionId != m_posItem->positionId)
            continue;
        // The adjusted copy, not the raw row, goes to the window, the list and the confirmation,
        // so all three work from the same figures.
        const PositionSearchDtos record = countedRecord(*row);
        positionRecordChanged(record);
        if (m_orderList)
            m_orderList->refreshUIWithData(record);
        if (m_confirmDlg)
            m_confirmDlg->refreshPosList(record);
        // Last, so the page recomputes once the window has taken in the new record.
        if (m_currentCloseViewCtrl)
            m_currentCloseViewCtrl->refreshViewWithNewRate();
        // Only the first matching row is used.
        return;
    }
}

// ---------------------------------------------------------------- pages

CustomOrderTypeView *CloseOrderDlgBase::tabOfPage(qint64 page) const
{
    const int slot = slotOfPage(page);
    return slot < 0 ? nullptr : m_tabs[slot];
}

QLabel *CloseOrderDlgBase::labelOfTab(qint64 page) const
{
    const int slot = slotOfPage(page);
    return slot < 0 ? nullptr : m_tabLabels[slot];
}

void CloseOrderDlgBase::selectOrderMethod(qint64 page)
{
    // A page number without a tab is ignored and the current selection stays.
    if (CustomOrderTypeView *tab = tabOfPage(page))
        selectAtOrderTypeView(tab);
}

void CloseOrderDlgBase::selectTab(CustomOrderTypeView *tab)
{
    // Clears the old selection on every tab before the new one is marked, which leaves a single
    // tab selected. Captions of disabled tabs are skipped and keep their colour.
    for (int i = 0; i < 4; ++i) {
        if (m_tabs[i]->isSelected())
            m_tabs[i]->setIsSelected(false);
        if (!m_tabs[i]->isDisableView())
            settlementui::paintText(m_tabLabels[i], QColor(Qt::black));
    }
    tab->setIsSelected(true);
    if (QLabel *label = labelOfTab(tab->tagName()))
        settlementui::paintText(label, ColorDataBases::colorString());
}

void CloseOrderDlgBase::drawLineBorderContainerView()
{
    m_vTabContainer->drawLeftLine();
    m_vTabContainer->drawRightLine();
    m_vTabContainer->drawBottomLine();
    // The top line is broken under the selected tab so that tab and page look joined. Without a
    // selection the gap stays empty.
    QRectF gap;
    for (const int page : {0, 3, 1, 2}) {
        CustomOrderTypeView *tab = tabOfPage(page);
        if (tab && tab->isSelected()) {
            // The tab's x serves as the container's x because the container starts at the window's
            // left edge. For slot 1 the gap runs from 140 to 268.
            gap = QRectF(tab->x(), 0, tab->width(), 0);
            break;
        }
    }
    m_vTabContainer->redrawTopLine(gap);
    m_vTabContainer->update();
}

void CloseOrderDlgBase::relayoutWindowWithViewHeight(double height)
{
    Q_UNUSED(height) // the page on show gives its height itself
    if (m_loaded)
        layOutWindow();
}

void CloseOrderDlgBase::setFocusWinCtrl(bool loopToOrderButton)
{
    CloseOrderBaseViewCtrl *page = m_currentCloseViewCtrl;
    QWidget *first = page ? page->getFirstFocusCtrl() : nullptr;
    // Focus moves only in a visible window, while the key chain below is linked either way.
    if (first && isVisible())
        first->setFocus();
    // The page links its own controls and returns the last one, from which the chain goes on
    // through the confirmation box, the order button and Cancel.
    QWidget *last = page ? page->setFocusControl(this, m_chkDisplayConfirm) : nullptr;
    settlementui::linkKeyView(last, m_chkDisplayConfirm);
    settlementui::linkKeyView(m_chkDisplayConfirm, m_btnOrder);
    settlementui::linkKeyView(m_btnOrder, m_btnCancel);
    // Closes the ring back to the page's first control. With loopToOrderButton set, this link is
    // left out and the chain from Cancel is not set here.
    if (!loopToOrderButton)
        settlementui::linkKeyView(m_btnCancel, first);
}

// ---------------------------------------------------------------- footer

bool CloseOrderDlgBase::confirmChecked() const
{
    // Reads as unchecked before the footer is built.
    return m_chkDisplayConfirm && m_chkDisplayConfirm->isChecked();
}

void CloseOrderDlgBase::updateOrderButton()
{
    if (!m_loaded)
        return;
    settlementui::paintText(m_btnOrder, ColorDataBases::colorString());
    m_btnOrder->setText(confirmChecked() ? text("Order_Button_In_Confirm_State") : text("CLO_Btn_Order"));
    // The order button's tooltip changes with its text, so the tooltips are renewed too.
    changeToolTip();
}

void CloseOrderDlgBase::chkDisplayConfirmClick()
{
    // Keeps the box's state as a number: 1 for checked, 0 for not.
    m_currentState = m_chkDisplayConfirm->isChecked() ? 1 : 0;
    m_chkDisplayConfirm->setFocus();
    updateOrderButton();
}

void CloseOrderDlgBase::clickCancel()
{
    // Goes through close(), so Cancel passes the same close event as closing the window by its
    // frame.
    close();
}

CloseOrderConfirmCtrl *CloseOrderDlgBase::makeConfirmation(const QString &activateStr, const QString &titleKey)
{
    const InputCloseOrderDto &first = m_exitDto.inputOrderDtoOfFirst;
    const InputCloseOrderDto &second = m_exitDto.inputOrderDtoOfSecond;
    // The window owns the confirmation, and making a new one destroys the one before. The returned
    // pointer is for use only and ends with the next call; while it lives, refreshPosList passes
    // position records to it.
    m_confirmDlg = std::make_unique<CloseOrderConfirmCtrl>();
    CloseOrderConfirmCtrl *confirm = m_confirmDlg.get();
    if (!titleKey.isEmpty())
        confirm->setWindowTitle(localizedString(titleKey));
    confirm->setPosItem(m_posItem, m_symbolCodeString);
    // The second leg's rate is in a different field for each order type: type "2" has it in price,
    // any other in triggerPrice.
    confirm->setRateOCOStr(textOrEmpty(second.orderType == QLatin1String("2") ? second.price : second.triggerPrice));
    // The first leg has two types that keep their rate in price: "2" and "11". With type "11",
    // price 1.2300 and an empty triggerPrice, the confirmation gets 1.2300.
    const bool limit = first.orderType == QLatin1String("2") || first.orderType == QLatin1String("11");
    confirm->setRateNormalStr(textOrEmpty(limit ? first.price : first.triggerPrice));
    const std::optional<QVariantMap> confirmData =
        m_currentCloseViewCtrl ? m_currentCloseViewCtrl->getDataForConfirmOrder() : std::nullopt;
    std::optional<QDateTime> date;
    // The key is tested first, so a page that gives no date leaves the optional empty instead of
    // holding an invalid QDateTime.
    if (confirmData && confirmData->contains(QStringLiteral("expireDateFirst")))
        date = confirmData->value(QStringLiteral("expireDateFirst")).toDateTime();
    confirm->setDateNormal(date);
    confirm->setDateMargin(date);
    // Without data from the page, the hour text and the execution text are empty.
    confirm->setHourString(confirmData ? confirmData->value(QStringLiteral("hourMinute")).toString() : QString());
    confirm->setExcutionStr(confirmData ? confirmData->value(QStringLiteral("executeTilte")).toString() : QString());
    confirm->setTrailMarginValue(textOrEmpty(first.adjPrice));
    confirm->setTrailMarginOCOValue(textOrEmpty(second.adjPrice));
    confirm->setActivateStr(activateStr);
    // The legs keep their types as texts, which leadingInt turns into numbers; the window's own
    // order type and the first leg's quantity go along with them.
    confirm->setUpViewWithOrderType(m_orderTypeValue, leadingInt(first.orderType), leadingInt(first.orderExpireType),
                                    leadingInt(second.orderType), textOrEmpty(first.orderQty));
    // Placed against the window's outer frame, window borders included, once its content has been
    // set up.
    confirm->reLocateWindow(frameGeometry(), confirm);
    return confirm;
}
