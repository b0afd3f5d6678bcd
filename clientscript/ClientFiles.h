#pragma once

#include "clientini/ClientFileNames.h"
#include "clientscript/SendFiles.h"
#include "model/Model.h"
#include "platform/AtomicWriter.h"
#include "platform/Environment.h"
#include "platform/FileError.h"

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace pkw {

// The client's files for `list`, written into temporary files beside their targets in the program folder and not
// yet committed: "remote.add" and "remote.old" from the client INI file at the list's ClientIniPath, streamed once
// through the remote merge, and the two display files. A file the client cannot name as it is is named through its
// link (`sends`, the list's PlanSends), which PlaceLinks puts in place. Existing files are replaced under their own
// name, whatever its letter case, once the writers are committed together; until then every one of them is as it was.
class ClientFiles {
public:
    ClientFiles(const OfferList& list, const Environment& env, SendPlan sends);

    // Files that cannot be offered even through a link: nothing was written, and nothing is to be committed.
    const std::vector<UnofferedFile>& Unoffered() const { return plan_.unoffered; }

    // Why there is nothing to commit: the list names no client INI file, or it could not be read (the writers have
    // then been discarded). A file that could not be written is reported by its writer.
    const FileStatus& Status() const { return status_; }

    // The writers in the order of kClientFileNames; only when there is something to commit.
    std::span<AtomicWriter* const> Writers() { return writers_; }

    // The links the rules name, each in its pack's folder; in place before the files that name them are committed.
    FileStatus PlaceLinks() const;

    // Removes the links of an earlier save that no rule names any more; once the files are committed.
    void RemoveStaleLinks() const;

private:
    std::string programDir_;
    SendPlan plan_;
    std::array<std::optional<AtomicWriter>, kClientFileNames.size()> files_;
    std::array<AtomicWriter*, kClientFileNames.size()> writers_{};
    FileStatus status_;
};

// What Save's commit did to the list file and the client's files.
struct SavedFiles {
    FileStatus error;                     // the first file that could not be read or written
    bool listSaved = false;               // the list file is new
    std::vector<UnofferedFile> unoffered; // files that cannot be offered: the client's files were left as they were
    std::size_t replaced = 0;             // how many of kClientFileNames, from the first, are new
};

// Save's writes, once the list file is complete in `listFile`: the ClientFiles for `list` (`sends`, its PlanSends),
// then the list file committed first and on its own, so that a client INI file that cannot be used never keeps the
// user's list from being saved; then the links placed and the four client files committed together, all five files
// made durable at once. A file that cannot be offered even through a link, or a client INI file that cannot be
// read, leaves every client file as it was; a failure while writing leaves every one of them as it was, or the
// first `replaced` new. Links that no rule names any more are removed once all is saved.
SavedFiles CommitListAndClientFiles(AtomicWriter& listFile, const OfferList& list, const Environment& env,
                                    SendPlan sends);

} // namespace pkw
