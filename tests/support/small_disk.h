// A nearly full disk in a folder the user cannot write, for tests of saves
// that run out of room. Linux only.
//
// runOnSmallDisk forks a child that mounts a small tmpfs over `mountPoint` in
// a mount namespace of its own (nobody else ever sees it, and it goes away
// with the child), lets `prepare` lay out files there with every privilege,
// then runs `run` in a grandchild without any: every capability dropped, so
// even root is bound by the folder's and the files' modes. Afterwards
// `inspect` looks at the result, privileged again. Everything the three
// print, and the programs `run` may start, comes back in `output`.
//
// As root the namespace is made directly; otherwise through a user
// namespace, where the kernel allows one. Where neither works, `available`
// is false and `why` says what refused.
//
// DiskKind::Btrfs mounts a btrfs image of `bytes` instead (kept beside the
// mount point while the child runs), for a file system that writes every
// change to new blocks; that takes mkfs.btrfs, a loop device and root.
#pragma once

#ifdef __linux__

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

#include <fcntl.h>
#include <linux/capability.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/statvfs.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace brisa::test {

struct SmallDisk {
    std::filesystem::path mountPoint;  // an existing, empty folder
    std::size_t bytes = 1024 * 1024;   // the tmpfs's size
    std::function<void()> prepare;     // privileged, before `run`
    std::function<int()> run;          // unprivileged; its exit status
    std::function<void()> inspect;     // privileged, after `run`
};

enum class DiskKind { Tmpfs, Btrfs };

struct SmallDiskOutcome {
    bool available = false;
    std::string why;  // when not available
    int status = -1;  // `run`'s exit status, or 128 + the signal that ended it
    std::string output;
};

// Leaves about `bytes` free on the file system of `folder` by filling it
// with a file named "filler" there. False when that cannot be done.
inline bool leaveFree(const std::filesystem::path& folder, std::uint64_t bytes) {
    struct statvfs disk {};
    if (::statvfs(folder.c_str(), &disk) != 0) {
        return false;
    }
    const std::uint64_t free = static_cast<std::uint64_t>(disk.f_bavail) * disk.f_frsize;
    if (free <= bytes) {
        return true;
    }
    const int fd = ::open((folder / "filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        return false;
    }
    const int failure = ::posix_fallocate(fd, 0, static_cast<off_t>(free - bytes));
    bool filled = failure == 0;
    if (failure == ENOSPC) {
        // A file system that keeps room for its own bookkeeping (btrfs) may
        // give less than it reports free: fill it in smaller and smaller
        // steps until it is as full as it goes.
        off_t length = 0;
        for (off_t step = 1024 * 1024; step >= 4096; step /= 16) {
            while (static_cast<std::uint64_t>(length + step) <= free - bytes &&
                   ::posix_fallocate(fd, length, step) == 0) {
                length += step;
            }
        }
        filled = true;
    }
    ::close(fd);
    return filled;
}

namespace small_disk_detail {

inline bool writeText(const char* path, const std::string& text) {
    const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    ::close(fd);
    return written;
}

// A mount namespace of our own; through a user namespace when we are not
// root. Empty on success, else what refused.
inline std::string enterMountNamespace() {
    if (::unshare(CLONE_NEWNS) == 0) {
        return {};
    }
    const std::string direct = std::strerror(errno);
    const uid_t uid = ::geteuid();
    const gid_t gid = ::getegid();
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) {
        return "unshare(CLONE_NEWNS): " + direct + "; unshare(CLONE_NEWUSER | CLONE_NEWNS): " + std::strerror(errno);
    }
    if (!writeText("/proc/self/setgroups", "deny") ||
        !writeText("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
        !writeText("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1")) {
        return std::string("user namespace maps: ") + std::strerror(errno);
    }
    return {};
}

// No capability left, now or after an exec: the process is an ordinary
// user, whatever its user id.
inline bool dropAllCapabilities() {
    for (int capability = 0; capability <= CAP_LAST_CAP; ++capability) {
        if (::prctl(PR_CAPBSET_DROP, capability, 0, 0, 0) != 0 && errno != EINVAL) {
            return false;
        }
    }
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct none[_LINUX_CAPABILITY_U32S_3] = {};
    return ::syscall(SYS_capset, &header, none) == 0 && ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0;
}

inline std::string readAll(int fd) {
    std::string text;
    char buffer[4096];
    for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) != 0;) {
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            break;
        }
        text.append(buffer, static_cast<std::size_t>(got));
    }
    return text;
}

}  // namespace small_disk_detail

