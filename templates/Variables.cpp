/*
 * Holds the table of template variables and two ways into it: the whole table for listing, and a
 * search by letter for expanding. A row's function works out its value anew at each occurrence, so
 * nothing here has to be refreshed when the list changes. The kilobyte rows cut the same byte
 * texts that %B% and %G% print.
 */
#include "templates/Variables.h"

#include "model/PackFigures.h"
#include "templates/SizeToKb.h"

namespace pkw {
namespace {

// The meanings are the variables window's lines as users have always read them, "ammount" included.
const TemplateVariable kVariables[] = {
    {'N', VariableKind::List, [](const VariableSource& from) { return from.list.Settings.NickName; }, "SamplNick",
     "Your current Nickname"},
    {'T', VariableKind::List, [](const VariableSource& from) { return std::to_string(OfferedCount(from.list)); }, "12",
     "The total ammount of packs offered"},
    {'A', VariableKind::List, [](const VariableSource& from) { return SizeToKb(TotalSizeBytes(from.list)); }, "26",
     "Total ammount of bytes in all packs (in kb)"},
    {'B', VariableKind::List, [](const VariableSource& from) { return TotalSizeBytes(from.list); }, "26399",
     "Total ammount of bytes in all packs (in bytes)"},
    {'P', VariableKind::Pack, [](const VariableSource& from) { return std::to_string(from.number); }, "6",
     "The pack number"},
    {'D', VariableKind::Pack, [](const VariableSource& from) { return from.pack.Description; },
     "This is a sample Description", "The description"},
    {'F', VariableKind::Pack, [](const VariableSource& from) { return std::to_string(UsedSlots(from.pack)); }, "2",
     "The number of files in a pack"},
    {'K', VariableKind::Pack, [](const VariableSource& from) { return SizeToKb(SumOfFileSizes(from.pack)); }, "2",
     "Total ammount of bytes of all files in a pack (in kb)"},
    {'G', VariableKind::Pack, [](const VariableSource& from) { return SumOfFileSizes(from.pack); }, "2285",
     "Total ammount of bytes of all files in a pack (in bytes)"},
};

} // namespace

// The span points into the static table, so it stays valid after the call and nothing is copied.
std::span<const TemplateVariable> TemplateVariables() {
    return kVariables;
}

const TemplateVariable* FindTemplateVariable(char name, bool packLine) {
    for (const TemplateVariable& variable : kVariables) {
        if (variable.name == name) {
            // Each letter stands once in the table, so the first match decides: %P% outside a pack
            // line gives null and stays text.
            return packLine || variable.kind == VariableKind::List ? &variable : nullptr;
        }
    }
    return nullptr;
}

} // namespace pkw
