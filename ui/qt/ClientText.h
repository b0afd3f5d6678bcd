#pragma once

#include "platform/CodePage.h"

#include <QString>
#include <optional>
#include <string>
#include <string_view>

class QLineEdit;

namespace pkw::qt {

// The list's own texts (descriptions, the nickname, the templates, DOS paths) are bytes in the client's code page:
// the windows show them decoded with it and store what the user types encoded with it, so the client reads them as
// they were typed. File names on this system are not such text; qt/Text.h carries those.
class ClientText {
public:
    explicit ClientText(CodePage codePage);

    const CodePage& Page() const { return codePage_; }

    // Every byte string shows; a byte that is no character of the code page shows as a stand-in that Store turns
    // back into the byte.
    QString Show(std::string_view bytes) const;

    // Nothing when a character has no form in the code page.
    std::optional<std::string> Store(const QString& shown) const;

    // What a box hands back to the model: `stored` itself while the box still shows Show(stored); otherwise its
    // text, with "?" for a character the code page lacks (the box refuses to take one, so this is a last resort).
    std::string StoreKeeping(const QString& shown, const std::string& stored) const;

    // The first character of `text` that the code page cannot express, if any.
    std::optional<QString> FirstMissing(const QString& text) const;

private:
    CodePage codePage_;
};

// Makes `box` refuse an edit that would put a character the code page lacks into it, and say why next to the box.
void AcceptOnlyClientText(QLineEdit& box, const ClientText& text);

} // namespace pkw::qt
