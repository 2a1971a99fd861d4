/*
 * Drives a table of labelled pop-ups that edit the fields of one orderOperation record. The kRows
 * table and the Row enum share one order, and the row number links captions, items, widgets and
 * stored values. The constructor translates the items, loadView creates the widgets, and
 * awakeFromNib selects the stored values and notes the starting state of the guarded options. From
 * then on a user's choice goes through pushRow, which may ask a question and take the choice back,
 * but the record stays unchanged until updateSettings reads the pop-ups.
 */
#include "settings/OrderOperatorSettingViewCtrl.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

#include "core/settings/OrderSettings.h"
#include "settings/SettingsPageKit.h"

using namespace settingskit;

namespace {

// One line of the page. The items member merely refers to an array created together with the
// object, so it is the static lifetime of kRows that keeps the keys valid; a copy of a RowText
// does not copy them.
struct RowText
{
    const char *labelKey;
    const char *labelName;
    const char *popupName;
    const char *tooltipKey; // null: none
    std::initializer_list<const char *> items;
};

// Entries must stand in the order of the Row enum, since loadView, initCombobox and updateSettings
// address them by number. The order of the items matters too, because indices are translated to
// stored values: the first two rows put the "on" meaning at index 1, the other on/off rows at
// index 0. Swapping two items would reverse the setting without any error.
const RowText kRows[] = {
    {"ORD_STG_operation_order_dialog_label",
     "lbOrderDialog",
     "cbOrderDialog",
     "ORD_STG_operation_order_dialog_tooltip",
     {"ORD_STG_operation_not_leave", "ORD_STG_operation_leave"}},
    {"ORD_STG_operation_order_streaming_label",
     "lbOrrderDialogStreamming",
     "cbOrrderDialogStreamming",
     "ORD_STG_operation_order_streaming_tooltip",
     {"ORD_STG_operation_not_leave", "ORD_STG_operation_leave"}},
    {"ORD_STG_operation_confirm_label",
     "lbConfirmScreen",
     "cbConfirmScreen",
     "ORD_STG_operation_confirm_tooltip",
     {"ORD_STG_operation_show", "ORD_STG_operation_not_show"}},
    {"ORD_STG_operation_confirm_streaming_label",
     "lbConfirmScreenStreamming",
     "cbConfirmScreenStreamming",
     "ORD_STG_operation_confirm_streaming_tooltip",
     {"ORD_STG_operation_show", "ORD_STG_operation_not_show"}},
    {"ORD_STG_operation_confirm_all_close_label",
     "lbConfirmScreenAllClose",
     "cbConfirmScreenAllClose",
     "ORD_STG_operation_confirm_all_close_tooltip",
     {"ORD_STG_operation_show", "ORD_STG_operation_not_show"}},
    {"ORD_STG_operation_deal_acceptance_label",
     "lbDeakAcceptanceMsg",
     "cbDeakAcceptanceMsg",
     "ORD_STG_operation_deal_acceptance_tooltip",
     {"ORD_STG_operation_show", "ORD_STG_operation_not_show"}},
    {"ORD_STG_operation_deal_acceptance_package_order_label",
     "lbDealAcceptancePackageOrderMsg",
     "cbDealAcceptancePackageOrderMsg",
     nullptr,
     {"ORD_STG_operation_show", "ORD_STG_operation_not_show"}},
    {"ORD_STG_operation_rate_diff_label",
     "lbRateDiffStadAmount",
     "cbRateDiffStadAmount",
     "ORD_STG_operation_rate_diff_tooltip",
     {"ORD_STG_operation_rate_diff1", "ORD_STG_operation_rate_diff2"}},
    {"ORD_STG_operation_one_click_close_label",
     "lbOneClickClose",
     "cbOneClickClose",
     "ORD_STG_operation_one_click_close_tooltip",
     {"ORD_STG_operation_use", "ORD_STG_operation_not_use"}},
    {"ORD_STG_operation_one_click_doten_order_label",
     "lbOneClickDotenOrder",
     "cbOneClickDotenOrder",
     "ORD_STG_operation_one_click_doten_order_tooltip",
     {"ORD_STG_operation_doten_order_use", "ORD_STG_operation_doten_order_not_use"}},
    {"ORD_STG_position_lock_option_label",
     "lbPositionLock",
     "cbPositionLock",
     "ORD_STG_operation_position_lock_tooltip",
     {"ORD_STG_operation_doten_order_use", "ORD_STG_operation_doten_order_not_use"}},
    {"ORD_STG_operation_close_seq_label",
     "lbCloseSeq",
     "cbCloseSeq",
     "ORD_STG_operation_close_seq_tooltip",
     {"ORD_STG_CLOSESEQ_FIFO", "ORD_STG_CLOSESEQ_LIFO", "ORD_STG_CLOSESEQ_INCOME_LESS",
      "ORD_STG_CLOSESEQ_INCOME_MORE"}},
    {"ORD_STG_operation_close_option_label",
     "lbCloseOption",
     "cbCloseOption",
     "ORD_STG_operation_close_option_tooltip",
     {"ORD_STG_CLOSEOPTION_NO_RESPONSE", "ORD_STG_CLOSEOPTION_RESPONSE"}},
    {"ORD_STG_operation_allowable_spread_title",
     "lbAllowableSpread",
     "cbAllowableSpread",
     nullptr,
     {"ORD_STG_operation_doten_order_use", "ORD_STG_operation_doten_order_not_use"}},
    {"ORD_STG_operation_link_setting_title",
     "lbLinkSetting",
     "cbLinkSetting",
     "ORD_STG_OPERATION_LINK_SETTING_TOOLTIP",
     {"ORD_STG_operation_link_setting_not_use", "ORD_STG_operation_link_setting_use_chart",
      "ORD_STG_operation_link_setting_use_chart_quick_order"}},
    {"ORD_STG_OPERATION_BIDASK_STOPLOSS_TITLE",
     "lbBidAskStopLoss",
     "cbBidAskStopLoss",
     nullptr,
     {"ORD_STG_operation_doten_order_use", "ORD_STG_operation_doten_order_not_use"}},
    {"ORD_STG_OPERATION_SWAP_POINT_TRANSFER_TITLE",
     "lbSwapPointTransfer",
     "cbSwapPointTransfer",
     nullptr,
     {"ORD_STG_operation_doten_order_use", "ORD_STG_operation_doten_order_not_use"}},
};
// Catches a row added to the enum or to the table alone, but compares just the counts: two entries
// in the wrong order still compile.
static_assert(std::size(kRows) == OrderOperatorSettingViewCtrl::RowCount);

struct Question
{
    const char *title;
    const char *message;
    const char *ok;
    const char *cancel;
};

// Texts for the rows that guardOnOff handles. A row newly sent there by pushRow needs a case here
// as well, or its question would be built from null keys. The link setting has two questions for
// one row and keeps them in pushLinkSetting.
Question questionOf(OrderOperatorSettingViewCtrl::Row row)
{
    using R = OrderOperatorSettingViewCtrl;
    switch (row) {
    case R::OneClickClose:
        return {"ORD_STG_operation_one_click_dialog_title", "ORD_STG_operation_one_click_dialog_message",
                "ORD_STG_operation_one_click_confirm_yes", "ORD_STG_operation_one_click_confirm_no"};
    case R::OneClickDotenOrder:
        return {"ORD_STG_operation_one_click_doten_order_dialog_title",
                "ORD_STG_operation_one_click_doten_order_dialog_message",
                "ORD_STG_operation_one_click_doten_order_confirm_yes",
                "ORD_STG_operation_one_click_doten_order_confirm_no"};
    case R::PositionLock:
        return {"ORD_STG_operation_position_lock_dialog_title", "ORD_STG_operation_position_lock_dialog_message",
                "ORD_STG_operation_position_lock_confirm_yes", "ORD_STG_operation_position_lock_confirm_no"};
    case R::AllowableSpread:
        return {"ORD_STG_operation_allowable_spread_title", "ORD_STG_operation_allowable_spread_dialog_message",
                "ORD_STG_operation_position_lock_confirm_yes", "ORD_STG_operation_position_lock_confirm_no"};
    case R::BidAskStopLoss:
        return {"ORD_STG_OPERATION_BIDASK_STOPLOSS_TITLE", "ORD_STG_OPERATION_BIDASK_STOPLOSS_DIALOG_MESSAGE",
                "ORD_STG_operation_position_lock_confirm_yes", "ORD_STG_operation_position_lock_confirm_no"};
    case R::SwapPointTransfer:
        return {"ORD_STG_OPERATION_SWAP_POINT_TRANSFER_TITLE", "ORD_STG_OPERATION_SWAP_POINT_TRANSFER_DIALOG_MESSAGE",
                "ORD_STG_operation_position_lock_confirm_yes", "ORD_STG_operation_position_lock_confirm_no"};
    default:
        return {nullptr, nullptr, nullptr, nullptr};
    }
}

// True means the user agreed; on false the callers put the pop-up back.
bool ask(QWidget *over, const Question &q)
{
    return confirm(over, text(q.title), text(q.message), text(q.ok), text(q.cancel));
}

// Index 0 means on for the options shown as (on, off).
int onIndex(bool on)
{
    // updateSettings reverses this with "== 0", so the two must change together.
    return on ? 0 : 1;
}
// Index 1 means on for the keep-open rows, shown as (not leave, leave).
int leaveIndex(bool on)
{
    // Reversed with "!= 0" on saving: a stored true shows index 1, and index 1 is written as true.
    return on ? 1 : 0;
}

} // namespace

