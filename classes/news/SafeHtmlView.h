#pragma once
// A read-only view of HTML that came from the service (a notice's content).
// Nothing in it runs or loads: no script, no image, style sheet or frame
// from anywhere (every resource is refused), and following a link never
// changes what the view shows. A click on an http or https link is handed
// to the user's browser; any other link (javascript:, file:, custom schemes)
// is ignored. GUI thread.
#include <QTextBrowser>
#include <QUrl>

class SafeHtmlView : public QTextBrowser
{
    Q_OBJECT
public:
    explicit SafeHtmlView(QWidget *parent = nullptr);

    // Shows the HTML text (empty: an empty page); script and style elements
    // are dropped before the text is parsed.
    void showHtml(const QString &html);
    // The HTML without its script and style elements (and without their
    // content).
    static QString withoutScripts(const QString &html);
    // A link the user clicked: to the browser when http or https (a browser
    // that cannot be opened is told over the asker's window). Answers
    // whether it was handed over.
    static bool openLink(const QUrl &url, QWidget *asker = nullptr);

    QVariant loadResource(int type, const QUrl &name) override;
};
