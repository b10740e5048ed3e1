#include "menufile/safe_file.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <system_error>
#include <utility>

#include "menufile/messages.h"
#include "menufile/record_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#ifdef _WIN32
#include <io.h>
#else
#include <pthread.h>
#include <unistd.h>
#endif

namespace brisa {

namespace fs = std::filesystem;

namespace {

// "." + the file name of `target` + `ending`: a hidden name beside it. Built
// by appending: GCC 12 at -O3 takes a literal put before a string for an
// overlapping copy and warns (-Wrestrict).
std::u8string hiddenName(const fs::path& target, const std::u8string& ending) {
    return std::u8string(u8".").append(target.filename().u8string()).append(ending);
}

// ---- the C runtime's file descriptors, on both systems -------------------

#ifdef _WIN32
int openExisting(const fs::path& path) { return ::_wopen(path.c_str(), _O_WRONLY | _O_BINARY | _O_NOINHERIT); }
int createExclusive(const fs::path& path) {
    return ::_wopen(path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT, _S_IREAD | _S_IWRITE);
}
int closeFile(int fd) { return ::_close(fd); }
bool syncFile(int fd) { return ::_commit(fd) == 0; }
bool rewind(int fd, long long position) { return ::_lseeki64(fd, position, SEEK_SET) == position; }
bool truncateToNothing(int fd) { return ::_chsize_s(fd, 0) == 0; }
int removeFile(const fs::path& path) { return ::_wunlink(path.c_str()); }
#else
int openExisting(const fs::path& path) {
    // Non-blocking and without following a link: whatever sits at the name
    // now is only looked at, never waited on, until fstat says it is a file.
    return ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC);
}
int createExclusive(const fs::path& path) { return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666); }
int closeFile(int fd) { return ::close(fd); }
bool syncFile(int fd) { return ::fsync(fd) == 0; }
bool rewind(int fd, long long position) { return ::lseek(fd, static_cast<off_t>(position), SEEK_SET) == position; }
bool truncateToNothing(int fd) { return ::ftruncate(fd, 0) == 0; }
int removeFile(const fs::path& path) { return ::unlink(path.c_str()); }
#endif

class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        if (this != &other) {
            reset();
            fd_ = std::exchange(other.fd_, -1);
        }
        return *this;
    }
    ~Descriptor() { reset(); }

    int get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }
    // False, with errno set, when closing reported an error.
    bool close() {
        const int fd = std::exchange(fd_, -1);
        return fd < 0 || closeFile(fd) == 0;
    }

private:
    void reset() {
        if (fd_ >= 0) {
            const int saved = errno;  // callers still read the reason of the step that failed
            closeFile(std::exchange(fd_, -1));
            errno = saved;
        }
    }
    int fd_ = -1;
};

// ---- removing the temporary file when the process is told to stop --------

const int kStopSignals[] = {SIGINT, SIGTERM,
#ifndef _WIN32
                            SIGHUP
#endif
};
constexpr std::size_t kStopSignalCount = std::size(kStopSignals);
constexpr std::size_t kCleanupPathBytes = 4096;

// Read by the signal handler, so plain storage written before the flag.
fs::path::value_type g_cleanupPath[kCleanupPathBytes];
volatile std::sig_atomic_t g_cleanupArmed = 0;
std::atomic<bool> g_cleanupTaken{false};
#ifdef _WIN32
using SignalAction = void (*)(int);
#else
using SignalAction = struct sigaction;
#endif
SignalAction g_previousActions[kStopSignalCount];

void removeTemporaryAndStop(int signal) {
    if (g_cleanupArmed != 0) {
        g_cleanupArmed = 0;
#ifdef _WIN32
        ::_wunlink(g_cleanupPath);
#else
        ::unlink(g_cleanupPath);
#endif
    }
    for (std::size_t i = 0; i < kStopSignalCount; ++i) {
        if (kStopSignals[i] == signal) {
#ifdef _WIN32
            std::signal(signal, g_previousActions[i]);
#else
            ::sigaction(signal, &g_previousActions[i], nullptr);
#endif
        }
    }
    // Blocked while this handler runs; delivered on return with the
    // disposition the program had, which usually ends the process.
    std::raise(signal);
}

