/*
 * Lets the user edit a working copy of the order settings through popups, a radio matrix and a
 * per-pair table. The constructor takes the copy, builds row access over it, then builds the
 * controls and loads them from it. Choices that bring up a question or notice keep a remembered
 * value beside the control, so their handlers can tell a real switch from picking the same entry
 * again. Table resets and bulk changes go to the copy at once, while popup choices wait in the
 * controls until pushBtnDone() collects them and publishes the copy.
 */
#include "settings/OrderSettingDlgCtrl.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/settings/OrderSettings.h"
#include "mainwindow/api/ScreenRequests.h"
#include "mainwindow/api/ShellRequests.h"
#include "platform/NotificationCenter.h"
#include "settings/OrderSettingTableView.h"
#include "settings/PackageChangeDlgCtrl.h"
#include "settings/PerPairTable.h"
#include "settings/SettingsPageKit.h"
#include "ui/formatters/CustomNSFormatter.h"
#include "ui/kit/ModalWindow.h"
#include "ui/kit/TooltipSetting.h"
#include "ui/theme/ApplicationFont.h"
#include "ui/widgets/RadioMatrix.h"

using namespace settingskit;

namespace {

PerPairColumn column(const char *id, const char *header, PerPairColumn::Kind kind)
{
    PerPairColumn c;
    c.identifier = QString::fromLatin1(id);
    c.headerKey = header;
    c.kind = kind;
    return c;
}

// The identifiers double as cell keys: pushChangePackage() and actChange() use the same spellings
// to read and write cells, so a column renamed here must be renamed there too. trailMargin has its
// own kind and takes no part in the bulk change.
QList<PerPairColumn> dialogColumns()
{
    using K = PerPairColumn;
    // Closing an input only hides it: an emptied value stays empty.
    return {column("currencyCode", "ORD_STG_Table_Header_Currency", K::Pair),
            column("lotNum", "ORD_STG_Table_Header_Lotnum", K::WholeNumber),
            column("trailMargin", "ORD_STG_Table_Header_Trail", K::Trail),
            column("allowedSlip", "ORD_STG_Table_Header_Slip", K::WholeNumber),
            column("limitMargin", "ORD_STG_Table_Header_Limit", K::WholeNumber),
            column("stoplossMargin", "ORD_STG_Table_Header_Stoploss", K::WholeNumber),
            column("closeLimitMargin", "ORD_STG_Table_Header_CloseLimit", K::WholeNumber),
            column("closeStoplossMargin", "ORD_STG_Table_Header_CloseStoploss", K::WholeNumber)};
}

// Tags pair with exeItems() by position, so both lists must keep the same length and order. The
// tag, not the index, is what the settings store: picking the fourth entry, ORD_STG_Con_Streaming,
// gives 100 rather than 3.
const QList<int> kExeTags = {1, 2, 3, 100, 10, 11, 12};

QStringList exeItems()
{
    return texts({"ORD_STG_Con_Market", "ORD_STG_Con_Limit", "ORD_STG_Con_Stoploss", "ORD_STG_Con_Streaming",
                  "ORD_STG_Con_Spec_Market", "ORD_STG_Con_Spec_Limit", "ORD_STG_Con_Spec_Stoploss"});
}

} // namespace

// The order of steps matters: the rows are built over the copy, windowDidLoad() hands a pointer to
// those rows to the model and the editors, and the observer comes last because changeToolTip()
// uses controls that exist only after loading.
OrderSettingDlgCtrl::OrderSettingDlgCtrl(QWidget *parent)
    : SingleDialog(WindowClass::OtherWindow, parent)
{
    setObjectName(QStringLiteral("OrderSettingDlgCtrl"));
    m_orderSettings = OrderSettings::copyDataFromInstance();
    m_rows = std::make_unique<OrderRows>(m_orderSettings);
    windowDidLoad();
    platform::NotificationCenter::defaultCenter().addObserver(
        this, TooltipSetting::kChangeTooltipNotification, [this](const platform::Notification &) { changeToolTip(); });
}

