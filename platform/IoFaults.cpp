/*
 * Counts I/O calls and makes a chosen one fail or end the process. Arm and ArmKill each restart
 * the count and cancel the other; the read limit and hook are separate and outlast Disarm.
 */
#include "platform/IoFaults.h"

#include <csignal>

namespace pkw::io_faults {
namespace {
long calls = 0;
long armedAt = 0;
int armedError = 0;
long killAt = 0;
std::size_t readLimit = 0;
std::function<void(long)> readHook;
long readCalls = 0;
} // namespace

void SetReadLimit(std::size_t bytes) {
    readLimit = bytes;
}

void SetReadHook(std::function<void(long readCall)> hook) {
    readHook = std::move(hook);
    readCalls = 0;
}

std::size_t BeforeRead(std::size_t wanted) {
    if (readHook) {
        readHook(++readCalls);
    }
    return readLimit > 0 && readLimit < wanted ? readLimit : wanted;
}

void Arm(long failAt, int errorNumber) {
    calls = 0;
    armedAt = failAt;
    armedError = errorNumber;
    killAt = 0;
}

void ArmKill(long killAtCall) {
    calls = 0;
    armedAt = 0;
    killAt = killAtCall;
}

void Disarm() {
    armedAt = 0;
    armedError = 0;
    killAt = 0;
}

long CallsSoFar() {
    return calls;
}

void ResetCount() {
    calls = 0;
}

int Intercept() {
    // Counted before the comparison, so 1 means the next call after arming. Equality makes a
    // failure strike once: after Arm(3, EIO) the third call fails and the fourth goes ahead.
    ++calls;
    if (killAt > 0 && calls == killAt) {
        std::raise(SIGKILL);
    }
    if (armedAt > 0 && calls == armedAt) {
        return armedError;
    }
    return 0;
}

} // namespace pkw::io_faults
