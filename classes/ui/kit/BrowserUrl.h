#pragma once
// Opening pages in the user's default browser. Only web pages leave the
// program: a "http" address is upgraded to "https", a "https" address opens,
// and any other scheme (file, javascript, custom handlers, none at all) is
// refused and logged. A page the desktop cannot open (no browser on the
// machine) is told in a box over the window that asked for it, in the
// chosen language. Any thread (the desktop is asked on the GUI thread).
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QWidget>
#include <functional>
#include <optional>

namespace BrowserUrl {

// The address to hand to the browser, or nothing when it must not be opened
// (allowedUrl answers quietly; browserUrlFor logs a refusal).
std::optional<QUrl> allowedUrl(const QString &text);
std::optional<QUrl> browserUrlFor(const QString &text);
std::optional<QUrl> browserUrlFor(const QUrl &url);

// Opens the address in the default browser when browserUrlFor allows it.
// Answers whether it was handed to the browser. `asker`: the window the box
// stands over when the browser cannot be opened (none, or gone by then: the
// active window).
bool openInBrowser(const QString &text, QPointer<QWidget> asker = {});
bool openInBrowser(const QUrl &url, QPointer<QWidget> asker = {});

// A one-time address issued by the trading service (it signs the user in):
// handed to the browser only when it is https with a host, never upgraded;
// anything else is refused and logged by its scheme alone, never the
// address. Any thread.
bool openOneTimeUrl(const QString &text, QPointer<QWidget> asker = {});

// Tests: where allowed addresses go instead of the desktop (an empty
// function restores the desktop). Shared with setBrowserOpenerForTesting.
void setOpenerForTesting(std::function<bool(const QUrl &)> opener);

} // namespace BrowserUrl