// The notification callback captures this, so no registration may outlive the dialog.
// dialogWillClose() drops the tooltip one earlier; this call also covers a dialog destroyed
// without being closed.
OrderSettingDlgCtrl::~OrderSettingDlgCtrl()
{
    platform::NotificationCenter::defaultCenter().removeObserver(this);
}

// Builds the controls, fills the popups, connects the signals and loads the values, in that order.
// The entries must be there before initAllCombo() can select one, and the controls must exist
// before changeToolTip() and the font pass reach them.
void OrderSettingDlgCtrl::windowDidLoad()
{
    setWindowTitle(text("ORD_STG_title"));
    paintWindowBackground(this);
    auto *layout = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    layout->addLayout(top);

    auto *left = new QVBoxLayout;
    QGroupBox *init = groupBox("ORD_STG_Box_initial", this, "BoxOrderInit");
    auto *ig = new QGridLayout(init);
    auto row = [](QGridLayout *grid, int r, QLabel *l, QComboBox *c) {
        grid->addWidget(l, r, 0);
        grid->addWidget(c, r, 1, Qt::AlignLeft);
    };
    m_comboCrossOrder = popup(init, "comboCrossOrder");
    m_comboExp = popup(init, "comboExp");
    m_comboOpenExeCondition = popup(init, "comboOpenExeCondition");
    m_comboCloseExeCondition = popup(init, "comboCloseExeCondition");
    row(ig, 0, label("ORD_STG_Box_initial_CrossOrder", init, "lblCrossOrder"), m_comboCrossOrder);
    row(ig, 1, label("ORD_STG_Box_initial_Exp", init, "lblExp"), m_comboExp);
    row(ig, 2, label("ORD_STG_Box_initial_Exe_Open", init, "lblOpenExeCondition"), m_comboOpenExeCondition);
    row(ig, 3, label("ORD_STG_Box_initial_Exe_Close", init, "lblCloseExeCondition"), m_comboCloseExeCondition);
    left->addWidget(init);
    QGroupBox *method = groupBox("ORD_STG_Box_Order_method", this, "BoxOrderMethod");
    auto *mg = new QVBoxLayout(method);
    m_radioGroupOrderMethod = new RadioMatrix(1, 3, method);
    m_radioGroupOrderMethod->setObjectName(QStringLiteral("radioGroupOrderMethod"));
    // The third argument is the tag that selectedTag() returns and orderMethod stores, so tags run
    // from 1 to 3 while columns run from 0 to 2.
    m_radioGroupOrderMethod->setCell(0, 0, 1, text("ORD_STG_Box_Order_method_Normal"));
    m_radioGroupOrderMethod->setCell(0, 1, 2, text("ORD_STG_Box_Order_method_Streaming"));
    m_radioGroupOrderMethod->setCell(0, 2, 3, text("ORD_STG_Box_Order_method_OneClick"));
    m_radioGroupOrderMethod->setTextColor(labelColour());
    mg->addWidget(m_radioGroupOrderMethod);
    left->addWidget(method);
    left->addStretch(1);
    top->addLayout(left);

    QGroupBox *operation = groupBox("ORD_STG_Box_Operation", this, "BoxOrderOperation");
    auto *og = new QGridLayout(operation);
    m_comboOrderDlg = popup(operation, "comboOrderDlg");
    m_comboOrderDlgStreaming = popup(operation, "comboOrderDlgStreaming");
    m_comboConfirmScreen = popup(operation, "comboConfirmScreen");
    m_comboConfirmScreenStreaming = popup(operation, "comboConfirmScreenStreaming");
    m_comboConfirmAllClose = popup(operation, "comboConfirmAllClose");
    m_comboDealAcceptance = popup(operation, "comboDealAcceptance");
    m_comboSingleClose = popup(operation, "comboSingleClose");
    m_comboOneClickClose = popup(operation, "comboOneClickClose");
    row(og, 0, label("ORD_STG_Box_Operation_OrderDlg", operation, "lblOrderDlg"), m_comboOrderDlg);
    row(og, 1, label("ORD_STG_Box_Operation_OrderStreaming", operation, "lblOrderDlgStreaming"),
        m_comboOrderDlgStreaming);
    row(og, 2, label("ORD_STG_Box_Operation_Confirm", operation, "lblConfirmScreen"), m_comboConfirmScreen);
    row(og, 3, label("ORD_STG_Box_Operation_ConfirmStreaming", operation, "lblConfirmScreenStreaming"),
        m_comboConfirmScreenStreaming);
    row(og, 4, label("ORD_STG_Box_Operation_ConfirmAllClose", operation, "lblConfirmAllClose"), m_comboConfirmAllClose);
    row(og, 5, label("ORD_STG_Box_Operation_DealAcceptance", operation, "lblDealAcceptance"), m_comboDealAcceptance);
    row(og, 6, label("ORD_STG_Box_Operation_SingleClose", operation, "lblSingleClose"), m_comboSingleClose);
    row(og, 7, label("ORD_STG_Box_Operation_OneClickClose", operation, "lblOneClickClose"), m_comboOneClickClose);
    og->setRowStretch(8, 1);
    top->addWidget(operation, 1);
    // While disabled this popup takes no input, yet initAllCombo() still loads it and
    // pushBtnDone() still writes it back, so the stored switch survives: true selects index 0,
    // which is written as true again.
    m_comboConfirmScreenStreaming->setEnabled(false);

    layout->addWidget(label("ORD_STG_lblInitialOfEachCurrency", this, "lblSettingEachCurrency"));
    m_tableSetting = new OrderSettingTableView(this);
    m_tableSetting->setObjectName(QStringLiteral("tableSetting"));
    // The model and the editors only borrow the rows, which m_rows owns; replacing m_rows later
    // would leave both pointing at a destroyed object.
    m_model = new PerPairTableModel(dialogColumns(), m_rows.get(), this);
    m_editors = new PerPairCellEditors(m_tableSetting, m_model, m_rows.get(), decimalsOfPair, this);
    setUpPerPairTable(m_tableSetting, m_model, m_editors);
    m_tableSetting->setMinimumHeight(180);
    layout->addWidget(m_tableSetting, 1);

    auto *buttons = new QHBoxLayout;
    auto makeButton = [this](const char *key, const char *name) {
        auto *b = new QPushButton(text(key), this);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        return b;
    };
    m_btnSetToDefault = makeButton("ORD_STG_Btn_Defautl", "btnSetToDefault");
    m_btnChangePackage = makeButton("ORD_STG_Btn_ChangePackage", "btnChangePackage");
    m_btnCancel = makeButton("ORD_STG_Btn_Cancel", "btnCancel");
    m_btnDone = makeButton("ORD_STG_Btn_OK", "btnDone");
    m_btnDone->setDefault(true);
    buttons->addWidget(m_btnSetToDefault);
    buttons->addWidget(m_btnChangePackage);
    buttons->addStretch(1);
    buttons->addWidget(m_btnCancel);
    buttons->addWidget(m_btnDone);
    layout->addLayout(buttons);

    // The popups and their tags.
    fillPopup(m_comboCrossOrder, texts({"ORD_STG_CrossOrderYes", "ORD_STG_CrossOrderNo"}));
    // The tags don't follow the index: the first entry stores 3, the second 1 and the third 8.
    // This popup has to be read and selected by tag.
    fillPopup(m_comboExp, texts({"ORD_STG_ExpGTC", "ORD_STG_ExpToday", "ORD_STG_ExpSpecify"}), {3, 1, 8});
    fillPopup(m_comboOpenExeCondition, exeItems(), kExeTags);
    fillPopup(m_comboCloseExeCondition, exeItems(), kExeTags);
    for (QComboBox *c : {m_comboOrderDlg, m_comboOrderDlgStreaming})
        fillPopup(c, texts({"ORD_STG_Dlg_Continue_Yes", "ORD_STG_Dlg_Continue_No"}));
    for (QComboBox *c :
         {m_comboConfirmScreen, m_comboConfirmScreenStreaming, m_comboConfirmAllClose, m_comboDealAcceptance})
        fillPopup(c, texts({"ORD_STG_Confirm_Yes", "ORD_STG_Confirm_No"}));
    fillPopup(m_comboSingleClose, texts({"ORD_STG_Single1", "ORD_STG_Single2"}));
    fillPopup(m_comboOneClickClose, texts({"ORD_STG_OneClick1", "ORD_STG_OneClick2"}));

    // QComboBox::activated fires for a user's choice and not for setCurrentIndex(), so loading the
    // values, or putting back a refused choice inside a handler, brings up no further question.
    connect(m_comboCrossOrder, &QComboBox::activated, this, [this] { pushComboCrossOrder(); });
    connect(m_comboOneClickClose, &QComboBox::activated, this, [this] { pushComboOneClickClose(); });
    connect(m_radioGroupOrderMethod, &RadioMatrix::activated, this, [this] { pushRadioGroupOrderMethod(); });
    for (QComboBox *c : {m_comboExp, m_comboOpenExeCondition, m_comboCloseExeCondition, m_comboOrderDlg,
                         m_comboOrderDlgStreaming, m_comboConfirmScreen, m_comboConfirmScreenStreaming,
                         m_comboConfirmAllClose, m_comboDealAcceptance, m_comboSingleClose})
        connect(c, &QComboBox::activated, c, [c] { c->setFocus(Qt::OtherFocusReason); });
    connect(m_btnDone, &QPushButton::clicked, this, [this] { pushBtnDone(); });
    connect(m_btnCancel, &QPushButton::clicked, this, [this] { pushBtnCancel(); });
    connect(m_btnSetToDefault, &QPushButton::clicked, this, [this] { pushBtnSetToDefault(); });
    connect(m_btnChangePackage, &QPushButton::clicked, this, [this] { pushChangePackage(); });

    reloadChosenValues();
    initAllCombo();
    changeToolTip();
    ApplicationFont::applyAppFont(this);
    resize(900, 640);
    m_comboCrossOrder->setFocus(Qt::OtherFocusReason);
}

