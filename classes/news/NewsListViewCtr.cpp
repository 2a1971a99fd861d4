/*
 * Shows the news headlines page by page with the selected article below, reloading by timer or
 * searching a single day. A search takes its conditions from the controls on the GUI thread, asks
 * the service on a worker and returns through processDataOnMainThread(), which refills the page
 * box and then the table. Selecting a row shows the article from a cache or fetches it on a second
 * queue. awakeFromNib() must come before a search, since it creates the widgets and restores the
 * saved state. The two check boxes act as a pair: switching one changes the other, and with them
 * the timer.
 */
#include "news/NewsListViewCtr.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QTextEdit>
#include <QVBoxLayout>
#include "WebService/NSCustomResult.h"
#include "WebService/WebService.h"
#include "WebService/dto/TableResultConditionDto.h"
#include "core/LocalizedText.h"
#include "core/PullErrorTable.h"
#include "core/ServerTime.h"
#include "core/Utils.h"
#include "mainwindow/api/MDIDelegate.h"
#include "mainwindow/api/SessionServices.h"
#include "news/MarketListSupport.h"
#include "news/NewsListDistributionsDlg.h"
#include "news/NewsLocalSetting.h"
#include "news/NewsVendors.h"
#include "news/NewsWorkers.h"
#include "platform/Assert.h"
#include "platform/MainThread.h"
#include "platform/SerialQueue.h"
#include "ui/kit/ColumnCatalogue.h"
#include "ui/dialogs/AlertDlgCtrl.h"
#include "core/Notifications.h"
#include "ui/kit/ListWindowUtils.h"
#include "ui/kit/TooltipSetting.h"
#include "ui/kit/UiSettingsHooks.h"
#include "ui/theme/ColorDataBases.h"
#include "ui/theme/ThemeUtils.h"
#include "ui/theme/WidgetColors.h"
#include "ui/widgets/TableCellDelegate.h"

namespace {

const QString kSettingDate = QStringLiteral("yyyy/MM/dd");

// The locale is fixed so that the digits sent do not follow the user's regional settings.
QString dateToString(const QDate &date)
{
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(date, QStringLiteral("yyyy.MM.dd"));
}

// The headlines in the theme's list colours: the even and odd rows and the
// selected row, the texts in the design colour of list texts (read at each
// drawing, as the design may change).
class HeadlineCells final : public TableCellDelegate
{
public:
    using TableCellDelegate::TableCellDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // The background is filled from the original option, which still knows the selection. The
        // base class gets a copy without the selected state, so it draws the cell as an ordinary
        // one in the design's text colour.
        fillRowBackground(painter, option, index);
        QStyleOptionViewItem cell(option);
        cell.state &= ~QStyle::State_Selected;
        cell.palette.setColor(QPalette::Text, marketlist::commonTextColor());
        TableCellDelegate::paint(painter, cell, index);
    }
};

struct LoadRequest
{
    QString from;
    QString to;
    QStringList vendorIds;
    QString pageIndex;
};

} // namespace

// What a worker brings back to the GUI thread. Without a service, rows stays empty and total,
// result and message have no value, which ends the search without an alert.
struct NewsListViewCtr::LoadResult
{
    QList<HeadLineDtos> rows;
    std::optional<QString> total;
    OptionalText result;
    OptionalText message;
    bool quiet = false;
    int generation = 0;
};

// List loads and article fetches have a queue each, so cancelling the waiting tasks of one leaves
// the other alone. The timer is prepared here but first started by actionCallAutoUpdate().
NewsListViewCtr::NewsListViewCtr(QWidget *parent)
    : NSBaseViewController(kScreenType, parent),
      m_newsQueue(std::make_unique<platform::SerialQueue>(QStringLiteral("Corvane.NewsList"),
                                                          platform::SerialQueue::Tasks::SessionWork)),
      m_newsDetailQueue(std::make_unique<platform::SerialQueue>(QStringLiteral("Corvane.NewsDetail"),
                                                                platform::SerialQueue::Tasks::SessionWork))
{
    m_timerNewsList.setInterval(kRefreshIntervalMs);
    connect(&m_timerNewsList, &QTimer::timeout, this, &NewsListViewCtr::getNewsList);
}

// Waiting tasks are dropped before the queues go. A result posted earlier finds its QPointer null
// and does nothing.
NewsListViewCtr::~NewsListViewCtr()
{
    m_newsQueue->cancelPending();
    m_newsDetailQueue->cancelPending();
    m_newsQueue.reset();
    m_newsDetailQueue.reset();
}