OrderOperatorSettingViewCtrl::OrderOperatorSettingViewCtrl(const std::shared_ptr<OrderSettings> &orderSettings,
                                                           QWidget *parent)
    : BaseOrderSettingViewCtrl(QStringLiteral("OrderOperatorSettingViewCtrl"), orderSettings, parent)
{
    // The items in the language in force when the window opens.
    for (const RowText &r : kRows) {
        QStringList items;
        for (const char *key : r.items)
            items.append(text(key));
        // Appended in table order, so m_items[row] belongs to the same row as kRows[row].
        m_items.append(items);
    }
}

void OrderOperatorSettingViewCtrl::loadView()
{
    m_groupBox = makeGroupBox(titleKey());
    auto *grid = new QGridLayout(m_groupBox);
    grid->setVerticalSpacing(4);
    for (int row = 0; row < RowCount; ++row) {
        QLabel *l = label(kRows[row].labelKey, m_groupBox, kRows[row].labelName);
        QComboBox *p = popup(m_groupBox, kRows[row].popupName);
        // Both lists grow in row order, which is what lets popupOf and labelOf look a widget up by
        // its Row. Before this loop has run they return null.
        m_labels.append(l);
        m_popups.append(p);
        grid->addWidget(l, row, 0);
        grid->addWidget(p, row, 1, Qt::AlignLeft);
        // The handler needs its own copy of the row, because the loop variable is gone by the time
        // a pop-up is used.
        const Row which = Row(row);
        // activated is sent for a choice made by the user, even if the same item is picked again,
        // and not for setCurrentIndex. Filling the page or taking a choice back therefore asks no
        // question; with currentIndexChanged it would.
        connect(p, &QComboBox::activated, this, [this, which] { pushRow(which); });
    }
    grid->setColumnStretch(2, 1);
    // The empty row below the last one takes the spare height, so the rows stay together at the
    // top.
    grid->setRowStretch(RowCount, 1);
}

