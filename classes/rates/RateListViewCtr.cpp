/*
 * Shows the chosen currency pairs as a table of live rates, with a lot field per row and short
 * flashes when a price moves. The pairs in m_dataDisplay are joined with the provider's rates in
 * refreshUIInThread(), and setRows() hands the result to the model and puts the lot steppers, kept
 * by pair code, into their cells. After that onRatesUpdated() swaps rows tick by tick and keeps
 * the replaced row at the same index of m_oldDataList; willDisplayCell() compares the two lists to
 * pick rise or fall colours. The flash clock comes back through advanceFlash(), and redraws go
 * through refreshRowWithModel(). Lots typed here are written to the order settings by
 * valueChange() and read back by getLotFromOrderSetting(). Row building and rate updates must run
 * on the main thread.
 */
#include "rates/RateListViewCtr.h"

#include <cmath>
#include <QAction>
#include <QFrame>
#include <QHeaderView>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QShowEvent>

#include "core/AppState.h"
#include "core/Configuration.h"
#include "core/LocalizedText.h"
#include "core/settings/MarketCondition.h"
#include "core/settings/OrderSettingTableData.h"
#include "core/settings/OrderSettings.h"
#include "core/settings/RateListSettingInfo.h"
#include "mainwindow/api/MDIDelegate.h"
#include "mainwindow/api/ChartRequests.h"
#include "ui/kit/ActionAvailability.h"
#include "mainwindow/api/ScreenRequests.h"
#include "mainwindow/api/SettingsRequests.h"
#include "platform/NotificationCenter.h"
#include "push/cache/CommonUtils.h"
#include "push/cache/DataProvider.h"
#include "rates/CustomTextFieldCell.h"
#include "rates/RateListTableModel.h"
#include "ui/dialogs/AlertDlgCtrl.h"
#include "ui/theme/ColorDataBases.h"
#include "ui/design/DesignSettingData.h"
#include "ui/theme/WidgetColors.h"
#include "ui/kit/ColumnBinding.h"
#include "ui/kit/ListWindowUtils.h"
#include "ui/widgets/TextFieldCatchScrollWheel.h"
#include "ui/widgets/TransparentView.h"
#include "ui/widgets/TextStepperViewForOrderSetting.h"
#include "ui/theme/ThemeUtils.h"
#include "ui/kit/TooltipSetting.h"
#include "ui/kit/UiSettingsHooks.h"
#include "ui/formatters/ValidateIntFrom0To999999999.h"
#include "platform/Assert.h"
#include "platform/MainThread.h"
#include "core/Notifications.h"

namespace {
const QString kCurrPair = QStringLiteral("currpairText");
const QString kBid = QStringLiteral("bidRate");
const QString kAsk = QStringLiteral("askRate");
const QString kChange = QStringLiteral("changeRatio");
const QString kLot = QStringLiteral("lot");
const QString kUnit = QStringLiteral("strUnit");

// An absent text reads as an empty one, which also makes the result usable as a key of m_steppers.
QString textOf(const OptionalText &text)
{
    return text.value_or(QString());
}

} // namespace

namespace {
// A colour that is not set comes back as an invalid QColor, so callers test isValid() and keep
// what they had.
QColor tableColor(const QString &key)
{
    return ColorDataBases::colorForKey(QStringLiteral("Table"), key).value_or(QColor());
}

// True for a text that is present but has no characters; an absent text gives false.
// onRatesUpdated() relies on that difference when it decides whether a row flashes.
bool isEmptyText(const OptionalText &text)
{
    return text && text->isEmpty();
}
} // namespace

const QStringList &RateListViewCtr::columnIdentifiers()
{
    return RateListTableModel::columnIdentifiers();
}

// The views come first because buildMenus() connects the corner button that buildViews() makes.
// The clock's callback gets a pair code, not a row, since a row object is replaced when new rates
// arrive.
RateListViewCtr::RateListViewCtr(QWidget *parent)
    : NSBaseViewController(kScreenType, parent),
      m_flashClock([this](const QString &key) { return advanceFlash(key); })
{
    buildViews();
    buildMenus();
    resize(760, 300);
}

// The steppers are child widgets, so those hosted in the table are deleted by the QWidget base
// after this class's part is gone; without clearing the delegate they could still call
// valueChange() on it. Rows are shared and may outlive the screen, so their animations are stopped
// here as well. The null tests skip steppers that Qt has already deleted.
RateListViewCtr::~RateListViewCtr()
{
    m_flashClock.stopAll();
    for (const Row &row : std::as_const(m_dataList))
        if (row && row->animation)
            row->animation->stop();
    for (const auto &stepper : std::as_const(m_steppers))
        if (stepper)
            stepper->setDelegate(nullptr);
}

// ---- Views ----

