/*
 * Runs the package order pane: two tables over one PackageOrderTableModel, the widgets laid over
 * their cells, and the buttons below. A user's edit goes from a cell widget into the model, whose
 * rowsChanged signal comes back here and brings the widgets, the select-all box and the buttons in
 * line with the rows again, so the model stays the one source of the row data. Saved rows and
 * columns are checked before they enter the model, and getLocalSetting gathers the present state
 * back into the same setting object. OK checks the ticked rows, optionally has them confirmed,
 * copies them and hands the copies to ExecutePackageOrder. Pushed rates go straight to the model,
 * with this object as the delegate that the row flashes call back.
 */
#include "positions/package/PackageOrderViewCtrl.h"

#include <QCheckBox>
#include <QApplication>
#include <QComboBox>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QRegularExpression>
#include "WebService/MarketConditionLookup.h"
#include "core/LocalizedText.h"
#include "core/NumberText.h"
#include "core/Notifications.h"
#include "core/settings/MarketCondition.h"
#include "core/settings/OrderInitialSettings.h"
#include "core/settings/OrderOperationSettings.h"
#include "core/settings/OrderSettings.h"
#include "core/settings/PackageOrderSetting.h"
#include "platform/Format.h"
#include "platform/MainThread.h"
#include "platform/NotificationCenter.h"
#include "positions/package/ExecutePackageOrder.h"
#include "positions/common/ListCellDelegate.h"
#include "positions/package/PackageOrderTableModel.h"
#include "push/cache/DataProvider.h"
#include "ui/design/DesignSettingData.h"
#include "ui/dialogs/AlertDlgCtrl.h"
#include "ui/formatters/ValidateWithCustomeFormat.h"
#include "ui/kit/ColumnBinding.h"
#include "ui/kit/ColumnCatalogue.h"
#include "ui/kit/ListWindowUtils.h"
#include "ui/kit/ModalWindow.h"
#include "ui/kit/TooltipSetting.h"
#include "ui/theme/ColorDataBases.h"
#include "ui/theme/ThemeUtils.h"
#include "ui/theme/WidgetColors.h"
#include "ui/widgets/ButtonView.h"
#include "ui/widgets/CVNTableHeaderView.h"
#include "ui/widgets/TableCustomForRightClick.h"
#include "ui/widgets/TextStepperViewForOrderSetting.h"

namespace {

using Model = PackageOrderTableModel;

constexpr int kHeaderHeight = 25;
constexpr int kCheckWidth = 24;
constexpr int kButtonWidth = 64;
// The lot input takes what its pattern lets through: digits, at most nine
// after a leading zero.
const QString kLotPattern = QStringLiteral("(^0[0-9]{0,9}|[0-9]{0,9})");

QString text(const char *key)
{
    return localizedString(QString::fromLatin1(key));
}

// The titles and widths of the table's own columns (the tick and the row
// button have none).
const ColumnCatalogue &catalogue()
{
    // Built once, on the first call, and shared by the header titles and the default widths. The
    // identifiers must match those of Model::kColumnIdentifiers, since titles, widths and saved
    // layouts are looked up by them.
    static const ColumnCatalogue columns(
        {
            {"symbolText", "POCWC_Symbol_Text_Header_Title", 96},
            {"bid", "POCWC_Bid_Header_Title", 80},
            {"ask", "POCWC_Ask_Header_Title", 80},
            {"spread", "POCWC_Spread_Header_Title", 60},
            {"lot", "POCWC_Lot_Header_Title", 86},
            {"tradeUnit", "POCWC_Trade_Unit_Header_Title", 76},
            {"straddle", "POCWC_Straddle_Header_Title", 96},
            {"side", "POCWC_Sell_Buy_Header_Title", 72},
        },
        70);
    return columns;
}

// The header titles of the language in force; none for the tick and the
// row button.
QHash<QString, QString> headerTitles()
{
    QHash<QString, QString> titles = catalogue().titles();
    titles.insert(QStringLiteral("check"), QString());
    titles.insert(QStringLiteral("button"), QString());
    return titles;
}

// A plain function, so that its address can be given to ColumnBinding and ColumnLayout as their
// source of default widths; for "tradeUnit" it gives 76.
double defaultWidthOf(const QString &identifier)
{
    return catalogue().defaultWidth(identifier);
}

// A saved lot the lot input can hold: its pattern, within its steps.
bool isLotItsInputHolds(const OptionalText &lot)
{
    // No lot at all is accepted: a row may be saved before a lot was entered, and checkRowsToSend
    // looks at the amount before anything is sent.
    if (!lot || lot->isEmpty())
        return true;
    // The pattern has to cover the whole text. Unanchored, its second alternative would match an
    // empty piece of any text, so "12abc" would pass.
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(kLotPattern));
    // The pattern alone lets "00" through, hence the separate test. "0123" passes and counts as
    // 123; "1234567890" fails, as ten digits are allowed only after a leading zero.
    if (!pattern.match(*lot).hasMatch() || lot->startsWith(QLatin1String("00")))
        return false;
    return leadingInt64(*lot) <= 999999999;
}

// The cell pop-ups are made with a null parent; placeCellView then hands them to the table, which
// becomes their owner.
QComboBox *newPopup(QWidget *parent, const QStringList &items, const QString &name)
{
    auto *popup = new QComboBox(parent);
    popup->setObjectName(name);
    popup->addItems(items);
    popup->setFocusPolicy(Qt::StrongFocus);
    return popup;
}

// Reads the row from the property that placeCellView and the sync methods set. Only a null view
// gives -1: a view without the property would give 0, the first row, so each cell view must carry
// it before its signals are used.
int rowOf(const QObject *view)
{
    return view ? view->property("packageRow").toInt() : -1;
}

} // namespace

// The columns the user can't hide. ColumnBinding is told of them, and restoreColumns brings them
// back when a saved layout lists them as hidden or not at all.
const QStringList &PackageOrderViewCtrl::fixedColumns()
{
    static const QStringList ids = {QStringLiteral("symbolText"), QStringLiteral("lot"), QStringLiteral("straddle"),
                                    QStringLiteral("side")};
    return ids;
}

// Drops the tick and button columns by position: mid(2) leaves the eight identifiers from
// "symbolText" to "side". This relies on the Column enum and kColumnIdentifiers keeping the same
// order, with the two left-hand columns first.
const QStringList &PackageOrderViewCtrl::contentColumns()
{
    static const QStringList ids = Model::kColumnIdentifiers().mid(Model::SymbolTextColumn);
    return ids;
}

