// The position table: its columns, rows, filters, column setting and look.
// The actions are in PositionListCtrlActions.cpp, the one-click settlement
// in PositionListCtrlOneClick.cpp, the CSV export in PositionListCtrlCsv.cpp.
#include "positions/positionlist/PositionListCtrl.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>
#include "WebService/MarketConditionLookup.h"
#include "WebService/dto/MarketConditionDtos.h"
#include "WebService/dto/OrderSearchDtos.h"
#include "WebService/dto/PositionSearchDtos.h"
#include "core/CodeTables.h"
#include "core/LocalizedText.h"
#include "core/NumberText.h"
#include "core/TextHelpers.h"
#include "core/Utils.h"
#include "core/settings/OrderSettings.h"
#include "positions/common/DealWait.h"
#include "positions/common/ListCellDelegate.h"
#include "positions/common/ListTableView.h"
#include "platform/SerialQueue.h"
#include "push/cache/DataProvider.h"
#include "ui/design/DesignSettingData.h"
#include "ui/kit/ColumnBinding.h"
#include "ui/kit/ColumnCatalogue.h"
#include "ui/kit/KeyedSortFilterProxy.h"
#include "ui/kit/ListWindowUtils.h"
#include "ui/kit/ModalWindow.h"
#include "ui/kit/TooltipSetting.h"
#include "ui/kit/UiSettingsHooks.h"
#include "ui/kit/WrappingBar.h"
#include "ui/theme/SideImage.h"
#include "ui/widgets/ButtonView.h"
#include "ui/widgets/TableCustomForRightClick.h"
#include "core/Notifications.h"

