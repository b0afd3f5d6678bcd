/*
 * Builds a folder of user files, offers each operation that writes them as a callable entry, and
 * judges what a run left behind. The constructor makes the starting files and takes a snapshot;
 * Restore brings them back between runs, and each operation starts from a new ModelInMemory. Judge
 * and ConsequenceProblems compare the snapshots before, after a clean run and now, while
 * TellingProblems looks at the messages alone. Snapshot keys are relative paths in lower case, so
 * the names in the operations' tables must be lower case too.
 */
#include "tests/reliability/ReliabilityWorld.h"

#include "editor/ListSwitching.h"
#include "editor/Reports.h"
#include "editor/RunClientSetup.h"
#include "editor/Save.h"
#include "model/ListFile.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

namespace pkw::test {
namespace {

// Changes ASCII letters only, whatever the locale, so the bytes of other characters in a path stay
// as they are.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; });
    return text;
}

// The list as list 1's file holds it at the start.
Model ListOneOnDisk(const ReliabilityWorld& world) {
    Model model;
    model.List.Settings = DefaultSettings(world.ClientIni(), "1");
    model.List.Settings.FormatVersion = kFormatVersion;
    model.List.Settings.NickName = "Tester";
    Pack& tools = model.List.Packs[1];
    tools.Description = "Tools, part 1";
    // The sum of the two files below, 20000 + 6399. ModelInMemory adds to it, so the figures must
    // be changed together.
    tools.SizeBytes = "26399";
    PutFile(tools, 1, "/srv/offer/tools/a.zip", "20000");
    PutFile(tools, 2, "/srv/offer/tools/b.zip", "6399");
    Pack& comment = model.List.Packs[4];
    comment.Description = "-- music below --";
    comment.CommentFlag = "1";
    return model;
}

// Every regular file below `root` under its own name. Read in one go: the client INI file runs to megabytes.
std::map<std::string, std::string> FilesAsNamed(const std::filesystem::path& root) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) {
            continue;
        }
        std::string bytes(entry.file_size(), '\0');
        std::FILE* file = std::fopen(entry.path().c_str(), "rb");
        // A file that cannot be read whole fails the test but still gets an entry, with zero bytes
        // where nothing was read. An empty file passes, as 0 bytes are asked for and 0 are read.
        if (file == nullptr || std::fread(bytes.data(), 1, bytes.size(), file) != bytes.size()) {
            ADD_FAILURE() << "cannot read " << entry.path();
        }
        if (file != nullptr) {
            std::fclose(file);
        }
        files.emplace(std::filesystem::relative(entry.path(), root).string(), std::move(bytes));
    }
    return files;
}

// Looks at the file name alone, so a folder's name has no say: `packwise/.pkw1.ini.pkw-a1b2c3`
// passes, `packwise/pkw1.ini` does not. What follows the mark is not checked.
bool IsTemporary(const std::string& relativePath) {
    const std::string name = std::filesystem::path(relativePath).filename().string();
    return !name.empty() && name[0] == '.' && name.find(".pkw-") != std::string::npos;
}

// The bytes of a file, or null when it is absent.
const std::string* Get(const FileState& state, const std::string& name) {
    const auto found = state.find(name);
    return found == state.end() ? nullptr : &found->second;
}

// Whether any file of `state` holds these bytes.
bool Holds(const FileState& state, const std::string& bytes) {
    return std::any_of(state.begin(), state.end(), [&](const auto& file) { return file.second == bytes; });
}

// If either is null, the pointers themselves are compared, which is true just when both are null.
// An absent file thus equals an absent one, but never an empty one.
bool Same(const std::string* a, const std::string* b) {
    return a == nullptr || b == nullptr ? a == b : *a == *b;
}

// Gives the size and not the content, as the client INI file can be megabytes long.
std::string Describe(const std::string* bytes) {
    return bytes != nullptr ? std::to_string(bytes->size()) + " bytes" : "absent";
}

