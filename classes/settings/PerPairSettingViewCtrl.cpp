/*
 * Builds the two settings pages that edit one table row per currency pair, and carries out their
 * reset and bulk change. The shared base sets up the table, the model and the cell editors over
 * one rows object, while each page supplies its columns, texts and access to its own table in the
 * working copy. loadView has to run before awakeFromNib, which uses the buttons and model made
 * there. Both buttons close the open input first, so its value is in the rows before they are
 * replaced or read. A bulk change goes from makeChangeDialog through the modal dialog to
 * actChange.
 */
#include "settings/PerPairSettingViewCtrl.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "settings/OrderSettingTableView.h"
#include "settings/PackageChangeDlgCtrl.h"
#include "settings/PackageChangePipDlgCtrl.h"
#include "settings/SettingsPageKit.h"
#include "ui/formatters/CustomNSFormatter.h"
#include "ui/kit/ListWindowUtils.h"
#include "ui/kit/ModalWindow.h"

using namespace settingskit;

// Only stores what the page is built from. The widgets wait for loadView, because titleKey and
// addNewPairs are supplied by the subclass, whose overrides are not yet in place while this
// constructor runs.
PerPairSettingViewCtrl::PerPairSettingViewCtrl(const QString &nibName,
                                               const std::shared_ptr<OrderSettings> &orderSettings,
                                               std::unique_ptr<PerPairRows> rows, QList<PerPairColumn> columns,
                                               Texts texts, QWidget *parent)
    : BaseOrderSettingViewCtrl(nibName, orderSettings, parent),
      m_rows(std::move(rows)),
      m_columns(std::move(columns)),
      m_texts(texts)
{
}

PerPairSettingViewCtrl::~PerPairSettingViewCtrl() = default;

void PerPairSettingViewCtrl::loadView()
{
    // New pairs have to be in the working copy before the model is made, since the model takes its
    // row count from the rows in its constructor and would not show later additions until a
    // reload.
    addNewPairs();
    QGroupBox *box = makeGroupBox(titleKey());
    auto *column = new QVBoxLayout(box);
    m_table = new OrderSettingTableView(box);
    // The object name is chosen by page, so the two tables can be told apart although the same
    // code builds them.
    m_table->setObjectName(nibName() == QLatin1String("PIPOrderSettingViewCtrl") ? QStringLiteral("pipOrderTable")
                                                                                 : QStringLiteral("currencyTable"));
    // The model and the editors get plain pointers to the rows; m_rows stays the owner and must
    // not be replaced while they are in use.
    m_model = new PerPairTableModel(m_columns, m_rows.get(), this);
    m_editors = new PerPairCellEditors(m_table, m_model, m_rows.get(), decimalsOfPair, this);
    setUpPerPairTable(m_table, m_model, m_editors);
    column->addWidget(m_table, 1);
    auto *buttons = new QHBoxLayout;
    m_btnSetToDefault = new QPushButton(text(m_texts.resetButton), box);
    m_btnSetToDefault->setObjectName(QStringLiteral("btnSetToDefault"));
    m_btnChangePackage = new QPushButton(text(m_texts.changeButton), box);
    m_btnChangePackage->setObjectName(QStringLiteral("btnChangePackage"));
    // In a QDialog a push button is an auto-default button unless told otherwise, and Enter
    // pressed in a cell input could then click reset or bulk change.
    for (QPushButton *b : {m_btnSetToDefault, m_btnChangePackage})
        b->setAutoDefault(false);
    buttons->addWidget(m_btnSetToDefault);
    buttons->addWidget(m_btnChangePackage);
    buttons->addStretch(1);
    column->addLayout(buttons);
    connect(m_btnSetToDefault, &QPushButton::clicked, this, [this] { pushBtnSetToDefault(); });
    connect(m_btnChangePackage, &QPushButton::clicked, this, [this] { pushChangePackage(); });
}

void PerPairSettingViewCtrl::awakeFromNib()
{
    // The tooltips go on buttons that loadView created, and the reload brings the cells up to the
    // current rows.
    setToolTipKey(m_btnSetToDefault, m_texts.resetTooltip);
    setToolTipKey(m_btnChangePackage, m_texts.changeTooltip);
    m_model->reload();
}

