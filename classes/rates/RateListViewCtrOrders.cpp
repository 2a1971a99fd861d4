// The rate list's order methods, price clicks, context menu and pair chooser.
#include <QAction>
#include <QMenu>
#include <QMouseEvent>

#include "core/LocalizedText.h"
#include "core/settings/OrderSettings.h"
#include "core/settings/RateListSettingInfo.h"
#include "core/settings/RateSetting.h"
#include "mainwindow/api/MDIDelegate.h"
#include "mainwindow/api/ChartRequests.h"
#include "mainwindow/api/ScreenRequests.h"
#include "rates/RateListViewCtr.h"
#include "core/settings/MarketCondition.h"
#include "ui/kit/ModalWindow.h"
#include "ui/widgets/TextStepperViewForOrderSetting.h"
#include "ui/kit/TooltipSetting.h"
#include "mainwindow/api/QuickOrderRequests.h"

namespace {
// An unset text turns into a null QString, so an absent symbol, pair name or price travels on as
// empty text and the callers need no check of their own.
QString textOf(const OptionalText &text)
{
    return text.value_or(QString());
}

// Gives the rate list's own RateSetting and creates it on first need. The callers dereference the
// result at once, so it must not be null.
std::shared_ptr<RateSetting> rateListSetting()
{
    const std::shared_ptr<OrderSettings> settings = OrderSettings::getOrderSettings();
    std::shared_ptr<RateSetting> setting = settings->rateListSetting();
    if (!setting) {
        setting = std::make_shared<RateSetting>();
        // The new object is also handed to the order settings. Otherwise a method written through
        // updateOrderSetting would go into a temporary object and be lost.
        settings->setRateListSetting(setting);
    }
    return setting;
}
} // namespace

// ---- The method ----

qint16 RateListViewCtr::getOrderMethodFromOrderSetting()
{
    return RateOrderMethod::getOrderMethodFromOrderSetting(*rateListSetting());
}

// Replaces the selection saved with the layout by the one the order settings give: a layout saved
// with 3 becomes 9 when the settings now hold the quick-order window. Only the record changes
// here; the menu and the title follow through setStateMenuAndTitle.
void RateListViewCtr::fixLoadLocalSetting()
{
    if (const auto setting = settingRecord<RateListSettingInfo>())
        setting->orderTypeSelection =
            RateOrderMethod::fixLoadLocalSetting(*rateListSetting(), setting->orderTypeSelection);
}

void RateListViewCtr::updateOrderSetting(qint16 code)
{
    RateOrderMethod::updateOrderSetting(*rateListSetting(), code);
}

// Reads the method back from the ticks that setMenuState placed. With no entry ticked the answer
// is NormalOrder, so a price click then opens the order window and sends nothing directly.
qint16 RateListViewCtr::getOrderMethodFromMenu() const
{
    for (auto it = m_dictMIOrder.constBegin(); it != m_dictMIOrder.constEnd(); ++it)
        if (it.value()->isChecked())
            return it.key();
    return RateOrderMethod::NormalOrder;
}

// Ticks the entry of the code and clears the others in one pass, which keeps at most one tick for
// getOrderMethodFromMenu to find. A code without an entry clears them all.
void RateListViewCtr::setMenuState(qint16 code)
{
    for (auto it = m_dictMIOrder.constBegin(); it != m_dictMIOrder.constEnd(); ++it)
        it.value()->setChecked(it.key() == code);
}

void RateListViewCtr::setWindowTitle(qint16 code)
{
    const QString title =
        RateOrderMethod::windowTitle(QStringLiteral("%1 : %2 %3 %4"), QStringLiteral("Rate_Title"), code);
    if (title.isNull())
        return;
    if (MDIDelegate *frame = mdiDelegate())
        frame->setScreenTitle(title);
    // The class has its own setWindowTitle taking a code, which hides the inherited one, so the
    // base class has to be named to set a text.
    QWidget::setWindowTitle(title);
}

// Brings the menu and title in line with the code. With updateSetting the code is stored first and
// the other lists are told afterwards, so a list that reads the method during its update finds the
// new value.
void RateListViewCtr::setStateMenuAndTitle(qint16 code, bool updateSetting)
{
    if (updateSetting) {
        updateOrderSetting(code);
        // Every rate list of every tab follows the method.
        screenRequests().updateScreenLayoutOfType(ScreenKind::RateList, ScreenRequests::Tabs::Every);
    }
    setMenuState(code);
    setWindowTitle(code);
}

