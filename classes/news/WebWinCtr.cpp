#include "news/WebWinCtr.h"

#include <QBuffer>
#include <QKeyEvent>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPdfDocument>
#include <QPdfView>
#include <QTimer>
#include <QVBoxLayout>
#include <QWebEngineDownloadRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include "BuildConfig.h"
#include "WebService/ConnectionUtils.h"
#include "core/LocalizedText.h"
#include "core/Log.h"
#include "platform/NotificationCenter.h"
#include "core/Notifications.h"

// The page's policy: which navigations are followed and where scripts run.
class WebWinPage : public QWebEnginePage
{
public:
    WebWinPage(WebWinCtr *window, QWebEngineProfile *profile)
        : QWebEnginePage(profile, window),
          m_window(window)
    {
    }
    QList<QUrl> trustedOrigins;

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override
    {
        (void)type;
        if (!WebWinCtr::isNavigationAllowed(url))
            return false;
        if (isMainFrame) {
            settings()->setAttribute(QWebEngineSettings::JavascriptEnabled,
                                     WebWinCtr::scriptsAllowedFor(url, trustedOrigins));
            m_window->hidePdf();
        }
        return true;
    }
    // A new window (a link with a target, window.open) opens nothing here.
    QWebEnginePage *createWindow(WebWindowType type) override
    {
        (void)type;
        return nullptr;
    }
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString &, int, const QString &) override {}

private:
    WebWinCtr *m_window;
};

WebWinCtr::WebWinCtr(const QString &nibName, const QString &url, QWidget *parent)
    : QWidget(parent, Qt::Window),
      m_url(url)
{
    setObjectName(nibName.isEmpty() ? QStringLiteral("WebWinCtr") : nibName);
    resize(1000, 700);
    // A profile of its own, off the record: nothing of the page is kept.
    auto *profile = new QWebEngineProfile(this);
    profile->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
    profile->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
    m_page = new WebWinPage(this, profile);
    m_page->trustedOrigins = defaultTrustedOrigins();
    QWebEngineSettings *s = m_page->settings();
    s->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    s->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
    s->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    s->setAttribute(QWebEngineSettings::PdfViewerEnabled, false);
    m_webView = new QWebEngineView(this);
    m_webView->setPage(m_page);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_webView);

    m_pdfDocument = new QPdfDocument(this);
    m_pdfView = new QPdfView(this);
    m_pdfView->setDocument(m_pdfDocument);
    m_pdfView->setZoomMode(QPdfView::ZoomMode::FitInView);
    m_pdfView->hide();
    m_pdfMessage = new QLabel(this);
    m_pdfMessage->setAlignment(Qt::AlignCenter);
    m_pdfMessage->setAutoFillBackground(true);
    m_pdfMessage->setWordWrap(true);
    m_pdfMessage->hide();
    m_network = new QNetworkAccessManager(this);

    connect(m_page, &QWebEnginePage::titleChanged, this, [this](const QString &title) {
        if (!title.isEmpty())
            setWindowTitle(title);
    });
    connect(m_page, &QWebEnginePage::loadFinished, this, [](bool ok) {
        if (!ok)
            writeLog(QStringLiteral("Corvane:Debug----> "), QStringLiteral("web window: the page did not load"), false);
    });
    // A PDF comes as a download: read it ourselves and show it over the page.
    connect(profile, &QWebEngineProfile::downloadRequested, this, [this](QWebEngineDownloadRequest *download) {
        const QUrl source = download->url();
        const bool pdf = download->mimeType() == u"application/pdf";
        download->cancel();
        if (pdf)
            loadPdf(source);
    });
    platform::NotificationCenter::defaultCenter().addObserver(this, NOTIFICATION_LOGOUT,
                                                              [this](const platform::Notification &) {
                                                                  QMetaObject::invokeMethod(
                                                                      this, [this] { close(); }, Qt::QueuedConnection);
                                                              });
    if (!m_url.isEmpty())
        loadUrl(m_url);
}

WebWinCtr::~WebWinCtr()
{
    platform::NotificationCenter::defaultCenter().removeObserver(this);
    if (m_pdfReply)
        m_pdfReply->abort();
    // The page goes before its profile.
    delete m_webView;
    delete m_page;
}

void WebWinCtr::setTitleString(const QString &title)
{
    m_titleString = title;
    if (!title.isEmpty())
        setWindowTitle(title);
}

QList<QUrl> WebWinCtr::defaultTrustedOrigins()
{
    QList<QUrl> out;
    for (const char *text : {BuildConfig::serviceBaseUrl, BuildConfig::serviceFreeUrl})
        out.append(QUrl(QString::fromUtf8(text)));
    return out;
}

