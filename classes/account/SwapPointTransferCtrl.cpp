/*
 * Lets the user pick positions, edit how much swap to move from each, and sends the transfer. The
 * row list m_dataList is what the rest works from: ticks, typed amounts and pushed positions
 * change it first, and updateTableOnMainThread then brings the totals, the table model and the
 * cell widgets into line. Confirming runs the checks, then the confirmation window if wanted, then
 * the service call, with m_transferring set from the start of that call until showTransferResult.
 * The positions must be set before show, which builds the rows from them.
 */
#include "account/SwapPointTransferCtrl.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QVBoxLayout>

#include "WebService/WebService.h"
#include "WebService/dto/InputOrderDto.h"
#include "account/AccountServiceCall.h"
#include "account/SwapPointTransferConfirmCtrl.h"
#include "account/SwapTextStepperView.h"
#include "core/CodeTables.h"
#include "core/NumberText.h"
#include "core/Utils.h"
#include "mainwindow/api/SessionServices.h"
#include "mainwindow/api/SettingsRequests.h"
#include "platform/Assert.h"
#include "platform/MainThread.h"
#include "platform/NotificationCenter.h"
#include "push/cache/DataProvider.h"
#include "ui/design/DesignSettingData.h"
#include "ui/dialogs/AlertDlgCtrl.h"
#include "ui/kit/ListWindowUtils.h"
#include "ui/kit/ModalWindow.h"
#include "ui/kit/WindowHelpers.h"
#include "ui/theme/ColorDataBases.h"
#include "ui/theme/ThemeUtils.h"
#include "ui/theme/WidgetColors.h"

namespace {

using accountservice::Outcome;

// Both numbers index the columns made by swappoint::tableColumns(true). hostEditors puts the tick
// boxes and amount editors into these cells, so the numbers must change together with the column
// list.
constexpr int kCheckColumn = 0;
constexpr int kAmountColumn = 6;

// Gives an empty text when there is no session service or the code is not found, so the row is
// still built, only without a pair name.
QString pairText(const OptionalText &symbolCode)
{
    WebService *service = accountservice::sessionService();
    return service ? service->searchSymbolTextFromCode(textOrEmpty(symbolCode)).value_or(QString()) : QString();
}

} // namespace

SwapPointTransferCtrl::SwapPointTransferCtrl(QWidget *parent)
    : SingleDialog(WindowClass::SwapPointTransfer, parent)
{
    setObjectName(QStringLiteral("SwapPointTransferCtrl"));
    AccountWindowParts &p = m_parts;
    QLabel *band = p.newLabel("space1lbl2");
    band->setAutoFillBackground(true);
    m_table = new AccountListTable(swappoint::tableColumns(true), this);
    m_table->setObjectName(QStringLiteral("swapPointTransferTable"));
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_rows = swappoint::newRowsModel(true, true, this);
    m_table->setModel(m_rows);
    m_lblTransferPosition = p.newLabel("lblTransferPosition");
    m_lblTransferAmout = p.newLabel("lblTransferAmout");
    m_cbDisplayConfirm = new QCheckBox(this);
    m_cbDisplayConfirm->setObjectName(QStringLiteral("cbDisplayConfirm"));
    // Ticked before the toggled signal is connected below, so this does not reach
    // updateConfirmButton; whenLoadWindowsDefault sets the matching caption on the first show.
    m_cbDisplayConfirm->setChecked(true);
    m_confirmButton = p.newButton("confirmButton", "Swap_Point_btnConfirm");
    m_cancelButton = p.newButton("cancelButton", "Swap_Point_btnCancel");
    m_selectAllButton = p.newButton("selectAllButton", "Swap_Point_btnSelectAll");
    m_deSelectAllButton = p.newButton("deSelectAllButton", "Swap_Point_btnDeSelectAll");
    m_gearButton = p.newButton("gearButton", "MenuOrderSetting");
    p.addTooltip(m_deSelectAllButton, "PCO_DeSelectAll_Btn_Tooltip");
    p.addTooltip(m_selectAllButton, "PCO_SelectAll_Btn_Tooltip");
    p.addTooltip(m_cancelButton, "CLO_Tooltip_Cancel_Button");
    p.addTooltip(m_cbDisplayConfirm, "SWAP_Tooltip_Display_Confirm_Screen");
    p.addTooltip(m_gearButton, "Gear_Tooltip");

    auto *top = new QHBoxLayout;
    top->addWidget(band, 1);
    top->addWidget(m_gearButton);
    auto *totals = new QHBoxLayout;
    totals->addWidget(m_selectAllButton);
    totals->addWidget(m_deSelectAllButton);
    totals->addStretch(1);
    totals->addWidget(m_lblTransferPosition);
    totals->addSpacing(16);
    totals->addWidget(m_lblTransferAmout);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(m_cbDisplayConfirm);
    bottom->addStretch(1);
    bottom->addWidget(m_confirmButton);
    bottom->addWidget(m_cancelButton);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_table, 1);
    layout->addLayout(totals);
    layout->addLayout(bottom);
    resize(760, 340);

    connect(m_confirmButton, &QPushButton::clicked, this, [this] { pushConfirmButton(); });
    connect(m_cancelButton, &QPushButton::clicked, this, [this] { pushCancelButton(); });
    connect(m_selectAllButton, &QPushButton::clicked, this, [this] { pushSelectAllButton(); });
    connect(m_deSelectAllButton, &QPushButton::clicked, this, [this] { pushDeSelectAllButton(); });
    connect(m_cbDisplayConfirm, &QCheckBox::toggled, this, [this] { pushDisplayConfirm(); });
    connect(m_gearButton, &QPushButton::clicked, this, [this] { pushGearMenuItem(); });
}