void RateListViewCtr::buildViews()
{
    m_controls.rootView = new MainViewRateList(this);
    m_controls.rootView->setDelegate(this);
    m_controls.contentView = new QWidget(m_controls.rootView);

    m_model = new RateListTableModel(this);
    m_controls.idTableView = new TableCustom(m_controls.contentView);
    m_controls.idTableView->setModel(m_model);
    // The themed header, installed once: the column signals below are its.
    cvnHeaderOf(m_controls.idTableView);
    m_cell = new CustomTextFieldCell(m_controls.idTableView);
    m_controls.idTableView->setItemDelegate(m_cell);
    m_controls.idTableView->setWillDisplayCell(true);
    m_controls.idTableView->horizontalHeader()->setHighlightSections(false);
    m_listColumns.bind(m_controls.idTableView->horizontalHeader());
    connect(m_listColumns.columnBinding(), &ColumnBinding::columnsChanged, this,
            [this] { updateTableScrollers(m_controls.idTableView); });
    m_controls.idTableView->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The look is handed over by reference: willDisplayCell() writes the background, text colour
    // and border straight into it, and whatever it leaves alone keeps the value the cell came
    // with.
    m_cell->setWillDisplayCell([this](CustomTextFieldCell::Look &look, const QModelIndex &index) {
        willDisplayCell(m_controls.idTableView, m_cell, index.column(), index.row(), look.background, look.text,
                        look.bordered);
    });

    // The floating row of a drag: a one-row table without header.
    m_controls.dragView = new QFrame(m_controls.contentView);
    m_controls.dragView->setFrameShape(QFrame::NoFrame);
    m_controls.dragView->hide();
    m_controls.idTableDragView = new TableCustom(m_controls.dragView);
    // A model of its own lets the drag table hold just the dragged row, as row 0, without touching
    // the rows of the list.
    m_controls.idTableDragView->setModel(new RateListTableModel(this));
    m_controls.idTableDragView->horizontalHeader()->hide();
    m_controls.idTableDragView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_controls.idTableDragView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_controls.idTableDragView->setFrameShape(QFrame::NoFrame);
    m_controls.idTableDragView->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_dragCell = new CustomTextFieldCell(m_controls.idTableDragView);
    m_controls.idTableDragView->setItemDelegate(m_dragCell);
    m_dragCell->setWillDisplayCell([this](CustomTextFieldCell::Look &look, const QModelIndex &index) {
        willDisplayCell(m_controls.idTableDragView, m_dragCell, index.column(), index.row(), look.background, look.text,
                        look.bordered);
    });

    // The corner button opens the screen's menu.
    m_controls.tableSettingButton = installTableSettingsButton(m_controls.idTableView);

    // A scroll area gets its mouse events on the viewport, so the filter that waits for the
    // pointer to leave must sit there and not on the table.
    m_controls.idTableView->viewport()->installEventFilter(this);
}

void RateListViewCtr::buildMenus()
{
    // The gear and paint menus are the screen base's, from the screen-type
    // table: the order settings' rate-list page and the list colours.
    m_controls.screenMenu = new QMenu(this);
    m_controls.itemShowCurrPair = m_controls.screenMenu->addAction(QString());
    connect(m_controls.itemShowCurrPair, &QAction::triggered, this, [this] { showCurrencyPairPicker(); });
    m_controls.subItemShowOrderType = m_controls.screenMenu->addMenu(QString());
    for (qint16 code : {RateOrderMethod::QuickOrder, RateOrderMethod::NormalOrder, RateOrderMethod::StreamingOrder,
                        RateOrderMethod::OneClickOrder, RateOrderMethod::OneClickLimit,
                        RateOrderMethod::OneClickStopLoss, RateOrderMethod::OneClickTrail,
                        RateOrderMethod::OneClickLimitStopLoss, RateOrderMethod::OneClickLimitTrail}) {
        QAction *item = m_controls.subItemShowOrderType->addAction(QString());
        item->setCheckable(true);
        // Code that knows just the order method, such as setToolTips(), finds the menu item
        // through this map.
        m_dictMIOrder.insert(code, item);
        connect(item, &QAction::triggered, this, [this, item] {
            // A triggered item toggles itself; the tick follows the method.
            item->setChecked(!item->isChecked());
            itemClick(item);
        });
    }
    m_controls.subIemLotMode = m_controls.screenMenu->addMenu(QString());
    m_controls.mnItemShowLot = m_controls.subIemLotMode->addAction(QString());
    m_controls.mnItemShowLot->setCheckable(true);
    // setChecked() does not emit triggered, so setting the tick here, or from code later, does not
    // run showLotColumn().
    m_controls.mnItemShowLot->setChecked(true); // the layout's mode: with the lot column
    m_controls.mnItemHideLot = m_controls.subIemLotMode->addAction(QString());
    m_controls.mnItemHideLot->setCheckable(true);
    connect(m_controls.mnItemShowLot, &QAction::triggered, this,
            [this] { m_listColumns.showLotColumn(m_controls.mnItemShowLot); });
    connect(m_controls.mnItemHideLot, &QAction::triggered, this,
            [this] { m_listColumns.hideLotColumn(m_controls.mnItemHideLot); });
    m_controls.mnItemSelectColumns = m_controls.screenMenu->addAction(QString());
    connect(m_controls.mnItemSelectColumns, &QAction::triggered, this, [this] { selectColumnsShow(); });
    m_controls.screenMenu->addSeparator();
    m_controls.mnItemCommentChartList = m_controls.screenMenu->addAction(QString());
    connect(m_controls.mnItemCommentChartList, &QAction::triggered, this,
            [] { chartRequests().showCommentChartListDlg(); });
    enableWhileAvailable(m_controls.screenMenu, m_controls.mnItemCommentChartList,
                         [] { return chartRequests().canShowCommentChartList(); });
    m_controls.screenMenu->setToolTipsVisible(true);

    connect(m_controls.tableSettingButton, &QPushButton::clicked, this, [this] {
        // popup() takes a global position: the point is the button's lower left corner, so the
        // menu opens right below it.
        m_controls.screenMenu->popup(
            m_controls.tableSettingButton->mapToGlobal(QPoint(0, m_controls.tableSettingButton->height())));
    });
}

