/*
 * Builds the controls of a history list, turns its condition into texts, runs the searches, and
 * shows, exports or prints the rows that come back. Update, page, sort and condition actions meet
 * in threadStartWebService, which locks the controls and passes the closure from makeSearch to
 * startSearch. The result returns through platform::runOnMain to updateGUI, which fills the table
 * before it calls showResult and handleResultCode. A generation number, a stop source and the
 * closed flag decide whether a late result is still wanted. awakeFromNib has to run before any
 * search, because it settles the condition model that the text methods dereference.
 */
#include "history/HistoryListScreen.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMutex>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOptionComboBox>
#include <QVBoxLayout>

#include "core/LocalizedText.h"
#include "core/NumberText.h"
#include "core/PullErrorTable.h"
#include "core/ServerTime.h"
#include "core/Utils.h"
#include "history/HistoryPeriod.h"
#include "history/HistorySearchRunner.h"
#include "mainwindow/api/MDIDelegate.h"
#include "mainwindow/api/SessionServices.h"
#include "mainwindow/api/ShellRequests.h"
#include "platform/Assert.h"
#include "platform/MainThread.h"
#include "ui/design/DesignSettingData.h"
#include "ui/dialogs/AlertDlgCtrl.h"
#include "ui/kit/ColumnBinding.h"
#include "ui/kit/CsvExportPanel.h"
#include "ui/kit/CsvWriter.h"
#include "ui/kit/ListPrinter.h"
#include "ui/kit/ListWindowUtils.h"
#include "ui/kit/ModalWindow.h"
#include "ui/kit/TooltipSetting.h"
#include "ui/kit/UiSettingsHooks.h"
#include "ui/theme/ApplicationFont.h"
#include "ui/theme/ColorDataBases.h"
#include "ui/theme/ThemeUtils.h"
#include "ui/theme/WidgetColors.h"
#include "core/Notifications.h"

namespace {

QString text(const QString &key)
{
    return localizedString(key);
}

// Guards g_csvPanel, which is set and read in different methods.
QMutex g_panelMutex;
// While this is empty, btn_CSVOutput uses platformCsvPanel.
HistoryListScreen::CsvSavePanel g_csvPanel;

std::optional<HistoryListScreen::CsvTarget> platformCsvPanel(QWidget *parent)
{
    // No target from the panel is passed on as nullopt, and btn_CSVOutput then writes nothing.
    const std::optional<csvexport::SaveTarget> target = csvexport::runSavePanel(parent, QString());
    if (!target)
        return std::nullopt;
    return HistoryListScreen::CsvTarget{target->path, target->encoding};
}

} // namespace

// ---------------------------------------------------------------------------
// Pure parts

QStringList HistoryListScreen::pageItems(qint64 total, const QString &unit)
{
    const QString to = localizedString(QStringLiteral("HSC_rangeSeparator"));
    // An empty result still yields one item, so the page popup is never without a current entry.
    if (total <= 0)
        return {QStringLiteral("0") + unit};
    const auto range = [&](qint64 from, qint64 last) {
        return QString::number(from) + to + QString::number(last) + unit;
    };
    if (total <= kPageRowSize)
        return {range(1, total)};
    QStringList items;
    // With pages of 100, a total of 250 has two full pages, 1 to 100 and 101 to 200, and the
    // remainder below adds 201 to 250. A total of 200 leaves no remainder and so gets no empty
    // third page.
    const qint64 full = total / kPageRowSize;
    for (qint64 k = 1; k <= full; ++k)
        items.append(range(kPageRowSize * k - (kPageRowSize - 1), kPageRowSize * k));
    if (total % kPageRowSize != 0)
        items.append(range(kPageRowSize * full + 1, total));
    return items;
}

QString HistoryListScreen::sortOrderOf(qint32 state)
{
    if (state == ColumnLayout::Ascending)
        return QStringLiteral("ASC");
    if (state == ColumnLayout::Descending)
        return QStringLiteral("DESC");
    // Any other state gives an empty order, which currentSortName reads as "not sorted".
    return QString();
}

void HistoryListScreen::setCsvSavePanelForTesting(CsvSavePanel panel)
{
    // Passing an empty function brings the platform's panel back.
    QMutexLocker l(&g_panelMutex);
    g_csvPanel = std::move(panel);
}

// ---------------------------------------------------------------------------
// Making the screen