Outcome FromSave(SaveOutcome outcome) {
    return outcome == SaveOutcome::Saved    ? Outcome::Done
           : outcome == SaveOutcome::Failed ? Outcome::Failed
                                            : Outcome::Other;
}

// Save's first step on its own: the list file, reported as Save reports it.
Outcome WriteListFile(const ReliabilityWorld& world, RecordingMessages& messages) {
    const Model model = world.ModelInMemory();
    // A status that holds a value is an error, so this branch is the failure.
    if (const FileStatus status = WriteOfferList(ListFilePath(world.ProgramDir(), model.CurrentList), model.List)) {
        // WritingOperations looks for "its old file is unchanged" in this text, so the two must be
        // changed together.
        ReportFileError(messages, *status, "The list was not saved; its old file is unchanged.");
        return Outcome::Failed;
    }
    return Outcome::Done;
}

// A set-up that left an old list has failed at a step, told the user, and is judged as a failure.
Outcome FromSetup(SetupOutcome outcome) {
    return outcome == SetupOutcome::Done                                               ? Outcome::Done
           : outcome == SetupOutcome::Failed || outcome == SetupOutcome::DoneListsLeft ? Outcome::Failed
                                                                                       : Outcome::Other;
}

// Switching to list n, which has no file or one read as an old version.
Outcome SwitchList(const ReliabilityWorld& world, RecordingMessages& messages, int n) {
    // The model is a local copy: of the switch, only the files and the messages outlast this call.
    Model model = world.ModelInMemory();
    return SwitchToList(model, n, world.Env(), messages, [] {}) ? Outcome::Done : Outcome::Failed;
}

// Switching to list 5, which is not read whole, and saving it with a pack filled.
Outcome SaveListReadInPart(const ReliabilityWorld& world, RecordingMessages& messages) {
    Model model = world.ModelInMemory();
    if (!SwitchToList(model, 5, world.Env(), messages, [] {})) {
        return Outcome::Failed;
    }
    // Makes the saved list differ from the file on disk, so that a new file can be told from the
    // old one.
    model.List.Packs[1].Description = "Five";
    ScriptedSaveCheck saveAnyway;
    return FromSave(SaveOfferList(model, world.Env(), messages, saveAnyway));
}

Outcome Setup(const ReliabilityWorld& world, RecordingMessages& messages, LocateMode mode, bool resetLists) {
    ScriptedPicker picker;
    // The answer is supplied in every mode, not only for LocateMode::Manual.
    picker.answers = {world.ClientIni()};
    return FromSetup(RunClientSetup(mode, resetLists, world.Env(), messages, picker));
}

} // namespace

// The order matters: the folders and the client INI file come first, then list 1 is saved through
// the program's own code, then the other lists are added, and the snapshots come last so that they
// hold everything.
ReliabilityWorld::ReliabilityWorld(const std::string& clientIniBytes) {
    std::filesystem::create_directories(WindowsDir());
    std::filesystem::create_directories(ProgramDir());
    WriteFile(ClientIni(), clientIniBytes);

    Model earlier = ListOneOnDisk(*this);
    RecordingMessages quiet;
    ScriptedSaveCheck saveAnyway;
    EXPECT_EQ(SaveOfferList(earlier, Env(), quiet, saveAnyway), SaveOutcome::Saved);
    ListSettings other = earlier.List.Settings;
    other.NickName = "Second";
    EXPECT_FALSE(WriteNewOfferList(ProgramDir() + "pkw2.ini", other));
    other.NickName = "Tenth";
    EXPECT_FALSE(WriteNewOfferList(ProgramDir() + "PKW10.INI", other));
    WriteFile(ProgramDir() + "pkw4.ini", JoinCrLf({"\"1.00\"", "\"Old\""}));
    // List 5 goes on after its 22 packs: what follows them is the user's, and only in that file.
    other.NickName = "Fifth";
    EXPECT_FALSE(WriteNewOfferList(ProgramDir() + "PKW5.INI", other));
    // ReadFile has returned the old bytes before WriteFile is called, so the file ends up as it
    // was with four lines added.
    WriteFile(ProgramDir() + "PKW5.INI", ReadFile(ProgramDir() + "PKW5.INI") +
                                             JoinCrLf({"\"0\"", "\"pack 23\"", "\"0\"", "\"^DONE^\",\"^DONE^\""}));
    // Two snapshots of the same files: Restore needs the names in their own letter case to write
    // them back, and the comparisons need the lower-case keys.
    startAsNamed_ = FilesAsNamed(root_.path());
    start_ = Current();
}