// Sets the comparison values from the working copy, not from the controls. Afterwards m_oneClick
// follows each choice while m_oneClickAtOpening stays put, so pushBtnDone() can compare the end
// state with the starting one.
void OrderSettingDlgCtrl::reloadChosenValues()
{
    m_orderMethod = m_orderSettings->rateListSetting()->orderMethod;
    m_crossOrder = m_orderSettings->orderInitial()->crossOrder;
    m_oneClick = m_orderSettings->orderOperation()->oneClick;
    m_oneClickAtOpening = m_oneClick;
}

// Carries settings to controls; pushBtnDone() holds the reverse mapping, and the two must change
// together. For crossOrder and singleClose, everything but 1 counts as the second entry: a
// crossOrder of 0 shows index 1 and is written back as 2.
void OrderSettingDlgCtrl::initAllCombo()
{
    const auto initial = m_orderSettings->orderInitial();
    const auto op = m_orderSettings->orderOperation();
    m_comboCrossOrder->setCurrentIndex(initial->crossOrder == 1 ? 0 : 1);
    selectItemWithTag(m_comboExp, initial->expiration);
    selectItemWithTag(m_comboOpenExeCondition, initial->openExeType);
    selectItemWithTag(m_comboCloseExeCondition, initial->closeExeType);
    // A stored method that matches no cell leaves the matrix without a selection, so the display
    // doesn't suggest a method that isn't set.
    if (!m_radioGroupOrderMethod->selectCellWithTag(m_orderSettings->rateListSetting()->orderMethod))
        clearSelection(m_radioGroupOrderMethod);
    // The two order-window popups run the opposite way to the confirm switches below: true selects
    // index 1 here and index 0 there.
    m_comboOrderDlg->setCurrentIndex(op->orderDlg ? 1 : 0);
    m_comboOrderDlgStreaming->setCurrentIndex(op->orderDlgStreaming ? 1 : 0);
    m_comboConfirmScreen->setCurrentIndex(op->confirmScreen ? 0 : 1);
    m_comboConfirmScreenStreaming->setCurrentIndex(op->confirmScreenStreaming ? 0 : 1);
    m_comboConfirmAllClose->setCurrentIndex(op->confirmAllClose ? 0 : 1);
    m_comboDealAcceptance->setCurrentIndex(op->dealAcceptance ? 0 : 1);
    m_comboSingleClose->setCurrentIndex(op->singleClose == 1 ? 0 : 1);
    m_comboOneClickClose->setCurrentIndex(op->oneClick ? 0 : 1);
}

