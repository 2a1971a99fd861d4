/*
 * Turns menu tags into pages in the user's browser. openPageOfTag sends a one-time tag to its
 * command and lets the fixed ones through by fixedPageTags. A one-time command hands a WebService
 * member function and a selector to openOneTimePage, which queues the request and passes the
 * address it gets to openOneTimeUrl. A fixed page takes its address from fixedPageUrl and opens at
 * once.
 */
#include "news/WebPages.h"

#include <QUrl>
#include "BuildConfig.h"
#include "WebService/NSCustomResult.h"
#include "WebService/WebService.h"
#include "core/Log.h"
#include "core/PullErrorTable.h"
#include "core/Utils.h"
#include "mainwindow/api/SessionServices.h"
#include "mainwindow/api/ShellRequests.h"
#include "platform/Assert.h"
#include "platform/MainThread.h"
#include "ui/kit/BrowserUrl.h"
#include "ui/kit/ListWindowUtils.h"

namespace {

// Joined with a command's selector by methodTag; the result is the screen id passed to the service
// call.
const QString kClassName = QStringLiteral("MainMenuCtr");

} // namespace

WebPages::WebPages(Dependencies dependencies)
    : m_deps(std::move(dependencies))
{
}

// The same ten tags have their own cases in openPageOfTag, which does not read this list, so a new
// one-time page has to be added in both places.
const QList<qint64> &WebPages::oneTimeUrlTags()
{
    static const QList<qint64> tags = {5122, 5344, 5342, 5343, 5451, 5454, 5450, 5550, 5660, 5661};
    return tags;
}

// This list is the gate for fixed pages in openPageOfTag. A tag also needs a case in fixedPageUrl:
// listed here alone it would count as handled but open nothing.
const QList<qint64> &WebPages::fixedPageTags()
{
    static const QList<qint64> tags = {5337, 5345, 5880, 5883, 5881, 5882, 5990, 6110, 5123};
    return tags;
}

bool WebPages::openPageOfTag(qint64 tag)
{
    // The commands read the shell's window, which belongs to the GUI thread.
    CVN_ASSERT(platform::isMainThread(), return false);
    switch (tag) {
    case 5122:
        openServerSavedSetting();
        return true;
    case 5344:
        openAggregatedTransactionDataSite();
        return true;
    case 5342:
        openRegistrationInformation();
        return true;
    case 5343:
        openMyNumberRegistration();
        return true;
    case 5451:
        openTovraChartPlus();
        return true;
    case 5454:
        openTovraChartBasic();
        return true;
    case 5450:
        openPredictiveChart();
        return true;
    case 5550:
        openReceiptRequestInputScreen();
        return true;
    case 5660:
        openLogin();
        return true;
    case 5661:
        openAccountTransfer();
        return true;
    default:
        break;
    }
    // The result tells whether the tag is a web page, not whether a page opened: a fixed page with
    // an empty address still gives true, and a one-time page has only been queued by then.
    if (!fixedPageTags().contains(tag))
        return false;
    openFixedPage(tag);
    return true;
}

void WebPages::openServerSavedSetting()
{
    // The return means the request is queued; the page follows later or not at all. The other
    // one-time commands work alike and differ only in selector and service call.
    openOneTimePage("openServerSavedSetting:", &WebService::getOneTimeServerSavedSetting);
}
void WebPages::openAggregatedTransactionDataSite()
{
    openOneTimePage("openAggregatedTransactionDataSite:", &WebService::getOneTimeUrlAggregatedTransactionData);
}
void WebPages::openRegistrationInformation()
{
    openOneTimePage("openRegistrationInformation:", &WebService::getOneTimeUrlBankAccount);
}
void WebPages::openMyNumberRegistration()
{
    openOneTimePage("openMyNumberRegistration:", &WebService::getOneTimeUrlMyNumberRegistration);
}
void WebPages::openTovraChartPlus()
{
    openOneTimePage("openTovraChartPlus:", &WebService::getOneTimeUrlBexomChart);
}
void WebPages::openTovraChartBasic()
{
    openOneTimePage("openTovraChartBasic:", &WebService::getOneTimeUrlBexomChartBasic);
}
void WebPages::openPredictiveChart()
{
    openOneTimePage("openPredictiveChart:", &WebService::getOneTimeUrlPredictiveChart);
}
void WebPages::openReceiptRequestInputScreen()
{
    openOneTimePage("openReceiptRequestInputScreen:", &WebService::getOneTimeUrlDeposit);
}
void WebPages::openLogin()
{
    openOneTimePage("openLogin:", &WebService::getOneTimeUrlBOLogin);
}
void WebPages::openAccountTransfer()
{
    openOneTimePage("openAccountTransfer:", &WebService::getOneTimeUrlBOTransfer);
}

