#include "platform/SingleInstance.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QSysInfo>
#include <QThread>
#include <QtGlobal>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

const QByteArray kShow = QByteArrayLiteral("show\n");

QString lockPathFor(const QString &folder)
{
    return QDir(folder).filePath(QStringLiteral(".corvane.lock"));
}

// The holder a lock file names: its process id (0 when it names none, the
// file empty or garbled) and its machine.
struct Holder
{
    qint64 pid = 0;
    QString host;
};

Holder holderNamedBy(const QLockFile &lock)
{
    Holder holder;
    QString application;
    if (!lock.getLockInfo(&holder.pid, &holder.host, &application) || holder.pid <= 0)
        return {};
    return holder;
}

// A lock a process of this machine left that runs no more: the lock file
// would have taken it over, but could not write what that takes (the disk
// full, the folder read-only).
bool leftByAProcessThatIsGone(const QLockFile &lock)
{
    const Holder holder = holderNamedBy(lock);
    if (holder.pid <= 0)
        return false;
    if (!holder.host.isEmpty() && holder.host != QSysInfo::machineHostName())
        return false;
    return ::kill(pid_t(holder.pid), 0) != 0 && errno == ESRCH;
}

// A holder makes the lock file, locks it (flock) and writes its process id
// into it at once: a file that reads as no holder's and that nobody locks
// is a start's that never finished, once it is older than this.
constexpr std::chrono::seconds kStartingTime{5};

using FileStatus = struct stat;

QString systemWords(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// A lock file whose contents name no holder (empty, cut short, garbled):
// QLockFile takes it for a live lock until it is older than the stale time,
// which is never here. It is removed when no process locks it and it was
// not made just now (a client that is starting may not have written its
// contents yet); the lock is held while it goes, so that a start that
// locks it meanwhile keeps it.
enum class NoHolder { Held, Removed, NotWritable, Broken };

NoHolder removeIfNobodysLock(const QString &path, QString *trouble)
{
    const QByteArray name = QFile::encodeName(path);
    FileStatus atPath{};
    if (::lstat(name.constData(), &atPath) != 0) {
        const int error = errno;
        if (error == ENOENT)
            return NoHolder::Removed; // gone meanwhile: take it
        *trouble = QStringLiteral("cannot be looked at (%1)").arg(systemWords(error));
        return NoHolder::Broken;
    }
    if (!S_ISREG(atPath.st_mode)) {
        *trouble = QStringLiteral("is not a file");
        return NoHolder::Broken;
    }
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
        const int error = errno;
        if (error == ENOENT)
            return NoHolder::Removed;
        *trouble = QStringLiteral("cannot be read (%1)").arg(systemWords(error));
        return NoHolder::Broken;
    }
    const auto done = [fd](NoHolder outcome) {
        ::close(fd); // (lets the flock go)
        return outcome;
    };
    // Locked by a live holder; or a lock that cannot be tried: a holder's,
    // for all this process can tell.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0)
        return done(NoHolder::Held);
    FileStatus opened{};
    if (::fstat(fd, &opened) != 0 || opened.st_ino != atPath.st_ino || opened.st_dev != atPath.st_dev)
        return done(NoHolder::Held); // another file took its place meanwhile
    const qint64 madeMs = qint64(opened.st_mtim.tv_sec) * 1000 + qint64(opened.st_mtim.tv_nsec) / 1000000;
    if (qAbs(QDateTime::currentMSecsSinceEpoch() - madeMs) < std::chrono::milliseconds(kStartingTime).count())
        return done(NoHolder::Held);
    if (::unlink(name.constData()) != 0) {
        const int error = errno;
        *trouble = QStringLiteral("cannot be removed (%1)").arg(systemWords(error));
        return done(error == EACCES || error == EPERM || error == EROFS ? NoHolder::NotWritable : NoHolder::Broken);
    }
    return done(NoHolder::Removed);
}

} // namespace

SingleInstance::SingleInstance(const QString &folder)
    : m_folder(QFileInfo(folder).absoluteFilePath()),
      m_lock(lockPathFor(folder))
{
    // Held for as long as the process runs: never stale by age, only when
    // its process is gone.
    m_lock.setStaleLockTime(0);
    QDir().mkpath(m_folder);
    m_first = m_lock.tryLock(0);
    if (!m_first && m_lock.error() == QLockFile::LockFailedError && holderNamedBy(m_lock).pid <= 0) {
        switch (removeIfNobodysLock(m_lock.fileName(), &m_trouble)) {
        case NoHolder::Removed:
            m_first = m_lock.tryLock(0);
            break;
        case NoHolder::Held:
            break;
        case NoHolder::NotWritable:
            m_notWritable = true;
            break;
        case NoHolder::Broken:
            m_broken = true;
            break;
        }
    }
    if (!m_first) {
        // Any other failure: the lock file cannot be made or written, and
        // no client holds it (one that did would have its file there).
        m_heldElsewhere = !m_notWritable && !m_broken && m_lock.error() == QLockFile::LockFailedError
            && !leftByAProcessThatIsGone(m_lock);
        return;
    }
    m_server = std::make_unique<QLocalServer>();
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    const QString path = socketPathFor(m_folder);
    // A socket file a crashed first left behind: this process holds the
    // lock, so no other one listens there.
    QLocalServer::removeServer(path);
    m_server->listen(path);
    QObject::connect(m_server.get(), &QLocalServer::newConnection, m_server.get(), [this] {
        while (QLocalSocket *socket = m_server->nextPendingConnection()) {
            QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            QObject::connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
                if (!socket->readAll().contains(kShow.trimmed()))
                    return;
                if (m_show)
                    m_show();
                socket->disconnectFromServer();
            });
        }
    });
}

SingleInstance::~SingleInstance()
{
    if (m_server)
        m_server->close();
    if (m_first)
        m_lock.unlock();
}

QString SingleInstance::lockPath() const
{
    return m_lock.fileName();
}

bool SingleInstance::askFirstToShow(int timeoutMs) const
{
    // The first takes the lock before it listens: a start in between finds
    // no server yet, and asks again until the time is up.
    const QDeadlineTimer deadline(timeoutMs);
    QLocalSocket socket;
    for (;;) {
        socket.connectToServer(socketPathFor(m_folder));
        if (socket.waitForConnected(int(deadline.remainingTime())))
            break;
        const QLocalSocket::LocalSocketError error = socket.error();
        socket.abort();
        if (deadline.hasExpired()
            || (error != QLocalSocket::ServerNotFoundError && error != QLocalSocket::ConnectionRefusedError))
            return false;
        const qint64 left = deadline.remainingTime(); // -1: no limit
        QThread::msleep(left < 0 ? 20 : std::min<qint64>(20, left));
    }
    socket.write(kShow);
    return socket.waitForBytesWritten(int(deadline.remainingTime()));
}

void SingleInstance::onShowRequested(std::function<void()> show)
{
    m_show = std::move(show);
}

QString SingleInstance::socketPathFor(const QString &folder)
{
    // Short whatever the folder's path (a socket's path is limited), and in
    // a folder of the user's alone.
    QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty())
        runtime = QFileInfo(folder).absoluteFilePath();
    const QByteArray hash =
        QCryptographicHash::hash(QFileInfo(folder).absoluteFilePath().toUtf8(), QCryptographicHash::Sha256)
            .toHex()
            .left(16);
    return QDir(runtime).filePath(QStringLiteral("corvane-%1.sock").arg(QString::fromLatin1(hash)));
}

} // namespace platform
