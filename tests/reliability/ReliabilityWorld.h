#pragma once

#include "model/Model.h"
#include "tests/support/Files.h"
#include "tests/support/Samples.h"
#include "tests/support/Seams.h"

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace pkw::test {

// Every file below a folder: its path relative to the folder in lower case, and its bytes. The program takes a
// name in any letter case to be the same file, so a file replaced under another case is still that file.
using FileState = std::map<std::string, std::string>;

// A Wine prefix whose Windows directory holds the client INI file, and a program directory that holds what an
// earlier save and set-up left there: list 1 (the list in memory), two more lists, an old-version list 4, both
// remote scripts and both display files; list 5 goes on after its 22 packs. The list in memory differs from list 1 on
// disk in every value the saved files show, so that an old file and a new one can always be told apart.
class ReliabilityWorld {
public:
    explicit ReliabilityWorld(const std::string& clientIniBytes);
    ~ReliabilityWorld();
    ReliabilityWorld(const ReliabilityWorld&) = delete;
    ReliabilityWorld& operator=(const ReliabilityWorld&) = delete;

    std::string ProgramDir() const { return root_.dir() + "Packwise/"; }
    std::string WindowsDir() const { return root_.dir() + "wine/drive_c/windows/"; }
    std::string ClientIni() const { return WindowsDir() + "mirc.ini"; }
    std::string RootDir() const { return root_.dir(); }
    Environment Env() const { return TestEnvironment(ProgramDir(), root_.dir() + "wine/"); }

    // The files as they were when the world was made.
    const FileState& Start() const { return start_; }
    // Puts every file back as it was at the start, and nothing else.
    void Restore() const;
    FileState Current() const;

    // The program's model as it stands when the user acts: list 1 read, then edited.
    Model ModelInMemory() const;

private:
    TempDir root_;
    std::map<std::string, std::string> startAsNamed_; // the start, under the names' own letter case
    FileState start_;
};

enum class Outcome { Done, Failed, Other };

// What a failure message says has become of the files: a phrase it holds, the files (relative paths in lower
// case) that must then be new, and whether every other file must be as it was.
struct Consequence {
    std::string phrase;
    std::set<std::string> fresh;
    bool restAsItWas = true;
};

// One operation that writes the user's files, run from a fresh model in memory; it reports through `messages`.
struct Operation {
    std::string name;
    std::function<Outcome(const ReliabilityWorld&, RecordingMessages&)> run;
    std::vector<Consequence> consequences; // every failure message says one of these
    std::set<std::string> keeps = {};      // files whose old bytes a clean run must keep, under some name
};

// Problems with what `state` keeps of the files the operation must keep: their bytes as they were `before`.
std::vector<std::string> LostKeptFiles(const Operation& operation, const FileState& before, const FileState& state);

// Save, its first step alone, switching to a list without a file and to one read as an old version, saving a list
// that was not read whole, and client set-up in its three modes.
std::vector<Operation> WritingOperations();
const Operation& OperationNamed(const std::string& name);

// A client INI file with user aliases, aliases of an earlier set-up, both option lines and remote rules.
std::string SmallClientIni();
// The same shape, padded with thousands of aliases, rules and other keys to about `megabytes`.
std::string LargeClientIni(int megabytes);

// What happened to the named files, checked against the state before the operation and after a clean run.
struct Verdict {
    std::vector<std::string> problems; // empty when every invariant holds
    std::set<std::string> named;       // relative paths in lower case: the files before, and after a clean run
};

// Each named file is byte-identical to before or to the clean run (absent counts as a state of its own), what a
// clean run keeps of the files' old bytes (under any name) is still somewhere, and
// "mirc.tmp" is nowhere. Any other file is a problem, except, when `temporariesAllowed` (after a kill), the
// temporary file of an unfinished atomic write.
Verdict Judge(const FileState& before, const FileState& clean, const FileState& now, bool temporariesAllowed);

// Problems with what the user was told after a failure: there must be an error message that names one of the
// named files (under `rootDir`) and gives `reason`; every error message must name a named file; no message may
// claim success.
std::vector<std::string> TellingProblems(const std::vector<RecordingMessages::Shown>& shown, const std::string& rootDir,
                                         const std::set<std::string>& named, const std::string& reason);

// Problems with what the failure messages say has become of the files: each must hold one of the operation's
// consequences, and the files must be as that consequence says.
std::vector<std::string> ConsequenceProblems(const Operation& operation,
                                             const std::vector<RecordingMessages::Shown>& shown,
                                             const FileState& before, const FileState& clean, const FileState& now);

} // namespace pkw::test
