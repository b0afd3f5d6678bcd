#include "model/ListFields.h"

#include "model/StorableText.h"

namespace pkw {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

void AppendQuoted(std::string& line, std::string_view value) {
    line += '"';
    AppendStorable(line, value);
    line += '"';
}

} // namespace

const std::string& FieldLine::Field(std::size_t n) const {
    static const std::string kNone;
    return n < fields.size() ? fields[n] : kNone;
}

FieldLine SplitFields(std::string_view line) {
    FieldLine result;
    std::size_t pos = 0;
    for (;;) {
        while (pos < line.size() && IsBlank(line[pos])) {
            ++pos;
        }
        std::size_t comma;
        if (pos < line.size() && line[pos] == '"') {
            std::size_t close = line.find('"', pos + 1);
            if (close == std::string_view::npos) {
                result.fields.emplace_back(line.substr(pos + 1));
                result.wellFormed = false;
                return result;
            }
            result.fields.emplace_back(line.substr(pos + 1, close - pos - 1));
            comma = line.find(',', close + 1);
            std::string_view skipped =
                line.substr(close + 1, comma == std::string_view::npos ? line.npos : comma - close - 1);
            for (char c : skipped) {
                if (!IsBlank(c)) {
                    result.wellFormed = false;
                }
            }
        } else {
            comma = line.find(',', pos);
            result.fields.emplace_back(line.substr(pos, comma == std::string_view::npos ? line.npos : comma - pos));
            result.wellFormed = false;
        }
        if (comma == std::string_view::npos) {
            return result;
        }
        pos = comma + 1;
    }
}

std::string JoinFields(std::initializer_list<std::string_view> values) {
    std::string line;
    for (std::string_view value : values) {
        if (!line.empty()) {
            line += ',';
        }
        AppendQuoted(line, value);
    }
    return line;
}

} // namespace pkw
