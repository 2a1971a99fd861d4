// The rate list's columns, its two lot modes and its saved setting.
#include <QAction>
#include <QHeaderView>
#include <QMenu>
#include <cmath>

#include "core/settings/MarketCondition.h"
#include "core/settings/RateListSettingInfo.h"
#include "core/settings/TableColumnData.h"
#include "mainwindow/api/MDIDelegate.h"
#include "rates/RateListViewCtr.h"
#include "core/settings/SettingScreen.h"
#include "rates/RateListTableModel.h"
#include "ui/kit/ListWindowUtils.h"
#include "ui/kit/ModalWindow.h"
#include "core/LocalizedText.h"

namespace {
const QString kLot = QStringLiteral("lot");
const QString kUnit = QStringLiteral("strUnit");

// The widths of the columns the window layout gives the table.
double layoutWidth(const QString &identifier)
{
    static const QHash<QString, double> widths{
        {QStringLiteral("currpairText"), 78},      {QStringLiteral("bidRate"), 78},
        {QStringLiteral("askRate"), 78},           {kUnit, 62},
        {QStringLiteral("openPrice"), 68},         {kLot, 92},
        {QStringLiteral("strRateTimeHigh"), 128},  {QStringLiteral("strRateTimeLow"), 128},
        {QStringLiteral("changeRatio"), 62},       {QStringLiteral("previousClosePrice"), 68},
        {QStringLiteral("strTimeCal"), 68},
    };
    return widths.value(identifier, RateListViewCtr::kFitColumnWidth);
}

std::shared_ptr<TableColumnData> copyOfColumn(const std::shared_ptr<TableColumnData> &column)
{
    if (!column)
        return nullptr;
    // A copy through the archive, as a saved layout would give it back.
    return std::static_pointer_cast<TableColumnData>(column->copy());
}
} // namespace

QStringList RateListViewCtr::visibleColumnIdentifiers() const
{
    QStringList out;
    const QHeaderView *header = m_idTableView->horizontalHeader();
    for (int visual = 0; visual < header->count(); ++visual) {
        const int logical = header->logicalIndex(visual);
        if (!header->isSectionHidden(logical))
            out.append(columnIdentifiers().value(logical));
    }
    return out;
}

bool RateListViewCtr::isLotModeShown() const
{
    return m_mnItemShowLot->isChecked();
}

ColumnSettingList &RateListViewCtr::shownListOfMode()
{
    return isLotModeShown() ? m_arrayShowColumnModeLot : m_arrayShowColumnModeNoLot;
}

ColumnSettingList &RateListViewCtr::hiddenListOfMode()
{
    return isLotModeShown() ? m_arrayHideColumnModeLot : m_arrayHideColumnModeNoLot;
}

ColumnSettingList RateListViewCtr::dataColumnsToModeLotIsHidden(bool lotHidden, bool needColumnCopying) const
{
    // The table's own column objects are those of the shown list in force.
    QHash<QString, std::shared_ptr<TableColumnData>> tableColumns;
    const ColumnSettingList &inForce = isLotModeShown() ? m_arrayShowColumnModeLot : m_arrayShowColumnModeNoLot;
    for (const auto &entry : inForce)
        if (entry && entry->columnSelected)
            tableColumns.insert(entry->columnSelected->identifier, entry->columnSelected);
    ColumnSettingList out;
    const QHeaderView *header = m_idTableView->horizontalHeader();
    for (const QString &id : visibleColumnIdentifiers()) {
        if (lotHidden && (id == kLot || id == kUnit))
            continue;
        std::shared_ptr<TableColumnData> column = tableColumns.value(id);
        if (!column) {
            column = std::make_shared<TableColumnData>(id);
            column->width = header->sectionSize(columnIdentifiers().indexOf(id));
        }
        column->title = m_titleDict.value(id);
        if (needColumnCopying)
            column = copyOfColumn(column);
        out.append(OrderListTableSettingModel::initWithColumnSelected(column, m_titleDict.value(id),
                                                                      !m_disabledColumnSet.contains(id)));
    }
    return out;
}