ReliabilityWorld::~ReliabilityWorld() = default;

void ReliabilityWorld::Restore() const {
    // Paths are collected first and removed afterwards, because deleting entries during a
    // recursive walk leaves it unspecified what the iterator still visits.
    std::vector<std::filesystem::path> extra;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root_.path())) {
        // The name is compared in its own letter case, so a file that came back under another case
        // counts as extra and is removed. Folders made by an operation stay.
        if (entry.is_regular_file() &&
            !startAsNamed_.contains(std::filesystem::relative(entry.path(), root_.path()).string())) {
            extra.push_back(entry.path());
        }
    }
    for (const auto& path : extra) {
        std::filesystem::remove(path);
    }
    // Every starting file is written again, changed or not. The object itself is not altered,
    // which is why the method can be const.
    for (const auto& [name, bytes] : startAsNamed_) {
        WriteFile((root_.path() / name).string(), bytes);
    }
}

FileState ReliabilityWorld::Current() const {
    FileState state;
    for (const auto& [name, bytes] : FilesAsNamed(root_.path())) {
        // Two names that differ only in letter case share one key, and `emplace` keeps the first.
        // The source map is in byte order, so `PKW1.INI` comes before `pkw1.ini`.
        state.emplace(Lower(name), bytes);
    }
    return state;
}

// Built anew on each call, so an operation that edits its model does not affect the next one. It
// starts from the same list as the file on disk and changes the settings, pack 1 and pack 2.
Model ReliabilityWorld::ModelInMemory() const {
    Model model = ListOneOnDisk(*this);
    model.List.Settings.ClientOptionFlag = "0";
    model.List.Settings.TopMessage = "[**] NOW OFFERING. /MSG %N% XDCC SEND #N";
    PutFile(model.List.Packs[1], 3, "/srv/offer/tools/c.zip", "1000");
    // 26399 from the list on disk plus 1000 for the third file.
    model.List.Packs[1].SizeBytes = "27399";
    Pack& demo = model.List.Packs[2];
    demo.Description = "Game demo";
    demo.SizeBytes = "999";
    PutFile(demo, 1, "/srv/offer/demo.zip", "999");
    return model;
}

