#pragma once
// The frame every history screen shares (order, dealing and cash-flow
// history, and, with the parts it uses, today's dealings): a screen of a tab
// (NSBaseViewController) with
// - the condition line and the condition button (the search-condition
//   dialog on a copy of the screen's condition), the time of the search,
//   the update button, the page pop-up and the CSV button above the list;
// - the list (HistoryTableView): the page on show, at most 100 rows, its
//   columns shown, hidden, ordered and sized by the column chooser and the
//   header, sorted by a click on a title, the order asked of the service;
// - the search: on the GUI thread the period presets are worked out again,
//   the condition texts made and the searching state shown; a worker of its
//   own (HistorySearchRunner) builds the request with the paging block, asks
//   the service and makes the rows; the result comes back to the GUI thread.
//   A search started while one runs supersedes it: the older request is cut
//   short and its result, should it still come, is dropped, never shown over
//   the newer one. A result that comes after the screen closed touches
//   nothing of it;
// - the result: the rows, the page pop-up from the total, and the result
//   code: nothing for "OK" and the codes the application reports itself, the
//   in-screen line for "WRMA_INTERCEPTOR_0012", the error box otherwise;
// - CSV export of the page on show (the shared save panel and its encoding
//   chooser, ui/kit/CsvWriter) and printing from the gear menu
//   (ui/kit/ListPrinter, A4 landscape);
// - tooltips, fonts and design colours that follow the menu and the design
//   settings, and a new search when the screen is attached or detached.
// A screen adds its columns, its request and rows, its condition texts and
// its saved setting.
//
// GUI thread, except the search closure, which runs on the worker and
// touches nothing of the screen.
#include <QFileDevice>
#include <QDateTime>
#include <QPointer>
#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>

#include "WebService/NSCustomResult.h"
#include "core/settings/HistorySearchModel.h"
#include "history/HistorySearchConditionInputDlgCtrl.h"
#include "history/HistoryTableView.h"
#include "mainwindow/api/NSBaseViewController.h"
#include "ui/dialogs/DisplayCurrencyPairChangeDlgCtr.h"

class QComboBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QTimer;
class QVBoxLayout;
class WebService;

