/*
 * Keeps m_dataList as the model behind two parallel tables, a tick column and the position rows,
 * whose row indexes must stay equal to its own. Loads, pushed lists and clicks change the model
 * first; calculate then derives the totals and reloadTables redraws the cells from it. calculate
 * also writes the expected profit or loss shown in the rows, so it has to run before drawing, and
 * it ends by calling the owner's callback. In the dialog the lots live in the steppers, in confirm
 * mode in the row itself. The setters only store their values, so symbol code, side and package
 * positions must be set before a load.
 */
#include "settlement/bulk/PackageCloseOrderPositionListCtr.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QTableWidget>
#include <algorithm>
#include <cmath>

#include "core/LocalizedText.h"
#include "core/NumberText.h"
#include "core/Utils.h"
#include "platform/Assert.h"
#include "platform/Format.h"
#include "platform/MainThread.h"
#include "platform/NotificationCenter.h"
#include "push/cache/DataProvider.h"
#include "settlement/common/SettlementUi.h"
#include "ui/design/DesignSettingData.h"
#include "ui/formatters/ValidateIntFrom0To999999999.h"
#include "ui/kit/ColumnCatalogue.h"
#include "ui/kit/TooltipSetting.h"
#include "ui/theme/ColorDataBases.h"
#include "ui/theme/ImageSellBuyManager.h"
#include "ui/widgets/TextStepperView.h"

namespace {

constexpr int kRowHeight = 22;
constexpr int kVisibleRows = 5;
constexpr int kCheckWidth = 26;
constexpr int kTitleHeight = 28;
constexpr int kTotalHeight = 24;

// The dialog's columns; the confirmation shows the lots as text.
const ColumnCatalogue &catalogue()
{
    // Built on first use and shared by both modes. The order here is the column order that
    // columns() and fillRow index by, so a new entry also needs its own case in fillRow.
    static const ColumnCatalogue columns({
        {"positionId", "PCO_Header_Id", 74},
        {"side", "PCO_Header_Side", 44},
        {"remainLot", "PCO_Header_RemainedLot", 86},
        {"exitPossibleQtyTxt", "PCO_Header_ClosedLot", 96},
        {"execPrice", "PCO_Header_ExecPrice", 84},
        {"totalProfitLoss", "PCO_Header_TotalProfit", 96},
        {"expectedProfitLoss", "CLO_Label_Profit_Loss", 96},
        {"execDateTime", "PCO_Header_ExecDate", 160},
    });
    return columns;
}

// Gives -1 for an unknown identifier. columns() uses the result as an index unchecked, so the name
// passed must exist in the catalogue.
int columnOf(const char *identifier)
{
    return int(catalogue().identifiers().indexOf(QLatin1String(identifier)));
}

QString text(const char *key)
{
    return localizedString(QString::fromLatin1(key));
}

// Both keys are compared as text, so the order follows time only as far as the date text itself
// sorts that way. The position id decides between equal dates, and a missing date counts as empty
// and goes last.
bool newerFirst(const PackagePosListModel &a, const PackagePosListModel &b)
{
    const QString da = textOrEmpty(a.execDateTime), db = textOrEmpty(b.execDateTime);
    if (da != db)
        return da > db;
    return textOrEmpty(a.positionId) > textOrEmpty(b.positionId);
}

} // namespace

PackageCloseOrderPositionListCtr::PackageCloseOrderPositionListCtr(const QString &nibName, QWidget *parent)
    : NSBaseViewController(nibName, parent),
      m_isCallFromConfirm(nibName == QLatin1String(kConfirmNib))
{
    buildViews();
    initData();
    // Set last, because refreshUIWithData returns at once while this is false.
    m_enalbeAutoRefresh = true;
}

PackageCloseOrderPositionListCtr::~PackageCloseOrderPositionListCtr()
{
    // Inside a destructor the virtual call resolves to this class's own version. The tables are
    // child widgets and still exist here, since QWidget deletes its children later.
    viewWillClose();
}

QStringList PackageCloseOrderPositionListCtr::columns() const
{
    QStringList out = catalogue().identifiers();
    // Only the identifier changes, not its position. With the other name, fillRow takes its plain
    // text branch instead of the one that places a stepper.
    if (m_isCallFromConfirm)
        out[columnOf("exitPossibleQtyTxt")] = QStringLiteral("exitPossibleQty");
    return out;
}

