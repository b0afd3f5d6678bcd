#pragma once

#include <string>

namespace pkw {

// A lock file that one process at a time holds: the system's lock on the open file, which ends with the process
// however it ends, so a lock file that a crash or a kill left behind (whatever it holds) is simply taken over.
class FolderLock {
public:
    enum class State {
        Held,          // this process holds it
        HeldElsewhere, // a running process holds it
        NotKept,       // the folder takes no lock file (read-only, or no locks on its file system)
        Unclear,       // something stands at its path that cannot be told to be free: see Problem
    };

    explicit FolderLock(std::string path);
    ~FolderLock(); // removes the file, when held
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    State Take();

    // After Unclear: what stands at the path, in words that follow it ("is a folder").
    const std::string& Problem() const { return problem_; }
    const std::string& Path() const { return path_; }

private:
    std::string path_;
    int fd_ = -1;
    std::string problem_;
};

} // namespace pkw
