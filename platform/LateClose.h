#pragma once

namespace pkw {

// Closes `fd` on a thread of its own, soon, instead of now. The last close of a file whose name is gone frees its
// blocks, and a file system that discards freed blocks waits for the disk to do it: a writer that replaced a file
// keeps the old one open across the rename and leaves that wait to this thread rather than to whoever saves.
void CloseLater(int fd);

} // namespace pkw
