// The web window with Qt WebEngine, headless: the page's policy (which
// navigations are followed, where scripts run), a page loads with its
// scripts off, a PDF answer shows in the PDF view, a slow or oversized PDF
// hits its bound and shows the message, and Ctrl+W and the logout close the
// window and tell its delegate.
#include <QApplication>
#include <QBuffer>
#include <QWebEngineSettings>
#include <QLabel>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfView>
#include <QPdfWriter>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <gtest/gtest.h>

#include "news/WebEngineModule.h"
#include "news/WebWinCtr.h"
#include "platform/NotificationCenter.h"
#include "platform/SerialQueue.h"
#include "support/SealedHome.h"
#include "support/LoopbackHttpServer.h"
#include "support/Wait.h"
#include "core/Notifications.h"

// Chromium inside Qt WebEngine frees some of its own objects through a sized
// delete of another type (AddressSanitizer's new-delete-type-mismatch, every
// frame inside libQt6WebEngineCore). This program alone loads it; the check
// stays on everywhere else.
extern "C" const char *__asan_default_options()
{
    // The AddressSanitizer runtime looks this function up by its fixed name and calls it while
    // starting, before main. That is why it has C linkage and returns a string literal, which
    // needs no initialisation.
    return "new_delete_type_mismatch=0";
}

namespace {

QByteArray onePagePdf()
{
    // The buffer writes straight into this array, so the PDF is complete here once the writer is
    // done with it.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner block ends the painter first and the writer second, in reverse order of
        // declaration. A PDF's closing tables are written when painting ends, so returning the
        // bytes before that would hand out a truncated document.
        QPdfWriter writer(&buffer);
        QPainter painter(&writer);
        painter.drawText(100, 100, QStringLiteral("Chart tool"));
    }
    return bytes;
}

TEST(WebWinPolicy, OnlyWebNavigationsAndScriptsOnlyForTheBrokersHttpsOrigins)
{
    for (const char *allowed : {"https://broker.example/chart", "http://broker.example/", "about:blank"})
        EXPECT_TRUE(WebWinCtr::isNavigationAllowed(QUrl(QString::fromLatin1(allowed)))) << allowed;
    // The last entry has an accepted scheme but no host, so the scheme alone does not decide.
    for (const char *refused :
         {"file:///etc/passwd", "javascript:alert(1)", "ftp://broker.example/", "corvane://x", "https://"})
        EXPECT_FALSE(WebWinCtr::isNavigationAllowed(QUrl(QString::fromLatin1(refused)))) << refused;
    // The entry's path plays no part in the match: the list names /fx/, yet /chart on the same
    // host gets scripts. Scheme, host and port are what the following cases vary.
    const QList<QUrl> trusted = {QUrl(QStringLiteral("https://broker.example/fx/"))};
    EXPECT_TRUE(WebWinCtr::scriptsAllowedFor(QUrl(QStringLiteral("https://broker.example/chart")), trusted));
    // Host names ignore case, and 443 is the default port of https, so this is the same origin as
    // the entry. Port 8443 below is a different one.
    EXPECT_TRUE(WebWinCtr::scriptsAllowedFor(QUrl(QStringLiteral("https://BROKER.example:443/x")), trusted));
    EXPECT_FALSE(WebWinCtr::scriptsAllowedFor(QUrl(QStringLiteral("http://broker.example/chart")), trusted));
    EXPECT_FALSE(WebWinCtr::scriptsAllowedFor(QUrl(QStringLiteral("https://broker.example:8443/")), trusted));
    EXPECT_FALSE(WebWinCtr::scriptsAllowedFor(QUrl(QStringLiteral("https://evil.example/")), trusted));
    // The page itself is https here, but the entry is http, so the schemes differ and scripts stay
    // off.
    EXPECT_FALSE(WebWinCtr::scriptsAllowedFor(QUrl(QStringLiteral("https://broker.example/")),
                                              {QUrl(QStringLiteral("http://broker.example/"))}));
}

TEST(WebWinWindow, APageLoadsWithScriptsOffAndItsTitleShows)
{
    // The page carries its own probe: if scripts ran, the title would become "script ran", so the
    // window title alone tells whether they did.
    LoopbackHttpServer server(LoopbackHttpServer::Mode::plain, [](const LoopbackHttpServer::Request &) {
        LoopbackHttpServer::Response r;
        r.body = "<html><head><title>Plain page</title></head><body>"
                 "<script>document.title = 'script ran';</script>x</body></html>";
        r.headers = {{"Content-Type", "text/html"}};
        return r;
    });
    ASSERT_TRUE(server.isListening());
    WebWinCtr window(QStringLiteral("WebWinCtr"), server.url(QStringLiteral("page")).toString());
    window.setTitleString(QStringLiteral("Opener's title"));
    // The engine's library came with the first window.
    ASSERT_TRUE(WebEngineModule::isLoaded());
    ASSERT_NE(window.webView(), nullptr);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Opener's title"));
    window.show();
    bool loaded = false;
    // A failed load leaves the flag false, so the wait below runs into its limit instead of
    // passing on an error page.
    QObject::connect(window.webView()->page(), &QWebEnginePage::loadFinished, [&](bool ok) { loaded = ok; });
    ASSERT_TRUE(testsupport::waitFor([&] { return loaded; }, 30000));
    // The title is waited for separately, since the end of the load does not promise that the
    // window has already taken it over.
    ASSERT_TRUE(testsupport::waitFor([&] { return window.windowTitle() == QStringLiteral("Plain page"); }, 10000))
        << window.windowTitle().toStdString();
    // The page is no broker https page: its script did not run.
    EXPECT_NE(window.windowTitle(), QStringLiteral("script ran"));
    EXPECT_FALSE(window.webView()->page()->settings()->testAttribute(QWebEngineSettings::JavascriptEnabled));
    EXPECT_FALSE(window.webView()->page()->settings()->testAttribute(QWebEngineSettings::PluginsEnabled));
}