HistoryListScreen::HistoryListScreen(int screenType, HistoryColumns columns, Texts texts, Features features,
                                     QWidget *parent)
    : NSBaseViewController(screenType, parent),
      m_columns(std::move(columns)),
      m_texts(std::move(texts)),
      m_features(features)
{
    // The controls must exist before anything else touches m_controls. The virtual setting hooks
    // wait for awakeFromNib, because a virtual call from this constructor would not reach the
    // subclass.
    buildViews();
    if (QMenu *gear = gearMenu()) {
        // QMenu does not show the tooltips of its actions unless told to; changeTooltip sets the
        // one for this item.
        gear->setToolTipsVisible(true);
        m_controls.gearMenuItem1 = gear->addAction(text(m_texts.printItem));
        ApplicationFont::setTitleWithAppFont(m_controls.gearMenuItem1, text(m_texts.printItem));
        connect(m_controls.gearMenuItem1, &QAction::triggered, this, [this] { clickGearMenuItem1(); });
    }
}

// A result already on its way to the GUI thread finds the QPointer from startSearch null and is
// dropped there.
HistoryListScreen::~HistoryListScreen()
{
    // A search still running hands its result to nobody.
    m_stop.request_stop();
}

void HistoryListScreen::buildViews()
{
    // From top to bottom the layout holds the condition and tool rows, the table and, if
    // setBottomView is called, a view below it.
    m_controls.rootLayout = new QVBoxLayout(this);
    m_controls.rootLayout->setContentsMargins(4, 4, 4, 4);
    m_controls.rootLayout->setSpacing(4);

    m_controls.topView = new QWidget(this);
    auto *top = new QVBoxLayout(m_controls.topView);
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(4);
    auto *conditionRow = new QHBoxLayout;
    m_controls.lblDuration = new QLabel(m_controls.topView);
    m_controls.lblDuration->setObjectName(QStringLiteral("lblDuration"));
    m_controls.btnChangingCondition = new QPushButton(m_controls.topView);
    m_controls.btnChangingCondition->setObjectName(QStringLiteral("btnChangingCondition"));
    conditionRow->addWidget(m_controls.lblDuration);
    conditionRow->addStretch(1);
    conditionRow->addWidget(m_controls.btnChangingCondition);
    top->addLayout(conditionRow);

    // Status labels stand on the left and controls on the right of the stretch.
    // setControlsSearching and handleBusy swap the labels by hiding and showing them, so they
    // share this one row.
    m_controls.toolRow = new QHBoxLayout;
    m_controls.lblDateTimeNow = new QLabel(m_controls.topView);
    m_controls.lblDateTimeNow->setObjectName(QStringLiteral("lblDateTimeNow"));
    m_controls.lblCurrentInformation = new QLabel(m_controls.topView);
    m_controls.lblCurrentInformation->setObjectName(QStringLiteral("lblCurrentInformation"));
    m_controls.lblBeingSearch = new QLabel(m_controls.topView);
    m_controls.lblBeingSearch->setObjectName(QStringLiteral("lblBeingSearch"));
    m_controls.lblRequestHistoryError = new QLabel(m_controls.topView);
    m_controls.lblRequestHistoryError->setObjectName(QStringLiteral("lblRequestHistoryError"));
    m_controls.popupQuantity = new QComboBox(m_controls.topView);
    m_controls.popupQuantity->setObjectName(QStringLiteral("popupQuantity"));
    m_controls.popupQuantity->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_controls.btnUpdate = new QPushButton(m_controls.topView);
    m_controls.btnUpdate->setObjectName(QStringLiteral("btnUpdate"));
    m_controls.btnCSV = new QPushButton(m_controls.topView);
    m_controls.btnCSV->setObjectName(QStringLiteral("btnCSV"));
    m_controls.toolRow->addWidget(m_controls.lblDateTimeNow);
    m_controls.toolRow->addWidget(m_controls.lblCurrentInformation);
    m_controls.toolRow->addWidget(m_controls.lblBeingSearch);
    m_controls.toolRow->addWidget(m_controls.lblRequestHistoryError);
    m_controls.toolRow->addStretch(1);
    m_controls.toolRow->addWidget(m_controls.popupQuantity);
    m_controls.toolRow->addWidget(m_controls.btnUpdate);
    m_controls.toolRow->addWidget(m_controls.btnCSV);
    top->addLayout(m_controls.toolRow);
    m_controls.rootLayout->addWidget(m_controls.topView);

    m_controls.table = new HistoryTableView(m_columns, this);
    m_controls.table->setObjectName(QStringLiteral("contentTable"));
    // The stretch of 1 gives spare height to the table instead of the rows above it.
    m_controls.rootLayout->addWidget(m_controls.table, 1);

    m_controls.lblBeingSearch->hide();
    m_controls.lblRequestHistoryError->hide();
    // Screens without a condition keep these controls hidden for good. setControlsSearching checks
    // the same flag, as it would otherwise show them again after the first search.
    if (!m_features.condition) {
        for (QWidget *w : std::initializer_list<QWidget *>{
                 m_controls.lblDuration, m_controls.btnChangingCondition, m_controls.lblDateTimeNow,
                 m_controls.lblCurrentInformation, m_controls.popupQuantity, m_controls.btnUpdate, m_controls.btnCSV})
            w->hide();
    }

    m_controls.table->binding()->setSortable(m_features.sortable);
    // The service does the sorting, so a changed sort needs a new search rather than a reordering
    // of the rows at hand, which are just one page.
    connect(m_controls.table->binding(), &ColumnBinding::sortChanged, this, [this] { threadStartWebService(); });
    connect(m_controls.table->binding(), &ColumnBinding::columnsChanged, this,
            [this] { updateTableScrollers(m_controls.table); });
    connect(m_controls.table->settingsButton(), &QPushButton::clicked, this, [this] { btnTableSettingsAction(); });
    connect(m_controls.btnChangingCondition, &QPushButton::clicked, this, [this] { btnChangingConditionAction(); });
    connect(m_controls.btnUpdate, &QPushButton::clicked, this, [this] { btnUpdateAction(); });
    connect(m_controls.btnCSV, &QPushButton::clicked, this, [this] { btn_CSVOutput(); });
    // QComboBox::activated is emitted for a user's choice and not for setCurrentIndex. This lets
    // processQuantity and takeNewCondition move the index without starting another search.
    connect(m_controls.popupQuantity, &QComboBox::activated, this, [this](int index) { popupQuantityAction(index); });
}