void RateListViewCtr::setStateMenuAndTitle()
{
    // Passes false because the code was just read from the settings; true would write it back and
    // ask every rate list to update for a mere refresh.
    setStateMenuAndTitle(getOrderMethodFromOrderSetting(), false);
}

void RateListViewCtr::itemClick(QAction *item)
{
    QList<qint16> codes;
    for (auto it = m_dictMIOrder.constBegin(); it != m_dictMIOrder.constEnd(); ++it)
        if (it.value() == item)
            codes.append(it.key());
    // An action that belongs to no order method, or to more than one code, leaves the method as it
    // was.
    if (codes.size() != 1)
        return;
    const qint16 code = codes.first();
    if (!RateOrderMethod::isOneClick(code)) {
        setStateMenuAndTitle(code, true);
        return;
    }
    // A one-click kind is asked first; until then the old tick stays.
    RateOrderMethod::askOneClickConfirmation(this, code, QStringLiteral("RateListViewCtr_GeneralConfirmScreen_Message"),
                                             this);
}

// Takes the answer to the question itemClick asked. Only Yes stores the code and updates menu and
// title; with another button the previous method stays in force.
void RateListViewCtr::buttonPressed(int buttonTag, qint16 orderMethod)
{
    if (buttonTag == RatePanelConfirmDialog::kYesButtonTag)
        setStateMenuAndTitle(orderMethod, true);
}

// ---- Clicks on prices ----

RateOrderMethod::PriceClick RateListViewCtr::priceClickAt(int row, int column) const
{
    // The caller must have checked the cell: the row is used unchecked, and a column other than
    // bidRate is taken as the ask, which means a buy.
    RateOrderMethod::PriceClick click;
    const Row &r = m_dataList.at(row);
    const bool isBid = columnIdentifiers().value(column) == QStringLiteral("bidRate");
    click.symbolCode = textOf(r->symbolCode);
    click.currencyPair = textOf(r->currpairText);
    click.side = isBid ? RateOrderMethod::Sell : RateOrderMethod::Buy;
    const TextStepperViewForOrderSetting *stepper = stepperAt(row);
    // The value in the row's lot field goes before the lot of the row record, which serves only
    // when the row has no stepper.
    click.lot = stepper ? stepper->value() : QString::number(r->lot);
    click.rate = textOf(isBid ? r->bidRate : r->askRate);
    return click;
}

void RateListViewCtr::openOrderScreen(const QMouseEvent &event)
{
    const QPoint p = event.position().toPoint();
    const int row = m_controls.idTableView->rowAtPoint(p);
    const int column = m_controls.idTableView->columnAtPoint(p);
    // Clicks beside the rows or on a column without prices end here, which also meets what
    // priceClickAt requires.
    if (row < 0 || row >= m_dataList.size() || !m_controls.idTableView->isPriceColumn(column))
        return;
    const RateOrderMethod::PriceClick click = priceClickAt(row, column);
    const qint16 code = getOrderMethodFromMenu();
    if (code == RateOrderMethod::QuickOrder) {
        // quickOrder takes its pair from this field, so the clicked row has to be stored before
        // the call, just as a right click does.
        m_lastModelRightClick = m_dataList.at(row);
        quickOrder();
        return;
    }
    if (code == RateOrderMethod::NormalOrder || code == RateOrderMethod::StreamingOrder) {
        openOrder(RateOrderMethod::newOrderWindowParam(code, click.side, click.currencyPair, click.lot));
        return;
    }
    // The code the order settings hold, which every switch writes.
    RateOrderMethod::oneClickOrder(click, getOrderMethodFromOrderSetting(), this, &m_alertCtrl);
}

void RateListViewCtr::quickOrder()
{
    if (!m_lastModelRightClick)
        return;
    // The row is looked up again by symbol code, since a remembered index could point to another
    // pair once the list has been reordered.
    const int row = rowIndexOf(textOf(m_lastModelRightClick->symbolCode));
    const TextStepperViewForOrderSetting *stepper = stepperAt(row);
    RateOrderMethod::quickOrder(this, textOf(m_lastModelRightClick->currpairText),
                                stepper ? stepper->valueNum() : int(m_lastModelRightClick->lot));
}

void RateListViewCtr::openOrder(const OpenOrderParam &param)
{
    RateOrderMethod::openOrder(param, this);
}

// ---- The context menu ----

