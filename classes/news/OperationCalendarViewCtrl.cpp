/*
 * Shows the swap points of one chosen day in a table and remembers the day between openings.
 * awakeFromNib builds the controls and starts the first search; threadStartWebService locks the
 * controls and asks the service on a serial queue, and updateGUI unlocks them and fills
 * m_dataList, from which showRows draws. The searched day and the day in the picker are kept
 * apart: btnSearch records the first in m_lastDateSearch, and writeSetting stores both. Widgets
 * and m_dataList belong to the GUI thread, so the queued work carries only the date text.
 */
#include "news/OperationCalendarViewCtrl.h"

#include <QAction>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include "WebService/NSCustomResult.h"
#include "WebService/WebService.h"
#include "core/LocalizedText.h"
#include "core/PullErrorTable.h"
#include "core/ServerTime.h"
#include "core/Utils.h"
#include "core/settings/DealingHistorySetting.h"
#include "mainwindow/api/MDIDelegate.h"
#include "mainwindow/api/SessionServices.h"
#include "news/MarketListSupport.h"
#include "platform/Assert.h"
#include "platform/MainThread.h"
#include "platform/SerialQueue.h"
#include "ui/kit/ColumnCatalogue.h"
#include "ui/dialogs/AlertDlgCtrl.h"
#include "ui/kit/ListWindowUtils.h"
#include "ui/kit/TooltipSetting.h"
#include "ui/theme/ColorDataBases.h"
#include "ui/theme/WidgetColors.h"
#include "core/Notifications.h"

namespace {

// The form of the stored dates, used both to write and to read them, so changing it makes saved
// dates unreadable. The service gets another form from dateToString: 5 March 2024 is stored as
// 2024/03/05 and requested as 2024.03.05.
const QString kSettingDate = QStringLiteral("yyyy/MM/dd");

} // namespace

// Only the queue and the print item are made here; the table and the date picker come with
// awakeFromNib, so methods that can run earlier check for them.
OperationCalendarViewCtrl::OperationCalendarViewCtrl(QWidget *parent)
    : NSBaseViewController(kScreenType, parent),
      m_queue(std::make_unique<platform::SerialQueue>(QStringLiteral("Corvane.OperationCalendar"),
                                                      platform::SerialQueue::Tasks::SessionWork))
{
    if (QMenu *gear = gearMenu()) {
        QAction *print = gear->addAction(localizedString(QStringLiteral("OCVC_printItem")));
        connect(print, &QAction::triggered, this, &OperationCalendarViewCtrl::clickGearMenuItem1);
    }
}

OperationCalendarViewCtrl::~OperationCalendarViewCtrl()
{
    m_queue->cancelPending();
    m_queue.reset();
}

// Requests still waiting are dropped. One already running finishes, and its reply is ignored if
// the screen has gone by then.
void OperationCalendarViewCtrl::viewWillClose()
{
    m_queue->cancelPending();
}

QString OperationCalendarViewCtrl::dateToString(const QDate &date)
{
    return date.toString(QStringLiteral("yyyy.MM.dd"));
}

