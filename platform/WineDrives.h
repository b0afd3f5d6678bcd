#pragma once

#include <string>
#include <vector>

namespace pkw {

// A drive of the Wine prefix: its letter ("C") and the native folder it maps to, ending in "/".
struct WineDrive {
    char letter = 0;
    std::string folder;
    bool operator==(const WineDrive&) const = default;
};

// The drives of the prefix that lead to a folder, in letter order: the "<letter>:" links of its "dosdevices"
// folder. A link that leads nowhere, and the raw devices beside them ("c::"), are left out.
std::vector<WineDrive> WineDrivesOf(const std::string& winePrefix);

} // namespace pkw