// Each phrase is a piece of a message text and is searched for as it stands, so rewording a
// message in the program means changing it here. `fresh` lists the files that must then equal the
// clean run's.
std::vector<Operation> WritingOperations() {
    const std::string list1 = "packwise/pkw1.ini";
    const std::string add = "packwise/remote.add";
    const std::string old = "packwise/remote.old";
    const std::string summary = "packwise/numofile.dis";
    const std::string ini = "wine/drive_c/windows/mirc.ini";
    const std::string list5 = "packwise/pkw5.ini";
    const std::string list5Kept = "packwise/pkw5.ini.old";
    const std::string iniCopy = ini + ".before-packwise"; // written with the first rewrite of the file
    // With no fresh files and `restAsItWas` left true, this phrase promises that no file at all
    // has changed.
    const Consequence listKept{"its old file is unchanged", {}};
    const Consequence listNotCreated{"was not created", {}};
    // The last entry passes false for `restAsItWas`: some old lists may be gone and others not, so
    // only the client INI file, its copy and list 1 are checked.
    const std::vector<Consequence> setup = {
        {"mIRC has not been set up", {}},
        {"the new offer list 1 could not be written; the offer lists are unchanged", {ini, iniCopy}},
        {"not every old offer list could be deleted", {ini, iniCopy, list1}, false},
    };
    // The messages for a save follow the order of its writes, and each adds one file to the fresh
    // set. "The offer list and remote.add were saved" thus requires list 1 and remote.add to be
    // new, and remote.old and numofile.dis to be as they were.
    return {
        {"Save",
         [](const ReliabilityWorld& world, RecordingMessages& messages) {
             Model model = world.ModelInMemory();
             ScriptedSaveCheck saveAnyway;
             return FromSave(SaveOfferList(model, world.Env(), messages, saveAnyway));
         },
         {listKept,
          {"The offer list was saved; remote.add, remote.old, numofile.dis and offer.dis were left", {list1}},
          {"The offer list and remote.add were saved", {list1, add}},
          {"The offer list, remote.add and remote.old were saved", {list1, add, old}},
          {"The offer list, remote.add, remote.old and numofile.dis were saved", {list1, add, old, summary}}}},
        {"WriteOfferList",
         [](const ReliabilityWorld& world, RecordingMessages& messages) { return WriteListFile(world, messages); },
         {listKept}},
        {"CreateMissingList",
         [](const ReliabilityWorld& world, RecordingMessages& messages) { return SwitchList(world, messages, 3); },
         {listNotCreated}},
        {"ReplaceOldList",
         [](const ReliabilityWorld& world, RecordingMessages& messages) { return SwitchList(world, messages, 4); },
         {{"was not loaded", {}},
          {"was not replaced, since its old file could not be kept", {}},
          {"was not replaced; its old file is unchanged and kept as", {"packwise/pkw4.ini.old"}}},
         {"packwise/pkw4.ini"}},
        {"SaveListReadInPart",
         SaveListReadInPart,
         {{"was not loaded", {}},
          {"could not be kept first", {}},
          {"its old file is unchanged", {list5Kept}},
          {"The offer list was saved; remote.add, remote.old, numofile.dis and offer.dis were left",
           {list5, list5Kept}},
          {"The offer list and remote.add were saved", {list5, list5Kept, add}},
          {"The offer list, remote.add and remote.old were saved", {list5, list5Kept, add, old}},
          {"The offer list, remote.add, remote.old and numofile.dis were saved",
           {list5, list5Kept, add, old, summary}}},
         {list5}},
        {"ResetupAutoFind",
         [](const ReliabilityWorld& world, RecordingMessages& messages) {
             return Setup(world, messages, LocateMode::Auto, true);
         },
         setup},
        {"ResetupSpecify",
         [](const ReliabilityWorld& world, RecordingMessages& messages) {
             return Setup(world, messages, LocateMode::Manual, true);
         },
         setup},
        {"SetupAtStartup",
         [](const ReliabilityWorld& world, RecordingMessages& messages) {
             // The same locate mode as ResetupAutoFind, but the lists are not reset.
             return Setup(world, messages, LocateMode::Auto, false);
         },
         setup},
    };
}

const Operation& OperationNamed(const std::string& name) {
    // Static, so the list is built once and the returned reference stays valid after the call.
    static const std::vector<Operation> operations = WritingOperations();
    for (const Operation& operation : operations) {
        if (operation.name == name) {
            return operation;
        }
    }
    // An unknown name fails the test, yet the caller still gets a usable operation, the first in
    // the list.
    ADD_FAILURE() << "no operation " << name;
    return operations.front();
}

std::string SmallClientIni() {
    return Fixture("clientsetup/three-user-aliases.ini") + Fixture("clientscript/example-mirc.ini");
}