void OrderOperatorSettingViewCtrl::awakeFromNib()
{
    popupOf(ConfirmScreenStreamming)->setEnabled(false);
    initLabel();
    initCombobox();
    setToolTip();
    popupOf(OrderDialog)->setFocus(Qt::OtherFocusReason);
    // The guards start from the stored values, so an option that was already on when the page
    // opened can be picked again without a question.
    const auto op = orderSettings()->orderOperation();
    m_previousOneclick = op->oneClick;
    m_previousOneClickDotenOrder = op->oneClickDotenOrder;
    m_previousPositionLock = op->positionLock;
    m_previousAllowableSpread = op->allowableSpread;
    m_previousBidAskStopLoss = op->bidAskStopLoss;
    m_previousSwapPointTransfer = op->swapPointTransfer;
    m_previousLinkSetting = op->linkSetting;
}

void OrderOperatorSettingViewCtrl::initLabel()
{
    for (int row = 0; row < RowCount; ++row)
        m_labels[row]->setText(text(kRows[row].labelKey));
}

void OrderOperatorSettingViewCtrl::initCombobox()
{
    // The items have to be in place before the indices are set below, as an index cannot be
    // selected in an empty pop-up.
    for (int row = 0; row < RowCount; ++row)
        fillPopup(m_popups[row], m_items[row]);
    const auto op = orderSettings()->orderOperation();
    // Listed in Row order. A missing last entry would compile and silently become 0. Values
    // outside the known range still give a valid index: a singleClose of 5 shows index 1, and a
    // linkSetting of 7 is clamped to 2.
    const int shown[RowCount] = {
        leaveIndex(op->orderDlg),
        leaveIndex(op->orderDlgStreaming),
        onIndex(op->confirmScreen),
        onIndex(op->confirmScreenStreaming),
        onIndex(op->confirmAllClose),
        onIndex(op->dealAcceptance),
        onIndex(op->dealAcceptancePackageOrder),
        op->singleClose == 1 ? 0 : 1,
        onIndex(op->oneClick),
        onIndex(op->oneClickDotenOrder),
        onIndex(op->positionLock),
        getIndexOf(popupOf(CloseSeq), op->closeSeq),
        op->closeOption == 1 ? 0 : 1,
        onIndex(op->allowableSpread),
        std::clamp(op->linkSetting, 0, 2),
        onIndex(op->bidAskStopLoss),
        onIndex(op->swapPointTransfer),
    };
    for (int row = 0; row < RowCount; ++row)
        m_popups[row]->setCurrentIndex(shown[row]);
}

