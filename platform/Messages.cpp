/*
 * Puts a file error into words and shows it to the user with an OK button.
 */
#include "platform/Messages.h"

namespace pkw {

std::string FileErrorText(const FileError& error, const std::string& consequence) {
    std::string text = "Packwise could not " + error.action + " the file " + error.path + "\r" + error.reason + ".";
    // An empty consequence adds no CR, so the text does not end in a blank line.
    if (!consequence.empty()) {
        text += "\r" + consequence;
    }
    return text;
}

void ReportFileError(Messages& messages, const FileError& error, const std::string& consequence) {
    messages.Show(FileErrorText(error, consequence), "Error", MessageIcon::Exclamation, MessageButtons::Ok);
}

} // namespace pkw