namespace {

constexpr int kLeft = ColumnSpec::kLeft;
constexpr int kRight = ColumnSpec::kRight;
constexpr int kCentre = ColumnSpec::kCentre;

const ColumnCatalogue &catalogue()
{
    // Built once, on first use. The order of the entries is the column order that m_sortKeys, the
    // cell comparisons and the model's column numbers index by, so moving an entry moves all of
    // these together.
    static const ColumnCatalogue columns(
        {
            {"positionId", "PLS_PositionID", 80, kLeft},
            {"symbolCodeString", "PLS_CurrencyPair", 96, kLeft},
            {"side", "PLS_SellBuy", 44, kCentre},
            {"positionQty", "PLS_DealingLotNumber", 60, kRight},
            {"exitPossibleQty", "PLS_RemainLotNumber", 60, kRight},
            {"execPrice", "PLS_DealingPrice", 78, kRight},
            {"evaluationPrice", "PLS_Appraisalrate", 78, kRight},
            {"pipProfitLoss", "PLS_PipProfitLoss", 70, kRight},
            {"unfixedYenProfitLoss", "PLS_PositionProfitLoss", 90, kRight},
            {"openSwapProfitLoss", "PLS_UnrealizedSwap", 80, kRight},
            {"totalProfitLoss", "PLS_AppraisalProfitLoss", 90, kRight},
            {"execDateTime", "PLS_DealingDateTime", 160, kLeft},
            {"settleLimitString", "PLS_CloseLimit", 90, kRight},
            {"settleStopString", "PLS_CloseTopLoss", 90, kRight},
            {"settleTrailString", "PLS_CloseTrial", 80, kRight},
            {"settleTriggerPriceString", "PLS_CloseTriggerPrice", 90, kRight},
            {"lossCut", "PLS_LossCut", 70, kCentre},
            {"positionLockStatus", "PLS_Position_Lock", 60, kCentre},
        },
        60);
    return columns;
}

bool isProfitColumn(const QString &id)
{
    // These four columns get their text through decimalText and are coloured by the sign of their
    // value.
    return id == u"pipProfitLoss" || id == u"unfixedYenProfitLoss" || id == u"openSwapProfitLoss"
        || id == u"totalProfitLoss";
}

bool isSettleColumn(const QString &id)
{
    // Matches by prefix, so a new column whose identifier begins with "settle" would be drawn as
    // coloured runs, and settleOf would give it the trigger price unless it gets a branch there.
    return id.startsWith(u"settle");
}

const QSet<QString> &mandatoryColumns()
{
    // The columns the user may not hide; getLocalSetting marks their entries as not enabled.
    static const QSet<QString> fixed{QStringLiteral("symbolCodeString"), QStringLiteral("side"),
                                     QStringLiteral("exitPossibleQty")};
    return fixed;
}

QVariant runsOf(const PositionListModel::SettleText &text)
{
    // Each piece is a pair of text and colour. An invalid colour stands for an unmarked run, so
    // one cell can mix red and ordinary prices.
    QVariantList pieces;
    for (const PositionListModel::SettleRun &run : text)
        pieces.append(QVariant(QVariantList{run.text, run.marked ? QVariant(QColor(Qt::red)) : QVariant()}));
    return pieces;
}

const PositionListModel::SettleText &settleOf(const PositionListModel &row, const QString &id)
{
    if (id == u"settleLimitString")
        return row.settleLimitString;
    if (id == u"settleStopString")
        return row.settleStopString;
    if (id == u"settleTrailString")
        return row.settleTrailString;
    // Also the answer for any other id, so callers must test isSettleColumn first.
    return row.settleTriggerPriceString;
}

// Orders by id as numbers, lowest first (equal ids keep their order).
PositionListCtrl::OrderRecords sortedById(const PositionListCtrl::OrderRecords &orders)
{
    // Each id read once.
    std::vector<std::pair<double, qsizetype>> keys;
    // Numbers are compared, so order 9 comes before order 10, which text order would reverse.
    // Sorting pairs of key and place avoids parsing an id at every comparison. Null orders stay in
    // the result, and callers skip them.
    keys.reserve(size_t(orders.size()));
    for (qsizetype i = 0; i < orders.size(); ++i)
        keys.emplace_back(leadingDouble(orders.at(i) ? orders.at(i)->orderId : std::nullopt), i);
    std::stable_sort(keys.begin(), keys.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    PositionListCtrl::OrderRecords sorted;
    sorted.reserve(orders.size());
    for (const auto &key : keys)
        sorted.append(orders.at(key.second));
    return sorted;
}

int pairDigits(const OptionalText &code)
{
    // No pair code, or a code the market list does not know, gives 0 digits.
    if (!code)
        return 0;
    const auto pair = marketConditionLookup()->searchMarketConditionFromCode(*code);
    return pair ? leadingInt(pair->decimalEffectiveDigit) : 0;
}

// One row: the position with its settlement orders (sorted by id).
PositionListModel::Ptr buildRow(const std::shared_ptr<const PositionSearchDtos> &record,
                                const PositionListCtrl::OrderRecords &orders)
{
    std::shared_ptr<PositionListModel> row = PositionListModel::initWithServiceData(record);
    if (!row)
        return nullptr;
    bool lossCut = false;
    for (const auto &order : orders) {
        // Dereferenced without a test: both callers drop null orders while they group them by
        // position.
        const OrderSearchDtos &o = *order;
        const int type = leadingInt(o.orderType);
        // Type 13 only raises the flag; the switch below adds no price for it.
        if (type == 13)
            lossCut = true;
        // A trigger order not activated yet shows red.
        const bool marked = textOrEmpty(o.activateDateTime).isEmpty();
        const QString trail = textOrEmpty(fixedDecimalText(o.adjPrice, pairDigits(o.symbolCode)));
        // The type picks the column: 2, 11 and 14 the limit, 3, 12 and 15 the stop, 9 and 16 the
        // trail. Only 14, 15 and 16 pass the mark on. A type 14 order at 110.50 with no activation
        // time thus adds a red 110.50 to the limit cell, while a type 2 order at the same price
        // adds a plain one.
        switch (type) {
        case 2:
        case 11:
            PositionListModel::appendSettle(row->settleLimitString, textOrEmpty(o.orderPrice), false);
            break;
        case 3:
        case 12:
            PositionListModel::appendSettle(row->settleStopString, textOrEmpty(o.triggerPrice), false);
            break;
        case 9:
            PositionListModel::appendSettle(row->settleTrailString, trail, false);
            break;
        case 14:
            PositionListModel::appendSettle(row->settleLimitString, textOrEmpty(o.orderPrice), marked);
            break;
        case 15:
            PositionListModel::appendSettle(row->settleStopString, textOrEmpty(o.triggerPrice), marked);
            break;
        case 16:
            PositionListModel::appendSettle(row->settleTrailString, trail, marked);
            break;
        default:
            break;
        }
        // Independent of the switch: an order with an activation price fills the trigger column
        // whatever its type is.
        if (isNonEmptyText(o.activatePrice))
            PositionListModel::appendSettle(row->settleTriggerPriceString, *o.activatePrice, false);
    }
    row->lossCut = lossCut ? localizedString(QStringLiteral("PLS_LossCut_Column_Value")) : QString();
    return row;
}

} // namespace

// ---------------------------------------------------------------- columns and rows

const QStringList &PositionListCtrl::contentColumns()
{
    return catalogue().identifiers();
}

PositionListCtrl::Rows PositionListCtrl::buildRows(const PositionRecords &positions, const OrderRecords &orders)
{
    // Orders are sorted before they are grouped, so each position's list is already in id order
    // when buildRow appends its prices. The function uses no state of the table, unlike
    // refreshWith, which reuses earlier rows.
    QHash<QString, OrderRecords> byPosition;
    for (const auto &order : sortedById(orders))
        if (order)
            byPosition[textOrEmpty(order->positionId)].append(order);
    Rows rows;
    for (const auto &record : positions)
        if (record)
            rows.append(buildRow(record, byPosition.value(textOrEmpty(record->positionId))));
    return rows;
}

PositionListCtrl::PositionListCtrl(QWidget *parent)
    : NSBaseViewController(QStringLiteral("PositionListCtrl"), parent)
{
    setObjectName(QStringLiteral("PositionListCtrl"));
    m_dealWait = new DealWait(this);
    // The handler captures this bare; the wait object is a child of the table, created with it as
    // parent.
    m_dealWait->setNoteHandler([this](const DealWait::Note &note) { showDealOnMainThread(note); });
    buildViews();
}

PositionListCtrl::~PositionListCtrl()
{
    // An action of this table still under way ends with it.
    if (m_ownsOneClick)
        setPositionListOneClickBusy(false);
    // The table goes while this list is whole: its columns, fitted to
    // their cells as it goes, read this list's rows.
    delete std::exchange(m_controls.table, nullptr);
}

void PositionListCtrl::buildViews()
{
    // The steps depend on each other: the columns come before the model, the model before the
    // table, and the bar before the table's filter and context menu, which use its combo boxes and
    // its main menu.
    Model::Columns columns;
    const QHash<QString, QString> names = catalogue().titles();
    for (const ColumnSpec &c : catalogue().columns()) {
        const QString id = c.identifier;
        const int alignment = c.alignment;
        columns.append(Model::Column(
            names.value(id),
            [this, id](const PositionListModel &row) -> QVariant {
                // The side is shown as a picture through the decoration role, so its text is left
                // empty.
                if (id == u"side")
                    return QVariant();
                if (isProfitColumn(id))
                    return decimalText(row.text(id));
                // Asked of the delegate by position id, not taken from the row's lossCut text.
                // Without a delegate the cell is empty.
                if (id == u"lossCut")
                    return m_delegate
                            && m_delegate->isHaveAtLeaseOneOrderListHaveOrderTypeIsLossCutInPositionWithID(
                                row.positionId)
                        ? localizedString(QStringLiteral("PLS_LossCut_Column_Value"))
                        : QString();
                if (id == u"positionLockStatus")
                    return row.isLocked() ? localizedString(QStringLiteral("PLS_Position_Lock")) : QString();
                return row.text(id);
            },
            [id, alignment](const PositionListModel &row, int role) -> QVariant {
                switch (role) {
                case Qt::TextAlignmentRole:
                    return alignment;
                case Qt::DecorationRole:
                    return id == u"side" ? QVariant(sideImage(row.side)) : QVariant();
                case Qt::ForegroundRole:
                    // The sign is read from the row's own text, not from the text decimalText
                    // makes for display.
                    if (isProfitColumn(id))
                        return ListCellDelegate::signColor(leadingDouble(row.text(id)));
                    if (id == u"symbolCodeString")
                        return ListCellDelegate::pairTextColor();
                    return {};
                case ListCellDelegate::RunsRole:
                    return isSettleColumn(id) ? runsOf(settleOf(row, id)) : QVariant();
                case KeyedSortFilterProxy::SortKeyRole:
                    return row.sortKey(id);
                default:
                    return {};
                }
            }));
    }
    // Three blank columns for the tick box and the two button columns. They must match the three
    // identifiers appended further down: the catalogue fills columns 0 to 17 and these are 18, 19
    // and 20.
    for (int i = 0; i < 3; ++i)
        columns.append(Model::Column(QString(), [](const PositionListModel &) { return QVariant(); }));
    // Rows are keyed by position id. A row marked out of date is made anew through
    // makeOutOfDateRow.
    m_model = new Model([](const PositionListModel &row) { return row.positionId; }, columns, this);
    m_model->setOutOfDateMaker([this](int place) { return makeOutOfDateRow(place); });
    // Two rows of one position are told apart by their fields, column by
    // column (the side's picture by the side, a profit's colour by its text).
    std::vector<PositionListModel::CellDiff> diffs;
    for (const QString &id : catalogue().identifiers())
        diffs.emplace_back(id);
    for (const QString &id : catalogue().identifiers()) {
        m_sortKeys.emplace_back(id);
        // Finds the lowest and highest figure column, with a negative value meaning none yet.
        // refreshRowsInView announces this whole span in one change, which is why only the two
        // ends are kept.
        if (PositionListModel::isFigureColumn(id)) {
            const int column = int(m_sortKeys.size()) - 1;
            m_firstFigureColumn = m_firstFigureColumn < 0 ? column : std::min(m_firstFigureColumn, column);
            m_lastFigureColumn = std::max(m_lastFigureColumn, column);
        }
    }
    m_model->setSortKeyReader(
        [this](int place, int column, SortKeyValue &out) { return readSortKey(place, column, out); });
    // One comparison per catalogue column. The three control columns have none, so their flags are
    // not written; the vector passed in must hold at least as many places as there are
    // comparisons.
    m_model->setChangedCells(
        [diffs = std::move(diffs)](const PositionListModel &a, const PositionListModel &b, std::vector<char> &changed) {
            for (size_t i = 0; i < diffs.size(); ++i)
                changed[i] = diffs[i].differs(a, b);
        });

    QStringList identifiers = contentColumns();
    identifiers << ListTableView::kCheckColumn << kButtonColumn << kButtonColumnOneClickDotenOrder;

    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    // The filter set on the proxy below reads both combo boxes, so the bar has to exist before it.
    buildBar();
    root->addWidget(m_controls.topView);
    m_controls.table = new ListTableView(
        m_model, identifiers, {ListTableView::kCheckColumn, kButtonColumn, kButtonColumnOneClickDotenOrder}, this);
    root->addWidget(m_controls.table, 1);
    m_controls.table->setLeftColumnWidth(kButtonColumn, kButtonColumnWidth);
    m_controls.table->setLeftColumnWidth(kButtonColumnOneClickDotenOrder, kButtonColumnWidth);
    // Both one-click columns start hidden, in step with m_isHideOneClickColumn, which loadSetting
    // sets to true.
    m_controls.table->setLeftColumnHidden(kButtonColumn, true);
    m_controls.table->setLeftColumnHidden(kButtonColumnOneClickDotenOrder, true);
    // The first function makes a view, the second ties it to a row. The binding is repeated
    // through rebindRowViews whenever rows may have moved, because a view only knows the number it
    // was last given.
    m_controls.table->setRowViews(
        kButtonColumn,
        [this] {
            auto *view = new ButtonView(std::nullopt);
            view->setDelegate(this);
            return view;
        },
        [this](QWidget *view, int row) { bindRowButtons(view, row); });
    m_controls.table->setRowViews(
        kButtonColumnOneClickDotenOrder,
        [this] {
            auto *view = new ButtonViewOneClickDotenOrder;
            view->setDelegate(this);
            return view;
        },
        [this](QWidget *view, int row) { bindRowButtons(view, row); });

    KeyedSortFilterProxy *proxy = m_controls.table->proxy();
    const int positionIdColumn = int(identifiers.indexOf(QStringLiteral("positionId")));
    // The position id gives the order when no column is chosen. As the tie breaker it also settles
    // rows with equal values, for instance many rows of one pair.
    proxy->setDefaultOrder({{positionIdColumn, false}});
    proxy->setTieBreakers({{positionIdColumn, false}});
    proxy->setFilter([this](int sourceRow) {
        // The row as held: a row out of date keeps its pair and side.
        const PositionListModel *row = m_model->heldRowAt(sourceRow);
        if (!row)
            return false;
        // Entry 0 of each box is its heading and means no filter. The other entries are compared
        // by their shown text, so the order of the entries does not matter.
        const bool byPair = m_controls.currencyPairPopUpButton->currentIndex() > 0;
        const bool bySide = m_controls.sellBuyPopUpButton->currentIndex() > 0;
        if (byPair && row->symbolCodeString != m_controls.currencyPairPopUpButton->currentText())
            return false;
        if (bySide && textOrEmpty(sideText(row->side)) != m_controls.sellBuyPopUpButton->currentText())
            return false;
        return true;
    });
    ColumnBinding *binding = m_controls.table->columns();
    binding->setTitles(catalogue().titles());
    binding->setFixedColumns(mandatoryColumns());
    binding->setDefaultWidth([](const QString &id) { return catalogue().defaultWidth(id); });

    // The delegate hears of the new selection before the buttons are updated.
    connect(m_controls.table, &ListTableView::selectionChanged, this, [this] {
        if (m_delegate) {
            QStringList ids;
            for (const PositionListModel::Ptr &row : selectedRows())
                ids.append(row->positionId);
            m_delegate->selectionDidChange(ids);
        }
        setButtonAndMenuState();
    });
    connect(m_controls.table, &ListTableView::headerClicked, this, [this](bool contentTable) {
        // A click on the content table's header drops the selection. Either table's header can
        // change the order, so the button views are bound again in both cases.
        if (contentTable)
            m_controls.table->deselectAll();
        m_controls.table->rebindRowViews();
    });
    connect(m_controls.table, &ListTableView::doubleClicked, this, [this](int row) { doubleClickTableView(row); });
    connect(m_controls.table->tableSettingsButton(), &QPushButton::clicked, this, [this] { changeColumnsButton(); });
    m_controls.table->setContextMenu(m_controls.mainMenu);
}

void PositionListCtrl::buildBar()
{
    m_controls.topView = new QWidget(this);
    m_controls.topView->setObjectName(QStringLiteral("topView"));
    m_controls.barLayout = new WrappingBar(m_controls.topView);
    m_controls.barLayout->setContentsMargins(4, 3, 4, 3);
    m_controls.barLayout->setSpacing(3);
    const auto button = [this](const char *name) {
        auto *b = new QPushButton(m_controls.topView);
        b->setObjectName(QLatin1String(name));
        return b;
    };
    // Makes a narrow button together with its menu and stores the menu through the pointer given.
    // The click handler keeps that pointer to a pointer, so it must be the address of a member of
    // m_controls; the address of a local would dangle.
    const auto pullDown = [this, &button](const char *name, QMenu **menu) {
        QPushButton *b = button(name);
        b->setFixedWidth(22);
        b->setText(QStringLiteral("\u25BE"));
        *menu = new QMenu(b);
        (*menu)->setToolTipsVisible(true);
        connect(b, &QPushButton::clicked, this, [b, menu] { (*menu)->popup(b->mapToGlobal(QPoint(0, b->height()))); });
        return b;
    };
    m_controls.closeOrderButton = button("closeOrderButton");
    m_controls.closeOrderPopUpButton = pullDown("closeOrderPopUpButton", &m_controls.closeOrderMenu);
    m_controls.packageCloseOrderButton = button("packageCloseOrderButton");
    m_controls.packageCloseOrderPopUpButton =
        pullDown("packageCloseOrderPopUpButton", &m_controls.packageCloseOrderMenu);
    m_controls.swapPointTransferButton = button("swapPointTransferButton");
    m_controls.csvOutPutButton = button("csvOutPutButton");
    m_controls.currencyPairPopUpButton = new QComboBox(m_controls.topView);
    m_controls.currencyPairPopUpButton->setObjectName(QStringLiteral("currencyPairPopUpButton"));
    m_controls.currencyPairPopUpButton->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_controls.sellBuyPopUpButton = new QComboBox(m_controls.topView);
    m_controls.sellBuyPopUpButton->setObjectName(QStringLiteral("sellBuyPopUpButton"));
    m_controls.sellBuyPopUpButton->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_controls.positionLockButton = button("positionLockButton");
    m_controls.positionLockPopupBtn = pullDown("positionLockPopupBtn", &m_controls.positionLockMenu);
    m_controls.allCloseOrderButton = button("allCloseOrderButton");
    m_controls.hidedButton = button("hidedButton");
    // The order of this list is the order in the bar.
    for (QWidget *w : std::initializer_list<QWidget *>{
             m_controls.closeOrderButton, m_controls.closeOrderPopUpButton, m_controls.packageCloseOrderButton,
             m_controls.packageCloseOrderPopUpButton, m_controls.swapPointTransferButton, m_controls.csvOutPutButton,
             m_controls.currencyPairPopUpButton, m_controls.sellBuyPopUpButton, m_controls.positionLockButton,
             m_controls.positionLockPopupBtn})
        m_controls.barLayout->addLeading(w);
    m_controls.barLayout->addTrailing(m_controls.allCloseOrderButton);
    m_controls.barLayout->addTrailing(m_controls.hidedButton);

    m_controls.mainMenu = new QMenu(this);
    m_controls.mainMenu->setToolTipsVisible(true);
    m_controls.subMenu = new QMenu(this);
    m_controls.subMenu->setToolTipsVisible(true);
    // Fills the menus and combo boxes, so all of them must exist by now.
    addValueToComboBox();

    connect(m_controls.closeOrderButton, &QPushButton::clicked, this, [this] { showCloseOrder(); });
    connect(m_controls.packageCloseOrderButton, &QPushButton::clicked, this,
            [this] { showPackageCloseOrderWithType(0); });
    connect(m_controls.swapPointTransferButton, &QPushButton::clicked, this, [this] { SwapPointTransferButton(); });
    connect(m_controls.csvOutPutButton, &QPushButton::clicked, this, [this] { csvOutPutButton(); });
    connect(m_controls.positionLockButton, &QPushButton::clicked, this,
            [this] { excuteLockUnlockPosition(QStringLiteral("1")); });
    connect(m_controls.allCloseOrderButton, &QPushButton::clicked, this, [this] { allCloseOrderButton(); });
    connect(m_controls.hidedButton, &QPushButton::clicked, this, [this] { hidedButton(); });
    // The activated signal comes from the user's choice only, not from setCurrentIndex. Code that
    // changes the box itself therefore has to refilter, as addItemCurrencyPair does.
    connect(m_controls.currencyPairPopUpButton, &QComboBox::activated, this, [this] { filterChanged(); });
    connect(m_controls.sellBuyPopUpButton, &QComboBox::activated, this, [this] { filterChanged(); });
}

namespace {

// Row i belongs to close type i + 1: first the key of its title, then the key of its tooltip. The
// menus are filled in the same order, so entry 0 is type 1 and entry 11 is type 12.
const char *const kCloseTypeKeys[12][2] = {
    {"PLS_Common_MarketClose", "PLS_Btn_CloseOrder_PopUp_Item1_MarketClose_ToolTip"},
    {"PLS_Common_LitmitClose", "PLS_Btn_CloseOrder_PopUp_Item2_LitmitClose_ToolTip"},
    {"PLS_Common_StopLossLose", "PLS_Btn_CloseOrder_PopUp_Item3_StopLossLose_ToolTip"},
    {"PLS_Common_TrialClose", "PLS_Btn_CloseOrder_PopUp_Item4_TrialClose_ToolTip"},
    {"PLS_Common_StreammingClose", "PLS_Btn_CloseOrder_PopUp_Item5_StreammingClose_ToolTip"},
    {"PLS_Common_TimeSpecifiedMarketClose", "PLS_Btn_CloseOrder_PopUp_Item6_TimeSpecifiedMarketClose_ToolTip"},
    {"PLS_Common_TimeSpecifiedLimitClose", "PLS_Btn_CloseOrder_PopUp_Item7_TimeSpecifiedLimitClose_ToolTip"},
    {"PLS_Common_TimeSpecifiedStopLossClose", "PLS_Btn_CloseOrder_PopUp_Item8_TimeSpecifiedStopLossClose_ToolTip"},
    {"PLS_Common_OCOClose", "PLS_Btn_CloseOrder_PopUp_Item9_OCOClose_ToolTip"},
    {"PLS_Common_Litmit_Trigger_Close", "PLS_Common_Litmit_Trigger_Close_Tooltip"},
    {"PLS_Common_StopLoss_Trigger_Close", "PLS_Common_StopLoss_Trigger_Close_Tooltip"},
    {"PLS_Common_Trial_Trigger_Close", "PLS_Common_Trial_Trigger_Close_Tooltip"},
};

} // namespace

void PositionListCtrl::addValueToComboBox()
{
    const QFont font = UiSettings::appFontWithSize(12);
    // One pass adds the same type to all four menus, which keeps position i at type i + 1 in each.
    // The texts stay empty here; setToLanguage and changeToolTip fill them in by position.
    for (int type = 1; type <= 12; ++type) {
        QAction *close = m_controls.closeOrderMenu->addAction(QString());
        close->setData(type);
        connect(close, &QAction::triggered, this, [this, type] { closeOrderPopUpButton(type); });
        QAction *package = m_controls.packageCloseOrderMenu->addAction(QString());
        package->setData(type);
        connect(package, &QAction::triggered, this, [this, type] { packageCloseOrderPopUpButton(type); });
        QAction *item = m_controls.mainMenu->addAction(QString());
        item->setData(type);
        connect(item, &QAction::triggered, this, [this, type] { mainMenuItem(type); });
        QAction *sub = m_controls.subMenu->addAction(QString());
        sub->setData(type);
        connect(sub, &QAction::triggered, this, [this, type] { showPackageCloseOrderWithType(type); });
        for (QAction *a : {close, package, item, sub})
            a->setFont(font);
    }
    // Added after the twelve types, so it stands at index 12 of the main menu, where setToLanguage
    // and changeToolTip look for it.
    QAction *packageItem = m_controls.mainMenu->addMenu(m_controls.subMenu);
    packageItem->setFont(font);
    // Tag 1 is the entry titled as the lock and tag 2 the one titled as the unlock; their menu
    // positions are 0 and 1.
    for (int tag : {1, 2}) {
        QAction *lock = m_controls.positionLockMenu->addAction(QString());
        lock->setData(tag);
        lock->setFont(font);
        connect(lock, &QAction::triggered, this, [this, tag] { positionLockPopupButton(tag); });
    }
    m_controls.sellBuyPopUpButton->addItems({localizedString(QStringLiteral("PLS_ComboBox_SellBuy")),
                                             textOrEmpty(sideText(QStringLiteral("2"))),
                                             textOrEmpty(sideText(QStringLiteral("1")))});
    // Only the heading for now; addItemCurrencyPair adds pairs once there are rows.
    m_controls.currencyPairPopUpButton->addItem(localizedString(QStringLiteral("PLS_ComboBox_CurrencyPair")));
}

void PositionListCtrl::setToLanguage()
{
    const QList<QAction *> closes = m_controls.closeOrderMenu->actions();
    const QList<QAction *> packages = m_controls.packageCloseOrderMenu->actions();
    const QList<QAction *> items = m_controls.mainMenu->actions();
    const QList<QAction *> subs = m_controls.subMenu->actions();
    for (int i = 0; i < 12; ++i) {
        const QString title = localizedString(QLatin1String(kCloseTypeKeys[i][0]));
        // value() gives null past the end of a list, so a shorter menu is skipped without an
        // error.
        for (QAction *a : {closes.value(i), packages.value(i), items.value(i), subs.value(i)})
            if (a)
                a->setText(title);
    }
    if (QAction *package = items.value(12))
        package->setText(localizedString(QStringLiteral("PLS_Common_PackageCloseOrder")));
    m_controls.subMenu->setTitle(localizedString(QStringLiteral("PLS_Common_PackageCloseOrder")));
    const QList<QAction *> locks = m_controls.positionLockMenu->actions();
    // Both lock entries are used without a test, so addValueToComboBox must have run before this.
    locks.value(0)->setText(localizedString(QStringLiteral("PLS_ComboBox_Position_Lock")));
    locks.value(1)->setText(localizedString(QStringLiteral("PLS_ComboBox_Position_UnLock")));
    m_controls.closeOrderButton->setText(localizedString(QStringLiteral("PLS_Btn_CloseOrder")));
    m_controls.packageCloseOrderButton->setText(localizedString(QStringLiteral("PLS_Btn_PackageCloseOrder")));
    m_controls.csvOutPutButton->setText(localizedString(QStringLiteral("PLS_Btn_CSVOutPut")));
    m_controls.allCloseOrderButton->setText(localizedString(QStringLiteral("PLS_Btn_AllCloseOrder")));
    m_controls.positionLockButton->setText(localizedString(QStringLiteral("PLS_ComboBox_Position_Lock_UnLock")));
    m_controls.swapPointTransferButton->setText(localizedString(QStringLiteral("PLS_Btn_Swap_Point_Transfer")));
    m_controls.hidedButton->setText(localizedString(m_isHideOneClickColumn ? QStringLiteral("PSU_hideOneClick")
                                                                           : QStringLiteral("PSU_showOneClick")));
}

// ---------------------------------------------------------------- set-up and the column setting

void PositionListCtrl::awakeFromNib()
{
    // The setting comes first, so the columns are laid out before refreshUI brings the rows.
    loadSetting();
    observe(kChangeFontNotification, [this] { changeFontSize(); });
    observe(TooltipSetting::kChangeTooltipNotification, [this] { changeToolTip(); });
    observe(NOTIFICATION_CHANGE_DESIGN_SETTING, [this] { changeDesignSetting(); });
    observe(NOTIFICATION_CHANGE_ORDER_OPERATION_SETTING, [this] { onChangeSetting(); });
    // The observers only tell of later changes, so the tooltips and the order operation setting
    // are applied once by hand. The font needs no such call here, because loadSetting ends with
    // it.
    changeToolTip();
    onChangeSetting();
    refreshUI();
    setVisibleButtonOneClick();
    setVisibleButtonPositionLock();
}

void PositionListCtrl::loadSetting()
{
    // When the stored setting is missing or of another type, the record held so far stays in use.
    if (const auto held = std::dynamic_pointer_cast<OrderListSettingInfo>(localSetting()))
        m_orderSettingInfo = held;
    // Not read from the record: the one-click columns are hidden again at each load.
    m_isHideOneClickColumn = true;
    ColumnLayout layout;
    if (m_orderSettingInfo) {
        layout = ColumnLayout::fromSetting(*m_orderSettingInfo);
        const QHash<QString, QString> names = catalogue().titles();
        // These three columns are offered to the saved layout with their default width and title:
        // lossCut and settleTriggerPriceString as not shown, positionLockStatus as shown.
        for (const auto &[id, shown] :
             {std::pair{QStringLiteral("lossCut"), false}, std::pair{QStringLiteral("settleTriggerPriceString"), false},
              std::pair{QStringLiteral("positionLockStatus"), true}})
            layout.addColumn(ColumnLayout::entry(id, catalogue().defaultWidth(id), names.value(id), true), shown);
        // Titles are taken from the catalogue, so the texts stored with the record do not decide
        // what the header says.
        layout.retitle(names);
        m_controls.table->setCheckColumnHidden(m_orderSettingInfo->isHiddenCBoxTable);
    } else {
        // Without a record the columns appear in catalogue order at their default widths.
        layout = ColumnLayout::allShown(
            contentColumns(), [](const QString &id) { return catalogue().defaultWidth(id); }, catalogue().titles(),
            mandatoryColumns());
    }
    m_controls.table->columns()->setLayout(layout);
    // Titles before fonts: changeFontSize also measures the bar, whose height depends on the
    // button texts.
    setToLanguage();
    changeFontSize();
}

std::shared_ptr<OrderListSettingInfo> PositionListCtrl::getLocalSetting()
{
    // Made on first need and then kept. Callers get the shared record itself, not a copy, so a
    // later call changes what an earlier caller still holds.
    if (!m_orderSettingInfo)
        m_orderSettingInfo = OrderListSettingInfo::initOrderSetttingInfo();
    m_orderSettingInfo->isHiddenCBoxTable = m_controls.table->isCheckColumnHidden();
    ColumnLayout layout = m_controls.table->columns()->layout();
    // The shown list as the table shows it, the three columns the user may
    // not hide marked so.
    layout.shown = m_controls.table->columns()->visibleColumns(false);
    for (const auto &entry : layout.shown)
        entry->isEnabled = !mandatoryColumns().contains(entry->columnSelected->identifier);
    layout.writeTo(*m_orderSettingInfo);
    return m_orderSettingInfo;
}

void PositionListCtrl::changeColumnsButton()
{
    DisplayCurrencyPairChangeDlgCtr dialog;
    // The hidden entries are copied, so the dialog cannot change the table's own before the choice
    // is handed back.
    ColumnSettingList hidden;
    for (const auto &entry : m_controls.table->columns()->layout().hidden)
        hidden.append(entry->copyValues());
    dialog.setArrayTable(hidden, m_controls.table->columns()->visibleColumns(true));
    dialog.checkbox_isEnable = true;
    // The dialog speaks of a shown tick column and the table of a hidden one, so the value is
    // turned round here and turned back in finishSetVisibleCurrPairs.
    dialog.isCheck = !m_controls.table->isCheckColumnHidden();
    dialog.setDelegate(this);
    QWidget *parent = dialogParent();
    centerWindowOnWindow(&dialog, parent);
    // The dialog is a local object, so it exists only for the length of this call; its result
    // arrives through the delegate set above.
    showModalWindowAboveParent(&dialog, parent);
}

void PositionListCtrl::finishSetVisibleCurrPairs(const ColumnSettingList &visible, const ColumnSettingList &invisible,
                                                 bool checkBoxAll)
{
    // Replaces both lists at once, then renews the scrollers and the fonts for the new set of
    // columns.
    m_controls.table->columns()->setColumns(visible, invisible);
    m_controls.table->setCheckColumnHidden(!checkBoxAll);
    updateTableScrollers(m_controls.table->contentTable());
    changeFontSize();
}

// ---------------------------------------------------------------- rows

void PositionListCtrl::refreshUI()
{
    DataProvider *cache = dataProvider();
    // The lists come from the data cache; refreshWith works out what changed since the last build.
    refreshWith(cache->getSoftArrPositionListForUpdatingUI(), cache->getSoftArrOrderListForUpdatingUI());
}

namespace {

// Whether two lists hold the same records in the same places.
template <class Records>
bool sameRecords(const Records &a, const Records &b)
{
    if (a.size() != b.size())
        return false;
    // Two QLists that share their data are equal without a walk, which is the usual case when the
    // cache hands out an unchanged list. Otherwise the elements are compared as pointers, so equal
    // content in a new record counts as different.
    if (a.constData() == b.constData())
        return true;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a.at(i) != b.at(i))
            return false;
    return true;
}

} // namespace