// The controls are built before the stored setting is applied and before the observers and the
// first search, since all of those use them.
void OperationCalendarViewCtrl::awakeFromNib()
{
    m_lblDate = new QLabel(localizedString(QStringLiteral("OCVC_date")), this);
    // The caption stands on the screen's frame, in the theme's label colour.
    setTextColour(m_lblDate, ColorDataBases::colorString());
    m_datePicker = new QDateEdit(this);
    m_datePicker->setCalendarPopup(true);
    m_datePicker->setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
    // The latest day comes from the server's date, not the computer's clock. It is the upper limit
    // of the picker and its value until a stored date replaces it.
    const QDate latest = serverToday();
    m_datePicker->setDateRange(QDate(1998, 1, 1), latest);
    m_datePicker->setDate(latest);
    m_btnSearch = new QPushButton(localizedString(QStringLiteral("OCVC_search")), this);
    connect(m_btnSearch, &QPushButton::clicked, this, &OperationCalendarViewCtrl::btnSearch);
    // The columns at the table's widths (the saved ones below).
    static const ColumnCatalogue columns({
        {"currencyPair", "OCVC_currencyPair", 0},
        {"grantedDateNumber", "OCVC_grantedDateNumber", 0},
        {"swapSell", "OCVC_swapSell", 0},
        {"swapBuy", "OCVC_swapBuy", 0},
        {"closePrice", "OCVC_NYCL", 0},
    });
    m_tblData = marketlist::makeTable(columns, this);
    auto *top = new QHBoxLayout;
    top->addWidget(m_lblDate);
    top->addWidget(m_datePicker);
    top->addWidget(m_btnSearch);
    top->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(top);
    layout->addWidget(m_tblData, 1);
    if (MDIDelegate *frame = mdiDelegate())
        frame->setScreenTitle(localizedString(QStringLiteral("OCVC_windowTitle")));

    auto record = settingRecord<DealingHistorySetting>();
    const bool stored = record && hasStoredSetting();
    if (stored)
        marketlist::applyWidths(m_tblData, *record);
    // Cell colours are worked out while the rows are written, so a design change has to write the
    // rows again.
    observe(NOTIFICATION_CHANGE_DESIGN_SETTING, [this] { showRows(); });
    observe(kChangeFontNotification, [this] { applyPlainTableFont(m_tblData); });
    observe(TooltipSetting::kChangeTooltipNotification, [this] { changeTooltip(); });
    changeTooltip();

    // A stored last search is repeated. With only currentDate stored, the picker is set and no
    // request starts; with neither, the latest day is loaded.
    if (stored && (record->lastDateSearch || record->currentDate)) {
        if (record->lastDateSearch) {
            const QDate last = QDate::fromString(*record->lastDateSearch, kSettingDate);
            if (last.isValid())
                m_datePicker->setDate(last);
            // Runs even when the stored text is no valid date; the picker then still holds the
            // latest day, and that is searched.
            btnSearch();
        }
        // Must follow the search, because btnSearch reads its day from the picker. With a last
        // search of 2024/03/05 and a current date of 2024/03/08, the rows of the 5th load while
        // the picker ends on the 8th.
        if (record->currentDate) {
            const QDate shown = QDate::fromString(*record->currentDate, kSettingDate);
            if (shown.isValid())
                m_datePicker->setDate(shown);
        }
    } else {
        // Does not go through btnSearch, so m_lastDateSearch is not set and this automatic load is
        // not stored as a search by the user.
        threadStartWebService(dateToString(latest));
    }
}

void OperationCalendarViewCtrl::btnSearch()
{
    m_lastDateSearch = m_datePicker->date();
    threadStartWebService(dateToString(m_datePicker->date()));
}

// Empties the table at once, so the old day's rows never stand beside a new request, and locks the
// controls until updateGUI releases them.
void OperationCalendarViewCtrl::threadStartWebService(const QString &dateText)
{
    m_searching = true;
    m_tblData->setEnabled(false);
    m_dataList.clear();
    showRows();
    m_datePicker->setEnabled(false);
    m_btnSearch->setEnabled(false);
    m_lblDate->setEnabled(false);
    QPointer<OperationCalendarViewCtrl> self(this);
    m_queue->async([self, dateText] {
        WebService *service = sessionServices().service();
        NSCustomResult envelope;
        QList<SecurListSearchResultDtos> rows;
        if (service) {
            if (auto found = service->searchSwap(
                    dateText, envelope,
                    methodTag(QStringLiteral("OperationCalendarViewCtrl"), QStringLiteral("updateData:"))))
                rows = *found;
        }
        // Posted even without a service or rows, since updateGUI is what unlocks the controls.
        platform::runOnMain(self.data(), [self, envelope, rows] {
            if (self)
                self->updateGUI(envelope.result, envelope.message, rows);
        });
    });
}

