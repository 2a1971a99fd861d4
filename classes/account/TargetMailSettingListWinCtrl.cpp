/*
 * Lists the customer's rate settings in a table and lets one be added or cancelled. Requests share
 * one path: setBusy(true), a worker lambda that fills a reply value, then a GUI-side handler that
 * calls setBusy(false) and shows the outcome. The worker lambdas use captured copies and leave the
 * window's members alone. m_dataList and the table model are replaced together, because a table
 * row number is used as an index into m_dataList. windowDidLoad() starts the first load; a
 * cancellation or an accepted addition goes back to startServiceGetMail().
 */
#include "account/TargetMailSettingListWinCtrl.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "WebService/WebService.h"
#include "account/AccountListTable.h"
#include "account/AccountServiceCall.h"
#include "account/TargetMailSettingInputWinCtrl.h"
#include "core/CodeTables.h"
#include "core/LocalizedText.h"
#include "core/NumberText.h"
#include "core/Utils.h"
#include "ui/design/DesignSettingData.h"
#include "ui/dialogs/AlertDlgCtrl.h"
#include "ui/kit/ModalWindow.h"
#include "ui/kit/WindowHelpers.h"
#include "ui/theme/ThemeUtils.h"

namespace {

using accountservice::Outcome;

const QString kClassName = QStringLiteral("TargetMailSettingListWinCtrl");

// Built on the first call and shared afterwards. modelColumns() takes the titles by position, so a
// column added, removed or moved here has to change there too.
const ColumnCatalogue &listColumns()
{
    static const ColumnCatalogue columns({
        {QStringLiteral("mailAddress"), QStringLiteral("TMS_Table_Header_Mail_Address"), 190},
        {QStringLiteral("registDateTime"), QStringLiteral("TMS_Table_Header_Acceptance_Date_Time"), 130},
        {QStringLiteral("expireDate"), QStringLiteral("TMS_Table_Header_Expiration"), 70},
        {QStringLiteral("symbolCode"), QStringLiteral("TMS_Table_Header_Currency_Pair"), 84},
        {QStringLiteral("settingPrice"), QStringLiteral("TMS_Table_Header_Price"), 84},
        {QStringLiteral("triggerCondition"), QStringLiteral("TMS_Table_Header_Condition"), 170},
    });
    return columns;
}

KeyedTableModel<TargetMailSettingListModel>::Columns modelColumns()
{
    using Row = TargetMailSettingListModel;
    const QStringList titles = listColumns().titleList();
    const auto text = [](OptionalText Row::*field) {
        return [field](const Row &r) { return QVariant(textOrEmpty(r.*field)); };
    };
    return {
        {titles.at(0), text(&Row::mailAddress)},
        {titles.at(1), text(&Row::registDateTime)},
        {titles.at(2), text(&Row::expireDate)},
        {titles.at(3), text(&Row::symbolCode),
         [](const Row &, int role) {
             // The colour is looked up on each call, so a changed design setting is used when the
             // view asks again. Without a design or a colour the result is an invalid QVariant,
             // which sets no colour.
             const std::shared_ptr<DesignSettingData> design = DesignSettingData::getDesignSettingData();
             const OptionalColor pair = design ? design->list_currencyPairTextColor() : std::nullopt;
             return role == Qt::ForegroundRole && pair ? QVariant(*pair) : QVariant();
         }},
        {titles.at(4), text(&Row::settingPrice)},
        {titles.at(5), text(&Row::triggerCondition)},
    };
}

} // namespace

QString TargetMailSettingListModel::stllDate(const OptionalText &expireDate)
{
    // The localized text for days needs a place marker for arg() to fill: a leading 3 puts 3 into
    // it, while 0 or a negative number takes the other text.
    const qint64 days = leadingInt64(expireDate);
    return days > 0 ? localizedString(QStringLiteral("TMS_Expire_Days")).arg(days)
                    : localizedString(QStringLiteral("TMS_Expire_Today"));
}

