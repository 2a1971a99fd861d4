#pragma once
// What the web window takes from the web engine: the page view, the PDF view
// and its document, made by a library of their own (the only one that links
// Qt WebEngine and Qt PDF). The client loads that library when the first web
// window opens (news/WebEngineModule.h), so neither the web engine nor the
// OpenGL stack it brings is mapped before a web page is shown. This header
// names the engine's classes only.
//
// Threads: GUI thread.
#include <QByteArray>
#include <QString>
#include <QUrl>
#include <functional>

class QPdfDocument;
class QPdfView;
class QWebEngineView;
class QWidget;

// The window's answers to the page: the engine holds no policy of its own.
struct WebEngineHooks
{
    // Whether a navigation (of any frame) is followed.
    std::function<bool(const QUrl &url)> navigationAllowed;
    // A followed navigation of the main frame: whether its page runs scripts.
    std::function<bool(const QUrl &url)> mainFrameNavigates;
    std::function<void(const QString &title)> titleChanged;
    std::function<void()> loadFailed;
    // A PDF the page led to (its download is cancelled).
    std::function<void(const QUrl &url)> pdfRequested;
};

class WebEngineParts
{
public:
    virtual ~WebEngineParts() = default;
    // The page view (laid out by the window) and the PDF view (hidden, laid
    // over it by the window); both children of the window.
    virtual QWidget *pageWidget() const = 0;
    virtual QWidget *pdfWidget() const = 0;
    virtual QWebEngineView *webView() const = 0;
    virtual QPdfView *pdfView() const = 0;
    virtual QPdfDocument *pdfDocument() const = 0;
    virtual void setUrl(const QUrl &url) = 0;
    // Reads a PDF into the document: true when it is ready with a page at
    // least.
    virtual bool loadPdf(const QByteArray &bytes) = 0;
};

// The library's one entry point; the window owns what it returns.
extern "C" {
using MakeWebEngineParts = WebEngineParts *(*)(QWidget *window, const WebEngineHooks &hooks);
}
#define CVN_MAKE_WEB_ENGINE_PARTS "cvnMakeWebEngineParts"
