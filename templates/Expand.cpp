/*
 * Expands the three message templates by giving ScanTemplate a lookup that turns each letter it
 * knows into a value taken from the list.
 */
#include "templates/Expand.h"

#include "templates/Scanner.h"
#include "templates/Variables.h"

namespace pkw {
namespace {

std::string Expand(std::string_view text, const VariableSource& source, bool packLine) {
    return ScanTemplate(text, [&](char name) -> std::optional<std::string> {
        if (const TemplateVariable* variable = FindTemplateVariable(name, packLine)) {
            return variable->value(source);
        }
        return std::nullopt;
    });
}

const Pack kNoPack;

} // namespace

std::string ExpandTopMessage(const OfferList& list) {
    return Expand(list.Settings.TopMessage, {list, kNoPack, 0}, false);
}

std::string ExpandSummaryLine(const OfferList& list) {
    return Expand(list.Settings.SummaryLine, {list, kNoPack, 0}, false);
}

std::string ExpandPackLine(const OfferList& list, int pack) {
    // Index 0 reads as the empty pack too, while %P% still prints the number passed in: 30 gives
    // "30" with an empty description.
    const Pack& values = pack >= 1 && pack <= kPackCount ? list.Packs[pack] : kNoPack;
    return Expand(list.Settings.PackLine, {list, values, pack}, true);
}

} // namespace pkw