void HistoryListScreen::setBottomView(QWidget *view)
{
    // The old view is deleted, so the new one must be a different widget. Null just removes the
    // present view.
    delete m_controls.bottomView;
    m_controls.bottomView = view;
    if (view)
        m_controls.rootLayout->addWidget(view);
}

void HistoryListScreen::setHistorySearchModel(const std::shared_ptr<HistorySearchModel> &model)
{
    // Call this before awakeFromNib, so that the first search uses the given condition. Null
    // counts as no condition from the opener.
    m_historySearchModel = model;
    m_modelFromOpener = model != nullptr;
}

void HistoryListScreen::awakeFromNib()
{
    // Comes first because a setting may bring its own condition; the empty model below is made
    // only if there is still none.
    loadSetting();
    if (!m_historySearchModel)
        m_historySearchModel = std::make_shared<HistorySearchModel>();
    // Records the mode the screen opens in. viewDidChangedToMDI and viewDidChangedToSDI compare
    // against it to tell a real change from a repeated call.
    m_isInSdiMode = mdiDelegate() && mdiDelegate()->detachedWindow();
    m_isInMdiMode = !m_isInSdiMode;

    m_controls.btnChangingCondition->setText(text(m_texts.conditionButton));
    m_controls.btnUpdate->setText(text(m_texts.updateButton));
    m_controls.btnCSV->setText(text(m_texts.csvButton));
    m_controls.lblBeingSearch->setText(text(m_texts.searching));
    m_controls.lblCurrentInformation->setText(text(m_texts.currentInfo));
    m_controls.lblRequestHistoryError->setText(text(QStringLiteral("HSC_requestHistoryError")));
    // The notifications observed below report later changes only, so design, fonts and tooltips
    // are also applied once directly.
    changeDesignSetting();
    changeFontSize();

    observe(kChangeFontNotification, [this] { changeFontSize(); });
    observe(NOTIFICATION_CHANGE_DESIGN_SETTING, [this] { changeDesignSetting(); });
    observe(TooltipSetting::kChangeTooltipNotification, [this] { changeTooltip(); });
    changeTooltip();

    // Screens without a condition start no search here and have to begin their own load.
    if (m_features.condition) {
        convertDateTime();
        threadStartWebService();
    }
}

// ---------------------------------------------------------------------------
// The condition's texts

QList<HistoryListScreen::ConditionField> HistoryListScreen::conditionFields(HistorySearchModel &) const
{
    return {};
}

void HistoryListScreen::showConditionDialog(HistorySearchConditionInputDlgCtrl &dialog, QWidget *parent)
{
    (void)dialog;
    (void)parent;
}