void PerPairSettingViewCtrl::resetFrameTable()
{
    // There is no table until loadView has run, so an earlier call does nothing.
    if (m_table)
        updateTableScrollers(m_table);
}

void PerPairSettingViewCtrl::pushBtnSetToDefault()
{
    // Taking the focus ends the typing in an open input, and setTableToDefault then writes its
    // value back and removes it. This comes before the question, so answering no keeps the edit
    // just made and leaves the rest of the table alone.
    m_btnSetToDefault->setFocus(Qt::OtherFocusReason);
    m_editors->setTableToDefault();
    if (!confirm(this, text(m_texts.resetTitle), text(m_texts.resetMessage), text(m_texts.resetYes),
                 text(m_texts.resetNo)))
        return;
    // The rows are replaced with no input open; an input left open could write its old value into
    // the fresh defaults when it closed.
    resetRows();
    m_model->reload();
}

void PerPairSettingViewCtrl::pushChangePackage()
{
    // The open input is closed before the dialog is made, because makeChangeDialog reads the rows:
    // a lot just typed must count when the common value is worked out.
    m_btnChangePackage->setFocus(Qt::OtherFocusReason);
    m_editors->setTableToDefault();
    // The dialog is created without a parent, so this pointer is its only owner. Assigning a new
    // one destroys the dialog of the previous run; the current one stays alive after closing and
    // can still be read through changeDlg().
    m_changeDlg = makeChangeDialog();
    // The delegate has to be set before the modal run, as actChange is called through it when
    // Change is pressed.
    m_changeDlg->setDelegate(this);
    centerWindowOnWindow(m_changeDlg.get(), window());
    showModalWindowAboveParent(m_changeDlg.get(), window());
}

// ---------------------------------------------------------------------------

namespace {

// Shortens the column lists below. The defaults describe a nine-digit whole number that may stay
// empty when its input closes; pair and trail columns pass only the first three arguments because
// the remaining ones concern whole numbers.
PerPairColumn column(const char *id, const char *header, PerPairColumn::Kind kind, int maximum = 999999999,
                     bool zeroWhenEmpty = false, bool spread = false)
{
    PerPairColumn c;
    c.identifier = QString::fromLatin1(id);
    c.headerKey = header;
    c.kind = kind;
    c.maximum = maximum;
    c.zeroWhenClosedEmpty = zeroWhenEmpty;
    c.allowableSpread = spread;
    return c;
}

// Identifiers written by actChange, in the same order as its texts array: entry 1, allowedSlip,
// takes the text of strSlip(). The allowable spread is left out because it has rules of its own.
const char *const kCurrencyWholeNumbers[] = {"lotNum",         "allowedSlip",      "limitMargin",
                                             "stoplossMargin", "closeLimitMargin", "closeStoplossMargin"};

} // namespace

CurencyPairSettingViewCtrl::CurencyPairSettingViewCtrl(const std::shared_ptr<OrderSettings> &orderSettings,
                                                       QWidget *parent)
    : PerPairSettingViewCtrl(QStringLiteral("CurencyPairSettingViewCtrl"), orderSettings,
                             std::make_unique<OrderRows>(orderSettings), columns(),
                             {"ORD_STG_currency_btn_defautl", "ORD_STG_currency_btn_change_all",
                              "ORD_STG_currency_set_default_tooltip", "ORD_STG_currency_change_all_tootip",
                              "ORD_STG_currency_set_default_confirm_title",
                              "ORD_STG_currency_set_default_confirm_message", "ORD_STG_currency_set_default_yes",
                              "ORD_STG_currency_set_default_no"},
                             parent)
{
}

