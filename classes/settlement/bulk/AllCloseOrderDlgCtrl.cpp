/*
 * Shows the lots that can be settled per currency pair and side, and sends one request to settle
 * them all. The views are built at the first showWindow, not in the constructor, so methods that
 * may run earlier check isWindowLoaded. Rows flow from the position summary through loadData into
 * m_arrayDataLoad, and reloadTable draws them from there. The order button leads through an
 * optional confirmation to sendRequest, whose reply is shown as the outcome. For the next start,
 * the placement and the confirm check box are packed into an OrderParamSetting.
 */
#include "settlement/bulk/AllCloseOrderDlgCtrl.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <algorithm>

#include "WebService/MarketConditionLookup.h"
#include "WebService/WebService.h"
#include "WebService/dto/MarketConditionDtos.h"
#include "WebService/dto/OtcPositionSummaryDtos.h"
#include "core/LocalizedText.h"
#include "core/NumberText.h"
#include "core/Utils.h"
#include "core/settings/OrderOperationSettings.h"
#include "core/settings/OrderParamSetting.h"
#include "core/settings/OrderSettings.h"
#include "mainwindow/api/SessionServices.h"
#include "platform/Assert.h"
#include "platform/MainThread.h"
#include "push/cache/DataProvider.h"
#include "settlement/common/SettlementUi.h"
#include "ui/dialogs/AlertDlgCtrl.h"
#include "ui/kit/ColumnCatalogue.h"
#include "ui/dialogs/ConfirmDlgCtrl.h"
#include "ui/kit/ListWindowUtils.h"
#include "ui/kit/ModalWindow.h"
#include "ui/theme/ColorDataBases.h"
#include "ui/theme/ImageSellBuyManager.h"

namespace {

constexpr int kMargin = 10;
constexpr int kWidth = 380;
constexpr int kRowHeight = 22;
constexpr int kVisibleRows = 8;
// The list's columns (the last one stretches over the rest).
const ColumnCatalogue &catalogue()
{
    // The entry order fixes the column numbers: reloadTable writes pair, side and lots to columns
    // 0, 1 and 2, so a change here needs the same change there.
    static const ColumnCatalogue columns({
        {"currencyPair", "ACO_Header_CurrencyPair", 150},
        {"side", "ACO_Header_SellBuy", 70},
        {"closedLot", "ACO_Header_ClosedLot", 120},
    });
    return columns;
}

} // namespace

// A setting means the window is being restored. The flag is kept apart from the pointer because
// getOrderParamSetting later fills m_orderParameSetting for windows that were not restored too.
AllCloseOrderDlgCtrl::AllCloseOrderDlgCtrl(const std::shared_ptr<OrderParamSetting> &setting)
    : SettlementWindowFrame(WindowClass::AllCloseOrder, QStringLiteral("AllCloseOrderDlgCtrl")),
      m_orderParameSetting(setting),
      m_restored(setting != nullptr)
{
}

AllCloseOrderDlgCtrl::~AllCloseOrderDlgCtrl() = default;

// The same kind is used for the factory registration and the saved record, which is how a record
// finds its way back to this class.
qint32 AllCloseOrderDlgCtrl::dialogType() const
{
    return OrderDialogKind::AllCloseOrder;
}

// Turns each pair into up to two rows, one per side with lots above zero. A pair with "30" to
// sell-settle and "0" to buy-settle gives a single row with side "2"; a pair with neither gives
// none.
QList<AllCloseOrderModel> AllCloseOrderDlgCtrl::loadData(const QList<OtcPositionSummaryDtos> &summary)
{
    QList<AllCloseOrderModel> rows;
    for (const OtcPositionSummaryDtos &pair : summary) {
        const QString code = textOrEmpty(pair.symbolCode);
        const auto market = marketConditionLookup()->searchMarketConditionFromCode(code);
        // A side lists every lot it can settle, locked positions included:
        // the lock keeps a position out of the automatic settlements only.
        const auto add = [&](const char *side, const OptionalText &lots) {
            if (leadingInt64(lots) <= 0)
                return;
            // A pair missing from the market conditions still gets its row, with sequence 0 and so
            // ahead of pairs with a positive sequence.
            rows.append({settlementui::pairTextOfCode(code), code, QLatin1String(side), textOrEmpty(lots),
                         market ? market->symbolSequence : 0});
        };
        // The sell side is added first, and the stable sort keeps that order for the two rows of a
        // pair, whose sequences are equal.
        add("2", pair.sellExitPossibleQty);
        add("1", pair.buyExitPossibleQty);
    }
    // The pairs in their display order, each pair's sell row first.
    std::stable_sort(rows.begin(), rows.end(), [](const AllCloseOrderModel &a, const AllCloseOrderModel &b) {
        return a.symbolSequence < b.symbolSequence;
    });
    return rows;
}

