/*
 * Decides whether the list in memory may be replaced or dropped, by comparing it with the stored
 * copy and asking the user only when the two differ.
 */
#include "editor/UnsavedChanges.h"

#include "editor/Save.h"
#include "platform/Ascii.h"

namespace pkw {

bool HasUnsavedChanges(const Model& model) {
    // Compared by value, so an edit that the user takes back by hand counts as no change.
    return model.List != model.StoredList;
}

bool OfferToSaveChanges(Model& model, const Environment& env, Messages& messages, SaveCheck& check) {
    if (!HasUnsavedChanges(model)) {
        return true;
    }
    switch (messages.Show("Save changes to offer list #" + ascii::Decimal(model.CurrentList) + "?", "Save Changes",
                          MessageIcon::Exclamation, MessageButtons::YesNoCancel, MessageAnswer::Yes)) {
    case MessageAnswer::Yes:
        return SaveOfferList(model, env, messages, check) == SaveOutcome::Saved;
    case MessageAnswer::No:
        return true;
    case MessageAnswer::Cancel:
    case MessageAnswer::Ok:
        break;
    }
    return false;
}

} // namespace pkw