// Static, because the constructor passes the result to the base class before the object itself
// exists. The identifiers must be those that OrderRows looks up; an unknown one finds no value, so
// its cells stay blank and open no input.
QList<PerPairColumn> CurencyPairSettingViewCtrl::columns()
{
    using K = PerPairColumn;
    // An emptied slippage or rate difference becomes 0 when its input
    // closes; an emptied lot, trail or allowable spread stays empty.
    return {column("currencyCode", "ORD_STG_currency_curency_header", K::Pair),
            column("lotNum", "ORD_STG_currency_lotnum_header", K::WholeNumber),
            column("trailMargin", "ORD_STG_currency_trail_header", K::Trail),
            column("allowedSlip", "ORD_STG_currency_slip_header", K::WholeNumber, 999, true),
            column("allowableSpread", "ORD_STG_currency_allowableSpread_header", K::WholeNumber, 999, false, true),
            column("limitMargin", "ORD_STG_currency_limit_header", K::WholeNumber, 999999999, true),
            column("stoplossMargin", "ORD_STG_currency_stoploss_header", K::WholeNumber, 999999999, true),
            column("closeLimitMargin", "ORD_STG_currency_closeLimit_header", K::WholeNumber, 999999999, true),
            column("closeStoplossMargin", "ORD_STG_currency_closeStoploss_header", K::WholeNumber, 999999999, true)};
}

void CurencyPairSettingViewCtrl::addNewPairs()
{
    // Works on a local list and hands it back only if its size changed, so a login without
    // additional pairs does not set the table at all.
    OrderSettings::OrderRows rows = orderSettings()->tableData();
    const qsizetype before = rows.size();
    addNewPairRows(rows, newPairsOfThisLogin(), serverPairCodes());
    if (rows.size() != before)
        orderSettings()->setTableData(rows);
}

void CurencyPairSettingViewCtrl::resetRows()
{
    // Replaces the whole table, so edits in every column are lost, not only those the bulk dialog
    // offers.
    orderSettings()->setTableData(OrderSettings::setDefaultValue2Table());
}

std::unique_ptr<PackageChangeDialogBase> CurencyPairSettingViewCtrl::makeChangeDialog()
{
    // Each field starts with the value all rows share, or empty where they differ. With lots 5, 5
    // and 5 the lot field shows 5; with 5, 5 and 7 it is empty, and Change then leaves the lots as
    // they are.
    auto dialog = std::make_unique<PackageChangeDlgCtrl>();
    dialog->setStrLotnum(commonValue(rows(), QStringLiteral("lotNum")));
    dialog->setStrSlip(commonValue(rows(), QStringLiteral("allowedSlip")));
    dialog->setStrAllowableSpread(commonValue(rows(), QStringLiteral("allowableSpread")));
    dialog->setStrLimit(commonValue(rows(), QStringLiteral("limitMargin")));
    dialog->setStrStoploss(commonValue(rows(), QStringLiteral("stoplossMargin")));
    dialog->setStrCloseLimit(commonValue(rows(), QStringLiteral("closeLimitMargin")));
    dialog->setStrCloseStoploss(commonValue(rows(), QStringLiteral("closeStoplossMargin")));
    return dialog;
}

void CurencyPairSettingViewCtrl::actChange()
{
    // The cast relies on makeChangeDialog of this class being what fills changeDlg(). Without a
    // dialog the cast yields null and nothing is changed.
    auto *dialog = static_cast<PackageChangeDlgCtrl *>(changeDlg());
    if (!dialog)
        return;
    // The entries pair up by index with kCurrencyWholeNumbers, so a field added to one has to be
    // added at the same place in the other, and the loop bound of 6 raised.
    const QString texts[] = {dialog->strLotnum(),   dialog->strSlip(),       dialog->strLimit(),
                             dialog->strStoploss(), dialog->strCloseLimit(), dialog->strCloseStoploss()};
    // A spread of 0 is raised to 1, the same rule the cell editor applies when it closes.
    QString spread = dialog->strAllowableSpread();
    if (!spread.isEmpty() && CustomNSFormatter::leadingInteger(spread) == 0)
        spread = QStringLiteral("1");
    // Example: with lot 5, spread 0 and the other fields empty, every row gets lot 5 and spread 1
    // and keeps its slippage and margins.
    for (int row = 0; row < rows().count(); ++row) {
        for (int i = 0; i < 6; ++i)
            if (!texts[i].isEmpty())
                if (WholeNumberStepperValue *v = rows().wholeNumber(row, QString::fromLatin1(kCurrencyWholeNumbers[i])))
                    v->setValueNum(CustomNSFormatter::leadingInteger(texts[i]));
        // Written even when the field is empty: "-1" is the mark that empties the value. Rows with
        // spreads 3 and 5 open the dialog with an empty field, and pressing Change without filling
        // it empties both.
        if (WholeNumberStepperValue *v = rows().wholeNumber(row, QStringLiteral("allowableSpread")))
            v->setValue(spread.isEmpty() ? OptionalText(QStringLiteral("-1")) : OptionalText(spread));
    }
    // The values were written straight into the rows, past the model, so the view has to be told
    // to redraw.
    model()->reload();
}

