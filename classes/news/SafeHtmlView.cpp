/*
 * Shows service HTML in a text browser in which script and style elements are cut out before
 * parsing, resource requests get an empty answer, and clicked links go through one scheme check to
 * the user's browser.
 */
#include "news/SafeHtmlView.h"

#include <QRegularExpression>
#include "ui/kit/BrowserUrl.h"

SafeHtmlView::SafeHtmlView(QWidget *parent)
    : QTextBrowser(parent)
{
    // With this off, a click only emits anchorClicked; otherwise the view would replace the notice
    // with the link's target.
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setReadOnly(true);
    connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl &url) { openLink(url, this); });
}

QString SafeHtmlView::withoutScripts(const QString &html)
{
    static const QRegularExpression blocks(QStringLiteral("<(script|style)\\b[^>]*>.*?</\\1\\s*>"),
                                           QRegularExpression::CaseInsensitiveOption
                                               | QRegularExpression::DotMatchesEverythingOption);
    // An unclosed element hides the rest of the text, as a browser does.
    static const QRegularExpression open(QStringLiteral("<(script|style)\\b.*"),
                                         QRegularExpression::CaseInsensitiveOption
                                             | QRegularExpression::DotMatchesEverythingOption);
    QString out = html;
    // Closed blocks go first, or the second pattern would also cut the text after them:
    // "a<script>x</script>b<style>c" becomes "ab<style>c", then "ab".
    out.remove(blocks);
    out.remove(open);
    return out;
}

void SafeHtmlView::showHtml(const QString &html)
{
    setHtml(withoutScripts(html));
}

bool SafeHtmlView::openLink(const QUrl &url, QWidget *asker)
{
    const QString scheme = url.scheme().toLower();
    // A relative link or a bare "#anchor" has an empty scheme, so it is refused here too.
    if (scheme != u"http" && scheme != u"https")
        return false;
    return BrowserUrl::openInBrowser(url, asker);
}

QVariant SafeHtmlView::loadResource(int type, const QUrl &name)
{
    // Nothing of a notice loads other content into the client.
    (void)type, (void)name;
    return QVariant();
}
