/*
 * Builds the notices window and runs the path from a selected row to the shown notice. reloadData
 * copies both lists into the models and the tables; a selection goes through
 * tableViewSelectionDidChange, which queues the detail request, and showDetail puts the reply on
 * screen. Two pieces of state steer this: m_clearingSelection silences selection changes the code
 * makes itself, and m_generation marks which queued request is the newest. Widgets and models are
 * touched on the GUI thread only, so the queued work carries copies and posts its result back.
 */
#include "news/NotificationCtrl.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTextEdit>
#include <QVBoxLayout>
#include "WebService/NSCustomResult.h"
#include "WebService/WebService.h"
#include "core/LocalizedText.h"
#include "core/PullErrorTable.h"
#include "core/Utils.h"
#include "mainwindow/api/SessionServices.h"
#include "news/SafeHtmlView.h"
#include "platform/Assert.h"
#include "platform/MainThread.h"
#include "platform/NotificationCenter.h"
#include "platform/SerialQueue.h"
#include "ui/kit/ColumnCatalogue.h"
#include "ui/kit/ListWindowUtils.h"
#include "ui/kit/TooltipSetting.h"
#include "ui/kit/UiSettingsHooks.h"
#include "ui/theme/DialogThemeColors.h"

namespace {

// Rows are selected whole and one at a time, which lets tableViewSelectionDidChange take the first
// selected row as the choice.
QTableWidget *makeTable(QWidget *parent)
{
    // The subject fills the rest.
    static const ColumnCatalogue columns({{"date", "NW_Label_Date", 160}, {"subject", "NW_GridData_subject", 0}});
    auto *table = new QTableWidget(parent);
    setTableColumns(table, columns);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->hide();
    table->verticalHeader()->setDefaultSectionSize(22);
    table->horizontalHeader()->setStretchLastSection(true);
    return table;
}

} // namespace

// The tables, the detail views and the close button must exist before the calls at the end,
// because reloadData, changeToolTip and layoutNewsDetailView use them without a null check.
NotificationCtrl::NotificationCtrl(Dependencies dependencies, QWidget *parent)
    : QDialog(parent),
      m_deps(std::move(dependencies)),
      m_queue(std::make_unique<platform::SerialQueue>(QStringLiteral("Corvane.NotificationList_Detail"),
                                                      platform::SerialQueue::Tasks::SessionWork)),
      m_generation(std::make_shared<int>(0))
{
    setObjectName(QStringLiteral("NotificationCtrl"));
    setWindowTitle(localizedString(QStringLiteral("NT_Window_title")));
    resize(620, 560);

    m_memberNotiLabel = new QLabel(localizedString(QStringLiteral("NT_Member_Noti")), this);
    // Without a customerName callback the caption stands alone.
    const QString name = m_deps.customerName ? m_deps.customerName() : QString();
    m_personalNotiLabel = new QLabel(name + localizedString(QStringLiteral("NT_Personal_Noti")), this);
    m_infoTable = makeTable(this);
    m_customerInfoTable = makeTable(this);
    m_newsDetailTxtView = new QTextEdit(this);
    m_newsDetailTxtView->setReadOnly(true);
    m_newsDetailTxtView->setAcceptRichText(false);
    m_newsDetailTxtView->setFont(UiSettings::appFontWithSize(12));
    m_newsDetailWebView = new SafeHtmlView(this);
    QFont contentFont = UiSettings::appFontWithSize(12);
    m_newsDetailWebView->setFont(contentFont);
    m_newsDetailWebView->setContextMenuPolicy(Qt::NoContextMenu);
    m_closeBtn = new QPushButton(localizedString(QStringLiteral("NT_Close_Btn")), this);
    connect(m_closeBtn, &QPushButton::clicked, this, &NotificationCtrl::closeBtnClicked);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_memberNotiLabel);
    // The stretch factors 3, 2 and 4 share out the spare height among the two lists and the
    // content. The headline view has none, since layoutNewsDetailView gives it a fixed height.
    layout->addWidget(m_infoTable, 3);
    layout->addWidget(m_personalNotiLabel);
    layout->addWidget(m_customerInfoTable, 2);
    layout->addWidget(m_newsDetailTxtView);
    layout->addWidget(m_newsDetailWebView, 4);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_closeBtn);
    layout->addLayout(buttons);

    QPalette pal = palette();
    pal.setColor(QPalette::Window, DialogThemeColors::colorTheme());
    pal.setColor(QPalette::WindowText, DialogThemeColors::colorString());
    setPalette(pal);
    setAutoFillBackground(true);

    connect(m_infoTable->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { tableViewSelectionDidChange(false); });
    connect(m_customerInfoTable->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { tableViewSelectionDidChange(true); });

    changeToolTip();
    // The handler goes through runOnMain because it changes a widget; the registration is keyed by
    // this window and is undone in the destructor.
    platform::NotificationCenter::defaultCenter().addObserver(
        this, TooltipSetting::kChangeTooltipNotification,
        [this](const platform::Notification &) { platform::runOnMain(this, [this] { changeToolTip(); }); });
    reloadData();
    layoutNewsDetailView();
}

NotificationCtrl::~NotificationCtrl()
{
    // The observer goes first and waiting requests are dropped before the queue itself. Once
    // m_generation is released, a task that still starts cannot lock its weak pointer and returns.
    platform::NotificationCenter::defaultCenter().removeObserver(this);
    m_queue->cancelPending();
    // A running request finishes on the queue; its reply finds no window.
    m_queue.reset();
}

