/*
 * Copies a template into a result, putting values in place of known variables.
 */
#include "templates/Scanner.h"

#include <algorithm>

namespace pkw {

std::string ScanTemplate(std::string_view text, const VariableLookup& lookup) {
    std::string result;
    std::size_t pos = 0;
    for (;;) {
        std::string_view window = text.substr(std::min(pos, text.size()), 3);
        if (window.find_first_not_of(' ') == std::string_view::npos) {
            return result;
        }
        if (window.size() == 3 && window[0] == '%' && window[2] == '%') {
            if (std::optional<std::string> value = lookup(window[1])) {
                result += *value;
                pos += 3;
                continue;
            }
        }
        // An unknown variable loses only its first character to the copy, so in "%x%N%" the
        // closing "%" can still open %N%.
        result += text[pos];
        ++pos;
    }
}

} // namespace pkw