bool PositionListCtrl::sortsByFigures() const
{
    const KeyedSortFilterProxy *proxy = m_controls.table->proxy();
    // The default order is by position id, which is no figure.
    if (proxy->sortState() == KeyedSortFilterProxy::DefaultOrder)
        return false;
    // A control column lies past the catalogue; value() then gives an empty text, so the answer
    // for it is false.
    const QString id = contentColumns().value(proxy->sortColumnInForce());
    return PositionListModel::isFigureColumn(id);
}

std::vector<char> PositionListCtrl::rowsInView() const
{
    // One flag for each source row, not for each row shown, so the result can be indexed by the
    // place in m_dataListOrigin. A hidden table or an empty one gives no flags.
    std::vector<char> shown(size_t(m_dataListOrigin.size()), 0);
    const QTableView *table = m_controls.table->contentTable();
    if (!table->isVisible())
        return shown;
    const int count = m_controls.table->rowCount();
    int first = table->rowAt(0);
    if (first < 0)
        return shown;
    int last = table->rowAt(table->viewport()->height() - 1);
    // rowAt gives -1 below the last row. With 5 rows of 20 points in a view 300 high, the row at
    // 299 is -1, so the last row is taken as 4.
    if (last < 0)
        last = count - 1;
    for (int row = first; row <= last; ++row) {
        // The sort and the filter move rows, so the shown row is mapped back to its source place.
        const int source = m_controls.table->sourceRow(row);
        if (source >= 0 && size_t(source) < shown.size())
            shown[size_t(source)] = 1;
    }
    return shown;
}

