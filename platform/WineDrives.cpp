/*
 * Lists a Wine prefix's drives by resolving the entries of its "dosdevices" folder, then sorts
 * them by letter and drops doubles.
 */
#include "platform/WineDrives.h"

#include "platform/Ascii.h"
#include "platform/Files.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace pkw {

std::vector<WineDrive> WineDrivesOf(const std::string& winePrefix) {
    std::vector<WineDrive> drives;
    if (winePrefix.empty()) {
        return drives;
    }
    const std::string devices = WithSeparator(winePrefix) + "dosdevices/";
    for (const std::string& name : DirectoryNames(devices)) {
        // Takes "c:" or "C:", but not "c::" (three characters) or "1:".
        if (name.size() != 2 || name[1] != ':' || ascii::Lower(name[0]) < 'a' || ascii::Lower(name[0]) > 'z') {
            continue;
        }
        char resolved[PATH_MAX];
        // realpath fails for a link that leads nowhere; one that leads to something other than a
        // folder is dropped by the second test.
        if (::realpath((devices + name).c_str(), resolved) == nullptr || !IsDirectory(resolved)) {
            continue;
        }
        drives.push_back({ascii::Upper(name[0]), WithSeparator(resolved)});
    }
    // unique removes only neighbours, so equal letters must be sorted together first; "c:" and
    // "C:" are both 'C' by now.
    std::sort(drives.begin(), drives.end(), [](const WineDrive& a, const WineDrive& b) { return a.letter < b.letter; });
    // Two names of one letter in other cases are one drive to Wine.
    drives.erase(std::unique(drives.begin(), drives.end(),
                             [](const WineDrive& a, const WineDrive& b) { return a.letter == b.letter; }),
                 drives.end());
    return drives;
}

} // namespace pkw
