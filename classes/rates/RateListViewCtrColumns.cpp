// The rate list's column chooser, menu titles and saved setting; the columns
// and the two lot modes themselves are the screen's collaborator
// (RateListColumns).
#include <QAction>
#include <QHeaderView>
#include <QMenu>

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

// Runs the column chooser over the columns of the lot mode in force. The answer comes back through
// the delegate call to the column overload of finishSetVisibleCurrPairs, and must come before this
// returns, because the dialog lives on the stack.
void RateListViewCtr::selectColumnsShow()
{
    DisplayCurrencyPairChangeDlgCtr dialog;
    // Hidden columns go first and shown ones second, the reverse of the order in which
    // finishSetVisibleCurrPairs receives them.
    dialog.setArrayTable(m_listColumns.columnBinding()->layout().hidden, m_listColumns.columnBinding()->layout().shown);
    dialog.checkbox_isEnable = false;
    dialog.setDelegate(this);
    QWidget *parent = window();
    // When the frame has a detached window, the dialog is centred on and kept above that one
    // instead of this widget's own window.
    if (MDIDelegate *frame = mdiDelegate())
        if (QWidget *detached = frame->detachedWindow())
            parent = detached;
    centerWindowOnWindow(&dialog, parent);
    showModalWindowAboveParent(&dialog, parent);
}

// The column chooser's answer; the overload taking PairRecords is the pair chooser's. Starting
// from a copy of the current layout keeps whatever else the layout holds besides the two lists.
void RateListViewCtr::finishSetVisibleCurrPairs(const ColumnSettingList &visible, const ColumnSettingList &invisible,
                                                bool checkBoxAll)
{
    Q_UNUSED(checkBoxAll)
    ColumnBinding *binding = m_listColumns.columnBinding();
    ColumnLayout next = binding->layout();
    next.shown = visible;
    next.hidden = invisible;
    // Must be worked out before setLayout, while the columns in force are still the old ones. A
    // change in the hidden list alone is stored below but rebuilds no rows.
    const bool unchanged = next.shownIdentifiers() == m_listColumns.visibleColumnIdentifiers();
    binding->setLayout(next);
    if (unchanged)
        return;
    updateTableScrollers(m_controls.idTableView);
    changeFontSize();
    refreshUI();
}

// Puts the texts of the language in force on the menus and column headers. The menus and the model
// must exist by now: a code without an item in m_dictMIOrder gives a null pointer, which is used
// unchecked.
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
    // Relies on the one-click codes from OneClickLimit to OneClickLimitTrail being consecutive,
    // each with its own item.
    for (qint16 code = RateOrderMethod::OneClickLimit; code <= RateOrderMethod::OneClickLimitTrail; ++code)
        m_dictMIOrder.value(code)->setText(localizedString(RateOrderMethod::titleKey(code)));
    m_controls.subIemLotMode->setTitle(localizedString(QStringLiteral("Rate_BtnMenu_Lot_Mode")));
    m_controls.mnItemHideLot->setText(localizedString(QStringLiteral("Rate_Btn_MenuI_NoLot")));
    m_controls.mnItemShowLot->setText(localizedString(QStringLiteral("Rate_Btn_MenuI_Lot")));
    m_controls.mnItemSelectColumns->setText(localizedString(QStringLiteral("TSS_Title")));
    m_controls.mnItemCommentChartList->setText(localizedString(QStringLiteral("CMW_COMMENT_ALERT_LIST_MENU")));
    m_model->setTitles(m_listColumns.titles());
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
    // A saved but empty pair list still counts as saved: the list then starts with no pairs and
    // m_hasDataDisplay is set. Only an absent one leaves the pairs alone.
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
    ColumnBinding *binding = m_listColumns.columnBinding();
    binding->setLayout(binding->allColumnsLayout());
    if (!saved) {
        setStateMenuAndTitle();
        // On a first run the binding keeps all columns for the lot mode, and the other mode gets
        // the default without the lot.
        m_listColumns.setOtherModeColumns(
            ColumnLayout::ofLists(m_listColumns.dataColumnsToModeLotIsHidden(true, true)));
        return;
    }
    // An empty visible list counts as not saved, even if hidden columns were stored with it, so a
    // mode falls back to its default columns instead of opening with none.
    const auto savedColumns = [](const std::shared_ptr<OrderListSettingInfo> &table) {
        return table && !table->arrayVisibleColumn.isEmpty()
            ? std::optional<ColumnLayout>(ColumnLayout::ofLists(table->arrayVisibleColumn, table->arrayInvisibleColumn))
            : std::nullopt;
    };
    const ColumnLayout lot =
        savedColumns(setting->tableSetting)
            .value_or(ColumnLayout::ofLists(m_listColumns.dataColumnsToModeLotIsHidden(false, false)));
    const ColumnLayout noLot =
        savedColumns(setting->tableNoLotSetting)
            .value_or(ColumnLayout::ofLists(m_listColumns.dataColumnsToModeLotIsHidden(true, true)));
    // Lot mode is the starting state here, so its columns go to the binding and the others are set
    // aside. Both must be in place before the switch below picks the saved mode.
    binding->setLayout(lot);
    m_listColumns.setOtherModeColumns(noLot);
    // Titles follow the language in force, not the one saved.
    if (setting->lotSelection == 1) {
        lot.retitle(m_listColumns.titles());
        m_listColumns.showLotColumn(nullptr);
    } else {
        noLot.retitle(m_listColumns.titles());
        m_listColumns.hideLotColumn(nullptr);
    }
    setStateMenuAndTitle(setting->orderTypeSelection, true);
    changeFontSize();
    setTitle();
}

// Fills the screen's setting record with the state loadSetting reads back.
void RateListViewCtr::writeSetting()
{
    const std::shared_ptr<RateListSettingInfo> setting = settingRecord<RateListSettingInfo>();
    // Either table may be missing from the record, and the loop below dereferences both.
    if (!setting->tableSetting)
        setting->tableSetting = std::make_shared<OrderListSettingInfo>();
    if (!setting->tableNoLotSetting)
        setting->tableNoLotSetting = std::make_shared<OrderListSettingInfo>();
    // Both modes are written, so the columns of the mode not on screen are kept too.
    for (const bool lotShown : {true, false}) {
        OrderListSettingInfo &table = lotShown ? *setting->tableSetting : *setting->tableNoLotSetting;
        table.arrayVisibleColumn = m_listColumns.columnsOfMode(lotShown).shown;
        table.arrayInvisibleColumn = m_listColumns.columnsOfMode(lotShown).hidden;
    }
    setting->lotSelection = m_listColumns.isLotModeShown() ? 1 : 0;
    setting->orderTypeSelection = getOrderMethodFromMenu();
    QList<platform::ObjectPtr> pairs;
    // Null pairs are skipped, and the record gets copies, so it does not share its pair objects
    // with the live list.
    for (const PairRecordPtr &pair : std::as_const(m_dataDisplay))
        if (pair)
            pairs.append(pair->copyValues());
    setting->dataDisplay = pairs;
}