// ---------------------------------------------------------------- building

void PackageCloseOrderPositionListCtr::buildViews()
{
    int tableWidth = 2;
    for (const ColumnSpec &c : catalogue().columns())
        tableWidth += int(c.width);
    // Confirm mode has neither tick column nor title row, so the table starts at 0,0. With the
    // catalogue's widths tableWidth is 736 + 2 = 738, and the fixed size below becomes 780 x 188
    // in the dialog and 754 x 160 in confirm mode.
    const int left = m_isCallFromConfirm ? 0 : kCheckWidth;
    // One row height more than the visible rows, to leave room for the header: 22 * 6 + 2 = 134.
    const int tableHeight = kRowHeight * (kVisibleRows + 1) + 2;
    const int top = m_isCallFromConfirm ? 0 : kTitleHeight;

    m_posTitle = new QLabel(this);
    m_posTitle->setGeometry(0, 4, 240, kTitleHeight - 6);
    m_selectAllBtn = new QPushButton(this);
    m_selectAllBtn->setObjectName(QStringLiteral("selectAll_btn"));
    m_deSelectAllBtn = new QPushButton(this);
    m_deSelectAllBtn->setObjectName(QStringLiteral("deSelectAll_btn"));
    m_deSelectAllBtn->setGeometry(left + tableWidth - 120, 2, 120, kTitleHeight - 4);
    // Placed from the other button's x, so that button's geometry has to be set first.
    m_selectAllBtn->setGeometry(m_deSelectAllBtn->x() - 124, 2, 120, kTitleHeight - 4);
    for (QWidget *w : {static_cast<QWidget *>(m_posTitle), static_cast<QWidget *>(m_selectAllBtn),
                       static_cast<QWidget *>(m_deSelectAllBtn)})
        w->setVisible(!m_isCallFromConfirm);
    connect(m_selectAllBtn, &QPushButton::clicked, this, &PackageCloseOrderPositionListCtr::btnSelectAll_Click);
    connect(m_deSelectAllBtn, &QPushButton::clicked, this, &PackageCloseOrderPositionListCtr::btnDeSelectAll_Click);

    m_checkboxTable = new QTableWidget(0, 1, this);
    m_checkboxTable->setObjectName(QStringLiteral("checkboxTable"));
    m_checkboxTable->setGeometry(0, top, kCheckWidth, tableHeight);
    // The tick column shows no bar of its own; its hidden scroll bar is still driven through the
    // connections made in initData.
    m_checkboxTable->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_checkboxTable->setHorizontalHeaderLabels({QString()});
    m_checkboxTable->setColumnWidth(0, kCheckWidth - 2);
    m_checkboxTable->setVisible(!m_isCallFromConfirm);
    m_idTableView = new QTableWidget(0, 0, this);
    m_idTableView->setObjectName(QStringLiteral("idTableView"));
    m_idTableView->setGeometry(left, top, tableWidth + 16, tableHeight);
    m_idTableView->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    settlementui::setUpListTable(m_checkboxTable);
    settlementui::setUpListColumns(m_idTableView, catalogue());
    for (QTableWidget *t : {m_checkboxTable, m_idTableView})
        t->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Carries a user's click on a box into the model. Redraws change the same items, which is why
    // reloadTables blocks this table's signals.
    connect(m_checkboxTable, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
        if (item && item->row() < m_dataList.size())
            setChecked(item->row(), item->checkState() == Qt::Checked);
    });

    m_totalLine = new QWidget(this);
    m_totalLine->setGeometry(0, top + tableHeight + 2, left + tableWidth + 16, kTotalHeight);
    for (QLabel **l : {&m_closePosNumTitle, &m_totalClosedLotTitle, &m_avgDealtPriceTitle, &m_expectedProfitLossTitle,
                       &m_expectedProfitLossLbl}) {
        *l = new QLabel(m_totalLine);
        (*l)->setGeometry(0, 2, 80, kTotalHeight - 4);
    }
    m_closePosNumTitle->move(4, 2);
    setFixedSize(left + tableWidth + 16, m_totalLine->geometry().bottom() + 1);
}