void WebWinCtr::setTrustedOrigins(const QList<QUrl> &origins)
{
    m_page->trustedOrigins = origins;
}

bool WebWinCtr::isNavigationAllowed(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    // about:blank and the page given as text (setHtml) are the window's own.
    if (scheme == u"about" || scheme == u"data")
        return true;
    return (scheme == u"http" || scheme == u"https") && !url.host().isEmpty();
}

bool WebWinCtr::scriptsAllowedFor(const QUrl &url, const QList<QUrl> &trustedOrigins)
{
    if (url.scheme().toLower() != u"https")
        return false;
    for (const QUrl &origin : trustedOrigins) {
        if (origin.scheme().toLower() == u"https" && origin.host().compare(url.host(), Qt::CaseInsensitive) == 0
            && origin.port(443) == url.port(443))
            return true;
    }
    return false;
}

void WebWinCtr::loadUrl(const QString &url)
{
    m_url = url;
    if (url.isEmpty())
        return;
    const QUrl target(url, QUrl::StrictMode);
    if (!isNavigationAllowed(target))
        return;
    m_webView->setUrl(target);
}

void WebWinCtr::setPdfBounds(int timeoutMs, qint64 maxBytes)
{
    m_pdfTimeoutMs = timeoutMs;
    m_pdfMaxBytes = maxBytes;
}

bool WebWinCtr::isPdfShown() const
{
    return m_pdfView->isVisible();
}

void WebWinCtr::hidePdf()
{
    m_pdfView->hide();
    m_pdfMessage->hide();
}

void WebWinCtr::loadPdf(const QUrl &url)
{
    hidePdf();
    if (m_pdfReply) {
        m_pdfReply->disconnect(this);
        m_pdfReply->abort();
    }
    const QString scheme = url.scheme().toLower();
    if ((scheme != u"http" && scheme != u"https") || url.host().isEmpty()) {
        showPdfFailure();
        return;
    }
    QNetworkRequest request(url);
    request.setTransferTimeout(m_pdfTimeoutMs);
    request.setMaximumRedirectsAllowed(5);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    // The build's trusted certificate, as every request of the client.
    static const QSslConfiguration tls =
        ConnectionUtils::sslConfigurationTrusting(QByteArray(BuildConfig::trustedCertificatePem));
    request.setSslConfiguration(tls);
    QNetworkReply *reply = m_network->get(request);
    m_pdfReply = reply;
    const qint64 limit = m_pdfMaxBytes;
    connect(reply, &QNetworkReply::downloadProgress, this, [reply, limit](qint64 received, qint64 total) {
        if (received > limit || total > limit)
            reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply] { pdfFinished(reply); });
}

void WebWinCtr::pdfFinished(QNetworkReply *reply)
{
    reply->deleteLater();
    if (m_pdfReply == reply)
        m_pdfReply = nullptr;
    if (reply->error() != QNetworkReply::NoError) {
        showPdfFailure();
        return;
    }
    const QByteArray bytes = reply->readAll();
    if (bytes.size() > m_pdfMaxBytes) {
        showPdfFailure();
        return;
    }
    auto *buffer = new QBuffer(m_pdfDocument);
    buffer->setData(bytes);
    buffer->open(QIODevice::ReadOnly);
    m_pdfDocument->load(buffer);
    if (m_pdfDocument->status() != QPdfDocument::Status::Ready || m_pdfDocument->pageCount() < 1) {
        showPdfFailure();
        return;
    }
    m_pdfView->setGeometry(rect());
    m_pdfView->show();
    m_pdfView->raise();
}

void WebWinCtr::showPdfFailure()
{
    m_pdfView->hide();
    m_pdfMessage->setText(localizedString(QStringLiteral("WEB_PDF_LOAD_ERROR")));
    m_pdfMessage->setGeometry(rect());
    m_pdfMessage->show();
    m_pdfMessage->raise();
}

void WebWinCtr::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_pdfView->setGeometry(rect());
    m_pdfMessage->setGeometry(rect());
}

void WebWinCtr::keyPressEvent(QKeyEvent *event)
{
    if ((event->modifiers() & Qt::ControlModifier) && event->key() == Qt::Key_W) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void WebWinCtr::closeEvent(QCloseEvent *event)
{
    platform::NotificationCenter::defaultCenter().removeObserver(this, NOTIFICATION_LOGOUT);
    QWidget::closeEvent(event);
    if (!m_toldDelegate && m_webWinWillClose) {
        m_toldDelegate = true;
        m_webWinWillClose();
    }
}
