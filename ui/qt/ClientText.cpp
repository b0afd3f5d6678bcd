/*
 * Converts between the UTF-16 text of Qt boxes and bytes in one code page. Show decodes and Store
 * encodes, both through the CodePage. StoreKeeping and FirstMissing try the whole text with Store
 * and go through it character by character only when that fails. The validator runs FirstMissing
 * on edits, which leaves the replacement in StoreKeeping as a fallback.
 */
#include "ui/qt/ClientText.h"

#include <QLineEdit>
#include <QToolTip>
#include <QValidator>
#include <vector>

namespace pkw::qt {

namespace {

// The view borrows the string's buffer, so it must not outlive `text` or a change to it.
std::u16string_view Units(const QString& text) {
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

// Each character as a string of its own: a character beyond U+FFFF is two units and one character.
std::vector<QString> Characters(const QString& text) {
    std::vector<QString> characters;
    for (qsizetype at = 0; at < text.size();) {
        // "a" followed by U+1F600 is three units and gives lengths 1 and 2. A surrogate without
        // its partner counts as one character by itself.
        const bool pair = text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate();
        const qsizetype length = pair ? 2 : 1;
        characters.push_back(text.mid(at, length));
        at += length;
    }
    return characters;
}

// Refusing a keystroke silently would look like a dead keyboard, so the box says which character and why.
class ClientTextValidator : public QValidator {
public:
    ClientTextValidator(QLineEdit& box, const ClientText& text)
        : QValidator(&box)
        , box_(box)
        , text_(text) {}

    State validate(QString& input, int&) const override {
        const std::optional<QString> missing = text_.FirstMissing(input);
        if (!missing) {
            return Acceptable;
        }
        const QString why = QStringLiteral("\"%1\" cannot be typed here: mIRC reads this text in %2, which "
                                           "has no such character.")
                                .arg(*missing, QString::fromStdString(text_.Page().Name()));
        QToolTip::showText(box_.mapToGlobal(QPoint(0, box_.height())), why, &box_);
        return Invalid;
    }

private:
    QLineEdit& box_;
    ClientText text_;
};

} // namespace

ClientText::ClientText(CodePage codePage)
    : codePage_(std::move(codePage)) {}

QString ClientText::Show(std::string_view bytes) const {
    const std::u16string units = codePage_.Decode(bytes);
    return QString(reinterpret_cast<const QChar*>(units.data()), static_cast<qsizetype>(units.size()));
}

std::optional<std::string> ClientText::Store(const QString& shown) const {
    return codePage_.Encode(Units(shown));
}

std::string ClientText::StoreKeeping(const QString& shown, const std::string& stored) const {
    // Comparing the decoded form keeps the original bytes even where encoding the same text might
    // give others.
    if (shown == Show(stored)) {
        return stored;
    }
    if (std::optional<std::string> bytes = Store(shown)) {
        return *std::move(bytes);
    }
    std::string bytes;
    // A missing character costs one "?", even when it is two units long; the others keep their own
    // bytes.
    for (const QString& character : Characters(shown)) {
        bytes += Store(character).value_or("?");
    }
    return bytes;
}

std::optional<QString> ClientText::FirstMissing(const QString& text) const {
    if (Store(text)) {
        return std::nullopt;
    }
    for (const QString& character : Characters(text)) {
        if (!Store(character)) {
            return character;
        }
    }
    return std::nullopt;
}

void AcceptOnlyClientText(QLineEdit& box, const ClientText& text) {
    // setValidator does not take ownership; the box deletes the validator as its parent.
    box.setValidator(new ClientTextValidator(box, text));
}

} // namespace pkw::qt