void PackageCloseOrderPositionListCtr::initData()
{
    // The tick column and the rows scroll together (not in the confirmation,
    // whose rows have no ticks).
    if (!m_isCallFromConfirm) {
        // The two connections form a loop that ends by itself, because a scroll bar emits
        // valueChanged only when its value really changes.
        connect(m_idTableView->verticalScrollBar(), &QScrollBar::valueChanged, m_checkboxTable->verticalScrollBar(),
                &QScrollBar::setValue);
        connect(m_checkboxTable->verticalScrollBar(), &QScrollBar::valueChanged, m_idTableView->verticalScrollBar(),
                &QScrollBar::setValue);
    }
    setToLanguage();
    changeToolTip();
    // Set after setToLanguage has already laid out the line. The refresh at the end of this method
    // runs relocateTitle again and fits the line to this text.
    m_expectedProfitLossTitle->setText(platform::format(QStringLiteral("%@: "), text("CLO_Label_Profit_Loss_Total")));
    initThemeDisplay();
    settlementui::observeTooltipAndDesign(
        this, [this] { changeToolTip(); }, [this] { changeDesignSetting(); });
    refreshUIInMainThread();
}

void PackageCloseOrderPositionListCtr::setToLanguage()
{
    // The totals written below are placeholders with zero; the next calculate replaces them with
    // real figures.
    settlementui::setHeaderTitles(m_idTableView, catalogue().titleList());
    m_posTitle->setText(text("PCO_Pos_Title"));
    m_selectAllBtn->setText(text("PCO_SelectAll_Btn"));
    m_deSelectAllBtn->setText(text("PCO_DeSelectAll_Btn"));
    m_closePosNumTitle->setText(platform::format(QStringLiteral("%@: %d"), text("PCO_Close_Pos_Number"), 0));
    m_totalClosedLotTitle->setText(platform::format(QStringLiteral("%@: %d"), text("PCO_Total_Closed_Lot"), 0));
    m_avgDealtPriceTitle->setText(platform::format(QStringLiteral("%@: %d"), text("PCO_Ave_Dealt_Price"), 0));
    m_expectedProfitLossLbl->setText(QStringLiteral("0"));
    setTextColorWithExpectedProfitLoss();
    relocateTitle();
}

void PackageCloseOrderPositionListCtr::initThemeDisplay()
{
    const OptionalColor colour = ColorDataBases::colorString();
    for (QWidget *w : {static_cast<QWidget *>(m_posTitle), static_cast<QWidget *>(m_closePosNumTitle),
                       static_cast<QWidget *>(m_totalClosedLotTitle), static_cast<QWidget *>(m_avgDealtPriceTitle),
                       static_cast<QWidget *>(m_expectedProfitLossTitle)})
        settlementui::paintText(w, colour);
    for (QPushButton *b : {m_selectAllBtn, m_deSelectAllBtn})
        settlementui::paintButton(b);
}

void PackageCloseOrderPositionListCtr::changeToolTip()
{
    m_selectAllBtn->setToolTip(settlementui::tooltip("PCO_SelectAll_Btn_Tooltip"));
    m_deSelectAllBtn->setToolTip(settlementui::tooltip("PCO_DeSelectAll_Btn_Tooltip"));
}

void PackageCloseOrderPositionListCtr::changeDesignSetting()
{
    // Only colours and cells are redone. calculate is not run, so the owner gets no callback for a
    // change of design.
    setTextColorWithExpectedProfitLoss();
    reloadTables();
}

void PackageCloseOrderPositionListCtr::viewWillClose()
{
    platform::NotificationCenter::defaultCenter().removeObserver(this);
    if (m_idTableView && m_checkboxTable) {
        // Both directions of the scroll link are cut, so neither table drives the other while the
        // widgets are being torn down. The destructor calls this method too, and a second
        // disconnect simply finds nothing.
        disconnect(m_idTableView->verticalScrollBar(), nullptr, m_checkboxTable->verticalScrollBar(), nullptr);
        disconnect(m_checkboxTable->verticalScrollBar(), nullptr, m_idTableView->verticalScrollBar(), nullptr);
    }
}

