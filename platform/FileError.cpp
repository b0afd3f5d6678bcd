#include "platform/FileError.h"

#include <cstring>

namespace pkw {

FileError ErrorFromErrno(std::string action, std::string path, int errorNumber) {
    return FileError{std::move(action), std::move(path), std::strerror(errorNumber)};
}

} // namespace pkw
