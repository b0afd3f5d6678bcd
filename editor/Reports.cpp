#include "editor/Reports.h"

#include "clientscript/SendFiles.h"
#include "platform/Links.h"

#include <set>

namespace pkw {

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
                      "Check its packs before you save it.",
                  "Load", MessageIcon::Information, MessageButtons::Ok);
}

namespace {

std::string PackNumbers(const std::set<int>& packs) {
    std::string text;
    for (int pack : packs) {
        text += (text.empty() ? "" : ", ") + std::to_string(pack);
    }
    return text;
}

} // namespace

void ReportFilesTheClientCannotName(Messages& messages, const OfferList& list, const Environment& env, int n) {
    const SendPlan plan = PlanSends(list, env);
    // Links that an earlier Save of this list put in place are how the list is offered already: nothing to say.
    std::set<int> linked;
    for (const SendLink& link : plan.links) {
        if (!LinkLeadsTo(link.path, link.target)) {
            linked.insert(link.pack);
        }
    }
    if (linked.empty() && plan.unoffered.empty()) {
        return;
    }
    std::string text = "Offer List #" + std::to_string(n) + " holds files that mIRC cannot name as they stand.";
    if (!linked.empty()) {
        text += (linked.size() == 1 ? "\rPack " : "\rPacks ") + PackNumbers(linked) +
                ": Save will offer their files through links in " + env.ProgramDir + "send/.";
    }
    for (const UnofferedFile& file : plan.unoffered) {
        text += "\rPack " + std::to_string(file.pack) + ": " + file.path + " " + file.why + "; it cannot be offered.";
    }
    messages.Show(text, "Load", MessageIcon::Information, MessageButtons::Ok);
}

} // namespace pkw