void OrderSettingDlgCtrl::show(QWidget *parent)
{
    reloadChosenValues();
    runModal(parent);
}

// Asks only on a switch from off to on. With m_crossOrder at 2, choosing index 0 brings the
// question: yes stores 1, no puts the popup back to index 1 and stores 2. Choosing index 0 again
// once m_crossOrder is 1 asks nothing.
void OrderSettingDlgCtrl::pushComboCrossOrder()
{
    m_comboCrossOrder->setFocus(Qt::OtherFocusReason);
    if (m_crossOrder != 1 && m_comboCrossOrder->currentIndex() == 0) {
        const bool yes = confirm(this, text("ORD_STG_MSG_CrossOrder_Title"), text("ORD_STG_MSG_CrossOrder_Msg"),
                                 text("ORD_STG_MSG_CrossOrder_YES"), text("ORD_STG_MSG_CrossOrder_NO"), 1);
        m_comboCrossOrder->setCurrentIndex(yes ? 0 : 1);
    }
    m_crossOrder = m_comboCrossOrder->currentIndex() + 1;
}

// The same guard as in pushComboCrossOrder(), but on a bool where index 0 means on. Switching off
// asks nothing, and a refused question leaves m_oneClick false, so the next attempt asks again.
void OrderSettingDlgCtrl::pushComboOneClickClose()
{
    m_comboOneClickClose->setFocus(Qt::OtherFocusReason);
    if (m_comboOneClickClose->currentIndex() == 0 && !m_oneClick) {
        const bool yes = confirm(this, text("ORD_STG_MSG_OneClick_Title"), text("ORD_STG_MSG_OneClick_Msg"),
                                 text("ORD_STG_MSG_OneClick_YES"), text("ORD_STG_MSG_OneClick_NO"), 2);
        m_comboOneClickClose->setCurrentIndex(yes ? 0 : 1);
    }
    m_oneClick = m_comboOneClickClose->currentIndex() == 0;
}