// Joins vendor and news id, for example "A" and "12" into "A_12", so that equal news ids of two
// vendors stay apart in the article cache and in the fetch marks. A missing id counts as empty.
QString NewsListViewCtr::articleKey(const HeadLineDtos &row)
{
    return textOrEmpty(row.vendorId) + u'_' + textOrEmpty(row.newsId);
}

// Creates the controls first, connects them next and calls loadSetting() last, because that call
// may start a search, which uses nearly all of them.
void NewsListViewCtr::awakeFromNib()
{
    m_searching = false;
    m_pageIndex = QStringLiteral("1");
    // The header strip.
    auto *dateLbl = new QLabel(localizedString(QStringLiteral("NW_Label_Date")), this);
    dateLbl->hide();
    m_datePicker = new QDateEdit(this);
    m_datePicker->setCalendarPopup(true);
    m_datePicker->setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
    m_datePicker->setDateRange(QDate(1998, 1, 1), serverToday());
    m_datePicker->setDate(serverToday());
    m_datePicker->setEnabled(false);
    m_deliveryLbl = new QLabel(localizedString(QStringLiteral("NW_GridData_Delivery")), this);
    m_buttonEditDistribution = new QPushButton(this);
    m_searchBtn = new QPushButton(localizedString(QStringLiteral("NW_Button_Search")), this);
    m_currentInfoLbl = new QLabel(localizedString(QStringLiteral("NW_Label_Current_info")), this);
    m_currentDateLbl = new QLabel(this);
    m_popupQuantity = new QComboBox(this);
    m_popupQuantity->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_cbAutoUpdate = new QCheckBox(localizedString(QStringLiteral("NW_CB_Auto_Update")), this);
    m_cbDateSpecific = new QCheckBox(localizedString(QStringLiteral("NW_CB_Date_Specific")), this);
    m_cbAutoUpdate->setChecked(true);
    // Two rows, so that every control keeps its text at the screen's
    // default width: the search conditions, then the time of the list and
    // its pages.
    auto *conditions = new QHBoxLayout;
    conditions->addWidget(m_cbAutoUpdate);
    conditions->addWidget(m_cbDateSpecific);
    conditions->addWidget(m_datePicker);
    conditions->addWidget(m_deliveryLbl);
    conditions->addWidget(m_buttonEditDistribution);
    conditions->addWidget(m_searchBtn);
    conditions->addStretch();
    auto *pages = new QHBoxLayout;
    pages->addStretch();
    pages->addWidget(m_currentInfoLbl);
    pages->addWidget(m_currentDateLbl);
    pages->addWidget(m_popupQuantity);
    auto *strip = new QVBoxLayout;
    strip->setSpacing(2);
    strip->addLayout(conditions);
    strip->addLayout(pages);
    // The labels and the check boxes' captions stand on the screen's frame,
    // in the theme's label colour.
    for (QWidget *onFrame : std::initializer_list<QWidget *>{m_deliveryLbl, m_currentInfoLbl, m_currentDateLbl,
                                                             m_cbAutoUpdate, m_cbDateSpecific})
        setTextColour(onFrame, ColorDataBases::colorString());

    // The delivery column stays hidden; the subject fills the rest.
    static const ColumnCatalogue columns({{"date", "NW_Label_Date", 130},
                                          {"delivery", "NW_GridData_Delivery", 0},
                                          {"subject", "NW_GridData_subject", 0}});
    m_idTableView = new QTableWidget(this);
    // The view does not take ownership of a delegate; the table as its parent deletes it.
    m_idTableView->setItemDelegate(new HeadlineCells(m_idTableView));
    setPlainTableDesignFont(m_idTableView);
    setTableColumns(m_idTableView, columns);
    m_idTableView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_idTableView->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_idTableView->setSelectionMode(QAbstractItemView::SingleSelection);
    m_idTableView->verticalHeader()->hide();
    m_idTableView->horizontalHeader()->setStretchLastSection(true);
    applyPlainTableFont(m_idTableView);
    applyPlainTableBackground(m_idTableView);
    m_idTableView->setColumnHidden(1, true);
    m_newsDetailTxtView = new QTextEdit(this);
    m_newsDetailTxtView->setReadOnly(true);
    m_newsDetailTxtView->setAcceptRichText(false);
    m_newsDetailTxtView->setFont(UiSettings::appFontWithSize(menuFontPointSize()));

    auto *upper = new QWidget(this);
    auto *upperLayout = new QVBoxLayout(upper);
    upperLayout->setContentsMargins(0, 0, 0, 0);
    upperLayout->addLayout(strip);
    upperLayout->addWidget(m_idTableView, 1);
    auto *lower = new QWidget(this);
    auto *lowerLayout = new QVBoxLayout(lower);
    lowerLayout->setContentsMargins(0, 0, 0, 0);
    auto *detailTitle = new QLabel(localizedString(QStringLiteral("NW_Groupbox_NewsDetail")), lower);
    detailTitle->setObjectName(QStringLiteral("newsDetailTitle"));
    setTextColour(detailTitle, ColorDataBases::colorString());
    lowerLayout->addWidget(detailTitle);
    lowerLayout->addWidget(m_newsDetailTxtView, 1);
    m_splitView = new QSplitter(Qt::Vertical, this);
    m_splitView->addWidget(upper);
    m_splitView->addWidget(lower);
    m_splitView->setStretchFactor(0, 2);
    m_splitView->setStretchFactor(1, 1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_splitView);

    connect(m_searchBtn, &QPushButton::clicked, this, &NewsListViewCtr::searchBtnClicked);
    // The activated signal reports a choice by the user and not setCurrentIndex(), so
    // processQuantity() can refill the box after each load without starting another.
    connect(m_popupQuantity, &QComboBox::activated, this, &NewsListViewCtr::quantitySelected);
    connect(m_buttonEditDistribution, &QPushButton::clicked, this, &NewsListViewCtr::distributionChangeState);
    // The clicked signal stays silent on setChecked(), so the two handlers can set both boxes
    // without calling each other in a circle.
    connect(m_cbAutoUpdate, &QCheckBox::clicked, this, &NewsListViewCtr::autoUpdateCheck);
    connect(m_cbDateSpecific, &QCheckBox::clicked, this, &NewsListViewCtr::dateSpecificCheck);
    connect(m_idTableView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &NewsListViewCtr::tableViewSelectionDidChange);
    if (MDIDelegate *frame = mdiDelegate())
        frame->setScreenTitle(localizedString(QStringLiteral("NW_Window_title")));
    observe(TooltipSetting::kChangeTooltipNotification, [this] { changeTooltip(); });
    observe(kChangeFontNotification, [this] { changeFontSize(); });
    changeTooltip();
    loadSetting();
}

