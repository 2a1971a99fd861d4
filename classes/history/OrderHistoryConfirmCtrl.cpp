/*
 * Loads the recorded changes of one order on a worker and shows them, sorted once, in a table that
 * the user cannot sort. The first show runs windowDidLoad, which sets up texts and observers and
 * starts load; the worker builds the row models and posts them to the GUI thread, where showLoaded
 * fills the table. The opener must have set the order id and pair before that first show. Closing
 * sets m_closed and requests the stop, so a late answer finds either no dialog or a closed one and
 * is ignored.
 */
#include "history/OrderHistoryConfirmCtrl.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "WebService/WebService.h"
#include "WebService/dto/OrderSearchDtos.h"
#include "core/LocalizedText.h"
#include "core/PullErrorTable.h"
#include "core/ServerTime.h"
#include "core/Utils.h"
#include "history/HistoryRowModels.h"
#include "history/HistorySearchRunner.h"
#include "mainwindow/api/SessionServices.h"
#include "platform/Assert.h"
#include "platform/MainThread.h"
#include "platform/NotificationCenter.h"
#include "ui/dialogs/AlertDlgCtrl.h"
#include "ui/kit/ColumnBinding.h"
#include "ui/kit/ListWindowUtils.h"
#include "ui/kit/ModalWindow.h"
#include "ui/kit/TooltipSetting.h"
#include "ui/theme/ColorDataBases.h"
#include "ui/theme/WidgetColors.h"
#include "core/Notifications.h"

namespace {

using Cell = HistoryColumn::Cell;

// Leaves the sort name empty, since this table sends no sort request, and makes each column plain
// CSV text and not fixed.
HistoryColumn col(const char *id, const char *key, int width, Cell cell = Cell::Text)
{
    return {QString::fromLatin1(id), QString::fromLatin1(key), QString(), cell, HistoryColumn::Csv::Text, width, false};
}

} // namespace

const HistoryColumns &OrderHistoryConfirmCtrl::confirmColumns()
{
    // The identifiers are the keys by which a row gives its texts. showLoaded sorts by
    // correctionCompleteDateTime, so that name must stay the same in both places.
    static const HistoryColumns columns = {
        col("correctionCompleteDateTime", "OCHS_ChangingDateTime", 172),
        col("orderSubId", "OCHS_OrderMethod", 80),
        col("buySellType", "OCHS_SellBuy", 50, Cell::SideBadge),
        col("orderDiv", "OCHS_OrderType", 80),
        col("straddle", "OCHS_CrossOrder", 70),
        col("closeSeq", "OCHS_CloseSeq", 110),
        col("closeOption", "OCHS_CloseOption", 120),
        col("orderAmount", "OCHS_OrderLotNo", 80),
        col("orderType", "OCHS_ExecutionCondition", 130),
        col("orderPrice", "OCHS_SpecifiedRate", 80),
        col("pipSpread", "OCHS_PipSpread", 60),
        col("adjPrice", "OCHS_Trial", 80),
        col("activateDateTime", "OCHS_ActivateDateTime", 172),
        col("activatePrice", "OCHS_ActivatePrice", 80),
        col("orderExpireType", "OCHS_Expiration", 130),
        col("reservedTime", "OCHS_TimeSpecifying", 130),
        col("repeatInterval", "OCHS_RepeatInterval", 80),
        col("repeatEndDate", "OCHS_RepeatEndDate", 90),
    };
    return columns;
}

OrderHistoryConfirmCtrl::OrderHistoryConfirmCtrl(QWidget *parent)
    : WindowOrderedModal(parent)
{
    setObjectName(QStringLiteral("OrderHistoryConfirmCtrl"));
    m_lblContent = new QLabel(this);
    m_lblDateTImeNow = new QLabel(this);
    m_contentTable = new HistoryTableView(confirmColumns(), this);
    // The order made in showLoaded is the only one; a click on a header must not change it.
    m_contentTable->binding()->setSortable(false);
    m_btnDone = new QPushButton(this);
    m_btnDone->setDefault(true);
    auto *top = new QHBoxLayout;
    top->addWidget(m_lblContent);
    top->addStretch(1);
    top->addWidget(m_lblDateTImeNow);
    auto *bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(m_btnDone);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_contentTable, 1);
    layout->addLayout(bottom);
    resize(900, 320);
    connect(m_btnDone, &QPushButton::clicked, this, [this] { btnDoneAction(); });
    connect(m_contentTable->settingsButton(), &QPushButton::clicked, this, [this] { btnOpenTableChangeAction(); });
}