std::string LargeClientIni(int megabytes) {
    // The shift multiplies by 1048576, so 2 gives 2097152 bytes. Whole blocks are added until that
    // is reached, so the result may run over by part of a block; 0 gives the small file unchanged.
    const std::size_t wanted = static_cast<std::size_t>(megabytes) << 20;
    std::string bytes = SmallClientIni();
    const std::string padding = std::string(40, '.');
    for (int block = 0; bytes.size() < wanted; ++block) {
        const std::string b = std::to_string(block);
        std::vector<std::string> lines{"", "[aliases]"};
        for (int i = 0; i < 20; ++i) {
            // The alias names repeat from block to block, but the block number sets the values
            // apart: alias 7 of block 3 is `/u3x7`.
            lines.push_back("alias" + std::to_string(i) + "=/u" + b + "x" + std::to_string(i) +
                            " /echo -a user alias " + padding);
        }
        lines.insert(lines.end(), {"", "[commands]"});
        for (int i = 0; i < 60; ++i) {
            lines.push_back("cm" + std::to_string(i) + "=1:TRIGGER " + b + ":/notice $nick reply " + std::to_string(i) +
                            ", with a comma " + padding);
        }
        // Takes the number after cm59, the last one the loop above writes.
        lines.insert(lines.end(), {"cm60=1:XDCC LIST:/notice $nick an old offer", "", "[events]"});
        for (int i = 0; i < 30; ++i) {
            lines.push_back("ev" + std::to_string(i) + "=1:ON JOIN:#c" + b + ":/msg $nick hi " + padding);
        }
        lines.insert(lines.end(), {"", "[misc" + b + "]", "key=value " + padding, "OPTIONS2=not,enough,commas"});
        bytes += JoinCrLf(lines);
    }
    return bytes;
}

Verdict Judge(const FileState& before, const FileState& clean, const FileState& now, bool temporariesAllowed) {
    Verdict verdict;
    // The union of both states, so that a file which a clean run creates and one which it deletes
    // are both judged.
    for (const FileState* state : {&before, &clean}) {
        for (const auto& [name, bytes] : *state) {
            verdict.named.insert(name);
        }
    }
    for (const std::string& name : verdict.named) {
        const std::string* is = Get(now, name);
        // Only the two whole states are accepted, so a half-written file matches neither. For a
        // file that a clean run creates, being absent equals the state before.
        if (!Same(is, Get(before, name)) && !Same(is, Get(clean, name))) {
            verdict.problems.push_back(name + " is neither as it was (" + Describe(Get(before, name)) +
                                       ") nor as a clean run leaves it (" + Describe(Get(clean, name)) + "), but " +
                                       Describe(is));
        }
    }
    for (const auto& [name, bytes] : before) {
        // Catches a loss that the check by name lets through. Say a clean run moves A's old bytes
        // "1" to B and writes "2" to A, where B held "0". With A "2" and B "0" now, each file
        // alone is valid, but "1" is gone.
        if (Holds(clean, bytes) && !Holds(now, bytes)) {
            verdict.problems.push_back("what " + name + " held (" + Describe(&bytes) +
                                       "), which a clean run keeps, is nowhere any more");
        }
    }
    for (const auto& [name, bytes] : now) {
        // Tested first, so this name is a problem even when temporary files are allowed.
        if (name.find("mirc.tmp") != std::string::npos) {
            verdict.problems.push_back(name + " was left behind");
        } else if (!verdict.named.contains(name) && !(temporariesAllowed && IsTemporary(name))) {
            verdict.problems.push_back("a stray file " + name + " (" + Describe(&bytes) + ")");
        }
    }
    return verdict;
}