SwapPointTransferCtrl::~SwapPointTransferCtrl()
{
    // dialogWillClose takes the same two steps; they are repeated here for a window destroyed
    // without having been closed.
    m_parts.stopObserving();
    platform::NotificationCenter::defaultCenter().removeObserver(this);
    // The confirmation window is created without a parent, so this window owns it. The QPointer is
    // null if it has already gone, and deleting null does nothing.
    delete m_confirmTransferCtrl.data();
}

bool SwapPointTransferCtrl::show(QWidget *sender, int parentFrm)
{
    m_parentFrm = parentFrm;
    // When registration is refused, nothing is built or shown. The rows are made before
    // showModeless because the first show event already hosts editors in them and sizes the
    // window.
    if (!registerDialog())
        return false;
    initData();
    showModeless(sender);
    return true;
}

void SwapPointTransferCtrl::showEvent(QShowEvent *event)
{
    // Captions, colours and first sizing are done once, on the first show, while the tooltips are
    // observed on each show.
    if (!m_loaded) {
        m_loaded = true;
        whenLoadWindowsDefault();
    }
    m_parts.observeTooltips(this);
    SingleDialog::showEvent(event);
}

void SwapPointTransferCtrl::whenLoadWindowsDefault()
{
    setWindowTitle(AccountWindowParts::text("Swap_Point_Win_Title"));
    m_parts.applyTheme();
    QLabel *band = findChild<QLabel *>(QStringLiteral("space1lbl2"));
    band->setText(AccountWindowParts::text("Swap_Point_SpaceView1"));
    setBackgroundColour(band, ColorDataBases::darkColorTheme());
    m_cbDisplayConfirm->setText(AccountWindowParts::text("Swap_Point_cbDisplayConfirm"));
    setTextColour(m_cbDisplayConfirm, ColorDataBases::colorString());
    setIndicatorColours(m_cbDisplayConfirm);
    m_gearButton->setEnabled(settingsRequests().canOpenOrderSettings());
    m_table->setControlRowHeight(fixedRowHeight());
    m_table->changeFontSize();
    // The rows already have editors from initData. Going over them again after the font change
    // gives each editor the new column font and fits its row, before growToLayout measures the
    // result.
    hostEditors();
    m_parts.growToLayout();
    updateConfirmButton();
    calculate();
    platform::NotificationCenter::defaultCenter().addObserver(
        this, NOTIFICATION_CHANGE_DESIGN_SETTING, [this](const platform::Notification &) {
            // The repaint is handed to the GUI thread, as the notification may be posted from
            // another one. The rows stay as they are; only the table is drawn again.
            platform::runOnMain(this, [this] { m_table->viewport()->update(); });
        });
}