void HistoryListScreen::convertDateTime()
{
    // Dereferenced without a check, so a model must be set before any call.
    HistorySearchModel &model = *m_historySearchModel;
    // The texts for "0", "1" and "2" are replaced in the language in force; with any other code
    // the model keeps its own text.
    const QString code = textOrEmpty(model.durationEnum);
    if (code == u"0")
        model.duration = text(QStringLiteral("HSC_duration1"));
    else if (code == u"1")
        model.duration = text(QStringLiteral("HSC_duration2"));
    else if (code == u"2")
        model.duration = text(QStringLiteral("HSC_duration3"));
    m_periodText = textOrEmpty(model.duration);
    // Kept in m_fields, from which the title, the condition line and the CSV block are built, so
    // the three agree until the next call.
    m_fields = conditionFields(model);
    m_fromDateString = dateTextWithFormat(model.fromDate, QStringLiteral("yy/MM/dd"));
    m_toDateString = dateTextWithFormat(model.toDate, QStringLiteral("yy/MM/dd"));
    m_fromTimeString = dateTextWithFormat(model.fromTime, QStringLiteral("HH:mm:ss"));
    m_toTimeString = dateTextWithFormat(model.toTime, QStringLiteral("HH:mm:ss"));

    QStringList titleParts{m_periodText};
    for (const ConditionField &f : std::as_const(m_fields))
        titleParts.append(f.text);
    m_titleStr = text(m_texts.screenName) + text(QStringLiteral("HSC_titleSeparator")) + QLatin1Char(' ')
        + titleParts.join(QLatin1Char(' '));

    // "Caption:text" pairs; in English with a blank after the colon.
    const QString separator = text(QStringLiteral("HSC_captionSeparator"));
    QString line = text(m_texts.periodCaption) + separator + m_periodText;
    // Only "0" stands for a period with explicit limits, so only then are both ends added, each in
    // the form 24/05/01 09:00:00.
    if (code == u"0")
        line += QLatin1Char(' ') + m_fromDateString + QLatin1Char(' ') + m_fromTimeString
            + text(QStringLiteral("HSC_rangeSeparator")) + m_toDateString + QLatin1Char(' ') + m_toTimeString;
    for (const ConditionField &f : std::as_const(m_fields))
        line += QLatin1Char(' ') + text(f.caption) + separator + f.text;
    m_conditionLine = line;
    m_controls.lblDuration->setText(line);
    m_controls.lblDateTimeNow->setText(serverNowText());
    // There may be no delegate; the title then stays in m_titleStr, where printing reads it.
    if (mdiDelegate())
        mdiDelegate()->setScreenTitle(m_titleStr);
}

void HistoryListScreen::startPeriodAndTexts()
{
    // The order matters: convertDateTime formats the dates and times of the same model, so the
    // period must be brought up to the present first.
    historyperiod::updateDateTimeCondition(*m_historySearchModel, historyperiod::localNow());
    convertDateTime();
}

// ---------------------------------------------------------------------------
// Searching

QString HistoryListScreen::sortNameOf(const QString &identifier) const
{
    const HistoryColumn *c = m_controls.table->column(identifier);
    // Falls back to the column's identifier if the column is unknown or has no sort name of its
    // own.
    return c && !c->sortName.isEmpty() ? c->sortName : identifier;
}

QString HistoryListScreen::currentSortName() const
{
    const ColumnLayout &layout = m_controls.table->binding()->layout();
    // A sort is sent only for a sortable list, a shown column and a definite direction. Hiding the
    // sorted column therefore drops the sort from the next request.
    if (!m_features.sortable || layout.sortColumn.isEmpty() || !layout.isShown(layout.sortColumn)
        || sortOrderOf(layout.sortState).isEmpty())
        return QString();
    return sortNameOf(layout.sortColumn);
}

QString HistoryListScreen::currentSortOrder() const
{
    // Tied to the name, so that a direction is not sent without a column.
    return currentSortName().isEmpty() ? QString() : sortOrderOf(m_controls.table->binding()->layout().sortState);
}

void HistoryListScreen::setControlsSearching(bool searching)
{
    m_searching = searching;
    if (m_features.condition) {
        m_controls.lblBeingSearch->setVisible(searching);
        m_controls.lblDateTimeNow->setVisible(!searching);
        m_controls.lblCurrentInformation->setVisible(!searching);
        m_controls.popupQuantity->setVisible(!searching);
        m_controls.btnUpdate->setVisible(!searching);
        m_controls.btnCSV->setVisible(!searching);
        m_controls.btnChangingCondition->setEnabled(!searching);
        // The busy message goes away only when a new search starts. updateGUI calls this with
        // false before handleResultCode, so a message shown by handleBusy stays in place.
        if (searching)
            m_controls.lblRequestHistoryError->hide();
    }
    m_controls.table->setEnabled(!searching);
    // The selection was made in the former rows and means nothing for the new ones.
    if (!searching)
        m_controls.table->clearSelection();
}

void HistoryListScreen::threadStartWebService()
{
    // Also keeps a closed screen from locking its controls for a search that startSearch would
    // refuse.
    if (m_closed || !m_historySearchModel)
        return;
    // Runs before the copy below, so the request carries the period just shown in the condition
    // line.
    startPeriodAndTexts();
    m_controls.lblDateTimeNow->setText(serverNowText());
    setControlsSearching(true);
    whenSearching();
    SearchInput input;
    // A copy, because the model may be changed by the user or by convertDateTime while the search
    // still runs.
    input.condition = m_historySearchModel->copyValues();
    // The page is a text counted from 1. It is empty until the first result or page choice, and
    // then means the first page.
    input.pageIndex = m_pageIndex.isEmpty() ? QStringLiteral("1") : m_pageIndex;
    input.pageRowSize = QString::number(kPageRowSize);
    input.sortName = currentSortName();
    input.sortOrder = currentSortOrder();
    // makeSearch itself runs here on the GUI thread and may read the controls; only the closure it
    // returns goes to the runner.
    startSearch(makeSearch(input));
}

