/*
 * Converts between bytes in the locale's encoding and QString.
 */
#include "ui/qt/Text.h"

#include <QByteArray>

namespace pkw::qt {

QString FromBytes(std::string_view bytes) {
    return QString::fromLocal8Bit(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

std::string ToBytes(const QString& text) {
    return text.toLocal8Bit().toStdString();
}

// Compares decoded texts, since encoding `shown` again may already have lost bytes.
std::string ToBytesKeeping(const QString& shown, const std::string& stored) {
    return shown == FromBytes(stored) ? stored : ToBytes(shown);
}

} // namespace pkw::qt