// ---------------------------------------------------------------- building

void AllCloseOrderDlgCtrl::buildViews()
{
    // The layout runs downwards with y as the top of the next element, so a changed height must be
    // matched in the step added to y or the elements below will overlap.
    buildTitleStrip();
    const int w = kWidth;
    int y = kTabarHeight + 8;
    m_lblAllClosePositionTitle = new QLabel(this);
    m_lblAllClosePositionTitle->setGeometry(kMargin, y, w - 2 * kMargin, 22);
    y += 24;
    m_tblContent = new QTableWidget(0, 0, this);
    m_tblContent->setObjectName(QStringLiteral("tblContent"));
    // Nine row heights plus 2 make 200 pixels: room for the header and about eight rows before the
    // list scrolls.
    m_tblContent->setGeometry(kMargin, y, w - 2 * kMargin, kRowHeight * (kVisibleRows + 1) + 2);
    settlementui::setUpListColumns(m_tblContent, catalogue());
    m_tblContent->horizontalHeader()->setStretchLastSection(true);
    y = m_tblContent->geometry().bottom() + 6;
    m_lblMessage = new QLabel(this);
    m_lblMessage->setGeometry(kMargin, y, w - 2 * kMargin, 36);
    m_lblMessage->setWordWrap(true);
    y += 40;
    m_cbLeaveOrder = new QCheckBox(this);
    m_cbLeaveOrder->setObjectName(QStringLiteral("cbLeaveOrder"));
    // The all-settlement request has no field for it: nothing would read it.
    m_cbLeaveOrder->hide();
    m_cbDisplayConfirm = new QCheckBox(this);
    m_cbDisplayConfirm->setObjectName(QStringLiteral("cbDisplayConfirm"));
    m_cbDisplayConfirm->setGeometry(kMargin, y, w - 2 * kMargin, 24);
    y += 32;
    m_btnCancel = new QPushButton(this);
    m_btnCancel->setObjectName(QStringLiteral("btnCancel"));
    m_btnCancel->setGeometry(w - kMargin - 100, y, 100, 28);
    m_btnOrder = new QPushButton(this);
    m_btnOrder->setObjectName(QStringLiteral("btnOrder"));
    m_btnOrder->setDefault(true);
    // Placed leftwards from the cancel button: with a width of 380 that one starts at 270, so this
    // one starts at 270 - 8 - 150 = 112.
    m_btnOrder->setGeometry(m_btnCancel->x() - 8 - 150, y, 150, 28);
    setFixedSize(w, y + 28 + kMargin);
    layOutTitleStrip(w);

    setWindowTitle(text("ACO_WD_Title"));
    m_lblAllClosePositionTitle->setText(text("ACO_LBL_AllClosePositionTitle"));
    m_lblMessage->setText(text("ACO_LBL_Message"));
    m_cbLeaveOrder->setText(text("ACO_CB_LeaveOrder"));
    m_cbDisplayConfirm->setText(text("ACO_CB_DisplayConfirm"));
    m_btnCancel->setText(text("ACO_BTN_Cancel"));
    settlementui::paintBackground(this, ColorDataBases::colorTheme());
    for (QWidget *l : {static_cast<QWidget *>(m_lblAllClosePositionTitle), static_cast<QWidget *>(m_lblMessage),
                       static_cast<QWidget *>(m_cbLeaveOrder), static_cast<QWidget *>(m_cbDisplayConfirm)})
        settlementui::paintText(l, ColorDataBases::colorString());
    for (QPushButton *b : {m_btnOrder, m_btnCancel})
        settlementui::paintButton(b);
    const auto operation = OrderSettings::getOrderSettings()->orderOperation();
    // The order settings give the default; a saved setting, where there is one, overrides it just
    // below.
    m_cbDisplayConfirm->setChecked(operation && operation->confirmAllClose);
    if (m_orderParameSetting)
        m_cbDisplayConfirm->setChecked(m_orderParameSetting->checkShowConfirm);
    connect(m_btnOrder, &QPushButton::clicked, this, &AllCloseOrderDlgCtrl::actOrder);
    connect(m_btnCancel, &QPushButton::clicked, this, [this] { close(); });
    connect(m_cbDisplayConfirm, &QCheckBox::clicked, this, &AllCloseOrderDlgCtrl::updateOrderButton);
    // The clicked signal comes from the user and not from setChecked, so the caption for the
    // initial state has to be set by a direct call.
    updateOrderButton();
    observeSettings();
}