PositionListCtrl::BuiltKey PositionListCtrl::BuiltKey::of(const PositionSearchDtos &record)
{
    // Only the address of the characters is kept, with null for no text. Equal addresses mean the
    // same shared text; different ones prove nothing, so the caller then compares the texts. The
    // addresses stay meaningful because m_builtFrom keeps the records they were read from.
    const auto at = [](const OptionalText &text) -> const void * { return text ? text->constData() : nullptr; };
    return {at(record.positionId), at(record.symbolCode), at(record.side)};
}

bool PositionListCtrl::readSortKey(int place, int column, SortKeyValue &out) const
{
    // The three control columns have no key.
    if (column < 0 || size_t(column) >= m_sortKeys.size())
        return false;
    const PositionListModel::SortKeyOf &key = m_sortKeys[size_t(column)];
    if (m_model->isOutOfDate(place)) {
        // The row's figures are its newest record's; its id is its row's.
        if (key.isFigure()) {
            // The number kept by refreshRowsInView saves a visit to the record. It is used only
            // when it was kept for this very column.
            if (column == m_keptFigureColumn && size_t(place) < m_keptFigures.size()) {
                out = SortKeyValue();
                out.number = m_keptFigures[size_t(place)];
                return true;
            }
            if (place >= m_builtFrom.size() || !m_builtFrom.at(place))
                return false;
            key.readRecord(*m_builtFrom.at(place), out);
            return true;
        }
        // An out-of-date row can still give its id, because rows are marked only where the new
        // record has the same position id. Any other non-figure column gives no key.
        if (!key.isPositionId())
            return false;
    }
    const PositionListModel *row = m_model->heldRowAt(place);
    if (!row)
        return false;
    key.read(*row, out);
    return true;
}

