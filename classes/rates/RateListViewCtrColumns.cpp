// The rate list's columns, its two lot modes and its saved setting. The
// columns of the mode in force are the column binding's (ui/kit/ColumnBinding.h),
// which keeps them as the user drags and sizes them; the other mode's lists
// wait beside it until the mode switches.
#include <QAction>
#include <QHeaderView>
#include <QMenu>
#include <cmath>

#include "WebService/dto/MarketConditionDtos.h"
#include "core/Configuration.h"
#include "core/LocalizedText.h"
#include "core/settings/MarketCondition.h"
#include "core/settings/RateListSettingInfo.h"
#include "mainwindow/api/MDIDelegate.h"
#include "core/settings/SettingScreen.h"
#include "rates/CustomTextFieldCell.h"
#include "rates/RateListTableModel.h"
#include "rates/RateListViewCtr.h"
#include "ui/kit/ColumnBinding.h"
#include "ui/kit/ListWindowUtils.h"
#include "ui/kit/ModalWindow.h"

namespace {
const QString kLot = QStringLiteral("lot");
const QString kUnit = QStringLiteral("strUnit");
const QString kCurrPair = QStringLiteral("currpairText");

// The widths the window layout gives the columns: the least a new column
// gets.
double layoutWidth(const QString &identifier)
{
    const ColumnSpec *column = RateListTableModel::columnCatalogue().find(identifier);
    return column ? column->width : RateListViewCtr::kFitColumnWidth;
}

// The widest text a column shows: prices of three and five decimals have
// seven characters, the change of a five-decimal pair eight (digits share
// one width). The pair column measures the pairs themselves; the lot
// column's stepper has the layout's width.
QString widestText(const QString &identifier)
{
    static const QHash<QString, QString> texts{
        {QStringLiteral("bidRate"), QStringLiteral("000.000")},
        {QStringLiteral("askRate"), QStringLiteral("000.000")},
        {kUnit, QStringLiteral("000000")},
        {QStringLiteral("openPrice"), QStringLiteral("000.000")},
        {QStringLiteral("strRateTimeHigh"), QStringLiteral("000.000  (00:00:00)")},
        {QStringLiteral("strRateTimeLow"), QStringLiteral("000.000  (00:00:00)")},
        {QStringLiteral("changeRatio"), QStringLiteral("-0.00000")},
        {QStringLiteral("previousClosePrice"), QStringLiteral("000.000")},
        {QStringLiteral("strTimeCal"), QStringLiteral("00:00:00")},
    };
    return texts.value(identifier);
}

// Room around a title in its header cell, and around a text in its cell
// (CustomTextFieldCell insets it by 3 points a side).
constexpr int kTitleRoom = 10;
constexpr int kTextRoom = 6 + 4;
} // namespace

// ---- Widths ----

double RateListViewCtr::contentWidth(const QString &identifier) const
{
    const QFontMetrics title(m_controls.idTableView->horizontalHeader()->font());
    const QFontMetrics cell(m_controls.idTableView->font());
    int width = title.horizontalAdvance(m_titleDict.value(identifier)) + kTitleRoom;
    QStringList texts{widestText(identifier)};
    if (identifier == kCurrPair) {
        texts = {QStringLiteral("EUR/USD")};
        for (const auto &pair : Configuration::getConfiguration().rateListCurrencyPair())
            if (pair && pair->symbolText)
                texts.append(*pair->symbolText);
        for (const PairRecordPtr &pair : std::as_const(m_dataDisplay))
            if (pair && pair->symbolText)
                texts.append(*pair->symbolText);
    }
    for (const QString &text : std::as_const(texts))
        if (!text.isEmpty())
            width = std::max(width, cell.horizontalAdvance(text) + kTextRoom);
    return width;
}

double RateListViewCtr::defaultColumnWidth(const QString &identifier) const
{
    return std::max(layoutWidth(identifier), contentWidth(identifier));
}

double RateListViewCtr::fittingWidth(const QString &identifier) const
{
    return std::max(kFitColumnWidth, contentWidth(identifier));
}

// ---- Columns of the two modes ----

QStringList RateListViewCtr::visibleColumnIdentifiers() const
{
    return m_columns->visibleIdentifiers();
}