// ---------------------------------------------------------------------------
// Rows

void SwapPointTransferCtrl::initData()
{
    m_dataList.clear();
    const DataProvider *cache = dataProvider();
    const DataProvider::PositionList live =
        cache ? cache->getSoftArrPositionListForUpdatingUI() : DataProvider::PositionList();
    // The passed positions supply just the ids and their order; the figures come from the live
    // list. With A, B and C passed and C and A live, the rows are A, then C: B gets none because
    // it is no longer live. Without a cache the live list is empty and so is the table.
    for (const auto &given : std::as_const(m_arrPosDtos)) {
        if (!given)
            continue;
        for (const auto &position : live) {
            if (!position || position->positionId != given->positionId)
                continue;
            SwapPointTransferModel row =
                SwapPointTransferModel::initWithPositionSearchDtos(*position, pairText(position->symbolCode));
            // Each row starts ticked, so confirming straight away covers all the positions passed.
            row.check = true;
            row.side = position->side;
            m_dataList.append(row);
        }
    }
    updateTableOnMainThread();
}

void SwapPointTransferCtrl::hostEditors()
{
    for (int r = 0; r < m_dataList.size(); ++r) {
        SwapPointTransferModel &row = m_dataList[r];
        // Cell widgets belong to rows of the model, so the row is looked up by position id instead
        // of trusting the list index. A row the model does not hold is skipped.
        const int at = m_rows->rowOfKey(textOrEmpty(row.positionId));
        if (at < 0)
            continue;
        // An editor is made only where the row has none, so repeated calls keep the existing
        // editor and what was typed in it.
        if (!row.viewCtrl) {
            auto *editor = new SwapTextStepperView;
            // In the theme's field colours (not the list's text on its background).
            setTextFieldColours(editor->textField());
            editor->setPositionId(textOrEmpty(row.positionId));
            // The value goes in before the bound, because the bound is read back from the editor
            // further down.
            editor->setValue(row.transferAmount);
            editor->setIsUpdatedSwapPoint(false);
            editor->setDelegate(this);
            m_table->setIndexWidget(m_rows->index(at, kAmountColumn), editor);
            // The bound: the unrealised swap when the row is first shown.
            editor->setTransferAmount(leadingInt64(editor->value()));
            row.viewCtrl = editor;
        }
        // The amount as large as the row's other figures, the row high enough for it.
        row.viewCtrl->textField()->setFont(columnDataFont(m_table, kAmountColumn));
        m_table->fitRowsToControl(row.viewCtrl);
        auto *tick = qobject_cast<QCheckBox *>(m_table->indexWidget(m_rows->index(at, kCheckColumn)));
        if (!tick) {
            tick = new QCheckBox;
            tick->setObjectName(QStringLiteral("check"));
            setIndicatorColours(tick);
            // The tick box remembers the position id, not a row number: rows can leave on a
            // refresh, after which a stored number would point at another position.
            const QString id = textOrEmpty(row.positionId);
            connect(tick, &QCheckBox::toggled, this, [this, id](bool on) {
                for (int i = 0; i < m_dataList.size(); ++i)
                    if (textOrEmpty(m_dataList.at(i).positionId) == id)
                        setChecked(i, on);
            });
            m_table->setIndexWidget(m_rows->index(at, kCheckColumn), tick);
        }
        if (tick->isChecked() != row.check) {
            // Without the blocker, bringing the box into line with the row would fire toggled,
            // which calls setChecked and so enters this method again through
            // updateTableOnMainThread.
            const QSignalBlocker quiet(tick);
            tick->setChecked(row.check);
        }
    }
}

void SwapPointTransferCtrl::updateTableOnMainThread()
{
    CVN_ASSERT(platform::isMainThread(), return );
    calculate();
    // The model must have its rows before hostEditors runs, since that looks up each position's
    // row in it.
    m_rows->setRows(m_dataList);
    hostEditors();
}