// Informs rather than asks: no answer is read, so the new method stands. The comparison with
// m_orderMethod keeps a click on the method already chosen quiet.
void OrderSettingDlgCtrl::pushRadioGroupOrderMethod()
{
    m_radioGroupOrderMethod->setFocus(Qt::OtherFocusReason);
    const int chosen = m_radioGroupOrderMethod->selectedTag();
    // A negative tag means no cell is selected; the last known method is then kept, and
    // pushBtnDone() writes that instead of the negative tag.
    if (chosen < 0)
        return;
    if (chosen != m_orderMethod)
        showNotice(this, text("ORD_STG_MSG_Method_Title"), text("ORD_STG_MSG_Method_Msg"));
    m_orderMethod = chosen;
}

// Puts defaults into the per-pair table alone; the popups and the radio matrix keep their choices.
// The defaults go into the working copy, so cancelling the dialog afterwards still discards them.
void OrderSettingDlgCtrl::pushBtnSetToDefault()
{
    m_editors->setTableToDefault();
    if (!confirm(this, text("ORD_STG_MSG_Set2Default_Title"), text("ORD_STG_MSG_Set2Default_Msg"),
                 text("ORD_STG_MSG_Set2Default_YES"), text("ORD_STG_MSG_Set2Default_NO"), 3))
        return;
    m_orderSettings->setTableData(OrderSettings::setDefaultValue2Table());
    // The data was replaced underneath the model, which has to reload before the table can show
    // it.
    m_model->reload();
}

