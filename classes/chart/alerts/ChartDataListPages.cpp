/*
 * Gives the common table page its records: alerts in one class, comments in the other. Both hold
 * shared pointers to the records, so marks and the alerts' valid flag are written straight into
 * them, while deletion edits a local list and hands it back. The alerts page redraws on the alert
 * notifications, the comments page when its editor reports Done.
 */
#include "chart/alerts/ChartDataListPages.h"

#include <QPushButton>
#include <QTableWidget>
#include "chart/alerts/ChartDataSender.h"
#include "chart/alerts/ChartDataWindows.h"
#include "chart/alerts/RunOnHeap.h"
#include "chartmodel/drawn/ChartImages.h"
#include "chartmodel/drawn/CommentShapeObject.h"
#include "core/LocalizedText.h"
#include "platform/NotificationCenter.h"
#include "ui/kit/ColumnCatalogue.h"
#include "ui/kit/TooltipSetting.h"

namespace {

// The rows must be ascending. Going from the end keeps the remaining numbers true: for rows 1 and
// 3 it removes 3, then 1; removing 1 first would move record 3 to place 2. Numbers outside the
// list are skipped.
template <class List>
void removeRows(List &list, const QList<int> &rows)
{
    for (auto it = rows.crbegin(); it != rows.crend(); ++it)
        if (*it >= 0 && *it < list.size())
            list.removeAt(*it);
}

} // namespace

// ---------------------------------------------------------------------------
// Alerts

AlertListView::AlertListView(int selectedIndex, ChartDataSender *sender, QWidget *parent)
    : ChartDataListPage(selectedIndex, sender, parent)
{
    setObjectName(QStringLiteral("AlertListView"));
    // Read before setUp so that the preselected alert is already valid when its status text is
    // first filled in.
    reloadModels();
    if (selectedIndex >= 0 && selectedIndex < m_models.size())
        ChartAlertData::withLock([&] { m_models[selectedIndex]->isValid = true; });
    // Both buttons must exist before setUp, whose first fill ends in setExtraButtonsEnabled and
    // uses them without a null check.
    m_activeButton = makeButton("activeButton", "ALV_button_valid");
    m_deactiveButton = makeButton("deactiveButton", "ALV_button_invalid");
    setUp({m_activeButton, m_deactiveButton});
    connect(m_activeButton, &QPushButton::clicked, this, [this] { setSelectedArmed(true); });
    connect(m_deactiveButton, &QPushButton::clicked, this, [this] { setSelectedArmed(false); });
    const bool tips = TooltipSetting::isShowTooltip();
    m_activeButton->setToolTip(tips ? localizedString(QStringLiteral("OCDL_ALV_tt_validButton")) : QString());
    m_deactiveButton->setToolTip(tips ? localizedString(QStringLiteral("OCDL_ALV_tt_invalidButton")) : QString());
    auto &center = platform::NotificationCenter::defaultCenter();
    center.addObserver(this, kAlertUpdatedNotification, [this](const platform::Notification &) {
        refreshTable();
        // The editor was opened with a row number that the updated list may no longer match. The
        // QPointer is null once the editor is destroyed.
        if (m_altDlg)
            m_altDlg->close();
    });
    // A fired alert shows as not active at once; an open editor stays.
    center.addObserver(this, kAlertFiredNotification, [this](const platform::Notification &) { refreshTable(); });
}

const ColumnCatalogue &AlertListView::columns() const
{
    // The order here fixes the column numbers used in fillRow; column 0 is the tick column, which
    // the base page fills.
    static const ColumnCatalogue list({
        {"check", "", 28},
        {"status", "ALV_text_status", 0},
        {"code", "ALV_text_currencyPair", 0},
        {"bid", "ALV_text_bid", 0},
        {"alertVal", "ALV_text_rate", 0},
    });
    return list;
}

void AlertListView::fillRow(int row)
{
    const ChartAlertData &alert = *m_models[row];
    const QString code = alert.code.value_or(QString());
    setCell(row, 1,
            localizedString(alert.isValid ? QStringLiteral("ALV_text_active") : QStringLiteral("ALV_text_unActive")));
    setCell(row, 2, code, true);
    setCell(row, 3, alert.bid ? QStringLiteral("BID") : QStringLiteral("ASK"));
    // The decimals depend on the pair: with 3 digits, 110.5 shows as 110.500.
    setCell(row, 4, QString::number(alert.alertVal, 'f', ChartDataWindows::decimalDigitOfText(code)));
}

void AlertListView::setExtraButtonsEnabled(bool enabled)
{
    m_activeButton->setEnabled(enabled);
    m_deactiveButton->setEnabled(enabled);
}