// Runs inside the worker lambda of startServiceGetMail(). The fields keep their names but now hold
// text for the screen, so a row must not be converted again. settingId is copied unchanged because
// it is the model's row key and the id sent by btn_CancelClick().
TargetMailSettingListModel TargetMailSettingListModel::initWithSpecifedRateSetting(const SpecifiedRateSettingDtos &dto)
{
    TargetMailSettingListModel row;
    row.settingId = dto.settingId;
    row.mailAddress = dto.mailAddress;
    row.registDateTime = textOrEmpty(columnCellText(dto.registDateTime, 4));
    row.expireDate = stllDate(dto.expireDate);
    WebService *service = accountservice::sessionService();
    // Without a service for the session, or with a code that has no match, the pair's cell stays
    // empty and the row is still listed.
    row.symbolCode =
        service ? service->searchSymbolTextFromCode(textOrEmpty(dto.symbolCode)).value_or(QString()) : QString();
    row.settingPrice = dto.settingPrice;
    row.triggerCondition = rateAlertConditionText(dto.triggerCondition).value_or(QString());
    return row;
}

struct TargetMailSettingListWinCtrl::ListReply
{
    QList<TargetMailSettingListModel> rows;
    NSCustomResult result;
};

struct TargetMailSettingListWinCtrl::MailReply
{
    QStringList addresses;
    NSCustomResult result;
};

TargetMailSettingListWinCtrl::TargetMailSettingListWinCtrl(QWidget *parent)
    : AccountDialog(kClassName, parent)
{
    AccountWindowParts &p = parts();
    m_lblScreenMessage = p.newLabel("lbl_ScreenMessage");
    m_table = new AccountListTable(listColumns(), this);
    m_table->setObjectName(QStringLiteral("table_TargetMailSettingList"));
    m_rows = new KeyedTableModel<TargetMailSettingListModel>(
        [](const TargetMailSettingListModel &r) { return textOrEmpty(r.settingId); }, modelColumns(), this);
    m_table->setModel(m_rows);
    m_btnAdd = p.newButton("btn_Add", "TMS_Button_Add_Title");
    m_btnCancel = p.newButton("btn_Cancel", "TMS_Button_Cancel_Title");
    m_btnClose = p.newButton("btn_Close", "TMS_Button_Close_Title");
    p.addTooltip(m_btnAdd, "TMS_Button_Add_Title_ToolTip");
    p.addTooltip(m_btnCancel, "TMS_Button_Cancel_Title_ToolTip");
    p.addTooltip(m_btnClose, "TMI_Button_Cancel_Title_ToolTip");
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_lblScreenMessage);
    layout->addWidget(m_table, 1);
    auto *buttons = AccountWindowParts::buttonRow({m_btnAdd, m_btnCancel, m_btnClose});
    layout->addLayout(buttons);
    resize(780, 340);
    connect(m_btnAdd, &QPushButton::clicked, this, [this] { btn_AddClick(); });
    connect(m_btnCancel, &QPushButton::clicked, this, [this] { btn_CancelClick(); });
    connect(m_btnClose, &QPushButton::clicked, this, [this] { btn_CloseClick(); });
    // This has to come after setModel(), which gives the view a new selection model; a connection
    // made earlier would listen to the old one and Cancel would not follow the selection.
    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { updateButtons(); });
}

TargetMailSettingListWinCtrl::~TargetMailSettingListWinCtrl()
{
    // The input window is created without a parent, so Qt does not delete it along with this one.
    // The QPointer is null if the window has already gone, and deleting null does nothing.
    delete m_targetMailSettingInputWin.data();
}

void TargetMailSettingListWinCtrl::windowDidLoad()
{
    setWindowTitle(text("TMS_Screen_Title"));
    m_table->setControlRowHeight(fixedRowHeight());
    m_table->changeFontSize();
    parts().growToLayout();
    startServiceGetMail();
}

