#include "editor/Reports.h"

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

} // namespace pkw
