#include "platform/IoFaults.h"

namespace pkw::io_faults {
namespace {
long calls = 0;
long armedAt = 0;
int armedError = 0;
} // namespace

void Arm(long failAt, int errorNumber) {
    calls = 0;
    armedAt = failAt;
    armedError = errorNumber;
}

void Disarm() {
    armedAt = 0;
    armedError = 0;
}

long CallsSoFar() { return calls; }

void ResetCount() { calls = 0; }

int Intercept() {
    ++calls;
    if (armedAt > 0 && calls == armedAt) {
        return armedError;
    }
    return 0;
}

} // namespace pkw::io_faults