PositionListModel::Ptr PositionListCtrl::makeOutOfDateRow(int place)
{
    // The place must be valid in both the rows and the records they are to be made from; otherwise
    // there is no row to give.
    if (place < 0 || place >= m_dataListOrigin.size() || place >= m_builtFrom.size() || !m_builtFrom.at(place))
        return nullptr;
    // A reference, so the new row replaces the old one in the list itself.
    PositionListModel::Ptr &row = m_dataListOrigin[place];
    if (row->record != m_builtFrom.at(place))
        row = PositionListModel::updatedWith(*row, m_builtFrom.at(place));
    // The build record gets the same row. Without this the next refresh would start from the older
    // one.
    m_built[size_t(place)].row = row;
    return row;
}

namespace {

// Lists of many records that nothing else holds are freed on a queue of
// their own, not on the GUI thread.
constexpr qsizetype kReleaseApartFrom = 1000;

void releaseApart(PositionListCtrl::PositionRecords records)
{
    // The list is moved into the task and emptied there. Where the queue drops the last reference
    // to a record, the record is destroyed on the queue; records also held elsewhere simply lose
    // one reference.
    platform::SerialQueue::named(QStringLiteral("Corvane.PositionList.Release"))
        .async([records = std::move(records)]() mutable { records = {}; });
}

} // namespace