void PackageCloseOrderPositionListCtr::setTagetClickItem(QObject *target, ClickItemAction action)
{
    // Held as a QPointer, so calculate stops calling the action once the target is destroyed.
    // Setting it triggers no call; the owner first hears of the totals at the next calculate.
    m_targetClick = target;
    m_actionClickItem = std::move(action);
}

// ---------------------------------------------------------------- rows

QString PackageCloseOrderPositionListCtr::closeLotText(const PackagePosListModel &row)
{
    // The stepper wins while the row has one, so exitPossibleQty may differ from what the user
    // typed. Totals and confirmation read the lots through these two helpers for that reason.
    return row.viewCtrl ? row.viewCtrl->value() : textOrEmpty(row.exitPossibleQty);
}

int PackageCloseOrderPositionListCtr::closeLotNum(const PackagePosListModel &row)
{
    return row.viewCtrl ? row.viewCtrl->valueNum() : leadingInt(row.exitPossibleQty);
}

PackagePosListModel PackageCloseOrderPositionListCtr::makeRow(const PositionSearchDtos &record)
{
    PackagePosListModel row = PackagePosListModel::initFromService(record);
    // Every new row proposes to settle all of its free lots.
    auto *stepper = new TextStepperView();
    // The value goes in before the click target is attached, so filling a new row does not run
    // broadCastTarget while the row is not yet in m_dataList.
    stepper->setValue(record.exitPossibleQty);
    (new ValidateIntFrom0To999999999(stepper))->attachTo(stepper->textField());
    stepper->setTargetClick(this, [this] { broadCastTarget(); });
    // The stepper is created without a parent. The table takes ownership when fillRow places it
    // with setCellWidget.
    row.viewCtrl = stepper;
    return row;
}

void PackageCloseOrderPositionListCtr::refreshView()
{
    CVN_ASSERT(platform::isMainThread(), return );
    // The rows' steppers go with the table's rows.
    m_idTableView->setRowCount(0);
    m_checkboxTable->setRowCount(0);
    m_dataList.clear();
    QList<PackagePosListModel> others;
    for (const auto &p : dataProvider()->getSoftArrPositionListForUpdatingUI()) {
        // Only cache records of the list's pair and side pass; missing fields compare as empty
        // text.
        if (!p || textOrEmpty(p->symbolCode) != m_symbolCode || textOrEmpty(p->side) != m_side)
            continue;
        bool inPackage = false;
        // Finding a match replaces the entry in m_posItems itself, so posItems() also returns the
        // current record afterwards. There is no early exit, so a repeated position is updated in
        // each place.
        if (m_posItems)
            for (PositionRow &item : *m_posItems)
                if (item && item->positionId == p->positionId) {
                    // The package's positions carry the current figures.
                    item = p;
                    inPackage = true;
                }
        if (!inPackage)
            others.append(makeRow(*p));
    }
    std::stable_sort(others.begin(), others.end(), newerFirst);
    QList<PackagePosListModel> package;
    if (m_posItems)
        for (const PositionRow &item : *m_posItems)
            if (item && item->positionId)
                package.append(makeRow(*item));
    std::stable_sort(package.begin(), package.end(), newerFirst);
    // The two groups are sorted separately and then joined, so a package position stays above a
    // newer one that is outside the package.
    m_dataList = package + others;
    setSelectedItems();
    refreshUIInMainThread();
}

void PackageCloseOrderPositionListCtr::setSelectedItems()
{
    for (PackagePosListModel &row : m_dataList) {
        // No value and an empty list differ: without a value every row is ticked, while an empty
        // list matches nothing and leaves every row unticked.
        if (!m_posItems) {
            row.check = true;
            continue;
        }
        row.check = std::any_of(m_posItems->cbegin(), m_posItems->cend(),
                                [&row](const PositionRow &item) { return item && item->positionId == row.positionId; });
    }
}