bool RateListViewCtr::eventFilter(QObject *watched, QEvent *event)
{
    // The hover mark is drawn while the screen is the key view, so the row needs a redraw just in
    // that case. The event is then passed on to the base class and still reaches the viewport.
    if (watched == m_controls.idTableView->viewport() && event->type() == QEvent::Leave && m_isKeyView) {
        m_controls.idTableView->reloadRow(m_controls.idTableView->mouseOverRow());
    }
    return NSBaseViewController::eventFilter(watched, event);
}

// ---- Set-up ----

void RateListViewCtr::awakeFromNib()
{
    // The drag's lot field is made by reset() before the table gets its mouse delegate, so the
    // first press already finds it. The layout comes last, when the rows are in place.
    m_colours.read();
    loadSetting();
    initData();
    m_rowDrag.reset();
    m_controls.idTableView->setMouseEventDelegate(this);
    mainViewResize();
}

void RateListViewCtr::whenLoadWindowsDefault()
{
    if (!m_intFrom0To999999999Formatter)
        m_intFrom0To999999999Formatter = new ValidateIntFrom0To999999999(this);
    m_controls.idTableView->setTagetContextMenu(this, [this](const QMouseEvent &e) { showContextMenu(e); });
    m_controls.idTableView->setTagetClickItem(this, [this](const QMouseEvent &e) { openOrderScreen(e); });
    // Sorting must stay off: drawing, stepperAt() and the row drag use the table's row number as
    // an index into m_dataList, and a sorted view would make them pick another pair.
    m_controls.idTableView->setSortingEnabled(false);
    const QColor background = ColorDataBases::colorTableBackground().value_or(QColor(Qt::white));
    for (QTableView *table :
         {static_cast<QTableView *>(m_controls.idTableView), static_cast<QTableView *>(m_controls.idTableDragView)}) {
        QPalette p = table->palette();
        p.setColor(QPalette::Base, background);
        p.setColor(QPalette::Window, background);
        table->setPalette(p);
    }
    setStringForToolTipsAndTitle();
    setToolTips();
    observe(kChangeFontNotification, [this] { changeFontSize(); });
    observe(TooltipSetting::kChangeTooltipNotification, [this] { setToolTips(); });
    observe(NOTIFICATION_CHANGE_DESIGN_SETTING, [this] { changeDesignSetting(); });
}

void RateListViewCtr::setStringForToolTipsAndTitle()
{
    // Titles and tooltips are matched by position, nine of each in the same order, so an entry
    // added to one list needs its partner at the same place in the other. Clearing first keeps a
    // repeated call from doubling them.
    m_contextTitles.clear();
    m_contextToolTips.clear();
    for (const char *key : {"Rate_Quick_order", "Rate_Market_order", "Rate_Limit_Order", "Rate_StopLoss_Order",
                            "Rate_Trail_Order", "Rate_Time_Market", "Rate_Time_Limit", "Rate_Time_StopLoss",
                            "Rate_Time_Add_Alert"})
        m_contextTitles.append(localizedString(QString::fromLatin1(key)));
    for (const char *key : {"Rate_RightClick_ToolTip_Quick", "Rate_RightClick_ToolTip_Market",
                            "Rate_RightClick_ToolTip_Limit", "Rate_RightClick_ToolTip_StopLoss",
                            "Rate_RightClick_ToolTip_Trail", "Rate_RightClick_ToolTip_TimeMarket",
                            "Rate_RightClick_ToolTip_TimeLimit", "Rate_RightClick_ToolTip_TimeStopLoss",
                            "Rate_Time_Add_Alert_Tooltip"})
        m_contextToolTips.append(localizedString(QString::fromLatin1(key)));
    m_listColumns.retitle();
}

void RateListViewCtr::setToolTips()
{
    const bool on = TooltipSetting::isShowTooltip();
    // With tooltips switched off the text is set to empty rather than left as it was, because this
    // runs again whenever the setting changes. The null test covers a method code without an item,
    // for which the map gives a null pointer.
    const auto tip = [on](QAction *item, const char *key) {
        if (item)
            item->setToolTip(on ? localizedString(QString::fromLatin1(key)) : QString());
    };
    tip(m_controls.itemShowCurrPair, "Rate_BtnMenu_ToolTip_ShowCurrPair");
    tip(m_dictMIOrder.value(RateOrderMethod::QuickOrder), "Rate_BtnMenu_ToolTip_QuickOrder");
    tip(m_dictMIOrder.value(RateOrderMethod::NormalOrder), "Rate_BtnMenu_ToolTip_NormalOrder");
    tip(m_dictMIOrder.value(RateOrderMethod::StreamingOrder), "Rate_BtnMenu_ToolTip_StreamingOrder");
    tip(m_dictMIOrder.value(RateOrderMethod::OneClickOrder), "Rate_BtnMenu_ToolTip_OneClickOrder");
    tip(m_controls.mnItemHideLot, "Rate_BtnMenu_ToolTip_NoLot");
    tip(m_controls.mnItemShowLot, "Rate_BtnMenu_ToolTip_Lot");
    tip(m_dictMIOrder.value(RateOrderMethod::OneClickLimit), "RatePanelViewCtr_Order_OCLimit_ToolTip");
    tip(m_dictMIOrder.value(RateOrderMethod::OneClickStopLoss), "RatePanelViewCtr_Order_OCStoploss_ToolTip");
    tip(m_dictMIOrder.value(RateOrderMethod::OneClickTrail), "RatePanelViewCtr_Order_OCTrail_ToolTip");
    tip(m_dictMIOrder.value(RateOrderMethod::OneClickLimitStopLoss), "RatePanelViewCtr_Order_OCLimitStoploss_ToolTip");
    tip(m_dictMIOrder.value(RateOrderMethod::OneClickLimitTrail), "RatePanelViewCtr_Order_OCLimitTrail_ToolTip");
    tip(m_controls.mnItemCommentChartList, "CMW_COMMENT_ALERT_LIST_TOOLTIP");
    m_controls.tableSettingButton->setToolTip(on ? localizedString(QStringLiteral("PLS_Btn_TableSetting_ToolTip"))
                                                 : QString());
}

