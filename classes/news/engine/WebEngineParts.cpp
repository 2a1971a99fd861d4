// The web engine's side of the web window (see WebEngineParts.h): built into
// the library cvn_webengine, never into the client itself.
#include "news/engine/WebEngineParts.h"

#include <QBuffer>
#include <QPdfDocument>
#include <QPdfView>
#include <QWebEngineDownloadRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace {

// The page's policy, asked of the window: which navigations are followed and
// where scripts run.
class Page : public QWebEnginePage
{
public:
    Page(QWebEngineProfile *profile, QObject *parent, const WebEngineHooks &hooks)
        : QWebEnginePage(profile, parent),
          m_hooks(hooks)
    {
    }

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override
    {
        (void)type;
        if (!m_hooks.navigationAllowed(url))
            return false;
        if (isMainFrame)
            settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, m_hooks.mainFrameNavigates(url));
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
    const WebEngineHooks &m_hooks;
};

class Parts final : public WebEngineParts
{
public:
    Parts(QWidget *window, const WebEngineHooks &hooks)
        : m_hooks(hooks)
    {
        // A profile of its own, off the record: nothing of the page is kept.
        auto *profile = new QWebEngineProfile(window);
        profile->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
        profile->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
        m_page = new Page(profile, window, m_hooks);
        QWebEngineSettings *s = m_page->settings();
        s->setAttribute(QWebEngineSettings::PluginsEnabled, false);
        s->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
        s->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
        s->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
        s->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
        s->setAttribute(QWebEngineSettings::PdfViewerEnabled, false);
        m_webView = new QWebEngineView(window);
        m_webView->setPage(m_page);
        m_pdfDocument = new QPdfDocument(window);
        m_pdfView = new QPdfView(window);
        m_pdfView->setDocument(m_pdfDocument);
        m_pdfView->setZoomMode(QPdfView::ZoomMode::FitInView);
        m_pdfView->hide();

        QObject::connect(m_page, &QWebEnginePage::titleChanged, window,
                         [this](const QString &title) { m_hooks.titleChanged(title); });
        QObject::connect(m_page, &QWebEnginePage::loadFinished, window, [this](bool ok) {
            if (!ok)
                m_hooks.loadFailed();
        });
        // A PDF comes as a download: the window reads it and shows it here.
        QObject::connect(profile, &QWebEngineProfile::downloadRequested, window,
                         [this](QWebEngineDownloadRequest *download) {
                             const QUrl source = download->url();
                             const bool pdf = download->mimeType() == u"application/pdf";
                             download->cancel();
                             if (pdf)
                                 m_hooks.pdfRequested(source);
                         });
    }
    ~Parts() override
    {
        // The page goes before its profile (a child of the window).
        delete m_webView;
        delete m_page;
    }

    QWidget *pageWidget() const override { return m_webView; }
    QWidget *pdfWidget() const override { return m_pdfView; }
    QWebEngineView *webView() const override { return m_webView; }
    QPdfView *pdfView() const override { return m_pdfView; }
    QPdfDocument *pdfDocument() const override { return m_pdfDocument; }
    void setUrl(const QUrl &url) override { m_webView->setUrl(url); }

    bool loadPdf(const QByteArray &bytes) override
    {
        auto *buffer = new QBuffer(m_pdfDocument);
        buffer->setData(bytes);
        buffer->open(QIODevice::ReadOnly);
        m_pdfDocument->load(buffer);
        return m_pdfDocument->status() == QPdfDocument::Status::Ready && m_pdfDocument->pageCount() >= 1;
    }

private:
    WebEngineHooks m_hooks;
    Page *m_page = nullptr;
    QWebEngineView *m_webView = nullptr;
    QPdfView *m_pdfView = nullptr;
    QPdfDocument *m_pdfDocument = nullptr;
};

} // namespace

extern "C" Q_DECL_EXPORT WebEngineParts *cvnMakeWebEngineParts(QWidget *window, const WebEngineHooks &hooks)
{
    return new Parts(window, hooks);
}