// The order of the steps matters. setToLanguage fills the cross and side item lists, and
// doUpdateCurrencyPairPopup then makes the first cell views, which copy those lists. The saved
// rows come after that, and the tooltips last. A null setting is allowed: loadLocalSetting then
// takes its defaults from the order settings.
PackageOrderViewCtrl::PackageOrderViewCtrl(const std::shared_ptr<PackageOrderLocalSetting> &setting, QWidget *parent)
    : QWidget(parent),
      m_orderParameSetting(setting),
      m_flashClock([this](const QString &key) {
          // The flash clock knows a flash by its pair, not by its row, so a flash follows the pair
          // when rows move. When no row holds the pair any more, rowOfPair gives -1, rowAt(-1)
          // gives a null row and the answer is false.
          const PackageOrderData::Ptr row = m_model->rowAt(m_model->rowOfPair(key));
          return row ? row->doAnimation(*this) : false;
      })
{
    setObjectName(QStringLiteral("PackageOrderViewCtrl"));
    buildViews();
    setToLanguage();
    doUpdateCurrencyPairPopup();
    observe(TooltipSetting::kChangeTooltipNotification, &PackageOrderViewCtrl::changeToolTip);
    observe(NOTIFICATION_CHANGE_DESIGN_SETTING, &PackageOrderViewCtrl::changeDesignSetting);
    observe(NOTIFYCATION_CHANGE_CURRENCY_PAIR, &PackageOrderViewCtrl::doUpdateCurrencyPairPopup);
    observe(ExecutePackageOrder::kRunStateChanged, &PackageOrderViewCtrl::updateOkButton);
    loadLocalSetting();
    changeToolTip();
}

PackageOrderViewCtrl::~PackageOrderViewCtrl()
{
    // The centre keeps handlers under this object's address, so they are taken out before the
    // members they use are destroyed; the clock is stopped for the same reason, as its callback
    // captures this.
    platform::NotificationCenter::defaultCenter().removeObserver(this);
    m_flashClock.stopAll();
}

// Ties a notification to a member without arguments. Posted on the main thread, it runs the
// handler at once; from another thread it is passed to the main thread, as the handlers touch
// widgets. The QPointer is tested again inside the passed call because the pane may be gone by the
// time that runs.
void PackageOrderViewCtrl::observe(const QString &name, void (PackageOrderViewCtrl::*handler)())
{
    QPointer<PackageOrderViewCtrl> self(this);
    platform::NotificationCenter::defaultCenter().addObserver(this, name,
                                                              [self, handler](const platform::Notification &) {
                                                                  if (!platform::isMainThread()) {
                                                                      platform::runOnMain(self.data(), [self, handler] {
                                                                          if (self)
                                                                              (self->*handler)();
                                                                      });
                                                                  } else if (self) {
                                                                      (self->*handler)();
                                                                  }
                                                              });
}

// ---------------------------------------------------------------- building

void PackageOrderViewCtrl::buildViews()
{
    // The model comes first: both tables, the header cells and the column binding are set up over
    // it.
    m_model = new Model(this);
    // Titled before the headers' cells take their titles.
    m_model->setTitles(headerTitles());
    m_cellDelegate = new ListCellDelegate(this);
    m_cellDelegate->setCheckColumns({Model::CheckColumn});

    buildTables();

    m_lblOnTop = new QLabel(this);
    m_lblOnTop->setObjectName(QStringLiteral("lblOnTop"));
    m_lblOnTop->setWordWrap(true);
    m_deleteAllPackageOrderBtn = new QPushButton(this);
    m_deleteAllPackageOrderBtn->setObjectName(QStringLiteral("deleteAllPackageOrderBtn"));
    m_changeInPackageBtn = new QPushButton(this);
    m_changeInPackageBtn->setObjectName(QStringLiteral("changeInPackageBtn"));
    m_confirmScreenCb = new QCheckBox(this);
    m_confirmScreenCb->setObjectName(QStringLiteral("confirmScreenCb"));
    m_okBtn = new QPushButton(this);
    m_okBtn->setObjectName(QStringLiteral("okBtn"));
    m_okBtn->setDefault(true);
    m_cancelBtn = new QPushButton(this);
    m_cancelBtn->setObjectName(QStringLiteral("cancelBtn"));
    connect(m_deleteAllPackageOrderBtn, &QPushButton::clicked, this,
            &PackageOrderViewCtrl::clickDeleteAllPackageOrderBtn);
    connect(m_changeInPackageBtn, &QPushButton::clicked, this, &PackageOrderViewCtrl::clickChangeInPackageBtn);
    connect(m_confirmScreenCb, &QCheckBox::clicked, this, &PackageOrderViewCtrl::clickConfirmButton);
    connect(m_okBtn, &QPushButton::clicked, this, &PackageOrderViewCtrl::clickOkBtn);
    connect(m_cancelBtn, &QPushButton::clicked, this, &PackageOrderViewCtrl::clickCancelBtn);

    auto *tables = new QHBoxLayout;
    tables->setSpacing(0);
    tables->addWidget(m_checkBoxTable);
    tables->addWidget(m_contentTable, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_deleteAllPackageOrderBtn);
    buttons->addWidget(m_changeInPackageBtn);
    buttons->addStretch(1);
    buttons->addWidget(m_confirmScreenCb);
    buttons->addSpacing(8);
    buttons->addWidget(m_okBtn);
    buttons->addWidget(m_cancelBtn);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 6, 10, 10);
    layout->addWidget(m_lblOnTop);
    layout->addLayout(tables, 1);
    layout->addLayout(buttons);

    const QColor tableBack = ColorDataBases::colorTableBackground().value_or(QColor(Qt::white));
    // The cast gives both entries the type QTableView *, without which the braced list would have
    // no single element type to loop over.
    for (QTableView *t : {static_cast<QTableView *>(m_contentTable), m_checkBoxTable}) {
        QPalette p = t->palette();
        p.setColor(QPalette::Base, tableBack);
        p.setColor(QPalette::Window, tableBack);
        t->setPalette(p);
    }
    // Connected at the end because the handler touches the select-all box, both tables and two of
    // the buttons, which all have to exist by then.
    connect(m_model, &Model::rowsChanged, this, &PackageOrderViewCtrl::rowsChanged);
}