// ---- Rows ----

TextStepperViewForOrderSetting *RateListViewCtr::newStepper(const QString &currencyPairText, const QString &lot)
{
    // The stepper is made without a parent; the table takes ownership when placeSteppers() sets it
    // as an index widget. The delegate is set after the value, so the first lot cannot come back
    // through valueChange() and be written to the order settings.
    auto *stepper = new TextStepperViewForOrderSetting;
    stepper->setCurrencyPairText(currencyPairText);
    stepper->setValue(lot);
    stepper->setDelegate(this);
    // The field gives the arrows room in the narrow lot cell.
    stepper->textField()->setMinimumWidth(24);
    stepper->textField()->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setTextFieldColours(stepper->textField());
    // whenLoadWindowsDefault() makes the validator, and a field created before that goes without
    // it.
    if (m_intFrom0To999999999Formatter)
        m_intFrom0To999999999Formatter->attachTo(stepper->textField());
    return stepper;
}

int RateListViewCtr::rowIndexOf(const QString &symbolCode) const
{
    for (int i = 0; i < m_dataList.size(); ++i)
        if (m_dataList.at(i) && m_dataList.at(i)->symbolCode == symbolCode)
            return i;
    return -1;
}

void RateListViewCtr::initData()
{
    // The pairs are read from the configuration once; later calls keep the list as it stands, with
    // the order and choice it has by then. The flag is set before refreshUIInThread() is reached
    // below, and as that method calls back here while the flag is unset, this is what ends the
    // mutual call.
    if (!m_hasDataDisplay) {
        m_dataDisplay.clear();
        for (const auto &pair : Configuration::getConfiguration().rateListCurrencyPair())
            if (pair)
                m_dataDisplay.append(MarketCondition::initWithMarketConditionDto(*pair));
        m_hasDataDisplay = true;
    }
    if (AppState::getIsHadNewCurrencyPair()) {
        // New pairs show only once the user adds them with the pair chooser.
        for (const auto &added : AppState::getArrNewCurrencyPairIsUpdated()) {
            if (!added)
                continue;
            for (qsizetype i = 0; i < m_dataDisplay.size(); ++i)
                if (m_dataDisplay.at(i)->symbolCode == added->symbolCode) {
                    m_dataDisplay.removeAt(i);
                    break;
                }
        }
    }
    DataProvider *provider = dataProvider();
    // Without rates there is nothing to show yet: the pairs stay ready in m_dataDisplay, and a
    // later refreshUI() builds the rows from them.
    if (!provider || provider->getSoftArrRateListForUpdatingUI().isEmpty())
        return;
    if (!m_dataList.isEmpty())
        return;
    refreshUIInThread();
}

void RateListViewCtr::refreshUIInThread()
{
    // This creates widgets and changes the model, which Qt allows on the main thread alone.
    CVN_ASSERT(platform::isMainThread(), return );
    DataProvider *provider = dataProvider();
    if (!provider || provider->getSoftArrRateListForUpdatingUI().isEmpty())
        return;
    if (!m_hasDataDisplay)
        initData();
    QList<Row> rows;
    QList<Row> oldRows;
    QHash<QString, QPointer<TextStepperViewForOrderSetting>> keptSteppers;
    for (const PairRecordPtr &pair : std::as_const(m_dataDisplay)) {
        if (!pair)
            continue;
        const DataProvider::RateRow rate = CommonUtils::findRateInformationFromSymbolText(textOf(pair->symbolText));
        if (!rate)
            continue; // a pair without a rate row has no row
        std::shared_ptr<RateListModel> row = RateListModel::initFromService(*rate, *pair);
        row->strUnit = pair->lotAmount;
        const QString code = textOf(row->symbolCode);
        const int old = rowIndexOf(code);
        // A pair that was already shown keeps its stepper and its lot, so a refresh does not lose
        // what the user typed. Both conditions are needed: m_steppers holds guarded pointers, and
        // one whose widget has been deleted reads as null, in which case the pair is treated as
        // new. The earlier row goes into oldRows, so rises and falls are still told against it.
        if (old >= 0 && m_steppers.value(code)) {
            row->lot = m_dataList.at(old)->lot;
            row->viewCtrl = m_steppers.value(code);
            oldRows.append(m_dataList.at(old));
        } else {
            const QString lot = CommonUtils::getLotNumberFromCurrencyPairCode(code);
            // A text that is not a whole number gives a lot of 0 in the row, while the stepper
            // receives the text itself.
            row->lot = lot.toLongLong();
            row->viewCtrl = newStepper(textOf(row->currpairText), lot);
            // A new pair has no earlier rate, so the row stands as its own predecessor: equal
            // values compare as neither rise nor fall, and the cells get the plain row colours.
            oldRows.append(row);
        }
        keptSteppers.insert(code, row->viewCtrl);
        rows.append(row);
    }
    // Steppers of pairs no longer shown go with their rows.
    for (auto it = m_steppers.constBegin(); it != m_steppers.constEnd(); ++it)
        if (!keptSteppers.contains(it.key()) && it.value())
            it.value()->setDelegate(nullptr);
    // Flashes end here for pairs that leave the list; the clock works by pair code, and for such a
    // pair advanceFlash() would no longer find a row.
    for (const Row &row : std::as_const(m_dataList))
        if (row && !keptSteppers.contains(textOf(row->symbolCode)))
            row->stopFlash(*this);
    // The loops above need the former steppers to find those that are leaving, so the map is
    // replaced after them. It must happen before setRows(), as placeSteppers() looks the widgets
    // up in it.
    m_steppers = keptSteppers;
    setRows(rows, oldRows);
}