void PackageCloseOrderPositionListCtr::loadDataSourceFromArray(const QList<PackagePosListModel> &rows)
{
    // A copy of the list; changing its rows below leaves the caller's rows with their steppers.
    // Their ticks are kept as given, and calculate counts only ticked rows.
    m_dataList = rows;
    // The confirmation shows the lots as text: the rows' steppers stay the dialog's.
    for (PackagePosListModel &row : m_dataList) {
        // The lot text must be taken before the stepper pointer is cleared. Afterwards
        // closeLotText would return the old exitPossibleQty rather than the lots typed.
        row.exitPossibleQty = closeLotText(row);
        row.viewCtrl = nullptr;
    }
    // Its totals are those of the rows being confirmed.
    calculate();
    reloadTables();
}

void PackageCloseOrderPositionListCtr::refreshUIWithData(const std::optional<push::PositionList> &positions)
{
    CVN_ASSERT(platform::isMainThread(), return );
    if (!m_enalbeAutoRefresh || m_isCallFromConfirm)
        return;
    // Only a missing list falls back to the cache. A list that is present but empty is taken
    // literally and removes every row.
    const push::PositionList list = positions ? *positions : dataProvider()->getSoftArrPositionListForUpdatingUI();
    QSet<QString> live;
    for (const auto &p : list) {
        if (!p || textOrEmpty(p->symbolCode) != m_symbolCode)
            continue;
        // Recorded before the side test, so a listed position of this pair keeps its row whatever
        // side it has.
        live.insert(textOrEmpty(p->positionId));
        if (textOrEmpty(p->side) != m_side)
            continue;
        const PackagePosListModel fresh = PackagePosListModel::initFromService(*p);
        auto it = std::find_if(m_dataList.begin(), m_dataList.end(),
                               [&fresh](const PackagePosListModel &row) { return row.positionId == fresh.positionId; });
        if (it == m_dataList.end()) {
            // The model and both tables get the row at the same index, so existing steppers move
            // down together with their rows. Several new positions end up in reverse order: A then
            // B in the list gives B above A.
            m_dataList.insert(0, makeRow(*p));
            m_idTableView->insertRow(0);
            m_checkboxTable->insertRow(0);
            continue;
        }
        // The settleable lots and figures follow; the tick and the lot stay.
        it->remainLot = fresh.remainLot;
        // Only the fields copied here follow the push. The row keeps its check, viewCtrl,
        // exitPossibleQty and execPrice.
        it->totalProfitLoss = fresh.totalProfitLoss;
        it->unfixedYenProfitLoss = fresh.unfixedYenProfitLoss;
        it->openSwapProfitLoss = fresh.openSwapProfitLoss;
        it->execDateTime = fresh.execDateTime;
        it->profitLossUnit = fresh.profitLossUnit;
    }
    // A row of a position that has gone leaves with its stepper.
    for (int r = int(m_dataList.size()) - 1; r >= 0; --r) {
        if (live.contains(textOrEmpty(m_dataList.at(r).positionId)))
            continue;
        m_dataList.removeAt(r);
        m_idTableView->removeRow(r);
        m_checkboxTable->removeRow(r);
    }
    // The callback may outlive the list, so it holds a QPointer and does nothing once the list is
    // gone. Until it runs, the totals and cells still show the figures from before the push.
    QPointer<PackageCloseOrderPositionListCtr> self(this);
    platform::runOnMain(this, [self] {
        if (self)
            self->refreshUIInMainThread();
    });
}

// ---------------------------------------------------------------- actions

void PackageCloseOrderPositionListCtr::setChecked(int row, bool checked)
{
    // An unchanged tick ends here, so the owner is told only of real changes. The box is not
    // redrawn by this method: a click has already changed it, while a call from code updates just
    // the model and the totals.
    if (row < 0 || row >= m_dataList.size() || m_dataList[row].check == checked)
        return;
    m_dataList[row].check = checked;
    calculate();
}

void PackageCloseOrderPositionListCtr::btnSelectAll_Click()
{
    // The model is changed in one go and drawn afterwards with signals blocked, so the owner gets
    // one callback instead of one per row.
    for (PackagePosListModel &row : m_dataList)
        row.check = true;
    refreshUIInMainThread();
}

void PackageCloseOrderPositionListCtr::btnDeSelectAll_Click()
{
    for (PackagePosListModel &row : m_dataList)
        row.check = false;
    refreshUIInMainThread();
}

