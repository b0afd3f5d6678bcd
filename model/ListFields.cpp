/*
 * Takes a list file's line apart into fields and builds such a line from values. Splitting never
 * rejects a line: it keeps what it can and clears wellFormed, which the caller has to check.
 * Joining sends each value through AppendStorable, so no quote inside a value can end its field
 * early.
 */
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
    // Static, because the reference returned for a missing field must outlive the call.
    static const std::string kNone;
    return n < fields.size() ? fields[n] : kNone;
}

FieldLine SplitFields(std::string_view line) {
    FieldLine result;
    SplitFields(line, result);
    return result;
}

void SplitFields(std::string_view line, FieldLine& into) {
    std::size_t count = 0;
    auto add = [&](std::string_view field) {
        // Strings from the previous line are overwritten first to keep their buffers; count tells
        // how many belong to this line.
        if (count < into.fields.size()) {
            into.fields[count].assign(field);
        } else {
            into.fields.emplace_back(field);
        }
        ++count;
    };
    into.wellFormed = true;
    std::size_t pos = 0;
    for (;;) {
        while (pos < line.size() && IsBlank(line[pos])) {
            ++pos;
        }
        std::size_t comma;
        if (pos < line.size() && line[pos] == '"') {
            std::size_t close = line.find('"', pos + 1);
            if (close == std::string_view::npos) {
                add(line.substr(pos + 1));
                into.wellFormed = false;
                break;
            }
            add(line.substr(pos + 1, close - pos - 1));
            // The search starts past the closing quote, so "a,b","5" gives the fields a,b and 5.
            comma = line.find(',', close + 1);
            std::string_view skipped =
                line.substr(close + 1, comma == std::string_view::npos ? line.npos : comma - close - 1);
            for (char c : skipped) {
                if (!IsBlank(c)) {
                    into.wellFormed = false;
                }
            }
        } else {
            comma = line.find(',', pos);
            add(line.substr(pos, comma == std::string_view::npos ? line.npos : comma - pos));
            into.wellFormed = false;
        }
        if (comma == std::string_view::npos) {
            break;
        }
        // After a comma that ends the line, one more pass adds an empty field and clears
        // wellFormed.
        pos = comma + 1;
    }
    // Drops what a longer previous line left behind.
    into.fields.resize(count);
}

std::string JoinFields(std::initializer_list<std::string_view> values) {
    std::string line;
    for (std::string_view value : values) {
        // Even an empty first value has put two quotes in line, so its comma is not lost.
        if (!line.empty()) {
            line += ',';
        }
        AppendQuoted(line, value);
    }
    return line;
}

} // namespace pkw