OrderHistoryConfirmCtrl::~OrderHistoryConfirmCtrl()
{
    // A dialog destroyed without passing through done still has to stop its worker and drop its
    // observers, whose callbacks hold this. After done, the second stop request has no effect.
    m_stop.request_stop();
    platform::NotificationCenter::defaultCenter().removeObserver(this);
}

void OrderHistoryConfirmCtrl::showEvent(QShowEvent *event)
{
    WindowOrderedModal::showEvent(event);
    windowDidLoad();
}

void OrderHistoryConfirmCtrl::windowDidLoad()
{
    // A show event can come more than once, and windowDidLoad may also be called directly. Without
    // this flag the observers would be added twice and the changes requested again.
    if (m_loaded)
        return;
    m_loaded = true;
    setBackgroundColour(this, ColorDataBases::colorTheme());
    setWindowTitle(localizedString(QStringLiteral("OCHS_ScrrenTitle")));
    m_btnDone->setText(localizedString(QStringLiteral("OCHS_Close")));
    setTextColour(m_lblContent, ColorDataBases::colorString());
    setTextColour(m_lblDateTImeNow, ColorDataBases::colorString());
    platform::NotificationCenter &center = platform::NotificationCenter::defaultCenter();
    // The callback changes widgets, so the work is passed to the main thread whichever thread
    // posts the notification.
    center.addObserver(this, TooltipSetting::kChangeTooltipNotification, [this](const platform::Notification &) {
        platform::runOnMain(this, [this] { changeToolTip(); });
    });
    center.addObserver(this, kChangeFontNotification, [this](const platform::Notification &) {
        platform::runOnMain(this, [this] { changeFontSize(); });
    });
    changeFontSize();
    changeToolTip();
    // The four texts are filled in by one arg call, so a percent sign and digit inside a pair or
    // an id is not taken for a placeholder, as it could be with chained calls.
    m_lblContent->setText(QStringLiteral("%1:%2  %3:%4")
                              .arg(localizedString(QStringLiteral("OCHS_CurrencyPair")), m_stringCurrencyPair,
                                   localizedString(QStringLiteral("OCHS_OrderId")), m_stringOrderId));
    load();
}

void OrderHistoryConfirmCtrl::load()
{
    // The label stays hidden until showLoaded has a time to put in it.
    m_lblDateTImeNow->hide();
    WebService *service = sessionServices().service();
    if (!service) {
        // Without a service the load still ends through showLoaded, with an empty table, so that
        // isLoadFinished becomes true on this path too.
        showLoaded({}, NSCustomResult());
        return;
    }
    // The worker can outlive the dialog. It therefore gets a QPointer, which it only passes on,
    // and its own copy of the order id, and reads no member of the dialog.
    const QPointer<OrderHistoryConfirmCtrl> guard(this);
    const QString orderId = m_stringOrderId;
    historysearch::start(m_stop.get_token(), [guard, service, orderId] {
        NSCustomResult result;
        TableResultConditionDto page;
        const auto records = service->getOrderDetailByCondition(
            orderId, QString(), QString(), page, result,
            methodTag(QStringLiteral("OrderHistoryConfirmCtrl"), QStringLiteral("getDataFromWebService")));
        QList<HistoryRowPtr> rows;
        for (const OrderSearchDtos &record : records.value_or(QList<OrderSearchDtos>()))
            rows.append(OrderHistoryConfirmModel::initWithDto(record));
        // The guard is looked at on the main thread, where the dialog is destroyed, so it cannot
        // vanish between the test and the call. m_closed covers a dialog that has closed but still
        // exists.
        platform::runOnMain([guard, rows, result] {
            if (OrderHistoryConfirmCtrl *dialog = guard.data(); dialog && !dialog->m_closed)
                dialog->showLoaded(rows, result);
        });
    });
}