void HistoryListScreen::startSearch(Search search)
{
    if (m_closed)
        return;
    ++m_searchesStarted;
    // Numbers the searches. If number 5 starts while 4 runs, the result of 4 no longer equals
    // m_generation and is dropped, even if it arrives last.
    const quint64 generation = ++m_generation;
    // A newer search supersedes the one that runs: its request is cut short
    // and its result dropped below.
    m_stop.request_stop();
    // A stop source cannot be reset once stop was requested, so the new search needs a fresh one.
    m_stop = std::stop_source();
    WebService *service = sessionServices().service();
    // Without a service the search still has to end through noService, or the controls locked by
    // threadStartWebService would stay locked.
    if (!service) {
        noService();
        return;
    }
    // The closure may outlive the screen, so it carries this guarded pointer instead of "this" and
    // looks at it only back on the GUI thread.
    const QPointer<HistoryListScreen> guard(this);
    historysearch::start(m_stop.get_token(), [search = std::move(search), service, guard, generation] {
        SearchOutput output = search(*service);
        platform::runOnMain([guard, generation, output = std::move(output)] {
            HistoryListScreen *screen = guard.data();
            // All three checks are needed: the screen may be destroyed, closed but still alive, or
            // already waiting for a newer search.
            if (!screen || screen->m_closed || generation != screen->m_generation)
                return;
            ++screen->m_resultsShown;
            screen->updateGUI(output);
        });
    });
}

void HistoryListScreen::noService()
{
    // An empty output takes the ordinary path, which clears the table and frees the controls.
    updateGUI(SearchOutput());
}

void HistoryListScreen::updateGUI(const SearchOutput &output)
{
    // Touches widgets throughout, so a call from another thread is refused.
    CVN_ASSERT(platform::isMainThread(), return );
    m_customResult = output.result;
    m_totalCountFromServer = textOrEmpty(output.totalCount);
    // The rows go in before the controls are freed, so the user cannot act on the old rows in
    // between.
    m_controls.table->setRows(output.rows);
    setControlsSearching(false);
    whenFinishSearching();
    if (m_features.condition)
        processQuantity(output.totalCount);
    updateTableScrollers(m_controls.table);
    // The subclass updates its own views before the result code is handled, since that may raise
    // an alert; totals and table already agree by then.
    showResult(output);
    handleResultCode(output.result);
}

void HistoryListScreen::processQuantity(const OptionalText &total)
{
    // A missing or negative count is treated as zero.
    const qint64 count = std::max<qint64>(0, leadingInt64(total));
    // Must be read before the popup is cleared below.
    const QString previous = m_controls.popupQuantity->currentText();
    const QStringList items = pageItems(count, text(QStringLiteral("OHW_Quantity")));
    {
        const QSignalBlocker block(m_controls.popupQuantity);
        m_controls.popupQuantity->clear();
        m_controls.popupQuantity->addItems(items);
        // The page is kept by its text. With pages of 100, "101 to 200" exists for a total of 250
        // as well as 260, so the second page stays chosen when the total grows between them.
        const int kept = m_controls.popupQuantity->findText(previous, Qt::MatchExactly);
        m_controls.popupQuantity->setCurrentIndex(kept >= 0 ? kept : 0);
    }
    // As wide as its widest item, arrow and frame included.
    int widest = 0;
    for (const QString &item : items)
        widest = std::max(widest, m_controls.popupQuantity->fontMetrics().horizontalAdvance(item));
    QStyleOptionComboBox option;
    option.initFrom(m_controls.popupQuantity);
    const QSize needed = m_controls.popupQuantity->style()->sizeFromContents(
        QStyle::CT_ComboBox, &option, QSize(widest, m_controls.popupQuantity->fontMetrics().height()),
        m_controls.popupQuantity);
    m_controls.popupQuantity->setMinimumWidth(needed.width() + 4);
    // Brings the page for the next request in line with the popup: index 1 becomes "2".
    m_pageIndex = QString::number(m_controls.popupQuantity->currentIndex() + 1);
    // With no rows there is no page to choose and nothing to export.
    m_controls.popupQuantity->setEnabled(count > 0);
    m_controls.btnCSV->setEnabled(count > 0);
    m_controls.table->setEnabled(true);
}

