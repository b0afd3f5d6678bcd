#pragma once

#include "platform/Environment.h"

namespace pkw {

// Removes every link in the program's link folders that the rules of "remote.add" in the program folder do not
// name: links a save placed for rules it could not commit, or whose clean-up it never reached (it failed, or was
// killed). When "remote.add" is there but cannot be read, nothing is removed.
void RemoveLinksNoRuleNames(const Environment& env);

} // namespace pkw
