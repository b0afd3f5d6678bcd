#pragma once

namespace pkw::io_faults {

// The one seam where tests make the platform's I/O fail. Every open, read, write, flush, rename, remove and close
// the platform layer makes counts as one call; when armed, call number `failAt` (counted from 1 after Arm) fails
// with `errorNumber` (ENOSPC, EACCES, EIO, ...) instead of running. Not for use outside tests.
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