class HistoryListScreen : public NSBaseViewController,
                          public HistorySearchDeligate,
                          public DisplayCurrencyPairChangeDlgCtrDelegate3
{
    Q_OBJECT
public:
    static constexpr int kPageRowSize = 100;
    // The one code whose refusal shows in the screen instead of a box.
    static inline const QString kBusyCode = QStringLiteral("WRMA_INTERCEPTOR_0012");

    // What a search asks, taken when it starts.
    struct SearchInput
    {
        std::shared_ptr<const HistorySearchModel> condition;
        QString pageIndex;   // "1", "2" ...
        QString pageRowSize; // "100"
        QString sortName;    // the service's field name, or empty
        QString sortOrder;   // "ASC", "DESC" or empty
    };
    // What it brings back.
    struct SearchOutput
    {
        QList<HistoryRowPtr> rows;
        NSCustomResult result;
        OptionalText totalCount;
        std::any extra; // the screen's own (the totals)
    };
    // The search of one input, run on the worker with the session's client.
    using Search = std::function<SearchOutput(WebService &service)>;

    // The page pop-up's items for a total (the unit after each range).
    static QStringList pageItems(qint64 total, const QString &unit);
    // A search's sort order for the sort state (0 "ASC", 1 "DESC", else empty).
    static QString sortOrderOf(qint32 state);

    ~HistoryListScreen() override;

    // ---- The condition ----
    const std::shared_ptr<HistorySearchModel> &historySearchModel() const { return m_historySearchModel; }
    // The condition the screen starts from (the main window's, before it
    // shows); a stored setting's condition gives way to it.
    void setHistorySearchModel(const std::shared_ptr<HistorySearchModel> &model);
    const QString &titleStr() const { return m_titleStr; }

    // ---- Actions ----
    void btnChangingConditionAction();
    void btnUpdateAction();
    void popupQuantityAction(int index);
    void btnTableSettingsAction();
    void btn_CSVOutput();
    void clickGearMenuItem1();
    // Starts a search with the condition, page and sort in force.
    void threadStartWebService();
    void finishSetVisibleCurrPairs(const ColumnSettingList &visible, const ColumnSettingList &invisible,
                                   bool checkBoxAll) override;
    // The condition the dialog opened from this screen decided: a new
    // search from the first page.
    void openDealingHistoryDlg(const std::shared_ptr<HistorySearchModel> &model) override;
    void openOrderHistoryDlg(const std::shared_ptr<HistorySearchModel> &model) override;
    void openTransferHistoryDlg(const std::shared_ptr<HistorySearchModel> &model) override;

    // ---- CSV and print ----
    // The lines of the file: the condition block, the titles, the rows.
    QList<QStringList> csvRows() const;
    // Writes them; false with the reason.
    bool writeCsvFile(const QString &path, unsigned long encoding, QString *error,
                      QFileDevice::FileError *code = nullptr) const;
    // The caption lines over the printed list, and the picture of the list.
    virtual QStringList printCaptionLines() const;
    QImage printImage(QRectF *captureRect = nullptr) const;
    // Where the CSV export asks for the file and its encoding: the save
    // panel, or what a test installs (nothing: cancelled).
    struct CsvTarget
    {
        QString path;
        unsigned long encoding = 0;
    };
    using CsvSavePanel = std::function<std::optional<CsvTarget>(QWidget *parent)>;
    static void setCsvSavePanelForTesting(CsvSavePanel panel);

    // ---- State (tests, the gallery) ----
    // The screen's views, made at the set-up (all null before).
    struct Controls
    {
        QVBoxLayout *rootLayout = nullptr;
        QWidget *topView = nullptr; // the bar over the list; a screen adds its own
        QHBoxLayout *toolRow = nullptr;
        QWidget *bottomView = nullptr;
        QLabel *lblDuration = nullptr;
        QLabel *lblDateTimeNow = nullptr;
        QLabel *lblCurrentInformation = nullptr;
        QLabel *lblBeingSearch = nullptr;
        QLabel *lblRequestHistoryError = nullptr;
        QPushButton *btnChangingCondition = nullptr;
        QPushButton *btnUpdate = nullptr;
        QPushButton *btnCSV = nullptr;
        QComboBox *popupQuantity = nullptr;
        HistoryTableView *table = nullptr;
        QAction *gearMenuItem1 = nullptr;
    };
    const Controls &controls() const { return m_controls; }
    HistoryTableView *contentTable() const { return m_controls.table; }
    const QString &pageIndex() const { return m_pageIndex; }
    const QString &totalCountFromServer() const { return m_totalCountFromServer; }
    const NSCustomResult &customResult() const { return m_customResult; }
    bool isSearching() const { return m_searching; }
    // Searches started and results shown (superseded ones are not shown).
    int searchesStarted() const { return m_searchesStarted; }
    int resultsShown() const { return m_resultsShown; }
    // The sort the next search sends.
    QString currentSortName() const;
    QString currentSortOrder() const;
    // The service's field name of a column (the identifier when it has none).
    QString sortNameOf(const QString &identifier) const;

    // ---- Frame hooks ----
    void viewWillClose() override;
    void viewDidChangedToMDI() override;
    void viewDidChangedToSDI() override;
    bool isSavedAfterClose() const override { return true; }
    QRectF editRectBeforeChange(const QRectF &rect, bool needChangeY) const override;

protected:
    // The keys of a screen's texts.
    struct Texts
    {
        QString screenName;     // the title's first part
        QString titleSeparator; // after the name: ": " or the full-width colon
        QString conditionButton;
        QString updateButton;
        QString csvButton;
        QString searching;
        QString currentInfo; // the caption beside the search time
        QString printItem;   // the gear menu's print item
        QString gearTooltip;
        QString printTooltip;
        QString conditionTooltip;
        QString updateTooltip;
        QString csvTooltip;
        QString settingsTooltip;
        QString periodCaption;    // the condition line's period caption
        QString csvPeriodCaption; // the CSV block's period caption
    };
    // One filter of the condition: its captions and its text.
    struct ConditionField
    {
        QString caption;    // the condition line's
        QString csvCaption; // the CSV block's
        QString text;
    };
    // What a screen of the frame does or not.
    struct Features
    {
        bool condition = true; // condition, update, page and CSV controls
        bool sortable = true;  // header clicks sort (on the service)
        bool searchOnModeChange = true;
        bool minimumSize200 = false; // editRectBeforeChange keeps 200 x 200
    };

    HistoryListScreen(int screenType, HistoryColumns columns, Texts texts, Features features,
                      QWidget *parent = nullptr);

    // ---- What a screen gives ----
    // The search of the input (a closure that touches nothing of the screen).
    virtual Search makeSearch(const SearchInput &input) const = 0;
    // The condition's texts of the language in force, written back into the
    // model, and the filters after the period (none for today's dealings).
    virtual QList<ConditionField> conditionFields(HistorySearchModel &model) const;
    // The condition dialog of the screen's kind, run over the parent.
    virtual void showConditionDialog(HistorySearchConditionInputDlgCtrl &dialog, QWidget *parent);
    // After the rows of a result were shown (totals); `current` is false for
    // nothing (the base calls it only for the search in force).
    virtual void showResult(const SearchOutput &output) { (void)output; }
    // The searching state begins and ends (the screen's own controls).
    virtual void whenSearching() {}
    virtual void whenFinishSearching() {}
    // The saved setting: read at the set-up, written by writeSetting.
    virtual void loadSetting() {}
    // The result code's handling when it is kBusyCode (the base shows the
    // in-screen line).
    virtual void handleBusy();
    // A search that got no service client (no session): nothing is asked.
    virtual void noService();

    // A new condition was taken, before its search starts.
    virtual void newConditionTaken() {}

    // ---- What the frame offers a screen ----
    void takeNewCondition(const std::shared_ptr<HistorySearchModel> &model);
    // The saved setting's condition, unless the opener gave one.
    void takeSettingModel(const std::shared_ptr<HistorySearchModel> &model)
    {
        if (!m_modelFromOpener && model)
            m_historySearchModel = model;
    }
    void awakeFromNib() override;
    // A screen's own bar under the list.
    void setBottomView(QWidget *view);
    const Texts &texts() const { return m_texts; }
    const Features &features() const { return m_features; }
    // The condition texts and the frame's title from the model.
    void convertDateTime();
    // The result of the search in force (the rows shown, the errors handled).
    void updateGUI(const SearchOutput &output);
    void handleResultCode(const NSCustomResult &result);
    void showAlertWhenError(const QString &message);
    // The column layout to save, and the setting's to show (the columns it
    // does not know added as told).
    ColumnLayout columnLayout() const;
    void applyColumnLayout(ColumnLayout layout, const QList<QPair<QString, bool>> &added = {});
    // The screen's window: the main window's while attached.
    QWidget *parentWindow() const;
    // Starts a load with a search of the screen's own (today's dealings).
    void startSearch(Search search);
    bool isClosed() const { return m_closed; }
    void setPageIndex(const QString &index) { m_pageIndex = index; }
    void changeTooltip();
    void changeFontSize();
    void changeDesignSetting();
    // The period and condition texts of the last search.
    const QString &conditionLine() const { return m_conditionLine; }

private:
    void buildViews();
    void processQuantity(const OptionalText &total);
    void setControlsSearching(bool searching);
    void startPeriodAndTexts();
    QList<QStringList> csvConditionBlock() const;

    HistoryColumns m_columns;
    Texts m_texts;
    Features m_features;
    std::shared_ptr<HistorySearchModel> m_historySearchModel;
    bool m_modelFromOpener = false;

    Controls m_controls;

    QString m_pageIndex = QStringLiteral("1");
    QString m_totalCountFromServer;
    NSCustomResult m_customResult;
    QString m_titleStr;
    QString m_conditionLine;
    QString m_fromDateString, m_toDateString, m_fromTimeString, m_toTimeString;
    QList<ConditionField> m_fields;
    QString m_periodText;

    bool m_searching = false;
    bool m_closed = false;
    bool m_isInMdiMode = true;
    bool m_isInSdiMode = false;
    quint64 m_generation = 0;
    std::stop_source m_stop;
    int m_searchesStarted = 0;
    int m_resultsShown = 0;
    QPointer<QDialog> m_openDialog;
};