void RateListViewCtr::setRows(QList<Row> rows, QList<Row> oldRows)
{
    // The two lists run in parallel: the entry at index i of m_oldDataList is what row i is
    // compared with. Both have to be given in the same order and length.
    m_dataList = std::move(rows);
    m_oldDataList = std::move(oldRows);
    // The model gets the rows before the steppers are placed, because a cell can host a widget
    // only once its index exists.
    m_model->setRows(m_dataList);
    placeSteppers();
}

void RateListViewCtr::placeSteppers()
{
    const int lotColumn = columnIdentifiers().indexOf(kLot);
    for (int r = 0; r < m_dataList.size(); ++r) {
        const QModelIndex index = m_model->index(r, lotColumn);
        TextStepperViewForOrderSetting *stepper = m_steppers.value(textOf(m_dataList.at(r)->symbolCode));
        if (stepper && m_controls.idTableView->indexWidget(index) != stepper) {
            // A stepper moved with its row keeps its place; a new one is
            // hosted by its cell.
            if (QWidget *hosted = m_controls.idTableView->indexWidget(index); hosted && hosted != stepper)
                m_controls.idTableView->setIndexWidget(index, nullptr);
            // An index widget lies on top of its cell, and filling its own background keeps the
            // cell's drawing from showing through. setIndexWidget() also makes the stepper a child
            // of the table's viewport.
            stepper->setAutoFillBackground(true);
            m_controls.idTableView->setIndexWidget(index, stepper);
        }
    }
}

TextStepperViewForOrderSetting *RateListViewCtr::stepperAt(int row) const
{
    // Returns null for a row outside the list, such as the -1 that stands for no row, and also for
    // a pair whose stepper is gone, so callers test the result.
    if (row < 0 || row >= m_dataList.size())
        return nullptr;
    return m_steppers.value(textOf(m_dataList.at(row)->symbolCode));
}

void RateListViewCtr::reloadTableDataOnMainThread()
{
    // Schedules a repaint of the rows as they are; nothing is read from the provider, unlike
    // refreshUI().
    m_controls.idTableView->viewport()->update();
}

void RateListViewCtr::refreshUI()
{
    if (!isLoaded())
        return;
    refreshUIInThread();
}