// The set-up that both tables share. They show the same model with the same fixed row height, so a
// row index means the same row in both and the rows stay level when the scroll bars are at the
// same value. The model is set before the header steps, since the header has no sections without
// it.
void PackageOrderViewCtrl::prepareTable(QTableView *table)
{
    table->setModel(m_model);
    table->setItemDelegate(m_cellDelegate);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setShowGrid(false);
    table->setWordWrap(false);
    table->setFocusPolicy(Qt::NoFocus);
    table->verticalHeader()->hide();
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->verticalHeader()->setDefaultSectionSize(fixedRowHeight());
    table->setFrameShape(QFrame::NoFrame);
    disableScrollElasticity(table);
    // The cells' delegate serves every column, so the header's set-up
    // gives it the columns' font instead of a plain delegate of its own.
    for (int c = 0; c < Model::ColumnCount; ++c)
        table->setItemDelegateForColumn(c, m_cellDelegate);
    cvnHeaderOf(table);
    applyCustomHeaderCells(table);
    setupTableHeader(table);
    table->horizontalHeader()->setFixedHeight(kHeaderHeight);
    table->horizontalHeader()->setSectionsClickable(false);
    table->horizontalHeader()->setHighlightSections(false);
}

// The left table (ticks and row buttons under the header check box) and the
// content table with its column binding, scrolling together.
void PackageOrderViewCtrl::buildTables()
{
    // The left table shows the same model as the content table, with all but two columns hidden.
    // It is made first because the content table's scroll bar is connected to it further down.
    m_checkBoxTable = new QTableView(this);
    m_checkBoxTable->setObjectName(QStringLiteral("checkBoxTable"));
    m_checkBoxTable->setProperty("tag", 101);
    prepareTable(m_checkBoxTable);
    // Its own bars stay hidden, as the left table only follows the content table, but the vertical
    // bar object still exists and carries the position.
    m_checkBoxTable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_checkBoxTable->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_checkBoxTable->horizontalHeader()->setMinimumSectionSize(1);
    m_checkBoxTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    for (int c = 0; c < Model::ColumnCount; ++c)
        m_checkBoxTable->setColumnHidden(c, c != Model::CheckColumn && c != Model::ButtonColumn);
    m_checkBoxTable->setColumnWidth(Model::CheckColumn, kCheckWidth);
    m_checkBoxTable->setColumnWidth(Model::ButtonColumn, kButtonWidth);
    // Exactly the two visible columns, 24 + 64 = 88 pixels, so that all remaining width goes to
    // the content table.
    m_checkBoxTable->setFixedWidth(kCheckWidth + kButtonWidth);
    // Needed for the wheel: eventFilter sends wheel events over these rows on to the content
    // table.
    m_checkBoxTable->viewport()->installEventFilter(this);

    m_contentTable = new TableCustomForRightClick(this);
    m_contentTable->setObjectName(QStringLiteral("contentTable"));
    m_contentTable->setProperty("tag", 100);
    prepareTable(m_contentTable);
    // Right clicks open nothing.
    m_contentTable->setTagetContextMenu(this, [](QMouseEvent *) {});
    // A row is dragged from a cell of its own (the views over the other
    // cells take their presses), one row at a time; the table takes drops.
    m_contentTable->viewport()->installEventFilter(this);
    // The table takes the drop itself, but the drag is started in eventFilter: with NoSelection,
    // the view has no selected rows from which to start one of its own.
    m_contentTable->setAcceptDrops(true);
    m_contentTable->setDropIndicatorShown(true);
    m_contentTable->setDragDropMode(QAbstractItemView::DragDrop);
    m_contentTable->setDefaultDropAction(Qt::MoveAction);
    // Without overwriting, a drop lands between rows rather than on a cell, which suits a move
    // that inserts the row at a new place.
    m_contentTable->setDragDropOverwriteMode(false);
    // Made after prepareTable, since the binding works on the content table's header and that
    // header takes its sections from the model.
    m_columns = new ColumnBinding(m_contentTable->horizontalHeader(), Model::kColumnIdentifiers(), this);
    m_columns->setSortable(false);
    m_columns->setFixedColumns(QSet<QString>(fixedColumns().cbegin(), fixedColumns().cend()));
    m_columns->setDefaultWidth(&defaultWidthOf);
    m_changeColumnButton = installTableSettingsButton(m_contentTable);
    m_changeColumnButton->setObjectName(QStringLiteral("changeColumnButton"));
    connect(m_changeColumnButton, &QPushButton::clicked, this, &PackageOrderViewCtrl::changeColumnsButton);
    connect(m_columns, &ColumnBinding::columnsChanged, this, [this] { viewResize(); });

    // The two tables follow each other's rows.
    connect(m_contentTable->verticalScrollBar(), &QScrollBar::valueChanged, m_checkBoxTable->verticalScrollBar(),
            &QScrollBar::setValue);
    connect(m_checkBoxTable->verticalScrollBar(), &QScrollBar::valueChanged, m_contentTable->verticalScrollBar(),
            &QScrollBar::setValue);
    // The left bar must take the same range: a bar limits its value to its own range, so with a
    // smaller maximum the left rows would stop short of the content rows.
    connect(m_contentTable->verticalScrollBar(), &QScrollBar::rangeChanged, this,
            [this](int min, int max) { m_checkBoxTable->verticalScrollBar()->setRange(min, max); });

    // A child of the header but in no layout, so placeSelectAll has to position it after each
    // resize.
    m_selectAll = new QCheckBox(m_checkBoxTable->horizontalHeader());
    m_selectAll->setObjectName(QStringLiteral("selectAll"));
    connect(m_selectAll, &QCheckBox::clicked, this, &PackageOrderViewCtrl::selectAll);
    // A click anywhere in the tick cell counts, not only one on the drawn box. The new state is
    // the opposite of the row's present one; the model refuses a tick on a row without a pair.
    connect(m_checkBoxTable, &QTableView::clicked, this, [this](const QModelIndex &index) {
        if (index.column() == Model::CheckColumn)
            tick(index.row(), !m_model->rowAt(index.row())->isCheck);
    });
}