// Restores the saved screen. m_setting is assigned before whenLoadWindowsDefault(), which takes
// the vendor choice from it, and that choice must be there before the first search is started.
void NewsListViewCtr::loadSetting()
{
    const auto record = settingRecord<NewsLocalSetting>();
    const bool stored = record && hasStoredSetting();
    m_setting = record;
    whenLoadWindowsDefault();
    if (!stored) {
        // A new screen: latest news, the timer runs.
        actionCallAutoUpdate();
        return;
    }
    if (record->newsListHeight > 0 && record->detailViewHeight > 0)
        m_splitView->setSizes({int(record->newsListHeight), int(record->detailViewHeight)});
    const QLocale c(QLocale::English, QLocale::UnitedStates);
    // Makes the first finished load show the saved time text in place of the current server time;
    // completeSearch() clears the flag.
    if (record->lastDateLblSearch)
        m_isSearchedFromSetting = true;
    if (record->isAutoUpdate) {
        actionCallAutoUpdate();
    } else {
        actionCallDateBySpecific();
        if (record->lastDateSearch) {
            const QDate last = c.toDate(*record->lastDateSearch, kSettingDate);
            if (last.isValid())
                m_datePicker->setDate(last);
            searchBtnClicked();
        }
    }
    // The picker may have been moved after the last search, so it gets its own saved day. This
    // comes after the search has taken its date, and therefore does not change the request.
    if (record->currentDate) {
        const QDate shown = c.toDate(*record->currentDate, kSettingDate);
        if (shown.isValid())
            m_datePicker->setDate(shown);
    }
}

// A saved vendor choice is taken over when it is not empty. The page box is filled as for zero
// hits, which sets m_pageIndex to "1".
void NewsListViewCtr::whenLoadWindowsDefault()
{
    if (m_setting && !m_setting->currentDeliveries.isEmpty() && hasStoredSetting()) {
        m_currentDeliveriesSearch = m_setting->currentDeliveries;
        m_lastDeliveriesSearch = m_setting->lastDeliveriesSearch;
    }
    updateDistributionButton();
    processQuantity(std::nullopt);
    m_currentDateLbl->setText(serverNowText());
}

