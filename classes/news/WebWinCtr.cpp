/*
 * Shows a web page in a window of its own and lays a PDF, read by the window itself, over it. The
 * constructor gives the engine a set of hooks and then loads the address; the engine calls back to
 * ask about navigations and scripts and to report a PDF. That report starts loadPdf, whose reply
 * ends in pdfFinished, and either the PDF view or the message label is raised. m_engine is null
 * when the library did not load, and m_pdfReply marks the read in progress.
 */
#include "news/WebWinCtr.h"

#include <QKeyEvent>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <QVBoxLayout>
#include "BuildConfig.h"
#include "WebService/ConnectionUtils.h"
#include "core/LocalizedText.h"
#include "core/Log.h"
#include "news/WebEngineModule.h"
#include "platform/NotificationCenter.h"

WebWinCtr::WebWinCtr(const QString &nibName, const QString &url, QWidget *parent)
    : QWidget(parent, Qt::Window),
      m_url(url),
      m_trustedOrigins(defaultTrustedOrigins())
{
    setObjectName(nibName.isEmpty() ? QStringLiteral("WebWinCtr") : nibName);
    resize(1000, 700);
    // The engine's parts keep their own copy of the hooks, so this local may go. The captured this
    // stays valid because the destructor drops the parts first.
    WebEngineHooks hooks;
    hooks.navigationAllowed = [](const QUrl &target) { return isNavigationAllowed(target); };
    hooks.mainFrameNavigates = [this](const QUrl &target) {
        // A PDF or message left from the page before would otherwise cover the new one.
        hidePdf();
        return scriptsAllowedFor(target, m_trustedOrigins);
    };
    hooks.titleChanged = [this](const QString &title) {
        if (!title.isEmpty())
            setWindowTitle(title);
    };
    hooks.loadFailed = [] {
        writeLog(QStringLiteral("Corvane:Debug----> "), QStringLiteral("web window: the page did not load"), false);
    };
    hooks.pdfRequested = [this](const QUrl &source) { loadPdf(source); };
    // The web engine is loaded with the first web window.
    m_engine = WebEngineModule::makeParts(this, hooks);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Kept out of the layout, like the PDF view: both float over the page and are sized by hand in
    // resizeEvent.
    m_pdfMessage = new QLabel(this);
    m_pdfMessage->setAlignment(Qt::AlignCenter);
    m_pdfMessage->setAutoFillBackground(true);
    m_pdfMessage->setWordWrap(true);
    m_pdfMessage->hide();
    if (m_engine)
        layout->addWidget(m_engine->pageWidget());
    m_network = new QNetworkAccessManager(this);
    platform::NotificationCenter::defaultCenter().addObserver(this, QStringLiteral("NOTIFICATION_LOGOUT"),
                                                              [this](const platform::Notification &) {
                                                                  // closeEvent removes this very observer, so the
                                                                  // close is queued instead of running while the
                                                                  // notification is being delivered.
                                                                  QMetaObject::invokeMethod(
                                                                      this, [this] { close(); }, Qt::QueuedConnection);
                                                              });
    if (!m_url.isEmpty())
        loadUrl(m_url);
}

WebWinCtr::~WebWinCtr()
{
    platform::NotificationCenter::defaultCenter().removeObserver(this);
    // abort emits finished at once, so pdfFinished still runs here and touches the label and the
    // engine's widgets; it has to come before the reset.
    if (m_pdfReply)
        m_pdfReply->abort();
    // Dropped while the window's children still exist: the parts delete their page, which must go
    // before the profile, a child of the window.
    m_engine.reset();
}

QWebEngineView *WebWinCtr::webView() const
{
    return m_engine ? m_engine->webView() : nullptr;
}

QPdfView *WebWinCtr::pdfView() const
{
    return m_engine ? m_engine->pdfView() : nullptr;
}

QPdfDocument *WebWinCtr::pdfDocument() const
{
    return m_engine ? m_engine->pdfDocument() : nullptr;
}

// An empty title is stored but leaves the window's title alone. A title the page reports later
// replaces the window's title, not m_titleString.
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

// Read by the hook at each main-frame navigation, so a change counts from the next one and not for
// the page already shown.
void WebWinCtr::setTrustedOrigins(const QList<QUrl> &origins)
{
    m_trustedOrigins = origins;
}

