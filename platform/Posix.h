#pragma once

// The platform layer's own system calls, each passing through the fault seam first, so that a test can make any
// one of them fail. Each returns what the system call returns, with errno set on failure.

#include <string>
#include <sys/stat.h>
#include <sys/types.h>

namespace pkw::posix {

int Open(const std::string& path, int flags, mode_t mode = 0666);
int MakeTemp(std::string& pathTemplate); // mkstemp
ssize_t Read(int fd, void* buffer, std::size_t size);
// Writes everything or fails.
bool WriteAll(int fd, const char* data, std::size_t size);
int Sync(int fd);
int Fchmod(int fd, mode_t mode);
int Close(int fd);
int Rename(const std::string& from, const std::string& to);
int Unlink(const std::string& path);
int Symlink(const std::string& target, const std::string& link);
// A second name for the file or symbolic link at `from` (a link is not followed); fails when `to` exists.
int Link(const std::string& from, const std::string& to);
int Mkdir(const std::string& path, mode_t mode = 0777);
int Stat(const std::string& path, struct stat& info);

// The directory part of a path ("." when it has none) and the name part.
std::string DirectoryOf(const std::string& path);
std::string NameOf(const std::string& path);

} // namespace pkw::posix