// While it lives, SIGINT, SIGTERM and SIGHUP first remove the file it was
// armed with and then do what they did before. Signals the program ignores
// stay ignored. One save at a time owns the handlers; a second one running at
// the same moment (not something the editor does) goes without.
class TemporaryCleanup {
public:
    TemporaryCleanup() : owner_(!g_cleanupTaken.exchange(true)) {
        if (!owner_) {
            return;
        }
        for (std::size_t i = 0; i < kStopSignalCount; ++i) {
#ifdef _WIN32
            g_previousActions[i] = std::signal(kStopSignals[i], removeTemporaryAndStop);
            installed_[i] = g_previousActions[i] != SIG_ERR;
            if (installed_[i] && g_previousActions[i] == SIG_IGN) {
                std::signal(kStopSignals[i], SIG_IGN);
                installed_[i] = false;
            }
#else
            struct sigaction current {};
            if (::sigaction(kStopSignals[i], nullptr, &current) != 0 ||
                ((current.sa_flags & SA_SIGINFO) == 0 && current.sa_handler == SIG_IGN)) {
                continue;
            }
            g_previousActions[i] = current;
            struct sigaction ours {};
            ours.sa_handler = removeTemporaryAndStop;
            sigfillset(&ours.sa_mask);
            installed_[i] = ::sigaction(kStopSignals[i], &ours, nullptr) == 0;
#endif
        }
    }
    ~TemporaryCleanup() {
        if (!owner_) {
            return;
        }
        disarm();
        for (std::size_t i = 0; i < kStopSignalCount; ++i) {
            if (installed_[i]) {
#ifdef _WIN32
                std::signal(kStopSignals[i], g_previousActions[i]);
#else
                ::sigaction(kStopSignals[i], &g_previousActions[i], nullptr);
#endif
            }
        }
        g_cleanupTaken.store(false);
    }
    TemporaryCleanup(const TemporaryCleanup&) = delete;
    TemporaryCleanup& operator=(const TemporaryCleanup&) = delete;

    void arm(const fs::path& file) {
        const fs::path::string_type& name = file.native();
        if (!owner_ || name.size() >= kCleanupPathBytes) {
            return;
        }
        std::copy(name.begin(), name.end(), g_cleanupPath);
        g_cleanupPath[name.size()] = 0;
        std::atomic_signal_fence(std::memory_order_seq_cst);
        g_cleanupArmed = 1;
    }
    void disarm() {
        g_cleanupArmed = 0;
        std::atomic_signal_fence(std::memory_order_seq_cst);
    }

    // Runs `create` with the stop signals held back in this thread, so a file
    // it creates is armed before a signal here can end the process.
    template <typename Create>
    static auto holdingSignals(Create create) {
#ifndef _WIN32
        sigset_t stop;
        sigset_t previous;
        sigemptyset(&stop);
        for (int signal : kStopSignals) {
            sigaddset(&stop, signal);
        }
        ::pthread_sigmask(SIG_BLOCK, &stop, &previous);
        auto result = create();
        ::pthread_sigmask(SIG_SETMASK, &previous, nullptr);
        return result;
#else
        return create();
#endif
    }

private:
    bool owner_;
    bool installed_[kStopSignalCount] = {};
};

// ---- messages -----------------------------------------------------------

std::string displayName(const fs::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

FileResult failure(const char* what, const fs::path& path, std::error_code error) {
    return FileResult::failure(messages::couldNot(what, displayName(path), error.message()));
}

FileResult failure(const char* what, const fs::path& path, int error) {
    return failure(what, path, std::error_code(error, std::generic_category()));
}

FileResult refusal(const fs::path& path, const char* reason) {
    return FileResult::failure(messages::couldNot("write", displayName(path), reason));
}

const char* notAFileReason(fs::file_type type) {
    switch (type) {
    case fs::file_type::directory: return messages::kIsFolder;
    case fs::file_type::block:
    case fs::file_type::character: return messages::kIsDevice;
    case fs::file_type::fifo: return messages::kIsPipe;
    case fs::file_type::socket: return messages::kIsSocket;
    default: return messages::kIsOther;
    }
}

// Follows symbolic links from `given` to the name that holds the file (or
// will, for a link that points nowhere yet). Only the last part of the name
// needs this: the system follows links in the folders on the way.
FileResult followLinks(const fs::path& given, fs::path& target) {
    fs::path current = given;
    for (int hops = 0; hops <= 40; ++hops) {
        std::error_code ec;
        if (fs::symlink_status(current, ec).type() != fs::file_type::symlink) {
            target = current;
            return FileResult::success();
        }
        const fs::path next = fs::read_symlink(current, ec);
        if (ec) {
            return failure("open", given, ec);
        }
        current = next.is_absolute() ? next : current.parent_path() / next;
    }
    return failure("open", given, std::make_error_code(std::errc::too_many_symbolic_link_levels));
}

void syncFolder([[maybe_unused]] const fs::path& folder) {
#ifndef _WIN32
    // The rename itself must reach the disk too; a failure here changes
    // nothing the user could act on.
    Descriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory) {
        ::fsync(directory.get());
    }
#endif
}

