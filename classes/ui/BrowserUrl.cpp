/*
 * Opens web addresses in the system browser after checking them. Every open request passes
 * browserUrlFor, which lets https through, turns http into https and refuses the rest with a log
 * entry.
 */
#include "ui/BrowserUrl.h"

#include <QDesktopServices>
#include <QMutex>
#include "core/Log.h"

namespace BrowserUrl {

namespace {

QMutex g_openerMutex;
std::function<bool(const QUrl &)> g_opener;

} // namespace

std::optional<QUrl> browserUrlFor(const QUrl &given)
{
    // A text without a scheme parses as a path with no host, so it is refused here.
    if (!given.isValid() || given.host().isEmpty()) {
        writeLog(QStringLiteral("Refused URL: "), given.toDisplayString(), true);
        return std::nullopt;
    }
    QUrl url = given;
    const QString scheme = url.scheme().toLower();
    if (scheme == u"http")
        url.setScheme(QStringLiteral("https"));
    else if (scheme != u"https") {
        writeLog(QStringLiteral("Refused URL: "), given.toDisplayString(), true);
        return std::nullopt;
    }
    return url;
}

std::optional<QUrl> browserUrlFor(const QString &text)
{
    return browserUrlFor(QUrl(text.trimmed(), QUrl::StrictMode));
}

bool openInBrowser(const QUrl &url)
{
    const auto allowed = browserUrlFor(url);
    if (!allowed)
        return false;
    std::function<bool(const QUrl &)> opener;
    {
        // The opener is copied under the lock and called outside it, so an opener that itself
        // calls setOpenerForTesting does not deadlock.
        QMutexLocker lock(&g_openerMutex);
        opener = g_opener;
    }
    if (opener)
        return opener(*allowed);
    return QDesktopServices::openUrl(*allowed);
}

bool openInBrowser(const QString &text)
{
    return openInBrowser(QUrl(text.trimmed(), QUrl::StrictMode));
}

void setOpenerForTesting(std::function<bool(const QUrl &)> opener)
{
    QMutexLocker lock(&g_openerMutex);
    g_opener = std::move(opener);
}

} // namespace BrowserUrl