bool PositionListCtrl::refreshRowsInView(const PositionRecords &positions, const OrderRecords &orders)
{
    // The quick path for a tick: same positions, same places, same orders. False sends refreshWith
    // through the full build, so nothing of the rows may be changed before the last such return.
    // The counts also catch null records: these leave no row, so the lists differ in length.
    const qsizetype count = positions.size();
    if (m_everyRowAtTick || count == 0 || count != m_builtFrom.size() || count != m_dataListOrigin.size()
        || size_t(count) != m_built.size() || size_t(count) != size_t(m_model->rowCount())
        || !sameRecords(orders, m_builtOrders))
        return false;
    if (m_builtKeys.size() != size_t(count))
        return false;
    // The same positions in the same places. A newer record of a position
    // holds the texts of the one before (the calculation copies the record),
    // so the id, pair and side are compared by where their characters are,
    // and read only when they moved. A row left out of date keeps what the
    // sort and the filter read of it: in the default order (by id) and
    // sorted by a figure (whose keys readSortKey takes from the newest
    // record) its pair and side, sorted by another column every field but
    // the figures.
    const bool sorted = m_controls.table->proxy()->sortState() != KeyedSortFilterProxy::DefaultOrder;
    // Sorted by a figure, the key of each new record is read with it and
    // kept (of every record when the keys kept are of another column).
    const bool byFigures = sortsByFigures();
    const int figureColumn = byFigures ? m_controls.table->proxy()->sortColumnInForce() : -1;
    // Kept figures can be reused only when they are of this column and this many rows. After a
    // change of sort column the unchanged records have to be read as well, or their places would
    // still hold the other column's numbers.
    const bool keepEvery = byFigures && (m_keptFigureColumn != figureColumn || m_keptFigures.size() != size_t(count));
    // The walk below can give up halfway, with some figures new and others old; -1 keeps
    // readSortKey from using such a mixture.
    m_keptFigureColumn = -1; // (until every record is read)
    if (byFigures)
        m_keptFigures.resize(size_t(count));
    const auto keepFigure = [&](qsizetype i, const PositionSearchDtos &record) {
        SortKeyValue key;
        m_sortKeys[size_t(figureColumn)].readRecord(record, key);
        m_keptFigures[size_t(i)] = key.number;
    };
    // changed holds each place with a new record, makeNow flags the rows to be rebuilt at once. A
    // place in changed without the flag is only marked out of date further down.
    std::vector<int> changed;
    std::vector<char> makeNow(size_t(count), 0);
    // The records are new to this thread (the calculation made them): the
    // fields the walk reads are fetched a few records ahead, and the
    // figure's characters once its field is in.
    const PositionListModel::SortKeyOf *figureKey = byFigures ? &m_sortKeys[size_t(figureColumn)] : nullptr;
    constexpr qsizetype kAhead = 8;
    // Works in two stages: the fields of the record 16 places ahead, then the figure's characters
    // of the record 8 places ahead. From the eighth step on, that nearer record had its fields
    // requested earlier: at step 8 it is record 16, which step 0 asked for. The fetches are hints
    // for speed and do not affect the result.
    const auto fetchAhead = [&](qsizetype i) {
        if (i + 2 * kAhead < count)
            if (const PositionSearchDtos *far = positions.at(i + 2 * kAhead).get()) {
                __builtin_prefetch(&far->positionId);
                __builtin_prefetch(&far->symbolCode);
                __builtin_prefetch(&far->side);
                if (figureKey)
                    __builtin_prefetch(figureKey->figureField(*far));
            }
        if (figureKey && i + kAhead < count)
            if (const PositionSearchDtos *near = positions.at(i + kAhead).get())
                if (const OptionalText *figure = figureKey->figureField(*near); figure && *figure)
                    __builtin_prefetch((*figure)->constData());
    };
    for (qsizetype i = 0; i < count; ++i) {
        fetchAhead(i);
        const auto &record = positions.at(i);
        // The same record needs no work, except that its figure is read when all of them must be.
        // Two nulls also end here.
        if (record == m_builtFrom.at(i)) {
            if (keepEvery && record)
                keepFigure(i, *record);
            continue;
        }
        // A record that has vanished from its place changes the set of rows, which is for the full
        // build.
        if (!record)
            return false;
        if (byFigures)
            keepFigure(i, *record);
        const BuiltKey now = BuiltKey::of(*record);
        BuiltKey &was = m_builtKeys[size_t(i)];
        // (Sorted by another column, every other field is compared.)
        const bool byOther = sorted && !byFigures;
        // Usually the three addresses match and no text is touched. A moved address only leads to
        // a closer look and does not by itself mean that the content changed.
        if (now.id != was.id || now.pair != was.pair || now.side != was.side || byOther) {
            const PositionListModel::Ptr &row = m_dataListOrigin.at(i);
            // Another position in this place means that rows were added, removed or moved, so the
            // full build must match them by id.
            if (!row || !row->record || record->positionId != row->record->positionId)
                return false;
            // Compared with the record the row was made from, which may be older than the last one
            // received if the row is out of date. What counts is what the held row still tells the
            // sort and the filter.
            const PositionSearchDtos &held = *row->record;
            if (byOther ? !PositionListModel::differsOnlyInFigures(held, *record)
                        : held.symbolCode != record->symbolCode || held.side != record->side)
                makeNow[size_t(i)] = 1;
        }
        // Written as the walk goes. If a later record ends the walk, the keys are part new and
        // part old, but refreshWith then assigns all of them anew.
        was = now;
        changed.push_back(int(i));
    }
    // Only now is every place filled, so the figures may be used by readSortKey.
    if (byFigures)
        m_keptFigureColumn = figureColumn;
    // (Sorted by a figure, the rows in view are those of the new order: below.)
    if (!byFigures) {
        // Compares with the row's own record, not with the changed places: a row marked at an
        // earlier tick and since scrolled into view is made here even if its record did not change
        // this time.
        const std::vector<char> shown = rowsInView();
        for (qsizetype i = 0; i < count; ++i)
            if (shown[size_t(i)] && m_dataListOrigin.at(i)->record != positions.at(i))
                makeNow[size_t(i)] = 1;
    }

    // From here on the state is replaced and there is no way back to the full build. The old list
    // is held until the end, so that its release can be moved off this thread.
    PositionRecords before = std::exchange(m_builtFrom, positions);
    m_builtOrders = orders;
    bool made = false;
    for (qsizetype i = 0; i < count; ++i) {
        if (!makeNow[size_t(i)])
            continue;
        PositionListModel::Ptr &row = m_dataListOrigin[i];
        // Stored in both lists, as in makeOutOfDateRow, so that the rows and the last build do not
        // drift apart.
        row = PositionListModel::updatedWith(*row, positions.at(i));
        m_built[size_t(i)].row = row;
        made = true;
    }
    // (A row out of date before whose record did not change stays marked.)
    for (const int i : changed)
        if (!makeNow[size_t(i)])
            m_model->markOutOfDate(i);
    if (made)
        m_model->setRows(m_dataListOrigin);
    // Sorted by a figure: one change of every row's figures (one sort), and
    // then the rows in view in the new order made and told.
    const bool resorted = byFigures && !changed.empty();
    if (resorted) {
        // Tells the whole span of figure columns at once. The view has to be asked for its rows
        // again afterwards, because the new order may bring quite different ones into sight. Rows
        // seen but not marked are current already and are skipped.
        m_model->tellColumnsChanged(m_firstFigureColumn, m_lastFigureColumn);
        const std::vector<char> shown = rowsInView();
        bool madeInView = false;
        for (qsizetype i = 0; i < count; ++i) {
            if (!shown[size_t(i)] || !m_model->isOutOfDate(int(i)))
                continue;
            PositionListModel::Ptr &row = m_dataListOrigin[i];
            row = PositionListModel::updatedWith(*row, positions.at(i));
            m_built[size_t(i)].row = row;
            madeInView = true;
        }
        if (madeInView)
            m_model->setRows(m_dataListOrigin);
    }
    // Either a replaced row, whose lock may differ, or a new order makes the buttons' row numbers
    // and states stale.
    if (made || resorted)
        m_controls.table->rebindRowViews();
    // Counts the changed places only, since an unchanged record is still held by the new list and
    // would not be freed.
    if (qsizetype(changed.size()) >= kReleaseApartFrom)
        releaseApart(std::move(before));
    setButtonAndMenuState();
    return true;
}

