// Windows: the new contents go into a file beside the target that the
// system deletes by itself should the program die first; once complete and
// flushed it replaces the target with ReplaceFileW, which keeps the target's
// attributes, security and creation time, or is moved into place with
// write-through where there is no target yet.
#ifdef _WIN32

#include <string>

#include "menufile/messages.h"
#include "menufile/safe_file_parts.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace brisa::save {

namespace fs = std::filesystem;

namespace {

std::error_code windowsError(DWORD code) { return std::error_code(static_cast<int>(code), std::system_category()); }

bool isSharingError(DWORD code) { return code == ERROR_SHARING_VIOLATION || code == ERROR_LOCK_VIOLATION; }

// Attributes a saved file carries over from the one it replaces. ReplaceFileW
// keeps them by itself; they are set on the new file beforehand too, for
// the move that stands in where it cannot be used.
constexpr DWORD kKeptAttributes =
    FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

bool setDeleteOnClose(HANDLE file, bool remove) {
    FILE_DISPOSITION_INFO disposition{};
    disposition.DeleteFile = remove ? TRUE : FALSE;
    return ::SetFileInformationByHandle(file, FileDispositionInfo, &disposition, sizeof disposition) != 0;
}

bool setAttributes(HANDLE file, DWORD attributes) {
    FILE_BASIC_INFO basic{};
    if (!::GetFileInformationByHandleEx(file, FileBasicInfo, &basic, sizeof basic)) {
        return false;
    }
    basic.FileAttributes = attributes == 0 ? FILE_ATTRIBUTE_NORMAL : attributes;
    return ::SetFileInformationByHandle(file, FileBasicInfo, &basic, sizeof basic) != 0;
}

// The file a name leads to when it is a symbolic link or junction, so that
// the link stays and its target gets the new contents, as on Linux.
std::wstring finalPath(const std::wstring& name) {
    const HANDLE handle = ::CreateFileW(name.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                        nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        return name;
    }
    std::wstring path(MAX_PATH, L'\0');
    DWORD length = ::GetFinalPathNameByHandleW(handle, path.data(), static_cast<DWORD>(path.size()), 0);
    if (length >= path.size()) {
        path.resize(length + 1);
        length = ::GetFinalPathNameByHandleW(handle, path.data(), static_cast<DWORD>(path.size()), 0);
    }
    ::CloseHandle(handle);
    if (length == 0 || length >= path.size()) {
        return name;
    }
    path.resize(length);
    return path;
}

class Replacement {
public:
    Replacement(const fs::path& given, const fs::path& named, const std::uint8_t* bytes, std::size_t count,
                const ReplaceOptions& options)
        : given_(given), named_(named), bytes_(bytes), count_(count), options_(options) {}