bool RateListViewCtr::isLotModeShown() const
{
    return m_controls.mnItemShowLot->isChecked();
}

const ColumnLayout &RateListViewCtr::columnsOfMode(bool lotShown) const
{
    return lotShown == isLotModeShown() ? m_columns->layout() : m_otherModeColumns;
}

const ColumnSettingList &RateListViewCtr::arrayShowColumnModeLot() const
{
    return columnsOfMode(true).shown;
}

const ColumnSettingList &RateListViewCtr::arrayHideColumnModeLot() const
{
    return columnsOfMode(true).hidden;
}

const ColumnSettingList &RateListViewCtr::arrayShowColumnModeNoLot() const
{
    return columnsOfMode(false).shown;
}

const ColumnSettingList &RateListViewCtr::arrayHideColumnModeNoLot() const
{
    return columnsOfMode(false).hidden;
}

ColumnSettingList RateListViewCtr::dataColumnsToModeLotIsHidden(bool lotHidden, bool needColumnCopying) const
{
    ColumnSettingList out;
    for (const auto &entry : m_columns->visibleColumns(needColumnCopying)) {
        const QString id = entry->columnSelected->identifier;
        if (!lotHidden || (id != kLot && id != kUnit))
            out.append(entry);
    }
    return out;
}

void RateListViewCtr::switchLotMode(bool lotShown, QObject *sender)
{
    const QHash<QString, int> widths = m_columns->visibleWidths();
    const bool switching = lotShown != isLotModeShown();
    m_controls.mnItemShowLot->setChecked(lotShown);
    m_controls.mnItemHideLot->setChecked(!lotShown);
    if (switching)
        m_columns->setLayout(std::exchange(m_otherModeColumns, m_columns->layout()));
    else
        m_columns->setLayout(m_columns->layout());
    changeFontSize();
    if (sender)
        fitColumnWidth(widths);
}

void RateListViewCtr::showLotColumn(QObject *sender)
{
    switchLotMode(true, sender);
}

void RateListViewCtr::hideLotColumn(QObject *sender)
{
    switchLotMode(false, sender);
}

void RateListViewCtr::fitColumnWidth(const QHash<QString, int> &widths)
{
    // Columns both modes show keep the width the user last gave them; the
    // lot and unit columns keep their mode's; the others fit their texts.
    QHeaderView *header = m_controls.idTableView->horizontalHeader();
    for (const QString &id : visibleColumnIdentifiers()) {
        const int logical = m_columns->logicalIndexOf(id);
        if (widths.contains(id))
            header->resizeSection(logical, widths.value(id));
        else if (id != kLot && id != kUnit)
            header->resizeSection(logical, int(std::lround(fittingWidth(id))));
    }
}

void RateListViewCtr::selectColumnsShow()
{
    DisplayCurrencyPairChangeDlgCtr dialog;
    dialog.setArrayTable(m_columns->layout().hidden, m_columns->layout().shown);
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
    ColumnLayout next = m_columns->layout();
    next.shown = visible;
    next.hidden = invisible;
    const bool unchanged = next.shownIdentifiers() == visibleColumnIdentifiers();
    m_columns->setLayout(next);
    if (unchanged)
        return;
    updateTableScrollers(m_controls.idTableView);
    changeFontSize();
    refreshUI();
}

void RateListViewCtr::setTitle()
{
    m_controls.itemShowCurrPair->setText(localizedString(QStringLiteral("Rate_BtnMenu_Show_CurrPair")));
    m_controls.subItemShowOrderType->setTitle(localizedString(QStringLiteral("Rate_BtnMenu_OrderType")));
    m_dictMIOrder.value(RateOrderMethod::QuickOrder)->setText(localizedString(QStringLiteral("Rate_QuickOrder")));
    m_dictMIOrder.value(RateOrderMethod::NormalOrder)->setText(localizedString(QStringLiteral("Rate_NormalOrder")));
    m_dictMIOrder.value(RateOrderMethod::StreamingOrder)
        ->setText(localizedString(QStringLiteral("Rate_StreamingOrder")));
    m_dictMIOrder.value(RateOrderMethod::OneClickOrder)
        ->setText(localizedString(QStringLiteral("Rate_OneClick_Order")));
    for (qint16 code = RateOrderMethod::OneClickLimit; code <= RateOrderMethod::OneClickLimitTrail; ++code)
        m_dictMIOrder.value(code)->setText(localizedString(RateOrderMethod::titleKey(code)));
    m_controls.subIemLotMode->setTitle(localizedString(QStringLiteral("Rate_BtnMenu_Lot_Mode")));
    m_controls.mnItemHideLot->setText(localizedString(QStringLiteral("Rate_Btn_MenuI_NoLot")));
    m_controls.mnItemShowLot->setText(localizedString(QStringLiteral("Rate_Btn_MenuI_Lot")));
    m_controls.mnItemSelectColumns->setText(localizedString(QStringLiteral("TSS_Title")));
    m_controls.mnItemCommentChartList->setText(localizedString(QStringLiteral("CMW_COMMENT_ALERT_LIST_MENU")));
    applyHeaderTitles();
}