void TargetMailSettingListWinCtrl::setBusy(bool busy)
{
    // The flag is set first because updateButtons(), called at the end, reads it. Each
    // setBusy(true) needs the setBusy(false) in its request's handler; without that the window
    // would stay locked and closeEvent() would keep refusing to close it.
    m_busy = busy;
    if (busy)
        lockWindowInput(this);
    else
        unlockWindowInput(this);
    updateButtons();
}

void TargetMailSettingListWinCtrl::updateButtons()
{
    m_btnAdd->setEnabled(!m_busy && m_dataList.size() < kMaximumSettings);
    m_btnCancel->setEnabled(!m_busy && m_table->selectedRow() >= 0);
    m_btnClose->setEnabled(!m_busy);
    m_table->setEnabled(!m_busy);
}

void TargetMailSettingListWinCtrl::closeEvent(QCloseEvent *event)
{
    if (m_busy) {
        event->ignore();
        return;
    }
    AccountDialog::closeEvent(event);
}

// ---------------------------------------------------------------------------
// Reload

void TargetMailSettingListWinCtrl::startServiceGetMail()
{
    // The number of free places may be out of date from here until the reply, so
    // updateServiceGetMail() writes it anew before showing the label again.
    m_lblScreenMessage->hide();
    m_table->clearSelection();
    setBusy(true);
    accountservice::call<ListReply>(
        this, QStringLiteral("TargetMailSettingListWinCtrl.List"),
        [](WebService &service) {
            ListReply reply;
            const auto settings =
                service.getSpecifiedRateSetting(reply.result, methodTag(kClassName, QStringLiteral("startWebService")));
            for (const SpecifiedRateSettingDtos &dto : settings.value_or(QList<SpecifiedRateSettingDtos>()))
                reply.rows.append(TargetMailSettingListModel::initWithSpecifedRateSetting(dto));
            // Newest first: "yy/MM/dd HH:mm:ss" orders as the time within a century.
            std::stable_sort(reply.rows.begin(), reply.rows.end(),
                             [](const TargetMailSettingListModel &a, const TargetMailSettingListModel &b) {
                                 // For example "24/03/02 09:00:00" comes before "24/03/01
                                 // 18:00:00". Rows with equal times keep the service's order
                                 // because the sort is stable, and a row without a time sorts as
                                 // empty text, at the end.
                                 return textOrEmpty(a.registDateTime) > textOrEmpty(b.registDateTime);
                             });
            return reply;
        },
        [this](const ListReply &reply) { updateServiceGetMail(reply); });
}

void TargetMailSettingListWinCtrl::updateServiceGetMail(const ListReply &reply)
{
    m_customResult = reply.result;
    m_dataList = reply.rows;
    m_rows->setRows(m_dataList);
    ++m_reloads;
    // 3 settings leave 7 free and 10 leave 0; the lower limit keeps the count from going negative
    // if the service returns more than the maximum.
    const qsizetype free = std::max<qsizetype>(0, kMaximumSettings - m_dataList.size());
    m_lblScreenMessage->setText(
        QStringLiteral("%1%2%3").arg(text("TMS_Screen_Message_Head")).arg(free).arg(text("TMS_Screen_Message_Tail")));
    m_lblScreenMessage->show();
    // Comes after m_dataList is replaced, since the Add button's state is taken from its size, and
    // before the focus is set, since a disabled button cannot take it.
    setBusy(false);
    if (m_btnAdd->isEnabled())
        m_btnAdd->setFocus();
    if (accountservice::outcomeOf(reply.result) == Outcome::Refused)
        showAlertWhenError(textOrEmpty(reply.result.message));
}

// ---------------------------------------------------------------------------
// Add