void PackageCloseOrderPositionListCtr::broadCastTarget()
{
    // The changed lot alters the row's expected profit or loss, so the cells are redrawn as well.
    // The stepper being edited stays in place, because fillRow does not set it again.
    calculate();
    reloadTables();
}

// ---------------------------------------------------------------- totals

void PackageCloseOrderPositionListCtr::calculate()
{
    m_totalLot = 0;
    m_avePrice = 0;
    m_totalExpectedProfitLoss = 0;
    int count = 0;
    qint32 lotSum = 0;
    double weighted = 0;
    // Done for all rows, ticked or not, since unticked rows show their figure too. Only the ticked
    // ones enter the sums below.
    for (PackagePosListModel &row : m_dataList)
        row.expectedProfitLoss =
            getExpectedProfitLossWithCloseLot(closeLotText(row), row.remainLot, row.totalProfitLoss);
    for (const PackagePosListModel &row : std::as_const(m_dataList)) {
        if (!row.check)
            continue;
        m_totalExpectedProfitLoss = saturatingAdd(m_totalExpectedProfitLoss, leadingInt64(row.expectedProfitLoss));
        ++count;
        const int n = closeLotNum(row);
        m_totalLot += n;
        lotSum += n;
        // Prices are weighted by lots. With 3 lots at 150.10 and 1 lot at 150.25 the sum is
        // 600.55, which over 4 lots gives an average of 150.1375.
        weighted += n * leadingDouble(row.execPrice);
    }
    m_pip = settlementui::decimalsOfCode(m_symbolCode);
    if (m_totalLot > 0)
        m_avePrice = weighted / double(m_totalLot);
    // The small addition keeps the cut below from losing a digit when binary rounding leaves the
    // quotient just under its exact value. Without lots the average stays 0, which also avoids a
    // division by zero.
    const double shown = lotSum > 0 ? weighted / lotSum + 1e-8 : 0;
    // With nothing ticked the average reads as a plain 0, without decimals.
    if (count == 0)
        m_pip = 0;
    m_closePosNumTitle->setText(platform::format(QStringLiteral("%@: %d"), text("PCO_Close_Pos_Number"), count));
    m_totalClosedLotTitle->setText(
        platform::format(QStringLiteral("%@: %lld"), text("PCO_Total_Closed_Lot"), m_totalLot));
    const double scale = std::pow(10.0, m_pip);
    // Cuts down instead of rounding. At two decimals 150.1375 becomes floor(15013.75) / 100 =
    // 150.13, and m_dealtArr then holds 150.1375 and 150.13.
    const double cut = std::floor(shown * scale) / scale;
    m_avgDealtPriceTitle->setText(
        platform::format(QStringLiteral("%@: %.*f"), text("PCO_Ave_Dealt_Price"), m_pip, cut));
    m_expectedProfitLossLbl->setText(groupedIntegerText(QString::number(m_totalExpectedProfitLoss)));
    setTextColorWithExpectedProfitLoss();
    relocateTitle();
    m_dealtArr = {m_avePrice, cut};
    // Each button only while it has something to change.
    m_selectAllBtn->setEnabled(count < m_dataList.size());
    m_deSelectAllBtn->setEnabled(count > 0);
    // Comes last, so an owner that reads the getters from its callback finds the same totals it
    // was given.
    if (m_targetClick && m_actionClickItem)
        m_actionClickItem(m_totalLot, m_dealtArr);
}

void PackageCloseOrderPositionListCtr::setTextColorWithExpectedProfitLoss()
{
    // The colour is derived from the label's text, so the text has to be set before this is
    // called.
    settlementui::paintText(m_expectedProfitLossLbl, settlementui::signColour(m_expectedProfitLossLbl->text()));
}

void PackageCloseOrderPositionListCtr::relocateTitle()
{
    QLabel *previous = nullptr;
    for (QLabel *l : {m_closePosNumTitle, m_totalClosedLotTitle, m_avgDealtPriceTitle, m_expectedProfitLossTitle,
                      m_expectedProfitLossLbl}) {
        // Widths follow the current texts, so this must run after the labels change. The first
        // label keeps its x and the others line up behind it.
        l->resize(l->sizeHint().width(), l->height());
        // right() is the last pixel inside a label, hence the + 1. A label at x 4 with width 100
        // ends at 103, so the next starts at 112; the profit figure follows its title without the
        // gap of 8.
        if (previous)
            l->move(previous->geometry().right() + 1 + (l == m_expectedProfitLossLbl ? 0 : 8), l->y());
        previous = l;
    }
}