// ---- The saved setting ----

void RateListViewCtr::loadSetting()
{
    const std::shared_ptr<RateListSettingInfo> setting = settingRecord<RateListSettingInfo>();
    const bool saved = hasStoredSetting();
    if (saved)
        fixLoadLocalSetting();
    whenLoadWindowsDefault();
    setTitle();
    changeFontSize();
    if (saved && setting->dataDisplay) {
        m_dataDisplay.clear();
        for (const platform::ObjectPtr &object : *setting->dataDisplay)
            if (auto pair = std::dynamic_pointer_cast<MarketCondition>(object))
                m_dataDisplay.append(pair);
        m_hasDataDisplay = true;
    }
    // The window layout's columns, all shown, with the lot column: the
    // defaults of a mode without a saved list.
    m_controls.mnItemShowLot->setChecked(true);
    m_controls.mnItemHideLot->setChecked(false);
    m_columns->setLayout(m_columns->allColumnsLayout());
    if (!saved) {
        setStateMenuAndTitle();
        m_otherModeColumns = ColumnLayout::ofLists(dataColumnsToModeLotIsHidden(true, true));
        return;
    }
    const auto savedColumns = [](const std::shared_ptr<OrderListSettingInfo> &table) {
        return table && !table->arrayVisibleColumn.isEmpty()
            ? std::optional<ColumnLayout>(ColumnLayout::ofLists(table->arrayVisibleColumn, table->arrayInvisibleColumn))
            : std::nullopt;
    };
    const ColumnLayout lot =
        savedColumns(setting->tableSetting).value_or(ColumnLayout::ofLists(dataColumnsToModeLotIsHidden(false, false)));
    const ColumnLayout noLot = savedColumns(setting->tableNoLotSetting)
                                   .value_or(ColumnLayout::ofLists(dataColumnsToModeLotIsHidden(true, true)));
    m_columns->setLayout(lot);
    m_otherModeColumns = noLot;
    // Titles follow the language in force, not the one saved.
    if (setting->lotSelection == 1) {
        lot.retitle(m_titleDict);
        showLotColumn(nullptr);
    } else {
        noLot.retitle(m_titleDict);
        hideLotColumn(nullptr);
    }
    setStateMenuAndTitle(setting->orderTypeSelection, true);
    changeFontSize();
    setTitle();
}

void RateListViewCtr::writeSetting()
{
    const std::shared_ptr<RateListSettingInfo> setting = settingRecord<RateListSettingInfo>();
    if (!setting->tableSetting)
        setting->tableSetting = std::make_shared<OrderListSettingInfo>();
    if (!setting->tableNoLotSetting)
        setting->tableNoLotSetting = std::make_shared<OrderListSettingInfo>();
    for (const bool lotShown : {true, false}) {
        OrderListSettingInfo &table = lotShown ? *setting->tableSetting : *setting->tableNoLotSetting;
        table.arrayVisibleColumn = columnsOfMode(lotShown).shown;
        table.arrayInvisibleColumn = columnsOfMode(lotShown).hidden;
    }
    setting->lotSelection = isLotModeShown() ? 1 : 0;
    setting->orderTypeSelection = getOrderMethodFromMenu();
    QList<platform::ObjectPtr> pairs;
    for (const PairRecordPtr &pair : std::as_const(m_dataDisplay))
        if (pair)
            pairs.append(pair->copyValues());
    setting->dataDisplay = pairs;
}