// Ends a search on the GUI thread. The controls are released before the result is examined, so a
// failed search can be tried again.
void OperationCalendarViewCtrl::updateGUI(const OptionalText &result, const OptionalText &message,
                                          const QList<SecurListSearchResultDtos> &rows)
{
    CVN_ASSERT(platform::isMainThread(), return );
    m_searching = false;
    m_datePicker->setEnabled(true);
    m_btnSearch->setEnabled(true);
    m_lblDate->setEnabled(true);
    WebService *service = sessionServices().service();
    if (result && *result == u"OK") {
        m_dataList = rows;
        // The service's code is replaced by the symbol's text before the rows are drawn. Without a
        // service the text is null and the cell stays empty.
        for (SecurListSearchResultDtos &row : m_dataList)
            row.symbolCode = service ? service->searchSymbolTextFromCode(textOrEmpty(row.symbolCode)) : std::nullopt;
        showRows();
        // The table stays disabled when the day has no rows, and also after a failure.
        m_tblData->setEnabled(!m_dataList.isEmpty());
        return;
    }
    m_dataList.clear();
    showRows();
    // A missing result and the errors isHandledServerError recognises show no box here; other
    // failures show the service's message.
    if (result && !isHandledServerError(result)) {
        AlertDlgCtrl box(localizedString(QStringLiteral("HSC_warningTitle")), textOrEmpty(message));
        box.showAlertWindow(window());
    }
}

// Rebuilds the table from m_dataList alone, so it can be called at any time, including during a
// search, when the list is empty. The texts and the colours must both follow the column order set
// in awakeFromNib; the two swap columns take their colour from their own value.
void OperationCalendarViewCtrl::showRows()
{
    m_tblData->setRowCount(int(m_dataList.size()));
    const QColor common = marketlist::commonTextColor();
    for (int row = 0; row < m_dataList.size(); ++row) {
        const SecurListSearchResultDtos &r = m_dataList.at(row);
        const QString sell = textOrEmpty(r.swapSell);
        const QString buy = textOrEmpty(r.swapBuy);
        marketlist::setRow(
            m_tblData, row,
            {textOrEmpty(r.symbolCode), textOrEmpty(r.dayCount), sell, buy, textOrEmpty(r.liquidationPrice)},
            {marketlist::pairTextColor(), common, marketlist::signColor(sell), marketlist::signColor(buy), common});
    }
}

void OperationCalendarViewCtrl::changeTooltip()
{
    const bool on = TooltipSetting::isShowTooltip();
    if (m_btnSearch)
        m_btnSearch->setToolTip(on ? localizedString(QStringLiteral("OCVC_seachTip")) : QString());
}

// Does nothing before the table exists. An empty lastDateSearch is stored when btnSearch has not
// run, and tells the next opening that there is no search to repeat.
void OperationCalendarViewCtrl::writeSetting()
{
    auto record = settingRecord<DealingHistorySetting>();
    if (!record || !m_tblData)
        return;
    record->lastDateSearch = m_lastDateSearch ? OptionalText(m_lastDateSearch->toString(kSettingDate)) : OptionalText();
    record->currentDate = m_datePicker->date().toString(kSettingDate);
    marketlist::saveWidths(m_tblData, *record);
}

QStringList OperationCalendarViewCtrl::printCaptionLines() const
{
    // Both values go into one arg call, so a percent sign followed by a digit in the caption is
    // not taken for a place to fill.
    return {localizedString(QStringLiteral("OCVC_windowTitle")),
            QStringLiteral("%1    %2").arg(m_lblDate->text(), m_datePicker->date().toString(kSettingDate))};
}

void OperationCalendarViewCtrl::clickGearMenuItem1()
{
    // The menu item exists from the constructor on, before there is a table to print.
    if (m_tblData)
        marketlist::print(this, m_tblData, printCaptionLines());
}