void OrderOperatorSettingViewCtrl::setToolTip()
{
    for (int row = 0; row < RowCount; ++row) {
        // With tooltips switched off the text is emptied, so calling this again after the option
        // changes also removes tooltips set earlier.
        if (!showsTooltips())
            m_popups[row]->setToolTip(QString());
        else if (kRows[row].tooltipKey)
            m_popups[row]->setToolTip(text(kRows[row].tooltipKey));
    }
}

int OrderOperatorSettingViewCtrl::getIndexOf(const QComboBox *popup, int value) const
{
    if (popup != popupOf(CloseSeq))
        return 0;
    // Stored 3 gives index 2. Stored 1 gives 0, as does an unknown value such as 9, which is then
    // saved as 1.
    return value >= 2 && value <= 4 ? value - 1 : 0;
}

int OrderOperatorSettingViewCtrl::getEnumValueOf(const QComboBox *popup, int index) const
{
    if (popup != popupOf(CloseSeq))
        return 0;
    // Index 2 gives 3, the reverse of getIndexOf. With nothing selected the index is -1 and the
    // result is 1.
    return index >= 0 && index <= 3 ? index + 1 : 1;
}

void OrderOperatorSettingViewCtrl::pushRow(Row row)
{
    QComboBox *p = popupOf(row);
    switch (row) {
    case OneClickClose:
        guardOnOff(row, m_previousOneclick);
        return;
    case OneClickDotenOrder:
        guardOnOff(row, m_previousOneClickDotenOrder);
        return;
    case PositionLock:
        guardOnOff(row, m_previousPositionLock);
        return;
    case AllowableSpread:
        guardOnOff(row, m_previousAllowableSpread);
        return;
    case BidAskStopLoss:
        guardOnOff(row, m_previousBidAskStopLoss);
        return;
    case SwapPointTransfer:
        guardOnOff(row, m_previousSwapPointTransfer);
        return;
    case LinkSetting:
        pushLinkSetting();
        return;
    // These rows need no consent; their choice just stays in the pop-up until updateSettings reads
    // it.
    default:
        p->setFocus(Qt::OtherFocusReason);
        return;
    }
}

// Asks before an option goes from off to on. The caller passes the m_previous member belonging to
// the row by reference, so the outcome is remembered for the next choice.
void OrderOperatorSettingViewCtrl::guardOnOff(Row row, bool &previous)
{
    QComboBox *p = popupOf(row);
    p->setFocus(Qt::OtherFocusReason);
    // The question comes last in the test, so it appears just for index 0 with the option off
    // before. Example: previous is false and the user picks index 0; a refusal sets index 1.
    if (p->currentIndex() == 0 && !previous && !ask(this, questionOf(row)))
        p->setCurrentIndex(1);
    // Read from the pop-up after a possible refusal, not from the user's first choice. A refused
    // option counts as off and is asked about again next time, and switching off an accepted one
    // makes the next switch-on ask again.
    previous = p->currentIndex() == 0;
}