std::vector<std::string> TellingProblems(const std::vector<RecordingMessages::Shown>& shown, const std::string& rootDir,
                                         const std::set<std::string>& named, const std::string& reason) {
    std::vector<std::string> problems;
    bool toldReason = false;
    int errors = 0;
    for (const RecordingMessages::Shown& message : shown) {
        // Checked before the title is looked at, so a claim of success counts in any kind of
        // message.
        if (message.text.starts_with("Done Saving") || message.text.starts_with("mIRC is now set up")) {
            problems.push_back("claims success: " + message.text);
        }
        if (message.title != "Error") {
            continue;
        }
        ++errors;
        // One error that gives the reason is enough, whereas the path and the icon are checked on
        // each error.
        toldReason = toldReason || message.text.find(reason) != std::string::npos;
        const std::string lead = "the file ";
        const std::size_t start = message.text.find(lead);
        // The path runs from "the file " to the next carriage return. If either is missing, `end`
        // is npos and the path stays empty, which the check below reports.
        const std::size_t end = start == std::string::npos ? start : message.text.find('\r', start);
        const std::string path =
            end == std::string::npos ? "" : message.text.substr(start + lead.size(), end - start - lead.size());
        // `rootDir` must end in a slash, as the names in `named` have none in front: with root
        // `/r/`, `/r/Packwise/PKW1.INI` becomes `packwise/pkw1.ini`. The first test also keeps
        // `substr` within the path.
        if (!path.starts_with(rootDir) || !named.contains(Lower(path.substr(rootDir.size())))) {
            problems.push_back("the error names no file of the user's: " + message.text);
        }
        if (message.icon != MessageIcon::Exclamation) {
            problems.push_back("an error without the exclamation icon: " + message.text);
        }
    }
    // Without any error message there is no reason to look for, so only the silence is reported.
    if (errors == 0) {
        problems.push_back("the user was not told");
    } else if (!toldReason) {
        problems.push_back("no error gives the reason \"" + reason + "\"");
    }
    return problems;
}

std::vector<std::string> ConsequenceProblems(const Operation& operation,
                                             const std::vector<RecordingMessages::Shown>& shown,
                                             const FileState& before, const FileState& clean, const FileState& now) {
    std::set<std::string> named;
    for (const FileState* state : {&before, &clean}) {
        for (const auto& [name, bytes] : *state) {
            named.insert(name);
        }
    }
    std::vector<std::string> problems;
    bool saidAny = false;
    for (const RecordingMessages::Shown& message : shown) {
        if (message.title != "Error") {
            continue;
        }
        // The search goes on after a match, so a message that holds several phrases must be true
        // to all of them.
        for (const Consequence& consequence : operation.consequences) {
            if (message.text.find(consequence.phrase) == std::string::npos) {
                continue;
            }
            saidAny = true;
            for (const std::string& name : named) {
                const std::string* is = Get(now, name);
                // Only names in `named` come this far. A fresh file that exists neither before nor
                // after a clean run is therefore not asked for, which lets several operations
                // share one table.
                if (consequence.fresh.contains(name)) {
                    if (!Same(is, Get(clean, name))) {
                        problems.push_back("told \"" + consequence.phrase + "\", but " + name + " is not new");
                    }
                } else if (consequence.restAsItWas && !Same(is, Get(before, name))) {
                    problems.push_back("told \"" + consequence.phrase + "\", but " + name + " has changed");
                }
            }
        }
    }
    // One matching phrase among all the error messages is enough here.
    if (!saidAny) {
        problems.push_back("no message says what has become of the files");
    }
    return problems;
}

std::vector<std::string> LostKeptFiles(const Operation& operation, const FileState& before, const FileState& state) {
    std::vector<std::string> problems;
    for (const std::string& name : operation.keeps) {
        const std::string* bytes = Get(before, name);
        // A name in `keeps` that was not there at the start is itself a problem, so a mistyped
        // entry cannot pass unnoticed.
        if (bytes == nullptr) {
            problems.push_back(name + " is not there to be kept");
        } else if (!Holds(state, *bytes)) {
            // The old bytes may be under any name. Unlike the similar check in Judge, this one
            // does not depend on what a clean run keeps, so it can be applied to the clean run's
            // own state as well.
            problems.push_back("what " + name + " held (" + Describe(bytes) + ") is nowhere any more");
        }
    }
    return problems;
}

} // namespace pkw::test