// Opens the bulk-change dialog with its fields prefilled from the table. The values come back
// through actChange(), which is why the delegate is set before the dialog is shown and why the
// dialog lives in a member. Each use creates a new one and destroys the one before.
void OrderSettingDlgCtrl::pushChangePackage()
{
    m_editors->setTableToDefault();
    m_changeDlg = std::make_unique<PackageChangeDlgCtrl>();
    m_changeDlg->hideAllowableSpread();
    m_changeDlg->setDelegate(this);
    m_changeDlg->setStrLotnum(commonValue(*m_rows, QStringLiteral("lotNum")));
    m_changeDlg->setStrSlip(commonValue(*m_rows, QStringLiteral("allowedSlip")));
    m_changeDlg->setStrLimit(commonValue(*m_rows, QStringLiteral("limitMargin")));
    m_changeDlg->setStrStoploss(commonValue(*m_rows, QStringLiteral("stoplossMargin")));
    m_changeDlg->setStrCloseLimit(commonValue(*m_rows, QStringLiteral("closeLimitMargin")));
    m_changeDlg->setStrCloseStoploss(commonValue(*m_rows, QStringLiteral("closeStoplossMargin")));
    centerWindowOnWindow(m_changeDlg.get(), this);
    showModalWindowAboveParent(m_changeDlg.get(), this);
}

// Writes the bulk-change fields into the rows. An empty field leaves its column alone: with 5 as
// the lot number and the other fields blank, the rows get lotNum 5 and keep their margins. The
// writes go through m_rows to the working copy, so Done or Cancel still decides.
void OrderSettingDlgCtrl::actChange()
{
    if (!m_changeDlg)
        return;
    const std::pair<QString, QString> fields[] = {
        {QStringLiteral("lotNum"), m_changeDlg->strLotnum()},
        {QStringLiteral("allowedSlip"), m_changeDlg->strSlip()},
        {QStringLiteral("limitMargin"), m_changeDlg->strLimit()},
        {QStringLiteral("stoplossMargin"), m_changeDlg->strStoploss()},
        {QStringLiteral("closeLimitMargin"), m_changeDlg->strCloseLimit()},
        {QStringLiteral("closeStoplossMargin"), m_changeDlg->strCloseStoploss()},
    };
    for (int row = 0; row < m_rows->count(); ++row)
        for (const auto &[id, value] : fields)
            if (!value.isEmpty())
                if (WholeNumberStepperValue *v = m_rows->wholeNumber(row, id))
                    v->setValueNum(CustomNSFormatter::leadingInteger(value));
    m_model->reload();
}

