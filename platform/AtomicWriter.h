#pragma once

#include "platform/FileError.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace pkw {

// What a write does where the target is a symbolic link.
enum class AtLink {
    // The program's own files live in its folder as files of their own: the link is replaced by the new file, and
    // whatever it pointed to is left alone.
    Replace,
    // A file the user may have linked on purpose (the client's INI file): the file it points to is replaced, and the
    // link stays.
    WriteThrough,
};

// Writes a file completely or not at all. Bytes go to a temporary file in the target's own folder; Commit flushes
// it to disk and renames it over the target (an existing target is replaced under its own name, whatever its
// letter case, and keeps its permissions; a link, as `AtLink` says). Until Commit succeeds the old file is untouched; a
// writer destroyed without a successful Commit removes its temporary file. The first failure is kept: Status tells it
// at any time, Commit reports it. A target that is read-only (no write permission for anyone) is not replaced: the
// writer fails from the start.
class AtomicWriter {
public:
    explicit AtomicWriter(const std::string& target, AtLink atLink = AtLink::Replace);
    ~AtomicWriter();
    AtomicWriter(const AtomicWriter&) = delete;
    AtomicWriter& operator=(const AtomicWriter&) = delete;

    void Write(std::string_view bytes);
    // The line followed by CR LF.
    void WriteLine(std::string_view line);

    // The first failure so far; empty while every step has worked. Commits nothing.
    const FileStatus& Status() const { return status_; }

    FileStatus Commit();

    // Gives up before anything reaches the target; the temporary file is removed.
    void Discard();

private:
    friend struct CommitResult CommitTogether(std::initializer_list<AtomicWriter*> writers);

    void Flush();
    void StartWriteback();
    FileStatus SyncTemporary();
    FileStatus ReplaceTarget();

    std::string target_;
    std::string tempPath_;
    int fd_ = -1;
    int lockFd_ = -1; // the temporary file's lock, see WriterTemporaries.h
    FileStatus status_;
    std::string buffer_;
    std::int64_t written_ = 0;    // bytes handed to the file so far
    std::int64_t handedOver_ = 0; // of those, bytes the disk was asked to start writing
    bool done_ = false;
};

// What committing several files together did: the failure (naming its file), and how many targets, counted from the
// first, are new. After a failure the rest are untouched and their writers discarded.
struct CommitResult {
    FileStatus error;
    std::size_t replaced = 0;
};

// Commits writers whose files belong together, in one step: every file is written out and synced before any target
// is replaced, so that a failure while writing leaves all of them as they were; then the targets are replaced in
// the given order, and each folder is synced once. Cheaper than one Commit after the other: the disk takes the
// files' data and their renames in one go.
CommitResult CommitTogether(std::initializer_list<AtomicWriter*> writers);

} // namespace pkw
