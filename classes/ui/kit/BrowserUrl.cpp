#include "ui/kit/BrowserUrl.h"

#include <QApplication>
#include <QDesktopServices>
#include <QList>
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

// While the desktop is handed an address, what Qt says on the console
// about it (a desktop without a browser prints the whole address, a
// one-time token included) goes on with the address cut to its site.
QMutex g_maskMutex;
QtMessageHandler g_previousHandler = nullptr;
QList<std::pair<QString, QString>> g_masks; // (text said, what is said instead)

void maskingHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    QString said = message;
    QtMessageHandler previous = nullptr;
    {
        QMutexLocker lock(&g_maskMutex);
        for (const auto &[text, instead] : std::as_const(g_masks))
            said.replace(text, instead);
        previous = g_previousHandler;
    }
    if (previous)
        previous(type, context, said);
}

class ConsoleMask
{
public:
    explicit ConsoleMask(const QUrl &url)
    {
        const QString site =
            url.adjusted(QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment).toString()
            + QStringLiteral("/…");
        QList<std::pair<QString, QString>> masks;
        for (const QString &form : {url.toString(), QString::fromUtf8(url.toEncoded()), url.toDisplayString()})
            masks.append({form, site});
        if (url.hasQuery())
            masks.append({url.query(), QStringLiteral("…")});
        QMutexLocker lock(&g_maskMutex);
        g_masks = masks;
        g_previousHandler = qInstallMessageHandler(maskingHandler);
    }
    ~ConsoleMask()
    {
        QMutexLocker lock(&g_maskMutex);
        qInstallMessageHandler(g_previousHandler);
        g_masks.clear();
    }
    ConsoleMask(const ConsoleMask &) = delete;
    ConsoleMask &operator=(const ConsoleMask &) = delete;
};

// A desktop without a browser: the click must not pass unanswered. The box
// stands over the window that asked (a modal one included, so that it
// takes clicks), else over the active window.
void tellNotOpened(const QPointer<QWidget> &asker)
{
    platform::runOnMain([asker] {
        QWidget *over = asker.data();
        if (!over)
            over = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : QApplication::activeWindow();
        DialogRequests::postLessModelAlert(std::nullopt, localizedString(QStringLiteral("BrowserUrl_NotOpened")), over);
    });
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

bool openInBrowser(const QUrl &url, QPointer<QWidget> asker)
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
        platform::runOnMainAndWait([&opened, target = *allowed] {
            const ConsoleMask mask(target);
            opened = QDesktopServices::openUrl(target);
        });
    if (!opened)
        tellNotOpened(asker);
    return opened;
}

bool openInBrowser(const QString &text, QPointer<QWidget> asker)
{
    return openInBrowser(QUrl(text.trimmed(), QUrl::StrictMode), std::move(asker));
}

bool openOneTimeUrl(const QString &text, QPointer<QWidget> asker)
{
    const QUrl parsed(text.trimmed(), QUrl::StrictMode);
    if (!parsed.isValid() || parsed.scheme().toLower() != u"https" || parsed.host().isEmpty()) {
        // Only the scheme: the address signs the user in.
        writeLog(QStringLiteral("Refused one-time URL: "), QStringLiteral("scheme \"%1\"").arg(parsed.scheme()), true);
        return false;
    }
    return openInBrowser(parsed, std::move(asker));
}

void setOpenerForTesting(std::function<bool(const QUrl &)> opener)
{
    QMutexLocker lock(&g_openerMutex);
    g_opener = std::move(opener);
}

} // namespace BrowserUrl