void TargetMailSettingListWinCtrl::btn_AddClick()
{
    // The same conditions as the button's enabled state, checked again because this method is
    // public and can be called without a click.
    if (m_busy || m_dataList.size() >= kMaximumSettings)
        return;
    setBusy(true);
    accountservice::call<MailReply>(
        this, QStringLiteral("TargetMailSettingListWinCtrl.Mail"),
        [](WebService &service) {
            MailReply reply;
            const auto mail = service.getMailDeliverySetting(
                reply.result, methodTag(kClassName, QStringLiteral("startServiceAddMail")));
            // The order puts mailAddress ahead of mobileMailAddress in the offered list. Missing
            // and empty ones are left out, but two equal addresses are both kept.
            for (const OptionalText &address :
                 {mail ? mail->mailAddress : std::nullopt, mail ? mail->mobileMailAddress : std::nullopt})
                if (address && !address->isEmpty())
                    reply.addresses.append(*address);
            return reply;
        },
        [this](const MailReply &reply) { updateThreadAddMail(reply); });
}

void TargetMailSettingListWinCtrl::updateThreadAddMail(const MailReply &reply)
{
    setBusy(false);
    m_customResult = reply.result;
    m_arrayMailAddress = reply.addresses;
    if (m_arrayMailAddress.isEmpty()) {
        showAlertWhenError(text("TMS_Screen_No_Mail"), text("TMS_Screen_Title"));
        return;
    }
    auto *input = new TargetMailSettingInputWinCtrl;
    if (m_targetMailSettingInputWin)
        m_targetMailSettingInputWin->deleteLater();
    m_targetMailSettingInputWin = input;
    input->setArrayMailAddress(m_arrayMailAddress);
    input->setDataListCount(QString::number(m_dataList.size()));
    input->setBelowWindow(this);
    centerWindowOnWindow(input, this);
    showModalWindowAboveParent(input, this);
    // The input window has been closed by the time this runs. The QPointer is tested first: it
    // turns null if the window was deleted meanwhile, and isCloseByOK() is then not called on a
    // dead object.
    if (m_targetMailSettingInputWin == input && input->isCloseByOK())
        startServiceGetMail();
}

// ---------------------------------------------------------------------------
// Cancel

void TargetMailSettingListWinCtrl::btn_CancelClick()
{
    const int row = m_table->selectedRow();
    if (m_busy || row < 0 || row >= m_dataList.size())
        return;
    // The id is copied out before the request, so the worker neither reads m_dataList nor depends
    // on the row number.
    const QString settingId = textOrEmpty(m_dataList.at(row).settingId);
    setBusy(true);
    accountservice::call<NSCustomResult>(
        this, QStringLiteral("TargetMailSettingListWinCtrl.Cancel"),
        [settingId](WebService &service) {
            NSCustomResult result;
            service.cancelSetting(settingId, result, methodTag(kClassName, QStringLiteral("startServiceCancelMail")));
            return result;
        },
        [this](const NSCustomResult &result) { updateThreadCancelMail(result); });
}

void TargetMailSettingListWinCtrl::updateThreadCancelMail(const NSCustomResult &result)
{
    setBusy(false);
    m_customResult = result;
    switch (accountservice::outcomeOf(result)) {
    // The braces give the alert its own scope; without them the later case labels would jump past
    // its construction, which C++ does not allow.
    case Outcome::Success: {
        AlertDlgCtrl alert(text("TMS_Alert_Title"), text("TMS_Alert_Content"));
        alert.setImageIcon(MessageDialogBase::informationIcon());
        centerWindowOnWindow(&alert, this);
        showModalWindowAboveParent(&alert, this);
        break;
    }
    case Outcome::Refused:
        showAlertWhenError(textOrEmpty(result.message));
        break;
    case Outcome::Handled:
    case Outcome::NoReply:
        break;
    }
    // Whatever the outcome, the list as the service holds it.
    startServiceGetMail();
}

// An empty title is replaced by the screen title with the error title in brackets: "A" and "B"
// give "A(B)". The alert lives on the stack, so showing it has to block until the user closes it.
void TargetMailSettingListWinCtrl::showAlertWhenError(const QString &message, const QString &title)
{
    const QString shown =
        title.isEmpty() ? QStringLiteral("%1(%2)").arg(text("TMS_Screen_Title"), text("CM_DLG_WD_Error_Title")) : title;
    AlertDlgCtrl alert(shown, message);
    centerWindowOnWindow(&alert, this);
    showModalWindowAboveParent(&alert, this);
}