void RateListViewCtr::applyColumns(const ColumnSettingList &shown)
{
    m_applyingColumns = true;
    QHeaderView *header = m_idTableView->horizontalHeader();
    for (int c = 0; c < header->count(); ++c)
        header->setSectionHidden(c, true);
    int visual = 0;
    for (const auto &entry : shown) {
        if (!entry || !entry->columnSelected)
            continue;
        const int logical = int(columnIdentifiers().indexOf(entry->columnSelected->identifier));
        if (logical < 0)
            continue;
        header->setSectionHidden(logical, false);
        header->moveSection(header->visualIndex(logical), visual++);
        const double width = entry->columnSelected->width > 0 ? entry->columnSelected->width : kFitColumnWidth;
        header->resizeSection(logical, int(std::lround(width)));
    }
    m_applyingColumns = false;
    m_idTableView->setSortingEnabled(false);
}

void RateListViewCtr::noteColumnWidth(int logicalIndex, int newSize)
{
    if (m_applyingColumns)
        return;
    const QString id = columnIdentifiers().value(logicalIndex);
    for (const auto &entry : std::as_const(shownListOfMode()))
        if (entry && entry->columnSelected && entry->columnSelected->identifier == id)
            entry->columnSelected->width = newSize;
    updateTableScrollers(m_idTableView);
}

void RateListViewCtr::showLotColumn(QObject *sender)
{
    QHash<QString, QString> widths;
    const QHeaderView *header = m_idTableView->horizontalHeader();
    for (const QString &id : visibleColumnIdentifiers())
        widths.insert(id, QString::asprintf("%f", double(header->sectionSize(int(columnIdentifiers().indexOf(id))))));
    m_mnItemShowLot->setChecked(true);
    m_mnItemHideLot->setChecked(false);
    applyColumns(m_arrayShowColumnModeLot);
    changeFontSize();
    if (sender)
        fitColumnWidth(widths);
}

void RateListViewCtr::hideLotColumn(QObject *sender)
{
    QHash<QString, QString> widths;
    const QHeaderView *header = m_idTableView->horizontalHeader();
    for (const QString &id : visibleColumnIdentifiers())
        widths.insert(id, QString::asprintf("%f", double(header->sectionSize(int(columnIdentifiers().indexOf(id))))));
    m_mnItemShowLot->setChecked(false);
    m_mnItemHideLot->setChecked(true);
    applyColumns(m_arrayShowColumnModeNoLot);
    changeFontSize();
    if (sender)
        fitColumnWidth(widths);
}

void RateListViewCtr::fitColumnWidth(const QHash<QString, QString> &widths)
{
    QHeaderView *header = m_idTableView->horizontalHeader();
    for (const QString &id : visibleColumnIdentifiers()) {
        const int logical = int(columnIdentifiers().indexOf(id));
        if (widths.contains(id))
            header->resizeSection(logical, int(std::lround(widths.value(id).toDouble())));
        else if (id != kLot && id != kUnit)
            header->resizeSection(logical, int(std::lround(kFitColumnWidth)));
        // (the resize notes the width in the mode's list)
        if (!widths.contains(id) && id != kLot && id != kUnit)
            for (const auto &entry : std::as_const(shownListOfMode()))
                if (entry && entry->columnSelected && entry->columnSelected->identifier == id)
                    entry->columnSelected->width = kFitColumnWidth;
    }
}

void RateListViewCtr::selectColumnsShow()
{
    DisplayCurrencyPairChangeDlgCtr dialog;
    dialog.setArrayTable(hiddenListOfMode(), shownListOfMode());
    dialog.checkbox_isEnable = false;
    dialog.setDelegate(this);
    QWidget *parent = window();
    if (MDIDelegate *frame = mdiDelegate())
        if (QWidget *detached = frame->detachedWindow())
            parent = detached;
    centerWindowOnWindow(&dialog, parent);
    showModalWindowAboveParent(&dialog, parent);
}

