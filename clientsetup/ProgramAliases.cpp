/*
 * Recognises the program's mIRC alias lines and writes them. The constructor builds the commands
 * for one pair of paths, and Write only puts a numbered key before each, so one object can write
 * from whatever number the rewrite has reached.
 */
#include "clientsetup/ProgramAliases.h"

#include "clientini/ClientFileNames.h"
#include "platform/Ascii.h"

namespace pkw {
namespace {
constexpr std::array<std::string_view, 5> kMarkers = {"/PKWON", "/PKWOFF", "/PKW", "/PKFILES", "/RPK"};
} // namespace

bool HoldsProgramMarker(std::string_view line) {
    for (std::size_t at = line.find('/'); at != std::string_view::npos; at = line.find('/', at + 1)) {
        const char next = at + 1 < line.size() ? ascii::Upper(line[at + 1]) : '\0';
        // A cheap first test: each marker starts with /P or /R. A new marker with another letter
        // must be let through here as well, or it is never compared.
        if (next != 'P' && next != 'R') {
            continue;
        }
        for (std::string_view marker : kMarkers) {
            if (ascii::StartsWithNoCase(line.substr(at), marker)) {
                return true;
            }
        }
    }
    return false;
}

ProgramAliases::ProgramAliases(std::string_view clientProgramDir, std::string_view clientExecutable) {
    const std::string dir(clientProgramDir);
    const std::string remoteAdd = dir + kRemoteAdd;
    commands_ = {
        "=/pkwon /remote on | /events on | /add -ce " + remoteAdd,
        "=/pkw /remote on | /events on | /play " + dir + kOfferDisplay + " | /add -ce " + remoteAdd,
        "=/pkwoff /remote on | /events on | /add -ce " + dir + kRemoteOld,
        "=/pkfiles /remote on | /events on | /play " + dir + kSummaryDisplay + " | /add -ce " + remoteAdd,
        "=/rpk /run " + std::string(clientExecutable),
    };
}

void ProgramAliases::Write(LineSink& out, std::int64_t firstNumber) {
    // From 3, the keys are alias3 to alias7, so the caller moves its own counter on by kCount.
    std::int64_t number = firstNumber;
    for (const std::string& command : commands_) {
        line_.assign("alias");
        line_ += std::to_string(number++);
        line_ += command;
        out.WriteLine(line_);
    }
}

} // namespace pkw
