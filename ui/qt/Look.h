#pragma once

class QApplication;

namespace pkw::qt {

// The program's 3-D look: Qt's "Windows" style with the light grey palette.
void ApplyLook(QApplication& app);

} // namespace pkw::qt