void HistoryListScreen::handleResultCode(const NSCustomResult &result)
{
    // A missing code and "OK" need no message, and codes accepted by isHandledServerError are not
    // reported a second time here.
    if (!result.result || *result.result == u"OK" || isHandledServerError(result.result))
        return;
    // A busy service is no error for an alert; the reaction is a virtual hook that a screen can
    // replace.
    if (*result.result == kBusyCode) {
        handleBusy();
        return;
    }
    showAlertWhenError(textOrEmpty(result.message));
}

void HistoryListScreen::handleBusy()
{
    // The message takes the place of the date and information labels until the next search starts.
    // printCaptionLines looks at this label to choose its third line.
    m_controls.lblRequestHistoryError->show();
    m_controls.lblDateTimeNow->hide();
    m_controls.lblCurrentInformation->hide();
}

void HistoryListScreen::showAlertWhenError(const QString &message)
{
    AlertDlgCtrl alert(text(QStringLiteral("CM_DLG_WD_Error_Title")), message);
    alert.showAlertWindow(parentWindow());
}

// ---------------------------------------------------------------------------
// Actions

void HistoryListScreen::btnChangingConditionAction()
{
    // The condition must not change while a search for it is running.
    if (m_searching || !m_historySearchModel)
        return;
    // The dialog shows the texts of the language in force.
    convertDateTime();
    HistorySearchConditionInputDlgCtrl dialog(parentWindow());
    m_openDialog = &dialog;
    dialog.setDelegateSubWin(this);
    // The dialog lives on this stack frame, so an override of showConditionDialog must not return
    // before the user has finished with it.
    showConditionDialog(dialog, parentWindow());
}

void HistoryListScreen::btnUpdateAction()
{
    // m_pageIndex is left alone, so an update reloads the page now shown.
    threadStartWebService();
}

void HistoryListScreen::popupQuantityAction(int index)
{
    // The popup counts from 0 and the service from 1: index 2 asks for page "3".
    m_pageIndex = QString::number(index + 1);
    threadStartWebService();
}

void HistoryListScreen::btnTableSettingsAction()
{
    DisplayCurrencyPairChangeDlgCtr chooser(parentWindow());
    // The chooser gets a copy of the hidden columns, so the table changes only through
    // finishSetVisibleCurrPairs.
    const ColumnLayout copy = m_controls.table->binding()->layout().copy();
    chooser.setArrayTable(copy.hidden, m_controls.table->binding()->visibleColumns(true));
    chooser.checkbox_isEnable = false;
    chooser.isCheck = false;
    chooser.setDelegate(this);
    m_openDialog = &chooser;
    centerWindowOnWindow(&chooser, parentWindow());
    showModalWindowAboveParent(&chooser, parentWindow());
}

void HistoryListScreen::finishSetVisibleCurrPairs(const ColumnSettingList &visible, const ColumnSettingList &invisible,
                                                  bool)
{
    // No search is started here, as the rows already hold the values of newly shown columns. Fonts
    // and scrollers are set again because the set of columns has changed.
    m_controls.table->binding()->setColumns(visible, invisible);
    m_controls.table->setEnabled(!m_searching);
    changeFontSize();
    updateTableScrollers(m_controls.table);
}

// The decided condition of the dialog opened from this screen: a new search
// from the first page.
void HistoryListScreen::openDealingHistoryDlg(const std::shared_ptr<HistorySearchModel> &model)
{
    takeNewCondition(model);
}

void HistoryListScreen::openOrderHistoryDlg(const std::shared_ptr<HistorySearchModel> &model)
{
    takeNewCondition(model);
}

void HistoryListScreen::openTransferHistoryDlg(const std::shared_ptr<HistorySearchModel> &model)
{
    takeNewCondition(model);
}

void HistoryListScreen::takeNewCondition(const std::shared_ptr<HistorySearchModel> &model)
{
    // No decided condition means no new search, and the present one stays.
    if (!model)
        return;
    m_historySearchModel = model;
    convertDateTime();
    if (m_controls.popupQuantity->count() > 0)
        m_controls.popupQuantity->setCurrentIndex(0);
    // A page number belongs to the result it was chosen in, so a new condition begins at the first
    // page.
    m_pageIndex = QStringLiteral("1");
    // The hook runs before the search, so a subclass can still prepare its state for the new
    // condition.
    newConditionTaken();
    threadStartWebService();
}

// ---------------------------------------------------------------------------
// CSV