void NewsListViewCtr::updateDistributionButton()
{
    // The system's size (13 points on the desktop it was drawn for) is the
    // size of the buttons beside it; three vendors' names take 8.5 of 13.
    QFont font = m_searchBtn->font();
    // pointSizeF() is negative for a font sized in pixels; 12 stands in then. With 13 points and
    // three names the result is 8.5, with 12 points about 7.8.
    const double normal = font.pointSizeF() > 0 ? font.pointSizeF() : 12.0;
    font.setPointSizeF(m_currentDeliveriesSearch && m_currentDeliveriesSearch->size() == 3 ? normal * 8.5 / 13.0
                                                                                           : normal);
    m_buttonEditDistribution->setFont(font);
    m_buttonEditDistribution->setText(newsvendors::titleFromDistributions(m_currentDeliveriesSearch));
}

void NewsListViewCtr::setControlsEnabled(bool enabled)
{
    m_searchBtn->setEnabled(enabled);
    m_buttonEditDistribution->setEnabled(enabled);
    m_cbAutoUpdate->setEnabled(enabled);
    m_cbDateSpecific->setEnabled(enabled);
    // The picker also depends on the date box, so that the end of a search does not open it in
    // auto-update mode.
    m_datePicker->setEnabled(enabled && m_cbDateSpecific->isChecked());
}

void NewsListViewCtr::searchBtnClicked()
{
    startSearch();
}

// Serves the search button, the page choice and the switch to auto-update. The table is emptied at
// once, and a call during a running search goes no further than that, since the reply on its way
// fills the table.
void NewsListViewCtr::startSearch()
{
    m_lastDateSearch = m_datePicker->date();
    // m_models goes before the rows: a selection change raised by the removal finds no models and
    // returns at once.
    m_models.clear();
    m_idTableView->setRowCount(0);
    if (m_searching)
        return;
    m_searching = true;
    // A page change keeps the time text, the page box and the article text in place until the
    // reply comes; a new search hides or clears them.
    if (!m_isSearchClickQuantity) {
        m_currentDateLbl->setText(localizedString(QStringLiteral("NW_Label_Searching")));
        m_currentInfoLbl->hide();
        m_popupQuantity->hide();
        m_idTableView->setEnabled(false);
        m_trackInfoId.reset();
        m_idTableView->clearSelection();
        m_newsDetailTxtView->clear();
    }
    setControlsEnabled(false);
    m_newsQueue->cancelPending();
    loadTableView(m_isSearchClickQuantity, false);
}

// Box entries count from 0 and pages from 1: index 2 asks for page "3". The remembered article is
// forgotten, so the new page opens without a selection.
void NewsListViewCtr::quantitySelected(int index)
{
    if (m_popupQuantity->currentIndex() != index)
        m_popupQuantity->setCurrentIndex(index);
    m_pageIndex = QString::number(index + 1);
    m_trackInfoId.reset();
    m_isSearchClickQuantity = true;
    startSearch();
}

// The timer's refresh skips startSearch(): rows and article stay on view until the reply, and
// m_trackInfoId survives, so completeSearch() can select the same headline again.
void NewsListViewCtr::getNewsList()
{
    setControlsEnabled(false);
    loadTableView(true, true);
}