void PositionListCtrl::refreshWith(const PositionRecords &positions, const OrderRecords &orders)
{
    // Tried first; the rest runs only when the set of positions, their places or the orders may
    // have changed.
    if (refreshRowsInView(positions, orders))
        return;
    // The orders by their position, made only when a row is to be looked at
    // (a new or changed record, or new orders).
    const bool sameOrders = sameRecords(orders, m_builtOrders);
    std::optional<QHash<QString, OrderRecords>> byPosition;
    // ordersOf returns a reference, so the empty list must be a named object that outlives the
    // call.
    const OrderRecords none;
    const auto ordersOf = [&](const PositionSearchDtos &record) -> const OrderRecords & {
        if (!byPosition) {
            byPosition.emplace();
            // Sorted before grouping, so each position's orders come in id order and can be
            // compared with the pointers of the last build. Orders without a position id are
            // dropped, as they belong to no row.
            for (const auto &order : sortedById(orders))
                if (order && order->positionId && !order->positionId->isEmpty())
                    (*byPosition)[*order->positionId].append(order);
        }
        const auto it = byPosition->constFind(textOrEmpty(record.positionId));
        return it == byPosition->constEnd() ? none : *it;
    };
    // The place in the last build of each record's position: where it
    // stood, else looked up by its id (the ids hashed only then).
    std::optional<QHash<QString, qsizetype>> builtAt;
    // Most records stand where they stood, so the same place is tried before any hashing. If the
    // first of three positions A, B, C is gone, B is now at 0 but was built at 1; its id differs
    // from A's, and the hash gives 1. An id not built before gives -1.
    const auto placeBuilt = [&](qsizetype i, const PositionSearchDtos &record) -> qsizetype {
        if (i < m_builtFrom.size() && m_builtFrom.at(i)
            && (m_builtFrom.at(i).get() == &record || m_builtFrom.at(i)->positionId == record.positionId))
            return i;
        if (!builtAt) {
            builtAt.emplace();
            builtAt->reserve(m_builtFrom.size());
            for (qsizetype k = 0; k < m_builtFrom.size(); ++k)
                if (m_builtFrom.at(k))
                    builtAt->insert(textOrEmpty(m_builtFrom.at(k)->positionId), k);
        }
        return builtAt->value(textOrEmpty(record.positionId), -1);
    };

    // Has one entry for each record, null ones included, so it can be indexed like the records.
    // The rows leave nulls out and may be shorter.
    std::vector<Built> built(size_t(positions.size()));
    Rows rows;
    rows.reserve(positions.size());
    for (qsizetype i = 0; i < positions.size(); ++i) {
        const auto &record = positions.at(i);
        if (!record)
            continue;
        const qsizetype at = placeBuilt(i, *record);
        // No earlier build, or one whose row was already taken over, counts as nothing kept, and
        // the row is built from scratch.
        Built *kept = at >= 0 && m_built[size_t(at)].row ? &m_built[size_t(at)] : nullptr;
        // The row of the same place is taken over (no other record finds it
        // there: a record of a repeated id finds it gone and gets its own).
        const auto takeKept = [&]() -> Built {
            // Moving is allowed only from the record's own place. A row found elsewhere is copied,
            // because the record now standing at that place may still come to claim it.
            if (at == i)
                return std::move(*kept);
            return *kept;
        };
        Built &entry = built[size_t(i)];
        if (kept && sameOrders) {
            entry = takeKept();
        } else {
            const OrderRecords &mine = ordersOf(*record);
            // Orders are compared by address. That is sound because m_builtOrders still holds the
            // orders of the last build and is replaced only after the loop, so no address can have
            // been reused by a new order.
            QList<const OrderSearchDtos *> pointers;
            pointers.reserve(mine.size());
            for (const auto &o : mine)
                pointers.append(o.get());
            // A position whose orders are the same keeps its settlement texts.
            if (kept && kept->orders == pointers)
                entry = takeKept();
            else
                entry = Built{buildRow(record, mine), pointers};
        }
        // A newer record of the position: its figures anew, the rest kept.
        if (entry.row && entry.row->record != record)
            entry.row = PositionListModel::updatedWith(*entry.row, record);
        rows.append(entry.row);
    }
    // The state is replaced after the loop, since placeBuilt and the kept rows read the old build
    // until then.
    m_built = std::move(built);
    // Records that are null keep an empty key.
    m_builtKeys.assign(size_t(positions.size()), BuiltKey());
    for (qsizetype i = 0; i < positions.size(); ++i)
        if (positions.at(i))
            m_builtKeys[size_t(i)] = BuiltKey::of(*positions.at(i));
    PositionRecords before = std::exchange(m_builtFrom, positions);
    // The places may have shifted, so the figures kept for the old places no longer apply.
    m_keptFigureColumn = -1;
    m_builtOrders = orders;
    if (before.size() >= kReleaseApartFrom)
        releaseApart(std::move(before));
    // The very same rows in the same places leave the model, and with it the selection and the
    // scroll position, alone; only the buttons are brought up to date.
    if (sameRecords(rows, m_dataListOrigin)) {
        setButtonAndMenuState();
        return;
    }
    applyRows(rows);
}

void PositionListCtrl::applyRows(Rows rows)
{
    // Set before the pair list is renewed, because addItemCurrencyPair reads the pairs from it.
    m_dataListOrigin = rows;
    addItemCurrencyPair();
    m_model->setRows(rows);
    // Counted after the model has its rows, and counted in the table, so a filter that leaves no
    // row disables the export too.
    m_controls.csvOutPutButton->setEnabled(m_controls.table->rowCount() > 0);
    m_controls.table->checkboxAll()->setEnabled(m_controls.table->rowCount() > 0);
    m_controls.table->rebindRowViews();
    setButtonAndMenuState();
}

void PositionListCtrl::updateListInScreen(const push::PositionList &positions)
{
    if (positions.isEmpty())
        return;
    // A row out of date that the push replaces ends its mark; the others
    // keep theirs.
    QHash<QString, std::shared_ptr<const PositionSearchDtos>> byId;
    // Of several records for one position in a push, the last one counts.
    for (const auto &record : positions)
        if (record)
            byId.insert(textOrEmpty(record->positionId), record);
    bool changed = false;
    for (PositionListModel::Ptr &row : m_dataListOrigin) {
        // Only rows already listed are renewed. A pushed position without a row is passed over
        // until the next refresh.
        const auto it = byId.constFind(row->positionId);
        if (it == byId.constEnd() || *it == row->record)
            continue;
        // The position's figures anew; its settlement texts stay until the
        // next rebuild.
        std::shared_ptr<PositionListModel> next = PositionListModel::initWithServiceData(*it);
        next->settleLimitString = row->settleLimitString;
        next->settleStopString = row->settleStopString;
        next->settleTrailString = row->settleTrailString;
        next->settleTriggerPriceString = row->settleTriggerPriceString;
        next->lossCut = row->lossCut;
        // m_built and m_builtFrom are left as they were, so the next refresh compares with the
        // last full state and not with this push.
        row = next;
        changed = true;
    }
    if (!changed)
        return;
    m_model->setRows(m_dataListOrigin);
    m_controls.table->rebindRowViews();
    setButtonAndMenuState();
}

void PositionListCtrl::addItemCurrencyPair()
{
    // The rows of a pair hold its text once (the pair list's): each text
    // is looked at once.
    QSet<const QChar *> seen;
    QSet<QString> texts;
    for (const PositionListModel::Ptr &row : std::as_const(m_dataListOrigin))
        if (!row->symbolCodeString.isEmpty()) {
            const qsizetype before = seen.size();
            seen.insert(row->symbolCodeString.constData());
            if (seen.size() != before)
                texts.insert(row->symbolCodeString);
        }
    // The entries follow the order of the market list, not that of the rows, and a pair the market
    // list does not have is not offered.
    QStringList wanted{localizedString(QStringLiteral("PLS_ComboBox_CurrencyPair"))};
    for (const auto &pair : dataProvider()->getSoftArrMarketConditionServerForUpdatingUI())
        if (pair && texts.contains(textOrEmpty(pair->symbolText)))
            wanted.append(textOrEmpty(pair->symbolText));
    QStringList current;
    for (int i = 0; i < m_controls.currencyPairPopUpButton->count(); ++i)
        current.append(m_controls.currencyPairPopUpButton->itemText(i));
    // An unchanged list leaves the box alone, which spares a needless rebuild and a new filtering
    // at each refresh.
    if (current == wanted)
        return;
    // Remembered by text, because the same pair can get another index in the new list.
    const QString chosen = m_controls.currencyPairPopUpButton->currentIndex() > 0
        ? m_controls.currencyPairPopUpButton->currentText()
        : QString();
    m_controls.currencyPairPopUpButton->clear();
    m_controls.currencyPairPopUpButton->addItems(wanted);
    // A chosen pair that is no longer offered gives -1, which becomes 0, the heading, and so turns
    // the pair filter off.
    const int again = chosen.isEmpty() ? 0 : int(wanted.indexOf(chosen));
    m_controls.currencyPairPopUpButton->setCurrentIndex(again > 0 ? again : 0);
    // Setting the index in code does not call filterChanged, so the proxy has to be told here.
    m_controls.table->proxy()->refilter();
}

