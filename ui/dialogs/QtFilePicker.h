#pragma once

#include "editor/Seams.h"

#include <string>
#include <utility>

class QWidget;

namespace pkw {

// The "Pick File" window (Form2) behind the picker seam, which always returns an absolute path: opened modally
// through qt::RunModal over `parent`. It opens where the last successful pick was made, at first in `firstDir` (the
// program's folder). Any way of closing it other than a successful OK counts as Cancel.
class QtFilePicker : public FilePicker {
public:
    explicit QtFilePicker(std::string firstDir, QWidget* parent = nullptr)
        : lastDir_(std::move(firstDir))
        , parent_(parent) {}
    void SetParent(QWidget* parent) { parent_ = parent; }
    // Lets the user type a DOS path of this Wine prefix's drives (code-page bytes, as a list made on Windows holds).
    void SetDosDrives(std::string winePrefix, std::string codePage) {
        winePrefix_ = std::move(winePrefix);
        codePage_ = std::move(codePage);
    }
    std::optional<std::string> Pick() override;
    std::optional<std::string> PickIn(const std::string& folder) override;
    // Where the next pick opens.
    const std::string& LastDirectory() const { return lastDir_; }

private:
    std::string lastDir_; // the directory the lists showed at the last successful OK; memory only
    std::string winePrefix_;
    std::string codePage_;
    QWidget* parent_;
};

} // namespace pkw