void AlertListView::editRecord(int row)
{
    // The list's window may go during the run, and this page with it.
    QWidget *list = window();
    runOnHeap(new ChartAlertDlgCtrl(nullptr, list), [&](ChartAlertDlgCtrl &editor) {
        // Set before showEditAt, so that the update observer can reach the editor during the run.
        // Nothing of the page is used after that call.
        m_altDlg = &editor;
        editor.setAlertDelegate(this);
        editor.showEditAt(row, m_models[row], list);
    });
}

void AlertListView::actDoneAlertDlg(const std::shared_ptr<ChartAlertData> &)
{
    // The list's notification refreshes the page.
}

void AlertListView::removeRecords(const QList<int> &rows)
{
    ChartAlertData::List list = ChartAlertData::getDataAlert();
    removeRows(list, rows);
    ChartAlertData::setDataAlert(list);
}

// The flags are written into the shared records under the lock; the list is handed back after it
// is released. Nothing here redraws the table; that comes with kAlertUpdatedNotification.
void AlertListView::setSelectedArmed(bool armed)
{
    const QList<int> rows = selectedRows();
    ChartAlertData::withLock([&] {
        for (int row : rows)
            if (row < m_models.size())
                m_models[row]->isValid = armed;
    });
    ChartAlertData::setDataAlert(ChartAlertData::getDataAlert());
}

void AlertListView::displayRecordOnChart(int row)
{
    // Copied to locals first, because closing the window may destroy this page; nothing of it is
    // used after the signal.
    const QString code = m_models[row]->code.value_or(QString());
    ChartDataSender *sender = chartSender();
    emit closeRequested();
    sender->showAlertOnChart(code);
}

// ---------------------------------------------------------------------------
// Comments

CommentListView::CommentListView(int selectedIndex, ChartDataSender *sender, QWidget *parent)
    : ChartDataListPage(selectedIndex, sender, parent)
{
    setObjectName(QStringLiteral("CommentListView"));
    setUp({});
}

const ColumnCatalogue &CommentListView::columns() const
{
    // As with the alerts, the order must match the column numbers in fillRow.
    static const ColumnCatalogue list({
        {"check", "", 28},
        {"date", "CLV_text_date", 0},
        {"code", "ALV_text_currencyPair", 0},
        {"strComment", "CLV_text_comment", 0},
        {"displayMethod", "CLV_text_display", 0},
    });
    return list;
}

void CommentListView::fillRow(int row)
{
    const ChartCommentData &comment = *m_models[row];
    setCell(row, 1, comment.date ? comment.date->toString(QStringLiteral("yyyy/MM/dd HH:mm")) : QString());
    setCell(row, 2, ChartDataWindows::pairTextOfCode(comment.code), true);
    // Line feeds are dropped, not replaced: the lines ab and cd show as abcd.
    setCell(row, 3, comment.strComment.value_or(QString()).remove(QLatin1Char('\n')));
    const int method = comment.displayMethod;
    // setCell must come first, as it creates the item that takes the icon. Method 0 shows a text,
    // a positive one an icon.
    setCell(row, 4, method == 0 ? localizedString(QStringLiteral("REC_displayText")) : QString());
    if (method > 0)
        contentTable()->item(row, 4)->setIcon(
            QIcon(QPixmap::fromImage(ChartImages::imageNamed(CommentShapeObject::iconName(method)))));
}

void CommentListView::editRecord(int row)
{
    // The list's window may go during the run, and this page with it.
    QWidget *list = window();
    runOnHeap(new ChartCommentDlgCtrl(nullptr, list), [&](ChartCommentDlgCtrl &editor) {
        editor.setDelegate(this);
        editor.showEditAt(row, m_models[row], list);
    });
}

// The page observes no comment notification, so this call is what brings an edited comment into
// the table.
void CommentListView::actDoneCommentDlg(const std::shared_ptr<ChartCommentData> &)
{
    refreshTable();
}

void CommentListView::removeRecords(const QList<int> &rows)
{
    ChartCommentData::List list = ChartCommentData::getDataComments();
    removeRows(list, rows);
    ChartCommentData::setDataComments(list);
}

void CommentListView::displayRecordOnChart(int row)
{
    // The local shared pointer keeps the record alive during the chart's action, even if the list
    // changes. The close request comes last.
    const std::shared_ptr<ChartCommentData> comment = m_models[row];
    ChartDataSender *sender = chartSender();
    sender->doChartCommentDisplayAction(comment);
    emit closeRequested();
}
