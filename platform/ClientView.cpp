#include "platform/ClientView.h"

namespace pkw {

std::string ClientPath(std::string_view nativePath) {
    // Every byte stored unconditionally, so that the loop vectorises: Save turns up to 968 long paths per file.
    std::string path(nativePath.size() + 2, ':');
    path[0] = 'Z';
    char* out = path.data() + 2;
    for (std::size_t i = 0; i < nativePath.size(); ++i) {
        out[i] = nativePath[i] == '/' ? '\\' : nativePath[i];
    }
    return path;
}

} // namespace pkw
