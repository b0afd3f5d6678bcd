#pragma once

#include <string>
#include <string_view>

namespace pkw {

// Options window previews: the same scan as the expansion, with each variable's fixed sample value.
// `packLine` selects the nine-variable set of the pack-line template; otherwise only %N% %T% %A% %B% are known.
std::string ExpandSample(std::string_view templateText, bool packLine);

} // namespace pkw
