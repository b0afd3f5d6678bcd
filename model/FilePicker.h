#pragma once

#include "model/Model.h"

namespace pkw {

// The file picker seam. The caller sets PickCancelled to false and calls Pick; afterwards PickedPath is valid only
// when PickCancelled is still false (it then names an existing file). A cancel leaves PickedPath untouched.
class FilePicker {
public:
    virtual ~FilePicker() = default;
    virtual void Pick(Model& model) = 0;
};

} // namespace pkw
