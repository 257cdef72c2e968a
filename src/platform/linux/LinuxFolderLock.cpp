#include "platform/FolderLock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// An flock() on the folder: the kernel drops it with the last descriptor.
class LinuxFolderLock final : public FolderLock
{
public:
    LinuxFolderLock() = default;
    ~LinuxFolderLock() override;
    LinuxFolderLock(const LinuxFolderLock &) = delete;
    LinuxFolderLock &operator=(const LinuxFolderLock &) = delete;

    bool acquire() override;

private:
    int m_fd = -1;
};

} // namespace

std::unique_ptr<FolderLock> FolderLock::system()
{
    return std::make_unique<LinuxFolderLock>();
}

LinuxFolderLock::~LinuxFolderLock()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool LinuxFolderLock::acquire()
{
    if (m_fd >= 0)
        return true;
    // Close-on-exec: the archive program we start must not carry our lock.
    const int fd = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    int result;
    do
        result = ::flock(fd, LOCK_EX | LOCK_NB);
    while (result != 0 && errno == EINTR);
    if (result != 0) {
        ::close(fd);
        return false;
    }
    m_fd = fd;
    return true;
}
