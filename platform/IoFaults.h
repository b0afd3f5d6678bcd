#pragma once

#include <cstddef>
#include <functional>

namespace pkw::io_faults {

// The one seam where tests make the platform's I/O fail. Every call through platform/Posix.h counts as one: each
// open (of a file, a temporary file or a folder to sync), read, write, sync, chmod, close of a written file,
// rename, remove, and the stat that takes a file's length. When armed, call number `failAt` (counted from 1 after
// Arm) fails with `errorNumber` (ENOSPC, EACCES, EIO, ...) instead of running. Not counted, because they cannot
// make an operation fail: looking a name up (its letter case, whether it exists, a link's target), hints to the
// disk, and the clean-up after a failure (closing and removing a temporary file). Not for use outside tests.
void Arm(long failAt, int errorNumber);
// Instead of failing, call number `killAt` (counted from 1 after ArmKill) ends the process with SIGKILL before it
// runs, as a crash or a kill would at that moment. For tests that run the code in a child process.
void ArmKill(long killAt);
void Disarm();
// Calls counted since the last Arm or ResetCount.
long CallsSoFar();
void ResetCount();

// A test may also make every read hand back at most `bytes` bytes (0: no limit), and have `hook` run before each read
// call (told its number, counted from 1 after SetReadHook), as another program writing the file at that moment would.
void SetReadLimit(std::size_t bytes);
void SetReadHook(std::function<void(long readCall)> hook);

// Used by the platform layer itself: counts the call and returns the injected errno, or 0 to go ahead.
int Intercept();
// Used by the platform's reads: runs the read hook and returns how much one read may take.
std::size_t BeforeRead(std::size_t wanted);

} // namespace pkw::io_faults