void OrderOperatorSettingViewCtrl::pushLinkSetting()
{
    QComboBox *p = popupOf(LinkSetting);
    p->setFocus(Qt::OtherFocusReason);
    const int chosen = p->currentIndex();
    const Question level1{"ORD_STG_operation_link_setting_title",
                          "ORD_STG_OPERATION_LINK_SETTING_USE_CHART_DIALOG_MESSAGE",
                          "ORD_STG_operation_position_lock_confirm_yes", "ORD_STG_operation_position_lock_confirm_no"};
    const Question level2{"ORD_STG_operation_link_setting_title",
                          "ORD_STG_OPERATION_LINK_SETTING_USE_CHART_QUICK_ORDER_DIALOG_MESSAGE",
                          "ORD_STG_operation_position_lock_confirm_yes", "ORD_STG_operation_position_lock_confirm_no"};
    // Going from 0 to 1 asks, but stepping down from 2 to 1 does not. As the previous level is 0
    // here, a refusal returns to 0.
    if (chosen == 1 && m_previousLinkSetting == 0) {
        if (!ask(this, level1))
            p->setCurrentIndex(0);
    } else if (chosen == 2 && m_previousLinkSetting != 2) {
        // Reached from level 0 or 1, and a refusal goes back to that level: from 1, picking 2 and
        // declining shows 1 again. The clamp keeps the index valid if the remembered value came
        // from the record out of range.
        if (!ask(this, level2))
            p->setCurrentIndex(std::clamp(m_previousLinkSetting, 0, 1));
    }
    // Must follow the questions, so that a refused level is not remembered as accepted.
    m_previousLinkSetting = p->currentIndex();
}

void OrderOperatorSettingViewCtrl::updateSettings()
{
    // Until loadView has run m_popups is empty and the index lookups below would be out of range;
    // the record of an unopened page is left alone.
    if (!isViewLoaded())
        return;
    const auto op = orderSettings()->orderOperation();
    auto index = [this](Row row) { return m_popups[row]->currentIndex(); };
    op->orderDlg = index(OrderDialog) != 0;
    op->orderDlgStreaming = index(OrrderDialogStreamming) != 0;
    op->confirmScreen = index(ConfirmScreen) == 0;
    op->confirmScreenStreaming = index(ConfirmScreenStreamming) == 0;
    op->confirmAllClose = index(ConfirmScreenAllClose) == 0;
    op->dealAcceptance = index(DeakAcceptanceMsg) == 0;
    op->dealAcceptancePackageOrder = index(DealAcceptancePackageOrderMsg) == 0;
    // The two items stand for 1 and 2, so index 0 writes 1 and index 1 writes 2, matching the test
    // in initCombobox.
    op->singleClose = index(RateDiffStadAmount) + 1;
    op->oneClick = index(OneClickClose) == 0;
    op->oneClickDotenOrder = index(OneClickDotenOrder) == 0;
    op->positionLock = index(PositionLock) == 0;
    // The old value has to be read before the next line overwrites it. The alert flag is reset on
    // a change in either direction, while saving with the option unchanged leaves the flag as it
    // was.
    const bool allowableSpreadBefore = op->allowableSpread;
    op->allowableSpread = index(AllowableSpread) == 0;
    if (op->allowableSpread != allowableSpreadBefore)
        op->notDisplayAllowableSpreadAlert = false;
    // The level is stored as the index itself, 0 to 2, without conversion.
    op->linkSetting = index(LinkSetting);
    op->bidAskStopLoss = index(BidAskStopLoss) == 0;
    op->swapPointTransfer = index(SwapPointTransfer) == 0;
    op->closeSeq = getEnumValueOf(popupOf(CloseSeq), index(CloseSeq));
    op->closeOption = index(CloseOption) == 0 ? 1 : 2;
}

// Has no effect until loadView has made the box. The height is taken from the current size hint at
// each call, so it follows changes in the rows.
void OrderOperatorSettingViewCtrl::superViewDidResize()
{
    // The box fills the room the window gives the page; a shorter window
    // scrolls the page instead of squeezing its rows.
    if (m_groupBox)
        m_groupBox->setMinimumHeight(m_groupBox->sizeHint().height());
}