inline SmallDiskOutcome runOnSmallDisk(const SmallDisk& disk, DiskKind kind = DiskKind::Tmpfs) {
    namespace detail = small_disk_detail;
    SmallDiskOutcome outcome;
    int output[2];
    int control[2];
    if (::pipe2(output, O_CLOEXEC) != 0 || ::pipe2(control, O_CLOEXEC) != 0) {
        outcome.why = std::string("pipe: ") + std::strerror(errno);
        return outcome;
    }
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0) {
        outcome.why = std::string("fork: ") + std::strerror(errno);
        return outcome;
    }
    if (child == 0) {
        ::close(output[0]);
        ::close(control[0]);
        ::dup2(output[1], STDOUT_FILENO);
        ::dup2(output[1], STDERR_FILENO);
        const auto report = [&](const std::string& line) {
            if (::write(control[1], line.data(), line.size()) != static_cast<ssize_t>(line.size())) {
                ::_exit(3);
            }
        };
        const std::string refused = detail::enterMountNamespace();
        if (!refused.empty()) {
            report("unavailable " + refused);
            ::_exit(0);
        }
        const std::string size = "size=" + std::to_string(disk.bytes);
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
            report(std::string("unavailable mount: ") + std::strerror(errno));
            ::_exit(0);
        }
        if (kind == DiskKind::Btrfs) {
            const std::string image = "'" + disk.mountPoint.string() + ".img'";
            const std::string command = "truncate -s " + std::to_string(disk.bytes) + " " + image +
                                        " && mkfs.btrfs -q -f " + image + " && mount -o loop " + image +
                                        " '" + disk.mountPoint.string() + "'";
            if (std::system(("(" + command + ") >/dev/null 2>&1").c_str()) != 0) {
                report("unavailable a btrfs image (mkfs.btrfs, a loop device and root are needed): " + command);
                ::_exit(0);
            }
        } else if (::mount("tmpfs", disk.mountPoint.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, size.c_str()) != 0) {
            report(std::string("unavailable mount tmpfs: ") + std::strerror(errno));
            ::_exit(0);
        }
        if (disk.prepare) {
            disk.prepare();
        }
        std::fflush(nullptr);
        const pid_t runner = ::fork();
        if (runner == 0) {
            if (!detail::dropAllCapabilities()) {
                std::fprintf(stderr, "could not drop the capabilities: %s\n", std::strerror(errno));
                ::_exit(125);
            }
            const int status = disk.run ? disk.run() : 0;
            std::fflush(nullptr);
            ::_exit(status);
        }
        int status = 0;
        while (::waitpid(runner, &status, 0) < 0 && errno == EINTR) {
        }
        const int code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        if (disk.inspect) {
            disk.inspect();
        }
        std::fflush(nullptr);
        report("status " + std::to_string(code));
        ::_exit(0);
    }
    ::close(output[1]);
    ::close(control[1]);
    outcome.output = detail::readAll(output[0]);
    const std::string line = detail::readAll(control[0]);
    ::close(output[0]);
    ::close(control[0]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (kind == DiskKind::Btrfs) {
        std::error_code ignored;
        std::filesystem::remove(disk.mountPoint.string() + ".img", ignored);
    }
    if (line.rfind("unavailable ", 0) == 0) {
        outcome.why = line.substr(12);
    } else if (line.rfind("status ", 0) == 0) {
        outcome.available = true;
        outcome.status = std::stoi(line.substr(7));
    } else {
        outcome.why = "the sandbox ended early (status " + std::to_string(status) + "): " + outcome.output;
    }
    return outcome;
}

}  // namespace brisa::test

#endif
