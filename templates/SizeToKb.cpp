#include "templates/SizeToKb.h"

#include "platform/Ascii.h"

namespace pkw {

// Cuts digits without rounding: "26399" gives "26", "1999" gives "1", "999" gives "0".
std::string SizeToKb(std::string_view bytes) {
    if (bytes.size() <= 3) {
        return "0";
    }
    return std::string(ascii::TrimSpaces(bytes.substr(0, bytes.size() - 3)));
}

} // namespace pkw