void OrderHistoryConfirmCtrl::showLoaded(const QList<HistoryRowPtr> &loaded, const NSCustomResult &result)
{
    CVN_ASSERT(platform::isMainThread(), return );
    m_customResult = result;
    // A missing code, OK, and a code that isHandledServerError accepts raise no alert. After an
    // alert the method goes on, so a failed load still replaces the rows and finishes.
    if (result.result && *result.result != u"OK" && !isHandledServerError(result.result)) {
        AlertDlgCtrl alert(localizedString(QStringLiteral("CM_DLG_WD_Error_Title")), textOrEmpty(result.message));
        alert.showAlertWindow(this);
    }
    // Newest change first: "yy/MM/dd HH:mm:ss" texts order by time.
    QList<HistoryRowPtr> rows = loaded;
    // The comparison is reversed to sort downwards: on the same day 10:05:00 goes before 09:30:00.
    // Changes with equal times keep the order in which they arrived, and a row without a time has
    // an empty text and goes last.
    std::stable_sort(rows.begin(), rows.end(), [](const HistoryRowPtr &a, const HistoryRowPtr &b) {
        return textOrEmpty(a->valueForKey(QStringLiteral("correctionCompleteDateTime")))
            > textOrEmpty(b->valueForKey(QStringLiteral("correctionCompleteDateTime")));
    });
    m_contentTable->setRows(rows);
    m_lblDateTImeNow->setText(
        QStringLiteral("%1 %2").arg(serverNowText(), localizedString(QStringLiteral("OCHS_CurrentInformation"))));
    m_lblDateTImeNow->show();
    updateTableScrollers(m_contentTable);
    m_loadFinished = true;
}

void OrderHistoryConfirmCtrl::btnDoneAction()
{
    done(QDialog::Accepted);
}

void OrderHistoryConfirmCtrl::done(int result)
{
    // QDialog's accept and reject both come through done, so the Close button and the Escape key
    // get the same clean-up. The flag is set before the base class closes the dialog, so an answer
    // handled from here on is dropped.
    m_closed = true;
    m_stop.request_stop();
    platform::NotificationCenter::defaultCenter().removeObserver(this);
    WindowOrderedModal::done(result);
}

void OrderHistoryConfirmCtrl::btnOpenTableChangeAction()
{
    DisplayCurrencyPairChangeDlgCtr chooser(this);
    const ColumnLayout copy = m_contentTable->binding()->layout().copy();
    chooser.setArrayTable(copy.hidden, m_contentTable->binding()->visibleColumns(true));
    chooser.checkbox_isEnable = false;
    chooser.isCheck = false;
    // The choice comes back through finishSetVisibleCurrPairs. The check box is turned off above,
    // which is why that method ignores its last argument.
    chooser.setDelegate(this);
    centerWindowOnWindow(&chooser, this);
    showModalWindowAboveParent(&chooser, this);
}

void OrderHistoryConfirmCtrl::finishSetVisibleCurrPairs(const ColumnSettingList &visible,
                                                        const ColumnSettingList &invisible, bool)
{
    // The new columns go in first, because the scrollers and fonts are then brought up to date for
    // the changed set.
    m_contentTable->binding()->setColumns(visible, invisible);
    updateTableScrollers(m_contentTable);
    changeFontSize();
}

void OrderHistoryConfirmCtrl::changeToolTip()
{
    m_contentTable->settingsButton()->setToolTip(
        TooltipSetting::isShowTooltip() ? localizedString(QStringLiteral("OCHS_TableSetting_ToolTip")) : QString());
}

void OrderHistoryConfirmCtrl::changeFontSize()
{
    m_contentTable->applyFonts();
}