// Needs the views from buildViews. The pop-ups copy the two item lists only when they are made, so
// this must run before the first syncCellViews.
void PackageOrderViewCtrl::setToLanguage()
{
    m_lblOnTop->setText(text("POCWC_LblOnTop_Title"));
    setTextColour(m_lblOnTop, ColorDataBases::colorString());
    m_deleteAllPackageOrderBtn->setText(text("POCWC_DeleteAllPackageOrderBtn_Title"));
    m_changeInPackageBtn->setText(text("POCWC_ChangeInPackgeBtn_Title"));
    m_confirmScreenCb->setText(text("POCWC_ConfirmScreenCb_Title"));
    setTextColour(m_confirmScreenCb, ColorDataBases::colorString());
    setIndicatorColours(m_confirmScreenCb);
    setIndicatorColours(m_selectAll);
    m_cancelBtn->setText(text("POCWC_CancelBtn_Title"));
    m_columns->setTitles(headerTitles());
    // The order of the items carries meaning, as the model is given the item number: item 0 is
    // cross in the first list and sell in the second. Swapping two texts here would reverse what
    // the user chooses.
    m_arrStraddleItems = {text("POS_ChangeInPackageWin_Straddle_Cross"),
                          text("POS_ChangeInPackageWin_Straddle_NoCross")};
    m_arrSideItems = {text("POS_ChangeInPackageWin_SellBuy_Sell"), text("POS_ChangeInPackageWin_SellBuy_Buy")};
    updateOkButton();
}

// ---------------------------------------------------------------- restoring and saving

QList<PackageOrderData::Ptr> PackageOrderViewCtrl::checkedSavedRows(
    const std::optional<QList<std::shared_ptr<PackageOrderDataForSetting>>> &saved, bool noteFaults)
{
    QList<PackageOrderData::Ptr> rows;
    QSet<QString> seen;
    // Faults are noted for the current rows only. The previous states usually hold the same pairs,
    // so noting those as well would report one fault twice.
    const auto note = [this, noteFaults](const char *key, const QString &pair) {
        if (noteFaults)
            m_restoreNotes.append(platform::format(text(key), pair));
    };
    for (const auto &entry : saved.value_or(QList<std::shared_ptr<PackageOrderDataForSetting>>())) {
        // Records beyond the fifteenth are dropped, as the table can't grow.
        if (rows.size() == Model::kRowCount)
            break;
        // A copy, so that emptying a record here leaves the setting object as it was. A null entry
        // becomes an empty record and still takes up its row.
        PackageOrderDataForSetting record = entry ? *entry : PackageOrderDataForSetting();
        const QString pair = textOrEmpty(record.symbolText);
        if (!pair.isEmpty() && !marketConditionLookup()->searchSymbolCodeFromText(pair)) {
            note("POVC_Restore_PairGone", pair);
            record = PackageOrderDataForSetting();
        } else if (!pair.isEmpty() && seen.contains(pair)) {
            note("POVC_Restore_PairTwice", pair);
            record = PackageOrderDataForSetting();
        }
        PackageOrderData::Ptr row = PackageOrderData::initWithPODForSetting(record);
        if (row->hasPair()) {
            seen.insert(pair);
            // Only the lot is at fault here, so the pair is kept: the row is made again from the
            // pair's text, which leaves out the saved lot, and the saved tick is put back by hand.
            if (!isLotItsInputHolds(record.lot)) {
                note("POVC_Restore_LotOutOfRange", pair);
                row = PackageOrderData::initWithSymbolText(pair, row);
                row->isCheck = record.isCheck;
            }
        }
        rows.append(row);
    }
    while (rows.size() < Model::kRowCount)
        rows.append(PackageOrderData::initWithDefault());
    return rows;
}

// Fills the pane from the setting given to the constructor. Without one, the model keeps its rows,
// the confirmation box follows the general order settings and all content columns are shown. With
// one, rows, previous states, ticks and columns are each checked before use.
void PackageOrderViewCtrl::loadLocalSetting()
{
    const auto &saved = m_orderParameSetting;
    // No setting means that there is nothing to restore, so this branch does the final refresh
    // steps itself and returns.
    if (!saved) {
        const auto operation = OrderSettings::getOrderSettings()->orderOperation();
        m_confirmScreenCb->setChecked(operation && operation->confirmScreen);
        m_columns->setLayout(ColumnLayout::allShown(contentColumns(), &defaultWidthOf, m_columns->titles(),
                                                    QSet<QString>(fixedColumns().cbegin(), fixedColumns().cend())));
        rowsChanged();
        viewResize();
        updateOkButton();
        return;
    }
    m_restoreNotes.clear();
    QList<PackageOrderData::Ptr> rows = checkedSavedRows(saved->dataList, true);
    QList<PackageOrderData::Ptr> oldRows =
        saved->oldDataList ? checkedSavedRows(saved->oldDataList, false) : QList<PackageOrderData::Ptr>();
    // A previous state that is not of the same pair is no previous state.
    bool samePairs = oldRows.size() == Model::kRowCount;
    for (int i = 0; samePairs && i < Model::kRowCount; ++i)
        samePairs = oldRows.at(i)->symbolText == rows.at(i)->symbolText;
    if (!samePairs) {
        // Real copies, not the same pointers: a row and its previous state sharing one object
        // would change together, and the bid and ask cells would have nothing to compare.
        oldRows.clear();
        for (const auto &r : rows)
            oldRows.append(std::make_shared<PackageOrderData>(*r));
    }
    // A tick may be saved in the row itself or in the index list, and either is enough. The last
    // condition keeps the rule that a row without a pair is never ticked, for instance when its
    // pair was emptied above: index 3 in the list has no effect if row 3 is now empty.
    const QList<int> ticked = saved->checkBoxIsSelect.value_or(QList<int>());
    for (int i = 0; i < rows.size(); ++i)
        rows[i]->isCheck = (rows.at(i)->isCheck || ticked.contains(i)) && rows.at(i)->hasPair();
    m_model->setRows(rows, oldRows);
    restoreColumns();
    m_selectAll->setChecked(saved->checkBoxAll && m_model->hasAnyTick());
    m_confirmScreenCb->setChecked(saved->isConfirm);
    rowsChanged();
    // rowsChanged has just set the box from the ticks alone, so the saved state is put back
    // afterwards. A box saved as ticked still comes back unticked when no row has kept its tick.
    m_selectAll->setChecked(saved->checkBoxAll && m_model->hasAnyTick());
    viewResize();
    updateOkButton();
}

