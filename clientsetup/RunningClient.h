#pragma once

#include <optional>
#include <string>

namespace pkw {

// The process id of a running mIRC of this user, or nothing: a process (Wine names it by its Windows program, as
// "C:\Program Files\mIRC\mirc.exe") whose program is "mirc.exe" in any letter case, listed in `procDir` ("/proc/").
// mIRC writes its INI file while it runs and when it closes, which would undo a set-up made meanwhile.
std::optional<int> RunningClient(const std::string& procDir);

} // namespace pkw
