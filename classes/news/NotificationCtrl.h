#pragma once
// The notices window: the broker's general notices and the logged-in
// customer's own in two lists, and the selected notice below them, its
// headline as text and its content (HTML from the service) in a view that
// runs no script and loads nothing (SafeHtmlView); a link opens in the
// browser when it is http or https.
//
// The lists are copies of the session's (the initial load and the main
// window's poll keep them); reloadData takes them again. Selecting a notice
// asks the service for its content on the window's serial queue: a newer
// selection drops the requests still waiting, one already running finishes
// and still shows its notice. Replies come back on the GUI thread.
//
// Threads: GUI thread, except the detail request on the window's queue.
#include <QDialog>
#include <QList>
#include <functional>
#include <memory>
#include "WebService/dto/InformationDtos.h"

class QLabel;
class QPushButton;
class QTableWidget;
class QTextEdit;
class SafeHtmlView;
namespace platform {
class SerialQueue;
}

class NotificationCtrl : public QDialog
{
    Q_OBJECT
public:
    using NoticeList = QList<InformationDtos>;
    struct Dependencies
    {
        // The session's general and personal notices (null lists: none).
        std::function<NoticeList()> notificationList;
        std::function<NoticeList()> notificationListCustomer;
        // The logged-in customer's name.
        std::function<QString()> customerName;
    };

    explicit NotificationCtrl(Dependencies dependencies, QWidget *parent = nullptr);
    ~NotificationCtrl() override;

    // Takes the session's lists again and reloads both tables; the detail
    // area keeps what it shows.
    void reloadData();
    void closeBtnClicked();
    void changeToolTip();

    // ---- What the window shows (tests) ----
    QTableWidget *infoTable() const { return m_infoTable; }
    QTableWidget *customerInfoTable() const { return m_customerInfoTable; }
    QTextEdit *newsDetailTxtView() const { return m_newsDetailTxtView; }
    SafeHtmlView *newsDetailWebView() const { return m_newsDetailWebView; }
    QPushButton *closeBtn() const { return m_closeBtn; }
    QLabel *personalNotiLabel() const { return m_personalNotiLabel; }
    // Detail requests sent so far (tests wait for their replies).
    int detailRepliesShown() const { return m_detailRepliesShown; }

    // The height of the headline area for a headline as wide as that on one
    // line: 16 below 398 points, else 14 more for each full 398.
    static int headlineHeightForWidth(int width);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void tableViewSelectionDidChange(bool customer);
    void showDetail(const InformationDtos &record, bool ok, const QString &content);
    void layoutNewsDetailView();
    static void fillTable(QTableWidget *table, const NoticeList &list);

    Dependencies m_deps;
    QTableWidget *m_infoTable = nullptr;
    QTableWidget *m_customerInfoTable = nullptr;
    QTextEdit *m_newsDetailTxtView = nullptr;
    SafeHtmlView *m_newsDetailWebView = nullptr;
    QLabel *m_memberNotiLabel = nullptr;
    QLabel *m_personalNotiLabel = nullptr;
    QPushButton *m_closeBtn = nullptr;
    NoticeList m_infoModels;
    NoticeList m_customInfoModels;
    std::unique_ptr<platform::SerialQueue> m_queue;
    std::shared_ptr<int> m_generation;
    int m_detailRepliesShown = 0;
    bool m_clearingSelection = false;
};