TEST(WebWinWindow, APdfShowsInThePdfViewAndASlowOrLargeOneShowsTheMessage)
{
    const QByteArray pdf = onePagePdf();
    // One handler serves the whole test and picks the answer by the path: "slow" is held back,
    // "broken" gets a body with a PDF header and no document behind it, anything else gets the
    // real page.
    LoopbackHttpServer server(LoopbackHttpServer::Mode::plain, [pdf](const LoopbackHttpServer::Request &request) {
        LoopbackHttpServer::Response r;
        r.body = pdf;
        r.headers = {{"Content-Type", "application/pdf"}};
        r.held = request.path.contains("slow"); // past any time limit
        if (request.path.contains("broken"))
            r.body = "%PDF-1.4 not really";
        return r;
    });
    ASSERT_TRUE(server.isListening());
    // An empty address opens the window without a page, so the loads below are the ones the test
    // starts itself.
    WebWinCtr window(QStringLiteral("WebWinCtr"), QString());
    window.resize(600, 400);
    window.show();
    window.loadPdf(server.url(QStringLiteral("doc.pdf")));
    ASSERT_TRUE(testsupport::waitFor([&] { return window.isPdfShown(); }, 10000));
    EXPECT_EQ(window.pdfDocument()->pageCount(), 1);
    EXPECT_FALSE(window.pdfMessage()->isVisible());

    // The first bound is the time, the second the size. The size stays at its normal maximum here,
    // so the time is what ends this load.
    window.setPdfBounds(300, WebWinCtr::kPdfMaxBytes);
    window.loadPdf(server.url(QStringLiteral("slow.pdf")));
    // There is no wait before this check: starting a new load must take the earlier document off
    // the screen at once.
    EXPECT_FALSE(window.isPdfShown());
    ASSERT_TRUE(testsupport::waitFor([&] { return window.pdfMessage()->isVisible(); }, 10000));
    EXPECT_FALSE(window.pdfMessage()->text().isEmpty());
    EXPECT_FALSE(window.isPdfShown());

    // Now the time is generous and the size is 100 bytes, less than even a one-page PDF takes, so
    // the document that loaded before is refused for its size.
    window.setPdfBounds(10000, 100);
    window.loadPdf(server.url(QStringLiteral("doc.pdf")));
    // The wait is for the end of the load and not for the message, because the slow load has
    // already put a message up and its visibility would not tell the two apart.
    ASSERT_TRUE(testsupport::waitFor([&] { return !window.isPdfLoading(); }, 10000));
    EXPECT_TRUE(window.pdfMessage()->isVisible());
    EXPECT_FALSE(window.isPdfShown());

    window.setPdfBounds(10000, WebWinCtr::kPdfMaxBytes);
    // Type, time and size all fit for this one, so the failure has to come from reading the
    // document.
    window.loadPdf(server.url(QStringLiteral("broken.pdf")));
    ASSERT_TRUE(testsupport::waitFor([&] { return !window.isPdfLoading(); }, 10000));
    EXPECT_TRUE(window.pdfMessage()->isVisible());
    window.loadPdf(QUrl(QStringLiteral("file:///etc/passwd")));
    EXPECT_TRUE(window.pdfMessage()->isVisible());
    EXPECT_FALSE(window.isPdfShown());
}

TEST(WebWinWindow, CtrlWAndTheLogoutCloseTheWindowAndTellItsDelegate)
{
    // One counter serves both windows and outlives them, as the delegates hold it by reference.
    // The final count of 2 also shows that destroying the first window, already closed, did not
    // tell its delegate again.
    int told = 0;
    {
        WebWinCtr window(QStringLiteral("WebWinCtr"), QString());
        window.setWebWinDelegate([&told] { ++told; });
        window.show();
        // W without Ctrl must leave the window open.
        QTest::keyClick(&window, Qt::Key_W);
        EXPECT_TRUE(window.isVisible());
        QTest::keyClick(&window, Qt::Key_W, Qt::ControlModifier);
        EXPECT_FALSE(window.isVisible());
        EXPECT_EQ(told, 1);
    }
    WebWinCtr window(QStringLiteral("WebWinCtr"), QString());
    window.setWebWinDelegate([&told] { ++told; });
    window.show();
    platform::NotificationCenter::defaultCenter().postNotificationName(NOTIFICATION_LOGOUT);
    ASSERT_TRUE(testsupport::waitFor([&] { return !window.isVisible(); }));
    EXPECT_EQ(told, 2);
}

} // namespace

int main(int argc, char **argv)
{
    const SealedHome home;
    // The test program only: Chromium's sandbox cannot run as root in CI.
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // The engine reads these variables when it starts, so they are set before a window can load
    // it.
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu --no-sandbox");
    // A platform chosen by the caller is kept, so the tests can also be run on a real display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt reads this attribute while the application object is built. The engine needs shared
    // OpenGL contexts, and its library is loaded later, so it must be set by hand before the next
    // line.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    // The first web window loads the library, so the path has to be known before the tests run.
    WebEngineModule::setLibraryPath(QStringLiteral(CVN_WEBENGINE_MODULE));
    ::testing::InitGoogleTest(&argc, argv);
    const int status = RUN_ALL_TESTS();
    // The queues are stopped while the application object still exists, and the result is kept in
    // a variable so that this step cannot change the exit code.
    platform::SerialQueue::shutdownAll();
    return status;
}
