#pragma once

#include "platform/Environment.h"

#include <optional>
#include <string>
#include <vector>

namespace pkw {

// The folders the client keeps its INI file in, in the order they are looked in: the Windows directory, the
// client's own folder where its installer or a user puts it on drive C:, then each Windows user's roaming
// application data. Each as this system names it (any letter case, as Wine finds it); each ends in "/".
std::vector<std::string> ClientIniFolders(const Environment& env);

// The first "mirc.ini" (in any letter case) in those folders; nothing when none holds one.
std::optional<std::string> FindClientIni(const Environment& env);

} // namespace pkw