QMenu *RateListViewCtr::showContextMenu(const QMouseEvent &event)
{
    const QPoint p = event.position().toPoint();
    const int row = m_controls.idTableView->rowAtPoint(p);
    const int column = m_controls.idTableView->columnAtPoint(p);
    if (row < 0 || row >= m_dataList.size())
        return nullptr;
    // Stored before the column check, so a right click on a column without prices still changes
    // the remembered row although no menu opens.
    m_lastModelRightClick = m_dataList.at(row);
    if (!m_controls.idTableView->isPriceColumn(column))
        return nullptr;
    if (m_contextMenu)
        m_contextMenu->deleteLater();
    auto *menu = new QMenu(QStringLiteral("Contextual Menu"), this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setToolTipsVisible(true);
    const bool tips = TooltipSetting::isShowTooltip();
    // The position in this list ties an action to its title and tooltip in m_contextTitles and
    // m_contextToolTips, and the loop treats the first and last entries specially. A new entry
    // must be added at the same place in all three.
    const QList<std::function<void()>> actions{
        [this] { quickOrder(); },
        [this] { buildNormalOrder(RateOrderMethod::Market); },
        [this] { buildNormalOrder(RateOrderMethod::Limit); },
        [this] { buildNormalOrder(RateOrderMethod::Stop); },
        [this] { buildNormalOrder(RateOrderMethod::Trail); },
        [this] { buildNormalOrder(RateOrderMethod::TimeMarket); },
        [this] { buildNormalOrder(RateOrderMethod::TimeLimit); },
        [this] { buildNormalOrder(RateOrderMethod::TimeStop); },
        [this] { addAlert(); },
    };
    for (int i = 0; i < actions.size(); ++i) {
        if (i == actions.size() - 1)
            menu->addSeparator();
        QAction *item = menu->addAction(m_contextTitles.value(i));
        if (tips)
            item->setToolTip(m_contextToolTips.value(i));
        connect(item, &QAction::triggered, this, actions.at(i));
        // The quick-order and alert windows, where they exist.
        if (i == 0)
            item->setEnabled(quickOrderRequests().canOpenQuickOrder());
        else if (i == actions.size() - 1)
            item->setEnabled(chartRequests().canShowChartAlert());
    }
    m_contextMenu = menu;
    // popup returns at once, so the actions run later from the event loop, and by then the local
    // variables here are gone.
    menu->popup(event.globalPosition().toPoint());
    return menu;
}

// Works on the cell the table reports under the mouse when the item is triggered, not on
// m_lastModelRightClick. Stop chosen on a bid, for example, gives condition 3 and side 2.
void RateListViewCtr::buildNormalOrder(int condition)
{
    const int row = m_controls.idTableView->mouseOverRow();
    const int column = m_controls.idTableView->mouseOverCol();
    if (row < 0 || row >= m_dataList.size() || !m_controls.idTableView->isPriceColumn(column))
        return;
    const RateOrderMethod::PriceClick click = priceClickAt(row, column);
    openOrder(RateOrderMethod::orderParamWithCondition(condition, click.side, click.currencyPair, click.lot));
}

void RateListViewCtr::addAlert()
{
    if (!m_lastModelRightClick)
        return;
    const QString id = columnIdentifiers().value(m_controls.idTableView->mouseOverCol());
    const bool bid = id == QStringLiteral("bidRate");
    // The price type comes from the column under the mouse, the price itself from the remembered
    // row. Outside the two price columns, or with no column at all, no alert window opens.
    if (!bid && id != QStringLiteral("askRate"))
        return;
    const double value = textOf(bid ? m_lastModelRightClick->bidRate : m_lastModelRightClick->askRate).toDouble();
    chartRequests().showChartAlertAsAddNew(textOf(m_lastModelRightClick->currpairText), value, bid, window());
}

// ---- The pair chooser ----

void RateListViewCtr::showCurrencyPairPicker()
{
    SettingShowCurrPair chooser;
    chooser.setTempArry(m_dataDisplay);
    // The delegate is set before the chooser is shown, so an answer given while it is open already
    // has a receiver.
    chooser.setDelegate(this);
    centerWindowOnWindow(&chooser, window());
    showModalWindowAboveParent(&chooser, window());
}

// Takes the pairs in display order. A row drag inside the list ends here too, with the reordered
// list and an empty second argument.
void RateListViewCtr::finishSetVisibleCurrPairs(const PairRecords &visible, const PairRecords &invisible)
{
    Q_UNUSED(invisible)
    m_dataDisplay = visible;
    // Both fields are set before refreshUI so that the refresh works from the new choice; an empty
    // choice sets the flag as well.
    m_hasDataDisplay = true;
    refreshUI();
}