void RateListViewCtr::finishSetVisibleCurrPairs(const ColumnSettingList &visible, const ColumnSettingList &invisible,
                                                bool checkBoxAll)
{
    Q_UNUSED(checkBoxAll)
    hiddenListOfMode() = invisible;
    shownListOfMode() = visible;
    QStringList next;
    for (const auto &entry : visible)
        if (entry && entry->columnSelected)
            next.append(entry->columnSelected->identifier);
    if (next == visibleColumnIdentifiers())
        return;
    applyColumns(visible);
    updateTableScrollers(m_idTableView);
    changeFontSize();
    refreshUI();
}

void RateListViewCtr::changeTitleColumnIfLoadNewLanguage(const ColumnSettingList &list) const
{
    for (const auto &entry : list)
        if (entry && entry->columnSelected)
            entry->titleColumn = m_titleDict.value(entry->columnSelected->identifier);
}

void RateListViewCtr::setTitle()
{
    m_itemShowCurrPair->setText(localizedString(QStringLiteral("Rate_BtnMenu_Show_CurrPair")));
    m_subItemShowOrderType->setTitle(localizedString(QStringLiteral("Rate_BtnMenu_OrderType")));
    m_dictMIOrder.value(RateOrderMethod::QuickOrder)->setText(localizedString(QStringLiteral("Rate_QuickOrder")));
    m_dictMIOrder.value(RateOrderMethod::NormalOrder)->setText(localizedString(QStringLiteral("Rate_NormalOrder")));
    m_dictMIOrder.value(RateOrderMethod::StreamingOrder)
        ->setText(localizedString(QStringLiteral("Rate_StreamingOrder")));
    m_dictMIOrder.value(RateOrderMethod::OneClickOrder)
        ->setText(localizedString(QStringLiteral("Rate_OneClick_Order")));
    for (qint16 code = RateOrderMethod::OneClickLimit; code <= RateOrderMethod::OneClickLimitTrail; ++code)
        m_dictMIOrder.value(code)->setText(localizedString(RateOrderMethod::titleKey(code)));
    m_subIemLotMode->setTitle(localizedString(QStringLiteral("Rate_BtnMenu_Lot_Mode")));
    m_mnItemHideLot->setText(localizedString(QStringLiteral("Rate_Btn_MenuI_NoLot")));
    m_mnItemShowLot->setText(localizedString(QStringLiteral("Rate_Btn_MenuI_Lot")));
    m_mnItemSelectColumns->setText(localizedString(QStringLiteral("TSS_Title")));
    m_mnItemCommentChartList->setText(localizedString(QStringLiteral("CMW_COMMENT_ALERT_LIST_MENU")));
    applyHeaderTitles();
}