// ---------------------------------------------------------------------------

PIPOrderSettingViewCtrl::PIPOrderSettingViewCtrl(const std::shared_ptr<OrderSettings> &orderSettings, QWidget *parent)
    : PerPairSettingViewCtrl(
        QStringLiteral("PIPOrderSettingViewCtrl"), orderSettings, std::make_unique<PipRows>(orderSettings), columns(),
        {"ORD_STG_pip_btn_defautl", "ORD_STG_pip_btn_change_all", "ORD_STG_pip_set_default_tooltip",
         "ORD_STG_pip_change_all_tootip", "ORD_STG_pip_set_default_confirm_title",
         "ORD_STG_pip_set_default_confirm_message", "ORD_STG_pip_set_default_yes", "ORD_STG_pip_set_default_no"},
        parent)
{
}

QList<PerPairColumn> PIPOrderSettingViewCtrl::columns()
{
    using K = PerPairColumn;
    // The trail is the only column here that the bulk dialog does not offer; both distances become
    // 0 when their input is closed empty.
    return {column("currencyCode", "ORD_STG_pip_currency_header", K::Pair),
            column("closePipLimit", "ORD_STG_pip_limit_header", K::WholeNumber, 999999999, true),
            column("closePipStoploss", "ORD_STG_pip_stoploss_header", K::WholeNumber, 999999999, true),
            column("closePipTrail", "ORD_STG_pip_trail_header", K::Trail)};
}

void PIPOrderSettingViewCtrl::addNewPairs()
{
    // Same steps as on the currency-pair page, but on the pip table: the two tables are stored
    // apart and each is extended by its own page.
    OrderSettings::PipRows rows = orderSettings()->tableDataPip();
    const qsizetype before = rows.size();
    addNewPairRows(rows, newPairsOfThisLogin(), serverPairCodes());
    if (rows.size() != before)
        orderSettings()->setTableDataPip(rows);
}

void PIPOrderSettingViewCtrl::resetRows()
{
    // Touches only the pip table; the currency-pair defaults are not affected.
    orderSettings()->setTableDataPip(OrderSettings::setDefaultValue2TablePip());
}

std::unique_ptr<PackageChangeDialogBase> PIPOrderSettingViewCtrl::makeChangeDialog()
{
    // An empty field here means that the rows differ or that their shared value is empty; either
    // way it changes nothing unless it is filled.
    auto dialog = std::make_unique<PackageChangePipDlgCtrl>();
    dialog->setStrClosePipLimit(commonValue(rows(), QStringLiteral("closePipLimit")));
    dialog->setStrClosePipStoploss(commonValue(rows(), QStringLiteral("closePipStoploss")));
    return dialog;
}

void PIPOrderSettingViewCtrl::actChange()
{
    // Valid because this class's makeChangeDialog creates no other kind of dialog.
    auto *dialog = static_cast<PackageChangePipDlgCtrl *>(changeDlg());
    if (!dialog)
        return;
    // The texts are read once before the loop, so every row receives the same values.
    const QString limit = dialog->strClosePipLimit();
    const QString stoploss = dialog->strClosePipStoploss();
    for (int row = 0; row < rows().count(); ++row) {
        // Each distance is applied on its own: limit 20 with an empty stop-loss sets 20 in every
        // row and keeps all stop-losses. A typed 0 is not empty and is written as 0.
        if (!limit.isEmpty())
            if (WholeNumberStepperValue *v = rows().wholeNumber(row, QStringLiteral("closePipLimit")))
                v->setValueNum(CustomNSFormatter::leadingInteger(limit));
        if (!stoploss.isEmpty())
            if (WholeNumberStepperValue *v = rows().wholeNumber(row, QStringLiteral("closePipStoploss")))
                v->setValueNum(CustomNSFormatter::leadingInteger(stoploss));
    }
    model()->reload();
}