void SwapPointTransferCtrl::calculate()
{
    // Both totals are counted afresh on each call, never adjusted. With ticked amounts of 300 and
    // 150 and an unticked 500, the labels show 2 positions and 450.
    m_totalTransferPos = 0;
    m_totalTransferAmount = 0;
    for (const SwapPointTransferModel &row : std::as_const(m_dataList)) {
        if (!row.check)
            continue;
        ++m_totalTransferPos;
        // The editor's number is used where the row has an editor; the row's own text stands in
        // before one is hosted, as on the first call from initData.
        m_totalTransferAmount += row.viewCtrl ? row.viewCtrl->valueNum() : leadingInt(row.transferAmount);
    }
    m_lblTransferPosition->setText(
        QStringLiteral("%1: %2").arg(AccountWindowParts::text("Swap_Transfer_Position")).arg(m_totalTransferPos));
    m_lblTransferAmout->setText(
        QStringLiteral("%1: %2").arg(AccountWindowParts::text("Swap_Transfer_Amount")).arg(m_totalTransferAmount));
}

void SwapPointTransferCtrl::setChecked(int row, bool checked)
{
    if (row < 0 || row >= m_dataList.size())
        return;
    // The row is changed first and the table redrawn from it, so the totals follow the tick at
    // once.
    m_dataList[row].check = checked;
    updateTableOnMainThread();
}

void SwapPointTransferCtrl::setAllChecked(bool checked)
{
    for (SwapPointTransferModel &row : m_dataList)
        row.check = checked;
    updateTableOnMainThread();
}

// Called by an amount editor, which knows its position id but not its row. The text is stored
// unparsed: checkIsValid reads a number from it, and buildParamsForService sends it as it stands.
void SwapPointTransferCtrl::valueChange(const QString &positionId, const QString &value)
{
    for (SwapPointTransferModel &row : m_dataList)
        if (textOrEmpty(row.positionId) == positionId)
            row.transferAmount = value;
    updateTableOnMainThread();
}

// Null for an unknown id, and also for a row whose editor has not been hosted yet.
SwapTextStepperView *SwapPointTransferCtrl::editorOf(const QString &positionId) const
{
    for (const SwapPointTransferModel &row : m_dataList)
        if (textOrEmpty(row.positionId) == positionId)
            return row.viewCtrl;
    return nullptr;
}

void SwapPointTransferCtrl::refreshPositions(const std::optional<push::PositionList> &positions)
{
    refreshSwapPointData(positions);
}

void SwapPointTransferCtrl::refreshSwapPointData(const std::optional<PositionList> &given)
{
    CVN_ASSERT(platform::isMainThread(), return );
    std::optional<PositionList> positions = given;
    // No list at all means "read the live one", whereas an empty list means that no positions are
    // left and clears every row.
    if (!positions) {
        const DataProvider *cache = dataProvider();
        if (!cache)
            return;
        positions = cache->getSoftArrPositionListForUpdatingUI();
    }
    // Collects the id of each position in the list, including those without a row here; rows whose
    // id is not in it are removed at the end.
    QSet<QString> listed;
    for (const auto &p : std::as_const(*positions)) {
        if (!p)
            continue;
        const QString id = textOrEmpty(p->positionId);
        listed.insert(id);
        const auto row = std::find_if(m_dataList.begin(), m_dataList.end(), [&id](const SwapPointTransferModel &r) {
            return textOrEmpty(r.positionId) == id;
        });
        // A position the window was not opened with is passed over, so a refresh cannot add a row.
        if (row == m_dataList.end())
            continue;
        row->totalProfitLoss = p->totalProfitLoss;
        row->remainLot = p->exitPossibleQty;
        row->openSwapProfitLoss = p->openSwapProfitLoss;
        row->profitLossUnit = p->profitLossUnit;
        row->unfixedYenProfitLoss = p->unfixedYenProfitLoss;
        row->execDateTime = textOrEmpty(columnCellText(p->execDateTime, 4));
        // The amount the user typed gives way to the new swap, as the bound does.
        const QString swap = textOrEmpty(p->openSwapProfitLoss);
        // Example: the swap was 500 and the user typed 200; a push with a swap of 520 sets the
        // amount to 520, and the editor below gets 520 as both value and new bound.
        for (SwapPointTransferModel &same : m_dataList)
            if (textOrEmpty(same.positionId) == id)
                same.transferAmount = swap;
        if (row->viewCtrl) {
            row->viewCtrl->setValue(swap);
            row->viewCtrl->updateNewSwapPoint(leadingInt64(swap));
        }
    }
    // Removal waits until the whole list has been read, since only then is it known which ids are
    // missing.
    m_dataList.erase(std::remove_if(m_dataList.begin(), m_dataList.end(),
                                    [&listed](const SwapPointTransferModel &r) {
                                        return !listed.contains(textOrEmpty(r.positionId));
                                    }),
                     m_dataList.end());
    updateTableOnMainThread();
}

