#include "clientsetup/CopyBeforeSetup.h"

#include "platform/Files.h"

namespace pkw {

std::string CopyBeforeSetupPath(const std::string& iniPath) {
    return ResolveCase(ResolveCase(iniPath) + ".before-packwise");
}

FileStatus CopyBeforeSetup::Keep() {
    const std::string copy = CopyBeforeSetupPath(iniPath_);
    if (FileExists(copy)) {
        return {};
    }
    FileStatus status = CopyFile(iniPath_, copy);
    if (!status) {
        made_ = copy;
    }
    return status;
}

void CopyBeforeSetup::Drop() {
    if (!made_.empty()) {
        // The set-up already reports why it stopped; a copy that stays is a true copy of the unchanged file.
        (void)DeleteFile(made_);
        made_.clear();
    }
}

} // namespace pkw