// Rebuilds the shown and hidden column lists so that each content column ends up in exactly one of
// them, whatever the setting holds. Needs a setting, which loadLocalSetting has tested before the
// call.
void PackageOrderViewCtrl::restoreColumns()
{
    const auto &saved = m_orderParameSetting;
    ColumnSettingList shown;
    ColumnSettingList hidden;
    QSet<QString> ids;
    const auto take = [&ids](const ColumnSettingList &from, ColumnSettingList &to) {
        for (const auto &entry : from) {
            // A null or incomplete entry gives an empty identifier, which is no content column, so
            // the test below skips it together with unknown and repeated ones.
            const QString id = entry && entry->columnSelected ? entry->columnSelected->identifier : QString();
            if (!contentColumns().contains(id) || ids.contains(id))
                continue;
            ids.insert(id);
            to.append(entry->copyValues());
        }
    };
    // The visible list is read first, so a column saved in both lists stays shown.
    take(saved->arrayVisibleColumn.value_or(ColumnSettingList()), shown);
    take(saved->arrayInvisibleColumn.value_or(ColumnSettingList()), hidden);
    // A fixed column that did not come back shown, or one the setting did
    // not know, is shown; the columns' titles are of the language in force.
    for (const QString &id : contentColumns()) {
        const bool fixed = fixedColumns().contains(id);
        if (!ids.contains(id) || (fixed && std::none_of(shown.cbegin(), shown.cend(), [&id](const auto &e) {
                                      return e->columnSelected->identifier == id;
                                  }))) {
            // Taken out of the hidden list before it is added to the shown one. With "lot" saved
            // as hidden, it is already in ids but not in shown, and without this step it would
            // appear in both lists.
            hidden.erase(std::remove_if(hidden.begin(), hidden.end(),
                                        [&id](const auto &e) { return e->columnSelected->identifier == id; }),
                         hidden.end());
            // Such a column goes to the end of the shown list, after those whose order was saved,
            // with its default width.
            shown.append(ColumnLayout::entry(id, defaultWidthOf(id), m_columns->titles().value(id), !fixed));
            ids.insert(id);
        }
    }
    m_columns->setLayout(ColumnLayout::ofLists(shown, hidden));
}

// Writes into the same object the constructor was given, so whoever else holds that pointer sees
// the new values too. Without one, a default setting is made and kept for later calls.
std::shared_ptr<PackageOrderLocalSetting> PackageOrderViewCtrl::getLocalSetting()
{
    if (!m_orderParameSetting)
        m_orderParameSetting = PackageOrderLocalSetting::initDefault();
    PackageOrderLocalSetting &s = *m_orderParameSetting;
    s.dialogType = OrderDialogKind::PackageOrder;
    // Without a delegate the window's fields keep the values they already had in the setting.
    if (m_delegateClose) {
        s.isSDI = m_delegateClose->getIsSDI();
        s.framePackageWin = m_delegateClose->getPackageOrderWinCtrlFrame();
        s.windowLevel = m_delegateClose->getWindowLevel();
    }
    s.checkBoxAll = m_selectAll->isChecked();
    s.isConfirm = m_confirmScreenCb->isChecked();
    // Saved next to the rows' own ticks; loadLocalSetting accepts a tick from either place.
    s.checkBoxIsSelect = m_model->tickedIndexes();
    s.changeObj = m_changeObj;
    PackageOrderRowSettings rows;
    PackageOrderRowSettings oldRows;
    for (const auto &r : m_model->dataList())
        rows.append(r->forSetting());
    for (const auto &r : m_model->oldDataList())
        oldRows.append(r->forSetting());
    s.dataList = rows;
    s.oldDataList = oldRows;
    s.arrayVisibleColumn = m_columns->visibleColumns(true);
    s.arrayInvisibleColumn = columnsettings::copyColumns(m_columns->layout().hidden, nullptr, nullptr);
    return m_orderParameSetting;
}

// ---------------------------------------------------------------- the rows and their views

void PackageOrderViewCtrl::rowsChanged()
{
    m_selectAll->setChecked(m_model->hasAnyTick());
    // A control is enabled only where it does something: without a pair
    // there is nothing to tick, empty or change.
    const bool anyPair = m_model->hasAnyPair();
    m_selectAll->setEnabled(anyPair);
    m_deleteAllPackageOrderBtn->setEnabled(anyPair);
    m_changeInPackageBtn->setEnabled(anyPair);
    syncCellViews();
    m_checkBoxTable->viewport()->update();
    m_contentTable->viewport()->update();
}

// Brings the widgets over all fifteen rows in line with the model. The widgets stay at their row
// index while the data moves beneath them, so after a move or a removal each one is filled anew.
// Every row of the model must be non-null, as it is dereferenced here.
void PackageOrderViewCtrl::syncCellViews()
{
    if (m_syncing)
        return;
    // While this is set, a lot that a stepper reports because it was just written to is ignored by
    // clickStepperAtViewCtrl, and a nested call to this method returns at once.
    m_syncing = true;
    for (int r = 0; r < Model::kRowCount; ++r) {
        const PackageOrderData &row = *m_model->rowAt(r);
        syncPairPopup(r, row);
        syncCodePopup(r, Model::StraddleColumn, row.straddle);
        syncCodePopup(r, Model::SideColumn, row.side);
        syncLotInput(r, row);
        syncRowButton(r, row);
    }
    m_syncing = false;
}

// The table takes ownership of the view and deletes it when another widget, or none, takes its
// cell. The row property is set before that, as rowOf would otherwise read 0.
void PackageOrderViewCtrl::placeCellView(QTableView *table, int row, int column, QWidget *view)
{
    view->setProperty("packageRow", row);
    table->setIndexWidget(m_model->index(row, column), view);
}

// Makes the pop-up on first use and refills it each time, since a choice in one row changes what
// the others may offer: a pair taken in row 2 has to vanish from the lists of all other rows.
void PackageOrderViewCtrl::syncPairPopup(int r, const PackageOrderData &row)
{
    QComboBox *pair = pairPopup(r);
    if (!pair) {
        pair = newPopup(nullptr, {}, QStringLiteral("symbolText%1").arg(r));
        // The activated signal comes only from the user's choice, not from the refill below. The
        // row is read from the property at that moment instead of being fixed in the lambda.
        connect(pair, qOverload<int>(&QComboBox::activated), this,
                [this, pair](int item) { choosePair(rowOf(pair), item); });
        placeCellView(m_contentTable, r, Model::SymbolTextColumn, pair);
    }
    pair->setProperty("packageRow", r);
    {
        const QSignalBlocker block(pair);
        pair->clear();
        pair->addItems(m_model->pairItemsOfRow(r, m_currencyPairList));
        // An empty row's text is not found among the items, so findText gives -1 and the pop-up
        // shows no choice.
        pair->setCurrentIndex(pair->findText(row.symbolText));
    }
    // Every pair in another row: nothing to choose.
    pair->setEnabled(pair->count() > 0);
}