void RateListViewCtr::onRatesUpdated(const QList<push::RateRow> &rates)
{
    CVN_ASSERT(platform::isMainThread(), return );
    // Rates that come before the rows exist are dropped without loss: refreshUIInThread() takes
    // the rates from the provider when it builds the rows.
    if (!isLoaded() || m_dataList.isEmpty())
        return;
    // The flashes stopped and started over below arm the clock's timer once,
    // at the end, instead of at every start and stop.
    m_flashClock.holdTimer();
    // The guard lets the timer go on each way out, including the early return when no pushed rate
    // belongs to a shown pair.
    const auto releaseTimer = qScopeGuard([this] { m_flashClock.releaseTimer(); });
    // The tick's rates replace their rows in the lists (a list someone else
    // shares is copied at the first write, as any QList is), each row moving
    // to the list of replaced rows at its index.
    while (m_oldDataList.size() < m_dataList.size())
        m_oldDataList.append(m_dataList.at(m_oldDataList.size()));
    // The cache's rate rows, taken once for the whole tick.
    const DataProvider::RateList cached = dataProvider()->getSoftArrRateListForCalculating();
    QList<std::shared_ptr<const RateListModel>> toFlash, toRedraw;
    bool changed = false;
    for (const push::RateRow &pushed : rates) {
        if (!pushed)
            continue;
        int index = -1;
        for (int i = 0; i < m_dataList.size(); ++i)
            if (m_dataList.at(i)->symbolCode == pushed->symbolCode) {
                index = i;
                break;
            }
        if (index < 0)
            continue;
        const DataProvider::RateRow current =
            CommonUtils::findRateInformationFromSymbolText(cached, textOf(pushed->currpairText));
        // The cached row is preferred and the pushed one is the fallback. The reference stays
        // valid through this pass because current and the pushed entry both outlive it.
        const PriceAndQuotationDtos &rate = current ? *current : *pushed;
        PairRecordPtr pair;
        for (const PairRecordPtr &p : std::as_const(m_dataDisplay))
            if (p && p->symbolCode == pushed->symbolCode) {
                pair = p;
                break;
            }
        if (!pair)
            continue;
        const Row old = m_dataList.at(index);
        // The padding above made this list at least as long as m_dataList, so the index is in
        // range.
        Row &replaced = m_oldDataList[index];
        std::shared_ptr<RateListModel> row;
        // The test against old matters for a pair just added, whose single row sits in both lists:
        // remaking it would overwrite the values it is to be compared with. Example: with row A in
        // both lists, the first tick makes a new row B and keeps A as the old one; at the second
        // tick, if nothing else holds A, A is remade as the current row and B becomes the old one.
        // From then on two objects take turns and no new row is allocated.
        if (replaced && replaced != old && replaced.use_count() == 1) {
            // The row two rates old, held by nothing but the list (no cell,
            // menu, drag or caller): made again in place as the new row.
            row = std::const_pointer_cast<RateListModel>(std::move(replaced));
            RateListModel::remakeFromService(*row, rate, *pair, old.get());
        } else {
            row = RateListModel::initFromService(rate, *pair, old.get());
        }
        // The stepper, the unit and the lot belong to the place in the list and not to the rate,
        // so they are carried over by hand.
        row->viewCtrl = old->viewCtrl;
        row->strUnit = old->strUnit;
        row->lot = old->lot;
        replaced = old;
        m_dataList[index] = row;
        // Read before the flash is stopped below, since afterwards it could no longer be told
        // whether colours are left on screen.
        const bool wasFlashing = old->isFlashing();
        changed = true;
        // Bid, ask and change decide whether the row flashes, as these are the cells a flash
        // colours. A tick that moves nothing but the high or the low gives no flash, unless the
        // old row's open, high or low was an empty text, as the next condition allows.
        const bool differs = !RateListModel::sameNumber(row->bidRate, row->bidValue, old->bidRate, old->bidValue)
            || !RateListModel::sameNumber(row->askRate, row->askValue, old->askRate, old->askValue)
            || !RateListModel::sameNumber(row->changeRatio, row->changeValue, old->changeRatio, old->changeValue);
        if (differs || isEmptyText(old->openPrice) || isEmptyText(old->highPrice) || isEmptyText(old->lowPrice)) {
            // The new row's flash takes the pair's pending frame over (the
            // clock's start cancels it), so only the old row's flash stops.
            if (old->symbolCode == row->symbolCode) {
                if (old->animation)
                    old->animation->stop();
            } else {
                old->stopFlash(*this);
            }
            // The flash is started later, not here: its redraw looks the row up in m_dataList and
            // marks it in m_flashRowsToRedraw, which is sized after this loop.
            toFlash.append(row);
        } else {
            old->stopFlash(*this);
            if (wasFlashing)
                // The stopped flash's colours go from the cells at once.
                toRedraw.append(row);
        }
    }
    if (!changed)
        return;
    // The model has to hold the new rows before any cell is redrawn, or the redraw would show the
    // previous texts.
    m_model->setRows(m_dataList);
    // The rows' flashing cells are redrawn together, as strips of the rows
    // that follow one another.
    m_flashRowsToRedraw.assign(size_t(m_dataList.size()), 0);
    // While this is set, refreshRowWithModel() marks a row instead of redrawing it. It must be
    // cleared before returning, because the clock's later frames count on being drawn directly.
    m_collectFlashRedraws = true;
    for (const auto &row : std::as_const(toFlash))
        row->doFlash(*this);
    for (const auto &row : std::as_const(toRedraw))
        refreshRowWithModel(*row);
    m_collectFlashRedraws = false;
    // Neighbouring marks are joined into one redraw. With marks 0, 1, 1, 0, 1 the loop reloads
    // rows 1 to 2 and then row 4; setting first to last makes the next step start behind the
    // strip.
    for (int first = 0; first < int(m_flashRowsToRedraw.size()); ++first) {
        if (!m_flashRowsToRedraw[size_t(first)])
            continue;
        int last = first;
        while (last + 1 < int(m_flashRowsToRedraw.size()) && m_flashRowsToRedraw[size_t(last + 1)])
            ++last;
        m_controls.idTableView->reloadCells(first, last, flashingColumns());
        first = last;
    }
}

const QList<int> &RateListViewCtr::flashingColumns()
{
    // A flash colours the prices and the change only (willDisplayCell): the
    // other cells of the row look the same at every frame.
    static const QList<int> columns{int(columnIdentifiers().indexOf(kBid)), int(columnIdentifiers().indexOf(kAsk)),
                                    int(columnIdentifiers().indexOf(kChange))};
    return columns;
}

void RateListViewCtr::onRateUpdated(const push::RateRow &rate)
{
    onRatesUpdated({rate});
}

// Looks the row up anew at each frame, so a flash goes on with the pair's current row even after
// rates have replaced the object. False for a pair that is no longer in the list.
bool RateListViewCtr::advanceFlash(const QString &symbolCode)
{
    const int index = rowIndexOf(symbolCode);
    if (index < 0)
        return false;
    return m_dataList.at(index)->doAnimation(*this);
}