void NewsListViewCtr::loadTableView(bool quiet, bool ownThread)
{
    // Everything the request needs is taken here, on the GUI thread.
    LoadRequest request;
    if (m_cbDateSpecific->isChecked()) {
        const QString day = dateToString(m_datePicker->date());
        // The request covers the whole chosen day, from yyyy.MM.dd.00.00.00 to
        // yyyy.MM.dd.23.59.59.
        request.from = day + QStringLiteral(".00.00.00");
        request.to = day + QStringLiteral(".23.59.59");
    }
    // With no vendor chosen on the screen, the saved choice comes next in line, then all vendors.
    if (!m_currentDeliveriesSearch || m_currentDeliveriesSearch->isEmpty())
        m_currentDeliveriesSearch = (m_setting && !m_setting->currentDeliveries.isEmpty())
            ? m_setting->currentDeliveries
            : newsvendors::getAllDistribution();
    request.vendorIds = newsvendors::getIdsFromNames(*m_currentDeliveriesSearch);
    request.pageIndex = m_pageIndex.isEmpty() ? QStringLiteral("1") : m_pageIndex;
    const int generation = ++m_loadGeneration;
    QPointer<NewsListViewCtr> self(this);
    auto work = [self, request, quiet, generation] {
        LoadResult out;
        out.quiet = quiet;
        out.generation = generation;
        if (WebService *service = sessionServices().service()) {
            TableResultConditionDto paging;
            NSCustomResult envelope;
            const auto rows = service->searchNews(request.from, request.to, request.vendorIds, kPageRowSize,
                                                  request.pageIndex, paging, envelope, std::nullopt);
            out.result = envelope.result;
            out.message = envelope.message;
            if (rows) {
                for (HeadLineDtos row : *rows) {
                    row.announceDate = newsvendors::listDateText(row.announceDate);
                    out.rows.append(row);
                }
                out.total = paging.totalCount;
            }
        }
        // Posted on each path, with or without a service, because completeSearch() is what
        // releases the controls and m_searching.
        platform::runOnMain(self.data(), [self, out] {
            if (self)
                self->processDataOnMainThread(out);
        });
    };
    // The timer's load runs outside m_newsQueue and so neither waits behind a search there nor is
    // dropped by its cancelPending().
    if (ownThread)
        newsworkers::start(QStringLiteral("Corvane.NewsRefresh"), work);
    else
        m_newsQueue->async(work);
}

void NewsListViewCtr::processDataOnMainThread(const LoadResult &result)
{
    CVN_ASSERT(platform::isMainThread(), return );
    m_isSearchClickQuantity = false;
    processQuantity(result.total);
    completeSearch(result);
}

void NewsListViewCtr::processQuantity(const std::optional<QString> &total)
{
    const int n = total ? total->toInt() : 0;
    // The index is read before clear() resets it. If it still exists among the new entries it is
    // kept, otherwise the first is taken: index 4 with 3 entries left falls back to 0, page "1".
    const int previous = m_popupQuantity->currentIndex();
    m_popupQuantity->clear();
    m_popupQuantity->addItems(newsvendors::processQuantity(n, localizedString(QStringLiteral("OHW_Quantity"))));
    const int selected = previous >= 0 && previous < m_popupQuantity->count() ? previous : 0;
    m_popupQuantity->setCurrentIndex(selected);
    m_pageIndex = QString::number(selected + 1);
}

void NewsListViewCtr::changeFontSize()
{
    // The font has to be set first, as the column's size hint is measured with it.
    applyPlainTableFont(m_idTableView);
    fitDateColumn();
    m_newsDetailTxtView->setFont(UiSettings::appFontWithSize(menuFontPointSize()));
}

// Widens the date column and never narrows it: at 130, a hint of 150 gives 150 and a hint of 110
// changes nothing.
void NewsListViewCtr::fitDateColumn()
{
    // QTableView keeps its override protected; the view's is public.
    const int needed = static_cast<const QAbstractItemView *>(m_idTableView)->sizeHintForColumn(0);
    if (needed > m_idTableView->columnWidth(0))
        m_idTableView->setColumnWidth(0, needed);
}

