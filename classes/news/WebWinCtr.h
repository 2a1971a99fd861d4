#pragma once
// The web window: one web page inside the application, a PDF the page leads
// to shown in a PDF view laid over the page. No caller opens it today; it is
// kept ready for the external chart tool's page.
//
// What a page may do: plug-ins are off; scripts run only on pages of the
// broker's own https origins (the build's service addresses, or those the
// opener names); only http and https navigations are followed (no file:,
// javascript: or custom schemes); a new window opens nothing here. A PDF is
// read with a time bound and a size bound; a failed read shows a message
// instead of a blank window. The window closes with Ctrl+W and when the user
// logs out ("NOTIFICATION_LOGOUT"), telling its delegate.
//
// The web engine and its PDF view come from a library loaded with the
// first web window (news/WebEngineModule.h); a client that never opens one
// never maps them. Where the library cannot be loaded the window stays
// empty (logged) and its views are null.
//
// Threads: GUI thread (the PDF is read asynchronously).
#include <QList>
#include <QPointer>
#include <QUrl>
#include <QWidget>
#include <functional>
#include <memory>

class QLabel;
class QNetworkAccessManager;
#include <QNetworkReply>
class QPdfDocument;
class QPdfView;
class QWebEngineView;
class WebEngineParts;

class WebWinCtr : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kPdfTimeoutMs = 30000;
    static constexpr qint64 kPdfMaxBytes = 50LL * 1024 * 1024;

    // The layout name is kept for the opener's records; the page loads when
    // the window is shown.
    WebWinCtr(const QString &nibName, const QString &url, QWidget *parent = nullptr);
    ~WebWinCtr() override;

    void loadUrl(const QString &url);
    QString url() const { return m_url; }
    void setTitleString(const QString &title);
    QString titleString() const { return m_titleString; }
    void setIsOpenOrvalChart(bool value) { m_isOpenOrvalChart = value; }
    bool isOpenOrvalChart() const { return m_isOpenOrvalChart; }
    // Told when the window closes.
    void setWebWinDelegate(std::function<void()> webWinWillClose) { m_webWinWillClose = std::move(webWinWillClose); }

    // The origins whose pages may run scripts (https only); by default the
    // build's service addresses.
    void setTrustedOrigins(const QList<QUrl> &origins);
    static QList<QUrl> defaultTrustedOrigins();
    static bool isNavigationAllowed(const QUrl &url);
    static bool scriptsAllowedFor(const QUrl &url, const QList<QUrl> &trustedOrigins);

    // Reads the PDF at the address and lays it over the page (a failed read:
    // the message instead). Bounds for tests.
    void loadPdf(const QUrl &url);
    void setPdfBounds(int timeoutMs, qint64 maxBytes);
    // A response that is no PDF: the page shows again.
    void hidePdf();

    QWebEngineView *webView() const;
    QPdfView *pdfView() const;
    QPdfDocument *pdfDocument() const;
    QLabel *pdfMessage() const { return m_pdfMessage; }
    bool isPdfShown() const;
    bool isPdfLoading() const { return m_pdfReply != nullptr; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void showPdfFailure();
    void pdfFinished(QNetworkReply *reply);

    QString m_url;
    QString m_titleString;
    bool m_isOpenOrvalChart = false;
    std::function<void()> m_webWinWillClose;
    bool m_toldDelegate = false;
    QList<QUrl> m_trustedOrigins;
    std::unique_ptr<WebEngineParts> m_engine;
    QLabel *m_pdfMessage = nullptr;
    QNetworkAccessManager *m_network = nullptr;
    QPointer<QNetworkReply> m_pdfReply;
    int m_pdfTimeoutMs = kPdfTimeoutMs;
    qint64 m_pdfMaxBytes = kPdfMaxBytes;
};
