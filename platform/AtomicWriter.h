#pragma once

#include "platform/FileError.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace pkw {

// Writes a file completely or not at all. Bytes go to a temporary file in the target's own folder; Commit flushes
// it to disk and renames it over the target (an existing target is replaced under its own name, whatever its
// letter case, and keeps its permissions). Until Commit succeeds the old file is untouched; a writer destroyed
// without a successful Commit removes its temporary file. The first failure is kept and reported by Commit. A
// target that is read-only (no write permission for anyone) is not replaced: the writer fails from the start.
class AtomicWriter {
public:
    explicit AtomicWriter(const std::string& target);
    ~AtomicWriter();
    AtomicWriter(const AtomicWriter&) = delete;
    AtomicWriter& operator=(const AtomicWriter&) = delete;

    void Write(std::string_view bytes);
    // The line followed by CR LF.
    void WriteLine(std::string_view line);

    FileStatus Commit();

    // Fails before anything reaches the target; the temporary file is removed.
    void Discard();

    const std::string& TargetPath() const { return target_; }
    bool Failed() const { return status_.has_value(); }

private:
    friend FileStatus CommitTogether(std::initializer_list<AtomicWriter*> writers, std::size_t& replaced);

    void Flush();
    void StartWriteback();
    FileStatus SyncTemporary();
    FileStatus ReplaceTarget();

    std::string target_;
    std::string tempPath_;
    int fd_ = -1;
    FileStatus status_;
    std::string buffer_;
    std::int64_t written_ = 0;    // bytes handed to the file so far
    std::int64_t handedOver_ = 0; // of those, bytes the disk was asked to start writing
    bool done_ = false;
};

// Commits writers whose files belong together, in one step: every file is written out and synced before any target
// is replaced, so that a failure while writing leaves all of them as they were; then the targets are replaced in
// the given order. Cheaper than one Commit after the other: the disk takes the files' data and their renames in
// one go. `replaced` counts the targets (from the first) that are new; after a failure the rest are untouched and
// their writers discarded, and the failure names its file.
FileStatus CommitTogether(std::initializer_list<AtomicWriter*> writers, std::size_t& replaced);

} // namespace pkw
