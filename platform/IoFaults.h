#pragma once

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

// Used by the platform layer itself: counts the call and returns the injected errno, or 0 to go ahead.
int Intercept();

} // namespace pkw::io_faults
