#pragma once

#include "platform/FileError.h"

#include <string>

namespace pkw {

enum class MessageIcon { None, Information, Exclamation };
enum class MessageButtons { Ok, YesNo };
enum class MessageAnswer { Ok, Yes, No };

// The core decides every text; the window layer only shows it modally and hands back the button pressed.
// Texts are bytes in the locale's encoding; a two-line message separates its lines with one CR.
class Messages {
public:
    virtual ~Messages() = default;
    virtual MessageAnswer Show(const std::string& text, const std::string& title, MessageIcon icon,
                               MessageButtons buttons) = 0;
    // A short signal of the platform, given when a save completes.
    virtual void Beep() {}
};

// Tells the user that a file could not be read or written: names the file and the system's reason, and says what
// that means for the user's data (`consequence`, one line; may be empty).
void ReportFileError(Messages& messages, const FileError& error, const std::string& consequence);

// The text ReportFileError shows, for tests.
std::string FileErrorText(const FileError& error, const std::string& consequence);

} // namespace pkw
