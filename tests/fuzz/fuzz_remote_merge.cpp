// The remote script merge and the Save that writes its result. For any client INI file and any list the program
// can hold: no line handed to either script holds a CR or LF; each script is empty lines, one commands and one
// events section header as the client reads them, and rules, each in the section of its kind, whose keys count
// 0, 1, 2, ... per kind; each holds the responder's VERSION rule; and the files Save writes are exactly those lines,
// each ended by CR LF, as are the display files (for UTF-16 text, for a UTF-8 rule the client's code page cannot
// hold, and for a file that cannot be offered even through a link, Save refuses and writes no script).

#include "clientscript/NulCharacters.h"
#include "clientscript/RemoteMerge.h"
#include "editor/Save.h"
#include "platform/Ascii.h"
#include "platform/CodePage.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tests/support/Samples.h"

#include <filesystem>

namespace pkw::fuzz {
namespace {

// Keys count 0, 1, 2, ... per kind. An option character other than "0" or "1" allows no event reply: those rules
// are left out, but keep their numbers, so event keys then only rise.
void CheckScript(const std::vector<std::string>& lines, const char* name, bool eventGaps) {
    std::string file = name;
    for (const std::string& line : lines) {
        file += (file.size() < 4000 ? "\n  " + line : "");
    }
    long next[2] = {0, 0};
    int sections[2] = {0, 0};
    std::string section;
    bool versionRule = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (line.empty()) {
            continue;
        }
        if (const auto header = ClientSectionName(line, i == 0)) {
            Require(*header == "COMMANDS" || *header == "EVENTS", "a section that is no rule section: " + line);
            Require(++sections[*header == "COMMANDS" ? 0 : 1] == 1,
                    "a second section of a name: " + line + " in " + file);
            section = *header;
            continue;
        }
        const bool command = line.starts_with("cm");
        Require(command || line.starts_with("ev"), "a line that is no rule: " + line + " in " + file);
        Require(section == (command ? "COMMANDS" : "EVENTS"), "a rule outside its section: " + line + " in " + file);
        const std::size_t equals = line.find('=');
        Require(equals != std::string::npos, "a rule without '=': " + line + " in " + file);
        long& expected = next[command ? 0 : 1];
        const std::string key = line.substr(2, equals - 2);
        const bool inTurn = key == std::to_string(expected);
        const bool risen = !key.empty() && key.size() < 10 &&
                           key.find_first_not_of("0123456789") == std::string::npos &&
                           (key.size() == 1 || key[0] != '0') && std::stol(key) >= expected;
        Require(inTurn || (!command && eventGaps && risen), "a rule numbered out of turn: " + line + " in " + file);
        expected = std::stol(key) + 1;
        versionRule = versionRule || (command && line.find("=1:VERSION:/notice *1:$nick Using Packwise") == equals);
    }
    Require(sections[0] == 1 && sections[1] == 1, "a rule section missing in " + file);
    Require(versionRule, "no VERSION rule of its own in " + file);
}

// Where Save writes: a program folder of the scratch folder's.
const Environment& SaveEnvironment() {
    static const Environment env = [] {
        Environment made = TestEnvironment(ScratchDir() + "save/", ScratchDir() + "wine/");
        std::filesystem::create_directories(made.ProgramDir);
        return made;
    }();
    return env;
}

void CheckSavedFiles(Model model, std::string_view ini, const LinesSink& add, const LinesSink& old, bool refused) {
    const Environment& env = SaveEnvironment();
    const std::string& dir = env.ProgramDir;
    model.List.Settings.ClientIniPath = ScratchDir() + "mirc.ini";
    WriteFile(model.List.Settings.ClientIniPath, ini);
    LeaveAlone(model.List.Settings.ClientIniPath);
    std::filesystem::remove(dir + "remote.add");
    std::filesystem::remove(dir + "remote.old");
    QuietMessages messages;
    ScriptedSaveCheck saveAnyway;
    const SaveOutcome outcome = SaveOfferList(model, env, messages, saveAnyway);
    if (IsUtf16(ini)) {
        Require(outcome == SaveOutcome::Failed, "Save read rules from UTF-16 text");
        Require(!std::filesystem::exists(dir + "remote.add") && !std::filesystem::exists(dir + "remote.old"),
                "a refused Save wrote a script");
        return;
    }
    if (refused) {
        Require(outcome == SaveOutcome::Failed, "Save wrote scripts it should have refused");
        Require(!std::filesystem::exists(dir + "remote.add") && !std::filesystem::exists(dir + "remote.old"),
                "a refused Save wrote a script");
        return;
    }
    Require(outcome == SaveOutcome::Saved, "Save failed: " + messages.lastText);
    Require(ReadFile(dir + "remote.add") == JoinCrLf(add.lines), "remote.add is not the merged lines with CR LF");
    Require(ReadFile(dir + "remote.old") == JoinCrLf(old.lines), "remote.old is not the merged lines with CR LF");
    Require(IsCrLfText(ReadFile(dir + "numofile.dis")), "a line of numofile.dis does not end in CR LF");
    Require(IsCrLfText(ReadFile(dir + "offer.dis")), "a line of offer.dis does not end in CR LF");
}

} // namespace
} // namespace pkw::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace std::string_view_literals;
    using namespace pkw::fuzz;
    const auto [ini, rest] = SplitInput(data, size, "\0\0"sv);
    FuzzedDataProvider provider(reinterpret_cast<const std::uint8_t*>(rest.data()), rest.size());
    pkw::Model model = ProgramModel(provider);

    LineBreakCheckingSink add("remote.add");
    LineBreakCheckingSink old("remote.old");
    // Save plans the sends from the list as it stands and gives the client its texts without NUL characters.
    const pkw::SendPlan sends = pkw::PlanSends(model.List, SaveEnvironment());
    const pkw::OfferList merged = pkw::WithoutNulCharacters(model.List);
    pkw::RemoteMerge merge(merged, sends, add, old);
    // A client INI file with a UTF-8 byte-order mark is UTF-8 text, which Save writes in the client's code page.
    const pkw::CodePage codePage(SaveEnvironment().CodePage);
    if (ini.starts_with("\xEF\xBB\xBF")) {
        merge.CopyFromUtf8(codePage);
    }
    for (const std::string& line : SplitLines(ini)) {
        merge.Line(line);
    }
    merge.Finish();
    const std::string& flag = model.List.Settings.ClientOptionFlag;
    const bool eventGaps = flag != "0" && flag != "1";
    CheckScript(add.lines, "remote.add", eventGaps);
    CheckScript(old.lines, "remote.old", eventGaps);
    // Save writes no script for a rule the code page cannot hold, nor while a file cannot be offered at all.
    CheckSavedFiles(model, ini, add, old, merge.Unwritable().has_value() || !sends.unoffered.empty());
    return 0;
}
