/*
 * Previews a template without needing a list: "%T% packs" becomes "12 packs", and %P% stays as
 * typed unless the template is a pack line.
 */
#include "templates/Sample.h"

#include "templates/Scanner.h"
#include "templates/Variables.h"

namespace pkw {

std::string ExpandSample(std::string_view templateText, bool packLine) {
    return ScanTemplate(templateText, [packLine](char name) -> std::optional<std::string> {
        if (const TemplateVariable* variable = FindTemplateVariable(name, packLine)) {
            return variable->sample;
        }
        return std::nullopt;
    });
}

} // namespace pkw