// ---------------------------------------------------------------- drawing

void PackageCloseOrderPositionListCtr::refreshUIInMainThread()
{
    // Comes before drawing, because the cells show the expectedProfitLoss that calculate writes
    // into the rows.
    calculate();
    reloadTables();
}

void PackageCloseOrderPositionListCtr::reloadTables()
{
    const int rows = int(m_dataList.size());
    // Without the blocker, filling a row would fire itemChanged before its check state is set. The
    // handler would read that as unticked, clear the row's tick in the model and call the owner in
    // the middle of drawing.
    const QSignalBlocker blocker(m_checkboxTable);
    m_checkboxTable->setRowCount(rows);
    m_idTableView->setRowCount(rows);
    for (int r = 0; r < rows; ++r)
        fillRow(r);
    m_idTableView->viewport()->update();
}

void PackageCloseOrderPositionListCtr::fillRow(int r)
{
    using settlementui::setTableCell;
    const PackagePosListModel &row = m_dataList.at(r);
    const OptionalColor background = settlementui::rowBackground(r);
    const OptionalColor common = settlementui::listTextColour();
    QTableWidgetItem *tick = setTableCell(m_checkboxTable, r, 0, QString(), Qt::AlignCenter, common, background);
    // Leaving out the editable and selectable flags means the box can be toggled but its cell
    // takes no text and no selection.
    tick->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    tick->setCheckState(row.check ? Qt::Checked : Qt::Unchecked);
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    const Qt::Alignment centre = Qt::AlignCenter;
    const QStringList ids = columns();
    for (int c = 0; c < int(catalogue().size()); ++c) {
        const QString &id = ids.at(c);
        if (id == u"exitPossibleQtyTxt") {
            // An empty item sits under the stepper, so the cell has the row's background even
            // where the stepper does not cover it.
            setTableCell(m_idTableView, r, c, QString(), right, common, background);
            if (row.viewCtrl) {
                // setCellWidget hands the stepper to the table, which deletes it along with its
                // row. One already in place is left alone, since redraws also happen while the
                // user is working in it.
                if (m_idTableView->cellWidget(r, c) != row.viewCtrl)
                    m_idTableView->setCellWidget(r, c, row.viewCtrl);
                // The lot is capped at what the row could settle when first drawn.
                row.viewCtrl->setStandardLot(row.viewCtrl->valueNum());
                if (background)
                    settlementui::paintBackground(row.viewCtrl, *background);
            }
        } else if (id == u"side") {
            QTableWidgetItem *cell = setTableCell(m_idTableView, r, c, QString(), centre, common, background);
            // Taken from the list's m_side and not from the row, so setSide has to come before the
            // first drawing.
            const bool buy = m_side == QLatin1String("1");
            cell->setData(Qt::DecorationRole, ImageSellBuyManager::sharedInstance().pixmapWithType(buy ? 3 : 2));
        } else if (id == u"totalProfitLoss" || id == u"expectedProfitLoss") {
            const OptionalText figure =
                id == u"totalProfitLoss" ? row.totalProfitLoss : OptionalText(row.expectedProfitLoss);
            // A missing figure leaves the cell blank, which keeps it apart from a real zero.
            setTableCell(m_idTableView, r, c, figure ? groupedIntegerText(figure) : QString(), right,
                         settlementui::signColour(figure), background);
        } else {
            // The last case is the fallback: an identifier not named in this method would show the
            // row's execDateTime.
            const OptionalText value = id == u"positionId" ? row.positionId
                : id == u"remainLot"                       ? row.remainLot
                : id == u"exitPossibleQty"                 ? row.exitPossibleQty
                : id == u"execPrice"                       ? row.execPrice
                                                           : row.execDateTime;
            setTableCell(m_idTableView, r, c, textOrEmpty(value),
                         id == u"positionId" || id == u"execDateTime" ? centre : right, common, background);
        }
    }
}
