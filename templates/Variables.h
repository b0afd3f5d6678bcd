#pragma once

#include "model/Model.h"

#include <span>
#include <string>

namespace pkw {

// What a variable is expanded against: the list, and in a pack line its pack and the pack's number.
struct VariableSource {
    const OfferList& list;
    const Pack& pack;
    int number;
};

// List variables are known in all three templates, pack variables in the pack-line template alone.
enum class VariableKind { List, Pack };

// One %X% variable of the message templates: its value, its sample and its meaning live together, so that the
// expansion, the options window's previews and the variables window cannot tell different stories.
struct TemplateVariable {
    char name; // the X of %X%; case-sensitive
    VariableKind kind;
    std::string (*value)(const VariableSource& source);
    const char* sample;  // what the previews show for it
    const char* meaning; // what the variables window says it stands for
};

// All nine, the four list variables first, in the order the variables window lists them.
std::span<const TemplateVariable> TemplateVariables();

// The variable %name% as the pack-line template (`packLine`) or the other two know it; null when unknown there.
const TemplateVariable* FindTemplateVariable(char name, bool packLine);

} // namespace pkw