QList<QStringList> HistoryListScreen::csvConditionBlock() const
{
    // Explicit limits exist only for the code "0", the same rule as in the condition line.
    const bool range = textOrEmpty(m_historySearchModel->durationEnum) == u"0";
    QStringList captions{text(m_texts.csvPeriodCaption)};
    QStringList values{m_periodText};
    if (range) {
        captions << QStringLiteral("from") << QStringLiteral("to");
        values << m_fromDateString + QLatin1Char(' ') + m_fromTimeString
               << m_toDateString + QLatin1Char(' ') + m_toTimeString;
    }
    for (const ConditionField &f : std::as_const(m_fields)) {
        captions << text(f.csvCaption);
        values << f.text;
    }
    // Two rows of equal length, captions above values. With explicit limits and three condition
    // fields each has 1 + 2 + 3 = 6 cells, otherwise 4.
    return {captions, values};
}

QList<QStringList> HistoryListScreen::csvRows() const
{
    QList<QStringList> rows;
    if (m_features.condition && m_historySearchModel)
        rows = csvConditionBlock();
    // The export follows the table as it stands: the shown columns and the rows of the loaded
    // page, not the whole result.
    const QStringList shown = m_controls.table->shownIdentifiers();
    QStringList titles;
    for (const QString &id : shown)
        titles.append(m_controls.table->titleOf(id));
    rows.append(titles);
    for (int r = 0; r < m_controls.table->rowCount(); ++r) {
        const HistoryRowPtr row = m_controls.table->rowAt(r);
        QStringList fields;
        for (const QString &id : shown) {
            const HistoryColumn *c = m_controls.table->column(id);
            // A missing row or column gives an empty field, which keeps the later fields under
            // their titles.
            fields.append(row && c ? HistoryTableView::csvText(*row, *c) : QString());
        }
        rows.append(fields);
    }
    return rows;
}

bool HistoryListScreen::writeCsvFile(const QString &path, unsigned long encoding, QString *error,
                                     QFileDevice::FileError *code) const
{
    return writeCsv(path, csvRows(), encoding, error, code);
}

void HistoryListScreen::btn_CSVOutput()
{
    CsvSavePanel panel;
    {
        // The panel is copied under the lock and called after it is released. A panel may stay
        // open for long, and one that set a new panel itself would otherwise block on this mutex.
        QMutexLocker l(&g_panelMutex);
        panel = g_csvPanel;
    }
    const std::optional<CsvTarget> target = panel ? panel(parentWindow()) : platformCsvPanel(parentWindow());
    // No target or an empty path counts as cancelled and ends without a message.
    if (!target || target->path.isEmpty())
        return;
    QString error;
    QFileDevice::FileError code = QFileDevice::NoError;
    if (!writeCsvFile(target->path, target->encoding, &error, &code))
        csvexport::showFailure(parentWindow(), target->path, code, error);
}

// ---------------------------------------------------------------------------
// Printing

QStringList HistoryListScreen::printCaptionLines() const
{
    const QString page = m_controls.popupQuantity->currentText();
    const QString gap = QStringLiteral("    ");
    QString third;
    // isHidden reads the label's own flag. isVisible would also be false while a parent is hidden
    // and so pick the wrong line.
    if (m_controls.lblRequestHistoryError->isHidden())
        third = m_controls.lblDateTimeNow->text() + gap + m_controls.lblCurrentInformation->text() + gap + page;
    else
        third = m_controls.lblRequestHistoryError->text() + gap + page;
    return {m_titleStr, m_conditionLine, third};
}

QImage HistoryListScreen::printImage(QRectF *captureRect) const
{
    QHeaderView *header = m_controls.table->horizontalHeader();
    // Header, last cell and viewport are all mapped to the screen widget's coordinates, because
    // grab below expects them and the rectangles are combined.
    const QRectF headerRect(header->mapTo(this, QPoint(0, 0)), QSizeF(header->width(), header->height()));
    QRectF lastCell;
    const int rows = m_controls.table->rowCount();
    const QStringList shown = m_controls.table->shownIdentifiers();
    if (rows > 0 && !shown.isEmpty()) {
        const int column = m_controls.table->binding()->logicalIndexOf(shown.constLast());
        // The last row in the last shown column marks the lower right end of the content.
        const QRect cell = m_controls.table->visualRect(m_controls.table->model()->index(rows - 1, column));
        lastCell = QRectF(m_controls.table->viewport()->mapTo(this, cell.topLeft()), QSizeF(cell.size()));
    } else {
        // Without a cell to measure, the whole table stands in for it.
        lastCell = QRectF(m_controls.table->mapTo(this, QPoint(0, 0)), QSizeF(m_controls.table->size()));
    }
    QWidget *viewport = m_controls.table->viewport();
    QRectF visible(viewport->mapTo(this, QPoint(0, 0)), QSizeF(viewport->size()));
    // The viewport begins below the header, so its top is raised by the header's height: a top of
    // 60 with a header of 24 becomes 36.
    visible.setTop(visible.top() - header->height());
    const QRectF capture = printRectForTable(headerRect, lastCell, visible);
    if (captureRect)
        *captureRect = capture;
    // The null image tells clickGearMenuItem1 that there is nothing to print.
    if (capture.isEmpty())
        return QImage();
    // grab is not a const method, hence the cast. toAlignedRect rounds outwards to whole pixels,
    // so no edge is cut off.
    return const_cast<HistoryListScreen *>(this)->grab(capture.toAlignedRect()).toImage();
}

