#pragma once

#include <string>
#include <string_view>

namespace pkw {

// The temporary files of AtomicWriter: ".<name>.pkw-XXXXXX" beside the target. A writer holds a lock on its
// temporary file for as long as it lives, so that a file of this pattern without a lock is one that a killed copy
// left behind.

// The mkstemp template for a temporary file beside `target`.
std::string TemporaryTemplateFor(const std::string& target);

// Whether a file name is one that TemporaryTemplateFor makes.
bool IsWriterTemporaryName(std::string_view name);

// Takes the lock on the temporary file open at `fd`: a second descriptor of the same open file, which keeps the
// lock until it is closed (closing `fd` itself does not release it). -1 when the lock cannot be taken.
int HoldTemporaryLock(int fd);

// Removes from `folder` the temporary files that no writer holds; one that is locked is left alone. Found nothing or
// could not look: nothing happens. How many were removed.
int RemoveLeftTemporaries(const std::string& folder);

} // namespace pkw