// ---------------------------------------------------------------------------
// Confirming and transferring

int SwapPointTransferCtrl::checkIsValid(const QList<SwapPointTransferModel> &rows)
{
    // The codes index the message table in pushConfirmButton, so the two must be changed together.
    // An empty list is told apart from a list without ticks: 3 against 1.
    if (rows.isEmpty())
        return 3;
    bool ticked = false;
    for (const SwapPointTransferModel &row : rows) {
        if (!row.check)
            continue;
        ticked = true;
        // Unticked rows were skipped above, so a 0 there does no harm. Ticked "300" and ticked "0"
        // give 2; ticked "300" and unticked "0" give 0.
        if (leadingInt64(row.transferAmount) == 0)
            return 2;
    }
    return ticked ? 0 : 1;
}

QList<SwapTransferPositionDto> SwapPointTransferCtrl::buildParamsForService(const QList<SwapPointTransferModel> &rows)
{
    // Takes every row it is given, ticked or not; pushConfirmButton has already picked out the
    // ticked ones.
    QList<SwapTransferPositionDto> params;
    for (const SwapPointTransferModel &row : rows)
        params.append(SwapTransferPositionDto::initWithData(textOrEmpty(row.positionId), row.transferAmount));
    return params;
}

void SwapPointTransferCtrl::pushConfirmButton()
{
    // A press is dropped while a transfer is running or the window's input is locked, so one
    // confirmation cannot start a second request.
    if (m_transferring || isWindowInputLocked(this))
        return;
    // The checks run whether or not the confirmation comes.
    static const char *const kMessages[] = {nullptr, "Swap_Alert_Select_Position", "Swap_Alert_Amount_Not_Zero",
                                            "Swap_Alert_No_Position"};
    // Entry 0 of the table is null, which is why the text is looked up only for a code other than
    // 0.
    const int invalid = checkIsValid(m_dataList);
    if (invalid != 0) {
        showAlert(AccountWindowParts::text(kMessages[invalid]));
        return;
    }
    // A separate list of the ticked rows, fixed at this moment. Pushes may change m_dataList while
    // the confirmation is open, but what is sent is what the confirmation showed.
    QList<SwapPointTransferModel> ticked;
    for (const SwapPointTransferModel &row : std::as_const(m_dataList))
        if (row.check)
            ticked.append(row);
    if (!m_cbDisplayConfirm->isChecked()) {
        closeTransfer(ticked);
        return;
    }
    auto *confirm = new SwapPointTransferConfirmCtrl;
    // The window of an earlier confirmation is kept after its run and released only here, when the
    // next one replaces it, or in the destructor.
    if (m_confirmTransferCtrl)
        m_confirmTransferCtrl->deleteLater();
    m_confirmTransferCtrl = confirm;
    confirm->setDataList(ticked);
    confirm->setBelowWindow(this);
    centerWindowOnWindow(confirm, this);
    showModalWindowAboveParent(confirm, this);
    // The modal run processes events, so the confirmation window may be gone when it returns. The
    // QPointer is compared first, and confirm is used only if it still holds it.
    if (m_confirmTransferCtrl == confirm && confirm->isWindowClose())
        closeTransfer(confirm->dataList());
}

void SwapPointTransferCtrl::closeTransfer(const QList<SwapPointTransferModel> &rows)
{
    excuteTransferAmount(buildParamsForService(rows));
}