void PositionListCtrl::filterChanged()
{
    // The selection goes first, so that no row stays selected after the filter has hidden it.
    m_controls.table->deselectAll();
    m_controls.table->proxy()->refilter();
    // The number of rows shown can drop to zero or rise from it with the filter.
    m_controls.csvOutPutButton->setEnabled(m_controls.table->rowCount() > 0);
    m_controls.table->rebindRowViews();
    setButtonAndMenuState();
}

const PositionListCtrl::Rows &PositionListCtrl::dataListOrigin() const
{
    // Rows marked out of date are made first, through makeOutOfDateRow, which writes into the list
    // returned here. This work happens even though the method is const.
    m_model->bringAllUpToDate();
    return m_dataListOrigin;
}

PositionListCtrl::Rows PositionListCtrl::dataList() const
{
    // The rows as the table shows them, filtered and sorted, unlike dataListOrigin, which holds
    // them all in the order of the records.
    Rows rows;
    const int count = m_controls.table->rowCount();
    rows.reserve(count);
    for (int row = 0; row < count; ++row)
        rows.append(rowAt(row));
    return rows;
}

PositionListModel::Ptr PositionListCtrl::rowAt(int row) const
{
    // Takes a row number of the table and maps it to the model's place. Using the number directly
    // would hit another position as soon as a sort or a filter is in force.
    return m_model->rowAt(m_controls.table->sourceRow(row));
}

PositionListCtrl::Rows PositionListCtrl::selectedRows() const
{
    Rows rows;
    for (int row : m_controls.table->selectedRows())
        if (const PositionListModel::Ptr r = rowAt(row))
            rows.append(r);
    return rows;
}

void PositionListCtrl::bindRowButtons(QWidget *view, int row)
{
    const PositionListModel::Ptr model = rowAt(row);
    // A locked position, or a row number without a row, disables the button. The number is set in
    // either case, so that a later click names the row the view now stands in.
    const bool enabled = model && !model->isLocked();
    if (auto *close = qobject_cast<ButtonView *>(view)) {
        close->setRowNumber(row);
        enabled ? close->enable() : close->disable();
    } else if (auto *doten = qobject_cast<ButtonViewOneClickDotenOrder *>(view)) {
        doten->setRowNumber(row);
        enabled ? doten->enable() : doten->disable();
    }
}

// ---------------------------------------------------------------- look

void PositionListCtrl::changeFontSize()
{
    m_controls.table->changeFontSize();
    // A new font can change how the bar wraps, so its height is measured afterwards.
    noteBarHeight();
}

void PositionListCtrl::noteBarHeight()
{
    if (!m_controls.topView)
        return;
    // The bar wraps its buttons, so its height depends on the width of this list.
    const int height = WrappingBar::heightOf(m_controls.topView, width());
    if (height == m_toldBarHeight)
        return;
    // Remembered before the signal goes out: a receiver that resizes this list comes back through
    // resizeEvent, finds the same height and stops there.
    m_toldBarHeight = height;
    emit barHeightChanged();
}

void PositionListCtrl::resizeEvent(QResizeEvent *event)
{
    NSBaseViewController::resizeEvent(event);
    noteBarHeight();
}

void PositionListCtrl::changeDesignSetting()
{
    m_controls.table->changeDesignSetting();
}

void PositionListCtrl::changeToolTip()
{
    const bool on = TooltipSetting::isShowTooltip();
    // With tooltips switched off each text becomes empty, which in Qt removes the tooltip. The
    // same pass thus serves both turning them on and turning them off.
    const auto text = [on](const char *key) { return on ? localizedString(QLatin1String(key)) : QString(); };
    const QList<QAction *> closes = m_controls.closeOrderMenu->actions();
    const QList<QAction *> packages = m_controls.packageCloseOrderMenu->actions();
    const QList<QAction *> items = m_controls.mainMenu->actions();
    const QList<QAction *> subs = m_controls.subMenu->actions();
    for (int i = 0; i < 12; ++i)
        for (QAction *a : {closes.value(i), packages.value(i), items.value(i), subs.value(i)})
            if (a)
                a->setToolTip(text(kCloseTypeKeys[i][1]));
    if (QAction *package = items.value(12))
        package->setToolTip(text("PLS_DataGrid_PackageCloseOrder_ToolTip"));
    const QList<QAction *> locks = m_controls.positionLockMenu->actions();
    locks.value(0)->setToolTip(text("PLS_ComboBox_Position_Lock_Tooltip"));
    locks.value(1)->setToolTip(text("PLS_ComboBox_Position_UnLock_Tooltip"));
    m_controls.closeOrderButton->setToolTip(text("PLS_Btn_CloseOrder_ToolTip"));
    m_controls.closeOrderPopUpButton->setToolTip(text("PLS_Btn_CloseOrder_PopUp_ToolTip"));
    m_controls.positionLockButton->setToolTip(text("PLS_ComboBox_Position_Lock_Btn_Tooltip"));
    m_controls.positionLockPopupBtn->setToolTip(text("PLS_ComboBox_Position_Lock_Btn_Tooltip"));
    m_controls.packageCloseOrderButton->setToolTip(text("PLS_Btn_PacketClose_ToolTip"));
    m_controls.packageCloseOrderPopUpButton->setToolTip(text("PLS_Btn_PacketClose_PopUp_ToolTip"));
    m_controls.csvOutPutButton->setToolTip(text("PLS_Btn_CSVOutput_ToolTip"));
    m_controls.table->setTooltips(text("PLS_CheckBox_Header_ToolTip"), text("PLS_Btn_TableSetting_ToolTip"));
    m_controls.currencyPairPopUpButton->setToolTip(text("PLS_Btn_CurrencyPair_ToolTip"));
    m_controls.sellBuyPopUpButton->setToolTip(text("PLS_Btn_SellBuy_ToolTip"));
    m_controls.allCloseOrderButton->setToolTip(text("PLS_Btn_AllCloseOrder_ToolTip"));
    // Depends on whether the button column is hidden at this moment, so this method has to run
    // again after the column is shown or hidden.
    m_controls.hidedButton->setToolTip(text(
        m_controls.table->isLeftColumnHidden(kButtonColumn) ? "PSU_ToolTips_startClick" : "PSU_ToolTips_endClick"));
    m_controls.swapPointTransferButton->setToolTip(text("PLS_Btn_SwapPointTransfer_ToolTip"));
}

QRectF PositionListCtrl::captureRect() const
{
    // Moves the table's rectangle into this list's coordinates.
    return m_controls.table->captureRect().translated(m_controls.table->pos());
}

int PositionListCtrl::heightForOneRow() const
{
    // The destructor sets the table pointer to null before deleting the table, so a question
    // arriving meanwhile gets 0.
    if (!m_controls.table)
        return 0;
    const QWidget *bar = m_controls.topView;
    // A hidden bar takes no height; a shown one is measured for the present width, wrapping
    // included.
    return (bar && !bar->isHidden() ? WrappingBar::heightOf(bar, width()) : 0) + m_controls.table->heightForOneRow();
}

QImage PositionListCtrl::getCaptureImage() const
{
    return m_controls.table->captureImage();
}

QWidget *PositionListCtrl::dialogParent() const
{
    return window();
}

std::shared_ptr<const PositionSearchDtos> PositionListCtrl::recordOf(const PositionListModel::Ptr &row) const
{
    return row ? row->record : nullptr;
}

QList<std::shared_ptr<const PositionSearchDtos>> PositionListCtrl::recordsOf(const Rows &rows) const
{
    // Rows without a record are left out, so the result can be shorter than the list given, in the
    // same order.
    QList<std::shared_ptr<const PositionSearchDtos>> out;
    for (const PositionListModel::Ptr &row : rows)
        if (row && row->record)
            out.append(row->record);
    return out;
}