// Serves both the cross and the side pop-up, which differ in their item lists and in which code
// comes first. The widget exists only while the row has a value: it is removed when the value goes
// and made again when one returns.
void PackageOrderViewCtrl::syncCodePopup(int r, int column, const OptionalText &value)
{
    const bool straddle = column == Model::StraddleColumn;
    auto *view = qobject_cast<QComboBox *>(m_contentTable->indexWidget(m_model->index(r, column)));
    // A row without the value shows a plain area.
    if (!value) {
        if (view)
            m_contentTable->setIndexWidget(m_model->index(r, column), nullptr);
        return;
    }
    if (!view) {
        view = newPopup(nullptr, straddle ? m_arrStraddleItems : m_arrSideItems,
                        (straddle ? QStringLiteral("straddle%1") : QStringLiteral("side%1")).arg(r));
        connect(view, qOverload<int>(&QComboBox::activated), this, [this, view, straddle](int item) {
            if (straddle)
                m_model->setStraddleItem(rowOf(view), item);
            else
                m_model->setSideItem(rowOf(view), item);
        });
        placeCellView(m_contentTable, r, column, view);
    }
    view->setProperty("packageRow", r);
    const QSignalBlocker block(view);
    // Item 0 is cross ("1") or sell ("2"); a value other than the two codes
    // shows an empty pop-up.
    const QString first = straddle ? QStringLiteral("1") : QStringLiteral("2");
    const QString second = straddle ? QStringLiteral("2") : QStringLiteral("1");
    // For the side column, "2" selects item 0 (sell), "1" selects item 1 (buy) and a value such as
    // "3" gives -1. For the cross column the two codes are the other way round.
    view->setCurrentIndex(*value == first ? 0 : *value == second ? 1 : -1);
}

// Like the code pop-ups, the stepper exists only while the row takes a lot. On creation it gets
// the same digit pattern that saved lots are checked against, so a lot accepted when loading can
// also be typed.
void PackageOrderViewCtrl::syncLotInput(int r, const PackageOrderData &row)
{
    TextStepperViewForOrderSetting *lot = lotInput(r);
    if (!row.hasLotInput()) {
        if (lot)
            m_contentTable->setIndexWidget(m_model->index(r, Model::LotColumn), nullptr);
        return;
    }
    if (!lot) {
        lot = new TextStepperViewForOrderSetting;
        lot->setObjectName(QStringLiteral("lot%1").arg(r));
        lot->textField()->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        setTextFieldColours(lot->textField());
        auto *digits = new ValidateWithCustomeFormat(lot->textField());
        digits->setNumberFormat(kLotPattern);
        digits->attachTo(lot->textField());
        lot->setDelegate(this);
        placeCellView(m_contentTable, r, Model::LotColumn, lot);
    }
    lot->setProperty("packageRow", r);
    lot->setCurrencyPairText(row.symbolText);
    // Written only when it differs, so a refresh that follows the user's own typing leaves the
    // field as it is.
    if (lot->value() != textOrEmpty(row.lot))
        lot->setValue(row.lot);
}

void PackageOrderViewCtrl::syncRowButton(int r, const PackageOrderData &row)
{
    ButtonView *button = rowButton(r);
    if (!button) {
        button = new ButtonView(text("POVC_Button_View_Title"));
        button->setObjectName(QStringLiteral("rowButton%1").arg(r));
        button->setDelegate(this);
        placeCellView(m_checkBoxTable, r, Model::ButtonColumn, button);
    }
    // clickButtonView reads this number, not the packageRow property, so both have to be kept up
    // to date.
    button->setRowNumber(r);
    button->setProperty("packageRow", r);
    // An empty row has nothing to clear.
    if (row.hasPair())
        button->enable();
    else
        button->disable();
}

// Null when the cell has no such widget, as before the first sync. Callers must test the result.
QComboBox *PackageOrderViewCtrl::pairPopup(int row) const
{
    return qobject_cast<QComboBox *>(m_contentTable->indexWidget(m_model->index(row, Model::SymbolTextColumn)));
}

QComboBox *PackageOrderViewCtrl::straddlePopup(int row) const
{
    return qobject_cast<QComboBox *>(m_contentTable->indexWidget(m_model->index(row, Model::StraddleColumn)));
}

QComboBox *PackageOrderViewCtrl::sidePopup(int row) const
{
    return qobject_cast<QComboBox *>(m_contentTable->indexWidget(m_model->index(row, Model::SideColumn)));
}

// Null for a row that takes no lot, which is an ordinary state and not only one before the first
// sync.
TextStepperViewForOrderSetting *PackageOrderViewCtrl::lotInput(int row) const
{
    return qobject_cast<TextStepperViewForOrderSetting *>(
        m_contentTable->indexWidget(m_model->index(row, Model::LotColumn)));
}

ButtonView *PackageOrderViewCtrl::rowButton(int row) const
{
    return qobject_cast<ButtonView *>(m_checkBoxTable->indexWidget(m_model->index(row, Model::ButtonColumn)));
}

// ---------------------------------------------------------------- what the user does

void PackageOrderViewCtrl::choosePair(int row, int item)
{
    QComboBox *popup = pairPopup(row);
    if (!popup || item < 0 || item >= popup->count())
        return;
    m_model->choosePair(row, popup->itemText(item));
}

void PackageOrderViewCtrl::tick(int row, bool checked)
{
    m_model->setTick(row, checked);
}

// The box has already switched itself when clicked arrives. If the model refuses because no row
// holds a pair, it has to be switched back here.
void PackageOrderViewCtrl::selectAll(bool checked)
{
    if (!m_model->selectAll(checked))
        m_selectAll->setChecked(false);
}

void PackageOrderViewCtrl::clickStepperAtViewCtrl(QWidget *stepperView, const QString &value)
{
    // A value reported during syncCellViews comes from the model itself and is no edit by the
    // user.
    if (m_syncing)
        return;
    m_model->setLot(rowOf(stepperView), value);
}

void PackageOrderViewCtrl::clickButtonView(ButtonView *view)
{
    if (view)
        m_model->removeRowAt(view->rowNumber());
}

void PackageOrderViewCtrl::clickDeleteAllPackageOrderBtn()
{
    m_model->deleteAll();
}

// Made on first use and then kept as a child of this pane, so each later opening uses the same
// window and has to load its start values again.
ChangeInPackageWinCtrl *PackageOrderViewCtrl::changeInPackageWinCtrl()
{
    if (!m_changeInPackageWinCtrl)
        m_changeInPackageWinCtrl = new ChangeInPackageWinCtrl(this);
    return m_changeInPackageWinCtrl;
}

