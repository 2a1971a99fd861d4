#include "ui/kit/BrowserUrl.h"

#include <QDesktopServices>
#include <QMutex>
#include "core/LocalizedText.h"
#include "core/Log.h"
#include "ui/kit/DialogRequests.h"
#include "platform/MainThread.h"

namespace BrowserUrl {

namespace {

QMutex g_openerMutex;
std::function<bool(const QUrl &)> g_opener;

std::optional<QUrl> permitted(const QUrl &given)
{
    if (!given.isValid() || given.host().isEmpty())
        return std::nullopt;
    QUrl url = given;
    const QString scheme = url.scheme().toLower();
    if (scheme == u"http")
        url.setScheme(QStringLiteral("https"));
    else if (scheme != u"https")
        return std::nullopt;
    return url;
}

} // namespace

std::optional<QUrl> allowedUrl(const QString &text)
{
    return permitted(QUrl(text.trimmed(), QUrl::StrictMode));
}

std::optional<QUrl> browserUrlFor(const QUrl &given)
{
    std::optional<QUrl> url = permitted(given);
    if (!url) {
        // Only the scheme is logged: the address may carry a one-time token.
        writeLog(QStringLiteral("Refused URL: "), QStringLiteral("scheme \"%1\"").arg(given.scheme()), true);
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
        QMutexLocker lock(&g_openerMutex);
        opener = g_opener;
    }
    bool opened = false;
    if (opener)
        opened = opener(*allowed);
    else
        platform::runOnMainAndWait([&opened, target = *allowed] { opened = QDesktopServices::openUrl(target); });
    if (!opened) {
        // A desktop without a browser: the click must not pass unanswered.
        DialogRequests::postLessModelAlert(std::nullopt, localizedString(QStringLiteral("BrowserUrl_NotOpened")),
                                           nullptr);
    }
    return opened;
}

bool openInBrowser(const QString &text)
{
    return openInBrowser(QUrl(text.trimmed(), QUrl::StrictMode));
}

bool openOneTimeUrl(const QString &text)
{
    const QUrl parsed(text.trimmed(), QUrl::StrictMode);
    if (!parsed.isValid() || parsed.scheme().toLower() != u"https" || parsed.host().isEmpty()) {
        // Only the scheme: the address signs the user in.
        writeLog(QStringLiteral("Refused one-time URL: "), QStringLiteral("scheme \"%1\"").arg(parsed.scheme()), true);
        return false;
    }
    return openInBrowser(parsed);
}

void setOpenerForTesting(std::function<bool(const QUrl &)> opener)
{
    QMutexLocker lock(&g_openerMutex);
    g_opener = std::move(opener);
}

} // namespace BrowserUrl
