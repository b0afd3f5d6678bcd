#pragma once

#include "model/FilePicker.h"

class QWidget;

namespace pkw {

// The "Pick File" window (Form2) behind the picker seam: opened modally through qt::RunModal over `parent`.
// Any way of closing it other than a successful OK counts as Cancel.
class FilePickerDialogPicker : public FilePicker {
public:
    explicit FilePickerDialogPicker(QWidget* parent = nullptr)
        : parent_(parent) {}
    void SetParent(QWidget* parent) { parent_ = parent; }
    void Pick(Model& model) override;

private:
    QWidget* parent_;
};

} // namespace pkw
