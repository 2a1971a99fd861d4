#pragma once
// The addresses the program hands to the browser, recorded instead of
// opened (BrowserUrl's opener for tests) while the recorder lives. It
// answers that each opened, or, after setOpens(false), that none could be
// (a desktop without a browser). For the test areas that link the window
// kit (header only: the support library does not).
#include <QList>
#include <QMutex>
#include <QUrl>
#include <atomic>
#include "ui/kit/BrowserUrl.h"

namespace testsupport {

class RecordingBrowser
{
public:
    RecordingBrowser()
    {
        BrowserUrl::setOpenerForTesting([this](const QUrl &url) {
            QMutexLocker lock(&m_mutex);
            m_urls.append(url);
            return m_opens.load();
        });
    }
    ~RecordingBrowser() { BrowserUrl::setOpenerForTesting({}); }
    RecordingBrowser(const RecordingBrowser &) = delete;
    RecordingBrowser &operator=(const RecordingBrowser &) = delete;
    void setOpens(bool opens) { m_opens = opens; }
    QList<QUrl> urls() const
    {
        QMutexLocker lock(&m_mutex);
        return m_urls;
    }

private:
    mutable QMutex m_mutex;
    QList<QUrl> m_urls;
    std::atomic<bool> m_opens{true};
};

} // namespace testsupport