// The row is found by its address and not by its pair code, so a row that has already been
// replaced matches nothing and causes no redraw. Outside a tick, or for an index beyond the marks,
// the cells are reloaded at once.
void RateListViewCtr::refreshRowWithModel(const RateListModel &row)
{
    for (int i = 0; i < m_dataList.size(); ++i)
        if (m_dataList.at(i).get() == &row) {
            if (m_collectFlashRedraws && size_t(i) < m_flashRowsToRedraw.size())
                m_flashRowsToRedraw[size_t(i)] = 1;
            else
                m_controls.idTableView->reloadCells(i, i, flashingColumns());
            return;
        }
}

void RateListViewCtr::getLotFromOrderSetting()
{
    // The way back from valueChange(): lots changed in the order settings are put into the
    // steppers, and a pair without a stepper is passed over.
    for (const Row &row : std::as_const(m_dataList)) {
        TextStepperViewForOrderSetting *stepper = m_steppers.value(textOf(row->symbolCode));
        if (stepper)
            stepper->setValue(CommonUtils::getLotNumberFromCurrencyPairCode(textOf(row->symbolCode)));
    }
}

void RateListViewCtr::valueChange(const QString &currencyPairText, const QString &value)
{
    const std::shared_ptr<OrderSettings> settings = OrderSettings::getOrderSettings();
    // The first entry with this pair text takes the lot. If none matches, nothing is stored, yet
    // the other screens are still asked to update.
    for (const auto &entry : settings->tableData())
        if (entry && entry->currencyText == currencyPairText) {
            entry->lotNum.setValue(value);
            break;
        }
    // The rate panels of every tab and the other tabs' rate lists show the lot.
    ScreenRequests &screens = screenRequests();
    // The settings are written before this, since the screens read the lot from there. This list
    // needs no update of its own, as its stepper already shows the value it reported.
    screens.updateScreenLayoutOfType(ScreenKind::RatePanel, ScreenRequests::Tabs::Every);
    screens.updateScreenLayoutOfType(ScreenKind::RateList, ScreenRequests::Tabs::Others);
}

// ---- Drawing ----

void RateListViewCtr::willDisplayCell(TableCustom *table, CustomTextFieldCell *cell, int column, int row,
                                      QColor &background, QColor &text, bool &bordered) const
{
    Q_UNUSED(cell)
    const bool isDragTable = table == m_controls.idTableDragView;
    int index = row;
    // The drag table's single row is row 0, so the index is taken from the dragged row instead.
    // That way it gets the colours of its place in the list, stripe included. With no drag running
    // the cell keeps the look it came with.
    if (isDragTable) {
        if (m_rowDrag.draggedRowIndex() < 0)
            return;
        index = int(m_rowDrag.draggedRowIndex());
    }
    if (index < 0 || index >= m_dataList.size())
        return;
    const Row &current = m_dataList.at(index);
    static const int bidColumn = int(columnIdentifiers().indexOf(kBid));
    static const int askColumn = int(columnIdentifiers().indexOf(kAsk));
    static const int changeColumn = int(columnIdentifiers().indexOf(kChange));
    static const int pairColumn = int(columnIdentifiers().indexOf(kCurrPair));
    const bool isPrice = column == bidColumn || column == askColumn;
    // The hover mark belongs to the bid and ask cells of the list in the key view; the floating
    // row has none.
    const bool hovered = !isDragTable && m_isKeyView && row == table->mouseOverRow() && isPrice &&
                         column == table->mouseOverCol();
    // A pressed price cell shows the selection colours alone. The return skips the stripe, the
    // flash and the border below, which would paint over them.
    if (hovered && table->mouseIsPressing()) {
        const QColor selectText = tableColor(QStringLiteral("Cell.Select.Foreground"));
        if (selectText.isValid())
            text = selectText;
        const QColor selectBack = tableColor(QStringLiteral("Cell.Select.Background"));
        if (selectBack.isValid())
            background = selectBack;
        return;
    }
    // Stripes follow the position in the list: rows 0, 2 and 4 ask for one colour, rows 1, 3 and 5
    // for the other. Without a set colour the cell's own background stays.
    QColor rowBackground = m_colours.rowColour(index % 2 == 0).value_or(background);
    const QColor baseText = m_colours.commonText().isValid() ? m_colours.commonText() : text;
    // The row under a drag takes the selection background to mark where the pair would land. It is
    // also left out of flashing below, so a price change cannot wash the mark away.
    if (!isDragTable && index == m_rowDrag.movedIntoRowIndex()) {
        const QColor select = tableColor(QStringLiteral("Cell.Select.Background"));
        if (select.isValid())
            rowBackground = select;
    }
    // A rise or a fall of a flashing row: its colours over the row's at the
    // frame's alpha.
    const bool flashing = !isDragTable && index != m_rowDrag.movedIntoRowIndex() && current->isFlashing();
    // Applies to a cell that has risen or fallen; once the row stops flashing it falls back to the
    // row colours. The blend starts from rowBackground and baseText, so the fade ends on the row's
    // own stripe.
    const auto flashColours = [&](const QColor &back, const QColor &fore) {
        if (!flashing) {
            background = rowBackground;
            text = baseText;
            return;
        }
        const double alpha = current->animation->getAlphaOfColor();
        background = AlphaAnimation::makeCompositeColorFromColor(back, rowBackground, alpha);
        text = AlphaAnimation::makeCompositeColorFromColor(fore, baseText, alpha);
    };
    if (isPrice || column == changeColumn) {
        background = rowBackground;
        text = baseText;
        // The old list may be shorter than the current one, and then the cell keeps the plain
        // colours set just above.
        const Row old = index < m_oldDataList.size() ? m_oldDataList.at(index) : Row();
        if (old) {
            const auto value = [&](const RateListModel &r) -> const std::optional<double> & {
                return column == bidColumn ? r.bidValue : column == askColumn ? r.askValue : r.changeValue;
            };
            // Numbers are compared and not the shown texts, cell by cell. If the bid goes from
            // 1.10 to 1.12 and the ask stays, the bid gets the rise colours while the ask stays
            // plain, although the row as a whole is flashing. A missing value on either side also
            // leaves the cell plain.
            const std::optional<double> &a = value(*current);
            const std::optional<double> &b = value(*old);
            if (a && b && *a > *b)
                flashColours(m_colours.riseBackground(), m_colours.riseText());
            else if (a && b && *a < *b)
                flashColours(m_colours.fallBackground(), m_colours.fallText());
        }
    } else {
        background = rowBackground;
        if (column == pairColumn)
            text = m_colours.pairText().isValid() ? m_colours.pairText() : baseText;
        else
            text = baseText;
    }
    // Must come after the colours are chosen, because it judges the final text against the final
    // background.
    text = m_colours.readableOn(background, text, baseText); // on every frame of a fading flash
    bordered = hovered && table->mouseHoverTrackingEnabled();
}