bool isRefusedByFolder(int error) {
#ifdef _WIN32
    return error == EACCES || error == EPERM;
#else
    return error == EACCES || error == EPERM || error == EROFS;
#endif
}

// One save: the target as found, then the first way that works.
class Replacement {
public:
    Replacement(const fs::path& given, fs::path target, const std::uint8_t* bytes, std::size_t count,
                const ReplaceOptions& options)
        : given_(given), target_(std::move(target)), bytes_(bytes), count_(count), options_(options) {
        folder_ = target_.has_parent_path() ? target_.parent_path() : fs::path(".");
    }

    FileResult run() {
        std::error_code ec;
        const fs::file_status status = fs::symlink_status(target_, ec);
        if (status.type() == fs::file_type::none) {
            return failure("open", given_, ec);
        }
        if (status.type() != fs::file_type::not_found) {
            if (status.type() != fs::file_type::regular) {
                return refusal(given_, notAFileReason(status.type()));
            }
            // Renaming over the target would slip past a read-only file: it
            // must be writable as it stands, as for an in-place save.
            existing_ = Descriptor(openExisting(target_));
            if (!existing_) {
                return failure("open", given_, errno);
            }
            if (::fstat(existing_.get(), &old_) != 0) {
                return failure("open", given_, errno);
            }
            if ((old_.st_mode & S_IFMT) != S_IFREG) {
                return refusal(given_, messages::kIsOther);
            }
#ifndef _WIN32
            ::fcntl(existing_.get(), F_SETFL, ::fcntl(existing_.get(), F_GETFL) & ~O_NONBLOCK);
#endif
        }
#if defined(__linux__) && defined(O_TMPFILE)
        if (options_.unnamedTemporary) {
            if (std::optional<FileResult> done = viaUnnamedFile()) {
                return *done;
            }
        }
#endif
        return viaNamedFile();
    }

private:
    bool fill(int fd) const { return Utility_fileWriteRecord(bytes_, count_, fd) && syncFile(fd); }

    // The new file takes the old one's permissions and, where allowed, its
    // owner; a new name gets what the process's umask gives.
    void keepAttributes([[maybe_unused]] int fd) const {
#ifndef _WIN32
        if (!existing_) {
            return;
        }
        if ((old_.st_uid != ::geteuid() || old_.st_gid != ::getegid()) &&
            ::fchown(fd, old_.st_uid, old_.st_gid) != 0) {
            // Only the owner can give a file away; the save goes on as ours.
        }
        ::fchmod(fd, old_.st_mode & 07777);
#endif
    }