void SwapPointTransferCtrl::excuteTransferAmount(const QList<SwapTransferPositionDto> &params)
{
    // The flag is set before the call starts: from here closeEvent refuses to close the window and
    // pushConfirmButton ignores presses. showTransferResult undoes the flag, the lock and the
    // disabled buttons.
    m_transferring = true;
    lockWindowInput(this);
    for (QPushButton *button : {m_confirmButton, m_cancelButton, m_selectAllButton, m_deSelectAllButton})
        button->setEnabled(false);
    // The parameters are captured by value because the service part runs on a worker after this
    // method has returned; the second function receives the result for showing.
    accountservice::call<NSCustomResult>(
        this, QStringLiteral("SwapPointTransferCtrl.Transfer"),
        [params](WebService &service) {
            NSCustomResult result;
            service.executeTransferAmout(
                params, QString(), result,
                methodTag(QStringLiteral("SwapPointTransferCtrl"), QStringLiteral("excuteTransferAmount")));
            return result;
        },
        [this](const NSCustomResult &result) { showTransferResult(result); });
}

void SwapPointTransferCtrl::showTransferResult(const NSCustomResult &result)
{
    // Cleared before the outcome is handled, because close() in the success case would otherwise
    // be ignored by closeEvent.
    m_transferring = false;
    m_errorMessage = result;
    unlockWindowInput(this);
    for (QPushButton *button : {m_confirmButton, m_cancelButton, m_selectAllButton, m_deSelectAllButton})
        button->setEnabled(true);
    switch (accountservice::outcomeOf(result)) {
    case Outcome::Success:
        close();
        return;
    case Outcome::Refused:
        showAlert(textOrEmpty(result.message));
        return;
    case Outcome::Handled:
        // Told once, by the application.
        return;
    case Outcome::NoReply: {
        // The transfer may have gone through: it is not sent again. The
        // positions are read again and the rows show their swap now.
        QPointer<SwapPointTransferCtrl> self(this);
        // The window may be destroyed before the reload ends, so the QPointer is tested on the GUI
        // thread just before use. Passing std::nullopt makes the refresh take its positions from
        // the cache.
        accountservice::start(QStringLiteral("SwapPointTransferCtrl.Reload"), [self] {
            sessionServices().reloadOrdersAndPositions();
            platform::runOnMain([self] {
                if (self)
                    self->refreshSwapPointData(std::nullopt);
            });
        });
        return;
    }
    }
}

void SwapPointTransferCtrl::showAlert(const QString &message)
{
    AlertDlgCtrl alert(AccountWindowParts::text("Swap_alertTitle"), message);
    alert.showAlertWindow(this);
}

void SwapPointTransferCtrl::updateConfirmButton()
{
    // The button leads to the confirmation or straight to the transfer depending on the check box,
    // so caption and tooltip are switched together.
    const bool confirming = m_cbDisplayConfirm->isChecked();
    m_confirmButton->setText(
        AccountWindowParts::text(confirming ? "Order_Button_In_Confirm_State" : "Swap_Point_btnConfirm"));
    m_parts.addTooltip(m_confirmButton,
                       confirming ? "Order_Button_In_Confirm_State_Tooltip" : "SWAP_Toottip_swap_button");
    m_parts.changeToolTip();
}

void SwapPointTransferCtrl::pushGearMenuItem()
{
    // Asked again at the press: the button's enabled state was set on the first show and may be
    // out of date.
    if (settingsRequests().canOpenOrderSettings())
        settingsRequests().openOrderSettingScreenWithInitialViewCtrlIdx(0);
}

void SwapPointTransferCtrl::closeEvent(QCloseEvent *event)
{
    // The transfer's answer is still to be shown.
    if (m_transferring) {
        // This also holds back the close() behind the Cancel button, not just the close box.
        event->ignore();
        return;
    }
    SingleDialog::closeEvent(event);
}

void SwapPointTransferCtrl::dialogWillClose()
{
    // Tooltip and design notifications stop when the window closes, without waiting for its
    // destruction.
    m_parts.stopObserving();
    platform::NotificationCenter::defaultCenter().removeObserver(this);
}
