// Linux and other POSIX systems: the new contents go into a file beside the
// target (unnamed where the system has them), are flushed, and are renamed
// over the target only once complete.
#ifndef _WIN32

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

#include "menufile/messages.h"
#include "menufile/record_io.h"
#include "menufile/safe_file_parts.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

namespace brisa::save {

namespace fs = std::filesystem;

namespace {

// ---- removing the temporary file when the process is told to stop --------

const int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP};
constexpr std::size_t kStopSignalCount = std::size(kStopSignals);
constexpr std::size_t kCleanupPathBytes = 4096;

// Read by the signal handler, so plain storage written before the flag.
char g_cleanupPath[kCleanupPathBytes];
volatile std::sig_atomic_t g_cleanupArmed = 0;
std::atomic<bool> g_cleanupTaken{false};
struct sigaction g_previousActions[kStopSignalCount];

void removeTemporaryAndStop(int signal) {
    if (g_cleanupArmed != 0) {
        g_cleanupArmed = 0;
        ::unlink(g_cleanupPath);
    }
    for (std::size_t i = 0; i < kStopSignalCount; ++i) {
        if (kStopSignals[i] == signal) {
            ::sigaction(signal, &g_previousActions[i], nullptr);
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
        }
    }
    ~TemporaryCleanup() {
        if (!owner_) {
            return;
        }
        disarm();
        for (std::size_t i = 0; i < kStopSignalCount; ++i) {
            if (installed_[i]) {
                ::sigaction(kStopSignals[i], &g_previousActions[i], nullptr);
            }
        }
        g_cleanupTaken.store(false);
    }
    TemporaryCleanup(const TemporaryCleanup&) = delete;
    TemporaryCleanup& operator=(const TemporaryCleanup&) = delete;

    void arm(const fs::path& file) {
        const std::string& name = file.native();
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
    }

private:
    bool owner_;
    bool installed_[kStopSignalCount] = {};
};

// ---- the target ---------------------------------------------------------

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
            return failure("write", given, ec);
        }
        current = next.is_absolute() ? next : current.parent_path() / next;
    }
    return failure("write", given, std::make_error_code(std::errc::too_many_symbolic_link_levels));
}

void syncFolder(const fs::path& folder) {
    // The rename itself must reach the disk too; a failure here changes
    // nothing the user could act on.
    FileHandle directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    std::error_code ignored;
    if (directory) {
        directory.flush(ignored);
    }
}

