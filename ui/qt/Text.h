#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace pkw::qt {

// Names of this system's files (and messages that quote them) are bytes in the locale's encoding, which only the
// windows decode. The list's own texts are the client's, in its code page: see ClientText.h.
QString FromBytes(std::string_view bytes);
std::string ToBytes(const QString& text);

// What a text box hands back to the model: `stored` itself while the box still shows exactly what FromBytes(stored)
// gave, so that bytes the locale cannot decode survive a box the user did not edit; otherwise ToBytes(shown).
std::string ToBytesKeeping(const QString& shown, const std::string& stored);

} // namespace pkw::qt
