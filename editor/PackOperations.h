#pragma once

#include "editor/Seams.h"
#include "model/Model.h"
#include "platform/Environment.h"

#include <optional>
#include <string>
#include <string_view>

namespace pkw {

// The pack editor's operations on the model, without widgets. The window redraws after each of them (RefreshView)
// unless the function says otherwise. SelectedFile stays with the pack numbers: nothing here moves it.

// Stores the text of pack n's description box as that pack's description; a double quote, which a list file
// cannot hold, becomes an apostrophe.
void StoreDescription(Model& model, int n, std::string_view typed);

// The Comment check box. Checking it empties every slot of the current pack and sets its size to "0"; clearing it
// only clears the flag. A pack that holds files is emptied only after the user agrees (No the default, since the
// files cannot be brought back); after No nothing changes. Returns whether the view must be redrawn (after
// checking, and after No, which puts the check box back).
bool SetCommentFlag(Model& model, bool checked, Messages& messages);

// Why a picked file cannot go into a pack, as the message the user is shown; nothing when it can. Only what an offer
// list file cannot store stops a file (a double quote, a line break), and a path that is neither a full native path
// nor a DOS path (PathRefusalReason): every other name reaches the client, through a link where the client could not
// take it as it is.
std::optional<std::string> PickRefusal(std::string_view path);

// Puts the file the user picks into the selected slot of the current pack and sums the pack. Nothing happens to a
// comment pack, after a cancel, or when the file cannot go into a pack (PickRefusal) or its length cannot be read
// (the user is told why). A DOS path's length is read through the Wine prefix's drive mapping (CheckFileForPack).
void PickFileIntoSelectedSlot(Model& model, const Environment& env, Messages& messages, FilePicker& picker);

// Empties the selected slot of the current pack and sums the pack. Returns false for a comment pack: nothing is
// changed and nothing is redrawn.
bool RemoveSelectedFile(Model& model);

// Asks "Are you sure you want to clear all entries?", No the default; on Yes every pack is cleared. Settings,
// CurrentPack and SelectedFile stay.
void AskAndClearAllPacks(Model& model, Messages& messages);

// Clears pack k and moves every later pack down one number; pack 22 ends empty.
void DeletePack(OfferList& list, int k);

// Moves packs k to 21 up one number (the old pack 22 is lost) and leaves pack k empty.
void InsertPack(OfferList& list, int k);

// Exchanges everything two packs hold: description, size, comment flag and all 22 slots.
void SwapPacks(OfferList& list, int a, int b);

// Swap Two XDCC Packs takes two clicks: the first remembers the current pack (after telling the user to pick the
// destination), the second exchanges it with the pack current then, in whatever list is in memory then.
struct SwapState {
    bool pending = false;
    int source = 0;
};
// Returns whether the view must be redrawn (after the second click).
bool SwapClicked(Model& model, SwapState& swap, Messages& messages);

} // namespace pkw