bool isRefusedByFolder(int error) { return error == EACCES || error == EPERM || error == EROFS; }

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
            return failure("write", given_, ec);
        }
        if (status.type() != fs::file_type::not_found) {
            if (status.type() != fs::file_type::regular) {
                return refusal(given_, notAFileReason(status.type()));
            }
            // Renaming over the target would slip past a read-only file: it
            // must be writable as it stands, as for an in-place save.
            OpenError opening;
            existing_ = FileHandle::openForRewriting(target_, opening);
            if (!existing_) {
                return failure("write", given_, opening.reason());
            }
            if (!existing_.facts(old_, ec)) {
                return failure("write", given_, ec);
            }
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
    // A failed step after which the old file, if any, is still whole.
    FileResult failed(const char* what, int error) const {
        const std::error_code code(error, std::generic_category());
        return existing_ ? failureKeepingFile(what, given_, code) : failure(what, given_, code);
    }

    bool fill(int fd) const { return Utility_fileWriteRecord(bytes_, count_, fd) && ::fsync(fd) == 0; }

    // The new file takes the old one's permissions and, where allowed, its
    // owner; a new name gets what the process's umask gives.
    void keepAttributes(int fd) const {
        if (!existing_) {
            return;
        }
        if ((old_.owner != ::geteuid() || old_.group != ::getegid()) && ::fchown(fd, old_.owner, old_.group) != 0) {
            // Only the owner can give a file away; the save goes on as ours.
        }
        ::fchmod(fd, old_.mode);
    }

    FileResult cannotCreate(int error) {
        if (existing_ && isRefusedByFolder(error)) {
            return rewriteInPlace(existing_, given_, bytes_, count_, options_.headBytes);
        }
        return failed("create", error);
    }

#if defined(__linux__) && defined(O_TMPFILE)
    // Empty when this kernel or file system has no unnamed files, or they
    // cannot be given a name here: the caller then uses a named file.
    std::optional<FileResult> viaUnnamedFile() {
        FileHandle file(::open(folder_.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666));
        if (!file) {
            const int error = errno;
            if (error == EOPNOTSUPP || error == EISDIR || error == EINVAL) {
                return std::nullopt;
            }
            return cannotCreate(error);
        }
        if (!fill(file.native())) {
            return failed("write", errno);  // closing the file discards it
        }
        keepAttributes(file.native());
        char source[64];
        std::snprintf(source, sizeof source, "/proc/self/fd/%d", file.native());
        if (::access(source, F_OK) != 0) {
            return std::nullopt;  // no /proc to name it through
        }
        const auto linkTo = [&](const fs::path& name) {
            return ::linkat(AT_FDCWD, source, AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0;
        };
        if (!existing_) {
            if (!linkTo(target_)) {
                return failed("write", errno);
            }
            syncFolder(folder_);
            return savedThrough(file, bytes_, count_);
        }
        // A name cannot be linked over an existing file, so the complete file
        // gets a name of its own for the moment it takes to rename it.
        const fs::path pending = pendingNameFor(target_);
        TemporaryCleanup cleanup;
        cleanup.arm(pending);
        bool linked = linkTo(pending);
        if (!linked && errno == EEXIST) {
            ::unlink(pending.c_str());  // left by a save killed at this very step
            linked = linkTo(pending);
        }
        if (!linked) {
            return failed("write", errno);
        }
        if (::rename(pending.c_str(), target_.c_str()) != 0) {
            const int error = errno;
            ::unlink(pending.c_str());
            return failed("write", error);
        }
        cleanup.disarm();
        syncFolder(folder_);
        return savedThrough(file, bytes_, count_);
    }
#endif

    FileResult viaNamedFile() {
        TemporaryCleanup cleanup;
        fs::path temporary;
        int error = 0;
        FileHandle file = TemporaryCleanup::holdingSignals([&] {
            FileHandle created = createTemporary(temporary, error);
            if (created) {
                cleanup.arm(temporary);
            }
            return created;
        });
        if (!file) {
            return cannotCreate(error);
        }
        bool done = fill(file.native());
        error = errno;
        FileResult saved;
        if (done) {
            keepAttributes(file.native());
            saved = savedThrough(file, bytes_, count_);
        }
        std::error_code closing;
        if (!file.close(closing) && done) {
            done = false;
            error = closing.value();
        }
        if (!done) {
            ::unlink(temporary.c_str());
            return failed("write", error);
        }
        if (::rename(temporary.c_str(), target_.c_str()) != 0) {
            error = errno;
            ::unlink(temporary.c_str());
            return failed("write", error);
        }
        cleanup.disarm();
        syncFolder(folder_);
        return saved;
    }

    // A new, empty file beside the target that nobody else has opened.
    FileHandle createTemporary(fs::path& created, int& error) const {
        TemporaryNames names(target_);
        for (int attempt = 0; attempt < TemporaryNames::kAttempts; ++attempt) {
            created = names.next();
            FileHandle file(::open(created.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
            if (file) {
                return file;
            }
            error = errno;
            if (error != EEXIST) {
                break;
            }
        }
        return FileHandle();
    }

    const fs::path& given_;
    fs::path target_;
    fs::path folder_;
    const std::uint8_t* bytes_;
    std::size_t count_;
    ReplaceOptions options_;
    FileHandle existing_;
    FileFacts old_;
};

}  // namespace

FileResult replaceOnThisSystem(const fs::path& given, const fs::path& named, const std::uint8_t* bytes,
                               std::size_t count, const ReplaceOptions& options) {
    fs::path target;
    if (FileResult found = followLinks(named, target); !found.ok) {
        return found;
    }
    if (!target.has_filename()) {
        return refusal(given, messages::kNameEndsInSeparator);
    }
    return Replacement(given, std::move(target), bytes, count, options).run();
}

}  // namespace brisa::save

#endif