// The window opens with start values taken from the order settings each time, with 0 for the cross
// order when there are none; the last answer in m_changeObj is not shown again. The answer arrives
// through changeInPackageWithObject.
void PackageOrderViewCtrl::clickChangeInPackageBtn()
{
    ChangeInPackageWinCtrl *dialog = changeInPackageWinCtrl();
    dialog->setDelegate(this);
    const auto initial = OrderSettings::getOrderSettings()->orderInitial();
    const ChangeInPackgeObj start(initial ? initial->crossOrder : 0, 2, 1);
    dialog->loadWithChangeObj(&start);
    dialog->setBelowWindow(window());
    centerWindowOnWindow(dialog, window());
    showModalWindowAboveParent(dialog, window());
}

// The answer is kept as well as applied, because getLocalSetting saves it with the rest of the
// pane.
void PackageOrderViewCtrl::changeInPackageWithObject(const ChangeInPackgeObj &change)
{
    m_changeObj = std::make_shared<ChangeInPackgeObj>(change);
    m_model->applyChange(change);
}

void PackageOrderViewCtrl::clickConfirmButton()
{
    updateOkButton();
}

// Runs when the confirmation box is clicked, when settings are loaded and when a package run
// starts or ends. It finishes with the tooltips, since the one on OK depends on the same box as
// its title.
void PackageOrderViewCtrl::updateOkButton()
{
    // While a package is being sent, OK can send nothing.
    m_okBtn->setEnabled(!ExecutePackageOrder::getIsExecutingPackageOrder());
    m_okBtn->setText(m_confirmScreenCb->isChecked() ? text("Order_Button_In_Confirm_State")
                                                    : text("POCWC_OkBtn_Title"));
    changeToolTip();
}

void PackageOrderViewCtrl::changeColumnsButton()
{
    // The chooser lives on the stack for the length of its modal run and reports through
    // finishSetVisibleCurrPairs. Mind the order of the lists: setArrayTable takes the hidden
    // columns first, while the answer brings the visible ones first.
    DisplayCurrencyPairChangeDlgCtr chooser(window());
    chooser.setArrayTable(columnsettings::copyColumns(m_columns->layout().hidden, nullptr, nullptr),
                          m_columns->visibleColumns(true));
    chooser.checkbox_isEnable = false;
    chooser.isCheck = false;
    chooser.setDelegate(this);
    centerWindowOnWindow(&chooser, window());
    showModalWindowAboveParent(&chooser, window());
}

void PackageOrderViewCtrl::finishSetVisibleCurrPairs(const ColumnSettingList &visible,
                                                     const ColumnSettingList &invisible, bool checkBoxAll)
{
    Q_UNUSED(checkBoxAll)
    m_columns->setColumns(visible, invisible);
    viewResize();
}

void PackageOrderViewCtrl::clickCancelBtn()
{
    if (m_delegateClose)
        m_delegateClose->didClosePackageOrderViewCtrl();
}

// Gives the text of the first fault, or nothing when the rows may be sent. The checks go from
// general to particular: a tick at all, then every lot being at least 1, then each row's pair and
// maximum. With lots of 5 and 0 ticked, the message is about the 0, even if the first row's pair
// is not offered.
OptionalText PackageOrderViewCtrl::checkRowsToSend(const QList<PackageOrderData::Ptr> &ticked,
                                                   const QList<std::shared_ptr<const MarketConditionDtos>> &serverPairs)
{
    if (ticked.isEmpty())
        return text("POVC_Alert_Message_NonItemIsSelect");
    for (const auto &row : ticked)
        if (row->lotNum() < 1)
            return text("POVC_Alert_Message_LotSmallerThan1");
    for (const auto &row : ticked) {
        // A text without a known code finds no match in the loop below, so it ends in the same
        // message as a pair missing from the server's list.
        const OptionalText code = marketConditionLookup()->searchSymbolCodeFromText(row->symbolText);
        std::shared_ptr<const MarketConditionDtos> pair;
        for (const auto &p : serverPairs)
            if (p && code && p->symbolCode == code)
                pair = p;
        if (!pair)
            return platform::format(text("POVC_Alert_Message_PairNotOffered"), row->symbolText);
        // The limit is the pair's own: with an orderMaxLot of "300", a lot of 300 passes, while
        // 301 is refused and the message has its xxxx replaced by 300.
        const qint64 maximum = leadingInt64(pair->orderMaxLot);
        if (row->lotNum() > maximum)
            return text("POVC_Alert_Message_LotBiggerThan3000")
                .replace(QStringLiteral("xxxx"), platform::format(QStringLiteral("%ld"), maximum));
    }
    return std::nullopt;
}

void PackageOrderViewCtrl::showBox(const QString &message)
{
    AlertDlgCtrl box(text("POVC_Alert_Title"), message);
    box.showAlertWindow(window());
}

// Validates first and asks afterwards, so the confirmation window only ever shows rows that passed
// the checks.
void PackageOrderViewCtrl::clickOkBtn()
{
    // Tested here as well as through the disabled button, because the button only changes once the
    // notification of the run has been handled.
    if (ExecutePackageOrder::getIsExecutingPackageOrder())
        return;
    const QList<PackageOrderData::Ptr> ticked = m_model->tickedRows();
    DataProvider *cache = dataProvider();
    // Without a cache the list is empty, so any ticked rows whose lots pass are then refused as
    // not offered and nothing is sent.
    const auto server =
        cache ? cache->getSoftArrMarketConditionServerForUpdatingUI() : DataProvider::MarketConditionList();
    if (const OptionalText fault = checkRowsToSend(ticked, server)) {
        showBox(*fault);
        return;
    }
    if (!m_confirmScreenCb->isChecked()) {
        startExecuteWithOrders(ticked);
        return;
    }
    PackageOrderConfirmWinCtrl confirm(window());
    confirm.setDelegate(this);
    confirm.setOrderData(ticked);
    // Cleared before the window opens, so that rows confirmed earlier can't be taken for this
    // answer.
    m_confirmedRows.reset();
    centerWindowOnWindow(&confirm, window());
    showModalWindowAboveParent(&confirm, window());
    // Takes the rows and clears the member in one step. If the window was closed without
    // confirming, nothing was stored and nothing is sent.
    if (const auto rows = std::exchange(m_confirmedRows, std::nullopt))
        startExecuteWithOrders(*rows);
}

void PackageOrderViewCtrl::clickPackageOrderWithData(const QList<PackageOrderData::Ptr> &rows)
{
    // Started once the confirmation's modal run has ended.
    m_confirmedRows = rows;
}

