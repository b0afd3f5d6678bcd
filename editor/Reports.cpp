/*
 * Builds the messages that tell the user about files and lists that could not be read, written or
 * offered. Callers pass in what went wrong and what it means; ReportFilesTheClientCannotName
 * instead finds its own facts by planning the sends. A CR starts each new line of a text.
 */
#include "editor/Reports.h"

#include "clientscript/SendFiles.h"
#include "model/ListFile.h"
#include "platform/Posix.h"

namespace pkw {

// Gives two lines, or three when there is a consequence. The full stop after the reason is added
// here, while the consequence is shown as passed.
std::string FileErrorText(const FileError& error, const std::string& consequence) {
    std::string text = "Packwise could not " + std::string(ActionVerb(error.action)) + " the file " + error.path +
                       "\r" + error.reason + ".";
    if (!consequence.empty()) {
        text += "\r" + consequence;
    }
    return text;
}

void ReportFileError(Messages& messages, const FileError& error, const std::string& consequence) {
    messages.Show(FileErrorText(error, consequence), "Error", MessageIcon::Exclamation, MessageButtons::Ok);
}

void ReportListProblem(Messages& messages, const std::string& path, int n, const std::string& problem) {
    messages.Show("Offer List #" + std::to_string(n) + " was loaded from " + path +
                      ", but not all of it could be read:" + "\r" + problem + "\r" +
                      "Check its packs before you save it. Save keeps the file as it is under a name of its own (" +
                      posix::NameOf(path) + ".old) before it replaces it.",
                  "Load", MessageIcon::Information, MessageButtons::Ok);
}

void ReportFilesTheClientCannotName(Messages& messages, const OfferList& list, const Environment& env, int n) {
    // Files that Save offers through links need nothing of the user; only those that can never be offered do.
    const SendPlan plan = PlanSends(list, env);
    if (plan.unoffered.empty()) {
        return;
    }
    std::string text = "Offer List #" + std::to_string(n) + " holds files that Packwise cannot offer:";
    // Each file gets a line, with no upper limit; the reason has to read on from the path.
    for (const UnofferedFile& file : plan.unoffered) {
        text += "\rPack " + std::to_string(file.pack) + ": " + file.path + " " + file.why + ".";
    }
    text += "\rPick these files again, or remove them from their packs, before you save.";
    messages.Show(text, "Load", MessageIcon::Information, MessageButtons::Ok);
}

// RunResetup calls this when the list 1 just set up still reads as an old version, and then gives
// up with the list in memory kept.
void ShowListOneStillUnusable(Messages& messages, const Environment& env, const std::string& consequence) {
    messages.Show("mIRC has been set up, but " + ListFilePath(env.ProgramDir, 1) + " is still missing or old." + "\r" +
                      consequence,
                  "Notice", MessageIcon::Information, MessageButtons::Ok);
}

} // namespace pkw