// ---------------------------------------------------------------- showing

void AllCloseOrderDlgCtrl::showWindow(QObject *sender)
{
    CVN_ASSERT(platform::isMainThread(), return );
    // Remembered before buildViews runs, because the later steps still need to know that this is
    // the first showing.
    const bool first = !isWindowLoaded();
    if (first) {
        buildViews();
        // Must follow buildViews: refreshGUI does nothing until the window is loaded, and the
        // table would stay empty.
        refreshGUI(std::nullopt);
    }
    setShowing(true);
    if (first)
        initTabar();
    changeToolTip();
    // The saved frame, level and SDI state apply at the first showing of a restored window. Later
    // showings take the normal path below and centre on the parent, if there is one.
    if (m_restored && first) {
        SavedPlacement saved;
        saved.frame = m_orderParameSetting->windowFrame;
        saved.windowLevel = m_orderParameSetting->windowLevel;
        saved.isSDI = m_orderParameSetting->isSDI;
        showOverOpener(sender, saved);
        return;
    }
    showOverOpener(sender, std::nullopt);
    if (QWidget *parent = customParentWindow())
        centerWindowOnWindow(this, parent);
}

// ---------------------------------------------------------------- rows

void AllCloseOrderDlgCtrl::refreshGUI(const std::optional<push::SummaryRowList> &summary)
{
    CVN_ASSERT(platform::isMainThread(), return );
    if (!isWindowLoaded())
        return;
    // Without a summary the rows come from the data provider's current one. A summary that is
    // present but empty is taken at its word and clears the table.
    m_arrayDataLoad = loadData(summary ? *summary : dataProvider()->getSoftArrOtcPositionSummaryDtosForUpdatingUI());
    reloadTable();
}

void AllCloseOrderDlgCtrl::reloadTable()
{
    using settlementui::setTableCell;
    // Sets the row count first, so surplus rows from the last fill disappear and each cell written
    // below has a row to go into.
    m_tblContent->setRowCount(int(m_arrayDataLoad.size()));
    const OptionalColor common = settlementui::listTextColour();
    for (int r = 0; r < m_arrayDataLoad.size(); ++r) {
        const AllCloseOrderModel &row = m_arrayDataLoad.at(r);
        const OptionalColor background = settlementui::rowBackground(r);
        setTableCell(m_tblContent, r, 0, row.currencyPair, Qt::AlignCenter, settlementui::pairTextColour(), background);
        QTableWidgetItem *side = setTableCell(m_tblContent, r, 1, QString(), Qt::AlignCenter, common, background);
        // The side is shown as a picture and not as text: side "1" takes pixmap type 3, the other
        // side type 2.
        side->setData(Qt::DecorationRole,
                      ImageSellBuyManager::sharedInstance().pixmapWithType(row.side == QLatin1String("1") ? 3 : 2));
        setTableCell(m_tblContent, r, 2, row.closedLot, Qt::AlignRight | Qt::AlignVCenter, common, background);
    }
    // With no rows there is nothing to settle, so the order button is switched off until a refresh
    // brings some.
    m_btnOrder->setEnabled(!m_arrayDataLoad.isEmpty());
    m_tblContent->viewport()->update();
}

// ---------------------------------------------------------------- the order road