    FileResult run() {
        if (isWindowsDeviceName(named_)) {
            return refusal(given_, messages::kIsDevice);
        }
        target_ = extendedLengthPath(named_);
        attributes_ = ::GetFileAttributesW(target_.c_str());
        exists_ = attributes_ != INVALID_FILE_ATTRIBUTES;
        if (!exists_) {
            const DWORD code = ::GetLastError();
            if (code != ERROR_FILE_NOT_FOUND && code != ERROR_PATH_NOT_FOUND) {
                return failure("write", given_, windowsError(code));
            }
        } else {
            if ((attributes_ & FILE_ATTRIBUTE_DIRECTORY) != 0) {
                return refusal(given_, messages::kIsFolder);
            }
            if ((attributes_ & FILE_ATTRIBUTE_READONLY) != 0) {
                return refusal(given_, messages::kIsReadOnly);
            }
            if ((attributes_ & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
                target_ = finalPath(target_);
            }
            // It must be a file this user may write as it stands, and no other
            // program may hold it against writing; looked at through a handle
            // that is closed again before the file is replaced.
            if (FileResult refused = openExisting(true); !refused.message.empty()) {
                return refused;
            }
            existing_.close(ignored_);
        }
        return viaTemporaryFile();
    }

private:
    FileResult failed(const char* what, DWORD code) const {
        if (exists_ && isSharingError(code)) {
            return failureKeepingFile(what, given_, messages::kInUse);
        }
        return exists_ ? failureKeepingFile(what, given_, windowsError(code)) : failure(what, given_, windowsError(code));
    }

    // Empty message: `existing_` is open.
    FileResult openExisting(bool toReplace) {
        OpenError opening;
        existing_ = FileHandle::openForRewriting(fs::path(target_), opening, toReplace);
        if (existing_) {
            return FileResult::success();
        }
        if (opening.notAFile != nullptr) {
            return refusal(given_, opening.notAFile);
        }
        const DWORD code = static_cast<DWORD>(opening.system.value());
        return isSharingError(code) ? refusal(given_, messages::kInUse) : failure("write", given_, opening.system);
    }

    FileResult viaTemporaryFile() {
        fs::path temporary;
        HANDLE created = INVALID_HANDLE_VALUE;
        DWORD code = ERROR_SUCCESS;
        TemporaryNames names{fs::path(target_)};
        for (int attempt = 0; attempt < TemporaryNames::kAttempts; ++attempt) {
            temporary = names.next();
            created = ::CreateFileW(temporary.c_str(), GENERIC_READ | GENERIC_WRITE | DELETE, 0, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
            code = created == INVALID_HANDLE_VALUE ? ::GetLastError() : ERROR_SUCCESS;
            if (code != ERROR_FILE_EXISTS && code != ERROR_ALREADY_EXISTS) {
                break;
            }
        }
        if (created == INVALID_HANDLE_VALUE) {
            if (exists_ && code == ERROR_ACCESS_DENIED) {
                // The folder takes no new file; the file itself may still be
                // written.
                if (FileResult refused = openExisting(false); !refused.message.empty()) {
                    return refused;
                }
                return rewriteInPlace(existing_, given_, bytes_, count_, options_.headBytes);
            }
            return failed("create", code);
        }
        FileHandle file(created);
        // Until it is complete, the system removes it when the handle
        // closes, however the program ends.
        const bool disposable = setDeleteOnClose(created, true);
        std::error_code error;
        if (!file.writeAt(0, bytes_, count_, error) || !file.flush(error)) {
            if (!disposable) {
                file.close(ignored_);
                ::DeleteFileW(temporary.c_str());
            }
            return failed("write", static_cast<DWORD>(error.value()));
        }
        if (exists_) {
            setAttributes(created, attributes_ & kKeptAttributes);
        }
        FileResult saved = savedThrough(file, bytes_, count_);
        if (disposable && !setDeleteOnClose(created, false)) {
            return failed("write", ::GetLastError());
        }
        if (!file.close(error)) {
            ::DeleteFileW(temporary.c_str());
            return failed("write", static_cast<DWORD>(error.value()));
        }
        const FileResult placed = exists_ ? replaceTarget(temporary) : moveIntoPlace(temporary);
        if (!placed.ok) {
            return placed;
        }
        flushTarget();
        return saved;
    }

    // No file had the name: the new one takes it, unless one came meanwhile.
    FileResult moveIntoPlace(const fs::path& temporary) {
        if (!::MoveFileExW(temporary.c_str(), target_.c_str(), MOVEFILE_WRITE_THROUGH)) {
            const DWORD code = ::GetLastError();
            ::DeleteFileW(temporary.c_str());
            return failed("write", code);
        }
        return FileResult::success();
    }

    FileResult replaceTarget(const fs::path& temporary) {
        if (::ReplaceFileW(target_.c_str(), temporary.c_str(), nullptr,
                           REPLACEFILE_IGNORE_MERGE_ERRORS | REPLACEFILE_IGNORE_ACL_ERRORS, nullptr, nullptr)) {
            return FileResult::success();
        }
        DWORD code = ::GetLastError();
        const auto moveOver = [&] {
            return ::MoveFileExW(temporary.c_str(), target_.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
        };
        switch (code) {
        case ERROR_UNABLE_TO_MOVE_REPLACEMENT:
            // The old file is gone already and the new one still has its
            // temporary name: finish the move.
            if (moveOver()) {
                return FileResult::success();
            }
            return FileResult::failure(messages::couldNot("write", displayName(given_), windowsErrorText(code)) +
                                       messages::fileDamaged(windowsErrorText(::GetLastError()) +
                                                             "; the new contents are in " + displayName(temporary)));
        case ERROR_INVALID_PARAMETER:
        case ERROR_NOT_SUPPORTED:
        case ERROR_INVALID_FUNCTION:
            // A file system without ReplaceFileW: a move over the old file,
            // which already carries the kept attributes.
            if (moveOver()) {
                return FileResult::success();
            }
            code = ::GetLastError();
            break;
        case ERROR_UNABLE_TO_REMOVE_REPLACED:
            // The old file is still there as it was: another program opened
            // it meanwhile without sharing it.
            code = ERROR_SHARING_VIOLATION;
            break;
        default: break;
        }
        ::DeleteFileW(temporary.c_str());
        return failed("write", code);
    }

    // ReplaceFileW has no write-through of its own: the replaced file's
    // entry is flushed through a handle of its own.
    void flushTarget() const {
        const HANDLE handle = ::CreateFileW(target_.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                            nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (handle != INVALID_HANDLE_VALUE) {
            ::FlushFileBuffers(handle);
            ::CloseHandle(handle);
        }
    }

    const fs::path& given_;
    const fs::path& named_;
    const std::uint8_t* bytes_;
    std::size_t count_;
    ReplaceOptions options_;
    std::wstring target_;
    DWORD attributes_ = INVALID_FILE_ATTRIBUTES;
    bool exists_ = false;
    FileHandle existing_;
    std::error_code ignored_;
};

}  // namespace

FileResult replaceOnThisSystem(const fs::path& given, const fs::path& named, const std::uint8_t* bytes,
                               std::size_t count, const ReplaceOptions& options) {
    return Replacement(given, named, bytes, count, options).run();
}

}  // namespace brisa::save

#endif
