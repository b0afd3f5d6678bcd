#include "model/ListFileReader.h"

#include "model/ListFields.h"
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
    // The next line, taken apart into line_. Its text and fields are reused from line to line: a full list file has
    // over 500 lines, and making them anew for each was most of the time it took to read one.
    bool Next();
    // `pack` names the part of the file for the user: 0 its settings, p pack p.
    bool Value(std::string& value, int pack);
    void EndsEarly(int pack);
    void BadLine();

    LineReader& reader_;
    OfferList& list_;
    std::string text_;
    FieldLine line_;
    long lineNumber_ = 1; // line 1, the version, is read before the parser starts
};

bool ListParser::Next() {
    if (!reader_.Next(text_)) {
        return false;
    }
    ++lineNumber_;
    SplitFields(text_, line_);
    return true;
}

void ListParser::EndsEarly(int pack) {
    problems.Keep(problems.endsEarly,
                  "The file ends early, " +
                      (pack == 0 ? std::string("in its settings") : "in pack " + std::to_string(pack)) + ".");
}

void ListParser::BadLine() {
    problems.Keep(problems.badLine, "Line " + std::to_string(lineNumber_) + " is not in the list file's form.");
}

// A line that holds one value.
bool ListParser::Value(std::string& value, int pack) {
    if (!Next()) {
        EndsEarly(pack);
        return false;
    }
    if (!line_.wellFormed || line_.fields.size() != 1) {
        BadLine();
    }
    value = line_.Field(0);
    return true;
}

bool ListParser::Header() {
    for (std::string ListSettings::*field : kStoredSettings) {
        if (!Value(list_.Settings.*field, 0)) {
            return false;
        }
    }
    return true;
}

bool ListParser::PackAt(int p) {
    Pack& pack = list_.Packs[p];
    if (!Value(pack.CommentFlag, p) || !Value(pack.Description, p) || !Value(pack.SizeBytes, p)) {
        return false;
    }
    for (int k = 1;; ++k) {
        if (!Next()) {
            EndsEarly(p);
            return false;
        }
        const std::string& name = line_.Field(0);
        const std::string& size = line_.Field(1);
        if (name == kPackEndField && size == kPackEndField) {
            return true;
        }
        if (!line_.wellFormed || line_.fields.size() != 2) {
            BadLine();
        }
        if (k > kSlotCount) {
            // Read on to the pack's end line, so that the next pack starts where it should.
            problems.Keep(problems.tooManyFiles, "Pack " + std::to_string(p) + " holds more than " +
                                                     std::to_string(kSlotCount) + " files; the rest were left out.");
        } else if (name != kPackEndField) {
            pack.Files[k].FileName = name;
            pack.Files[k].FileSize = size;
        }
    }
}

void ListParser::Rest() {
    while (reader_.Next(text_)) {
        if (text_.find_first_not_of(" \t") != std::string::npos) {
            problems.Keep(problems.trailing,
                          "The file goes on after pack " + std::to_string(kPackCount) + "; the rest was left out.");
            return;
        }
    }
}

ListReadResult Unreadable(const FileError& error) {
    ListReadResult result;
    result.outcome = ListReadResult::Outcome::Unreadable;
    result.error = error;
    return result;
}

} // namespace

ListReadResult ReadOfferList(const std::string& path, const ListSettings& unread) {
    ListReadResult result;
    LineReader reader(path);
    std::string first;
    if (!reader.Next(first) && reader.Status()) {
        return Unreadable(*reader.Status());
    }
    result.list.Settings = unread;
    result.list.Settings.FormatVersion = SplitFields(first).Field(0);
    if (result.list.Settings.FormatVersion != kFormatVersion) {
        result.outcome = ListReadResult::Outcome::OldVersion;
        return result;
    }

    ListParser parser(reader, result.list);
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
        return Unreadable(*reader.Status());
    }
    result.problem = parser.problems.Text();
    return result;
}

} // namespace pkw
