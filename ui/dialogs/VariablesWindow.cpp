#include "ui/dialogs/VariablesWindow.h"

#include "templates/Variables.h"

#include <string>
#include <vector>

namespace pkw {

namespace {

constexpr StaticWindowSpec kWindow{"Form4", "Help with Configuring", 675, 1530, 5565, 3420, 1980, 3000, 1455, 375};

// Label1 is wider than the window on purpose: what does not fit is cut at the window's edge.
constexpr LabelSpec kNotes[] = {
    {"Label1", "These are all the variables available and what they stand for:", 60, 60, 6315, 255},
    {"Label2", "NOTE: Some variables will not work in certain blanks!", 60, 240, 5295, 255},
    {"Label12", "NOTE: Make sure the letters in between the %'s are uppercase!", 60, 420, 5475, 255},
};

// The notes, then one line for each template variable ("%N% - Your current Nickname"), Label3 onwards, in the
// order of the templates' own table. The specs point into the strings held here, so it must live until the window
// has been built from them.
class Labels {
public:
    Labels() {
        for (const TemplateVariable& variable : TemplateVariables()) {
            names_.push_back("Label" + std::to_string(3 + names_.size()));
            texts_.push_back(std::string{'%', variable.name, '%'} + " - " + variable.meaning);
        }
        specs_.assign(std::begin(kNotes), std::end(kNotes));
        for (std::size_t i = 0; i < names_.size(); ++i) {
            specs_.push_back({names_[i].c_str(), texts_[i].c_str(), 60, 780 + 240 * static_cast<int>(i), 5415, 195});
        }
    }
    Labels(const Labels&) = delete;
    Labels& operator=(const Labels&) = delete;

    std::span<const LabelSpec> Specs() const { return specs_; }

private:
    std::vector<std::string> names_;
    std::vector<std::string> texts_;
    std::vector<LabelSpec> specs_;
};

} // namespace

VariablesWindow::VariablesWindow(QWidget* parent)
    : StaticTextWindow(kWindow, Labels().Specs(), parent) {}

} // namespace pkw