// Row n shows list entry n. tableViewSelectionDidChange uses the row as an index into the same
// list, so sorting or filtering the table alone would open the wrong notice.
void NotificationCtrl::fillTable(QTableWidget *table, const NoticeList &list)
{
    // Shrinking the table can remove the selected row and so change the selection, which is why
    // reloadData raises its flag around this call.
    table->setRowCount(int(list.size()));
    for (int row = 0; row < list.size(); ++row) {
        // Service texts are shown as plain text.
        table->setItem(row, 0, new QTableWidgetItem(textOrEmpty(list.at(row).displayStartDateTime)));
        table->setItem(row, 1, new QTableWidgetItem(textOrEmpty(list.at(row).headLine)));
    }
}

void NotificationCtrl::reloadData()
{
    // A callback that was not supplied counts as an empty list.
    m_infoModels = m_deps.notificationList ? m_deps.notificationList() : NoticeList();
    m_customInfoModels = m_deps.notificationListCustomer ? m_deps.notificationListCustomer() : NoticeList();
    m_clearingSelection = true;
    fillTable(m_infoTable, m_infoModels);
    fillTable(m_customerInfoTable, m_customInfoModels);
    m_clearingSelection = false;
}

void NotificationCtrl::closeBtnClicked()
{
    close();
}

void NotificationCtrl::changeToolTip()
{
    m_closeBtn->setToolTip(TooltipSetting::isShowTooltip() ? localizedString(QStringLiteral("NW_BUTTON_CLOSE_TOOLTIP"))
                                                           : QString());
}

// Return and Enter close the window when no child widget has used the key; other keys, such as
// Escape, keep the dialog's own handling.
void NotificationCtrl::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        close();
        return;
    }
    QDialog::keyPressEvent(event);
}

void NotificationCtrl::closeEvent(QCloseEvent *event)
{
    QDialog::closeEvent(event);
}

// Both tables report here, with `customer` telling which one. It leaves one selection across the
// two lists and queues one detail request for it.
void NotificationCtrl::tableViewSelectionDidChange(bool customer)
{
    if (m_clearingSelection)
        return;
    QTableWidget *table = customer ? m_customerInfoTable : m_infoTable;
    QTableWidget *other = customer ? m_infoTable : m_customerInfoTable;
    // A selection that was just cleared also arrives here, with no rows, and asks for nothing.
    const QModelIndexList rows = table->selectionModel()->selectedRows();
    if (rows.isEmpty())
        return;
    const int row = rows.first().row();
    const NoticeList &list = customer ? m_customInfoModels : m_infoModels;
    // The other list loses its selection; that starts no request.
    m_clearingSelection = true;
    other->clearSelection();
    m_clearingSelection = false;
    if (row < 0 || row >= list.size())
        return;
    // A copy, because reloadData may replace the list while the request waits or runs.
    const InformationDtos record = list.at(row);
    // Waiting requests are dropped and the number then moves on. If notice 1 is running and 2 is
    // waiting when 3 is chosen, 2 is removed here; had it just left the queue, it would find 3
    // instead of its own 2 and return. Request 1 is already past that check.
    m_queue->cancelPending();
    const int generation = ++*m_generation;
    std::weak_ptr<int> current = m_generation;
    QPointer<NotificationCtrl> self(this);
    m_queue->async([self, record, customer, generation, current] {
        // Dropped while it waited behind the running one.
        const auto alive = current.lock();
        if (!alive || *alive != generation)
            return;
        WebService *service = sessionServices().service();
        if (!service)
            return;
        NSCustomResult envelope;
        const auto detail = service->getInformationDetail(
            textOrEmpty(record.informationId), envelope, customer,
            methodTag(QStringLiteral("NotificationCtrl"), QStringLiteral("tableViewSelectionDidChange:")));
        // No result, or an error isHandledServerError recognises, leaves the detail area as it
        // was. Other failures go on to showDetail with ok false.
        if (!envelope.result || (!envelope.isOK() && isHandledServerError(envelope.result)))
            return;
        const bool ok = envelope.isOK();
        const QString content = detail ? textOrEmpty(detail->informationContent) : QString();
        platform::runOnMain(self.data(), [self, record, ok, content] {
            if (self)
                self->showDetail(record, ok, content);
        });
    });
}

// Shows the headline even for a failed request, with the content emptied so that the previous
// notice's text does not stand under the new headline.
void NotificationCtrl::showDetail(const InformationDtos &record, bool ok, const QString &content)
{
    CVN_ASSERT(platform::isMainThread(), return );
    m_newsDetailTxtView->setPlainText(textOrEmpty(record.headLine));
    if (ok)
        m_newsDetailTxtView->moveCursor(QTextCursor::Start);
    // Measured after the text is set, since the height follows from the headline now in the view.
    layoutNewsDetailView();
    m_newsDetailWebView->showHtml(ok ? content : QString());
    ++m_detailRepliesShown;
}

int NotificationCtrl::headlineHeightForWidth(int width)
{
    // The division drops the remainder: 397 gives 16, 398 gives 14 + 16 = 30, and 800 gives 2 * 14
    // + 16 = 44.
    return width < 398 ? 16 : (width / 398) * 14 + 16;
}

// The text is measured as if on one line. A width of 800 with a frame of 1 gives 44 + 2 + 12 = 58.
void NotificationCtrl::layoutNewsDetailView()
{
    const QFontMetrics metrics(m_newsDetailTxtView->font());
    const int width = metrics.horizontalAdvance(m_newsDetailTxtView->toPlainText());
    // Room for the text's lines and the frame.
    m_newsDetailTxtView->setFixedHeight(headlineHeightForWidth(width) + 2 * m_newsDetailTxtView->frameWidth() + 12);
}
