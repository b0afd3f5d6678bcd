#pragma once

#include "platform/FileError.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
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

    // Asks the disk to start on what has been written so far, so that the sync at commit waits less: for a file
    // that is complete while other work goes on before it is committed. Only a hint; it cannot fail.
    void StartWriteback();

    FileStatus Commit();

    // Gives up before anything reaches the target; the temporary file is removed.
    void Discard();

private:
    friend struct CommitResult CommitInTurn(std::initializer_list<std::span<AtomicWriter* const>> groups,
                                            const std::function<FileStatus(std::size_t group)>& beforeGroup);

    void Flush();
    void SetMode();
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
    bool modeSet_ = false;
    bool done_ = false;
};

// What committing several files together did: the failure (naming its file), and how many targets, counted from the
// first, are new. After a failure the rest are untouched and their writers discarded.
struct CommitResult {
    FileStatus error;
    std::size_t replaced = 0;
};

// Commits groups of writers whose files belong together. Every file is written out and synced before any target is
// replaced, so that a journaling file system makes them durable in one commit rather than one after the other; then the
// groups' targets are replaced in the given order, and each folder is synced once, after the last rename or at the
// failure. A group is replaced whatever becomes of the groups after it; a group that fails (one of its files, or the
// step before it) leaves the groups before it new and every later one untouched, its writers discarded. `replaced`
// counts targets over all groups, in the given order. `beforeGroup`, when given, is called with a group's index just
// before its targets are replaced, after every earlier group is: work the group's files depend on. What it returns
// fails the commit there, as a failure of the group's own files would.
CommitResult CommitInTurn(std::initializer_list<std::span<AtomicWriter* const>> groups,
                          const std::function<FileStatus(std::size_t group)>& beforeGroup = nullptr);

} // namespace pkw
