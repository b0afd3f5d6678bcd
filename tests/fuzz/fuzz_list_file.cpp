// The list file reader and writer. Any bytes read as a list file must not crash the reader, and what was read
// must survive a save and a reload. A model of any values, written and read back, must come back as the writer
// stores it: a double quote as an apostrophe, a line break as a blank, an empty comment flag as "0", and the used
// file slots of each pack in order from slot 1.

#include "model/ListFields.h"
#include "model/ListFile.h"
#include "model/ListFileReader.h"
#include "tests/fuzz/FuzzSupport.h"

namespace pkw::fuzz {
namespace {

std::string Stored(std::string value) {
    for (char& c : value) {
        c = c == '"' ? '\'' : (c == '\r' || c == '\n') ? ' ' : c;
    }
    return value;
}

OfferList AsStored(const OfferList& list) {
    OfferList stored;
    ListSettings& s = stored.Settings;
    const ListSettings& from = list.Settings;
    s.FormatVersion = kFormatVersion;
    s.NickName = Stored(from.NickName);
    s.ClientIniPath = Stored(from.ClientIniPath);
    s.ClientOptionFlag = Stored(from.ClientOptionFlag);
    s.XdccListFlag = Stored(from.XdccListFlag);
    s.PackLinesMode = Stored(from.PackLinesMode);
    s.TopMessage = Stored(from.TopMessage);
    s.SummaryLine = Stored(from.SummaryLine);
    s.PackLine = Stored(from.PackLine);
    for (int p = 1; p <= kPackCount; ++p) {
        const Pack& pack = list.Packs[p];
        Pack& into = stored.Packs[p];
        into.CommentFlag = pack.CommentFlag.empty() ? "0" : Stored(pack.CommentFlag);
        into.Description = Stored(pack.Description);
        into.SizeBytes = Stored(pack.SizeBytes);
        int k = 1;
        for (const PackFile& file : pack.Files) {
            if (!file.FileName.empty()) {
                into.Files[k++] = PackFile{Stored(file.FileName), Stored(file.FileSize)};
            }
        }
    }
    return stored;
}

std::string ListOnePath() {
    return ListFilePath(ScratchDir(), 1);
}

// The default nickname is refused by design; any other is saved.
void AvoidDefaultNickName(Model& model) {
    if (model.List.Settings.NickName == kDefaultNickName) {
        model.List.Settings.NickName += "!";
    }
}

// Writes the model as list 1 and reads it back into a fresh model.
OfferList SavedAndReloaded(const Model& model) {
    const FileStatus written = WriteOfferList(ListOnePath(), model.List);
    Require(!written, "list file not written: " + (written ? written->reason : std::string()));
    const std::string bytes = ReadFile(ListOnePath());
    Require(IsCrLfText(bytes), "a line of the list file does not end in CR LF");

    const ListReadResult read = ReadOfferList(ListOnePath(), {});
    Require(read.outcome == ListReadResult::Outcome::Loaded, "a written list file does not load");
    Require(read.problem.empty(), "a written list file reads with a problem: " + read.problem);
    return read.list;
}

void ReadAnyBytes(std::string_view bytes) {
    Model model;
    WriteFile(ListOnePath(), bytes);
    ListReadResult read = ReadOfferList(ListOnePath(), model.List.Settings);
    if (read.outcome != ListReadResult::Outcome::Loaded) {
        return;
    }
    model.List = std::move(read.list);
    AvoidDefaultNickName(model);
    const OfferList expected = AsStored(model.List);
    Require(SavedAndReloaded(model) == expected, "a list as read does not survive a save and a reload");
}

void WriteAnyModel(FuzzedDataProvider& data) {
    Model model;
    model.List = AnyModel(data).List;
    for (Pack& pack : model.List.Packs) {
        for (PackFile& file : pack.Files) {
            // A picked file is a full path, never the pack end marker.
            if (Stored(file.FileName) == kPackEndField) {
                file.FileName.insert(0, "/");
            }
        }
    }
    AvoidDefaultNickName(model);
    const OfferList expected = AsStored(model.List);
    Require(SavedAndReloaded(model) == expected, "a model does not read back as it was written");
}

} // namespace
} // namespace pkw::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    pkw::fuzz::ReadAnyBytes(std::string_view(reinterpret_cast<const char*>(data), size));
    FuzzedDataProvider provider(data, size);
    pkw::fuzz::WriteAnyModel(provider);
    return 0;
}
