/*
 * Switches two capabilities off for the calling thread and restores them later, by reading the
 * thread's sets, editing the effective words and writing them back. Construct and destroy the
 * object on the same thread, since each call acts on its caller.
 */
#include "tests/support/PermissionBits.h"

#include <cstdio>
#include <cstdlib>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace pkw::test {
namespace {

struct Capabilities {
    // Version 3 splits each set into two 32-bit words, hence data[2]; pid 0 means the calling
    // thread.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
};

Capabilities Current() {
    Capabilities caps;
    if (::syscall(SYS_capget, &caps.header, caps.data) != 0) {
        std::perror("capget");
        std::abort();
    }
    return caps;
}

void Set(Capabilities& caps) {
    if (::syscall(SYS_capset, &caps.header, caps.data) != 0) {
        std::perror("capset");
        std::abort();
    }
}

} // namespace

PermissionBitsApply::PermissionBitsApply() {
    Capabilities caps = Current();
    effective_[0] = caps.data[0].effective;
    effective_[1] = caps.data[1].effective;
    constexpr std::uint32_t kOverrides = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH); // both below 32
    // The permitted set stays untouched, which is what lets the destructor raise these bits again.
    caps.data[0].effective &= ~kOverrides;
    Set(caps);
}

PermissionBitsApply::~PermissionBitsApply() {
    Capabilities caps = Current();
    caps.data[0].effective = effective_[0];
    caps.data[1].effective = effective_[1];
    Set(caps);
}

} // namespace pkw::test
