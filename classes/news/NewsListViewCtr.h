#pragma once
// The news screen (screen type 10): the headlines the trading service offers,
// one page of up to 100 at a time, either the latest news (refreshed every
// 60 s while auto update is on) or the news of one chosen day, of the
// vendors the user picked (the sources dialog); the selected headline's
// article shows in the pane below. Its own setting (NewsLocalSetting) keeps
// the mode, days, vendors, page, split and columns with the layout.
//
// Threads: view work on the GUI thread. Loads started by search, paging and
// restore run one at a time on the screen's news queue (a new search drops
// the waiting ones); a timer load runs on a worker of its own (NewsWorkers).
// Articles are fetched once per headline on the article queue and cached.
// Every reply reaches the GUI thread guarded by the screen. Service texts
// are shown as plain text.
#include <QHash>
#include <QList>
#include <QStringList>
#include <QTimer>
#include <memory>
#include <optional>
#include "WebService/dto/HeadLineDtos.h"
#include "mainwindow/api/NSBaseViewController.h"

class NewsListDistributionsDlg;
class NewsLocalSetting;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;
class QSplitter;
class QTableWidget;
class QTextEdit;
namespace platform {
class SerialQueue;
}

class NewsListViewCtr : public NSBaseViewController
{
    Q_OBJECT
public:
    static constexpr int kScreenType = int(ScreenKind::News);
    static constexpr int kRefreshIntervalMs = 60000;
    static inline const QString kPageRowSize = QStringLiteral("100");

    explicit NewsListViewCtr(QWidget *parent = nullptr);
    ~NewsListViewCtr() override;

    void viewWillClose() override;
    bool isSavedAfterClose() const override { return true; }

    // ---- Actions ----
    void searchBtnClicked();
    // The page pop-up chose the item at that position.
    void quantitySelected(int index);
    // The sources button: the dialog (modal).
    void distributionChangeState();
    // The dialog's OK: the choice for the next load.
    void didSelectedDistributions(const QStringList &names);
    void autoUpdateCheck(bool checked);
    void dateSpecificCheck(bool checked);
    // The auto-update timer's load (quiet: the list stays as it is).
    void getNewsList();

    // ---- What the screen shows (tests) ----
    QTableWidget *idTableView() const { return m_idTableView; }
    QTextEdit *newsDetailTxtView() const { return m_newsDetailTxtView; }
    QComboBox *popupQuantity() const { return m_popupQuantity; }
    QPushButton *buttonEditDistribution() const { return m_buttonEditDistribution; }
    QPushButton *searchBtn() const { return m_searchBtn; }
    QCheckBox *cbAutoUpdate() const { return m_cbAutoUpdate; }
    QCheckBox *cbDateSpecific() const { return m_cbDateSpecific; }
    QDateEdit *datePicker() const { return m_datePicker; }
    QLabel *currentDateLbl() const { return m_currentDateLbl; }
    NewsListDistributionsDlg *dialog() const { return m_dialog; }
    bool isSearching() const { return m_searching; }
    bool isTimerRunning() const { return m_timerNewsList.isActive(); }
    const QList<HeadLineDtos> &models() const { return m_models; }
    QString pageIndex() const { return m_pageIndex; }
    std::optional<QStringList> currentDeliveriesSearch() const { return m_currentDeliveriesSearch; }
    int loadsCompleted() const { return m_loadsCompleted; }
    int articlesShown() const { return m_articlesShown; }

protected:
    void awakeFromNib() override;
    void writeSetting() override;

private:
    struct LoadResult;
    void whenLoadWindowsDefault();
    void loadSetting();
    void startSearch();
    void loadTableView(bool quiet, bool ownThread);
    void processDataOnMainThread(const LoadResult &result);
    void processQuantity(const std::optional<QString> &total);
    void completeSearch(const LoadResult &result);
    void tableViewSelectionDidChange();
    void updateDetailGUI(const QString &key, const std::optional<QString> &result, const QString &content);
    void actionCallAutoUpdate();
    void actionCallDateBySpecific();
    void startTimer();
    void stopTimer();
    void setControlsEnabled(bool enabled);
    void updateDistributionButton();
    void changeTooltip();
    // The list and the article in the list font, the date column as wide
    // as its dates.
    void changeFontSize();
    void fitDateColumn();
    static QString articleKey(const HeadLineDtos &row);

    QSplitter *m_splitView = nullptr;
    QTableWidget *m_idTableView = nullptr;
    QTextEdit *m_newsDetailTxtView = nullptr;
    QDateEdit *m_datePicker = nullptr;
    QLabel *m_deliveryLbl = nullptr;
    QLabel *m_currentInfoLbl = nullptr;
    QLabel *m_currentDateLbl = nullptr;
    QPushButton *m_searchBtn = nullptr;
    QPushButton *m_buttonEditDistribution = nullptr;
    QCheckBox *m_cbAutoUpdate = nullptr;
    QCheckBox *m_cbDateSpecific = nullptr;
    QComboBox *m_popupQuantity = nullptr;
    NewsListDistributionsDlg *m_dialog = nullptr;
    bool m_dialogOpened = false;

    QList<HeadLineDtos> m_models;
    QString m_pageIndex = QStringLiteral("1");
    bool m_searching = false;
    bool m_isSearchClickQuantity = false;
    std::optional<QString> m_trackInfoId;
    std::optional<QStringList> m_currentDeliveriesSearch;
    std::optional<QStringList> m_lastDeliveriesSearch;
    QDate m_lastDateSearch;
    bool m_isSearchedFromSetting = false;
    QHash<QString, QString> m_detailArrayDic;  // article key to text
    QHash<QString, bool> m_flagDetailArrayDic; // article key to "a fetch is queued or runs"
    std::shared_ptr<NewsLocalSetting> m_setting;
    std::unique_ptr<platform::SerialQueue> m_newsQueue;
    std::unique_ptr<platform::SerialQueue> m_newsDetailQueue;
    QTimer m_timerNewsList;
    int m_loadsCompleted = 0;
    int m_articlesShown = 0;
    int m_loadGeneration = 0;
};