// Sends the rows and closes the pane's window. Whatever is needed from the delegate, the window or
// the table is read before closeForPackageRun, and the window itself is held by a QPointer, which
// turns null if it is destroyed.
void PackageOrderViewCtrl::startExecuteWithOrders(const QList<PackageOrderData::Ptr> &rows)
{
    const bool isSDI = m_delegateClose && m_delegateClose->getIsSDI();
    QPointer<QWidget> packageWindow(window());
    // The rows as they are now: the table goes with its window.
    QList<PackageOrderData::Ptr> copies;
    for (const auto &r : rows)
        copies.append(std::make_shared<PackageOrderData>(*r));
    if (m_delegateClose)
        m_delegateClose->closeForPackageRun();
    ExecutePackageOrder::setArrOrderNeedExecute(copies, packageWindow, false, isSDI);
}

// ---------------------------------------------------------------- pushed rates and flashes

void PackageOrderViewCtrl::onRateUpdated(const push::RateRow &rate)
{
    m_model->applyRate(rate, *this);
}

void PackageOrderViewCtrl::refreshRowWithModel(const PackageOrderData &row)
{
    // Looked up by object, not by a stored index, because the row may have moved since its flash
    // began.
    m_model->refreshRow(m_model->rowOfObject(&row));
}

// ---------------------------------------------------------------- notifications

void PackageOrderViewCtrl::doUpdateCurrencyPairPopup()
{
    m_currencyPairList.clear();
    if (DataProvider *cache = dataProvider())
        for (const auto &pair : cache->getSoftArrMarketConditionStoredForUpdatingUI())
            if (pair && pair->enable && pair->symbolText)
                m_currencyPairList.append(*pair->symbolText);
    syncCellViews();
    m_contentTable->viewport()->update();
}

void PackageOrderViewCtrl::changeDesignSetting()
{
    m_checkBoxTable->viewport()->update();
    m_contentTable->viewport()->update();
}

void PackageOrderViewCtrl::changeToolTip()
{
    const bool on = TooltipSetting::isShowTooltip();
    // With tooltips switched off each text is null, and setting that removes a tooltip set
    // earlier, so one pass serves both states.
    const auto tip = [on](const char *key) { return on ? text(key) : QString(); };
    m_changeColumnButton->setToolTip(tip("PLS_Btn_TableSetting_ToolTip"));
    m_selectAll->setToolTip(tip("PLS_CheckBox_Header_ToolTip"));
    m_deleteAllPackageOrderBtn->setToolTip(tip("POCWC_DeleteAllPackageOrderBtn_Tooltip"));
    m_changeInPackageBtn->setToolTip(tip("POCWC_ChangeInPackgeBtn_Tooltip"));
    m_confirmScreenCb->setToolTip(tip("POCWC_ConfirmScreenCb_Tooltip"));
    m_okBtn->setToolTip(m_confirmScreenCb->isChecked() ? tip("Order_Button_In_Confirm_State_Tooltip")
                                                       : tip("POCWC_OkBtn_Tooltip"));
    m_cancelBtn->setToolTip(tip("POCWC_CancelBtn_Tooltip"));
}

// ---------------------------------------------------------------- layout

void PackageOrderViewCtrl::viewResize()
{
    updateTableScrollers(m_contentTable, m_checkBoxTable);
    layoutTableSettingsButton(m_contentTable);
    placeSelectAll();
}

void PackageOrderViewCtrl::placeSelectAll()
{
    QHeaderView *header = m_checkBoxTable->horizontalHeader();
    const QSize box = m_selectAll->sizeHint();
    // Centred in the tick column: a 16 pixel box in the 24 pixel column starts at (24 - 16) / 2 =
    // 4. A box wider than the column would give a negative start, which is raised to 0 below so
    // that its left edge stays visible.
    const int x = header->sectionViewportPosition(Model::CheckColumn) + (kCheckWidth - box.width()) / 2;
    m_selectAll->setGeometry(std::max(0, x), (header->height() - box.height()) / 2, box.width(), box.height());
    // The header cells lie in the same parent, so the box is put on top to stay visible and
    // clickable.
    m_selectAll->raise();
}

void PackageOrderViewCtrl::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    viewResize();
}

// Watches the viewports of both tables: the wheel on the left one, and the press, move and release
// that make up a row drag on the right one. Presses and releases are only noted and go on to the
// table.
bool PackageOrderViewCtrl::eventFilter(QObject *watched, QEvent *event)
{
    // A wheel over the left table scrolls the content table.
    if (watched == m_checkBoxTable->viewport() && event->type() == QEvent::Wheel) {
        // The left rows still move, because the content table's scroll bar drives the left one.
        // Returning true keeps the left table from scrolling a second time by itself.
        QCoreApplication::sendEvent(m_contentTable->viewport(), event);
        return true;
    }
    const bool mouseEvent = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseMove
        || event->type() == QEvent::MouseButtonRelease;
    if (mouseEvent && watched == m_contentTable->viewport()) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (event->type() == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton) {
            const QModelIndex at = m_contentTable->indexAt(mouse->position().toPoint());
            // A press below the last row gives -1, and no drag can start from it.
            m_dragFrom = at.isValid() ? at.row() : -1;
            m_dragPress = mouse->position().toPoint();
        } else if (event->type() == QEvent::MouseMove && (mouse->buttons() & Qt::LeftButton) && m_dragFrom >= 0
                   && (mouse->position().toPoint() - m_dragPress).manhattanLength()
                       >= QApplication::startDragDistance()) {
            // Reached once the pointer has gone the platform's drag distance from the press, with
            // the two directions added: at a distance of 10, a move of 6 across and 3 down is
            // still a click, while 7 and 3 starts the drag. The row is cleared before exec, which
            // runs its own event loop and may swallow the release, so that a later move can't
            // start a second drag.
            const int from = std::exchange(m_dragFrom, -1);
            auto *drag = new QDrag(m_contentTable);
            // One index is enough to name the row being dragged; the column plays no part, as
            // whole rows are moved.
            drag->setMimeData(m_model->mimeData({m_model->index(from, Model::SymbolTextColumn)}));
            drag->exec(Qt::MoveAction);
            return true;
        } else if (event->type() == QEvent::MouseButtonRelease) {
            // A release before the drag distance was reached was a plain click, so the noted row
            // is dropped.
            m_dragFrom = -1;
        }
    }
    return QWidget::eventFilter(watched, event);
}
