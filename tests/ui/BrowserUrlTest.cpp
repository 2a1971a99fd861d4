// Which addresses may be handed to the browser, and a browser that cannot
// be opened.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QThread>
#include <QWindow>
#include <memory>
#include "core/LocalizedText.h"
#include "support/Wait.h"
#include "ui/dialogs/AlertDlgCtrl.h"
#include "ui/kit/BrowserUrl.h"

TEST(BrowserUrlTest, WebPagesOnlyWithHttpUpgraded)
{
    struct Case
    {
        const char *given;
        const char *expected; // nullptr: refused
    };
    const Case cases[] = {
        {"https://example.com/a?b=1", "https://example.com/a?b=1"},
        {"http://example.com/a", "https://example.com/a"},
        {"HTTP://Example.com/x", "https://example.com/x"},
        {"http://example.com:8080/p", "https://example.com:8080/p"},
        // A text that only contains "https" elsewhere is still upgraded.
        {"http://example.com/?next=https", "https://example.com/?next=https"},
        {"file:///etc/passwd", nullptr},
        {"javascript:alert(1)", nullptr},
        {"ftp://example.com/file", nullptr},
        {"corvane-cmd://run", nullptr},
        {"mailto:someone@example.com", nullptr},
        {"example.com/page", nullptr},
        {"", nullptr},
        {"https://", nullptr},
    };
    for (const Case &c : cases) {
        const auto url = BrowserUrl::browserUrlFor(QString::fromUtf8(c.given));
        if (!c.expected) {
            EXPECT_FALSE(url.has_value()) << c.given;
        } else {
            ASSERT_TRUE(url.has_value()) << c.given;
            EXPECT_EQ(url->toString(), QString::fromUtf8(c.expected)) << c.given;
        }
    }
}

TEST(BrowserUrlTest, RefusedAddressesNeverReachTheOpener)
{
    QList<QUrl> opened;
    BrowserUrl::setOpenerForTesting([&opened](const QUrl &u) {
        opened.append(u);
        return true;
    });
    EXPECT_FALSE(BrowserUrl::openInBrowser(QStringLiteral("file:///tmp/x")));
    EXPECT_TRUE(BrowserUrl::openInBrowser(QStringLiteral("http://example.com/")));
    BrowserUrl::setOpenerForTesting({});
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.first().scheme(), QStringLiteral("https"));
}

namespace {

// The alert box on show now, if any.
AlertDlgCtrl *shownAlert()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *a = qobject_cast<AlertDlgCtrl *>(w); a && a->isVisible())
            return a;
    return nullptr;
}

} // namespace

// A desktop without a browser: a box says so in the chosen language over
// the window that asked, a modal window too (where a box of no window
// would lie under it, out of reach), asked on the GUI thread or on a
// worker; asked by no window, over the modal window of the moment.
TEST(BrowserUrlTest, ABrowserThatCannotBeOpenedIsSaidSoOverTheWindowThatAsked)
{
    struct Case
    {
        const char *name;
        bool modal;
        bool named;
        bool onWorker;
    };
    const Case cases[] = {
        {"a window", false, true, false},
        {"a modal window", true, true, false},
        {"a modal window, from a worker", true, true, true},
        {"no window named, a modal one on show", true, false, false},
    };
    BrowserUrl::setOpenerForTesting([](const QUrl &) { return false; });
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QWidget asker;
        asker.setWindowTitle(QStringLiteral("asker"));
        asker.resize(500, 400);
        if (c.modal)
            asker.setWindowModality(Qt::ApplicationModal);
        asker.show();
        ASSERT_TRUE(testsupport::waitFor([&] { return asker.windowHandle() && asker.windowHandle()->isExposed(); }));
        const QPointer<QWidget> named = c.named ? &asker : nullptr;
        bool opened = true;
        if (c.onWorker) {
            std::unique_ptr<QThread> worker(QThread::create(
                [&] { opened = BrowserUrl::openInBrowser(QStringLiteral("https://example.com/"), named); }));
            worker->start();
            worker->wait();
        } else {
            opened = BrowserUrl::openInBrowser(QStringLiteral("https://example.com/"), named);
        }
        EXPECT_FALSE(opened);
        ASSERT_TRUE(testsupport::waitFor([] { return shownAlert() != nullptr; }));
        AlertDlgCtrl *alert = shownAlert();
        EXPECT_EQ(alert->lcAlertMesage(), localizedString(QStringLiteral("BrowserUrl_NotOpened")));
        ASSERT_TRUE(alert->windowHandle());
        EXPECT_EQ(alert->windowHandle()->transientParent(), asker.windowHandle()) << "over the window that asked";
        EXPECT_TRUE(asker.frameGeometry().contains(alert->frameGeometry().center()));
        alert->actOk();
        ASSERT_TRUE(testsupport::waitFor([] { return shownAlert() == nullptr; }));
    }
    BrowserUrl::setOpenerForTesting({});
}

namespace {
QStringList g_said;
void recordMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    g_said.append(message);
}
} // namespace

// A desktop without a browser: what Qt says of it on the console never
// carries the address's token (a one-time page's address opens a session).
TEST(BrowserUrlTest, WithoutABrowserTheConsoleNeverSeesTheToken)
{
    QTemporaryDir empty;
    const QByteArray path = qgetenv("PATH");
    const QByteArray browser = qgetenv("BROWSER");
    qputenv("PATH", QFile::encodeName(empty.path()));
    qunsetenv("BROWSER");
    qunsetenv("DEFAULT_BROWSER");
    const QtMessageHandler before = qInstallMessageHandler(recordMessage);
    const bool opened =
        BrowserUrl::openInBrowser(QStringLiteral("https://example.com/sso/enter?token=S3CR3T-T0KEN&x=1"));
    qInstallMessageHandler(before);
    qputenv("PATH", path);
    if (!browser.isNull())
        qputenv("BROWSER", browser);
    EXPECT_FALSE(opened);
    for (const QString &said : std::as_const(g_said))
        EXPECT_FALSE(said.contains(QStringLiteral("S3CR3T"))) << qPrintable(said);
    AlertDlgCtrl *alert = nullptr;
    ASSERT_TRUE(testsupport::waitFor([&alert] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *a = qobject_cast<AlertDlgCtrl *>(w); a && a->isVisible())
                alert = a;
        return alert != nullptr;
    }));
    alert->actOk();
}
