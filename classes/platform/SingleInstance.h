#pragma once
// One running client per settings folder. Two clients of one user would
// save over each other's settings, and the second one's login ends the
// first one's session with the service while it goes on showing rates. The
// first start holds a lock file in the folder and listens on a local socket
// named after the folder; a later start finds the lock held, asks the first
// to bring its window to the front, and ends. A lock left by a process that
// died is taken over, and so is one whose contents name no holder (empty,
// garbled) when no process locks it and it was not made just now (a client
// that is starting writes them a moment after it made the file). A lock
// that cannot be written (the disk full, the folder read-only or gone), or
// that is no lock file and cannot be replaced, is no other client's:
// isHeldElsewhere() tells them apart.
//
//     platform::SingleInstance instance(preferencesFolder);
//     if (!instance.isFirst() && instance.isHeldElsewhere()) { instance.askFirstToShow(); return 0; }
//     instance.onShowRequested([] { ... raise the window ... });
//
// GUI thread, with the event loop running for the requests.
#include <QLockFile>
#include <QString>
#include <functional>
#include <memory>

class QLocalServer;

namespace platform {

class SingleInstance
{
public:
    explicit SingleInstance(const QString &folder);
    ~SingleInstance();
    SingleInstance(const SingleInstance &) = delete;
    SingleInstance &operator=(const SingleInstance &) = delete;

    // Whether this process is the folder's one client (it holds the lock).
    bool isFirst() const { return m_first; }
    // Not the first because another running client holds the lock (or one
    // that is starting and has not written its process id into it yet);
    // false for the first, for one whose lock could not be written (nor a
    // lock a client that died left, or one that names no holder, be
    // replaced), and for a broken lock.
    bool isHeldElsewhere() const { return m_heldElsewhere; }
    // Not the first because the lock file, no client's, is not one that can
    // be used (not a file, or one that cannot be read) and cannot be
    // replaced; lockTrouble() says how.
    bool isLockBroken() const { return m_broken; }
    // What is wrong with a lock file that no client holds and that could
    // not be replaced, in the system's words (for the log); empty otherwise.
    QString lockTrouble() const { return m_trouble; }
    // The lock file's path.
    QString lockPath() const;
    // A later start: asks the first to show its window; whether it was told
    // within the time (a first that holds the lock but does not listen yet
    // is asked again until then).
    bool askFirstToShow(int timeoutMs = 3000) const;
    // The first: what to do when a later start asks.
    void onShowRequested(std::function<void()> show);

    // The local socket's path for a folder (in the user's runtime folder).
    static QString socketPathFor(const QString &folder);

private:
    QString m_folder;
    QLockFile m_lock;
    bool m_first = false;
    bool m_heldElsewhere = false;
    bool m_notWritable = false;
    bool m_broken = false;
    QString m_trouble;
    std::unique_ptr<QLocalServer> m_server;
    std::function<void()> m_show;
};

} // namespace platform