bool WebWinCtr::isNavigationAllowed(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    // about:blank and the page given as text (setHtml) are the window's own.
    if (scheme == u"about" || scheme == u"data")
        return true;
    // The host test refuses an http or https address that names no server.
    return (scheme == u"http" || scheme == u"https") && !url.host().isEmpty();
}

// Compares whole origins: https, the same host in any letter case, the same port. An origin
// without a port matches a page on 443 but not one on 8443, and a subdomain does not match its
// parent host.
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
    // Kept even when the address is then refused or there is no engine, so url() tells what was
    // asked for, not what is shown.
    m_url = url;
    if (url.isEmpty())
        return;
    const QUrl target(url, QUrl::StrictMode);
    if (!isNavigationAllowed(target) || !m_engine)
        return;
    m_engine->setUrl(target);
}

void WebWinCtr::setPdfBounds(int timeoutMs, qint64 maxBytes)
{
    // The timeout counts from the next loadPdf. A read under way keeps the progress limit it
    // started with, but pdfFinished tests against the new maximum.
    m_pdfTimeoutMs = timeoutMs;
    m_pdfMaxBytes = maxBytes;
}

bool WebWinCtr::isPdfShown() const
{
    // isVisible is also false while the window itself is hidden.
    return m_engine && m_engine->pdfWidget()->isVisible();
}

void WebWinCtr::hidePdf()
{
    if (m_engine)
        m_engine->pdfWidget()->hide();
    m_pdfMessage->hide();
}

void WebWinCtr::loadPdf(const QUrl &url)
{
    hidePdf();
    if (m_pdfReply) {
        // Disconnected before the abort, whose finished signal would otherwise show the failure
        // message for a read that has been replaced.
        m_pdfReply->disconnect(this);
        m_pdfReply->abort();
    }
    const QString scheme = url.scheme().toLower();
    if ((scheme != u"http" && scheme != u"https") || url.host().isEmpty() || !m_engine) {
        showPdfFailure();
        return;
    }
    QNetworkRequest request(url);
    // Qt counts this timeout as time without any transfer, so a slow but steady download goes on.
    request.setTransferTimeout(m_pdfTimeoutMs);
    request.setMaximumRedirectsAllowed(5);
    // Redirects from https down to http are not followed.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    // The build's trusted certificate, as every request of the client.
    static const QSslConfiguration tls =
        ConnectionUtils::sslConfigurationTrusting(QByteArray(BuildConfig::trustedCertificatePem));
    request.setSslConfiguration(tls);
    QNetworkReply *reply = m_network->get(request);
    m_pdfReply = reply;
    const qint64 limit = m_pdfMaxBytes;
    // total is -1 while the length is unknown, so the received bytes are tested too. With the
    // default 52428800 bytes, an announced 60000000 stops at the first progress signal, while
    // exactly 52428800 passes. The abort ends in pdfFinished as an error.
    connect(reply, &QNetworkReply::downloadProgress, this, [reply, limit](qint64 received, qint64 total) {
        if (received > limit || total > limit)
            reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply] { pdfFinished(reply); });
}

void WebWinCtr::pdfFinished(QNetworkReply *reply)
{
    // Deferred, because this runs inside the reply's own signal.
    reply->deleteLater();
    // Only the current read clears the marker.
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
    // loadPdf starts no read without an engine, so m_engine is set here.
    if (!m_engine->loadPdf(bytes)) {
        showPdfFailure();
        return;
    }
    QWidget *view = m_engine->pdfWidget();
    // Sized before it is shown, as no layout does it, then raised above the page view.
    view->setGeometry(rect());
    view->show();
    view->raise();
}

void WebWinCtr::showPdfFailure()
{
    if (m_engine)
        m_engine->pdfWidget()->hide();
    m_pdfMessage->setText(localizedString(QStringLiteral("WEB_PDF_LOAD_ERROR")));
    m_pdfMessage->setGeometry(rect());
    m_pdfMessage->show();
    m_pdfMessage->raise();
}

void WebWinCtr::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Both overlays follow the window even while hidden.
    if (m_engine)
        m_engine->pdfWidget()->setGeometry(rect());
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
    platform::NotificationCenter::defaultCenter().removeObserver(this, QStringLiteral("NOTIFICATION_LOGOUT"));
    QWidget::closeEvent(event);
    if (!m_toldDelegate && m_webWinWillClose) {
        // Set before the call, so the delegate is told once even if it closes the window again or
        // the window is closed more than once.
        m_toldDelegate = true;
        m_webWinWillClose();
    }
}
