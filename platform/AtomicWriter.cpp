#include "platform/AtomicWriter.h"

#include "platform/Files.h"
#include "platform/Posix.h"
#include "platform/SpareBuffers.h"
#include "platform/WriterTemporaries.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace pkw {
namespace {
constexpr std::size_t kFlushAt = 1 << 16;
constexpr std::int64_t kWritebackChunk = 8 << 20;

mode_t CreationMode() {
    static const mode_t mode = [] {
        mode_t mask = ::umask(0);
        ::umask(mask);
        return static_cast<mode_t>(0666 & ~mask);
    }();
    return mode;
}

// The file that a write to `target` must replace: the existing file in any letter case, and, written through, the
// file a symbolic link points to.
std::string ReplacedFile(const std::string& target, AtLink atLink) {
    std::string actual = ResolveCase(target);
    if (atLink == AtLink::WriteThrough && IsSymbolicLink(actual)) {
        char resolved[PATH_MAX];
        if (::realpath(actual.c_str(), resolved) != nullptr) {
            return resolved;
        }
    }
    return actual;
}

// Makes the renames in a folder durable. The new files are complete and in place either way, so a failure here is
// not reported: telling the user that a file was not saved would be wrong.
void SyncFolder(const std::string& directory) {
    const int dir = posix::Open(directory, O_RDONLY | O_DIRECTORY);
    if (dir >= 0) {
        posix::Sync(dir);
        posix::Close(dir);
    }
}

// Why an existing target cannot be replaced, or nothing. A file without any write permission was made read-only on
// purpose: the folder would let a rename replace it, but the user's wish is kept. A folder or another kind of entry
// would make the rename fail only at the very end, after other files of the same commit are already replaced.
const char* WhyNotReplaceable(const std::string& path) {
    struct stat info {};
    if (IsSymbolicLink(path) || ::stat(path.c_str(), &info) != 0) {
        return nullptr;
    }
    if (!S_ISREG(info.st_mode)) {
        return "It is not an ordinary file";
    }
    return (info.st_mode & 0222) == 0 ? "The file is read-only" : nullptr;
}
} // namespace

AtomicWriter::AtomicWriter(const std::string& target, AtLink atLink)
    : target_(ReplacedFile(target, atLink)) {
    if (const char* why = WhyNotReplaceable(target_)) {
        status_ = FileError{FileAction::Write, target_, why};
        return;
    }
    tempPath_ = TemporaryTemplateFor(target_);
    fd_ = posix::MakeTemp(tempPath_);
    if (fd_ < 0) {
        status_ = ErrorFromErrno(FileAction::Write, target_, errno);
        tempPath_.clear();
        return;
    }
    // Held until the writer is gone, so that the start-up clean-up of a later copy leaves this file alone.
    lockFd_ = HoldTemporaryLock(fd_);
    buffer_ = TakeBuffer(kFlushAt + 4096);
}

AtomicWriter::~AtomicWriter() {
    if (!done_) {
        Discard();
    }
    if (lockFd_ >= 0) {
        ::close(lockFd_);
    }
    GiveBackBuffer(std::move(buffer_));
}

void AtomicWriter::Write(std::string_view bytes) {
    if (status_) {
        return;
    }
    buffer_.append(bytes);
    if (buffer_.size() >= kFlushAt) {
        Flush();
    }
}

void AtomicWriter::WriteLine(std::string_view line) {
    if (status_) {
        return;
    }
    buffer_.append(line);
    buffer_.append("\r\n");
    if (buffer_.size() >= kFlushAt) {
        Flush();
    }
}

void AtomicWriter::Flush() {
    if (status_ || buffer_.empty()) {
        return;
    }
    if (!posix::WriteAll(fd_, buffer_.data(), buffer_.size())) {
        status_ = ErrorFromErrno(FileAction::Write, target_, errno);
    }
    written_ += static_cast<std::int64_t>(buffer_.size());
    buffer_.clear();
    // A large file goes to the disk while the rest is still being made, instead of all of it at the final sync.
    // Only a hint: the sync at Commit is what counts, so a failure here is not one.
    if (!status_ && written_ - handedOver_ >= kWritebackChunk) {
        ::sync_file_range(fd_, handedOver_, written_ - handedOver_, SYNC_FILE_RANGE_WRITE);
        handedOver_ = written_;
    }
}

void AtomicWriter::StartWriteback() {
    Flush();
    if (!status_ && fd_ >= 0 && handedOver_ < written_) {
        // Only a hint: the sync that follows is what counts, so a failure here is not one.
        ::sync_file_range(fd_, handedOver_, 0, SYNC_FILE_RANGE_WRITE);
        handedOver_ = written_;
    }
}