void AllCloseOrderDlgCtrl::actOrder()
{
    // A click during the confirmation or a running request is ignored, so one window does not
    // start a second order.
    if (isBusy() || isClosed())
        return;
    if (m_cbDisplayConfirm->isChecked()) {
        // Busy covers the time the confirmation is open, since events still reach this window
        // then. It must be cleared before the answer is checked, or a cancelled confirmation would
        // leave the button dead.
        setBusy(true);
        ConfirmDlgCtrl confirm(text("ACO_DLG_WD_Title"), text("ACO_DLG_LBL_Message"), text("ACO_DLG_BTN_OK"),
                               text("ACO_DLG_BTN_Cancel"), text("ACO_DLG_BTN_Tooltip_OK"),
                               text("ACO_DLG_BTN_Tooltip_Cancel"));
        // Focus starts on Cancel, so the preselected answer is the one that sends nothing.
        confirm.setFirstFocusControl(ConfirmDlgCtrl::FocusCancel);
        confirm.showConfirmWindow(this);
        setBusy(false);
        if (confirm.buttonResult() != ConfirmDlgCtrl::AnsweredOk)
            return;
    }
    // The first function captures nothing from the window, so it does not depend on widgets or on
    // the thread that owns them. The second uses this and the labels and belongs on the GUI
    // thread. The table rows are not passed to the request; they are for display.
    sendRequest(
        [] {
            settlementrequest::Reply reply;
            if (WebService *service = sessionServices().service())
                service->executeAllSettlement(
                    QString(), QString(), reply.result,
                    methodTag(QStringLiteral("AllCloseOrderDlgCtrl"), QStringLiteral("callAllCloseOrderAPI")));
            return reply;
        },
        [this](const settlementrequest::Reply &reply) {
            // Stored for success and failure alike; showRequestOutcome receives the texts for both
            // cases and this result.
            m_errorMessage = reply.result;
            showRequestOutcome(m_errorMessage, text("ACO_DLG_LBL_OK_Message"), QStringLiteral("ACO_DLG_WD_OK_Title"),
                               QStringLiteral("ACO_DLG_WD_NG_Title"));
        });
}

// ---------------------------------------------------------------- the memory

std::shared_ptr<OrderParamSetting> AllCloseOrderDlgCtrl::getOrderParamSetting()
{
    // Builds a new record from defaults on each call, then overwrites the kind, the placement and
    // the confirm choice.
    auto setting = OrderParamSetting::initWithDefaultValue();
    setting->dialogType = OrderDialogKind::AllCloseOrder;
    const SavedPlacement placement = placementToSave();
    setting->isSDI = placement.isSDI;
    setting->windowLevel = placement.windowLevel;
    setting->windowFrame = placement.frame;
    // Before the first showing the check box does not exist. The choice then comes from the
    // earlier setting, so a restored window saved again unopened keeps its value; without a
    // setting it is false.
    setting->checkShowConfirm = m_cbDisplayConfirm ? m_cbDisplayConfirm->isChecked()
                                                   : (m_orderParameSetting && m_orderParameSetting->checkShowConfirm);
    // The new record replaces the old one, so later calls and the fallback above see the latest
    // saved state.
    m_orderParameSetting = setting;
    return setting;
}

platform::ObjectPtr AllCloseOrderDlgCtrl::orderParamSettingForSave()
{
    return getOrderParamSetting();
}

// ---------------------------------------------------------------- looks

void AllCloseOrderDlgCtrl::updateOrderButton()
{
    // The caption depends on the check box: ticked, it announces that a confirmation follows;
    // unticked, that the click orders at once. The tooltip follows the same state and is therefore
    // renewed here too.
    settlementui::paintText(m_btnOrder, ColorDataBases::colorString());
    m_btnOrder->setText(m_cbDisplayConfirm->isChecked() ? text("Order_Button_In_Confirm_State")
                                                        : text("ACO_BTN_Order"));
    changeToolTip();
}

void AllCloseOrderDlgCtrl::applyDesignSetting()
{
    // Redraws from the rows already held, so new colours appear without reading the positions
    // again.
    if (isWindowLoaded())
        reloadTable();
}

void AllCloseOrderDlgCtrl::changeToolTip()
{
    // The order button is the last of these controls that buildViews creates, so once it exists
    // the check boxes and the cancel button used below exist as well.
    if (!isWindowLoaded() || !m_btnOrder)
        return;
    SettlementWindowFrame::changeToolTip();
    using settlementui::tooltip;
    m_cbLeaveOrder->setToolTip(tooltip("ACO_CB_TT_Tooltip_LeaveOrder"));
    m_cbDisplayConfirm->setToolTip(tooltip("ACO_CB_Tooltip_DisplayConfirm"));
    m_btnOrder->setToolTip(m_cbDisplayConfirm->isChecked() ? tooltip("Order_Button_In_Confirm_State_Tooltip")
                                                           : tooltip("ACO_BTN_Tooltip_Order"));
    m_btnCancel->setToolTip(tooltip("ACO_BTN_Tooltip_Cancel"));
}