// Collects the controls into the copy, publishes it, then refreshes the screens. Nothing is
// gathered from the table, whose rows were built over the same copy. Publishing must follow the
// assignments, or the latest choices would miss it, and precede the refresh requests, so that a
// screen reading the shared settings finds the new values.
void OrderSettingDlgCtrl::pushBtnDone()
{
    const auto initial = m_orderSettings->orderInitial();
    const auto op = m_orderSettings->orderOperation();
    initial->crossOrder = m_comboCrossOrder->currentIndex() + 1;
    initial->expiration = selectedTag(m_comboExp);
    initial->openExeType = selectedTag(m_comboOpenExeCondition);
    initial->closeExeType = selectedTag(m_comboCloseExeCondition);
    // Taken from m_orderMethod instead of the matrix, so a stored method that matched no cell is
    // written back unchanged if the user picks none.
    m_orderSettings->rateListSetting()->orderMethod = m_orderMethod;
    op->orderDlg = m_comboOrderDlg->currentIndex() != 0;
    op->orderDlgStreaming = m_comboOrderDlgStreaming->currentIndex() != 0;
    op->confirmScreen = m_comboConfirmScreen->currentIndex() == 0;
    op->confirmScreenStreaming = m_comboConfirmScreenStreaming->currentIndex() == 0;
    op->confirmAllClose = m_comboConfirmAllClose->currentIndex() == 0;
    op->dealAcceptance = m_comboDealAcceptance->currentIndex() == 0;
    op->singleClose = m_comboSingleClose->currentIndex() + 1;
    op->oneClick = m_comboOneClickClose->currentIndex() == 0;
    m_orderSettings->copyDataToInstance();

    screenRequests().updateScreenLayoutOfType(ScreenKind::RateList, ScreenRequests::Tabs::Selected);
    screenRequests().updateScreenLayoutOfType(ScreenKind::RatePanel, ScreenRequests::Tabs::Selected);
    // op->oneClick has just been overwritten, so the starting value has to come from
    // m_oneClickAtOpening. Opened off, switched on and then off again, the two are equal and these
    // two screens are left alone.
    if (op->oneClick != m_oneClickAtOpening) {
        screenRequests().updateScreenLayoutOfType(ScreenKind::PositionSummary, ScreenRequests::Tabs::Selected);
        screenRequests().updateScreenLayoutOfType(ScreenKind::PositionAndOrderList, ScreenRequests::Tabs::Selected);
    }
    shellRequests().setLoginInfo(initial->crossOrder == 1);
    accept();
}

void OrderSettingDlgCtrl::pushBtnCancel()
{
    reject();
}

// Runs at loading and again for each tooltip notification. The radio cells are looked up by
// column, 0 to 2, so their keys must follow the order of the setCell() calls in windowDidLoad().
void OrderSettingDlgCtrl::changeToolTip()
{
    const QPair<QWidget *, const char *> tips[] = {
        {m_comboCrossOrder, "ORD_STG_Tooltip_Init_CrossOrder"},
        {m_comboExp, "ORD_STG_Tooltip_Init_Exp"},
        {m_comboOpenExeCondition, "ORD_STG_Tooltip_Init_OpenCondition"},
        {m_comboCloseExeCondition, "ORD_STG_Tooltip_Init_CloseCondition"},
        {m_radioGroupOrderMethod->cellAtRow(0, 0), "ORD_STG_Tooltip_Method_Normal"},
        {m_radioGroupOrderMethod->cellAtRow(0, 1), "ORD_STG_Tooltip_Method_Streaming"},
        {m_radioGroupOrderMethod->cellAtRow(0, 2), "ORD_STG_Tooltip_Method_OneCliked"},
        {m_comboOrderDlg, "ORD_STG_Tooltip_Operation_OrderDlg"},
        {m_comboOrderDlgStreaming, "ORD_STG_Tooltip_Operation_OrderDlgStreaming"},
        {m_comboConfirmScreen, "ORD_STG_Tooltip_Operation_Confirm"},
        {m_comboConfirmScreenStreaming, "ORD_STG_Tooltip_Operation_ConfirmStreaming"},
        {m_comboConfirmAllClose, "ORD_STG_Tooltip_Operation_ConfirmAllClose"},
        {m_comboDealAcceptance, "ORD_STG_Tooltip_Operation_DealAcceptance"},
        {m_comboSingleClose, "ORD_STG_Tooltip_Operation_SingleOrder"},
        {m_comboOneClickClose, "ORD_STG_Tooltip_Operation_OneClick"},
        {m_btnSetToDefault, "ORD_STG_Tooltip_Btn_Default"},
        {m_btnChangePackage, "ORD_STG_Tooltip_Btn_ChangeOrder"},
    };
    for (const auto &[widget, key] : tips)
        setToolTipKey(widget, key);
}

// Ends tooltip updates as soon as the dialog closes, which may be well before its destructor runs.
void OrderSettingDlgCtrl::dialogWillClose()
{
    platform::NotificationCenter::defaultCenter().removeObserver(this, TooltipSetting::kChangeTooltipNotification);
}