void RateListViewCtr::loadSetting()
{
    const auto saved = std::dynamic_pointer_cast<RateListSettingInfo>(localSetting());
    if (saved) {
        m_rateListSetting = saved;
        fixLoadLocalSetting();
    }
    whenLoadWindowsDefault();
    setTitle();
    changeFontSize();
    if (!saved) {
        // The window layout's columns, all shown, with the lot column.
        ColumnSettingList layout;
        for (const QString &id : columnIdentifiers()) {
            auto column = std::make_shared<TableColumnData>(id);
            column->width = layoutWidth(id);
            column->title = m_titleDict.value(id);
            layout.append(OrderListTableSettingModel::initWithColumnSelected(column, m_titleDict.value(id),
                                                                            !m_disabledColumnSet.contains(id)));
        }
        m_arrayShowColumnModeLot = layout;
        applyColumns(layout);
        m_arrayHideColumnModeLot.clear();
        m_arrayHideColumnModeNoLot.clear();
        setStateMenuAndTitle();
        m_arrayShowColumnModeNoLot = dataColumnsToModeLotIsHidden(true, true);
        if (!isLotModeShown())
            hideLotColumn(nullptr);
        return;
    }
    if (saved->dataDisplay) {
        m_dataDisplay.clear();
        for (const platform::ObjectPtr &object : *saved->dataDisplay)
            if (auto pair = std::dynamic_pointer_cast<MarketCondition>(object))
                m_dataDisplay.append(pair);
        m_hasDataDisplay = true;
    }
    m_arrayShowColumnModeLot.clear();
    m_arrayHideColumnModeLot.clear();
    m_arrayShowColumnModeNoLot.clear();
    m_arrayHideColumnModeNoLot.clear();
    // The layout's columns first: the defaults of a mode without a saved list.
    ColumnSettingList layout;
    for (const QString &id : columnIdentifiers()) {
        auto column = std::make_shared<TableColumnData>(id);
        column->width = layoutWidth(id);
        layout.append(OrderListTableSettingModel::initWithColumnSelected(column, m_titleDict.value(id),
                                                                        !m_disabledColumnSet.contains(id)));
    }
    m_arrayShowColumnModeLot = layout;
    applyColumns(layout);
    m_mnItemShowLot->setChecked(true);
    m_mnItemHideLot->setChecked(false);
    if (saved->tableSetting && !saved->tableSetting->arrayVisibleColumn.isEmpty()) {
        m_arrayShowColumnModeLot = saved->tableSetting->arrayVisibleColumn;
        m_arrayHideColumnModeLot = saved->tableSetting->arrayInvisibleColumn;
    } else {
        m_arrayShowColumnModeLot = dataColumnsToModeLotIsHidden(false, false);
    }
    if (saved->tableNoLotSetting && !saved->tableNoLotSetting->arrayVisibleColumn.isEmpty()) {
        m_arrayShowColumnModeNoLot = saved->tableNoLotSetting->arrayVisibleColumn;
        m_arrayHideColumnModeNoLot = saved->tableNoLotSetting->arrayInvisibleColumn;
    } else {
        m_arrayShowColumnModeNoLot = dataColumnsToModeLotIsHidden(true, true);
    }
    if (saved->lotSelection == 1) {
        changeTitleColumnIfLoadNewLanguage(m_arrayShowColumnModeLot);
        changeTitleColumnIfLoadNewLanguage(m_arrayHideColumnModeLot);
        showLotColumn(nullptr);
    } else {
        changeTitleColumnIfLoadNewLanguage(m_arrayShowColumnModeNoLot);
        changeTitleColumnIfLoadNewLanguage(m_arrayHideColumnModeNoLot);
        hideLotColumn(nullptr);
    }
    setStateMenuAndTitle(m_rateListSetting->orderTypeSelection, true);
    changeFontSize();
    setTitle();
}

void RateListViewCtr::saveLocalSetting()
{
    NSBaseViewController::saveLocalSetting();
    if (!m_isLoaded)
        return; // never shown: the stored setting stays as it came
    if (!m_rateListSetting)
        m_rateListSetting = RateListSettingInfo::initWithDefault();
    if (!m_rateListSetting->tableSetting)
        m_rateListSetting->tableSetting = std::make_shared<OrderListSettingInfo>();
    if (!m_rateListSetting->tableNoLotSetting)
        m_rateListSetting->tableNoLotSetting = std::make_shared<OrderListSettingInfo>();
    m_rateListSetting->tableSetting->arrayVisibleColumn = m_arrayShowColumnModeLot;
    m_rateListSetting->tableSetting->arrayInvisibleColumn = m_arrayHideColumnModeLot;
    m_rateListSetting->tableNoLotSetting->arrayVisibleColumn = m_arrayShowColumnModeNoLot;
    m_rateListSetting->tableNoLotSetting->arrayInvisibleColumn = m_arrayHideColumnModeNoLot;
    m_rateListSetting->lotSelection = isLotModeShown() ? 1 : 0;
    m_rateListSetting->orderTypeSelection = getOrderMethodFromMenu();
    QList<platform::ObjectPtr> pairs;
    for (const PairRecordPtr &pair : std::as_const(m_dataDisplay))
        if (pair)
            pairs.append(pair->copyValues());
    m_rateListSetting->dataDisplay = pairs;
    setLocalSetting(m_rateListSetting);
}
