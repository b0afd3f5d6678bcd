#pragma once

#include "model/Model.h"
#include "platform/CodePage.h"

class QWidget;

namespace pkw {

// "Packwise Options" (PkwOptions), opened modally through qt::RunModal; edits the list settings in `model`
// directly. The caller redraws the main window afterwards.
void RunOptionsWindow(Model& model, const CodePage& codePage, QWidget* parent);

} // namespace pkw
