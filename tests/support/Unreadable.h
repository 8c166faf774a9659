#pragma once
// Folders nobody may read, also when the tests run as root: root reads every
// folder through two capabilities (CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH),
// which these helpers take away where the test needs it.

#include <QByteArray>
#include <QString>

#include <cerrno>
#include <fcntl.h>
#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace miotelnik::test {

// While it lives, the calling thread, and every thread it starts meanwhile,
// lacks the two capabilities in its effective set (they stay permitted and
// come back at the end). Capabilities belong to a thread on Linux, so other
// threads keep theirs.
class WithoutReadOverride {
public:
    WithoutReadOverride()
    {
        if (syscall(SYS_capget, &m_header, m_saved) != 0)
            return;
        __user_cap_data_struct reduced[2] = {m_saved[0], m_saved[1]};
        const unsigned mask = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);
        reduced[0].effective &= ~mask;
        m_active = syscall(SYS_capset, &m_header, reduced) == 0;
    }
    ~WithoutReadOverride()
    {
        if (m_active)
            syscall(SYS_capset, &m_header, m_saved);
    }
    WithoutReadOverride(const WithoutReadOverride&) = delete;
    WithoutReadOverride& operator=(const WithoutReadOverride&) = delete;

private:
    __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_saved[2]{};
    bool m_active = false;
};

// For a child process before it runs its program: drops the two from the
// bounding set, so that even root's program never gets them back.
inline void dropReadOverrideForChild()
{
    prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE, 0, 0, 0);
    prctl(PR_CAPBSET_DROP, CAP_DAC_READ_SEARCH, 0, 0, 0);
}

// Makes the folder unreadable (mode 0) and answers whether this thread,
// without the two capabilities, really cannot open it. Where it can (a
// system that keeps them), the test is to be skipped.
inline bool lockFolder(const QByteArray& path)
{
    if (chmod(path.constData(), 0) != 0)
        return false;
    WithoutReadOverride without;
    const int fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::close(fd);
        return false;
    }
    return errno == EACCES;
}

}  // namespace miotelnik::test
