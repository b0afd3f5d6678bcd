#pragma once

#include <cstdint>

namespace pkw::test {

// While it lives, permission bits stop the calling thread as they stop an ordinary user: the tests run as root, who
// reads a file of mode 000, so the capabilities that override the bits (reading and searching, and writing) are
// dropped from the thread's effective set, and given back at the end. Without them already, nothing changes.
class PermissionBitsApply {
public:
    PermissionBitsApply();
    ~PermissionBitsApply();
    PermissionBitsApply(const PermissionBitsApply&) = delete;
    PermissionBitsApply& operator=(const PermissionBitsApply&) = delete;

private:
    std::uint32_t effective_[2] = {0, 0};
};

} // namespace pkw::test