// Puts a reply on screen, a failed one included: without rows the table ends empty and the page
// box is disabled, while the search controls come back either way.
void NewsListViewCtr::completeSearch(const LoadResult &result)
{
    m_models = result.rows;
    m_idTableView->setRowCount(int(m_models.size()));
    for (int row = 0; row < m_models.size(); ++row) {
        // Plain text items: a headline is never read as markup.
        m_idTableView->setItem(row, 0, new QTableWidgetItem(textOrEmpty(m_models.at(row).announceDate)));
        m_idTableView->setItem(row, 1, new QTableWidgetItem(QString()));
        m_idTableView->setItem(row, 2, new QTableWidgetItem(textOrEmpty(m_models.at(row).headLine)));
    }
    fitDateColumn();
    m_newsDetailTxtView->clear();
    setControlsEnabled(true);
    m_currentInfoLbl->show();
    m_popupQuantity->show();
    m_lastDeliveriesSearch = m_currentDeliveriesSearch;
    if (!m_models.isEmpty()) {
        m_popupQuantity->setEnabled(true);
        m_idTableView->setEnabled(true);
        // Selecting a row that is already selected raises no change. Clearing first makes
        // selectRow() run tableViewSelectionDidChange(), which brings back the article text
        // cleared above. The clearing itself leaves m_trackInfoId alone, since that method returns
        // on an empty selection.
        m_idTableView->clearSelection();
        if (m_trackInfoId) {
            for (int row = 0; row < m_models.size(); ++row) {
                if (textOrEmpty(m_models.at(row).newsId) == *m_trackInfoId) {
                    m_idTableView->selectRow(row);
                    m_idTableView->scrollToItem(m_idTableView->item(row, 0));
                    break;
                }
            }
        }
    } else {
        m_popupQuantity->setEnabled(false);
    }
    if (m_isSearchedFromSetting && m_setting && m_setting->lastDateLblSearch) {
        m_currentDateLbl->setText(*m_setting->lastDateLblSearch);
        m_isSearchedFromSetting = false;
    } else {
        m_currentDateLbl->setText(serverNowText());
    }
    m_searching = false;
    ++m_loadsCompleted;
    // The alert comes last, when the list, the controls and m_searching are settled. No result at
    // all, "OK" and errors that isHandledServerError() accepts stay without one.
    if (result.result && *result.result != u"OK" && !isHandledServerError(result.result)) {
        AlertDlgCtrl box(localizedString(QStringLiteral("ERR_PROCCESS_TITLE")), textOrEmpty(result.message));
        box.showAlertWindow(window());
    }
}

// A cached article is shown at once; one marked as being fetched is left to its reply; otherwise a
// new fetch replaces those still waiting, so quick movement through the list does not queue up a
// request per row.
void NewsListViewCtr::tableViewSelectionDidChange()
{
    const QModelIndexList rows = m_idTableView->selectionModel()->selectedRows();
    if (rows.isEmpty() || m_models.isEmpty())
        return;
    const int row = rows.first().row();
    if (row < 0 || row >= m_models.size())
        return;
    const HeadLineDtos record = m_models.at(row);
    m_trackInfoId = textOrEmpty(record.newsId);
    const QString key = articleKey(record);
    if (m_detailArrayDic.contains(key)) {
        m_newsDetailTxtView->setPlainText(m_detailArrayDic.value(key));
        ++m_articlesShown;
        return;
    }
    m_newsDetailTxtView->clear();
    if (m_flagDetailArrayDic.value(key, false))
        return;
    // Fetches still waiting are dropped; their marks go back.
    m_newsDetailQueue->cancelPending();
    for (auto it = m_flagDetailArrayDic.begin(); it != m_flagDetailArrayDic.end(); ++it)
        it.value() = false;
    m_flagDetailArrayDic.insert(key, true);
    QPointer<NewsListViewCtr> self(this);
    m_newsDetailQueue->async([self, record, key] {
        WebService *service = sessionServices().service();
        NSCustomResult envelope;
        std::optional<NewsDetails> article;
        if (service)
            article = service->getNewsDetail(
                textOrEmpty(record.vendorId), textOrEmpty(record.newsId), envelope,
                methodTag(QStringLiteral("NewsListViewCtr"), QStringLiteral("threadGetDetailData:")));
        const QString content = article ? textOrEmpty(article->newsContent) : QString();
        const std::optional<QString> result = envelope.result;
        const bool cached = article && envelope.isOK();
        platform::runOnMain(self.data(), [self, key, result, content, cached] {
            if (!self)
                return;
            // The cache is filled before updateDetailGUI(), which takes its text from there. A
            // failed fetch is not cached, and as its mark is cleared too, selecting the headline
            // later asks again.
            if (cached)
                self->m_detailArrayDic.insert(key, content);
            self->m_flagDetailArrayDic.insert(key, false);
            self->updateDetailGUI(key, result, content);
        });
    });
}

// An "OK" result with a cached text shows that text. Other replies with a result show the no-data
// text unless isHandledServerError() accepts them, and without a result the pane is left as it is.
void NewsListViewCtr::updateDetailGUI(const QString &key, const std::optional<QString> &result, const QString &content)
{
    CVN_ASSERT(platform::isMainThread(), return );
    (void)content;
    if (result && *result == u"OK" && m_detailArrayDic.contains(key)) {
        m_newsDetailTxtView->setPlainText(m_detailArrayDic.value(key));
        ++m_articlesShown;
    } else if (result && !isHandledServerError(result)) {
        m_newsDetailTxtView->setPlainText(localizedString(QStringLiteral("NW_News_NoDetailData")));
        ++m_articlesShown;
    }
}

