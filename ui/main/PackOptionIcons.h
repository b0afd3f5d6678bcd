#pragma once

#include <QIcon>

namespace pkw {

// The pictures of the four pack option buttons and the program's icon, drawn at run time so that they stay sharp
// at any screen resolution.
QIcon ClearAllIcon();
QIcon DeletePackIcon();
QIcon InsertPackIcon();
QIcon SwapPacksIcon();
QIcon ProgramIcon();

} // namespace pkw