void RateListViewCtr::mainViewResize()
{
    // Sizes go from the outside in, as the table takes its size from contentView. The scrollers
    // and the corner button are placed last, from the finished table.
    m_controls.contentView->setGeometry(0, 0, m_controls.rootView->width(), m_controls.rootView->height());
    m_controls.idTableView->setGeometry(0, 0, m_controls.contentView->width(), m_controls.contentView->height());
    updateTableScrollers(m_controls.idTableView);
    layoutTableSettingsButton(m_controls.idTableView);
}

int RateListViewCtr::heightForOneRow() const
{
    return tableHeightForOneRow(m_controls.idTableView);
}

void RateListViewCtr::changeFontSize()
{
    // The application font at the menu font size in both tables; the column
    // widths the user set stay as they are, the columns at their default
    // width take the default of the new size (an entry of width 0).
    for (const auto &entry : m_listColumns.columnBinding()->layout().shown)
        if (entry && entry->columnSelected
            && std::abs(entry->columnSelected->width
                        - m_listColumns.defaultColumnWidth(entry->columnSelected->identifier))
                < 0.5)
            entry->columnSelected->width = 0;
    // A menu font size of zero or less falls back to 12 points.
    const int size = menuFontPointSize();
    const QFont font = UiSettings::appFontWithSize(size > 0 ? size : 12);
    for (TableCustom *table : {m_controls.idTableView, m_controls.idTableDragView}) {
        table->setFont(font);
        table->horizontalHeader()->setFont(font);
    }
    applyThemedHeaderCells(m_controls.idTableView, true);
    applyListRowHeights(m_controls.idTableView);
    // The floating row has to keep the list's row height, or it would no longer match the row it
    // was picked from.
    m_controls.idTableDragView->verticalHeader()->setDefaultSectionSize(tableRowHeight());
    layoutTableSettingsButton(m_controls.idTableView);
    m_controls.idTableView->viewport()->update();
    m_controls.idTableDragView->viewport()->update();
}

void RateListViewCtr::changeDesignSetting()
{
    // Drawing uses the colours kept in m_colours, so they are read again before the repaint; a
    // repaint alone would show the former design.
    m_colours.read();
    m_controls.idTableView->viewport()->update();
}

void RateListViewCtr::resizeEvent(QResizeEvent *event)
{
    NSBaseViewController::resizeEvent(event);
    // Sizes the root view alone; contentView and the table take theirs from it in
    // mainViewResize().
    m_controls.rootView->setGeometry(rect());
}

// ---- Screen hooks ----

void RateListViewCtr::viewBecomeKey()
{
    m_isKeyView = true;
}

void RateListViewCtr::viewResignKey()
{
    m_isKeyView = false;
    // The repaint removes the hover mark, which willDisplayCell() no longer draws once the key
    // flag is off.
    m_controls.idTableView->viewport()->update();
}

void RateListViewCtr::viewWillClose()
{
    // The clock and the rows' animations stop at closing and not just in the destructor, so no
    // further frames are drawn if the object lives on after its window has closed.
    m_flashClock.stopAll();
    for (const Row &row : std::as_const(m_dataList))
        if (row && row->animation)
            row->animation->stop();
}

void RateListViewCtr::viewDidChangedToSDI()
{
    for (const auto &stepper : std::as_const(m_steppers))
        if (stepper)
            QWidget::setTabOrder(stepper, stepper); // no next key view across windows
}

void RateListViewCtr::updateScreenLayout()
{
    if (!isLoaded())
        return;
    // Before set-up the call does nothing; afterwards both the lots and the order method are taken
    // from the order settings again, so the steppers and the menu agree with them.
    getLotFromOrderSetting();
    setStateMenuAndTitle(getOrderMethodFromOrderSetting(), false);
}

QWidget *RateListViewCtr::parentWindowForDialogs() const
{
    // Dialogs are given the top-level window this screen is in at the moment of the call, which
    // can change when the screen moves to a window of its own.
    return window();
}

RateListViewCtr::RowModel *RateListViewCtr::rowModel() const
{
    return m_model;
}