void HistoryListScreen::clickGearMenuItem1()
{
    QRectF capture;
    const QImage image = printImage(&capture);
    if (image.isNull())
        return;
    printTableImage(image, printCaptionLines(), capture);
}

// ---------------------------------------------------------------------------
// Columns, frame and look

ColumnLayout HistoryListScreen::columnLayout() const
{
    return m_controls.table->binding()->layout();
}

void HistoryListScreen::applyColumnLayout(ColumnLayout layout, const QList<QPair<QString, bool>> &added)
{
    m_controls.table->setColumnLayout(std::move(layout), added);
}

QWidget *HistoryListScreen::parentWindow() const
{
    // A detached window comes first, then the enclosing top-level window, and the shell's window
    // last. window() returns the widget itself if it has no parent window, which is why "this" is
    // excluded.
    if (mdiDelegate())
        if (QWidget *detached = mdiDelegate()->detachedWindow())
            return detached;
    if (QWidget *w = window(); w && w != this)
        return w;
    return shellRequests().window();
}

void HistoryListScreen::viewWillClose()
{
    // The flag is needed besides the stop request: it blocks new searches and drops a finished
    // result that is still waiting for the GUI thread.
    m_closed = true;
    m_stop.request_stop();
}

void HistoryListScreen::viewDidChangedToMDI()
{
    m_isInMdiMode = true;
    // The search runs only on a real change from SDI; a repeated notification finds the flag
    // cleared and does nothing.
    if (m_isInSdiMode) {
        m_isInSdiMode = false;
        if (m_features.searchOnModeChange)
            threadStartWebService();
    }
}

void HistoryListScreen::viewDidChangedToSDI()
{
    m_isInSdiMode = true;
    // The mirror of viewDidChangedToMDI: the flag of the former mode is cleared before the search,
    // so the change counts once.
    if (m_isInMdiMode) {
        m_isInMdiMode = false;
        if (m_features.searchOnModeChange)
            threadStartWebService();
    }
}

QRectF HistoryListScreen::editRectBeforeChange(const QRectF &rect, bool needChangeY) const
{
    if (!m_features.minimumSize200)
        return rect;
    QRectF r = rect;
    if (r.width() <= 200)
        r.setWidth(200);
    if (r.height() <= 200) {
        const double added = 200 - r.height();
        r.setHeight(200);
        // Moves the rectangle so that its far edge stays where it was: y 300 with height 150
        // becomes y 250 with height 200, and both end at 450.
        if (needChangeY)
            r.translate(0, -added);
    }
    return r;
}

void HistoryListScreen::changeTooltip()
{
    const bool on = TooltipSetting::isShowTooltip();
    const auto tip = [on](QWidget *w, const QString &key) {
        // An empty text removes a tooltip set earlier, so the same call serves for switching
        // tooltips off.
        w->setToolTip(on && !key.isEmpty() ? text(key) : QString());
    };
    tip(m_controls.btnChangingCondition, m_texts.conditionTooltip);
    tip(m_controls.btnUpdate, m_texts.updateTooltip);
    tip(m_controls.btnCSV, m_texts.csvTooltip);
    tip(m_controls.table->settingsButton(), m_texts.settingsTooltip);
    // The item exists only if the screen had a gear menu at construction.
    if (m_controls.gearMenuItem1)
        m_controls.gearMenuItem1->setToolTip(on ? text(m_texts.printTooltip) : QString());
    if (mdiDelegate())
        mdiDelegate()->setGearToolTip(on ? text(m_texts.gearTooltip) : QString());
}

void HistoryListScreen::changeFontSize()
{
    m_controls.table->applyFonts();
    // Follows the fonts, since a changed text size can change the room the table needs.
    updateTableScrollers(m_controls.table);
}

void HistoryListScreen::changeDesignSetting()
{
    setBackgroundColour(this, ColorDataBases::colorTheme());
    const OptionalColor label = ColorDataBases::colorString();
    // These labels are coloured even while hidden, so they have the right colour when a search or
    // a busy answer shows them.
    for (QLabel *l : {m_controls.lblDuration, m_controls.lblDateTimeNow, m_controls.lblCurrentInformation,
                      m_controls.lblBeingSearch, m_controls.lblRequestHistoryError})
        setTextColour(l, label);
    m_controls.table->applyTheme();
    m_controls.table->viewport()->update();
}
