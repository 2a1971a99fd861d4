// Stand-ins for core and platform functions that other parts of the program
// provide. They are weak: as soon as the real implementations are linked,
// those win. Remove this file once they are all in the tree.
#include "core/LocalizedText.h"
#include "core/Log.h"
#include "core/Utils.h"
#include "platform/MainThread.h"

#include <QCoreApplication>
#include <QThread>
#include <QUrl>

// Gives the tests simple working versions of the log, text and main-thread functions. Log calls
// are dropped and a localized string is its own key, while the two decoders really decode and
// report unreadable input as nullopt. The main-thread functions post to the application object's
// event loop, so they need a QCoreApplication that exists and processes events.
__attribute__((weak)) void writeLog(const QString &, const OptionalText &, bool) {}
__attribute__((weak)) void writeLogData(const QString &, const std::optional<QByteArray> &, bool) {}

__attribute__((weak)) QString localizedString(const QString &key)
{
    return key;
}

__attribute__((weak)) OptionalText stringFromUTF8Data(const std::optional<QByteArray> &bytes)
{
    // Absent bytes give a present but null string; nullopt is kept for bytes that are not valid
    // UTF-8.
    if (!bytes)
        return QString();
    // The text ends at the first zero byte, so the five bytes a, b, zero, c, d give "ab".
    const QByteArray upToZero = bytes->left(bytes->indexOf('\0') < 0 ? bytes->size() : bytes->indexOf('\0'));
    const QString text = QString::fromUtf8(upToZero);
    // Decoding replaces invalid bytes instead of failing, so encoding the text again and comparing
    // shows whether something was lost.
    if (text.toUtf8() != upToZero)
        return std::nullopt;
    return text;
}

__attribute__((weak)) OptionalText decodeServerMessage(const OptionalText &text)
{
    if (!text)
        return std::nullopt;
    const QByteArray raw = text->toUtf8();
    for (qsizetype i = 0; i < raw.size(); ++i) {
        if (raw.at(i) != '%')
            continue;
        // A percent sign needs two hex digits after it: "100%" gives nullopt.
        if (i + 2 >= raw.size() || !isxdigit(uchar(raw.at(i + 1))) || !isxdigit(uchar(raw.at(i + 2))))
            return std::nullopt;
    }
    const QByteArray decoded = QByteArray::fromPercentEncoding(raw);
    QString out = QString::fromUtf8(decoded);
    if (out.toUtf8() != decoded)
        return std::nullopt;
    return out.replace(QLatin1Char('+'), QLatin1Char(' '));
}

namespace platform {

__attribute__((weak)) bool isMainThread()
{
    return QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
}

__attribute__((weak)) void runOnMain(std::function<void()> fn)
{
    // Queued even when the caller is on the main thread, so the function runs after the caller has
    // gone back to the event loop.
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(fn), Qt::QueuedConnection);
}

__attribute__((weak)) void runOnMainAndWait(std::function<void()> fn)
{
    // Called directly here, because a blocking queued call to one's own thread would wait for
    // itself for ever.
    if (isMainThread())
        fn();
    else
        QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(fn), Qt::BlockingQueuedConnection);
}

} // namespace platform