void NewsListViewCtr::distributionChangeState()
{
    // Made on first use and kept, so that it remembers the last confirmed choice. As a child of
    // this screen it does not outlive the pointer held by its callback.
    if (!m_dialog) {
        m_dialog = new NewsListDistributionsDlg(this);
        m_dialog->setDelegate([this](const QStringList &names) { didSelectedDistributions(names); });
    }
    if (!m_dialogOpened) {
        m_dialogOpened = true;
        m_dialog->valuesToCheckboxsState(m_currentDeliveriesSearch.value_or(newsvendors::getAllDistribution()));
    } else {
        m_dialog->bindLastState();
    }
    m_dialog->exec();
}

void NewsListViewCtr::didSelectedDistributions(const QStringList &names)
{
    // The choice applies to the next load.
    m_currentDeliveriesSearch = names;
    updateDistributionButton();
}

void NewsListViewCtr::autoUpdateCheck(bool checked)
{
    if (checked)
        actionCallAutoUpdate();
    else
        actionCallDateBySpecific();
}

void NewsListViewCtr::dateSpecificCheck(bool checked)
{
    if (checked)
        actionCallDateBySpecific();
    else
        actionCallAutoUpdate();
}

// The date box is cleared before startSearch(), because loadTableView() reads it to decide whether
// the request is tied to a day. The timer starts after that search, which leaves the first refresh
// a full interval away.
void NewsListViewCtr::actionCallAutoUpdate()
{
    m_cbDateSpecific->setChecked(false);
    m_cbAutoUpdate->setChecked(true);
    m_datePicker->setEnabled(false);
    startSearch();
    startTimer();
}

void NewsListViewCtr::actionCallDateBySpecific()
{
    m_cbAutoUpdate->setChecked(false);
    m_cbDateSpecific->setChecked(true);
    m_datePicker->setEnabled(!m_searching);
    stopTimer();
}

// Stops the timer directly: stopTimer() would also cancel the search that actionCallAutoUpdate()
// has just queued.
void NewsListViewCtr::startTimer()
{
    // One timer at most; the search just queued stays queued.
    m_timerNewsList.stop();
    m_timerNewsList.start();
}

void NewsListViewCtr::stopTimer()
{
    m_timerNewsList.stop();
    m_newsQueue->cancelPending();
    m_newsDetailQueue->cancelPending();
}

void NewsListViewCtr::viewWillClose()
{
    stopTimer();
}

void NewsListViewCtr::changeTooltip()
{
    const bool on = TooltipSetting::isShowTooltip();
    m_searchBtn->setToolTip(on ? localizedString(QStringLiteral("NW_Tooltip_searchBtn")) : QString());
}

void NewsListViewCtr::writeSetting()
{
    auto record = settingRecord<NewsLocalSetting>();
    if (!record || !m_splitView)
        return;
    if (!record->orderSettingInfo)
        record->orderSettingInfo = OrderListSettingInfo::initOrderSetttingInfo();
    const QList<int> sizes = m_splitView->sizes();
    if (sizes.size() == 2) {
        record->newsListHeight = sizes.at(0);
        record->detailViewHeight = sizes.at(1);
        const int total = sizes.at(0) + sizes.at(1);
        record->heightSplitView = total;
        // The list's share of the height: 300 and 100 give 0.75. With a total of 0 it is -1
        // instead of a division by zero.
        record->heightRatio = total > 0 ? double(sizes.at(0)) / total : -1;
    }
    const QLocale c(QLocale::English, QLocale::UnitedStates);
    record->isAutoUpdate = m_cbAutoUpdate->isChecked();
    // The day of the last search and the day in the picker are saved apart, since they differ once
    // the picker is moved without searching. Before a first search the picker's day serves for
    // both.
    record->lastDateSearch =
        c.toString(m_lastDateSearch.isValid() ? m_lastDateSearch : m_datePicker->date(), kSettingDate);
    record->currentDate = c.toString(m_datePicker->date(), kSettingDate);
    record->lastDeliveriesSearch = m_lastDeliveriesSearch.value_or(QStringList());
    record->currentDeliveries = m_currentDeliveriesSearch.value_or(QStringList());
    record->lastDateLblSearch = m_currentDateLbl->text();
    record->quantity = m_popupQuantity->currentText();
}