void AtomicWriter::SetMode() {
    Flush();
    if (!status_ && !modeSet_) {
        // The new file takes the permissions of the one it replaces.
        struct stat old {};
        // A link being replaced passes nothing on: its own bits say nothing, and its target's are another file's.
        const bool ownFile = ::lstat(target_.c_str(), &old) == 0 && !S_ISLNK(old.st_mode);
        mode_t mode = ownFile ? (old.st_mode & 07777) : CreationMode();
        if (posix::Fchmod(fd_, mode) != 0) {
            status_ = ErrorFromErrno(FileAction::Write, target_, errno);
        }
        modeSet_ = true;
    }
}

FileStatus AtomicWriter::SyncTemporary() {
    SetMode();
    if (!status_ && posix::Sync(fd_) != 0) {
        status_ = ErrorFromErrno(FileAction::Write, target_, errno);
    }
    if (fd_ >= 0) {
        if (posix::Close(fd_) != 0 && !status_) {
            status_ = ErrorFromErrno(FileAction::Write, target_, errno);
        }
        fd_ = -1;
    }
    return status_;
}

FileStatus AtomicWriter::ReplaceTarget() {
    if (!status_ && posix::Rename(tempPath_, target_) != 0) {
        status_ = ErrorFromErrno(FileAction::Replace, target_, errno);
    }
    if (status_) {
        Discard();
        return status_;
    }
    done_ = true;
    return std::nullopt;
}

FileStatus AtomicWriter::Commit() {
    if (done_) {
        return status_;
    }
    SyncTemporary();
    if (FileStatus status = ReplaceTarget()) {
        return status;
    }
    SyncFolder(posix::DirectoryOf(target_));
    return std::nullopt;
}

CommitResult CommitInTurn(std::initializer_list<std::span<AtomicWriter* const>> groups,
                          const std::function<FileStatus(std::size_t group)>& beforeGroup) {
    CommitResult result;
    std::vector<std::string> folders;
    auto fail = [&](std::size_t group, FileStatus status) {
        for (const std::span<AtomicWriter* const>& later : std::span(groups).subspan(group)) {
            for (AtomicWriter* writer : later) {
                if (!writer->done_) {
                    writer->Discard();
                }
            }
        }
        for (const std::string& folder : folders) {
            SyncFolder(folder);
        }
        result.error = std::move(status);
        return result;
    };
    for (const std::span<AtomicWriter* const>& group : groups) {
        for (AtomicWriter* writer : group) {
            if (writer->done_) {
                return fail(0, writer->status_
                                   ? writer->status_
                                   : FileError{FileAction::Write, writer->target_, "It was committed already"});
            }
        }
    }
    // Every change to the files' metadata comes before the first sync, and the syncs follow one another before the
    // first rename, with nothing between them: on a journaling file system the first commits the transaction that
    // holds all the files, and the later ones find their file committed, so the files are made durable together at
    // about the cost of one sync. Without a journal each sync is a write and a cache flush of its own
    // (BENCHMARKS.md). A writer that failed is discarded when its group is reached.
    for (const std::span<AtomicWriter* const>& group : groups) {
        for (AtomicWriter* writer : group) {
            writer->StartWriteback();
        }
    }
    for (const std::span<AtomicWriter* const>& group : groups) {
        for (AtomicWriter* writer : group) {
            writer->SetMode();
        }
    }
    for (const std::span<AtomicWriter* const>& group : groups) {
        for (AtomicWriter* writer : group) {
            writer->SyncTemporary();
        }
    }
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const std::span<AtomicWriter* const> group = std::data(groups)[g];
        if (beforeGroup) {
            if (FileStatus status = beforeGroup(g)) {
                return fail(g, std::move(status));
            }
        }
        for (AtomicWriter* writer : group) {
            if (writer->status_) {
                return fail(g, writer->status_);
            }
        }
        for (AtomicWriter* writer : group) {
            if (FileStatus status = writer->ReplaceTarget()) {
                return fail(g, std::move(status));
            }
            ++result.replaced;
            std::string folder = posix::DirectoryOf(writer->target_);
            if (std::find(folders.begin(), folders.end(), folder) == folders.end()) {
                folders.push_back(std::move(folder));
            }
        }
    }
    for (const std::string& folder : folders) {
        SyncFolder(folder);
    }
    return result;
}

void AtomicWriter::Discard() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    if (!tempPath_.empty()) {
        ::unlink(tempPath_.c_str());
        tempPath_.clear();
    }
    if (!status_) {
        status_ = FileError{FileAction::Write, target_, "The write was abandoned"};
    }
    done_ = true;
}

} // namespace pkw
