#pragma once
// Makes a folder read-only for this process while it lives: its write bits
// go, and for the superuser, whom those bits do not stop, the file
// system's immutable attribute is set too. holds() tells whether a file can
// no longer be made in it (a file system without the attribute lets the
// superuser go on); a test that needs the folder read-only skips otherwise.
//
//     testsupport::ReadOnlyFolder readOnly(folder);
//     if (!readOnly.holds())
//         GTEST_SKIP() << "this file system lets the superuser write any folder";
#include <QByteArray>
#include <QFile>
#include <QString>
#include <fcntl.h>
#include <linux/fs.h>
#include <optional>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace testsupport {

class ReadOnlyFolder
{
public:
    explicit ReadOnlyFolder(const QString &path)
        : m_path(QFile::encodeName(path))
    {
        struct stat status = {};
        if (::stat(m_path.constData(), &status) != 0)
            return;
        m_mode = status.st_mode & 07777;
        ::chmod(m_path.constData(), *m_mode & ~mode_t(0222));
        if (::geteuid() == 0)
            m_immutable = setImmutable(true);
    }
    ~ReadOnlyFolder()
    {
        if (m_immutable)
            setImmutable(false);
        if (m_mode)
            ::chmod(m_path.constData(), *m_mode);
    }
    ReadOnlyFolder(const ReadOnlyFolder &) = delete;
    ReadOnlyFolder &operator=(const ReadOnlyFolder &) = delete;

    bool holds() const
    {
        const QByteArray probe = m_path + "/.read-only-probe";
        const int fd = ::open(probe.constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
        if (fd < 0)
            return m_mode.has_value();
        ::close(fd);
        ::unlink(probe.constData());
        return false;
    }

private:
    bool setImmutable(bool on) const
    {
        const int fd = ::open(m_path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0)
            return false;
        int flags = 0;
        bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (done) {
            flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ::close(fd);
        return done;
    }

    QByteArray m_path;
    std::optional<mode_t> m_mode;
    bool m_immutable = false;
};

} // namespace testsupport