void WebPages::openVellmarMarketNavigation()
{
    // The tag is the key into fixedPageUrl, so this opens the same page as the menu item with tag
    // 5337.
    openFixedPage(5337);
}
void WebPages::openGlobalMarketNavigation()
{
    openFixedPage(5345);
}
void WebPages::openServiceInfo()
{
    openFixedPage(5880);
}
void WebPages::openLossCutCalculationTool()
{
    openFixedPage(5883);
}
void WebPages::openHomepage()
{
    openFixedPage(5881);
}
void WebPages::openMenuInquiry()
{
    openFixedPage(5882);
}
void WebPages::openOperationManual()
{
    openFixedPage(5990);
}
void WebPages::openQnA()
{
    openFixedPage(6110);
}
void WebPages::openPrivacyPolicyUrl()
{
    openFixedPage(5123);
}

QString WebPages::fixedPageUrl(qint64 tag)
{
    // Starts empty, so an unknown tag falls through to an empty string, which openFixedPage takes
    // as nothing to open.
    const char *url = "";
    switch (tag) {
    case 5337:
        url = BuildConfig::pageVellmarMarketNavigationUrl;
        break;
    case 5345:
        url = BuildConfig::pageGlobalMarketNavigationUrl;
        break;
    case 5880:
        url = BuildConfig::pageServiceInfoUrl;
        break;
    case 5883:
        url = BuildConfig::pageLossCutToolUrl;
        break;
    case 5881:
        url = BuildConfig::pageHomepageUrl;
        break;
    case 5882:
        url = BuildConfig::pageInquiryUrl;
        break;
    case 5990:
        url = BuildConfig::pageOperationManualUrl;
        break;
    case 6110:
        url = BuildConfig::pageQnaUrl;
        break;
    case 5123:
        // The first flag that is set wins; with none set the address stays empty.
        if (BuildConfig::isMainBrokerBuild)
            url = BuildConfig::pagePrivacyPolicyMainUrl;
        else if (BuildConfig::isThirdBrokerBuild)
            url = BuildConfig::pagePrivacyPolicyThirdUrl;
        else if (BuildConfig::isSecondBrokerBuild)
            url = BuildConfig::pagePrivacyPolicySecondUrl;
        break;
    default:
        break;
    }
    return QString::fromUtf8(url);
}

bool WebPages::openOneTimeUrl(const QString &url, QPointer<QWidget> asker)
{
    return BrowserUrl::openOneTimeUrl(url, std::move(asker));
}

void WebPages::openFixedPage(qint64 tag)
{
    const QString url = fixedPageUrl(tag);
    if (url.isEmpty())
        return;
    BrowserUrl::openInBrowser(url, shellRequests().window());
}

// Runs on the GUI thread up to the queueing; the lambda runs later on the one-time queue. It
// captures copies and not this, so a waiting task does not depend on this object's lifetime.
void WebPages::openOneTimePage(const char *selector, Request request)
{
    if (!m_deps.getOneTimeServiceWithBlock)
        return;
    const QString screenId = methodTag(kClassName, QString::fromLatin1(selector));
    auto showError = m_deps.showServiceErrorAlert;
    // The menu's window, taken here on the GUI thread.
    const QPointer<QWidget> asker = shellRequests().window();
    // The asker is a QPointer, so a window destroyed while the task waits becomes null instead of
    // dangling.
    m_deps.getOneTimeServiceWithBlock([screenId, request, showError, asker] {
        // The service is looked up when the task runs, not when the menu was clicked; without one
        // by then the task ends silently.
        WebService *service = sessionServices().service();
        if (!service)
            return;
        NSCustomResult envelope;
        const OptionalText url = (service->*request)(envelope, screenId);
        // Only an envelope that carries a result other than OK is a refusal. One without a result
        // goes on to the address test below.
        if (envelope.result && !envelope.isOK()) {
            // Errors reported centrally are left out here, or the user would see two alerts for
            // one refusal.
            if (!isHandledServerError(envelope.result) && showError)
                showError(textOrEmpty(envelope.message));
            return;
        }
        // A missing or empty address opens nothing and shows no alert.
        if (url && !url->isEmpty())
            openOneTimeUrl(*url, asker);
    });
}