    FileResult cannotCreate(int error) {
        if (existing_ && isRefusedByFolder(error)) {
            return inPlace();
        }
        return failure("create", given_, error);
    }

#if defined(__linux__) && defined(O_TMPFILE)
    // Empty when this kernel or file system has no unnamed files, or they
    // cannot be given a name here: the caller then uses a named file.
    std::optional<FileResult> viaUnnamedFile() {
        Descriptor file(::open(folder_.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666));
        if (!file) {
            const int error = errno;
            if (error == EOPNOTSUPP || error == EISDIR || error == EINVAL) {
                return std::nullopt;
            }
            return cannotCreate(error);
        }
        if (!fill(file.get())) {
            return failure("write", given_, errno);  // closing the file discards it
        }
        keepAttributes(file.get());
        char source[64];
        std::snprintf(source, sizeof source, "/proc/self/fd/%d", file.get());
        if (::access(source, F_OK) != 0) {
            return std::nullopt;  // no /proc to name it through
        }
        const auto linkTo = [&](const fs::path& name) {
            return ::linkat(AT_FDCWD, source, AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0;
        };
        if (!existing_) {
            if (!linkTo(target_)) {
                return failure("write", given_, errno);
            }
            syncFolder(folder_);
            return FileResult::success();
        }
        // A name cannot be linked over an existing file, so the complete file
        // gets a name of its own for the moment it takes to rename it.
        const fs::path pending = pendingNameFor(target_);
        TemporaryCleanup cleanup;
        cleanup.arm(pending);
        bool linked = linkTo(pending);
        if (!linked && errno == EEXIST) {
            removeFile(pending);  // left by a save killed at this very step
            linked = linkTo(pending);
        }
        if (!linked) {
            return failure("write", given_, errno);
        }
        if (::rename(pending.c_str(), target_.c_str()) != 0) {
            const int error = errno;
            removeFile(pending);
            return failure("write", given_, error);
        }
        cleanup.disarm();
        syncFolder(folder_);
        return FileResult::success();
    }
#endif

    FileResult viaNamedFile() {
        TemporaryCleanup cleanup;
        fs::path temporary;
        int error = 0;
        Descriptor file = TemporaryCleanup::holdingSignals([&] {
            Descriptor created = createTemporary(temporary, error);
            if (created) {
                cleanup.arm(temporary);
            }
            return created;
        });
        if (!file) {
            return cannotCreate(error);
        }
        bool done = fill(file.get());
        error = errno;
        if (done) {
            keepAttributes(file.get());
        }
        if (!file.close() && done) {
            done = false;
            error = errno;
        }
        if (!done) {
            removeFile(temporary);
            return failure("write", given_, error);
        }
        std::error_code ec;
        fs::rename(temporary, target_, ec);
        if (ec) {
            removeFile(temporary);
            return failure("write", given_, ec);
        }
        cleanup.disarm();
        syncFolder(folder_);
        return FileResult::success();
    }

    // A new, empty file beside the target that nobody else has opened.
    Descriptor createTemporary(fs::path& created, int& error) const {
        std::random_device entropy;
        std::mt19937_64 generator(entropy());
        for (int attempt = 0; attempt < 100; ++attempt) {
            char suffix[32];
            std::snprintf(suffix, sizeof suffix, ".%012llx.tmp",
                          static_cast<unsigned long long>(generator() & 0xFFFFFFFFFFFFULL));
            created = folder_ / fs::path(hiddenName(target_, std::u8string(suffix, suffix + std::strlen(suffix))));
            Descriptor file(createExclusive(created));
            if (file) {
                return file;
            }
            error = errno;
            if (error != EEXIST) {
                break;
            }
        }
        return Descriptor();
    }

    // The folder takes no new file, but the file itself can be written.
    FileResult inPlace() {
        const int fd = existing_.get();
        const std::size_t head = std::min(options_.headBytes, count_);
        const bool done = truncateToNothing(fd) && rewind(fd, static_cast<long long>(head)) &&
                          Utility_fileWriteRecord(bytes_ + head, count_ - head, fd) && rewind(fd, 0) &&
                          Utility_fileWriteRecord(bytes_, head, fd) && syncFile(fd);
        if (!done) {
            return failure("write", given_, errno);
        }
        return FileResult::success();
    }

    const fs::path& given_;
    fs::path target_;
    fs::path folder_;
    const std::uint8_t* bytes_;
    std::size_t count_;
    ReplaceOptions options_;
    Descriptor existing_;
    struct stat old_ {};
};

}  // namespace

bool Utility_fileWriteRecord(const void* data, std::size_t count, int fd) {
    const auto* next = static_cast<const char*>(data);
    while (count > 0) {
#ifdef _WIN32
        const int written = ::_write(fd, next, static_cast<unsigned>(std::min<std::size_t>(count, 1U << 30)));
#else
        const ssize_t written = ::write(fd, next, count);
#endif
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            if (written == 0) {
                errno = EIO;
            }
            return false;
        }
        next += written;
        count -= static_cast<std::size_t>(written);
    }
    return true;
}

fs::path pendingNameFor(const fs::path& target) {
    return target.parent_path() / fs::path(hiddenName(target, u8".saving"));
}

FileResult replaceFileContents(const fs::path& path, const std::uint8_t* bytes, std::size_t count,
                               const ReplaceOptions& options) {
    if (path.empty()) {
        return FileResult::failure(messages::kNoFileName);
    }
    fs::path target;
    if (path.has_filename()) {
        if (FileResult found = followLinks(path, target); !found.ok) {
            return found;
        }
    }
    if (!target.has_filename()) {
        return refusal(path, messages::kNameEndsInSeparator);
    }
    return Replacement(path, std::move(target), bytes, count, options).run();
}

}  // namespace brisa
