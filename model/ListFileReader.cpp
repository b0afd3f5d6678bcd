#include "model/ListFields.h"
#include "model/ListFile.h"
#include "platform/LineReader.h"

namespace pkw {
namespace {

// The faults a hand-edited or damaged file can show. The first of each kind is kept, so the user hears of
// each kind once however many lines share it.
struct Problems {
    std::string badLine;
    std::string tooManyFiles;
    std::string endsEarly;
    std::string trailing;

    void Keep(std::string& slot, std::string text) {
        if (slot.empty()) {
            slot = std::move(text);
        }
    }
    std::string Text() const {
        std::string text;
        for (const std::string* part : {&endsEarly, &tooManyFiles, &badLine, &trailing}) {
            if (!part->empty()) {
                text += text.empty() ? "" : " ";
                text += *part;
            }
        }
        return text;
    }
};

// One reading of a list file into `list`: a line loop over the file's fixed layout.
class ListParser {
public:
    ListParser(LineReader& reader, OfferList& list)
        : reader_(reader)
        , list_(list) {}

    // False once the file has ended (or failed); the caller then asks the reader which.
    bool Header();
    bool PackAt(int p);
    void Rest();

    Problems problems;

private:
    bool Next(FieldLine& line);
    bool Value(std::string& value, const std::string& where);

    LineReader& reader_;
    OfferList& list_;
    long lineNumber_ = 1; // line 1, the version, is read before the parser starts
};

bool ListParser::Next(FieldLine& line) {
    std::string text;
    if (!reader_.Next(text)) {
        return false;
    }
    ++lineNumber_;
    line = SplitFields(text);
    return true;
}

// A line that holds one value.
bool ListParser::Value(std::string& value, const std::string& where) {
    FieldLine line;
    if (!Next(line)) {
        problems.Keep(problems.endsEarly, "The file ends early, " + where + ".");
        return false;
    }
    if (!line.wellFormed || line.fields.size() != 1) {
        problems.Keep(problems.badLine, "Line " + std::to_string(lineNumber_) + " is not in the list file's form.");
    }
    value = line.Field(0);
    return true;
}

bool ListParser::Header() {
    for (std::string ListSettings::*field : kStoredSettings) {
        if (!Value(list_.Settings.*field, "in its settings")) {
            return false;
        }
    }
    return true;
}

bool ListParser::PackAt(int p) {
    Pack& pack = list_.Packs[p];
    const std::string where = "in pack " + std::to_string(p);
    if (!Value(pack.CommentFlag, where) || !Value(pack.Description, where) || !Value(pack.SizeBytes, where)) {
        return false;
    }
    for (int k = 1;; ++k) {
        FieldLine line;
        if (!Next(line)) {
            problems.Keep(problems.endsEarly, "The file ends early, " + where + ".");
            return false;
        }
        const std::string& name = line.Field(0);
        const std::string& size = line.Field(1);
        if (name == kPackEndField && size == kPackEndField) {
            return true;
        }
        if (!line.wellFormed || line.fields.size() != 2) {
            problems.Keep(problems.badLine, "Line " + std::to_string(lineNumber_) + " is not in the list file's form.");
        }
        if (k > kSlotCount) {
            // Read on to the pack's end line, so that the next pack starts where it should.
            problems.Keep(problems.tooManyFiles, "Pack " + std::to_string(p) + " holds more than " +
                                                     std::to_string(kSlotCount) + " files; the rest were left out.");
        } else if (name != kPackEndField) {
            pack.Files[k] = PackFile{name, size};
        }
    }
}

void ListParser::Rest() {
    std::string text;
    while (reader_.Next(text)) {
        if (text.find_first_not_of(" \t") != std::string::npos) {
            problems.Keep(problems.trailing,
                          "The file goes on after pack " + std::to_string(kPackCount) + "; the rest was left out.");
            return;
        }
    }
}

} // namespace

ListReadResult ReadOfferList(const std::string& path, OfferList& target) {
    ListReadResult result;
    LineReader reader(path);
    std::string first;
    if (!reader.Next(first) && reader.Status()) {
        result.outcome = ListReadResult::Outcome::Unreadable;
        result.error = *reader.Status();
        return result;
    }
    std::string version = SplitFields(first).Field(0);
    if (version != kFormatVersion) {
        target.Settings.FormatVersion = std::move(version);
        result.outcome = ListReadResult::Outcome::OldVersion;
        return result;
    }

    // Read into a copy, so that a read error half-way leaves the list as it was.
    OfferList list = target;
    list.Settings.FormatVersion = std::move(version);
    ListParser parser(reader, list);
    if (parser.Header()) {
        bool whole = true;
        for (int p = 1; p <= kPackCount && whole; ++p) {
            whole = parser.PackAt(p);
        }
        if (whole) {
            parser.Rest();
        }
    }
    if (reader.Status()) {
        result.outcome = ListReadResult::Outcome::Unreadable;
        result.error = *reader.Status();
        return result;
    }
    target = std::move(list);
    result.problem = parser.problems.Text();
    return result;
}

} // namespace pkw
