#pragma once
// The menu's web pages, opened in the user's default browser.
//
// Fixed pages (the firm's home page, support pages, manuals, market
// information, the privacy policy) have their addresses in the build
// configuration and open at once on the GUI thread. One-time-URL pages
// (account, registration, deposit, option-trading and external chart pages)
// get their address from the trading service for the session: the request
// is one task on the main window's serial one-time-service queue, so the
// menu never waits. A refusal the application does not report centrally
// shows the service's message in the error alert; an address opens only
// when it is https, since it signs the user in (it never reaches the log).
//
// Threads: the commands on the GUI thread; the tasks on the one-time queue,
// where the service call blocks and the browser is handed the address.
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include "platform/Types.h"

struct NSCustomResult;
class WebService;

class WebPages
{
public:
    struct Dependencies
    {
        // Runs the task on the main window's one-time-service queue and
        // returns at once.
        std::function<void(std::function<void()>)> getOneTimeServiceWithBlock;
        // The error alert over the main window (any thread; returns at once).
        std::function<void(const QString &message)> showServiceErrorAlert;
    };

    explicit WebPages(Dependencies dependencies);

    // The menu tags of the pages, one-time and fixed.
    static const QList<qint64> &oneTimeUrlTags();
    static const QList<qint64> &fixedPageTags();
    // Runs the command of the item; false for a tag that is no web page.
    bool openPageOfTag(qint64 tag);

    // ---- One-time-URL pages ----
    void openServerSavedSetting();
    void openAggregatedTransactionDataSite();
    void openRegistrationInformation();
    void openMyNumberRegistration();
    void openTovraChartPlus();
    void openTovraChartBasic();
    void openPredictiveChart();
    // The browser window's size of the deposit page has no counterpart on
    // the desktops: the page opens as any other.
    void openReceiptRequestInputScreen();
    void openLogin();
    void openAccountTransfer();

    // ---- Fixed pages ----
    void openVellmarMarketNavigation();
    void openGlobalMarketNavigation();
    void openServiceInfo();
    void openLossCutCalculationTool();
    void openHomepage();
    void openMenuInquiry();
    void openOperationManual();
    void openQnA();
    void openPrivacyPolicyUrl();

    // The configured address of a fixed page (the privacy policy by the
    // build's firm); empty for another tag.
    static QString fixedPageUrl(qint64 tag);
    // Hands a one-time address to the browser when it is https; anything
    // else is refused (logged without the address): BrowserUrl::openOneTimeUrl,
    // which the other one-time pages (the trade reports) use too. A browser
    // that cannot be opened is told over the asker's window. Any thread.
    static bool openOneTimeUrl(const QString &url, QPointer<QWidget> asker = {});

private:
    using Request = OptionalText (WebService::*)(NSCustomResult &, const OptionalText &);
    void openOneTimePage(const char *selector, Request request);
    void openFixedPage(qint64 tag);

    Dependencies m_deps;
};
